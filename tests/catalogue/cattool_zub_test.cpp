// cattool zub: the accessory window's rows for elements of the sample catalogue, as the tool prints them.
#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

#if defined(KV_CATTOOL_PATH) && defined(KV_SAMPLE_PROGRAM_FOLDER)

namespace kv {
namespace {

int Zub(const std::string& arguments, std::string& out) {
    test::TempDir dir;
    return test::RunCommand("XDG_DATA_HOME='" + dir.Path().string() + "' '" + KV_CATTOOL_PATH + "' zub '" +
                                KV_SAMPLE_PROGRAM_FOLDER + "/REPS/Data.mem' " + arguments + " 2>&1",
                            out);
}

TEST(CattoolZub, TheMirekWardrobeOffersItsFiveAccessoriesSortedWithTheirPictures) {
    std::string out;
    ASSERT_EQ(Zub("7 M100 M100-2D-LE", out), 0) << out;
    // Each entry joins only the pieces that are there: no "; ;" before a width without a description,
    // no ", " before a colour without a name.
    EXPECT_NE(out.find("5 rows\n"
                       "  Ablageboden; Breite: 100 | index 5 | count 0 | "
                       "MINIATUREN\\DIALOG-ZUB\\640-EB-100.bmp (found)\n"
                       "  Ablageboden; Breite: 50 | index 4 | count 0 | "
                       "MINIATUREN\\DIALOG-ZUB\\640-EB-50.bmp (found)\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("  Innenbeleuchtungs-Set, chrom | index 7"), std::string::npos) << out;
    EXPECT_NE(out.find("  Schalhalter | index 99"), std::string::npos) << out;
    EXPECT_NE(out.find("| index 99 | count 0 | MINIATUREN\\DIALOG-ZUB\\643-SH.bmp (missing)\n"),
              std::string::npos)
        << out;
}

TEST(CattoolZub, TheTesk3FutonBedOffersItsMattressSupportAndCornerShelf) {
    std::string out;
    ASSERT_EQ(Zub("1 K140 K140-FB-180", out), 0) << out;
    EXPECT_NE(out.find("2 rows\n  Eckfachboden mit Kleiderstange | index "), std::string::npos) << out;
    EXPECT_NE(out.find("  Lattenrost; Bettenbreite 180 cm | index "), std::string::npos) << out;
    EXPECT_NE(out.find("MINIATUREN\\DIALOG-ZUB\\K140-LR-80.bmp (found)"), std::string::npos) << out;
}

TEST(CattoolZub, RefusesARowTheSeriesDoesNotHold) {
    std::string out;
    EXPECT_EQ(Zub("7 M100 KEIN-ARTIKEL", out), 1) << out;
    EXPECT_EQ(Zub("x M100 M100-2D-LE", out), 2) << out;
}

}  // namespace
}  // namespace kv

#endif
