# The trade windows' sample sheet pictures made by kv_mkpics, behind the plists in iphone/: the bag
# ("pack.plist", its picker buttons and row frame), the market ("Market.plist", the sale slider's
# track, fill and thumb), the trader ("trader.plist") and the gold exchange ("GoldToCoin.plist").
set(KV_TRADE_PICTURE_SPECS pack.pvr.ccz 512x67 Market.pvr.ccz 512x58 trader.pvr.ccz 512x160
    GoldToCoin.png 512x150)
set(KV_TRADE_PICTURES)
set(i 0)
list(LENGTH KV_TRADE_PICTURE_SPECS n)
while(i LESS n)
    list(GET KV_TRADE_PICTURE_SPECS ${i} name)
    list(APPEND KV_TRADE_PICTURES ${KV_ASSETS_OUT}/iphone/${name})
    math(EXPR i "${i} + 2")
endwhile()
add_custom_command(OUTPUT ${KV_TRADE_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}/iphone
    COMMAND kv_mkpics ${KV_ASSETS_OUT}/iphone ${KV_TRADE_PICTURE_SPECS}
    DEPENDS kv_mkpics
    COMMENT "Making the trade windows' sample sheet pictures"
    VERBATIM)
add_custom_target(trade_pictures DEPENDS ${KV_TRADE_PICTURES})
add_dependencies(sample_assets trade_pictures)
