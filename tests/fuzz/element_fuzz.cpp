// Feeds arbitrary bytes to the readers of the element layer's stored blocks. The first byte chooses the
// block; the rest is the stored form. A block that reads must save, read back what it saved, and save
// the same bytes again.
#include <cstddef>
#include <cstdint>

#include "elements/element_ref_ops.h"
#include "elements/sonder_anf.h"
#include "elements/zub_element.h"
#include "fuzz/block_fuzz.h"
#include "support/test_element.h"

namespace {

using kv::fuzz::Block;
using kv::fuzz::Through;

// An element record, into the plain element of the tests (no catalogue: sub-elements are skipped).
template <typename Element>
bool ElementRecord(kv::TFile& in, kv::TFile& out) {
    Element element;
    return element.load(in) && element.save(out);
}

constexpr Block kBlocks[] = {
    {"TElement", Through<kv::TElement, kv::ElementLoad, kv::ElementSave>},
    {"CZubBasis", Through<kv::CZubBasis, kv::ZubListLoad<kv::CZubBasis>, kv::ZubListSave<kv::CZubBasis>>},
    {"CZubElement", Through<kv::CZubElement, kv::ZubElementLoad, kv::ZubListSave<kv::CZubElement>>},
    {"TSonderAnf", Through<kv::TSonderAnf, kv::SonderLoad, kv::SonderSave>},
    {"TMorvelElement", ElementRecord<kv::test::TestElement>},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kv::fuzz::RunBlockInput(kBlocks, data, size);
}
