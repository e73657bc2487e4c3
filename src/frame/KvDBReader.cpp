/*
 * Walks the rows of a prepared statement and reads their columns by name. Each call of next()
 * steps the statement and records whether a row is current; the getters go through columnForRead,
 * which refuses to touch the statement without one. The reader owns the statement and finalises it
 * once, at the end of the rows or on destruction.
 */
#include "frame/KvDBReader.h"

#include "engine/Log.h"

#include <sqlite3.h>

namespace Korvane {

namespace {

// Both texts must end at the same place to match, since the terminating zero is compared like any
// other byte. Bytes outside A to Z have to be identical.
bool sameIgnoringAsciiCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a);
        unsigned char y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
        if (x == 0) return true;
    }
}

} // namespace

KvDBReader* KvDBReader::create(sqlite3_stmt* statement) {
    auto* reader = new KvDBReader(statement);
    reader->autorelease();
    return reader;
}

KvDBReader::~KvDBReader() {
    finish();
}

// Runs both at the end of the rows and from the destructor; clearing the pointer keeps the second
// call from finalising again.
void KvDBReader::finish() {
    m_onRow = false;
    if (!m_statement) return;
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

bool KvDBReader::next() {
    if (!m_statement) return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) {
        m_onRow = true;
        return true;
    }
    if (rc == SQLITE_DONE) {
        finish();
    } else {
        // The statement is kept here because the error text comes from its connection; the
        // destructor finalises it.
        eng::logWarning("KvDBReader", "step failed: %s", sqlite3_errmsg(sqlite3_db_handle(m_statement)));
        m_onRow = false;
    }
    return false;
}

int KvDBReader::getColumnIndexByCStr(const char* name) const {
    if (!m_statement || !name) return -1;
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i) {
        const char* column = sqlite3_column_name(m_statement, i);
        // With duplicate column names the leftmost one wins.
        if (column && sameIgnoringAsciiCase(column, name)) return i;
    }
    return -1;
}

int KvDBReader::columnForRead(const char* name) const {
    if (!m_onRow) {
        eng::logWarning("KvDBReader", "column %s read without a current row", name ? name : "(null)");
        return -1;
    }
    const int index = getColumnIndexByCStr(name);
    if (index < 0) eng::logWarning("KvDBReader", "no column %s in the result", name ? name : "(null)");
    return index;
}

int KvDBReader::getInt(const char* name) const {
    const int index = columnForRead(name);
    return index < 0 ? 0 : sqlite3_column_int(m_statement, index);
}

const char* KvDBReader::getCString(const char* name) const {
    const int index = columnForRead(name);
    if (index < 0) return "";
    const unsigned char* text = sqlite3_column_text(m_statement, index);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string KvDBReader::getString(const char* name) const {
    const int index = columnForRead(name);
    if (index < 0) return std::string();
    // The text is fetched before its byte count: this call may convert the value, and the count
    // then refers to the converted text.
    const unsigned char* text = sqlite3_column_text(m_statement, index);
    if (!text) return std::string();
    // The byte count keeps a text with an embedded NUL whole.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index)));
}

} // namespace Korvane
