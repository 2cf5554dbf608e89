# Run by cpack after it built its packages (CPACK_POST_BUILD_SCRIPTS). CPack gives a Debian
# package a postinst and a postrm that run ldconfig whenever it holds a shared object under
# /usr/lib, and offers no way to say otherwise; Pellum's windows' module in /usr/lib/pellum is
# loaded by its path, not through the linker's cache, so those scripts are not needed. The
# package is rebuilt without them, and with no other maintainer script, and with the changelog
# that Debian's policy asks of every package (/usr/share/doc/pellum/changelog.Debian.gz).
foreach(pellum_package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT pellum_package MATCHES "\\.deb$")
        continue()
    endif()
    set(pellum_tree "${CPACK_TOPLEVEL_DIRECTORY}/deb-without-scripts")
    file(REMOVE_RECURSE "${pellum_tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${pellum_package}" "${pellum_tree}"
                    COMMAND_ERROR_IS_FATAL ANY)
    foreach(pellum_script preinst postinst prerm postrm)
        file(REMOVE "${pellum_tree}/DEBIAN/${pellum_script}")
    endforeach()

    # The date of the source (SOURCE_DATE_EPOCH, as reproducible builds set it), else now.
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        execute_process(COMMAND date -u -R -d "@$ENV{SOURCE_DATE_EPOCH}"
                        OUTPUT_VARIABLE pellum_date OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    else()
        execute_process(COMMAND date -u -R OUTPUT_VARIABLE pellum_date
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(pellum_changelog "usr/share/doc/pellum/changelog.Debian")
    file(WRITE "${pellum_tree}/${pellum_changelog}"
         "pellum (${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}) stable; "
         "urgency=medium\n\n"
         "  * Pellum ${CPACK_PACKAGE_VERSION}, build ${CPACK_DEBIAN_PACKAGE_RELEASE}.\n\n"
         " -- ${CPACK_PACKAGE_CONTACT}  ${pellum_date}\n")
    execute_process(COMMAND gzip -9nf "${pellum_tree}/${pellum_changelog}"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(MD5 "${pellum_tree}/${pellum_changelog}.gz" pellum_sum)
    file(APPEND "${pellum_tree}/DEBIAN/md5sums" "${pellum_sum}  ${pellum_changelog}.gz\n")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${pellum_tree}"
                            "${pellum_package}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${pellum_tree}")
endforeach()
