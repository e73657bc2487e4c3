// The configuration database access layer on small fixture databases: getters by type and column
// name, forward-only reading, the copy to the writable folder once per open connection, bound
// values, read-only access, and bad files and statements that must give empty results.
#include "frame/KvDatabase.h"
#include "support/TempFolder.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"

#include "support/SampleAssets.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using Korvane::KvDatabase;
using Korvane::KvDBReader;

namespace {

// Creates small SQLite files and checks what the access layer reads from them. Each fixture test
// has an assets folder with the packaged config.db and a writable folder; open copies the file
// from the first to the second and connects to the copy, executeReader prepares a statement, and
// next steps it row by row. Readers are released by the autorelease pool, which is shared by the
// whole process like the folder settings, so tear-down drains the pool and then resets the
// settings.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content; empty bytes leave a file of length zero, which is a different case
// from a missing file.
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Deletes an earlier file first, so that the SQL starts from an empty database and tables of a
// previous call neither collide nor remain. A failed ASSERT leaves only this function, not the
// test that called it.
void makeDatabase(const std::string& path, const char* sql) {
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_close(db);
}

void useFolders(const std::string& assets, const std::string& writable) {
    eng::FileUtils* files = eng::FileUtils::instance();
    // Must come before the setters, as it would otherwise undo them.
    files->reset();
    files->setAssetsRoot(assets);
    files->setSearchPaths({"iphone"});
    files->setWritablePath(writable);
}

// The doubled apostrophe is SQL's escape for one, so the second name reads: it's 100% "odd". That
// row's NULLs serve the tests of empty values, and the capital in Mixed those of column names in
// another case.
const char* const kFixture = R"(
    CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT, pic TEXT, rate REAL, Mixed INTEGER);
    INSERT INTO item VALUES (1, '青铜剑', 'sword.png', 1.5, 7);
    INSERT INTO item VALUES (2, 'it''s 100% "odd"', NULL, NULL, NULL);
    INSERT INTO item VALUES (3, 'third', 'c.png', 0.25, -4);
)";

class KvDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // After a fatal failure in SetUp GoogleTest skips the test body, so nothing runs without a
        // folder.
        ASSERT_FALSE(m_folder.path().empty());
        m_dir = m_folder.path();
        m_assets = m_dir + "/assets";
        m_writable = m_dir + "/writable";
        ASSERT_EQ(std::system(("mkdir -p " + m_assets + " " + m_writable).c_str()), 0);
        useFolders(m_assets, m_writable);
        makeDatabase(packaged(), kFixture);
    }
    void TearDown() override {
        eng::AutoreleasePool::instance().drain();
        eng::FileUtils::instance()->reset();
    }
    std::string packaged() const { return m_assets + "/config.db"; }
    std::string copy() const { return m_writable + "/config.db"; }

    KvTest::TempFolder m_folder{"kvdbtest"};
    std::string m_dir;
    std::string m_assets;
    std::string m_writable;
};

TEST_F(KvDatabaseTest, GettersReadColumnsByNameInAnyCase) {
    // The argument is the keep-open flag: with false, close really ends the connection.
    KvDatabase db(false);
    ASSERT_TRUE(db.open());
    KvDBReader* reader = db.executeReader("select id, name, pic, rate, Mixed from item order by id");
    ASSERT_NE(reader, nullptr);

    ASSERT_TRUE(reader->next());
    EXPECT_EQ(reader->getInt("id"), 1);
    EXPECT_STREQ(reader->getCString("name"), "青铜剑");
    EXPECT_EQ(reader->getString("PIC"), "sword.png");
    EXPECT_EQ(reader->getInt("mixed"), 7);
    // Indexes count from 0 in the order of the select list, so the fifth column is 4. SQLite's own
    // column functions take the same index, as the next check does for the REAL value.
    EXPECT_EQ(reader->getColumnIndexByCStr("MIXED"), 4);
    EXPECT_DOUBLE_EQ(sqlite3_column_double(reader->getStatement(), reader->getColumnIndexByCStr("rate")),
                     1.5);

    ASSERT_TRUE(reader->next());
    EXPECT_STREQ(reader->getCString("pic"), "") << "NULL text";
    EXPECT_EQ(reader->getString("pic"), "");
    EXPECT_EQ(reader->getInt("mixed"), 0) << "NULL number";
    // Only the index tells a missing column from a NULL one; the getters give 0 or an empty string
    // for both.
    EXPECT_EQ(reader->getColumnIndexByCStr("missing"), -1);
    EXPECT_EQ(reader->getInt("missing"), 0);
    EXPECT_STREQ(reader->getCString("missing"), "");
    EXPECT_EQ(reader->getString("missing"), "");
    EXPECT_EQ(reader->getInt(nullptr), 0);
}

TEST_F(KvDatabaseTest, ReadersAreForwardOnlyAndFinishAtTheEnd) {
    KvDatabase db(false);
    ASSERT_TRUE(db.open());
    KvDBReader* reader = db.executeReader("select id from item order by id");
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getInt("id"), 0) << "no row before the first next";
    int rows = 0;
    // The counter is raised before the comparison, so it is also the id expected next: 1, 2, 3.
    while (reader->next())
        EXPECT_EQ(reader->getInt("id"), ++rows);
    EXPECT_EQ(rows, 3);
    // The statement is gone once the rows run out. SQLite would start a finished statement over if
    // it were stepped again, so a further next must not reach it.
    EXPECT_EQ(reader->getStatement(), nullptr);
    EXPECT_FALSE(reader->next());
    EXPECT_EQ(reader->getInt("id"), 0);

    KvDBReader* none = db.executeReader("select id from item where id > 99");
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->next());
    EXPECT_EQ(none->getStatement(), nullptr);

    // A reader dropped after its first row finalises its statement, so the connection closes cleanly.
    KvDBReader* first = db.executeReader("select id from item");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->next());
    // Has to come before close: sqlite3_close refuses with SQLITE_BUSY while a statement is not
    // finalised.
    eng::AutoreleasePool::instance().drain();
    EXPECT_TRUE(db.close());
    EXPECT_FALSE(db.isOpen());
}

TEST_F(KvDatabaseTest, CopiesThePackagedFileOnceWhileTheConnectionStaysOpen) {
    const std::string original = readAll(packaged());
    KvDatabase db(true);
    ASSERT_TRUE(db.open());
    EXPECT_EQ(readAll(copy()), original);

    // The packaged file now has a different table, so a second copy would show both in the bytes
    // and in the failing query on item.
    makeDatabase(packaged(), "CREATE TABLE other (x INTEGER);");
    EXPECT_TRUE(db.open());
    EXPECT_TRUE(db.close()) << "keep-open: close does nothing";
    EXPECT_TRUE(db.open());
    EXPECT_EQ(readAll(copy()), original) << "neither copied again nor reopened";
    EXPECT_NE(db.executeReader("select name from item"), nullptr);

    // Without keep-open a close really closes, and the next open copies afresh.
    KvDatabase fresh(false);
    ASSERT_TRUE(fresh.open());
    // Table other exists only in the replaced packaged file, so a reader here proves that the new
    // file was copied and opened.
    EXPECT_NE(fresh.executeReader("select x from other"), nullptr);
}

TEST_F(KvDatabaseTest, BoundValuesKeepQuotesAndPercentSigns) {
    KvDatabase db(false);
    ASSERT_TRUE(db.open());
    KvDBReader* reader = db.executeReader("select id from item where name = ?", {"it's 100% \"odd\""});
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(reader->getInt("id"), 2);
    EXPECT_FALSE(reader->next());

    struct Case {
        const char* sql;
        std::vector<KvDatabase::Value> values;
        int rows;
    };
    // The rows go through the value types: int, unsigned, long long, double, string and C string.
    // With rate > 1.0 only 1.5 matches, as a comparison with NULL is never true. The quoted "or"
    // would match every row if pasted into the SQL; bound, it is just a name nobody has. A null C
    // string binds as NULL, which "is" can match and "=" cannot.
    const Case cases[] = {
        {"select id from item where id = ? or id = ?", {1, 3u}, 2},
        {"select id from item where id = ?", {3LL}, 1},
        {"select id from item where rate > ?", {1.0}, 1},
        {"select id from item where name = ?", {std::string("third")}, 1},
        {"select id from item where name = ?", {"' or '1'='1"}, 0},
        {"select id from item where pic is ?", {static_cast<const char*>(nullptr)}, 1},
    };
    for (const Case& c : cases) {
        KvDBReader* r = db.executeReader(c.sql, c.values);
        ASSERT_NE(r, nullptr) << c.sql;
        int rows = 0;
        while (r->next())
            ++rows;
        EXPECT_EQ(rows, c.rows) << c.sql;
    }
    // SQLite alone would treat a parameter without a value as NULL and run the query; the layer
    // refuses any mismatch in count.
    EXPECT_EQ(db.executeReader("select id from item where id = ?", {}), nullptr) << "too few values";
    EXPECT_EQ(db.executeReader("select id from item", {1}), nullptr) << "too many values";
}

TEST_F(KvDatabaseTest, TheCopyIsOpenedReadOnly) {
    KvDatabase db(false);
    ASSERT_TRUE(db.open());
    // Preparing a write works on a read-only connection and only stepping it fails, hence a reader
    // whose first next is false.
    KvDBReader* insert = db.executeReader("insert into item (id, name) values (9, 'x')");
    ASSERT_NE(insert, nullptr);
    EXPECT_FALSE(insert->next());
    // True here does not mean that rows were deleted, as the count below still finds all three. A
    // statement that cannot be prepared gives false instead.
    EXPECT_TRUE(db.execute("delete from item", nullptr, nullptr));
    int rows = 0;
    // The callback runs once per row and gets the last argument back as its first, here the
    // counter.
    EXPECT_TRUE(db.execute(
        "select id from item", [](void* n, sqlite3_stmt*) { ++*static_cast<int*>(n); }, &rows));
    EXPECT_EQ(rows, 3);
}

TEST_F(KvDatabaseTest, BadStatementsGiveNoReader) {
    KvDatabase db(false);
    ASSERT_TRUE(db.open());
    // Besides plain errors the list holds an empty text, which compiles to no statement, and two
    // statements in one text, of which SQLite would prepare only the first.
    const char* bad[] = {
        "select nosuch from item",
        "select id from nosuch",
        "selec id from item",
        "",
        "select id from item; select name from item",
        nullptr,
    };
    for (const char* sql : bad)
        EXPECT_EQ(db.executeReader(sql), nullptr) << (sql ? sql : "(null)");
    EXPECT_NE(db.executeReader("select id from item;"), nullptr) << "a closing semicolon is fine";
    EXPECT_FALSE(db.execute("select nosuch from item", nullptr, nullptr));
}

TEST_F(KvDatabaseTest, MissingOrCorruptFilesFailTheOpenAndQueriesGiveNothing) {
    std::remove(packaged().c_str());
    {
        KvDatabase db(false);
        EXPECT_FALSE(db.open()) << "no packaged file and no earlier copy";
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(db.executeReader("select id from item"), nullptr);
        EXPECT_FALSE(db.execute("select id from item", nullptr, nullptr));
    }

    writeAll(packaged(),
             "this is not a database, just some text that is long enough to look like a header...");
    {
        KvDatabase db(false);
        // sqlite3_open does not read the header and would accept this file, so a false here means
        // that the content was looked at during open.
        EXPECT_FALSE(db.open()) << "corrupt packaged file";
        EXPECT_EQ(db.executeReader("select id from item"), nullptr);
    }

    // An empty packaged file copies nothing, so the copy left by an earlier run is opened.
    makeDatabase(packaged(), kFixture);
    {
        // Opened only to leave a good copy in the writable folder for the last step.
        KvDatabase db(false);
        ASSERT_TRUE(db.open());
    }
    writeAll(packaged(), "");
    KvDatabase db(false);
    ASSERT_TRUE(db.open());
    EXPECT_NE(db.executeReader("select id from item"), nullptr);
}

TEST_F(KvDatabaseTest, ACopyThatCannotBeWrittenIsLoggedAndFailsTheOpen) {
    // A folder standing where the copy belongs: the copy cannot be created, and there is no
    // earlier copy to fall back on.
    ASSERT_EQ(std::system(("mkdir " + copy()).c_str()), 0);
    KvDatabase db(false);
    EXPECT_FALSE(db.open());
    EXPECT_EQ(db.executeReader("select id from item"), nullptr);
}

TEST(KvDatabaseSample, TheRunsInstanceReadsTheSampleDatabaseWithBoundNames) {
    KvTest::TempFolder folder("kvdbsample");
    ASSERT_FALSE(folder.path().empty());
    const std::string writable = folder.path();
    KvTest::useSampleAssets(writable);

    KvDatabase* db = KvDatabase::shareDataBase();
    EXPECT_EQ(db, KvDatabase::shareDataBase());
    ASSERT_TRUE(db->open());
    const struct {
        const char* name;
        // A null value means that no row may match.
        const char* value;
    } cases[] = {{"user_ship_day_num", "3"}, {"sample_it's_quoted", "quoted"}, {"' or 1=1 --", nullptr}};
    for (const auto& c : cases) {
        KvDBReader* reader = db->executeReader("select value from config where name = ?", {c.name});
        ASSERT_NE(reader, nullptr);
        if (c.value) {
            ASSERT_TRUE(reader->next()) << c.name;
            EXPECT_STREQ(reader->getCString("value"), c.value);
        } else {
            EXPECT_FALSE(reader->next()) << c.name;
        }
    }
    // The shared instance is a keep-open one: close reports success and leaves the connection as
    // it was.
    EXPECT_TRUE(db->close());
    EXPECT_TRUE(db->isOpen()) << "the run's connection stays open";
    eng::AutoreleasePool::instance().drain();
    eng::FileUtils::instance()->reset();
    std::system(("rm -rf " + writable).c_str());
}

} // namespace
