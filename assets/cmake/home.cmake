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

# The home city's sample sheets "surface_v2" and "surface_v3" (frames listed by kv_mksurface, blank
# pages by kv_mkpics) and the four background quarters of the map.
add_executable(kv_mksurface ${CMAKE_CURRENT_LIST_DIR}/mksurface.cpp)
set_target_properties(kv_mksurface PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(KV_HOME_SHEETS ${KV_ASSETS_OUT}/iphone/surface_v2.plist ${KV_ASSETS_OUT}/iphone/surface_v3.plist)
set(KV_HOME_PICTURES ${KV_ASSETS_OUT}/iphone/surface_v2.png ${KV_ASSETS_OUT}/iphone/surface_v3.png
    ${KV_ASSETS_OUT}/iphone/mycity_bg_0.jpg ${KV_ASSETS_OUT}/iphone/mycity_bg_1.jpg
    ${KV_ASSETS_OUT}/iphone/mycity_bg_2.jpg ${KV_ASSETS_OUT}/iphone/mycity_bg_3.jpg)
add_custom_command(OUTPUT ${KV_HOME_SHEETS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mksurface ${KV_ASSETS_OUT}/iphone
    DEPENDS kv_mksurface
    COMMENT "Listing the home city's sample sheets"
    VERBATIM)
add_custom_command(OUTPUT ${KV_HOME_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone surface_v2.png 1024x1024 surface_v3.png 1024x1024
        mycity_bg_0.jpg 263x132 mycity_bg_1.jpg 263x132 mycity_bg_2.jpg 263x132 mycity_bg_3.jpg 263x132
    DEPENDS kv_mkpics
    COMMENT "Making the home city's sample pictures"
    VERBATIM)
add_custom_target(home_sheets DEPENDS ${KV_HOME_SHEETS} ${KV_HOME_PICTURES})
add_dependencies(sample_assets home_sheets)
