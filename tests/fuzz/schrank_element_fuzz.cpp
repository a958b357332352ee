// Feeds arbitrary bytes to the wardrobe body builder: the first 201 bytes are the general row (short input
// padded with zeros), every further 132 bytes one accessory master row (at most 40), each once in the
// set. The input's length chooses the doors: shown and closed, shown and open 90, or hidden. A run-time
// error of the system (a size out of range) is an accepted end; a sanitizer report never.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/runtime_error.h"
#include "cabinet/schrank_element.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/lookups/build_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::TDataElementArrayEntry row;
    std::copy_n(data, std::min(size, row.bytes.size()), row.bytes.begin());
    std::vector<kv::TDataZubArrayEntry> zubRows;
    for (std::size_t at = row.bytes.size(); at < size && zubRows.size() < 40;
         at += kv::TDataZubArrayEntry::Size) {
        kv::TDataZubArrayEntry zub;
        std::copy_n(data + at, std::min(size - at, zub.bytes.size()), zub.bytes.begin());
        zubRows.push_back(zub);
    }
    kv::CZubElement set;
    for (std::size_t i = 1; i <= zubRows.size(); ++i)
        set.AddZub(static_cast<std::int32_t>(i), 1, kv::TModellReihe(row.Modellreihe()));
    kv::DataZubArray.Assign(std::move(zubRows));

    kv::CurrentBuild().doorsShown = size % 3 != 2;
    kv::CurrentBuild().doorOpening = size % 3 == 1 ? 90.0f : 0.0f;
    static auto mesh = std::make_unique<kv::TMeshData2>();
    kv::TBoundingbox box;
    try {
        kv::BuildSchrankElement(*mesh, row, set, box);
    } catch (const kv::ERunTimeError&) {
    }
    return 0;
}
