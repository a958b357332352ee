// What the loader asks of a catalogue's tables: damaged copies of the sample catalogue are refused with
// one log line naming the table and row, and cattool check says the same; sizes at the edge of their
// range still load.
#include "catalogue/file/catalogue_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem_writer.h"
#include "storage/rep_file.h"
#include "support/catalogue_damage.h"
#include "support/file_bytes.h"
#include "support/platform_fakes.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

#if defined(KV_SAMPLE_PROGRAM_FOLDER)

namespace kv {
namespace {

class CatalogueCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        RepositoryFolder = dir.Path().string() + "/";
        DataFileName = "Data.mem";
    }
    void TearDown() override {
        CatalogueTablesFree();
        RepositoryFolder.clear();
        DataFileName.clear();
    }
    // Loads the bytes as the start-up does; the log lines it wrote.
    bool Load(const test::Bytes& bytes) {
        test::WriteFileBytes(RepositoryFolder + DataFileName, bytes);
        fakes.output.lines.clear();
        return DataMemLoad();
    }

    const test::Bytes sample = test::ReadFileBytes(std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem");
    test::TempDir dir;
    test::PlatformFakes fakes;
};

TEST_F(CatalogueCheckTest, EachDamagedTableIsRefusedNamingItsRow) {
    ASSERT_TRUE(Load(sample));
    for (const test::CatalogueEdit& edit : test::kRefusedEdits) {
        SCOPED_TRACE("block " + std::to_string(edit.block) + " +" + std::to_string(edit.offset));
        EXPECT_FALSE(Load(test::WithEdit(sample, edit)));
        ASSERT_EQ(fakes.output.lines.size(), 1u);
        EXPECT_NE(fakes.output.lines[0].find(std::string("DataMemReadTables: ") + edit.logged),
                  std::string::npos)
            << fakes.output.lines[0];
        EXPECT_EQ(DataElementArray.Count(), 0) << "nothing of a refused file is kept";
    }
    for (const test::CatalogueEdit& edit : test::kAcceptedEdits)
        EXPECT_TRUE(Load(test::WithEdit(sample, edit))) << edit.block << " +" << edit.offset;
}

// The sizes the builders compute with are taken up to the edge of their range, and refused one past it.
TEST_F(CatalogueCheckTest, SizesAreTakenToTheEdgeOfTheirRange) {
    ASSERT_TRUE(Load(sample));
    auto contents = std::make_unique<DataMemContents>();
    DataMemContentsFromTables(*contents);
    // A width in millimetres of a general article, a nominal width in centimetres of an accessory (fields
    // outside the tables' search orders).
    struct Fall {
        std::int16_t breite, breiteN;
        bool sound;
    };
    for (const Fall& f : {Fall{30000, 3000, true}, Fall{0, 0, true}, Fall{30001, 3000, false},
                          Fall{30000, 3001, false}, Fall{-1, 0, false}, Fall{0, -1, false}}) {
        contents->DataElements[0].SetBreite(f.breite);
        contents->Tesk3Zubehoer[0].SetBreiteN(f.breiteN);
        EXPECT_EQ(!CatalogueFirstFault(*contents), f.sound) << f.breite << " " << f.breiteN;
    }
}

#if defined(KV_CATTOOL_PATH)
TEST_F(CatalogueCheckTest, CattoolCheckSaysWhatTheStartUpRefuses) {
    const std::string mem = dir.File("damaged.mem");
    test::WriteFileBytes(mem, test::WithEdit(sample, test::kRefusedEdits[8]));  // a width byte of FF
    std::string out;
    EXPECT_EQ(test::RunCommand(std::string(KV_CATTOOL_PATH) + " check '" + mem + "' 2>/dev/null", out), 1);
    EXPECT_NE(out.find(mem + ": the planner's loader refuses the file: Block 2 Zeile 1: Breite -"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(" liegt außerhalb 0..30000\n"), std::string::npos) << out;
}
#endif

}  // namespace
}  // namespace kv

#endif
