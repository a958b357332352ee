// Random lines and small tables through the article finder: reading a line, executing a text with
// context and the hint's look-back must end, never crash, and keep their promises: statuses 0..4, a
// found line points at a row, an empty line reads nothing, and the hint leaves the context alone.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "elements/articles/article_finder.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// Keys drawn from a few words, so that lines and rows meet; the typed lines add blanks, slashes,
// digits, letter case and bytes of every kind.
const char* const kKeys[] = {"", "A", "B", "A0010", "12", "7", "AB", "S", "ÄX"};

std::string Key(FuzzedDataProvider& in) {
    return kKeys[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)];
}

std::string Line(FuzzedDataProvider& in) {
    std::string line;
    const int parts = in.ConsumeIntegralInRange(0, 7);
    for (int i = 0; i < parts; ++i) {
        switch (in.ConsumeIntegralInRange(0, 4)) {
            case 0:
                line += Key(in);
                break;
            case 1:
                line += in.ConsumeBool() ? " " : "/";
                break;
            case 2:
                line += std::to_string(in.ConsumeIntegral<std::int64_t>());
                break;
            case 3:
                line += "a0010 b";
                break;
            default:
                line += in.ConsumeRandomLengthString(8);
                break;
        }
    }
    return line;
}

template <typename Row>
std::vector<Row> Rows(FuzzedDataProvider& in, int most) {
    std::vector<Row> rows(in.ConsumeIntegralInRange<std::size_t>(0, static_cast<std::size_t>(most)));
    for (Row& row : rows) {
        row.SetModellnummer(Key(in));
        row.SetArtikelnummer(Key(in));
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    FuzzedDataProvider in(data, size);
    auto tesk3 = Rows<TTesk3DataEntry>(in, 6);
    for (auto& row : tesk3) {
        row.SetModellreihe(in.ConsumeIntegral<std::uint8_t>());
        row.SetArtikelname(in.ConsumeBool() ? 8 : in.ConsumeIntegral<std::uint8_t>());
    }
    auto general = Rows<TDataElementArrayEntry>(in, 6);
    for (auto& row : general) row.SetModellreihe(in.ConsumeIntegral<std::uint8_t>());
    auto sets = Rows<TSetDataEntry>(in, 5);
    for (auto& row : sets) {
        row.SetKomponenteModellnummer(Key(in));
        row.SetKomponenteArtikelnummer(Key(in));
        row.SetKomponente(in.ConsumeIntegral<std::int32_t>());
    }
    Tesk3DataArray.Assign(tesk3);
    DataElementArray.Assign(general);
    Tesk3ZubehoerArray.Assign(Rows<TTesk3Zubehoer>(in, 4));
    DataZubArray.Assign(Rows<TDataZubArrayEntry>(in, 4));
    OlvenaDataArray.Assign(Rows<TOlvenaDataEntry>(in, 2));
    Tolva2DataArray.Assign(Rows<TTolva2DataEntry>(in, 2));
    SetDataArray.Assign(sets);

    std::vector<std::string> lines(in.ConsumeIntegralInRange<std::size_t>(1, 8));
    for (std::string& line : lines) line = Line(in);

    const auto sound = [](std::uint8_t status, const TArticelFinderResult& r) {
        Check(status <= kArticelStatusNeedsValue);
        if (status == kArticelStatusFound) Check(r.Tabelle != TArticelFinderTabelle::None);
        if (status == kArticelStatusEmpty) Check(r.Quantity == 0 && r.Tabelle == TArticelFinderTabelle::None);
    };
    try {
        TArticelFinder finder;
        TArticelFinderResult result;
        std::uint8_t status = 0;
        for (const std::string& line : lines) {
            ArticelFinderFindWithContext(finder, line, status, result);
            sound(status, result);
        }
        const TArticelFinder before = finder;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            ArticelFinderFind(finder, lines, static_cast<std::int32_t>(n), result, status);
            sound(status, result);
            TArticelFinderResult alone;
            std::uint8_t aloneStatus = 0;
            ArticelFinderParseLine(finder, lines[n], "", alone, aloneStatus);
            if (aloneStatus == kArticelStatusFound)
                Check(status == kArticelStatusFound && result.Index == alone.Index);
        }
        Check(finder.ElementContext == before.ElementContext &&
              finder.AccessoryContext == before.AccessoryContext);
    } catch (const EIntOverflow&) {
        // A set's units times the quantity beyond 32 bits: the run-time error of the checked product.
    }
    return 0;
}
