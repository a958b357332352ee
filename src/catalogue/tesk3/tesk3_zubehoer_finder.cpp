// The search that finds a Tesk3 accessory again after one of its properties has changed.
#include "catalogue/tesk3/tesk3_zubehoer_finder.h"

#include <cstddef>

#include "catalogue/catalogue_tables.h"

namespace kv {

std::unique_ptr<CTesk3dataZubehoer2> Tesk3dataZubehoer2;

namespace {

// The compared fields: offset and width in bytes. Texts, prices and the other bytes differ between
// rows of the same accessory and are not compared.
struct ComparedField {
    std::size_t offset;
    std::size_t width;
};
constexpr ComparedField kCompared[] = {
    {108, 1}, {109, 1}, {93, 1}, {110, 1}, {111, 1}, {112, 1},
    {113, 1}, {114, 1}, {90, 2}, {96, 2},  {98, 2},  {100, 2},
};

bool SameInComparedFields(const TTesk3Zubehoer& a, const TTesk3Zubehoer& b) {
    for (const ComparedField& f : kCompared)
        for (std::size_t i = f.offset; i < f.offset + f.width; ++i)
            if (a.bytes[i] != b.bytes[i]) return false;
    return true;
}

}  // namespace

std::int32_t CTesk3dataZubehoer2::FindEntryIndexforChange(const TTesk3Zubehoer& aZubehoer) const {
    // From the last row down, so the higher of two equal rows wins.
    for (std::int32_t row = Tesk3ZubehoerArray.Count(); row >= 1; --row)
        if (SameInComparedFields(Tesk3ZubehoerArray[row], aZubehoer)) return row;
    return 0;
}

void Tesk3ZubehoerFinderModuleInit() {
    Tesk3dataZubehoer2 = std::make_unique<CTesk3dataZubehoer2>();
}

void Tesk3ZubehoerFinderModuleDone() {
    Tesk3dataZubehoer2.reset();
}

}  // namespace kv
