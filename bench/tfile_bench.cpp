// Throughput of the byte-wise file layer: an undo snapshot written to and read from the RAM drive and disk.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "storage/ram_drive.h"

namespace {

// About the size of a plan with a few dozen elements.
constexpr int kRecords = 20000;

bool WriteSnapshot(kv::TFile_RAM& f) {
    for (int i = 0; i < kRecords; ++i)
        if (!f.PutByte(1) || !f.PutInteger(i) || !f.PutSingle(i * 0.5f) || !f.PutShortString("Schrank"))
            return false;
    return true;
}

bool ReadSnapshot(kv::TFile_RAM& f) {
    std::uint8_t v;
    std::int32_t n;
    float s;
    std::string text;
    for (int i = 0; i < kRecords; ++i)
        if (!f.GetByte(v) || !f.GetInteger(n) || !f.GetSingle(s) || !f.GetShortString(text)) return false;
    return true;
}

void RoundTrip(benchmark::State& state, bool inRam) {
    if (!kv::RamDrive) kv::RamDriveModuleInit();
    const std::string name = inRam ? "1.undo" : "/tmp/kv-bench-snapshot.bin";
    for (auto _ : state) {
        kv::TFile_RAM w;
        if (!w.OpenFileForWrite(name, inRam) || !WriteSnapshot(w) || !w.CloseFile())
            state.SkipWithError("write");
        kv::TFile_RAM r;
        if (!r.OpenFileForRead(name, inRam) || !ReadSnapshot(r) || !r.CloseFile())
            state.SkipWithError("read");
    }
    state.SetBytesProcessed(state.iterations() * kRecords * 17);
    if (!inRam) std::remove(name.c_str());
}

void BM_SnapshotRam(benchmark::State& state) {
    RoundTrip(state, true);
}
void BM_SnapshotDisk(benchmark::State& state) {
    RoundTrip(state, false);
}
BENCHMARK(BM_SnapshotRam);
BENCHMARK(BM_SnapshotDisk);

}  // namespace
