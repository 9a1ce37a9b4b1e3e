# ondrima_embed_resources(<target> <source>)
# Makes the default style and the module's package from resources/, and has `source` take the package in. The style
# file lies beside the programs; build/<flavour>/sheets has a picture of each sheet.
function(ondrima_embed_resources target source)
    set(builder ${PROJECT_SOURCE_DIR}/tools/package)
    set(resources ${PROJECT_SOURCE_DIR}/resources)
    set(style "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Default (light).yrf")
    set(package ${PROJECT_BINARY_DIR}/module.yrf)
    file(GLOB inputs CONFIGURE_DEPENDS ${builder}/*.py ${resources}/*.svg ${resources}/skin/*)
    add_custom_command(OUTPUT ${package} ${style}
        COMMAND ${builder}/build.py --resources ${resources} --fonts ${ONDRIMA_FONT_DIR}
            --font-licence ${ONDRIMA_FONT_LICENCE} --style ${style} --module ${package}
            --preview ${PROJECT_BINARY_DIR}/sheets
        DEPENDS ${inputs}
        COMMENT "Building the resource packages"
        VERBATIM)

    set(section "$<IF:$<BOOL:${WIN32}>,.rdata,.rodata>")
    target_compile_definitions(${target} PRIVATE
        ONDRIMA_PACKAGE_FILE="${package}" ONDRIMA_CONSTANTS_SECTION="${section}")
    # Apart from any unity build, whose unit would not follow the package.
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${package} SKIP_UNITY_BUILD_INCLUSION ON)
    # The compiler cache does not see the file, and would hand back the object made from an earlier one.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()
