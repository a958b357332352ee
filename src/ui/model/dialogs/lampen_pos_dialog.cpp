// The lamp positions dialog's tree and its two operations on the plan.
#include "ui/model/dialogs/lampen_pos_dialog.h"

#include <array>
#include <cmath>

#include "catalogue_texts.h"
#include "planning/chains/plan_slots.h"
#include "planning/kranz/kranz_lampen.h"
#include "planning/kranz/kranz_record.h"
#include "storage/options.h"

namespace kv {

std::string LampenPosText(TLampenPosText text) {
    return kLampenPosDialogTexte.Text(static_cast<int>(text), Option.LANGUAGE);
}

std::string KranzTeilText(TKranzTeilArt art) {
    switch (art) {
        case TKranzTeilArt::Gerade:
            return LampenPosText(TLampenPosText::KranzGerade);
        case TKranzTeilArt::Eck578:
        case TKranzTeilArt::Eck1052:
            return LampenPosText(TLampenPosText::Eckkranz);
        case TKranzTeilArt::Winkel30:
        case TKranzTeilArt::Winkel31:
            return LampenPosText(TLampenPosText::SchraegKranz);
        // Other kinds have no text, and Fill takes the empty result as the sign to leave the part
        // out of the tree.
        default:
            return {};
    }
}

std::string LampenPositionText(const TLampenPosEintrag& eintrag) {
    switch (eintrag.Art) {
        case TLampenArt::Position:
            // Rounded for display only. With the default rounding mode, halves go to the even
            // number: 412.5 is shown as 412 and 413.5 as 414.
            return LampenPosText(TLampenPosText::Position) +
                   std::to_string(static_cast<long long>(std::nearbyint(eintrag.Position)));
        case TLampenArt::MitteTuer:
            return LampenPosText(TLampenPosText::MitteTuer);
        case TLampenArt::Zwischen2Tueren:
            return LampenPosText(TLampenPosText::Zwischen2Tueren);
        case TLampenArt::Zwischen2Schraenken:
        case TLampenArt::AufSeitenwand:
            return LampenPosText(TLampenPosText::Zwischen2Schraenken);
        case TLampenArt::RegalLinks:
            return LampenPosText(TLampenPosText::RegalLinks);
        case TLampenArt::RegalMitte:
            return LampenPosText(TLampenPosText::RegalMitte);
        case TLampenArt::RegalRechts:
            return LampenPosText(TLampenPosText::RegalRechts);
    }
    return {};
}

// Builds the tree as a flat list in reading order: level 0 is a chain, level 1 a part of its
// Kranz, level 2 a possible lamp position. A node belongs to the nearest node of a lower level
// before it.
void TLampenPosDialogModel::Fill() {
    knoten_.clear();
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    // The texts once for the whole tree: a full slot has thousands of position nodes.
    const std::string ketteText = LampenPosText(TLampenPosText::Kette);
    std::array<std::string, 8> artTexte;
    // Index 0 stays empty. The text made for Position is not used, because those nodes need their
    // own number.
    for (std::size_t a = 1; a < artTexte.size(); ++a)
        artTexte[a] = LampenPositionText({0.0, 0, static_cast<TLampenArt>(a)});
    for (std::int32_t n = 1; n <= 50; ++n) {
        const TKette& kette = koje.Ketten[n];
        if (!kette.used) continue;
        knoten_.push_back({0, ketteText + std::to_string(n), false, false, {}});
        for (std::int32_t m = 1; m <= KranzPCount(kette.Kranz); ++m) {
            const std::string teil = KranzTeilText(KranzPTyp(kette.Kranz, m));
            if (teil.empty()) continue;
            knoten_.push_back({1, teil, false, false, {}});
            // p holds the positions that are possible on this part, c the lamps that are set on it
            // now.
            const TLampenPos p = KranzPLampenPositionen(kette.Kranz, m);
            const TLampenPos c = KranzPLampen(kette.Kranz, m);
            for (std::int32_t k = 1; k <= p.Anzahl; ++k) {
                const TLampenPosEintrag& eintrag = p.Eintrag[k];
                bool gewaehlt = false;
                // Only a lamp at exactly this position ticks it.
                for (std::int32_t l = 1; l <= c.Anzahl; ++l)
                    gewaehlt |= c.Eintrag[l].Position == eintrag.Position;
                // Position nodes, and any kind beyond the array, get their text made singly; the
                // rest share the prepared ones.
                const auto art = static_cast<std::size_t>(eintrag.Art);
                // Only these nodes carry data: the numbers of chain, part and position, by which
                // ButtonOKClick finds the place again.
                knoten_.push_back({2,
                                   eintrag.Art != TLampenArt::Position && art < artTexte.size()
                                       ? artTexte[art]
                                       : LampenPositionText(eintrag),
                                   true, gewaehlt, CLampenPosDialogTreeNodeData(n, m, k)});
            }
        }
    }
}

void TLampenPosDialogModel::ButtonAutomatischClick() {
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    for (std::int32_t n = 1; n <= 50; ++n) {
        TKette& kette = koje.Ketten[n];
        if (kette.used) KranzLampenAutomatisch(kette.Kranz, kette.kranzArt);
    }
    // The tree is read again from the plan, so it shows the lamps just set, and ticks not yet
    // confirmed are lost.
    Fill();
}

void TLampenPosDialogModel::ButtonOKClick() {
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    for (std::int32_t n = 1; n <= 50; ++n) {
        TKette& kette = koje.Ketten[n];
        if (!kette.used) continue;
        // All used chains are emptied before any lamp is added, so a position whose tick was
        // removed loses its lamp simply by not being added again.
        KranzLampenClear(kette.Kranz);
        kette.kranzArt = 0;
    }
    // The stored numbers refer to the plan as it was at the last Fill, so the chains must not have
    // changed since.
    for (const TLampenPosKnoten& knoten : knoten_) {
        if (!knoten.data || !knoten.ticked) continue;
        TKette& kette = koje.Ketten[knoten.data->KetteNr];
        KranzPAddLampe(kette.Kranz, knoten.data->KranzNr, knoten.data->LampenPosNr);
        // Counts up from the 0 set above: three ticks in a chain leave 3 here.
        ++kette.kranzArt;
        ++kette.Kranz.LampenAnzahl;
    }
    // Once at the end, when every chain of the slot has its new lamps.
    KojeBuildMeshes(koje);
}

void TLampenPosDialogModel::SetTicked(std::size_t i, bool ticked) {
    // Indexes past the end and nodes without a check box are ignored. The tick changes the model
    // alone; the plan follows with ButtonOKClick.
    if (i < knoten_.size() && knoten_[i].checkBox) knoten_[i].ticked = ticked;
}

}  // namespace kv
