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

# The building windows' sample pictures: the management sheet "buildmana" (frames listed in
# iphone/buildmana.plist), each catalogue kind's icon (pic2) and drawing (pic3), and the road icons.
set(KV_HOME_PANEL_PICTURE_SPECS buildmana.pvr.ccz 512x128
    road_icon_1.png 40x40 road_icon_2.png 40x40 road_icon_3.png 40x40)
foreach(kind 12001 1001 3001 3004 3007 4007 11001 8001 8002 12101)
    list(APPEND KV_HOME_PANEL_PICTURE_SPECS build_icon_${kind}.png 40x40)
endforeach()
foreach(kind 12001 1001 3001 3004 3007 4007 11001 8002 12101)
    list(APPEND KV_HOME_PANEL_PICTURE_SPECS drawing_${kind}.jpg 80x80)
endforeach()
set(KV_HOME_PANEL_PICTURES)
set(i 0)
list(LENGTH KV_HOME_PANEL_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_HOME_PANEL_PICTURE_SPECS ${i} name)
    list(APPEND KV_HOME_PANEL_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_HOME_PANEL_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_HOME_PANEL_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the building windows' sample pictures"
    VERBATIM)
add_custom_target(home_panel_pictures DEPENDS ${KV_HOME_PANEL_PICTURES})
add_dependencies(sample_assets home_panel_pictures)
