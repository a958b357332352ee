// Feeds arbitrary bytes to the readers of the element layer's stored blocks. The first byte chooses the
// block; the rest is the stored form. A block that reads must save, read back what it saved, and save
// the same bytes again.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/element_classes.h"
#include "elements/element_factory.h"
#include "elements/element_ref_ops.h"
#include "elements/olvena_element.h"
#include "elements/sonder_anf.h"
#include "elements/tesk3_element.h"
#include "elements/tesk3_sonder.h"
#include "elements/tolva2_element.h"
#include "elements/zub_element.h"
#include "elements/zub_tesk3.h"
#include "storage/ram_drive.h"
#include "support/test_data_element.h"
#include "support/test_element.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads one block from `in` and, when that succeeds, saves it to `out`; false when the read fails.
using LoadSave = bool (*)(kv::TFile& in, kv::TFile& out);

// The blocks; a new block joins with one line.
template <typename T, bool (*Load)(T&, kv::TFile&), bool (*Save)(const T&, kv::TFile&)>
bool Through(kv::TFile& in, kv::TFile& out) {
    T value{};
    return Load(value, in) && Save(value, out);
}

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

// The Tesk3 record, into an element of the one Tesk3 row Setup publishes (a stored sub-element of series 1
// is found again and read as well).
bool Tesk3Record(kv::TFile& in, kv::TFile& out) {
    kv::TTesk3Element element(1, 0, kv::TElement{});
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

struct Block {
    const char* name;
    LoadSave loadSave;
};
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
    {"TTesk3Element", Tesk3Record},
    {"Tesk3Sonder", Tesk3SonderBlock},
};

void Put(const std::string& name, const Bytes& bytes) {
    kv::TFile_RAM file;
    file.OpenFileForWrite(name, true);
    file.PutBlock(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    file.CloseFile();
}

Bytes Get(const std::string& name) {
    kv::TFile_RAM file;
    Bytes bytes;
    if (!file.OpenFileForRead(name, true)) __builtin_trap();
    for (std::uint8_t b = 0; file.GetByte(b);) bytes.push_back(b);
    file.CloseFile();
    return bytes;
}

// Runs the block over the file `from` and leaves what it saved in `to`; whether the read succeeded.
bool Pass(const Block& block, const std::string& from, const std::string& to) {
    kv::TFile_RAM in, out;
    if (!in.OpenFileForRead(from, true) || !out.OpenFileForWrite(to, true)) __builtin_trap();
    const bool read = block.loadSave(in, out);
    in.CloseFile();
    out.CloseFile();
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (!kv::RamDrive) {
        kv::RamDriveModuleInit();
        Setup();
    }
    const Block& block = kBlocks[data[0] % std::size(kBlocks)];
    Put("input", Bytes(data + 1, data + size));
    if (!Pass(block, "input", "saved")) return 0;
    // What was saved reads again, and saves the same bytes.
    if (!Pass(block, "saved", "again")) __builtin_trap();
    if (Get("saved") != Get("again")) __builtin_trap();
    return 0;
}
