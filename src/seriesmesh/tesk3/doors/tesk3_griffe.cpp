// Tesk3 handles: the height rule and the handle meshes.
#include "seriesmesh/tesk3/doors/tesk3_griffe.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "base/checked.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/handles/handle_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"

namespace kv {

namespace {

// ---- Height rule ----------------------------------------------------------------------------------------

// How a code finds its height before the flags (h is the leaf height; halves truncate toward zero).
enum class TGriffHoehe : std::uint8_t {
    Keine,      // no handle
    MinRef,     // h <= grenze: -1; else min(h - abzug, ref + refPlus)
    Fest200,    // h > 200: fest; h < 200: h / 2 - abzug; exactly 200: -1
    Fest100,    // h > 100: fest; else -1
    HalbeFest,  // h / 2 - abzug; exactly 200: -1
};

// A flag's height: none (the flag changes nothing), a fixed one, or the leaf's half less a value.
struct FlagHoehe {
    bool gesetzt = false;
    bool halbe = false;
    std::int32_t wert = 0;
};
constexpr FlagHoehe Auf(std::int32_t wert) {
    return {true, false, wert};
}
constexpr FlagHoehe HalbeMinus(std::int32_t wert) {
    return {true, true, wert};
}

struct GriffRegel {
    TGriffHoehe hoehe = TGriffHoehe::Keine;
    std::int32_t grenze = 0;
    std::int32_t abzug = 0;
    std::int32_t refPlus = 0;
    std::int32_t fest = 0;
    std::array<FlagHoehe, 4> flags{};  // A, B, C, D
    bool flagsNurMitGriff = false;     // a leaf too low for the handle keeps -1 whatever the flags
};

struct GriffRegelZeile {
    std::array<std::uint8_t, 8> codes;  // 0 closes the list (code 0 heads its own row)
    GriffRegel regel;
};

// code -> rule; codes not listed have no handle.
constexpr GriffRegelZeile kGriffRegeln[] = {
    {{0}, {TGriffHoehe::MinRef, 50, 25, 100}},
    {{2}, {TGriffHoehe::MinRef, 50, 25, 150}},
    {{3, 4}, {TGriffHoehe::MinRef, 245, 225, 0}},
    {{8, 9}, {TGriffHoehe::Fest200, 0, 320, 0, 710, {Auf(140)}}},
    {{11, 12, 45, 46}, {TGriffHoehe::MinRef, 345, 325, 0, 0, {Auf(130), Auf(195), Auf(700), Auf(100)}, true}},
    {{26, 27, 43, 44, 47, 48, 75, 76},
     {TGriffHoehe::Fest100, 0, 0, 0, 50, {Auf(230), Auf(220), Auf(780), Auf(200)}}},
    {{29, 30, 31, 73, 74}, {TGriffHoehe::HalbeFest, 0, 250, 0, 0, {HalbeMinus(520)}}},
    {{49, 50}, {TGriffHoehe::Fest200, 0, 250, 0, 780, {Auf(160), Auf(195), Auf(700), Auf(100)}}},
};

constexpr std::array<GriffRegel, 256> GriffRegelTafel() {
    std::array<GriffRegel, 256> tafel{};
    for (const GriffRegelZeile& zeile : kGriffRegeln)
        for (std::size_t i = 0; i < zeile.codes.size(); ++i) {
            if (i > 0 && zeile.codes[i] == 0) break;
            tafel[zeile.codes[i]] = zeile.regel;
        }
    return tafel;
}
constexpr std::array<GriffRegel, 256> kGriffRegelTafel = GriffRegelTafel();

std::int32_t Narrow(std::int64_t v) {
    return CheckedNarrow<std::int32_t>(v);
}

std::int32_t GrundHoehe(const GriffRegel& r, std::int32_t h, std::int32_t ref) {
    const std::int64_t halbe = h / 2;
    switch (r.hoehe) {
        case TGriffHoehe::MinRef:
            if (h <= r.grenze) return -1;
            return Narrow(std::min(std::int64_t{h} - r.abzug, std::int64_t{ref} + r.refPlus));
        case TGriffHoehe::Fest200:
            if (h > 200) return r.fest;
            return h < 200 ? Narrow(halbe - r.abzug) : -1;
        case TGriffHoehe::Fest100:
            return h > 100 ? r.fest : -1;
        case TGriffHoehe::HalbeFest:
            return h == 200 ? -1 : Narrow(halbe - r.abzug);
        case TGriffHoehe::Keine:
            break;
    }
    return -1;
}

// ---- Pieces -------------------------------------------------------------------------------------------

TextureId Farbe(int code) {
    return ColourTexture(code);
}
constexpr int kAlpinWeiss = 2;
constexpr int kGraphit = 16;
constexpr int kSchwarz = 23;
constexpr int kChrom = 29;

void SeitenZug(TMeshData2& mesh, Side side, std::int32_t mitFlag, std::int32_t ohneFlag) {
    MeshTranslate(mesh, side == Side::Right ? mitFlag : ohneFlag, 0, 0);
}

// A flat bar of length `laenge` on a base plate `basis` long, both in one texture.
void Leiste(TMeshData2& mesh, std::int32_t basis, std::int32_t laenge, std::int32_t tiefe, std::int32_t z,
            TextureId texture) {
    AppendBox(mesh, 5, 15, basis, texture);
    AppendUpright(mesh, laenge, 5, tiefe, texture, {0, 0, z});
}

// The three-part bar: a base plate in the colour, aluminium ends 25 long at y 0 and `ende` and a middle
// piece in the colour from y 25.
void Dreiteilig(TMeshData2& mesh, std::int32_t basis, std::int32_t mitte, std::int32_t ende,
                TextureId colour) {
    AppendBox(mesh, 5, 15, basis, colour);
    AppendUpright(mesh, 25, 10, 20, Aluminium(), {0, 0, 16});
    AppendUpright(mesh, mitte, 10, 20, colour, {0, 25, 16});
    AppendUpright(mesh, 25, 10, 20, Aluminium(), {0, ende, 16});
}

void Bogen215(TMeshData2& mesh) {
    AppendBox(mesh, 5, 15, 15, Aluminium(), {0, 1, 0});
    AppendBox(mesh, 5, 15, 15, Aluminium(), {0, 199, 0});
    AppendBowedHandleBar(mesh, 215);
}

// An end cap at y: a skewed block and a small upright; the upper cap leans the other way and keeps its
// upright below it.
void Kappe(TMeshData2& mesh, Side side, std::int32_t y, bool oben, TextureId texture) {
    const bool flag = side == Side::Right;
    ScratchMesh part;
    MeshMakeBoxSkewedTex(part, 16, 16, 20, oben ? -40 : 40, 1, texture);
    PlaceAndAppend(mesh, part, {flag ? 5 : 1, y, 0, 90.0f, -90.0f});
    AppendUpright(mesh, 20, 10, 1, texture, {flag ? -5 : 0, oben ? y - 40 : y + 40, -16, 90.0f});
}

void Kappen(TMeshData2& mesh, Side side, TextureId texture) {
    Kappe(mesh, side, 0, false, texture);
    Kappe(mesh, side, 199, true, texture);
}

// A rod of radius 10 on two feet at y 25 and `fuss2`.
void Rundstange(TMeshData2& mesh, std::int32_t fuss2, TextureId fuss, TextureId stange) {
    AppendBox(mesh, 5, 30, 15, fuss, {0, 25, 0});
    AppendBox(mesh, 5, 30, 15, fuss, {0, fuss2, 0});
    AppendCylinder(mesh, 900, 10, 8, stange, {0, 0, 40});
}

// ---- The code tables of the short and the 900 handles ---------------------------------------------------

// The designs a code can take.
enum class TGriffForm : std::uint8_t {
    Keine,       // nothing, no move
    Leiste,      // base plate and flat bar
    Dreiteilig,  // base plate and three-part bar
    Stange,      // round rod on two feet
    Bogen,       // the folding doors' rod with an upright and end caps
};
// A material: a colour code's decor, the caller's colour, or the chrome picture.
enum class TGriffStoff : std::uint8_t { Farbcode, Argument, ChromBild };
struct Stoff {
    TGriffStoff art = TGriffStoff::Farbcode;
    std::uint8_t code = 3;  // a colour code when art is Farbcode
};
constexpr Stoff kAlu{TGriffStoff::Farbcode, 3};
constexpr Stoff kChromFarbe{TGriffStoff::Farbcode, kChrom};
constexpr Stoff kGraphitFarbe{TGriffStoff::Farbcode, kGraphit};
constexpr Stoff kWeiss{TGriffStoff::Farbcode, kAlpinWeiss};
constexpr Stoff kSchwarzFarbe{TGriffStoff::Farbcode, kSchwarz};
constexpr Stoff kArgument{TGriffStoff::Argument, 0};
constexpr Stoff kChromBild{TGriffStoff::ChromBild, 0};

struct GriffDesign {
    std::uint8_t code;
    TGriffForm form;
    Stoff fuss;              // the feet or the whole bar
    Stoff stange{};          // the rod of a rod design
    std::int32_t fuss2 = 0;  // the second foot of a rod design
};

// MakeTesk3GriffKurzCode
constexpr GriffDesign kKurzCode[] = {
    {29, TGriffForm::Leiste, kAlu},
    {30, TGriffForm::Dreiteilig, kArgument},
};
// MakeTesk3GriffKurz
constexpr GriffDesign kKurz[] = {
    {26, TGriffForm::Leiste, kChromFarbe}, {27, TGriffForm::Leiste, kChromFarbe},
    {43, TGriffForm::Leiste, kChromFarbe}, {73, TGriffForm::Leiste, kChromFarbe},
    {74, TGriffForm::Leiste, kAlu},        {75, TGriffForm::Leiste, kGraphitFarbe},
    {76, TGriffForm::Leiste, kWeiss},      {44, TGriffForm::Dreiteilig, kArgument},
};
// MakeTesk3GriffLang; every code not listed takes the last row's chrome rod.
constexpr GriffDesign kLang[] = {
    {36, TGriffForm::Stange, kGraphitFarbe, kSchwarzFarbe, 975},
    {37, TGriffForm::Stange, kGraphitFarbe, kSchwarzFarbe, 975},
    {48, TGriffForm::Stange, kGraphitFarbe, kSchwarzFarbe, 975},
    {34, TGriffForm::Stange, kWeiss, kWeiss, 875},
    {47, TGriffForm::Stange, kWeiss, kWeiss, 875},
    {26, TGriffForm::Leiste, kAlu},
    {27, TGriffForm::Leiste, kAlu},
    {43, TGriffForm::Leiste, kAlu},
    {74, TGriffForm::Leiste, kAlu},
    {73, TGriffForm::Leiste, kChromFarbe},
    {75, TGriffForm::Leiste, kGraphitFarbe},
    {76, TGriffForm::Leiste, kWeiss},
    {44, TGriffForm::Dreiteilig, kArgument},
    {0, TGriffForm::Stange, kChromBild, kChromBild, 975},
};
// MakeTesk3GriffLangGebogen
constexpr GriffDesign kLangGebogen[] = {
    {43, TGriffForm::Leiste, kChromFarbe},
    {44, TGriffForm::Dreiteilig, kArgument},
    {26, TGriffForm::Bogen, kAlu, kAlu, 975},
    {27, TGriffForm::Bogen, kAlu, kAlu, 975},
    {34, TGriffForm::Bogen, kWeiss, kWeiss, 875},
    {47, TGriffForm::Bogen, kWeiss, kWeiss, 875},
    {48, TGriffForm::Bogen, kGraphitFarbe, kSchwarzFarbe, 975},
};

template <std::size_t N>
const GriffDesign* FindeDesign(const GriffDesign (&tafel)[N], std::uint8_t code) {
    for (const GriffDesign& d : tafel)
        if (d.code == code) return &d;
    return nullptr;
}

TextureId Textur(const Stoff& stoff, std::uint8_t colour) {
    switch (stoff.art) {
        case TGriffStoff::Argument:
            return Farbe(colour);
        case TGriffStoff::ChromBild:
            return ChromTexture;
        case TGriffStoff::Farbcode:
            break;
    }
    return Farbe(stoff.code);
}

// The short handles' designs: 215 long on a 210 base.
void KurzDesign(TMeshData2& mesh, Side side, std::uint8_t colour, const GriffDesign* d) {
    MeshClear(mesh);
    if (d == nullptr) return;
    if (d->form == TGriffForm::Dreiteilig) {
        MakeGriff215Farbe(mesh, side, colour);
        return;
    }
    Leiste(mesh, 210, 215, 20, 16, Textur(d->fuss, colour));
    SeitenZug(mesh, side, -30, 25);
}

}  // namespace

std::int32_t Tesk3GriffPosition(std::uint8_t code, std::int32_t leafHeight, std::int32_t ref,
                                const Tesk3GriffFlags& flags) {
    const GriffRegel& r = kGriffRegelTafel[code];
    std::int32_t pos = GrundHoehe(r, leafHeight, ref);
    if (r.flagsNurMitGriff && pos < 0) return pos;
    const std::array<bool, 4> gesetzt{flags.A, flags.B, flags.C, flags.D};
    for (std::size_t i = 0; i < gesetzt.size(); ++i) {
        const FlagHoehe& f = r.flags[i];
        if (!gesetzt[i] || !f.gesetzt) continue;
        pos = f.halbe ? Narrow(std::int64_t{leafHeight / 2} - f.wert) : f.wert;
    }
    return pos;
}

// The bowed, the flat and the three-part 215 handles are the general ones.
void MakeTesk3GriffBogen215(TMeshData2& mesh, Side side) {
    MakeGriff215Bogen(mesh, side);
}

void MakeTesk3GriffStange215(TMeshData2& mesh, Side side) {
    MeshClear(mesh);
    AppendBox(mesh, 5, 20, 15, Aluminium(), {0, 0, 0});
    AppendBox(mesh, 5, 20, 15, Aluminium(), {0, 200, 0});
    AppendUpright(mesh, 215, 5, 5, Aluminium(), {0, 0, 20});
    SeitenZug(mesh, side, -30, 25);
}

void MakeTesk3GriffLeiste215(TMeshData2& mesh, Side side) {
    MakeGriff215Flach(mesh, side);
}

void MakeTesk3GriffDreiteilig(TMeshData2& mesh, Side side, std::uint8_t colour) {
    MakeGriff215Farbe(mesh, side, colour);
}

void MakeTesk3GriffBogen215Kappen(TMeshData2& mesh, Side side) {
    MeshClear(mesh);
    Bogen215(mesh);
    Kappen(mesh, side, Aluminium());
    SeitenZug(mesh, side, -4, -1);
}

void MakeTesk3GriffStange215Kappen(TMeshData2& mesh, Side side) {
    MeshClear(mesh);
    AppendBox(mesh, 15, 20, 15, Aluminium(), {0, 0, 0});
    AppendBox(mesh, 15, 20, 15, Aluminium(), {0, 200, 0});
    AppendUpright(mesh, 215, 15, 15, Aluminium(), {0, 0, 20});
    Kappen(mesh, side, Aluminium());
    SeitenZug(mesh, side, -4, -1);
}

void MakeTesk3GriffLeiste215Quer(TMeshData2& mesh) {
    MeshClear(mesh);
    Leiste(mesh, 210, 215, 20, 16, Aluminium());
    MeshTransformF(mesh, 105.0f, 0.0f, 0.0f, 0.0f, 0.0f, 90.0f);
}

void MakeTesk3GriffDreiteiligQuer(TMeshData2& mesh, std::uint8_t colour) {
    MeshClear(mesh);
    Dreiteilig(mesh, 210, 165, 190, Farbe(colour));
    MeshTransformF(mesh, 105.0f, 0.0f, 0.0f, 0.0f, 0.0f, 90.0f);
}

void MakeTesk3GriffBogen115(TMeshData2& mesh) {
    MeshClear(mesh);
    AppendBowedHandleBar(mesh, 115);
    AppendBox(mesh, 5, 15, 15, Aluminium(), {0, 1, 0});
    AppendBox(mesh, 5, 15, 15, Aluminium(), {0, 99, 0});
    MeshTransformF(mesh, 57.5f, 0.0f, 0.0f, 0.0f, 0.0f, 90.0f);
}

void MakeTesk3Griff250(TMeshData2& mesh) {
    MeshClear(mesh);
    AppendUpright(mesh, 250, 12, 12, Aluminium(), {0, 0, 20});
    AppendBox(mesh, 12, 20, 15, Aluminium(), {0, 0, 0});
    AppendBox(mesh, 12, 20, 15, Aluminium(), {0, 235, 0});
    MeshTransform(mesh, 125, 30, 0, 0.0f, 0.0f, 90.0f);
}

void MakeTesk3Knopf(TMeshData2& mesh) {
    MeshClear(mesh);
    AppendCylinder(mesh, 15, 6, 6, Aluminium(), {2, 0, 0});
    AppendCylinder(mesh, 15, 10, 10, Aluminium(), {0, 10, 0});
    MeshTransform(mesh, -5, 0, 0, 0.0f, 90.0f, 0.0f);
}

void MakeTesk3Muschelgriff(TMeshData2& mesh) {
    MeshClear(mesh);
    AppendCylinder(mesh, 1, 18, 10, Aluminium());
    AppendCylinder(mesh, 10, 4, 6, Aluminium(), {0, 1, -2});
    AppendCylinder(mesh, 6, 18, 10, Aluminium(), {3, 28, 0, 0.0f, 0.0f, 90.0f});
    MeshTransform(mesh, 0, 0, 0, 0.0f, 90.0f, 0.0f);
}

void MakeTesk3GriffKurzCode(TMeshData2& mesh, Side side, std::uint8_t colour, std::uint8_t code) {
    KurzDesign(mesh, side, colour, FindeDesign(kKurzCode, code));
}

void MakeTesk3GriffKurz(TMeshData2& mesh, Side side, std::uint8_t colour, std::uint8_t code) {
    KurzDesign(mesh, side, colour, FindeDesign(kKurz, code));
}

void MakeTesk3GriffLang(TMeshData2& mesh, Side side, std::uint8_t colour, std::uint8_t code) {
    MeshClear(mesh);
    const GriffDesign* d = FindeDesign(kLang, code);
    if (d == nullptr) d = &kLang[std::size(kLang) - 1];
    switch (d->form) {
        case TGriffForm::Stange:
            Rundstange(mesh, d->fuss2, Textur(d->fuss, colour), Textur(d->stange, colour));
            MeshTranslate(mesh, -40, 50, 0);
            return;
        case TGriffForm::Dreiteilig:
            Dreiteilig(mesh, 900, 900, 900, Textur(d->fuss, colour));
            break;
        default:
            Leiste(mesh, 900, 900, 20, 16, Textur(d->fuss, colour));
            break;
    }
    SeitenZug(mesh, side, -30, 25);
}

void MakeTesk3GriffLangGebogen(TMeshData2& mesh, Side side, std::uint8_t colour, std::uint8_t code) {
    MeshClear(mesh);
    const GriffDesign* d = FindeDesign(kLangGebogen, code);
    if (d == nullptr) return;
    const TextureId fuss = Textur(d->fuss, colour);
    switch (d->form) {
        case TGriffForm::Leiste:
            Leiste(mesh, 900, 900, 25, 20, fuss);
            break;
        case TGriffForm::Dreiteilig:
            Dreiteilig(mesh, 900, 900, 900, fuss);
            break;
        default: {
            // The rod stands beside the feet on either side (the side flag only moves the whole handle).
            const TextureId stange = Textur(d->stange, colour);
            AppendBox(mesh, 5, 30, 15, fuss, {-35, 25, 0});
            AppendBox(mesh, 5, 30, 15, fuss, {-35, d->fuss2, 0});
            AppendUpright(mesh, 215, 5, 5, stange, {0, 0, 20});
            AppendCylinder(mesh, 900, 10, 8, stange, {-35, 0, 40});
            Kappen(mesh, side, stange);
            break;
        }
    }
    MeshTranslate(mesh, side == Side::Right ? -4 : -1, 50, 0);
}

}  // namespace kv
