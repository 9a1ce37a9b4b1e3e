# Compiler and linker options of each flavour, the compiler cache and the precompiled headers.

# No fused multiply-add and no fast-math: every flavour computes the same numbers.
set(ONDRIMA_OPTIONS -std=c++20 -ffp-contract=off -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
set(address_checks -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)

# The native and ThreadSanitizer builds' debug information lists the variables and enumerators of namespaces too, which
# scripts/check-unity.py reads (what it leaves out, the script's docstring says); without tracking where locals live it
# costs hardly more time to compile than -g1.
set(unity_debugging -g2 -fno-var-tracking)

if(ONDRIMA_FLAVOUR STREQUAL "native")
    list(APPEND ONDRIMA_OPTIONS -Og ${unity_debugging} ${address_checks} -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(${address_checks})
elseif(ONDRIMA_FLAVOUR STREQUAL "quick")
    list(APPEND ONDRIMA_OPTIONS -O0 -gline-tables-only -fsanitize=address -Wno-error)
    add_link_options(-fsanitize=address)
elseif(ONDRIMA_FLAVOUR STREQUAL "tsan")
    list(APPEND ONDRIMA_OPTIONS -Og ${unity_debugging} -fsanitize=thread -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=thread)
elseif(ONDRIMA_FLAVOUR STREQUAL "fuzz")
    list(APPEND ONDRIMA_OPTIONS -O1 -gline-tables-only ${address_checks} -fsanitize=fuzzer-no-link -Wno-error)
    add_link_options(${address_checks})
else()
    # g++ 12 wrongly warns of overlap inside std::basic_string when it optimises.
    list(APPEND ONDRIMA_OPTIONS -O2 -Wno-restrict)
endif()

if(WIN32)
    # MinGW does not align the stack for AVX, so its spills must be unaligned moves.
    list(APPEND ONDRIMA_OPTIONS -Wa,-muse-unaligned-vector-move -DUNICODE -D_UNICODE -DNOMINMAX -D_WIN32_WINNT=0x0601)
    add_link_options(-static -pthread)
else()
    add_link_options(-fuse-ld=mold -pthread)
endif()
add_compile_options(${ONDRIMA_OPTIONS})

# The native and the ThreadSanitizer builds compile a target's sources eight at a time in one unit, which reads the
# headers that they share once (CMake's unity build). The others compile file by file: the Windows build, tests and
# all, so that what the link guard and the check of waits name is a source; the benchmarks, so that their figures are
# those of the product; the quick flavour, which rebuilds one file as it is edited; and the fuzzers, whose debug
# information is too little for scripts/check-unity.py. In a unit a source sees what those before it declare, and that
# script refuses a unit in which that could change what a source means.
if(ONDRIMA_FLAVOUR MATCHES "^(native|tsan)$")
    set(CMAKE_UNITY_BUILD ON)
endif()
# In a unit every source is an included file, of which g++ takes a type in an anonymous namespace for a fault.
add_compile_options("$<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>>:-Wno-subobject-linkage>")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles `headers` and sets `result` to the options that use them. CMake's own precompiled headers differ from
# one build tree to the next, which defeats the compiler cache; these are named by what went into them.
function(ondrima_precompile result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;OPTIONS")
    file(TIMESTAMP ${CMAKE_CXX_COMPILER} compiler_date)
    string(SHA1 key "${CMAKE_CXX_COMPILER};${compiler_date};${ONDRIMA_OPTIONS};${arg_OPTIONS};${arg_HEADERS}")
    set(folder ${ONDRIMA_TOOLBOX}/precompiled/${key})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set(${result} "SHELL:-include ${folder}/Precompiled.h" -fpch-preprocess PARENT_SCOPE)
    else()
        set(${result} "SHELL:-include-pch ${folder}/Precompiled.h.gch" PARENT_SCOPE)
        list(APPEND arg_OPTIONS -fpch-instantiate-templates -Xclang -fno-pch-timestamp)
    endif()
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/Precompiled.h.gch)
        list(TRANSFORM arg_HEADERS REPLACE "(.+)" "#include <\\1>\n")
        file(WRITE ${folder}/Precompiled.h ${arg_HEADERS})
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${ONDRIMA_OPTIONS} ${arg_OPTIONS} -x c++-header Precompiled.h
                                -o unfinished.gch WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
        file(RENAME ${folder}/unfinished.gch ${folder}/Precompiled.h.gch)
    endif()
endfunction()

set(ONDRIMA_STANDARD_HEADERS algorithm array atomic cmath cstdint cstring functional map memory mutex optional span
    string string_view unordered_map utility variant vector)
ondrima_precompile(ONDRIMA_PRECOMPILED HEADERS ${ONDRIMA_STANDARD_HEADERS})
