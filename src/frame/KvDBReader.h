// The forward-only row reader of one configuration query. Columns are found by name, ignoring
// ASCII case; a NULL or missing column reads as 0 or an empty text. The statement is finalised when
// the rows run out or when the reader is destroyed. Main thread only; use it within one call.
#pragma once

#include "engine/Ref.h"

#include <string>

struct sqlite3_stmt;

namespace Korvane {

class KvDBReader : public eng::Ref {
public:
    // Takes over the prepared statement; returns an autoreleased reader.
    static KvDBReader* create(sqlite3_stmt* statement);

    ~KvDBReader() override;

    // Steps to the next row; false at the end of the rows (the statement is then finalised) and on
    // any error.
    bool next();

    // -1 when the result has no column of that name.
    int getColumnIndexByCStr(const char* name) const;
    int getInt(const char* name) const;
    // Points into SQLite's row buffer: valid until the next step of this reader. Never null.
    const char* getCString(const char* name) const;
    std::string getString(const char* name) const;

    // For columns read another way (a real number, say); null once finished. Valid only on a row.
    sqlite3_stmt* getStatement() const { return m_statement; }

private:
    explicit KvDBReader(sqlite3_stmt* statement) : m_statement(statement) {}
    void finish();
    // The column index for a getter, or -1 (logged) when there is no row or no such column.
    int columnForRead(const char* name) const;

    sqlite3_stmt* m_statement = nullptr;
    bool m_onRow = false;
};

} // namespace Korvane
