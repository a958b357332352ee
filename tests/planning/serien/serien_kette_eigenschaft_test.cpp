// Chains drawn from a fixed seed for every series with a chain logic of its own: a second recalculation
// changes nothing, the caller's reference stays on its element, and the plan keeps its rules.
#include <gtest/gtest.h>

#include <random>

#include "planning/chains/kette_logik.h"
#include "support/plan_invariants.h"
#include "support/serien_kette_fixture.h"

namespace kv::test {
namespace {

struct Serie {
    TModellReihe reihe;
    std::vector<std::string> artikel;     // drawn from
    std::vector<std::string> abgeleitet;  // pieces the logic places and removes itself
};

const std::vector<Serie>& Serien() {
    static const std::vector<Serie> serien = {
        {TMRTesk3Classic,
         {"K100-A", "K100-G", "K100-AA", "K200-A", "K200-G", "K300", "K200-AS"},
         {"K200-AS"}},
        {TMRZenta1, {"Z100-A", "Z100-G", "Z630", "Z470", "Z570", "Z300", "Z370"}, {"Z570"}},
        {TMRQuentaA, {"Q18", "Q28", "Q34"}, {"Q34"}},
        {TMRSelvanRinna, {"S19", "S28", "S29"}, {}},
        {TMRTuvikA, {"T18", "T28", "T29", "T34"}, {"T34"}},
        {TMRIvettaA, {"I28-A", "I28-G", "I20", "I29-A"}, {}},
    };
    return serien;
}

using SerienKetteEigenschaftTest = SerienKetteTest;

TEST_F(SerienKetteEigenschaftTest, ASecondRecalculationChangesNothing) {
    std::mt19937 zufall(20261212);
    for (const Serie& serie : Serien()) {
        for (int fall = 0; fall < 25; ++fall) {
            const auto laenge = std::uniform_int_distribution<int>(1, 20)(zufall);
            std::vector<std::string> artikel;
            for (int i = 0; i < laenge; ++i)
                artikel.push_back(serie.artikel[std::uniform_int_distribution<std::size_t>(
                    0, serie.artikel.size() - 1)(zufall)]);
            SCOPED_TRACE(std::to_string(serie.reihe) + ": " + ::testing::PrintToString(artikel));
            TKette& kette = Kette(serie.reihe, artikel);
            // the caller names an element the logic keeps
            std::vector<std::int32_t> bleibende;
            for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
                if (std::find(serie.abgeleitet.begin(), serie.abgeleitet.end(), artikel[i - 1]) ==
                    serie.abgeleitet.end())
                    bleibende.push_back(i);
            TElement weiter;
            TMorvelElement* genannt = nullptr;
            if (!bleibende.empty()) {
                const std::int32_t pos =
                    bleibende[std::uniform_int_distribution<std::size_t>(0, bleibende.size() - 1)(zufall)];
                weiter = Ref(1, 1, pos);
                genannt = kette.Elements[pos].get();
            }
            KetteCalcLogik(kette, weiter, true);
            if (genannt) EXPECT_EQ(GetElementObjectOrNull(weiter), genannt);
            const Bytes einmal = KettenBytes();
            KetteCalcLogik(kette, weiter, true);
            EXPECT_EQ(KettenBytes(), einmal);
            if (genannt) EXPECT_EQ(GetElementObjectOrNull(weiter), genannt);
            EXPECT_TRUE(PlanInvariantsHold());
        }
    }
}

}  // namespace
}  // namespace kv::test
