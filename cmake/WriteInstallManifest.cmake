# Run by `cmake --install` (and so by cpack) after every other install rule. Writes two lists of
# the files installed:
#
# - share/pellum/archive-install.manifest in the prefix, with the version: it marks an install
#   that Pellum may update (see src/updater/InstallManifest.h). A prefix of /usr is the package
#   manager's (a Debian package, say), which a program never updates behind it: none there.
# - the build tree's list for `cmake --build build --target uninstall` (cmake/Uninstall.cmake),
#   with the absolute paths. CMake's own install_manifest.txt is no use for that: cpack installs
#   into a staging folder and writes that file again with the staging paths. So a cpack run
#   (a DESTDIR, or a prefix in cpack's _CPack_Packages folder) leaves this list alone.
set(pellum_prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(pellum_manifest "${pellum_prefix}/share/pellum/archive-install.manifest")
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(pellum_lines "# The files of this Pellum install, for its updater. Remove this file to keep\n")
    string(APPEND pellum_lines "# Pellum from updating this prefix.\n")
    string(APPEND pellum_lines "version ${PELLUM_MANIFEST_VERSION}\nbuild ${PELLUM_MANIFEST_BUILD}\n")
    foreach(pellum_file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        file(RELATIVE_PATH pellum_relative "${pellum_prefix}" "${pellum_file}")
        if(NOT pellum_relative MATCHES "^\\.\\./" AND NOT pellum_relative STREQUAL "share/pellum/archive-install.manifest")
            string(APPEND pellum_lines "file ${pellum_relative}\n")
        endif()
    endforeach()
    message(STATUS "Installing: ${pellum_manifest}")
    file(WRITE "${pellum_manifest}" "${pellum_lines}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${pellum_manifest}")
endif()

if("$ENV{DESTDIR}" STREQUAL "" AND NOT "${CMAKE_INSTALL_PREFIX}/" MATCHES "/_CPack_Packages/")
    list(REMOVE_DUPLICATES CMAKE_INSTALL_MANIFEST_FILES)
    list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" pellum_lines)
    file(WRITE "${PELLUM_UNINSTALL_MANIFEST}" "prefix ${CMAKE_INSTALL_PREFIX}\n${pellum_lines}\n")
endif()
