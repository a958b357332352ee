// The sweep over the rows of the sample catalogue as the gallery offers them: every candidate, its gallery
// preview, and the element a double click places from it, with the pictures (texture file names of the
// start-up list) that each shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "elements/core/fennor_schrank.h"
#include "mesh/core/mesh_data.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/planning_fake.h"
#include "support/platform_fakes.h"
#include "support/ram_blocks.h"
#include "support/texture_fixture.h"
#include "support/view_fixture.h"

namespace kv::test {

// One gallery candidate: a row of a table and the option block it carries.
struct SampleKandidat {
    std::string artikel;  // the row's article number
    std::uint8_t series = 0;
    std::int32_t index = 0;            // the row in the table of the series (GalerieTabelleOf)
    TFennorElementSchrank optionen{};  // a Fennor cabinet's options; else cleared
    std::string Name() const;          // the article number, with the pattern of a Fennor cabinet
};

// The picture file names of the polygons a mesh draws; "none" for an untextured one.
using Bilder = std::set<std::string>;
Bilder BilderOf(const TMeshData2& mesh);
// The picture that covers the largest share of the faces turned to the front (+z) within 60 mm of the
// foremost point: the fronts, doors and drawers of a chest. "none" when that share is untextured.
std::string FrontBildOf(const TMeshData2& mesh);
// Whether the data folder holds the picture of that file name under "MATERIAL\" (letter case aside, as the
// archive looks it up).
bool BildVorhanden(const std::string& name);
// The pictures of the fronts of a mesh (faces turned to +z within 60 mm of its foremost point and at least
// 50 mm wide and high: doors, drawer fronts, panels) that draw no picture of the data folder: "none" for an
// untextured front, else the name the data folder lacks.
Bilder FrontLueckenOf(const TMeshData2& mesh);
// The untextured faces of a mesh at least 50 mm across either way, whichever way they are turned (a door
// field, a panel, an open door), as "x..x y..y z..z" boxes: edges, strips, rails and grooves aside.
std::vector<std::string> BlankeFelderOf(const TMeshData2& mesh);

// Whether the candidate's row is built by the chest builder (chests, bedside tables and consoles of the
// general table, and the Tesk3 rows handed to it).
bool IstKommode(const SampleKandidat& k);
// Whether the candidate is a row of the Tesk3 article table.
bool IstTesk3(const SampleKandidat& k);

// The sample catalogue, the real element classes, every builder the planner installs, the texture tables as
// the start-up preloader fills them, an empty plan of one 4000 x 5000 room and a scripted 3D view.
class SampleRowsTest : public ::testing::Test {
protected:
    SampleRowsTest();
    ~SampleRowsTest() override;

    // Every candidate the gallery offers from the sample catalogue: each row of SampleArticles (the one
    // list of the sample's rows), but the Fennor doors, which only come with their cabinet, and each Fennor
    // cabinet once for every option combination the Spezial panel offers with the front colours its doors
    // carry.
    std::vector<SampleKandidat> Kandidaten() const;
    // The candidate's gallery preview, built by the gallery.
    Bilder Vorschau(const SampleKandidat& k);
    // The candidate placed by a double click into the emptied plan: the pictures of the placed element and
    // of its sub-elements. Empty when nothing was placed; the texts shown are in `gezeigt`.
    Bilder Platziert(const SampleKandidat& k, std::vector<std::string>& gezeigt);
    // The mesh of the element placed last (its sub-elements aside); null when nothing was placed.
    const TMeshData2* PlatziertesMesh() const;
    // The meshes of the element placed last and of its sub-elements (doors, fronts, panels).
    std::vector<const TMeshData2*> PlatzierteMeshes() const;
    // The article numbers of the sub-elements (doors, fronts, panels) of the element placed last that are
    // rows of the general table.
    std::vector<std::string> PlatzierteTeile() const;

    HooksScope hooks;
    OptionsScope options;
    PlanScope plan{1};
    ElementClassesScope classes;
    PlanningFake fake;
    RecordingBoxes boxes;
    PlatformFakes platformFakes;
    ViewServiceFakes services;
    RamDriveScope ram;
    StartTexturesScope textures;
    FakeView view;
};

}  // namespace kv::test
