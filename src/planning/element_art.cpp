// What the placement rules read of a placed element.
#include "planning/element_art.h"

#include "elements/general/data_element.h"
#include "elements/palvo/palvo_element.h"
#include "elements/tesk3/mirek_element.h"
#include "elements/tesk3/tesk3_element.h"

namespace kv {

// Reads catalogue facts from a placed element by trying its class with dynamic_cast, where the
// first match decides. The order of the tests therefore matters for an element that fits several
// classes. When none fits, ElementArt asks the element itself with its own series, while the other
// two return a fixed value.
std::int32_t ElementArt(TMorvelElement& element) {
    if (auto* mirek = dynamic_cast<TMirekElement*>(&element)) return mirek->Artikelname(TMRMirek);
    if (auto* data = dynamic_cast<TDataElement*>(&element)) return data->Row().Artikelname();
    if (auto* palvo = dynamic_cast<TPalvoElement*>(&element)) return palvo->Art();
    if (auto* tesk3 = dynamic_cast<TTesk3Element*>(&element)) return tesk3->Art();
    return element.Artikelname(element.Modellreihe);
}

std::int32_t ElementHoeheN(TMorvelElement& element) {
    // Tested before the general row, so a Mirek element gets 0 whatever else it matches.
    if (dynamic_cast<TMirekElement*>(&element)) return 0;
    if (auto* data = dynamic_cast<TDataElement*>(&element)) return data->Row().HoeheN();
    return 0;
}

std::int32_t ElementTesk3Griff(TMorvelElement& element) {
    if (auto* tesk3 = dynamic_cast<TTesk3Element*>(&element)) return tesk3->Row().Griff();
    return -1;
}

}  // namespace kv
