// The full-size catalogue of the benchmarks: 70,000 general rows, 60,000 Tesk3 rows, 13,000 Tesk3
// accessories, 13,000 accessory master rows and 18,000 Tolva2 rows (about 29 MB), written through the
// catalogue writer.
#pragma once

#include <memory>
#include <string>

#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/file/data_mem_writer.h"
#include "catalogue/modellreihe.h"

namespace kv::bench {

// Generates table rows from a running index, so every run yields the same data without an input
// file. The rows are collected in one DataMemContents, then sorted, completed with the catalogue
// blocks and written. Repeating properties come from moduli, while article numbers carry the index
// itself and stay unique within their table.
inline constexpr int kGeneralRows = 70000;
inline constexpr int kTesk3Rows = 60000;
inline constexpr int kTesk3Accessories = 13000;
inline constexpr int kAccessoryRows = 13000;
inline constexpr int kTolva2Rows = 18000;

// Writes the catalogue file; false, with the reason, when it cannot be written.
inline bool WriteBenchCatalogue(const std::string& file, std::string& error) {
    auto c = std::make_unique<DataMemContents>();
    for (int i = 0; i < kGeneralRows; ++i) {
        TDataElementArrayEntry row;
        // Series run from 29 to 76, so the sum fits the byte. Row 69999 gets series 44, model
        // M6999 and article A69999.
        row.SetModellreihe(static_cast<std::uint8_t>(29 + i % 48));
        row.SetArtikelname(static_cast<std::uint8_t>(i % 142));
        row.SetModellnummer("M" + std::to_string(i / 10));
        row.SetArtikelnummer("A" + std::to_string(i));
        // Values reach 258, which a byte could not hold.
        row.SetFront(static_cast<std::uint16_t>(i % 259));
        row.SetBreiteN(static_cast<std::int16_t>(40 + i % 200));
        row.SetPreis(10000 + i);
        c->DataElements.push_back(row);
    }
    for (int i = 0; i < kTesk3Rows; ++i) {
        TTesk3DataEntry row;
        // Odd rows get series 64 and even rows 70, half of the table each.
        row.SetModellreihe(static_cast<std::uint8_t>(i % 2 ? 64 : 70));
        row.SetArtikelname(static_cast<std::uint8_t>(i % 71));
        row.SetTesk3Gruppe(static_cast<std::uint8_t>(i % 12));
        row.SetArtikelnummer("T" + std::to_string(i));
        row.SetFront(static_cast<std::uint16_t>(i % 259));
        row.SetBreiteN(static_cast<std::int16_t>(50 + i % 250));
        c->Tesk3Data.push_back(row);
    }
    for (int i = 0; i < kTesk3Accessories; ++i) {
        TTesk3Zubehoer row;
        row.SetArtikelnummer("Z" + std::to_string(i));
        row.SetArt(static_cast<std::uint8_t>(i % 32));
        c->Tesk3Zubehoer.push_back(row);
    }
    for (int i = 0; i < kAccessoryRows; ++i) {
        TDataZubArrayEntry row;
        // Four consecutive articles share a model number: rows 4 to 7 are all Z1, with articles
        // ZA4 to ZA7.
        row.SetModellnummer("Z" + std::to_string(i / 4));
        row.SetArtikelnummer("ZA" + std::to_string(i));
        row.SetBreiteN(static_cast<std::uint16_t>(10 + i % 90));
        row.SetPreis(500 + i);
        c->DataZub.push_back(row);
    }
    for (int i = 0; i < kTolva2Rows; ++i) {
        TTolva2DataEntry row;
        row.SetModellreihe(static_cast<std::uint8_t>(TMRTolva2));
        row.SetArtikelname(static_cast<std::uint8_t>(i % 27));
        row.SetModellnummer("V" + std::to_string(i / 6));
        row.SetArtikelnummer("VA" + std::to_string(i));
        row.SetBreiteN(static_cast<std::int16_t>(40 + i % 160));
        c->Tolva2Data.push_back(row);
    }
    // Sorting comes first, so the blocks are filled from tables already in their final order.
    SortCatalogueTables(*c);
    // When filling the blocks fails, the write is skipped and the function returns false. The
    // contents are freed on return either way.
    return FillCatalogueBlocks(*c, {}, error) && WriteDataMem(file, *c, error);
}

}  // namespace kv::bench
