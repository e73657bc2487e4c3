// Decode throughput of a large battle report through the report model, against RapidJSON parsing
// the same reply text (envelope and nested report, the compact texts left as strings) in the same
// run. Prints both and the ratio.
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/TestKit.h"
#include "frame/net/PostInfo.h"
#include "model/KvReportInfo.h"
#include "tests/model/ReportSample.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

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

void BM_ReportDecode(benchmark::State& state) {
    useSampleAssets();
    Korvane::PostInfo* info = Korvane::PostInfo::create();
    info->retain();
    info->cmdId = 104;
    info->status = Korvane::PostInfo::Success;
    info->reply = largeReply();
    for (auto _ : state) {
        Korvane::KvReportInfo::s_ReportInfo.onHttpPostBack(info);
        eng::AutoreleasePool::instance().drain();
    }
    benchmark::DoNotOptimize(Korvane::KvReportInfo::s_ReportInfo.getRounds().size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * largeReply().size());
    info->release();
}
BENCHMARK(BM_ReportDecode)->Unit(benchmark::kMicrosecond);

void BM_RapidJsonEnvelope(benchmark::State& state) {
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(largeReply().c_str(), largeReply().size());
        benchmark::DoNotOptimize(doc.HasParseError());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * largeReply().size());
}
BENCHMARK(BM_RapidJsonEnvelope)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0) perIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double decode = reporter.perIteration["BM_ReportDecode"];
    const double rapid = reporter.perIteration["BM_RapidJsonEnvelope"];
    std::printf("report of %zu bytes: decode %.1f us, RapidJSON parse %.1f us", largeReply().size(), decode,
                rapid);
    if (rapid > 0) std::printf(", ratio %.1f", decode / rapid);
    std::printf("\n");
    benchmark::Shutdown();
    return 0;
}
