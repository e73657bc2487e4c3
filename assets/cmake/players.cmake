# The player card's, friends window's, arena's and rankings' sample pictures, tiny files made by
# kv_mkpics (hub.cmake): the pictures behind "friend.plist", "playerinfo.plist", "sports.plist",
# "rank.plist" and the podium atlases "arena_effects_0..2.plist", the arena and rankings backgrounds
# and the page of the arena's bitmap font "jjc.fnt" (the plists and the font are text in iphone/).
set(KV_PLAYERS_PICTURE_SPECS
    friend.pvr.ccz 512x90 playerinfo.pvr.ccz 512x20 sports.png 512x145 rank.png 512x158
    arena_effects_0.png 160x40 arena_effects_1.png 160x40 arena_effects_2.png 160x40
    arena_ground_0.jpg 480x320 top_bg.jpg 960x640 jjc.png 128x16)
set(KV_PLAYERS_PICTURES)
set(i 0)
list(LENGTH KV_PLAYERS_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_PLAYERS_PICTURE_SPECS ${i} name)
    list(APPEND KV_PLAYERS_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_PLAYERS_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_PLAYERS_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the friends, arena and rankings sample pictures"
    VERBATIM)
add_custom_target(players_pictures DEPENDS ${KV_PLAYERS_PICTURES})
add_dependencies(sample_assets players_pictures)
