// The battle replay at full size: three armies a side, a general and thirty soldiers each, all
// animating, with a round skill striking every enemy and putting a buff on each, then every unit
// walking and attacking. It measures the busiest frame of the replay beside an idle frame of the
// same field, each as a share of the 16.7 ms frame budget; the goal is the busiest at most 5 % of the
// main thread's CPU time (the wall time is printed beside it).
#include "battle/KvFightHPTop.h"
#include "battle/KvFightLayer.h"
#include "battle/KvFightNode.h"
#include "battle/KvFightNodeDelegate.h"
#include "battle/KvFightResult.h"
#include "battle/KvGeneralHead.h"
#include "frame/KvRCManager.h"
#include "model/KvReportInfo.h"
#include "ui/KvCartoon.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include "FrameClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// One frame at 60 frames per second, about 16.67 ms; the 5 % goal therefore allows about 0.83 ms.
constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kArmies = 3;
// Soldiers besides the general. Loops over a whole army run from 0 to kSoldiers inclusive, with
// index 0 as the general: 31 units an army, 186 over both sides.
constexpr int kSoldiers = 30;

// Stands in for the replay screen: the callbacks do nothing except onFightOver, whose flag ends
// the frame loop in BM_ReplayBusiestFrame.
class Quiet : public Korvane::KvFightNodeDelegate {
public:
    void onFightSkillMove(int, Korvane::KvFigure*, float) override {}
    void onFightCenterMove(int) override {}
    void onFightOver() override { over = true; }
    void onDownTime(int) override {}
    bool over = false;
};

// Gives each unit its own number, which armyEntry and roundsText must share so that actions find
// their units. Defender army 2, unit 5 is 1000 + 200 + 5 = 1205. The index must stay below 100, or
// it runs into the next army's numbers.
int unitId(bool defender, int army, int i) {
    return (defender ? 1000 : 0) + army * 100 + i;
}

// Builds one army's JSON array, with its units packed into a single string joined by colons. Units
// fill rows 2 to 17 of one column, then start a second; attackers' second column lies to the
// right, defenders' to the left. Attacker army 1, unit 20 gets row 2 + 4 = 6 and column 6 + 1 = 7,
// so its text is "20|120,6&7,0,1,1". Armies start four columns apart and use two, so they do not
// overlap.
std::string armyEntry(bool defender, int army) {
    std::string units;
    const int baseColumn = defender ? 38 - army * 4 : 2 + army * 4;
    for (int i = 0; i <= kSoldiers; ++i) {
        const int row = 2 + (i % 16), column = baseColumn + (defender ? -(i / 16) : i / 16);
        if (i) units += ':';
        units += std::to_string(i) + "|" + std::to_string(unitId(defender, army, i)) + "," +
                 std::to_string(row) + "&" + std::to_string(column) + "," + (i == 0 ? "1" : "0") + "," +
                 (defender ? "-1" : "1") + "," + (i == 0 ? "2" : "1");
    }
    const std::string name = std::string(defender ? "dfd" : "atk") + std::to_string(army);
    const std::string general = std::to_string(1 + army % 2);
    const std::string soldier = army == 1 ? "3" : "1";
    return "[\"" + name + "\"," + general + ",10,5000,5000,0,0,0," + soldier +
           ",[1,1,1],[2,1,1],\"0\",20,100,\"" + units + "\"," + std::to_string(army + 1) + ",300]";
}

// Writes three rounds: the skill, every unit attacking, then the attackers' soldiers walking. A
// round is an array whose first element is itself an array, filled with the skill in round one and
// empty after that. The actions, walks and anger texts follow that element, which is why each of
// their entries begins with a comma.
std::string roundsText() {
    std::string effects;
    for (int army = 0; army < kArmies; ++army) {
        const std::string target = "dfd" + std::to_string(army);
        effects += (army ? "*" : "") + target + "^0^1^-20^0*" + target + "^0^2^1^1";
    }
    const std::string cast = "1*1&1&" + effects;
    std::string skills = "[\"a|" + std::to_string(unitId(false, 0, 0)) + ":d|" + cast + "," + cast + "\"]";
    std::string actions;
    for (bool defender : {false, true}) {
        for (int army = 0; army < kArmies; ++army) {
            for (int i = 0; i <= kSoldiers; ++i) {
                const int actor = unitId(defender, army, i);
                // Aims at the next index in the facing army of the same number, wrapping at the
                // end: attacker 30 of army 0 hits (30 + 1) % 31 = 0, the general 1000.
                const int target = unitId(!defender, army, (i + 1) % (kSoldiers + 1));
                const int row = 2 + (i % 16);
                actions += ",\"a|" + std::to_string(actor) + ":b|2&2,1&-1:f|" + std::to_string(row) + "&20," +
                           std::to_string(target) + "&1&-10&0&0\"";
            }
        }
    }
    std::string walks;
    for (int army = 0; army < kArmies; ++army) {
        for (int i = 1; i <= kSoldiers; ++i) {
            // Must match the attackers' starting cell in armyEntry, since the walk goes on from
            // there: unit 120 starts at 6&7 and steps through 6&8 and 6&9.
            const int row = 2 + (i % 16), column = 2 + army * 4 + i / 16;
            walks += ",\"a|" + std::to_string(unitId(false, army, i)) + ":e|" + std::to_string(row) + "&" +
                     std::to_string(column + 1) + "," + std::to_string(row) + "&" +
                     std::to_string(column + 2) + "\"";
        }
    }
    const std::string anger = ",\"a|0:b|atk0&40,dfd0&50\"";
    return "[[" + skills + anger + "],[[]" + actions + anger + "],[[]" + walks + anger + "]]";
}

// Resets the engine and points the file search at the assets before anything is built, then writes
// the battle as JSON and loads it into the shared s_ReportInfo. Callers run it before creating the
// field or the layer.
void loadReport() {
    eng::TestKit::reset();
    const char* binary = std::getenv("KV_BINARY_DIR");
    eng::FileUtils* files = eng::FileUtils::instance();
    files->setAssetsRoot(std::string(binary ? binary : KV_BINARY_DIR) + "/assets/");
    files->setSearchPaths({"iphone"});
    files->setWritablePath(eng::TestKit::writableFolder());
    std::string atk = "[", dfd = "[";
    for (int army = 0; army < kArmies; ++army) {
        atk += (army ? "," : "") + armyEntry(false, army);
        dfd += (army ? "," : "") + armyEntry(true, army);
    }
    const std::string path = eng::TestKit::writableFolder() + "replay.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before load reads it.
    std::ofstream(path) << "{\"atkName\":\"Liu\",\"dfdName\":\"Cao\",\"atkArmy\":" << atk
                        << "],\"dfdArmy\":" << dfd << "],\"report\":" << roundsText() << "}";
    if (!Korvane::KvReportInfo::s_ReportInfo.load(path)) std::fprintf(stderr, "replay report did not load\n");
}

// The node keeps a pointer to the delegate inside this struct, so a Field is filled in place by
// reference and must not be copied or moved afterwards.
struct Field {
    eng::Scene* scene = nullptr;
    Korvane::KvFightNode* node = nullptr;
    Quiet delegate;
};

void buildField(Field& field) {
    // Static, so every call passes the same owner address to the resource cache.
    static int owner = 0;
    Korvane::KvRCManager::cacheResource(&owner, "battle.png", "battle.plist", nullptr);
    field.scene = eng::Scene::create();
    eng::TestKit::runScene(field.scene);
    field.node = Korvane::KvFightNode::create(0);
    field.node->m_delegate = &field.delegate;
    field.node->setScale(0.8f);
    field.scene->addChild(field.node);
    for (Korvane::KvGeneralHead* head : field.node->getHeads())
        field.scene->addChild(head, 2);
    field.scene->addChild(field.node->getHPTop());
    if (field.node->getStartAni()) field.scene->addChild(field.node->getStartAni(), 10000);
}

// Advances by a fixed 1/60 s however long the frame really took, so each replay passes through the
// same game time steps.
bench::FrameTime frame() {
    return bench::timeFrame([] { eng::Director::instance()->step(1.0f / 60); });
}

// The busiest frame of one replay, by CPU time and by wall time (not always the same frame).
struct Busiest {
    double cpuMs = 0;
    double wallMs = 0;
    void add(const bench::FrameTime& time) {
        cpuMs = std::max(cpuMs, time.cpuMs);
        wallMs = std::max(wallMs, time.wallMs);
    }
    // The least busy run of several, so one run disturbed by the machine does not decide.
    void keepLeast(const Busiest& run) {
        // Zero means no run has been kept yet, so the first run is copied. Runs peaking at 0.9,
        // 0.7 and 0.8 ms leave 0.7.
        cpuMs = cpuMs == 0 ? run.cpuMs : std::min(cpuMs, run.cpuMs);
        wallMs = wallMs == 0 ? run.wallMs : std::min(wallMs, run.wallMs);
    }
};

// Filled by the benchmarks and read by main once they have all run; a benchmark that is filtered
// out leaves its values at zero.
Busiest g_busiest;
bench::FrameTime g_idle;
int g_figures = 0;

void BM_ReplayBusiestFrame(benchmark::State& state) {
    Busiest best;
    for (auto _ : state) {
        state.PauseTiming();
        loadReport();
        Field field;
        buildField(field);
        g_figures = static_cast<int>(field.node->getFigures().size());
        field.node->startFight();
        state.ResumeTiming();
        Busiest busiest;
        // Ends when the delegate reports the fight over, or after 3000 frames, 50 s of game time,
        // so a replay that never finishes cannot hang the run.
        for (int step = 0; step < 3000 && !field.delegate.over; ++step)
            busiest.add(frame());
        best.keepLeast(busiest);
    }
    state.counters["busiest_cpu_ms"] = best.cpuMs;
    state.counters["busiest_wall_ms"] = best.wallMs;
    state.counters["budget_used"] = best.cpuMs / kBudgetMs;
    g_busiest = best;
    eng::TestKit::reset();
}

// Averages frames of the same field without calling startFight, so the difference from the busiest
// frame is the cost of the fight.
void BM_ReplayIdleFrame(benchmark::State& state) {
    loadReport();
    Field field;
    buildField(field);
    bench::FrameTime total;
    for (auto _ : state) {
        const bench::FrameTime time = frame();
        total.cpuMs += time.cpuMs;
        total.wallMs += time.wallMs;
    }
    const double frames = static_cast<double>(state.iterations());
    // The library may call this function several times with growing iteration counts; each call
    // overwrites the result, so the last one stands.
    g_idle.cpuMs = total.cpuMs / frames;
    g_idle.wallMs = total.wallMs / frames;
    state.counters["cpu_ms_per_frame"] = g_idle.cpuMs;
    state.counters["budget_used"] = g_idle.cpuMs / kBudgetMs;
    eng::TestKit::reset();
}

Busiest g_layerBusiest;

// The same battle through the whole replay screen: scroll view, battlefield tiles, camera, countdown
// and the result panel at the end.
void BM_ReplayBusiestFrameInLayer(benchmark::State& state) {
    Busiest best;
    for (auto _ : state) {
        state.PauseTiming();
        loadReport();
        eng::Scene* scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        Korvane::KvFightLayer* layer = Korvane::KvFightLayer::create(0);
        scene->addChild(layer);
        state.ResumeTiming();
        Busiest busiest;
        // No delegate is set here, so the result panel becoming visible marks the end of the
        // battle, under the same 3000 frame cap.
        for (int step = 0; step < 3000 && !layer->getResult()->isVisible(); ++step)
            busiest.add(frame());
        best.keepLeast(busiest);
        state.PauseTiming();
        layer->closeResult();
        layer->release();
        // The timer must be running again when the iteration ends, because the next iteration
        // starts by pausing it.
        state.ResumeTiming();
    }
    state.counters["busiest_cpu_ms"] = best.cpuMs;
    state.counters["busiest_wall_ms"] = best.wallMs;
    state.counters["budget_used"] = best.cpuMs / kBudgetMs;
    g_layerBusiest = best;
    eng::TestKit::reset();
}

BENCHMARK(BM_ReplayBusiestFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReplayBusiestFrameInLayer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReplayIdleFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Only CPU time decides the goal: a busiest frame of 0.5 ms is 3.0 % of the budget and prints
    // "met", whatever its wall time.
    std::printf(
        "replay, %d figures: busiest frame %.3f ms CPU (%.1f%% of %.1f ms; wall %.3f ms), idle frame %.3f ms "
        "CPU (%.1f%%; wall %.3f ms), goal: busiest at most 5%% -> %s\n",
        g_figures, g_busiest.cpuMs, 100 * g_busiest.cpuMs / kBudgetMs, kBudgetMs, g_busiest.wallMs,
        g_idle.cpuMs, 100 * g_idle.cpuMs / kBudgetMs, g_idle.wallMs,
        g_busiest.cpuMs / kBudgetMs <= 0.05 ? "met" : "missed");
    std::printf("replay screen: busiest frame %.3f ms CPU (%.1f%% of %.1f ms; wall %.3f ms), goal: at most "
                "5%% -> %s\n",
                g_layerBusiest.cpuMs, 100 * g_layerBusiest.cpuMs / kBudgetMs, kBudgetMs,
                g_layerBusiest.wallMs, g_layerBusiest.cpuMs / kBudgetMs <= 0.05 ? "met" : "missed");
    benchmark::Shutdown();
    return 0;
}
