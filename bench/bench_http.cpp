// Round trip of one request through the request channel (queue, worker thread, per-frame poll,
// envelope) against a bare libcurl POST of the same body to the same game-server stand-in (a fresh
// handle each time, and one handle that keeps its connection), in the same run. Frames are stepped back to
// back, so the channel's time excludes the wait for the next 1/60 s frame that a real run adds. Prints both
// times and the ratio.
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "frame/net/PostInfo.h"
#include "model/SetFile.h"
#include "model/UserData.h"

#include "GameServer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using namespace Korvane;

const char* const kReply =
    "{\"state\":\"1\",\"build|upbuildlv\":{\"id\":3,\"lv\":4,\"end_time\":1700000600}}";
const char* const kQuery = "&id=3";

devserver::GameServer& server() {
    static devserver::GameServer* s = [] {
        auto* created = new devserver::GameServer();
        if (!created->start()) std::fprintf(stderr, "bench_http: stand-in did not start\n");
        created->setDefaultReply("build/upBuildLv", devserver::GameReply::json(kReply));
        return created;
    }();
    return *s;
}

struct Counter : KvHttpPost1Delegate {
    void onHttpPostBack(PostInfo* info) override {
        ++done;
        ok = info->status == PostInfo::Success;
    }
    int done = 0;
    bool ok = false;
};

void BM_ChannelRoundTrip(benchmark::State& state) {
    eng::FileUtils::instance()->setAssetsRoot(std::string(KV_SOURCE_DIR) + "/assets");
    eng::FileUtils::instance()->setSearchPaths({"iphone"});
    eng::Director* director = eng::Director::instance();
    director->reset();
    director->runWithScene(eng::Scene::create());
    SetFile::instance()->domin = server().host();
    UserData::instance()->setUid(7);
    UserData::instance()->setSessId("bench");
    UserData::instance()->setVerify("vf");
    KvHttpPost1* channel = KvHttpPost1::instance();
    Counter counter;
    double frames = 0;
    for (auto _ : state) {
        int before = counter.done;
        channel->postToUrl(&counter, 56, kQuery, nullptr, "", true, true, true);
        while (counter.done == before) {
            director->step(1.0f / 60);
            ++frames;
        }
        if (!counter.ok) state.SkipWithError("request failed");
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    channel->destroy(&counter);
}

size_t collect(void* bytes, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(static_cast<char*>(bytes), size * count);
    return size * count;
}

void BM_BareCurlPost(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_ALL);
    std::string url = "http://" + server().host() + "/index.php?c=build&a=upBuildLv";
    std::string body = "v=nmjson&sess_id=bench&u=7&vf=vf" + std::string(kQuery);
    for (auto _ : state) {
        // A fresh handle each time, as the channel takes one per request.
        CURL* handle = curl_easy_init();
        std::string reply;
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
        if (curl_easy_perform(handle) != CURLE_OK) state.SkipWithError("request failed");
        curl_easy_cleanup(handle);
    }
}

// One handle kept for the whole run, so every POST after the first reuses its kept-alive connection.
void BM_BareCurlPostReused(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_ALL);
    std::string url = "http://" + server().host() + "/index.php?c=build&a=upBuildLv";
    std::string body = "v=nmjson&sess_id=bench&u=7&vf=vf" + std::string(kQuery);
    CURL* handle = curl_easy_init();
    std::string reply;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
    for (auto _ : state) {
        reply.clear();
        if (curl_easy_perform(handle) != CURLE_OK) state.SkipWithError("request failed");
    }
    curl_easy_cleanup(handle);
}

BENCHMARK(BM_ChannelRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCurlPost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCurlPostReused)->Unit(benchmark::kMicrosecond);

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0)
                microseconds[run.benchmark_name()] = run.real_accumulated_time * 1e6 / run.iterations;
    }
    std::map<std::string, double> microseconds;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double channel = reporter.microseconds["BM_ChannelRoundTrip"];
    double bare = reporter.microseconds["BM_BareCurlPost"];
    double reused = reporter.microseconds["BM_BareCurlPostReused"];
    std::printf(
        "\nchannel round trip: %.1f us\nbare libcurl POST, fresh handle:  %.1f us\nbare libcurl POST, "
        "reused handle: %.1f us\n",
        channel, bare, reused);
    if (bare > 0) std::printf("ratio channel / bare fresh: %.2f\n", channel / bare);
    if (reused > 0) std::printf("ratio channel / bare reused: %.2f\n", channel / reused);
    server().stop();
    benchmark::Shutdown();
    return 0;
}
