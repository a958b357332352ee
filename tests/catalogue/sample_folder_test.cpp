// The bundled sample program folder: the texture archive holds the pictures the planner asks for, every
// picture is a bitmap the texture loader reads, and the sample catalogue loads with every table filled.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/little_endian.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/modellreihe.h"
#include "storage/rep_file.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/platform_fakes.h"

#ifdef KV_SAMPLE_PROGRAM_FOLDER

namespace kv {
namespace {

namespace fs = std::filesystem;

const std::string kProgramFolder = KV_SAMPLE_PROGRAM_FOLDER;

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return le::Get<std::uint32_t>(std::span<const std::uint8_t>(b), at);
}

// The stored name of the entry found last, without its padding.
std::string FoundName(const CRepFile& rep) {
    std::string name = rep.itsLastDirEntry.Name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

class SampleFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Archive()) || !fs::exists(kProgramFolder + "/REPS/Data.mem"))
            GTEST_SKIP() << "the sample program folder is not built in " << kProgramFolder;
        ASSERT_TRUE(rep.OpenFileForRead(Archive()));
        ASSERT_TRUE(rep.ReadHeader());
    }
    void TearDown() override {
        rep.CloseFile();
        CatalogueTablesFree();
        SeriesAvailability = {};
        RepositoryFolder.clear();
        DataFileName.clear();
    }
    static std::string Archive() { return kProgramFolder + "/REPS/TEXTUREN.rep"; }
    // The bytes of an archive entry by the path the planner asks for; empty when it is missing.
    std::vector<std::uint8_t> Entry(const std::string& path) {
        std::vector<std::uint8_t> bytes;
        if (rep.FileExists(path)) EXPECT_TRUE(rep.GetFileAsMemoryStream(bytes)) << path;
        return bytes;
    }
    void LoadCatalogue() {
        RepositoryFolder = kProgramFolder + "/REPS/";
        DataFileName = "Data.mem";
        ASSERT_TRUE(DataMemLoad()) << (fakes.output.lines.empty() ? "" : fakes.output.lines[0]);
    }

    test::HooksScope hookScope;
    test::PlatformFakes fakes;
    CRepFile rep;
};

TEST_F(SampleFolderTest, TheArchiveHoldsTheStartPicturesUnderTheirStoredNames) {
    const struct {
        const char* asked;   // as the planner asks for it (UTF-8)
        const char* stored;  // the archive's key: Windows-1252, a..z in upper case
    } cases[] = {
        {"MATERIAL\\TEXTUREN\\RAUM\\WAND\\Wand.bmp", "MATERIAL\\TEXTUREN\\RAUM\\WAND\\WAND.BMP"},
        {"MATERIAL\\TEXTUREN\\RAUM\\BODEN\\Boden.bmp", "MATERIAL\\TEXTUREN\\RAUM\\BODEN\\BODEN.BMP"},
        {"LABELS\\_A.bmp", "LABELS\\_A.BMP"},
        {"LABELS\\_6.bmp", "LABELS\\_6.BMP"},
        {"MATERIAL\\T\xC3\xBCr.bmp", "MATERIAL\\T\xFCR.BMP"},
        {"MATERIAL\\alpinweiss.bmp", "MATERIAL\\ALPINWEISS.BMP"},
        {"MATERIAL\\Chrom.bmp", "MATERIAL\\CHROM.BMP"},
        {"MATERIAL\\Lichtkegel.bmp", "MATERIAL\\LICHTKEGEL.BMP"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(rep.FileExists(c.asked)) << c.asked;
        EXPECT_EQ(FoundName(rep), c.stored);
    }
    // Requests go through the repository look-up too: no disk file here, so the archive in REPS.
    RepositoryFolder = kProgramFolder + "/REPS/";
    EXPECT_TRUE(RepFileAvailable("TEXTUREN", "LABELS\\_D.bmp"));
    EXPECT_FALSE(RepFileAvailable("TEXTUREN", "LABELS\\_E.bmp"));

    // The room window lists the wall and floor pictures from disk: the same bytes as in the archive.
    for (const char* room : {"WAND/Wand.bmp", "BODEN/Boden.bmp"}) {
        const std::string file = kProgramFolder + "/MATERIAL/TEXTUREN/RAUM/" + room;
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_EQ(test::ReadFileBytes(file), Entry(std::string("MATERIAL/TEXTUREN/RAUM/") + room)) << room;
    }
}

// The loader reads width and height at bytes 18 and 22 and then width x height x 3 bytes at 54 with no
// gap between rows; the bitmaps carry a full header as well, so that other viewers open them.
TEST_F(SampleFolderTest, EveryPictureIsABitmapTheTextureLoaderReads) {
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= rep.itsDateiEntrys; ++i) {
        TVerEntry entry;
        ASSERT_TRUE(rep.ReadDirEntry(i, entry));
        std::string name = entry.Name;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        names.push_back(name);
    }
    ASSERT_GT(names.size(), 300u);
    for (const std::string& name : names) {
        const std::vector<std::uint8_t> b = Entry(Cp1252ToUtf8(name));
        ASSERT_GE(b.size(), 54u) << name << " is not found by its own name, or is short";
        EXPECT_EQ(b[0], 'B') << name;
        EXPECT_EQ(b[1], 'M') << name;
        const std::uint32_t w = Le32(b, 18), h = Le32(b, 22);
        EXPECT_TRUE(w >= 4 && w <= 2048 && w % 4 == 0) << name << " width " << w;
        EXPECT_TRUE(h >= 4 && h <= 2048) << name << " height " << h;
        EXPECT_LE(w * h, 512u * 512u) << name << ": more pixels than the loader converts";
        EXPECT_EQ(b.size(), 54u + std::size_t{w} * h * 3) << name;
        EXPECT_EQ(Le32(b, 2), b.size()) << name << ": file size field";
        EXPECT_EQ(Le32(b, 10), 54u) << name << ": pixel offset";
        EXPECT_EQ(Le32(b, 14), 40u) << name << ": information header size";
        EXPECT_EQ(b[28] | b[29] << 8, 24) << name << ": bits per pixel";
        EXPECT_EQ(Le32(b, 30), 0u) << name << ": compression";
    }
}

TEST_F(SampleFolderTest, TheCatalogueFillsEveryTableAndOffersTheFifteenSeries) {
    LoadCatalogue();
    EXPECT_GT(Tesk3DataArray.Count(), 0);
    EXPECT_GT(Tesk3ZubehoerArray.Count(), 0);
    EXPECT_GT(DataElementArray.Count(), 0);
    EXPECT_GT(DataZubArray.Count(), 0);
    EXPECT_GT(OlvenaDataArray.Count(), 0);
    EXPECT_GT(Tolva2DataArray.Count(), 0);
    EXPECT_GT(PalvoZubehoerArray.Count(), 0);
    EXPECT_GT(SetDataArray.Count(), 0);
    EXPECT_GT(SonderDataArray.Count(), 0);
    EXPECT_FALSE(Wortpool.empty());
    const std::set<int> offered = {29, 30, 37, 63, 64, 66, 67, 68, 69, 70, 71, 74, 75, 76, 77};
    for (int s = 1; s <= 77; ++s)
        EXPECT_EQ(SeriesAvailability.available[s], offered.contains(s)) << "series " << s;
    // Each series has a placeholder: a row of its own article table, of that table's free-width kind.
    const auto placeholder = [](int s) -> std::pair<int, int> {
        const std::int32_t row = SerienStartartikel.Startartikel(s);
        switch (ArtikelTabelleDerReihe(s)) {
            case TArtikelTabelle::Tesk3:
                if (!Tesk3DataArray.HasRow(row)) break;
                return {Tesk3DataArray[row].Modellreihe(), Tesk3DataArray[row].Artikelname()};
            case TArtikelTabelle::Allgemein:
                if (!DataElementArray.HasRow(row)) break;
                return {DataElementArray[row].Modellreihe(), DataElementArray[row].Artikelname()};
            case TArtikelTabelle::Olvena:
                if (!OlvenaDataArray.HasRow(row)) break;
                return {TMROlvena, OlvenaDataArray[row].Artikelname()};
            case TArtikelTabelle::Tolva2:
                if (!Tolva2DataArray.HasRow(row)) break;
                return {Tolva2DataArray[row].Modellreihe(), Tolva2DataArray[row].Artikelname()};
            case TArtikelTabelle::Keine:
                break;
        }
        return {-1, -1};
    };
    std::set<int> placeholders = offered;
    placeholders.insert({TMROlvena, TMRTolva2});
    for (const int s : placeholders)
        EXPECT_EQ(placeholder(s), std::make_pair(s, int{PlatzhalterArt(ArtikelTabelleDerReihe(s))}))
            << "series " << s;
}

// The picture folder of an article of the general table, by its series.
std::string GeneralPictureFolder(int series) {
    if (series >= 21 && series <= 28) return "MINIATUREN\\PACKS\\";
    switch (series) {
        case 29:
        case 30:
        case 63:
        case 68:
            return "MINIATUREN\\PACKS\\";
        case 77:
            return "MINIATUREN\\DIALOG\\";
        default:
            return "MINIATUREN\\SELECT\\";
    }
}

// The picture folder of an accessory of the master table, by its series.
std::string AccessoryPictureFolder(int series) {
    if ((series >= 21 && series <= 30) || series == 63 || series == 66 || series == 68)
        return "MINIATUREN\\PACKS\\";
    if ((series >= 31 && series <= 45) || series == 56 || series == 61 || series == 65 || series == 67 ||
        series == 69 || (series >= 71 && series <= 76))
        return "MINIATUREN\\SELECT\\";
    return "MINIATUREN\\DIALOG-ZUB\\";
}

TEST_F(SampleFolderTest, EveryArticleAccessoryAndSetHasItsPicture) {
    LoadCatalogue();
    std::vector<std::string> wanted;
    const auto text = [](std::string_view stored) { return Cp1252ToUtf8(stored); };
    for (const auto& r : DataElementArray.Rows()) {
        if (r.Modellreihe() >= 8 && r.Modellreihe() <= 12) continue;  // Quenta and Selvan show no picture
        wanted.push_back(GeneralPictureFolder(r.Modellreihe()) + text(r.Bildname()));
    }
    for (const auto& r : Tesk3DataArray.Rows()) wanted.push_back("MINIATUREN\\DIALOG\\" + text(r.Bildname()));
    for (const auto& r : Tolva2DataArray.Rows())
        wanted.push_back("MINIATUREN\\TOLVA2\\" + text(r.Bildname()));
    // The Mirek wardrobe's scarf holder has none on purpose: the accessory window hides its preview there.
    for (const auto& r : DataZubArray.Rows())
        if (r.Artikelnummer() != "643-SH")
            wanted.push_back(AccessoryPictureFolder(r.Modellreihe()) + text(r.Artikelnummer()) + ".bmp");
    for (const auto& r : PalvoZubehoerArray.Rows())
        wanted.push_back("MINIATUREN\\PALVO\\" + text(r.Artikelnummer()) + ".bmp");
    for (const auto& r : SetDataArray.Rows())
        wanted.push_back("MINIATUREN\\SETS\\" + text(r.Artikelnummer()) + ".bmp");
    for (const std::string& path : wanted) EXPECT_TRUE(rep.FileExists(path)) << path;
}

}  // namespace
}  // namespace kv

#endif  // KV_SAMPLE_PROGRAM_FOLDER
