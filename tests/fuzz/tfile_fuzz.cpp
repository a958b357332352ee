// Feeds arbitrary bytes to every reader of the binary file, on disk and in the in-memory drive.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "base/tfile.h"
#include "base/vector.h"
#include "storage/database.h"
#include "storage/ram_drive.h"
#include "support/log_nowhere.h"
#include "support/memory_file.h"

namespace {

// Static, so both readers share one buffer and its contents carry over between steps and inputs.
// It holds exactly kMaxBlockSize bytes, fewer than the largest count ReadAll asks for.
std::uint8_t blockBuffer[kv::kMaxBlockSize];

// Runs the readers that the operation bytes choose, until the operations run out.
void ReadAll(kv::TFile& f, FuzzedDataProvider& ops) {
    // Kept outside the loop so that a string one step reads is still there for a later step, such
    // as the comma splitter in case 15.
    std::string text;
    // Each step uses up at least one operation byte, so the loop ends even without the cap; the
    // cap of 200 bounds the work for one input.
    for (int step = 0; step < 200 && ops.remaining_bytes() > 0; ++step) {
        // The try sits inside the loop so that a range error ends only its own step and the next
        // one goes on with the same file. Any other exception leaves ReadAll and ends the run as a
        // finding.
        try {
            // One byte is reduced modulo 24 to choose the case: 23 gives case 23, 24 gives case 0
            // again. The upper bound has to grow with every case added, or the new case is never
            // reached.
            switch (ops.ConsumeIntegralInRange(0, 23)) {
                case 0: {
                    std::uint8_t v;
                    f.GetByte(v);
                    break;
                }
                case 1:
                    f.GetVersionsNummer();
                    break;
                case 2: {
                    char v;
                    f.GetAnsiChar(v);
                    break;
                }
                case 3: {
                    bool v;
                    f.GetBool(v);
                    break;
                }
                case 4: {
                    std::uint16_t v;
                    f.GetWord(v);
                    break;
                }
                case 5: {
                    std::int32_t v;
                    f.GetInteger(v);
                    break;
                }
                case 6: {
                    std::uint32_t v;
                    f.GetCardinal(v);
                    break;
                }
                case 7: {
                    float v;
                    f.GetSingle(v);
                    break;
                }
                case 8: {
                    double v;
                    f.GetDouble(v);
                    break;
                }
                case 9:
                    // The count goes ten below zero and ten above the buffer's size, so GetBlock
                    // itself has to turn down what does not fit.
                    f.GetBlock(blockBuffer, ops.ConsumeIntegralInRange(-10, kv::kMaxBlockSize + 10));
                    break;
                case 10:
                    f.GetShortString(text, ops.ConsumeIntegralInRange(0, 300));
                    break;
                case 11:
                    f.GetShortStringBytes(text, ops.ConsumeIntegralInRange(0, 255));
                    break;
                case 12:
                    f.GetAnsiString(text);
                    break;
                case 13:
                    f.GetUnicodeString(text);
                    break;
                case 14:
                    f.GetCSVValue(text);
                    break;
                case 15: {
                    // The splitter gets a copy because text is also its destination; passing text
                    // twice would make source and result the same string.
                    std::string line = text;
                    kv::TFile::GetCSVValueKomma(line, text);
                    break;
                }
                case 16: {
                    std::int32_t v;
                    f.LoadEnumBlock(ops.ConsumeIntegral<std::uint8_t>(), 78, v);
                    break;
                }
                case 17:
                    // Positions before the start and, for short contents, past the end are asked
                    // for on purpose.
                    f.SeekTo(ops.ConsumeIntegralInRange(-5, 5000));
                    break;
                case 18:
                    f.IsEOF();
                    break;
                case 19: {
                    kv::TVector v;
                    kv::LoadVector(f, v);
                    break;
                }
                case 20: {
                    kv::T3DObject o;
                    kv::Load3DObject(f, o);
                    break;
                }
                case 21:
                    kv::KameraSlotsLoad(f);
                    break;
                case 22: {
                    kv::TLiRe v;
                    kv::LoadLiRe(f, v);
                    break;
                }
                case 23: {
                    kv::TThingObjects v;
                    kv::LoadThingObjects(f, v);
                    break;
                }
            }
        } catch (const kv::ERangeError&) {
            // A CSV value above 255 characters is a range error by design.
        }
    }
}

}  // namespace

// The log is sent nowhere: no input's lines reach a file or the terminal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::test::SendLogNowhere();
    return 0;
}

// Splits the input into operations and file contents, then runs the same operations over the same
// contents through both readers, so that each meets every input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    // FuzzedDataProvider takes integers from the end of the input, so its last two bytes give the
    // length: 1000 becomes 488. ConsumeBytes then takes from the front and returns fewer when the
    // input is shorter, which leaves the contents empty.
    const std::uint16_t opsLength = provider.ConsumeIntegral<std::uint16_t>() % 512;
    std::vector<std::uint8_t> opBytes = provider.ConsumeBytes<std::uint8_t>(opsLength);
    const std::vector<std::uint8_t> content = provider.ConsumeRemainingBytes<std::uint8_t>();

    // The disk reader works on a file in memory under a file name, so that no run leaves a file behind.
    static const kv::test::MemoryFile diskFile("kv-tfile-fuzz");
    const std::string diskName = diskFile.Name();
    {
        kv::TFile w;
        if (!w.OpenFileForWrite(diskName) ||
            !w.PutBlock(content.data(), static_cast<std::int32_t>(content.size())) || !w.CloseFile())
            return 0;
    }
    {
        kv::TFile f;
        if (f.OpenFileForRead(diskName)) {
            // A fresh provider over opBytes starts the sequence from its beginning; the in-memory
            // pass makes its own for the same reason.
            FuzzedDataProvider ops(opBytes.data(), opBytes.size());
            ReadAll(f, ops);
            f.CloseFile();
        }
    }

    if (!kv::RamDrive) kv::RamDriveModuleInit();
    {
        kv::TFile_RAM w;
        w.OpenFileForWrite("fuzz.undo", true);
        w.PutBlock(content.data(), static_cast<std::int32_t>(content.size()));
        w.CloseFile();
        kv::TFile_RAM f;
        if (f.OpenFileForRead("fuzz.undo", true)) {
            FuzzedDataProvider ops(opBytes.data(), opBytes.size());
            ReadAll(f, ops);
            f.SeekToBegin();
            // Goes on with the operations the first pass left, so it has work only when that pass
            // stopped at its cap: 450 one-byte operations give 200, then 200 more from the
            // beginning of the file, and 50 stay unused.
            ReadAll(f, ops);
            f.CloseFile();
        }
    }
    return 0;
}
