# The campaign's sample pictures, tiny files made by kv_mkpics (hub.cmake): the pictures of the map's
# sheet "map.plist", the stage tip's "stagetip.plist" and the replay's "battle.plist" (the plists are
# text in iphone/), the chapter maps, the year picker's ground, and the battle grounds: grounds 1 and 3
# have their second ("_1") tiles, ground 2 has none.
set(KV_CAMPAIGN_PICTURE_SPECS
    map.png 256x256 stagetip.pvr.ccz 256x256 battle.png 512x264
    chapter_1.png 480x320 chapter_2.png 480x320 chapter_3.png 480x320 chapter_battle_yeargd.jpg 460x40
    chapter_title_1.png 120x30 chapter_title_2.png 120x30 chapter_title_3.png 120x30
    fightground_1.jpg 700x320 fightground_1_1.jpg 700x320 fightground_1_0.png 700x60 fightground_1_0_1.png 700x60
    fightground_2.jpg 700x320 fightground_2_0.png 700x60
    fightground_3.jpg 700x320 fightground_3_1.jpg 700x320 fightground_3_0.png 700x60 fightground_3_0_1.png 700x60)
set(KV_CAMPAIGN_PICTURES)
set(i 0)
list(LENGTH KV_CAMPAIGN_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_CAMPAIGN_PICTURE_SPECS ${i} name)
    list(APPEND KV_CAMPAIGN_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_CAMPAIGN_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_CAMPAIGN_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the campaign's sample pictures"
    VERBATIM)
add_custom_target(campaign_pictures DEPENDS ${KV_CAMPAIGN_PICTURES})
add_dependencies(sample_assets campaign_pictures)
