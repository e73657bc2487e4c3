# The union contest's sample pictures made by kv_mkpics: the pictures behind its three sheets
# "bestItem.plist" (the bracket lines in four colours and four shapes, markers and name boxes),
# "bestUnion.plist" and "bestRes.plist" (the plists are text in iphone/), and the two backgrounds.
set(KV_CONTEST_PICTURE_SPECS
    bestItem.png 256x240 bestUnion.pvr.ccz 512x100 bestRes.pvr.ccz 512x464
    best_union32_BG.png 460x249 best_unionTime_BG.png 240x240)
set(KV_CONTEST_PICTURES)
set(i 0)
list(LENGTH KV_CONTEST_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_CONTEST_PICTURE_SPECS ${i} name)
    list(APPEND KV_CONTEST_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_CONTEST_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_CONTEST_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the union contest's sample pictures"
    VERBATIM)
add_custom_target(contest_pictures DEPENDS ${KV_CONTEST_PICTURES})
add_dependencies(sample_assets contest_pictures)
