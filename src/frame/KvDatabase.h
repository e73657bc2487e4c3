// The one connection to the configuration database for the whole run. The first `open` copies the
// packaged "assets/config.db" to "config.db" in the writable folder and opens that copy read-only;
// later opens return at once. Readers come back autoreleased, or null when the SQL does not
// prepare. Any value that comes from outside (server, player, file) is bound as a parameter, never
// pasted into the SQL. Main thread only.
#pragma once

#include "frame/KvDBReader.h"

#include <cstddef>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Korvane {

class KvDatabase {
public:
    // One value bound to a `?` of a statement, in order.
    class Value {
    public:
        Value(int v) : m_kind(Kind::Integer), m_integer(v) {}
        Value(unsigned v) : m_kind(Kind::Integer), m_integer(v) {}
        Value(long long v) : m_kind(Kind::Integer), m_integer(v) {}
        Value(double v) : m_kind(Kind::Real), m_real(v) {}
        // A null pointer binds SQL NULL.
        Value(const char* v) : m_kind(v ? Kind::Text : Kind::Null), m_text(v ? v : "") {}
        Value(std::string v) : m_kind(Kind::Text), m_text(std::move(v)) {}

        // False with SQLite's message logged when the value does not bind.
        bool bindTo(sqlite3_stmt* statement, int index) const;

    private:
        enum class Kind { Null, Integer, Real, Text };
        Kind m_kind = Kind::Null;
        long long m_integer = 0;
        double m_real = 0;
        std::string m_text;
    };

    // The run's instance (keep-open set); the first call initialises SQLite.
    static KvDatabase* shareDataBase();

    // keepOpen clear: `close` really closes, and the next `open` copies and opens again.
    explicit KvDatabase(bool keepOpen);
    ~KvDatabase();
    KvDatabase(const KvDatabase&) = delete;
    KvDatabase& operator=(const KvDatabase&) = delete;

    bool open();
    // Closes only when keep-open is clear. Always true.
    bool close();
    bool isOpen() const { return m_db != nullptr; }

    // The whole text is one SELECT; null (logged) when it does not prepare.
    KvDBReader* executeReader(const char* sql);
    // The same with values bound to its `?` parameters in order; their count must match.
    KvDBReader* executeReader(const char* sql, const std::vector<Value>& values);

    using RowCallback = void (*)(void* userData, sqlite3_stmt* statement);
    // Steps through every row, calling callback (when given) on each; false when it does not prepare.
    bool execute(const char* sql, RowCallback callback, void* userData);

    // Statements prepared so far on this connection (every query run, whether it found rows or not).
    std::size_t statementsPrepared() const { return m_statementsPrepared; }

    // The packaged file as the engine's file search finds it ("" when there is none), and the copy
    // in the writable folder.
    static std::string packagedDatabasePath();
    static std::string writableCopyPath();

private:
    sqlite3_stmt* prepare(const char* sql) const;
    void copyPackagedDatabase() const;

    bool m_keepOpen = false;
    sqlite3* m_db = nullptr;
    mutable std::size_t m_statementsPrepared = 0;
};

} // namespace Korvane
