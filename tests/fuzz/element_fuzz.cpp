// Feeds arbitrary bytes to the readers of the element layer's stored blocks. The first byte chooses the
// block; the rest is the stored form. A block that reads must save, read back what it saved, and save
// the same bytes again.
#include <cstddef>
#include <cstdint>

#include "catalogue/catalogue_tables.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/fennor/fennor_element.h"
#include "elements/general/olvena_element.h"
#include "elements/general/tolva2_element.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "elements/tesk3/mirek_element.h"
#include "elements/tesk3/tesk3_element.h"
#include "elements/tesk3/tesk3_series.h"
#include "elements/tesk3/tesk3_sonder.h"
#include "elements/tesk3/zub_tesk3.h"
#include "elements/wiring/element_classes.h"
#include "elements/zubehoer/sonder_anf.h"
#include "elements/zubehoer/zub_element.h"
#include "fuzz/block_fuzz.h"
#include "support/log_nowhere.h"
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

// One general row of the series (the other blocks see no general table), and the creator of the class of
// its chains for the time of one read, when one is given; the creator before it is put back.
class GeneralRow {
public:
    GeneralRow(kv::TModellReihe series, kv::ElementCreator creator)
        : klasse_(kv::ElementKlasseOfSeries(series)) {
        kv::TDataElementArrayEntry row;
        row.SetModellreihe(series);
        row.SetModellnummer("D100");
        row.SetArtikelnummer("D100-2T");
        row.SetArtikelname(29);
        row.SetBreite(1000);
        kv::DataElementArray.Assign({row});
        if (!creator) return;
        previous_ = kv::RegisterElementCreator(klasse_, std::move(creator));
        replaced_ = true;
    }
    ~GeneralRow() {
        if (replaced_) kv::RegisterElementCreator(klasse_, std::move(previous_));
        kv::DataElementArray.Free();
    }
    GeneralRow(const GeneralRow&) = delete;
    GeneralRow& operator=(const GeneralRow&) = delete;

private:
    kv::TElementKlasse klasse_;
    kv::ElementCreator previous_;
    bool replaced_ = false;
};

// A catalogue-driven element's record, into a test element of the one general row published for it; its
// sub-elements of that row's series are such elements too.
bool DataElementRecord(kv::TFile& in, kv::TFile& out) {
    const GeneralRow row(kv::TMRDonsaExtra, kv::test::TestDataElementCreator());
    kv::test::TestDataElement element(1, kv::TElement{}, 0);
    return element.load(in) && element.save(out);
}

// The record of a series class of the catalogue-driven element, into its element of the one general row
// published for the series; its sub-elements are of that class too.
template <kv::TModellReihe Series>
bool SeriesRecord(kv::TFile& in, kv::TFile& out) {
    const GeneralRow row(Series, nullptr);
    const auto element = kv::NewElementOfKlasse(kv::ElementKlasseOfSeries(Series), kv::TElement{}, 1, 0, 0);
    return element && element->load(in) && element->save(out);
}

// The Palvo blocks see one shelf panel of series 5 in the general table (row 1) and one Palvo accessory
// (row 1, texts "PZ" and "PZ-FB"); their sub-elements of series 5 are Palvo elements too.
struct PalvoCatalogue {
    PalvoCatalogue() {
        kv::TDataElementArrayEntry row;
        row.SetModellreihe(kv::TMRPalvo);
        row.SetModellnummer("PW");
        row.SetArtikelnummer("PW-51");
        row.SetArtikelname(kv::PalvoArt::kRegalwangen);
        row.SetBreite(970);
        kv::DataElementArray.Assign({row});
        kv::TPalvoDataZubehoerEntry zub;
        zub.SetModellnummer("PZ");
        zub.SetArtikelnummer("PZ-FB");
        zub.SetGruppe(kv::TMRPalvo);
        zub.SetZubehoername(kv::PalvoZubehoerFachboden);
        kv::PalvoZubehoerArray.Assign({zub});
    }
    ~PalvoCatalogue() {
        kv::DataElementArray.Free();
        kv::PalvoZubehoerArray.Free();
    }
};

bool PalvoElementRecord(kv::TFile& in, kv::TFile& out) {
    const PalvoCatalogue catalogue;
    kv::TPalvoElement element(1, 970, 2000, kv::TElement{});
    return element.load(in) && element.save(out);
}

bool PalvoRegalWangeBlock(kv::TFile& in, kv::TFile& out) {
    kv::TPalvoRegalWange value{};
    return kv::LoadPalvoRegalWange(in, value) && kv::SavePalvoRegalWange(out, value);
}

bool ZubehoerPalvoBlock(kv::TFile& in, kv::TFile& out) {
    const PalvoCatalogue catalogue;
    kv::CZubehoerPalvo list;
    return kv::ZubListElementLoad(list, in) && list.save(out);
}

// The Tesk3 record, into an element of the one Tesk3 row Setup publishes (a stored sub-element of series 1
// is found again and read as well).
bool Tesk3Record(kv::TFile& in, kv::TFile& out) {
    kv::TTesk3Element element(1, 0, kv::TElement{});
    return element.load(in) && element.save(out);
}

// A Tesk3 series class's record (its load tests the accessories), into an element of that row.
bool Zenta2Record(kv::TFile& in, kv::TFile& out) {
    kv::TZenta2Element element(1, 0, kv::TElement{});
    return element.load(in) && element.save(out);
}

// The Mirek record, into a Mirek element of that row.
bool MirekRecord(kv::TFile& in, kv::TFile& out) {
    kv::TMirekElement element(1, 0, kv::TElement{});
    return element.load(in) && element.save(out);
}

// The option block, for the article of that row: it allows one bit of a pair two options share.
bool Tesk3SonderBlock(kv::TFile& in, kv::TFile& out) {
    kv::TTesk3SonderSet sonder;
    return kv::Tesk3SonderLoad(sonder, kv::Tesk3SonderErlaubt(kv::Tesk3DataArray[1]), in) &&
           kv::Tesk3SonderSave(sonder, out);
}

// One row each in the Olvena, Tolva2 and Tesk3 tables, and the element classes for the sub-elements.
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
    kv::TTesk3DataEntry tesk3{};
    tesk3.SetModellreihe(kv::TMRTesk3Classic);
    tesk3.SetArtikelname(1);
    tesk3.SetBreiteN(100);
    tesk3.SetSonderErlaubt(23, true);
    kv::Tesk3DataArray.Assign({tesk3});
    kv::RegisterElementClasses();
}

bool FennorSchrankBlock(kv::TFile& in, kv::TFile& out) {
    kv::TFennorElementSchrank schrank;
    return kv::LoadFennorElementSchrank(in, schrank) && kv::SaveFennorElementSchrank(out, schrank);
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
    {"TQuentaElement", SeriesRecord<kv::TMRQuentaA>},
    {"TSelvanElement", SeriesRecord<kv::TMRSelvanKorra>},
    {"TVantroElement", SeriesRecord<kv::TMRVantroBetten>},
    {"TTuvikElement", SeriesRecord<kv::TMRTuvikC>},
    {"TOlvastElement", SeriesRecord<kv::TMROlvast>},
    {"TCrellaElement", SeriesRecord<kv::TMRCrella>},
    {"TAmbrixKommoden", SeriesRecord<kv::TMRAmbrixKK>},
    {"TPalvoElement", PalvoElementRecord},
    {"TPalvoRegalWange", PalvoRegalWangeBlock},
    {"CZubehoerPalvo", ZubehoerPalvoBlock},
    {"TTesk3Element", Tesk3Record},
    {"Tesk3Sonder", Tesk3SonderBlock},
    {"TZenta2Element", Zenta2Record},
    {"TMirekElement", MirekRecord},
    {"TFennorElement", SeriesRecord<kv::TMRFennor>},
    {"TFennorElementSchrank", FennorSchrankBlock},
    {"TAmbrixElement", SeriesRecord<kv::TMRAmbrixNeu>},
};

}  // namespace

// The log is sent nowhere: no input's lines reach a file or the terminal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::test::SendLogNowhere();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;
    return kv::fuzz::RunBlockInput(kBlocks, data, size);
}
