# The barracks' sample pictures made by kv_mkpics (hub.cmake): the picture behind "legion.plist" (the
# plist itself is text in iphone/), the legion show's ground, the soldier kinds' card pictures, the picture
# behind "soul.plist", the soul pictures of the three soldier types ("soul.json" places the souls) and
# the picture behind the skill learning window's "skilllearn.plist".
set(KV_BARRACKS_PICTURE_SPECS legion.png 512x512 barrack_ground.jpg 278x234 soul.png 256x128 skilllearn.png 256x256)
foreach(t 1 2 3)
    list(APPEND KV_BARRACKS_PICTURE_SPECS legion_soul_${t}.jpg 230x230)
endforeach()
foreach(s 1 2 3 4 5 6 21)
    list(APPEND KV_BARRACKS_PICTURE_SPECS s_${s}.png 60x90)
endforeach()
set(KV_BARRACKS_PICTURES)
set(i 0)
list(LENGTH KV_BARRACKS_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_BARRACKS_PICTURE_SPECS ${i} name)
    list(APPEND KV_BARRACKS_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_BARRACKS_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_BARRACKS_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the barracks sample pictures"
    VERBATIM)
add_custom_target(barracks_pictures DEPENDS ${KV_BARRACKS_PICTURES})
add_dependencies(sample_assets barracks_pictures)
