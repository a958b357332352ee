// The Tolva2 panel's rules: the defaults and controls of its three groups, the headboards beside a marked
// bed, the carcass and plinth-drawer model tables of the Tolva2-like series with the colourless second
// walk, the texts of each group, and the cascade from the article to the gallery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "platform/desktop/message_box.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/log_file.h"
#include "support/options_scope.h"
#include "support/platform_fakes.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/tolva2/tolva2_gallery.h"

namespace kv {
namespace {

using test::Fields;
using Names = std::vector<std::string>;

// A Tolva2 headboard of series 6; the Tolva2 rows of a test are this one with changes.
constexpr std::string_view kTolva2 =
    "Modellreihe=6 Gruppe=1 Artikelname=8 Aussenfarbe=11 Farbe=11 Front=17 Sockel=1 TiefeCode=1 BreiteN=180 "
    "HoeheN=90 TiefeN=4";
// A carcass of series 34 (general table).
constexpr std::string_view kData =
    "Modellreihe=34 Artikelname=83 Aussenfarbe=2 Farbe=2 Front=2 Sockel=0 TiefeN=58 Griff=0 BreiteN=50 "
    "HoeheN=80";

// Builds one line of catalogue text: the table name, then the base fields with the changes laid
// over them and the article number as a further change. The changes come in by value because the
// number is appended to them. What is appended is only a view into nummer, so it must be used up
// before this call returns, as it is here. The closing newline lets callers join several lines
// with + into one catalogue.
std::string Line(std::string_view table, std::string_view base, const std::string& nummer, Fields changes) {
    changes.emplace_back("Artikelnummer", std::string_view(nummer));
    return std::string(table) + " " + test::WithFields(base, changes) + "\n";
}

// A candidate carries just an index into the table of its row type, so the numbers are read back
// from the catalogue in force at the time of the call. Call it before another catalogue is
// published, or the indices point at other rows. Row can't be deduced from the argument, so each
// caller names it.
template <typename Row>
Names Nummern(const std::vector<TGalerieKandidat>& kandidaten) {
    Names out;
    for (const TGalerieKandidat& k : kandidaten)
        out.emplace_back(test::CatalogueTableOf<Row>::Table()[k.index].Artikelnummer());
    return out;
}

// A free-standing general row, not an entry of the published table; the tests use it both as the
// gallery's key and as the marked piece. Fields left out of the changes keep the values of kData,
// so with no other kind given the row is a carcass (83) of series 34 in colours 2/2.
TDataElementArrayEntry DataRow(const Fields& changes) {
    return test::CatalogueRow<TDataElementArrayEntry>(kData, changes);
}

// The code under test works on program-wide state: the message box sink, the picker state, the
// current series and the article list. SetUp and TearDown put these back around each test, and the
// scope members cover hooks, log, options and catalogue.
class Tolva2PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageBoxes(&boxes);
        KatPickerStateReset(KatPickerState);
        AktModellReihe = 0;
    }
    // Runs before the members are destroyed, so the pointer to boxes is withdrawn while the object
    // still exists. The article list is emptied too, because its entries are indices into a
    // catalogue that ends with this fixture.
    void TearDown() override {
        platform::SetMessageBoxes(nullptr);
        AktModellReihe = 0;
        ArticleAuswahlClear(ArticleAuswahl);
    }
    test::HooksScope hooks;
    test::LogFileScope log;
    test::OptionsScope options;
    test::CatalogueScope catalogue;
    test::RecordingBoxes boxes;
};

TEST_F(Tolva2PanelTest, AHeadboardBesideAMarkedTolva2BedIsOfferedOnlyInTheBedsWidth) {
    // Kind 8 comes in three widths and kind 9 in two; BETT180 (kind 3) and NT (kind 16) serve as
    // marked pieces. All rows keep width 180 unless a change says otherwise.
    catalogue.Publish(Line("tolva2", kTolva2, "KT160", {{"BreiteN", 160}}) +
                      Line("tolva2", kTolva2, "KT180", {}) +
                      Line("tolva2", kTolva2, "KT200", {{"BreiteN", 200}}) +
                      Line("tolva2", kTolva2, "KS180", {{"Artikelname", 9}}) +
                      Line("tolva2", kTolva2, "KS200", {{"Artikelname", 9}, {"BreiteN", 200}}) +
                      Line("tolva2", kTolva2, "BETT180", {{"Artikelname", 3}}) +
                      Line("tolva2", kTolva2, "NT", {{"Artikelname", 16}}));
    // Both keys have BreiteN 180 themselves, yet without a marked piece the same key brings back
    // all three widths. The narrowing to KT180 and KS180 therefore comes from the marked bed and
    // not from the key.
    const TTolva2DataEntry kopfteil = test::CatalogueRow<TTolva2DataEntry>(kTolva2);
    const TTolva2DataEntry schrank = test::CatalogueRow<TTolva2DataEntry>(kTolva2, {{"Artikelname", 9}});
    const TMarkedView bett = MarkedViewOfTolva2Row(test::RowOf<TTolva2DataEntry>("BETT180"));
    const TMarkedView nachttisch = MarkedViewOfTolva2Row(test::RowOf<TTolva2DataEntry>("NT"));

    EXPECT_EQ(Nummern<TTolva2DataEntry>(Tolva2GalleryCandidates(kopfteil, bett)), Names{"KT180"});
    EXPECT_EQ(Nummern<TTolva2DataEntry>(Tolva2GalleryCandidates(schrank, bett)), Names{"KS180"});
    EXPECT_EQ(Nummern<TTolva2DataEntry>(Tolva2GalleryCandidates(kopfteil, TMarkedView{})),
              (Names{"KT160", "KT180", "KT200"}));
    // NT also inherits BreiteN 180 from the base row, so the full list shows that the width of a
    // marked piece counts only when that piece is a bed.
    EXPECT_EQ(Nummern<TTolva2DataEntry>(Tolva2GalleryCandidates(kopfteil, nachttisch)),
              (Names{"KT160", "KT180", "KT200"}));
    // A bed of another family (its Tolva2 row is empty) narrows nothing.
    TMarkedView fremd = bett;
    fremd.series = 34;
    EXPECT_EQ(Nummern<TTolva2DataEntry>(Tolva2GalleryCandidates(kopfteil, fremd)).size(), 3u);
}

TEST_F(Tolva2PanelTest, ACarcassFitsTheMarkedBedFramesModelCodeBySubKind) {
    // The codes tried are the ends of each sub-kind's range and their neighbours just outside.
    // Sub-kind 31 takes 9 and 11 but not 8 or 12, and 12 is where sub-kind 32 begins. Codes 34, 35
    // and 36 are single extras of sub-kinds 31, 32 and 33, each refused by a neighbouring
    // sub-kind. Sub-kind 38 refuses none of the codes tried, not even 0 or 99.
    const struct {
        int subKind;
        std::vector<int> fits, fitsNot;
    } cases[] = {
        {31, {9, 11, 34}, {8, 12, 35}},   {32, {12, 14, 35}, {11, 15, 34}},
        {33, {15, 17, 36}, {14, 18, 35}}, {34, {18, 21}, {17, 22}},
        {35, {22, 25}, {21, 26}},         {36, {26, 29}, {25, 30}},
        {37, {30, 33}, {29, 34}},         {38, {0, 10, 99}, {}},
    };
    for (const auto& c : cases) {
        const TDataElementArrayEntry korpus = DataRow({{"Modellreihe", 32}, {"Ausfuehrung", c.subKind}});
        // Kinds 72 and 73 both count as bed frames and follow the same table. The check beside a
        // series 33 frame further down uses a code that fits, so the series is the only reason
        // left for the refusal; this holds for sub-kind 38 as well.
        for (const int bett : {72, 73}) {
            for (const int m : c.fits)
                EXPECT_TRUE(Tolva2LikeRowPasses(
                    korpus, DataRow({{"Modellreihe", 32}, {"Artikelname", bett}, {"Beschreibung", m}})))
                    << c.subKind << " " << m;
            for (const int m : c.fitsNot)
                EXPECT_FALSE(Tolva2LikeRowPasses(
                    korpus, DataRow({{"Modellreihe", 32}, {"Artikelname", bett}, {"Beschreibung", m}})))
                    << c.subKind << " " << m;
        }
        // Beside another series' frame no carcass fits; beside anything else each does.
        EXPECT_FALSE(Tolva2LikeRowPasses(
            korpus, DataRow({{"Modellreihe", 33}, {"Artikelname", 72}, {"Beschreibung", c.fits[0]}})));
        EXPECT_TRUE(Tolva2LikeRowPasses(korpus, DataRow({{"Modellreihe", 32}, {"Artikelname", 114}})));
        EXPECT_TRUE(Tolva2LikeRowPasses(korpus, TDataElementArrayEntry{}));
    }
}

TEST_F(Tolva2PanelTest, PlinthDrawersFitTheirFrameByModelCode) {
    // Each drawer code of series 67 belongs to one frame code. The frame code one higher must fail
    // even where it is another drawer's partner: 295 fits frame 18, and 19 belongs to 296.
    const struct {
        int row, frame;
    } series67[] = {{291, 34}, {292, 9},  {293, 36}, {294, 15}, {295, 18},
                    {296, 19}, {297, 22}, {298, 23}, {299, 26}, {300, 27}};
    // A frame of kind 72 whose model code sits in Beschreibung. The sub-kind matters only to the
    // series 76 checks, so the others leave it at 0.
    const auto frame = [](int series, int model, int subKind = 0) {
        return DataRow({{"Modellreihe", series},
                        {"Artikelname", 72},
                        {"Beschreibung", model},
                        {"Ausfuehrung", subKind}});
    };
    for (const auto& c : series67) {
        const TDataElementArrayEntry drawer =
            DataRow({{"Modellreihe", 67}, {"Artikelname", 125}, {"Beschreibung", c.row}});
        EXPECT_TRUE(Tolva2LikeRowPasses(drawer, frame(67, c.frame))) << c.row;
        EXPECT_FALSE(Tolva2LikeRowPasses(drawer, frame(67, c.frame + 1))) << c.row;
        EXPECT_FALSE(Tolva2LikeRowPasses(drawer, frame(66, c.frame))) << c.row;
        EXPECT_TRUE(Tolva2LikeRowPasses(drawer, TDataElementArrayEntry{})) << c.row;
    }
    // Code 301 lies just past the paired codes 291 to 300 and has no frame of its own, so it
    // passes beside a frame code that none of the pairs uses.
    EXPECT_TRUE(Tolva2LikeRowPasses(
        DataRow({{"Modellreihe", 67}, {"Artikelname", 125}, {"Beschreibung", 301}}), frame(67, 5)));
    // Series 76: a frame of sub-kind 50 or 51 of the same model code, never with nothing of the series.
    const TDataElementArrayEntry barsko =
        DataRow({{"Modellreihe", 76}, {"Artikelname", 125}, {"Beschreibung", 40}});
    EXPECT_TRUE(Tolva2LikeRowPasses(barsko, frame(76, 40, 50)));
    EXPECT_TRUE(Tolva2LikeRowPasses(barsko, frame(76, 40, 51)));
    EXPECT_FALSE(Tolva2LikeRowPasses(barsko, frame(76, 40, 52)));
    // Sub-kind 50 is accepted above, so here the model code alone causes the refusal. The next
    // check is the opposite of series 67, whose drawers pass beside an empty row.
    EXPECT_FALSE(Tolva2LikeRowPasses(barsko, frame(76, 41, 50)));
    EXPECT_FALSE(Tolva2LikeRowPasses(barsko, TDataElementArrayEntry{}));
}

TEST_F(Tolva2PanelTest, CarcassesWithoutColoursFollowTheColouredOnesAndAMarkedFrameNarrowsBoth) {
    const std::string lines =
        Line("general", kData, "K31-WS", {{"Ausfuehrung", 31}}) +
        Line("general", kData, "K32-WS", {{"Ausfuehrung", 32}}) +
        Line("general", kData, "K31-ROH", {{"Ausfuehrung", 31}, {"Aussenfarbe", 0}, {"Farbe", 0}}) +
        Line("general", kData, "K32-ROH", {{"Ausfuehrung", 32}, {"Aussenfarbe", 0}, {"Farbe", 0}}) +
        Line("general", kData, "K31-GR", {{"Ausfuehrung", 31}, {"Aussenfarbe", 16}, {"Farbe", 16}}) +
        Line("general", kData, "RAHMEN", {{"Artikelname", 72}, {"Beschreibung", 10}}) +
        Line("general", kData, "FREMD", {{"Modellreihe", 29}, {"Artikelname", 72}, {"Beschreibung", 10}});
    catalogue.Publish(lines);
    // The key has colours 2/2. The first walk finds the two WS rows, the second looks for colours
    // 0/0 and appends the two ROH rows; K31-GR with 16/16 matches neither. Ausfuehrung is not part
    // of the match, so both sub-kinds appear until a marked frame decides: RAHMEN has model code
    // 10, which lies in the range of sub-kind 31, and K32-WS and K32-ROH drop out of their walks.
    const TDataElementArrayEntry key = DataRow({{"Front", 2}});
    EXPECT_EQ(Nummern<TDataElementArrayEntry>(Tolva2LikeGalleryWalk(key, TMarkedView{})),
              (Names{"K31-WS", "K32-WS", "K31-ROH", "K32-ROH"}));
    EXPECT_EQ(Nummern<TDataElementArrayEntry>(
                  Tolva2LikeGalleryWalk(key, MarkedViewOfRow(test::GeneralRowOf("RAHMEN")))),
              (Names{"K31-WS", "K31-ROH"}));
    // A frame of a series outside the group is read as an all-zero row: every carcass passes.
    EXPECT_EQ(Nummern<TDataElementArrayEntry>(
                  Tolva2LikeGalleryWalk(key, MarkedViewOfRow(test::GeneralRowOf("FREMD"))))
                  .size(),
              4u);
    // A key without colours lists the colourless rows once.
    EXPECT_EQ(Nummern<TDataElementArrayEntry>(
                  Tolva2LikeGalleryWalk(DataRow({{"Aussenfarbe", 0}, {"Farbe", 0}}), TMarkedView{})),
              (Names{"K31-ROH", "K32-ROH"}));
    // Other kinds walk once.
    EXPECT_EQ(Nummern<TDataElementArrayEntry>(
                  Tolva2LikeGalleryWalk(DataRow({{"Artikelname", 72}, {"Beschreibung", 10}}), TMarkedView{})),
              Names{"RAHMEN"});
}

TEST_F(Tolva2PanelTest, TheTextsOfEachGroup) {
    // Olvena: beds in mm built by appending "0"; other kinds in cm; the door text or the mattress size.
    const auto olvena = [](const Fields& f) {
        // HoeheN (40) and Offset123 (95) differ on purpose, so the expected texts show which field
        // supplies the height: the bed's 950 mm comes from Offset123, the 40 cm of kind 10 from
        // HoeheN.
        return OlvenaGalleryTexts(test::CatalogueRow<TOlvenaDataEntry>(
            test::WithFields("Artikelname=2 BreiteN=166 HoeheN=40 TiefeN=206 Offset119=166 Offset123=95 "
                             "Offset127=206 Beschreibung=18",
                             f)));
    };
    const auto bett = olvena({});
    EXPECT_EQ(bett[0], "1660x2060x950 mm");
    EXPECT_EQ(bett[1], CodeText(kOlvenaMatratzenmasse, 18));
    EXPECT_EQ(bett[2], "");
    // For a kind other than a bed the second text is the door text of Code110, always followed by
    // a full stop and a space; for the bed above it is the mattress size of Beschreibung 18.
    const auto kommode = olvena({{"Artikelname", 10}, {"Code110", 1}});
    EXPECT_EQ(kommode[0], "166x206x40 cm");
    EXPECT_EQ(kommode[1], CodeText(kOlvenaTuerenAnzahlen, 1) + ". ");

    // Tolva2: beds of kinds 1 and 2 from +115, +119 and +117 in mm; the door text only when there is one.
    const auto tolva2 = [](const Fields& f) {
        return Tolva2GalleryTexts(test::CatalogueRow<TTolva2DataEntry>(kTolva2, f));
    };
    // Doors and drawers, each only when its code has a text, and no separator after the last.
    const std::string schub = CodeText(kTolva2SchubkastenAnzahlen, 3);
    // The three fields are in cm and gain a zero: 186, 200 and 42 become 1860x2000x420 mm.
    // BreiteN, HoeheN and TiefeN of the base row (180, 90, 4) must not show up here.
    for (const int kind : {1, 2})
        EXPECT_EQ(
            tolva2(
                {{"Artikelname", kind}, {"AufsatzOffset", 186}, {"Laenge", 200}, {"AufsatzOffset2", 42}})[0],
            "1860x2000x420 mm");
    // The base row is of kind 8, so its sizes stay in cm, in the order width, height, depth. Just
    // the drawer code is set, so the text has no separator; with Code121 as well, the doors come
    // first and a semicolon joins the two.
    const auto kopfteil = tolva2({{"Code123", 3}, {"Beschreibung", 3}});
    EXPECT_EQ(kopfteil[0], "180x90x4 cm");
    EXPECT_EQ(kopfteil[1], schub);
    EXPECT_EQ(kopfteil[2], CodeText(kTolva2Beschreibungen, 3));
    EXPECT_EQ(tolva2({{"Code121", 2}, {"Code123", 3}})[1], CodeText(kTolva2TuerenAnzahlen, 2) + ";" + schub);

    // Tolva2-like: frames and carcasses with +90 and +96 in whole cm; others with drawers and doors.
    const auto rahmen = Tolva2LikeGalleryTexts(DataRow(
        {{"Artikelname", 72}, {"Beschreibung", 10}, {"Breite2", 1669}, {"Tiefe2", 2105}, {"HoeheN", 45}}));
    EXPECT_EQ(rahmen[0], CodeText(kFrontNamen, 2));
    EXPECT_EQ(rahmen[1], CodeText(kBeschreibungen, 10));
    EXPECT_EQ(rahmen[2], "166x45x210 cm");
    // For this kind the sizes move up to the second text and the third holds drawers and doors
    // joined by a comma. The height of 80 comes from kData. With neither code set, as in the check
    // after these, the third text is empty and has no lone comma.
    const auto kommode2 = Tolva2LikeGalleryTexts(DataRow({{"Artikelname", 114},
                                                          {"Schubkasten", 8},
                                                          {"TuerenAnzahl", 12},
                                                          {"Breite2", 1200},
                                                          {"Tiefe2", 450}}));
    EXPECT_EQ(kommode2[1], "120x80x45 cm");
    EXPECT_EQ(kommode2[2], CodeText(kSchubkastenAnzahlen, 8) + "," + CodeText(kTuerenAnzahlen, 12));
    EXPECT_EQ(Tolva2LikeGalleryTexts(DataRow({{"Artikelname", 114}}))[2], "");
    // A surcharge row has no sizes to show.
    const auto aufpreis = Tolva2LikeGalleryTexts(
        DataRow({{"Artikelname", 140}, {"Breite2", 0}, {"Tiefe2", 0}, {"HoeheN", 0}, {"Front", 0}}));
    EXPECT_EQ(aufpreis[1], "");
}

TEST_F(Tolva2PanelTest, TheDefaultArticleOfEachGroup) {
    const auto olvena = [](int kind) {
        return "olvena Artikelnummer=O" + std::to_string(kind) +
               " Gruppe=1 Artikelname=" + std::to_string(kind) + "\n";
    };
    const auto tolva2 = [](int kind) {
        return "tolva2 Modellreihe=19 Artikelnummer=T" + std::to_string(kind) +
               " Gruppe=1 Artikelname=" + std::to_string(kind) + "\n";
    };
    const auto data = [](int series, int kind) {
        return "general Modellreihe=" + std::to_string(series) + " Artikelnummer=G" + std::to_string(series) +
               "-" + std::to_string(kind) + " Sortfeld=1 Artikelname=" + std::to_string(kind) + "\n";
    };
    // A code of nullopt means the series has no default: rows of kind 2 alone don't supply one,
    // neither for series 4 nor for series 19. Series 66 and 33 still get code 1 although their
    // lines hold no row of that kind, so a default code is no proof that the catalogue has such an
    // article.
    const struct {
        std::string lines;
        int series;
        std::optional<int> code;
    } cases[] = {
        {olvena(1) + olvena(16), 4, 1},
        {olvena(16) + olvena(2), 4, 16},
        {olvena(2), 4, std::nullopt},
        {tolva2(1) + tolva2(3), 19, 1},
        {tolva2(3) + tolva2(16), 19, 3},
        {tolva2(16), 19, 16},
        {tolva2(2), 19, std::nullopt},
        {data(37, 114) + data(37, 72), 37, 114},
        {data(74, 72) + data(74, 73), 74, 72},
        {data(67, 73) + data(67, 33), 67, 73},
        {data(66, 29), 66, 1},
        {data(31, 33) + data(31, 29), 31, 33},
        {data(36, 29) + data(36, 114), 36, 29},
        {data(61, 114) + data(61, 72), 61, 114},
        {data(73, 72) + data(73, 73), 73, 72},
        {data(35, 73), 35, 73},
        {data(33, 3), 33, 1},
    };
    for (const auto& c : cases) {
        // Each case gets a catalogue scope of its own, so the lookup is tested against the rows of
        // that case alone.
        test::CatalogueScope scope;
        scope.Load(c.lines);
        const std::optional<std::uint8_t> code = Tolva2DefaultArticle(static_cast<std::uint8_t>(c.series));
        EXPECT_EQ(code.has_value(), c.code.has_value()) << c.lines;
        // Compares the values only when both are present; a default on one side only has already
        // been reported by the line before, and reading an empty optional would be undefined.
        if (code && c.code) EXPECT_EQ(*code, *c.code) << c.lines;
    }
}

TEST_F(Tolva2PanelTest, TheBoxesShownByKind) {
    // The three flags are sockel, laenge and griffe, in that order. The function receives the
    // boxes as they stood before, and most cases start from a state other than the expected one,
    // so handing the old state back unchanged would fail them.
    const TTolva2Controls alle{}, versteckt{false, false, false};
    const struct {
        int series, kind;
        TTolva2Controls vorher, shown;
    } cases[] = {
        {34, 72, alle, {true, true, false}},
        {34, 83, alle, versteckt},
        {34, 125, alle, versteckt},
        {34, 114, alle, {true, false, true}},
        {34, 29, versteckt, versteckt},
        {76, 72, versteckt, {true, true, false}},
        {31, 33, versteckt, alle},
        {73, 83, versteckt, alle},
        {4, 1, versteckt, alle},
        {6, 8, versteckt, alle},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tolva2ControlsFor(static_cast<std::uint8_t>(c.series), static_cast<std::uint8_t>(c.kind),
                                    c.vorher),
                  c.shown)
            << c.series << " " << c.kind;
    // The handles take the depth box's place only while it is hidden.
    EXPECT_EQ(Tolva2HandlesLeft(37, {.sockel = true, .laenge = false, .griffe = true}), 680);
    EXPECT_EQ(Tolva2HandlesLeft(66, alle), 737);
    // The same flags that give 680 in series 37 give 737 here: a hidden depth box moves the
    // handles in some series only.
    EXPECT_EQ(Tolva2HandlesLeft(31, {.sockel = true, .laenge = false, .griffe = true}), 737);
    EXPECT_EQ(Tolva2HandlesLeft(4, alle), 737);
}

TEST_F(Tolva2PanelTest, TheCascadeRunsFromTheArticleToTheGalleryAndUpdateListFollowsTheMarkedBed) {
    catalogue.Load(Line("tolva2", kTolva2, "KT160", {{"BreiteN", 160}}) +
                   Line("tolva2", kTolva2, "KT180", {}) +
                   Line("tolva2", kTolva2, "BETT180", {{"Artikelname", 3}, {"Gruppe", 1}}) +
                   "olvena Artikelnummer=OB Gruppe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 Sockel=2 "
                   "TiefeCode=3 BreiteN=160 HoeheN=40 TiefeN=200 Offset119=160 Offset123=40 Offset127=200\n");
    TSeriesPanels panels;
    // The menu handler takes no series argument; it reads AktModellReihe, which therefore has to
    // be set before each call that is meant for another series.
    AktModellReihe = 6;
    ASSERT_TRUE(panels.Tolva2MenuChange(std::nullopt));
    EXPECT_EQ(panels.shown, TSeriesPanel::Tolva2);
    EXPECT_EQ(panels.tolva2.artikelTag, 3);  // no code 1: the bed frame
    EXPECT_EQ(panels.tolva2.artikelCaption, CodeText(kTolva2ElementArten, 3));
    ASSERT_EQ(ArticleAuswahl.Count, 1);
    EXPECT_EQ(ArticleAuswahl.Entry(1).series, 6);

    // Kind 8 is chosen with nothing marked yet, so both widths are listed. Marking the bed changes
    // nothing by itself; UpdateList has to run again, and it then asks the marked callback and
    // keeps only the row of width 180. Entries of the list count from 1.
    ASSERT_TRUE(panels.Tolva2MenuChange(8));
    EXPECT_EQ(ArticleAuswahl.Count, 2);
    panels.marked = [] { return MarkedViewOfTolva2Row(test::RowOf<TTolva2DataEntry>("BETT180")); };
    panels.UpdateList();
    ASSERT_EQ(ArticleAuswahl.Count, 1);
    EXPECT_EQ(Tolva2DataArray[ArticleAuswahl.Entry(1).index].Artikelnummer(), "KT180");

    // The same handler also serves series 4. The Tolva2 bed is still marked and does not narrow
    // the Olvena list. Text, plinth and depth all come from the row OB: 160, 200 and 40 from its
    // offsets, Sockel 2 and TiefeCode 3.
    AktModellReihe = 4;
    ASSERT_TRUE(panels.Tolva2MenuChange(std::nullopt));
    EXPECT_EQ(panels.tolva2.artikelTag, 1);
    ASSERT_EQ(ArticleAuswahl.Count, 1);
    EXPECT_EQ(ArticleAuswahl.Entry(1).line1, "1600x2000x400 mm");
    EXPECT_EQ(panels.tolva2.plinths.SelectedCode(), 2);
    EXPECT_EQ(panels.tolva2.depths.SelectedCode(), 3);
}

TEST_F(Tolva2PanelTest, ASeriesWithoutDefaultArticleIsRefusedAndTheSeriesBeforeComesBack) {
    // Series 19 has nothing but a row of kind 8, which is no default article, while series 6 has a
    // bed of kind 3 to start with.
    catalogue.Load(Line("tolva2", kTolva2, "KT180", {}) +
                   Line("tolva2", kTolva2, "BETT", {{"Artikelname", 3}}) +
                   Line("tolva2", kTolva2, "BR", {{"Modellreihe", 19}}));
    // The family is kept for older plans: offered here.
    for (const int s : {6, 19}) {
        SeriesAvailability.available[s] = true;
        SeriesAvailability.deliveryForm[s] = kDeliveryMontiert;
    }
    TSeriesPanels panels;
    panels.BuildSeriesCombo();
    ASSERT_EQ(panels.combo.items, (std::vector<std::uint8_t>{19, 6}));
    EXPECT_EQ(panels.item, -1);  // series 19 comes first: refused, with no series before it
    EXPECT_EQ(AktModellReihe, 0);
    // The argument is a position in the combo, not a series: 1 is series 6 and 0 is series 19. The
    // second change is refused, so item returns to 1 and the panel stays on series 6.
    panels.CB_ReiheChange(1);
    EXPECT_EQ(AktModellReihe, 6);
    panels.CB_ReiheChange(0);
    EXPECT_EQ(panels.item, 1);
    EXPECT_EQ(AktModellReihe, 6);
    EXPECT_EQ(panels.shown, TSeriesPanel::Tolva2);
    // One refusal came from building the combo and one from the change back to position 0; each
    // writes a log line and shows a box.
    EXPECT_EQ(log.Lines("TMainwin.Tolva2MenuChange: Reihe hat nicht Defaultartikel!"), 2);
    EXPECT_EQ(boxes.shown.size(), 2u);
}

}  // namespace
}  // namespace kv
