// The door fronts of the Fennor sliding-door wardrobes.
#include "meshbuild/fennor_tuerfront.h"

#include <array>
#include <string_view>

#include "base/checked.h"
#include "catalogue/catalogue_tables.h"
#include "elements/fennor_element.h"
#include "elements/zub_element.h"
#include "mesh/build_context.h"
#include "mesh/mesh_parts.h"
#include "mesh/mesh_primitives.h"
#include "mesh/mesh_profiles.h"
#include "mesh/scratch_mesh.h"
#include "mesh/texture_tables.h"

namespace kv {

namespace {

constexpr int kAluGebuerstet = 3;
constexpr std::uint8_t kMilchglas = 21;  // the frosted-glass colour: pictured on both faces
constexpr int kBeideFlaechen = 3;        // face code of both large faces
constexpr int kVorderflaeche = 4;        // face code of the face toward the room
constexpr std::int32_t kFelder = 4;
constexpr std::int32_t kRillenBreite = 2;  // what each handle groove takes off the front's width
// Door 3 slides further than door 2 by this, mm at an opening of 90.
constexpr std::int32_t kDritteTuerZusatz = 550;

// The fields of one door that show the second colour, as a bit per field (bit 0 the top field).
constexpr std::uint8_t Felder(std::string_view felder) {
    std::uint8_t bits = 0;
    for (const char c : felder) bits = static_cast<std::uint8_t>(bits | (1u << (c - '1')));
    return bits;
}

// Row m: pattern m's second-colour fields of doors 1, 2 and 3. Pattern 0 and rows beyond have none.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kMuster{{
    {Felder(""), Felder(""), Felder("")},          // 0
    {Felder(""), Felder("1234"), Felder("")},      // 1
    {Felder("12"), Felder("34"), Felder("")},      // 2
    {Felder("13"), Felder("13"), Felder("")},      // 3
    {Felder("13"), Felder("24"), Felder("")},      // 4
    {Felder("23"), Felder("23"), Felder("")},      // 5
    {Felder("14"), Felder("14"), Felder("")},      // 6
    {Felder("2"), Felder("2"), Felder("")},        // 7
    {Felder(""), Felder("1234"), Felder("")},      // 8
    {Felder("2"), Felder("2"), Felder("2")},       // 9
    {Felder("23"), Felder("23"), Felder("23")},    // 10
    {Felder("14"), Felder("14"), Felder("14")},    // 11
    {Felder("23"), Felder(""), Felder("23")},      // 12
    {Felder("2"), Felder(""), Felder("2")},        // 13
    {Felder("23"), Felder("1234"), Felder("23")},  // 14
    {Felder("2"), Felder("1234"), Felder("2")},    // 15
}};

// The grooves and edge profiles by the kind of front the pattern makes.
enum class Art : std::uint8_t { Ohne, ZweiTueren, DreiTueren };
Art ArtOf(std::uint8_t muster) {
    if (muster >= 1 && muster <= 7) return Art::ZweiTueren;
    if (muster >= 8 && muster <= 13) return Art::DreiTueren;
    return Art::Ohne;  // 14 and 15 are three-door patterns without grooves or profiles
}

struct Rillen {
    bool links = false;
    bool rechts = false;
};
Rillen RillenOf(Art art, std::int32_t position) {
    if (art == Art::Ohne) return {};
    if (position == 1) return {.links = true};
    if (position == 2) return {.links = true, .rechts = true};
    if (position == 3 && art == Art::DreiTueren) return {.rechts = true};
    return {};
}

TextureId Alu() {
    return ColourTexture(kAluGebuerstet);
}

void AppendFelder(TMeshData2& mesh, const TFennorElementSchrank& schrank, std::int32_t position,
                  std::int32_t w, std::int32_t h, bool linkeRille) {
    ScratchMesh feld;
    for (std::int32_t k = 1; k <= kFelder; ++k) {
        if (!MakeUprightPart(feld, h / kFelder, w, 16, Alu())) return;
        const std::uint8_t farbe = static_cast<std::uint8_t>(
            FennorFeldZweiteFarbe(schrank.Muster, position, k) ? schrank.FarbeFront2 : schrank.FarbeFront1);
        const float o = static_cast<float>(kFelder - k) * 0.25f;
        const TUVRect band{0.0f, 1.0f, o, o + 0.25f};
        if (farbe == kMilchglas) {
            MeshSetGroupMilchglasFlags(feld, kBeideFlaechen);
            MeshSetGroupTextureRect(feld, kBeideFlaechen, ColourEntry(GlattTextur, kMilchglas), band);
        } else {
            MeshSetGroupTextureRect(feld, kVorderflaeche, ColourEntry(GlattTextur, farbe), band);
        }
        PlaceAndAppend(mesh, feld,
                       Place(linkeRille ? kRillenBreite : 0, (kFelder - k) * h / kFelder, 0, 90.0f));
    }
}

// The aluminium edges of the front, 32 behind its face.
void AppendKantenprofile(TMeshData2& mesh, Art art, std::int32_t position, std::int32_t w, std::int32_t h,
                         std::int32_t breite) {
    const auto pfosten = [&](std::int32_t x) { AppendUpright(mesh, h, 16, 4, Alu(), Place(x, 0, -32)); };
    const auto riegel = [&](std::int32_t laenge) {
        for (const std::int32_t y : {0, CheckedSub(h, 4)})
            AppendBox(mesh, laenge, 16, 4, Alu(), Place(0, y, -32));
    };
    if (art == Art::Ohne) return;
    if (position == 1) {
        pfosten(0);
    } else if (position == 2) {
        if (art == Art::ZweiTueren) pfosten(w);
        riegel(art == Art::ZweiTueren ? CheckedSub(breite, 4) : breite);
    } else if (position == 3 && art == Art::DreiTueren) {
        pfosten(CheckedSub(w, 2));
    }
}

// A handle groove: the bowed lip over the full height and its 18 wide back plate.
void AppendRille(TMeshData2& mesh, std::int32_t h, const Place& lippe, std::int32_t plattenX) {
    ScratchMesh teil;
    MeshMakeGriffLippe(teil, h, Alu());
    PlaceAndAppend(mesh, teil, lippe);
    AppendUpright(mesh, h, 18, 2, Alu(), Place(plattenX, 0, -16));
}

// Five strips across the front at h/8, then up by 3h/16, h/8, 3h/16 and h/4.
void AppendDekorleisten(TMeshData2& mesh, std::int32_t w, std::int32_t h, std::uint8_t farbe) {
    ScratchMesh leiste;
    MeshMakeBox(leiste, w, 2, 20, ColourTexture(farbe));
    PlaceAndAppend(mesh, leiste, Place(2, h / 8, 0));
    const std::int32_t schritte[] = {h / 16 * 3, h / 8, h / 16 * 3, h / 4};
    for (const std::int32_t dy : schritte) PlaceAndAppend(mesh, leiste, Place(0, dy, 0));
}

}  // namespace

bool FennorFeldZweiteFarbe(std::uint8_t muster, std::int32_t position, std::int32_t feld) {
    if (muster >= kMuster.size() || position < 1 || position > 3 || feld < 1 || feld > kFelder) return false;
    return (kMuster[muster][static_cast<std::size_t>(position - 1)] >> (feld - 1)) & 1u;
}

void BuildFennorTuerfront(TMeshData2& mesh, TBoundingbox& box, std::int32_t position,
                          const TFennorElementSchrank& schrank, const CZubElement* zub, bool doorsShown,
                          std::int32_t h) {
    MeshClear(mesh);
    BoundingboxClear(box);
    const std::int32_t breite = FennorTuerBreite(position, schrank.Breite);
    if (!doorsShown || breite <= 0) return;
    const Art art = ArtOf(schrank.Muster);
    const Rillen rillen = RillenOf(art, position);
    const std::int32_t w = breite - (rillen.links ? kRillenBreite : 0) - (rillen.rechts ? kRillenBreite : 0);

    AppendFelder(mesh, schrank, position, w, h, rillen.links);
    MeshGetBoundingbox(box, mesh);
    AppendKantenprofile(mesh, art, position, w, h, FennorTuerBreite(2, schrank.Breite));
    if (rillen.links) AppendRille(mesh, h, Place(3, h, 0, -45.0f, 90.0f), 0);
    if (rillen.rechts) AppendRille(mesh, h, Place(breite, h, 0, -135.0f, 90.0f), breite - kRillenBreite);
    const std::int32_t dekor = zub ? zub->GetDekorLeistenID() : 0;
    if (dekor > 0) AppendDekorleisten(mesh, w, h, DataZubArray[dekor].Farbe());

    const float o = CurrentBuild().doorOpening;
    const auto d1 = static_cast<float>(FennorTuerBreite(1, schrank.Breite));
    if (position == 2) MeshTranslateF(mesh, -(d1 / 90.0f) * o, 0.0f, 0.0f);
    if (position == 3) MeshTranslateF(mesh, -((d1 + kDritteTuerZusatz) / 90.0f) * o, 0.0f, 0.0f);
}

}  // namespace kv
