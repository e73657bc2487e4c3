// Decode throughput of a large battle report through the report model, against RapidJSON parsing
// the same reply text (envelope and nested report, the compact texts left as strings) in the same
// run. Both sides are warmed first; each runs several times and the median time of its runs is
// compared. Prints both and the ratio of the decode's time to the parse's.
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/TestKit.h"
#include "frame/net/PostInfo.h"
#include "model/KvReportInfo.h"
#include "tests/model/ReportSample.h"

#include "MedianOf.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string& largeReply() {
    static const std::string reply =
        ReportSample::reply("war|campaign", ReportSample::report(3, 30, 100, 20, "\"score\":90,\"star\":3"));
    return reply;
}

// The game's sample assets, as at start-up: the figures' records come from the configuration
// database, read once and kept, as on a device (without it every decode retried the database).
void useSampleAssets() {
    const char* binary = std::getenv("KV_BINARY_DIR");
    eng::FileUtils* files = eng::FileUtils::instance();
    files->setAssetsRoot(std::string(binary ? binary : KV_BINARY_DIR) + "/assets/");
    files->setSearchPaths({"iphone"});
    files->setWritablePath(eng::TestKit::writableFolder());
}

Korvane::PostInfo* reportReply() {
    static Korvane::PostInfo* info = [] {
        Korvane::PostInfo* made = Korvane::PostInfo::create();
        made->retain();
        made->cmdId = 104;
        made->status = Korvane::PostInfo::Success;
        made->reply = largeReply();
        return made;
    }();
    return info;
}

void BM_ReportDecode(benchmark::State& state) {
    Korvane::PostInfo* info = reportReply();
    for (auto _ : state) {
        Korvane::KvReportInfo::s_ReportInfo.onHttpPostBack(info);
        eng::AutoreleasePool::instance().drain();
    }
    benchmark::DoNotOptimize(Korvane::KvReportInfo::s_ReportInfo.getRounds().size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * largeReply().size());
}

void BM_RapidJsonEnvelope(benchmark::State& state) {
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(largeReply().c_str(), largeReply().size());
        benchmark::DoNotOptimize(doc.HasParseError());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * largeReply().size());
}

constexpr int kRuns = 9;
BENCHMARK(BM_ReportDecode)->Unit(benchmark::kMicrosecond)->Repetitions(kRuns);
BENCHMARK(BM_RapidJsonEnvelope)->Unit(benchmark::kMicrosecond)->Repetitions(kRuns);

// Keeps every run's time per iteration, by benchmark, for the medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                perIteration[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double median(const std::string& name) const {
        auto found = perIteration.find(name);
        return found == perIteration.end() ? 0 : bench::medianOf(found->second);
    }
};

// Both sides a few times before anything is timed: the first decode loads the playback's tables
// and reads the figures, and caches and kept room fill as in a running game.
void warmBothSides() {
    for (int i = 0; i < 20; ++i) {
        Korvane::KvReportInfo::s_ReportInfo.onHttpPostBack(reportReply());
        eng::AutoreleasePool::instance().drain();
        rapidjson::Document doc;
        doc.Parse(largeReply().c_str(), largeReply().size());
        benchmark::DoNotOptimize(doc.HasParseError());
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    useSampleAssets();
    warmBothSides();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double decode = reporter.median("BM_ReportDecode");
    const double rapid = reporter.median("BM_RapidJsonEnvelope");
    std::printf("report of %zu bytes, medians of the runs: decode %.1f us, RapidJSON parse %.1f us\n",
                largeReply().size(), decode, rapid);
    if (rapid > 0) std::printf("ratio report / parse: %.2f\n", decode / rapid);
    benchmark::Shutdown();
    return 0;
}
