// The war log and the medal ranking at 1,000, 10,000 and 100,000 entries: the time to open the list
// (rows built and the first frame drawn), the time of one frame while the list is scrolled (the
// median of several runs, each warmed before it is timed, read on the main thread's CPU time) as a
// share of the 16.7 ms frame budget against the goal of at most 1 %, and the time to close the list,
// which should grow no faster than the entries.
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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane;

constexpr int kSizes[] = {1000, 10000, 100000};
constexpr int kRuns = 5;
constexpr int kWarmFrames = 30;
constexpr int kScrolledFrames = 120;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kGoalShare = 0.01;

struct Timing {
    double openMs = 0;
    double frameMs = 0; // the main thread's CPU time per scrolled frame
    double frameWallMs = 0;
    double closeMs = 0;
    std::size_t rows = 0;
};

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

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

// Opens the list, scrolls it three points a frame (first unmeasured, to warm it), then closes it.
template <typename List, typename Fill> Timing measure(Fill fill) {
    Timing out;
    eng::Scene* scene = freshScene();
    eng::Director* director = eng::Director::instance();
    auto start = std::chrono::steady_clock::now();
    List* list = List::create();
    if (!list) return out;
    scene->addChild(list);
    fill(list);
    list->show();
    director->step(1.0f / 60);
    out.openMs = msSince(start);
    out.rows = list->getItems().size();
    KvScrollLayer* scroll = list->getScroll();
    const float top = scroll ? list->getContentSize().height - scroll->getContentSize().height : 0;
    int frame = 0;
    auto scrollOn = [&] {
        if (scroll) scroll->scrollTo(eng::Point(0, top + static_cast<float>(frame * 3)), false, nullptr);
        ++frame;
        director->step(1.0f / 60);
    };
    for (int i = 0; i < kWarmFrames; ++i)
        scrollOn();
    double cpu = 0;
    double wall = 0;
    for (int i = 0; i < kScrolledFrames; ++i) {
        const bench::FrameTime time = bench::timeFrame(scrollOn);
        cpu += time.cpuMs;
        wall += time.wallMs;
    }
    out.frameMs = cpu / kScrolledFrames;
    out.frameWallMs = wall / kScrolledFrames;
    start = std::chrono::steady_clock::now();
    list->removeFromParentAndCleanup(true);
    director->step(1.0f / 60);
    out.closeMs = msSince(start);
    KvRCManager::releaseResources(scene, false);
    return out;
}

std::vector<WarLogInfo> warLog(int count) {
    std::vector<WarLogInfo> entries(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        WarLogInfo& e = entries[static_cast<std::size_t>(i)];
        e.type = 1 + i % 4;
        e.name = "Player" + std::to_string(i);
        e.result = 1 + i % 2;
        e.time = 1700000000 + i * 60;
        e.report = "war_" + std::to_string(i);
        e.city = 1 + i % 9;
    }
    return entries;
}

std::vector<MedalInfo> ranking(int count) {
    std::vector<MedalInfo> entries(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        MedalInfo& e = entries[static_cast<std::size_t>(i)];
        e.rank = i + 1;
        e.uid = 1000 + i;
        e.name = "Player" + std::to_string(i);
        e.medal = count - i;
    }
    return entries;
}

// The run of the median scrolled frame, of kRuns runs.
template <typename Measure> Timing median(Measure once) {
    std::vector<Timing> runs;
    for (int i = 0; i < kRuns; ++i)
        runs.push_back(once());
    std::sort(runs.begin(), runs.end(),
              [](const Timing& a, const Timing& b) { return a.frameMs < b.frameMs; });
    return runs[runs.size() / 2];
}

double report(benchmark::State& state, const char* name, int entries, const Timing& t) {
    const std::string key = std::string(name) + "_" + std::to_string(entries);
    const double share = 100 * t.frameMs / kBudgetMs;
    state.counters[key + "_open_ms"] = t.openMs;
    state.counters[key + "_scrolled_frame_ms"] = t.frameMs;
    state.counters[key + "_close_ms"] = t.closeMs;
    std::printf("%s, %d entries (%zu rows built): opened in %.2f ms, closed in %.3f ms (%.3f us an entry); "
                "median %.4f ms CPU per scrolled frame = %.3f%% of the 16.7 ms budget (goal at most "
                "%.0f%%; wall %.4f ms): %s\n",
                name, entries, t.rows, t.openMs, t.closeMs, 1000 * t.closeMs / entries, t.frameMs, share,
                100 * kGoalShare, t.frameWallMs, share <= 100 * kGoalShare ? "met" : "missed");
    return share;
}

void BM_WarLists(benchmark::State& state) {
    for (auto _ : state) {
        for (int entries : kSizes) {
            const std::vector<WarLogInfo> log = warLog(entries);
            const std::vector<MedalInfo> rank = ranking(entries);
            const Timing logTime = median(
                [&] { return measure<WarLogListNode>([&](WarLogListNode* list) { list->setRes(log); }); });
            const Timing rankTime = median([&] {
                return measure<WarRankListNode>([&](WarRankListNode* list) { list->setRes(rank, 1); });
            });
            const double share = report(state, "war log", entries, logTime);
            report(state, "medal ranking", entries, rankTime);
            std::printf("ratio war log share %d: %.3f %%\n", entries, share);
        }
    }
}

BENCHMARK(BM_WarLists)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
