// Chat frames encoded and decoded per second, against a plain memcpy of the same bytes in and out, in the
// same run. The codec side is the real path: a chat line written into a pooled writer as the chat
// monitor writes it, and the same frame decoded from a pooled reader whose room holds it as the receive
// loop's socket read leaves it there (that copy is the kernel's, outside both sides, as it is outside
// memcpy's). Each side runs several times after a warm-up; the medians give the ratio.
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

// The chat line as KvNetMonitor::onChat writes it.
KvNetDataWriter* chatFrame() {
    KvNetDataWriter* w = KvNetDataWriter::getPooledWriter(8);
    w->writeInt(1001);
    w->writeInt(1);
    w->writeUShort(0);
    w->writeUShort(static_cast<unsigned short>(kText.size()));
    w->writeBytes(kText.data(), kText.size());
    w->dataComplete();
    return w;
}

std::vector<unsigned char> sampleFrame() {
    KvNetDataWriter* w = chatFrame();
    std::vector<unsigned char> bytes(w->getData(), w->getData() + w->getLength());
    w->release();
    return bytes;
}

void BM_PacketCodec(benchmark::State& state) {
    const std::vector<unsigned char> frame = sampleFrame();
    const auto body = static_cast<unsigned short>(frame.size() - 2);
    KvNetDataReader* reader = KvNetDataReader::getPooledReader();
    unsigned char* room = reader->receiveRoom(body);
    std::memcpy(room, frame.data() + 2, body);
    for (auto _ : state) {
        KvNetDataWriter* w = chatFrame();
        benchmark::DoNotOptimize(w->getData());
        reader->initWithData(room, body);
        tagPKT_CHAT_ACK ack;
        benchmark::DoNotOptimize(ack.decode(*reader));
        benchmark::DoNotOptimize(ack.text[0]);
        w->release();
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

BENCHMARK(BM_PacketCodec)->MinWarmUpTime(0.2)->Repetitions(9);
BENCHMARK(BM_Memcpy)->MinWarmUpTime(0.2)->Repetitions(9);

// Keeps each benchmark's median frames per second so the ratio can be printed after both.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            auto it = run.counters.find("items_per_second");
            if (it != run.counters.end()) rates[run.run_name.function_name] = it->second.value;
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
    if (codec > 0 && copy > 0) {
        std::printf("median frames per second: codec %.0f, memcpy %.0f\n", codec, copy);
        std::printf("ratio codec / memcpy: %.2f\n", copy / codec);
    }
    benchmark::Shutdown();
    return 0;
}
