// Every SELECT written in the game's sources must prepare against the sample configuration
// database, so that a misspelt table or column is caught at once, wherever it was written. The
// scanner joins adjacent string literals, skips comments, fills printf conversions with harmless
// values and closes a statement left open for ids appended at run time.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The line is that of the first piece when several literals are joined, so a failure report points
// at the place where the statement begins.
struct Literal {
    int line = 0;
    std::string text;
};

// The string literals of a C++ source, adjacent ones joined, comments and character literals
// skipped, the usual escapes undone. Raw strings are kept as written.
std::vector<Literal> stringLiterals(const std::string& src) {
    std::vector<Literal> out;
    // Literals on successive lines join because blanks, newlines and comments leave this flag set.
    // Any other character clears it, so the comma between two arguments keeps their texts apart.
    bool joinable = false; // only blanks and comments since the last literal
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = src.size();
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            // Stops on the newline without consuming it, so that the newline branch counts the
            // line.
            while (i < n && src[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(src[i] == '*' && src[i + 1] == '/'))
                line += src[i++] == '\n';
            i += 2;
        } else if (c == '\'') {
            // A quote character written as a character literal, as in '"', must not open a string.
            // The extra step after a backslash keeps an escaped apostrophe from ending the literal
            // early.
            for (++i; i < n && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
            ++i;
            joinable = false;
        } else if (c == 'R' && i + 2 < n && src[i + 1] == '"') {
            const std::size_t open = src.find('(', i + 2);
            if (open == std::string::npos) break;
            // The closing mark includes the delimiter between the quote and the parenthesis:
            // R"sql(text)sql" ends at )sql" and not at the first parenthesis with a quote behind
            // it. If either mark is missing, the scan ends with the literals found so far.
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = src.find(close, open);
            if (end == std::string::npos) break;
            const std::string body = src.substr(open + 1, end - open - 1);
            if (joinable && !out.empty())
                out.back().text += body;
            else
                out.push_back({line, body});
            // Counted only after the literal is stored, so the stored line is the one where the
            // raw string opens.
            for (char b : body)
                line += b == '\n';
            i = end + close.size();
            joinable = true;
        } else if (c == '"') {
            std::string text;
            for (++i; i < n && src[i] != '"'; ++i) {
                if (src[i] != '\\' || i + 1 >= n) {
                    text += src[i];
                    continue;
                }
                // Reads the character behind the backslash and moves past it, so an escaped quote
                // does not end the loop. Apart from n, t and r the character stands for itself,
                // which turns \" into a bare quote.
                const char e = src[++i];
                text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
            }
            ++i;
            if (joinable && !out.empty())
                out.back().text += text;
            else
                out.push_back({line, text});
            joinable = true;
        } else {
            if (!std::isspace(static_cast<unsigned char>(c))) joinable = false;
            ++i;
        }
    }
    return out;
}

bool startsWithSelect(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t\r\n");
    // Six letters and the blank behind them need seven characters, which also keeps text[i + 6] in
    // range. The npos test must come first, since the subtraction would otherwise wrap around.
    if (i == std::string::npos || text.size() - i < 7) return false;
    std::string word = text.substr(i, 6);
    for (char& ch : word)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The blank behind the word is what tells a statement from prose: "selection is not sql" has
    // an "i" there and is refused.
    return word == "select" && std::isspace(static_cast<unsigned char>(text[i + 6]));
}

// printf conversions become values that fit where a number or a quoted text stands; "%s" right
// behind FROM or JOIN names a table and is marked with "@table@" for the caller to fill.
std::string fillConversions(const std::string& sql) {
    std::string out;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '%') {
            out += sql[i];
            continue;
        }
        // A doubled percent sign is a literal one, so like '10%%' reaches SQLite as like '10%'.
        if (i + 1 < sql.size() && sql[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Passes over flags, width, precision and length letters to reach the conversion letter:
        // in "%02lld" it stops at "d".
        std::size_t j = i + 1;
        while (j < sql.size() && std::strchr("-+ #0123456789.*lhzjtL", sql[j]))
            ++j;
        // The text ended inside a conversion, so the unfinished part is dropped and what was built
        // so far is returned.
        if (j >= sql.size()) break;
        const char conv = sql[j];
        // Works on a copy because the blanks are stripped only to find the word in front; the
        // output itself must keep them.
        std::string before = out;
        while (!before.empty() && std::isspace(static_cast<unsigned char>(before.back())))
            before.pop_back();
        std::string last;
        // Collects the last word backwards and in lower case, so that both "FROM %s" and "from %s"
        // are recognised.
        for (std::size_t k = before.size(); k > 0 && std::isalpha(static_cast<unsigned char>(before[k - 1]));
             --k)
            last.insert(last.begin(),
                        static_cast<char>(std::tolower(static_cast<unsigned char>(before[k - 1]))));
        // A table name cannot be replaced by a number, hence the marker. Everywhere else 1 fits
        // bare as well as between quotes: "name = '%s' and 1 = %d" becomes "name = '1' and 1 = 1".
        if (conv == 's' && (last == "from" || last == "join"))
            out += "@table@";
        else if (conv == 's' || conv == 'c')
            out += "1";
        else if (std::strchr("fgeFGE", conv))
            out += "1.0";
        else
            out += "1";
        // Leaves i on the conversion letter; the loop's own increment then moves past it.
        i = j;
    }
    return out;
}

// A statement that stops where the code appends ids at run time ("... IN(" or "... id = ") is
// closed with a harmless value.
std::string closeOpenEnd(std::string sql) {
    // Trailing blanks go first so that the last character tested below is a real one. A text of
    // blanks alone is returned as it is, because back() needs a non-empty string.
    std::size_t end = sql.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return sql;
    sql.resize(end + 1);
    const char last = sql.back();
    // An operator, comma or open bracket at the end still needs an operand. "WHERE [id] IN("
    // becomes "IN(0" here, and the bracket count below adds the ")".
    if (last == '(' || last == ',' || last == '=' || last == '<' || last == '>') sql += "0";
    int depth = 0;
    bool quoted = false;
    for (char c : sql) {
        if (c == '\'') quoted = !quoted;
        // Brackets inside quoted text do not count. A doubled apostrophe flips the flag twice and
        // so changes nothing.
        if (!quoted) depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    }
    // The quote must be closed before the brackets, or the added ")" would become part of the
    // text: "in('" ends as "in('')".
    if (quoted) sql += "'";
    for (; depth > 0; --depth)
        sql += ")";
    return sql;
}

// Only compiles the statement and never steps it; compiling is enough for SQLite to look up the
// table and column names. An empty result means success.
std::string prepareError(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // The message is copied before the finalize call, since later calls on the connection may
    // overwrite it. After a failed prepare the statement is null, and finalizing null does
    // nothing.
    std::string error = rc == SQLITE_OK ? "" : sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return error;
}

// Empty when the query prepares; a "FROM %s" query passes when it prepares on any table.
std::string checkSelect(sqlite3* db, const std::string& literal, const std::vector<std::string>& tables) {
    std::string filled = fillConversions(literal);
    // A literal that stops at FROM has its table name appended at run time.
    std::string tail = filled.substr(0, filled.find_last_not_of(" \t\r\n") + 1);
    // Texts shorter than four characters are kept whole, because the subtraction would wrap
    // around.
    tail = tail.size() >= 4 ? tail.substr(tail.size() - 4) : tail;
    for (char& ch : tail)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The marker is added before closeOpenEnd runs, so the statement no longer ends at FROM when
    // its end is examined.
    if (tail == "from" || tail == "join") filled += " @table@";
    const std::string sql = closeOpenEnd(filled);
    const std::size_t mark = sql.find("@table@");
    // A statement that names its own tables is prepared once, and SQLite's own message is
    // returned.
    if (mark == std::string::npos) return prepareError(db, sql);
    for (const std::string& table : tables) {
        // Each table needs a fresh copy, as the replacement uses up the markers. All markers of
        // one statement get the same table name.
        std::string filled = sql;
        for (std::size_t at = filled.find("@table@"); at != std::string::npos; at = filled.find("@table@"))
            filled.replace(at, 7, table);
        // One fitting table is enough, so a column that no table has still fails.
        if (prepareError(db, filled).empty()) return "";
    }
    // Every table may have failed for a different reason, so one general message stands for them
    // all. An empty table list ends here too.
    return "prepares on no table of the database";
}

std::string binaryDir() {
    // The quoted name is looked up in the environment at run time, while the bare one below is the
    // macro set at build time. The environment wins when it is set.
    const char* env = std::getenv("KV_BINARY_DIR");
    return env ? env : KV_BINARY_DIR;
}

std::string sourceDir() {
    const char* env = std::getenv("KV_SOURCE_DIR");
    return env ? env : KV_SOURCE_DIR;
}

class SampleSelectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = binaryDir() + "/assets/config.db";
        // Opened read-only and without the create flag, so a missing file is an error here instead
        // of a new empty database on which every query would fail.
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
            << "the sample database " << path << " is missing: build the sample_assets target";
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(m_db,
                                     "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1,
                                     &statement, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(m_db);
        while (sqlite3_step(statement) == SQLITE_ROW)
            m_tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    // Runs even when SetUp stopped at an assertion; closing a null handle does nothing.
    void TearDown() override { sqlite3_close(m_db); }

    sqlite3* m_db = nullptr;
    std::vector<std::string> m_tables;
};

TEST_F(SampleSelectsTest, ScannerFindsTheStatementsAsTheCodeWritesThem) {
    const std::string source = "// \"select not_me from config\"\n"
                               "auto a = KvString::format(\"select value from config \"\n"
                               "    \"where name = '%s' and 1 = %d\", n, 3);\n"
                               "/* \"select hidden from config\" */ char q = '\"';\n"
                               "auto b = \"SELECT id FROM build_list WHERE [id] IN(\";\n"
                               "auto c = \"select name from %s where id = %u\";\n"
                               "auto d = \"selection is not sql\";\n"
                               "auto e = \"select \\\"value\\\" from config where value like '10%%'\";\n";
    std::vector<Literal> selects;
    for (const Literal& l : stringLiterals(source))
        if (startsWithSelect(l.text)) selects.push_back(l);
    // An assertion rather than an expectation, because the lines below index the vector.
    ASSERT_EQ(selects.size(), 4u);
    EXPECT_EQ(selects[0].line, 2);
    EXPECT_EQ(selects[0].text, "select value from config where name = '%s' and 1 = %d");
    EXPECT_EQ(selects[1].line, 5);
    EXPECT_EQ(selects[2].line, 6);
    EXPECT_EQ(selects[3].text, "select \"value\" from config where value like '10%%'");
    for (const Literal& l : selects)
        EXPECT_EQ(checkSelect(m_db, l.text, m_tables), "") << l.text;

    EXPECT_EQ(checkSelect(m_db, "select name from ", m_tables), "") << "table appended at run time";
    // The negative cases show that the check can fail: an unknown column with the table appended,
    // with a named table, and with a "%s" table.
    EXPECT_NE(checkSelect(m_db, "select nosuch from ", m_tables), "");
    EXPECT_NE(checkSelect(m_db, "select valu from config", m_tables), "");
    EXPECT_NE(checkSelect(m_db, "select nosuch from %s where id = %d", m_tables), "");
}

TEST_F(SampleSelectsTest, EverySelectInTheSourcesPreparesOnTheSampleDatabase) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(sourceDir()) / "src";
    ASSERT_TRUE(fs::is_directory(root)) << root;
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const Literal& l : stringLiterals(source)) {
            if (!startsWithSelect(l.text)) continue;
            ++checked;
            const std::string error = checkSelect(m_db, l.text, m_tables);
            // An expectation, so that one run lists every failing statement with its file and line
            // instead of stopping at the first.
            EXPECT_EQ(error, "") << fs::relative(entry.path(), sourceDir()).string() << ":" << l.line << ": "
                                 << l.text;
        }
    }
    std::printf("checked %d SELECT statements of the sources\n", checked);
}

} // namespace
