# The chat strip's, chat room's and banner's sample picture: one blank sheet picture behind
# "chat.plist" (the plist itself is text in iphone/), made by kv_mkpics of hub.cmake.
set(KV_CHAT_PICTURES ${KV_ASSETS_OUT}/iphone/chat.png)
add_custom_command(OUTPUT ${KV_CHAT_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone chat.png 320x180
    DEPENDS kv_mkpics
    COMMENT "Making the chat's and banner's sample picture"
    VERBATIM)
add_custom_target(chat_pictures DEPENDS ${KV_CHAT_PICTURES})
add_dependencies(sample_assets chat_pictures)
