// The Tolva2 case furniture and its parts; the handle table as data.
#include "seriesmesh/tolva2/tolva2_kommoden.h"

#include <array>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "meshbuild/beds/bett_teile.h"
#include "seriesmesh/series_parts.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"

namespace kv {

namespace {

// ---- The handle table -------------------------------------------------------------------------------------

struct GriffZeile {
    // Both ends of the span belong to it; a single code is a span of one.
    CodeSpan codes;
    Tolva2Griff griff;
};

using FG = TTolva2FrontGriff;
using TG = TTolva2TuerGriff;
using GB = TTolva2GriffBild;
// Columns: drawer-front piece, door piece, strip length, strip picture on fronts, strip picture on doors.
constexpr GriffZeile kGriffZeilen[] = {
    {{4}, {FG::Stange115, TG::Stange115}},
    {{5}, {FG::Stange230, TG::Leiste}},
    {{11, 12}, {FG::Stange230, TG::Stange115}},
    {{45, 46}, {FG::Stange230, TG::Stange115}},
    {{29}, {FG::Profil, TG::Profil}},
    {{30, 31}, {FG::Einlage, TG::Einlage}},
    {{8}, {FG::Leiste, TG::Leiste, 185, GB::Aluminium, GB::Aluminium}},
    {{9}, {FG::Leiste, TG::Leiste, 185, GB::Chrom, GB::Chrom}},
    {{49}, {FG::Leiste, TG::Leiste, 185, GB::Aluminium, GB::Aluminium}},
    {{50}, {FG::Leiste, TG::Leiste, 185, GB::Aluminium, GB::Chrom}},
    {{47}, {FG::Leiste, TG::Leiste370, 370, GB::Weiss, GB::Weiss}},
    {{48}, {FG::Leiste, TG::Leiste370, 370, GB::Chrom, GB::Chrom}},
    {{19}, {FG::LeisteOben, TG::Leiste, 0, GB::Aluminium, GB::Aluminium}},
    {{20}, {FG::LeisteOben, TG::Leiste, 0, GB::Chrom, GB::Chrom}},
};

// Runs at compile time and spreads the rows over one slot per byte value. Codes that no row names
// keep the default Tolva2Griff. The rows do not overlap now; if two did, the later one would win.
constexpr std::array<Tolva2Griff, 256> GriffTafel() {
    std::array<Tolva2Griff, 256> tafel{};
    for (const GriffZeile& zeile : kGriffZeilen)
        for (int c = zeile.codes.lo; c <= zeile.codes.hi; ++c)
            tafel[static_cast<std::size_t>(c)] = zeile.griff;
    return tafel;
}
// With 256 entries a byte code can index the table directly, so the lookups below need no range
// check.
constexpr std::array<Tolva2Griff, 256> kGriffTafel = GriffTafel();

// The series with square feet, and those whose wide fronts carry one strip handle.
constexpr CodeSet kVierkantFussSerien{19, 54, 60};
constexpr CodeSet kEineLeisteSerien{19, 60};
// The chest of kind 11 with four drawers takes the 230 bar outside these series.
constexpr CodeSet kEigenerGriffSerien{19, 54, 60};
// A handle code, not a length: its row in the table gives fronts the 230 bar.
constexpr std::uint8_t kStange230 = 5;

constexpr int kWeiss = 2;  // the white strip handle's colour

std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return CheckedSub(a, b);
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return CheckedAdd(a, b);
}

// Aluminium leaves the switch and shares the return at the end with values outside the
// enumeration.
TextureId GriffBild(TTolva2GriffBild bild) {
    switch (bild) {
        case GB::Chrom:
            return ChromTexture;
        case GB::Weiss:
            return ColourTexture(kWeiss);
        case GB::Aluminium:
            break;
    }
    return Aluminium();
}

// A profile handle, 210 long along x centred on x 0, 20 out along +z.
void Profilgriff(TMeshData2& mesh) {
    MeshMakeBoxUpright(mesh, 210, 15, 5, Aluminium());
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, 210, 5, 20, Aluminium());
    PlaceAndAppend(mesh, teil, Place(0, 0, 16));
    // The handle was built standing, 210 along y. The roll lays it along x, and the offset of 105,
    // half its length, centres it; the -20 puts its 20 deep body below y 0.
    MeshTransform(mesh, 105, -20, 0, 0.0f, 0.0f, 90.0f);
}

// An inlaid handle in colour B with aluminium end caps, as the profile handle.
void Einlagegriff(TMeshData2& mesh, std::uint8_t farbe) {
    const TextureId b = ColourTexture(farbe);
    MeshMakeBox(mesh, 5, 15, 210, b);
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, 25, 10, 20, Aluminium());
    AppendCopies(mesh, teil, {Place(0, 0, 16), Place(0, 190, 16)});
    // The coloured middle is 165 long so that it fills y 25 to 190, the space between the two end
    // caps.
    MeshMakeBoxUpright(teil, 165, 10, 20, b);
    PlaceAndAppend(mesh, teil, Place(0, 25, 16));
    MeshTransform(mesh, 105, -20, 0, 0.0f, 0.0f, 90.0f);
}

// The L profile of a strip handle, `laenge` long along x, its lip `lippeY` up.
void Leistenprofil(TMeshData2& mesh, std::int32_t laenge, std::int32_t dicke, std::int32_t lippeY,
                   std::int32_t lippe, TextureId bild) {
    // The plate is 40 deep and the lip, 4 deep, sits at its outer edge, 36 to 40. The sign of
    // lippeY decides the shape: fronts pass -8 with a lip of 8, which hangs from 0 down to -8;
    // doors pass 4, so the lip rises from there.
    MeshMakeBox(mesh, laenge, 40, dicke, bild);
    ScratchMesh teil;
    MeshMakeBox(teil, laenge, 4, lippe, bild);
    PlaceAndAppend(mesh, teil, Place(0, lippeY, 36));
}

// A drawer front's strip handle along x, centred on x 0, below y 0 and behind z 0.
void Griffleiste(TMeshData2& mesh, const Tolva2Griff& griff, std::int32_t frontBreite) {
    // A length of 0 in the table means that the strip follows the front: a front 800 wide gets
    // 796. A positive length is used as it is.
    const std::int32_t laenge = griff.leistenLaenge > 0 ? griff.leistenLaenge : Sub(frontBreite, 4);
    Leistenprofil(mesh, laenge, 4, -8, 8, GriffBild(griff.frontBild));
    // The half length is taken in float because 185 is odd; whole numbers would put the strip half
    // a millimetre off centre.
    MeshTranslateF(mesh, -static_cast<float>(laenge) / 2.0f, -2.0f, -16.0f);
}

// A door's strip handle, placed in the leaf's frame; nothing for a code without one.
void TuerGriffleiste(TMeshData2& mesh, std::uint8_t code, std::int32_t tuerHoehe) {
    MeshClear(mesh);
    const Tolva2Griff& griff = kGriffTafel[code];
    const TextureId bild = GriffBild(griff.tuerBild);
    // This test must come first: codes 47 and 48 also have Leiste as their front piece and would
    // otherwise run into the second branch.
    if (griff.tuer == TG::Leiste370) {
        Leistenprofil(mesh, 370, 8, 4, 12, bild);
        // Tuerblatt adds another half of the height when it places the strip, so the two halves
        // make tuerHoehe - 50: on a leaf 1000 high the strip lies at 950.
        MeshTransform(mesh, 16, Sub(tuerHoehe / 2, 50), 2, -90.0f, 0.0f, 0.0f);
    } else if (griff.front == FG::Leiste || griff.front == FG::LeisteOben) {
        // Without a fixed length the strip runs almost the full leaf: height 800 gives 792.
        const std::int32_t laenge = griff.leistenLaenge > 0 ? griff.leistenLaenge : Sub(tuerHoehe, 8);
        Leistenprofil(mesh, laenge, 4, 4, 8, bild);
        // Both values are half the length, rounded towards zero, and centre the upright strip on y
        // 0. Tuerblatt then raises it to mid-height, so the 792 strip of an 800 high leaf covers 4
        // to 796.
        const std::int32_t y = griff.leistenLaenge > 0 ? -92 : -(laenge / 2);
        MeshTransform(mesh, 16, y, 2, -90.0f, 0.0f, 90.0f);
    }
}

// The piece of a drawer front's handle, before it is put on the front; false for none.
bool FrontGriffTeil(TMeshData2& mesh, const Tolva2Griff& griff, std::int32_t frontBreite,
                    std::uint8_t farbe) {
    // Cleared before the switch, so the piece is empty when the result is false and old content of
    // the scratch mesh cannot reach the front.
    MeshClear(mesh);
    switch (griff.front) {
        case FG::Keiner:
            return false;
        case FG::Stange115:
            MakeSerienStangengriff(mesh, 115, -2.0f);
            break;
        case FG::Stange230:
            MakeSerienStangengriff(mesh, 230, -2.0f);
            break;
        case FG::Profil:
            Profilgriff(mesh);
            break;
        case FG::Einlage:
            Einlagegriff(mesh, farbe);
            break;
        case FG::Leiste:
        case FG::LeisteOben:
            Griffleiste(mesh, griff, frontBreite);
            break;
    }
    // On the front's outer face (x 0, the front's width along z).
    MeshTransform(mesh, 0, 0, 0, -90.0f, 0.0f, 0.0f);
    return true;
}

// The handles of one front h high and `width` wide, in its frame before the stack is turned.
void FrontGriffe(TMeshData2& front, std::uint8_t series, std::int32_t h, std::int32_t width,
                 const Tolva2FrontBilder& bilder) {
    const Tolva2Griff& griff = kGriffTafel[bilder.griff];
    ScratchMesh teil;
    if (!FrontGriffTeil(teil, griff, width, bilder.farbe)) return;
    // The limit is exclusive: a front exactly 600 wide still counts as narrow and gets one handle.
    const bool breit = width > 600;
    switch (griff.front) {
        case FG::Stange115:
            // The second place is a step from the first, not a position: with a width of 800 the
            // handles are at 200 and at 200 + 384 = 584.
            if (breit)
                AppendChain(front, teil, {Place(0, h / 2, width / 4), Place(0, 0, Sub(width / 2, 16))});
            else
                PlaceAndAppend(front, teil, Place(0, h / 2, width / 2));
            break;
        case FG::Leiste:
            // One strip at two thirds of the height and in the middle, instead of the pair at the
            // top edge that wide fronts of other series get. The series test is combined with the
            // width, so narrow fronts of these series are treated like the rest.
            if (breit && kEineLeisteSerien.Contains(series))
                PlaceAndAppend(front, teil, Place(0, CheckedMul(h / 3, 2), width / 2));
            else if (breit)
                AppendChain(front, teil, {Place(0, h, width / 4), Place(0, 0, Sub(width / 2, 16))});
            else
                PlaceAndAppend(front, teil, Place(0, Sub(h, 40), width / 2));
            break;
        case FG::LeisteOben:
            // One strip whatever the width, since its length already follows the front; h is 1
            // below the top of the h + 1 high board.
            PlaceAndAppend(front, teil, Place(0, h, width / 2));
            break;
        // The 230 bar, the profile and the inlay: one handle in the middle, on wide fronts too. A
        // front without a handle has already returned above.
        default:
            PlaceAndAppend(front, teil, Place(0, h / 2, width / 2));
            break;
    }
}

// The handle of the taller bottom front (h + 51 high): one, whatever the width.
void UntereFrontGriff(TMeshData2& front, std::int32_t h, std::int32_t width,
                      const Tolva2FrontBilder& bilder) {
    const Tolva2Griff& griff = kGriffTafel[bilder.griff];
    ScratchMesh teil;
    if (!FrontGriffTeil(teil, griff, width, bilder.farbe)) return;
    // The extra 50 of this front lies at its bottom, so heights shift with it. With h = 200 the
    // strip types go to 210 and 250 and the others to 150. A top strip thus keeps the distance of
    // 1 to the board's upper edge that it has on the fronts above.
    const std::int32_t y = griff.front == FG::Leiste       ? Add(h, 10)
                           : griff.front == FG::LeisteOben ? Add(h, 50)
                                                           : Add(h / 2, 50);
    PlaceAndAppend(front, teil, Place(0, y, width / 2));
}

// One front board: h high, inner face polygon 1, outer face (polygon 2) the picture once.
void Frontbrett(TMeshData2& front, std::int32_t h, std::int32_t width, TextureId aussen,
                const Tolva2FrontBilder& bilder) {
    // The board must be the first thing in the mesh: polygon 1 and group 4 count from the start,
    // and handles are appended later so that these numbers keep pointing at the board.
    MeshMakeBoxUpright(front, h, width, 16, bilder.koerper);
    MeshSetPolygonTexture(front, 1, bilder.innen);
    MeshSetGroupTextureUV(front, 4, aussen);
}

// A door leaf's board, its handle at `griffZ` (the 370 strip at `leisteZ`, other strips at `leisteRandZ`),
// in the leaf's frame (thickness along x, outer face x 0, width along z).
void Tuerblatt(TMeshData2& mesh, std::int32_t height, std::int32_t width, const Tolva2FrontBilder& bilder,
               std::int32_t stangeZ, std::int32_t einlageZ, std::int32_t leisteRandZ) {
    Frontbrett(mesh, height, width, bilder.aussen, bilder);
    const Tolva2Griff& griff = kGriffTafel[bilder.griff];
    ScratchMesh teil;
    // A door piece with no case here leaves the bare leaf.
    switch (griff.tuer) {
        case TG::Stange115:
            MakeSerienStangengriff(teil, 115, -2.0f);
            // The bar is made along x; the roll stands it upright and the quarter turn brings it
            // to the leaf's outer face.
            PlaceAndAppend(mesh, teil, Place(0, height / 2, stangeZ, -90.0f, 0.0f, 90.0f));
            break;
        case TG::Profil:
        case TG::Einlage:
            if (griff.tuer == TG::Profil)
                Profilgriff(teil);
            else
                Einlagegriff(teil, bilder.farbe);
            PlaceAndAppend(mesh, teil, Place(0, height / 2, einlageZ, -90.0f, 0.0f, 90.0f));
            break;
        case TG::Leiste370:
            TuerGriffleiste(teil, bilder.griff, height);
            // 185 is half of the 370 strip, which centres it across the leaf.
            PlaceAndAppend(mesh, teil, Place(0, height / 2, Sub(width / 2, 185)));
            break;
        case TG::Leiste:
            TuerGriffleiste(teil, bilder.griff, height);
            PlaceAndAppend(mesh, teil, Place(0, height / 2, leisteRandZ));
            break;
    }
}

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run, for any code.
const Tolva2Griff& Tolva2GriffTafel(std::uint8_t code) {
    return kGriffTafel[code];
}

// Kommode starts the carcass at this height and MakeTolva2Fuss builds the foot below it, so a
// change here has to go along with the foot's shape.
std::int32_t Tolva2FussHoehe(std::uint8_t series) {
    return kVierkantFussSerien.Contains(series) ? 50 : 35;
}

// The distance from the carcass edge to the centre of a foot. A square foot is 100 wide, so at 55
// it begins 5 in from the edge.
std::int32_t Tolva2FussEinzug(std::uint8_t series) {
    return kVierkantFussSerien.Contains(series) ? 55 : 35;
}

void MakeTolva2Fuss(TMeshData2& mesh, std::uint8_t series) {
    if (kVierkantFussSerien.Contains(series)) {
        MeshMakeBox(mesh, 100, 100, 50, Aluminium());
        // Puts the origin at the centre of the foot, as the placing by Tolva2FussEinzug expects.
        MeshTranslate(mesh, -50, 0, -50);
    } else {
        MeshMakeCylinder(mesh, 35.0f, 20.0f, SegmentCount(8), Aluminium());
    }
}

// The stack is built from the top down: the top front is made first, then the whole mesh is raised
// and the next front is put in at y 0. Less than one front leaves the mesh empty.
void MakeTolva2Fronten(TMeshData2& mesh, std::uint8_t series, std::int32_t height, std::int32_t width,
                       std::int32_t n, const Tolva2FrontBilder& bilder, bool tallBottom) {
    MeshClear(mesh);
    if (n < 1) return;
    // Rounded down: 1000 for three fronts gives 333 each. A tall bottom front takes its extra 50
    // out of the height before the division.
    const std::int32_t h = (tallBottom ? Sub(height, 50) : height) / n;
    // Boards are 1 higher than the step h, so neighbours overlap by 1 and no gap shows. Three
    // fronts of 333 end at 999 + 1 = 1000.
    Frontbrett(mesh, Add(h, 1), width, bilder.aussenOben, bilder);
    FrontGriffe(mesh, series, h, width, bilder);
    ScratchMesh vorlage, kopie;
    // The template is copied from the finished top front, handle included; just the outer picture
    // is then replaced, because the top front may have a decor of its own.
    MeshAppend(vorlage, mesh);
    MeshSetGroupTextureUV(vorlage, 4, bilder.aussen);
    // Raises what is already there by `hoch` and adds the given front below it, so `hoch` must be
    // the step height of the front being added, not of the one above.
    const auto untenAnfuegen = [&](std::int32_t hoch, const TMeshData2& unten) {
        MeshTranslate(mesh, 0, hoch, 0);
        MeshClear(kopie);
        MeshAppend(kopie, unten);
        MeshAppend(mesh, kopie);
    };
    // The fronts between top and bottom; for one or two fronts the loop does not run.
    for (std::int32_t i = 0; i < n - 2; ++i) untenAnfuegen(h, vorlage);
    if (n > 1) {
        if (tallBottom) {
            ScratchMesh unten;
            Frontbrett(unten, Add(h, 51), width, bilder.aussen, bilder);
            UntereFrontGriff(unten, h, width, bilder);
            // The bottom board is h + 51 high, so the stack goes up by h + 50 and keeps the
            // overlap of 1. With a height of 650 and three fronts h is 200, and the top front
            // starts at 450.
            untenAnfuegen(Add(h, 50), unten);
        } else {
            untenAnfuegen(h, vorlage);
        }
    }
    // Turns the stack from the building frame, width along z, to width along x with the outer
    // faces towards positive z.
    MeshTransform(mesh, 0, 0, 0, 90.0f, 0.0f, 0.0f);
}

void MakeTolva2TuerLinks(TMeshData2& mesh, std::int32_t height, std::int32_t width,
                         const Tolva2FrontBilder& bilder, bool rebate) {
    // The handle positions are near the full width, the free edge, because the finished leaf has
    // its hinge edge at x 0.
    Tuerblatt(mesh, height, width, bilder, Sub(width, 25), Sub(width, 45), width);
    if (rebate) {
        ScratchMesh falz;
        MeshMakeBoxUpright(falz, height, 16, 4, bilder.koerper);
        // The strip overlaps the leaf's edge by 6 and stands out 10 beyond it, at the inner face.
        // There it backs the joint with the right leaf.
        PlaceAndAppend(mesh, falz, Place(14, 0, Sub(width, 6)));
    }
    // Leaves the hinge edge at x 0, so that the angle in the caller's place swings the leaf about
    // it.
    MeshTransform(mesh, 0, 0, 16, 90.0f, 0.0f, 0.0f);
}

void MakeTolva2TuerRechts(TMeshData2& mesh, std::int32_t height, std::int32_t width,
                          const Tolva2FrontBilder& bilder) {
    // Mirrored handle positions: on this leaf the free edge is at z 0.
    Tuerblatt(mesh, height, width, bilder, 25, 25, 0);
    // The shift by the full width puts the leaf at x -width to 0, so its hinge edge is at x 0 as
    // well, this time on the right.
    MeshTransform(mesh, -width, 0, 16, 90.0f, 0.0f, 0.0f);
}

namespace {

// A chest in the making: its sizes, where its carcass starts (on feet or on the floor), the inner height
// and the piece the steps build into before they append it.
class Kommode {
public:
    // Keeps references to the mesh and the row, so both must outlive the object.
    Kommode(TMeshData2& mesh, const TTolva2DataEntry& row)
        : mesh_(mesh), row_(row), m_(Tolva2MasseVon(row)), w_(m_.W), h_(m_.H), d_(m_.D) {}

    void Korpus();
    void FaecherUndFronten();
    void Tueren();
    void TVPlatte(const CZubElement* zub, TBoundingbox& box);
    std::int32_t Breite() const { return w_; }

private:
    TextureId Teil(TTolva2Teil t) const { return Tolva2TeilMaterial(row_, t); }
    // n fronts hoehe x breite at x0, raised by `heben` above the carcass's bottom board.
    void Fronten(std::int32_t hoehe, std::int32_t breite, std::int32_t n, std::int32_t x0,
                 const Tolva2FrontBilder& bilder, bool tallBottom = false, std::int32_t heben = 0);
    void Boeden(std::int32_t breite, std::initializer_list<Place> orte);
    void Wand(std::int32_t x);

    // The members are initialised in the order they stand here, and later ones read earlier ones:
    // series_ comes before f_ and e_, sockel_ before aufFuessen_, and unten_ needs both f_ and
    // aufFuessen_. Keep that order when adding fields.
    TMeshData2& mesh_;
    const TTolva2DataEntry& row_;
    const Tolva2Masse m_;
    const std::int32_t w_, h_, d_;
    const std::uint8_t series_ = row_.Modellreihe(), art_ = row_.Artikelname(), sockel_ = row_.Sockel();
    const std::int32_t f_ = Tolva2FussHoehe(series_), e_ = Tolva2FussEinzug(series_);
    // Plinth kind 1 has carcass and feet, kind 0 the carcass on the floor; higher kinds have
    // neither and get the boards and the interior alone.
    const bool aufFuessen_ = sockel_ == 1, mitKorpus_ = sockel_ <= 1;
    // Carcass and doors start from this value, while the fronts and inner walls measure from f_
    // for every plinth kind, so the two cannot be exchanged.
    const std::int32_t unten_ = aufFuessen_ ? f_ : 0;  // where the carcass starts
    ScratchMesh stueck_;
};

// Back panel, sides and bottom board where the chest has a carcass, the top board, the inner board, and
// the feet.
void Kommode::Korpus() {
    if (mitKorpus_) {
        MakeSerienRueckwand(stueck_, h_, w_, unten_, Teil(TTolva2Teil::Innen));
        MeshAppend(mesh_, stueck_);
        // The sides fit between bottom and top board: with h = 800 and feet of 35 they are 733
        // high and run from 51 to 784, where the top board begins.
        MeshMakeBoxUpright(stueck_, Sub(Sub(h_, 32), unten_), Sub(d_, 4), 16, Teil(TTolva2Teil::Korpus));
        AppendCopies(mesh_, stueck_, {Place(0, Add(unten_, 16), 0), Place(Sub(w_, 16), Add(unten_, 16), 0)});
        MeshMakeBox(stueck_, w_, d_, 16, Teil(TTolva2Teil::Korpus));
        PlaceAndAppend(mesh_, stueck_, Place(0, unten_, 0));
    }
    MeshMakeBox(stueck_, w_, d_, 16, Teil(TTolva2Teil::Deckplatte));
    MeshSetPolygonTexture(stueck_, 1, Teil(TTolva2Teil::Innen));
    PlaceAndAppend(mesh_, stueck_, Place(0, Sub(h_, 16), 0));
    // The inner board lies on the bottom board and ends at depth d - 24, exactly where the backs
    // of the closed fronts and doors are.
    MeshMakeBox(stueck_, Sub(w_, 32), Sub(d_, 28), 16, Teil(TTolva2Teil::Innen));
    PlaceAndAppend(mesh_, stueck_, Place(16, Add(16, unten_), 4));
    // The front feet are measured from d - 4, the depth of the sides, not from the full depth.
    if (aufFuessen_) {
        MakeTolva2Fuss(stueck_, series_);
        AppendCopies(mesh_, stueck_,
                     {Place(e_, 0, e_), Place(Sub(w_, e_), 0, e_), Place(Sub(w_, e_), 0, Sub(Sub(d_, 4), e_)),
                      Place(e_, 0, Sub(Sub(d_, 4), e_))});
    }
}

void Kommode::Fronten(std::int32_t hoehe, std::int32_t breite, std::int32_t n, std::int32_t x0,
                      const Tolva2FrontBilder& bilder, bool tallBottom, std::int32_t heben) {
    MakeTolva2Fronten(stueck_, series_, hoehe, breite, n, bilder, tallBottom);
    // The stack's outer face is at z 0, so the 16 thick boards fill d - 24 to d - 8.
    PlaceAndAppend(mesh_, stueck_, Place(x0, Add(Add(f_, 16), heben), Sub(d_, 8)));
}

void Kommode::Boeden(std::int32_t breite, std::initializer_list<Place> orte) {
    // Shelves start at z 4 and end at d - 28, which leaves 4 behind the fronts.
    MeshMakeBox(stueck_, breite, Sub(d_, 32), 16, Teil(TTolva2Teil::Innen));
    AppendCopies(mesh_, stueck_, orte);
}

void Kommode::Wand(std::int32_t x) {
    // From the top of the bottom board to the underside of the top board when the chest stands on
    // feet: f + 16 to h - 16.
    MeshMakeBoxUpright(stueck_, Sub(Sub(h_, 32), f_), Sub(d_, 28), 16, Teil(TTolva2Teil::Innen));
    PlaceAndAppend(mesh_, stueck_, Place(x, Add(f_, 16), 4));
}

// The interior by the kind (+108): shelves at the thirds, inner walls, and the drawer fronts in their
// layout (+123).
void Kommode::FaecherUndFronten() {
    const std::int32_t hi = Sub(Sub(h_, 32), f_);
    // Thirds of the whole height, measured from the floor and not from the carcass: h = 900 puts
    // the shelves at 300 and 600.
    const std::int32_t drittel = h_ / 3;
    const Tolva2FrontBilder fronten{.aussenOben = Teil(TTolva2Teil::FrontOben),
                                    .aussen = Teil(TTolva2Teil::Front),
                                    .innen = Teil(TTolva2Teil::Innen),
                                    .koerper = Teil(TTolva2Teil::FrontKoerper),
                                    .griff = row_.Griff(),
                                    .farbe = row_.Farbe()};
    const std::int32_t w = w_;
    const std::int32_t zweiDrittel = CheckedMul(drittel, 2);
    switch (art_) {
        case 10:
        case 14:
            Boeden(Sub(w, 32), {Place(16, drittel, 4), Place(16, zweiDrittel, 4)});
            break;
        case 11:
            if (row_.Code123() == 1) {
                Fronten(hi, Sub(w, 14), 2, 16, fronten);
            } else if (row_.Code123() == 3) {
                Tolva2FrontBilder vier = fronten;
                // Works on a copy, so the row's own handle code stays in force for the other
                // layouts.
                if (!kEigenerGriffSerien.Contains(series_)) vier.griff = kStange230;
                Fronten(hi, Sub(w, 14), 4, 16, vier);
            } else {
                // Two half-width fronts side by side in the top quarter, three full-width ones
                // below. With hi = 733 a quarter is 183, the pair is raised by 549 and the stack
                // of three gets 549, so the steps match.
                const std::int32_t viertel = hi / 4;
                Fronten(viertel, Sub(w / 2, 16), 1, 16, fronten, false, CheckedMul(viertel, 3));
                Fronten(viertel, Sub(w / 2, 16), 1, w / 2, fronten, false, CheckedMul(viertel, 3));
                Tolva2FrontBilder drei = fronten;
                // MakeTolva2Fronten gives the uppermost front of any stack the top decor. Here
                // that front is the second row of the chest, so it has to take the ordinary one.
                drei.aussenOben = drei.aussen;
                Fronten(CheckedMul(viertel, 3), Sub(w, 32), 3, 16, drei);
            }
            break;
        case 12:
            // The 16 thick wall is centred on the middle; the shelves fill the left half up to it
            // and four fronts cover the right half.
            Wand(Sub(w / 2, 8));
            Boeden(Sub(w / 2, 24), {Place(16, drittel, 4), Place(16, zweiDrittel, 4)});
            Fronten(hi, Sub(w / 2, 16), 4, w / 2, fronten);
            break;
        case 13: {
            // With w = 1500 a third is 500: the walls fill 484 to 500 and 1000 to 1016, and the
            // shelves go into the outer thirds.
            const std::int32_t w3 = w / 3;
            Wand(Sub(w3, 16));
            Wand(CheckedMul(w3, 2));
            const std::int32_t rechts = Add(16, CheckedMul(w3, 2));
            Boeden(Sub(w3, 32), {Place(16, drittel, 4), Place(16, zweiDrittel, 4),
                                 Place(rechts, zweiDrittel, 4), Place(rechts, drittel, 4)});
            // Wider than the middle third so that the fronts cover part of both walls: for w =
            // 1500 they run from 492 to 1010. The left door ends at 492.
            Fronten(hi, Add(w3, 18), 4, Sub(w3, 8), fronten);
            break;
        }
        case 15:
        case 16:
        case 17: {
            const std::uint8_t layout = row_.Code123();
            // Layouts 1 to 3 mean two to four fronts; any other value gives a single one. Kind 16
            // also asks for the taller bottom front.
            const std::int32_t n = layout >= 1 && layout <= 3 ? layout + 1 : 1;
            Fronten(hi, Sub(w, 32), n, 16, fronten, art_ == 16);
            break;
        }
        default:
            break;
    }
}

// The door leaves of +121 (1 one, 2 two), when the build shows doors.
void Kommode::Tueren() {
    if (!CurrentBuild().doorsShown || (row_.Code121() != 1 && row_.Code121() != 2)) return;
    const std::int32_t w = w_, d = d_;
    const std::int32_t hi = Sub(Sub(h_, 32), f_);
    // With or without feet the leaf ends at the top board: for h = 900 it is 868 high from y 16,
    // or with feet of 35 it is 833 high from y 51, both ending at 884.
    const std::int32_t dh = sockel_ == 0 ? Sub(h_, 32) : aufFuessen_ ? hi : 100;
    // No top-front picture is set, as the leaf builder reads just the outer one.
    const Tolva2FrontBilder tueren{.aussen = Teil(TTolva2Teil::TuerAussen),
                                   .innen = Teil(TTolva2Teil::TuerInnen),
                                   .koerper = Teil(TTolva2Teil::FrontKoerper),
                                   .griff = row_.Griff(),
                                   .farbe = row_.Farbe()};
    const float winkel = CurrentBuild().doorOpening;
    const std::int32_t y = Add(16, unten_);
    if (row_.Code121() == 1) {
        // A single door covers the left half, from x 16 to the middle, and has no partner whose
        // joint would need a rebate.
        MakeTolva2TuerLinks(stueck_, dh, Sub(w / 2, 16), tueren, false);
        PlaceAndAppend(mesh_, stueck_,
                       Place(16.0f, static_cast<float>(y), static_cast<float>(Sub(d, 24)), -winkel));
    } else {
        // Kind 13 has its drawers between the doors: the leaves are as wide as the outer thirds
        // and do not meet, so the rebate is left out. In the other kinds the two leaves meet in
        // the middle.
        const std::int32_t dw = art_ == 13 ? Sub(w / 3, 24) : Sub(w / 2, 16);
        MakeTolva2TuerLinks(stueck_, dh, dw, tueren, art_ != 13);
        PlaceAndAppend(mesh_, stueck_,
                       Place(16.0f, static_cast<float>(y), static_cast<float>(Sub(d, 24)), -winkel));
        // Hinged at w - 16 and swung by the opposite angle, so the two leaves open as mirror
        // images.
        MakeTolva2TuerRechts(stueck_, dh, dw, tueren);
        PlaceAndAppend(mesh_, stueck_,
                       Place(static_cast<float>(Sub(w, 16)), static_cast<float>(y),
                             static_cast<float>(Sub(d, 24)), winkel));
    }
}

// The TV board of the list stands centred on the top.
void Kommode::TVPlatte(const CZubElement* zub, TBoundingbox& box) {
    // An id of 0 or less means no board and must not be used as an index.
    if (!zub || zub->Tolva2TVPlatteID() <= 0) return;
    const TDataZubArrayEntry& platte = DataZubArray[zub->Tolva2TVPlatteID()];
    TBoundingbox plattenBox;
    MakeSerienAufsatz(stueck_, platte, plattenBox);
    // Half the difference of the two widths, turned from centimetres to millimetres: (180 - 120) *
    // 5 = 300. A board wider than the chest gives a negative x and overhangs evenly.
    const std::int32_t x =
        CheckedMul(Sub(static_cast<std::int16_t>(row_.AufsatzOffset()), platte.BreiteN()), 5);
    // The board's own box has to move with it before it is joined to the chest's.
    MeshTranslateWithBox(stueck_, x, h_, 0, plattenBox);
    MeshAppend(mesh_, stueck_);
    BoundingboxUnion(box, plattenBox);
}

}  // namespace

void BuildTolva2Kommode(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                        const CZubElement* zub) {
    MeshClear(mesh);
    Kommode kommode(mesh, row);
    kommode.Korpus();
    // Taken straight after the carcass, so fronts, handles and opened doors do not enlarge the
    // box; the TV board later does.
    MeshGetBoundingbox(box, mesh);
    kommode.FaecherUndFronten();
    kommode.Tueren();
    kommode.TVPlatte(zub, box);
    // Kind 14 has its origin in the middle of the width. This must stay the last step, so that
    // everything built before and the finished box move together.
    if (row.Artikelname() == 14) MeshTranslateWithBox(mesh, -(kommode.Breite() / 2), 0, 0, box);
}

void BuildTolva2Schminktisch(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const Tolva2Masse m = Tolva2MasseVon(row);
    const std::int32_t w = m.W, h = m.H, d = m.D;
    const TextureId a = ColourTexture(row.Aussenfarbe());
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, Sub(h, 160), d, 16, a);
    AppendCopies(mesh, teil, {Place(0, 0, 0), Place(Sub(w, 16), 0, 0)});
    MeshMakeBox(teil, w, d, 30, a);
    // The table top is 30 thick and ends at h - 130, where the top unit starts.
    PlaceAndAppend(mesh, teil, Place(0, Sub(h, 160), 0));
    // A back panel under the table top, from y 320 up to h - 160; the space below 320 stays open.
    MeshMakeBoxUpright(teil, Sub(h, 480), Sub(w, 32), 16, a);
    PlaceAndAppend(mesh, teil, Place(16, 320, 32, 90.0f));
    // The top unit: three compartments with a flap before the middle one.
    const float s = static_cast<float>(Sub(w, 16)) / 3.0f;
    const float oben = static_cast<float>(Sub(h, 130));
    // Four uprights at steps of s, a third of w - 16: with w = 1216 they stand at 0, 400, 800 and
    // 1200. Their height of 114 fills the space from h - 130 to the cover at h - 16.
    MeshMakeBoxUpright(teil, 114, 150, 16, a);
    AppendCopies(mesh, teil,
                 {Place(0.0f, oben, 0.0f), Place(s, oben, 0.0f), Place(2.0f * s, oben, 0.0f),
                  Place(3.0f * s, oben, 0.0f)});
    // The openings between uprights are s - 16 wide, and these panels are up to 1 wider. That
    // makes up for the whole-number division here while s is exact: w = 1200 gives 379 for an
    // opening of 378.67.
    MeshMakeBoxUpright(teil, 114, Sub(Sub(w, 16) / 3, 15), 16, a);
    MeshTransform(teil, 0, 0, 0, 90.0f, 0.0f, 0.0f);
    AppendCopies(mesh, teil,
                 {Place(16.0f, oben, 16.0f), Place(16.0f + s, oben, 16.0f),
                  Place(16.0f + 2.0f * s, oben, 16.0f), Place(16.0f + s, oben, 134.0f)});
    MeshExtrudeProfile(teil, {.height = 0,
                              .width = 100,
                              .topBulge = 0,
                              .bottomBulge = -25,
                              .segments = SegmentCount(7),
                              .depth = 24,
                              .texture = SchwarzGlattTexture});
    // Centred by half its width of 100. It runs from z 114 to 138 and so stands 4 before the flap,
    // whose outer face is at 134.
    PlaceAndAppend(mesh, teil, Place(Sub(w / 2, 50), Sub(h, 16), 114));
    MeshMakeBox(teil, w, 150, 16, a);
    PlaceAndAppend(mesh, teil, Place(0, Sub(h, 16), 0));
    MeshGetBoundingbox(box, mesh);
}

}  // namespace kv
