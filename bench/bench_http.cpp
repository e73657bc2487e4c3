// Round trip of one request through the request channel (queue, worker thread, per-frame poll,
// envelope) against a bare libcurl POST of the same body to the same game-server stand-in on one handle
// that keeps its connection, in the same run: once on a quiet machine and once with a thread spinning on
// every core but one. After a warm-up of both, the two sides take turns in rows of requests, so a change
// in the machine's load falls on both alike; each side's median request is reported, the channel's
// ending when the reply reaches its delegate. Frames are stepped back to back, so the channel's time
// excludes the wait for the next 1/60 s frame that a real run adds.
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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Korvane;

const char* const kReply =
    "{\"state\":\"1\",\"build|upbuildlv\":{\"id\":3,\"lv\":4,\"end_time\":1700000600}}";
const char* const kQuery = "&id=3";
constexpr int kWarmUp = 200;
// Requests of one side in a row; the sides take turns run by run.
constexpr int kRun = 100;

devserver::GameServer& server() {
    static devserver::GameServer* s = [] {
        auto* created = new devserver::GameServer();
        if (!created->start()) std::fprintf(stderr, "bench_http: stand-in did not start\n");
        created->setDefaultReply("build/upBuildLv", devserver::GameReply::json(kReply));
        return created;
    }();
    return *s;
}

// Notes when the reply reaches the delegate: the request's round trip ends there, not with the rest of
// that frame's drawing.
struct Counter : KvHttpPost1Delegate {
    void onHttpPostBack(PostInfo* info) override {
        at = std::chrono::steady_clock::now();
        ++done;
        ok = info->status == PostInfo::Success;
    }
    std::chrono::steady_clock::time_point at;
    int done = 0;
    bool ok = false;
};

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

// One thread spinning on every core but one while it lives.
class BusyMachine {
public:
    BusyMachine() {
        unsigned cores = std::thread::hardware_concurrency();
        for (unsigned i = 1; i < cores; ++i)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyMachine() {
        m_stop = true;
        for (std::thread& t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double elapsedUs(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point end) {
    return std::chrono::duration<double, std::micro>(end - start).count();
}

struct Medians {
    double channel = 0;
    double bare = 0;
};
std::map<bool, Medians>& results() {
    static std::map<bool, Medians> r;
    return r;
}

// Each iteration runs a row of bare reused-handle POSTs, then a row of channel round trips.
void BM_RoundTrips(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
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
    auto channelTrip = [&] {
        int before = counter.done;
        channel->postToUrl(&counter, 56, kQuery, nullptr, "", true, true, true);
        while (counter.done == before)
            director->step(1.0f / 60);
        return counter.ok;
    };

    curl_global_init(CURL_GLOBAL_ALL);
    std::string url = "http://" + server().host() + "/index.php?c=build&a=upBuildLv";
    std::string body = "v=nmjson&sess_id=bench&u=7&vf=vf" + std::string(kQuery);
    CURL* handle = curl_easy_init();
    std::string reply;
    preparePost(handle, url, body, reply);
    auto bareTrip = [&] {
        reply.clear();
        return curl_easy_perform(handle) == CURLE_OK;
    };

    std::unique_ptr<BusyMachine> load;
    if (busy) load.reset(new BusyMachine());
    for (int i = 0; i < kWarmUp; ++i)
        if (!bareTrip() || !channelTrip()) state.SkipWithError("warm-up request failed");

    std::vector<double> channelUs;
    std::vector<double> bareUs;
    for (auto _ : state) {
        for (int i = 0; i < kRun; ++i) {
            auto start = std::chrono::steady_clock::now();
            if (!bareTrip()) state.SkipWithError("request failed");
            bareUs.push_back(elapsedUs(start, std::chrono::steady_clock::now()));
        }
        for (int i = 0; i < kRun; ++i) {
            auto start = std::chrono::steady_clock::now();
            if (!channelTrip()) state.SkipWithError("request failed");
            channelUs.push_back(elapsedUs(start, counter.at));
        }
    }
    load.reset();
    curl_easy_cleanup(handle);
    channel->destroy(&counter);

    Medians m{median(channelUs), median(bareUs)};
    results()[busy] = m;
    state.counters["channel_us"] = m.channel;
    state.counters["bare_reused_us"] = m.bare;
    state.counters["ratio"] = m.bare > 0 ? m.channel / m.bare : 0;
}

BENCHMARK(BM_RoundTrips)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [busy, m] : results()) {
        const char* when = busy ? ", busy" : "";
        std::printf("\nmedian request%s: channel %.1f us, bare libcurl POST on a reused handle %.1f us\n",
                    when, m.channel, m.bare);
        if (m.bare > 0) std::printf("ratio channel / bare reused%s: %.2f\n", when, m.channel / m.bare);
    }
    server().stop();
    benchmark::Shutdown();
    return 0;
}
