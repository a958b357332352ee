// The plan-file fixture: the sample catalogue with real element classes, a plan of three rooms built from
// it (several families, sub-elements two levels deep, accessories, a cornice with chosen lamps, wall
// objects, sloped ceilings, texts beyond ASCII), the RAM drive, recorded messages and the planning hooks.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "elements/core/plan_record.h"
#include "support/element_classes_scope.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/planning_fake.h"
#include "support/platform_fakes.h"
#include "support/ram_blocks.h"

namespace kv::test {

// The source lines of the sample catalogue, and a cornice section article besides.
std::string SampleCatalogueLines();
// The fields of the sample's line of the general row with that article number (the line without its table
// name and comment), to make a row like it with WithFields; std::invalid_argument when there is none.
std::string SampleGeneralFields(std::string_view artikelnummer);

// What a test compares of a placed element after a load.
struct ElementAbbild {
    std::string klasse;  // the dynamic class
    TElement ownPosition, memberOfSetElement;
    std::int32_t indexID = 0;
    TModellReihe series{};
    T3DObject pos3D, posModyUser, posModyLogik;
    std::int32_t zubCount = 0, subCount = 0;
    friend bool operator==(const ElementAbbild&, const ElementAbbild&) = default;
};
// Every element and sub-element of the plan, slot by slot and chain by chain.
std::vector<ElementAbbild> PlanAbbild();

// The whole plan as it stands: the plan file it is saved as (every slot with its room, chains, pieces and
// their accessories, the commission, the discount, the camera views, the memo and the text objects) and
// the file it is saved to. Equal stands are the same plan; a failure prints an overview of both.
struct PlanStand {
    Bytes datei;
    std::string name;
    std::string ueberblick;  // slots, pieces, discount and customer, for the failure message
    friend bool operator==(const PlanStand& a, const PlanStand& b) {
        return a.datei == b.datei && a.name == b.name;
    }
};
PlanStand PlanJetzt();
// The plan on screen written to the file `datei` on disk as its file holds it, whether it opens or not (a
// save refuses a plan that does not open): how a damaged plan reaches a file for a test. Its bytes.
Bytes PlanDateiSchreiben(const std::string& datei);
void PrintTo(const PlanStand& stand, std::ostream* out);

class PlanFileTest : public ::testing::Test {
protected:
    PlanFileTest();
    ~PlanFileTest() override;

    // The rich plan described above, its meshes built.
    void BuildRichPlan();
    // The plan written as a whole file to the RAM drive under a name, and its bytes.
    Bytes SavedBytes();
    // The texts of the message boxes shown since the last call, in order.
    std::vector<std::string> TakeShown();

    HooksScope hooks;
    OptionsScope options;
    PlanScope plan{3};
    ElementClassesScope classes;
    PlanningFake fake;
    RecordingBoxes boxes;
    RamDriveScope ram;
};

}  // namespace kv::test
