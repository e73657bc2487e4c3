# The zone list's sheet "zone.plist" (text in iphone/) with its picture "zone.pvr.ccz", made by
# kv_mkpics: the zone buttons and the two titles over the last-used row and the other zones.
set(KV_ZONE_PICTURES ${KV_ASSETS_OUT}/iphone/zone.pvr.ccz)
add_custom_command(OUTPUT ${KV_ZONE_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone zone.pvr.ccz 512x256
    DEPENDS kv_mkpics
    COMMENT "Making the zone list's sample pictures"
    VERBATIM)
add_custom_target(zone_pictures DEPENDS ${KV_ZONE_PICTURES})
add_dependencies(sample_assets zone_pictures)
