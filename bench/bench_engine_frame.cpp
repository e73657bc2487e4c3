// One engine frame (scheduler, actions, visit with draw recording, pool drain) of a scene of 10,000
// and of 20,000 coloured nodes, each running a move-and-fade sequence, against the 16.7 ms frame
// budget. Each scene is warmed by a whole round of its sequences before timing; the figure is the
// median of several runs, read on the main thread's CPU time (the wall time is printed beside it).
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

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr double kBudgetMs = 1000.0 / 60;
// A round of the sequence is 2 s: 120 frames.
constexpr int kWarmFrames = 120;
constexpr int kFramesPerRun = 120;
constexpr int kRuns = 7;

void buildScene(int nodes) {
    eng::TestKit::reset();
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < nodes; ++i) {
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

struct Figures {
    double cpuMs = 0;
    double wallMs = 0;
};
std::map<int, Figures> g_figures;

void BM_EngineFrame(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    std::vector<double> cpu;
    std::vector<double> wall;
    for (auto _ : state) {
        buildScene(nodes);
        eng::Director* director = eng::Director::instance();
        for (int frame = 0; frame < kWarmFrames; ++frame)
            director->step(1.0f / 60);
        for (int run = 0; run < kRuns; ++run) {
            double cpuMs = 0;
            double wallMs = 0;
            for (int frame = 0; frame < kFramesPerRun; ++frame) {
                const bench::FrameTime time = bench::timeFrame([director] { director->step(1.0f / 60); });
                cpuMs += time.cpuMs;
                wallMs += time.wallMs;
            }
            cpu.push_back(cpuMs / kFramesPerRun);
            wall.push_back(wallMs / kFramesPerRun);
        }
        eng::TestKit::reset();
    }
    Figures figures{median(cpu), median(wall)};
    g_figures[nodes] = figures;
    state.counters["ms_per_frame"] = figures.cpuMs;
    state.counters["budget_used"] = figures.cpuMs / kBudgetMs;
}

BENCHMARK(BM_EngineFrame)->Arg(10000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& entry : g_figures) {
        const Figures& f = entry.second;
        std::printf(
            "engine frame, %d nodes: median %.3f ms CPU per frame over %d runs of %d frames (wall %.3f "
            "ms), budget %.1f ms\n",
            entry.first, f.cpuMs, kRuns, kFramesPerRun, f.wallMs, kBudgetMs);
    }
    for (const auto& entry : g_figures)
        std::printf("ratio frame share %d: %.2f %%\n", entry.first, 100 * entry.second.cpuMs / kBudgetMs);
    benchmark::Shutdown();
    return 0;
}
