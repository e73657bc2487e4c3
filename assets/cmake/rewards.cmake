# The event and reward windows' sample pictures, tiny files made by kv_mkpics (hub.cmake): the pictures
# of their sheets (the plists are text in iphone/), the page of the top-up value font "topup.fnt",
# the gift-code background and the gift and coin pictures the windows show by file name.
set(KV_REWARD_PICTURE_SPECS
    activity.pvr.ccz 128x64 activity_background.png 300x120 vip.png 256x128 checkins.png 256x128
    LoginGift.png 128x64 topup.png 256x128 topup_num.png 64x16 activeit.pvr.ccz 128x64
    prop_5004.jpg 40x40 prop_5005.jpg 40x40 resource_b_5001.jpg 30x30 resource_b_5002.jpg 30x30)
set(KV_REWARD_PICTURES)
foreach(item ${KV_REWARD_PICTURE_SPECS})
    if(item MATCHES "\\.(png|jpg|pvr\\.ccz)$")
        list(APPEND KV_REWARD_PICTURES ${KV_ASSETS_OUT}/iphone/${item})
    endif()
endforeach()
add_custom_command(OUTPUT ${KV_REWARD_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_REWARD_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the event and reward sample pictures"
    VERBATIM)
add_custom_target(reward_pictures DEPENDS ${KV_REWARD_PICTURES})
add_dependencies(sample_assets reward_pictures)
