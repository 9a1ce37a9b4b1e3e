# Every program runs through scripts/run-test.sh, which ends it at its limit of SECONDS and names the case that it was
# in. OPTION is --progress or "". ctest's own limit is only for a fault of the script itself.
function(ondrima_add_test name seconds option)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-test.sh ${option} ${name} ${seconds} ${ARGN})
    math(EXPR backstop "${seconds} + 30")
    set_tests_properties(${name} PROPERTIES TIMEOUT ${backstop})
endfunction()
