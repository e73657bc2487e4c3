# The elite stages' and the invasion's sample pictures, tiny files made by kv_mkpics (hub.cmake): the
# sheets of "elite.plist" and "invade.plist", the ambient cartoons' sheets (four frames each), the
# backgrounds, the strip's default tile and the page of the ranking's bitmap font "invade_rank.fnt"
# (the plists and the .fnt file are text in iphone/).
set(KV_ELITE_PICTURE_SPECS
    elite.pvr.ccz 256x352 invade.pvr.ccz 512x256 bestbattle_background.jpg 480x320 xiangyang_bg.jpg 480x320
    chapter_1.jpg 160x66 invade_rank.png 100x14
    EliteScene_ami01.png 256x64 EliteScene_ami02.png 256x64 EliteScene_ami03.png 256x64 EliteScene_ami04.png 256x64
    Wj_ami0.png 256x48 Wj_ami1.png 128x32 Wj_ami2.png 128x32 Wj_ami3.png 128x32 Wj_ami4.png 480x80)
set(KV_ELITE_PICTURES)
set(i 0)
list(LENGTH KV_ELITE_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_ELITE_PICTURE_SPECS ${i} name)
    list(APPEND KV_ELITE_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_ELITE_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_ELITE_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the elite stages' and the invasion's sample pictures"
    VERBATIM)
add_custom_target(elite_pictures DEPENDS ${KV_ELITE_PICTURES})
add_dependencies(sample_assets elite_pictures)
