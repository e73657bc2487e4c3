// The union list with 1,000 unions and the union log with 1,000 lines: the time to build each list
// and the time of a frame while the list scrolls (120 frames, the content moved every frame).
// Reports both against the goal of a scrolled frame within 1% of the 16.7 ms frame budget.
#include "model/UnionLog.h"
#include "ui/KvScrollLayer.h"
#include "union/ApplyUnionListNode.h"
#include "union/UnionLogListNode.h"
#include "union/WaitUnion.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/TextMetric.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane;

constexpr int kRows = 1000;
constexpr int kFrames = 120;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kGoalShare = 0.01;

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

// Milliseconds per frame while the scroll layer moves by a few points every frame.
double scrolledFrames(KvScrollLayer* scroll) {
    eng::TestKit::step(2);
    const float top = scroll->getPositionY();
    auto start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        scroll->scrollTo(eng::Point(0, top + 7.0f * static_cast<float>(frame)), false, nullptr);
        eng::Director::instance()->step(1.0f / 60);
    }
    return msSince(start) / kFrames;
}

void report(const char* what, double openMs, double frameMs) {
    std::printf("%s of %d rows: opened in %.3f ms; a scrolled frame %.4f ms = %.2f%% of the 16.7 ms budget "
                "(goal at most %.0f%%): %s\n",
                what, kRows, openMs, frameMs, 100 * frameMs / kBudgetMs, 100 * kGoalShare,
                frameMs <= kGoalShare * kBudgetMs ? "met" : "missed");
}

void BM_UnionList(benchmark::State& state) {
    double openMs = 0;
    double frameMs = 0;
    for (auto _ : state) {
        eng::Scene* scene = freshScene();
        std::vector<WaitUnion> rows(kRows);
        for (int i = 0; i < kRows; ++i) {
            rows[i].unionInfo.id = i + 1;
            rows[i].unionInfo.name = "Union " + std::to_string(i);
            rows[i].unionInfo.owner_name = "Owner " + std::to_string(i);
            rows[i].unionInfo.member_num = i % 30;
            rows[i].unionInfo.member_max = 30;
            rows[i].applied = i % 7 == 0;
        }
        auto start = Clock::now();
        ApplyUnionListNode* list = ApplyUnionListNode::create(eng::Size(441, 160));
        scene->addChild(list);
        list->setRes(std::move(rows));
        list->show();
        openMs = msSince(start);
        frameMs = scrolledFrames(list->getScroll());
    }
    state.counters["open_ms"] = openMs;
    state.counters["ms_per_scrolled_frame"] = frameMs;
    report("union list", openMs, frameMs);
}

void BM_UnionLog(benchmark::State& state) {
    double openMs = 0;
    double frameMs = 0;
    for (auto _ : state) {
        eng::Scene* scene = freshScene();
        std::vector<UnionLog> lines(kRows);
        for (int i = 0; i < kRows; ++i) {
            lines[i].log_time = "12-" + std::to_string(1 + i % 28) + " 10:00";
            lines[i].content = "Member " + std::to_string(i) + " gave gold to the signet";
        }
        auto start = Clock::now();
        UnionLogListNode* list = UnionLogListNode::create(eng::Size(436, 246));
        scene->addChild(list);
        list->setInfo(lines);
        list->show();
        openMs = msSince(start);
        frameMs = scrolledFrames(list->getScroll());
    }
    state.counters["open_ms"] = openMs;
    state.counters["ms_per_scrolled_frame"] = frameMs;
    report("union log", openMs, frameMs);
}

BENCHMARK(BM_UnionList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnionLog)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
