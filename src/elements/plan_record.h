// The plan record: three plan slots, each with its room and up to 50 chains of elements. The
// element layer reads it to resolve references; the planning layer fills and walks it.
#pragma once

#include <cstdint>
#include <memory>

#include "base/checked.h"
#include "base/vector.h"
#include "catalogue/modellreihe.h"
#include "elements/morvel_element.h"
#include "storage/element_ref.h"
#include "storage/room_record.h"

namespace kv {

// The chain errors, bit n of a TKettenFehlerSet for the value of ordinal n.
enum class TKettenFehler : std::uint8_t {
    TKFRaummasse,
    TKFZentaKranz,
    TKFLampenUeberschneidenSich,
    TKFRotMakiertesObject,
    TKFBeidseitigSeitlicheAbschraegung,
    TKFAbschraegungFehlerOffeneSchrankTuerDachschraege,
    TKFAbschraegungVorne,
    TKFAbschraegungHinten,
    TKFAbschraegungHintenUndFront,
    TKFAbschraegungZuOft,
    TKFNoSonder,
    TKFNOSeitlichAbschraegung,
    TKFWinkelNurEiner,
    TKFWinkelNotwendig,
    TKFZwischen2_64er,
    TKFInstabil,
    TKFMin2Tuerfelder,
    TKFStollenBenoetigt,
    TKFZentaSchraegEckeKombination,
    TKFZentaDTSTKombination,
    TKFKranzblendeUngueltigAnEckschrank,
    TKFPassPartoutGeloeschtWegenFehlendemKranz,
    TKFPassPartoutGeloeschtWegenHohe,
    TKFKeine2EckenErlaubt,
    TKFGriffLeistenentefernt,
    TKFGriffLeistenfehlen,
};
inline constexpr int kKettenFehlerCount = 26;

// A set of chain errors in 32 bits.
struct TKettenFehlerSet {
    std::uint32_t bits = 0;

    bool Contains(TKettenFehler f) const { return (bits >> static_cast<unsigned>(f)) & 1u; }
    void Include(TKettenFehler f) { bits |= 1u << static_cast<unsigned>(f); }
    void Exclude(TKettenFehler f) { bits &= ~(1u << static_cast<unsigned>(f)); }
    bool Empty() const { return bits == 0; }
    TKettenFehlerSet& operator|=(TKettenFehlerSet other) {
        bits |= other.bits;
        return *this;
    }
    friend bool operator==(TKettenFehlerSet, TKettenFehlerSet) = default;
};

// The cornice of a chain, its wall distances and the lamp positions chosen on cornice pieces: filled
// by the planning layer.
struct TKranzObject {};
struct TRaumAbstand {};
struct TLampenPos {};

// One chain: a row of up to 50 adjacent elements of one series, placed from the chain's origin.
struct TKette {
    bool used = false;           // an unused chain is ignored everywhere; its other fields are stale
    bool hatKranz = false;       // the chain has a cornice
    std::int32_t kranzArt = 0;   // lamps asked for in the cornice; 0 without lamps or cornice
    TModellReihe Modellreihe{};  // the series of the chain
    T3DObject position;          // pose of the chain origin in room coordinates
    std::int32_t KettenNr = 0;   // the chain's own index 1..50
    TKranzObject Kranz;
    CheckedArray<std::unique_ptr<TMorvelElement>, 1, 50> Elements;  // 1..ElementCount owned
    std::int32_t ElementCount = 0;                                  // 0..50
    std::int32_t KojeNr = 0;                                        // plan slot 1..3
    TRaumAbstand RaumAbstand;
    TKettenFehlerSet Fehler;    // written by the chain recalculation
    std::int32_t OLDfirst = 0;  // never set; kept for the layout of old plan files
};

// One plan slot: its chains and its room.
struct TKoje {
    CheckedArray<TKette, 1, 50> Ketten;
    TRaum Raum;
    std::uint8_t Nummer = 0;  // slot number 1..3
};

// The three plan slots, the current one and the number in use.
struct TKojen {
    CheckedArray<TKoje, 1, 3> Koje;
    std::uint8_t Aktuell = 1;
    std::uint8_t Anzahl = 1;
};

// The one plan record; the planning layer's module initialises and frees it.
extern TKojen Kojen;

}  // namespace kv
