# How long a program may run, in seconds, so that a hang fails within minutes and a slow run never does. Most take a few
# seconds and may take a minute; those listed take up to half a minute on 8 cores and may take two and a half; each part
# of the native host tests, and under ThreadSanitizer the one program, up to three quarters of a minute and three; and a
# part of the host tests under Wine four times the seconds beside it in tests/CMakeLists.txt.
set(test_limit 60)  # also a fuzzer's replay of its inputs
set(test_long_programs audio_plugin_tests audio_presets_tests base_text_tests editor_curve_tests editor_equalizer_tests
    editor_generator_tests editor_presets_tests editor_style_tests gui_controls_tests gui_styles_tests gui_window_tests
    product_tests)
set(test_long_limit 150)
set(test_limit_host_tests 180)
set(test_limit_host_part_factor 4)

# Every program runs through scripts/run-test.sh, which ends it at its limit of SECONDS and names the case that it was
# in. OPTION is --progress or "". ctest's own limit is only for a fault of the script itself: it comes after the 30 s
# that the script gives a program to end once it has been told to.
function(ondrima_add_test name seconds option)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-test.sh ${option} ${name} ${seconds} ${ARGN})
    math(EXPR backstop "${seconds} + 60")
    set_tests_properties(${name} PROPERTIES TIMEOUT ${backstop})
endfunction()
