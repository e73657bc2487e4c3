# The world map's sample pictures in pixels (twice their size in points), tiny files made by kv_mkpics
# (hub.cmake): the two map halves, the
# area pictures of the nine sample cities with the area grounds and the road picture, the props'
# and effects' icons, and the pictures behind the world's sheets (the plists are text in iphone/):
# "world.plist" (flags, capture banners, the HUD), "city_btn.plist", "city_label.plist", the attack
# panels' "world_city.plist" and "wars_city.plist", the capture animation "wars_take.plist", the
# country windows' "wars_join.plist" and "world_post.plist", the corps tip's "world_medal.plist", the war
# panels' "wars_prestige.plist", "wars_histroy.plist", "war_reunify.plist" and the unification
# animation "ReunifyAnimation.plist".
set(KV_WORLD_PICTURE_SPECS
    worldBG0.jpg 1600x1280 worldBG1.jpg 1600x1280 areaBG0.png 1600x1280 areaBG1.png 1600x1280 areaPath.png 2200x1000
    world_area_1.png 400x320 world_area_2.png 400x320 world_area_3.png 400x320 world_area_4.png 400x320
    world_area_5.png 400x320 world_area_6.png 400x320 world_area_7.png 400x320 world_area_8.png 400x320
    world_area_9.png 400x320 prop_drum.png 60x60 prop_wall.png 60x60 prop_banner.png 60x60 buff_drum.png 60x60 buff_wall.png 60x60
    world.png 1024x1024 city_btn.png 512x128 city_label.png 512x128 wars_take.png 256x128
    world_city.pvr.ccz 1024x1024 wars_city.pvr.ccz 1024x1024
    wars_join.pvr.ccz 1024x1024 wars_join_bg.jpg 960x640 world_post.pvr.ccz 512x512 wars_titles.png 900x500
    world_medal.pvr.ccz 512x512
    wars_prestige.pvr.ccz 1024x512 wars_histroy.pvr.ccz 1024x256 war_reunify.pvr.ccz 1024x1024
    ReunifyAnimation.png 512x256)
set(KV_WORLD_PICTURES)
set(i 0)
list(LENGTH KV_WORLD_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_WORLD_PICTURE_SPECS ${i} name)
    list(APPEND KV_WORLD_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_WORLD_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_WORLD_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the world map's sample pictures"
    VERBATIM)
add_custom_target(world_pictures DEPENDS ${KV_WORLD_PICTURES})
add_dependencies(sample_assets world_pictures)
