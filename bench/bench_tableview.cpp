// Scrolling a table view of 100,000 rows for 600 frames with a finger (strokes up the list, each
// released into a glide): the row nodes alive stay bounded by the rows that fit the view, and the
// time per frame is reported against the 16.7 ms budget.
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

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 100000;
constexpr int kFrames = 600;
constexpr float kRowHeight = 30;
constexpr float kViewWidth = 300;
constexpr float kViewHeight = 240;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kLabelTag = 1;

// Rows as a list screen makes them: a node with a text label, refilled when reused.
struct Source : Korvane::KvTableViewDelegate {
    float tableViewRowHeight(Korvane::KvTableView*) override { return kRowHeight; }
    int tableViewRowCount(Korvane::KvTableView*) override { return kRows; }
    eng::Node* tableViewGetRow(Korvane::KvTableView*, eng::Array* reusable, unsigned row) override {
        eng::Node* node = reusable ? static_cast<eng::Node*>(reusable->lastObject()) : nullptr;
        if (!node) {
            node = eng::Node::create();
            node->setContentSize(eng::Size(kViewWidth, kRowHeight));
            node->addChild(eng::LabelTTF::create("", "Arial", 12), 0, kLabelTag);
            ++made;
        }
        static_cast<eng::LabelTTF*>(node->getChildByTag(kLabelTag))->setString("row " + std::to_string(row));
        return node;
    }
    int made = 0;
};

void BM_TableViewScroll(benchmark::State& state) {
    double totalMs = 0;
    double worstMs = 0;
    std::size_t mostNodes = 0;
    std::size_t mostAttached = 0;
    int rowsPassed = 0;
    long frames = 0;
    bool lastRowShown = false;
    for (auto _ : state) {
        state.PauseTiming();
        eng::TestKit::reset();
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        eng::Scene* scene = eng::Scene::create();
        Source source;
        Korvane::KvTableView* view = Korvane::KvTableView::create(eng::Size(kViewWidth, kViewHeight));
        view->m_delegate = &source;
        scene->addChild(view);
        eng::TestKit::runScene(scene);
        view->dataComplete();
        Korvane::KvScrollLayer* scroll = view->getScrollLayer();
        const float top = scroll->getPositionY();
        eng::Director* director = eng::Director::instance();
        state.ResumeTiming();

        double time = 100;
        float y = 20;
        for (int frame = 0; frame < kFrames; ++frame) {
            auto start = std::chrono::steady_clock::now();
            // Strokes of 10 moves of 20 points up, then a release that flings.
            const int phase = frame % 12;
            if (phase == 0) {
                y = 20;
                eng::TestKit::touchBegin(0, eng::Point(150, y), time);
            } else if (phase <= 10) {
                y += 20;
                eng::TestKit::touchMove(0, eng::Point(150, y), time);
            } else if (phase == 11) {
                eng::TestKit::touchEnd(0, eng::Point(150, y), time);
            }
            director->step(eng::TestKit::kFrame);
            time += eng::TestKit::kFrame;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            totalMs += ms;
            worstMs = std::max(worstMs, ms);
            mostNodes = std::max(mostNodes, view->getRowNodes()->count());
            mostAttached = std::max(mostAttached, std::size_t(view->getTable()->getChildrenCount()));
        }
        frames += kFrames;
        rowsPassed = int((scroll->getPositionY() - top) / kRowHeight);

        state.PauseTiming();
        // The whole list is there: its last row shows at the end.
        scroll->scrollTo(eng::Point(0, 0), false, nullptr);
        lastRowShown = view->getTable()->getNodeByColumnsRows(0, kRows - 1) != nullptr;
        eng::TestKit::reset();
        eng::TextMetric::install(nullptr);
        state.ResumeTiming();
    }
    const double perFrame = totalMs / double(frames);
    // Rows that fit the view, rounded up, plus one cut at each edge.
    const std::size_t bound = std::size_t(kViewHeight / kRowHeight) + 2;
    state.counters["ms_per_frame"] = perFrame;
    state.counters["worst_ms"] = worstMs;
    state.counters["budget_used"] = perFrame / kBudgetMs;
    state.counters["row_nodes_max"] = double(mostNodes);
    state.counters["rows_scrolled"] = rowsPassed;
    std::printf(
        "table view, %d rows, %d frames: %.3f ms per frame, worst %.3f ms (budget %.1f ms, %.1f%% used); "
        "%d rows scrolled; row nodes alive at most %zu, attached at most %zu (bound %zu)\n",
        kRows, kFrames, perFrame, worstMs, kBudgetMs, 100 * perFrame / kBudgetMs, rowsPassed, mostNodes,
        mostAttached, bound);
    if (mostNodes > bound) state.SkipWithError("row nodes not bounded by the visible rows");
    if (!lastRowShown) state.SkipWithError("the last row of the list is missing");
}

BENCHMARK(BM_TableViewScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
