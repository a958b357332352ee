// The scripted element of the planning tests: sizes, next pose, box, wall flag and the three collision
// answers are fields a test sets; the calls the chain code makes are recorded. Header-only, so the fuzz
// targets can hold one as well.
#pragma once

#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "mesh/bounding_box.h"
#include "support/test_element.h"

namespace kv::test {

class FakeElement : public TestElement {
public:
    explicit FakeElement(TModellReihe series = TMRNix) {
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

    TBoundingbox box;                 // what BuildMeshes makes the mesh's box
    bool klebtAnWand = false;         // the element pulls its chain onto a wall
    bool bleibtImRaum = true;         // must stay inside the room and counts for collisions
    bool nimmtAnPruefungTeil = true;  // takes part in the room-fit check
    bool blockiertAndere = true;      // blocks other furniture
    std::vector<std::string> calls;   // by name, in order
};

}  // namespace kv::test
