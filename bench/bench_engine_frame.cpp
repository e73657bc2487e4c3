// One engine frame (scheduler, actions, visit with draw recording, pool drain) of a scene of
// 10,000 coloured nodes, each running a move-and-fade sequence, against the 16.7 ms frame budget
// (read on the main thread's CPU time; the wall time is printed beside it).
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/LayerColor.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/TestKit.h"

#include "FrameClock.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kNodes = 10000;
constexpr double kBudgetMs = 1000.0 / 60;

void buildScene() {
    eng::TestKit::reset();
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < kNodes; ++i) {
        // Coloured layers draw, so the visit pass records one call per node.
        eng::LayerColor* node = eng::LayerColor::create(eng::Color4B(200, 100, 50, 255), 4, 4);
        node->setPosition(static_cast<float>(i % 480), static_cast<float>(i % 320));
        node->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.5f, eng::Point(10, 5)), eng::FadeTo::create(0.5f, 64),
             eng::MoveBy::create(0.5f, eng::Point(-10, -5)), eng::FadeTo::create(0.5f, 255)})));
        scene->addChild(node, i % 7);
    }
    eng::TestKit::runScene(scene);
}

double g_lastMsPerFrame = 0;
double g_lastWallMsPerFrame = 0;

void BM_EngineFrame(benchmark::State& state) {
    buildScene();
    eng::Director* director = eng::Director::instance();
    double totalMs = 0;
    double totalWallMs = 0;
    for (auto _ : state) {
        const bench::FrameTime time = bench::timeFrame([director] { director->step(1.0f / 60); });
        totalMs += time.cpuMs;
        totalWallMs += time.wallMs;
    }
    double perFrame = totalMs / static_cast<double>(state.iterations());
    g_lastWallMsPerFrame = totalWallMs / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["budget_used"] = perFrame / kBudgetMs;
    g_lastMsPerFrame = perFrame;
    eng::TestKit::reset();
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "engine frame, %d nodes: %.3f ms CPU per frame (wall %.3f ms), budget %.1f ms, ratio %.3f (%.1f%% "
        "used)\n",
        kNodes, g_lastMsPerFrame, g_lastWallMsPerFrame, kBudgetMs, g_lastMsPerFrame / kBudgetMs,
        100 * g_lastMsPerFrame / kBudgetMs);
    benchmark::Shutdown();
    return 0;
}
