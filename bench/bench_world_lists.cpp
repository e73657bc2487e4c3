// The war log and the medal ranking with 10,000 entries each: the time to open the list (rows built
// and the first frame drawn) and the time of one frame while the list is scrolled, the scrolled frame
// as a share of the 16.7 ms frame budget against the goal of at most 1 %, read on the main thread's
// CPU time.
#include "FrameClock.h"
#include "frame/KvRCManager.h"
#include "ui/KvScrollLayer.h"
#include "world/WarLogListNode.h"
#include "world/WarRankListNode.h"
#include "world/WorldConfig.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/TextMetric.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane;

constexpr int kEntries = 10000;
constexpr int kScrolledFrames = 120;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kGoalShare = 0.01;

struct Timing {
    double openMs = -1;
    double frameMs = -1; // the main thread's CPU time
    double frameWallMs = -1;
    std::size_t rows = 0;
};

eng::Scene* freshScene() {
    eng::TestKit::reset();
    eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    eng::FileUtils* files = eng::FileUtils::instance();
    files->setAssetsRoot(KV_BINARY_DIR "/assets/");
    files->setSearchPaths({"iphone"});
    files->setWritablePath(eng::TestKit::writableFolder());
    WorldConfig::instance()->reload();
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    KvRCManager::cacheResource(scene, "world.png", "world.plist", nullptr);
    return scene;
}

// Opens the list, then scrolls it a few points a frame; the mean of those frames.
template <typename List, typename Fill> Timing measure(Fill fill) {
    Timing out;
    eng::Scene* scene = freshScene();
    auto start = std::chrono::steady_clock::now();
    List* list = List::create();
    if (!list) return out;
    scene->addChild(list);
    fill(list);
    list->show();
    eng::Director::instance()->step(1.0f / 60);
    out.openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    out.rows = list->getItems().size();
    KvScrollLayer* scroll = list->getScroll();
    // Down from the top, three points a frame.
    const float top = scroll ? list->getContentSize().height - scroll->getContentSize().height : 0;
    double cpu = 0;
    double wall = 0;
    for (int frame = 0; frame < kScrolledFrames; ++frame) {
        const bench::FrameTime time = bench::timeFrame([&] {
            if (scroll) scroll->scrollTo(eng::Point(0, top + static_cast<float>(frame * 3)), false, nullptr);
            eng::Director::instance()->step(1.0f / 60);
        });
        cpu += time.cpuMs;
        wall += time.wallMs;
    }
    out.frameMs = cpu / kScrolledFrames;
    out.frameWallMs = wall / kScrolledFrames;
    list->removeFromParent();
    KvRCManager::releaseResources(scene, false);
    return out;
}

void report(benchmark::State& state, const char* name, const Timing& t) {
    const std::string key(name);
    state.counters[key + "_open_ms"] = t.openMs;
    state.counters[key + "_scrolled_frame_ms"] = t.frameMs;
    state.counters[key + "_share_of_budget"] = t.frameMs / kBudgetMs;
    const bool met = t.frameMs >= 0 && t.frameMs <= kGoalShare * kBudgetMs;
    std::printf(
        "%s, %d entries (%zu rows built): opened in %.1f ms, %.4f ms CPU per scrolled frame = %.3f%% of "
        "the 16.7 ms budget (goal at most %.0f%%; wall %.4f ms): %s\n",
        name, kEntries, t.rows, t.openMs, t.frameMs, 100 * t.frameMs / kBudgetMs, 100 * kGoalShare,
        t.frameWallMs, met ? "met" : "missed");
}

void BM_WarListsTenThousand(benchmark::State& state) {
    Timing log;
    Timing rank;
    for (auto _ : state) {
        log = measure<WarLogListNode>([](WarLogListNode* list) {
            std::vector<WarLogInfo> entries(kEntries);
            for (int i = 0; i < kEntries; ++i) {
                WarLogInfo& e = entries[static_cast<std::size_t>(i)];
                e.type = 1 + i % 4;
                e.name = "Player" + std::to_string(i);
                e.result = 1 + i % 2;
                e.time = 1700000000 + i * 60;
                e.report = "war_" + std::to_string(i);
                e.city = 1 + i % 9;
            }
            list->setRes(entries);
        });
        rank = measure<WarRankListNode>([](WarRankListNode* list) {
            std::vector<MedalInfo> entries(kEntries);
            for (int i = 0; i < kEntries; ++i) {
                MedalInfo& e = entries[static_cast<std::size_t>(i)];
                e.rank = i + 1;
                e.uid = 1000 + i;
                e.name = "Player" + std::to_string(i);
                e.medal = kEntries - i;
            }
            list->setRes(entries, 1);
        });
    }
    report(state, "war log", log);
    report(state, "medal ranking", rank);
}

BENCHMARK(BM_WarListsTenThousand)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
