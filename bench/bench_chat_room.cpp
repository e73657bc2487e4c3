// The chat room open over a full world tab while the broadcast banner scrolls, 600 frames: once with
// a new world line every 4 frames, once without new lines. After a warm-up of both, the pair runs five
// times; the median time per frame of each gives the extra cost of the lines, reported against the
// 16.7 ms frame budget (goal: at most 2%), with the slowest frame that had a line.
#include "home/KvChatMenu.h"
#include "home/KvChatRoom.h"
#include "home/KvMarquee.h"
#include "home/Marquee.h"
#include "model/KvChatList.h"
#include "model/UserData.h"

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
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane;

// Measures what arriving chat lines add to a frame by running the same scene with and without
// them. runFrames sets up everything anew, times its frames and takes the scene down again, so
// that runs can follow each other in one process. BM_ChatRoomBusyWorld discards the first pair,
// collects the rest and compares the medians. The goal is printed beside the result but not
// judged.
constexpr int kFrames = 600;
constexpr int kLineEvery = 4;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kGoalShare = 0.02;
constexpr int kRepeats = 5;

// Copies the text without a terminating zero; length alone says where it ends. The longest line
// sent here, with a three-digit number, is 41 bytes, and p.text must have room for it.
tagPKT_CHAT_ACK worldLine(int n) {
    tagPKT_CHAT_ACK p;
    p.sender = 5;
    p.receiver = 0;
    std::string text = "line number " + std::to_string(n) + " of the busy world channel";
    std::memcpy(p.text, text.data(), text.size());
    p.length = static_cast<unsigned short>(text.size());
    return p;
}

// slowestMs covers only frames that received a line, so it stays 0 in a run without new lines.
struct Run {
    double msPerFrame = 0;
    double slowestMs = 0;
};

// Milliseconds per frame of 600 frames with the room open and the banner scrolling.
Run runFrames(bool newLines) {
    eng::TestKit::reset();
    eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    eng::FileUtils* files = eng::FileUtils::instance();
    files->setAssetsRoot(KV_BINARY_DIR "/assets");
    files->setSearchPaths({"iphone"});
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    UserData::instance()->setUid(77);
    KvChatMenu* strip = KvChatRoom::getMenu();
    KvChatList::instance()->listener = strip;
    strip->show(scene);
    strip->onChatNet(true);
    // These 50 lines are numbered 0 to 49; the timed ones start at 100, so no number occurs twice
    // in a run.
    for (int i = 0; i < 50; ++i)
        KvChatList::instance()->addChatWhitAPK(worldLine(i));
    strip->openChatRoom();
    KvMarquee::instance()->addInfo(Marquee::create("A broadcast that scrolls across the top", 1000), false);
    KvMarquee::instance()->show();
    // Opening the room and starting the banner are given 20 frames to pass before the clock
    // starts.
    eng::TestKit::step(20);
    Run run;
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        auto frameStart = std::chrono::steady_clock::now();
        // True on frames 0, 4, 8 up to 596, which makes 150 new lines in a busy run.
        const bool line = newLines && frame % kLineEvery == 0;
        // The line is added after frameStart is taken, so both its handling and the engine step
        // that follows count.
        if (line) KvChatList::instance()->addChatWhitAPK(worldLine(100 + frame));
        eng::Director::instance()->step(1.0f / 60);
        if (line)
            run.slowestMs = std::max(run.slowestMs, std::chrono::duration<double, std::milli>(
                                                        std::chrono::steady_clock::now() - frameStart)
                                                        .count());
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    strip->closeChatRoom();
    KvMarquee::instance()->clearData();
    eng::TestKit::step(20);
    // The strip comes from getMenu rather than being created here, so it is taken off this scene
    // before the next run shows it in another.
    if (strip->getParent()) strip->removeFromParentAndCleanup(false);
    run.msPerFrame = ms / kFrames;
    return run;
}

// Needs at least one value. With the five runs the sorted middle is index 2; an even number would
// give the upper of the two middle values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_ChatRoomBusyWorld(benchmark::State& state) {
    std::vector<double> busy;
    std::vector<double> quiet;
    double slowest = 0;
    for (auto _ : state) {
        runFrames(false);
        runFrames(true);
        // Quiet and busy runs alternate, so a slow drift in the machine's speed weighs on both
        // sides about equally.
        for (int i = 0; i < kRepeats; ++i) {
            quiet.push_back(runFrames(false).msPerFrame);
            Run lines = runFrames(true);
            busy.push_back(lines.msPerFrame);
            slowest = std::max(slowest, lines.slowestMs);
        }
    }
    const double busyMs = median(busy);
    const double quietMs = median(quiet);
    // Can come out negative when the noise exceeds the cost of the lines. Medians of 0.30 and 0.10
    // ms would give 0.20 ms, or 1.2 % of the budget.
    const double extra = busyMs - quietMs;
    state.counters["ms_per_frame_busy"] = busyMs;
    state.counters["ms_per_frame_quiet"] = quietMs;
    state.counters["extra_share_of_budget"] = extra / kBudgetMs;
    std::printf("chat room, 600 frames, median of %d runs: %.4f ms/frame with a line every %d frames, %.4f "
                "ms/frame without; extra %.4f ms (goal at most %.0f %% of the budget); slowest frame with a "
                "line %.3f ms\n",
                kRepeats, busyMs, kLineEvery, quietMs, extra, 100 * kGoalShare, slowest);
    std::printf("ratio chat room extra share: %.2f %%\n", 100 * extra / kBudgetMs);
}

BENCHMARK(BM_ChatRoomBusyWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
