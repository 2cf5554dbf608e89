# cmake -DMANIFEST=FILE -P Uninstall.cmake: removes the files that the last `cmake --install` of
# this build tree wrote, as its list FILE names them (see WriteInstallManifest.cmake), then the
# folders of Pellum's own (those named pellum, and the folders inside them) that are left empty.
# Folders that other programs share (bin, share/applications…) stay, empty or not.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: this build tree has installed nothing "
                        "(no ${MANIFEST})")
endif()
file(STRINGS "${MANIFEST}" pellum_lines)
list(POP_FRONT pellum_lines pellum_prefix_line)
if(NOT pellum_prefix_line MATCHES "^prefix (/.*)$")
    message(FATAL_ERROR "${MANIFEST} is not an install list of Pellum's")
endif()
set(pellum_prefix "${CMAKE_MATCH_1}")

set(pellum_failed "")
set(pellum_folders "")
foreach(pellum_file IN LISTS pellum_lines)
    if(NOT IS_ABSOLUTE "${pellum_file}")
        continue()
    endif()
    if(EXISTS "${pellum_file}" OR IS_SYMLINK "${pellum_file}")
        message(STATUS "Removing: ${pellum_file}")
        file(REMOVE "${pellum_file}")
        if(EXISTS "${pellum_file}" OR IS_SYMLINK "${pellum_file}")
            list(APPEND pellum_failed "${pellum_file}")
        endif()
    else()
        message(STATUS "Already gone: ${pellum_file}")
    endif()
    get_filename_component(pellum_folder "${pellum_file}" DIRECTORY)
    list(APPEND pellum_folders "${pellum_folder}")
endforeach()

# Up from each file's folder while the folder is one of Pellum's (by its path inside the prefix,
# whatever the prefix is called) and empty; rmdir removes nothing else.
foreach(pellum_folder IN LISTS pellum_folders)
    while(TRUE)
        file(RELATIVE_PATH pellum_relative "${pellum_prefix}" "${pellum_folder}")
        if(NOT "/${pellum_relative}" MATCHES "/pellum(/|$)" OR pellum_relative MATCHES "^\\.\\./"
           OR NOT IS_DIRECTORY "${pellum_folder}")
            break()
        endif()
        execute_process(COMMAND rmdir -- "${pellum_folder}" RESULT_VARIABLE pellum_kept
                        ERROR_QUIET)
        if(NOT pellum_kept EQUAL 0)
            break()
        endif()
        message(STATUS "Removing: ${pellum_folder}/")
        get_filename_component(pellum_folder "${pellum_folder}" DIRECTORY)
    endwhile()
endforeach()

if(pellum_failed)
    list(JOIN pellum_failed "\n  " pellum_failed)
    message(FATAL_ERROR "Could not remove (uninstall as the user who installed, with sudo for a "
                        "system-wide install):\n  ${pellum_failed}")
endif()
file(REMOVE "${MANIFEST}")
