# The player contest's sample pictures made by kv_mkpics: the picture behind its sheet
# "bestUser.plist" (the own-results button; the plist is text in iphone/) and its bracket's background.
set(KV_CONTEST_USER_PICTURE_SPECS bestUser.pvr.ccz 64x32 best_user32_BG.png 460x249)
set(KV_CONTEST_USER_PICTURES ${KV_ASSETS_OUT}/iphone/bestUser.pvr.ccz ${KV_ASSETS_OUT}/iphone/best_user32_BG.png)
add_custom_command(OUTPUT ${KV_CONTEST_USER_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_CONTEST_USER_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the player contest's sample pictures"
    VERBATIM)
add_custom_target(contest_user_pictures DEPENDS ${KV_CONTEST_USER_PICTURES})
add_dependencies(sample_assets contest_user_pictures)
