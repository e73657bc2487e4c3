// The chat room open over a full world tab while the broadcast banner scrolls, 600 frames: once with
// a new world line every 4 frames, once without new lines. Reports the time per frame of both, the
// extra cost of the lines and that extra against 5% of the 16.7 ms frame budget.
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

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace Korvane;

constexpr int kFrames = 600;
constexpr int kLineEvery = 4;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kGoalShare = 0.05;

tagPKT_CHAT_ACK worldLine(int n) {
    tagPKT_CHAT_ACK p;
    p.sender = 5;
    p.receiver = 0;
    std::string text = "line number " + std::to_string(n) + " of the busy world channel";
    std::memcpy(p.text, text.data(), text.size());
    p.length = static_cast<unsigned short>(text.size());
    return p;
}

// Milliseconds per frame of 600 frames with the room open and the banner scrolling.
double runFrames(bool newLines) {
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
    for (int i = 0; i < 50; ++i)
        KvChatList::instance()->addChatWhitAPK(worldLine(i));
    strip->openChatRoom();
    KvMarquee::instance()->addInfo(Marquee::create("A broadcast that scrolls across the top", 1000), false);
    KvMarquee::instance()->show();
    eng::TestKit::step(20);
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        if (newLines && frame % kLineEvery == 0)
            KvChatList::instance()->addChatWhitAPK(worldLine(100 + frame));
        eng::Director::instance()->step(1.0f / 60);
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    strip->closeChatRoom();
    KvMarquee::instance()->clearData();
    eng::TestKit::step(20);
    if (strip->getParent()) strip->removeFromParentAndCleanup(false);
    return ms / kFrames;
}

void BM_ChatRoomBusyWorld(benchmark::State& state) {
    double busy = 0;
    double quiet = 0;
    for (auto _ : state) {
        quiet = runFrames(false);
        busy = runFrames(true);
    }
    const double extra = busy - quiet;
    state.counters["ms_per_frame_busy"] = busy;
    state.counters["ms_per_frame_quiet"] = quiet;
    state.counters["extra_share_of_budget"] = extra / kBudgetMs;
    std::printf("chat room, 600 frames: %.4f ms/frame with a line every %d frames, %.4f ms/frame without; "
                "extra %.4f ms = %.2f%% of the 16.7 ms budget (goal at most %.0f%%): %s\n",
                busy, kLineEvery, quiet, extra, 100 * extra / kBudgetMs, 100 * kGoalShare,
                extra <= kGoalShare * kBudgetMs ? "met" : "missed");
}

BENCHMARK(BM_ChatRoomBusyWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
