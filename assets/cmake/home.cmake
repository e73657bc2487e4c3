# The home city's binary map "map.md", made from its readable source by kv_mkmap.
add_executable(kv_mkmap ${CMAKE_CURRENT_LIST_DIR}/mkmap.cpp)
add_custom_command(OUTPUT ${KV_ASSETS_OUT}/iphone/map.md
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkmap ${CMAKE_CURRENT_LIST_DIR}/home_map.txt ${KV_ASSETS_OUT}/iphone/map.md
    DEPENDS kv_mkmap ${CMAKE_CURRENT_LIST_DIR}/home_map.txt
    COMMENT "Building the sample home city map"
    VERBATIM)
add_custom_target(home_map DEPENDS ${KV_ASSETS_OUT}/iphone/map.md)
add_dependencies(sample_assets home_map)
