// The inner walls of the room as chain elements.
#include "elements/core/planner_intern_element.h"

#include <algorithm>

#include "base/sys.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/plan_record.h"
#include "mesh/core/scratch_mesh.h"

namespace kv {

namespace {

constexpr std::string_view kUnbekanntesObject =
    "UPlannerIntern.TPlannerInternElement.BuildMeshes: Unbekanntes Object";
constexpr std::string_view kWandZuGross =
    "UPlannerIntern.TPlannerInternElement.BuildMeshes: Wand passt nicht in die Masse eines Artikels";

constexpr std::uint8_t kArtikelnameWand = 31;

// The room a wall of slot `koje` is made from: its own slot's, as every room is built in turn whichever
// slot is shown; the current slot's for an element that stands in none.
const TRaum& RaumDerKoje(std::int32_t koje) {
    return Kojen.Koje[koje >= 1 && koje <= 3 ? koje : Kojen.Aktuell].Raum;
}

bool IsWall(std::int32_t object) {
    return object == TPIOWand1 || object == TPIOWand2;
}

// The row's sizes are 16-bit: a wall that does not fit would wrap into one of the wrong size, so it is
// drawn as large as a row can say (or empty, when the distances overlap), with one log line.
std::int16_t RowSize(std::int64_t mm, bool& clamped) {
    const std::int64_t fitted = std::clamp<std::int64_t>(mm, 0, 32767);
    clamped = clamped || fitted != mm;
    return static_cast<std::int16_t>(fitted);
}

}  // namespace

bool IstTrennwand(const TMorvelElement& element) {
    return element.Modellreihe == TMRPlannerIntern;
}

T3DObject GetPosition(std::int32_t object, std::int32_t koje) {
    T3DObject pose;
    if (!IsWall(object)) return pose;
    const TRaum& raum = RaumDerKoje(koje);
    const TTrennwandFlaeche flaeche = TrennwandFlaeche(raum, raum.Trennwaende[object]);
    pose.Coord.x = static_cast<float>(flaeche.x1);
    pose.Coord.z = static_cast<float>(flaeche.z1);
    return pose;
}

TPlannerInternElement::TPlannerInternElement(std::int32_t object, const TElement& ownPos)
    : TMorvelElement(object, TMRPlannerIntern, ownPos) {}

void TPlannerInternElement::BuildMeshes() {
    const MeshBuildScope bau(ElementMesh.get());
    TMorvelElement::BuildMeshes();
    if (!IsWall(indexID)) {
        SysLog(Sys, kUnbekanntesObject);
        MeshClear(*ElementMesh);
        Mesh2DClear(*Element2DMesh);
        BoundingboxClear(BBoxMesh);
        return;
    }
    const TRaum& raum = RaumDerKoje(ownPosition.Koje);
    const TTrennwandFlaeche flaeche = TrennwandFlaeche(raum, raum.Trennwaende[indexID]);
    TDataElementArrayEntry row{};
    row.SetModellreihe(TMRPlannerIntern);
    row.SetArtikelname(kArtikelnameWand);
    bool clamped = false;
    row.SetBreite(RowSize(flaeche.x2 - flaeche.x1, clamped));
    row.SetTiefe(RowSize(flaeche.z2 - flaeche.z1, clamped));
    row.SetHoehe(RowSize(raum.HEIGHT, clamped));
    row.SetTextur(static_cast<std::uint16_t>(std::clamp<std::int32_t>(raum.WandTextur, 0, 0xFFFF)));
    if (clamped) SysLog(Sys, kWandZuGross);
    ElementsHooks().Mesh2DWand(*Element2DMesh, row.Breite(), row.Tiefe());
    ElementMeshArgs args;
    args.zub = nullptr;
    args.offenheit = 0.0F;
    ElementsHooks().BuildElementMesh(*ElementMesh, row, args, BBoxMesh);
}

}  // namespace kv
