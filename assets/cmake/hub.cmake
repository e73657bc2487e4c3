# The town hub's sample pictures, tiny files made by kv_mkpics: the town picture and the picture of
# the hub's sheet "first.plist" (the plist itself is text in iphone/).
add_executable(kv_mkpics ${CMAKE_CURRENT_LIST_DIR}/mkpics.cpp)
target_link_libraries(kv_mkpics PRIVATE ZLIB::ZLIB)
set_target_properties(kv_mkpics PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(KV_HUB_PICTURES ${KV_ASSETS_OUT}/iphone/home_ground.jpg ${KV_ASSETS_OUT}/iphone/first.png)
add_custom_command(OUTPUT ${KV_HUB_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone home_ground.jpg 1600x700 first.png 256x128
    DEPENDS kv_mkpics
    COMMENT "Making the town hub's sample pictures"
    VERBATIM)
add_custom_target(hub_pictures DEPENDS ${KV_HUB_PICTURES})
add_dependencies(sample_assets hub_pictures)
