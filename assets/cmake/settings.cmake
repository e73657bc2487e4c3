# The settings window's sheet "set.plist" with its picture "set.pvr.ccz" and the account forms'
# sheet "login.plist" with "login.png" (the plists are text in iphone/), made by kv_mkpics.
set(KV_SETTINGS_PICTURES ${KV_ASSETS_OUT}/iphone/set.pvr.ccz ${KV_ASSETS_OUT}/iphone/login.png)
add_custom_command(OUTPUT ${KV_SETTINGS_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone set.pvr.ccz 256x128 login.png 512x256
    DEPENDS kv_mkpics
    COMMENT "Making the settings window's and the account forms' sample pictures"
    VERBATIM)
add_custom_target(settings_pictures DEPENDS ${KV_SETTINGS_PICTURES})
add_dependencies(sample_assets settings_pictures)
