// The union contest's bracket and support ranking: the time to build each bracket page from 32
// entries (upper half, final, lower half), the time of a frame while the bracket is open, and the
// time of a frame while a support ranking of 10,000 rows scrolls (120 frames, moved every frame).
// Reports them against the goals: a page built within 10 %, a frame within 1 % of the 16.7 ms budget.
#include "frame/KvRCManager.h"
#include "model/UserData.h"
#include "ui/KvScrollLayer.h"
#include "union/BetRankListNode.h"
#include "union/MatchInfo.h"
#include "union/MatchPanel.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/TextMetric.h"
#include "engine/Texture2D.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane;

// Times the contest windows on made-up data, without a server. Each of the two benchmarks starts
// from freshScene, which registers stand-alone window art and caches two sheets under a common
// owner, and gives those sheets back at the end of its loop. The bracket benchmark pages through
// the panel with its own handlers; the ranking benchmark opens a long list and scrolls it. Both
// pass their figures to report, which prints met or missed without affecting the exit code.
constexpr int kRankRows = 10000;
constexpr int kFrames = 120;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kPageShare = 0.10;
constexpr double kFrameShare = 0.01;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Registers a blank texture as a frame that covers it entirely, so a lookup by name finds a
// picture of the given size.
void addFrame(const std::string& name, int w, int h) {
    eng::Texture2D* texture = eng::Texture2D::createWithSize(w, h);
    eng::SpriteFrameCache::instance()->addSpriteFrame(
        eng::SpriteFrame::create(texture, eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h))),
        name);
}

// Only the address matters: it identifies this program as the holder when sheets are cached and
// released. The value is not read.
int owner = 0;

eng::Scene* freshScene() {
    eng::TestKit::reset();
    eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    eng::FileUtils* files = eng::FileUtils::instance();
    files->setAssetsRoot(KV_BINARY_DIR "/assets");
    files->setSearchPaths({"iphone"});
    // The window art the panels take from the base sheet.
    for (const char* name :
         {"com_dialog_close_up.png", "com_dialog_close_down.png", "com_dialog_close_disable.png"})
        addFrame(name, 30, 30);
    for (const char* name : {"com_dialog_body.png", "com_tip_body.png", "com_box.png"})
        addFrame(name, 40, 40);
    addFrame("com_dialog_head.png", 40, 24);
    KvRCManager::cacheResource(&owner, "bestUnion.pvr.ccz", "bestUnion.plist", nullptr);
    KvRCManager::cacheResource(&owner, "bestRes.pvr.ccz", "bestRes.plist", nullptr);
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    return scene;
}

std::vector<MatchInfo> bracketOf32() {
    std::vector<MatchInfo> list;
    for (int i = 0; i < 32; ++i) {
        MatchInfo m;
        m.id = 600 + i;
        m.name = "Union " + std::to_string(i);
        // Tens and above give the pair, from 1 to 16, and the last digit the side: entry 5 gets (2
        // + 1) * 10 + 1 = 31, entry 31 gets 161.
        m.pos = (i / 2 + 1) * 10 + i % 2;
        // The tests go from the rarest case to the most common, and the order matters because 16
        // also divides by 8, 4 and 2. The outcome is one entry each of rank 1 and 2, two of 4,
        // four of 8, eight of 16 and sixteen of 32, as in a full knockout.
        m.rank = i == 0 ? 1 : i == 16 ? 2 : i % 8 == 0 ? 4 : i % 4 == 0 ? 8 : i % 2 == 0 ? 16 : 32;
        list.push_back(m);
    }
    return list;
}

// The average over count frames, which must be above zero.
double framesOf(int count) {
    auto start = Clock::now();
    for (int frame = 0; frame < count; ++frame)
        eng::Director::instance()->step(1.0f / 60);
    return msSince(start) / count;
}

// The share is a fraction of the budget: 0.10 allows 1.67 ms and 0.01 allows 0.17 ms.
void report(const char* what, double ms, double share) {
    std::printf("%s: %.4f ms = %.2f%% of the 16.7 ms budget (goal at most %.0f%%): %s\n", what, ms,
                100 * ms / kBudgetMs, 100 * share, ms <= share * kBudgetMs ? "met" : "missed");
}

void BM_BracketPages(benchmark::State& state) {
    // Indexed by page, 0 for the upper half, 1 for the final and 2 for the lower half, and not by
    // the order of timing.
    double pageMs[3] = {0, 0, 0};
    double frameMs = 0;
    for (auto _ : state) {
        eng::Scene* scene = freshScene();
        UserData::instance()->setBestUnionStatus("reward");
        auto* panel = new MatchPanel();
        // The panel is made with plain new, so this code holds the first reference. If init fails
        // it must be released here; otherwise autorelease passes that reference to the pool, and
        // the panel stays alive through its parent.
        if (!panel->init(0)) {
            state.SkipWithError("the bracket could not be built");
            panel->release();
            return;
        }
        panel->autorelease();
        panel->showInParent(scene, false);
        panel->matchList = bracketOf32();
        // Draws the first page from the new list before any clock starts. The upper half is
        // therefore timed later, on the way back to it.
        panel->updateRender();
        auto start = Clock::now();
        panel->rightHandler();
        pageMs[1] = msSince(start);
        start = Clock::now();
        panel->rightHandler();
        pageMs[2] = msSince(start);
        // An untimed step from the lower half back to the final, so that the next call to the left
        // is the one that builds the upper half.
        panel->leftHandler();
        start = Clock::now();
        panel->leftHandler();
        pageMs[0] = msSince(start);
        eng::TestKit::step(2);
        // The panel is showing the upper half by now, so that is the page these frames draw.
        frameMs = framesOf(kFrames);
        KvRCManager::releaseResources(&owner, false);
    }
    state.counters["upper_half_ms"] = pageMs[0];
    state.counters["final_ms"] = pageMs[1];
    state.counters["lower_half_ms"] = pageMs[2];
    state.counters["ms_per_open_frame"] = frameMs;
    report("upper half page built and rendered from 32 entries", pageMs[0], kPageShare);
    report("final page built", pageMs[1], kPageShare);
    report("lower half page built and rendered", pageMs[2], kPageShare);
    report("a frame of the open bracket", frameMs, kFrameShare);
}

void BM_SupportRanking(benchmark::State& state) {
    double openMs = 0;
    double frameMs = 0;
    for (auto _ : state) {
        eng::Scene* scene = freshScene();
        // The rows are filled in before the clock starts. They are already in ranking order: the
        // first has index 1 and 10000 votes in num, the last has index 10000 and 1.
        std::vector<RankInfo> ranks(kRankRows);
        for (int i = 0; i < kRankRows; ++i) {
            ranks[i].id = i + 1;
            ranks[i].name = "Union " + std::to_string(i);
            ranks[i].num = kRankRows - i;
            ranks[i].index = i + 1;
        }
        // The opening time covers creating the list, handing over all rows and showing them. It is
        // printed without a goal.
        auto start = Clock::now();
        BetRankListNode* list = BetRankListNode::create(eng::Size(188, 236), "bestUnion_CN.json");
        scene->addChild(list);
        list->setRes(ranks);
        list->show();
        openMs = msSince(start);
        eng::TestKit::step(2);
        KvScrollLayer* scroll = list->scrollLayer;
        const float top = scroll->getPositionY();
        start = Clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            // Moves 53 points further each frame, counted from the starting position, so the last
            // of the 120 frames asks for top + 6307. Steady movement keeps bringing other rows
            // into view, which a resting list would not do.
            scroll->scrollTo(eng::Point(0, top + 53.0f * static_cast<float>(frame)), false, nullptr);
            eng::Director::instance()->step(1.0f / 60);
        }
        frameMs = msSince(start) / kFrames;
        KvRCManager::releaseResources(&owner, false);
    }
    state.counters["open_ms"] = openMs;
    state.counters["ms_per_scrolled_frame"] = frameMs;
    std::printf("support ranking of %d rows opened in %.3f ms\n", kRankRows, openMs);
    report("a scrolled frame of the support ranking", frameMs, kFrameShare);
}

// One iteration each, since the bodies keep their own clocks and the counters hold the figures of
// the last pass.
BENCHMARK(BM_BracketPages)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SupportRanking)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
