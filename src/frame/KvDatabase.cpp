/*
 * Refreshes a writable copy of the packaged database, opens it read-only and runs queries on it.
 * open() must succeed before any query, since prepare() refuses to work without a connection. Both
 * executeReader() and execute() go through prepare(); the first hands the statement over to a
 * KvDBReader, the second steps through the rows itself and finalises it. Failures are logged and
 * come back as null or false.
 */
#include "frame/KvDatabase.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace Korvane {

bool KvDatabase::Value::bindTo(sqlite3_stmt* statement, int index) const {
    int rc = SQLITE_OK;
    switch (m_kind) {
    case Kind::Null:
        rc = sqlite3_bind_null(statement, index);
        break;
    case Kind::Integer:
        rc = sqlite3_bind_int64(statement, index, m_integer);
        break;
    case Kind::Real:
        rc = sqlite3_bind_double(statement, index, m_real);
        break;
    case Kind::Text:
        // The size is passed explicitly, so a text with an embedded NUL is bound whole.
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the Value may be destroyed before
        // the statement is stepped.
        rc = sqlite3_bind_text(statement, index, m_text.data(), static_cast<int>(m_text.size()),
                               SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK)
        eng::logWarning("KvDatabase", "cannot bind parameter %d: %s", index,
                        sqlite3_errmsg(sqlite3_db_handle(statement)));
    return rc == SQLITE_OK;
}

KvDatabase* KvDatabase::shareDataBase() {
    // The initialiser runs once, on the first call. The instance is never deleted, so its
    // connection stays open until the process ends.
    static KvDatabase* instance = [] {
        sqlite3_initialize();
        return new KvDatabase(true);
    }();
    return instance;
}

KvDatabase::KvDatabase(bool keepOpen) : m_keepOpen(keepOpen) {}

KvDatabase::~KvDatabase() {
    // close_v2 waits for readers still holding statements instead of failing.
    if (m_db) sqlite3_close_v2(m_db);
}

std::string KvDatabase::packagedDatabasePath() {
    return eng::FileUtils::instance()->fullPathForFilename("assets/config.db");
}

std::string KvDatabase::writableCopyPath() {
    return eng::FileUtils::instance()->getWritablePath() + "config.db";
}

void KvDatabase::copyPackagedDatabase() const {
    std::vector<unsigned char> bytes;
    // Without packaged bytes the function returns before opening the target, because "wb" would
    // empty an earlier copy that open() can still use.
    if (!eng::FileUtils::instance()->getData("assets/config.db", bytes) || bytes.empty()) {
        eng::logWarning("KvDatabase", "no packaged assets/config.db; using any earlier copy");
        return;
    }
    const std::string copy = writableCopyPath();
    std::FILE* file = std::fopen(copy.c_str(), "wb");
    if (!file) {
        eng::logError("KvDatabase", "open file = %s failed ", copy.c_str());
        return;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the disk only on closing, so a failing fclose counts as a failed
    // write too. fclose is tested first so that the file is closed even after a short write.
    if (std::fclose(file) != 0 || !written) eng::logWarning("KvDatabase", "writing %s failed", copy.c_str());
}

bool KvDatabase::open() {
    if (m_db && m_keepOpen) return true;
    // Reached with a connection only when keep-open is clear: the old one is let go before its
    // file is overwritten.
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    copyPackagedDatabase();

    const std::string copy = writableCopyPath();
    sqlite3* db = nullptr;
    // Read-only without the create flag: a missing copy fails here instead of becoming a new,
    // empty database.
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        eng::logError("KvDatabase", "cannot open %s: %s", copy.c_str(),
                      db ? sqlite3_errmsg(db) : "out of memory");
        // A failed open can still leave a handle that must be closed; for a null handle the call
        // does nothing.
        sqlite3_close_v2(db);
        return false;
    }
    // SQLite opens any file lazily; reading the schema here tells a corrupt or foreign file from a
    // database, so that a broken copy is reported as a failed open rather than as an empty one.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        eng::logError("KvDatabase", "%s is not a readable database: %s", copy.c_str(), sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return false;
    }
    // Stored only after both checks have passed, so isOpen() never reports a connection that
    // failed them.
    m_db = db;
    return true;
}

bool KvDatabase::close() {
    if (!m_keepOpen && m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    return true;
}

sqlite3_stmt* KvDatabase::prepare(const char* sql) const {
    if (!sql) {
        eng::logWarning("KvDatabase", "no SQL given");
        return nullptr;
    }
    if (!m_db) {
        eng::logWarning("KvDatabase", "not open; cannot run %s", sql);
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, &tail) != SQLITE_OK) {
        eng::logWarning("KvDatabase", "cannot prepare %s: %s", sql, sqlite3_errmsg(m_db));
        sqlite3_finalize(statement);
        return nullptr;
    }
    // SQLite accepts an empty text or a lone comment without error but produces no statement.
    if (!statement) {
        eng::logWarning("KvDatabase", "no statement in \"%s\"", sql);
        return nullptr;
    }
    // Counted before the check for a second statement, so a text rejected there still adds one.
    ++m_statementsPrepared;
    // One statement only: a second one behind the first would silently never run.
    for (; tail && *tail; ++tail) {
        if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') {
            eng::logWarning("KvDatabase", "more than one statement in %s", sql);
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    return statement;
}

KvDBReader* KvDatabase::executeReader(const char* sql) {
    return executeReader(sql, {});
}

KvDBReader* KvDatabase::executeReader(const char* sql, const std::vector<Value>& values) {
    sqlite3_stmt* statement = prepare(sql);
    if (!statement) return nullptr;
    const int wanted = sqlite3_bind_parameter_count(statement);
    // The counts must agree because SQLite reads an unbound parameter as NULL, and a query short
    // of a value would run and quietly match the wrong rows.
    if (wanted != static_cast<int>(values.size())) {
        eng::logWarning("KvDatabase", "%s takes %d values, %d given", sql, wanted,
                        static_cast<int>(values.size()));
        sqlite3_finalize(statement);
        return nullptr;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, the vector from 0. Until the reader takes the
        // statement over, each failing path has to finalise it here.
        if (!values[i].bindTo(statement, static_cast<int>(i) + 1)) {
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    return KvDBReader::create(statement);
}

bool KvDatabase::execute(const char* sql, RowCallback callback, void* userData) {
    sqlite3_stmt* statement = prepare(sql);
    if (!statement) return false;
    int rc = SQLITE_ROW;
    // The statement passed to the callback stays owned by this loop: the callback may read the
    // current row's columns but must not finalise it or keep it.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (callback) callback(userData, statement);
    }
    if (rc != SQLITE_DONE) eng::logWarning("KvDatabase", "step failed in %s: %s", sql, sqlite3_errmsg(m_db));
    sqlite3_finalize(statement);
    return true;
}

} // namespace Korvane
