# The barracks' sample pictures made by kv_mkpics (hub.cmake): the picture behind "legion.plist" (the
# plist itself is text in iphone/) and the legion show's ground.
set(KV_BARRACKS_PICTURE_SPECS legion.png 512x256 barrack_ground.jpg 278x234)
set(KV_BARRACKS_PICTURES ${KV_ASSETS_OUT}/iphone/legion.png ${KV_ASSETS_OUT}/iphone/barrack_ground.jpg)
add_custom_command(OUTPUT ${KV_BARRACKS_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_BARRACKS_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the barracks sample pictures"
    VERBATIM)
add_custom_target(barracks_pictures DEPENDS ${KV_BARRACKS_PICTURES})
add_dependencies(sample_assets barracks_pictures)
