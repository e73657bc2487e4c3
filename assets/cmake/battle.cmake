# The battle replay's sample pictures, tiny files made by kv_mkpics (hub.cmake): the figure sheets of
# the sample generals and soldiers (frames 1 to 42, a few left out), the arrow, buff, skill and start
# cartoons, the pages of the three bitmap fonts, the story's portrait, the generals' card and skill
# portraits, the skills' icons and name pictures. The plists and the .fnt files are text in iphone/; the
# battle sheet's picture (battle.plist) is made with the campaign's.
set(KV_BATTLE_PICTURE_SPECS
    general_1_attack.png 420x420 general_1_defend.png 420x420 general_2_attack.png 420x420
    general_2_defend.png 420x420 soldier_1_attack.png 210x216 soldier_1_defend.png 210x216
    soldier_3_attack.png 210x216 soldier_3_defend.png 210x216
    weapon_arrow.pvr.ccz 80x6 buff_atk.png 160x40 buff_def.png 160x40 buff_fire.png 160x40
    skill_charge.png 320x160 skill_fire.png 320x160 skill_fire_hit.png 320x160 fight_ani.png 800x200
    loadnum.png 100x14 war_num_a.png 110x14 war_num_b.png 110x14
    general_battle_1.png 120x140
    g_1_head.png 50x50 g_2_head.png 50x50 g_3_head.png 50x50
    g_1_big.png 200x240 g_2_big.png 200x240 g_3_big.png 200x240
    skill_1.png 60x60 skill_2.png 60x60 skill_3.png 60x60 skill_4.png 60x60
    skill_1_b.png 80x24 skill_2_b.png 80x24 skill_3_b.png 80x24 skill_4_b.png 80x24)
set(KV_BATTLE_PICTURES)
set(i 0)
list(LENGTH KV_BATTLE_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_BATTLE_PICTURE_SPECS ${i} name)
    list(APPEND KV_BATTLE_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_BATTLE_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_BATTLE_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the battle replay's sample pictures"
    VERBATIM)
add_custom_target(battle_pictures DEPENDS ${KV_BATTLE_PICTURES})
add_dependencies(sample_assets battle_pictures)
