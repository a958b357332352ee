// One drag step: the limited move of a 20-element chain in a plan slot of 50 chains, stopped by a wall
// (the halving search and its unit steps), and a free one (two collision tests).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "elements/core/plan_record.h"
#include "planning/chains/plan_slots.h"
#include "planning/room/kollision.h"
#include "support/test_element.h"

namespace {

constexpr std::int32_t kKetten = 50;
constexpr std::int32_t kElemente = 20;
constexpr float kBreite = 150.0f;  // per element
constexpr float kTiefe = 600.0f;

// Slot 1 of the plan: 50 chains of 20 elements in 5 columns and 10 rows, 200 mm apart, in a room just
// large enough; chain 1 stands 200 mm from the back wall. Cleared again when the benchmark ends.
class Plan {
public:
    Plan() {
        kv::TKoje& koje = kv::Kojen.Koje[1];
        kv::Kojen.Aktuell = 1;
        kv::Kojen.Anzahl = 1;
        koje.Raum.WIDTH = 5 * 3200;
        koje.Raum.DEPTH = 10 * 800 + 200;
        koje.Raum.HEIGHT = 2500;
        for (std::int32_t k = 1; k <= kKetten; ++k) {
            kv::TKette& kette = koje.Ketten[k];
            kv::KetteInit(kette, kv::TMRNix, 1, k, -1);
            const float x0 = 100.0f + static_cast<float>((k - 1) % 5) * 3200.0f;
            const float z0 = 200.0f + static_cast<float>((k - 1) / 5) * 800.0f;
            for (std::int32_t i = 1; i <= kElemente; ++i) {
                auto element = std::make_unique<kv::test::TestElement>(kv::test::TestElement::Leicht{});
                element->ownPosition =
                    kv::TElement{1, static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(i), 0, 0};
                const float x = x0 + static_cast<float>(i - 1) * kBreite;
                element->BBox3D.minX = x;
                element->BBox3D.maxX = x + kBreite;
                element->BBox3D.maxY = 2000.0f;
                element->BBox3D.minZ = z0;
                element->BBox3D.maxZ = z0 + kTiefe;
                kette.Elements[i] = std::move(element);
            }
            kette.ElementCount = kElemente;
        }
    }
    ~Plan() {
        for (kv::TKette& kette : kv::Kojen.Koje[1].Ketten)
            if (kette.used) kv::KetteClear(kette);
        kv::KollisionsTabelleReset();
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;
};

void DragStep(benchmark::State& state, kv::TVector wanted) {
    const Plan plan;
    kv::TVector allowed;
    for (auto _ : state) {
        kv::KollisionFreeMove(wanted, 1, false, allowed);
        benchmark::DoNotOptimize(allowed);
    }
}
// Stopped 200 mm before the back wall: the halving search along z and x and the unit steps.
BENCHMARK_CAPTURE(DragStep, AtWall, kv::TVector{-50.0f, 0.0f, -700.0f})->Unit(benchmark::kMicrosecond);
// Free: the test where the chain stands and where it would end.
BENCHMARK_CAPTURE(DragStep, Free, kv::TVector{-30.0f, 0.0f, -40.0f})->Unit(benchmark::kMicrosecond);

}  // namespace
