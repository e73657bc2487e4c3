// The reply envelope's scans over a hostile reply: the update-block search over a reply made of
// backslash-u escapes (linear in the reply's length), and a gzip bomb inflated up to the ceiling.
#include "frame/net/KvHttpConnection.h"
#include "frame/net/KvReplyEnvelope.h"

#include "FaultyServer.h"

#include <benchmark/benchmark.h>

#include <string>

using Korvane::KvReplyEnvelope;

static void BM_BlocksInEscapes(benchmark::State& state) {
    std::string reply = "{\"state\":\"1\",\"n\":\"";
    while (reply.size() < static_cast<std::size_t>(state.range(0)))
        reply += "\\u4e2d";
    reply += "\",\"Errand|upCurErrandInfo\":{}}";
    for (auto _ : state)
        benchmark::DoNotOptimize(KvReplyEnvelope::blocksIn(reply));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}
BENCHMARK(BM_BlocksInEscapes)->RangeMultiplier(4)->Range(100 << 10, 1600 << 10)->Complexity(benchmark::oN);

static void BM_GzipBombToTheCeiling(benchmark::State& state) {
    static const std::string bomb = devserver::FaultyServer::gzipOf("{\"a\":\"", 'a', 64u << 20, "\"}");
    for (auto _ : state) {
        std::string out;
        benchmark::DoNotOptimize(KvReplyEnvelope::inflateBounded(
            bomb.data(), bomb.size(), Korvane::KvHttpConnection::kMaxReplyBytes, out));
    }
}
BENCHMARK(BM_GzipBombToTheCeiling)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
