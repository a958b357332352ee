// Shelf units, the swivel mirror, the angled wardrobe unit and the door-accessory hand-out.
#include "meshbuild/shelves/regal.h"

#include "base/checked.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/doors/door_leaf_builders.h"
#include "mesh/doors/front_builders.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"

namespace kv {

namespace {

constexpr std::uint8_t kMitKranz = 1;             // +86: with cornice, the carcass 35 lower
constexpr std::int32_t kKranzAbzug = 35;          // what the cornice takes off the carcass
constexpr std::int32_t kBoden = 22;               // top, bottom and shelves of these units
constexpr std::int32_t kSockelHoehe = 52;         // the plinth strip; the bottom board lies on it
// The sum of kSockelHoehe and kBoden, 52 + 22, so it must change with either of them.
constexpr std::int32_t kFachStart = 74;           // the floor of the inner space
constexpr std::uint8_t kRegalGriff = 4;           // the handle of the shelf units' drawers
constexpr std::int32_t kSpiegelGriffBasis = 789;  // base height of the angled unit's door handle
constexpr float kMaxOffenheitSchraeg = 66.5f;     // the angled unit's door opens no further

TextureId Teil(const TDataElementArrayEntry& row, TTeilArt art) {
    return GetTeilMaterial(row, art);
}

// The row with the carcass lowered under its cornice.
TDataElementArrayEntry OhneKranzHoehe(const TDataElementArrayEntry& original) {
    TDataElementArrayEntry row = original;
    // A row 2100 high comes back 2065 high, while rows with another height step keep theirs. The
    // narrowing is checked because the subtraction is done in int. The builders below take every
    // later height from this copy, so the top board, sides and cornice agree on the lowered
    // carcass.
    if (row.Hoehenstufe() == kMitKranz) row.SetHoehe(CheckedNarrow<std::int16_t>(row.Hoehe() - kKranzAbzug));
    return row;
}

// A shelf box of the unit's width at (16, y, 4); a raster height of 0 (no raster) leaves it out.
void RegalFach(TMeshData2& mesh, const TDataElementArrayEntry& row, std::int32_t tiefe, std::int32_t y) {
    if (y <= 0) return;
    AppendBox(mesh, row.Breite() - 32, tiefe, kBoden, Teil(row, TTeilArt::Korpus), Place(16, y, 4));
}

// Drawers, a full-depth shelf above them, and three shelves of the usable depth: one 100 above it and
// two at the top raster positions.
void RegalSchubkaesten(TMeshData2& mesh, const TDataElementArrayEntry& row, std::int32_t top,
                       std::int32_t anzahl) {
    const std::int32_t W = row.Breite(), D = row.Tiefe();
    ScratchMesh fronten;
    // A unit no wider than its two 16 thick sides gets no drawer block.
    if (W - 32 > 0) {
        const TextureId front = Teil(row, TTeilArt::Schubkastenfront), korpus = Teil(row, TTeilArt::Korpus);
        MakeFronten(fronten, {.series = row.Modellreihe(),
                              .height = top,
                              .width = W - 32,
                              .count = anzahl,
                              .faceTexture = front,
                              .lowerFaceTexture = front,
                              .innerTexture = korpus,
                              .bodyTexture = korpus,
                              .handleCode = HandleCode(kRegalGriff)});
        PlaceAndAppend(mesh, fronten, Place(16, kFachStart, D));
    }
    // With two drawers (top 380) this shelf lies at 454 and the next at 554; with three (top 570)
    // they lie at 644 and 744. This one covers the drawers nearly to the front, while the ones
    // after it stop at the accessory depth.
    RegalFach(mesh, row, D - 4, kFachStart + top);
    RegalFach(mesh, row, GetZubehoerTiefe(row), kFachStart + top + 100);
    RegalFach(mesh, row, GetZubehoerTiefe(row), GetRasterHoehe(1, row.HoeheN()));
    RegalFach(mesh, row, GetZubehoerTiefe(row), GetRasterHoehe(2, row.HoeheN()));
}

// Gives the build context's door opening a ceiling while it lives and puts the caller's value back when
// it ends, however it ends.
class OffenheitGrenze {
public:
    // The caller's value is saved before the ceiling is applied, so the destructor restores the
    // unclamped opening. An opening already below the ceiling is left as it is.
    explicit OffenheitGrenze(float grenze) : saved_(CurrentBuild().doorOpening) {
        if (CurrentBuild().doorOpening > grenze) CurrentBuild().doorOpening = grenze;
    }
    ~OffenheitGrenze() { CurrentBuild().doorOpening = saved_; }
    // Not copyable, because a copy would write the saved opening back a second time when it ends.
    OffenheitGrenze(const OffenheitGrenze&) = delete;
    OffenheitGrenze& operator=(const OffenheitGrenze&) = delete;

private:
    float saved_;
};

// Appends the door of the angled unit when TuerenArt is 1: TuerenAnzahl 2 gives the left-hung
// leaf, 3 the right-hung one, and other values none. The leaf starts at kFachStart and is turned
// 23 degrees, with opposite signs for the two hands, to follow the slanted front. Its depth comes
// from the side that carries the hinge, Tiefe on the left and Tiefe2 on the right.
void SchraegTuer(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const bool links = row.TuerenAnzahl() == 2 && row.TuerenArt() == 1;
    const bool rechts = row.TuerenAnzahl() == 3 && row.TuerenArt() == 1;
    if (!CurrentBuild().doorsShown || (!links && !rechts)) return;
    // Must stand before the leaf parameters, which read the opening from the build context: an
    // opening of 90 reaches openAngle as 66.5. It lives to the end of the function, so building
    // the leaf also runs under the ceiling.
    const OffenheitGrenze grenze(kMaxOffenheitSchraeg);
    const SchranktuerParams leaf{.series = row.Modellreihe(),
                                 .leafTop = GetTuerhoehe(row),
                                 .leafWidth = row.Breite() + 18,
                                 .openAngle = CurrentBuild().doorOpening,
                                 .frontTexture = GetFrontTextur(row, 1),
                                 .leafTexture = Teil(row, TTeilArt::Tuer),
                                 .innerTexture = Teil(row, TTeilArt::TuerInnen),
                                 .frontStyle = row.Front(),
                                 .frontColour = row.Farbe(),
                                 .carcassColour = row.Aussenfarbe(),
                                 .handleCode = HandleCode(row.Griff()),
                                 .handleBase = kSpiegelGriffBasis};
    ScratchMesh tuer;
    if (links) {
        MakeSchranktuerLinks(tuer, leaf);
        PlaceAndAppend(mesh, tuer, Place(14, kFachStart, row.Tiefe() + 4, -23.0f));
    } else {
        MakeSchranktuerRechts(tuer, leaf);
        PlaceAndAppend(mesh, tuer, Place(row.Breite() - 14, kFachStart, row.Tiefe2() + 4, 23.0f));
    }
}

}  // namespace

// Builds the carcass from the lowered row, then the cornice, takes the box, and adds the interior
// chosen by the drawer code last. One scratch mesh serves for part after part, and placing a part
// moves the scratch mesh itself, which the side panels and the loop of shelves rely on.
void BuildRegal(TMeshData2& mesh, const TDataElementArrayEntry& original, TBoundingbox& box) {
    MeshClear(mesh);
    const TDataElementArrayEntry row = OhneKranzHoehe(original);
    const std::int32_t W = row.Breite(), H = row.Hoehe(), D = row.Tiefe();
    const TextureId korpus = Teil(row, TTeilArt::Korpus);
    ScratchMesh teil;
    if (W - 32 > 0 && H - kBoden > kFachStart) {
        MakeRueckwand(teil, W - 32, H - kBoden, kFachStart, korpus);
        PlaceAndAppend(mesh, teil, Place(16, 0, 0));
    }
    if (MakeUprightPart(teil, H, D, 16, korpus)) {
        // The left side goes in at the origin before the same mesh is moved across to become the
        // right side; the order cannot be swapped.
        MeshAppend(mesh, teil);
        PlaceAndAppend(mesh, teil, Place(W - 16, 0, 0));
    }
    AppendBox(mesh, W - 32, D, kBoden, korpus, Place(16, H - kBoden, 0));
    AppendBox(mesh, W - 32, D, kBoden, korpus, Place(16, kSockelHoehe, 0));
    if (W - 32 > 0) {
        MakeBlende52(teil, W - 32, D, korpus);
        PlaceAndAppend(mesh, teil, Place(16, 0, 0));
    }
    if (row.Hoehenstufe() == kMitKranz) {
        const TextureId kranz = Teil(row, TTeilArt::Kranz);
        MakeKranzSeite(teil, D, H, kranz, true);
        MeshAppend(mesh, teil);
        PlaceAndAppend(mesh, teil, Place(W - 16, 0, 0));
        if (W - 32 > 0) {
            MakeKranzBlende(teil, W - 32, D, H, kranz);
            MeshAppend(mesh, teil);
        }
    }
    // Taken before the interior is added, so shelves and drawers do not affect the box.
    MeshGetBoundingbox(box, mesh);

    switch (row.Schubkasten()) {
        case 0: {
            // Five shelves divide the space from 74 to the underside of the top board at H - 22
            // into six equal steps, hence H - 96. For H = 2100, n is 334 and the shelves lie at
            // 408, 742, 1076, 1410 and 1744, again 334 below the board at 2078.
            const std::int32_t n = (H - 96) / 6;
            if (n <= 0 || W - 32 <= 0 || GetZubehoerTiefe(row) <= 0) break;
            MeshMakeBox(teil, W - 32, GetZubehoerTiefe(row), kBoden, korpus);
            PlaceAndAppend(mesh, teil, Place(16, kFachStart + n, 4));
            // Each pass moves the shelf a further n up from where the last one left it, so the
            // offset is n and not a multiple of it.
            for (int i = 0; i < 4; ++i) PlaceAndAppend(mesh, teil, Place(0, n, 0));
            break;
        }
        // Both drawer layouts come to 190 of height per drawer: 380 for two, 570 for three.
        case 2:
            RegalSchubkaesten(mesh, row, 380, 2);
            break;
        case 8:
        case 9:
            RegalSchubkaesten(mesh, row, 570, 3);
            break;
        default:
            break;
    }
}

// The mirror board and its hooks are built upright and turned together, then the two carrying bars
// are added in the final position. The board's height comes from HoeheN in hundreds, so 18 gives
// 1800 and a board of 1756, whereas the upper bar follows Hoehe.
void BuildSpiegelDrehbar(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                         TBoundingbox& box) {
    MeshClear(mesh);
    const std::int32_t hoehe = std::int32_t{row.HoeheN()} * 100, breite = std::int32_t{row.BreiteN()} * 100;
    if (MakeUprightPart(mesh, hoehe - 44, row.Breite(), 16, Teil(row, TTeilArt::Korpus)))
        MeshSetGroupTextureUV(mesh, 4, SpiegelTexture);
    // The hook strip needs a fastening rail in the accessory set; coat hooks merely add a flag to
    // it. It sits 200 below the nominal height and is left out when that height is 400 or less.
    if (zub.GetBefestigungsleiste40Count() >= 1) {
        const std::int32_t y = hoehe - 200;
        if (y > 200) {
            const std::uint8_t flags = zub.GetGardrobenhakenCount() >= 1 ? kMitGarderobenhaken : 0;
            ScratchMesh haken;
            MakeGarderobenhaken(haken, row.Breite(), flags);
            PlaceAndAppend(mesh, haken, Place(18, y, breite - 20, 180.0f));
        }
    }
    // Turns everything built so far, so the bars must be appended after this line or they would be
    // turned too.
    MeshTransform(mesh, row.Ausfuehrung() == 4 ? 120 : 20, 30, 340, 90.0f, 0.0f, 0.0f);
    ScratchMesh stange;
    MeshMakeBox(stange, 340, 22, 22, Aluminium());
    PlaceAndAppend(mesh, stange, Place(row.Ausfuehrung() == 3 ? 240 : 0, 8, 320));
    // Starts from the first bar's place, keeping its x and z: the upper bar ends at y = 8 + Hoehe
    // - 22, which is 1786 for a height of 1800.
    PlaceAndAppend(mesh, stange, Place(0, row.Hoehe() - 22, 0));
    MeshGetBoundingbox(box, mesh);
}

// Works like BuildRegal, but with depth D on the left and D2 on the right, so boards, plinth,
// cornice and shelves are slanted parts between the two. The inner decor goes on the faces that
// look into the unit, which is why the group codes differ between left and right side and between
// top and bottom board.
void BuildSchrankAbgeschraegt(TMeshData2& mesh, const TDataElementArrayEntry& original, TBoundingbox& box) {
    MeshClear(mesh);
    const TDataElementArrayEntry row = OhneKranzHoehe(original);
    const std::int32_t W = row.Breite(), H = row.Hoehe(), D = row.Tiefe(), D2 = row.Tiefe2();
    const TextureId korpus = Teil(row, TTeilArt::Korpus), innen = Teil(row, TTeilArt::KorpusInnen);
    ScratchMesh teil;
    if (W - 32 > 0 && H - kBoden > kFachStart) {
        MakeRueckwand(teil, W - 32, H - kBoden, kFachStart, Teil(row, TTeilArt::Rueckwand));
        PlaceAndAppend(mesh, teil, Place(16, 0, 0));
    }
    AppendUpright(mesh, H, D, 16, korpus, Place(0, 0, 0), {{5, innen}});
    AppendUpright(mesh, H, D2, 16, korpus, Place(W - 16, 0, 0), {{4, innen}});
    if (W - 32 > 0 && D > 0 && D2 > 0) {
        MeshMakeTrapezoidBox(teil, D, D2, W - 32, kBoden, korpus);
        MeshSetGroupTextureId(teil, 2, innen);
        PlaceAndAppend(mesh, teil, Place(16, H - kBoden, 0));
        MeshMakeTrapezoidBox(teil, D, D2, W - 32, kBoden, korpus);
        MeshSetGroupTextureId(teil, 1, innen);
        PlaceAndAppend(mesh, teil, Place(16, kSockelHoehe, 0));
        // The last measure is the depth gained from left to right, negative when the right side is
        // the shallower one.
        MakeBlende52Schraeg(teil, W - 32, D - 16, D2 - D, Teil(row, TTeilArt::Sockelblende));
        PlaceAndAppend(mesh, teil, Place(16, 0, 0));
    }
    if (row.Hoehenstufe() == kMitKranz) {
        const TextureId kranz = Teil(row, TTeilArt::Kranz);
        if (W - 32 > 0) {
            MakeKranzBlendeSchraeg(teil, D, D2, W - 32, H, kranz);
            MeshAppend(mesh, teil);
        }
        MakeKranzSeite(teil, D, H, kranz, true);
        MeshAppend(mesh, teil);
        MakeKranzSeite(teil, D2, H, kranz, true);
        PlaceAndAppend(mesh, teil, Place(W - 16, 0, 0));
    }
    // The 4 taken off here is given back by the shift along z below, so the shelf's front edge
    // ends at the usable depth on both sides.
    const std::int32_t t1 = GetZubehoerTiefe(row) - 4, t2 = GetZubehoerTiefe2(row) - 4;
    if (W - 32 > 0 && t1 > 0 && t2 > 0) {
        ScratchMesh fach;
        MeshMakeTrapezoidBox(fach, t1, t2, W - 32, kBoden, Teil(row, TTeilArt::Fachboden));
        MeshTranslate(fach, 0, 0, 4);
        const std::int32_t n = row.HoeheN() > 202 ? 5 : 4;
        for (std::int32_t k = 1; k <= n; ++k) {
            const std::int32_t y = GetRasterHoehe(k, row.HoeheN());
            // Leaves out positions without a raster height and those too near the top board. At H
            // = 2100 the limit is 2048, so the highest possible shelf ends at 2069, below the
            // board's underside at 2078.
            if (y <= 0 || y >= H - kSockelHoehe) continue;
            // Works on a fresh copy, because placing moves the mesh and the raster heights are
            // measured from the origin.
            MeshClear(teil);
            MeshAppend(teil, fach);
            PlaceAndAppend(mesh, teil, Place(16, y, 0));
        }
    }
    // Taken before the door is added, so the box does not change with the door opening.
    MeshGetBoundingbox(box, mesh);
    SchraegTuer(mesh, row);
}

// Copies the counts out of the set, so handing accessories out to the doors counts down the copy
// and leaves the set untouched.
TTuerZubehoerAusgabe TuerZubehoerAusgabeOf(const CZubElement& zub) {
    return {.innenspiegel = zub.GetInnenspiegelCount(),
            .krawattenhalterSchwenk = zub.GetKrawattenhalterschwenkCount()};
}

// Meant to be called once per door with the same `ausgabe`, since each call uses up what it hands
// out. A door 450 or wider leaves the mirror for a later one. With one mirror and two tie holders,
// doors of 500 and 400 get a tie holder alone and then both.
std::uint8_t TakeInnenspiegelKrawattenhalter(std::int32_t tuerBreite, TTuerZubehoerAusgabe& ausgabe) {
    std::uint8_t result = 0;
    if (ausgabe.innenspiegel >= 1 && tuerBreite < 450) {
        result |= kLeafInnerMirror1600;
        --ausgabe.innenspiegel;
    }
    if (ausgabe.krawattenhalterSchwenk >= 1) {
        result |= kLeafTieHolder;
        --ausgabe.krawattenhalterSchwenk;
    }
    return result;
}

}  // namespace kv
