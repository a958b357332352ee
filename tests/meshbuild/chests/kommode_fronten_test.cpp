// The chest front layouts: every cell of the layout table with the cases it tells apart, the hand checks,
// and what hiding the doors or opening them may change.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "meshbuild/chests/kommode.h"
#include "meshbuild/element_mesh.h"
#include "support/element_mesh_kit.h"
#include "support/golden.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// What a layout built: the polygons after the body, counted by what their texture marks them as.
struct Layout {
    int erstes = 0;        // the first polygon of the layout
    int fronten = 0;       // top fronts: polygons in the top-front texture (one per stack)
    int unterfronten = 0;  // lower fronts: polygons in the lower-front texture
    int tueren = 0;        // door leaves: polygons in the door-front texture
    int faecher = 0;       // shelves and partitions: polygons in the shelf texture (six per board)
    TBoundingbox box;      // of the layout's polygons
    std::string digest;    // of the layout's polygons
};

class KommodeFrontenTest : public ::testing::Test {
protected:
    void TearDown() override { ResetBuildContext(); }

    // Builds the chest through the dispatcher; the layout starts after the polygons of the same chest built
    // with a cell that has no parts.
    Layout Baue(const TDataElementArrayEntry& row, bool doors = true, float offen = 0.0f) {
        TDataElementArrayEntry leer = row;
        const bool niedrig = row.Schubkasten() == 1 || row.Schubkasten() == 16 || row.Schubkasten() == 17;
        leer.SetSchubkasten(niedrig ? 1 : 10);
        leer.SetTuerenAnzahl(niedrig ? 4 : 5);
        BuildElementMesh(mesh, leer, {.doorsShown = doors, .offenheit = offen}, box);
        const int body = mesh->polygonCount;
        BuildElementMesh(mesh, row, {.doorsShown = doors, .offenheit = offen}, box);
        EXPECT_TRUE(MeshAudit(mesh));
        Layout layout{.erstes = body + 1};
        std::vector<int> alle;
        for (int n = body + 1; n <= mesh->polygonCount; ++n) {
            alle.push_back(n);
            const TextureId t = mesh->polygons[n].texture;
            layout.fronten += t == GetTeilMaterial(row, TTeilArt::FrontOben);
            layout.unterfronten += t == GetTeilMaterial(row, TTeilArt::Schubkastenfront);
            layout.tueren += t == GetFrontTextur(row, 1);
            layout.faecher += t == GetTeilMaterial(row, TTeilArt::Fachboden);
        }
        layout.box = BoxOfPolygons(mesh, alle);
        layout.digest = MeshDigest(mesh, body + 1);
        return layout;
    }

    HooksScope hooks;
    TextureTablesScope textures;
    ScratchMesh mesh;
    TBoundingbox box;
};

// A coordinate to whole millimetres (no "-0").
long Mm(float v) {
    return std::lround(v) + 0L;
}

std::string Key(int schubkasten, int tueren) {
    auto code = [](int c) { return c == kKommodeJede ? std::string("*") : std::to_string(c); };
    return code(schubkasten) + "/" + code(tueren);
}

// The row of a cell's case: drawer code and arrangement of the key (8 for the rest of the drawer codes,
// 0 for the rest of the arrangements, unless the drawer code has a cell of arrangement 0).
TDataElementArrayEntry ZeileDerZelle(const KommodeZelle& zelle, const KommodeFall& fall, int tueren) {
    return KommodeRow({.series = fall.series,
                       .breiteN = fall.breiteN,
                       .hoeheN = fall.hoeheN,
                       .typ = fall.typ,
                       .modell = fall.modell != 0 ? fall.modell : KommodeSpec{}.modell,
                       .schubkasten = zelle.schubkasten == kKommodeJede ? 5 : zelle.schubkasten,
                       .tueren = tueren,
                       .boeden = fall.boeden});
}

int TuerenDerZelle(const KommodeZelle& zelle) {
    if (zelle.tueren != kKommodeJede) return zelle.tueren;
    // An arrangement the drawer code has no cell of its own for.
    for (const int t : {0, 4, 5, 7})
        if (&KommodeZelleOf(zelle.schubkasten == kKommodeJede ? 5 : zelle.schubkasten, t) == &zelle) return t;
    return 0;
}

TEST_F(KommodeFrontenTest, EveryCellWithItsCasesMatchesTheReviewedDigests) {
    std::ostringstream out;
    out << "# drawer code/arrangement series WxH type model +84 doors: top fronts, lower fronts, door "
           "leaves, "
           "shelf polygons, layout box, digest\n";
    for (const KommodeZelle& zelle : KommodeZellen()) {
        ASSERT_FALSE(Faelle(zelle).empty()) << Key(zelle.schubkasten, zelle.tueren);
        const int tueren = TuerenDerZelle(zelle);
        for (const KommodeFall& fall : Faelle(zelle)) {
            const TDataElementArrayEntry row = ZeileDerZelle(zelle, fall, tueren);
            ASSERT_EQ(&KommodeZelleOf(row.Schubkasten(), row.TuerenAnzahl()), &zelle);
            // The counts mean one polygon per front or leaf only while the marking textures differ (the
            // doors of series 29 and 30 show the main colour on every face, the fronts of model 208 share
            // one).
            const std::set<std::uint16_t> marks{
                GetTeilMaterial(row, TTeilArt::FrontOben).value,
                GetTeilMaterial(row, TTeilArt::Schubkastenfront).value, GetFrontTextur(row, 1).value,
                GetTeilMaterial(row, TTeilArt::Fachboden).value, GetTeilMaterial(row, TTeilArt::Tuer).value};
            if (fall.series != TMRFennor && row.Beschreibung() == 1)
                EXPECT_EQ(marks.size(), 5u) << "series " << int{fall.series};
            for (const bool doors : {true, false}) {
                const Layout l = Baue(row, doors);
                out << Key(zelle.schubkasten, zelle.tueren) << " series " << int{fall.series} << " "
                    << fall.breiteN << "x" << fall.hoeheN << " type " << int{fall.typ} << " model "
                    << row.Beschreibung() << " +84 " << int{fall.boeden} << " doors "
                    << (doors ? "shown" : "hidden") << ": F " << l.fronten << " f " << l.unterfronten << " T "
                    << l.tueren << " S " << l.faecher;
                if (mesh->polygonCount >= l.erstes)
                    out << " box x " << Mm(l.box.minX) << ".." << Mm(l.box.maxX) << " y " << Mm(l.box.minY)
                        << ".." << Mm(l.box.maxY) << " z " << Mm(l.box.minZ) << ".." << Mm(l.box.maxZ);
                out << " " << l.digest << "\n";
            }
        }
    }
    // By hand: the inset drawer of series 40 at 80 x 85 on plinth 0 (Q 16, U 818) is W - 32 wide at x 16 and
    // stands U div 2 = 409 high from 409; the divider under it spans z 4..388, the front's face lies at
    // D - 16 = 404.
    EXPECT_NE(out.str().find("1/0 series 40 80x85 type 11 model 1 +84 0 doors shown: F 1 f 0 T 0 S 7 box x "
                             "16..784 y 409..819 z 4..404 "),
              std::string::npos);
    EXPECT_TRUE(MatchesGolden(out.str(), "kommode_fronten.txt"));
}

// Closed, every front, door leaf and shelf of every cell lies within the body's width: a leaf hung at the
// right side stands with its outer face flush with the body's right edge, never past it.
TEST_F(KommodeFrontenTest, EveryClosedLayoutStaysWithinTheBodysWidth) {
    for (const KommodeZelle& zelle : KommodeZellen()) {
        const int tueren = TuerenDerZelle(zelle);
        for (const KommodeFall& fall : Faelle(zelle)) {
            const TDataElementArrayEntry row = ZeileDerZelle(zelle, fall, tueren);
            const Layout l = Baue(row);
            if (mesh->polygonCount < l.erstes) continue;
            EXPECT_GE(Mm(l.box.minX), 0) << Key(zelle.schubkasten, zelle.tueren) << " series "
                                         << int{fall.series} << " " << fall.breiteN << "x" << fall.hoeheN;
            EXPECT_LE(Mm(l.box.maxX), row.Breite())
                << Key(zelle.schubkasten, zelle.tueren) << " series " << int{fall.series} << " "
                << fall.breiteN << "x" << fall.hoeheN;
        }
    }
}

// ---- The hand checks -------------------------------------------------------------------------------------

TEST_F(KommodeFrontenTest, OneDrawerIsInsetAboveADividerInTheA1SeriesAndOverlaidElsewhere) {
    // Plinth 0: Q = 16, U = 850 - 32 = 818.
    const Layout inset = Baue(KommodeRow({.series = TMRIvettaA, .breiteN = 80, .hoeheN = 85}));
    EXPECT_EQ(inset.fronten, 1);
    const std::vector<int> front =
        PolygonsWithTexture(mesh, GetTeilMaterial(KommodeRow({.series = TMRIvettaA}), TTeilArt::FrontOben));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, front), MakeBox(16, 784, 409, 819, 404, 404), 0.01f));
    // The divider, the last part: W - 32 wide at U div 2, from z 4 to D - 32.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(mesh->polygonCount - 5, mesh->polygonCount)),
                        MakeBox(16, 784, 409, 425, 4, 388), 0.01f));

    const Layout overlay = Baue(KommodeRow({.series = TMRSelvanRinna, .breiteN = 80, .hoeheN = 85}));
    EXPECT_EQ(overlay.fronten, 1);
    EXPECT_TRUE(NearBox(overlay.box, MakeBox(0, 800, 16, 835, 388, 404), 0.01f));
}

TEST_F(KommodeFrontenTest, HidingDoorsTakesTheSingleDoorButKeepsThePairOfDrawerCodeOne) {
    for (const int tueren : {2, 3}) {
        const TDataElementArrayEntry row = KommodeRow({.breiteN = 50, .hoeheN = 60, .tueren = tueren});
        EXPECT_EQ(Baue(row, true).tueren, 1) << tueren;
        EXPECT_EQ(Baue(row, false).tueren, 0) << tueren;
    }
    const TDataElementArrayEntry paar = KommodeRow({.tueren = 12});
    EXPECT_EQ(Baue(paar, true).tueren, 2);
    EXPECT_EQ(Baue(paar, false).tueren, 2);
}

TEST_F(KommodeFrontenTest, DrawerCode23ShowsNothingWhileDoorsAreHidden) {
    const TDataElementArrayEntry row =
        KommodeRow({.breiteN = 100, .hoeheN = 100, .schubkasten = 23, .tueren = 12});
    const Layout shown = Baue(row, true);
    EXPECT_EQ(shown.fronten, 2);
    EXPECT_EQ(shown.tueren, 2);
    const Layout hidden = Baue(row, false);
    EXPECT_EQ(mesh->polygonCount, hidden.erstes - 1);
}

TEST_F(KommodeFrontenTest, TwoDrawersUnderAPairAt119CmGiveTheShorterPairAndTwoFullFronts) {
    // Plinth 0: Q = 16, U = 1190 - 32 = 1158; the pair is U - 300 = 858 high from Q, the fronts 150 high
    // at Q + U - 150 = 1024 and 150 lower.
    const TDataElementArrayEntry row =
        KommodeRow({.breiteN = 100, .hoeheN = 119, .schubkasten = 2, .tueren = 12});
    Baue(row, true);
    bool kurzesPaar = false;
    for (const int n : PolygonsWithTexture(mesh, GetFrontTextur(row, 1))) {
        const TBoundingbox b = BoxOfPolygons(mesh, {n});
        kurzesPaar |= std::lround(b.minY) == 16 && std::lround(b.maxY) == 16 + 858;
    }
    EXPECT_TRUE(kurzesPaar);
    std::vector<long> vollBreit;
    for (const int n : PolygonsWithTexture(mesh, GetTeilMaterial(row, TTeilArt::FrontOben))) {
        const TBoundingbox b = BoxOfPolygons(mesh, {n});
        if (std::lround(b.minX) == 0 && std::lround(b.maxX) == 1000) vollBreit.push_back(std::lround(b.minY));
    }
    // (With doors shown the two 120-high fronts at Q of the pair above 110 cm are there as well.)
    EXPECT_EQ(std::count(vollBreit.begin(), vollBreit.end(), 1024), 1);
    EXPECT_EQ(std::count(vollBreit.begin(), vollBreit.end(), 874), 1);
}

TEST_F(KommodeFrontenTest, FourDrawersWithoutDoorsDependOnSeriesAndNominalSize) {
    const Layout klein =
        Baue(KommodeRow({.series = TMRSelvanRinna, .breiteN = 80, .hoeheN = 62, .schubkasten = 10}));
    EXPECT_EQ(mesh->polygonCount, klein.erstes - 1);
    const TDataElementArrayEntry row =
        KommodeRow({.series = TMRSelvanRinna, .breiteN = 90, .hoeheN = 62, .schubkasten = 10});
    const Layout gross = Baue(row);
    EXPECT_EQ(gross.fronten + gross.unterfronten, 4);
    EXPECT_EQ(std::lround(gross.box.minX), 0);
    EXPECT_EQ(std::lround(gross.box.maxX), 900);
}

TEST_F(KommodeFrontenTest, AnUnlistedDrawerCodeBuildsTheShelvesAndDoorsOfItsCodes) {
    struct Fall {
        int boeden, tueren;
        int regale, tuerBlaetter;  // shelves of W - 32 (six polygons each), door leaves
    };
    for (const Fall f :
         {Fall{1, 0, 1, 0}, Fall{2, 2, 2, 1}, Fall{0, 3, 0, 1}, Fall{0, 12, 0, 2}, Fall{6, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "+84 " << f.boeden << " arrangement " << f.tueren);
        const TDataElementArrayEntry row =
            KommodeRow({.schubkasten = 5, .tueren = f.tueren, .boeden = f.boeden});
        const Layout shown = Baue(row, true);
        EXPECT_EQ(shown.tueren, f.tuerBlaetter);
        EXPECT_EQ(shown.fronten + shown.unterfronten, 0);
        int regale = 0;
        for (int n = shown.erstes; n + 5 <= mesh->polygonCount; n += 6) {
            const TBoundingbox b = BoxOfPolygons(mesh, Range(n, n + 5));
            regale += std::lround(b.maxX - b.minX) == 800 - 32 && std::lround(b.maxY - b.minY) == 16 &&
                      mesh->polygons[n].texture == GetTeilMaterial(row, TTeilArt::Fachboden);
        }
        if (f.tuerBlaetter == 0) EXPECT_EQ(regale, f.regale);
        const Layout hidden = Baue(row, false);
        EXPECT_EQ(hidden.tueren, 0);
        if (f.boeden == 6) EXPECT_GT(mesh->polygonCount, hidden.erstes);  // the three wire shelves
    }
}

TEST_F(KommodeFrontenTest, ThreeShelvesStepAlongTheirOffsetAndStayInsideTheCarcass) {
    // 150 x 90 on plinth 0: Q 16, U 868; the offset is (16, U div 3 + Q - 150, 4) = (16, 155, 4).
    for (const int schubkasten : {1, 8, 9}) {
        SCOPED_TRACE(schubkasten);
        Baue(KommodeRow(
            {.breiteN = 150, .hoeheN = 90, .schubkasten = schubkasten, .tueren = 19, .boeden = 3}));
        for (int i = 1; i <= 3; ++i) {
            const int erstes = mesh->polygonCount - 6 * (3 - i) - 5;
            EXPECT_TRUE(NearBox(
                BoxOfPolygons(mesh, Range(erstes, erstes + 5)),
                MakeBox(16.0f * i, 16.0f * i + 1436, 155.0f * i, 155.0f * i + 16, 4.0f * i, 4.0f * i + 334)))
                << i;
        }
    }
}

// ---- What doors may change, over every case of every cell -------------------------------------------------

// A polygon as it is drawn: its texture and its corners to 0.01 mm.
struct Gezeichnet {
    std::uint16_t textur;
    std::array<long, 12> ecken;
    friend bool operator==(const Gezeichnet&, const Gezeichnet&) = default;
};
std::vector<Gezeichnet> Gezeichnete(const TMeshData2& mesh) {
    std::vector<Gezeichnet> result;
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        Gezeichnet g{mesh.polygons[n].texture.value, {}};
        for (int c = 0; c < 4; ++c) {
            const TMeshVertex& v = mesh.vertices[mesh.polygons[n].corners[c + 1]];
            g.ecken[3 * c] = std::lround(v.x * 100);
            g.ecken[3 * c + 1] = std::lround(v.y * 100);
            g.ecken[3 * c + 2] = std::lround(v.z * 100);
        }
        result.push_back(g);
    }
    return result;
}

// Whether every polygon of `teil` is, in order, one of `ganz`; the others of `ganz` go to `fehlend`.
bool Teilfolge(const std::vector<Gezeichnet>& teil, const std::vector<Gezeichnet>& ganz,
               std::vector<Gezeichnet>& fehlend) {
    std::size_t i = 0;
    for (const Gezeichnet& g : ganz) {
        if (i < teil.size() && teil[i] == g)
            ++i;
        else
            fehlend.push_back(g);
    }
    return i == teil.size();
}

TEST_F(KommodeFrontenTest, OpeningMovesOnlyDoorsAndHidingDoorsDropsOnlyDoors) {
    for (const KommodeZelle& zelle : KommodeZellen()) {
        for (const KommodeFall& fall : Faelle(zelle)) {
            const TDataElementArrayEntry row = ZeileDerZelle(zelle, fall, TuerenDerZelle(zelle));
            SCOPED_TRACE(testing::Message() << Key(zelle.schubkasten, zelle.tueren) << " series "
                                            << int{fall.series} << " " << fall.breiteN << "x" << fall.hoeheN);
            const std::set<std::uint16_t> fronten{GetTeilMaterial(row, TTeilArt::FrontOben).value,
                                                  GetTeilMaterial(row, TTeilArt::Schubkastenfront).value};
            const Layout zu = Baue(row, true, 0.0f);
            const std::vector<Gezeichnet> geschlossen = Gezeichnete(mesh);
            Baue(row, true, 60.0f);
            const std::vector<Gezeichnet> offen = Gezeichnete(mesh);
            ASSERT_EQ(offen.size(), geschlossen.size());
            int bewegt = 0;
            for (std::size_t i = 0; i < offen.size(); ++i) {
                if (offen[i] == geschlossen[i]) continue;
                ++bewegt;
                EXPECT_GE(static_cast<int>(i) + 1, zu.erstes) << "a polygon of the body moved";
                EXPECT_FALSE(fronten.count(offen[i].textur)) << "a drawer front moved";
            }
            if (zu.tueren == 0) EXPECT_EQ(bewegt, 0);

            const bool verzweigt =
                row.Schubkasten() == 23 ||
                (row.Schubkasten() == 2 && row.TuerenAnzahl() == 12 && row.Artikelname() != 49);
            if (verzweigt) continue;
            Baue(row, false, 0.0f);
            std::vector<Gezeichnet> fehlend;
            EXPECT_TRUE(Teilfolge(Gezeichnete(mesh), geschlossen, fehlend));
            for (const Gezeichnet& g : fehlend)
                EXPECT_FALSE(fronten.count(g.textur)) << "a drawer front went";
            const Layout ohne = Baue(row, false, 0.0f);
            EXPECT_EQ(fehlend.empty(), ohne.tueren == zu.tueren);
        }
    }
}

}  // namespace
}  // namespace kv::test
