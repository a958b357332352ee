// The rules of the number entry and the decision dialog.
#include "ui/model/dialogs/frage_dialoge.h"

#include "base/text/text_helpers.h"
#include "catalogue_texts.h"
#include "storage/options.h"

namespace kv {
namespace {

// The rows of FrageDialogTexte.
enum TFrageText : std::uint8_t {
    // The values are row numbers of the table, counted from 0 in this order, so a new text needs
    // its enumerator at the same place as its row.
    KonstruktionCaption,
    FrageEckschrank,
    FrageDrehtuer,
    OhneOberkranz,
    AuswahlRueckgaengig,
    PassepartoutCaption,
    FragePassepartout,
    PassepartoutNein,
    PassepartoutJa,
    Abbrechen,
};
// Relies on Abbrechen staying the last enumerator.
static_assert(kFrageDialogTexteRows == Abbrechen + 1, "one enumerator a table row");

std::string Text(TFrageText text) {
    return kFrageDialogTexte.Text(text, Option.LANGUAGE);
}

}  // namespace

std::string EdNumberCancelCaption() {
    return Text(Abbrechen);
}

std::int32_t EdNumberOkZahl(std::string_view text) {
    return TextToInt(text);
}

std::optional<std::int32_t> EdNumberAntwort(TEdNumberSchluss schluss, std::string_view text) {
    // Cancel and the frame answer alike. An empty field confirmed with OK still answers 0, which
    // the caller can tell from no answer.
    if (schluss != TEdNumberSchluss::OK) return std::nullopt;
    return EdNumberOkZahl(text);
}

std::optional<TEntscheidungsTexte> EntscheidungsTexte(TEntscheidungsTyp typ) {
    switch (typ) {
        case TEntscheidungsTyp::TETZentaKranzNichtMoeglich:
        case TEntscheidungsTyp::TETZentaKranzNichtMoeglich2: {
            const bool zwei = typ == TEntscheidungsTyp::TETZentaKranzNichtMoeglich2;
            // The initialisers follow the struct: caption, question, right button, left button.
            // OhneOberkranz is therefore result 2, which closing by the frame also gives.
            return TEntscheidungsTexte{Text(KonstruktionCaption),
                                       Text(zwei ? FrageDrehtuer : FrageEckschrank), Text(OhneOberkranz),
                                       Text(AuswahlRueckgaengig)};
        }
        case TEntscheidungsTyp::TETKranzblendeFuerSchrankwand:
            // Nein is on the right here, so closing by the frame counts as Nein.
            return TEntscheidungsTexte{Text(PassepartoutCaption), Text(FragePassepartout),
                                       Text(PassepartoutNein), Text(PassepartoutJa)};
    }
    return std::nullopt;
}

}  // namespace kv
