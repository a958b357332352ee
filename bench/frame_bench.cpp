// One frame of the 3D view against a plain display-list drawing of the same quads, in one process on
// Mesa under Xvfb, into a 1024 x 768 framebuffer. A room (15 meshes) and N elements of 2,000 quads
// (subdivided boxes in 5 of 40 pictures of 256 x 256, 5% glass) along the walls, at N = 150 also in the
// middle; the free camera at 1.7 m in the corner of walls C and D, in front of the furniture; shadows off.
// The reference compiles one display list per element and picture (back faces culled, glass last, blended,
// without depth writes). Frames of the two alternate in rounds after a warm-up, each ended by glFinish; the
// medians and their ratio are printed. Targets: N = 30 within 1.25 x the reference (LP_NUM_THREADS 8 and 2),
// N = 150 within 1.5 x. Reported only: shadows on, the frame after a mesh change, 14 gallery previews. Run:
// xvfb-run -a env LP_NUM_THREADS=8 build/bench/bench/frame_bench
#include <QGuiApplication>
#include <QOpenGLFramebufferObject>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "elements/core/plan_record.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "planning/chains/plan_slots.h"
#include "platform/qt/qt_services.h"
#include "scene/camera/camera.h"
#include "scene/drawing/mesh_batches.h"
#include "scene/drawing/scene_drawing.h"
#include "scene/drawing/stored_meshes.h"
#include "scene/opengl/gl_layer.h"
#include "scene/opengl/gl_lighting.h"
#include "scene/opengl/texture_table.h"
#include "scene/room/room_geometry.h"
#include "scene/scene_hooks.h"
#include "scene/services/scene_services.h"
#include "storage/database.h"
#include "storage/options.h"
#include "support/test_element.h"

namespace kv {
namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kPictures = 40;
constexpr float kElementWidth = 600.0f, kElementDepth = 600.0f, kElementHeight = 2000.0f;

// 40 pictures of 256 x 256 with a pattern of their own, uploaded and entered in the texture table.
void MakePictures() {
    std::vector<std::uint8_t> texels(256 * 256 * 3);
    for (int t = 1; t <= kPictures; ++t) {
        for (int i = 0; i < 256 * 256; ++i) {
            texels[i * 3] = static_cast<std::uint8_t>(t * 37 + (i % 256));
            texels[i * 3 + 1] = static_cast<std::uint8_t>(t * 11 + (i / 256));
            texels[i * 3 + 2] = static_cast<std::uint8_t>(t * 5);
        }
        GLuint name = 0;
        gl.glGenTextures(1, &name);
        gl.glBindTexture(GL_TEXTURE_2D, name);
        gl.glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 256, 256, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
        Textur[t].pixels = name;
        Textur[t].TextureState = tx_solid;
        Textur[t].breite = Textur[t].hoehe = 256;
    }
    TextureCount = kPictures;
    GLState.CurrentTexture = 0;
}

// A face subdivided into nu x nv quads, each with its own four corners; glass in the last picture.
void Face(TMeshData2& mesh, TVector origin, TVector u, TVector v, int nu, int nv, std::uint16_t picture) {
    const bool glass = picture == kPictures;
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            auto at = [&](float a, float b) {
                return TVector{origin.x + u.x * a + v.x * b, origin.y + u.y * a + v.y * b,
                               origin.z + u.z * a + v.z * b};
            };
            const float a0 = float(i) / nu, a1 = float(i + 1) / nu, b0 = float(j) / nv,
                        b1 = float(j + 1) / nv;
            MeshAddQuadTex(mesh, {at(a0, b0), at(a1, b0), at(a1, b1), at(a0, b1)}, TextureId(picture));
            if (glass) mesh.polygons[mesh.polygonCount].flags |= kPolygonGlass;
        }
}

// 2,000 quads: a closed box of 1,900 (front and back 20 x 25, the sides 20 x 19, top and bottom 10 x 7)
// and a glass pane of 10 x 10 quads before the lower half of its front, as a glazed door stands before
// its carcass. Pictures: element k uses 4 of 39 plus the glass picture.
void Element(TMeshData2& mesh, int k) {
    MeshClear(mesh);
    const float w = kElementWidth, d = kElementDepth, h = kElementHeight;
    const auto pic = [k](int n) { return static_cast<std::uint16_t>((k * 4 + n) % (kPictures - 1) + 1); };
    Face(mesh, {0, 0, d}, {w, 0, 0}, {0, h, 0}, 20, 25, pic(0));                     // front (+z)
    Face(mesh, {w, 0, 0}, {-w, 0, 0}, {0, h, 0}, 20, 25, pic(1));                    // back
    Face(mesh, {0, 0, 0}, {0, 0, d}, {0, h, 0}, 19, 20, pic(2));                     // left (-x)
    Face(mesh, {w, 0, d}, {0, 0, -d}, {0, h, 0}, 19, 20, pic(2));                    // right
    Face(mesh, {0, h, d}, {w, 0, 0}, {0, 0, -d}, 10, 7, pic(3));                     // top
    Face(mesh, {0, 0, 0}, {w, 0, 0}, {0, 0, d}, 10, 7, pic(3));                      // bottom
    Face(mesh, {20, 50, d + 20}, {w - 40, 0, 0}, {0, h / 2, 0}, 10, 10, kPictures);  // the pane
}

// The plan: slot 1 with a room of 6 x 5 m, N elements along the walls (their fronts into the room),
// the rest in rows in the middle.
void MakePlan(int n) {
    TKoje& koje = Kojen.Koje[1];
    Kojen.Aktuell = 1;
    Kojen.Anzahl = 1;
    for (TKette& kette : koje.Ketten)
        if (kette.used) KetteClear(kette);
    koje.Raum.WIDTH = 6000;
    koje.Raum.DEPTH = 5000;
    koje.Raum.HEIGHT = 2500;
    koje.Raum.LampPos = TVector{3000, 2400, 2500};
    BuildRoomMeshes(1);
    std::vector<T3DObject> poses;
    for (float x = 0; x + kElementWidth <= 6000 && poses.size() < 30; x += kElementWidth)
        poses.push_back({{x, 0, 0}, 0, 0, 0});  // wall A, facing +z
    for (float z = kElementWidth; z + kElementWidth <= 5000 && poses.size() < 30; z += kElementWidth)
        poses.push_back({{0, 0, z + kElementWidth}, 0, 90, 0});  // wall D, facing +x
    for (float z = kElementWidth; z + kElementWidth <= 5000 && poses.size() < 30; z += kElementWidth)
        poses.push_back({{6000, 0, z}, 0, 270, 0});  // wall B, facing -x
    for (int row = 0; poses.size() < static_cast<std::size_t>(n); ++row)
        for (float x = 900; x + kElementWidth <= 5100 && poses.size() < static_cast<std::size_t>(n); x += 700)
            poses.push_back({{x, 0, 1300.0f + 250.0f * (row % 12)}, 0, 0, 0});
    const int chains = (n + 49) / 50;
    int placed = 0;
    for (int c = 1; c <= chains; ++c) {
        TKette& kette = koje.Ketten[c];
        KetteInit(kette, TMRNix, 1, c, -1);
        const int count = std::min(50, n - placed);
        for (int i = 1; i <= count; ++i, ++placed) {
            auto element = std::make_unique<test::TestElement>();
            element->ownPosition =
                TElement{1, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(i), 0, 0};
            Element(*element->ElementMesh, placed);
            element->pos3D = poses[static_cast<std::size_t>(placed)];
            kette.Elements[i] = std::move(element);
        }
        kette.ElementCount = count;
    }
}

// The reference: one display list per mesh and picture, lit as the batches light a visible face, wound
// to the face normal; opaque lists with back faces culled, then glass blended without depth writes.
struct Reference {
    std::vector<std::pair<std::uint16_t, GLuint>> opaque, glass;

    void Add(const TMeshData2& placed) {
        std::map<std::uint16_t, std::vector<TBatchVertex>> solid, clear;
        for (int p = 1; p <= placed.polygonCount; ++p) {
            const TMeshPolygon& poly = placed.polygons[p];
            TBatchVertex v[6];
            const int count =
                PolygonBatchVertices(placed, poly, kWhiteColour, false, {LightPosition, true}, v);
            auto& out = (poly.flags & kPolygonGlass) ? clear[poly.texture.value] : solid[poly.texture.value];
            for (int t = 0; t < count; t += 3) {
                TVector a{v[t].x, v[t].y, v[t].z}, b{v[t + 1].x, v[t + 1].y, v[t + 1].z},
                    c{v[t + 2].x, v[t + 2].y, v[t + 2].z}, ab, ac, n;
                VectorSub(b, a, ab);
                VectorSub(c, a, ac);
                VectorCross(ab, ac, n);
                const bool flip = VectorDot(n, PolygonNormal(poly)) < 0;
                out.push_back(v[t]);
                out.push_back(v[t + (flip ? 2 : 1)]);
                out.push_back(v[t + (flip ? 1 : 2)]);
            }
        }
        Compile(solid, opaque);
        Compile(clear, glass);
    }
    static void Compile(const std::map<std::uint16_t, std::vector<TBatchVertex>>& groups,
                        std::vector<std::pair<std::uint16_t, GLuint>>& lists) {
        for (const auto& [picture, vertices] : groups) {
            const GLuint list = gl.glGenLists(1);
            const auto* base = reinterpret_cast<const unsigned char*>(vertices.data());
            gl.glVertexPointer(3, GL_FLOAT, 24, base);
            gl.glTexCoordPointer(2, GL_FLOAT, 24, base + 16);
            gl.glColorPointer(4, GL_UNSIGNED_BYTE, 24, base + 12);
            gl.glNewList(list, GL_COMPILE);
            gl.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
            gl.glEndList();
            lists.push_back({picture, list});
        }
    }
    void Draw() const {
        GLBeginFrame();
        CameraSetup(1);
        SetCamera(CameraPose);
        SetObjectTransform(NullObject);
        SetBlendMode(1);
        gl.glEnable(GL_CULL_FACE);
        gl.glCullFace(GL_BACK);
        const auto run = [](const std::vector<std::pair<std::uint16_t, GLuint>>& lists) {
            for (const auto& [picture, list] : lists) {
                BindTexture(picture);
                gl.glCallList(list);
            }
        };
        run(opaque);
        SetBlendMode(2);
        gl.glDepthMask(GL_FALSE);
        run(glass);
        gl.glDepthMask(GL_TRUE);
        gl.glDisable(GL_CULL_FACE);
        GLClearDepth();
    }
    void Clear() {
        for (auto* lists : {&opaque, &glass})
            for (const auto& entry : *lists) gl.glDeleteLists(entry.second, 1);
        opaque.clear();
        glass.clear();
    }
};

void BuildReference(Reference& ref) {
    ref.Clear();
    TKoje& koje = Kojen.Koje[1];
    LightPosition = koje.Raum.LampPos;
    ScratchMesh placed;
    for (TKette& kette : koje.Ketten) {
        if (!kette.used) continue;
        for (std::int32_t e = 1; e <= kette.ElementCount; ++e) {
            TStoredMeshSource source{.mesh = kette.Elements[e]->ElementMesh.get(),
                                     .pose = kette.Elements[e]->pos3D};
            StoredMeshWorld(source, placed);
            ref.Add(placed);
        }
    }
    for (long m : {1L, 2L, 3L, 4L, 9L, 10L, 11L, 12L, 13L, 14L, 15L})
        if (koje.RaumMeshes[m]) ref.Add(*koje.RaumMeshes[m]);
}

double Milliseconds(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    gl.glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Rounds of one frame each, after a warm-up; the medians.
std::pair<double, double> Alternate(const std::function<void()>& ours, const std::function<void()>& theirs,
                                    int rounds) {
    for (int i = 0; i < 3; ++i) Milliseconds(ours), Milliseconds(theirs);
    std::vector<double> a, b;
    for (int i = 0; i < rounds; ++i) {
        a.push_back(Milliseconds(ours));
        b.push_back(Milliseconds(theirs));
    }
    return {Median(a), Median(b)};
}

void Run(int n, int rounds) {
    MakePlan(n);
    CameraFree = true;
    // From the corner of walls C and D, before the elements along wall D, toward the far corner of walls A
    // and B.
    CameraPose = T3DObject{{800.0f, 1700.0f, 4800.0f}, 0, 310.0f, -10.0f};
    Option.SHADOWS = false;
    SceneStore().Clear();
    Reference ref;
    BuildReference(ref);
    const auto ours = [] { RenderFrame(); };
    const auto theirs = [&ref] { ref.Draw(); };
    const auto [a, b] = Alternate(ours, theirs, rounds);
    std::printf("N = %3d: frame %.2f ms, reference %.2f ms, ratio %.2f (compiled %d)\n", n, a, b, a / b,
                SceneStore().counts.compiled);
    SceneStore().counts = {};
    std::vector<double> alone;
    for (int i = 0; i < rounds; ++i) alone.push_back(Milliseconds(ours));
    std::printf("         frames in a row %.2f ms (compiled %d)\n", Median(alone),
                SceneStore().counts.compiled);

    // Reported only.
    Option.SHADOWS = true;
    std::vector<double> shadows;
    for (int i = 0; i < rounds; ++i) shadows.push_back(Milliseconds(ours));
    Option.SHADOWS = false;
    std::vector<double> changed;
    test::TestElement& first = static_cast<test::TestElement&>(*Kojen.Koje[1].Ketten[1].Elements[1]);
    for (int i = 0; i < rounds; ++i) {
        first.BuildMeshes();  // a new stamp: the element compiles again
        changed.push_back(Milliseconds(ours));
    }
    std::printf("         shadows on %.2f ms, after a mesh change %.2f ms\n", Median(shadows),
                Median(changed));
    ref.Clear();
    SceneStore().Clear();
}

void RunPreviews(int rounds) {
    ScratchMesh preview;
    Element(preview, 3);
    for (std::int32_t n = 1; n <= 14; ++n) TArticleAuswahlRect[n] = TAuswahlRect{(n - 1) * 72, 0, 70, 90, 0};
    SceneHooks().GalleryVisible = [] { return true; };
    SceneHooks().GalleryCount = [] { return 14; };
    SceneHooks().GalleryEntry = [&preview](std::int32_t) {
        return TGalleryEntry{.mesh = &preview.get(), .stamp = preview->stamp};
    };
    MakePlan(30);
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) times.push_back(Milliseconds([] { RenderFrame(); }));
    std::printf("N =  30 with 14 previews: frame %.2f ms\n", Median(times));
    ResetSceneHooks();
    SceneStore().Clear();
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    using namespace kv;
    platform::SetDefaultGLFormat();
    QGuiApplication app(argc, argv);
    platform::QtGLPlatform binding;
    platform::SetGLPlatform(&binding);
    GLLayerModuleInit();
    static int window = 0;
    if (!InitGLContext(&window, kWidth, kHeight, 32)) {
        std::fprintf(stderr, "frame_bench: no OpenGL context (run under xvfb-run)\n");
        return 1;
    }
    QOpenGLFramebufferObject frame(kWidth, kHeight, QOpenGLFramebufferObject::CombinedDepthStencil);
    frame.bind();
    gl.glClearColor(0.6f, 0.6f, 0.6f, 1.0f);
    GLSetLighting(false);
    InstallSceneServices();
    ViewLayout[1] = TViewport{0, 0, kWidth, kHeight};
    MakePictures();
    std::printf("renderer: %s\n", reinterpret_cast<const char*>(gl.glGetString(GL_RENDERER)));
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
    Run(30, rounds);
    Run(150, rounds);
    RunPreviews(rounds);
    for (TKette& kette : Kojen.Koje[1].Ketten)
        if (kette.used) KetteClear(kette);
    frame.release();
    ShutdownGL();
    return 0;
}
