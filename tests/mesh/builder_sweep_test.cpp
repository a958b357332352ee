// Every builder of meshtool's registry at extreme sizes: each argument in turn set to the limits of its
// kind gives a mesh that passes the audit, or the planner's run-time error. Undefined behaviour stops
// the sanitized test binary, and a loop without end never finishes: both are failures here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "mesh/core/mesh_data.h"
#include "meshtool/builders.h"
#include "support/mesh_kit.h"

namespace kv {
namespace {

// Integer limits, huge and tiny numbers. An argument takes those its kind parses: a whole number takes
// no "1e30", a byte, a texture or a switch only what fits; a decimal argument takes them all.
const std::vector<std::string> kExtremes = {"2147483647", "-2147483648", "1e30",      "-1e30",
                                            "-1",         "0",           "100000000", "1e-38"};

// The sample run of a builder: its arguments' names, and the texts meshtool's gallery gives them.
struct SampleRun {
    std::vector<std::string> names;
    std::vector<std::string> texts;
};

SampleRun SampleOf(const meshtool::MeshBuilder& builder) {
    SampleRun run;
    for (const meshtool::BuilderArg& arg : meshtool::BuilderArguments(builder)) {
        run.names.push_back(arg.name);
        run.texts.push_back(arg.fallback.value_or(meshtool::SampleValue(arg.name)));
    }
    return run;
}

enum class Outcome { Built, Refused, NotOfItsKind };

// Builds into the cleared mesh. A run-time error of the planner is a refusal; a text the argument's
// kind does not take is no run at all.
Outcome Build(const meshtool::MeshBuilder& builder, const SampleRun& run, TMeshData2& mesh) {
    MeshClear(mesh);
    try {
        builder.build(mesh, meshtool::BuilderArgs(run.names, run.texts));
    } catch (const meshtool::ArgumentError&) {
        return Outcome::NotOfItsKind;
    } catch (const ERunTimeError&) {
        return Outcome::Refused;
    }
    return Outcome::Built;
}

std::vector<std::string> BuilderNames() {
    std::vector<std::string> names;
    for (const meshtool::MeshBuilder& builder : meshtool::MeshBuilders()) names.emplace_back(builder.name);
    return names;
}

class BuilderSweep : public ::testing::TestWithParam<std::string> {
protected:
    // ~350 KB: never on the stack.
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
};

TEST_P(BuilderSweep, EveryArgumentAtItsExtremesBuildsASoundMeshOrIsRefused) {
    const meshtool::MeshBuilder* builder = meshtool::FindMeshBuilder(GetParam());
    ASSERT_NE(builder, nullptr);
    const SampleRun sample = SampleOf(*builder);
    ASSERT_EQ(Build(*builder, sample, *mesh), Outcome::Built);
    ASSERT_TRUE(test::MeshAudit(*mesh)) << "sample run";

    for (std::size_t i = 0; i < sample.texts.size(); ++i) {
        int taken = 0;
        for (const std::string& extreme : kExtremes) {
            SampleRun run = sample;
            run.texts[i] = extreme;
            SCOPED_TRACE(sample.names[i] + " = " + extreme);
            const Outcome outcome = Build(*builder, run, *mesh);
            if (outcome == Outcome::NotOfItsKind) continue;
            ++taken;
            if (outcome == Outcome::Built) EXPECT_TRUE(test::MeshAudit(*mesh));
        }
        EXPECT_GT(taken, 0) << sample.names[i] << " took none of the extremes";
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, BuilderSweep, ::testing::ValuesIn(BuilderNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The gallery's picture of every builder shows the piece: its sample run builds polygons (a builder
// that reads a decor table gets meshtool's sample ids, a shape with defaults gets sizes it can draw).
TEST(BuilderGallery, EverySampleRunBuildsThePiece) {
    auto mesh = std::make_unique<TMeshData2>();
    for (const meshtool::MeshBuilder& builder : meshtool::MeshBuilders()) {
        ASSERT_EQ(Build(builder, SampleOf(builder), *mesh), Outcome::Built) << builder.name;
        EXPECT_GT(mesh->polygonCount, 0) << builder.name;
    }
}

// The sweep's decimal extremes are numbers a decimal argument takes, so the sweep reaches them.
TEST(BuilderSweepValues, DecimalArgumentsTakeEveryExtreme) {
    for (const std::string& extreme : kExtremes) {
        const meshtool::BuilderArgs args({"value"}, {extreme});
        EXPECT_NO_THROW(args.Float(0)) << extreme;
    }
}

}  // namespace
}  // namespace kv
