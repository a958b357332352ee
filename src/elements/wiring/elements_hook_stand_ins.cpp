// The element layer's hook table in force and its stand-ins (the table's constructor), which call
// the families.
#include "elements/core/elements_hooks.h"

#include "base/checked.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/zub_basis.h"
#include "elements/fennor/fennor_element.h"
#include "elements/palvo/palvo_line.h"
#include "elements/tesk3/tesk3_element.h"
#include "mesh/bodies/element_meshes.h"
#include "mesh/core/bounding_box.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

// The depth of the box the Fennor door-front stand-in leaves, mm.
constexpr std::int32_t kFennorTuerStaerke = 16;

// What a builder stand-in leaves: an empty mesh in a box of the article's sizes (mm), so that an element
// built while the builders of the higher layers are not installed still has its footprint for positions
// and collisions.
void EmptyMeshInBox(TMeshData2& mesh, TBoundingbox& box, std::int32_t breite, std::int32_t hoehe,
                    std::int32_t tiefe) {
    // Both are cleared first, so nothing of an earlier build survives. Only the three upper limits
    // are set below; the lower ones stay as BoundingboxClear leaves them.
    MeshClear(mesh);
    BoundingboxClear(box);
    box.maxX = static_cast<float>(breite);
    box.maxY = static_cast<float>(hoehe);
    box.maxZ = static_cast<float>(tiefe);
}

// For rows whose sizes are already in mm, so no factor is applied here.
void EmptyMeshInBox(TMeshData2& mesh, TBoundingbox& box, const TDataElementArrayEntry& row) {
    EmptyMeshInBox(mesh, box, row.Breite(), row.Hoehe(), row.Tiefe());
}

// The box a Tesk3 article fills, so that the sizes read back from it mean something. The rows keep their
// sizes in cm where no millimetre value is given.
void BuildTesk3Box(TMeshData2& mesh, const TTesk3DataEntry& row, const MeshCuts& cuts, TBoundingbox& box) {
    // A custom article with a width of its own keeps it uncut: breitenkuerzung is subtracted only
    // from the width looked up for the nominal size. The height and depth cuts below apply in both
    // cases.
    const std::int32_t breite = kTesk3CustomArten.Contains(row.Artikelname()) && row.Breite() != 0
                                    ? row.Breite()
                                    : CheckedSub(GetWidthDimension(row.BreiteN(), 14), cuts.breitenkuerzung);
    // A depth of 0 means that no mm value is given, so the nominal one counts times ten: TiefeN 60
    // gives 600, and a tiefenkuerzung of 50 then leaves 550.
    const std::int32_t tiefe = row.Tiefe() != 0 ? row.Tiefe() : CheckedMul<std::int32_t>(row.TiefeN(), 10);
    EmptyMeshInBox(mesh, box, breite,
                   CheckedSub(CheckedMul<std::int32_t>(row.HoeheN(), 10), cuts.hoehenkuerzung),
                   CheckedSub(tiefe, cuts.tiefenkuerzung));
    // The plinth cut moves the box down without changing its size: with HoeheN 200, a height cut
    // of 100 and a plinth cut of 80, the top goes from 1900 to 1820.
    BoundingboxTranslate(box, 0.0f, static_cast<float>(-cuts.sockelkuerzung), 0.0f);
}

// A template because the Olvena and Tolva2 rows are separate types that share only the names of
// their nominal size getters. Sizes of 80, 200 and 60 become a box of 800 by 2000 by 600.
template <typename Row>
void EmptyMeshInNominalBox(TMeshData2& mesh, TBoundingbox& box, const Row& row) {
    EmptyMeshInBox(mesh, box, row.BreiteN() * 10, row.HoeheN() * 10, row.TiefeN() * 10);
}

template <typename Row>
void RecordSeriesMesh(SeriesMeshCall<Row>& call, const Row& row, const CZubBasis* zub, float offenheit) {
    // The right side is built from the old count before the assignment replaces the whole record,
    // so the count keeps running while the other fields describe the latest call.
    call = {call.count + 1, row, zub, offenheit};
}

// The whole-element meshes the mesh layer below can build, by the row's element type; the others keep the
// footprint.
void BuildLandedElementMesh(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementMeshArgs& args,
                            TBoundingbox& box) {
    // Recorded before anything is built, so the early returns below are counted too. The empty
    // cuts and the 0 are filled in afterwards by the BuildDataElementMesh hook, which has those
    // values.
    ElementsHooks().lastElementMesh = {ElementsHooks().lastElementMesh.count + 1, row, args, {}, 0};
    MeshClear(mesh);
    BoundingboxClear(box);
    // The door state goes into the shared build context, since the builders below are not handed
    // it as arguments. It must be set before the switch, and it stays set after the return.
    CurrentBuild().doorOpening = args.offenheit;
    CurrentBuild().doorsShown = args.doorsShown;
    // The builders read lighting from the catalogue list; any other list (or none) has no lamps.
    const FixedAccessories none;
    // The cast gives null for a missing list as well as for one of another type, and both fall
    // back to none. The reference may point at that local object, so it must not outlive this
    // call.
    const auto* source = dynamic_cast<const AccessorySource*>(args.zub);
    const AccessorySource& zub = source ? *source : none;
    // Each built case fills the box itself and returns; a new case without its return would run on
    // into the next one and end with the wrong mesh or box.
    switch (row.Artikelname()) {
        case 1:
        case 2:
            BuildTrapezkorpus(mesh, row, zub, box);
            return;
        case 21:
            BuildEckschrank(mesh, row, zub, args.propertys, box);
            return;
        case 31:
            // The inner wall: an upright board, its thickness the row's width.
            MeshMakeBoxUpright(mesh, row.Hoehe(), row.Tiefe(), row.Breite(), TextureId(row.Textur()));
            // No builder fills the box in this case, so it is measured from the finished board.
            // Without this step it would stay cleared.
            MeshGetBoundingbox(box, mesh);
            return;
        case 139:
            BuildKranzblende(mesh, row, args.propertys, box);
            return;
        default:
            EmptyMeshInBox(mesh, box, row);
    }
}

// Inserts without asking for a width: the chain code's placement comes with the planning layer.
void PlaceNewElementStandIn(TKette& kette, std::int32_t katalogIndex, std::int32_t position, TElement& neu,
                            const TElement&, std::int32_t) {
    // Cleared first, so that each early return below leaves an empty address, the sign that
    // nothing was placed.
    ElementClear(neu);
    // Places count from 1, and the one after the last appends: a chain of 3 accepts positions 1 to
    // 4. A chain of 50 is full.
    if (kette.ElementCount >= 50 || position < 1 || position > kette.ElementCount + 1) return;
    TElement at;
    ElementSet(at, kette.KojeNr, kette.KettenNr, position, 0, 0);
    const std::int32_t breite =
        DataElementArray.HasRow(katalogIndex) ? DataElementArray[katalogIndex].Breite() : 0;
    // Created before the chain is touched, so a failed creation leaves the order and the count as
    // they were. An index without a row still gets here, with width 0.
    std::unique_ptr<TMorvelElement> element =
        ElementsHooks().CreateElementByIndex(at, katalogIndex, breite, 0);
    if (!element) return;
    // Runs from the end so that no element is overwritten before it has moved. With 4 elements and
    // position 2, 4 goes to 5, 3 to 4 and 2 to 3, which frees place 2. Each moved element learns
    // its new number at once; places 1 to ElementCount must therefore hold an element.
    for (std::int32_t p = kette.ElementCount; p >= position; --p) {
        kette.Elements[p + 1] = std::move(kette.Elements[p]);
        kette.Elements[p + 1]->SetOwnPosition(p + 1);
    }
    element->ownPosition = at;
    kette.Elements[position] = std::move(element);
    ++kette.ElementCount;
    // Called only when the chain already has its new order and count.
    MarkedListAdjustAfterInsert(at);
    neu = at;
}

}  // namespace

// The lambdas look up ElementsHooks() only when they are called. The constructor itself must not
// do so, because it runs while that function's static table is still being initialised.
ElementsHookTable::ElementsHookTable() {
    BuildElementMesh = BuildLandedElementMesh;
    BuildDataElementMesh = [](TMeshData2& mesh, const TDataElementArrayEntry& row,
                              const ElementMeshArgs& args, const MeshCuts& cuts, std::int32_t griffIndex,
                              TBoundingbox& box) {
        // The inner call rewrites the whole record, so the cuts and the handle index can only be
        // added after it. They are recorded but do not change the mesh here.
        BuildLandedElementMesh(mesh, row, args, box);
        ElementsHooks().lastElementMesh.cuts = cuts;
        ElementsHooks().lastElementMesh.griffIndex = griffIndex;
    };
    // Copies the value held now: a builder installed later in BuildElementMesh does not reach this
    // hook by itself.
    BuildElementMeshDirect = BuildElementMesh;
    BuildFennorTuerfront = [](TMeshData2& mesh, TBoundingbox& box, std::int32_t position,
                              const TFennorElementSchrank& schrank, const CZubBasis*, bool doorsShown,
                              std::int32_t hoehe) {
        FennorTuerCall& call = ElementsHooks().lastFennorTuerfront;
        call = {call.count + 1, position, schrank, doorsShown, hoehe, {}, 0};
        EmptyMeshInBox(mesh, box, FennorTuerBreite(position, schrank.Breite), hoehe, kFennorTuerStaerke);
    };
    // Only records the call and leaves an empty symbol. The fields that belong to the 3D front get
    // neutral values, and the article number is turned into a string of its own because a view
    // does not keep its text alive.
    Mesh2DFennorTuer = [](TMesh2D& symbol, const TDataElementArrayEntry&, std::string_view artikelnummer,
                          std::int32_t position, std::int32_t anzahl) {
        FennorTuerCall& call = ElementsHooks().lastFennorTuer2D;
        call = {call.count + 1, position, {}, false, 0, std::string(artikelnummer), anzahl};
        Mesh2DClear(symbol);
    };
    BuildTesk3ArticleMesh = [](TMeshData2& mesh, const TTesk3DataEntry& row, const TLampenPos& lamps,
                               const ElementMeshArgs& args, const MeshCuts& cuts, TBoundingbox& box) {
        Tesk3MeshCall& call = ElementsHooks().lastTesk3Mesh;
        call = {call.count + 1, row, lamps, args, cuts};
        BuildTesk3Box(mesh, row, cuts, box);
        MeshMakeStandInBox(mesh, box, ColourTexture(row.Aussenfarbe()));
    };
    BuildOlvenaMesh = [](TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box,
                         const CZubBasis* zub, float offenheit) {
        RecordSeriesMesh(ElementsHooks().lastOlvenaMesh, row, zub, offenheit);
        EmptyMeshInNominalBox(mesh, box, row);
        MeshMakeStandInBox(mesh, box, ColourTexture(row.Aussenfarbe()));
    };
    BuildTolva2Mesh = [](TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                         const CZubBasis* zub, float offenheit) {
        RecordSeriesMesh(ElementsHooks().lastTolva2Mesh, row, zub, offenheit);
        EmptyMeshInNominalBox(mesh, box, row);
        MeshMakeStandInBox(mesh, box, ColourTexture(row.Aussenfarbe()));
    };
    BuildPalvoElementMeshes = BuildPalvoElementMeshesOhneGeometrie;
    BuildPalvoSchrank = [](TMeshData2& mesh, TMorvelElement& element, const TDataElementArrayEntry& row,
                           CZubBasis& zub, const PalvoSchrankArgs& args, TBoundingbox& box) {
        PalvoSchrankCall& call = ElementsHooks().lastPalvoSchrank;
        call = {call.count + 1, &element, row, &zub, args};
        EmptyMeshInBox(mesh, box, row);
        MeshMakeStandInBox(mesh, box, ColourTexture(row.Aussenfarbe()));
    };
    KettePlaceNewElement = PlaceNewElementStandIn;
    // Handles sub-elements only; an address with Sub 0 is left alone. ElementHolder gives the
    // parent's address and puts the sub-element's number into n, and a number beyond the parent's
    // count removes nothing. The answer is false on each path, also after a removal.
    KetteRemoveElement = [](TKette&, const TElement& element) {
        if (element.Sub == 0) return false;
        std::int32_t n = 0;
        TMorvelElement* parent = GetElementObject(ElementHolder(element, n));
        if (parent && n <= parent->SubElementCount) parent->RemoveSubElement(n);
        return false;
    };
}

ElementsHookTable& ElementsHooks() {
    // Built at the first call, so it is ready however early a caller comes, and shared by all
    // callers afterwards.
    static ElementsHookTable hooks;
    return hooks;
}

void ResetElementsHooks() {
    // A fresh table discards the installed builders and also the recorded calls with their counts.
    ElementsHooks() = ElementsHookTable{};
}

}  // namespace kv
