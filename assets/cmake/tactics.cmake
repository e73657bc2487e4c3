# The sample pictures of the generals' tactic, altar, swap and consort screens made by kv_mkpics
# (hub.cmake): the pictures behind "tactical.plist", "tactical_effect.plist", "general_soul.plist",
# "tacticalSwap.plist", "beauty.plist" and "beauty_sprite.plist" (the plists themselves are text in
# iphone/), the altar's ground, the consorts' backdrop, and the atlases of the tactics' looping
# animations and of the consorts' effects.
set(KV_TACTIC_PICTURE_SPECS
    tactical.png 1024x256 tactical_effect.png 256x128 general_soul.pvr.ccz 512x256
    tacticalSwap.pvr.ccz 128x64 beauty.png 1024x1024 beauty_sprite.png 1024x512
    altar_bg.jpg 920x600 beauty_reproduction.jpg 960x640)
foreach(t exp atk def dragon tiger wind turtle none)
    list(APPEND KV_TACTIC_PICTURE_SPECS tac_${t}.png 256x64)
endforeach()
foreach(e unlock flower outing add update)
    list(APPEND KV_TACTIC_PICTURE_SPECS beauty_${e}_ani.png 256x64)
endforeach()
set(KV_TACTIC_PICTURES)
set(i 0)
list(LENGTH KV_TACTIC_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_TACTIC_PICTURE_SPECS ${i} name)
    list(APPEND KV_TACTIC_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_TACTIC_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_TACTIC_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the tactic, altar and consort screens' sample pictures"
    VERBATIM)
add_custom_target(tactic_pictures DEPENDS ${KV_TACTIC_PICTURES})
add_dependencies(sample_assets tactic_pictures)
