# Read by cpack for each generator it runs.
if(CPACK_GENERATOR STREQUAL "DEB")
    # A Debian package installs into the package manager's prefix; there the install writes no
    # manifest for the updater (cmake/WriteInstallManifest.cmake), so it never updates itself.
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
endif()
