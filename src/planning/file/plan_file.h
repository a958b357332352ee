// The plan file: the program version as text, then the plan slots, the commission, the special discount,
// the stored camera views, the article-list memo and the free text objects. Written to disk or to the RAM
// drive (the undo snapshots) by the same writer, and read back by the same reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "elements/core/marked_elements.h"
#include "planning/plan_load_state.h"

namespace kv {

class TFile;
class TFile_RAM;

// The file the plan was last loaded from or saved to (UTF-8); empty for a new plan, "Fehler beim
// Speichern" after a failed save to disk.
extern std::string PlanFileName;
// The customer's special discount in percent.
extern std::int32_t SpecialDiscount;

inline constexpr std::uint8_t kPlanBodyVersion = 4;
// The bytes read as the header before the body: a length byte below 40 and the version text.
inline constexpr std::int32_t kPlanHeaderSize = 40;

// The text is the running program version or one of the 39 older ones whose files this program reads.
bool PlanVersionAccepted(std::string_view versionText);
// The 40 header bytes: the length byte below 40 and the text it counts is accepted.
bool PlanHeaderAccepted(const std::uint8_t (&header)[kPlanHeaderSize]);

// Writes the plan to the file name on disk (drive false) or on the RAM drive (drive true); true when every
// block was written and the file is in place. A save to disk first reads the plan it wrote back as Open
// would (read and built, the plan on screen kept aside and put back as it stood) and replaces the old file
// in one step only with a plan that opens: on any failure the old file stays as it was and the messages (open
// failed, save failed) are shown, the second with the file and the system's reason below it, which is logged
// as well; the plan name then reads "Fehler beim Speichern". error (when given) then holds that reason.
bool SavePlan(const std::string& fileName, bool insRam, std::string* error = nullptr);
// Writes the plan through a RAM-drive file under the name; true when every block was written.
bool SavePlan(TFile_RAM& file, const std::string& fileName);
// Writes the whole plan file to an open file; false at the first failed write.
bool PlanSchreiben(TFile& file);

// How a load ended.
enum class TPlanLadeErgebnis : std::uint8_t {
    Geladen,         // the plan of the file is the plan now
    Abgelehnt,       // the header was refused: nothing changed
    Fehlgeschlagen,  // the file could not be read: the plan before it is back as it stood
    NichtGeoeffnet,  // the file on disk could not be opened: nothing changed
};
// The answer the plan file's callers knew: false only when a file on disk could not be opened.
constexpr bool LoadPlanGelesen(TPlanLadeErgebnis e) {
    return e != TPlanLadeErgebnis::NichtGeoeffnet;
}

// Reads a plan from disk (drive false) or from the RAM drive. The header is checked first; a refused one
// changes nothing. The plan on screen is moved aside before the slots are emptied, and put back as it
// stood (the same elements and meshes) when the file fails later on. Messages (open failed, load failed) are
// shown for files on disk only; the refused header and the warning about changed elements always.
TPlanLadeErgebnis LoadPlan(TPlanLoadState& state, const std::string& fileName, bool insRam);

// The plan shown, written whole into memory as its file holds it, with the marked elements and the plan slot
// shown: the way back should a change fail half-way, and the undo step of a change once it is made.
class TPlanStand {
public:
    TPlanStand();
    // The plan file's bytes; empty when it could not be written whole, and such a stand is never put back.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // Whether the plan shown is still the plan written (file for file).
    bool WieJetzt() const;
    // Puts the plan written back in place of the plan shown, as a snapshot is loaded, with the marks and
    // the slot shown; false, with the plan shown as it is, when it cannot.
    bool Zurueckholen() const;

private:
    std::vector<std::uint8_t> bytes_;
    bool geschrieben_ = false;
    TMarkedElements markiert_;
    std::uint8_t aktuell_ = 1;
};

// After a load that keeps the room on screen (an undo step, a plan put back): slot `koje` is current again
// while the plan loaded has it, and the plan-slot buttons, which the load set with its first slot
// current, show the slot now current.
void KojeWiederZeigen(std::uint8_t koje);

// Builds the room meshes of every plan slot in use.
void KojenBuildRoomMeshes();

// How far the planner can take the room of a slot, as Open takes a room read from a file.
enum class TRaumBefund : std::uint8_t {
    Rechenbar,       // built, and the room fit, the placing and the floor plan reckon with it
    NichtGebaut,     // its walls cannot be built
    PassungNicht,    // the room fit cannot reckon with its height or sloped ceilings
    EckeNicht,       // no chain can start beside one of its used corner cut-outs (RaumEckenRechenbar)
    GrundrissNicht,  // the floor plan, its sketch and its picture cannot reckon with it
};
// The room of slot `koje` built, then asked whether the room fit, the placing beside its corner cut-outs and
// the floor plan can reckon with it, each step only after the one before went well; `grund` takes what the
// build or the floor plan raised. A room that cannot even be built fails there, as it always did.
TRaumBefund RaumPruefen(std::int32_t koje, std::string& grund);

// The article-list memo, the text objects, the commission, the discount and the file name of a new plan.
void PlanFileReset();

}  // namespace kv
