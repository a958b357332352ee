// The frame of the wardrobe body build: the row's adjustments, carcass, cornice and box, the compartment
// records and counters, the drawer block, the road to the layout, then the common end.
#include "cabinet/schrank_element.h"

#include <array>
#include <cstdio>

#include "cabinet/layout_table.h"
#include "cabinet/schrank_bau.h"
#include "cabinet/schrank_stages.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/meshbuild_hooks.h"

namespace kv {

// ---- SchrankBau ----------------------------------------------------------------------------------------

void SchrankBau::At(std::string_view step, std::int32_t item, std::int32_t fach) {
    // The view is kept, not copied, so the text handed in must outlive every Put and LeaveOut that
    // follows; string literals do.
    step_ = step;
    item_ = item;
    fach_ = fach;
}

// Moves the scratch mesh itself and leaves it there, so a second Put without a rebuild starts from
// the last place: its x, y and z are then a further step, and only the recorded box tells where
// the piece stands.
void SchrankBau::Put(float x, float y, float z, std::string_view builder, std::int32_t a, std::int32_t b,
                     std::int32_t c, TextureId texture) {
    MeshTranslateF(scratch, x, y, z);
    if (record) {
        RecordedPiece piece{.step = std::string(step_),
                            .item = item_,
                            .fach = fach_,
                            .builder = std::string(builder),
                            .x = x,
                            .y = y,
                            .z = z,
                            .sizes = {a, b, c},
                            .texture = texture};
        MeshGetBoundingbox(piece.box, scratch);
        record->pieces.push_back(std::move(piece));
    }
    MeshAppend(mesh, scratch);
}

void SchrankBau::LeaveOut(std::string_view step, std::int32_t item) {
    // Without a recorder nothing happens; the mesh is the same either way, since the caller has
    // already skipped the piece.
    if (record) record->leftOut.push_back({std::string(step), item});
}

// Corrects x alone; the scratch mesh is not moved, so the caller still has to Put it at the new x.
// In a room 16..900, a piece with box 0..500 at x 450 would end at 950, so x drops by 50 to 400.
bool SchrankBau::FestInDenRaum(float& x, float links, float rechts) {
    // A tenth of a millimetre: the float places of compartments need not meet to the millimetre.
    constexpr float kSpiel = 0.1f;
    TBoundingbox box;
    MeshGetBoundingbox(box, scratch);
    const float von = box.minX + x, bis = box.maxX + x;
    // Past this test only one of the two shifts can apply: overhanging both faces by more than the
    // play would need a piece wider than the room by twice the play. So von and bis need no update
    // between them.
    if (bis - von > rechts - links + kSpiel) return false;
    if (bis > rechts + kSpiel) x -= bis - rechts;
    if (von < links - kSpiel) x += links - von;
    return true;
}

RecordedPiece* SchrankBau::Last() {
    // Points into the vector of pieces, so it holds only until the next recorded Put, which may
    // move the storage.
    return record && !record->pieces.empty() ? &record->pieces.back() : nullptr;
}

// ---- PieceRecord ---------------------------------------------------------------------------------------

std::vector<RecordedPiece> PieceRecord::Of(const std::string& step, const std::string& builder) const {
    std::vector<RecordedPiece> out;
    // Gives copies in the order of appending; an empty builder matches every piece of the stage.
    for (const RecordedPiece& p : pieces)
        if (p.step == step && (builder.empty() || p.builder == builder)) out.push_back(p);
    return out;
}

std::string PieceRecord::Text() const {
    std::string out = "road " + road + ", layout " + (layout.empty() ? "-" : layout) + ", compartments " +
                      std::to_string(faecher.size()) + "\n";
    // Each snprintf below is bounded by this buffer: a longer line is cut off, not written past
    // the end.
    char line[320];
    for (std::size_t i = 0; i < faecher.size(); ++i) {
        const TSchrankFach& f = faecher[i];
        std::snprintf(line, sizeof line, "fach %zu: x %.1f breite %d boden %d raster %d\n", i + 1,
                      static_cast<double>(f.XLinks), f.Breite, f.Boden, f.RasterNr);
        out += line;
    }
    for (const RecordedPiece& p : pieces) {
        std::snprintf(line, sizeof line,
                      "%-8s item %d fach %d %-24s at (%g, %g, %g) sizes %d %d %d texture %u box x %g..%g y "
                      "%g..%g z %g..%g",
                      p.step.c_str(), p.item, p.fach, p.builder.c_str(), static_cast<double>(p.x),
                      static_cast<double>(p.y), static_cast<double>(p.z), p.sizes[0], p.sizes[1], p.sizes[2],
                      static_cast<unsigned>(p.texture.value), static_cast<double>(p.box.minX),
                      static_cast<double>(p.box.maxX), static_cast<double>(p.box.minY),
                      static_cast<double>(p.box.maxY), static_cast<double>(p.box.minZ),
                      static_cast<double>(p.box.maxZ));
        out += line;
        // The handle stays at -1 unless the door stage sets it, so these fields show up for door
        // leaves only. The line break comes after them to keep one line a piece.
        if (p.handle >= 0) {
            std::snprintf(line, sizeof line, " handle %d set %d block %d", p.handle, p.zubSet, p.blockHoehe);
            out += line;
        }
        out += "\n";
    }
    for (const LeftOutItem& l : leftOut)
        out += "left out: " + l.step + " item " + std::to_string(l.item) + "\n";
    return out;
}

namespace {

// The drawer block of types 29, 30 and 107 by block code: fronts and height; codes above 22 have none.
struct SchubBlock {
    std::int8_t fronten;
    std::int16_t hoehe;
};
// Indexed by the block code itself, with {0, 0} for codes without a block: code 10 gives 4 fronts
// and 730, code 11 none. The size of the table is also the bound tested before the lookup.
constexpr std::array<SchubBlock, 23> kSchubBlockTabelle{{
    {0, 0},   {0, 0},   {2, 600}, {2, 600}, {0, 0}, {0, 0}, {0, 0},   {0, 0},
    {3, 600}, {3, 600}, {4, 730}, {0, 0},   {0, 0}, {0, 0}, {0, 0},   {0, 0},
    {0, 0},   {0, 0},   {4, 730}, {4, 730}, {0, 0}, {0, 0}, {3, 600},
}};

// The default for all compartments of a row. In the top interior only group A reads it, so of
// these series 38, 39 and 69 hang the rail under the shelf at position 1 by it.
bool StangeObenSerie(std::uint8_t serie) {
    return (serie >= 38 && serie <= 45) || serie == 56 || serie == 64 || serie == 65 || serie == 69 ||
           serie == 71 || serie == 77;
}

// The subtraction runs in 32 bits, so it cannot wrap before the result is narrowed to the row's
// 16-bit field.
std::int16_t Minus(std::int32_t value, std::int32_t by) {
    return CheckedNarrow<std::int16_t>(value - by);
}

// The adjustments of the builder's copy: cornice height, the framed model, the shortened depth.
void AnpassenZeile(SchrankBau& bau) {
    TDataElementArrayEntry& r = bau.row;
    // Cornice and frame come off one after the other: a framed row 2360 high and 3000 wide with a
    // cornice leaves a carcass of 2284 by 2918. The frame adds 35 + 41 in height and 82 in width
    // again, which gives 2360 by 3000.
    if (r.Hoehenstufe() == 1) r.SetHoehe(Minus(r.Hoehe(), 35));
    if (r.Artikelname() == 27 && r.Beschreibung() == 58) {
        r.SetHoehe(Minus(r.Hoehe(), 41));
        r.SetBreite(Minus(r.Breite(), 82));
        bau.rahmen = true;
    }
    const std::uint8_t s = r.Modellreihe();
    if (r.Artikelname() == 68 && (s == 29 || s == 30 || s == 65 || s == 71)) {
        r.SetTiefe(Minus(r.Tiefe(), 32));
        r.SetTiefe2(Minus(r.Tiefe2(), 32));
    }
}

void BaueKorpus(SchrankBau& bau) {
    const TDataElementArrayEntry& r = bau.row;
    const std::int32_t w = bau.W(), h = bau.H(), d = bau.D();
    const TextureId korpus = GetTeilMaterial(r, TTeilArt::Korpus);
    const TextureId innen = GetTeilMaterial(r, TTeilArt::KorpusInnen);
    bau.At("Korpus");

    const TextureId rueckwand = GetTeilMaterial(r, TTeilArt::Rueckwand);
    // The panel fills the space between the two 16 sides, from the top of the bottom board to the
    // underside of the top board: at h 2360 that is 74 to 2338. The builder takes both heights,
    // the record their difference, 2264.
    if (HatGroesse(w - 32, h - 22 - kBodenStart)) {
        MakeRueckwand(bau.scratch, w - 32, h - 22, kBodenStart, rueckwand);
        bau.Put(16, 0, 0, "MakeRueckwand", w - 32, h - 22 - kBodenStart, 4, rueckwand);
    }

    if (HatGroesse(h, d - 16)) {
        MeshMakeBoxUpright(bau.scratch, h, d - 16, 16, korpus);
        // The inner material goes on a different code for each side, 5 on the left and 4 on the
        // right, because their inner faces look opposite ways.
        MeshSetTextureByCode(bau.scratch, 5, innen);
        bau.Put(0, 0, 0, "MeshMakeBoxUpright", 16, h, d - 16, korpus);
    }
    // The sides normally end 16 short of the top and bottom boards, 584 at a depth of 600; with
    // door kind 3 and 12 doors the right one runs the full depth.
    const std::int32_t rechtsTief = (r.TuerenArt() == 3 && r.TuerenAnzahl() == 12) ? d : d - 16;
    if (HatGroesse(h, rechtsTief)) {
        MeshMakeBoxUpright(bau.scratch, h, rechtsTief, 16, korpus);
        MeshSetTextureByCode(bau.scratch, 4, innen);
        bau.Put(static_cast<float>(w - 16), 0, 0, "MeshMakeBoxUpright", 16, h, rechtsTief, korpus);
    }
    if (HatGroesse(w - 32, d)) {
        MeshMakeBox(bau.scratch, w - 32, d, 22, korpus);
        MeshSetGroupTextureId(bau.scratch, 2, innen);
        bau.Put(16, static_cast<float>(h - 22), 0, "MeshMakeBox", w - 32, 22, d, korpus);
        // Built anew because the Put above left the scratch board moved up and its other face in
        // the inner material. At 52 and 22 thick, this board ends at 74, which is kBodenStart; the
        // three numbers must change together.
        MeshMakeBox(bau.scratch, w - 32, d, 22, korpus);
        MeshSetGroupTextureId(bau.scratch, 1, innen);
        bau.Put(16, 52, 0, "MeshMakeBox", w - 32, 22, d, korpus);
        const TextureId blende = GetTeilMaterial(r, TTeilArt::Sockelblende);
        MakeBlende52(bau.scratch, w - 32, d, blende);
        bau.Put(16, 0, 0, "MakeBlende52", w - 32, 52, 16, blende);
    }
}

void BaueKranz(SchrankBau& bau) {
    const std::int32_t w = bau.W(), h = bau.H(), d = bau.D();
    const TextureId kranz = GetTeilMaterial(bau.row, TTeilArt::Kranz);
    bau.At("Kranz");
    if (HatGroesse(d + 55)) {
        MakeKranzSeite(bau.scratch, d, h, kranz, true);
        bau.Put(0, 0, 0, "MakeKranzSeite", 16, 35, d + 55, kranz);
        // The same side again, not rebuilt: the first Put moved it by nothing, so w - 16 is its
        // full offset.
        bau.Put(static_cast<float>(w - 16), 0, 0, "MakeKranzSeite", 16, 35, d + 55, kranz);
    }
    if (HatGroesse(w - 32)) {
        MakeKranzBlende(bau.scratch, w - 32, d, h, kranz);
        bau.Put(0, 0, 0, "MakeKranzBlende", w - 32, 35, 75, kranz);
    }
}

void BereiteFaecherVor(SchrankBau& bau) {
    const bool oben = StangeObenSerie(bau.row.Modellreihe());
    // All records are reset, not just those a layout will use, as FachAnzahl is not known yet.
    for (std::int32_t i = 1; i <= kFachMax; ++i) {
        bau.Faecher[i] = TSchrankFach{};
        bau.Faecher[i].StangeOben = oben;
    }
    bau.FachAnzahl = 0;
    bau.FachbodenAnzahl = bau.zub.GetFachboedenCount();
    bau.StangenAnzahl = bau.zub.GetKleiderStangenCount();
    bau.ZusatzStangen = 0;
    bau.ZusatzBoeden = 0;

    const std::uint8_t typ = bau.row.Artikelname(), code = bau.row.Schubkasten();
    if ((typ == 29 || typ == 30 || typ == 107) && code < kSchubBlockTabelle.size()) {
        // The block members are set only in these branches; for other types and codes they keep
        // the 0 they start with, meaning no block.
        bau.SchubBlockAnzahl = kSchubBlockTabelle[code].fronten;
        bau.SchubBlockHoehe = kSchubBlockTabelle[code].hoehe;
    } else if (typ == 47 && code >= 4 && code <= 7) {
        bau.SchubBlockAnzahl = 2;
        bau.SchubBlockHoehe = 365;
    } else if (typ == 47 && (code == 12 || code == 13)) {
        bau.SchubBlockAnzahl = 4;
        bau.SchubBlockHoehe = 730;
    }

    bau.Schub50Anzahl = 0;
    for (std::int32_t n = 1; n <= bau.zub.GetSchubkaestenCount(); ++n) {
        const std::int32_t id = bau.zub.GetSchubkaestenID(n);
        // An ID of 0 names no accessory row and must not reach the table.
        if (id == 0) continue;
        const std::int32_t breiteN = DataZubArray[id].BreiteN();
        if (breiteN == 45 || breiteN == 50) ++bau.Schub50Anzahl;
    }
}

// Fills the compartment records before anything is built, since the stages after it work from
// them. A layout with its own routine replaces the common fill, but still gets its middle sides
// and fixed parts first.
void RunLayout(SchrankBau& bau, const Layout& layout) {
    const FachSatz satz = layout.faecher(bau.W());
    bau.FachAnzahl = satz.anzahl;
    for (std::int32_t i = 1; i <= satz.anzahl; ++i) {
        // The layout's array counts from 0, the records from 1: for option 23, entry 1 gives
        // compartment 2 its x of 916 and width of 434.
        const FachMass& mass = satz.faecher[static_cast<std::size_t>(i - 1)];
        TSchrankFach& f = bau.Faecher[i];
        f.XLinks = mass.xLinks;
        f.Breite = mass.breite;
        f.Boden = mass.boden;
        // Can only raise the flag: a compartment that has it from the series keeps it.
        if (mass.stangeOben) f.StangeOben = true;
    }
    MittelSeitenBauen(bau, layout);
    FesteTeileBauen(bau, layout);
    if (layout.eigen)
        layout.eigen(bau, layout);
    else
        FillFaecher(bau, layout, layout.fill);
}

}  // namespace

namespace {

// The build, with the layout the road chooses or, for the fill engine's tests, one given.
void Bauen(TMeshData2& mesh, const TDataElementArrayEntry& row, CZubElement& zub, TBoundingbox& box,
           PieceRecord* record, const Layout* gegeben) {
    SchrankBau bau(mesh, row, zub, record);
    // Read from the caller's row; the height the cornice stands on is taken from the adjusted
    // copy.
    const bool kranz = row.Hoehenstufe() == 1;
    AnpassenZeile(bau);

    // The back panel, the first piece, is built in the element's mesh itself and so starts it afresh.
    MeshClear(mesh);
    BaueKorpus(bau);
    if (kranz) BaueKranz(bau);

    // Taken here on purpose of order: the box covers carcass and cornice, and interior, doors,
    // frame and lighting appended later do not enlarge it.
    MeshGetBoundingbox(box, mesh);
    const std::uint8_t s = bau.row.Modellreihe();
    // Gives series 29 and 30 back in the box the 32 taken off their depth; the mesh stays at the
    // shortened depth.
    if (bau.row.Artikelname() == 68 && (s == 29 || s == 30)) box.maxZ += 32.0f;

    BereiteFaecherVor(bau);

    // Worked out even when a layout is given, because the record names the road in both cases.
    const LayoutFamilie familie = WegFamilie(bau.row);
    const Layout* layout = gegeben ? gegeben : LayoutOf(familie, bau.row);
    // Compares the adjusted width, so a framed row of 3000 is tested as 2918. A row too narrow is
    // still built: FachAnzahl stays 0 and the common end lays its default interior over the whole
    // width.
    if (layout && bau.W() < layout->mindestW) layout = nullptr;
    if (record) {
        record->road = std::string(FamilienName(familie));
        record->layout = layout ? std::string(layout->name) : std::string();
    }
    if (layout) RunLayout(bau, *layout);

    SchrankAbschluss(bau);

    // Copied last, so that the records show the floor cursors and flags as the build left them.
    // Entries are appended, so a recorder used twice would hold both builds.
    if (record)
        for (std::int32_t i = 1; i <= bau.FachAnzahl; ++i) record->faecher.push_back(bau.Faecher[i]);
}

}  // namespace

void BuildSchrankElement(TMeshData2& mesh, const TDataElementArrayEntry& row, CZubElement& zub,
                         TBoundingbox& box, PieceRecord* record) {
    Bauen(mesh, row, zub, box, record, nullptr);
}

// A given layout skips the choice by option but not the minimum width, so it too can be dropped.
void BuildSchrankElementMit(TMeshData2& mesh, const TDataElementArrayEntry& row, CZubElement& zub,
                            TBoundingbox& box, PieceRecord* record, const Layout& layout) {
    Bauen(mesh, row, zub, box, record, &layout);
}

void RegisterCabinetBodyBuilder() {
    // The hook's signature has no recorder, so builds that come through it record nothing.
    MeshbuildHooks().BuildSchrankElement = [](TMeshData2& mesh, const TDataElementArrayEntry& row,
                                              CZubElement& zub, TBoundingbox& box) {
        BuildSchrankElement(mesh, row, zub, box);
    };
}

}  // namespace kv
