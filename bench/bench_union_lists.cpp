// The union list and the union log with 1,000, 10,000 and 100,000 rows: the time to open each list,
// the share of the 16.7 ms frame budget that a frame takes while the list scrolls (the content moved
// every frame), and the time to close it. Each list is warmed by scrolled frames first; the frame
// share is the median of several runs, read on the main thread's CPU time (bench/FrameClock.h).
// Prints "ratio union log share 10000: X %" against the goal of at most 1 %.
#include "FrameClock.h"

#include "model/UnionLog.h"
#include "ui/KvScrollLayer.h"
#include "union/ApplyUnionListNode.h"
#include "union/UnionLogListNode.h"
#include "union/WaitUnion.h"

#include "engine/AutoreleasePool.h"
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
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane;

constexpr int kWarmFrames = 60;
constexpr int kRuns = 7;
constexpr int kFramesPerRun = 120;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kGoalPercent = 1.0;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

eng::Scene* freshScene() {
    eng::TestKit::reset();
    eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    eng::FileUtils* files = eng::FileUtils::instance();
    files->setAssetsRoot(KV_BINARY_DIR "/assets");
    files->setSearchPaths({"iphone"});
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    return scene;
}

struct Figures {
    double openMs = 0;
    double framePercent = 0; // median of the runs
    double closeMs = 0;
};

// Frames with the content moved a few points each time, from the top down and back, so that rows
// keep coming into view and leaving it.
double scrolledFrame(KvScrollLayer* scroll, float top, int& frame) {
    const float span = std::min(600.0f, scroll->getContentSize().height);
    const float step = 7.0f * static_cast<float>(frame % 170);
    const float y = top + std::min(step, span);
    ++frame;
    const bench::FrameTime time = bench::timeFrame([&] {
        scroll->scrollTo(eng::Point(0, y), false, nullptr);
        eng::Director::instance()->step(1.0f / 60);
    });
    return time.cpuMs;
}

template <class List> Figures measure(eng::Scene* scene, List* list, const std::function<void()>& fill) {
    Figures figures;
    auto start = Clock::now();
    scene->addChild(list);
    fill();
    figures.openMs = msSince(start);
    KvScrollLayer* scroll = list->getScroll();
    eng::TestKit::step(2);
    const float top = scroll->getPositionY();
    int frame = 0;
    for (int i = 0; i < kWarmFrames; ++i)
        scrolledFrame(scroll, top, frame);
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        double total = 0;
        for (int i = 0; i < kFramesPerRun; ++i)
            total += scrolledFrame(scroll, top, frame);
        runs.push_back(total / kFramesPerRun);
    }
    std::sort(runs.begin(), runs.end());
    figures.framePercent = 100 * runs[runs.size() / 2] / kBudgetMs;
    start = Clock::now();
    list->removeFromParentAndCleanup(true);
    eng::AutoreleasePool::instance().drain();
    figures.closeMs = msSince(start);
    return figures;
}

void report(benchmark::State& state, const char* what, int rows, const Figures& figures) {
    state.counters["open_ms"] = figures.openMs;
    state.counters["frame_share_percent"] = figures.framePercent;
    state.counters["close_ms"] = figures.closeMs;
    std::printf("%s of %d rows: opened in %.3f ms, closed in %.3f ms; a scrolled frame takes %.3f %% of the "
                "16.7 ms budget (median of %d runs; goal at most %.0f %%): %s\n",
                what, rows, figures.openMs, figures.closeMs, figures.framePercent, kRuns, kGoalPercent,
                figures.framePercent <= kGoalPercent ? "met" : "missed");
}

void BM_UnionList(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Figures figures;
    for (auto _ : state) {
        eng::Scene* scene = freshScene();
        std::vector<WaitUnion> unions(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            WaitUnion& one = unions[static_cast<std::size_t>(i)];
            one.unionInfo.id = i + 1;
            one.unionInfo.name = "Union " + std::to_string(i);
            one.unionInfo.owner_name = "Owner " + std::to_string(i);
            one.unionInfo.member_num = i % 30;
            one.unionInfo.member_max = 30;
            one.applied = i % 7 == 0;
        }
        ApplyUnionListNode* list = ApplyUnionListNode::create(eng::Size(441, 160));
        figures = measure(scene, list, [&] {
            list->setRes(std::move(unions));
            list->show();
        });
    }
    report(state, "union list", rows, figures);
}

void BM_UnionLog(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Figures figures;
    for (auto _ : state) {
        eng::Scene* scene = freshScene();
        std::vector<UnionLog> lines(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            lines[static_cast<std::size_t>(i)].log_time = "12-" + std::to_string(1 + i % 28) + " 10:00";
            lines[static_cast<std::size_t>(i)].content =
                "Member " + std::to_string(i) + " gave gold to the signet";
        }
        UnionLogListNode* list = UnionLogListNode::create(eng::Size(436, 246));
        figures = measure(scene, list, [&] {
            list->setInfo(lines);
            list->show();
        });
    }
    report(state, "union log", rows, figures);
    if (rows == 10000) std::printf("ratio union log share 10000: %.3f %%\n", figures.framePercent);
}

BENCHMARK(BM_UnionList)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnionLog)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
