# The item pictures the item helpers name: equipment, prop, tactic and soul icons, the resources' two sizes and
# the prestige, feats and skill-point pictures, and the forging window's sheet picture for "equip.plist" (text in
# iphone/), tiny blank files made by kv_mkpics (hub.cmake).
set(KV_ITEM_PICTURE_SPECS
    equip_101.png 60x60 equip_102.png 60x60 equip_103.png 60x60 equip_201.png 60x60
    equip_301.png 60x60 equip_401.png 60x60 equip_402.png 60x60 equip_501.png 60x60
    equip_601.png 60x60 equip_602.png 60x60 equip_104.png 60x60 equip_105.png 60x60
    equip_106.png 60x60 equip_202.png 60x60 equip_302.png 60x60 equip_403.png 60x60
    equip_502.png 60x60 equip.png 512x256
    prop_2001.png 60x60 prop_2002.png 60x60 prop_3001.png 60x60 prop_3002.png 60x60
    prop_3003.png 60x60 prop_3004.png 60x60 prop_3005.png 60x60 prop_3006.png 60x60
    prop_3007.png 60x60 prop_3901.png 60x60
    res_coin.png 60x60 res_coin_s.png 20x20 res_gold.png 60x60 res_gold_s.png 20x20
    res_food.png 60x60 res_food_s.png 20x20 res_wood.png 60x60 res_wood_s.png 20x20
    res_stone.png 60x60 res_stone_s.png 20x20 res_ware.png 60x60 res_ware_s.png 20x20
    tac_exp_big.png 60x60 tac_atk_big.png 60x60 tac_def_big.png 60x60 tac_dragon_big.png 60x60
    soul_1.png 60x60 soul_2.png 60x60 soul_3.png 60x60 soul_4.png 60x60 soul_5.png 60x60
    soul_6.png 60x60 soul_7.png 60x60 soul_8.png 60x60 soul_9.png 60x60 soul_10.png 60x60
    soul_11.png 60x60 soul_12.png 60x60 soul_13.png 60x60 soul_14.png 60x60 soul_15.png 60x60
    soul_16.png 60x60 soul_17.png 60x60 soul_18.png 60x60 soul_19.png 60x60 soul_20.png 60x60
    soul_21.png 60x60
    ui_prestige.png 60x60 ui_cachet.png 60x60 ui_skill_point.jpg 60x60)
set(KV_ITEM_PICTURES)
set(i 0)
list(LENGTH KV_ITEM_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_ITEM_PICTURE_SPECS ${i} name)
    list(APPEND KV_ITEM_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_ITEM_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_ITEM_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the sample item pictures"
    VERBATIM)
add_custom_target(item_pictures DEPENDS ${KV_ITEM_PICTURES})
add_dependencies(sample_assets item_pictures)
