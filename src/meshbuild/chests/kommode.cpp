// Chests, bedside tables and consoles: the body and its box; the front layouts are in kommode_fronten.cpp.
#include "meshbuild/chests/kommode.h"

#include <array>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

constexpr std::int32_t kBrett = 16;  // board thickness

// The series whose bedside tables choose their own plinth, and those whose box on plinth kind 5 reaches
// 16 further to the front (the block feet stand out).
constexpr CodeSet kSockelNachSchubkasten{
    {TMRJastelPlus, TMRTelvaNeu}, TMRTobrin, TMRCrella, TMRVirlo, TMRVirloDel};
constexpr CodeSet kTiefereBox{{TMRJastelPlus, TMRDonsaExtra}, TMRTobrin, TMRVirlo, TMRVirloDel};
constexpr CodeSet kNachttischTypen{4, 5, 106};
constexpr CodeSet kNiedrigerSockelSchubkasten{1, 16, 17};
constexpr std::uint8_t kKonsoleKommode = 114;
constexpr CodeSet kKonsoleNiedrigModelle{203, 208};
constexpr std::uint8_t kSockelNiedrig = 6;
constexpr std::uint8_t kSockelKlotz = 5;

// The plinth table: Q by kind, U = H - Q - 16; every kind not listed (7..25, above 26) has Q = U = 0.
struct SockelZeile {
    std::uint8_t sockel;
    std::int32_t q;
};
constexpr std::array<SockelZeile, 8> kSockel{{
    {0, 16},
    {1, 98},  // round feet 82 high
    {2, 48},  // block feet 32 high
    {3, 84},  // plinth board
    {4, 16},
    {5, 64},    // block feet 48 high
    {6, 0},     // on the floor
    {26, 186},  // splayed feet 170 high
}};

// The sides by plinth kind: length less Q (else H - 32 or H - 16), depth less, and the y they stand at.
struct SeitenZeile {
    CodeSet sockel;
    std::int32_t laengeAbzug;  // length = H - laengeAbzug - (mitQ ? Q : 0)
    bool mitQ;
    std::int32_t tiefeAbzug;  // depth = D - tiefeAbzug
    bool aufQ;                // at y = Q, else at y = yFest
    std::int32_t yFest;
};
constexpr std::array<SeitenZeile, 5> kSeiten{{
    {{0, 4}, 32, false, 32, false, 16},
    {{3}, 16, false, 32, false, 0},
    {{1, 2, 26}, 16, true, 32, true, 0},
    {{5}, 16, true, 16, true, 0},
    {{6}, 16, true, 0, true, 0},
}};

// The bottom board by plinth kind: size, and where it lies.
struct BodenZeile {
    CodeSet sockel;
    std::int32_t breiteAbzug, tiefeAbzug;  // W - ..., D - ...
    std::int32_t x;
    bool unterQ;  // at y = Q - 16, else at y = yFest
    std::int32_t yFest;
};
constexpr std::array<BodenZeile, 3> kBoden{{
    {{0, 4}, 0, 16, 0, false, 0},
    {{3}, 32, 32, 16, false, 68},
    {{1, 2, 5, 26}, 0, 16, 0, true, 0},
}};

// The pad colours by the pad's class (+109).
struct PolsterFarbe {
    std::uint8_t klasse;
    int farbe;
};
constexpr std::array<PolsterFarbe, 4> kPolster{{{166, 27}, {167, 23}, {173, 20}, {174, 22}}};
constexpr std::int32_t kPolsterHoehe = 48;

TextureId TM(const TDataElementArrayEntry& row, TTeilArt art) {
    return GetTeilMaterial(row, art);
}

TextureId PolsterTextur(std::uint8_t klasse) {
    for (const PolsterFarbe& p : kPolster)
        if (p.klasse == klasse) return ColourTexture(p.farbe);
    return kNoTexture;
}

void BaueSeiten(TMeshData2& mesh, const TDataElementArrayEntry& row, std::uint8_t sockel,
                const TKommodeMasse& m) {
    for (const SeitenZeile& s : kSeiten) {
        if (!s.sockel.Contains(sockel)) continue;
        const std::int32_t laenge = m.h - s.laengeAbzug - (s.mitQ ? m.q : 0);
        const std::int32_t tiefe = m.d - s.tiefeAbzug;
        const std::int32_t y = s.aufQ ? m.q : s.yFest;
        const TextureId innen = TM(row, TTeilArt::KorpusInnen);
        AppendUpright(mesh, laenge, tiefe, kBrett, TM(row, TTeilArt::Korpus), Place(0, y, 0), {{5, innen}});
        AppendUpright(mesh, laenge, tiefe, kBrett, TM(row, TTeilArt::Korpus), Place(m.w - kBrett, y, 0),
                      {{4, innen}});
    }
}

// A box whose face of group code `code` shows another texture; left out when a size is below 1.
void AppendBoxMitFlaeche(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h, TextureId textur,
                         int code, TextureId flaeche, const Place& at) {
    if (w <= 0 || d <= 0 || h <= 0) return;
    ScratchMesh teil;
    MeshMakeBox(teil, w, d, h, textur);
    MeshSetGroupTextureId(teil, code, flaeche);
    PlaceAndAppend(mesh, teil, at);
}

void BaueBoden(TMeshData2& mesh, const TDataElementArrayEntry& row, std::uint8_t sockel,
               const TKommodeMasse& m) {
    for (const BodenZeile& b : kBoden) {
        if (!b.sockel.Contains(sockel)) continue;
        AppendBoxMitFlaeche(mesh, m.w - b.breiteAbzug, m.d - b.tiefeAbzug, kBrett, TM(row, TTeilArt::Korpus),
                            1, TM(row, TTeilArt::KorpusInnen),
                            Place(b.x, b.unterQ ? m.q - kBrett : b.yFest, 0));
    }
}

// Four feet: the foot placed at its first corner, then moved on around the other three and appended at each.
void VierEcken(TMeshData2& mesh, TMeshData2& fuss, std::int32_t x, std::int32_t z, std::int32_t dx,
               std::int32_t dz) {
    PlaceAndAppend(mesh, fuss, Place(x, 0, z));
    PlaceAndAppend(mesh, fuss, Place(dx, 0, 0));
    PlaceAndAppend(mesh, fuss, Place(0, 0, dz));
    PlaceAndAppend(mesh, fuss, Place(-dx, 0, 0));
}

void BaueFuesse(TMeshData2& mesh, const TDataElementArrayEntry& row, std::uint8_t sockel,
                const TKommodeMasse& m) {
    ScratchMesh fuss;
    switch (sockel) {
        case 3:
            if (m.w - 32 > 0) {
                MeshMakeBox(fuss, m.w - 32, 68, kBrett, TM(row, TTeilArt::Sockelblende));
                PlaceAndAppend(mesh, fuss, Place(16, 0, m.d - 32, 0.0f, -90.0f));
            }
            break;
        case 1:
            MakeFussRund8(fuss, 82);
            VierEcken(mesh, fuss, 35, 35, m.w - 70, m.d - 102);
            break;
        case 2:
            MeshMakeBox(fuss, 50, 50, 32, Aluminium());
            VierEcken(mesh, fuss, 20, 20, m.w - 90, m.d - 122);
            break;
        case 5:
            MeshMakeBox(fuss, 150, 30, 48, Aluminium());
            VierEcken(mesh, fuss, 5, 5, m.w - 160, m.d - 56);
            break;
        case 26:
            // Splayed: each foot is tipped and rolled outward, the second of a pair turned again.
            MakeFussRund20(fuss, 170);
            PlaceAndAppend(mesh, fuss, Place(35, 0, 35, 0.0f, 10.0f, -10.0f));
            PlaceAndAppend(mesh, fuss, Place(m.w - 70, 0, 0, 0.0f, 0.0f, 10.0f));
            MakeFussRund20(fuss, 170);
            PlaceAndAppend(mesh, fuss, Place(35, 0, m.d - 35, 0.0f, -10.0f, -10.0f));
            PlaceAndAppend(mesh, fuss, Place(m.w - 70, 0, 0, 0.0f, 0.0f, 20.0f));
            break;
        default:
            break;
    }
}

void BaueKorpus(TMeshData2& mesh, const TDataElementArrayEntry& row, const TKommodeMasse& m,
                const CZubElement& zub) {
    const std::uint8_t sockel = row.Sockel();
    ScratchMesh teil;
    if (m.w - 32 > 0 && m.h - 16 > m.q) {
        MakeRueckwand(teil, m.w - 32, m.h - 16, m.q, TM(row, TTeilArt::Rueckwand));
        PlaceAndAppend(mesh, teil, Place(16, 0, 0));
    }
    BaueSeiten(mesh, row, sockel, m);
    AppendBoxMitFlaeche(mesh, m.w, sockel == kSockelKlotz ? m.d - 16 : m.d, kBrett,
                        TM(row, TTeilArt::Abdeckplatte), 2, TM(row, TTeilArt::KorpusInnen),
                        Place(0, m.h - kBrett, 0));
    if (const std::int32_t polster = zub.GetPolsterauflageNachttischID(); polster != 0) {
        const TextureId textur = PolsterTextur(DataZubArray[polster].Zubehoername());
        AppendBox(mesh, m.w, m.d, kPolsterHoehe, textur, Place(0, m.h, 0));
    }
    BaueBoden(mesh, row, sockel, m);
    BaueFuesse(mesh, row, sockel, m);
}

}  // namespace

std::uint8_t KommodeSockelart(const TDataElementArrayEntry& row) {
    if (!kSockelNachSchubkasten.Contains(row.Modellreihe())) return row.Sockel();
    if (kNachttischTypen.Contains(row.Artikelname()))
        return kNiedrigerSockelSchubkasten.Contains(row.Schubkasten()) ? kSockelNiedrig : kSockelKlotz;
    if (row.Artikelname() == kKonsoleKommode)
        return kKonsoleNiedrigModelle.Contains(row.Beschreibung()) ? kSockelNiedrig : kSockelKlotz;
    return row.Sockel();
}

TKommodeMasse KommodeMasseOf(const TDataElementArrayEntry& row, std::uint8_t sockel) {
    TKommodeMasse m{.w = row.Breite(), .h = row.Hoehe(), .d = row.Tiefe()};
    for (const SockelZeile& zeile : kSockel) {
        if (zeile.sockel != sockel) continue;
        m.q = zeile.q;
        m.u = m.h - m.q - kBrett;
    }
    return m;
}

void BuildKommode(TMeshData2& mesh, const TDataElementArrayEntry& original, const CZubElement& zub,
                  TBoundingbox& box) {
    MeshClear(mesh);
    TDataElementArrayEntry row = original;
    row.SetSockel(KommodeSockelart(original));
    const TKommodeMasse m = KommodeMasseOf(row, row.Sockel());
    BaueKorpus(mesh, row, m, zub);
    MeshGetBoundingbox(box, mesh);
    BuildKommodeFronten(mesh, {.row = row,
                               .m = m,
                               .tuerenSichtbar = CurrentBuild().doorsShown,
                               .offenheit = CurrentBuild().doorOpening});
    if (kTiefereBox.Contains(row.Modellreihe()) && row.Sockel() == kSockelKlotz) box.maxZ += 16.0f;
}

}  // namespace kv
