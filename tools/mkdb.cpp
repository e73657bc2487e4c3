// Builds the configuration database from its SQL source: `kv_mkdb OUT.db A.sql B.sql ...` runs the
// files in the order given into a fresh database and only then moves it onto OUT.db, so a failed
// build never leaves a half-made database behind. Prints the file and SQLite's message on failure.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool runFile(sqlite3* db, const char* path) {
    std::string sql;
    if (!readFile(path, sql)) {
        std::fprintf(stderr, "kv_mkdb: cannot read %s\n", path);
        return false;
    }
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "kv_mkdb: %s: %s\n", path, error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kv_mkdb OUT.db [FILE.sql ...]\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string temp = out + ".tmp";
    std::remove(temp.c_str());

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "kv_mkdb: cannot create %s: %s\n", temp.c_str(),
                     db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return 1;
    }
    // One transaction for all files: much faster, and nothing half-applied is ever committed.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int i = 2; ok && i < argc; ++i)
        ok = runFile(db, argv[i]);
    if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (sqlite3_close(db) != SQLITE_OK) ok = false;
    if (!ok || std::rename(temp.c_str(), out.c_str()) != 0) {
        if (ok) std::fprintf(stderr, "kv_mkdb: cannot move %s to %s\n", temp.c_str(), out.c_str());
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
