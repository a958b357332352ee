// The Olvena cabinet builder: carcass by plinth kind, interior layouts, doors and top units.
#include "seriesmesh/olvena/olvena_schrank.h"

#include <array>
#include <cmath>

#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/zub_basis.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/beds/bett_teile.h"
#include "seriesmesh/olvena/olvena_teile.h"

namespace kv {

namespace {

// Builds a cabinet by appending parts to one mesh: the carcass by plinth kind, the interior by
// layout code, then doors and top units. Schrank carries the target mesh, the row and the measures
// through these steps. Its carcass step must run first, since it sets the height ih and the bottom
// y0 of the opening, by which interior and doors are placed. The bounding box is taken straight
// after the carcass, so drawers and doors do not enlarge it, while top units do.
constexpr std::uint8_t kAufsatzArt = 121;   // master kind of a top unit
constexpr std::uint8_t kZweiGriffArt = 12;  // the chest whose drawer fronts carry two handles
// This kind is shifted to lie centred on x = 0 at the end of BuildSchrank.
constexpr std::uint8_t kAufsatzschrank = 8;

// What the plinth kind makes of the carcass.
struct SockelArt {
    bool bekannt = false;                            // 0, 1, 2; any other kind is logged
    std::int32_t innenAbzug = 110, oeffnungY = 110;  // the opening: IH = H - innenAbzug from y0
    std::int32_t seitenAbzug = 0, seitenY = 0;       // sides H - seitenAbzug high from seitenY
    std::int32_t bodenEinzug = 0, bodenY = 0;        // bottom (W - 2 e) x (D - 16 - e) at x = e
    std::int32_t rueckwandFuss = 0;                  // the back panel's bottom
};
// The columns depend on each other: oeffnungY is bodenY + 16, the top of the bottom board, and
// innenAbzug is oeffnungY + 16, so the opening ends under the lid at H - 16. On feet, 82 + 16 = 98
// and 98 + 16 = 114; a cabinet 1000 high gets an opening of 886. The sides end at H - 16 too. Only
// kind 2 has them reach the floor, hence its bottom board is drawn in by 16 to fit between them.
constexpr std::array<SockelArt, 3> kSockelArten{{
    {true, 32, 16, 32, 16, 0, 0, 0},      // 0: on the floor
    {true, 114, 98, 114, 98, 0, 82, 82},  // 1: four feet 82 high
    {true, 100, 84, 16, 0, 16, 68, 68},   // 2: plinth board 68 high
}};
// Keeps the defaults, so an unknown plinth still yields an opening (H - 110 from y = 110) for
// interior and doors.
constexpr SockelArt kSockelUnbekannt{};

// The four feet of plinth kind 1, (x, z) from the left, back (W - x, D - z for negative values).
struct Fussstelle {
    std::int32_t x, z;
};
constexpr Fussstelle kFuesse[] = {{35, 35}, {-35, 35}, {-35, -67}, {35, -67}};

// Holds references to mesh and row, so it must not outlive the call that made it. BuildSchrank
// initialises it by position, so the order of the fields matters.
struct Schrank {
    TMeshData2& mesh;
    const TOlvenaDataEntry& row;
    std::int32_t w, h, d;
    std::int32_t ih = 0, y0 = 0;  // the opening
    OlvenaDekore dekore;

    // Shares its name with the carcass step; the argument type selects the overload.
    TextureId Korpus(TOlvenaTeil teil) const { return ColourTexture(OlvenaKorpusFarbe(row, teil)); }

    // A stack of drawer fronts in the front colours at (x, y, D - 16).
    void Fronten(std::int32_t hoehe, std::int32_t breite, std::int32_t n, std::uint8_t decor, std::int32_t x,
                 std::int32_t y, bool zweiGriffe = false) {
        ScratchMesh teil;
        const OlvenaFrontenArgs args{.height = hoehe,
                                     .width = breite,
                                     .n = n,
                                     .decor = decor,
                                     .colourA = OlvenaTeilFarbe(row, TOlvenaTeil::Schubkastenfront),
                                     .colourB = OlvenaTeilFarbe(row, TOlvenaTeil::FrontInnen),
                                     .handle = row.Griff()};
        if (zweiGriffe)
            OlvenaFrontenZweiGriffe(teil, args);
        else
            OlvenaFronten(teil, args);
        PlaceAndAppend(mesh, teil, Place(x, y, d - 16));
    }
    // An upright divider, its front edge (polygon 5) in the sides' colour.
    void Trennwand(std::int32_t hoehe, TOlvenaTeil teil, std::int32_t x, std::int32_t y) {
        ScratchMesh brett;
        // Set 4 off the back and d - 36 deep, the divider ends at d - 32, level with the front of
        // the sides.
        if (!MakeUprightPart(brett, hoehe, d - 36, 16, Korpus(teil))) return;
        MeshSetPolygonTexture(brett, 5, Korpus(TOlvenaTeil::SeiteAussen));
        PlaceAndAppend(mesh, brett, Place(x, y, 4));
    }
    void Fachboden(std::int32_t breite, std::int32_t x, std::int32_t y) {
        // Ends at d - 78, which is 46 behind the front of the sides.
        AppendBox(mesh, breite, d - 82, 16, Korpus(TOlvenaTeil::Fachboden), Place(x, y, 4));
    }
    // A lying board whose face `polygon` takes the second texture.
    void Platte(std::int32_t breite, std::int32_t tiefe, TextureId textur, int polygon, TextureId flaeche,
                const Place& at) {
        // Small measures can leave nothing to build: with plinth kind 2 and w = 32 the bottom's
        // width is 32 - 2 * 16 = 0.
        if (breite < 1 || tiefe < 1) return;
        ScratchMesh platte;
        MeshMakeBox(platte, breite, tiefe, 16, textur);
        MeshSetPolygonTexture(platte, polygon, flaeche);
        PlaceAndAppend(mesh, platte, at);
    }

    void Korpus(std::uint8_t sockelArt);
    void Innenraum();
    void Schubkastenlayout();
    void Tueren();
    void Aufsaetze(const CZubBasis& zub, TBoundingbox& box);
};

void Schrank::Korpus(std::uint8_t sockelArt) {
    const SockelArt& sockel = sockelArt < kSockelArten.size() ? kSockelArten[sockelArt] : kSockelUnbekannt;
    // Set before the plinth kind is checked, because the later steps run for an unknown kind as
    // well.
    ih = h - sockel.innenAbzug;
    y0 = sockel.oeffnungY;
    ScratchMesh teil;
    if (sockel.bekannt) {
        OlvenaRueckwand(teil, h, w, sockel.rueckwandFuss, OlvenaTeilFarbe(row, TOlvenaTeil::Rueckwand));
        MeshAppend(mesh, teil);
        const TextureId aussen = Korpus(TOlvenaTeil::SeiteAussen), innen = Korpus(TOlvenaTeil::SeiteInnen);
        const std::int32_t seite = h - sockel.seitenAbzug;
        AppendUpright(mesh, seite, d - 32, 16, aussen, Place(0, sockel.seitenY, 0), {{5, innen}});
        AppendUpright(mesh, seite, d - 32, 16, aussen, Place(w - 16, sockel.seitenY, 0), {{4, innen}});
    } else {
        SysLog(Sys, "OlvenaMesh: BuildSchrank: Unsorportet Sockel");
    }
    Platte(w, d, Korpus(TOlvenaTeil::Deckel), 1, Korpus(TOlvenaTeil::DeckelUnten), Place(0, h - 16, 0));
    // An unknown plinth gets the lid alone: no back, sides, bottom or feet.
    if (!sockel.bekannt) return;
    const std::int32_t e = sockel.bodenEinzug;
    Platte(w - 2 * e, d - 16 - e, Korpus(TOlvenaTeil::Boden), 2, Korpus(TOlvenaTeil::BodenOben),
           Place(e, sockel.bodenY, 0));
    if (sockelArt == 1) {
        OlvenaFuss(teil);
        // With w = 800 and d = 400 the feet land at (35, 35), (765, 35), (765, 333) and (35, 333).
        for (const Fussstelle& f : kFuesse)
            AppendCopies(mesh, teil, {Place(f.x < 0 ? w + f.x : f.x, 0, f.z < 0 ? d + f.z : f.z)});
    } else if (sockelArt == 2) {
        // Tipped by -90 the lying board stands upright, its face at d - 32, level with the front
        // of the sides.
        AppendBox(mesh, w - 32, 68, 16, Korpus(TOlvenaTeil::Sockel), Place(16, 0, d - 32, 0.0f, -90.0f));
    }
}

// Layout 0: drawer fronts over the opening by the front arrangement.
void Schrank::Schubkastenlayout() {
    const std::uint8_t art = row.Artikelname();
    const std::int32_t fw = w - 16;
    switch (row.Code111()) {
        case 2:
            // Descriptions other than 0 and 30 get no fronts here.
            if (row.Beschreibung() == 0) {
                Fronten(ih, fw, 2, dekore.fronten, 12, y0);
            } else if (row.Beschreibung() == 30) {
                // Integer halves: an odd opening of 885 gives two fronts of 442, leaving one unit
                // free at the top.
                Fronten(ih / 2, fw, 1, dekore.fronten, 12, y0);
                Fronten(ih / 2, fw, 1, 4, 12, y0 + ih / 2);  // the frosted-glass front on top
            }
            break;
        case 3:
            Fronten(ih, fw, 3, dekore.fronten, 12, y0, art == kZweiGriffArt);
            break;
        case 5:
            Fronten(ih, fw, 5, dekore.fronten, 12, y0);
            break;
        case 6:
            if (art == kZweiGriffArt) {
                // The lower four drawers take four fifths of the opening, rounded, and the top
                // pair a truncated fifth. For ih = 886 that is 709 + 177 = 886; for ih = 884 it is
                // 707 + 176, one unit short.
                const auto r =
                    static_cast<std::int32_t>(std::nearbyint(static_cast<float>(ih) / 5.0f * 4.0f));
                Fronten(r, fw, 4, dekore.fronten, 12, y0, true);
                Fronten(ih / 5, w / 2 - 12, 1, dekore.frontenLinks, 12, y0 + r);
                Fronten(ih / 5, w / 2 - 12, 1, dekore.frontenRechts, w / 2 + 8, y0 + r);
                const auto fuenftel =
                    static_cast<std::int32_t>(std::nearbyint(static_cast<float>(ih) / 5.0f));
                // With w = 800 the top fronts are placed at x = 12 and 408, and this divider spans
                // 396 to 412 at their joint.
                Trennwand(fuenftel, TOlvenaTeil::FrontInnen, w / 2 - 4, y0 + r);
            } else {
                Fronten(ih, fw, 6, dekore.fronten, 12, y0);
            }
            break;
        default:
            break;
    }
}

void Schrank::Innenraum() {
    const std::uint8_t fronten = row.Code111(), tueren = row.Code110();
    const bool fuenfOderSechs = fronten == 5 || fronten == 6;
    switch (row.Code112()) {
        case 0:
            Schubkastenlayout();
            break;
        case 1:
            // Five or six drawers without a door of kind 1 leave this layout empty; other front
            // codes get two full-width shelves.
            if (fuenfOderSechs && tueren == 1) {
                // Shelves behind the door on the left, drawers on the right.
                Trennwand(ih, TOlvenaTeil::Fachboden, w / 2 - 8, y0);
                // With w = 800 the shelf runs from 16 to 392, where the divider begins.
                Fachboden(w / 2 - 24, 16, y0 + ih / 3);
                Fachboden(w / 2 - 24, 16, y0 + 2 * (ih / 3));
                Fronten(ih, w / 2 - 8, fronten, dekore.frontenRechts, w / 2 + 4, y0);
            } else if (!fuenfOderSechs) {
                Fachboden(w - 32, 16, y0 + ih / 3);
                Fachboden(w - 32, 16, y0 + 2 * (ih / 3));
            }
            break;
        case 2: {
            // Modelled once and copied to the quarter heights: for ih = 886 these are 221, 442 and
            // 663 above y0.
            ScratchMesh ablage;
            OlvenaSchuhablage(ablage, w - 32, d - 82);
            for (const std::int32_t k : {1, 2, 3})
                AppendCopies(mesh, ablage, {Place(16, y0 + k * (ih / 4), 4)});
            break;
        }
        case 3:
            if (tueren == 3 && fronten == 5) {
                // Thirds: shelves left and right, drawers in the middle.
                const std::int32_t w3 = (w - 64) / 3 + 1;
                Trennwand(ih, TOlvenaTeil::Fachboden, w3 + 16, y0);
                Trennwand(ih, TOlvenaTeil::Fachboden, 2 * w3 + 32, y0);
                Fachboden(w3, 16, y0 + ih / 3);
                Fachboden(w3, 16, y0 + 2 * (ih / 3));
                Fachboden(w3, 2 * w3 + 48, y0 + 2 * (ih / 3));
                Fachboden(w3, 2 * w3 + 48, y0 + ih / 3);
                // The middle drawers take the fixed decor 0, not one from dekore.
                Fronten(ih, w3 + 8, 5, 0, w3 + 28, y0);
            }
            break;
        default:
            break;
    }
}

void Schrank::Tueren() {
    // Makes one leaf as high as the opening. The left leaf is anchored near the left edge and the
    // right leaf near the right edge, so a pair can use the same width for both.
    const auto tuer = [&](bool links, std::int32_t breite, std::uint8_t decor, bool rebate) {
        ScratchMesh blatt;
        const OlvenaTuerArgs args{.height = ih,
                                  .width = breite,
                                  .decor = decor,
                                  .colourA = OlvenaTeilFarbe(row, TOlvenaTeil::Tuer),
                                  .colourB = OlvenaTeilFarbe(row, TOlvenaTeil::TuerInnen),
                                  .handle = row.Griff(),
                                  .rebate = rebate};
        if (links)
            OlvenaTuerLinks(blatt, args);
        else
            OlvenaTuerRechts(blatt, args);
        PlaceAndAppend(mesh, blatt, Place(links ? 12 : w - 12, y0, d - 24));
    };
    const std::uint8_t fronten = row.Code111();
    switch (row.Code110()) {
        case 1:
            // With five or six drawers the door covers the left half only, matching interior
            // layout 1, which puts the drawers on the right.
            if (fronten == 5 || fronten == 6)
                tuer(true, w / 2 - 8, dekore.tuerLinks, false);
            else
                tuer(true, w - 8, dekore.tuer, false);
            break;
        case 2:
            tuer(false, w - 8, dekore.tuer, false);
            break;
        case 3:
            if (fronten == 0) {
                // Only the left leaf of a pair gets the rebate.
                tuer(true, w / 2 - 8, dekore.tuerLinks, true);
                tuer(false, w / 2 - 8, dekore.tuerRechts, false);
            } else if (fronten == 5) {
                // Must stay the same formula as in Innenraum, or the doors no longer match the
                // dividers. Front codes other than 0 and 5 give door kind 3 no leaves.
                const std::int32_t w3 = (w - 64) / 3 + 1;
                tuer(true, w3 + 16, dekore.tuerLinks, false);
                tuer(false, w3 + 16, dekore.tuerRechts, false);
            }
            break;
        default:
            break;
    }
}

void Schrank::Aufsaetze(const CZubBasis& zub, TBoundingbox& box) {
    ScratchMesh teil;
    // Entries count from 1, so the last index is zubCount itself.
    for (std::int32_t i = 1; i <= zub.zubCount; ++i) {
        const TDataZubArrayEntry& stamm = DataZubArray[zub.Entry(i).zIndex];
        if (stamm.Zubehoername() != kAufsatzArt) continue;
        TBoundingbox teilBox;
        MakeOlvenaAufsatz(teil, stamm, teilBox);
        // Centres the unit on the lid by half the width difference: a cabinet of 100 and a unit of
        // 80 give 20 * 5 = 100 to the right, and a wider unit moves left. Its box moves along, so
        // the union below sees the final place.
        MeshTranslateWithBox(teil, CheckedMul(CheckedSub(row.Offset119(), std::int32_t{stamm.BreiteN()}), 5),
                             h, 0, teilBox);
        MeshAppend(mesh, teil);
        BoundingboxUnion(box, teilBox);
    }
}

}  // namespace

void BuildSchrank(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box, const CZubBasis* zub) {
    MeshClear(mesh);
    const OlvenaMasse m = OlvenaMasseVon(row);
    Schrank schrank{mesh, row, m.w, m.h, m.d, 0, 0, OlvenaDekorNachFront(row.Front())};
    schrank.Korpus(row.Sockel());
    // Has to stay between carcass and interior; taken later, it would include drawers and open
    // doors.
    MeshGetBoundingbox(box, mesh);
    schrank.Innenraum();
    if (CurrentBuild().doorsShown) schrank.Tueren();
    if (zub) schrank.Aufsaetze(*zub, box);
    // Comes last so that carcass, doors, top units and box move together: a width of 90 shifts
    // everything by -450.
    if (row.Artikelname() == kAufsatzschrank)
        MeshTranslateWithBox(mesh, -CheckedMul(row.Offset119(), 5), 0, 0, box);
}

}  // namespace kv
