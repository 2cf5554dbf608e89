# Run by `cmake --install` (and so by cpack): writes the charge limit's polkit policy with the path
# of the helper in the prefix being installed, and adds it to the files installed.
#
# polkit reads actions from /usr/share/polkit-1/actions alone. An install into /usr puts the policy
# there; one into /usr/local, Pellum's default, puts a copy there too when it can (as root), so
# that `sudo cmake --install build` is enough. Any other prefix registers nothing: a helper that its
# owner could replace must never be what an administrator's password lets pkexec run.
set(PELLUM_CHARGE_LIMIT_HELPER "${CMAKE_INSTALL_PREFIX}/${PELLUM_HELPER_DIR}/pellum-charge-limit")
set(pellum_policy_name "org.pellum.Pellum.set-charge-limit.policy")
set(pellum_policy "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${PELLUM_POLICY_DIR}/${pellum_policy_name}")
message(STATUS "Installing: ${pellum_policy}")
configure_file("${PELLUM_POLICY_TEMPLATE}" "${pellum_policy}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${pellum_policy}")

set(pellum_polkit_actions "/usr/share/polkit-1/actions")
if("$ENV{DESTDIR}" STREQUAL "" AND CMAKE_INSTALL_PREFIX STREQUAL "/usr/local"
   AND IS_DIRECTORY "${pellum_polkit_actions}")
    file(COPY_FILE "${pellum_policy}" "${pellum_polkit_actions}/${pellum_policy_name}"
         RESULT pellum_copied)
    if(pellum_copied EQUAL 0)
        message(STATUS "Installing: ${pellum_polkit_actions}/${pellum_policy_name}")
        # Listed for the uninstall; the updater's list keeps only the files in the prefix.
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${pellum_polkit_actions}/${pellum_policy_name}")
    else()
        message(STATUS "Not registered with polkit (${pellum_copied}): install as root to set "
                       "the charge limit from Pellum")
    endif()
elseif(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(STATUS "The charge limit's polkit policy is not registered for ${CMAKE_INSTALL_PREFIX}: "
                   "only a system-wide install (/usr or /usr/local, as root) can set the limit")
endif()
