# Run by `cmake --install` (and so by cpack): writes the launcher with the absolute path of the
# program in the prefix being installed. A menu entry that says only `pellum` fails from a prefix
# whose bin/ is not on the session's PATH yet (~/.local/bin on Debian, until the next login).
set(pellum_program "${CMAKE_INSTALL_PREFIX}/${PELLUM_BIN_DIR}/pellum")
if(pellum_program MATCHES "[\n\r\t]")
    message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a line break or "
                        "a tab: ${pellum_program}")
endif()
# Exec's own quoting: the path in double quotes when it holds a reserved character, with ", `, $
# and \ escaped inside them, and % doubled, as desktop entries quote it.
set(pellum_exec "${pellum_program}")
if(pellum_exec MATCHES "[ \"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" pellum_exec "${pellum_exec}")
    set(pellum_exec "\"${pellum_exec}\"")
endif()
string(REPLACE "%" "%%" pellum_exec "${pellum_exec}")
# Then the key file's escape of a backslash in any string value.
string(REPLACE "\\" "\\\\" PELLUM_EXEC "${pellum_exec}")

set(pellum_entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${PELLUM_APPLICATIONS_DIR}/org.pellum.Pellum.desktop")
message(STATUS "Installing: ${pellum_entry}")
configure_file("${PELLUM_DESKTOP_TEMPLATE}" "${pellum_entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${pellum_entry}")
