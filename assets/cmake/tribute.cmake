# The tribute sea's sample pictures made by kv_mkpics, behind "tribute.plist" in iphone/: the sheet,
# the sea background and the money icon of the ship selection's prices.
set(KV_TRIBUTE_PICTURE_SPECS tribute.pvr.ccz 512x286 tribute_bg.jpg 480x320 resource_s_5002.jpg 20x20)
set(KV_TRIBUTE_PICTURES)
set(i 0)
list(LENGTH KV_TRIBUTE_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_TRIBUTE_PICTURE_SPECS ${i} name)
    list(APPEND KV_TRIBUTE_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_TRIBUTE_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_TRIBUTE_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the tribute sea's sample pictures"
    VERBATIM)
add_custom_target(tribute_pictures DEPENDS ${KV_TRIBUTE_PICTURES})
add_dependencies(sample_assets tribute_pictures)
