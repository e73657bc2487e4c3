# The team campaign's sample pictures, tiny files made by kv_mkpics (hub.cmake): the picture of the
# sheet "yangsan.plist" (the plist is text in iphone/; it holds the stage tiles and the three
# "yangshan" flashes of three frames each), the background, the default stage picture and the
# stages' own pictures named by team_stage (stage 4 lists only three).
set(KV_TEAM_PICTURE_SPECS yangsan.png 512x512 yangsan_bg.jpg 480x320 team_shuihu_20001.jpg 100x120)
foreach(stage 1 2 3 4)
    foreach(k 1 2 3 4)
        if(NOT (stage EQUAL 4 AND k EQUAL 4))
            list(APPEND KV_TEAM_PICTURE_SPECS team_${stage}_${k}.png 100x120)
        endif()
    endforeach()
endforeach()
set(KV_TEAM_PICTURES)
set(i 0)
list(LENGTH KV_TEAM_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_TEAM_PICTURE_SPECS ${i} name)
    list(APPEND KV_TEAM_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_TEAM_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_TEAM_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the team campaign's sample pictures"
    VERBATIM)
add_custom_target(team_pictures DEPENDS ${KV_TEAM_PICTURES})
add_dependencies(sample_assets team_pictures)
