// meshtool rows of the whole-element meshes: the corner wardrobe, the trapezoid body and the cornice panel,
// each built from a sample catalogue row made of the arguments.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "builders.h"
#include "catalogue/catalogue_rows.h"
#include "mesh/bounding_box.h"
#include "mesh/build_context.h"
#include "mesh/element_meshes.h"
#include "mesh/element_source.h"
#include "mesh/texture_tables.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

std::int32_t InRange(const BuilderArgs& a, std::size_t i, std::int32_t low, std::int32_t high,
                     const char* what) {
    const std::int32_t value = a.Int(i);
    if (value < low || value > high)
        throw ArgumentError("argument " + std::to_string(i + 1) + ": " + std::to_string(value) + " is not " +
                            what);
    return value;
}

std::uint8_t Byte(const BuilderArgs& a, std::size_t i) {
    return static_cast<std::uint8_t>(InRange(a, i, 0, 255, "a byte (0..255)"));
}

// A size of the row (a 16-bit field).
std::int16_t Size(const BuilderArgs& a, std::size_t i) {
    return static_cast<std::int16_t>(InRange(a, i, -32768, 32767, "a 16-bit size"));
}

// A sample article row of the element type: the sizes given, the nominal depth from the depth, and
// fixed colours (carcass "weiss", main "graphit", third "texline"), front 84 and the handle given.
struct SampleRow {
    std::uint8_t artikelname = 0, series = 0, ausfuehrung = 0;
    std::int16_t breite = 0, breite2 = 0, hoehe = 0, tiefe = 0, tiefe2 = 0, hoeheN = 0;
    std::uint8_t hoehenstufe = 0, tuerenAnzahl = 0, zusatz = 0, griff = 0;
};

kv::TDataElementArrayEntry MakeRow(const SampleRow& s) {
    kv::TDataElementArrayEntry row;
    row.SetArtikelname(s.artikelname);
    row.SetModellreihe(s.series);
    row.SetAusfuehrung(s.ausfuehrung);
    row.SetBreite(s.breite);
    row.SetBreite2(s.breite2);
    row.SetHoehe(s.hoehe);
    row.SetTiefe(s.tiefe);
    row.SetTiefe2(s.tiefe2);
    row.SetHoeheN(s.hoeheN);
    row.SetTiefeN(static_cast<std::int16_t>(s.tiefe / 10));
    row.SetBreiteN(static_cast<std::int16_t>(s.breite / 10));
    row.SetHoehenstufe(s.hoehenstufe);
    row.SetTuerenAnzahl(s.tuerenAnzahl);
    row.SetZusatz(s.zusatz);
    row.SetGriff(s.griff);
    row.SetFront(84);
    row.SetAussenfarbe(27);
    row.SetFarbe(16);
    row.SetFarbe3(26);
    return row;
}

// For the run of one row: the build context of the arguments, and a distinct texture id in every
// empty entry of the tables these builders read, so that the picture tells the parts apart (meshtool
// loads no textures). Everything is put back afterwards, for the next row of a gallery.
class SampleBuild {
public:
    SampleBuild(float doorOpening, bool doorsShown)
        : savedContext_(kv::CurrentBuild()), saved_(std::make_unique<Tables>()) {
        kv::CurrentBuild().doorOpening = doorOpening;
        kv::CurrentBuild().doorsShown = doorsShown;
        saved_->colours = kv::ColourTextureTable;
        saved_->edges = kv::EdgeTextureTable;
        saved_->fronts = kv::FrontTextureTable;
        saved_->chrom = kv::ChromTexture;
        saved_->lichtkegel = kv::LichtkegelTexture;
        saved_->spiegel = kv::SpiegelTexture;
        std::uint16_t next = 1;
        auto fill = [&next](kv::TextureId& id) {
            if (!id) id = kv::TextureId(next);
            ++next;
        };
        for (std::size_t c = 0; c < 65; ++c) fill(kv::ColourTextureTable[c]);
        for (std::size_t c = 0; c < 65; ++c) fill(kv::EdgeTextureTable[c]);
        for (std::size_t c = 0; c < 65; ++c)
            for (kv::TextureId& id : kv::FrontTextureTable[c]) fill(id);
        fill(kv::ChromTexture);
        fill(kv::LichtkegelTexture);
        fill(kv::SpiegelTexture);
    }
    ~SampleBuild() {
        kv::CurrentBuild() = savedContext_;
        kv::ColourTextureTable = saved_->colours;
        kv::EdgeTextureTable = saved_->edges;
        kv::FrontTextureTable = saved_->fronts;
        kv::ChromTexture = saved_->chrom;
        kv::LichtkegelTexture = saved_->lichtkegel;
        kv::SpiegelTexture = saved_->spiegel;
    }
    SampleBuild(const SampleBuild&) = delete;
    SampleBuild& operator=(const SampleBuild&) = delete;

private:
    struct Tables {
        kv::ColourTextures colours{}, edges{};
        std::array<kv::FrontTextures, kv::kColourCodeCount> fronts{};  // ~130 KB: kept off the stack
        kv::TextureId chrom, lichtkegel, spiegel;
    };
    kv::TBuildContext savedContext_;
    std::unique_ptr<Tables> saved_;
};

}  // namespace

std::vector<MeshBuilder> ElementBuilders() {
    return {
        {"BuildEckschrank",
         "width=1000 width2=1000 height=2003 depth=600 depth2=600 series=21 heightCode=197 heightStep=0 "
         "doorCode=2 handle=4 doorOpening=0 doorsShown=1 propertys=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             const SampleRow s{.artikelname = 21,
                               .series = Byte(a, 5),
                               .breite = Size(a, 0),
                               .breite2 = Size(a, 1),
                               .hoehe = Size(a, 2),
                               .tiefe = Size(a, 3),
                               .tiefe2 = Size(a, 4),
                               .hoeheN = Size(a, 6),
                               .hoehenstufe = Byte(a, 7),
                               .tuerenAnzahl = Byte(a, 8),
                               .griff = Byte(a, 9)};
             const SampleBuild build(a.Float(10), a.Bool(11));
             kv::TBoundingbox box;
             kv::BuildEckschrank(m, MakeRow(s), kv::FixedAccessories(), Byte(a, 12), box);
         }},
        {"BuildTrapezkorpus",
         "width=800 width2=400 height=2003 depth=350 depth2=600 kind=3 shelfCode=4 heightCode=197 "
         "heightStep=0 lamps=0 doorOpening=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             const SampleRow s{.artikelname = 1,
                               .series = 10,
                               .ausfuehrung = Byte(a, 5),
                               .breite = Size(a, 0),
                               .breite2 = Size(a, 1),
                               .hoehe = Size(a, 2),
                               .tiefe = Size(a, 3),
                               .tiefe2 = Size(a, 4),
                               .hoeheN = Size(a, 7),
                               .hoehenstufe = Byte(a, 8),
                               .zusatz = Byte(a, 6)};
             // The lamps are lamp sets; only a single one is drawn.
             kv::FixedAccessories lamps;
             lamps.SetLamps(kv::LampKind::Lampenset, a.Int(9));
             const SampleBuild build(a.Float(10), true);
             kv::TBoundingbox box;
             kv::BuildTrapezkorpus(m, MakeRow(s), lamps, box);
         }},
        {"BuildKranzblende", "width=1200 depth=400 kind=38 series=21 propertys=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             const SampleRow s{.artikelname = 139,
                               .series = Byte(a, 3),
                               .ausfuehrung = Byte(a, 2),
                               .breite = Size(a, 0),
                               .tiefe = Size(a, 1)};
             const SampleBuild build(0.0f, true);
             kv::TBoundingbox box;
             kv::BuildKranzblende(m, MakeRow(s), Byte(a, 4), box);
         }},
    };
}

}  // namespace meshtool
