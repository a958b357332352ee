// Feeds arbitrary bytes to the readers of the element layer's stored blocks. The first byte chooses the
// block; the rest is the stored form. A block that reads must save, read back what it saved, and save
// the same bytes again.
#include <cstddef>
#include <cstdint>

#include "catalogue/catalogue_tables.h"
#include "elements/element_classes.h"
#include "elements/element_factory.h"
#include "elements/element_ref_ops.h"
#include "elements/olvena_element.h"
#include "elements/sonder_anf.h"
#include "elements/tolva2_element.h"
#include "elements/zub_element.h"
#include "elements/zub_tesk3.h"
#include "fuzz/block_fuzz.h"
#include "support/test_data_element.h"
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

// The record of a family with a table of its own, into its element of row 1 (the one row of each table
// that Setup publishes; a stored sub-element of these series is found again and read as well).
template <typename Element>
bool ZeilenRecord(kv::TFile& in, kv::TFile& out) {
    Element element(1, kv::TElement{});
    return element.load(in) && element.save(out);
}

// A catalogue-driven element's record, into a test element of the one general row published for it; its
// sub-elements of that row's series are such elements too. The other blocks see no general table.
bool DataElementRecord(kv::TFile& in, kv::TFile& out) {
    struct Catalogue {
        Catalogue() {
            kv::TDataElementArrayEntry row;
            row.SetModellreihe(kv::TMRDonsaExtra);
            row.SetModellnummer("D100");
            row.SetArtikelnummer("D100-2T");
            row.SetArtikelname(29);
            row.SetBreite(1000);
            kv::DataElementArray.Assign({row});
            kv::RegisterElementCreator(kv::TElementKlasse::JastelTelvaDonsa,
                                       kv::test::TestDataElementCreator());
        }
        ~Catalogue() {
            kv::RegisterElementCreator(kv::TElementKlasse::JastelTelvaDonsa, {});
            kv::DataElementArray.Free();
        }
    } catalogue;
    kv::test::TestDataElement element(1, kv::TElement{}, 0);
    return element.load(in) && element.save(out);
}

// One row each in the Olvena and Tolva2 tables, and the element classes for the sub-elements.
void Setup() {
    kv::TOlvenaDataEntry olvena{};
    olvena.SetArtikelname(12);
    olvena.SetBreiteN(80);
    kv::OlvenaDataArray.Assign({olvena});
    kv::TTolva2DataEntry tolva2{};
    tolva2.SetModellreihe(6);
    tolva2.SetArtikelname(11);
    tolva2.SetBreiteN(100);
    kv::Tolva2DataArray.Assign({tolva2});
    kv::RegisterElementClasses();
}

constexpr Block kBlocks[] = {
    {"TElement", Through<kv::TElement, kv::ElementLoad, kv::ElementSave>},
    {"CZubBasis", Through<kv::CZubBasis, kv::ZubListLoad<kv::CZubBasis>, kv::ZubListSave<kv::CZubBasis>>},
    {"CZubElement", Through<kv::CZubElement, kv::ZubElementLoad, kv::ZubListSave<kv::CZubElement>>},
    {"TSonderAnf", Through<kv::TSonderAnf, kv::SonderLoad, kv::SonderSave>},
    {"TMorvelElement", ElementRecord<kv::test::TestElement>},
    {"TOlvenaElement", ZeilenRecord<kv::TOlvenaElement>},
    {"TTolva2Element", ZeilenRecord<kv::TTolva2Element>},
    {"CZubehoerTesk3", Through<kv::CZubehoerTesk3, kv::ZubListElementLoad<kv::CZubehoerTesk3>,
                               kv::ZubListSave<kv::CZubehoerTesk3>>},
    {"TDataElement", DataElementRecord},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;
    return kv::fuzz::RunBlockInput(kBlocks, data, size);
}
