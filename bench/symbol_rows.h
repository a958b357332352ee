// General catalogue rows of the symbol benchmarks: a Telva Plus article of a type, a nominal width and a
// door count, with its texts and sizes set.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"

namespace kv::bench {

inline TDataElementArrayEntry Row(std::uint8_t typ, std::int16_t breiteN, std::uint8_t tuerAnzahl) {
    TDataElementArrayEntry row{};
    row.SetModellnummer("S400");
    row.SetArtikelnummer("S400-8T-WS");
    row.SetModellreihe(33);
    row.SetArtikelname(typ);
    row.SetTuerenAnzahl(tuerAnzahl);
    row.SetTuerenArt(1);
    row.SetBreite(static_cast<std::int16_t>(breiteN * 10));
    row.SetBreite2(1500);
    row.SetTiefe(600);
    row.SetTiefe2(600);
    row.SetBreiteN(breiteN);
    row.SetTiefeN(200);
    return row;
}

}  // namespace kv::bench
