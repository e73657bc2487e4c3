// Chat frames encoded (writer) and decoded (reader and chat decoder) per second, against a plain
// memcpy of the same bytes in and out, in the same run; prints the ratio at the end.
#include "engine/AutoreleasePool.h"
#include "frame/net/KvNetDataReader.h"
#include "frame/net/KvNetDataWriter.h"
#include "frame/net/tagPKT_CHAT_ACK.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace Korvane;

namespace {

const std::string kText(64, 'c');

std::vector<unsigned char> sampleFrame() {
    KvNetDataWriter* w = KvNetDataWriter::getPooledWriter(8);
    w->writeInt(1001);
    w->writeInt(1);
    w->writeUShort(0);
    w->writeUShort(static_cast<unsigned short>(kText.size()));
    w->writeString(kText.c_str());
    w->dataComplete();
    std::vector<unsigned char> bytes(w->getData(), w->getData() + w->getLength());
    eng::AutoreleasePool::instance().drain();
    return bytes;
}

void BM_PacketCodec(benchmark::State& state) {
    KvNetDataReader* reader = KvNetDataReader::getPooledReader();
    for (auto _ : state) {
        KvNetDataWriter* w = KvNetDataWriter::getPooledWriter(8);
        w->writeInt(1001);
        w->writeInt(1);
        w->writeUShort(0);
        w->writeUShort(static_cast<unsigned short>(kText.size()));
        w->writeString(kText.c_str());
        w->dataComplete();
        reader->initWithData(w->getData() + 2, static_cast<unsigned short>(w->getLength() - 2));
        tagPKT_CHAT_ACK ack;
        benchmark::DoNotOptimize(ack.decode(*reader));
        benchmark::DoNotOptimize(ack.text[0]);
        eng::AutoreleasePool::instance().drain();
    }
    reader->release();
    state.SetItemsProcessed(state.iterations());
}

void BM_Memcpy(benchmark::State& state) {
    std::vector<unsigned char> frame = sampleFrame();
    std::vector<unsigned char> out(frame.size()), back(frame.size());
    for (auto _ : state) {
        std::memcpy(out.data(), frame.data(), frame.size());
        benchmark::ClobberMemory();
        std::memcpy(back.data(), out.data() + 2, frame.size() - 2);
        benchmark::DoNotOptimize(back.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PacketCodec);
BENCHMARK(BM_Memcpy);

// Keeps the frames-per-second figure of each run so the ratio can be printed after both.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("items_per_second");
            if (it != run.counters.end()) rates[run.benchmark_name()] = it->second.value;
        }
    }
    std::map<std::string, double> rates;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double codec = reporter.rates["BM_PacketCodec"];
    double copy = reporter.rates["BM_Memcpy"];
    if (codec > 0 && copy > 0)
        std::printf("frames per second: codec %.0f, memcpy %.0f; codec takes %.1fx the time of memcpy\n",
                    codec, copy, copy / codec);
    benchmark::Shutdown();
    return 0;
}
