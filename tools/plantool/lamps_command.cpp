// plantool lamps: loads a plan and prints the lamp positions dialog's tree for plan slot 1, ticks as
// "[x]"; --auto first runs the dialog's automatic distribution.
#include <iostream>
#include <string>

#include "elements/core/plan_record.h"
#include "plantool.h"
#include "ui/model/dialogs/lampen_pos_dialog.h"

namespace kv::plantool {

int Lamps(const std::string& file, bool automatisch) {
    if (!InputFileFits(file)) return kFailed;
    int meldungen = 0;
    if (PlanLaden(file, meldungen) != TPlanLadeErgebnis::Geladen) {
        std::cerr << "plantool: " << file << " could not be loaded\n";
        return kFailed;
    }
    Kojen.Aktuell = 1;
    TLampenPosDialogModel dialog;
    dialog.Fill();
    if (automatisch) dialog.ButtonAutomatischClick();
    for (const TLampenPosKnoten& knoten : dialog.Knoten())
        std::cout << std::string(static_cast<std::size_t>(knoten.ebene) * 2, ' ')
                  << (knoten.checkBox ? (knoten.ticked ? "[x] " : "[ ] ") : "") << knoten.text << '\n';
    return kOk;
}

}  // namespace kv::plantool
