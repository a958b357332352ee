// The handle articles of the general rows.
#include "meshbuild/doors/griff.h"

#include <array>
#include <cstdint>

#include "base/checked.h"
#include "catalogue/catalogue_enums.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"

namespace kv {

namespace {

// A part's texture: a colour code's decor, or a single picture; none for neither.
struct Tex {
    // Minus one means no colour. Zero counts as a colour code, so the test in TextureOf has to be
    // for a negative value and not for zero.
    int farbe = -1;
    // The address of the picture's id, not its value: the parts table is constexpr, and the id is
    // read when the handle is built, with whatever it holds by then.
    TextureId* bild = nullptr;
};
constexpr Tex Farbe(int code) {
    return {code, nullptr};
}
constexpr Tex Bild(TextureId& id) {
    return {-1, &id};
}
TextureId TextureOf(Tex tex) {
    // A picture takes precedence over a colour code. A part with neither is drawn without texture,
    // as model 260 is.
    if (tex.bild) return *tex.bild;
    return tex.farbe >= 0 ? ColourTexture(tex.farbe) : kNoTexture;
}

// Decides how MakeTeil reads a, b and c. The height changes its place between forms: it is c for
// Box but a for Brett, so a Brett of 220, 15, 6 is 220 high, 15 deep and 6 thick.
enum class Form : std::uint8_t {
    Box,       // a, b, c: width (x), depth (z), height (y)
    Brett,     // a, b, c: length (y), depth (z), thickness (x)
    Zylinder,  // a, b, c: height, radius, segments
    Bogen,     // a, b, c: length (y), thickness (x), depth (z); the handle bow of bulges 5, 5, -22, 12
    Bild,      // a, b: a flat picture a along x, b along z, once
};
// The kinds depend on row order. Nochmals needs a Teil row of the same model before it, and
// InsErgebnis moves everything built so far, so in the table it stands first for its model.
enum class Lage : std::uint8_t {
    Teil,         // made apart, placed and appended
    Nochmals,     // the part before, moved on by the place (the moves add up) and appended again
    InsErgebnis,  // made in the result itself, then the result moved (the place)
};

// One row of the parts table. Rows of a model are built from top to bottom, and they may not be
// reordered freely because Nochmals and InsErgebnis build on what came before.
struct GriffTeil {
    std::uint16_t modell;
    Form form;
    std::int32_t a, b, c;
    Tex tex;
    Lage lage;
    Place at;
};

// The parts of models 246..264 of types 116, 117 and 126, in build order.
constexpr GriffTeil kTeile[] = {
    {246, Form::Box, 5, 15, 100, Bild(RotTexture), Lage::Teil, Place(70, 0, 0, 0.0f, 0.0f, 45.0f)},
    {246, Form::Box, 5, 15, 100, Bild(RotTexture), Lage::Teil, Place(0, 0, 0, 0.0f, 0.0f, -45.0f)},
    {247, Form::Bild, 50, 220, 0, Bild(GriffAmbrix01Texture), Lage::InsErgebnis, Place::AsMade()},
    {248, Form::Box, 5, 20, 15, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 0, 0)},
    {248, Form::Box, 5, 20, 15, Farbe(TFarbe::Chrom), Lage::Nochmals, Place(0, 160, 0)},
    {248, Form::Brett, 160, 15, 15, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 10, 20)},
    {249, Form::Bild, 50, 220, 0, Bild(GriffAmbrix03Texture), Lage::InsErgebnis, Place::AsMade()},
    {250, Form::Bogen, 200, 30, 15, Farbe(TFarbe::schwarz), Lage::Teil, Place(0, -90, 0)},
    {251, Form::Zylinder, 25, 15, 6, Bild(GlasMattBronzeTexture), Lage::InsErgebnis, Place(2, 0, 0)},
    {251, Form::Zylinder, 5, 30, 10, Bild(GlasMattBronzeTexture), Lage::Teil, Place(0, 25, 0)},
    {252, Form::Zylinder, 25, 15, 6, Farbe(TFarbe::AlpinWeiss), Lage::InsErgebnis, Place(2, 0, 0)},
    {252, Form::Zylinder, 5, 30, 10, Farbe(TFarbe::AlpinWeiss), Lage::Teil, Place(0, 25, 0)},
    {253, Form::Zylinder, 20, 6, 6, Farbe(TFarbe::AluGebuerstet), Lage::InsErgebnis, Place(10, 0, 0)},
    {253, Form::Brett, 50, 50, 10, Bild(MosaikTexture), Lage::Teil, Place(25, 20, -25, 0.0f, 0.0f, 90.0f)},
    {254, Form::Brett, 220, 15, 6, Farbe(TFarbe::EicheArtisan), Lage::InsErgebnis, Place::AsMade()},
    {254, Form::Brett, 220, 10, 30, Farbe(TFarbe::EicheArtisan), Lage::Teil, Place(0, 0, 15)},
    {255, Form::Box, 5, 15, 220, Farbe(TFarbe::schwarz), Lage::Teil, Place(0, 0, 0)},
    {255, Form::Brett, 220, 5, 20, Farbe(TFarbe::schwarz), Lage::Teil, Place(0, 0, 16)},
    {256, Form::Box, 5, 10, 10, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 1, 0)},
    {256, Form::Box, 5, 10, 10, Farbe(TFarbe::Chrom), Lage::Nochmals, Place(0, 220, 0)},
    {256, Form::Bogen, 220, 10, 10, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 0, 0)},
    {257, Form::Box, 5, 20, 15, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 0, 0)},
    {257, Form::Box, 5, 20, 15, Farbe(TFarbe::Chrom), Lage::Nochmals, Place(0, 330, 0)},
    {257, Form::Brett, 330, 15, 20, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 10, 20)},
    {258, Form::Box, 5, 20, 15, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 0, 0)},
    {258, Form::Box, 5, 20, 15, Farbe(TFarbe::Chrom), Lage::Nochmals, Place(0, 315, 0)},
    {258, Form::Brett, 330, 20, 20, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 0, 0)},
    {259, Form::Box, 5, 15, 15, Farbe(TFarbe::AluGebuerstet), Lage::Teil, Place(0, 0, 0)},
    {259, Form::Box, 5, 15, 15, Farbe(TFarbe::AluGebuerstet), Lage::Nochmals, Place(0, 315, 0)},
    {259, Form::Brett, 330, 15, 20, Farbe(TFarbe::AluGebuerstet), Lage::Teil, Place(0, 0, 0)},
    // The mirror colour has no picture: model 260 is drawn untextured.
    {260, Form::Brett, 810, 40, 4, Tex{}, Lage::Teil, Place(-2, 0, 0)},
    {260, Form::Brett, 25, 40, 4, Tex{}, Lage::Teil, Place(-2, 985, 0)},
    {260, Form::Brett, 1010, 10, 20, Tex{}, Lage::Teil, Place(0, 0, 40)},
    {261, Form::Brett, 810, 40, 4, Farbe(TFarbe::Chrom), Lage::Teil, Place(-2, 0, 0)},
    {261, Form::Brett, 25, 40, 4, Farbe(TFarbe::AluGebuerstet), Lage::Teil, Place(-2, 985, 0)},
    {261, Form::Zylinder, 1010, 16, 16, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 0, 40)},
    {262, Form::Box, 5, 15, 210, Farbe(TFarbe::weiss), Lage::Teil, Place(0, 0, 0)},
    {262, Form::Brett, 25, 10, 20, Farbe(TFarbe::weiss), Lage::Teil, Place(0, 0, 16)},
    {262, Form::Brett, 165, 10, 20, Farbe(TFarbe::weiss), Lage::Teil, Place(0, 25, 16)},
    {262, Form::Brett, 25, 10, 20, Farbe(TFarbe::weiss), Lage::Teil, Place(0, 190, 16)},
    {263, Form::Box, 5, 15, 210, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 0, 0)},
    {263, Form::Brett, 25, 10, 20, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 0, 16)},
    {263, Form::Brett, 165, 10, 20, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 25, 16)},
    {263, Form::Brett, 25, 10, 20, Farbe(TFarbe::Chrom), Lage::Teil, Place(0, 190, 16)},
    {264, Form::Box, 5, 15, 210, Farbe(TFarbe::schwarz), Lage::Teil, Place(0, 0, 0)},
    {264, Form::Brett, 25, 10, 20, Farbe(TFarbe::schwarz), Lage::Teil, Place(0, 0, 16)},
    {264, Form::Brett, 165, 10, 20, Farbe(TFarbe::schwarz), Lage::Teil, Place(0, 25, 16)},
    {264, Form::Brett, 25, 10, 20, Farbe(TFarbe::schwarz), Lage::Teil, Place(0, 190, 16)},
};

// What the whole handle does after its parts.
struct GriffGanz {
    // A model without a row here, such as 246 or 250, stays where its parts were placed.
    std::uint16_t modell;
    Place at;
};
// Mainly brings the origin to the middle of the handle: the 220 high bar of model 254 is moved by
// -110 and runs from -110 to 110. Model 250 has its shift in its part row instead. The flat
// pictures of 247 and 249 are also turned here, since they are made lying in the x-z plane.
constexpr GriffGanz kGanz[] = {
    {247, Place(-20, -110, 10, 0.0f, -90.0f, 0.0f)},
    {248, Place(0, -80, 0)},
    {249, Place(0, -110, 10, 0.0f, -90.0f, 0.0f)},
    {251, Place(0, 0, 30, 0.0f, 90.0f, 0.0f)},
    {252, Place(0, 0, 30, 0.0f, 90.0f, 0.0f)},
    {253, Place(50, 0, 25, 0.0f, 90.0f, 0.0f)},
    {254, Place(0, -110, 0)},
    {255, Place(0, -110, 0)},
    {256, Place(0, -110, 0)},
    {257, Place(0, -150, 0)},
    {258, Place(0, -150, 0)},
    {259, Place(0, -150, 0)},
    {260, Place(0, -900, -10)},
    {261, Place(0, -900, -10)},
    {262, Place(105, -110, 0)},
    {263, Place(105, -110, 0)},
    {264, Place(105, -110, 0)},
};

// The bowed bar of the handles: bulges 5, 5, -22, 12 in 7 segments.
void MakeBogen(TMeshData2& part, std::int32_t laenge, std::int32_t staerke, std::int32_t tiefe,
               TextureId tex) {
    MeshMakeBowedBox(part, {.height = laenge,
                            .width = staerke,
                            .depth = tiefe,
                            .bulgeX0 = 5,
                            .bulgeXW = 5,
                            .bulgeZ0 = -22,
                            .bulgeZD = 12,
                            .segments = SegmentCount(7),
                            .texture = tex});
}

// Makes the shape into the mesh it is given and clears nothing itself: BuildGriffModell passes
// either the emptied part mesh or the result.
void MakeTeil(TMeshData2& part, const GriffTeil& teil) {
    const TextureId tex = TextureOf(teil.tex);
    switch (teil.form) {
        case Form::Box:
            MeshMakeBox(part, teil.a, teil.b, teil.c, tex);
            return;
        case Form::Brett:
            // Same three numbers as for a box, but read as length, depth and thickness, so
            // changing a row from Box to Brett means reordering its sizes.
            MeshMakeBoxUpright(part, teil.a, teil.b, teil.c, tex);
            return;
        case Form::Zylinder:
            MeshMakeCylinder(part, static_cast<float>(teil.a), static_cast<float>(teil.b),
                             SegmentCount(teil.c), tex);
            return;
        case Form::Bogen:
            MakeBogen(part, teil.a, teil.b, teil.c, tex);
            return;
        case Form::Bild:
            // The picture is stretched once over the rectangle in both directions; c is not used
            // for this form.
            MeshAddRectXZ(part, teil.a, teil.b, 1.0f, 1.0f, tex);
            return;
    }
}

// Types 116, 117 and 126.
void BuildGriffModell(TMeshData2& mesh, std::uint16_t modell) {
    // Declared outside the loop because a Nochmals row reuses the part, at its last place, from
    // the row before.
    ScratchMesh part;
    for (const GriffTeil& teil : kTeile) {
        // The whole table is scanned, so a model's rows need no index of their own. A model
        // without rows leaves the mesh empty.
        if (teil.modell != modell) continue;
        switch (teil.lage) {
            case Lage::Teil:
                // The part mesh still holds the previous part, which would otherwise be appended
                // again with this one.
                MeshClear(part);
                MakeTeil(part, teil);
                PlaceAndAppend(mesh, part, teil.at);
                break;
            case Lage::Nochmals:
                // Placing moves the part itself, so this place counts from where it last stood: in
                // model 256 the first piece goes to y 1 and the second, moved on by 220, to y 221.
                PlaceAndAppend(mesh, part, teil.at);
                break;
            case Lage::InsErgebnis:
                MakeTeil(mesh, teil);
                teil.at.Apply(mesh);
                break;
        }
    }
    // Runs after the loop so that the move takes in every part of the handle.
    for (const GriffGanz& ganz : kGanz)
        if (ganz.modell == modell) ganz.at.Apply(mesh);
}

// ---- Type 118: the handle strips of sliding doors -----------------------------------------------------

constexpr std::uint16_t kRoteLeiste = 246;
// The range of models built as edge strips, both ends included. Model 246 lies just above it and
// is tested on its own.
constexpr std::uint16_t kErsteKantenLeiste = 240;
constexpr std::uint16_t kLetzteKantenLeiste = 245;
// Models 240..242 without the left strip for this sub-kind.
constexpr std::uint8_t kOhneLinkeLeiste = 44;

// The edge positions of models 244 and 245 after the left strip, mm.
constexpr std::array<std::int32_t, 4> kKanten244{1000, 1750, 2500, 3500};
// These positions are fixed, so for models 244 and 245 the row's width has no influence on where
// the strips stand.
constexpr std::array<std::int32_t, 4> kKanten245{1000, 2000, 3000, 4000};

// A nominal size in cm as mm, within 16 bits.
std::int32_t Mm16(std::int16_t cm) {
    // A nominal 330 becomes 3300. The product is formed in 32 bits and then checked against 16, so
    // an oversized nominal value raises an error and does not wrap.
    return CheckedNarrow<std::int16_t>(CheckedMul<std::int32_t>(cm, 10));
}

// One strip: the bowed lip and its 18-wide back plate, then the whole result turned by the door opening.
void Kantenleiste(TMeshData2& mesh, std::int32_t hoehe, TextureId tex, const Place& lippe,
                  const Place& platte) {
    ScratchMesh part;
    // Lip and back plate are both 32 shorter than the height. The plate starts at y 32, so for a
    // height of 2300 it is 2268 long and ends exactly at 2300.
    MeshMakeGriffLippe(part, hoehe - 32, tex);
    PlaceAndAppend(mesh, part, lippe);
    AppendUpright(mesh, hoehe - 32, 18, 2, tex, platte);
    MeshTransform(mesh, 0, 0, 0, CurrentBuild().doorOpening, 0.0f, 0.0f);
}

// The strip at the left end: its plate stands at x 0 and its lip is turned by -45 degrees, the
// opposite way to the strips made by LeisteBei.
void LinkeLeiste(TMeshData2& mesh, std::int32_t hoehe, TextureId tex) {
    Kantenleiste(mesh, hoehe, tex, Place(3, hoehe, 574, -45.0f, 90.0f, 0.0f), Place(0, 32, 558));
}
// Here x is where the back plate is placed, and the lip is placed 20 to its left: for x 1000 the
// lip goes to 980.
void LeisteBei(TMeshData2& mesh, std::int32_t hoehe, TextureId tex, std::int32_t x) {
    Kantenleiste(mesh, hoehe, tex, Place(x - 20, hoehe, 594, 45.0f, 90.0f, 0.0f), Place(x, 32, 558));
}
// At a real-valued edge (the thirds of model 243).
void LeisteBeiF(TMeshData2& mesh, std::int32_t hoehe, TextureId tex, float x) {
    // Works in floats throughout so that the thirds are not cut to whole millimetres: a width of
    // 2500 puts the edges at 833.33 and 1666.67.
    const auto h = static_cast<float>(hoehe);
    Kantenleiste(mesh, hoehe, tex, Place(x - 20.0f, h, 594.0f, 45.0f, 90.0f, 0.0f), Place(x, 32.0f, 558.0f));
}

// Sets the strips by model from the nominal height and width, not from the row's actual sizes. It
// relies on BuildGriffleisten to pass just models 240 to 245.
void BuildKantenleisten(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t hoehe = Mm16(row.HoeheN());
    const std::int32_t breite = Mm16(row.BreiteN());
    const TextureId tex = ColourTexture(row.Farbe());
    const std::uint16_t modell = row.Beschreibung();
    if (modell <= 242) {
        if (row.Ausfuehrung() != kOhneLinkeLeiste) LinkeLeiste(mesh, hoehe, tex);
        // Five times the width in cm is half the width in mm: a nominal 270 gives a strip at 1350
        // and, with the next call, one at 2700.
        LeisteBei(mesh, hoehe, tex, CheckedNarrow<std::int16_t>(row.BreiteN() * 5));
        LeisteBei(mesh, hoehe, tex, breite);
        return;
    }
    // From model 243 on the left strip is always made; the sub-kind that leaves it out is looked
    // at for the lower models alone.
    LinkeLeiste(mesh, hoehe, tex);
    if (modell == 243) {
        LeisteBeiF(mesh, hoehe, tex, static_cast<float>(breite) / 3.0f);
        LeisteBeiF(mesh, hoehe, tex, static_cast<float>(breite) * 2.0f / 3.0f);
        LeisteBei(mesh, hoehe, tex, breite);
        return;
    }
    // Models up to 243 have returned by now, so whatever is not 244 is taken as 245.
    for (const std::int32_t x : modell == 244 ? kKanten244 : kKanten245) LeisteBei(mesh, hoehe, tex, x);
}

void BuildGriffleisten(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::uint16_t modell = row.Beschreibung();
    // Tested before the general case because this strip ignores the row's colour and uses the red
    // texture for both its pieces.
    if (modell == kRoteLeiste) {
        AppendBox(mesh, 5, 15, 900, RotTexture);
        AppendUpright(mesh, 900, 5, 20, RotTexture, Place(0, 0, 16));
        return;
    }
    if (modell >= kErsteKantenLeiste && modell <= kLetzteKantenLeiste) {
        BuildKantenleisten(mesh, row);
        return;
    }
    // Every model that is neither the red strip nor an edge strip ends here, including numbers
    // this code does not name.
    const TextureId tex = ColourTexture(row.Farbe());
    AppendBox(mesh, 5, 15, 900, tex);
    // The lowest 25 of the bar is brushed aluminium whatever colour the row has; the other pieces
    // take the row's colour.
    AppendUpright(mesh, 25, 10, 20, ColourTexture(TFarbe::AluGebuerstet), Place(0, 0, 16));
    AppendUpright(mesh, 900, 10, 20, tex, Place(0, 25, 16));
    AppendUpright(mesh, 25, 10, 20, tex, Place(0, 900, 16));
}

}  // namespace

// Clears mesh and box itself, so it gives the same result when it is called outside the
// dispatcher. A type not listed in the switch leaves the mesh empty and raises no error.
void BuildGriff(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    BoundingboxClear(box);
    switch (row.Artikelname()) {
        case 116:
        case 117:
        case 126:
            BuildGriffModell(mesh, row.Beschreibung());
            break;
        case 118:
            BuildGriffleisten(mesh, row);
            break;
        default:
            break;
    }
    // Measured last, after the moves of parts and whole handle, so the box describes the handle at
    // its final place.
    MeshGetBoundingbox(box, mesh);
}

}  // namespace kv
