// The Tolva2 mesh dispatcher: the kind table and the part materials as data.
#include "seriesmesh/tolva2/tolva2_mesh.h"

#include <array>

#include "base/checked.h"
#include "base/code_set.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/tolva2/tolva2_betten.h"
#include "seriesmesh/tolva2/tolva2_kommoden.h"
#include "seriesmesh/tolva2/tolva2_kopfteil.h"
#include "seriesmesh/tolva2/tolva2_wandteile.h"

namespace kv {

namespace {

// ---- The kind table ---------------------------------------------------------------------------------------

struct ArtZeile {
    // Both ends belong to the span: ArtTafel fills every slot from lo up to and including hi.
    CodeSpan arten;
    Tolva2Art art;
};

using B = TTolva2Bauer;
// The second value in the braces is mitListe. A kind outside the spans, such as 0, 22 or 28, keeps
// the default entry Keiner. The spans must not overlap, because ArtTafel writes them in order and
// a later one would overwrite an earlier one.
constexpr ArtZeile kArtZeilen[] = {
    {{1, 4}, {B::Futonbett, true}},   {{5, 7}, {B::KomfortBett, true}},  {{8}, {B::Kopfteil, true}},
    {{9}, {B::Bettbank, true}},       {{10, 17}, {B::Kommode, true}},    {{18}, {B::Schminktisch, false}},
    {{19, 20}, {B::Wandbord, false}}, {{21}, {B::Haengespiegel, false}}, {{27}, {B::Platzhalter, false}},
};

// Spreads the spans over one slot per byte value at compile time, so finding a kind's builder
// later is a single index and not a search.
constexpr std::array<Tolva2Art, 256> ArtTafel() {
    std::array<Tolva2Art, 256> tafel{};
    // The counter is an int and not a byte, so a span that ended at 255 would still end the loop
    // instead of wrapping to 0.
    for (const ArtZeile& zeile : kArtZeilen)
        for (int a = zeile.arten.lo; a <= zeile.arten.hi; ++a) tafel[static_cast<std::size_t>(a)] = zeile.art;
    return tafel;
}
constexpr std::array<Tolva2Art, 256> kArtTafel = ArtTafel();

// ---- Part materials ---------------------------------------------------------------------------------------

// A single picture chosen by a code of the row (style code or kind); some of them are requested when a
// builder first reads them (SingleOnFirstUse).
struct CodeBild {
    std::uint8_t code;
    // The address of the picture variable and not its value: the tables are fixed at compile time,
    // while the variable may be filled later, on the first read through SingleOnFirstUse.
    TextureId* bild;
};

// Part kind 1: the glass tops by style code.
constexpr CodeBild kDeckplattenGlas[] = {
    {68, &GlasauflageKristallweissTexture}, {69, &GlasplatteCremeweissTexture},
    {70, &GlasplatteBasaltTexture},         {71, &GlasplatteSaharaTexture},
    {84, &GlasplatteSchwarzTexture},
};
// Part kind 3: the glass doors by style code.
constexpr CodeBild kTuerGlas[] = {
    {5, &GlasplatteCremeweissTexture}, {6, &GlasauflageKristallweissTexture}, {7, &GlasplatteSchwarzTexture},
    {8, &GlasplatteBasaltTexture},     {9, &GlasplatteSaharaTexture},
};
// Part kind 6: the glass top drawer fronts by style code.
constexpr CodeBild kFrontGlas[] = {
    {55, &GlasCremeSkTexture},         {56, &GlasSchwarzSkTexture}, {57, &GlasBasaltSkTexture},
    {58, &GlasKristallweissSkTexture}, {59, &GlasSaharaSkTexture},
};
// Part kind 8: the bench pads by kind.
constexpr CodeBild kSitzauflagen[] = {
    {22, &SitzauflageWeissTexture},
    {23, &SitzauflageSchwarzTexture},
    {24, &SitzauflageBeigeTexture},
    {25, &SitzauflageSaharaTexture},
};
// Part kind 5: fronts whose body is the colourless front picture (row 0 of the front table).
constexpr CodeSet kFarbloseFronten{160, 161, 163, 165, {169, 171}};
// Part kind 7: fronts whose drawer faces show the front's own edge picture.
constexpr CodeSet kFrontkantenFronten{84, 95, 104, {145, 149}, 160, 161, 163, 165, {169, 171}};
// Part kind 8 without a pad kind: white.
constexpr int kWeiss = 27;

// The picture of the code, or null when the table has none.
template <std::size_t N>
TextureId* Bild(const CodeBild (&tafel)[N], int code) {
    // The first match wins, so a code should stand only once in a table. Null is a normal result
    // and sends the caller on to its colour or front picture.
    for (const CodeBild& zeile : tafel)
        if (zeile.code == code) return zeile.bild;
    return nullptr;
}

}  // namespace

const Tolva2Art& Tolva2ArtTafel(std::uint8_t art) {
    // A byte index cannot leave a table of 256 slots, so no range check is needed.
    return kArtTafel[art];
}

// Each part that can be glass asks its own table first and falls back to a colour or front
// picture. The part comes as an int, so that numbers outside TTolva2Teil can be passed as well;
// the default case sorts them.
TextureId Tolva2TeilMaterial(const TTolva2DataEntry& row, int part) {
    using T = TTolva2Teil;
    // One style code serves three glass tables whose codes do not overlap, so a style turns at
    // most one part into glass. Style 6 gives glass doors, while the top board stays in colour A
    // and the top drawer looks like the others.
    const int stil = row.Beschreibung();
    switch (part) {
        case static_cast<int>(T::Innen):
            return ColourTexture(row.Farbe3());
        case static_cast<int>(T::Deckplatte):
            if (TextureId* glas = Bild(kDeckplattenGlas, stil)) return SingleOnFirstUse(*glas);
            return ColourTexture(row.Aussenfarbe());
        case static_cast<int>(T::Korpus):
            return ColourTexture(row.Aussenfarbe());
        case static_cast<int>(T::TuerAussen):
            if (TextureId* glas = Bild(kTuerGlas, stil)) return SingleOnFirstUse(*glas);
            return FrontTexture(row.Farbe(), row.Front());
        case static_cast<int>(T::TuerInnen):
            // With A 3, B 3 and C 7 the inner face takes 3; with A 3, B 5 and C 7 it takes 7.
            return ColourTexture(row.Aussenfarbe() == row.Farbe() ? row.Aussenfarbe() : row.Farbe3());
        case static_cast<int>(T::FrontKoerper):
            // Front 161 takes row 0 whatever colour B is; front 162 is not in the set and takes
            // colour B.
            return kFarbloseFronten.Contains(row.Front()) ? FrontTexture(0, row.Front())
                                                          : ColourTexture(row.Farbe());
        case static_cast<int>(T::FrontOben):
            if (TextureId* glas = Bild(kFrontGlas, stil)) return SingleOnFirstUse(*glas);
            // The enum argument picks the inline overload, which leads back here as part 7. That
            // case does not call on, so the recursion is one step deep.
            return Tolva2TeilMaterial(row, T::Front);
        case static_cast<int>(T::Front):
            // This set holds all of kFarbloseFronten and more. Front 84 is only in this one: its
            // body is colour B, but its drawer faces show the front's own edge picture.
            return kFrontkantenFronten.Contains(row.Front()) ? FrontEntry(FrontTextureTableSk, row.Front())
                                                             : ColourTextureSk(row.Farbe());
        case static_cast<int>(T::Sitzauflage):
            // Looked up by the row's kind and not by its style code: kind 23 finds
            // SitzauflageSchwarzTexture, while kind 9, the bench itself, finds nothing and gets
            // white.
            if (TextureId* pad = Bild(kSitzauflagen, row.Artikelname())) return SingleOnFirstUse(*pad);
            return ColourTexture(kWeiss);
        default:
            // Parts 0 to 8 are handled above, so only numbers above 8 and negative ones arrive
            // here; the negative ones get kNoTexture.
            return part > static_cast<int>(T::Sitzauflage) ? WandTexture : kNoTexture;
    }
}

Tolva2Masse Tolva2MasseVon(const TTolva2DataEntry& row) {
    const auto mm = [](std::int32_t cm) { return CheckedMul(cm, 10); };
    // The cast reads the low 16 bits as a signed number, so a raw 65526 would count as -10 and
    // give W -100. BuildTolva2Haengespiegel casts the same field in the same way to choose its
    // mirror.
    return {.W = mm(static_cast<std::int16_t>(row.AufsatzOffset())),
            .H = mm(row.HoeheN()),
            .D = mm(row.TiefeN()),
            .L = mm(row.Laenge()),
            .Wn = mm(row.BreiteN())};
}

void BuildTolva2Mesh(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                     const CZubElement* zub) {
    // Mesh and box are emptied before the choice, because the Keiner case does nothing; without
    // this such a kind would hand back the caller's previous contents.
    MeshClear(mesh);
    BoundingboxClear(box);
    const Tolva2Art& art = kArtTafel[row.Artikelname()];
    // The flag can only hold the list back. The builders for kinds 18 to 21 and 27 have no list
    // parameter, so setting their flag alone would change nothing.
    const CZubElement* liste = art.mitListe ? zub : nullptr;
    // Every TTolva2Bauer value has a case and there is no default, so a compiler that warns about
    // unhandled enumerators can point to a new builder that is not yet called here.
    switch (art.bauer) {
        case TTolva2Bauer::Keiner:
            break;
        case TTolva2Bauer::Futonbett:
            BuildTolva2Futonbett(mesh, row, box, liste);
            break;
        case TTolva2Bauer::KomfortBett:
            BuildTolva2KomfortBett(mesh, row, box, liste);
            break;
        case TTolva2Bauer::Kopfteil:
            BuildTolva2Kopfteil(mesh, row, box, liste);
            break;
        case TTolva2Bauer::Bettbank:
            BuildTolva2Bettbank(mesh, row, box, liste);
            break;
        case TTolva2Bauer::Kommode:
            BuildTolva2Kommode(mesh, row, box, liste);
            break;
        case TTolva2Bauer::Schminktisch:
            BuildTolva2Schminktisch(mesh, row, box);
            break;
        case TTolva2Bauer::Wandbord:
            BuildTolva2Wandbord(mesh, row, box);
            break;
        case TTolva2Bauer::Haengespiegel:
            BuildTolva2Haengespiegel(mesh, row, box);
            break;
        case TTolva2Bauer::Platzhalter:
            BuildTolva2Platzhalter(mesh, row, box);
            break;
    }
}

void BuildTolva2PreviewMesh(TMeshData2& mesh, const TTolva2DataEntry& row) {
    // Must stand before the two writes below: it lives until the function ends, so the build still
    // sees the preview's door settings and the earlier context returns afterwards.
    const BuildContextScope scope;
    CurrentBuild().doorsShown = true;
    CurrentBuild().doorOpening = 0.0f;
    // Needed only for the call; the preview's caller does not receive the box.
    TBoundingbox box;
    BuildTolva2Mesh(mesh, row, box, nullptr);
}

}  // namespace kv
