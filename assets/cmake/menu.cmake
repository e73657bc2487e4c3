# The main menu's sample pictures made by kv_mkpics: the page of the VIP digits' bitmap font
# "vip_num.fnt" (the font file itself is text in iphone/). The menu's frames live in "first.plist".
set(KV_MENU_PICTURES ${KV_ASSETS_OUT}/iphone/vip_num.png)
add_custom_command(OUTPUT ${KV_MENU_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone vip_num.png 64x16
    DEPENDS kv_mkpics
    COMMENT "Making the main menu's sample pictures"
    VERBATIM)
add_custom_target(menu_pictures DEPENDS ${KV_MENU_PICTURES})
add_dependencies(sample_assets menu_pictures)
