// The common end: the top interior by series group, the doors' conditions, the frame and the lighting.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"
#include "support/mesh_kit.h"

namespace kv::test {
namespace {

using SchrankAbschlussTest = CabinetTest;

struct Stueck {
    std::string builder;
    float x, y;
    std::int32_t breite;
    friend bool operator==(const Stueck&, const Stueck&) = default;
};
void PrintTo(const Stueck& s, std::ostream* os) {
    *os << s.builder << " (" << s.x << ", " << s.y << ") " << s.breite;
}
std::vector<Stueck> Oben(const SchrankBuild& b) {
    std::vector<Stueck> out;
    for (const RecordedPiece& p : b.record.Of("Oben")) out.push_back({p.builder, p.x, p.y, p.sizes[0]});
    return out;
}

TEST_F(SchrankAbschlussTest, Kind9GetsTheDefaultInteriorAndNoDoors) {
    const SchrankBuild b = Build(SchrankZeile({{"TuerenArt", 9}}));
    EXPECT_EQ(b.record.road, "keine");
    // Height code 210: positions 1 and 2 share 1496, where one shelf stands, not two.
    EXPECT_EQ(Oben(b),
              (std::vector<Stueck>{{"MeshMakeBox", 16, 1496, 1968}, {"MakeKleiderstange", 16, 1374, 1968}}));
    EXPECT_TRUE(b.record.Of("Tueren").empty());
}

TEST_F(SchrankAbschlussTest, WhereRasterPositions1And2ShareAHeightOneShelfStandsThere) {
    // The open cabinets of 50 and 100 (one compartment, plain and group A series): heights 210 and 236
    // give positions 1 and 2 one height, 1496 and 1784; 223 gives two.
    struct Fall {
        int hoeheN;
        std::vector<float> boeden;
    };
    const Fall faelle[] = {{210, {1496}}, {236, {1784}}, {223, {1848, 1606}}};
    for (int breiteN : {50, 100})
        for (int serie : {37, 63})
            for (const Fall& f : faelle) {
                SCOPED_TRACE(std::to_string(breiteN) + " " + std::to_string(serie) + " " +
                             std::to_string(f.hoeheN));
                const SchrankBuild b = Build(SchrankZeile({{"TuerenArt", 0},
                                                           {"Artikelname", 27},
                                                           {"Modellreihe", serie},
                                                           {"BreiteN", breiteN},
                                                           {"Breite", breiteN * 10},
                                                           {"HoeheN", f.hoeheN},
                                                           {"Hoehe", f.hoeheN * 10}}));
                EXPECT_EQ(Ys(b.record.Of("Oben", "MeshMakeBox")), f.boeden);
                // The rail still hangs 122 under position 2.
                EXPECT_EQ(Ys(b.record.Of("Oben", "MakeKleiderstange")),
                          std::vector<float>{f.boeden.back() - 122});
            }
}

TEST_F(SchrankAbschlussTest, WithoutARasterTheDefaultInteriorStaysAboveTheFloor) {
    // Tested against the height only, both shelves would lie at 0 and the rail at -122, under the body.
    for (int serie : {37, 68}) {
        const SchrankBuild b = Build(SchrankZeile({{"TuerenArt", 9}, {"HoeheN", 0}, {"Modellreihe", serie}}));
        EXPECT_TRUE(Oben(b).empty()) << serie;
    }
    // Group C over a compartment keeps only its second shelf, 200 above the missing raster.
    const SchrankBuild c = Build(SchrankZeile({{"TuerenAnzahl", 2}, {"HoeheN", 0}, {"Modellreihe", 68}}));
    EXPECT_EQ(Oben(c), (std::vector<Stueck>{{"MeshMakeBox", 16, 200, 1968}}));
}

TEST_F(SchrankAbschlussTest, TheTopInteriorFollowsTheSeriesGroup) {
    struct Case {
        int serie;
        std::vector<Stueck> stuecke;
    };
    // One compartment (option 2) of height code 223: h1 1848, h2 1606.
    const Case cases[] = {
        {37,
         {{"MeshMakeBox", 16, 1848, 1968},
          {"MeshMakeBox", 16, 1606, 1968},
          {"MakeKleiderstange", 16, 1484, 1968}}},
        {21,
         {{"MeshMakeBox", 16, 1848, 1968},
          {"MeshMakeBox", 16, 1606, 1968},
          {"MakeKleiderstange", 16, 1484, 1968}}},
        {38, {{"MeshMakeBox", 16, 1848, 1968}, {"MakeKleiderstange", 16, 1726, 1968}}},  // rail up top
        {40, {{"MeshMakeBox", 16, 1848, 1952}, {"MakeKleiderstange", 16, 1726, 1936}}},
        {68,
         {{"MeshMakeBox", 16, 1848, 1968},
          {"MeshMakeBox", 16, 1806, 1968},
          {"MakeKleiderstange", 16, 1484, 1968}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serie);
        const SchrankBuild b = Build(
            SchrankZeile({{"Modellreihe", c.serie}, {"TuerenAnzahl", 2}, {"HoeheN", 223}, {"Hoehe", 2230}}),
            nullptr, false);
        EXPECT_EQ(Oben(b), c.stuecke);
    }
}

TEST_F(SchrankAbschlussTest, LampsHangAtQuartersOrSixths) {
    struct Case {
        int code;  // lamp set description: 16 one lamp, 18 three
        std::vector<float> xs;
    };
    for (const Case& c : {Case{16, {500, 1500}}, Case{18, {333, 999, 1665}}}) {
        SCOPED_TRACE(c.code);
        const auto zub = Set({Zub(54, 100, 0, 2, c.code)});
        const SchrankBuild b = Build(SchrankZeile(), zub.get(), false);
        const auto licht = b.record.Of("Licht");
        ASSERT_EQ(licht.size(), c.xs.size());
        // Each unit is moved on from the last: the sums are the positions.
        float x = 0.0f;
        for (std::size_t i = 0; i < licht.size(); ++i) {
            x += licht[i].x;
            EXPECT_EQ(x, c.xs[i]);
        }
        EXPECT_EQ(licht[0].y, 2100.0f);
        EXPECT_EQ(licht[0].z, 600.0f);
    }
}

TEST_F(SchrankAbschlussTest, Series29To71BuildNoDoorsNorDoesAHiddenDoorSetting) {
    for (int serie : {29, 30, 65, 71}) {
        const SchrankBuild b = Build(SchrankZeile({{"Modellreihe", serie}}));
        EXPECT_TRUE(b.record.Of("Tueren").empty()) << serie;
    }
    EXPECT_TRUE(Build(SchrankZeile(), nullptr, false).record.Of("Tueren").empty());
    EXPECT_EQ(Build(SchrankZeile()).record.Of("Tueren").size(), 4u);
}

}  // namespace
}  // namespace kv::test
