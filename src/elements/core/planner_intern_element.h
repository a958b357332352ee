// The planner's own pieces in a chain: the free-standing inner walls of the room. They stand in the 3D
// view, collide and draw a plan symbol like furniture, but are no articles: no catalogue row, no record
// of their own (the chain keeps their series), no article lines, and they cannot be picked.
#pragma once

#include <cstdint>
#include <string>

#include "elements/core/article_list.h"
#include "elements/core/morvel_element.h"

namespace kv {

// What a planner-internal element stands for; its indexID.
enum TPlannerInternObject : std::int32_t {
    TPIONothing = 0,
    TPIOWand1 = 1,  // the first inner wall of the room
    TPIOWand2 = 2,  // the second
};

// Where an inner wall of slot `koje`'s room starts (the current slot's for a number outside 1..3): x its
// distance from the side at x = 0, z its distance from the side at z = 0; the cleared pose for another
// object.
T3DObject GetPosition(std::int32_t object, std::int32_t koje);

// Whether the element is an inner wall of the room. Its place and presence come from the room form
// alone: the edits of the marked pieces (special sizes, "Abstand", Delete) pass it by, and the room fit
// (ceilings, slopes, corner cut-outs) asks nothing of it.
bool IstTrennwand(const TMorvelElement& element);

class TPlannerInternElement : public TMorvelElement {
public:
    TPlannerInternElement(std::int32_t object, const TElement& ownPos);

    bool load(TFile&) override { return true; }
    bool save(TFile&) override { return true; }
    T3DObject GetNextPosElement() override { return {}; }
    void FillArticleList(TArticleList&, TArticleList_FlagSet, bool, std::int32_t) override {}
    std::int32_t Artikelname(TModellReihe) override { return 0; }
    TFarbe Farbe() override { return TFarbe{}; }
    TFront Front() override { return TFront{}; }
    std::int32_t BreiteN() override { return 0; }
    std::int32_t TiefeN() override { return 0; }
    std::int32_t Tiefe2N() override { return 0; }
    std::int32_t HoeheN() override { return 0; }
    std::int32_t Breite() override { return 0; }
    std::int32_t Maximale_Breite() override { return 0; }
    std::int32_t Minimale_Breite() override { return 0; }
    std::int32_t Tiefe1() override { return 0; }
    std::int32_t Tiefe2() override { return 0; }
    std::int32_t Tiefe1old() override { return Tiefe1(); }
    std::int32_t Tiefe2old() override { return Tiefe2(); }
    std::int32_t Hoehe() override { return 0; }
    bool listed() override { return false; }
    std::string SModellnummer() override { return {}; }
    std::string SArtikelnummer() override { return {}; }
    std::string SArtikelname() override { return {}; }
    std::string SBeschreibung() override { return {}; }
    std::string SPictureFilename() override { return {}; }
    std::string SGriffe() override { return {}; }
    std::int32_t Preis() override { return 0; }
    bool Pointable() override { return false; }
    // The wall as one textured box of the room's height between its distances, and its rectangle in the
    // plan, all from the room of the slot it stands in; an unknown object builds nothing.
    void BuildMeshes() override;
};

}  // namespace kv
