// Arbitrary set rows and article lines through the set step: it must end, never crash, and keep the
// units: the units of every article before the step are those of its single lines after it plus the
// units inside the set lines that pack it, and its member lines hold the units of the sets and the
// remainder.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "output/article_sets.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

const char* const kKeys[] = {"", "A", "B", "C"};

std::string Key(FuzzedDataProvider& in) {
    return kKeys[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)];
}

std::int32_t Amount(FuzzedDataProvider& in, std::int32_t hi) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int32_t>(-3, hi)
                            : in.ConsumeIntegral<std::int32_t>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // Set row r packs units of an article "<key>"/"<key>-1" and is itself "S"/"S<r>".
    std::vector<kv::TSetDataEntry> rows(in.ConsumeIntegralInRange<std::size_t>(0, 14));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string key = Key(in);
        rows[r].SetModellnummer("S");
        rows[r].SetArtikelnummer("S" + std::to_string(r + 1));
        rows[r].SetKomponenteModellnummer(key);
        rows[r].SetKomponenteArtikelnummer(key.empty() ? "" : key + "-1");
        rows[r].SetKomponente(Amount(in, 12));
        rows[r].SetPreis(Amount(in, 2000));
    }
    kv::SetDataArray.Assign(rows);

    kv::TArticleList list;
    std::map<std::string, std::int64_t> before;
    const std::int32_t lines = in.ConsumeIntegralInRange<std::int32_t>(0, kv::kArticleListMaxLines);
    for (std::int32_t i = 0; i < lines; ++i) {
        kv::TArticleListItem& line = kv::ArticleListLine(list, kv::ArticleListAdd(list));
        const std::string key = Key(in);
        line.modelNumber = key;
        line.articleNumber = key.empty() ? "" : key + "-1";
        line.quantity = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int32_t>(-2, 40)
                                         : in.ConsumeIntegralInRange<std::int32_t>(0, 3000);
        line.unitPrice = Amount(in, 500);
        before[key] += line.quantity;
    }
    const std::vector<std::string> keyOf = [&] {
        std::vector<std::string> keys(1);
        for (std::int32_t i = 1; i <= list.count; ++i) keys.push_back(list.lines[i].modelNumber);
        return keys;
    }();
    const std::int32_t original = list.count;
    try {
        kv::SetManagerRun(list);
    } catch (const kv::EIntOverflow&) {
        // An article's units beyond 32 bits: the run-time error the list reports.
        return 0;
    }
    if (list.overflow) return 0;  // lines beyond 200 are missing by design, and the list says so

    std::map<std::string, std::int64_t> after, members, inSets, remainder;
    for (std::int32_t i = 1; i <= list.count; ++i) {
        const kv::TArticleListItem& line = list.lines[i];
        if (line.notPriced) {
            Check(i <= original && line.modelNumber.empty() && line.unitPrice == 0);
            members[keyOf[static_cast<std::size_t>(i)]] += line.quantity;
        } else if (i > original && line.modelNumber == "S") {
            const kv::TSetDataEntry& row = rows[std::stoul(line.articleNumber.substr(1)) - 1];
            Check(line.quantity > 0 && row.Preis() > 0 && row.Komponente() > 0);
            inSets[std::string(row.KomponenteModellnummer())] +=
                std::int64_t{line.quantity} * row.Komponente();
        } else {
            after[line.modelNumber] += line.quantity;
            if (i > original) remainder[line.modelNumber] += line.quantity;
        }
    }
    for (const auto& [key, units] : before) {
        Check(after[key] + inSets[key] == units);
        Check(members[key] == inSets[key] + remainder[key]);
    }
    return 0;
}
