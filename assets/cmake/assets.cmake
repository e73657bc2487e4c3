# The packaged sample assets: every source file under assets/ (except the build's own files and
# the SQL source) is copied into ${CMAKE_BINARY_DIR}/assets, and config.db is built there from
# assets/db/*.sql, run in name order by kv_mkdb (a small tool on SQLite itself). The layout is
# described in assets/README.md.
set(KV_ASSETS_SOURCE ${CMAKE_CURRENT_SOURCE_DIR})
set(KV_ASSETS_OUT ${CMAKE_BINARY_DIR}/assets)

add_executable(kv_mkdb ${CMAKE_SOURCE_DIR}/tools/mkdb.cpp)
target_link_libraries(kv_mkdb PRIVATE SQLite::SQLite3)
# Kept out of the packaged-assets folder, which is this directory's build folder as well.
set_target_properties(kv_mkdb PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB_RECURSE KV_ASSET_FILES CONFIGURE_DEPENDS RELATIVE ${KV_ASSETS_SOURCE} ${KV_ASSETS_SOURCE}/*)
list(SORT KV_ASSET_FILES)
set(KV_ASSET_OUTPUTS)
foreach(rel ${KV_ASSET_FILES})
    if(rel MATCHES "^(cmake|db)/" OR rel STREQUAL "CMakeLists.txt" OR rel STREQUAL "README.md")
        continue()
    endif()
    add_custom_command(OUTPUT ${KV_ASSETS_OUT}/${rel}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KV_ASSETS_SOURCE}/${rel} ${KV_ASSETS_OUT}/${rel}
        DEPENDS ${KV_ASSETS_SOURCE}/${rel}
        VERBATIM)
    list(APPEND KV_ASSET_OUTPUTS ${KV_ASSETS_OUT}/${rel})
endforeach()

file(GLOB KV_DB_SOURCES CONFIGURE_DEPENDS ${KV_ASSETS_SOURCE}/db/*.sql)
list(SORT KV_DB_SOURCES)
add_custom_command(OUTPUT ${KV_ASSETS_OUT}/config.db
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_ASSETS_OUT}
    COMMAND kv_mkdb ${KV_ASSETS_OUT}/config.db ${KV_DB_SOURCES}
    DEPENDS kv_mkdb ${KV_DB_SOURCES}
    COMMENT "Building the sample configuration database"
    VERBATIM)

add_custom_target(sample_assets ALL DEPENDS ${KV_ASSET_OUTPUTS} ${KV_ASSETS_OUT}/config.db)
