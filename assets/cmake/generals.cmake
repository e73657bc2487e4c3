# The generals window's sample pictures made by kv_mkpics: the picture of its sheet "general_ui.plist"
# (the plist itself is text in iphone/), the two portraits of each sample general and the
# talent icons.
set(KV_GENERAL_PICTURE_SPECS general_ui.pvr.ccz 512x256)
list(APPEND KV_GENERAL_PICTURE_SPECS general_trail.pvr.ccz 512x256)
foreach(g 1 2 3 4 5 6 7 8)
    list(APPEND KV_GENERAL_PICTURE_SPECS g_${g}_a.png 56x56 g_${g}_b.png 120x160)
endforeach()
foreach(t 1 2 3 4 5 6 7 8 9)
    list(APPEND KV_GENERAL_PICTURE_SPECS talent_${t}.png 26x26)
endforeach()
set(KV_GENERAL_PICTURES)
set(i 0)
list(LENGTH KV_GENERAL_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_GENERAL_PICTURE_SPECS ${i} name)
    list(APPEND KV_GENERAL_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_GENERAL_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_GENERAL_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the generals window's sample pictures"
    VERBATIM)
add_custom_target(general_pictures DEPENDS ${KV_GENERAL_PICTURES})
add_dependencies(sample_assets general_pictures)
