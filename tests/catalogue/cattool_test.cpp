// The catalogue tool: a built file shows every row, and check finds unsorted tables and a damaged directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>

#include "base/little_endian.h"
#include "catalogue/modellreihe.h"
#include "cattool/cattool_shared.h"
#include "cattool/check_command.h"
#include "support/catalogue_fixture.h"
#include "support/file_bytes.h"
#include "support/platform_fakes.h"
#include "support/program_folder_scope.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

#ifdef KV_CATTOOL_PATH

namespace kv {
namespace {

// The lines of the output that begin with the prefix.
int CountLines(const std::string& out, const std::string& prefix) {
    std::istringstream in(out);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.rfind(prefix, 0) == 0;
    return n;
}

const char* const kSource =
    "zub Modellnummer=Z1 Artikelnummer=ZUB-1\n"
    "general Modellreihe=66 Modellnummer=S9 Artikelnummer=BETT-140 Sortfeld=3 Artikelname=3 Beschreibung=19 "
    "Breite=1460 Tiefe=2080 BreiteN=140\n"
    "general Modellreihe=29 Modellnummer=F1 Artikelnummer=\"SCHRANK 100\" Sortfeld=1 Artikelname=29 "
    "BreiteN=100 "
    "ZubListe=1\n"
    "general Modellreihe=29 Modellnummer=F1 Artikelnummer=NACHTTISCH Sortfeld=2 Artikelname=4\n"
    "tesk3 Modellreihe=70 Tesk3Gruppe=1 Artikelname=1 Modellnummer=T5 Artikelnummer=TESK-200 TiefeN=60\n"
    "tesk3 Modellreihe=64 Tesk3Gruppe=1 Artikelname=1 Modellnummer=U1 Artikelnummer=ULM-100 ZubListe=1\n"
    "olvena Artikelname=2 Artikelnummer=OLV-1\n"
    "tolva2 Modellreihe=6 Artikelname=3 Artikelnummer=TOL-1\n"
    "sonder Modellnummer=S01 Artikelnummer=Höhe\n";

class CattoolTest : public ::testing::Test {
protected:
    // The tool's command line (its log goes to the test's folder), with its standard error joined to
    // its output.
    std::string ToolCommand(const std::string& arguments) const {
        return "XDG_DATA_HOME='" + dir.Path().string() + "' '" + KV_CATTOOL_PATH + "' " + arguments + " 2>&1";
    }
    // Runs the tool; its exit status, with its standard output and error in out.
    int RunTool(const std::string& arguments, std::string& out) {
        return test::RunCommand(ToolCommand(arguments), out);
    }
    // The catalogue source text built into Data.mem in the test's folder; that file's name.
    std::string Built(const std::string& text = kSource) {
        const std::string source = dir.File("catalogue.txt"), mem = dir.File("Data.mem");
        test::WriteFileText(source, text);
        std::string out;
        EXPECT_EQ(RunTool("build '" + source + "' '" + mem + "'", out), 0) << out;
        return mem;
    }
    // The check of the catalogue built from the text: its exit status, its report in out.
    int Checked(const std::string& text, std::string& out) {
        const std::string mem = Built(text);
        return RunTool("check '" + mem + "'", out);
    }
    test::TempDir dir;
};

// A batch runs each line as a run of its own would, and goes on past a command that fails, whose message
// stays inside its lines.
TEST_F(CattoolTest, ABatchRunsEachLineAsItsOwnRunWould) {
    const std::string mem = Built();
    std::string dump, refused, out;
    ASSERT_EQ(RunTool("dump " + mem, dump), 0) << dump;
    EXPECT_EQ(RunTool("panel " + mem + " 1", refused), 1) << refused;
    const std::string lines = dir.File("lines.txt");
    test::WriteFileText(lines, "dump " + mem + "\npanel " + mem + " 1\n\ndump " + mem + "\n");
    EXPECT_EQ(RunTool("batch <'" + lines + "'", out), 1);
    EXPECT_EQ(out, "== dump " + mem + "\n" + dump + "== exit 0\n== panel " + mem + " 1\n" + refused +
                       "== exit 1\n== dump " + mem + "\n" + dump + "== exit 0\n");
}

TEST_F(CattoolTest, DumpShowsEveryRowAndTheAvailableSeries) {
    const std::string mem = Built(
        std::string(kSource) + "tesk3 Modellreihe=70 Artikelname=70 Modellnummer=T9 Artikelnummer=TESK-PH\n");
    std::string out;
    ASSERT_EQ(RunTool("dump '" + mem + "'", out), 0) << out;
    for (const char* key : {"Artikelnummer=ZUB-1", "Artikelnummer=BETT-140", "Artikelnummer=\"SCHRANK 100\"",
                            "Artikelnummer=NACHTTISCH", "Artikelnummer=TESK-200", "Artikelnummer=ULM-100",
                            "Artikelnummer=OLV-1", "Artikelnummer=TOL-1", "Artikelnummer=Höhe"})
        EXPECT_NE(out.find(key), std::string::npos) << key;
    EXPECT_EQ(CountLines(out, "general "), 3);
    EXPECT_EQ(CountLines(out, "tesk3 "), 3);
    EXPECT_NE(out.find("# general: 3 rows"), std::string::npos);
    // The general table in its order: series 29 type 4, series 29 type 29, then series 66.
    EXPECT_LT(out.find("NACHTTISCH"), out.find("SCHRANK 100"));
    EXPECT_LT(out.find("SCHRANK 100"), out.find("BETT-140"));
    // Derived blocks and the set-ups after loading.
    // The placeholder of series 70 is a row of the Tesk3 table, the third in its order; the other
    // series have none.
    EXPECT_NE(out.find("\nplaceholder series=70 Modellnummer=T9 Artikelnummer=TESK-PH  # row 3\n"),
              std::string::npos);
    EXPECT_EQ(CountLines(out, "placeholder "), 1);
    EXPECT_NE(out.find("picker series=64 group=1 code=1"), std::string::npos);
    EXPECT_NE(out.find("avail series=66 group=3 code=3"), std::string::npos);
    EXPECT_NE(out.find("#   29 Fennor, flat-packed"), std::string::npos);
    EXPECT_NE(out.find("#   64 Ulmora, assembled"), std::string::npos);
    EXPECT_NE(out.find("#   70 TESK5, assembled"), std::string::npos);
    EXPECT_EQ(out.find("#   6 "), std::string::npos);  // Tolva2 is not in the current range
    ASSERT_EQ(RunTool("check '" + mem + "'", out), 0) << out;
    EXPECT_NE(out.find(": ok"), std::string::npos);
}

// Runs beside the planner leave its log as it holds.
TEST_F(CattoolTest, RunsLeaveThePlannersLogAlone) {
    const std::filesystem::path folder = dir.Path() / "Kavento-22022";
    std::filesystem::create_directory(folder);
    const std::string log = (folder / "Debugfile.log").string();
    test::WriteFileText(log, "planner line\n");
    const std::string mem = Built();
    std::string out;
    EXPECT_EQ(RunTool("check '" + mem + "'", out), 0) << out;
    EXPECT_EQ(test::ReadFileText(log), "planner line\n");
}

TEST_F(CattoolTest, CheckReportsAnUnsortedTable) {
    const std::string mem = dir.File("Data.mem");
    test::WriteCatalogueFile(mem,
                             "general Modellreihe=29\n"
                             "general Modellreihe=64\n"
                             "general Modellreihe=30\n"
                             "tesk3 Modellreihe=70\n"
                             "tesk3 Modellreihe=64\n",
                             test::RowOrder::AsGiven);
    std::string out;
    // The planner's loader refuses it at the first table out of order, naming the row, as at start-up.
    EXPECT_EQ(RunTool("check '" + mem + "'", out), 1);
    EXPECT_NE(out.find("the planner's loader refuses the file: Block 0 Zeile 2: steht vor Zeile 1 in der "
                       "Suchreihenfolge"),
              std::string::npos)
        << out;
}

// A series' placeholder is a row of its own article table of that table's free-width kind: a Tesk3 series
// pointing at a Tesk3 row of another kind is reported, one pointing past its own table (though within the
// general table) is refused by the planner's loader.
TEST_F(CattoolTest, CheckReportsAPlaceholderThatIsNone) {
    const std::string source =
        "tesk3 Modellreihe=70 Artikelname=1 Artikelnummer=T1 TiefeN=60\n"
        "tesk3 Modellreihe=70 Artikelname=70 Artikelnummer=PH TiefeN=60\n"
        "general Modellreihe=29 Artikelname=67 Artikelnummer=F1\n"
        "general Modellreihe=29 Artikelname=1 Artikelnummer=F2\n"
        "general Modellreihe=29 Artikelname=4 Artikelnummer=F3\n";
    const std::string mem = Built(source);
    std::string out;
    ASSERT_EQ(RunTool("check '" + mem + "'", out), 0) << out;
    const auto placeholderOf70 = [&](std::int32_t row) {
        test::Bytes bytes = test::ReadFileBytes(mem);
        const std::size_t block9 = le::Get<std::uint32_t>(std::span<const std::uint8_t>(bytes), 8 + 12 * 9);
        ASSERT_EQ(le::Get<std::int32_t>(std::span<const std::uint8_t>(bytes), block9 + 4 * 70), 2);
        le::Put<std::int32_t>(std::span<std::uint8_t>(bytes), block9 + 4 * 70, row);
        test::WriteFileBytes(mem, bytes);
    };
    placeholderOf70(1);
    EXPECT_EQ(RunTool("check '" + mem + "'", out), 1);
    EXPECT_NE(out.find("the placeholder of series 70 is row 1, of kind 1, not a placeholder"),
              std::string::npos)
        << out;
    Built(source);
    placeholderOf70(3);
    EXPECT_EQ(RunTool("check '" + mem + "'", out), 1);
    EXPECT_NE(out.find("der Startartikel der Serie 70 ist die Zeile 3, Block 0 hat 2"), std::string::npos)
        << out;
}

TEST_F(CattoolTest, CheckReportsDirectoryMismatches) {
    const std::string mem = Built();
    test::Bytes bytes = test::ReadFileBytes(mem);
    // Block 3 (the zub table, one row) claims two rows.
    bytes[8 + 3 * 12 + 4] = 2;
    test::WriteFileBytes(mem, bytes);
    std::string out;
    EXPECT_EQ(RunTool("check '" + mem + "'", out), 1);
    EXPECT_NE(out.find("block 3 (zub): 2 rows of 132 bytes need 264 bytes, the directory says 132"),
              std::string::npos)
        << out;
    // A file one byte short.
    bytes[8 + 3 * 12 + 4] = 1;
    bytes.pop_back();
    test::WriteFileBytes(mem, bytes);
    EXPECT_EQ(RunTool("check '" + mem + "'", out), 1);
    EXPECT_NE(out.find("the file has " + std::to_string(bytes.size())), std::string::npos) << out;
    EXPECT_NE(out.find("the planner's loader refuses the file"), std::string::npos) << out;
    // The loader's log line counts the time from the tool's start, not from some earlier moment.
    EXPECT_NE(out.find(" (mSek) : DataMemReadTables: "), std::string::npos) << out;
}

// A row built from the depth tables needs a depth they hold; the beds and the rows the general builders
// build take no depth from them. The sample catalogue passes.
TEST_F(CattoolTest, CheckRefusesTesk3RowsOfADepthTheDepthTablesDoNotHold) {
    const std::string mem = dir.File("Data.mem");
    const std::string source =
        "tesk3 Modellreihe=1 Artikelname=1 Artikelnummer=K54 BreiteN=100 HoeheN=236 TiefeN=54\n"
        "tesk3 Modellreihe=13 Artikelname=29 Artikelnummer=Z58 BreiteN=2 HoeheN=236 TiefeN=58\n"
        "tesk3 Modellreihe=1 Artikelname=1 Artikelnummer=K59 BreiteN=100 HoeheN=236 TiefeN=59\n"
        "tesk3 Modellreihe=70 Artikelname=7 Artikelnummer=T40 BreiteN=50 HoeheN=236 TiefeN=40\n"
        "tesk3 Modellreihe=1 Artikelname=14 Artikelnummer=B54 BreiteN=180 HoeheN=236 TiefeN=54\n"
        "tesk3 Modellreihe=64 Artikelname=1 Artikelnummer=U54 BreiteN=100 HoeheN=236 TiefeN=54\n";
    std::string out;
    EXPECT_EQ(Checked(source, out), 1);
    EXPECT_NE(out.find("(K54): the depth tables hold no depth 54"), std::string::npos) << out;
    EXPECT_NE(out.find("(Z58): the depth tables hold no depth 58"), std::string::npos) << out;
    EXPECT_EQ(CountLines(out, mem + ": tesk3 row "), 2) << out;

    const std::string sample = dir.File("Sample.mem");
    ASSERT_EQ(RunTool("build '" + std::string(KV_SAMPLE_DIR) + "/catalogue.txt' '" + sample + "'", out), 0)
        << out;
    EXPECT_EQ(RunTool("check '" + sample + "'", out), 0) << out;
}

// A Tesk3 row allows only the options meant for its kind and door count: a one-door wardrobe the one-door
// height option 9P05 (bit 4), not the two-door 9P06 (bit 5); the plinth options of the corner wardrobes
// only those; an option that names neither fits any row.
TEST_F(CattoolTest, CheckRefusesTesk3RowsAllowingOptionsOfAnotherDoorCountOrKind) {
    const std::string mem = dir.File("Data.mem");
    const std::string source =
        "tesk3 Modellreihe=70 Artikelname=1 Artikelnummer=EIN-OK TuerenAnzahl=2 BreiteN=50 HoeheN=236 "
        "TiefeN=60 SonderErlaubt=0,4,12,24,34,41\n"
        "tesk3 Modellreihe=70 Artikelname=1 Artikelnummer=EIN-2 TuerenAnzahl=3 BreiteN=50 HoeheN=236 "
        "TiefeN=60 SonderErlaubt=0,5,25\n"
        "tesk3 Modellreihe=70 Artikelname=1 Artikelnummer=DREI TuerenAnzahl=19 BreiteN=150 HoeheN=236 "
        "TiefeN=60 SonderErlaubt=10,33,25\n"
        "tesk3 Modellreihe=64 Artikelname=1 Artikelnummer=ZWEI TuerenAnzahl=12 BreiteN=100 HoeheN=236 "
        "TiefeN=59 SonderErlaubt=0,1\n"
        "tesk3 Modellreihe=70 Artikelname=2 Artikelnummer=ECK TuerenAnzahl=2 BreiteN=100 HoeheN=236 "
        "TiefeN=60 SonderErlaubt=1,6,16\n"
        "tesk3 Modellreihe=70 Artikelname=4 Artikelnummer=SCHRAEG BreiteN=50 HoeheN=236 TiefeN=40 "
        "SonderErlaubt=4,24\n"
        "tesk3 Modellreihe=70 Artikelname=7 Artikelnummer=REGAL BreiteN=50 HoeheN=236 TiefeN=40 "
        "SonderErlaubt=3,8,21,5\n";
    std::string out;
    EXPECT_EQ(Checked(source, out), 1);
    EXPECT_NE(out.find("(EIN-2): option 5 (A1000 9P06) does not fit type 1 with door count 3"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("(EIN-2): option 25 (A1000 9P25)"), std::string::npos) << out;
    EXPECT_NE(out.find("(DREI): option 25 (A1000 9P25) does not fit type 1 with door count 19"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("(ZWEI): option 1 (A1000 9P02)"), std::string::npos) << out;
    EXPECT_NE(out.find("(REGAL): option 5 (A1000 9P06)"), std::string::npos) << out;
    EXPECT_EQ(CountLines(out, mem + ": tesk3 row "), 5) << out;
}

// A Fennor carcass needs a width the Fennor width tables know (its doors and their places come from
// them); a frame bed on feet a mattress code of the lying size table whose mattress fits inside its frame.
// Doors, post beds and panel beds take their sizes from their own measures.
TEST_F(CattoolTest, CheckRefusesFennorCarcassesOfAnUnknownWidthAndFrameBedsWithoutALyingSize) {
    const std::string mem = dir.File("Data.mem");
    const std::string source =
        "general Modellreihe=29 Artikelname=68 Artikelnummer=FK-300 BreiteN=300 HoeheN=229\n"
        "general Modellreihe=30 Artikelname=68 Artikelnummer=FX-200 BreiteN=200 HoeheN=229\n"
        "general Modellreihe=29 Artikelname=68 Artikelnummer=FK-225 BreiteN=225 HoeheN=229\n"
        "general Modellreihe=29 Artikelname=68 Artikelnummer=FK-316 BreiteN=316 HoeheN=229\n"
        "general Modellreihe=29 Artikelname=10 Artikelnummer=FT-92 Ausfuehrung=24 BreiteN=92 HoeheN=229\n"
        "general Modellreihe=38 Artikelname=68 Artikelnummer=S-300 BreiteN=300 HoeheN=223\n"
        "general Modellreihe=67 Artikelname=3 Artikelnummer=OHNE Breite=1860 Tiefe=2080 BreiteN=180\n"
        "general Modellreihe=67 Artikelname=73 Artikelnummer=UNBEKANNT Beschreibung=54 Breite=1860 "
        "Tiefe=2080\n"
        "general Modellreihe=23 Artikelname=72 Artikelnummer=KNAPP Beschreibung=27 Breite=1800 Tiefe=2000\n"
        "general Modellreihe=37 Artikelname=72 Artikelnummer=KURZ Beschreibung=28 Breite=1860 Tiefe=2080\n"
        "general Modellreihe=67 Artikelname=72 Artikelnummer=PASST Beschreibung=27 Breite=1860 Tiefe=2080\n"
        "general Modellreihe=37 Artikelname=3 Artikelnummer=PFOSTEN Sockel=1 Breite=1500 Tiefe=2100\n"
        "general Modellreihe=37 Artikelname=3 Artikelnummer=PANEEL Sockel=45 Breite=1664 Tiefe=2064\n"
        "general Modellreihe=37 Artikelname=4 Artikelnummer=NACHTTISCH Breite=450 Tiefe=400\n";
    std::string out;
    EXPECT_EQ(Checked(source, out), 1);
    EXPECT_NE(out.find("(FK-300): the Fennor width tables know no width 300"), std::string::npos) << out;
    EXPECT_NE(out.find("(FX-200): the Fennor width tables know no width 200"), std::string::npos) << out;
    EXPECT_NE(out.find("(OHNE): a frame bed of mattress code 0, which the lying size table does not hold"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("(UNBEKANNT): a frame bed of mattress code 54"), std::string::npos) << out;
    EXPECT_NE(out.find("(KNAPP): its mattress of 1800 x 2000 does not fit its frame of 1800 x 2000"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("(KURZ): its mattress of 1800 x 2100 does not fit its frame of 1860 x 2080"),
              std::string::npos)
        << out;
    EXPECT_EQ(CountLines(out, mem + ": general row "), 6) << out;
}

// The words of a text, each run of blanks and line ends one blank.
std::string OneLine(const std::string& text) {
    std::istringstream in(text);
    std::string words, word;
    while (in >> word) words += (words.empty() ? "" : " ") + word;
    return words;
}

// What check reports, as its usage tells it and as the tools' guide does: the same list of faults.
TEST_F(CattoolTest, CheckUsageNamesWhatTheGuideSaysItReports) {
    std::string usage;
    ASSERT_EQ(RunTool("", usage), 2);
    const std::string form = "cattool check FILE.mem";
    const std::size_t from = usage.find(form), to = usage.find("cattool element", from);
    ASSERT_NE(to, std::string::npos) << usage;
    const std::string guide = test::ReadFileText(KV_TOOLS_GUIDE), head = "`" + form + "`: ";
    const std::size_t start = guide.find(head), end = guide.find("`cattool check D`", start);
    ASSERT_NE(end, std::string::npos);
    std::string told = OneLine(guide.substr(start + head.size(), end - start - head.size()));
    if (told.ends_with('.')) told.pop_back();
    EXPECT_EQ(OneLine(usage.substr(from + form.size(), to - from - form.size())), "report " + told);
}

TEST_F(CattoolTest, FailuresAndUsage) {
    const std::string source = dir.File("bad.txt");
    test::WriteFileText(source, "general Modellreihe=29\ngeneral Breit=1\n");
    std::string out;
    EXPECT_EQ(RunTool("build '" + source + "' '" + dir.File("x.mem") + "'", out), 1);
    EXPECT_NE(out.find("line 2: unknown field 'Breit' in table general"), std::string::npos) << out;
    EXPECT_EQ(RunTool("dump '" + dir.File("missing.mem") + "'", out), 1);
    EXPECT_EQ(RunTool("build only-one", out), 2);
    EXPECT_NE(out.find("block 9"), std::string::npos);  // the usage documents the derivations
}

TEST_F(CattoolTest, WhatIsNoRegularFileIsRefusedAtOnce) {
    const std::string folder = dir.File("folder"), pipe = dir.File("pipe");
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& input : {std::string("/dev/zero"), folder, pipe}) {
        for (const std::string& command :
             {"check '" + input + "'", "dump '" + input + "'",
              "build '" + input + "' '" + dir.File("out.mem") + "'", "element '" + input + "' 5 M A",
              "chain '" + input + "' 5 A", "change '" + input + "' 5 M A 1"}) {
            SCOPED_TRACE(command);
            // Read without end, /dev/zero would fill the memory, and the pipe would wait for a writer.
            std::string out;
            EXPECT_EQ(test::RunCommand(test::WithTimeGuard(ToolCommand(command)), out), 1);
            EXPECT_EQ(out, "cattool: " + input + " is not a regular file\n");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.mem")));
}

TEST_F(CattoolTest, AnInputFarAboveAFullCatalogueIsRefused) {
    const std::string huge = dir.File("huge.txt");
    test::WriteFileText(huge, "");
    std::filesystem::resize_file(huge, (std::uintmax_t{512} << 20) + 1);  // holes only: no disk space
    std::string out;
    for (const std::string& command :
         {"check '" + huge + "'", "build '" + huge + "' '" + dir.File("o.mem") + "'"}) {
        EXPECT_EQ(RunTool(command, out), 1) << command;
        EXPECT_EQ(out, "cattool: " + huge +
                           " has 536870913 bytes, more than the 512 MiB a catalogue file may have\n")
            << command;
    }
}

// When the system refuses the memory for a catalogue, check tells it in the loader's words with the
// system's reason, beside what the directory shows.
TEST_F(CattoolTest, CheckTellsARefusedMemoryInTheLoadersWords) {
    const std::string mem = dir.File("Data.mem");
    test::WriteFileText(mem, "");
    std::filesystem::resize_file(mem, std::uintmax_t{400} << 20);  // holes only: no disk space
    const test::ProgramFolderScope folder(dir.Path());
    test::FaultyFileMemory memory;
    memory.refuse = ENOMEM;
    std::ostringstream out;
    EXPECT_EQ(cattool::Check(mem, out), cattool::kFailed);
    EXPECT_NE(out.str().find(
                  mem + ": the blocks announce 164 bytes with head and directory, the file has 419430400\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(
        out.str().find(mem + ": the planner's loader refuses the file: Der Speicher für die Datei " + mem +
                       " (419430400 Bytes) lässt sich nicht belegen: " + std::strerror(ENOMEM) + "\n"),
        std::string::npos)
        << out.str();
}

TEST_F(CattoolTest, AGarbageSourceLineIsEchoedEscaped) {
    const std::string source = dir.File("garbage.txt");
    test::WriteFileText(source, "zub Modellnummer=Z1\n\x1B]0;title\x07\xFF\xC3\xA4\tFeld=1\n");
    std::string out;
    EXPECT_EQ(RunTool("build '" + source + "' '" + dir.File("x.mem") + "'", out), 1);
    EXPECT_NE(out.find("line 2: unknown table '\\x1B]0;title\\x07\\xFF\\xC3\\xA4'"), std::string::npos)
        << out;
    for (const char c : out) EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == '\n') << "byte " << int(c);
}

TEST_F(CattoolTest, AFailedBuildLeavesTheOldFile) {
    const std::string mem = Built();
    const test::Bytes old = test::ReadFileBytes(mem);
    test::WriteFileText(dir.File("bad.txt"), "general Breit=1\n");
    test::WriteFileText(dir.File("other.txt"), "general Modellreihe=29 Modellnummer=X Artikelname=4\n");
    const auto entries = test::EntryNames(dir.Path());
    const std::string build = "build '" + dir.File("other.txt") + "' '" + mem + "'";
    // A source that cannot be built, and a file that outgrows what the tool may write.
    std::string out;
    EXPECT_EQ(RunTool("build '" + dir.File("bad.txt") + "' '" + mem + "'", out), 1);
    EXPECT_EQ(test::ReadFileBytes(mem), old);
    EXPECT_EQ(test::RunCommand(test::WithSmallFileSizeLimit(ToolCommand(build)), out), 1);
    EXPECT_NE(out.find("File too large"), std::string::npos) << out;
    EXPECT_EQ(test::ReadFileBytes(mem), old);
    EXPECT_EQ(test::EntryNames(dir.Path()), entries) << "no temporary file is left";
    // Without the limit the same build goes through.
    ASSERT_EQ(RunTool(build, out), 0) << out;
    EXPECT_NE(test::ReadFileBytes(mem), old);
    EXPECT_EQ(test::EntryNames(dir.Path()), entries);
}

// The bytes the hex lines of the output show ("  0000: 06 18 ...  label").
std::size_t HexBytes(const std::string& out) {
    std::istringstream in(out);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 7 || line.compare(0, 2, "  ") != 0 || line[6] != ':') continue;
        std::istringstream bytes(line.substr(7, 16 * 3));
        for (std::string byte; bytes >> byte;) n += byte.size() == 2;
    }
    return n;
}

TEST_F(CattoolTest, ElementShowsTheElementOfARowAndItsRecordReadingBackIdentical) {
    const std::string mem = Built();
    std::string out;
    ASSERT_EQ(RunTool("element '" + mem + "' 29 F1 NACHTTISCH", out), 0) << out;
    EXPECT_NE(out.find("series 29 (" + ModellReiheName(TMRFennor) + "), class TFennorElement\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("row 1: found by all keys, Modellnummer F1, Artikelnummer NACHTTISCH\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\narticle lines: 1\n  1: quantity=1 | model=F1 | article=NACHTTISCH | series=29 | "),
              std::string::npos)
        << out;
    // The Fennor class wraps the catalogue-driven element's record and adds the composition.
    EXPECT_NE(out.find("record: 305 bytes\n  0000: 01 "), std::string::npos) << out;
    EXPECT_NE(out.find("\n  0001: 06 "), std::string::npos) << out;
    EXPECT_NE(out.find("\n  0002: 18 "), std::string::npos) << "the element record, version 24";
    EXPECT_NE(out.find("Fennor composition, pattern 0"), std::string::npos) << out;
    EXPECT_EQ(HexBytes(out), 305u) << out;
    EXPECT_NE(out.find("custombreite (mm): 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nrecord read back: identical\n"), std::string::npos) << out;

    // A row that is not there: no element of a stand-in row, as change does.
    EXPECT_EQ(RunTool("element '" + mem + "' 29 F1 GIBTSNICHT", out), 1) << out;
    EXPECT_NE(out.find("cattool: series 29 (" + ModellReiheName(TMRFennor) + ") has no row F1 GIBTSNICHT\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("record:"), std::string::npos) << out;
}

TEST_F(CattoolTest, ElementRefusesASeriesWithoutATableAndABadSeries) {
    const std::string mem = Built();
    std::string out;
    for (const char* series : {"0", "46", "78", "200"}) {
        EXPECT_EQ(RunTool("element '" + mem + "' " + series + " F1 NACHTTISCH", out), 1) << series;
        EXPECT_NE(out.find("has no catalogue table, or its table is empty: no element\n"), std::string::npos)
            << out;
    }
    for (const char* series : {"x", "-1", "256", "29a"}) {
        EXPECT_EQ(RunTool(std::string("element '") + mem + "' " + series + " F1 NACHTTISCH", out), 2)
            << series;
        EXPECT_NE(out.find("the series must be a number 0..255"), std::string::npos) << out;
    }
    EXPECT_EQ(RunTool("element '" + dir.File("missing.mem") + "' 29 F1 NACHTTISCH", out), 1);
}

#ifdef KV_SAMPLE_PROGRAM_FOLDER

// A row of the bundled sample catalogue, made by its series class.
TEST_F(CattoolTest, ElementOfASampleRowUsesItsSeriesClassAndReadsBackIdentical) {
    const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
    std::string out;
    ASSERT_EQ(RunTool("element '" + mem + "' 37 D100 D100-2T-WS", out), 0) << out;
    EXPECT_NE(out.find(", class TJastelTelvaDonsaElement\nrow "), std::string::npos) << out;
    EXPECT_EQ(out.find("plain catalogue-driven element"), std::string::npos) << out;
    EXPECT_NE(
        out.find("sizes: Breite 1000, Hoehe 2100, Tiefe1 580 mm; BreiteN 100, HoeheN 210, TiefeN 58 cm\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("next element at: x 1000, y 0, z 0, gier 0, nick 0, roll 0\n"), std::string::npos)
        << out;
    // The wardrobe's line with the German texts of group 5 and the Donsa factor, lengths in mm.
    EXPECT_NE(out.find("\narticle lines: 1\n  1: quantity=1 | model=D100 | article=D100-2T-WS | series=37 | "
                       "unitPrice="),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(" | factor=70 | "), std::string::npos) << out;
    EXPECT_NE(out.find("\nrecord read back: identical\n"), std::string::npos) << out;
}

// The data-driven panel's gallery of the sample's Olvast wardrobes: the 16 widths of the default key, and
// the passe-partout frames narrowed by a marked wardrobe of 229 x 150 cm.
TEST_F(CattoolTest, PanelListsTheDataDrivenGalleryAgainstTheMarkedArticle) {
    const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
    std::string out;
    ASSERT_EQ(RunTool("panel '" + mem + "' 63 kind=28", out), 0) << out;
    const std::string gallery = out.substr(out.find("gallery:\n"));
    EXPECT_EQ(CountLines(gallery, "  "), 16) << out;
    EXPECT_NE(gallery.find(" O100-229-ST |  | 100x62x229 cm | "), std::string::npos) << out;
    ASSERT_EQ(RunTool("panel '" + mem + "' 63 kind=133", out), 0) << out;
    EXPECT_EQ(CountLines(out.substr(out.find("gallery:\n")), "  "), 3) << out;
    ASSERT_EQ(RunTool("panel '" + mem + "' 63 kind=133 --marked O150-229-ST --before", out), 0) << out;
    EXPECT_NE(out.find("marked: O150-229-ST (series 63, kind 28), insertion before\n"), std::string::npos)
        << out;
    const std::string narrowed = out.substr(out.find("gallery:\n"));
    EXPECT_EQ(CountLines(narrowed, "  "), 1) << out;
    EXPECT_NE(narrowed.find(" OP150-229-ST | "), std::string::npos) << out;
    EXPECT_EQ(RunTool("panel '" + mem + "' 63 --marked", out), 2) << out;
    EXPECT_EQ(RunTool("panel '" + mem + "' 63 --marked NONE", out), 1) << out;
}

// The Tesk3 panel's gallery of the sample's TESK5 wardrobes: with nothing marked the start element and no
// add-on; after a marked wardrobe the add-on and no start element; beside the marked bed bridge for 180 cm
// beds only the 180 cm bed. The Spezial panel lists the 316 cm Fennor carcass once per door pattern.
TEST_F(CattoolTest, PanelListsTheTesk3AndSpezialGalleries) {
    const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
    std::string out;
    ASSERT_EQ(RunTool("panel '" + mem + "' 70 kind=1", out), 0) << out;
    std::string gallery = out.substr(out.find("gallery:\n"));
    EXPECT_NE(gallery.find(" T610-2D-ST-WS | 100x60x236 cm | "), std::string::npos) << out;
    EXPECT_EQ(gallery.find("Anbauelement"), std::string::npos) << out;
    ASSERT_EQ(RunTool("panel '" + mem + "' 70 kind=1 --marked T610-2D-WS", out), 0) << out;
    gallery = out.substr(out.find("gallery:\n"));
    EXPECT_NE(gallery.find(" T610-2D-AE-WS | "), std::string::npos) << out;
    EXPECT_EQ(gallery.find("Startelement"), std::string::npos) << out;
    ASSERT_EQ(RunTool("panel '" + mem + "' 70 kind=14 --marked T120-BR-180-WS", out), 0) << out;
    gallery = out.substr(out.find("gallery:\n"));
    EXPECT_EQ(CountLines(gallery, "  "), 1) << out;
    EXPECT_NE(gallery.find(" T140-FB-180-WS | 180x210x72 cm | "), std::string::npos) << out;

    ASSERT_EQ(RunTool("panel '" + mem + "' 29 kind=10 width=316 carcass=11", out), 0) << out;
    gallery = out.substr(out.find("gallery:\n"));
    EXPECT_EQ(CountLines(gallery, "  "), 4) << out;
    for (const char* pattern : {"pattern=0 ", "pattern=8 ", "pattern=12 ", "pattern=14 "})
        EXPECT_NE(
            gallery.find(std::string(" | 316x64x229 cm | Farbe Korpus; Eiche Sonoma | options: ") + pattern),
            std::string::npos)
            << pattern << out;

    // Every Fennor carcass of the sample is reached through the panel's height, width, carcass and handle
    // lists, wherever its row lies in the table.
    for (const auto& [choices, article] : {std::pair{"width=136 carcass=2", " FK-136-WS | "},
                                           {"width=181 carcass=11", " FK-181-SO | "},
                                           {"width=226 carcass=2", " FK-226-WS | "},
                                           {"width=225 carcass=2", " FK-225-303-WS | "},
                                           {"width=316 carcass=2", " FK-316-WS | "},
                                           {"width=316 carcass=11", " FK-316-SO | "}}) {
        ASSERT_EQ(RunTool("panel '" + mem + "' 29 kind=68 height=229 " + choices, out), 0) << out;
        const std::string lists = out.substr(out.find("width list:\n"));
        gallery = lists.substr(lists.find("gallery:\n"));
        EXPECT_NE(gallery.find(article), std::string::npos) << choices << out;
    }
}

// The plan symbol after the article lines: a Donsa wardrobe of 150 with its labels, three leaves and,
// with --numbers, its numbers; --svg draws it. A Tesk3 row shows its carcass with two leaves, labelled by
// the width value that the sample row leaves 0 (the nominal width x 10).
TEST_F(CattoolTest, ElementShowsItsPlanSymbol) {
    const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
    const std::string svg = dir.File("symbol.svg");
    std::string out;
    ASSERT_EQ(RunTool("element '" + mem + "' 37 D150 D150-3T-WS --numbers --svg '" + svg + "'", out), 0)
        << out;
    EXPECT_NE(out.find("\nplan symbol:\nquads 8\n"), std::string::npos) << out;
    EXPECT_NE(
        out.find("\ntexts 4\n  Breite1 (500,290) \"100\"\n  Breite3 (1250,290) \"50\"\n"
                 "  Modellnummer (750,780) \"D150\"\n  Artiklennummer (750,930) \"D150-3T-WS\"\nrecord: "),
        std::string::npos)
        << out;
    EXPECT_FALSE(test::ReadFileBytes(svg).empty());
    ASSERT_EQ(RunTool("element '" + mem + "' 37 D150 D150-3T-WS", out), 0) << out;
    EXPECT_NE(out.find("\ntexts 2\n"), std::string::npos) << "numbers are off without --numbers";
    ASSERT_EQ(RunTool("element '" + mem + "' 1 K100 K100-2D-WS", out), 0) << out;
    EXPECT_NE(out.find("\nplan symbol:\nquads 5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\ntexts 1\n  Breite1 (498,293) \"1000\"\nrecord: "), std::string::npos) << out;
    EXPECT_EQ(RunTool("element '" + mem + "' 37 D150 D150-3T-WS --svg", out), 2) << out;
}

// A series class that wraps the record: its version byte is shown as the first part.
TEST_F(CattoolTest, ElementOfAWrappedSampleRowShowsTheVersionByteOfItsClass) {
    const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
    std::string out;
    ASSERT_EQ(RunTool("element '" + mem + "' 56 C200 C200-WS", out), 0) << out;
    EXPECT_NE(out.find(", class TCrellaElement\n"), std::string::npos) << out;
    EXPECT_NE(out.find(", Artikelnummer C200\n"), std::string::npos)
        << "a sliding-door wardrobe shows 4 characters";
    EXPECT_NE(out.find("record: 266 bytes\n  0000: 01"), std::string::npos) << out;
    EXPECT_NE(out.find("version of the series class's record\n  0001: 06"), std::string::npos) << out;
    EXPECT_NE(out.find("\nrecord read back: identical\n"), std::string::npos) << out;
}

// A Tesk3 row of the sample catalogue: the Tesk3 element, its sizes read from the box the Tesk3 builder
// builds (a carcass of 2352, not the stand-in box of the row's 2360), and its record with the option block.
TEST_F(CattoolTest, ElementOfASampleTesk3RowShowsTheTesk3Element) {
    const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
    std::string out;
    ASSERT_EQ(RunTool("element '" + mem + "' 1 K100 K100-2D-WS", out), 0) << out;
    EXPECT_NE(out.find(", class TTesk3Element\nrow "), std::string::npos) << out;
    EXPECT_NE(
        out.find("sizes: Breite 996, Hoehe 2352, Tiefe1 590 mm; BreiteN 100, HoeheN 236, TiefeN 59 cm\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("next element at: x 996, y 0, z 0, gier 0, nick 0, roll 0\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("record: 260 bytes\n"), std::string::npos) << out;
    EXPECT_NE(out.find("special-manufacture options: 0"), std::string::npos) << out;
    EXPECT_NE(out.find("\nrecord read back: identical\n"), std::string::npos) << out;
    // Without its third key the row is only a near match; with it, the row itself.
    EXPECT_NE(out.find(": a near match stands in, Modellnummer K100"), std::string::npos) << out;
    ASSERT_EQ(RunTool("element '" + mem + "' 1 K100 K100-2D-WS 'Drehtürenschrank 2-türig'", out), 0) << out;
    EXPECT_NE(out.find(": found by all keys, Modellnummer K100, Artikelnummer K100-2D-WS\n"),
              std::string::npos)
        << out;
}

// The box the record keeps is the real mesh's, as in the planner (a corner wardrobe reaches as deep as it
// is wide), not the stand-in box of the row's sizes (for the bed 0 .. 950 high).
TEST_F(CattoolTest, ElementShowsTheBoxOfTheRealMesh) {
    const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
    std::string out;
    ASSERT_EQ(RunTool("element '" + mem + "' 63 O500 O500-2T-WS", out), 0) << out;
    EXPECT_NE(out.find("sizes: Breite 1200, Hoehe 2360, Tiefe1 620 mm"), std::string::npos) << out;
    EXPECT_NE(out.find("mesh box: x 0 .. 1200, y 0 .. 2360, z 0 .. 1200 mm\n"), std::string::npos) << out;
    ASSERT_EQ(RunTool("element '" + mem + "' 37 D500 D500-160-WS", out), 0) << out;
    EXPECT_NE(out.find("sizes: Breite 1660, Hoehe 950, Tiefe1 2060 mm"), std::string::npos) << out;
    EXPECT_NE(out.find("mesh box: x 0 .. 1660, y 200 .. 1170, z 0 .. 2060 mm\n"), std::string::npos) << out;
}

// The Tesk3-table series with a class of their own, and the Mirek row of a series-7 chain (an element
// of series 64): each shown by its class, its record read back identical.
TEST_F(CattoolTest, ElementOfEachSampleRowOfTheTesk3SeriesClasses) {
    const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
    struct Case {
        const char* args;
        const char* klasse;
    };
    const Case cases[] = {
        {"7 M100 M100-2D-LE", "TMirekElement"},     {"13 Z1100 Z1100-2D-SO", "TZenta1Element"},
        {"14 Z2200 Z2200-4D-WS", "TZenta2Element"}, {"17 Z3100 Z3100-2D-AR", "TZenta3AZElement"},
        {"20 H310 H310-SK-WS", "THolmbyElement"},   {"64 U100 100-2D-RI", "TZenta5Element"},
        {"70 T500 500-2S-GR", "TTESK4Element"},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_EQ(RunTool("element '" + mem + "' " + c.args, out), 0) << out;
        EXPECT_NE(out.find(std::string(", class ") + c.klasse + "\nrow "), std::string::npos) << out;
        EXPECT_NE(out.find("\nrecord read back: identical\n"), std::string::npos) << out;
    }
    std::string out;
    ASSERT_EQ(RunTool("element '" + mem + "' 7 M100 M100-2D-LE", out), 0);
    EXPECT_NE(out.find("record: 266 bytes\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" | factor=7 | "), std::string::npos) << "the Mirek factor: " << out;
    ASSERT_EQ(RunTool("element '" + mem + "' 14 Z2200 Z2200-4D-WS", out), 0);
    EXPECT_NE(out.find("\n  2: quantity=4 | model=Z2580 | "), std::string::npos)
        << "four handle bars for four doors: " << out;
}

#endif  // KV_SAMPLE_PROGRAM_FOLDER

// change: the values each mode offers for an element of the row, as the properties dialog lists them.
TEST_F(CattoolTest, ChangeListsTheValuesAnElementOfTheRowCanTake) {
    const std::string source = dir.File("change.txt"), mem = dir.File("Change.mem");
    test::WriteFileText(
        source,
        "tesk3 Modellreihe=1 Artikelname=1 Modellnummer=K1 Artikelnummer=K1-WS Aussenfarbe=2 "
        "Farbe=2 HoeheCode=3 TiefeCode=4 Griff=9 BreiteN=100\n"
        "tesk3 Modellreihe=2 Artikelname=1 Modellnummer=K1 Artikelnummer=K1-RI Aussenfarbe=13 "
        "Farbe=13 HoeheCode=3 TiefeCode=4 Griff=9 BreiteN=100\n"
        "tesk3 Modellreihe=1 Artikelname=1 Modellnummer=K1 Artikelnummer=K1-WS-60 Aussenfarbe=2 "
        "Farbe=2 HoeheCode=3 TiefeCode=6 Griff=9 BreiteN=100\n"
        "olvena Artikelname=12 Modellnummer=O1 Artikelnummer=O1-S1 Farbe=2 Sockel=1 TiefeCode=1 "
        "HoeheN=85\n"
        "olvena Artikelname=12 Modellnummer=O1 Artikelnummer=O1-S2 Farbe=2 Sockel=2 TiefeCode=1 "
        "HoeheN=82\n");
    std::string out;
    ASSERT_EQ(RunTool("build '" + source + "' '" + mem + "'", out), 0) << out;
    struct Fall {
        const char* arguments;
        const char* liste;
    };
    const Fall faelle[] = {
        {"1 K1 K1-WS 1",
         "mode 1 colour (front colour/carcass colour): 2 accepted\n  2 (Alpinweiß)/2 (Alpinweiß)\n"
         "  13 (Eiche Riviera)/13 (Eiche Riviera)\n"},
        {"1 K1 K1-WS 5", "mode 5 depth: 2 accepted\n  4 (59)\n  6 (60)\n"},
        {"1 K1 K1-WS 8", "mode 8 plinth: 0 accepted\n"},
        {"4 O1 O1-S1 8", "mode 8 plinth: 2 accepted\n  1 (Füße)\n  2 (Sockel)\n"},
        {"4 O1 O1-S1 4", "mode 4 height: 0 accepted\n"},
    };
    for (const Fall& f : faelle) {
        ASSERT_EQ(RunTool("change '" + mem + "' " + f.arguments, out), 0) << out;
        EXPECT_NE(out.find(f.liste), std::string::npos) << f.arguments << "\n" << out;
    }
    EXPECT_NE(out.find("series 4 (" + ModellReiheName(TMROlvena) +
                       "), row 1: Modellnummer O1, Artikelnummer O1-S1\n"),
              std::string::npos)
        << out;

    EXPECT_EQ(RunTool("change '" + mem + "' 1 K1 GIBTSNICHT 5", out), 1) << out;
    EXPECT_NE(out.find("has no row K1 GIBTSNICHT"), std::string::npos) << out;
    EXPECT_EQ(RunTool("change '" + mem + "' 1 K1 K1-WS 9", out), 2) << out;
    EXPECT_EQ(RunTool("change '" + mem + "' 0 K1 K1-WS 1", out), 1) << out;
    EXPECT_EQ(RunTool("change '" + dir.File("missing.mem") + "' 1 K1 K1-WS 1", out), 1) << out;
}

}  // namespace
}  // namespace kv

#endif  // KV_CATTOOL_PATH
