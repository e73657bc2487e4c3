# The menu button's, the tutorial's and the unlock panel's sample pictures, tiny files made by
# kv_mkpics (hub.cmake): the start button and its plus sign, the back button, the tutorial's hand
# and one picture per feature that the sample quests unlock ("<feature id>.png"); the overlay's
# sheets "task" and "pop" (their plists are text in iphone/) and its guide character; the officer
# rank window's sheet "officer" and its two backgrounds; the unlock panel's animation sheets (the
# building kind's "unlock_fanim" is shorter than its cue frame) and the icons of the later quests'
# features (148001 has none).
set(KV_QUEST_PICTURE_SPECS
    ui_start_btn.png 80x80 ui_start_add.png 32x32 com_back.png 72x72 guide_hand.png 48x64
    12.png 96x96 13.png 96x96 101.png 96x96 102.png 96x96 103.png 96x96 104.png 96x96
    task.pvr.ccz 1024x256 pop.pvr.ccz 128x64 guide_girl3.png 120x160
    officer.png 256x128 officer_BG.png 200x150 officer_BG_20.png 200x150
    unlock_anim.pvr.ccz 128x128 unlock_fanim.pvr.ccz 128x128 take_yellow.pvr.ccz 128x128
    take_green.pvr.ccz 128x128 202001.png 96x96 143001.png 96x96 203001.png 96x96 114010.png 96x96)
set(KV_QUEST_PICTURES)
foreach(item ${KV_QUEST_PICTURE_SPECS})
    if(item MATCHES "\\.(png|pvr\\.ccz)$")
        list(APPEND KV_QUEST_PICTURES ${KV_ASSETS_OUT}/iphone/${item})
    endif()
endforeach()
add_custom_command(OUTPUT ${KV_QUEST_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_QUEST_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the menu and quest sample pictures"
    VERBATIM)
add_custom_target(quest_pictures DEPENDS ${KV_QUEST_PICTURES})
add_dependencies(sample_assets quest_pictures)
