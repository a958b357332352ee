// Test kit of the wardrobe body builder.
#include "support/cabinet_kit.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "cabinet/layout_table.h"
#include "cabinet/schrank_element.h"
#include "cabinet/schrank_stages.h"
#include "mesh/lookups/build_context.h"
#include "meshbuild/element_mesh.h"
#include "support/mesh_kit.h"

namespace kv::test {

// Splits the changes in two: the door kind and door count are held back and set as raw bytes at
// the end, while the remaining fields go through CatalogueRow on top of the default row. The
// defaults describe a 2000 x 2100 x 600 cabinet of type 29, door kind 1, option 20. A caller that
// changes Breite must change BreiteN itself, because nothing here derives one from the other.
TDataElementArrayEntry SchrankZeile(const Fields& changes) {
    // Door kind and option take every byte here, beyond what the catalogue source allows.
    Fields felder;
    // Kept as a list and not a map, so when a door field is named twice both values are set in
    // order and the later one stays. SchiebeZeile needs this, since its callers' changes follow
    // its own defaults.
    std::vector<std::pair<std::string, int>> bytes;
    // A door value must be a number as text: std::stoi throws on anything that does not start with
    // one.
    for (const Field& f : changes) {
        if (f.name == "TuerenArt" || f.name == "TuerenAnzahl")
            bytes.emplace_back(f.name, std::stoi(f.value));
        else
            felder.push_back(f);
    }
    TDataElementArrayEntry row = CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=37 Modellnummer=S200 Artikelnummer=S200-4T Artikelname=29 Aussenfarbe=2 Farbe=2 "
        "Farbe3=2 Front=2 TuerenAnzahl=20 TuerenArt=1 Griff=9 Breite=2000 Hoehe=2100 Tiefe=600 Tiefe2=600 "
        "BreiteN=200 HoeheN=210 TiefeN=60",
        felder);
    // The door bytes are set after the row is built, so they replace the defaults TuerenAnzahl=20
    // and TuerenArt=1. The cast keeps the low eight bits: 255 stays 255, but 256 would become 0.
    for (const auto& [name, wert] : bytes) {
        if (name == "TuerenArt")
            row.SetTuerenArt(static_cast<std::uint8_t>(wert));
        else
            row.SetTuerenAnzahl(static_cast<std::uint8_t>(wert));
    }
    return row;
}

// A sliding-door row is a SchrankZeile with door kind 3, option 12 and type 28, and with the width
// derived from the nominal one: breiteN 225 gives Breite 2250. The model number goes into
// Beschreibung.
TDataElementArrayEntry SchiebeZeile(int serie, int breiteN, int modell, const Fields& changes) {
    Fields f{{"TuerenArt", 3},     {"TuerenAnzahl", 12},     {"Artikelname", 28},     {"Modellreihe", serie},
             {"BreiteN", breiteN}, {"Breite", breiteN * 10}, {"Beschreibung", modell}};
    // The caller's changes go behind the defaults, so the same name can stand twice in the list.
    // The sweep uses this to give a Breite that differs from breiteN * 10; put in front, the
    // change would lose to the default.
    f.insert(f.end(), changes.begin(), changes.end());
    return SchrankZeile(f);
}

// The nominal depth is fixed at 60 for each entry made here; the other fields come from the
// arguments.
ZubZeile Zub(int klasse, int breiteN, int hoeheN, int farbe, int code) {
    return {
        .klasse = klasse, .breiteN = breiteN, .hoeheN = hoeheN, .tiefeN = 60, .farbe = farbe, .code = code};
}

// Repeated entries are deliberate: a set holds one entry per piece, so three Zub(9) are three
// pieces of that kind. The entries 214 and 213 must stay the last two, because OffenSets cuts them
// off by position.
std::vector<ZubZeile> VollesSet() {
    return {Zub(9), Zub(9), Zub(9), Zub(27), Zub(27), Zub(38, 100, 20), Zub(1), Zub(26), Zub(83), Zub(5),
            Zub(185), Zub(154), Zub(186), Zub(187), Zub(15), Zub(15), Zub(20), Zub(21), Zub(23), Zub(23),
            Zub(30), Zub(54, 100, 0, 2, 16),
            // The kinds of the open cabinets.
            Zub(202, 46, 10), Zub(206, 46, 20), Zub(209, 46, 20), Zub(211), Zub(210, 40), Zub(201), Zub(191),
            Zub(217), Zub(216), Zub(218), Zub(214, 50, 80, 2, 141), Zub(213, 50, 80, 2, 146)};
}

// Ys and Xs read the position recorded for a piece, whereas LeftFaces reads its bounding box. All
// of them keep the order of the record, so the expected lists must be written in that order.
std::vector<float> Ys(const std::vector<RecordedPiece>& pieces) {
    std::vector<float> out;
    for (const RecordedPiece& p : pieces) out.push_back(p.y);
    return out;
}

std::vector<float> Xs(const std::vector<RecordedPiece>& pieces) {
    std::vector<float> out;
    for (const RecordedPiece& p : pieces) out.push_back(p.x);
    return out;
}

std::vector<int> FachOf(const std::vector<RecordedPiece>& pieces) {
    std::vector<int> out;
    for (const RecordedPiece& p : pieces) out.push_back(p.fach);
    return out;
}

// The comparison gives 0 or 1, so the sum is the number of left-out items whose step matches the
// text exactly; a prefix does not count.
std::size_t LeftOutOf(const PieceRecord& record, const std::string& step) {
    std::size_t n = 0;
    for (const LeftOutItem& l : record.leftOut) n += l.step == step;
    return n;
}

// Takes the left edge of the box around the built piece, which need not be the x at which the
// piece was placed.
std::vector<float> LeftFaces(const std::vector<RecordedPiece>& pieces) {
    std::vector<float> out;
    for (const RecordedPiece& p : pieces) out.push_back(p.box.minX);
    return out;
}

// The sizes are asserted first because the loop indexes both lists. A mismatch prints the actual
// list and ends this function only; the calling test runs on unless it checks for fatal failures
// itself.
void ExpectNear(const std::vector<float>& ist, const std::vector<float>& soll) {
    ASSERT_EQ(ist.size(), soll.size()) << ::testing::PrintToString(ist);
    for (std::size_t i = 0; i < soll.size(); ++i) EXPECT_NEAR(ist[i], soll[i], kZehntelMm) << i;
}

// Left edges may differ by kZehntelMm, but width and floor must match exactly. The trace counts
// the bays from 1, so a failure at index 0 is reported under 1.
void ExpectFaecher(const PieceRecord& record, const std::vector<FachSoll>& soll) {
    ASSERT_EQ(record.faecher.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(record.faecher[i].XLinks, soll[i].x, kZehntelMm);
        EXPECT_EQ(record.faecher[i].Breite, soll[i].breite);
        EXPECT_EQ(record.faecher[i].Boden, soll[i].boden);
    }
}

// A layout with one bay across the whole body, for tests that must not depend on the layout
// choice. It is built at the first call and lives until the program ends, so the returned
// reference stays valid for builds that keep using it.
const Layout& EinFachStandard() {
    static const Layout layout{
        .name = "standard",
        .faecher =
            [](std::int32_t w) {
                // The bay lies between two sides of 16 each: for w = 2000 it starts at 16 and is
                // 1968 wide, so it ends at 1984, where the right side begins.
                return FachSatz{.faecher = {FachMass{.xLinks = 16.0f, .breite = w - 32}}, .anzahl = 1};
            },
        .fill = StandardFill()};
    return layout;
}

// The build context is shared state that Build and BuildMit write to. It is reset before and after
// each test, so neither an earlier test's door settings nor this one's reach another.
void CabinetTest::SetUp() {
    ResetBuildContext();
}

void CabinetTest::TearDown() {
    ResetBuildContext();
}

// Door visibility and opening are handed over through the shared build context and not as
// arguments, so they must be set before the builder runs. A null zub means the fixture's empty
// accessory set. A failed mesh audit marks the test as failed, yet the build is still returned for
// further checks.
SchrankBuild CabinetTest::Build(const TDataElementArrayEntry& row, CZubElement* zub, bool doors,
                                float opening) {
    SchrankBuild b;
    CurrentBuild().doorsShown = doors;
    CurrentBuild().doorOpening = opening;
    BuildSchrankElement(*b.mesh, row, zub ? *zub : leer, b.box, &b.record);
    EXPECT_TRUE(MeshAudit(*b.mesh));
    return b;
}

// Like Build, but the caller names the layout instead of leaving the choice to the row. The doors
// are switched off; the door opening in the context keeps whatever value it had.
SchrankBuild CabinetTest::BuildMit(const TDataElementArrayEntry& row, CZubElement& zub,
                                   const Layout& layout) {
    SchrankBuild b;
    CurrentBuild().doorsShown = false;
    BuildSchrankElementMit(*b.mesh, row, zub, b.box, &b.record, layout);
    EXPECT_TRUE(MeshAudit(*b.mesh));
    return b;
}

// Collects the rows of the sweep. With nurNennbreiten set, rows flagged as off their nominal width
// are dropped, which leaves those whose interior can be expected to fit its body.
std::vector<TDataElementArrayEntry> SweepRows(bool nurNennbreiten) {
    std::vector<TDataElementArrayEntry> rows;
    // `nenn`: the row stands at a width its layout is made for (or chooses none by width).
    auto add = [&](const Fields& f, bool nenn = true) {
        // The flag is decided by the caller of the lambda, not derived from the row, so a new
        // group of rows has to state it whenever its width does not suit its layout.
        if (nenn || !nurNennbreiten) rows.push_back(SchrankZeile(f));
    };
    auto addSchiebe = [&](int serie, int breiteN, int modell, const Fields& f, bool nenn) {
        if (nenn || !nurNennbreiten) rows.push_back(SchiebeZeile(serie, breiteN, modell, f));
    };
    // Kind 0 at the open widths and one without a layout; the open cabinets also at 300 and 3000.
    for (int breiteN : {50, 100, 150, 120})
        add({{"TuerenArt", 0}, {"BreiteN", breiteN}, {"Breite", breiteN * 10}});
    // BreiteN stays at 50, 100 or 150 while the real width becomes 300 or 3000, so the layout is
    // chosen for one width and built at a quite different one.
    for (int breiteN : {50, 100, 150})
        for (int breite : {300, 3000})
            add({{"TuerenArt", 0}, {"BreiteN", breiteN}, {"Breite", breite}}, false);
    // The door kinds at each option, hinged and folding (at 2000, not the width each option's layout names).
    for (int art : {1, 2, 4, 5, 6, 7})
        for (int option : {0, 1, 2, 3, 12, 13, 14, 19, 20, 21, 22, 23, 24, 30})
            add({{"TuerenArt", art}, {"TuerenAnzahl", option}}, false);
    // Sliding fronts by model and option.
    for (int modell : {0, 146, 147, 289})
        for (int option : {12, 19, 20})
            add({{"TuerenArt", 3}, {"Beschreibung", modell}, {"TuerenAnzahl", option}, {"Artikelname", 28}});
    add({{"TuerenArt", 9}});
    // Every cabinet type, and the block codes of the drawer block types.
    for (int typ : {27,  28,  29,  30,  47,  68,  96,  97,  98,  99,  100, 101, 102, 103,
                    104, 105, 107, 119, 120, 121, 122, 123, 127, 128, 129, 130, 131, 132})
        add({{"Artikelname", typ}});
    // Runs the codes 0 to 23 on both types, 48 rows in all, at the default width of 2000.
    for (int typ : {29, 47})
        for (int code = 0; code <= 23; ++code) add({{"Artikelname", typ}, {"Schubkasten", code}});
    add({{"Artikelname", 27}, {"Beschreibung", 58}, {"Breite", 1082}, {"Hoehe", 2041}});
    add({{"Hoehenstufe", 1}, {"Hoehe", 2360}, {"HoeheN", 236}});
    for (int serie : {21, 29, 38, 40, 56, 63, 65, 68})
        add({{"Modellreihe", serie}, {"HoeheN", 223}, {"Hoehe", 2230}});
    // Only the nominal height becomes 0; the real height keeps its default of 2100.
    add({{"HoeheN", 0}});
    // Every row of the layout choice tables, hinged and folding, at the widths the layouts name and at 600
    // and 3600; on type 29 a block code gives its block.
    struct Wahl {
        // The first entry of breiten must be the width the layout is made for, since the loop
        // below treats just that one as nominal. In the row of option 19 that is 1350, so 1500
        // counts as off-nominal there.
        int option;
        int serie;
        std::vector<int> bloecke;
        std::vector<int> breiten;
    };
    const Wahl wahlen[] = {
        {1, 37, {0, 2}, {470, 600, 3600}},
        {2, 21, {0, 2}, {470, 600, 3600}},
        {3, 37, {0, 2}, {470, 600, 3600}},
        {12, 37, {0, 8}, {910, 600, 3600}},
        {13, 37, {0, 8}, {910, 600, 3600}},
        {14, 37, {0, 8}, {910, 600, 3600}},
        {19, 37, {19, 2, 3, 8, 9, 22, 0, 10, 5}, {1350, 1500, 600, 3600}},
        {20, 40, {0, 18, 19, 2}, {1800, 600, 3600}},
        {20, 56, {0, 18, 19, 8}, {1800, 600, 3600}},
        {20, 37, {0, 2, 3, 8, 9, 22, 5}, {1800, 600, 3600}},
        {21, 40, {0, 18, 2}, {2266, 600, 3600}},
        {21, 56, {0, 18}, {2266, 600, 3600}},
        {21, 12, {0, 2, 7}, {2266, 600, 3600}},
        {22, 7, {7, 0}, {2266, 600, 3600}},
        {22, 45, {0, 18, 2}, {2716, 600, 3600}},
        {22, 12, {0, 7}, {2716, 600, 3600}},
        {23, 37, {0}, {3166, 600, 3600}},
        {24, 37, {0}, {2000, 600, 3600}},
    };
    // Builds the full product of each table row. The first one has 2 door kinds, 2 block codes and
    // 3 widths, so it gives 12 rows, of which the 4 at width 470 survive nurNennbreiten.
    for (const Wahl& w : wahlen)
        for (int art : {1, 2})
            for (int block : w.bloecke)
                for (int breite : w.breiten)
                    add({{"TuerenArt", art},
                         {"TuerenAnzahl", w.option},
                         {"Modellreihe", w.serie},
                         {"Schubkasten", block},
                         {"Breite", breite},
                         {"BreiteN", breite / 10}},
                        breite == w.breiten.front());
    // Options 21 and 22 by the rows that read the nominal width or the type: the thirds of series 63 and 8 at
    // 271 and 300 (and 270, none), the sixths on type 47, whose block code 7 gives a block.
    for (int breite : {2716, 3000, 600, 3600})
        for (int art : {1, 2}) {
            // Up to 16 between the real width and ten times the nominal one still counts as
            // nominal. A Breite of 2716 therefore suits 271 (6 off) and 270 (16 off), but not 300
            // (284 off).
            for (int breiteN : {271, 300, 270})
                for (int serie : {63, 8})
                    add({{"TuerenArt", art},
                         {"TuerenAnzahl", 22},
                         {"Modellreihe", serie},
                         {"Schubkasten", serie == 63 ? 0 : 2},
                         {"Breite", breite},
                         {"BreiteN", breiteN}},
                        std::abs(breite - 10 * breiteN) <= 16);
            // This row has the nominal width 226, so the pass for 2716 builds it at 2266 instead
            // and is the only one flagged as nominal. The other three passes keep their widths of
            // 3000, 600 and 3600.
            add({{"TuerenArt", art},
                 {"TuerenAnzahl", 22},
                 {"Artikelname", 47},
                 {"Schubkasten", 7},
                 {"Breite", breite == 2716 ? 2266 : breite},
                 {"BreiteN", 226}},
                breite == 2716);
        }
    // The sliding-door wardrobes: every width of their choice table and a few of none, for the series
    // that have a layout there and one that has none, at the width the layout names and at 600 and 3600.
    struct Art3 {
        // Each nominal width carries its own pairs of series and model; the model ends up in
        // Beschreibung through SchiebeZeile.
        int breiteN;
        std::vector<std::pair<int, int>> serienModelle;
    };
    const std::vector<std::pair<int, int>> allgemein{{29, 0}, {38, 0}, {12, 0}};
    // Not const, because the loop below appends the widths that share the general pairs.
    std::vector<Art3> art3{
        {136, {{64, 0}, {38, 0}, {21, 0}}},
        {137, {{39, 0}, {29, 0}}},
        {225, {{29, 303}, {29, 300}, {63, 0}, {38, 0}, {56, 0}, {69, 0}, {12, 0}}},
        {226, {{63, 303}, {39, 0}, {64, 0}}},
        {399, {{38, 0}, {77, 0}, {12, 0}}},
        {400, {{69, 0}, {29, 0}}},
    };
    for (int breiteN : {181, 190, 200, 201, 210, 234, 250, 270, 271, 279, 300, 309,
                        315, 316, 335, 344, 349, 350, 360, 361, 227, 333, 398})
        art3.push_back({breiteN, allgemein});
    // Only the width of exactly ten times breiteN is nominal here, without the tolerance of 16
    // used elsewhere: 136 is nominal at 1360 alone.
    for (const Art3& a : art3)
        for (const auto& [serie, modell] : a.serienModelle)
            for (int breite : {a.breiteN * 10, 600, 3600})
                addSchiebe(serie, a.breiteN, modell, {{"Breite", breite}}, breite == a.breiteN * 10);
    // The wide wardrobes (315 and up): every row of the choice table at the catalogue widths (2900 and 3500
    // as the gallery previews build them) and at 600 and 1500, on the row's first series, model and type.
    for (const LayoutWahl& wahl : LayoutWahlen(LayoutFamilie::Art3))
        for (std::uint8_t b = 0; b < wahl.breiteN.anzahl; ++b) {
            const int breiteN = wahl.breiteN.werte[b];
            // Narrower widths of a choice row are passed over; the groups before and after this
            // one build widths below 315.
            if (breiteN < 315) continue;
            Fields f;
            // A choice row with an empty type list adds no type, so SchiebeZeile's 28 stands. In
            // the same way an empty series list falls back to 12 and an empty model list to 0.
            if (wahl.typ.anzahl) f.push_back({"Artikelname", wahl.typ.werte[0]});
            for (int breite : {2900, 3150, 3160, 3350, 3500, 3616, 3990, 4000, 4066, 600, 1500}) {
                // A fresh copy for each width, so that the Breite entries of earlier passes do not
                // pile up in f.
                Fields g = f;
                g.push_back({"Breite", breite});
                addSchiebe(wahl.serien.anzahl ? wahl.serien.werte[0] : 12, breiteN,
                           wahl.modell.anzahl ? wahl.modell.werte[0] : 0, g,
                           std::abs(breite - 10 * breiteN) <= 16);
            }
        }
    // 270 to 279 chooses by type too (series 69 of option 12 its layout E, any other option D); block code
    // 8 brings series 64's fixed pieces.
    const std::vector<std::pair<int, int>> typen{{64, 28},  {77, 99}, {29, 105}, {30, 122},
                                                 {63, 123}, {69, 28}, {68, 96},  {29, 27}};
    // The nominal width follows the real one, 2790 giving 279. The width 600 keeps 279 as its
    // nominal width, so that the choice still falls in the 270 to 279 range, and is flagged as
    // off-nominal.
    for (const auto& [serie, typ] : typen)
        for (int breite : {2700, 2710, 2790, 600, 3600})
            addSchiebe(serie, breite >= 2700 ? breite / 10 : 279, 0,
                       {{"Artikelname", typ}, {"Breite", breite}, {"Schubkasten", 8}}, breite >= 2700);
    return rows;
}

namespace {

// Entries are numbered from 1 to zubCount, not from 0. The list of their zIndex values serves as a
// fingerprint of the set, taken before and after the sweep.
std::vector<std::int32_t> Indices(const CZubElement& zub) {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 1; i <= zub.zubCount; ++i) out.push_back(zub.Entry(i).zIndex);
    return out;
}

}  // namespace

::testing::AssertionResult SweepCabinetBodies(CZubElement& voll) {
    // Builds each row once as a reference and then six times more: with the empty and the full
    // accessory set, each with doors closed, open and not shown. The outer box must be the same in
    // all of them, so neither accessories nor doors may change it.
    RegisterCabinetBodyBuilder();
    std::ostringstream faults;
    int count = 0;
    // Taken before the first build, since the builders get the caller's set itself and not a copy
    // of it.
    const std::vector<std::int32_t> vorher = Indices(voll);
    // Counts each reported fault but writes out the first five only, so a broken builder does not
    // flood the log. The casts to int make byte-sized fields print as numbers and not as
    // characters.
    auto fault = [&](const TDataElementArrayEntry& row, const std::string& what) {
        if (++count <= 5)
            faults << "type " << int(row.Artikelname()) << " kind " << int(row.TuerenArt()) << " option "
                   << int(row.TuerenAnzahl()) << " block " << int(row.Schubkasten()) << ": " << what << "\n";
    };
    CZubElement leer;
    // One mesh object is used for all builds, so each build starts with the mesh the previous one
    // left behind.
    auto mesh = std::make_unique<TMeshData2>();
    for (const TDataElementArrayEntry& row : SweepRows()) {
        // A copy to compare with after the builds, which must leave the row as it was.
        const TDataElementArrayEntry kopie = row;
        TBoundingbox basis;
        // The reference box: empty accessory set, no doors shown.
        BuildElementMesh(*mesh, row, {.zub = &leer, .doorsShown = false}, basis);
        for (CZubElement* zub : {&leer, &voll})
            for (int tuer = 0; tuer < 3; ++tuer) {
                // The values of tuer mean: 0 doors shown and closed, 1 doors shown at 90, 2 doors
                // not shown.
                TBoundingbox box;
                try {
                    BuildElementMesh(
                        *mesh, row,
                        {.zub = zub, .doorsShown = tuer < 2, .offenheit = tuer == 1 ? 90.0f : 0.0f}, box);
                } catch (const std::exception& e) {
                    fault(row, std::string("raised ") + e.what());
                    // After an exception the mesh and the box may be half finished, so their
                    // checks are skipped and the sweep goes on with the next case.
                    continue;
                }
                if (const auto audit = MeshAudit(*mesh); !audit) fault(row, audit.message());
                if (!NearBox(box, basis, 0.0f)) fault(row, "box differs from the empty closed build's");
            }
        if (!(row == kopie)) fault(row, "row changed");
    }
    // A changed set is not added to count, which is why the success test below compares the
    // indices again. The failure text can then read "0 faults" followed by this line.
    if (Indices(voll) != vorher) faults << "the accessory set changed\n";
    if (count == 0 && Indices(voll) == vorher) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " faults\n" << faults.str();
}

}  // namespace kv::test

namespace kv::test {

namespace {

// The pieces the fill, a layout's fixed interior and the common end place inside the body; the drawer
// block belongs to the carcass.
bool Innen(const RecordedPiece& p) {
    // rfind with position 0 can match at the start only, so this is a prefix test: "Fach 1"
    // passes, while "Fach 3" is taken out by the exact comparison.
    return (p.step.rfind("Fach ", 0) == 0 && p.step != "Fach 3") || p.step == "Oben" || p.step == "Fest";
}

std::string Beschreibung(const RecordedPiece& p) {
    std::ostringstream out;
    out << p.step << " item " << p.item << " fach " << p.fach << " " << p.builder << " x " << p.box.minX
        << ".." << p.box.maxX << " y " << p.box.minY << ".." << p.box.maxY << " z " << p.box.minZ << ".."
        << p.box.maxZ;
    return out.str();
}

}  // namespace

// Measures for each interior piece how far it sticks out sideways from the room between two
// neighbouring uprights, and returns a line for each one beyond the tolerance. An empty result
// means that all of them fit. The body is taken to start at x = 0 with sides 16 thick.
std::vector<std::string> PiecesOutsideTheirRoom(const PieceRecord& record, std::int32_t breite,
                                                float toleranz) {
    // The uprights, left to right: the two sides and the middle sides.
    std::vector<std::pair<float, float>> stehend{
        {0.0f, 16.0f}, {static_cast<float>(breite - 16), static_cast<float>(breite)}};
    // Middle sides take their faces from the recorded boxes, so their real thickness counts.
    for (const RecordedPiece& p : record.pieces)
        if (p.step == "Mitte") stehend.emplace_back(p.box.minX, p.box.maxX);
    // The right side was entered before the middle sides. Without sorting, neighbours in the list
    // would not be neighbours in the cabinet and the rooms between them would be wrong.
    std::sort(stehend.begin(), stehend.end());
    std::vector<std::string> out;
    for (const RecordedPiece& p : record.pieces) {
        if (!Innen(p)) continue;
        // How far the piece reaches past the faces of the room it fits best.
        float ueber = std::numeric_limits<float>::max();
        // The overhang is the larger of the two sides' excess, at least 0, and the smallest over
        // all rooms counts. With rooms 16..492 and 508..984 a piece from 16 to 500 is 8 out of the
        // first and 492 out of the second, so 8 is kept. There are always two uprights or more, so
        // at least one room is measured.
        for (std::size_t i = 0; i + 1 < stehend.size(); ++i)
            ueber = std::min(
                ueber, std::max({0.0f, stehend[i].second - p.box.minX, p.box.maxX - stehend[i + 1].first}));
        if (ueber > toleranz + kZehntelMm) {
            std::ostringstream mass;
            mass << ", " << ueber << " out";
            out.push_back(Beschreibung(p) + mass.str());
        }
    }
    return out;
}

// Lists the interior pieces whose lower face lies under the height unter by more than kZehntelMm.
// With unter at 80, a piece that starts at 75 is reported as 5 below.
std::vector<std::string> PiecesBelowTheBottom(const PieceRecord& record, float unter) {
    std::vector<std::string> out;
    for (const RecordedPiece& p : record.pieces)
        if (Innen(p) && p.box.minY < unter - kZehntelMm) {
            std::ostringstream tiefe;
            tiefe << ", " << unter - p.box.minY << " below";
            out.push_back(Beschreibung(p) + tiefe.str());
        }
    return out;
}

// Two interior pieces count as doubled when the same builder made them and their boxes agree
// within kZehntelMm; pieces of different builders may share a place.
std::vector<std::string> DoubledBoards(const PieceRecord& record) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < record.pieces.size(); ++i) {
        const RecordedPiece& a = record.pieces[i];
        if (!Innen(a)) continue;
        // Starting at i + 1 compares each pair once and never a piece with itself. Three boards in
        // one place still give three lines, one per pair.
        for (std::size_t j = i + 1; j < record.pieces.size(); ++j) {
            const RecordedPiece& b = record.pieces[j];
            if (Innen(b) && a.builder == b.builder && NearBox(a.box, b.box, kZehntelMm))
                out.push_back(Beschreibung(b) + " on " + a.step + " item " + std::to_string(a.item));
        }
    }
    return out;
}

std::vector<TDataElementArrayEntry> OffenRows() {
    std::vector<TDataElementArrayEntry> rows;
    // A height of each raster (the first three put positions 1 and 2 at one height) and one without.
    const int hoehen[] = {210, 222, 236, 223, 0};
    // A nominal height of 0 is paired with a real height of 2230, so the row without a raster
    // still has a body to build; otherwise the height is ten times the nominal one, 210 giving
    // 2100.
    auto add = [&](int breiteN, int breite, int serie, int hoeheN) {
        rows.push_back(SchrankZeile({{"TuerenArt", 0},
                                     {"Artikelname", 27},
                                     {"Modellreihe", serie},
                                     {"BreiteN", breiteN},
                                     {"Breite", breite},
                                     {"HoeheN", hoeheN},
                                     {"Hoehe", hoeheN ? hoeheN * 10 : 2230}}));
    };
    for (int breiteN : {50, 100, 150}) {
        // The real width that belongs to the nominal one. The loop further down moves off it: for
        // 100 it builds 950, 1100, 300 and 3000.
        const int w = breiteN * 10;
        for (int serie : {37, 63, 40, 68})
            for (int hoeheN : hoehen) add(breiteN, w, serie, hoeheN);
        // The other widths at one height of a shared and one of a separate top position.
        for (int breite : {w - 50, w + 100, 300, 3000})
            for (int hoeheN : {210, 223}) add(breiteN, breite, 37, hoeheN);
        // One row of type 29 with block code 2 for each width; its height is the default 2100 of
        // SchrankZeile.
        rows.push_back(SchrankZeile({{"TuerenArt", 0},
                                     {"Artikelname", 29},
                                     {"Schubkasten", 2},
                                     {"BreiteN", breiteN},
                                     {"Breite", w}}));
    }
    return rows;
}

// Returns five accessory sets in a fixed order: the full one, the one without 214 and 213, the two
// with just one of these, and the one of mixed widths.
std::vector<std::vector<ZubZeile>> OffenSets() {
    std::vector<ZubZeile> ohneTL = VollesSet();
    // Drops the last two entries of VollesSet by position, which are 214 and 213. Appending
    // anything behind them there would cut off the wrong pieces here.
    ohneTL.resize(ohneTL.size() - 2);
    // Both start as copies of the cut set and then get one of the two removed kinds back. The six
    // extra drawers added below go to these two only, so ohneTL stays as it is.
    std::vector<ZubZeile> tlLinks = ohneTL, tlRechts = ohneTL;
    tlLinks.push_back(Zub(214, 50, 80, 2, 141));
    tlRechts.push_back(Zub(213, 50, 80, 2, 146));
    // Six high and low drawers fill both columns beside a division; shelves, rails and drawers of each
    // width the layouts sort by.
    for (auto* set : {&tlLinks, &tlRechts})
        for (int i = 0; i < 6; ++i) set->push_back(Zub(202, 46, 10));
    // Here the nominal widths vary, from 45 to 100 for kind 9 for instance, whereas VollesSet
    // repeats that kind at one width.
    std::vector<ZubZeile> breiten{Zub(9, 50),       Zub(9, 100),      Zub(9, 45),      Zub(9, 98),
                                  Zub(27, 50),      Zub(27, 100),     Zub(38, 50, 20), Zub(38, 90, 20),
                                  Zub(209, 46, 20), Zub(209, 46, 20), Zub(211),        Zub(211),
                                  Zub(210, 40),     Zub(210, 100)};
    return {VollesSet(), ohneTL, tlLinks, tlRechts, breiten};
}

}  // namespace kv::test
