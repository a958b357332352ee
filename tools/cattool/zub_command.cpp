// cattool zub: the rows the accessory window offers for an element of one catalogue row.
#include "zub_command.h"

#include <iostream>
#include <memory>

#include "cattool_shared.h"
#include "elements/core/selected_element.h"
#include "storage/options.h"
#include "ui/model/dialogs/zubehoer_auswahl.h"

namespace kv::cattool {

// Builds an element for one catalogue row, makes it the selected element just long enough to ask
// ZubAngebote for its rows, and prints them to standard output. PlaceRowElement supplies the
// element and the row index, or the exit status when there is no element.
int Zub(const std::string& file, const std::string& seriesText, const std::string& model,
        const std::string& article) {
    int status = kOk;
    std::int32_t index = 0;
    const std::unique_ptr<PlacedElement> placed =
        PlaceRowElement(file, seriesText, model, article, status, index);
    if (!placed) return status;
    Option.LANGUAGE = TLanguage::Deutsch;
    // ZubAngebote takes no arguments, so the selection has to be in place before the call.
    SelectedElement = PlacedElement::kRef;
    const std::vector<TZubAngebot> angebote = ZubAngebote();
    SelectedElement = TElement{};
    std::ostream& out = std::cout;
    out << "series " << SeriesText(WholeNumber(seriesText, 0, 255)) << ", row " << index << ": Modellnummer "
        << model << ", Artikelnummer " << article << '\n'
        << angebote.size() << " rows\n";
    for (const TZubAngebot& a : angebote) {
        out << "  " << a.text << " | index " << a.index << " | count " << a.count << " | ";
        if (!a.picture)
            out << "no picture\n";
        else
            out << *a.picture << (a.pictureExists ? " (found)" : " (missing)") << '\n';
    }
    out.flush();
    // Flushing first brings out a write error still hidden by buffering, which then becomes
    // kFailed.
    return out ? kOk : kFailed;
}

}  // namespace kv::cattool
