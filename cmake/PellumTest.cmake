# pellum_add_test(NAME SOURCES file… [LIBRARIES lib…] [WRAPPER program…] [ENVIRONMENT VAR=value…])
#
# A Qt Test executable registered with CTest. Each run gets its own environment (see
# run-test.sh): offscreen Qt, C.UTF-8, a private runtime and config folder (never the user's own
# preferences) and a private D-Bus address, so that no test starts or reaches a real session bus.
# WRAPPER runs the test through another program (umockdev-wrapper for a fake /sys).
set(PELLUM_TEST_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run-test.sh)

function(pellum_add_test NAME)
    cmake_parse_arguments(PARSE_ARGV 1 TEST "" "" "SOURCES;LIBRARIES;WRAPPER;ENVIRONMENT")
    # The guard refuses to run outside the private folder that run-test.sh makes.
    add_executable(${NAME} ${TEST_SOURCES}
                   ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironmentGuard.cpp)
    target_link_libraries(${NAME} PRIVATE pellum_test_support Qt6::Test ${TEST_LIBRARIES})
    add_test(NAME ${NAME}
             COMMAND ${PELLUM_TEST_RUNNER} ${NAME} ${TEST_WRAPPER}
                     $<TARGET_FILE:${NAME}>)
    set_tests_properties(${NAME} PROPERTIES TIMEOUT 300)
    if(TEST_ENVIRONMENT)
        set_tests_properties(${NAME} PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
    endif()
endfunction()

# pellum_compare_snapshots(NAME…): the tests' pictures are compared with the references in
# references/ beside the calling CMakeLists.txt (tests/support/ReferenceImage.h), written for a
# person to look at in the build tree's snapshots/<folder of that file>, and each is
# labelled "snapshots", so that `ctest -L snapshots` runs them all (with
# PELLUM_RENEW_REFERENCES=1, to renew the references).
function(pellum_compare_snapshots)
    get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    foreach(test ${ARGN})
        target_link_libraries(${test} PRIVATE pellum_reference_images)
        target_compile_definitions(${test} PRIVATE
            PELLUM_REFERENCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/references"
            PELLUM_REFERENCE_SNAPSHOTS="${CMAKE_BINARY_DIR}/snapshots/${layer}")
        set_property(TEST ${test} APPEND PROPERTY LABELS snapshots)
    endforeach()
endfunction()
