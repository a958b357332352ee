// The rules the plan record keeps after every operation.
#include "support/plan_invariants.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "elements/core/element_ref_ops.h"
#include "elements/core/plan_record.h"
#include "planning/file/planer_undo.h"
#include "support/planning_fake.h"

namespace kv::test {

namespace {

// Checks the plan record and the undo ring without changing them, gathering each broken rule as a
// line of text instead of stopping at the first. The three public checks each fill their own
// Findings and turn it into an assertion result, a success when nothing was added.
// PlanInvariantsHold goes from slots to chains to elements and cornices, and tests a count's range
// before looping up to it. PartitionWallsStandAsTyped uses the element counts as they are, so it
// belongs after PlanInvariantsHold has passed.
class Findings {
public:
    // Streams the parts in order by a fold over <<. A uint8_t would print as a character, so a
    // caller must cast it to int first.
    template <typename... Parts>
    void Add(const Parts&... parts) {
        (text_ << ... << parts) << "\n";
        ++count_;
    }
    ::testing::AssertionResult Result() const {
        if (count_ == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << count_ << " rule(s) broken:\n" << text_.str();
    }

private:
    std::ostringstream text_;
    int count_ = 0;
};

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

void CheckLampen(const TLampenPos& lampen, const std::string& where, Findings& findings) {
    if (!InRange(lampen.Anzahl, 0, kMaxLampenPos))
        findings.Add(where, " holds ", lampen.Anzahl, " lamp positions");
}

void CheckKranz(const TKette& kette, const std::string& chain, Findings& findings) {
    const TKranzObject& kranz = kette.Kranz;
    // Compared with the chain's own numbers, not with its place; CheckKette compares those with
    // the place. A misnumbered chain whose cornice agrees with it thus gives one finding, not two.
    if (kranz.KojeNr != kette.KojeNr || kranz.KettenNr != kette.KettenNr)
        findings.Add(chain, ": cornice bound to (", kranz.KojeNr, ",", kranz.KettenNr, ")");
    // A section count out of range is reported and the sections are skipped, because the loop
    // would otherwise read past the last one.
    if (!InRange(kranz.Teile.Anzahl, 0, kMaxKranzTeile)) {
        findings.Add(chain, ": ", kranz.Teile.Anzahl, " cornice sections");
    } else {
        for (std::int32_t n = 1; n <= kranz.Teile.Anzahl; ++n) {
            const std::string section = chain + " cornice section " + std::to_string(n);
            CheckLampen(kranz.Teile.Teil[n].LampenPositionen, section + " positions", findings);
            CheckLampen(kranz.Teile.Teil[n].Lampen, section + " lamps", findings);
        }
    }
    if (!InRange(kranz.Schraenke.Anzahl, 0, kMaxKranzSchraenke)) {
        findings.Add(chain, ": ", kranz.Schraenke.Anzahl, " cornice cabinets");
    } else {
        for (std::int32_t n = 1; n <= kranz.Schraenke.Anzahl; ++n)
            if (!InRange(kranz.Schraenke.Schrank[n].LampenAnzahl, 0, kMaxSchrankLampen))
                findings.Add(chain, " cornice cabinet ", n, ": ", kranz.Schraenke.Schrank[n].LampenAnzahl,
                             " lamps");
    }
}

void CheckKette(const TKette& kette, long koje, long index, Findings& findings) {
    const std::string chain = "chain (" + std::to_string(koje) + "," + std::to_string(index) + ")";
    if (!kette.used) {
        // For an unused chain only the elements matter; its numbers and count may hold anything.
        for (long n = 1; n <= 50; ++n)
            if (kette.Elements[n]) findings.Add(chain, " is unused but holds an element at ", n);
        return;
    }
    if (kette.KettenNr != index || kette.KojeNr != koje)
        findings.Add(chain, " is numbered (", kette.KojeNr, ",", kette.KettenNr, ")");
    // Ends the check of this chain, cornice included: a wrong count says nothing about which
    // places should be filled, and would add a finding for place after place.
    if (!InRange(kette.ElementCount, 0, 50)) {
        findings.Add(chain, " counts ", kette.ElementCount, " elements");
        return;
    }
    // Visits all 50 places, not just those counted. With a count of 3, places 1 to 3 must be
    // filled and 4 to 50 empty.
    for (std::int32_t n = 1; n <= 50; ++n) {
        const TMorvelElement* element = kette.Elements[n].get();
        if (n > kette.ElementCount) {
            if (element) findings.Add(chain, " holds an element at ", n, " beyond its count");
            continue;
        }
        if (!element) {
            findings.Add(chain, " misses its element at ", n);
            continue;
        }
        // An element directly in a chain has 0 for both sub levels. Its sub-elements are not
        // visited here.
        const TElement& own = element->ownPosition;
        if (own.Koje != koje || own.Kette != index || own.Pos != n || own.Sub != 0 || own.SubSub != 0)
            findings.Add(chain, " element ", n, " calls itself (", int(own.Koje), ",", int(own.Kette), ",",
                         int(own.Pos), ",", int(own.Sub), ",", int(own.SubSub), ")");
    }
    CheckKranz(kette, chain, findings);
}

}  // namespace

::testing::AssertionResult PlanInvariantsHold() {
    Findings findings;
    if (!InRange(Kojen.Anzahl, 1, 3)) findings.Add(int(Kojen.Anzahl), " plan slots in use");
    // With no slot in use the range 1..0 is empty, so the current slot is reported too, whatever
    // its value.
    if (!InRange(Kojen.Aktuell, 1, Kojen.Anzahl)) findings.Add("current plan slot ", int(Kojen.Aktuell));
    for (long koje = 1; koje <= 3; ++koje) {
        const TKoje& slot = Kojen.Koje[koje];
        if (slot.Nummer != koje) findings.Add("plan slot ", koje, " is numbered ", int(slot.Nummer));
        // Slots beyond the number in use are held to the same rules.
        for (long kette = 1; kette <= 50; ++kette) CheckKette(slot.Ketten[kette], koje, kette, findings);
    }
    return findings.Result();
}

::testing::AssertionResult PartitionWallsStandAsTyped() {
    Findings findings;
    for (std::int32_t koje = 1; koje <= Kojen.Anzahl; ++koje) {
        const TKoje& slot = Kojen.Koje[koje];
        const TRaum& room = slot.Raum;
        // present counts the walls in the room record, found the wall elements in the slot's
        // chains. Comparing them at the end catches an element that no wall names: wall 2 released
        // but its element left behind gives 1 present and 2 found.
        std::int32_t present = 0, found = 0;
        for (const TKette& kette : slot.Ketten)
            if (kette.used)
                for (std::int32_t n = 1; n <= kette.ElementCount; ++n)
                    found += kette.Elements[n] && kette.Elements[n]->Modellreihe == TMRPlannerIntern ? 1 : 0;
        for (long w = 1; w <= 2; ++w) {
            const TTrennwand& wall = room.Trennwaende[w];
            const std::string name = "slot " + std::to_string(koje) + " wall " + std::to_string(w);
            if (!wall.present) {
                if (wall.element != TElement{}) findings.Add(name, " is released but names an element");
                continue;
            }
            ++present;
            // The slot is compared before the lookup, so a reference into another slot counts as
            // no element, as when a room's record is copied to another slot with its references
            // unchanged.
            const TMorvelElement* element =
                wall.element.Koje == koje ? GetElementObjectOrNull(wall.element) : nullptr;
            // The element's indexID must be the wall's number, which catches two walls that name
            // each other's element.
            if (!element || element->Modellreihe != TMRPlannerIntern || element->indexID != w) {
                findings.Add(name, " names no wall element of its own slot");
                continue;
            }
            const TBoundingbox& box = element->BBox3D;
            const auto off = [](float is, std::int64_t want) {
                return std::fabs(static_cast<double>(is) - static_cast<double>(want)) > 0.5;
            };
            // For a room 5000 wide and 4000 deep, distances D 3900 and B 1000 give x 3900..4000,
            // and A 0 and C 1500 give z 0..2500. The 64-bit type keeps extreme distances from
            // overflowing the subtraction.
            const std::int64_t x1 = wall.distanceD, x2 = std::int64_t{room.WIDTH} - wall.distanceB;
            const std::int64_t z1 = wall.distanceA, z2 = std::int64_t{room.DEPTH} - wall.distanceC;
            if (off(box.minX, x1) || off(box.maxX, x2) || off(box.minZ, z1) || off(box.maxZ, z2) ||
                off(box.minY, 0) || off(box.maxY, room.HEIGHT))
                findings.Add(name, " stands at x ", box.minX, "..", box.maxX, ", z ", box.minZ, "..",
                             box.maxZ, ", y ", box.minY, "..", box.maxY, " where its room puts it at x ", x1,
                             "..", x2, ", z ", z1, "..", z2, ", y 0..", room.HEIGHT);
            const TMeshData2& mesh = *element->ElementMesh;
            // Starts false for a mesh without polygons, so an empty mesh does not pass as papered.
            // The mesh itself must exist by now, as it was dereferenced above.
            bool picture = mesh.polygonCount > 0;
            for (int p = 1; p <= mesh.polygonCount; ++p)
                picture = picture &&
                          mesh.polygons[p].texture == TextureId(static_cast<std::uint16_t>(room.WandTextur));
            if (!picture) findings.Add(name, " is not drawn in its room's wall picture ", room.WandTextur);
        }
        if (found != present)
            findings.Add("slot ", koje, " holds ", found, " partition-wall elements for ", present, " walls");
    }
    return findings.Result();
}

::testing::AssertionResult UndoRingHolds(const CPlanerUndo& undo, const PlanningFake& fake) {
    Findings findings;
    if (!InRange(undo.itsActUndo, 1, kUndoRingSize)) findings.Add("itsActUndo ", undo.itsActUndo);
    if (!InRange(undo.itsUndoCount, 0, kUndoRingSize)) findings.Add("itsUndoCount ", undo.itsUndoCount);
    // Undo and redo steps share the ring's places: with 6 places, 4 undo and 2 redo steps fit, 4
    // and 3 do not.
    if (undo.itsRedoCount < 0 || undo.itsUndoCount + undo.itsRedoCount > kUndoRingSize)
        findings.Add("itsUndoCount ", undo.itsUndoCount, " with itsRedoCount ", undo.itsRedoCount);
    // Asks the ring whether an undo is possible instead of testing itsUndoCount, so the condition
    // is kept in one place.
    if (fake.undoButton != undo.UndoMoeglich())
        findings.Add("the Undo button is ", fake.undoButton ? "on" : "off");
    if (fake.redoButton != undo.RedoMoeglich())
        findings.Add("the Redo button is ", fake.redoButton ? "on" : "off");
    return findings.Result();
}

}  // namespace kv::test
