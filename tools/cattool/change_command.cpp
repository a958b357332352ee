// cattool change: places an element of one catalogue row and lists the values of one property that its
// change operation accepts, candidate by candidate as the properties dialog fills its list.
#include "change_command.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/find_article_index.h"
#include "catalogue/tesk3/tesk3_zubehoer_finder.h"
#include "catalogue_texts.h"
#include "cattool_shared.h"
#include "elements/core/element_change.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/general/data_element.h"
#include "elements/wiring/element_classes.h"
#include "storage/rep_file.h"
#include "ui/model/dialogs/eigenschaften_dialog.h"

namespace kv::cattool {

namespace {

// The dialog's mode names, modes 1..8.
constexpr const char* kModusNamen[kEigenschaftCount] = {"colour (front colour/carcass colour)",
                                                        "front",
                                                        "handle",
                                                        "height",
                                                        "depth",
                                                        "door kind",
                                                        "mirror",
                                                        "plinth"};

// The code with its German name beside it, when it has one.
std::string CodeMitName(TEigenschaft modus, TModellReihe series, int code) {
    // Code 3 with the name "Eiche" becomes "3 (Eiche)"; without a name it is just "3".
    const std::string name = EigenschaftCodeName(modus, series, code, TLanguage::Deutsch);
    return std::to_string(code) + (name.empty() ? "" : " (" + name + ")");
}

}  // namespace

// Construction can end without an element, and the chain is then left untouched. PlaceRowElement
// finds that out by resolving kRef, so other users must do the same before they rely on the
// element.
PlacedElement::PlacedElement(TModellReihe series, std::int32_t index) {
    std::unique_ptr<TMorvelElement> element =
        NewElementOfKlasse(ElementKlasseOfSeries(series), kRef, index, 0, 0);
    if (!element && ArticleTableOfSeries(series) == TArticleTable::General)
        element = std::make_unique<PlainDataElement>(index, kRef, 0);
    if (!element) return;
    element->ownPosition = kRef;
    TKette& kette = Kojen.Koje[1].Ketten[1];
    // Starts from an empty chain, so nothing of an earlier placement survives; the fields set
    // below must follow this assignment.
    kette = TKette{};
    kette.used = true;
    kette.Modellreihe = series;
    kette.KettenNr = 1;
    kette.KojeNr = 1;
    kette.ElementCount = 1;
    // The global chain now owns the element; this object only empties the chain when it goes. Two
    // PlacedElement objects alive together would therefore share one place, and the first to go
    // would clear it for both.
    kette.Elements[1] = std::move(element);
}

// Runs the same way when the constructor placed nothing.
PlacedElement::~PlacedElement() {
    Kojen.Koje[1].Ketten[1] = TKette{};
    Tesk3ZubehoerFinderModuleDone();
}

// `status` starts as kFailed, so the plain null returns report a failure; a bad series number
// alone turns it into kUsage. `index` is written only on success.
std::unique_ptr<PlacedElement> PlaceRowElement(const std::string& file, const std::string& seriesText,
                                               const std::string& model, const std::string& article,
                                               int& status, std::int32_t& index) {
    status = kFailed;
    const int series = WholeNumber(seriesText, 0, 255);
    if (series < 0) {
        std::cerr << "cattool: the series must be a number 0..255\n";
        status = kUsage;
        return nullptr;
    }
    if (!LoadCatalogueFile(file)) return nullptr;
    const auto reihe = static_cast<TModellReihe>(series);
    const std::string reiheText = SeriesText(series);
    // Only the row itself (the Tesk3 rows' third key aside): a stand-in row would list another article's
    // values.
    const std::string modellnummer = Utf8ToCp1252(model), artikelnummer = Utf8ToCp1252(article);
    const TFoundArticle found = FindArticleIndex(reihe, modellnummer, artikelnummer, "");
    if (found.status == kArticleFoundNone) {
        std::cerr << "cattool: series " << reiheText << " has no catalogue table, or its table is empty\n";
        return nullptr;
    }
    // Placed before the row is confirmed, because the check below compares the numbers the element
    // itself shows. On the null returns that follow, the destructor of `placed` empties the chain
    // again.
    auto placed = std::make_unique<PlacedElement>(reihe, found.index);
    TMorvelElement* element = GetElementObject(PlacedElement::kRef);
    if (element == nullptr) {
        std::cerr << "cattool: series " << reiheText << " has no element class yet\n";
        return nullptr;
    }
    // A row found by every key is the row even where its element shows a shortened number (bed frames).
    if (found.status == kArticleFoundDefault ||
        (found.status != kArticleFoundExact &&
         (element->SModellnummer() != modellnummer || element->SArtikelnummer() != artikelnummer))) {
        std::cerr << "cattool: series " << reiheText << " has no row " << model << " " << article << '\n';
        return nullptr;
    }
    status = kOk;
    index = found.index;
    return placed;
}

// The mode is checked first, so a wrong one is reported without loading the catalogue.
int Change(const std::string& file, const std::string& seriesText, const std::string& model,
           const std::string& article, const std::string& modeText) {
    const int mode = WholeNumber(modeText, 1, 8);
    if (mode < 0) {
        std::cerr << "cattool: the mode must be 1..8\n";
        return kUsage;
    }
    int status = kOk;
    std::int32_t index = 0;
    // Has to stay alive until the candidates are tried, since ChangeOne reaches the element
    // through kRef and the destructor empties the chain.
    const std::unique_ptr<PlacedElement> placed =
        PlaceRowElement(file, seriesText, model, article, status, index);
    if (!placed) return status;
    // Cannot yield -1 here, because PlaceRowElement has already accepted the same text with the
    // same bounds.
    const int series = WholeNumber(seriesText, 0, 255);
    const auto reihe = static_cast<TModellReihe>(series);
    const std::string reiheText = SeriesText(series);
    const int art = EigenschaftArt(reihe, index);

    const auto modus = static_cast<TEigenschaft>(mode);
    const std::vector<std::int32_t> codes = EigenschaftKandidaten(modus, reihe, art);
    std::vector<std::string> accepted;
    TKettenFehlerSet fehler;
    constexpr auto kElement = TEigenschaftenWasAendern::TEWAElement;
    // Most modes try each code once, with 0 as the outer value. Colour tries every pair of codes,
    // so 3 candidates mean 9 calls.
    for (const std::int32_t code : codes) {
        if (modus != TEigenschaft::Farbe) {
            if (ChangeOne(PlacedElement::kRef, modus, false, 0, code, kElement, fehler))
                accepted.push_back(CodeMitName(modus, reihe, code));
            continue;
        }
        // The inner loop supplies the second colour, printed after the slash: code 2 with aussen 5
        // is listed as "2/5", plus the names where there are any.
        for (const std::int32_t aussen : codes)
            if (ChangeOne(PlacedElement::kRef, modus, false, aussen, code, kElement, fehler))
                accepted.push_back(CodeMitName(modus, reihe, code) + "/" + CodeMitName(modus, reihe, aussen));
    }

    std::ostream& out = std::cout;
    out << "series " << reiheText << ", row " << index << ": Modellnummer " << model << ", Artikelnummer "
        << article << '\n';
    // Modes count from 1 and the table from 0; the check at the top keeps mode - 1 within 0..7.
    out << "mode " << mode << " " << kModusNamen[mode - 1] << ": " << accepted.size() << " accepted\n";
    for (const std::string& value : accepted) out << "  " << value << '\n';
    out.flush();
    // The flush above makes a failed write visible here, so a list that could not be written out
    // ends as kFailed.
    return out ? kOk : kFailed;
}

}  // namespace kv::cattool
