// The placed element of the tests: header-only, so the fuzz targets can hold one as well.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/modellreihe.h"
#include "elements/core/article_list.h"
#include "elements/core/morvel_element.h"

namespace kv::test {

// A placed element of the tests: the base element, with the answers of the family operations in fields a
// test sets (sizes in mm, texts as the article line takes them); the others answer 0, false or empty.
class TestElement : public TMorvelElement {
public:
    TestElement() : TMorvelElement(0, TMRNix, TElement{}) {}
    // Without mesh and plan symbol (about 350 KB less), for plans of many parts that are never built.
    struct Leicht {};
    explicit TestElement(Leicht) : TMorvelElement(0, TMRNix, TElement{}, OhneMesh{}) {}

    bool PinselFunktionVerfuegbar() override { return pinsel; }
    T3DObject GetNextPosElement() override { return nextPosElement; }
    void FillArticleList(TArticleList&, TArticleList_FlagSet, bool, std::int32_t) override {}
    std::int32_t Artikelname(TModellReihe) override { return 0; }
    TFarbe Farbe() override { return TFarbe{}; }
    TFront Front() override { return TFront{}; }
    std::int32_t BreiteN() override { return breite / 10; }
    std::int32_t TiefeN() override { return tiefe1 / 10; }
    std::int32_t Tiefe2N() override { return tiefe1 / 10; }
    std::int32_t HoeheN() override { return hoehe / 10; }
    std::int32_t Breite() override { return breite; }
    std::int32_t Maximale_Breite() override { return maximaleBreite; }
    std::int32_t Minimale_Breite() override { return breite; }
    std::int32_t Tiefe1() override { return tiefe1; }
    std::int32_t Tiefe2() override { return tiefe1; }
    std::int32_t Tiefe1old() override { return tiefe1; }
    std::int32_t Tiefe2old() override { return tiefe1; }
    std::int32_t Hoehe() override { return hoehe; }
    bool listed() override { return true; }
    std::string SModellnummer() override { return texts.modelNumber; }
    std::string SArtikelnummer() override { return texts.articleNumber; }
    std::string SArtikelname() override { return texts.articleName; }
    std::string SBeschreibung() override { return texts.description; }
    std::string SPictureFilename() override { return texts.pictureFile; }
    std::string SGriffe() override { return texts.handles; }
    std::int32_t Preis() override { return 0; }
    bool Pointable() override { return pointable; }

    bool pinsel = true;     // the answer of PinselFunktionVerfuegbar
    bool pointable = true;  // the answer of Pointable
    T3DObject nextPosElement;
    std::int32_t breite = 0, maximaleBreite = 0, tiefe1 = 0, hoehe = 0;
    TArticleItemTexts texts;  // series and series name unused: the element's own fields give them
};

}  // namespace kv::test
