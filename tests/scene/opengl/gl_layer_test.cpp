// The OpenGL layer on a recording fake of the entry points: binding, initial state, render state,
// matrix set-ups, drawing and the life cycle.
#include "scene/opengl/gl_layer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "base/base_hooks.h"
#include "base/runtime_error.h"
#include "platform/drawing/gl_platform.h"
#include "scene/opengl/shadow_quads.h"
#include "scene/opengl/texture_table.h"
#include "storage/database.h"
#include "support/gl_fake.h"
#include "support/hooks_scope.h"
#include "support/platform_fakes.h"

namespace kv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

using namespace test;

int window = 0;      // stands for the 3D view's window
int anyPointer = 0;  // an argument that formats as a non-null pointer

// Every test starts from a fresh recording fake with the binding installed and the module
// initialised, and has no context until it calls Load or InitGLContext. TearDown runs before the
// members are destroyed, so the final ShutdownGL still finds the binding and the captured log
// alive.
class GLLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake is shared by the whole test program. Without the reset, the calls, enable flags
        // and matrix depth of an earlier test would carry over.
        fake = FakeGLState{};
        GLLayerModuleInit();
        // The layer gets the address of a member, which is why TearDown sets the platform back to
        // null before the fixture goes away.
        platform::SetGLPlatform(&binding);
    }
    void TearDown() override {
        ShutdownGL();
        GLLayerModuleDone();
        platform::SetGLPlatform(nullptr);
    }
    // A loaded layer with an empty call log.
    void Load() {
        // A failing ASSERT here leaves only this helper, not the test that called it. The log is
        // cleared so that a test's Texts() begins with its own first operation.
        ASSERT_TRUE(InitGLContext(&window, 800, 600, 32));
        fake.calls.clear();
    }
    // Finds the text anywhere inside a captured line. Two parts asked for in separate calls may
    // therefore stand on different lines.
    bool Logged(const std::string& part) const {
        for (const std::string& line : fakes.output.lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    test::HooksScope hookScope;
    test::PlatformFakes fakes;
    FakeGLPlatform binding;
};

// ---- Context and binding -------------------------------------------------------------------------

TEST_F(GLLayerTest, InitGLContextBindsAfterTheContextAndSetsTheInitialStateInOrder) {
    ASSERT_TRUE(InitGLContext(&window, 800, 600, 32));
    EXPECT_EQ(binding.resolvedWithoutContext, 0);
    EXPECT_EQ(binding.resolved.size(), 81u);
    // The set drops duplicates, so 81 entries in both the list and the set mean that no name was
    // looked up twice.
    EXPECT_EQ(std::set<std::string>(binding.resolved.begin(), binding.resolved.end()).size(), 81u);
    EXPECT_TRUE(GLState.Loaded);
    EXPECT_TRUE(GLState.VertexArrays);
    EXPECT_EQ(GLState.Window, &window);
    EXPECT_THAT(GLState.Viewport, ElementsAre(0, 0, 800, 600));
    EXPECT_EQ(GLState.CurrentTexture, 0);
    EXPECT_EQ(fake.modelViewDepth, 2);  // view matrix below, drawing matrix on top
    // The log is copied here because the CallsOf calls below run further operations on the same
    // fake.
    const std::vector<Call> init = fake.calls;

    // The order counts: the list is compared element by element, from the creation of the context
    // to the last glPushMatrix.
    std::vector<std::string> expected = {
        Format("CreateContext", static_cast<void*>(&window), 800, 600, 32).text,
        expect::glDepthFunc(GL_LEQUAL),
        expect::glShadeModel(GL_SMOOTH),
        expect::glEnable(GL_DEPTH_TEST),
        expect::glPixelStorei(GL_UNPACK_ALIGNMENT, 1),
    };
    // The blend and fog calls are taken from the operations themselves, so this test fixes only
    // their place in the sequence. What they contain is checked by the render state tests further
    // down.
    for (const std::string& call : CallsOf([] { SetBlendMode(1); })) expected.push_back(call);
    for (const std::string& call : CallsOf([] { SetFog(0, 0); })) expected.push_back(call);
    const std::vector<std::string> tail = {
        expect::glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE),
        expect::glDisable(GL_POLYGON_SMOOTH),
        expect::glEnableClientState(GL_VERTEX_ARRAY),
        expect::glEnableClientState(GL_COLOR_ARRAY),
        expect::glEnableClientState(GL_TEXTURE_COORD_ARRAY),
        expect::glVertexPointer(3, GL_FLOAT, 24, &anyPointer),
        expect::glTexCoordPointer(2, GL_FLOAT, 24, &anyPointer),
        expect::glColorPointer(4, GL_UNSIGNED_BYTE, 24, &anyPointer),
        expect::glPushMatrix(),
    };
    expected.insert(expected.end(), tail.begin(), tail.end());
    // Puts the recorded initialisation back, so that Texts() formats it and not the calls made
    // while building the expectation.
    fake.calls = init;
    ASSERT_THAT(Texts(), ElementsAreArray(expected));

    // The three arrays point into one batch vertex: position, colour after 12 bytes, u and v after 16.
    const auto at = [&](std::size_t fromEnd) {
        // Counted from the end of the log, glPushMatrix is 1, the colour pointer 2, the texture
        // coordinates 3 and the positions 4.
        return static_cast<const char*>(init[init.size() - fromEnd].pointers.at(0));
    };
    // Differences of char pointers are byte offsets. Three floats of position take 12 bytes, four
    // colour bytes reach 16, and two floats of u and v end at 24, the stride given to all three
    // arrays.
    const char* position = at(4);
    EXPECT_EQ(at(3) - position, 16);  // texture coordinates
    EXPECT_EQ(at(2) - position, 12);  // colour
}

TEST_F(GLLayerTest, GLApplyInitialStateSetsTheSameStateAndTurnsTexturingOff) {
    ASSERT_TRUE(InitGLContext(&window, 800, 600, 32));
    std::vector<std::string> init = Texts();
    init.erase(init.begin());  // the context creation
    // Makes texture 5 current first, so that the 0 expected below is a real change and not just
    // the value left by the start.
    BindTexture(5);
    EXPECT_EQ(CallsOf(GLApplyInitialState), init);
    EXPECT_EQ(GLState.CurrentTexture, 0);
    // The new context has no texture bound: the same id binds again.
    EXPECT_THAT(CallsOf([] { BindTexture(5); }),
                ::testing::Contains(expect::glBindTexture(GL_TEXTURE_2D, 0)));
}

TEST_F(GLLayerTest, AMissingVertexArrayEntryClearsTheFlagAndSkipsTheClientArrays) {
    // This entry is not among the calls of the initial state, yet its absence alone turns the
    // vertex arrays off while the context still loads. A missing glVertexPointer, by contrast,
    // fails the load in the next test.
    binding.missing = {"glEdgeFlagPointer"};
    ASSERT_TRUE(InitGLContext(&window, 800, 600, 32));
    EXPECT_FALSE(GLState.VertexArrays);
    const std::vector<std::string> calls = Texts();
    EXPECT_THAT(calls, ::testing::Not(::testing::Contains(HasSubstr("ClientState"))));
    EXPECT_THAT(calls, ::testing::Not(::testing::Contains(HasSubstr("Pointer"))));
    // The initial state still runs to its end without the arrays. The pushed matrix is needed
    // because SetCamera and SetObjectTransform begin with a pop.
    EXPECT_EQ(calls.back(), expect::glPushMatrix());
}

TEST_F(GLLayerTest, AMissingEntryPointThatIsCalledFailsWithALogLine) {
    // A core name, one read back by the printout, and one the batch drawing needs.
    for (const char* name : {"glBegin", "glPixelStoref", "glVertexPointer"}) {
        SCOPED_TRACE(name);
        // Cleared in each pass, or a line logged for an earlier name could satisfy the check for
        // "GRA_GL".
        fakes.output.lines.clear();
        fake.calls.clear();
        binding.missing = {name};
        EXPECT_FALSE(InitGLContext(&window, 800, 600, 32));
        EXPECT_TRUE(Logged("GRA_GL"));
        EXPECT_TRUE(Logged(std::string("nicht gefunden: ") + name));
        // The context exists before the look-up fails, so the failed start has to release it
        // again.
        EXPECT_THAT(Texts(), ElementsAre(HasSubstr("CreateContext"), "ReleaseContext()"));
        EXPECT_FALSE(GLState.Loaded);
        // glClear was not the missing name, so its null shows that a failed load leaves the other
        // entries unbound too.
        EXPECT_EQ(gl.glClear, nullptr);
        EXPECT_TRUE(CallsOf([] { GLBeginFrame(); }).empty());
    }
}

TEST_F(GLLayerTest, NoContextOrNoBindingLeavesTheLayerUnloaded) {
    binding.createSucceeds = false;
    EXPECT_FALSE(InitGLContext(&window, 800, 600, 32));
    // Without a context no entry point is even asked for.
    EXPECT_TRUE(binding.resolved.empty());
    EXPECT_FALSE(GLState.Loaded);
    EXPECT_TRUE(Logged("GRA_GL"));

    platform::SetGLPlatform(nullptr);
    EXPECT_FALSE(InitGLContext(&window, 800, 600, 32));
    EXPECT_FALSE(GLState.Loaded);
}

TEST_F(GLLayerTest, BitsAbove255AreARangeError) {
    // The largest accepted value is 255. The check comes before the context is created, since 256
    // throws with the call log still empty.
    EXPECT_THROW(InitGLContext(&window, 800, 600, 256), ERangeError);
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_FALSE(GLState.Loaded);
    EXPECT_TRUE(InitGLContext(&window, 800, 600, 255));
}

TEST_F(GLLayerTest, ShutdownReleasesOnceAndUnbinds) {
    Load();
    ShutdownGL();
    // The second call must add nothing to the log. TearDown relies on this as well, because it
    // shuts down again after tests that already did so.
    ShutdownGL();
    EXPECT_THAT(Texts(), ElementsAre("ReleaseContext()"));
    EXPECT_FALSE(GLState.Loaded);
    EXPECT_EQ(gl.glBegin, nullptr);
    EXPECT_EQ(gl.glDrawArrays, nullptr);
}

TEST_F(GLLayerTest, TheFatalStopShutsTheLayerDownOnlyWhileTheModuleIsInitialised) {
    Load();
    // SetUp's GLLayerModuleInit has connected this hook to the layer, so calling it acts like a
    // direct ShutdownGL.
    BaseHooks().ShutdownGL();
    EXPECT_THAT(Texts(), ElementsAre("ReleaseContext()"));
    EXPECT_FALSE(GLState.Loaded);

    // Takes the layer off the hook. TearDown runs the same finalisation a second time, so
    // repeating it has to be harmless.
    GLLayerModuleDone();
    Load();
    BaseHooks().ShutdownGL();
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(GLState.Loaded) << "after the finalisation the fatal stop leaves the context alone";
}

TEST_F(GLLayerTest, OperationsCallNothingWhileNotLoaded) {
    const T3DObject pose{{1, 2, 3}, 4, 5, 6};
    // Operations that need a loaded layer, each callable without arguments. An operation added to
    // the layer belongs in this list too, as the entry points are null while nothing is loaded and
    // calling one would crash.
    const std::vector<std::function<void()>> operations = {
        GLBeginFrame,
        GLClearDepth,
        GLSwapBuffers,
        GLApplyInitialState,
        ShutdownGL,
        [] { SetBlendMode(0); },
        [] { SetFog(100, 2000); },
        [] { SetColor(1, 2, 3, 4); },
        EnableDepthTest,
        [] { DisableDepthTest(1); },
        [] { ClearStencil(0); },
        [] { EXPECT_FALSE(EnableStencilTest()); },
        DisableStencilTest,
        Begin2D,
        [] { SetPerspective(10, 1000); },
        [&] { SetCamera(pose); },
        [&] { SetObjectTransform(pose); },
        [] { GLBegin(GL_QUADS); },
        [] {
            DrawLine({0, 0, 0}, {1, 1, 1});
        },
        [] { DrawRect2D(0, 0, 1, 1); },
        [] { BindTexture(5); },
    };
    // The failure message names the index in the list above, because the functions themselves
    // carry no name.
    const auto noneCalls = [&] {
        for (std::size_t i = 0; i < operations.size(); ++i)
            EXPECT_TRUE(CallsOf(operations[i]).empty()) << "operation " << i;
    };
    noneCalls();  // before InitGLContext
    Load();
    ShutdownGL();
    noneCalls();  // after ShutdownGL
    // BindTexture(5) ran in both rounds, so the 0 shows that an unloaded layer does not note a
    // texture as bound.
    EXPECT_EQ(GLState.CurrentTexture, 0);
}

// ---- Render state --------------------------------------------------------------------------------

TEST_F(GLLayerTest, BlendModesSetAlphaTestAndBlendingWhateverCameBefore) {
    struct Case {
        std::uint8_t mode;
        bool alphaTest;
        GLclampf alphaRef;
        bool blend;
    };
    // Mode 1 cuts out by alpha above 0.7 without blending, mode 2 blends and drops alpha up to
    // 0.1, mode 0 only blends and mode 3 does neither.
    const Case cases[] = {
        {0, false, 0, true}, {1, true, 0.7f, false}, {2, true, 0.1f, true}, {3, false, 0, false}};
    Load();
    for (const Case& before : cases) {
        // Runs all 16 ordered pairs, a mode after itself included. A mode that forgot to switch
        // off what its predecessor turned on would fail here, for example mode 3 after mode 2.
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << int(before.mode) << " then " << int(c.mode));
            SetBlendMode(before.mode);
            const std::vector<std::string> calls = CallsOf([&] { SetBlendMode(c.mode); });
            EXPECT_EQ(fake.enabled[GL_ALPHA_TEST], c.alphaTest);
            EXPECT_EQ(fake.enabled[GL_BLEND], c.blend);
            // The reference value counts only with the alpha test on; the 0 of modes 0 and 3 in
            // the table is not compared.
            if (c.alphaTest) {
                EXPECT_THAT(calls, ::testing::Contains(expect::glAlphaFunc(GL_GREATER, c.alphaRef)));
            }
            if (c.blend) {
                EXPECT_THAT(calls,
                            ::testing::Contains(expect::glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)));
            }
            // Any other mode value changes nothing.
            EXPECT_TRUE(CallsOf([] { SetBlendMode(4); }).empty());
            EXPECT_TRUE(CallsOf([] { SetBlendMode(255); }).empty());
        }
    }
}

TEST_F(GLLayerTest, FogIsOffWhenStartAndEndSumToZero) {
    Load();
    // The pairs -100, 100 and 100, -100 show that the sum decides, not whether both values are
    // zero.
    for (const std::array<float, 2> range : {std::array<float, 2>{0, 0}, {-100, 100}, {100, -100}}) {
        // Turns fog on before each pair, so that the disabled flag afterwards comes from the call
        // under test.
        SetFog(100, 2000);
        EXPECT_THAT(CallsOf([&] { SetFog(range[0], range[1]); }), ElementsAre(expect::glDisable(GL_FOG)));
        EXPECT_FALSE(fake.enabled[GL_FOG]);
    }
}

TEST_F(GLLayerTest, FogIsLinearInTheSceneFogColour) {
    // The scene settings are global and are put back at the end. A failing EXPECT does not leave
    // the test, so the restore is still reached.
    const TSceneSettings saved = SceneSettings;
    SceneSettings.FogColour = {0.25f, 0.5f, 0.75f, 1.0f};
    Load();
    EXPECT_THAT(CallsOf([] { SetFog(100, 2000); }),
                UnorderedElementsAreArray({
                    expect::glFogi(GL_FOG_MODE, GL_LINEAR),
                    Format("glFogfv", GLenum(GL_FOG_COLOR), 0.25f, 0.5f, 0.75f, 1.0f).text,
                    expect::glFogf(GL_FOG_DENSITY, 0.8f),
                    expect::glFogf(GL_FOG_START, 100),
                    expect::glFogf(GL_FOG_END, 2000),
                    expect::glEnable(GL_FOG),
                }));
    // The parameters may come in any order, but enabling comes last, so fog is never on with half
    // of its values set.
    EXPECT_EQ(Texts().back(), expect::glEnable(GL_FOG));
    SceneSettings = saved;
}

TEST_F(GLLayerTest, DisableDepthTestOnlyForModes1And2) {
    Load();
    const std::vector<std::string> disable = {expect::glDisable(GL_DEPTH_TEST)};
    const std::pair<std::uint8_t, std::vector<std::string>> cases[] = {
        {0, {}}, {1, disable}, {2, disable}, {3, {}}, {255, {}}};
    // The init-capture copies mode because C++17 does not let a lambda capture a structured
    // binding by its plain name.
    for (const auto& [mode, expected] : cases)
        EXPECT_EQ(CallsOf([mode = mode] { DisableDepthTest(mode); }), expected) << "mode " << int(mode);
}

// ---- Textures ------------------------------------------------------------------------------------

TEST_F(GLLayerTest, BindTextureBindsOnlyWhenTheIdChanges) {
    // Gives entry 5 a GL name as if it were already uploaded; the bind below must pass 1005, not
    // the table id 5.
    Textur[5].pixels = 1005;
    Load();
    const std::string bind5 = expect::glBindTexture(GL_TEXTURE_2D, 1005);

    const std::vector<std::string> twice = CallsOf([] {
        BindTexture(5);
        BindTexture(5);
    });
    EXPECT_THAT(twice, ElementsAre(expect::glEnable(GL_TEXTURE_2D), bind5));
    EXPECT_EQ(GLState.CurrentTexture, 5);

    // Id 0 turns texturing off and becomes the current id, so the following 5 counts as a change
    // and is enabled and bound again.
    const std::vector<std::string> again = CallsOf([] {
        BindTexture(0);
        BindTexture(5);
    });
    EXPECT_THAT(again, ElementsAre(expect::glDisable(GL_TEXTURE_2D), expect::glEnable(GL_TEXTURE_2D), bind5));
    EXPECT_TRUE(fake.enabled[GL_TEXTURE_2D]);

    BindTexture(0);
    EXPECT_EQ(GLState.CurrentTexture, 0);
    EXPECT_FALSE(fake.enabled[GL_TEXTURE_2D]);

    // A texture not uploaded binds GL name 0; so does an id beyond the table.
    for (const std::uint16_t id : {std::uint16_t{7}, std::uint16_t{kMaxTextures + 1}}) {
        EXPECT_THAT(CallsOf([id] { BindTexture(id); }),
                    ::testing::Contains(expect::glBindTexture(GL_TEXTURE_2D, 0)))
            << id;
    }

    // The module's finalisation and initialisation forget every upload.
    GLLayerModuleDone();
    GLLayerModuleInit();
    // Entry 5 held 1005 until here. A GL name kept past the finalisation would point into a
    // context that no longer exists.
    EXPECT_EQ(TextureGLName(5), 0u);
}

// ---- Matrix set-ups, frames and drawing ----------------------------------------------------------

TEST_F(GLLayerTest, OperationsMakeTheirCalls) {
    const T3DObject pose{{100, 200, 300}, 7, 30, 15};  // roll 7, gier 30, nick 15
    Load();
    // Non-zero counts, so that the zeros checked at the end can only come from GLBeginFrame.
    ShadowQuadsIncrement.Count = 3;
    ShadowQuadsDecrement.Count = 5;
    // Load set the origin to 0, 0 with size 800 x 600. Moving only the origin shows that
    // glViewport takes its corner from GLState as well as its size.
    GLState.Viewport[0] = 10;
    GLState.Viewport[1] = 20;
    GLState.FrustumLeft = -4;
    GLState.FrustumRight = 4;
    GLState.FrustumBottom = -3;
    GLState.FrustumTop = 3;

    struct Case {
        const char* name;
        std::function<void()> operation;
        std::vector<std::string> expected;
    };
    // SetCamera pops the drawing matrix, rebuilds the view below it from the negated pose without
    // the roll, and pushes a copy. SetObjectTransform pops and pushes first, so each object starts
    // from the view and not from the previous object. Begin2D passes 600 as bottom and 0 as top,
    // which makes y grow downwards. SetColor divides by 255: 51 gives 0.2 and 102 gives 0.4.
    const Case cases[] = {
        {"SetCamera",
         [&] { SetCamera(pose); },
         {expect::glPopMatrix(), expect::glLoadIdentity(), expect::glRotatef(15, -1, 0, 0),
          expect::glRotatef(30, 0, -1, 0), expect::glTranslatef(-100, -200, -300), expect::glPushMatrix()}},
        {"SetObjectTransform",
         [&] { SetObjectTransform(pose); },
         {expect::glPopMatrix(), expect::glPushMatrix(), expect::glTranslatef(100, 200, 300),
          expect::glRotatef(30, 0, 1, 0), expect::glRotatef(15, 1, 0, 0), expect::glRotatef(7, 0, 0, 1)}},
        {"Begin2D",
         Begin2D,
         {expect::glMatrixMode(GL_PROJECTION), expect::glLoadIdentity(), expect::glViewport(10, 20, 800, 600),
          expect::glMatrixMode(GL_MODELVIEW), expect::glLoadIdentity(),
          expect::glOrtho(0, 800, 600, 0, -1, 1)}},
        {"SetPerspective",
         [] { SetPerspective(10, 50000); },
         {expect::glMatrixMode(GL_PROJECTION), expect::glLoadIdentity(), expect::glViewport(10, 20, 800, 600),
          expect::glFrustum(-4, 4, -3, 3, 10, 50000), expect::glMatrixMode(GL_MODELVIEW),
          expect::glLoadIdentity()}},
        {"GLBeginFrame", GLBeginFrame, {expect::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)}},
        {"GLClearDepth", GLClearDepth, {expect::glClear(GL_DEPTH_BUFFER_BIT)}},
        {"GLSwapBuffers", GLSwapBuffers, {"SwapBuffers()"}},
        {"SetColor", [] { SetColor(255, 0, 51, 102); }, {expect::glColor4f(1, 0, 0.2f, 0.4f)}},
        {"ClearStencil",
         [] { ClearStencil(4); },
         {expect::glClearStencil(4), expect::glClear(GL_STENCIL_BUFFER_BIT)}},
        {"EnableStencilTest", [] { EXPECT_TRUE(EnableStencilTest()); }, {expect::glEnable(GL_STENCIL_TEST)}},
        {"DisableStencilTest", DisableStencilTest, {expect::glDisable(GL_STENCIL_TEST)}},
        {"EnableDepthTest", EnableDepthTest, {expect::glEnable(GL_DEPTH_TEST)}},
        {"DrawLine",
         [] {
             DrawLine({1, 2, 3}, {4, 5, 6});
         },
         {expect::glBegin(GL_LINES), expect::glVertex3f(1, 2, 3), expect::glVertex3f(4, 5, 6),
          expect::glEnd()}},
    };
    for (const Case& c : cases) {
        // The cases share one loaded layer and run in this order, so each also has to work on the
        // matrices its predecessor left.
        EXPECT_EQ(CallsOf(c.operation), c.expected) << c.name;
        // Every set-up leaves the view matrix below the drawing matrix.
        EXPECT_EQ(fake.modelViewDepth, 2) << c.name;
        EXPECT_EQ(fake.matrixMode, GLenum(GL_MODELVIEW)) << c.name;
    }
    // A pop without a matching push would set this flag even if a later push brought the depth
    // back to 2.
    EXPECT_FALSE(fake.stackUnderflow);
    // GLBeginFrame starts the frame without shadow quads.
    EXPECT_EQ(ShadowQuadsIncrement.Count, 0);
    EXPECT_EQ(ShadowQuadsDecrement.Count, 0);
}

TEST_F(GLLayerTest, QuadsAreDrawnAsFans) {
    Load();
    // Only GL_QUADS is replaced. A fan joins all vertices up to glEnd, so four corners in order
    // cover the same area, but each quad needs a GLBegin of its own.
    const std::pair<GLenum, GLenum> cases[] = {{GL_QUADS, GL_TRIANGLE_FAN},
                                               {GL_TRIANGLE_FAN, GL_TRIANGLE_FAN},
                                               {GL_TRIANGLES, GL_TRIANGLES},
                                               {GL_LINES, GL_LINES}};
    for (const auto& [primitive, drawn] : cases)
        EXPECT_THAT(CallsOf([p = primitive] { GLBegin(p); }), ElementsAre(expect::glBegin(drawn)));
}

TEST_F(GLLayerTest, DrawRect2DTurnsTexturingOffAndDrawsAFourCornerFan) {
    Load();
    // With a texture current, the rectangle has something to turn off, and the glDisable shows up
    // in the log.
    BindTexture(5);
    // The last two arguments are the opposite corner, not a size: 30 and 40 appear unchanged as
    // coordinates.
    EXPECT_THAT(CallsOf([] { DrawRect2D(1, 2, 30, 40); }),
                ElementsAre(expect::glDisable(GL_TEXTURE_2D), expect::glBegin(GL_TRIANGLE_FAN),
                            expect::glVertex2f(1, 2), expect::glVertex2f(30, 2), expect::glVertex2f(30, 40),
                            expect::glVertex2f(1, 40), expect::glEnd()));
    // The current id is reset along with the switch, so the next BindTexture(5) is not skipped as
    // already bound.
    EXPECT_EQ(GLState.CurrentTexture, 0);
}

}  // namespace
}  // namespace kv
