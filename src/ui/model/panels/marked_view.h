// What the series panels' gallery rules read of the marked elements, and the candidates they give: the
// types every panel's gallery shares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue_rows.h"

namespace kv {

// An element as the Tesk3 panel's rules read it.
struct TTesk3Nachbar {
    std::uint8_t series = 0;
    bool tesk3 = false;  // its series keeps its rows in the Tesk3 table; row is then its own
    TTesk3DataEntry row{};
    std::int32_t Tiefe2N = 0;  // its depth on the right-hand side, cm
};

// What the rules read of the marked elements: how many there are and the first one's series and
// 201-byte article (zero unless its series keeps its articles in the general table).
struct TMarkedView {
    std::int32_t count = 0;
    bool present = false;  // the first marked element exists
    std::uint8_t series = 0;
    TDataElementArrayEntry row{};

    // ---- Read by the Tesk3 panel -------------------------------------------------------------------
    TTesk3Nachbar tesk3;                   // the first marked element itself
    std::uint8_t ketteSeries = 0;          // the series of its chain (0: it stands in none)
    std::int32_t TiefeN = 0, Tiefe2N = 0;  // its depths on the left and right, cm
    std::int32_t hoehenkuerzung = 0, tiefenkuerzung = 0, sockelkuerzung = 0;  // its cuts, mm
    bool subElement = false;           // it answers FindNextSubElement with a sub-element
    std::vector<TTesk3Nachbar> links;  // the elements to its left in its chain, nearest first

    // ---- Read by the Tolva2 panel and the Ambrix handle strips ----------------------------------------
    TTolva2DataEntry tolva2{};        // its own Tolva2 row; zero unless its series keeps its rows there
    bool korpusPresent = false;       // an Ambrix carcass carries the sliding doors on its side
    TDataElementArrayEntry korpus{};  // that carcass's article (GetAmbrixKorpusInfo)
};
// A view of one marked article row (tests, tools).
TMarkedView MarkedViewOfRow(std::int32_t generalRow);

// One candidate of the gallery: its row and three lines.
struct TGalerieKandidat {
    std::int32_t index = 0;
    std::string line1, line2, line3;
    friend bool operator==(const TGalerieKandidat&, const TGalerieKandidat&) = default;
};

}  // namespace kv
