// The rules of the lamp positions dialog: the tree of the current plan slot's chains, their cornice
// pieces and each piece's possible lamp positions (ticked where a lamp is chosen), the automatic
// distribution, and OK, which makes the ticked positions the chosen lamps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "elements/core/plan_record.h"

namespace kv {

// What a lamp position node stands for.
class CLampenPosDialogTreeNodeData {
public:
    CLampenPosDialogTreeNodeData(std::int32_t _Kette, std::int32_t _Kranz, std::int32_t _Lampenpos)
        : KetteNr(_Kette), KranzNr(_Kranz), LampenPosNr(_Lampenpos) {}
    std::int32_t KetteNr;      // chain 1..50 of the current plan slot
    std::int32_t KranzNr;      // piece 1..20 of its cornice
    std::int32_t LampenPosNr;  // entry 1..40 of the piece's possible positions
    friend bool operator==(const CLampenPosDialogTreeNodeData&,
                           const CLampenPosDialogTreeNodeData&) = default;
};

// One node of the tree, in tree order: chains at level 0, pieces at 1, positions at 2.
struct TLampenPosKnoten {
    std::int32_t ebene = 0;
    std::string text;
    bool checkBox = false;  // only position nodes have one
    bool ticked = false;
    std::optional<CLampenPosDialogTreeNodeData> data;
};

// The dialog's texts (the table LampenPosDialogTexte), in the options' language.
enum class TLampenPosText : std::uint8_t {
    Caption,
    ButtonOK,
    ButtonAutomatisch,
    ButtonCancel,
    Kette,
    KranzGerade,
    Eckkranz,
    SchraegKranz,
    Position,
    MitteTuer,
    Zwischen2Tueren,
    Zwischen2Schraenken,
    RegalLinks,
    RegalMitte,
    RegalRechts,
};
std::string LampenPosText(TLampenPosText text);
// The text of a piece's node; empty for the kinds that get none (returns, bed-bridge ends).
std::string KranzTeilText(TKranzTeilArt art);
// The text of a position node: a plain position with its value rounded to whole mm (ties to even),
// else the lamp kind's text.
std::string LampenPositionText(const TLampenPosEintrag& eintrag);

class TLampenPosDialogModel {
public:
    // Fills the tree from the current plan slot.
    void Fill();
    // Distributes every used chain's requested lamps automatically, at once, then fills again.
    void ButtonAutomatischClick();
    // The ticked positions, in tree order, become the chosen lamps; the slot's meshes are rebuilt.
    void ButtonOKClick();
    // The tree closes: its nodes go.
    void FormClose() { knoten_.clear(); }

    const std::vector<TLampenPosKnoten>& Knoten() const { return knoten_; }
    // Ticks or unticks node i (0-based); nodes without a box keep theirs.
    void SetTicked(std::size_t i, bool ticked);

private:
    std::vector<TLampenPosKnoten> knoten_;
};

}  // namespace kv
