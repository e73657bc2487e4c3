// Round trip of one request through the request channel (queue, worker thread, per-frame poll,
// envelope) against a bare libcurl POST of the same body to the same game-server stand-in (a fresh
// handle each time, and one handle that keeps its connection), in the same run; and against the floor
// the channel's rules set (a handle of each request's own that shares the kept-alive connection, with
// and without a thread of its own). Frames are stepped back to back, so the channel's time excludes the
// wait for the next 1/60 s frame that a real run adds. Prints the times and the ratios.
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
#include <thread>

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

// The same POST the channel sends, its reply collected into reply.
void preparePost(CURL* handle, const std::string& url, const std::string& body, std::string& reply) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
}

void BM_BareCurlPost(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_ALL);
    std::string url = "http://" + server().host() + "/index.php?c=build&a=upBuildLv";
    std::string body = "v=nmjson&sess_id=bench&u=7&vf=vf" + std::string(kQuery);
    for (auto _ : state) {
        // A fresh handle each time, as the channel takes one per request.
        CURL* handle = curl_easy_init();
        std::string reply;
        preparePost(handle, url, body, reply);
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
    preparePost(handle, url, body, reply);
    for (auto _ : state) {
        reply.clear();
        if (curl_easy_perform(handle) != CURLE_OK) state.SkipWithError("request failed");
    }
    curl_easy_cleanup(handle);
}

// What the channel's own rules cost before any of its code runs: each request takes a handle of its
// own (so an abandoned transfer cannot write into the next) that shares the kept-alive connection,
// and, with a thread, runs on a worker thread of its own.
void bareSharedPost(benchmark::State& state, bool ownThread) {
    curl_global_init(CURL_GLOBAL_ALL);
    std::string url = "http://" + server().host() + "/index.php?c=build&a=upBuildLv";
    std::string body = "v=nmjson&sess_id=bench&u=7&vf=vf" + std::string(kQuery);
    CURLSH* share = curl_share_init();
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    auto post = [&] {
        CURL* handle = curl_easy_init();
        std::string reply;
        curl_easy_setopt(handle, CURLOPT_SHARE, share);
        preparePost(handle, url, body, reply);
        const bool ok = curl_easy_perform(handle) == CURLE_OK;
        curl_easy_cleanup(handle);
        return ok;
    };
    for (auto _ : state) {
        bool ok = false;
        if (ownThread) {
            std::thread worker([&] { ok = post(); });
            worker.join();
        } else {
            ok = post();
        }
        if (!ok) state.SkipWithError("request failed");
    }
    curl_share_cleanup(share);
}

void BM_BareCurlPostSharedHandle(benchmark::State& state) {
    bareSharedPost(state, false);
}

void BM_BareCurlPostSharedThread(benchmark::State& state) {
    bareSharedPost(state, true);
}

BENCHMARK(BM_ChannelRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCurlPost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCurlPostReused)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCurlPostSharedHandle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCurlPostSharedThread)->Unit(benchmark::kMicrosecond);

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
    double sharedHandle = reporter.microseconds["BM_BareCurlPostSharedHandle"];
    double sharedThread = reporter.microseconds["BM_BareCurlPostSharedThread"];
    std::printf(
        "\nchannel round trip: %.1f us\nbare libcurl POST, fresh handle:  %.1f us\nbare libcurl POST, "
        "reused handle: %.1f us\nbare libcurl POST, own handle sharing the connection: %.1f us\n"
        "bare libcurl POST, own handle sharing the connection, own thread: %.1f us\n",
        channel, bare, reused, sharedHandle, sharedThread);
    if (bare > 0) std::printf("ratio channel / bare fresh: %.2f\n", channel / bare);
    if (reused > 0) {
        std::printf("ratio own handle / bare reused: %.2f\n", sharedHandle / reused);
        std::printf("ratio own handle and thread / bare reused: %.2f\n", sharedThread / reused);
    }
    if (sharedThread > 0)
        std::printf("ratio channel / own handle and thread: %.2f\n", channel / sharedThread);
    if (reused > 0) std::printf("ratio channel / bare reused: %.2f\n", channel / reused);
    server().stop();
    benchmark::Shutdown();
    return 0;
}
