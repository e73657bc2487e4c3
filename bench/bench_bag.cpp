// The bag with 200 occupied slots: the time to rebuild its list after a bag notice, and the time of
// a frame while the list scrolls beside an idle frame (120 frames each). Goals: a scrolled frame
// within 5% and a rebuild within 50% of the 16.7 ms frame budget.
#include "item/PackListNode.h"
#include "model/PackGrid.h"
#include "model/PackList.h"
#include "model/Prop.h"
#include "ui/KvScrollLayer.h"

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

namespace {

using namespace Korvane;

// Fills the bag, shows its list in a fresh scene, then times one rebuild and two runs of frames
// with the steady clock. BM_Bag drives it all: freshScene and fillBag prepare the state untimed,
// and frames is called first for the resting list and then for the moving one. The results go out
// as benchmark counters and as a printed verdict; a missed goal does not change the exit code.
constexpr int kSlots = 200;
constexpr int kFrames = 120;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kFrameGoal = 0.05;
constexpr double kRebuildGoal = 0.5;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

eng::Scene* freshScene() {
    eng::TestKit::reset();
    eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    eng::FileUtils* files = eng::FileUtils::instance();
    // KV_BINARY_DIR must be defined by the build as a string literal, because it is joined to the
    // path at compile time.
    files->setAssetsRoot(KV_BINARY_DIR "/assets");
    files->setSearchPaths({"iphone"});
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    return scene;
}

// Positions count from 1. Types run through 2 to 5, 50 props of each, so the filter the benchmark
// uses covers the whole bag. Position 1 gets id 3002, type 3 and a count of 2; position 4 gets id
// 3001, type 2 and a count of 5.
void fillBag() {
    PackList* bag = PackList::instance();
    bag->clearData();
    bag->setPackLen(kSlots);
    for (int pos = 1; pos <= kSlots; ++pos) {
        auto* prop = new Prop();
        prop->info.id = 3001 + pos % 4;
        prop->info.type = 2 + pos % 4;
        prop->info.name = "Prop " + std::to_string(pos);
        prop->info.desc = "A prop whose description runs past the seventeen characters a row shows";
        prop->info.price = pos;
        prop->setPid(1000 + pos);
        prop->setPos(pos);
        prop->setNum(1 + pos % 9);
        // The bag keeps a prop it accepts; a refused one still belongs to this loop and is deleted
        // here.
        if (!bag->addItem(prop)) delete prop;
    }
}

// Milliseconds per frame, the scroll layer moved a few points every frame or left alone.
double frames(KvScrollLayer* scroll, bool scrolled) {
    // Two untimed frames pass before the starting position is read and the clock starts.
    eng::TestKit::step(2);
    const float top = scroll->getPositionY();
    auto start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        // Targets are measured from the starting position, not the last one, so the final frame
        // asks for top + 833. The call lies inside the timed span and counts towards the frame.
        if (scrolled) scroll->scrollTo(eng::Point(0, top + 7.0f * static_cast<float>(frame)), false, nullptr);
        eng::Director::instance()->step(1.0f / 60);
    }
    return msSince(start) / kFrames;
}

void BM_Bag(benchmark::State& state) {
    double rebuildMs = 0;
    double idleMs = 0;
    double scrolledMs = 0;
    for (auto _ : state) {
        eng::Scene* scene = freshScene();
        fillBag();
        PackListNode* list = PackListNode::create();
        scene->addChild(list);
        list->setRes(PackList::instance()->getPropPackGrids({2, 3, 4, 5}));
        list->show();
        eng::TestKit::step(2);
        // What the bag window does on a bag notice.
        auto start = Clock::now();
        // Timed from fetching the grids to the end of show; the first build above stays out of the
        // figure.
        list->setRes(PackList::instance()->getPropPackGrids({2, 3, 4, 5}));
        list->show();
        rebuildMs = msSince(start);
        idleMs = frames(list->getScroll(), false);
        scrolledMs = frames(list->getScroll(), true);
        PackList::instance()->clearData();
    }
    state.counters["rebuild_ms"] = rebuildMs;
    state.counters["ms_per_idle_frame"] = idleMs;
    state.counters["ms_per_scrolled_frame"] = scrolledMs;
    // The goals come to 8.33 ms for the rebuild and 0.83 ms for a scrolled frame. The idle frame
    // has no goal and is there for comparison.
    std::printf("bag of %d slots: rebuilt in %.3f ms = %.1f%% of the budget (goal at most %.0f%%): %s; "
                "an idle frame %.4f ms, a scrolled frame %.4f ms = %.2f%% (goal at most %.0f%%): %s\n",
                kSlots, rebuildMs, 100 * rebuildMs / kBudgetMs, 100 * kRebuildGoal,
                rebuildMs <= kRebuildGoal * kBudgetMs ? "met" : "missed", idleMs, scrolledMs,
                100 * scrolledMs / kBudgetMs, 100 * kFrameGoal,
                scrolledMs <= kFrameGoal * kBudgetMs ? "met" : "missed");
}

// A single iteration is enough because the body takes its own times and averages each frame figure
// over 120 frames.
BENCHMARK(BM_Bag)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
