// The game's JSON reader against RapidJSON on the same replies (a few KB to a few hundred KB, made
// here the way the game server writes them). The reader is shallow, so it is measured twice: the
// top level only (what the reply envelope does) and every nested text parsed again (a full walk, the
// fair match for a DOM parse). Both sides are warmed first; each runs several times and the median
// throughput of its runs is compared. Prints MB/s for each and the ratios at the end.
#include "frame/KvJsonParser.h"

#include "engine/AutoreleasePool.h"

#include "MedianOf.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using Korvane::KvJsonParser;
using Korvane::KvString;

namespace {

std::string building(int i) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "{\"id\":\"%d\",\"b_id\":\"%d\",\"lv\":\"%d\",\"x\":%d,\"y\":%d,\"state\":\"%d\","
                  "\"end_time\":\"%d\",\"name\":\"\\u5175\\u8425%d\",\"output\":[%d,%d,%d],\"queue\":[],"
                  "\"desc\":\"build \\\"fast\\\" here\"}",
                  i, 1000 + i % 40, 1 + i % 30, 10 + i % 50, 20 + i % 45, i % 3, 1700000000 + i * 37, i, i,
                  i * 2, i * 3);
    return text;
}

std::string general(int i) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "{\"g_id\":%d,\"name\":\"\\u5f20\\u98de%d\",\"lv\":%d,\"exp\":%d,\"soul\":\"1|2|3,4|5\","
                  "\"equip\":{\"1\":\"%d\",\"2\":\"%d\",\"3\":\"0\"},\"skills\":[\"%d\",\"%d\"],\"star\":%d}",
                  200 + i, i, 1 + i % 80, i * 113, 5000 + i, 6000 + i, 300 + i % 7, 400 + i % 9, i % 6);
    return text;
}

// A reply of about `bytes` bytes: the envelope, the player summary and lists of records.
std::string makeReply(std::size_t bytes) {
    std::string reply =
        "{\"state\":1,\"reportMsg\":\"\",\"args\":[],"
        "\"main|getinterface\":{\"name\":\"\\u738b\\u8005\",\"union_id\":\"12\",\"country\":\"2\","
        "\"vip_money\":\"1200\",\"vip_lv\":\"3\",\"lv\":\"17\",\"civy\":\"9000\",\"boom\":\"321\","
        "\"action\":\"150\",\"action_time\":\"1700000000\",\"officer\":\"5\",\"wage\":\"1\"},"
        "\"Errand|upCurErrandInfo\":{\"id\":\"205001\",\"state\":\"1\",\"num\":\"0\"},";
    std::string builds = "\"build|getbuildlist\":[";
    std::string generals = "\"general|getlist\":[";
    for (int i = 0; reply.size() + builds.size() + generals.size() < bytes; ++i) {
        builds += (i ? "," : "") + building(i);
        generals += (i ? "," : "") + general(i);
    }
    return reply + builds + "]," + generals + "]}";
}

const std::vector<std::string>& corpus() {
    static const std::vector<std::string> replies = {makeReply(4 << 10), makeReply(40 << 10),
                                                     makeReply(400 << 10)};
    return replies;
}

std::size_t corpusBytes() {
    std::size_t total = 0;
    for (const std::string& reply : corpus())
        total += reply.size();
    return total;
}

void walk(KvString* text, std::size_t& count);

void walkValue(KvString* value, std::size_t& count) {
    ++count;
    const std::string& s = value->m_text;
    if (!s.empty() && (s[0] == '{' || s[0] == '[')) walk(value, count);
}

void walk(KvString* text, std::size_t& count) {
    if (text->m_text[0] == '{') {
        for (const auto& member : *KvJsonParser::readJsonObject(text))
            walkValue(static_cast<KvString*>(member.second), count);
    } else {
        for (eng::Ref* element : *KvJsonParser::readJsonArray(text))
            walkValue(static_cast<KvString*>(element), count);
    }
}

void BM_KvJsonTopLevel(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& reply : corpus()) {
            KvString text(reply);
            benchmark::DoNotOptimize(KvJsonParser::readJsonObject(&text)->count());
        }
        eng::AutoreleasePool::instance().drain();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpusBytes()));
}

void BM_KvJsonFullWalk(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t count = 0;
        for (const std::string& reply : corpus()) {
            KvString text(reply);
            walk(&text, count);
            eng::AutoreleasePool::instance().drain();
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpusBytes()));
}

void BM_RapidJson(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& reply : corpus()) {
            rapidjson::Document document;
            document.Parse(reply.c_str(), reply.size());
            if (document.HasParseError()) {
                state.SkipWithError("the corpus is not valid JSON");
                return;
            }
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpusBytes()));
}

constexpr int kRuns = 9;

BENCHMARK(BM_KvJsonTopLevel)->Repetitions(kRuns);
BENCHMARK(BM_KvJsonFullWalk)->Repetitions(kRuns);
BENCHMARK(BM_RapidJson)->Repetitions(kRuns);

// Keeps every run's throughput, by benchmark, for the medians.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            auto found = run.counters.find("bytes_per_second");
            if (found != run.counters.end())
                mbPerSecond[run.run_name.function_name].push_back(found->second.value / 1e6);
        }
    }
    double median(const std::string& name) const {
        auto found = mbPerSecond.find(name);
        return found == mbPerSecond.end() ? 0 : bench::medianOf(found->second);
    }
    std::map<std::string, std::vector<double>> mbPerSecond;
};

// Both readers over the corpus a few times before anything is timed: caches, the allocator's and
// the reader's own kept room, as in a running game.
void warmBothSides() {
    for (int i = 0; i < 20; ++i) {
        std::size_t count = 0;
        for (const std::string& reply : corpus()) {
            {
                KvString text(reply);
                walk(&text, count);
            }
            eng::AutoreleasePool::instance().drain();
            rapidjson::Document document;
            document.Parse(reply.c_str(), reply.size());
        }
        benchmark::DoNotOptimize(count);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    warmBothSides();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double top = reporter.median("BM_KvJsonTopLevel");
    const double full = reporter.median("BM_KvJsonFullWalk");
    const double rapid = reporter.median("BM_RapidJson");
    std::printf("\ncorpus: %zu replies, %zu bytes; medians of the runs\n", corpus().size(), corpusBytes());
    std::printf("KvJsonParser top level: %.1f MB/s\nKvJsonParser full walk: %.1f MB/s\nRapidJSON DOM:        "
                "  %.1f MB/s\n",
                top, full, rapid);
    if (rapid > 0) {
        // Our speed over RapidJSON's.
        std::printf("ratio top level: %.2f\n", top / rapid);
        std::printf("ratio full walk: %.2f\n", full / rapid);
    }
    benchmark::Shutdown();
    return 0;
}
