# The mail window's and composer's sample picture: one blank sheet picture behind "MailPanel.plist"
# (the plist itself is text in iphone/), made by kv_mkpics of hub.cmake.
set(KV_MAIL_PICTURES ${KV_ASSETS_OUT}/iphone/MailPanel.png)
add_custom_command(OUTPUT ${KV_MAIL_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone MailPanel.png 256x128
    DEPENDS kv_mkpics
    COMMENT "Making the mail window's sample picture"
    VERBATIM)
add_custom_target(mail_pictures DEPENDS ${KV_MAIL_PICTURES})
add_dependencies(sample_assets mail_pictures)
