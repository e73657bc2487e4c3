// The tribute sea: 1,000 ships in the model, twenty of them crossing the six lanes, the own ship
// sailing, the strip opening and a ship tip counting down; 600 frames of that against 600 frames of
// the same nodes at rest, in one run. Reports the cost of the moving sea per frame against the goal:
// at most 5 % of the 16.7 ms budget, read on the main thread's CPU time (the wall time beside it).
#include "FrameClock.h"

#include "frame/KvRCManager.h"
#include "item/KvTributePanel.h"
#include "model/SetFile.h"
#include "model/ShipModel.h"
#include "model/ShipModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"

#include "engine/Clock.h"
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

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace Korvane;

constexpr int kShips = 1000;
constexpr int kFrames = 600;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kShare = 0.05;

void addFrame(const std::string& name, int w, int h) {
    eng::Texture2D* texture = eng::Texture2D::createWithSize(w, h);
    eng::SpriteFrameCache::instance()->addSpriteFrame(
        eng::SpriteFrame::create(texture, eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h))),
        name);
}

// Per frame.
bench::FrameTime framesOf(int count) {
    bench::FrameTime time = bench::timeFrame([count] {
        for (int frame = 0; frame < count; ++frame)
            eng::Director::instance()->step(1.0f / 60);
    });
    time.cpuMs /= count;
    time.wallMs /= count;
    return time;
}

void BM_TributeSea(benchmark::State& state) {
    bench::FrameTime moving, rest;
    for (auto _ : state) {
        eng::TestKit::reset();
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        eng::FileUtils* files = eng::FileUtils::instance();
        files->setAssetsRoot(KV_BINARY_DIR "/assets");
        files->setSearchPaths({"iphone"});
        for (const char* name :
             {"com_tip_body.png", "com_box.png", "ui_checkbox.png", "com_develop_right.png"})
            addFrame(name, 40, 40);
        eng::Scene* scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        srand48(45);
        // The bag request and the tip's request go to a closed port on this machine.
        SetFile::instance()->domin = "127.0.0.1:1";
        UserData::instance()->setServerTimeAtLogin(static_cast<int>(eng::Clock::unixTime()));
        ShipModelList* model = ShipModelList::instance();
        model->clearData();
        const long long now = eng::Clock::unixTime();
        for (int i = 0; i < kShips; ++i)
            model->newShipEnter((std::to_string(1000 + i) + ":" + std::to_string(i % 5 + 1) + ":" +
                                 std::to_string(now + 3600))
                                    .c_str());
        ShipModel& own = model->ownShip();
        own.id = 101;
        own.kind = ShipModel::Own;
        own.typeId = 2;
        own.refresh();
        own.endTime = static_cast<int>(now + 1800);
        own.localEndTime = own.endTime;
        own.placed = 1;
        KvTributePanel* panel = KvTributePanel::create();
        if (!panel) {
            state.SkipWithError("the sea panel could not be built");
            return;
        }
        scene->addChild(panel);
        panel->escortUserBack();
        // A tip for the first ship, counting down each second.
        KvButton* first = panel->shipButtons()[0];
        panel->onButtonClick(first);
        panel->selectEscortUserNpcBack();
        moving = framesOf(kFrames);
        // The same nodes standing still.
        panel->unscheduleUpdate();
        rest = framesOf(kFrames);
        panel->removeFromParent();
        model->clearData();
        KvRCManager::releaseResources(panel, false);
    }
    const double cost = moving.cpuMs - rest.cpuMs;
    state.counters["cpu_ms_per_moving_frame"] = moving.cpuMs;
    state.counters["cpu_ms_per_resting_frame"] = rest.cpuMs;
    std::printf(
        "the moving sea costs %.4f ms of CPU a frame (%.4f moving, %.4f at rest; wall %.4f and %.4f) = "
        "%.2f%% of the 16.7 ms budget (goal at most %.0f%%): %s\n",
        cost, moving.cpuMs, rest.cpuMs, moving.wallMs, rest.wallMs, 100 * cost / kBudgetMs, 100 * kShare,
        cost <= kShare * kBudgetMs ? "met" : "missed");
}

} // namespace

BENCHMARK(BM_TributeSea)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
