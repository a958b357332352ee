// Feeds arbitrary bytes to the catalogue loader as "Data.mem", then reads every loaded table's rows.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "catalogue/catalogue_tables.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/catalogue_order.h"
#include "platform/platform.h"
#include "storage/rep_file.h"
#include "support/log_nowhere.h"

namespace {

// Takes in what the reads below yield, so that each has a use; only the reading matters, not the
// sum. Being unsigned, it wraps round on overflow, which is well defined.
unsigned sink = 0;

// Reads every byte of every row, and the row through the key text of the source format.
template <typename Table>
void Touch(const Table& table) {
    // Rows are numbered from 1 to Count(), so an empty table skips the loop.
    for (std::int32_t i = 1; i <= table.Count(); ++i) {
        for (std::uint8_t b : table[i].bytes) sink += b;
        // The text is built for rows 1 to 20 only, which bounds the work on a large table; the
        // bytes above are read for every row.
        if (i <= 20) sink += static_cast<unsigned>(kv::CatalogueRowText(table[i], false).size());
    }
}

template <typename Table, typename Compare>
void Order(const Table& table, Compare compare) {
    // The position found is not checked: arbitrary input may hold rows in any order, and the
    // search only has to get through them.
    sink += static_cast<unsigned>(
        kv::FirstUnsortedRow(std::span<const typename Table::RowType>(table.Rows()), compare));
}

}  // namespace

// The log is sent nowhere: no input's lines reach a file or the terminal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::test::SendLogNowhere();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Set up once per process, on the first input. The process id in the name keeps fuzzers
    // running side by side out of each other's files.
    static const std::string folder = [] {
        const std::string f =
            (std::filesystem::temp_directory_path() / ("kv-catalogue-fuzz-" + std::to_string(getpid())))
                .string() +
            "/";
        std::filesystem::create_directories(f);
        // Static, so the exit handler can use it without a capture, which std::atexit would not
        // accept. It is constructed before the handler is registered, so it is destroyed only
        // after the handler has run.
        static const std::string removeAtExit = f;
        std::atexit([] {
            // With an error code, a failed removal does not throw during exit.
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return f;
    }();
    {
        // The inner scope closes the stream, so the bytes are flushed to the file before the load.
        // Truncating drops the previous input's tail when this one is shorter.
        std::ofstream out(folder + "Data.mem", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) return 0;
    }
    kv::RepositoryFolder = folder;
    kv::DataFileName = "Data.mem";
    const bool loaded = kv::DataMemLoad();

    // A failed load leaves no table behind; a sound one keeps block 2's count in block 11.
    if (!loaded &&
        (kv::DataElementArray.Count() != 0 || kv::Tesk3DataArray.Count() != 0 || !kv::Wortpool.empty()))
        __builtin_trap();
    if (loaded && kv::VerfuegbarkeitsMatrix.Count() != kv::DataElementArray.Count()) __builtin_trap();

    // These reads follow a failed load too, so the tables must be readable in either state.
    Touch(kv::Tesk3DataArray);
    Touch(kv::Tesk3ZubehoerArray);
    Touch(kv::DataElementArray);
    Touch(kv::DataZubArray);
    Touch(kv::OlvenaDataArray);
    Touch(kv::Tolva2DataArray);
    Touch(kv::PalvoZubehoerArray);
    Touch(kv::SetDataArray);
    Touch(kv::SonderDataArray);
    for (std::uint16_t w : kv::Wortpool) sink += w;
    for (int s = 0; s < kv::kSeriesCount; ++s)
        sink += static_cast<unsigned>(kv::SerienStartartikel.Startartikel(s));
    for (std::uint8_t b : kv::PickerMatrix.bytes) sink += b;
    for (std::uint8_t b : kv::VerfuegbarkeitsMatrix.bytes) sink += b;
    for (int s = 0; s < kv::kModellReiheCount; ++s)
        sink += kv::SeriesAvailability.available[s] + kv::SeriesAvailability.deliveryForm[s];

    Order(kv::Tesk3DataArray, [](const kv::TTesk3DataEntry& r, const kv::TTesk3DataEntry& k) {
        return kv::Tesk3KeyCompare(r, k);
    });
    // The same rows are walked under two different orders, once for each comparison.
    Order(kv::DataElementArray, kv::CompareDataElementFull);
    Order(kv::DataElementArray, kv::CompareDataElementNo73);
    Order(kv::OlvenaDataArray, [](const kv::TOlvenaDataEntry& r, const kv::TOlvenaDataEntry& k) {
        return kv::OlvenaKeyCompare(r, k);
    });
    Order(kv::Tolva2DataArray, [](const kv::TTolva2DataEntry& r, const kv::TTolva2DataEntry& k) {
        return kv::Tolva2KeyCompare(r, k);
    });
    return 0;
}
