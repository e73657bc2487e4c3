// The world map with a full-size city table (29 cities, as many as the button and label batches
// hold): 600 frames while the map pans and one capture animates after another, beside 600 idle
// frames of the same map. The table, the positions and the packaged pictures come from a package
// made beside the sample one. Reports both times per frame, each as a share of the 16.7 ms frame
// budget, against the goal of at most 5 %.
#include "frame/KvRCManager.h"
#include "model/UserData.h"
#include "ui/KvScrollLayer.h"
#include "world/City.h"
#include "world/CityLayer.h"
#include "world/WorldConfig.h"
#include "world/WorldImageLayer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/TextMetric.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace Korvane;
namespace fs = std::filesystem;

constexpr int kFrames = 600;
constexpr int kCities = 29;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kGoalShare = 0.05;

// A package with 29 cities in the "city" table and in "world_pos.xml", the sample's pictures linked.
bool makeFullPackage(const fs::path& package) {
    const fs::path sample = KV_BINARY_DIR "/assets";
    std::error_code error;
    fs::remove_all(package, error);
    fs::create_directories(package);
    fs::create_directory_symlink(sample / "iphone", package / "iphone", error);
    if (error || !fs::copy_file(sample / "config.db", package / "config.db", error)) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open((package / "config.db").c_str(), &db) != SQLITE_OK) return false;
    const char* names[9] = {"Wei Capital", "Northford", "Liang Capital", "Westmoor",  "Middle Pass",
                            "Beamtower",   "Southwall", "Harbour",       "Wu Capital"};
    bool ok = true;
    for (int id = 10; id <= kCities && ok; ++id) {
        const std::string sql = "INSERT INTO city VALUES (" + std::to_string(id) + ", '" + names[id % 9] +
                                "', '', 'world_area_" + std::to_string(1 + id % 9) + ".png', " +
                                std::to_string(id % 4) + ", 3, 5, 1, 1000, '', '')";
        ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(db);
    std::ofstream xml(package / "world_pos.xml");
    xml << "<world>\n";
    for (int id = 1; id <= kCities; ++id) {
        const int x = 120 + (id - 1) % 6 * 500;
        const int y = 160 + (id - 1) / 6 * 220;
        xml << "<city id=\"" << id << "\" type=\"" << 1 + id % 3 << "\" xpos=\"" << x << "\" ypos=\"" << y
            << "\" axpos=\"" << x - 140 << "\" aypos=\"" << y - 100 << "\" lxpos=\"" << x - 8 << "\" lypos=\""
            << y + 104 << "\"/>\n";
    }
    xml << "</world>\n";
    return ok && xml.good();
}

// Milliseconds per frame of 600 frames of the full map, panning with captures or idle.
double runFrames(bool busy, std::size_t& cities) {
    eng::TestKit::reset();
    eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    eng::FileUtils* files = eng::FileUtils::instance();
    const fs::path package = fs::path(eng::TestKit::writableFolder()) / "package";
    if (!makeFullPackage(package)) return -1;
    files->setAssetsRoot(package.string() + "/");
    files->setSearchPaths({"iphone"});
    files->setWritablePath(eng::TestKit::writableFolder());
    WorldConfig::instance()->reload();
    UserData::instance()->setCountry(1);
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    // The flags and banners come with the world scene's own sheet.
    KvRCManager::cacheResource(scene, "world.png", "world.plist", nullptr);
    WorldImageLayer* map = WorldImageLayer::create(0);
    if (!map) return -1;
    scene->addChild(map);
    CityLayer* layer = map->getCityLayer();
    cities = layer->getCities().size();
    for (City* city : layer->getCities())
        layer->setCityCountry(city->getInfo().id, city->getInfo().id % 4);
    eng::TestKit::step(2);
    const int captured = 14;
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        if (busy) {
            // Back and forth across the map, two points a frame; a new capture as soon as one ends.
            const float x = -static_cast<float>((frame * 2) % 1000);
            map->getScroll()->scrollTo(eng::Point(x, -160), false, nullptr);
            if (!layer->getCityByID(captured)->isCapturing()) layer->captrue(captured, 1 + frame % 3);
        }
        eng::Director::instance()->step(1.0f / 60);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    map->removeFromParent();
    KvRCManager::releaseResources(scene, false);
    return ms / kFrames;
}

void BM_WorldMapFullTable(benchmark::State& state) {
    double busy = 0;
    double idle = 0;
    std::size_t cities = 0;
    for (auto _ : state) {
        idle = runFrames(false, cities);
        busy = runFrames(true, cities);
    }
    state.counters["ms_per_frame_panning"] = busy;
    state.counters["ms_per_frame_idle"] = idle;
    state.counters["panning_share_of_budget"] = busy / kBudgetMs;
    state.counters["idle_share_of_budget"] = idle / kBudgetMs;
    const bool met =
        busy >= 0 && idle >= 0 && busy <= kGoalShare * kBudgetMs && idle <= kGoalShare * kBudgetMs;
    std::printf(
        "world map, %zu cities, %d frames: %.4f ms/frame panning with a capture = %.2f%%, %.4f ms/frame "
        "idle = %.2f%% of the 16.7 ms budget (goal at most %.0f%% each): %s\n",
        cities, kFrames, busy, 100 * busy / kBudgetMs, idle, 100 * idle / kBudgetMs, 100 * kGoalShare,
        met ? "met" : "missed");
}

BENCHMARK(BM_WorldMapFullTable)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
