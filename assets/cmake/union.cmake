# The union windows' sample pictures made by kv_mkpics: the union sheet's picture behind
# "union.plist", the page of the level digits' bitmap font "invade.fnt" (both texts are in iphone/),
# the signet pictures of union_vip_list and the effect pictures of union_effect.
set(KV_UNION_PICTURE_NAMES union.png invade.png union_vip_0.png union_vip_1.png union_vip_2.png union_vip_3.png
    union_e_1.png union_e_2.png union_e_3.png union_e_4.png)
set(KV_UNION_PICTURES)
foreach(name ${KV_UNION_PICTURE_NAMES})
    list(APPEND KV_UNION_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
endforeach()
add_custom_command(OUTPUT ${KV_UNION_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone union.png 512x370 invade.png 128x32
        union_vip_0.png 36x36 union_vip_1.png 36x36 union_vip_2.png 36x36 union_vip_3.png 36x36
        union_e_1.png 32x32 union_e_2.png 32x32 union_e_3.png 32x32 union_e_4.png 32x32
    DEPENDS kv_mkpics
    COMMENT "Making the union windows' sample pictures"
    VERBATIM)
add_custom_target(union_pictures DEPENDS ${KV_UNION_PICTURES})
add_dependencies(sample_assets union_pictures)
