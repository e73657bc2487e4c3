// The home city map full: the sample map with a decoration on every free cell, four long roads, a
// farm, 180 walkers and 4 clouds, 600 frames of update and visit; once with a player (walkers and
// clouds move) and once without (the same nodes stand still). Reports both times per frame, the
// extra cost of the movement and that extra against 5% of the 16.7 ms frame budget.
#include "home/KvHomeLayer.h"
#include "model/KvHomeInfo.h"
#include "model/UserData.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/TextMetric.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace {

using namespace Korvane;

constexpr int kFrames = 600;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kGoalShare = 0.05;

void useAssets() {
    eng::FileUtils* files = eng::FileUtils::instance();
    files->setAssetsRoot(KV_BINARY_DIR "/assets/");
    files->setSearchPaths({"iphone"});
    files->setWritablePath(eng::TestKit::writableFolder());
    files->addSearchPath(eng::TestKit::writableFolder() + "brovRes", true);
}

// Writes the full city as "builds.txt" into the downloaded folder, which the file search tries first.
void writeFullCity() {
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    home->clearbuild();
    home->load();
    std::string list = "3001,14,30";
    std::set<std::pair<int, int>> taken;
    auto add = [&](int kind, int col, int row) {
        list += "|" + std::to_string(kind) + "," + std::to_string(col) + "," + std::to_string(row);
        taken.insert({col, row});
    };
    for (int start : {3, 8, 13, 18})
        for (int row = 6; row < 54; ++row)
            add(88101, start + row / 2, row);
    home->loadbuildText(list);
    // A decoration wherever one fits.
    KvBuildRes* flowers = home->getBuildRes(108001);
    for (int row = 0; row < MAP_HEIGHT; ++row) {
        for (int col = 0; col < MAP_WIDTH; ++col) {
            if (taken.count({col, row})) continue;
            KvBuildId* probe = home->getNewBuild(flowers);
            probe->setPt(nodeToPoint(col, row));
            if (home->canMoveTo(probe)) {
                probe->col = col;
                probe->row = row;
                home->addNewBuild(probe);
                add(8001, col, row);
            } else {
                delete probe;
            }
        }
    }
    home->clearbuild();
    const std::string folder = eng::TestKit::writableFolder() + "brovRes";
    ::mkdir(folder.c_str(), 0755);
    std::ofstream(folder + "/builds.txt") << list;
}

// Milliseconds per frame of 600 frames of the loaded city, moving or not.
double runFrames(bool moving, std::size_t& nodes, std::size_t& walkers) {
    eng::TestKit::reset();
    eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    useAssets();
    writeFullCity();
    UserData* user = UserData::instance();
    user->setUid(0);
    user->setCivy(600);
    user->setUseCivy(600);
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    KvHomeLayer* layer = KvHomeLayer::create(0, false);
    if (!layer) return -1;
    scene->addChild(layer);
    for (int i = 0; i < 600 && !layer->isLoaded(); ++i)
        eng::TestKit::step(1);
    nodes = layer->getBuilds().size();
    walkers = layer->getWalkers().size();
    // The walkers and clouds move only for a player; the load itself sent nothing without one.
    user->setUid(moving ? 77 : 0);
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        eng::Director::instance()->step(1.0f / 60);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    user->setUid(0);
    layer->removeFromParent();
    layer->release();
    return ms / kFrames;
}

void BM_HomeCityFullMap(benchmark::State& state) {
    double moving = 0;
    double still = 0;
    std::size_t nodes = 0;
    std::size_t walkers = 0;
    for (auto _ : state) {
        still = runFrames(false, nodes, walkers);
        moving = runFrames(true, nodes, walkers);
    }
    const double extra = moving - still;
    state.counters["ms_per_frame_moving"] = moving;
    state.counters["ms_per_frame_still"] = still;
    state.counters["extra_share_of_budget"] = extra / kBudgetMs;
    std::printf(
        "home city, %zu buildings, %zu walkers, 4 clouds, 600 frames: %.4f ms/frame moving, %.4f "
        "ms/frame standing still; extra %.4f ms = %.2f%% of the 16.7 ms budget (goal at most %.0f%%): %s\n",
        nodes, walkers, moving, still, extra, 100 * extra / kBudgetMs, 100 * kGoalShare,
        extra <= kGoalShare * kBudgetMs ? "met" : "missed");
}

BENCHMARK(BM_HomeCityFullMap)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
