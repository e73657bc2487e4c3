/*
 * Runs the asset updater against a local HTTP server: it reads a version page, downloads a zip
 * when the version is new, unpacks it into the storage folder and records the version beside that
 * folder. A recorder set as delegate collects the reports. After updateNow() the results can be
 * read at once, while after update() a test must keep stepping the director until they arrive.
 * Failed updates have to leave the folder and the recorded version as they were.
 */
#include "engine/AssetsManager.h"
#include "engine/Director.h"

#include "TestHttpServer.h"
#include "TestZip.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using eng::AssetsManager;
using namespace testimg;
namespace fs = std::filesystem;

namespace {

struct Recorder : eng::AssetsManagerDelegate {
    std::vector<int> progress;
    std::vector<AssetsManager::ErrorCode> errors;
    int successes = 0;
    std::vector<std::thread::id> threads;
    void onError(AssetsManager::ErrorCode code) override {
        errors.push_back(code);
        threads.push_back(std::this_thread::get_id());
    }
    void onProgress(int percent) override {
        progress.push_back(percent);
        threads.push_back(std::this_thread::get_id());
    }
    void onSuccess() override {
        ++successes;
        threads.push_back(std::this_thread::get_id());
    }
    bool done() const { return successes > 0 || !errors.empty(); }
};

std::string zipOf(const testzip::Entries& entries) {
    TempDir dir;
    testzip::writeZip(dir / "p.zip", entries);
    return readText(dir / "p.zip");
}

// Members are built in the order written here, and storage is initialised from dir, so dir has to
// stay above it.
struct Fixture {
    testhttp::Server server;
    TempDir dir;
    std::string storage = dir / "brovRes";
    Recorder recorder;

    // The caller owns the reference made by new and gives it up with release(). The updater gets
    // the address of recorder, so the fixture must outlive its reports.
    AssetsManager* makeManager() {
        auto* m = new AssetsManager(server.url("/pkg.zip"), server.url("/version"), storage);
        m->setDelegate(&recorder);
        return m;
    }
};

} // namespace

TEST(AssetsManager, NewVersionIsDownloadedUnpackedAndThenRecorded) {
    Fixture f;
    std::string big(300000, 'x');
    // With a 64-bit size_t the multiplier leaves 3 modulo 26, so the letters run a, d, g, j and
    // repeat after 26. A block written at a wrong offset breaks this pattern, unless the shift is
    // a multiple of 26; a run of x would hide it.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = char('a' + (i * 2654435761u) % 26);
    f.server.route("/version", {200, " 2\n"});
    f.server.route("/pkg.zip", {200, zipOf({{"map.md", "map v2"}, {"ui/big.txt", big}})});
    // This file is not in the package, so it shows that unpacking adds to the folder and does not
    // replace it whole.
    writeText(f.dir / "brovRes/keep.png", "kept");

    AssetsManager* m = f.makeManager();
    EXPECT_EQ(60u, m->getConnectionTimeout());
    EXPECT_EQ("", m->getVersion());
    m->updateNow();
    EXPECT_EQ(1, f.recorder.successes);
    EXPECT_TRUE(f.recorder.errors.empty());
    ASSERT_FALSE(f.recorder.progress.empty());
    EXPECT_EQ(100, f.recorder.progress.back());
    EXPECT_TRUE(std::is_sorted(f.recorder.progress.begin(), f.recorder.progress.end()));
    EXPECT_EQ("map v2", readText(f.storage + "/map.md"));
    EXPECT_EQ(big, readText(f.storage + "/ui/big.txt"));
    EXPECT_EQ("kept", readText(f.storage + "/keep.png"));
    EXPECT_EQ("2", m->getVersion());
    EXPECT_FALSE(fs::exists(f.storage + ".package.zip"));

    // The same version again: reported through the error callback, nothing downloaded.
    Recorder again;
    m->setDelegate(&again);
    m->updateNow();
    ASSERT_EQ(1u, again.errors.size());
    EXPECT_EQ(AssetsManager::ErrorCode::NoNewVersion, again.errors[0]);
    EXPECT_TRUE(again.progress.empty());
    EXPECT_EQ(1, f.server.hits("/pkg.zip"));
    m->release();
}

TEST(AssetsManager, WorkerReportsThroughTheSchedulerOnTheMainThread) {
    Fixture f;
    f.server.route("/version", {200, "5"});
    f.server.route("/pkg.zip", {200, zipOf({{"a.txt", "A"}})});
    AssetsManager* m = f.makeManager();
    m->update();
    EXPECT_TRUE(m->isUpdating());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Reports reach the recorder while the director steps, so the loop must keep stepping. The
    // five-second limit turns a lost report into a failed check instead of a hang.
    while (!f.recorder.done() && std::chrono::steady_clock::now() < deadline) {
        eng::Director::instance()->step(1 / 60.0f);
        std::this_thread::yield();
    }
    eng::Director::instance()->reset();
    EXPECT_EQ(1, f.recorder.successes);
    EXPECT_FALSE(m->isUpdating());
    for (auto id : f.recorder.threads)
        EXPECT_EQ(std::this_thread::get_id(), id);
    EXPECT_EQ("A", readText(f.storage + "/a.txt"));
    EXPECT_EQ("5", m->getVersion());
    m->release();
}

TEST(AssetsManager, FailuresKeepTheFolderAndTheRecordedVersion) {
    std::string good = zipOf({{"map.md", "map v2"}});
    std::string bigZip = zipOf({{"map.md", "map v2"}, {"pad.bin", std::string(200000, '\1')}});
    std::string damaged = good;
    // XOR with a non-zero value always changes the byte, and the length stays the same, so the
    // download succeeds and the damage shows only on unpacking.
    damaged[damaged.size() / 3] ^= 0x5a;
    // A row breaks one stage and leaves the other good. With a bad version page the package is
    // fine, so the error must come from the version step; the other rows serve "2" against the
    // recorded "1" to get as far as the package.
    struct Case {
        const char* what;
        testhttp::Reply version;
        testhttp::Reply package;
        AssetsManager::ErrorCode code;
    } cases[] = {
        {"no version page", {404, ""}, {200, good}, AssetsManager::ErrorCode::Network},
        {"empty version page", {200, " \n"}, {200, good}, AssetsManager::ErrorCode::Network},
        {"package missing", {200, "2"}, {404, ""}, AssetsManager::ErrorCode::Network},
        {"download cut mid-way",
         {200, "2"},
         {200, bigZip, bigZip.size() / 2},
         AssetsManager::ErrorCode::Network},
        {"damaged package", {200, "2"}, {200, damaged}, AssetsManager::ErrorCode::Uncompress},
        {"entry leaving the folder",
         {200, "2"},
         {200, zipOf({{"map.md", "map v2"}, {"../escaped.txt", "x"}})},
         AssetsManager::ErrorCode::Uncompress},
        {"not a zip", {200, "2"}, {200, "<html>maintenance</html>"}, AssetsManager::ErrorCode::Uncompress},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.server.route("/version", c.version);
        f.server.route("/pkg.zip", c.package);
        writeText(f.storage + "/map.md", "map v1");
        writeText(f.storage + ".version", "1");
        AssetsManager* m = f.makeManager();
        m->updateNow();
        ASSERT_EQ(1u, f.recorder.errors.size()) << c.what;
        EXPECT_EQ(c.code, f.recorder.errors[0]) << c.what;
        EXPECT_EQ(0, f.recorder.successes) << c.what;
        // The package with the escaping entry also holds a valid map.md; finding v1 here shows
        // that it was not applied in part.
        EXPECT_EQ("map v1", readText(f.storage + "/map.md")) << c.what;
        EXPECT_EQ("1", m->getVersion()) << c.what;
        EXPECT_FALSE(fs::exists(f.dir / "escaped.txt")) << c.what;
        // Only the folder and its version record remain beside each other.
        EXPECT_EQ(2, std::distance(fs::directory_iterator(f.dir.path), fs::directory_iterator())) << c.what;
        m->release();
    }
}

TEST(AssetsManager, UnwritableStorageAndNoNetwork) {
    Fixture f;
    f.server.route("/version", {200, "2"});
    f.server.route("/pkg.zip", {200, zipOf({{"a.txt", "A"}})});
    writeText(f.dir / "file", "a file where a folder should be");
    // The parent of this storage path is a plain file, so no folder can be made there. The server
    // answers properly, which leaves the disk as the cause.
    auto* m = new AssetsManager(f.server.url("/pkg.zip"), f.server.url("/version"), f.dir / "file/brovRes");
    m->setDelegate(&f.recorder);
    m->updateNow();
    ASSERT_EQ(1u, f.recorder.errors.size());
    EXPECT_EQ(AssetsManager::ErrorCode::CreateFile, f.recorder.errors[0]);
    m->release();

    int port = 0;
    {
        // The server lives just long enough to get a port; after the block nothing answers there.
        testhttp::Server gone;
        port = gone.port;
    }
    Recorder offline;
    std::string base = "http://127.0.0.1:" + std::to_string(port);
    auto* n = new AssetsManager(base + "/pkg.zip", base + "/version", f.storage);
    n->setDelegate(&offline);
    n->updateNow();
    ASSERT_EQ(1u, offline.errors.size());
    EXPECT_EQ(AssetsManager::ErrorCode::Network, offline.errors[0]);
    n->release();
}

TEST(AssetsManager, SecondStartIsIgnoredAndAClearedDelegateHearsNothing) {
    Fixture f;
    f.server.route("/version", {200, "3"});
    f.server.route("/pkg.zip", {200, zipOf({{"a.txt", "A"}})});
    AssetsManager* m = AssetsManager::create(f.server.url("/pkg.zip"), f.server.url("/version"), f.storage);
    m->setDelegate(&f.recorder);
    m->update();
    m->update(); // still running: ignored
    m->setDelegate(nullptr);
    // The updater keeps itself alive while it runs, though the pool lets go of it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m->isUpdating() && std::chrono::steady_clock::now() < deadline) {
        // A step may end the run and drop the last other reference. The extra one keeps m valid
        // until isUpdating() has been read; after release() m may be gone, so a finished run
        // leaves the loop without touching it again.
        m->retain();
        eng::Director::instance()->step(1 / 60.0f);
        bool running = m->isUpdating();
        m->release();
        if (!running) break;
        std::this_thread::yield();
    }
    eng::Director::instance()->reset();
    EXPECT_FALSE(f.recorder.done());
    // One hit shows that the second update() started nothing, and the unpacked file shows that the
    // run went on without a delegate.
    EXPECT_EQ(1, f.server.hits("/version"));
    EXPECT_EQ("A", readText(f.storage + "/a.txt"));
}
