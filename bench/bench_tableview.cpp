// Scrolling a table view of 1,000 to 1,000,000 rows for 600 frames with a finger (strokes up the
// list, each released into a glide): the row nodes alive stay bounded by the rows that fit the view,
// and the time per frame (the main thread's CPU time; wall time beside it) is reported against the
// 16.7 ms budget as the median of several runs, each warmed by frames that are not timed.
#include "ui/KvScrollLayer.h"
#include "ui/KvTable.h"
#include "ui/KvTableView.h"
#include "ui/KvTableViewDelegate.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FixedTextMetric.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/TextMetric.h"

#include "FrameClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWarmFrames = 120;
constexpr int kFrames = 600;
constexpr int kRuns = 5;
constexpr float kRowHeight = 30;
constexpr float kViewWidth = 300;
constexpr float kViewHeight = 240;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kLabelTag = 1;

// Rows as a list screen makes them: a node with a text label, refilled when reused.
struct Source : Korvane::KvTableViewDelegate {
    explicit Source(int count) : rows(count) {}
    float tableViewRowHeight(Korvane::KvTableView*) override { return kRowHeight; }
    int tableViewRowCount(Korvane::KvTableView*) override { return rows; }
    eng::Node* tableViewGetRow(Korvane::KvTableView*, eng::Array* reusable, unsigned row) override {
        eng::Node* node = reusable ? static_cast<eng::Node*>(reusable->lastObject()) : nullptr;
        if (!node) {
            node = eng::Node::create();
            node->setContentSize(eng::Size(kViewWidth, kRowHeight));
            node->addChild(eng::LabelTTF::create("", "Arial", 12), 0, kLabelTag);
        }
        static_cast<eng::LabelTTF*>(node->getChildByTag(kLabelTag))->setString("row " + std::to_string(row));
        return node;
    }
    int rows = 0;
};

struct Run {
    double cpuMs = 0; // mean per timed frame
    double wallMs = 0;
    double worstMs = 0;
    std::size_t mostNodes = 0;
    std::size_t mostAttached = 0;
    int rowsScrolled = 0;
    bool lastRowShown = false;
};

// One frame of the gesture: strokes of 10 moves of 20 points up, then a release that flings.
void gestureFrame(int frame, float& y, double& time) {
    const int phase = frame % 12;
    if (phase == 0) {
        y = 20;
        eng::TestKit::touchBegin(0, eng::Point(150, y), time);
    } else if (phase <= 10) {
        y += 20;
        eng::TestKit::touchMove(0, eng::Point(150, y), time);
    } else {
        eng::TestKit::touchEnd(0, eng::Point(150, y), time);
    }
}

Run scrollOnce(int rows) {
    Run run;
    eng::TestKit::reset();
    eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    {
        eng::Scene* scene = eng::Scene::create();
        Source source(rows);
        Korvane::KvTableView* view = Korvane::KvTableView::create(eng::Size(kViewWidth, kViewHeight));
        view->m_delegate = &source;
        scene->addChild(view);
        eng::TestKit::runScene(scene);
        view->dataComplete();
        Korvane::KvScrollLayer* scroll = view->getScrollLayer();
        eng::Director* director = eng::Director::instance();

        double time = 100;
        float y = 20;
        for (int frame = 0; frame < kWarmFrames; ++frame) {
            gestureFrame(frame, y, time);
            director->step(eng::TestKit::kFrame);
            time += eng::TestKit::kFrame;
        }
        const float start = scroll->getPositionY();
        double cpu = 0;
        double wall = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const bench::FrameTime t = bench::timeFrame([&] {
                gestureFrame(frame, y, time);
                director->step(eng::TestKit::kFrame);
            });
            time += eng::TestKit::kFrame;
            cpu += t.cpuMs;
            wall += t.wallMs;
            run.worstMs = std::max(run.worstMs, t.cpuMs);
            run.mostNodes = std::max(run.mostNodes, view->getRowNodes()->count());
            run.mostAttached = std::max(run.mostAttached, std::size_t(view->getTable()->getChildrenCount()));
        }
        run.cpuMs = cpu / kFrames;
        run.wallMs = wall / kFrames;
        run.rowsScrolled = int((scroll->getPositionY() - start) / kRowHeight);
        // The whole list is there: its last row shows at the end.
        scroll->scrollTo(eng::Point(0, 0), false, nullptr);
        run.lastRowShown = view->getTable()->getNodeByColumnsRows(0, rows - 1) != nullptr;
        eng::TestKit::reset();
    }
    eng::TextMetric::install(nullptr);
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Median share of the frame budget (percent) by row count, printed after the runs.
std::map<int, double> g_share;

void BM_TableViewScroll(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::vector<double> cpu;
    std::vector<double> wall;
    // Across the timed runs: the worst frame, the most nodes, the rows of the last run.
    Run all;
    all.lastRowShown = true;
    for (auto _ : state) {
        scrollOnce(rows); // warms the allocator and the caches; not counted
        for (int i = 0; i < kRuns; ++i) {
            const Run run = scrollOnce(rows);
            cpu.push_back(run.cpuMs);
            wall.push_back(run.wallMs);
            all.worstMs = std::max(all.worstMs, run.worstMs);
            all.mostNodes = std::max(all.mostNodes, run.mostNodes);
            all.mostAttached = std::max(all.mostAttached, run.mostAttached);
            all.rowsScrolled = run.rowsScrolled;
            all.lastRowShown = all.lastRowShown && run.lastRowShown;
        }
    }
    const double perFrame = median(cpu);
    // Rows that fit the view, rounded up, plus one cut at each edge.
    const std::size_t bound = std::size_t(kViewHeight / kRowHeight) + 2;
    g_share[rows] = 100 * perFrame / kBudgetMs;
    state.counters["ms_per_frame"] = perFrame;
    state.counters["worst_ms"] = all.worstMs;
    state.counters["budget_used"] = perFrame / kBudgetMs;
    state.counters["row_nodes_max"] = double(all.mostNodes);
    state.counters["rows_scrolled"] = all.rowsScrolled;
    std::printf(
        "table view, %d rows, %d frames x %d runs: median %.4f ms CPU per frame (wall %.4f ms), worst "
        "%.3f ms; %d rows scrolled; row nodes alive at most %zu, attached at most %zu (bound %zu)\n",
        rows, kFrames, kRuns, perFrame, median(wall), all.worstMs, all.rowsScrolled, all.mostNodes,
        all.mostAttached, bound);
    if (all.mostNodes > bound) state.SkipWithError("row nodes not bounded by the visible rows");
    if (!all.lastRowShown) state.SkipWithError("the last row of the list is missing");
}

BENCHMARK(BM_TableViewScroll)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& share : g_share)
        std::printf("ratio table share %d: %.3f %%\n", share.first, share.second);
    benchmark::Shutdown();
    return 0;
}
