// A hover pick (one per mouse move) through a full plan slot: 150 elements of 2,000 quads each, the ray
// hitting one element and the ray passing over all of them. Target: under 2 ms a pick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "elements/core/plan_record.h"
#include "mesh/shapes/mesh_primitives.h"
#include "planning/chains/plan_slots.h"
#include "scene/camera/camera.h"
#include "scene/camera/picking.h"
#include "scene/scene_hooks.h"
#include "support/test_element.h"

namespace {

constexpr std::int32_t kKetten = 15;
constexpr std::int32_t kElemente = 10;  // per chain: 150 in all
constexpr std::int32_t kSpalten = 50;   // quads across and up the front: 2,000
constexpr std::int32_t kZeilen = 40;
constexpr float kBreite = 600.0f;
constexpr float kHoehe = 2000.0f;

// The front of a cabinet as a grid of 2,000 quads of their own (8,000 vertices, the mesh's capacity).
void Front(kv::TMeshData2& mesh) {
    kv::MeshClear(mesh);
    const float w = kBreite / kSpalten, h = kHoehe / kZeilen;
    for (std::int32_t r = 0; r < kZeilen; ++r)
        for (std::int32_t c = 0; c < kSpalten; ++c) {
            const float x = static_cast<float>(c) * w, y = static_cast<float>(r) * h;
            kv::MeshAddQuadTex(mesh, {{x, y, 600}, {x + w, y, 600}, {x + w, y + h, 600}, {x, y + h, 600}},
                               kv::TextureId(1));
        }
}

// Slot 1: 15 chains of 10 fronts side by side, one chain every metre back; the eye in front, 1600 mm
// high, looking along -z. Cleared again when the benchmark ends.
class Plan {
public:
    Plan() {
        kv::TKoje& koje = kv::Kojen.Koje[1];
        kv::Kojen.Aktuell = 1;
        kv::Kojen.Anzahl = 1;
        for (std::int32_t k = 1; k <= kKetten; ++k) {
            kv::TKette& kette = koje.Ketten[k];
            kv::KetteInit(kette, kv::TMRNix, 1, k, -1);
            for (std::int32_t i = 1; i <= kElemente; ++i) {
                auto element = std::make_unique<kv::test::TestElement>();
                element->ownPosition =
                    kv::TElement{1, static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(i), 0, 0};
                Front(*element->ElementMesh);
                element->pos3D.Coord = {static_cast<float>(i - 1) * kBreite, 0.0f,
                                        static_cast<float>(k) * -1000.0f};
                element->pos3D.gier = 0.5f;  // a turn, so every pick transforms fully
                kette.Elements[i] = std::move(element);
            }
            kette.ElementCount = kElemente;
        }
        kv::ViewLayout[1] = {0, 0, 1300, 626};
        kv::CameraFree = true;
        kv::CameraPose = kv::T3DObject{{3000.0f, 1600.0f, 3000.0f}, 0.0f, 0.0f, 0.0f};
        kv::CameraSetup(1);
    }
    ~Plan() {
        for (kv::TKette& kette : kv::Kojen.Koje[1].Ketten)
            if (kette.used) kv::KetteClear(kette);
        kv::CameraReset();
        kv::ResetSceneHooks();
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;
};

void Pick(benchmark::State& state, std::int32_t y) {
    const Plan plan;
    kv::SceneHooks().CalcCursorPos = [y] { return kv::TCursorPos{650, y}; };
    const bool expected = y > 0;
    for (auto _ : state) {
        const kv::TPickResult r = kv::PickAtMouse(true);
        if (r.hit != expected) state.SkipWithError("the pick did not answer as the scene stands");
        benchmark::DoNotOptimize(r);
    }
}

// Through the middle of the view onto the nearest front.
void BM_PickHit(benchmark::State& state) {
    Pick(state, 313);
}
// Above every front: each of the 150 meshes is tested in full, and nothing is hit.
void BM_PickMiss(benchmark::State& state) {
    Pick(state, 0);
}

BENCHMARK(BM_PickHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickMiss)->Unit(benchmark::kMillisecond);

}  // namespace
