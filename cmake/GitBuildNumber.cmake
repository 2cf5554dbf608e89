# pellum_git_build_number(NUMBER WATCH): NUMBER is the number of commits reachable from HEAD of the
# source tree, or 0 when the tree is not a git checkout of its own (an unpacked archive, even
# inside another repository) or git is not installed; a shallow clone counts only the commits it
# holds. WATCH is the file that every new commit changes (HEAD's log), or empty.
function(pellum_git_build_number out watch)
    set(count 0)
    set(head_log "")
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
            execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute
                                    --git-path logs/HEAD
                            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                            OUTPUT_VARIABLE log RESULT_VARIABLE log_result
                            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(log_result EQUAL 0 AND EXISTS "${log}")
                set(head_log "${log}")
            endif()
        endif()
    endif()
    set(${out} ${count} PARENT_SCOPE)
    set(${watch} "${head_log}" PARENT_SCOPE)
endfunction()
