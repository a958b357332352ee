// The scripted element of the planning tests: sizes, next pose, box, wall flag, the three collision
// answers and the answers of the height cut, the bevels and the corner cut-out are fields a test sets;
// the calls the chain code and the room fit make are recorded. Header-only, so the fuzz
// targets can hold one as well.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "support/test_element.h"

namespace kv::test {

class FakeElement : public TestElement {
public:
    explicit FakeElement(TModellReihe series = TMRNix) {
        Modellreihe = series;
        ++Alive();
    }
    // Without mesh and plan symbol: only its boxes count (collision tests over plans of many parts).
    FakeElement(TModellReihe series, Leicht) : TestElement(Leicht{}) {
        Modellreihe = series;
        ++Alive();
    }
    ~FakeElement() override { --Alive(); }

    // FakeElements that exist right now: a plan that frees its elements leaves none.
    static int& Alive() {
        static int alive = 0;
        return alive;
    }

    // The mesh becomes `box` (the element's own frame), then the box is placed in the room.
    void BuildMeshes() override {
        calls.emplace_back("BuildMeshes");
        BBoxMesh = box;
        TMorvelElement::UpdatePos3DBoundingbox();
    }
    T3DObject GetNextPosElement() override {
        calls.emplace_back("GetNextPosElement");
        return nextPosElement;
    }
    void UpdatePos3DBoundingbox() override {
        calls.emplace_back("UpdatePos3DBoundingbox");
        TMorvelElement::UpdatePos3DBoundingbox();
    }
    void CalcPosModyLogik() override {
        calls.emplace_back("CalcPosModyLogik");
        TMorvelElement::CalcPosModyLogik();
    }
    void KollisionsSonderAnfertigungenNullen() override {
        calls.emplace_back("KollisionsSonderAnfertigungenNullen");
    }
    bool KlebtAnWand() override { return klebtAnWand; }
    bool KollisionsBehandlungErforderlich() override { return bleibtImRaum; }
    bool KollisionsSonderAnfBehandlungErforderlich() override { return nimmtAnPruefungTeil; }
    bool blockiert_andere_mobel() override { return blockiertAndere; }

    // The height cut reaches any height from `kleinsteHoehe` up.
    std::int32_t HoehekuerzenAuf(std::int32_t value, TKettenFehlerSet& errorCodeSet) override {
        anfragen.push_back({"HoehekuerzenAuf", false, false, 0.0f, 0.0f, LRLinks, value});
        errorCodeSet |= fehlerBeiAnfrage;
        return std::max(value, kleinsteHoehe);
    }
    bool Abschraegen_Hinten(bool ragtrein, bool verdraengen, float ymin, float ymax,
                            TKettenFehlerSet& errorCodeSet) override {
        anfragen.push_back({"Abschraegen_Hinten", ragtrein, verdraengen, ymin, ymax, LRLinks, 0});
        errorCodeSet |= fehlerBeiAnfrage;
        return hintenAbschraegbar;
    }
    bool Abschraegen_Seitlich(bool ragtrein, bool verdraengen, float ymin, float ymax, TLiRe r,
                              TKettenFehlerSet& errorCodeSet) override {
        anfragen.push_back({"Abschraegen_Seitlich", ragtrein, verdraengen, ymin, ymax, r, 0});
        errorCodeSet |= fehlerBeiAnfrage;
        return seitlichAbschraegbar;
    }
    bool Winkelausschnitt(TKettenFehlerSet& errorCodeSet) override {
        anfragen.push_back({"Winkelausschnitt", false, false, 0.0f, 0.0f, LRLinks, 0});
        errorCodeSet |= fehlerBeiAnfrage;
        return winkelausschnittMoeglich;
    }

    // The answers the 3D view reads: hover texts, the accessory a polygon draws, legality, lifting.
    std::string Hintstring1() override { return hints[0]; }
    std::string Hintstring2() override { return hints[1]; }
    std::string Hintstring3() override { return hints[2]; }
    std::string Hintstring4() override { return hints[3]; }
    std::string Hintstring5() override { return hints[4]; }
    std::string HintstringZub1(std::int32_t zub) override { return "Zub " + std::to_string(zub); }
    std::string HintstringZub2(std::int32_t zub) override { return "Zubehoer " + std::to_string(zub); }
    std::int32_t GetZubEntry(std::int32_t polyNr) override {
        const auto it = zubByPolygon.find(polyNr);
        return it == zubByPolygon.end() ? 0 : it->second;
    }
    bool IllegalAndUndo(std::string& errorstring) override {
        if (illegal.empty()) return false;
        errorstring = illegal;
        return true;
    }
    bool ZubehoerAvailable() override { return zubehoerAvailable; }
    bool IsMoveableAsSubObjectY() override { return moveableY; }

    // One height cut, bevel or corner cut-out the element was asked for, with its arguments.
    struct Anfrage {
        std::string was;  // the operation's name
        bool ragtrein = false, verdraengen = false;
        float ymin = 0.0f, ymax = 0.0f;
        TLiRe seite = LRLinks;
        std::int32_t wert = 0;  // the height asked for
    };
    // The operations asked for, by name, in order.
    std::vector<std::string> Angefragt() const {
        std::vector<std::string> namen;
        for (const Anfrage& a : anfragen) namen.push_back(a.was);
        return namen;
    }

    TBoundingbox box;                 // what BuildMeshes makes the mesh's box
    bool klebtAnWand = false;         // the element pulls its chain onto a wall
    bool bleibtImRaum = true;         // must stay inside the room and counts for collisions
    bool nimmtAnPruefungTeil = true;  // takes part in the room-fit check
    bool blockiertAndere = true;      // blocks other furniture
    std::vector<std::string> calls;   // by name, in order
    std::int32_t kleinsteHoehe = 0;   // the lowest height the height cut reaches
    bool hintenAbschraegbar = true;   // the answers of the bevels and the corner cut-out
    bool seitlichAbschraegbar = true;
    bool winkelausschnittMoeglich = true;
    TKettenFehlerSet fehlerBeiAnfrage;                  // what each of those four adds to the error set
    std::array<std::string, 5> hints;                   // Hintstring1..5
    std::map<std::int32_t, std::int32_t> zubByPolygon;  // polygon -> accessory entry; others draw none
    std::string illegal;  // non-empty: IllegalAndUndo answers true with this text
    bool zubehoerAvailable = true;
    bool moveableY = false;
    std::vector<Anfrage> anfragen;
};

}  // namespace kv::test
