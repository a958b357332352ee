// The catalogue fixture of the test kit: what it publishes is what a load of the same lines holds, rows come
// in their stored order, and a line the parser refuses stops the test that gave it.
#include "support/catalogue_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "catalogue/catalogue_hooks.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/catalogue_order.h"
#include "catalogue/search/picker_queries.h"
#include "storage/rep_file.h"
#include "support/hooks_scope.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// The lines are deliberately out of order, with series 66 ahead of 29 and accessories ahead of
// articles, so that sorting has something to do. The quoted number with a space and the umlaut try
// the parser and the text conversion.
constexpr const char* kLines =
    "zub Modellnummer=Z1 Artikelnummer=ZUB-1\n"
    "general Modellreihe=66 Modellnummer=S9 Artikelnummer=BETT Sortfeld=3 Artikelname=3 BreiteN=140\n"
    "general Modellreihe=29 Modellnummer=F1 Artikelnummer=\"SCHRANK 100\" Artikelname=29 ZubListe=1\n"
    "general Modellreihe=29 Modellnummer=F1 Artikelnummer=NACHTTISCH Sortfeld=2 Artikelname=4\n"
    "tesk3 Modellreihe=64 Tesk3Gruppe=1 Artikelname=1 Artikelnummer=ULM-100\n"
    "olvena Artikelname=2\n"
    "sonder Modellnummer=S01 Artikelnummer=Höhe\n";

TEST(CatalogueFixture, TheScopePublishesWhatALoadOfTheLinesHoldsAndFreesItAtTheEnd) {
    test::TempDir dir;
    const std::string file = dir.File("Data.mem");
    test::WriteCatalogueFile(file, kLines);
    TMemDataDirectory directory;
    ASSERT_TRUE(DataMemReadTables(directory, file));
    auto loaded = std::make_unique<DataMemContents>();
    // The function is given only its target and copies the tables of the running catalogue. It has
    // to run before the scope below publishes its rows, or both copies would come from the
    // fixture.
    DataMemContentsFromTables(*loaded);
    {
        const test::CatalogueScope catalogue(kLines);
        auto published = std::make_unique<DataMemContents>();
        DataMemContentsFromTables(*published);
        EXPECT_EQ(published->DataElements, loaded->DataElements);
        EXPECT_EQ(published->Tesk3Data, loaded->Tesk3Data);
        EXPECT_EQ(published->DataZub, loaded->DataZub);
        EXPECT_EQ(published->OlvenaData, loaded->OlvenaData);
        EXPECT_EQ(published->SonderData, loaded->SonderData);
        EXPECT_EQ(published->Wortpool, loaded->Wortpool);
        EXPECT_EQ(published->SerienStartartikel, loaded->SerienStartartikel);
        EXPECT_EQ(published->PickerMatrix, loaded->PickerMatrix);
        EXPECT_EQ(published->VerfuegbarkeitsMatrix, loaded->VerfuegbarkeitsMatrix);
        // An assertion and not an expectation, because the next line reads a row by index.
        ASSERT_EQ(DataElementArray.Count(), 3);
        // NACHTTISCH is the last of the three general lines, so it can stand at index 1 only after
        // sorting.
        EXPECT_EQ(DataElementArray[1].Artikelnummer(), "NACHTTISCH") << "the stored order";
        EXPECT_EQ(SonderDataArray[1].Artikelnummer(), "H\xF6he") << "texts stored in Windows-1252";
    }
    // The scope has ended with the block above, and its rows must be gone from the global tables,
    // the word pool and the matrix alike.
    EXPECT_EQ(DataElementArray.Count(), 0);
    EXPECT_TRUE(Wortpool.empty());
    EXPECT_EQ(VerfuegbarkeitsMatrix, TVerfuegbarkeitsMatrix{});
}

// The tables and after-load set-ups of the running catalogue, to compare a fixture load with a file load.
struct LoadedState {
    // Filled in two steps: the initialisers allocate the tables and copy the three global presence
    // tables, then the constructor copies the catalogue tables into that memory. An object is
    // therefore a snapshot of the moment it is created, and later loads do not change it.
    std::unique_ptr<DataMemContents> tables = std::make_unique<DataMemContents>();
    TOlvenaKatMatrix olvena = OlvenaKatMatrix;
    TTolva2KatMatrix tolva2 = Tolva2KatMatrix;
    TSeriesAvailability series = SeriesAvailability;
    LoadedState() { DataMemContentsFromTables(*tables); }
};

// Only the two arrays are compared, element by element. The three-iterator form of std::equal
// needs both sides to be equally long, which the shared type ensures.
bool SameSeries(const TSeriesAvailability& a, const TSeriesAvailability& b) {
    return std::equal(std::begin(a.available), std::end(a.available), std::begin(b.available)) &&
           std::equal(std::begin(a.deliveryForm), std::end(a.deliveryForm), std::begin(b.deliveryForm));
}

TEST(CatalogueFixture, LoadLeavesWhatLoadingAFileOfTheLinesLeavesForAllNineRowKinds) {
    const char* lines =
        "tesk3 Modellreihe=64 Tesk3Gruppe=1 Artikelname=1 Artikelnummer=ULM-100 ZubListe=1\n"
        "tesk3zub Modellnummer=TZ09 Artikelnummer=TZ09-50 Zubehoername=9\n"
        "general Modellreihe=29 Modellnummer=F1 Artikelnummer=SCHRANK Artikelname=29 ZubListe=1,2\n"
        "zub Modellnummer=Z1 Artikelnummer=ZUB-1 Zubehoername=27\n"
        "zub Modellnummer=Z2 Artikelnummer=ZUB-2 Zubehoername=9\n"
        "olvena Gruppe=2 Artikelname=5\n"
        "tolva2 Modellreihe=6 Gruppe=1 Artikelname=3\n"
        "palvozub Modellnummer=P1 Zubehoername=28\n"
        "set Modellnummer=SET02 SetName=2\n"
        "sonder Modellnummer=S01 Artikelnummer=Höhe\n";
    const test::HooksScope hooks;
    int pickerResets = 0;
    // The hook refers to a local variable, so it must not be called any more once this test has
    // returned.
    CatalogueHooks().ResetPickerState = [&] { ++pickerResets; };
    // Taken before either load. It supplies the values for the reset between the loads and the
    // state expected at the very end.
    const LoadedState before;

    test::TempDir dir;
    // Folder and file name are simply joined, as in the WriteCatalogueFile call below, so the
    // folder has to end with a slash.
    RepositoryFolder = dir.Path().string() + "/";
    DataFileName = "Data.mem";
    test::WriteCatalogueFile(RepositoryFolder + DataFileName, lines);
    ASSERT_TRUE(DataMemLoad());
    // Both names are globals that outlive the test; they are emptied so that no later load picks
    // up the temporary file.
    RepositoryFolder.clear();
    DataFileName.clear();
    const LoadedState loaded;
    // Everything the file load left behind is removed before the fixture loads. Otherwise presence
    // tables left from the first load would satisfy the checks below even if the fixture built
    // none.
    CatalogueTablesFree();
    OlvenaKatMatrix = before.olvena;
    Tolva2KatMatrix = before.tolva2;
    SeriesAvailability = before.series;
    {
        test::CatalogueScope catalogue;
        catalogue.Load(lines);
        const LoadedState published;
        // One reset comes from DataMemLoad and one from catalogue.Load, so creating the empty
        // scope must not cause a third.
        EXPECT_EQ(pickerResets, 2) << "the pickers were reset by both loads";
        const DataMemContents& p = *published.tables;
        const DataMemContents& l = *loaded.tables;
        EXPECT_EQ(p.Tesk3Data, l.Tesk3Data);
        EXPECT_EQ(p.Tesk3Zubehoer, l.Tesk3Zubehoer);
        EXPECT_EQ(p.DataElements, l.DataElements);
        EXPECT_EQ(p.DataZub, l.DataZub);
        EXPECT_EQ(p.OlvenaData, l.OlvenaData);
        EXPECT_EQ(p.Tolva2Data, l.Tolva2Data);
        EXPECT_EQ(p.PalvoZubehoer, l.PalvoZubehoer);
        EXPECT_EQ(p.SetData, l.SetData);
        EXPECT_EQ(p.SonderData, l.SonderData);
        EXPECT_EQ(p.Wortpool, l.Wortpool);
        // The tesk3 line lists one accessory and the general line two, which makes 1 + 2 = 3
        // entries.
        EXPECT_EQ(p.Wortpool.size(), 3u) << "the word pool holds both lists";
        EXPECT_EQ(published.olvena, loaded.olvena);
        // Two empty tables would be equal too, so one cell is checked by value. The indexes are
        // the Gruppe 2 and Artikelname 5 of the olvena line.
        EXPECT_TRUE(published.olvena[2][5]) << "the Olvena presence table was built";
        EXPECT_EQ(published.tolva2, loaded.tolva2);
        // Series 6, group 1 and article name 3 come from the tolva2 line.
        EXPECT_TRUE(published.tolva2[6][1][3]) << "the Tolva2 presence table was built";
        EXPECT_TRUE(SameSeries(published.series, loaded.series));
        EXPECT_TRUE(published.series.available[29]) << "the available series were built";
    }
    // This snapshot is taken after the scope has ended, so it shows what the scope leaves behind.
    const LoadedState after;
    EXPECT_EQ(after.tables->DataZub.size(), 0u);
    EXPECT_EQ(after.olvena, before.olvena) << "the scope puts the presence tables back";
    EXPECT_EQ(after.tolva2, before.tolva2);
    EXPECT_TRUE(SameSeries(after.series, before.series));
}

TEST(CatalogueFixture, RowsComeInTheStoredOrderOrAsGiven) {
    const char* lines =
        "tesk3 Modellreihe=70\n"
        "tesk3 Modellreihe=64 Artikelnummer=first\n"
        "tesk3 Modellreihe=64 Artikelnummer=second\n";
    // Sorting moves series 70 from the first line to the end. The two rows of series 64 compare as
    // equal, so their order shows that the sort is stable.
    const auto stored = test::CatalogueRows<TTesk3DataEntry>(lines);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].Artikelnummer(), "first") << "rows equal in the order keep the order of the lines";
    EXPECT_EQ(stored[1].Artikelnummer(), "second");
    EXPECT_EQ(stored[2].Modellreihe(), 70);
    const auto given = test::CatalogueRows<TTesk3DataEntry>(lines, test::RowOrder::AsGiven);
    EXPECT_EQ(given[0].Modellreihe(), 70);
    // Rows are counted from 1 here: the second row, series 64, is the first that is smaller than
    // the one before it, series 70.
    EXPECT_EQ(FirstUnsortedRow(
                  std::span<const TTesk3DataEntry>(given),
                  [](const TTesk3DataEntry& r, const TTesk3DataEntry& k) { return Tesk3KeyCompare(r, k); }),
              2);

    test::CatalogueScope catalogue;
    // The rows are handed over unsorted and without an order, so Publish has to sort them itself.
    // The second Publish replaces these rows and does not add to them.
    catalogue.Publish(given);
    EXPECT_EQ(Tesk3DataArray.CopyRows(), stored);
    catalogue.Publish(given, test::RowOrder::AsGiven);
    EXPECT_EQ(Tesk3DataArray.CopyRows(), given);
}

TEST(CatalogueFixture, ChangesReplaceFieldsOfTheirNameAndAddTheOthers) {
    struct Case {
        const char* fields;
        test::Fields changes;
        const char* expected;
    };
    // Names match without regard to case, and the spelling of the change is the one kept:
    // Breite=100 becomes breite=200. If a name is given twice, the last value counts. Values with
    // spaces or quotes are written in quotes, with inner quotes escaped.
    const Case cases[] = {
        {"Modellreihe=29 Breite=100", {{"breite", 200}}, "Modellreihe=29 breite=200"},
        {"Modellreihe=29", {{"Hoehe", 10}, {"Hoehe", 20}}, "Modellreihe=29 Hoehe=20"},
        {"Artikelnummer=\"A B\" Hoehe=1", {{"Hoehe", -5}}, "Artikelnummer=\"A B\" Hoehe=-5"},
        {"", {{"Modellnummer", "x \"y\""}}, "Modellnummer=\"x \\\"y\\\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(test::WithFields(c.fields, c.changes), c.expected) << c.fields;
    // The same quoting goes through the real parser here, which proves that what WithFields
    // escapes is read back unchanged.
    const auto row =
        test::CatalogueRow<TDataElementArrayEntry>("Artikelnummer=\"A B\"", {{"Modellnummer", "x \"y\""}});
    EXPECT_EQ(row.Artikelnummer(), "A B");
    EXPECT_EQ(row.Modellnummer(), "x \"y\"");
}

TEST(CatalogueFixture, ALineTheParserRefusesThrowsItsMessage) {
    // Returns the text of the exception, or an empty text if nothing was thrown. The search then
    // finds nothing and the expectation fails, so a line accepted by mistake is noticed.
    const auto message = [](auto&& build) -> std::string {
        try {
            build();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_NE(message([] {
                  test::CatalogueRow<TDataElementArrayEntry>("Breit=1");
              }).find("line 1: unknown field 'Breit' in table general"),
              std::string::npos);
    // Here the constructor throws, so the scope never comes to exist and its destructor does not
    // run. It must not leave rows behind itself, which the count after this checks.
    EXPECT_NE(message([] { test::CatalogueScope catalogue("tesk3 TuerenArt=8"); }).find("out of range 0..7"),
              std::string::npos);
    EXPECT_EQ(DataElementArray.Count(), 0);
}

}  // namespace
}  // namespace kv
