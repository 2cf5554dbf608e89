# pellum_git_build_number(OUT): the number of commits reachable from HEAD of the source tree, or 0
# when the tree is not a git checkout of its own (an unpacked archive, even inside another
# repository) or git is not installed. A shallow clone counts only the commits it holds.
function(pellum_git_build_number out)
    set(count 0)
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE top RESULT_VARIABLE top_result
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(top_result EQUAL 0)
            file(REAL_PATH "${top}" top)
            file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
        endif()
        if(top_result EQUAL 0 AND top STREQUAL source)
            execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
                            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                            OUTPUT_VARIABLE commits RESULT_VARIABLE count_result
                            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(count_result EQUAL 0 AND commits MATCHES "^[0-9]+$")
                set(count ${commits})
            endif()
            # A new commit moves HEAD's log: configure again so that the number follows.
            execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute
                                    --git-path logs/HEAD
                            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                            OUTPUT_VARIABLE head_log RESULT_VARIABLE log_result
                            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(log_result EQUAL 0 AND EXISTS "${head_log}")
                set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
                             CMAKE_CONFIGURE_DEPENDS "${head_log}")
            endif()
        endif()
    endif()
    set(${out} ${count} PARENT_SCOPE)
endfunction()
