// The resource update against a hostile file server: a package over the download ceiling and a zip
// bomb are refused, the installed files and the recorded version stay, and the login goes on.
#include "FaultyServer.h"

#include "home/UpdateLayer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace Korvane {
namespace {

using devserver::Fault;
using devserver::FaultyServer;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class HostileUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        eng::TestKit::runScene(eng::Scene::create());
        ASSERT_TRUE(faulty.start());
        UpdateLayer::setUpdateUrls(faulty.url("/res/update.zip"), faulty.url("/res/version.txt"));
        // What an earlier update installed.
        std::string storage = eng::FileUtils::instance()->getWritablePath() + "brovRes";
        ASSERT_TRUE(eng::FileUtils::instance()->writeFile(storage + "/tips.txt", "installed", 9));
        ASSERT_TRUE(eng::FileUtils::instance()->writeFile(storage + ".version", "1", 1));
        faulty.answer("/res/version.txt", Fault::plain("2"));
    }
    void TearDown() override {
        UpdateLayer::setUpdateUrls("", "");
        faulty.stop();
        eng::TestKit::reset();
    }

    // Runs an update to its end; the layer reports whatever the outcome.
    void runUpdate() {
        UpdateLayer* layer = UpdateLayer::create();
        ASSERT_NE(layer, nullptr);
        eng::Director::instance()->getRunningScene()->addChild(layer);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (layer->getUpdater()->isUpdating() && std::chrono::steady_clock::now() < deadline) {
            eng::TestKit::step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        eng::TestKit::step();
        EXPECT_FALSE(layer->getUpdater()->isUpdating());
        storage = layer->getPath();
        layer->removeFromParent();
    }

    void expectInstalledKept() {
        EXPECT_EQ(readFile(storage + "/tips.txt"), "installed");
        EXPECT_EQ(readFile(storage + ".version"), "1");
        EXPECT_FALSE(eng::FileUtils::instance()->isFileExist(storage + "/big.txt"));
    }

    FaultyServer faulty;
    std::string storage;
};

TEST_F(HostileUpdate, APackageOverTheDownloadCeilingIsRefusedAndTheInstalledOneStays) {
    const eng::AssetsManager::Limits limits;
    faulty.answer("/res/update.zip",
                  Fault::plain(FaultyServer::storedZip("tips.txt", limits.packageBytes + 1)));
    runUpdate();
    expectInstalledKept();
    // Given up as it arrived, not after the whole body.
    EXPECT_TRUE(faulty.waitForIdle(5000));
    EXPECT_LT(faulty.lastBytesWritten(), limits.packageBytes + 64);
}

TEST_F(HostileUpdate, AZipBombIsRefusedBeforeItUnpacksAndTheInstalledOneStays) {
    const eng::AssetsManager::Limits limits;
    faulty.answer("/res/update.zip", Fault::plain(FaultyServer::bombZip("tips.txt", limits.entryBytes + 1)));
    runUpdate();
    expectInstalledKept();
}

} // namespace
} // namespace Korvane
