# One library a folder. tests/, fuzz/ and bench/ mirror src/ and find their libraries by the same names.

# The target of a folder: base/core gives base_core.
function(ondrima_target_name result folder)
    string(REPLACE "/" "_" name ${folder})
    set(${result} ${name} PARENT_SCOPE)
endfunction()

# The sources of a folder, with those of its subfolders for the platform being built.
function(ondrima_sources result folder)
    if(WIN32)
        set(patterns *.cpp windows/*.cpp win32/*.cpp gdi/*.cpp)
    else()
        set(patterns *.cpp posix/*.cpp)
    endif()
    list(TRANSFORM patterns PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    # In a unit of a unity build a source's macro, and outside any function (namespaces are not indented) its using
    # directive, using declaration, using enum or namespace alias, or its own operator new or delete, would reach the
    # sources after it, so such a source is built on its own; a namespace of literals cannot change what a name means.
    # What scripts/check-unity.py refuses in the units after the build, and what neither sees, its docstring says.
    string(CONCAT reaching_forms "^(#[ \t]*define|using (namespace |enum )?[A-Za-z0-9_:]+;"
                  "|namespace [A-Za-z0-9_]+ = [A-Za-z0-9_:]+;|void\\*? operator (new|delete))")
    foreach(source IN LISTS sources)
        file(STRINGS ${source} reaching REGEX "${reaching_forms}")
        list(FILTER reaching EXCLUDE REGEX "literals;$")
        if(reaching)
            set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Links `target` to folders (base/core) and to other targets (dependency::zlib).
function(ondrima_link target scope)
    list(TRANSFORM ARGN REPLACE "/" "_")
    target_link_libraries(${target} ${scope} ${ARGN})
endfunction()

# ondrima_library(<folder> [HOT] [USES <folder or target>...])
# HOT marks inner loops, which are optimised in the sanitizer builds too so that their tests stay quick.
function(ondrima_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT" "" "USES")
    ondrima_target_name(target ${folder})
    ondrima_sources(sources ${folder})
    if(sources)
        add_library(${target} STATIC ${sources})
        if(arg_HOT)
            # Without the precompiled headers: g++ 12 crashes on those made at another level of optimisation.
            target_compile_options(${target} PRIVATE -O2)
        else()
            target_compile_options(${target} PRIVATE ${ONDRIMA_PRECOMPILED})
        endif()
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src)
    ondrima_link(${target} ${scope} ${arg_USES})
    set_property(GLOBAL APPEND PROPERTY ONDRIMA_FOLDERS ${folder})
endfunction()
