// The services of higher layers that the element layer calls: the main window's updates and questions,
// the mesh and plan-symbol builders, and the chain services of the planning layer. The layer that offers
// one installs it at start-up; until then the least stand-in below answers. Element constructors build
// meshes, so every stand-in is safe before any element, window or builder exists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/catalogue_rows.h"
#include "elements/core/article_list.h"
#include "elements/core/fennor_schrank.h"
#include "elements/core/mesh2d.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "storage/element_ref.h"

namespace kv {

// The accessory list of an element (its subclasses are the series' lists) is defined beside the
// element classes; the builders only pass it on.
class CZubBasis;

// What the 3D builders of a catalogue element read besides the row.
struct ElementMeshArgs {
    const CZubBasis* zub = nullptr;  // the element's accessory list; null for none (the planner's walls)
    float offenheit = 0.0f;          // door opening, -100..100
    bool doorsShown = true;          // the main window's doors-shown flag
    std::uint8_t propertys = 0;      // the element's Propertys byte (distance strips, hinge side)
};

// The shortenings a builder cuts from the row's sizes, in millimetres.
struct MeshCuts {
    std::int32_t tiefenkuerzung = 0;   // depth
    std::int32_t breitenkuerzung = 0;  // width
    std::int32_t hoehenkuerzung = 0;   // height
    std::int32_t sockelkuerzung = 0;   // plinth
};

// The sizes of a Palvo wardrobe panel.
struct PalvoSchrankArgs {
    std::uint8_t regalWangenTyp = 0;  // the panel kind (the Palvo element's TPalvoRegalWange ordinal)
    std::int32_t hoeheRechts = 0;     // height of the panel on the right, mm
    std::int32_t hoehe = 0;           // own height, mm
    std::int32_t breite = 0;          // inner width, mm; 0 for the closing panel
};

// The last call of the BuildElementMesh stand-in (also through the BuildDataElementMesh stand-in), for
// tests of the element classes.
struct ElementMeshCall {
    std::int32_t count = 0;  // calls since the table was reset
    TDataElementArrayEntry row;
    ElementMeshArgs args;
    MeshCuts cuts;                // of a BuildDataElementMesh call; none for a plain one
    std::int32_t griffIndex = 0;  // the handle row of a BuildDataElementMesh call; 0 none
};

// The last call of a series builder stand-in (BuildOlvenaMesh, BuildTolva2Mesh), for tests of the element
// classes: the working row it was given, the accessory list and the door opening.
template <typename Row>
struct SeriesMeshCall {
    std::int32_t count = 0;  // calls since the table was reset
    Row row;
    const CZubBasis* zub = nullptr;
    float offenheit = 0.0f;
};

// The last call of the BuildPalvoSchrank stand-in, for tests of the Palvo element.
struct PalvoSchrankCall {
    std::int32_t count = 0;  // calls since the table was reset
    const TMorvelElement* element = nullptr;
    TDataElementArrayEntry row;
    const CZubBasis* zub = nullptr;
    PalvoSchrankArgs args;
};

// The calls of the Fennor door-front stand-ins (3D and 2D), for tests of the Fennor element.
struct FennorTuerCall {
    std::int32_t count = 0;  // calls since the table was reset
    std::int32_t position = 0;
    TFennorElementSchrank schrank;  // of a 3D call
    bool doorsShown = false;        // of a 3D call
    std::int32_t hoehe = 0;         // of a 3D call
    std::string artikelnummer;      // of a 2D call
    std::int32_t anzahl = 0;        // of a 2D call: the carcass's sub-elements
};

// The last call of the BuildTesk3ArticleMesh stand-in: the row copy (with its Hoehenstufe), the lamps,
// the arguments and the cuts.
struct Tesk3MeshCall {
    std::int32_t count = 0;  // calls since the table was reset
    TTesk3DataEntry row;
    TLampenPos lamps;
    ElementMeshArgs args;
    MeshCuts cuts;
};

struct ElementsHookTable {
    // ---- The main window (stand-ins: no window to update) ------------------------------------------
    // Enables or disables the paint-brush tool.
    std::function<void(bool available)> UpdatePinselVerfuegbar = [](bool) {};
    // Shows the special-size edits of the first marked element.
    std::function<void()> UpdateSpins = [] {};
    // Brings the series menus, the cornice menu and the gallery in line with the first marked element.
    std::function<void()> UpdateList = [] {};
    // Shows the wall distances of the chain of the first marked element.
    std::function<void()> UpdateRestMassAnzeige = [] {};
    // Asks for the number of shelf rails, preset to 2; the stand-in answers the preset.
    std::function<std::int32_t(std::int32_t vollabgeschraegt)> ShowFrage = [](std::int32_t) { return 2; };
    // Re-checks the accessories of an element against its current catalogue row; the stand-in keeps them.
    std::function<void(const TElement& element)> ValidateElementZubehoer = [](const TElement&) {};
    // Draws a new frame at the next tick of the render timer.
    std::function<void()> DoRenderNextFrame = [] {};

    // ---- 3D builders: each stand-in clears the mesh and makes the box the row's sizes (else empty) ---
    // A general catalogue article by its element type. The stand-in builds the landed whole-element
    // meshes (types 1 and 2 the trapezoid body, 21 the corner wardrobe, 139 the cornice panel, 31 the
    // textured wall box), leaves the empty mesh in a box of the row's sizes for every other type, and
    // records the call in `lastElementMesh`.
    std::function<void(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementMeshArgs& args,
                       TBoundingbox& box)>
        BuildElementMesh;
    // The same with the shortenings and the handle row (catalogue index, 0 none) of a catalogue element.
    // The stand-in goes through the BuildElementMesh stand-in and records the cuts and the handle row.
    std::function<void(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementMeshArgs& args,
                       const MeshCuts& cuts, std::int32_t griffIndex, TBoundingbox& box)>
        BuildDataElementMesh;
    // A general catalogue article without shortenings (the Palvo pieces outside the sliding-door line).
    std::function<void(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementMeshArgs& args,
                       TBoundingbox& box)>
        BuildElementMeshDirect;
    // A Fennor door front (1..3) in the fields of the carcass's composition `schrank`, `hoehe` mm high.
    // The stand-in leaves the empty mesh in a thin box of the door's width by the height and records
    // the call in `lastFennorTuerfront`.
    std::function<void(TMeshData2& mesh, TBoundingbox& box, std::int32_t tuerPosition,
                       const TFennorElementSchrank& schrank, const CZubBasis* zub, bool doorsShown,
                       std::int32_t hoehe)>
        BuildFennorTuerfront;
    // A Tesk3-family article with the cornice lamps above it; the list is the Tesk3 list or null. The
    // stand-in leaves the empty mesh in the box the article fills (made-to-measure types: the working
    // row's width in mm; others: the carcass width of the width code less the width cut; the height in
    // cm x 10 less the height cut; the depth in mm less the depth cut; moved down by the plinth cut) and
    // records the call in `lastTesk3Mesh`.
    std::function<void(TMeshData2& mesh, const TTesk3DataEntry& row, const TLampenPos& lamps,
                       const ElementMeshArgs& args, const MeshCuts& cuts, TBoundingbox& box)>
        BuildTesk3ArticleMesh;
    // An Olvena article; the builder keeps the door opening for its door parts. The stand-in leaves the
    // empty mesh in a box of the row's sizes (cm x 10; the placeholder's working row carries its width)
    // and records the call in `lastOlvenaMesh`.
    std::function<void(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box, const CZubBasis* zub,
                       float offenheit)>
        BuildOlvenaMesh;
    // A Tolva2 article; the builder keeps the door opening for its door parts. The stand-in as for Olvena,
    // recorded in `lastTolva2Mesh`.
    std::function<void(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box, const CZubBasis* zub,
                       float offenheit)>
        BuildTolva2Mesh;
    // Rebuilds every piece of the Palvo sliding-door line in the chain of the reference. The stand-in does
    // what the builder does besides geometry (room height, door width and sloped-ceiling reduction of
    // every piece, BuildPalvoElementMeshesOhneGeometrie) and leaves each piece an empty mesh in its box.
    std::function<void(const TElement& element)> BuildPalvoElementMeshes;
    // A Palvo wardrobe panel of `element` (TMorvelElement until the Palvo one); writes back into list `zub`.
    // The stand-in leaves the empty mesh in a box of the row's sizes and records the call in
    // `lastPalvoSchrank`; it writes nothing back (tests set the accessories' polygon ranges themselves).
    std::function<void(TMeshData2& mesh, TMorvelElement& element, const TDataElementArrayEntry& row,
                       CZubBasis& zub, const PalvoSchrankArgs& args, TBoundingbox& box)>
        BuildPalvoSchrank;

    // ---- 2D plan symbols: the stand-ins clear the symbol, so no stale drawing stays ---------------------
    // A general catalogue article; `sonder` marks an element with special requests.
    std::function<void(TMesh2D& symbol, const TDataElementArrayEntry& row, std::int32_t tiefenkuerzung,
                       bool sonder)>
        Mesh2DArticle =
            [](TMesh2D& symbol, const TDataElementArrayEntry&, std::int32_t, bool) { Mesh2DClear(symbol); };
    // A Tesk3-family article with its own article number.
    std::function<void(TMesh2D& symbol, const TTesk3DataEntry& row, std::string_view artikelnummer,
                       bool sonder, std::int32_t tiefenkuerzung, std::int32_t breitenkuerzung)>
        Mesh2DTesk3Article = [](TMesh2D& symbol, const TTesk3DataEntry&, std::string_view, bool, std::int32_t,
                                std::int32_t) { Mesh2DClear(symbol); };
    // An Olvena article.
    std::function<void(TMesh2D& symbol, const TOlvenaDataEntry& row, std::string_view artikelnummer)>
        Mesh2DOlvenaArticle =
            [](TMesh2D& symbol, const TOlvenaDataEntry&, std::string_view) { Mesh2DClear(symbol); };
    // A Tolva2 article.
    std::function<void(TMesh2D& symbol, const TTolva2DataEntry& row, std::string_view artikelnummer)>
        Mesh2DTolva2Article =
            [](TMesh2D& symbol, const TTolva2DataEntry&, std::string_view) { Mesh2DClear(symbol); };
    // A Palvo wardrobe panel with its accessories (the Palvo list, or null; the builder recounts its kinds)
    // and inner width.
    std::function<void(TMesh2D& symbol, const TDataElementArrayEntry& row, std::string_view artikelnummer,
                       CZubBasis* zub, std::int32_t breite)>
        Mesh2DPalvoSchrank = [](TMesh2D& symbol, const TDataElementArrayEntry&, std::string_view, CZubBasis*,
                                std::int32_t) { Mesh2DClear(symbol); };
    // One Fennor door front: its row and article number, its position and the carcass's door count. The
    // stand-in records the call in `lastFennorTuer2D`.
    std::function<void(TMesh2D& symbol, const TDataElementArrayEntry& row, std::string_view artikelnummer,
                       std::int32_t position, std::int32_t anzahl)>
        Mesh2DFennorTuer;
    // An inner wall: one rectangle of that width and depth.
    std::function<void(TMesh2D& symbol, std::int32_t breite, std::int32_t tiefe)> Mesh2DWand =
        [](TMesh2D& symbol, std::int32_t, std::int32_t) { Mesh2DClear(symbol); };

    // ---- Chain services of the planning layer: the stand-ins do nothing or answer the neutral value ---
    // Removes the (sub-)element from its chain; whether the chain became empty. The stand-in removes a
    // sub-element from its parent and leaves chain elements to the chain code (answer: false).
    std::function<bool(TKette& kette, const TElement& element)> KetteRemoveElement;
    // Creates the element object of catalogue row `katalogIndex` with the custom sizes for the place `at`,
    // of the class of the series of the chain that `at` names; the caller stores it. Null for a series
    // without an element class (stand-in: always null).
    std::function<std::unique_ptr<TMorvelElement>(const TElement& at, std::int32_t katalogIndex,
                                                  std::int32_t userBreite, std::int32_t userHoehe)>
        CreateElementByIndex = [](const TElement&, std::int32_t, std::int32_t, std::int32_t) {
            return std::unique_ptr<TMorvelElement>();
        };
    // Places an element of a catalogue row at a position; its reference in `neu`, empty when nothing was
    // placed. The stand-in inserts the element that CreateElementByIndex makes (with the general row's
    // width, asking nothing) at the position, moves the later ones up and renumbers them; nothing in a
    // full chain or at a position beyond the end.
    std::function<void(TKette& kette, std::int32_t katalogIndex, std::int32_t position, TElement& neu,
                       const TElement& weiter, std::int32_t flag)>
        KettePlaceNewElement;
    // Rebuilds the meshes of every element of the chain.
    std::function<void(TKette& kette)> KetteBuildMeshes = [](TKette&) {};
    // The lamps of the cornice pieces above a chain element of chain (koje, kette) (stand-in: none).
    std::function<TLampenPos(std::int32_t koje, std::int32_t kette, const TElement& element)>
        KranzElementLampen = [](std::int32_t, std::int32_t, const TElement&) { return TLampenPos{}; };
    // Empties a lamp set.
    std::function<void(TLampenPos& lampen)> LampenPosClear = [](TLampenPos& lampen) {
        lampen = TLampenPos{};
    };
    // Adds the article lines of the lamps of a chain's cornice. Stand-in: no lines.
    std::function<void(const TKranzObject& kranz, TArticleList& list, TArticleList_FlagSet flags,
                       bool hasError)>
        KranzLampenFillArticleList = [](const TKranzObject&, TArticleList&, TArticleList_FlagSet, bool) {};

    // What the BuildElementMesh stand-in was last called with.
    ElementMeshCall lastElementMesh;
    // What the BuildOlvenaMesh and BuildTolva2Mesh stand-ins were last called with.
    SeriesMeshCall<TOlvenaDataEntry> lastOlvenaMesh;
    SeriesMeshCall<TTolva2DataEntry> lastTolva2Mesh;
    // What the BuildPalvoSchrank stand-in was last called with.
    PalvoSchrankCall lastPalvoSchrank;

    // What the BuildTesk3ArticleMesh stand-in was last called with.
    Tesk3MeshCall lastTesk3Mesh;
    // What the Fennor door-front stand-ins were last called with.
    FennorTuerCall lastFennorTuerfront;
    FennorTuerCall lastFennorTuer2D;

    ElementsHookTable();
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   app/subsystems.cpp: ValidateElementZubehoer
//   elements/wiring/element_classes.cpp: CreateElementByIndex
//   elements/wiring/elements_hook_stand_ins.cpp: lastElementMesh
//   meshbuild/dispatch/element_mesh.cpp: BuildDataElementMesh, BuildElementMesh, BuildElementMeshDirect,
//       BuildFennorTuerfront
//   output/symbols/article_symbol.cpp: Mesh2DArticle, Mesh2DFennorTuer, Mesh2DOlvenaArticle,
//       Mesh2DPalvoSchrank, Mesh2DTesk3Article, Mesh2DTolva2Article, Mesh2DWand
//   planning/chains/plan_slots.cpp: KetteBuildMeshes, KettePlaceNewElement, KetteRemoveElement,
//       LampenPosClear
//   planning/kranz/kranz_lampen.cpp: KranzElementLampen, KranzLampenFillArticleList
//   seriesmesh/dispatch/series_mesh.cpp: BuildOlvenaMesh, BuildPalvoElementMeshes, BuildPalvoSchrank,
//       BuildTesk3ArticleMesh, BuildTolva2Mesh
//   ui/mainwin/main_window.cpp: DoRenderNextFrame, UpdateRestMassAnzeige, UpdateSpins
//   ui/panels/series_controller.cpp: UpdateList, UpdatePinselVerfuegbar
//   ui/view/view_input_controller.cpp: ShowFrage
// (end of the installs)

// The hooks in force.
ElementsHookTable& ElementsHooks();
// Puts every hook back to its stand-in.
void ResetElementsHooks();

}  // namespace kv
