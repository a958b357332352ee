// The catalogue file: writing and loading every block, the after-load set-ups, and damaged files that
// fail with one log line and leave every table empty.
#include "catalogue/file/data_mem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "base/sys.h"
#include "catalogue/catalogue_hooks.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/data_mem_writer.h"
#include "catalogue/modellreihe.h"
#include "catalogue/services/catalogue_services.h"
#include "storage/rep_file.h"
#include "support/catalogue_fixture.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/platform_fakes.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using test::Bytes;

std::int32_t GetLE32(const Bytes& b, std::size_t at) {
    return le::Get<std::int32_t>(std::span<const std::uint8_t>(b), at);
}
void PutLE32(Bytes& b, std::size_t at, std::int32_t value) {
    le::Put<std::int32_t>(std::span<std::uint8_t>(b), at, value);
}

// Directory fields of a block in the file's bytes.
std::size_t EntryAt(int block) {
    return 8 + 12 * static_cast<std::size_t>(block);
}
std::size_t OffsetOf(const Bytes& b, int block) {
    return static_cast<std::size_t>(GetLE32(b, EntryAt(block)));
}
std::int32_t SizeOf(const Bytes& b, int block) {
    return GetLE32(b, EntryAt(block) + 8);
}
void SetCount(Bytes& b, int block, std::int32_t count) {
    PutLE32(b, EntryAt(block) + 4, count);
}
void SetSize(Bytes& b, int block, std::int32_t size) {
    PutLE32(b, EntryAt(block) + 8, size);
}

// Makes a block longer (filler bytes at its end) or shorter, as its directory entry then says.
void ResizeBlock(Bytes& b, int block, std::int32_t newSize) {
    const std::size_t end = OffsetOf(b, block) + static_cast<std::size_t>(SizeOf(b, block));
    const std::int32_t delta = newSize - SizeOf(b, block);
    if (delta > 0)
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(end), static_cast<std::size_t>(delta), 0xEE);
    else
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(end + delta),
                b.begin() + static_cast<std::ptrdiff_t>(end));
    SetSize(b, block, newSize);
}

using test::MarkedRow;

// Contents with rows in every table (the general table and the word pool with several) and marks in
// the fixed blocks.
std::unique_ptr<DataMemContents> SampleContents() {
    auto c = std::make_unique<DataMemContents>();
    c->Tesk3Data = {MarkedRow<TTesk3DataEntry>(1), MarkedRow<TTesk3DataEntry>(2)};
    c->Tesk3Zubehoer = {MarkedRow<TTesk3Zubehoer>(3)};
    c->DataElements = {MarkedRow<TDataElementArrayEntry>(4), MarkedRow<TDataElementArrayEntry>(5),
                       MarkedRow<TDataElementArrayEntry>(6)};
    c->DataElements[0].SetModellreihe(29);  // a series of the current range
    c->DataZub = {MarkedRow<TDataZubArrayEntry>(7)};
    c->OlvenaData = {MarkedRow<TOlvenaDataEntry>(8)};
    c->Tolva2Data = {MarkedRow<TTolva2DataEntry>(9)};
    c->PalvoZubehoer = {MarkedRow<TPalvoDataZubehoerEntry>(10)};
    c->SetData = {MarkedRow<TSetDataEntry>(11)};
    c->SonderData = {MarkedRow<TDataElementSonderEntry>(12), MarkedRow<TDataElementSonderEntry>(13)};
    c->SerienStartartikel.bytes[4 * 78] = 3;
    c->PickerMatrix.bytes.back() = 1;
    c->VerfuegbarkeitsMatrix.SetAvailable(29, 14, 141, true);
    c->Wortpool = {1, 0xFFFF, 0x1234, 7};
    // The marks otherwise stay: only what the loader asks of every file is set (sizes no builder
    // could compute with, accessory lists outside the word pool).
    for (TTesk3DataEntry& r : c->Tesk3Data) {
        for (auto set :
             {&TTesk3DataEntry::SetBreiteN, &TTesk3DataEntry::SetHoeheN, &TTesk3DataEntry::SetTiefeN,
              &TTesk3DataEntry::SetBreiteN2, &TTesk3DataEntry::SetTiefeOverride, &TTesk3DataEntry::SetBreite,
              &TTesk3DataEntry::SetBreite2, &TTesk3DataEntry::SetTiefe, &TTesk3DataEntry::SetTiefe2})
            (r.*set)(60);
        r.SetZubListeCount(0);
    }
    for (TTesk3Zubehoer& r : c->Tesk3Zubehoer) {
        for (auto set : {&TTesk3Zubehoer::SetBreiteN, &TTesk3Zubehoer::SetHoeheN, &TTesk3Zubehoer::SetTiefeN})
            (r.*set)(60);
        for (auto set : {&TTesk3Zubehoer::SetTiefe2, &TTesk3Zubehoer::SetMass, &TTesk3Zubehoer::SetMass2})
            (r.*set)(600);
    }
    for (TDataElementArrayEntry& r : c->DataElements) {
        for (auto set : {&TDataElementArrayEntry::SetBreite, &TDataElementArrayEntry::SetBreite2,
                         &TDataElementArrayEntry::SetHoehe, &TDataElementArrayEntry::SetTiefe,
                         &TDataElementArrayEntry::SetTiefe2, &TDataElementArrayEntry::SetBreiteN,
                         &TDataElementArrayEntry::SetHoeheN, &TDataElementArrayEntry::SetTiefeN})
            (r.*set)(60);
        r.SetZubListeCount(0);
    }
    for (TOlvenaDataEntry& r : c->OlvenaData) {
        for (auto set :
             {&TOlvenaDataEntry::SetBreiteN, &TOlvenaDataEntry::SetHoeheN, &TOlvenaDataEntry::SetTiefeN})
            (r.*set)(60);
        for (auto set : {&TOlvenaDataEntry::SetOffset119, &TOlvenaDataEntry::SetOffset123,
                         &TOlvenaDataEntry::SetOffset127})
            (r.*set)(-60);
    }
    for (TTolva2DataEntry& r : c->Tolva2Data)
        for (auto set : {&TTolva2DataEntry::SetBreiteN, &TTolva2DataEntry::SetHoeheN,
                         &TTolva2DataEntry::SetTiefeN, &TTolva2DataEntry::SetLaenge})
            (r.*set)(60);
    test::SortRows(c->DataElements);
    return c;
}

Bytes Build(const DataMemContents& contents) {
    Bytes bytes;
    std::string error;
    EXPECT_TRUE(BuildDataMem(contents, bytes, error)) << error;
    return bytes;
}

bool EveryTableIsEmpty() {
    return Tesk3DataArray.Count() == 0 && Tesk3ZubehoerArray.Count() == 0 && DataElementArray.Count() == 0 &&
           DataZubArray.Count() == 0 && OlvenaDataArray.Count() == 0 && Tolva2DataArray.Count() == 0 &&
           PalvoZubehoerArray.Count() == 0 && SetDataArray.Count() == 0 && SonderDataArray.Count() == 0 &&
           Wortpool.empty() && SerienStartartikel == TSerienStartartikel{} &&
           PickerMatrix == TPickerMatrix{} && VerfuegbarkeitsMatrix == TVerfuegbarkeitsMatrix{};
}

class DataMemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sys.lastText.clear();
        RepositoryFolder = (dir.Path() / "REPS").string() + "/";
        DataFileName = "Data.mem";
        std::filesystem::create_directories(dir.Path() / "REPS");
        CatalogueTablesFree();
        CatalogueHooks().ResetPickerState = [this] { ++pickerResets; };
    }
    void TearDown() override {
        CatalogueTablesFree();
        SeriesAvailability = {};
        RepositoryFolder.clear();
        DataFileName.clear();
    }
    std::string File() const { return RepositoryFolder + DataFileName; }
    void Store(const Bytes& bytes) { test::WriteFileBytes(File(), bytes); }
    // Loads a sound file, so that a failure afterwards has full tables to clear.
    void LoadSample() {
        Store(Build(*SampleContents()));
        ASSERT_TRUE(DataMemLoad());
        ASSERT_EQ(DataElementArray.Count(), 3);
        fakes.output.lines.clear();
    }

    test::HooksScope hookScope;
    test::TempDir dir;
    test::PlatformFakes fakes;
    int pickerResets = 0;
};

TEST_F(DataMemTest, EveryBlockRoundTripsAndSavesAgainByteForByte) {
    const auto contents = SampleContents();
    std::string error;
    ASSERT_TRUE(WriteDataMem(File(), *contents, error)) << error;
    ASSERT_TRUE(DataMemLoad());
    EXPECT_TRUE(fakes.output.lines.empty());

    EXPECT_EQ(Tesk3DataArray.CopyRows(), contents->Tesk3Data);
    EXPECT_EQ(Tesk3ZubehoerArray.CopyRows(), contents->Tesk3Zubehoer);
    EXPECT_EQ(DataElementArray.CopyRows(), contents->DataElements);
    EXPECT_EQ(DataZubArray.CopyRows(), contents->DataZub);
    EXPECT_EQ(OlvenaDataArray.CopyRows(), contents->OlvenaData);
    EXPECT_EQ(Tolva2DataArray.CopyRows(), contents->Tolva2Data);
    EXPECT_EQ(PalvoZubehoerArray.CopyRows(), contents->PalvoZubehoer);
    EXPECT_EQ(SetDataArray.CopyRows(), contents->SetData);
    EXPECT_EQ(SonderDataArray.CopyRows(), contents->SonderData);
    EXPECT_EQ(SerienStartartikel.Startartikel(78), 3);
    EXPECT_TRUE(PickerMatrix.Listed(78, 11, 70));
    EXPECT_TRUE(VerfuegbarkeitsMatrix.Available(29, 14, 141));
    EXPECT_EQ(VerfuegbarkeitsMatrix.Count(), 3) << "block 11 starts with block 2's row count";
    EXPECT_EQ(Wortpool, (std::vector<std::uint16_t>{1, 0xFFFF, 0x1234, 7}));
    EXPECT_EQ(DataElementArray[3].Modellnummer(), contents->DataElements[2].Modellnummer());

    // The writer stores the rows at the directory's offsets: a table read back writes the same file.
    auto again = std::make_unique<DataMemContents>();
    DataMemContentsFromTables(*again);
    EXPECT_EQ(Build(*again), test::ReadFileBytes(File()));
}

// The loaded rows are the planner's own: a row changed in the tables leaves the file as it was, a copy of a
// table owns its rows, and the tables keep their rows after the file is replaced or removed.
TEST_F(DataMemTest, LoadedRowsBelongToThePlannerNotToTheFile) {
    LoadSample();
    const Bytes file = test::ReadFileBytes(File());
    const std::string stored(DataElementArray[1].Modellnummer());

    DataElementArray[1].SetModellnummer("GEAENDERT");
    EXPECT_EQ(DataElementArray[1].Modellnummer(), "GEAENDERT");
    EXPECT_EQ(test::ReadFileBytes(File()), file) << "a change in the tables never reaches the file";

    TDataElementTable copy = DataElementArray;
    copy[1].SetModellnummer("KOPIE");
    EXPECT_EQ(DataElementArray[1].Modellnummer(), "GEAENDERT") << "a copy changes only itself";

    auto other = SampleContents();
    other->DataElements[1].SetModellnummer("NEU");
    std::string error;
    ASSERT_TRUE(WriteDataMem(File(), *other, error)) << error;
    EXPECT_EQ(DataElementArray[2].Modellnummer(), SampleContents()->DataElements[1].Modellnummer())
        << "the file replaced on disk does not change the loaded rows";
    std::filesystem::remove(File());
    EXPECT_EQ(DataElementArray[3].Modellnummer(), SampleContents()->DataElements[2].Modellnummer());

    ASSERT_TRUE(WriteDataMem(File(), *SampleContents(), error)) << error;
    ASSERT_TRUE(DataMemLoad());
    EXPECT_EQ(DataElementArray[1].Modellnummer(), stored) << "a reload reads the file's rows";
}

// Every row and block the tables hold, as the catalogue file they would write.
Bytes TablesAsFile() {
    auto contents = std::make_unique<DataMemContents>();
    DataMemContentsFromTables(*contents);
    return Build(*contents);
}

// A catalogue copied over the loaded one in place (as cp does: the same file, truncated and written anew)
// with other rows and one row more, then cut short: the planner keeps every row it read, and reading a
// row never ends it.
TEST_F(DataMemTest, AFileOverwrittenInPlaceOrCutShortChangesNoLoadedRow) {
    LoadSample();
    const Bytes loaded = TablesAsFile();
    ASSERT_EQ(loaded, test::ReadFileBytes(File()));

    auto other = SampleContents();
    for (TDataElementArrayEntry& row : other->DataElements) row.SetModellnummer("ANDERS");
    other->DataElements.insert(other->DataElements.begin(), other->DataElements.back());
    other->Tesk3Data[0].SetArtikelnummer("ANDERS");
    other->Wortpool.push_back(9);
    test::WriteFileBytes(File(), Build(*other));
    ASSERT_NE(test::ReadFileBytes(File()), loaded);
    EXPECT_TRUE(TablesAsFile() == loaded) << "a file overwritten in place";

    std::filesystem::resize_file(File(), 40);
    EXPECT_TRUE(TablesAsFile() == loaded) << "a file cut short";
    std::filesystem::resize_file(File(), 0);
    EXPECT_TRUE(TablesAsFile() == loaded) << "a file emptied";
}

#if defined(KV_CATTOOL_PATH) && defined(KV_SAMPLE_PROGRAM_FOLDER)
// The same for a tool: cattool dump reads the rows while it writes them out, so a catalogue changed in
// place after the first lines of its output would show in the lines after them.
TEST_F(DataMemTest, AToolKeepsTheRowsItLoadedWhenTheFileChangesInPlace) {
    const std::string sample = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
    const Bytes bytes = test::ReadFileBytes(sample);
    ASSERT_GT(bytes.size(), 100000u);
    // The general rows one place on: every row number names another article.
    Bytes shifted = bytes;
    const std::size_t general = OffsetOf(bytes, kBlockDataElement);
    const std::size_t rowSize = TDataElementArrayEntry::Size;
    const std::size_t rows = static_cast<std::size_t>(GetLE32(bytes, EntryAt(kBlockDataElement) + 4));
    ASSERT_GT(rows, 2u);
    std::rotate(shifted.begin() + static_cast<std::ptrdiff_t>(general),
                shifted.begin() + static_cast<std::ptrdiff_t>(general + rowSize),
                shifted.begin() + static_cast<std::ptrdiff_t>(general + rows * rowSize));

    const std::string command = "XDG_DATA_HOME='" + dir.Path().string() + "' '" + KV_CATTOOL_PATH +
                                "' dump '" + File() + "' 2>/dev/null";
    test::WriteFileBytes(File(), bytes);
    std::string expected;
    ASSERT_EQ(test::SteppedCommand(command).Finish(expected), 0);
    ASSERT_GT(expected.size(), 50000u) << "an output far longer than what the tool can write ahead";

    const std::function<void()> changes[] = {
        [&] { test::WriteFileBytes(File(), shifted); },
        [&] { std::filesystem::resize_file(File(), bytes.size() / 10); },
    };
    for (const auto& change : changes) {
        test::WriteFileBytes(File(), bytes);
        test::SteppedCommand tool(command);
        ASSERT_FALSE(tool.ReadAtLeast(1).empty()) << "the tool writes only once it has loaded the file";
        change();
        std::string output;
        EXPECT_EQ(tool.Finish(output), 0);
        EXPECT_TRUE(output == expected) << "the dump differs from the one of the unchanged file";
    }
}
#endif

// The after-load set-ups write rows (a bed box's width from its description), and what they wrote stays.
TEST_F(DataMemTest, RowsTheSetUpsWriteKeepTheirValuesAfterTheLoad) {
    auto contents = SampleContents();
    TTesk3Zubehoer& box = contents->Tesk3Zubehoer[0];
    box.SetArt(0);
    box.SetZubehoername(kTesk3ZubBettkasten);
    box.SetBeschreibung(TZBBettbreite180);
    box.SetBreiteN(0);
    Store(Build(*contents));
    ASSERT_TRUE(DataMemLoad());
    EXPECT_EQ(Tesk3ZubehoerArray[1].BreiteN(), 180);
}

TEST_F(DataMemTest, TheAfterLoadSetUpsRunWhateverTheResult) {
    LoadSample();
    EXPECT_EQ(pickerResets, 1);
    EXPECT_TRUE(SeriesAvailability.available[29]) << "built from the loaded general rows";

    std::filesystem::remove(File());
    EXPECT_FALSE(DataMemLoad());
    EXPECT_EQ(pickerResets, 2);
    EXPECT_FALSE(SeriesAvailability.available[29]) << "rebuilt from the emptied tables";
}

TEST_F(DataMemTest, EmptyTablesAreWrittenAsLoadableBlocks) {
    const auto empty = std::make_unique<DataMemContents>();
    const Bytes bytes = Build(*empty);
    for (int block = 0; block < kDataMemBlockCount; ++block) EXPECT_GT(SizeOf(bytes, block), 0) << block;
    Store(bytes);
    EXPECT_TRUE(DataMemLoad());
    EXPECT_TRUE(EveryTableIsEmpty());
}

TEST_F(DataMemTest, LongerBlocksUseOnlyTheirRowsAndShortFixedBlocksLeaveZeros) {
    Bytes bytes = Build(*SampleContents());
    // From the last block to the first: a resize moves the bytes behind it, not the directory's offsets.
    ResizeBlock(bytes, kBlockWortpool, 4 * 2 + 3);
    ResizeBlock(bytes, kBlockSerienStartartikel, 4 * 2);  // placeholders of series 0 and 1 only
    ResizeBlock(bytes, kBlockSonderData, 2 * 62 + 62 * 3);
    ResizeBlock(bytes, kBlockDataElement, 3 * 201 + 150);
    Store(bytes);
    ASSERT_TRUE(DataMemLoad()) << (fakes.output.lines.empty() ? "" : fakes.output.lines[0]);
    const auto contents = SampleContents();
    EXPECT_EQ(DataElementArray.CopyRows(), contents->DataElements);
    EXPECT_EQ(SonderDataArray.Count(), 2);
    EXPECT_EQ(Wortpool.size(), 4u);
    EXPECT_EQ(SerienStartartikel.Startartikel(78), 0);
    EXPECT_EQ(DataZubArray.CopyRows(), contents->DataZub) << "the next block starts after the filler";
    EXPECT_TRUE(VerfuegbarkeitsMatrix.Available(29, 14, 141));
}

TEST_F(DataMemTest, FullTablesLoad) {
    auto contents = std::make_unique<DataMemContents>();
    contents->DataElements.resize(TDataElementTable::kCapacity);
    contents->DataElements.back().SetBreite(7);
    contents->SonderData.resize(TSonderDataTable::kCapacity);
    contents->Wortpool.assign(kWortpoolCapacity, 9);
    Store(Build(*contents));
    ASSERT_TRUE(DataMemLoad());
    EXPECT_EQ(DataElementArray.Count(), 70000);
    EXPECT_EQ(DataElementArray[70000].Breite(), 7);
    EXPECT_EQ(SonderDataArray.Count(), 200);
    EXPECT_EQ(Wortpool.size(), 65000u);

    contents->DataElements.emplace_back();
    Bytes refused;
    std::string error;
    EXPECT_FALSE(BuildDataMem(*contents, refused, error));
    EXPECT_NE(error.find("block 2"), std::string::npos) << error;
}

// ---- Damaged files ---------------------------------------------------------------------------------

struct DamageCase {
    const char* name;
    std::function<void(Bytes&)> damage;  // null: no file at all
    const char* logged;                  // a piece of the one log line
};

TEST_F(DataMemTest, ADamagedFileFailsWithOneLineAndLeavesEveryTableEmpty) {
    const DamageCase cases[] = {
        {"file missing", nullptr, "Data.mem"},
        {"head short", [](Bytes& b) { b.resize(5); }, "Dateikopf"},
        {"directory short", [](Bytes& b) { b.resize(8 + 155); }, "Verzeichnis"},
        {"block 7 of size 0", [](Bytes& b) { SetSize(b, 7, 0); }, "Block 7 hat die Größe 0"},
        {"file one byte short", [](Bytes& b) { b.pop_back(); }, "Block 12 ist in der Datei kürzer"},
        {"rows above capacity", [](Bytes& b) { SetCount(b, kBlockOlvenaData, 101); },
         "Block 4 hat 101 Zeilen"},
        {"size below rows", [](Bytes& b) { SetCount(b, kBlockDataElement, 4); },
         "Block 2 ist mit 603 Bytes zu klein"},
        {"block 11 count not block 2's",
         [](Bytes& b) { PutLE32(b, OffsetOf(b, kBlockVerfuegbarkeitsMatrix), 2); },
         "Block 11 nennt 2 Zeilen"},
        {"word pool above 65000",
         [](Bytes& b) {
             SetCount(b, kBlockWortpool, 65001);
             SetSize(b, kBlockWortpool, 2 * 65001);
         },
         "Block 12 hat 65001 Einträge"},
        {"word pool below its count", [](Bytes& b) { SetCount(b, kBlockWortpool, 5); },
         "Block 12 ist mit 8 Bytes"},
        {"negative count", [](Bytes& b) { SetCount(b, kBlockTesk3Data, -1); },
         "Block 0 hat die negative Anzahl"},
        {"negative size", [](Bytes& b) { SetSize(b, kBlockSetData, -145); },
         "Block 7 hat die negative Größe"},
        {"fixed block above its area", [](Bytes& b) { SetSize(b, kBlockPickerMatrix, 67309); },
         "Block 10 ist mit"},
        {"block 11 without the count", [](Bytes& b) { SetSize(b, kBlockVerfuegbarkeitsMatrix, 3); },
         "Block 11"},
        {"huge size", [](Bytes& b) { SetSize(b, kBlockTesk3Zubehoer, 0x7FFFFFFF); },
         "Block 1 ist in der Datei"},
    };
    const Bytes sound = Build(*SampleContents());
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSample();
        if (c.damage) {
            Bytes bytes = sound;
            c.damage(bytes);
            Store(bytes);
        } else {
            std::filesystem::remove(File());
        }
        EXPECT_FALSE(DataMemLoad());
        ASSERT_EQ(fakes.output.lines.size(), 1u);
        EXPECT_NE(fakes.output.lines[0].find(" : DataMemReadTables: "), std::string::npos)
            << fakes.output.lines[0];
        EXPECT_NE(fakes.output.lines[0].find(c.logged), std::string::npos) << fakes.output.lines[0];
        EXPECT_TRUE(EveryTableIsEmpty());
        Sys.lastText.clear();
    }
}

TEST_F(DataMemTest, AFileEndingInsideABlockFailsAtThatBlock) {
    const Bytes sound = Build(*SampleContents());
    for (int block = 0; block < kDataMemBlockCount; ++block) {
        SCOPED_TRACE(block);
        Store(Bytes(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(OffsetOf(sound, block) +
                                                                               SizeOf(sound, block) - 1)));
        fakes.output.lines.clear();
        Sys.lastText.clear();
        EXPECT_FALSE(DataMemLoad());
        ASSERT_EQ(fakes.output.lines.size(), 1u);
        EXPECT_NE(fakes.output.lines[0].find("Block " + std::to_string(block) + " ist in der Datei kürzer"),
                  std::string::npos)
            << fakes.output.lines[0];
        EXPECT_TRUE(EveryTableIsEmpty());
    }
}

// The system refusing the memory for the file, or a read failing at the file's start or inside block 0:
// the load is refused with the system's reason, saying what failed, and blames no sound file for it. A
// file that really ends at the same place keeps its own line.
TEST_F(DataMemTest, TheSystemsFailureIsToldWithItsReasonAndAShortFileWithItsOwnLine) {
    constexpr std::size_t kWhole = SIZE_MAX;
    struct Case {
        const char* name;
        int refuse;    // errno refusing the memory
        int failRead;  // errno failing the reads once readBefore bytes are in
        std::size_t readBefore;
        std::size_t length;  // the file's bytes: the sound file's first ones
        std::string logged;  // the log line after "DataMemReadTables: "
    };
    const Bytes sound = Build(*SampleContents());
    const std::size_t insideBlock0 = kDataMemBlocksStart + 10;
    const std::string unreadable = "Die Datei " + File() + " lässt sich nicht lesen: " + std::strerror(EIO);
    const Case cases[] = {
        {"memory refused", ENOMEM, 0, 0, kWhole,
         "Der Speicher für die Datei " + File() + " (" + std::to_string(sound.size()) +
             " Bytes) lässt sich nicht belegen: " + std::strerror(ENOMEM)},
        {"first read fails", 0, EIO, 0, kWhole, unreadable},
        {"read fails inside block 0", 0, EIO, insideBlock0, kWhole, unreadable},
        {"file emptied", 0, 0, 0, 0, "Der Dateikopf ist unvollständig"},
        {"file ends inside the head", 0, 0, 0, 5, "Der Dateikopf ist unvollständig"},
        {"file ends inside block 0", 0, 0, 0, insideBlock0,
         "Block 0 ist in der Datei kürzer als angegeben (10 von " +
             std::to_string(SizeOf(sound, kBlockTesk3Data)) + " Bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSample();
        Store(Bytes(sound.begin(),
                    sound.begin() + static_cast<std::ptrdiff_t>(std::min(c.length, sound.size()))));
        test::FaultyFileMemory memory;
        memory.refuse = c.refuse;
        memory.failRead = c.failRead;
        memory.readBefore = c.readBefore;
        EXPECT_FALSE(DataMemLoad());
        ASSERT_EQ(fakes.output.lines.size(), 1u);
        const std::string& line = fakes.output.lines[0];
        const std::string loader = " : DataMemReadTables: ";
        const std::size_t at = line.find(loader);
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_EQ(line.substr(at + loader.size()), c.logged);
        EXPECT_TRUE(EveryTableIsEmpty());
        EXPECT_TRUE(memory.held.empty()) << "the memory of a refused load is given back";
        Sys.lastText.clear();
    }
}

// Random damage to the head, the directory and the length: the load succeeds with tables that match
// the directory, or fails and leaves nothing behind; the sanitizers watch every read.
TEST_F(DataMemTest, RandomDamageNeverReadsOutsideTheFile) {
    const Bytes sound = Build(*SampleContents());
    std::mt19937 random(20220803);
    for (int round = 0; round < 300; ++round) {
        Bytes bytes = sound;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            const std::size_t at = 8 + random() % (kDataMemDirectorySize);
            bytes[at] = static_cast<std::uint8_t>(random());
        }
        if (random() % 3 == 0) bytes.resize(random() % (bytes.size() + 1));
        Store(bytes);
        TMemDataDirectory directory;
        if (DataMemReadTables(directory, File())) {
            EXPECT_EQ(DataElementArray.Count(), directory.Entries[kBlockDataElement].Count);
            EXPECT_EQ(static_cast<std::int32_t>(Wortpool.size()), directory.Entries[kBlockWortpool].Count);
        } else {
            EXPECT_TRUE(EveryTableIsEmpty()) << round;
        }
    }
}

}  // namespace
}  // namespace kv
