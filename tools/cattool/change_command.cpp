// cattool change: places an element of one catalogue row and lists the values of one property that its
// change operation accepts, candidate by candidate as the properties dialog fills its list.
#include "change_command.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/data_mem.h"
#include "catalogue/find_article_index.h"
#include "catalogue/modellreihe.h"
#include "catalogue/tesk3_zubehoer_finder.h"
#include "catalogue_texts.h"
#include "cattool_shared.h"
#include "elements/core/element_change.h"
#include "elements/core/element_classes.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/general/data_element.h"
#include "mesh/code_set.h"
#include "storage/rep_file.h"

namespace kv::cattool {

namespace {

// ---- The dialog's candidates -------------------------------------------------------------------------

constexpr CodeSet kAlle{{0, CodeSet::kSize - 1}};
constexpr CodeSet kTesk3Familie{{1, 3}, 7, {13, 15}, 17, 20, {47, 53}, 58, 59, 62, 64, 70};
constexpr CodeSet kOlvena{4};
constexpr CodeSet kTolva2Familie{6, 19, 54, 60};
constexpr CodeSet kPalvoFamilie{5, 16, 18, 55, 57};
constexpr CodeSet kDatengetrieben{{8, 12}, {21, 46}, 56, 61, 63, {65, 69}, {71, 77}};

constexpr CodeSet kFrontFest{1,   104, 107, 108, 119,        122, 123, 127, 130, 131,
                             142, 160, 161, 164, {169, 171}, 178, 179, 192, 195, 198};
constexpr CodeSet kGriffTesk3{{2, 4}, 8, 9, 26, 27, 49, 50, {53, 55}};
constexpr CodeSet kGriffTesk4{2, 26, 27, {29, 31}, {39, 44}};

// A rule of a mode's candidates: for an element of one of the series whose row has one of the kinds, the
// codes von..bis (none when von > bis), only those in `nur` when it is set. The first matching rule holds.
struct KandidatenRegel {
    CodeSet serien;
    CodeSet arten;
    int von, bis;
    const CodeSet* nur = nullptr;
};

constexpr KandidatenRegel kFront[] = {
    {{{47, 52}, 62, 70}, kAlle, 1, 258, &kFrontFest},
    {kAlle, kAlle, 1, 258},
};
constexpr KandidatenRegel kGriff[] = {
    {{{1, 3}, 7, {13, 15}, 17, 20, 58, 59, 64}, kAlle, 1, 81, &kGriffTesk3},
    {{{47, 53}, 62, 70}, kAlle, 1, 81, &kGriffTesk4},
    {kAlle, kAlle, 1, 81},
};
constexpr KandidatenRegel kHoehe[] = {
    {kTesk3Familie, kAlle, 1, 13},
    {kOlvena, kAlle, 1, 5},
    {kTolva2Familie, kAlle, 1, 4},
    {{0, 5, 16, 18, {31, 37}, 55, 57, 61, 66, 67, {74, 76}, 78}, kAlle, 1, 0},
    {kAlle, {{18, 21}, 28, 29, 47, 107, 115, {134, 137}}, 150, 250},
    {kAlle, kAlle, 1, 0},
};
constexpr KandidatenRegel kTiefe[] = {
    {kOlvena, kAlle, 1, 5},
    {kTolva2Familie, kAlle, 1, 5},
    {kDatengetrieben, {{18, 21}, 28, 29, 107}, 1, 100},
    {kDatengetrieben, {33, {38, 43}, 72, 73}, 150, 250},
    {kDatengetrieben, kAlle, 1, 0},
    {{0, 5, 16, 18, 55, 57, 78}, kAlle, 1, 0},
    {kAlle, kAlle, 1, 9},
};
// The dialog asks for a door kind only in these series.
constexpr KandidatenRegel kTuerenart[] = {
    {{{1, 3}, {13, 15}, 59}, kAlle, 1, 7},
    {kAlle, kAlle, 1, 0},
};
constexpr KandidatenRegel kSpiegel[] = {
    {kPalvoFamilie, kAlle, 0, 67},
    {{0, 4, 6, {8, 12}, 19, {21, 23}, {29, 37}, 46, 54, 60, 61, 67, {73, 76}, {78, 255}}, kAlle, 1, 0},
    {kAlle, kAlle, 0, 15},
};
constexpr KandidatenRegel kSockel[] = {
    {kOlvena, kAlle, 0, 2},
    {kTolva2Familie, kAlle, 0, 10},
    {kAlle, kAlle, 0, 45},
};
constexpr KandidatenRegel kFarbe[] = {{kAlle, kAlle, 1, 64}};

struct Modus {
    const char* name;
    std::span<const KandidatenRegel> regeln;
    bool (*pruefen)(const TElement& element, std::int32_t code, bool apply);
};
// Modes 1..8 as the dialog numbers them; the colour mode checks pairs.
const Modus kModi[] = {
    {"colour (front colour/carcass colour)", kFarbe, nullptr},
    {"front", kFront, ElementFrontAendern},
    {"handle", kGriff, ElementGriffAendern},
    {"height", kHoehe, ElementHoeheAendern},
    {"depth", kTiefe, ElementTiefeAendern},
    {"door kind", kTuerenart, ElementTuerenartAendern},
    {"mirror", kSpiegel, ElementSpiegelAendern},
    {"plinth", kSockel, ElementSockelAendern},
};

// The candidate codes of a mode for an element of the series whose row has the kind.
std::vector<int> Kandidaten(std::span<const KandidatenRegel> regeln, int series, int art) {
    std::vector<int> codes;
    for (const KandidatenRegel& regel : regeln) {
        if (!regel.serien.Contains(series) || !regel.arten.Contains(art)) continue;
        for (int code = regel.von; code <= regel.bis; ++code)
            if (regel.nur == nullptr || regel.nur->Contains(code)) codes.push_back(code);
        break;
    }
    return codes;
}

// The German name of a candidate code, as the element's article lines name it; empty where the mode's
// codes are sizes or have no name table.
std::string CodeName(int mode, int series, int code) {
    const SixLanguageTable* table = nullptr;
    switch (mode) {
        case 1:
            table = &kFarbNamen;
            break;
        case 2:
            table = &kFrontNamen;
            break;
        case 3:
            table = &kGriffNamen;
            break;
        case 6:
            table = &kTesk3TuerenArten;
            break;
        case 7:
            if (!kPalvoFamilie.Contains(series)) table = &kSpiegelAnzahlen;
            break;
        case 8:
            table = kOlvena.Contains(series)          ? &kOlvenaSockel
                    : kTolva2Familie.Contains(series) ? &kTolva2Sockel
                                                      : &kSockelNamen;
            break;
        default:
            break;
    }
    return table ? DeutschText(*table, code) : std::string();
}

// The code with its name beside it, when it has one.
std::string CodeMitName(int mode, int series, int code) {
    const std::string name = CodeName(mode, series, code);
    return std::to_string(code) + (name.empty() ? "" : " (" + name + ")");
}

// ---- Arguments ---------------------------------------------------------------------------------------

// The element of the row as chain element (1, 1, 1) of slot 1, so that its reference resolves; the chain
// is emptied again when the object goes.
class PlacedElement {
public:
    PlacedElement(TModellReihe series, std::int32_t index) {
        RegisterElementClasses();
        std::unique_ptr<TMorvelElement> element =
            NewElementOfKlasse(ElementKlasseOfSeries(series), kRef, index, 0, 0);
        if (!element && ArticleTableOfSeries(series) == TArticleTable::General)
            element = std::make_unique<PlainDataElement>(index, kRef, 0);
        if (!element) return;
        element->ownPosition = kRef;
        TKette& kette = Kojen.Koje[1].Ketten[1];
        kette = TKette{};
        kette.used = true;
        kette.Modellreihe = series;
        kette.KettenNr = 1;
        kette.KojeNr = 1;
        kette.ElementCount = 1;
        kette.Elements[1] = std::move(element);
    }
    ~PlacedElement() { Kojen.Koje[1].Ketten[1] = TKette{}; }
    PlacedElement(const PlacedElement&) = delete;
    PlacedElement& operator=(const PlacedElement&) = delete;

    static constexpr TElement kRef{1, 1, 1, 0, 0};
};

}  // namespace

int Change(const std::string& file, const std::string& seriesText, const std::string& model,
           const std::string& article, const std::string& modeText) {
    const int series = WholeNumber(seriesText, 0, 255);
    const int mode = WholeNumber(modeText, 1, 8);
    if (series < 0 || mode < 0) {
        std::cerr << "cattool: the series must be a number 0..255 and the mode 1..8\n";
        return kUsage;
    }
    if (!LoadCatalogueFile(file)) return kFailed;
    const auto reihe = static_cast<TModellReihe>(series);
    const std::string reiheText = SeriesText(series);
    // Only the row itself (the Tesk3 rows' third key aside): a stand-in row would list another article's
    // values.
    const std::string modellnummer = Utf8ToCp1252(model), artikelnummer = Utf8ToCp1252(article);
    const TFoundArticle found = FindArticleIndex(reihe, modellnummer, artikelnummer, "");
    if (found.status == kArticleFoundNone) {
        std::cerr << "cattool: series " << reiheText << " has no catalogue table, or its table is empty\n";
        return kFailed;
    }
    Tesk3ZubehoerFinderModuleInit();
    PlacedElement placed(reihe, found.index);
    TMorvelElement* element = GetElementObject(PlacedElement::kRef);
    if (element == nullptr) {
        std::cerr << "cattool: series " << reiheText << " has no element class yet\n";
        return kFailed;
    }
    if (found.status == kArticleFoundDefault || element->SModellnummer() != modellnummer ||
        element->SArtikelnummer() != artikelnummer) {
        std::cerr << "cattool: series " << reiheText << " has no row " << model << " " << article << '\n';
        return kFailed;
    }
    const bool general = ArticleTableOfSeries(reihe) == TArticleTable::General;
    const int art = general ? DataElementArray[found.index].Artikelname() : 0;

    const Modus& modus = kModi[mode - 1];
    const std::vector<int> codes = Kandidaten(modus.regeln, series, art);
    std::vector<std::string> accepted;
    for (const int code : codes) {
        if (modus.pruefen != nullptr) {
            if (modus.pruefen(PlacedElement::kRef, code, false))
                accepted.push_back(CodeMitName(mode, series, code));
            continue;
        }
        for (const int aussen : codes)
            if (ElementFarbeAendern(PlacedElement::kRef, code, aussen, false))
                accepted.push_back(CodeMitName(mode, series, code) + "/" + CodeMitName(mode, series, aussen));
    }

    std::ostream& out = std::cout;
    out << "series " << reiheText << ", row " << found.index << ": Modellnummer " << model
        << ", Artikelnummer " << article << '\n';
    out << "mode " << mode << " " << modus.name << ": " << accepted.size() << " accepted\n";
    for (const std::string& value : accepted) out << "  " << value << '\n';
    out.flush();
    Tesk3ZubehoerFinderModuleDone();
    return out ? kOk : kFailed;
}

}  // namespace kv::cattool
