// Every on-screen text, looked up by table file and key ("OpErr" of "common_CN.json"). Each table is
// a JSON object of key to UTF-8 text, loaded on its first lookup and kept for the run; a table that
// could not be read is remembered as missing (not read again on every lookup) until the resource
// update changes the files. A missing file or key reads as an empty text.
// Returned texts stay valid while their table is loaded. Main thread only.
#pragma once

#include "frame/KvText.h"

#include "engine/Array.h"

namespace Korvane {

class KvTextManage {
public:
    // The table of "common_CN.json" whose texts name further tables ("txt_report_msg", ...).
    static const char* const COMMON_TABLE;

    // Created on first use, never destroyed.
    static KvTextManage* instance();

    const char* get(const char* file, const char* key);
    // The text under key in the table whose file name is the text of link in "common_CN.json"
    // (one step only, so a table that names itself cannot loop).
    const char* getLinked(const char* link, const char* key);
    // The loaded table of that file, loading it when it is not loaded yet. Never null.
    KvText* TextWithFile(const char* file);
    // Drops that file's table; the next lookup loads it again.
    void destroy(const char* file);
    // The files changed (a resource update was unpacked): tables that were missing are read again
    // at their next lookup.
    void onFilesChanged();

private:
    KvTextManage();
    KvTextManage(const KvTextManage&) = delete;
    KvTextManage& operator=(const KvTextManage&) = delete;

    // Loaded tables in load order; retained.
    eng::Array* m_tables = nullptr;
};

// The text under key in "common_CN.json"; empty when missing.
const char* commonText(const char* key);
// The text under key in "login_CN.json"; empty when missing.
const char* loginText(const char* key);

} // namespace Korvane
