# Run by `cmake --install` (and so by cpack): writes the charge limit's polkit policy with the path
# of the helper in the prefix being installed, and adds it to the files installed.
set(PELLUM_CHARGE_LIMIT_HELPER "${CMAKE_INSTALL_PREFIX}/${PELLUM_HELPER_DIR}/pellum-charge-limit")
set(pellum_policy
    "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${PELLUM_POLICY_DIR}/org.pellum.Pellum.set-charge-limit.policy")
message(STATUS "Installing: ${pellum_policy}")
configure_file("${PELLUM_POLICY_TEMPLATE}" "${pellum_policy}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${pellum_policy}")
