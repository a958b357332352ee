// The series classes of the catalogue-driven element over a small catalogue: their records, picture
// folders and article numbers, the beds' implied main articles and head panels, and the Ambrix chests'
// handles and runs.
#include "elements/general/data_series_elements.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/zub_basis.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/plan_fixture.h"
#include "support/ram_blocks.h"
#include "support/test_data_element.h"

namespace kv {
namespace {

using K = TElementKlasse;
using test::Bytes;
using test::GeneralRowOf;
using test::LoadInto;
using test::Saved;

// Feet of kinds 84 to 94 and cross bases of kinds 79 to 82 of series 37: each kind first in colour 5 (or
// 7), then in colour 0 (or 2); then the feet chosen by description. The Crella and Ambrix rows follow.
std::string Katalog() {
    // Publish keeps this order, and the tests rest on it: accessory rows are addressed by
    // position, so row 1 is ROLLE and row 2 FACHBODEN, and a search that falls back to the first
    // row of a kind finds the one listed first here.
    std::string lines =
        "zub Modellnummer=R1 Artikelnummer=ROLLE Modellreihe=37 Zubehoername=135\n"
        "zub Modellnummer=R2 Artikelnummer=FACHBODEN Modellreihe=37 Zubehoername=9\n"
        "general Modellreihe=37 Modellnummer=B72 Artikelnummer=BETT-72-160 Artikelname=72 Farbe=2 Sockel=7 "
        "Breite=1600 Hoehe=900 Tiefe=2100 BreiteN=160 TiefeN=217 Bildname=b72.bmp\n"
        "general Modellreihe=37 Modellnummer=B73 Artikelnummer=BETT-73-160 Artikelname=73 Farbe=2 "
        "Breite=1600 BreiteN=160 TiefeN=200\n"
        "general Modellreihe=37 Modellnummer=K1 Artikelnummer=KOPF-170 Artikelname=83 Breite=1700 Tiefe=80 "
        "Tiefe2=120\n"
        "general Modellreihe=37 Modellnummer=K2 Artikelnummer=KOPF-150 Artikelname=83 Breite=1500 Tiefe=60 "
        "Tiefe2=100\n"
        "general Modellreihe=37 Modellnummer=N1 Artikelnummer=NACHTTISCH-1 Artikelname=4 Breite=500\n"
        "general Modellreihe=37 Modellnummer=U1 Artikelnummer=UEBERGROESSE Artikelname=140\n";
    // Colour 5 is listed before colour 0 so that a search by kind alone would stop at FUSS-90-5,
    // where the plinth test expects FUSS-90-0.
    for (int art = 84; art <= 94; ++art)
        for (int farbe : {5, 0})
            lines += "general Modellreihe=37 Modellnummer=F" + std::to_string(art) + " Artikelnummer=FUSS-" +
                     std::to_string(art) + "-" + std::to_string(farbe) +
                     " Artikelname=" + std::to_string(art) + " Farbe=" + std::to_string(farbe) + "\n";
    // Colour 7 comes before colour 2 for the same reason: a bed in colour 2 must pass over
    // QUER-80-7 to reach QUER-80-2, and a bed in a colour with no row falls back to QUER-80-7.
    for (int art = 79; art <= 82; ++art)
        for (int farbe : {7, 2})
            lines += "general Modellreihe=37 Modellnummer=Q" + std::to_string(art) + " Artikelnummer=QUER-" +
                     std::to_string(art) + "-" + std::to_string(farbe) +
                     " Artikelname=" + std::to_string(art) + " Farbe=" + std::to_string(farbe) + "\n";
    // Colour 9 keeps these rows out of a search for colour 0, so they can be reached by
    // description only. Kind 93 appears with both 117 and 118, which makes the description, not
    // just the kind, decide the row.
    for (const auto& [art, beschreibung] : {std::pair{84, 117}, {93, 117}, {85, 118}, {93, 118}})
        lines += "general Modellreihe=37 Modellnummer=FB Artikelnummer=FUSS-" + std::to_string(art) + "-B" +
                 std::to_string(beschreibung) + " Artikelname=" + std::to_string(art) +
                 " Farbe=9 Beschreibung=" + std::to_string(beschreibung) + "\n";
    // Several rows are there to be refused. C250 has no inlay of width 250, FRONT-5-5 has a door
    // and drawer pair without a handle rule, K-SCHRANK interrupts a run of chests, and A-KOMMODE
    // is a chest kind under series 71 instead of 72.
    lines +=
        "general Modellreihe=56 Modellnummer=C200 Artikelnummer=C200-WS Artikelname=28 Beschreibung=5 "
        "Breite=2000 BreiteN=200 HoeheN=223 Bildname=c200.bmp\n"
        "general Modellreihe=56 Modellnummer=C250 Artikelnummer=C250 Artikelname=28 Beschreibung=5 "
        "BreiteN=250 HoeheN=223\n"
        "general Modellreihe=56 Modellnummer=C100 Artikelnummer=C100-2T-WS Artikelname=29 Breite=1000\n"
        "general Modellreihe=56 Modellnummer=CE Artikelnummer=EINLAGE-180 Artikelname=113 Beschreibung=5 "
        "BreiteN=180 HoeheN=223\n"
        "general Modellreihe=56 Modellnummer=CE Artikelnummer=EINLAGE-200 Artikelname=113 Beschreibung=5 "
        "BreiteN=200 HoeheN=223\n"
        "general Modellreihe=72 Modellnummer=K120 Artikelnummer=K120-WS-8 Artikelname=114 Breite=1200 "
        "Bildname=k120.bmp\n"
        "general Modellreihe=72 Modellnummer=K050 Artikelnummer=K050-NT Artikelname=4 Breite=500\n"
        "general Modellreihe=72 Modellnummer=K900 Artikelnummer=K-SCHRANK Artikelname=28 Breite=1000\n"
        "general Modellreihe=72 Modellnummer=KF Artikelnummer=FRONT-0-8 Artikelname=8 TuerenAnzahl=0 "
        "Schubkasten=8\n"
        "general Modellreihe=72 Modellnummer=KF Artikelnummer=FRONT-12-2 Artikelname=8 TuerenAnzahl=12 "
        "Schubkasten=2\n"
        "general Modellreihe=72 Modellnummer=KF Artikelnummer=FRONT-5-5 Artikelname=8 TuerenAnzahl=5 "
        "Schubkasten=5\n"
        "general Modellreihe=72 Modellnummer=KG Artikelnummer=KOMMODENGRIFF Artikelname=124\n"
        "general Modellreihe=71 Modellnummer=A120 Artikelnummer=A-KOMMODE Artikelname=114 Breite=1200\n"
        "general Modellreihe=8 Modellnummer=Q1 Artikelnummer=QUENTA Artikelname=5 Bildname=q1.bmp\n"
        "general Modellreihe=10 Modellnummer=S1 Artikelnummer=SELVAN Artikelname=5 Bildname=s1.bmp\n"
        "general Modellreihe=21 Modellnummer=V1 Artikelnummer=VANTRO Artikelname=5 Bildname=v1.bmp\n"
        "general Modellreihe=22 Modellnummer=V2 Artikelnummer=VANTRO-138 Artikelname=138\n"
        "general Modellreihe=24 Modellnummer=T1 Artikelnummer=TUVIK Artikelname=5 Bildname=t1.bmp\n"
        "general Modellreihe=25 Modellnummer=T2 Artikelnummer=TUVIK-138 Artikelname=138\n"
        "general Modellreihe=26 Modellnummer=T3 Artikelnummer=TUVIK-34 Artikelname=34\n"
        "general Modellreihe=63 Modellnummer=O1 Artikelnummer=OLVAST Artikelname=5 Bildname=o1.bmp\n"
        "general Modellreihe=63 Modellnummer=O2 Artikelnummer=OLVAST-138 Artikelname=138\n"
        "general Modellreihe=63 Modellnummer=O3 Artikelnummer=OLVAST-34 Artikelname=34\n"
        "general Modellreihe=21 Modellnummer=V3 Artikelnummer=VANTRO-34 Artikelname=34\n"
        "general Modellreihe=40 Modellnummer=I1 Artikelnummer=IVETTA Artikelname=5 Bildname=i1.bmp\n"
        "general Modellreihe=38 Modellnummer=SK1 Artikelnummer=SKARNO-38 Bildname=sk38.bmp\n"
        "general Modellreihe=66 Modellnummer=SK2 Artikelnummer=SKARNO-66 Bildname=sk66.bmp\n"
        "general Modellreihe=68 Modellnummer=SK3 Artikelnummer=SKARNO-68 Bildname=sk68.bmp\n"
        "general Modellreihe=77 Modellnummer=SK4 Artikelnummer=SKARNO-77 Bildname=sk77.bmp\n";
    return lines;
}

// The common ground of the series tests. GoogleTest builds a new fixture for each test, so the
// catalogue is published afresh and a test may change rows through DataElementArray without
// upsetting the next one.
class DataSeriesTest : public ::testing::Test {
protected:
    // The body runs after the scope members below are built, so the plan exists by the time its
    // catalogue is filled.
    DataSeriesTest() { plan.catalogue.Publish(Katalog(), test::RowOrder::AsGiven); }

    // The element the factory makes of a row, outside the plan.
    static std::unique_ptr<TMorvelElement> Make(std::string_view artikelnummer, K klasse) {
        // The empty TElement stands for no place in the plan, and the two zeros leave the custom
        // sizes unset. The check below is an EXPECT because GoogleTest's ASSERT macros need a
        // function returning void.
        auto element = NewElementOfKlasse(klasse, TElement{}, GeneralRowOf(artikelnummer), 0, 0);
        EXPECT_NE(element, nullptr) << artikelnummer;
        return element;
    }

    // Chain `kette` of slot 1 of the series, holding the rows' elements of the series' class at 1..n.
    TKette& Placed(std::uint8_t kette, TModellReihe series, const std::vector<std::string_view>& rows) {
        // The class comes from the chain's series, not from the row. That is how A-KOMMODE, a row
        // of series 71, can stand in an Ambrix chain as an element of the chain's class.
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        for (std::string_view row : rows)
            elements.push_back(
                NewElementOfKlasse(ElementKlasseOfSeries(series), TElement{}, GeneralRowOf(row), 0, 0));
        // The plan takes over the elements here. Callers get a reference to the chain and reach
        // the first element at index 1.
        return plan.Chain(1, kette, series, std::move(elements));
    }

    // Members are destroyed in reverse order, so the plan and the elements it owns go while the
    // hooks are still in place. Keep hooks ahead of plan.
    test::HooksScope hooks;
    test::PlanScope plan;
    test::RamDriveScope drive;
    test::ElementClassesScope classes;
};

// ---- Records -----------------------------------------------------------------------------------------

struct RecordCase {
    std::string_view row;
    K klasse;
    // True where the class writes its own version byte in front of the plain data record, which
    // moves everything after it up by one.
    bool wrapped;
};
// Seven classes write the wrapper byte; the Jastel, Ivetta and Skarno classes write the plain
// record. A class that changes sides changes its file format, and records already saved would no
// longer load.
constexpr RecordCase kRecordCases[] = {
    {"QUENTA", K::Quenta, true},
    {"SELVAN", K::Selvan, true},
    {"VANTRO", K::Vantro, true},
    {"TUVIK", K::Tuvik, true},
    {"OLVAST", K::Olvast, true},
    {"C200-WS", K::Crella, true},
    {"K120-WS-8", K::AmbrixKommoden, true},
    {"BETT-72-160", K::JastelTelvaDonsa, false},
    {"IVETTA", K::Ivetta, false},
    {"SKARNO-38", K::Skarno, false},
};

// Fixes the saved layout of an element without sub-elements or accessories: its size, the place of
// its version bytes, and that loading and saving again gives the same bytes.
TEST_F(DataSeriesTest, EmptyRecordsAre266BytesWrappedAnd265PlainAndReadBackIdentical) {
    for (const RecordCase& c : kRecordCases) {
        SCOPED_TRACE(c.row);
        const auto element = Make(c.row, c.klasse);
        const Bytes bytes = Saved(*element);
        // The wrapper adds exactly one byte to the plain 265. This is an ASSERT because the lines
        // below index into the bytes.
        ASSERT_EQ(bytes.size(), c.wrapped ? 266u : 265u);
        if (c.wrapped) EXPECT_EQ(bytes[0], kSeriesRecordVersion);
        // The data version opens the plain record, so it sits at index 0 there and at index 1
        // behind a wrapper byte.
        EXPECT_EQ(bytes[c.wrapped ? 1 : 0], kDataElementVersion);

        // A second element does the loading, so that equal bytes can only come from the record and
        // not from values the first one still holds.
        const auto fresh = Make(c.row, c.klasse);
        ASSERT_TRUE(LoadInto(*fresh, bytes));
        EXPECT_EQ(Saved(*fresh), bytes);
        // A record cut short must be refused at whatever length the helper tries. The lambda makes
        // a new element for each try, so a load that stopped halfway leaves nothing behind for the
        // next.
        EXPECT_TRUE(test::AcceptedTruncations(bytes, [&](TFile& f) {
                        return Make(c.row, c.klasse)->load(f);
                    }).empty());
    }
}

// The same round trip with the variable parts filled: nested elements, accessories and base fields
// that differ from their defaults.
TEST_F(DataSeriesTest, AWrappedRecordWithSubElementsRequestsAndAccessoriesReadsBackIdentical) {
    TKette& chain = Placed(1, TMRAmbrixKK, {"K120-WS-8"});
    TMorvelElement& kommode = *chain.Elements[1];
    // The front becomes sub-element 1 and the handle sub-element 2; the checks after loading rely
    // on these positions.
    ASSERT_FALSE(ElementIsEmpty(kommode.AddSubElement(GeneralRowOf("FRONT-0-8"), 0, 0)));
    ASSERT_FALSE(ElementIsEmpty(kommode.AddSubElement(GeneralRowOf("KOMMODENGRIFF"), 0, 0)));
    // Accessory row 2 is added three times in one call, which is why zubCount has to be 3 after
    // loading.
    kommode.theZubehoer->AddZub(2, 3, TMRAmbrixKK);
    auto& data = dynamic_cast<TDataElement&>(kommode);
    // Values other than the defaults are needed here, since a field that was never saved would
    // otherwise still compare equal.
    data.custombreite = 1100;
    data.hatKranz = true;
    const Bytes bytes = Saved(kommode);

    // The fresh chest has no sub-elements of its own, so load has to create both from the record.
    const auto fresh = Make("K120-WS-8", K::AmbrixKommoden);
    ASSERT_TRUE(LoadInto(*fresh, bytes));
    EXPECT_EQ(Saved(*fresh), bytes);
    ASSERT_EQ(fresh->SubElementCount, 2);
    // Equal bytes alone would not show the class of a loaded sub-element. It must come back as an
    // Ambrix chest element, because the class decides how it behaves afterwards.
    EXPECT_NE(dynamic_cast<TAmbrixKommoden*>(fresh->SubElements[1].get()), nullptr);
    EXPECT_EQ(fresh->theZubehoer->zubCount, 3);
    EXPECT_TRUE(test::AcceptedTruncations(bytes, [&](TFile& f) {
                    return Make("K120-WS-8", K::AmbrixKommoden)->load(f);
                }).empty());
}

TEST_F(DataSeriesTest, AWrappedRecordOfAnotherVersionFails) {
    const Bytes bytes = Saved(*Make("QUENTA", K::Quenta));
    // Only byte 0 is changed and the rest stays a valid record, so a refusal can come from nothing
    // but the wrapper's version. Both a lower and a higher number than the current one must fail,
    // and 0 too.
    for (std::uint8_t version : {0, 2, 6}) {
        Bytes other = bytes;
        other[0] = version;
        EXPECT_FALSE(LoadInto(*Make("QUENTA", K::Quenta), other)) << int{version};
    }
}

TEST_F(DataSeriesTest, AJastelRecordIsThePlainRecordWithoutAWrapperByte) {
    // The record is written by the plain test element and read by the Jastel class, then compared
    // the other way round by saving again. Both directions are needed to show that the two formats
    // are the same.
    test::TestDataElement plain(GeneralRowOf("BETT-72-160"), TElement{}, 0);
    // A distinctive width shows a shifted read: if Jastel expected a wrapper byte, the fields
    // would be taken one byte too late and 1500 would not come back.
    plain.custombreite = 1500;
    const Bytes bytes = Saved(plain);
    const auto jastel = Make("BETT-72-160", K::JastelTelvaDonsa);
    ASSERT_TRUE(LoadInto(*jastel, bytes));
    EXPECT_EQ(jastel->custombreite, 1500);
    EXPECT_EQ(Saved(*jastel), bytes);
}

// ---- Pictures, moves, picking --------------------------------------------------------------------------

TEST_F(DataSeriesTest, EachClassKeepsItsPicturesInItsFolder) {
    // The picture name is normally the folder followed by the row's Bildname, but there are
    // exceptions. Quenta and Selvan answer an empty name although their rows have a Bildname, and
    // SKARNO-77 names DIALOG-ZUB as its folder while its picture lies in DIALOG.
    struct Case {
        std::string_view row;
        K klasse;
        // For Skarno both values follow the series of the row, not the class: 38 and 66 use
        // SELECT, 68 uses PACKS and 77 the dialog folders.
        std::string pfad, bild;
    } const cases[] = {
        {"QUENTA", K::Quenta, "MINIATUREN\\DIALOG-ZUB\\", ""},
        {"SELVAN", K::Selvan, "", ""},
        {"VANTRO", K::Vantro, "MINIATUREN\\PACKS\\", "MINIATUREN\\PACKS\\v1.bmp"},
        {"TUVIK", K::Tuvik, "MINIATUREN\\PACKS\\", "MINIATUREN\\PACKS\\t1.bmp"},
        {"OLVAST", K::Olvast, "MINIATUREN\\PACKS\\", "MINIATUREN\\PACKS\\o1.bmp"},
        {"BETT-72-160", K::JastelTelvaDonsa, "MINIATUREN\\SELECT\\", "MINIATUREN\\SELECT\\b72.bmp"},
        {"IVETTA", K::Ivetta, "MINIATUREN\\SELECT\\", "MINIATUREN\\SELECT\\i1.bmp"},
        {"SKARNO-38", K::Skarno, "MINIATUREN\\SELECT\\", "MINIATUREN\\SELECT\\sk38.bmp"},
        {"SKARNO-66", K::Skarno, "MINIATUREN\\SELECT\\", "MINIATUREN\\SELECT\\sk66.bmp"},
        {"SKARNO-68", K::Skarno, "MINIATUREN\\PACKS\\", "MINIATUREN\\PACKS\\sk68.bmp"},
        {"SKARNO-77", K::Skarno, "MINIATUREN\\DIALOG-ZUB\\", "MINIATUREN\\DIALOG\\sk77.bmp"},
        {"C200-WS", K::Crella, "MINIATUREN\\SELECT\\", "MINIATUREN\\SELECT\\c200.bmp"},
        {"K120-WS-8", K::AmbrixKommoden, "MINIATUREN\\SELECT\\", "MINIATUREN\\SELECT\\k120.bmp"},
    };
    // The EXPECT checks let the loop run on, so one wrong folder does not hide the others; the row
    // in the message tells which case failed.
    for (const Case& c : cases) {
        const auto element = Make(c.row, c.klasse);
        auto& data = dynamic_cast<TDataElement&>(*element);
        EXPECT_EQ(data.MiniaturenPfad(), c.pfad) << c.row;
        EXPECT_EQ(data.SPictureFilename(), c.bild) << c.row;
    }
}

// Kind 138 refuses depth moves in all three classes. Kind 34 cannot be picked in Tuvik and Olvast
// but can in Vantro, so the picking rule belongs to the class and must not be moved to the kind
// alone.
TEST_F(DataSeriesTest, Kind138CannotMoveInDepthAndASpacerBarCannotBePicked) {
    struct Case {
        std::string_view row;
        K klasse;
        bool zMove, pointable;
    } const cases[] = {
        {"VANTRO", K::Vantro, true, true},     {"VANTRO-138", K::Vantro, false, true},
        {"VANTRO-34", K::Vantro, true, true},  {"TUVIK", K::Tuvik, true, true},
        {"TUVIK-138", K::Tuvik, false, true},  {"TUVIK-34", K::Tuvik, true, false},
        {"OLVAST", K::Olvast, true, true},     {"OLVAST-138", K::Olvast, false, true},
        {"OLVAST-34", K::Olvast, true, false},
    };
    for (const Case& c : cases) {
        const auto element = Make(c.row, c.klasse);
        EXPECT_EQ(element->CanZPosChange(), c.zMove) << c.row;
        EXPECT_EQ(element->Pointable(), c.pointable) << c.row;
    }
}

TEST_F(DataSeriesTest, IvettaTakesTheCustomHeightFromTheFactory) {
    // The last two arguments are the custom width and the custom height. Different values show
    // that neither is dropped and that they are not swapped.
    const auto ivetta = NewElementOfKlasse(K::Ivetta, TElement{}, GeneralRowOf("IVETTA"), 900, 21000);
    ASSERT_NE(dynamic_cast<TIvettaElement*>(ivetta.get()), nullptr);
    EXPECT_EQ(ivetta->customhoehe, 21000);
    EXPECT_EQ(ivetta->custombreite, 900);
}

// ---- Article numbers -----------------------------------------------------------------------------------

TEST_F(DataSeriesTest, ArticleNumbersOfBedFramesWardrobesAndChestsAreShortened) {
    // Three characters are fewer than the four a sliding-door wardrobe shows, so the number must
    // come back whole. From here on the row is found under its new number, which is why the table
    // below asks for C25.
    DataElementArray[GeneralRowOf("C250")].SetArtikelnummer("C25");
    struct Case {
        std::string_view row;
        K klasse;
        // Bed frames of kinds 72 and 73 show six characters, so BETT-72-160 becomes BETT-7.
        // Sliding-door wardrobes of kind 28 and chests of kind 114 show four. The head panel, the
        // kind 29 wardrobe and K050-NT belong to the same classes but to other kinds, and keep
        // their full numbers.
        std::string shown;
    } const cases[] = {
        {"C200-WS", K::Crella, "C200"},
        {"C25", K::Crella, "C25"},
        {"C100-2T-WS", K::Crella, "C100-2T-WS"},
        {"BETT-72-160", K::JastelTelvaDonsa, "BETT-7"},
        {"BETT-73-160", K::JastelTelvaDonsa, "BETT-7"},
        {"KOPF-170", K::JastelTelvaDonsa, "KOPF-170"},
        {"K120-WS-8", K::AmbrixKommoden, "K120"},
        {"K050-NT", K::AmbrixKommoden, "K050-NT"},
    };
    for (const Case& c : cases) EXPECT_EQ(Make(c.row, c.klasse)->SArtikelnummer(), c.shown) << c.row;

    // A Jastel bed frame of eight characters shows six, in the plan symbol too.
    DataElementArray[GeneralRowOf("BETT-73-160")].SetArtikelnummer("B73-1600");
    // The hook must be in place before Make. The test never calls BuildMeshes itself, so the
    // symbol has to be drawn while the element is being made.
    std::string symbol;
    ElementsHooks().Mesh2DArticle = [&](TMesh2D&, const TDataElementArrayEntry& row, std::int32_t, bool) {
        symbol = row.Artikelnummer();
    };
    EXPECT_EQ(Make("B73-1600", K::JastelTelvaDonsa)->SArtikelnummer(), "B73-16");
    // The row handed to the symbol builder already carries the shortened number; changing
    // SArtikelnummer alone would let the plan drawing and the lists disagree.
    EXPECT_EQ(symbol, "B73-16");
}

// ---- Meshes of the Jastel family -----------------------------------------------------------------------

TEST_F(DataSeriesTest, CrossBasesAndFeetBuildNoMesh) {
    // Kind 88 is left out although the catalogue has feet of that kind: it does build a mesh, as
    // does the head panel, kind 83. The set is therefore not simply 79 to 94.
    const std::set<int> ohneKoerper = {79, 80, 81, 82, 84, 85, 86, 87, 89, 90, 91, 92, 93, 94};
    const std::int32_t index = GeneralRowOf("NACHTTISCH-1");
    // A cleared box is the yardstick below, since an element that builds nothing must keep its box
    // in exactly this state.
    TBoundingbox leer;
    BoundingboxClear(leer);
    // The range runs past both ends of the set, so kinds next to it are shown to build a mesh.
    for (int art = 70; art <= 100; ++art) {
        // The kind is written into the catalogue row before the element is made from it, so one
        // row can serve for all 31 kinds.
        DataElementArray[index].SetArtikelname(static_cast<std::uint8_t>(art));
        TJastelTelvaDonsaElement element(index, TElement{}, 0);
        // The count is taken after construction, so only the BuildMeshes call below is measured
        // and not a mesh the constructor may have built.
        const std::int32_t before = ElementsHooks().lastElementMesh.count;
        element.BuildMeshes();
        const bool built = ElementsHooks().lastElementMesh.count > before;
        EXPECT_EQ(built, !ohneKoerper.contains(art)) << art;
        EXPECT_EQ(element.BBoxMesh == leer, ohneKoerper.contains(art)) << art;
    }
}

// ---- Head panels -----------------------------------------------------------------------------------------

class HeadPanelTest : public DataSeriesTest {
protected:
    // A bed at (1,1,1) with the head panel as its sub-element.
    TMorvelElement& Bett(std::string_view bett, std::string_view kopfteil) {
        // The panel is the bed's first sub-element, so the tests find its pose at
        // SubElementPos[1]. The plan owns both, and the returned reference is to the bed inside
        // the chain.
        TMorvelElement& element = *Placed(1, TMRDonsaExtra, {bett}).Elements[1];
        EXPECT_FALSE(ElementIsEmpty(element.AddSubElement(GeneralRowOf(kopfteil), 0, 0)));
        return element;
    }
};

// The bed is 1600 wide and the panel 1700, so half the difference is 50. The panel goes 50 to the
// left of the bed and the bed 50 to the right, which puts the panel's edge back at 0, where the
// bed's would have been.
TEST_F(HeadPanelTest, APanelWiderThanTheBedShiftsTheBedByHalfTheDifference) {
    TMorvelElement& bett = Bett("BETT-72-160", "KOPF-170");
    // The stale y here and the turn on the next line must both be gone afterwards.
    // CalcPosModyLogik works the poses out anew and does not add to what it finds, so it may be
    // called repeatedly.
    bett.posModyLogik.Coord.y = 99.0f;
    bett.SubElementPos[1].gier = 90.0f;
    bett.CalcPosModyLogik();
    EXPECT_FLOAT_EQ(bett.SubElementPos[1].Coord.x, -50.0f);
    EXPECT_FLOAT_EQ(bett.SubElementPos[1].Coord.y, 370.0f);
    EXPECT_FLOAT_EQ(bett.SubElementPos[1].Coord.z, -80.0f) << "minus the panel's depth";
    EXPECT_FLOAT_EQ(bett.SubElementPos[1].gier, 0.0f) << "the pose is cleared first";
    EXPECT_FLOAT_EQ(bett.posModyLogik.Coord.x, 50.0f);
    EXPECT_FLOAT_EQ(bett.posModyLogik.Coord.y, 0.0f);
    EXPECT_FLOAT_EQ(bett.posModyLogik.Coord.z, 120.0f) << "the panel's second depth";
    // The shift shows up in posModyLogik only; the main start position stays at its default.
    EXPECT_EQ(bett.GetMainStartPos(), T3DObject{});
}

// The panel is 1500 wide on a bed of 1600, so it moves in by 50 and the bed stays at x 0. Plinths
// 13 and 14 raise the panel from 370 to 450, and a roll adds 60 to the bed's z, from 100 to 160.
// The four cases cross the two effects to show that they are independent.
TEST_F(HeadPanelTest, ANarrowerPanelSitsInsideAndARollAndPlinths13And14MoveIt) {
    struct Case {
        int sockel;
        bool rolle;
        float y, bettZ;
    } const cases[] = {
        {7, false, 370, 100}, {13, false, 450, 100}, {14, true, 450, 160}, {15, true, 370, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sockel);
        // The plinth is changed in the catalogue row before the bed is placed, so the new element
        // works with it from the start.
        DataElementArray[GeneralRowOf("BETT-72-160")].SetSockel(static_cast<std::uint8_t>(c.sockel));
        TMorvelElement& bett = Bett("BETT-72-160", "KOPF-150");
        // The roll is accessory row 1 and hangs on the head panel, not on the bed; the calculation
        // has to look among the sub-element's accessories to find it.
        if (c.rolle) bett.SubElements[1]->theZubehoer->AddZub(1, 1, TMRDonsaExtra);
        bett.CalcPosModyLogik();
        EXPECT_FLOAT_EQ(bett.SubElementPos[1].Coord.x, 50.0f);
        EXPECT_FLOAT_EQ(bett.SubElementPos[1].Coord.y, c.y);
        EXPECT_FLOAT_EQ(bett.posModyLogik.Coord.x, 0.0f);
        // Without a roll this is the panel's Tiefe2, here 100, just as the wider panel gave 120.
        EXPECT_FLOAT_EQ(bett.posModyLogik.Coord.z, c.bettZ);
    }
}

// Nonzero markers tell the two steps apart: the base step clears the element's own posModyLogik,
// while placing the panel would overwrite the marker 7 in the sub-element's pose.
TEST_F(HeadPanelTest, OnlyBedFramesPlaceTheirPanelsAndASubElementKeepsTheBaseStep) {
    TMorvelElement& tisch = Bett("NACHTTISCH-1", "KOPF-170");
    tisch.SubElementPos[1].Coord.x = 7.0f;
    tisch.posModyLogik.Coord.x = 3.0f;
    tisch.CalcPosModyLogik();
    EXPECT_FLOAT_EQ(tisch.SubElementPos[1].Coord.x, 7.0f);
    EXPECT_EQ(tisch.posModyLogik, T3DObject{});

    // This frame has a kind that places its panel when it stands in the chain itself. As a
    // sub-element of another bed it must leave the panel alone.
    TMorvelElement& sub = *Bett("BETT-73-160", "BETT-72-160").SubElements[1];
    ASSERT_FALSE(ElementIsEmpty(sub.AddSubElement(GeneralRowOf("KOPF-170"), 0, 0)));
    sub.SubElementPos[1].Coord.x = 7.0f;
    sub.posModyLogik.Coord.x = 3.0f;
    sub.CalcPosModyLogik();
    EXPECT_EQ(sub.posModyLogik, T3DObject{});
    EXPECT_FLOAT_EQ(sub.SubElementPos[1].Coord.x, 7.0f);
}

// ---- Implied main articles ---------------------------------------------------------------------------

// The feet of a bed frame of kind 72 by its plinth code: kind, and the description searched for (0: by
// colour 0). Written from the catalogue's rule, independent of the code.
const std::map<int, std::pair<int, int>>& FeetByPlinth() {
    // The lambda runs once, on the first call, and later calls return the same table. Codes that
    // are not in it stand for no feet.
    static const std::map<int, std::pair<int, int>> table = [] {
        std::map<int, std::pair<int, int>> t;
        // Written by kind because several codes share one. The loops below turn it round, so the
        // entry for kind 90 gives codes 7, 23 and 40 the value {90, 0}.
        const std::pair<int, std::vector<int>> byColour[] = {
            {90, {7, 23, 40}}, {89, {8}},  {91, {9, 24, 43}}, {92, {10}}, {85, {11, 22}}, {88, {12}},
            {86, {13}},        {87, {14}}, {93, {15}},        {94, {16}}, {84, {21}},
        };
        for (const auto& [art, codes] : byColour)
            for (int code : codes) t[code] = {art, 0};
        // These four codes ask for a description as well, so kind 93 can be reached in three ways:
        // code 15 by colour, 39 by description 117 and 42 by description 118.
        t[38] = {84, 117};
        t[39] = {93, 117};
        t[41] = {85, 118};
        t[42] = {93, 118};
        return t;
    }();
    return table;
}

TEST_F(DataSeriesTest, ThePlinthCodeOfABedFrameNamesItsFeet) {
    DataElementArray[GeneralRowOf("FUSS-88-0")].SetArtikelnummer("FUSS-88-0");
    // This is a copy of the row. The loop changes the plinth of the copy and the published
    // catalogue stays as it was.
    TDataElementArrayEntry bett = DataElementArray[GeneralRowOf("BETT-72-160")];
    // The whole byte range is tried, so a code without a rule is checked too. The counter is an
    // int because an 8-bit one would wrap at 255 and never end the loop.
    for (int code = 0; code <= 255; ++code) {
        bett.SetSockel(static_cast<std::uint8_t>(code));
        const std::int32_t index = GetAdditionalHauptarticleIndex(bett);
        const auto it = FeetByPlinth().find(code);
        // Index 0 means that there is no implied article; real rows are expected above 0.
        if (it == FeetByPlinth().end()) {
            EXPECT_EQ(index, 0) << code;
            continue;
        }
        const auto [art, beschreibung] = it->second;
        // For code 7 this gives FUSS-90-0 and for code 38 FUSS-84-B117, the number patterns
        // Katalog builds for the two kinds of foot rows.
        const std::string expected =
            beschreibung == 0 ? "FUSS-" + std::to_string(art) + "-0"
                              : "FUSS-" + std::to_string(art) + "-B" + std::to_string(beschreibung);
        ASSERT_GT(index, 0) << code;
        EXPECT_EQ(DataElementArray[index].Artikelnummer(), expected) << code;
    }
}

// Widths 140, 160, 180 and 200 lead to kinds 79, 80, 81 and 82. The width must match exactly: 150
// lies between two of them and gets no cross base.
TEST_F(DataSeriesTest, TheWidthOfABedFrameOfKind73NamesItsCrossBaseInItsColour) {
    TDataElementArrayEntry bett = DataElementArray[GeneralRowOf("BETT-73-160")];
    const std::pair<int, std::string_view> cases[] = {
        {140, "QUER-79-2"},
        {160, "QUER-80-2"},
        {180, "QUER-81-2"},
        {200, "QUER-82-2"},
        {150, ""},
        {120, ""},
        {0, ""},
    };
    for (const auto& [breite, quer] : cases) {
        bett.SetBreiteN(static_cast<std::int16_t>(breite));
        const std::int32_t index = GetAdditionalHauptarticleIndex(bett);
        // An index of 0 is turned into an empty text before the comparison, so that entry 0 of the
        // table is never read as an article.
        EXPECT_EQ(index == 0 ? std::string_view{} : DataElementArray[index].Artikelnummer(), quer) << breite;
    }
    bett.SetBreiteN(160);
    bett.SetFarbe(7);
    EXPECT_EQ(DataElementArray[GetAdditionalHauptarticleIndex(bett)].Artikelnummer(), "QUER-80-7");
    // The colour is a preference, not a condition. Without a row in colour 3 the search keeps the
    // kind and takes its first row.
    bett.SetFarbe(3);
    EXPECT_EQ(DataElementArray[GetAdditionalHauptarticleIndex(bett)].Artikelnummer(), "QUER-80-7")
        << "no row in the colour: the first of the kind";
    bett.SetArtikelname(3);
    EXPECT_EQ(GetAdditionalHauptarticleIndex(bett), 0) << "not a bed frame";
}

// Looks at the implied lines alone, without the element's own line, by calling the step that adds
// them directly.
class ImpliedLinesTest : public DataSeriesTest {
protected:
    // The article numbers of the lines a bed frame or wardrobe adds, each checked for quantity 1, the error
    // flag and the flags passed on.
    std::vector<std::string> Lines(std::string_view row, K klasse) {
        // The element must be made before the creator is swapped. Inside that scope the factory
        // makes recording test elements of this class, and the rule under test would not run at
        // all.
        const auto element = Make(row, klasse);
        // The implied rows' elements come from the factory as well.
        const test::CreatorScope listed(klasse, test::ListedTestDataElementCreator(flags));
        TArticleList list;
        ArticleListClear(list);
        // Lines runs several times within one test and flags outlives each call, so flags from an
        // earlier run would spoil the count.
        flags.clear();
        const TArticleList_FlagSet flag{ALF_Print, ALF_Pic};
        element->FillAdditionalArticleListHauptarticle(list, flag, true);
        std::vector<std::string> numbers;
        // Article lines are numbered from 1, so the loop includes list.count.
        for (std::int32_t i = 1; i <= list.count; ++i) {
            const TArticleListItem& line = list.lines[i];
            EXPECT_EQ(line.quantity, 1);
            EXPECT_TRUE(line.error);
            numbers.push_back(line.articleNumber);
        }
        // Each line must have been asked for with exactly the flags given, so there is one equal
        // entry for every line.
        EXPECT_EQ(flags, std::vector<TArticleList_FlagSet>(numbers.size(), flag));
        return numbers;
    }

    // Filled by the test elements that the creator in Lines makes, one entry for each one asked
    // for its line.
    std::vector<TArticleList_FlagSet> flags;
};

TEST_F(DataSeriesTest, ABedFramesArticleLinesFollowItsOwnLineWithItsImpliedFeet) {
    const auto bett = Make("BETT-72-160", K::JastelTelvaDonsa);
    TArticleList list;
    ArticleListClear(list);
    // The row has plinth 7, which names kind 90 in colour 0, and depth 217, which brings no
    // surcharge. That makes two lines in all.
    bett->FillArticleList(list, {}, false, 1);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.lines[1].articleNumber, bett->SArtikelnummer()) << "its own line first";
    EXPECT_EQ(list.lines[2].articleNumber, "FUSS-90-0");
}

// The surcharge does not follow a plain limit. Depths 200, 217 and 227 list none, while 218 does,
// and so do 210, 216, 220, 226 and 228 in the second loop. A simple comparison with 218 would
// break 210, 216 and 227.
TEST_F(ImpliedLinesTest, ABedFrameAddsItsFeetAndFromDepth218ItsOversizeSurcharge) {
    using V = std::vector<std::string>;
    const std::int32_t bett = GeneralRowOf("BETT-72-160");
    const std::pair<int, V> cases[] = {
        {217, V{"FUSS-90-0"}},
        {227, V{"FUSS-90-0"}},
        {200, V{"FUSS-90-0"}},
        {218, V{"FUSS-90-0", "UEBERGROESSE"}},
    };
    for (const auto& [tiefe, lines] : cases) {
        DataElementArray[bett].SetTiefeN(static_cast<std::int16_t>(tiefe));
        EXPECT_EQ(Lines("BETT-72-160", K::JastelTelvaDonsa), lines) << tiefe;
    }
    for (int tiefe : {210, 216, 218, 220, 226, 228}) {
        DataElementArray[bett].SetTiefeN(static_cast<std::int16_t>(tiefe));
        // Plinth 0 names no feet, so the surcharge must appear without any line before it.
        DataElementArray[bett].SetSockel(0);
        EXPECT_EQ(Lines("BETT-72-160", K::JastelTelvaDonsa), V{"UEBERGROESSE"}) << tiefe;
    }
    // Kind 73 gets the surcharge as well, after its cross base. Width 160 and colour 2 give
    // QUER-80-2.
    DataElementArray[GeneralRowOf("BETT-73-160")].SetTiefeN(220);
    EXPECT_EQ(Lines("BETT-73-160", K::JastelTelvaDonsa), (V{"QUER-80-2", "UEBERGROESSE"}));
    // The depth of 220 is still set from above. Losing the cross base must not take the surcharge
    // with it.
    DataElementArray[GeneralRowOf("BETT-73-160")].SetBreiteN(150);
    EXPECT_EQ(Lines("BETT-73-160", K::JastelTelvaDonsa), V{"UEBERGROESSE"}) << "width 150: no cross base";
    DataElementArray[GeneralRowOf("NACHTTISCH-1")].SetTiefeN(218);
    EXPECT_EQ(Lines("NACHTTISCH-1", K::JastelTelvaDonsa), V{}) << "not a bed frame";
}

TEST_F(ImpliedLinesTest, ASlidingDoorWardrobeAddsTheFrontInlayOfItsSizes) {
    using V = std::vector<std::string>;
    // EINLAGE-180 comes first in the catalogue with the same description and height, so only a
    // comparison of the width leads to EINLAGE-200.
    EXPECT_EQ(Lines("C200-WS", K::Crella), V{"EINLAGE-200"});
    EXPECT_EQ(Lines("C250", K::Crella), V{}) << "no inlay of that width";
    DataElementArray[GeneralRowOf("C100-2T-WS")].SetBreiteN(200);
    DataElementArray[GeneralRowOf("C100-2T-WS")].SetBeschreibung(5);
    EXPECT_EQ(Lines("C100-2T-WS", K::Crella), V{}) << "not a sliding-door wardrobe";
}

// ---- Ambrix chests ---------------------------------------------------------------------------------------

// The handles by door code and drawer code, written from the catalogue's rule, independent of the code.
std::map<std::pair<int, int>, int> GriffeTabelle() {
    std::map<std::pair<int, int>, int> t;
    // Gives every door code in the first list the same row of handles. The second and third lists
    // run in parallel and must be equally long: for door code 12, drawer code 2 stands second and
    // so takes the second number, 4.
    const auto rule = [&](std::vector<int> tueren, std::vector<int> schub, std::vector<int> griffe) {
        for (int d : tueren)
            for (std::size_t i = 0; i < schub.size(); ++i) t[{d, schub[i]}] = griffe[i];
    };
    rule({0}, {2, 8, 10, 14, 15, 20, 21}, {2, 3, 4, 5, 6, 8, 10});
    rule({1, 2, 3}, {8, 10, 15}, {4, 5, 7});
    rule({12, 13, 14}, {0, 2, 8, 10}, {2, 4, 5, 6});
    rule({19}, {0, 8, 10}, {3, 6, 7});
    rule({20}, {0, 10}, {4, 8});
    return t;
}

// Tries all 65536 pairs, so a pair added to the code but not to the table fails here too. The
// function depends on its two codes only, hence no fixture.
TEST(KommodenGriffe, EveryDoorAndDrawerPairGivesTheHandlesOfItsRule) {
    const auto tabelle = GriffeTabelle();
    for (int d = 0; d <= 255; ++d)
        for (int s = 0; s <= 255; ++s) {
            const auto it = tabelle.find({d, s});
            // An ASSERT stops at the first wrong pair; a faulty rule could otherwise print
            // thousands of messages.
            ASSERT_EQ(KommodenGriffeAnzahl(static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(s)),
                      it == tabelle.end() ? 0 : it->second)
                << "doors " << d << ", drawers " << s;
        }
}

TEST_F(DataSeriesTest, TheLastSubElementWithAKnownPairDecidesTheHandles) {
    TKette& chain = Placed(1, TMRAmbrixKK, {"K120-WS-8"});
    auto& kommode = dynamic_cast<TAmbrixKommoden&>(*chain.Elements[1]);
    // The questions are asked before anything is added, to show that a bare chest answers 0
    // handles and leaves its door type and sub-element number unset.
    EXPECT_EQ(kommode.getActGriffeCount(), 0) << "no sub-element";
    EXPECT_EQ(kommode.GetGriffSubID(), 0);
    EXPECT_EQ(kommode.tuerenAnzahl, TTNotSet);
    EXPECT_EQ(kommode.tuerensubElementID, 0);

    // A failing ASSERT leaves only this lambda, not the whole test. The row in the message tells
    // which part was refused.
    const auto add = [&](std::string_view row) {
        ASSERT_FALSE(ElementIsEmpty(kommode.AddSubElement(GeneralRowOf(row), 0, 0))) << row;
    };
    add("FRONT-5-5");
    EXPECT_EQ(kommode.getActGriffeCount(), 0) << "a pair without a rule";
    add("FRONT-12-2");
    add("FRONT-0-8");
    // The pair 12 and 2 would give 4 handles and the pair 0 and 8 gives 3. The later sub-element
    // wins; the numbers are not added up.
    EXPECT_EQ(kommode.getActGriffeCount(), 3);
    add("KOMMODENGRIFF");
    add("FRONT-5-5");
    // The newest front has the pair 5 and 5, which has no rule. It is passed over and does not
    // reset the count to 0.
    EXPECT_EQ(kommode.getActGriffeCount(), 3) << "the last known pair";
    add("KOMMODENGRIFF");
    // Handles are now sub-elements 4 and 6. Here the first one found is the answer, the opposite
    // of the search for the front, where the last one counts.
    EXPECT_EQ(kommode.GetGriffSubID(), 4);
}

// Position 3 leads back to 1, because K050-NT in between belongs to the run. The wardrobe at 4
// ends it, so 6 leads back only as far as 5. A wardrobe, a position past the end and an empty
// reference all give the empty TElement.
TEST_F(DataSeriesTest, TheCarcassOfAChestIsTheFirstOfItsRunOfChests) {
    Placed(1, TMRAmbrixKK, {"K120-WS-8", "K050-NT", "K120-WS-8", "K-SCHRANK", "K050-NT", "K120-WS-8"});
    Placed(2, TMRAmbrixKK, {"A-KOMMODE"});  // a chest row of series 71
    const auto korpus = [](int pos) { return TAmbrixKommoden::GetKommodenKorpus(test::Ref(1, 1, pos)); };
    EXPECT_EQ(korpus(1), test::Ref(1, 1, 1));
    EXPECT_EQ(korpus(3), test::Ref(1, 1, 1));
    EXPECT_EQ(korpus(4), TElement{}) << "not a chest";
    EXPECT_EQ(korpus(6), test::Ref(1, 1, 5));
    EXPECT_EQ(korpus(7), TElement{}) << "no element";
    EXPECT_EQ(TAmbrixKommoden::GetKommodenKorpus(test::Ref(1, 2, 1)), TElement{}) << "a chest of series 71";
    EXPECT_EQ(TAmbrixKommoden::GetKommodenKorpus(TElement{}), TElement{});
}

// ---- Factory ---------------------------------------------------------------------------------------------

template <typename Element>
bool MadeAs(std::string_view row, K klasse) {
    // The cast gives null for an element of another class and also when the factory made nothing,
    // so both count as a failure.
    const auto element = NewElementOfKlasse(klasse, TElement{}, GeneralRowOf(row), 0, 0);
    return dynamic_cast<Element*>(element.get()) != nullptr;
}

TEST_F(DataSeriesTest, TheFactoryMakesEachSeriesClass) {
    EXPECT_TRUE(MadeAs<TQuentaElement>("QUENTA", K::Quenta));
    EXPECT_TRUE(MadeAs<TSelvanElement>("SELVAN", K::Selvan));
    EXPECT_TRUE(MadeAs<TVantroElement>("VANTRO", K::Vantro));
    EXPECT_TRUE(MadeAs<TTuvikElement>("TUVIK", K::Tuvik));
    EXPECT_TRUE(MadeAs<TOlvastElement>("OLVAST", K::Olvast));
    EXPECT_TRUE(MadeAs<TJastelTelvaDonsaElement>("BETT-72-160", K::JastelTelvaDonsa));
    EXPECT_TRUE(MadeAs<TIvettaElement>("IVETTA", K::Ivetta));
    EXPECT_TRUE(MadeAs<TSkarnoElement>("SKARNO-38", K::Skarno));
    EXPECT_TRUE(MadeAs<TCrellaElement>("C200-WS", K::Crella));
    EXPECT_TRUE(MadeAs<TAmbrixKommoden>("K120-WS-8", K::AmbrixKommoden));
}

}  // namespace
}  // namespace kv
