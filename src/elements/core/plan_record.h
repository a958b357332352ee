// The plan record: three plan slots, each with its room and up to 50 chains of elements. The
// element layer reads it to resolve references; the planning layer fills and walks it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/checked.h"
#include "base/vector.h"
#include "catalogue/modellreihe.h"
#include "elements/core/morvel_element.h"
#include "mesh/core/mesh_data.h"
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

// ---- Lamp positions -------------------------------------------------------------------------------

// The kind of a lamp position; the lamp dialog names each.
enum class TLampenArt : std::uint8_t {
    Position,             // a plain position, from files of old versions
    MitteTuer,            // centre of a door
    Zwischen2Tueren,      // between two doors
    Zwischen2Schraenken,  // joint between two cabinets
    RegalLinks,           // shelf unit, left
    RegalMitte,           // shelf unit, centre
    RegalRechts,          // shelf unit, right
    AufSeitenwand,        // on a side panel between two cabinets
};

struct TLampenPosEintrag {
    double Position = 0.0;  // the lamp's centre from the start of its section (or cabinet), mm
    std::int32_t Kennung =
        0;  // 0 in a cornice's lists; 1, or 2 when the section begins at a corner, for an element
    TLampenArt Art = TLampenArt::Position;
    friend bool operator==(const TLampenPosEintrag&, const TLampenPosEintrag&) = default;
};

inline constexpr std::int32_t kMaxLampenPos = 40;

// A list of lamp positions, a plain value: entries 1..Anzahl are valid.
struct TLampenPos {
    std::int32_t Anzahl = 0;  // 0..40
    CheckedArray<TLampenPosEintrag, 1, kMaxLampenPos> Eintrag;
    friend bool operator==(const TLampenPos&, const TLampenPos&) = default;
};

// ---- The cornice of a chain --------------------------------------------------------------------------

// The kind of a cabinet under a cornice, from its Tesk3 article type.
enum class TKranzSchrankArt : std::uint8_t {
    Keine,        // no cornice over it; skipped
    Tuerschrank,  // door cabinet: part of a straight run
    Seitenwand,   // side panel: part of a straight run
    Eck2Tueren,   // corner cabinet with two doors: mitred corner between two runs
    Eck1052,      // corner cabinet: special corner section of 1052
    Eck578,       // corner cabinet: special corner section of 578
    Winkel30,     // angled cabinet, special section code 30
    Winkel31,     // angled cabinet, special section code 31
    Bettbruecke,  // bed bridge: special bridge sections
    Regal,        // shelf unit: part of a straight run
};

// The kind of a cornice section.
enum class TKranzTeilArt : std::uint8_t {
    Keine,
    Gerade,         // straight section
    Rueckspruenge,  // return section pair
    Eck578,         // corner section of 578
    Eck1052,        // corner section of 1052
    Winkel30,       // angled section, code 30
    Winkel31,       // angled section, code 31
    BettbrueckeEnde,
};

// The kind of a section end.
enum class TKranzEnde : std::uint8_t {
    Keine,          // return sections
    Frei,           // the run ends or begins here
    Stoss,          // butt joint to the neighbouring section
    Gehrung,        // mitred joint at a corner
    EckstueckFrei,  // free end of a corner section
};

inline constexpr std::int32_t kMaxKranzSchraenke = 20;
inline constexpr std::int32_t kMaxKranzTeile = 20;
inline constexpr std::int32_t kMaxSchrankLampen = 10;

// One cabinet under the cornice; sizes in mm.
struct TKranzSchrankDaten {
    TKranzSchrankArt Art = TKranzSchrankArt::Keine;
    std::int32_t KettenPos = 0;  // position 1..50 of the element in its chain
    std::int32_t Breite = 0;
    std::int32_t Tiefe = 0;
    std::int32_t Breite2 = 0;  // corner kinds only
    std::int32_t Tiefe2 = 0;   // corner and angled kinds only
    std::int32_t Hoehe = 0;
    std::int32_t ZVersatz = 0;  // the user's z offset; Tiefe + ZVersatz is the front line
    CheckedArray<double, 1, kMaxSchrankLampen> LampenPos;  // from the cabinet's left side
    CheckedArray<TLampenArt, 1, kMaxSchrankLampen> LampenArtListe;
    std::int32_t LampenAnzahl = 0;  // 0..10
    friend bool operator==(const TKranzSchrankDaten&, const TKranzSchrankDaten&) = default;
};

struct TKranzSchrankDatenArray {
    CheckedArray<TKranzSchrankDaten, 1, kMaxKranzSchraenke> Schrank;
    std::int32_t Anzahl = 0;  // 0..20
    // The model number of the chain's first element (UTF-8, as SModellnummer answers it); every cornice
    // article carries it.
    std::string Modellnummer;
    friend bool operator==(const TKranzSchrankDatenArray&, const TKranzSchrankDatenArray&) = default;
};

// One cornice section; lengths in mm.
struct TKranzP {
    TKranzEnde EndeLinks = TKranzEnde::Keine;
    TKranzEnde EndeRechts = TKranzEnde::Keine;
    double Laenge = 0.0;          // for a return pair the first return
    double Laenge2 = 0.0;         // the second return; 390 for the bed-bridge end section
    std::int32_t ZubIndex = 0;    // the section's row of the Tesk3 accessory table; 0 none
    std::int32_t SchrankPos = 0;  // chain position of the element that draws the section's lamps
    TKranzTeilArt Art = TKranzTeilArt::Keine;
    TLampenPos LampenPositionen;  // possible lamp positions, from the section start
    TLampenPos Lampen;            // the lamps chosen
    friend bool operator==(const TKranzP&, const TKranzP&) = default;
};

struct TKranzPArray {
    CheckedArray<TKranzP, 1, kMaxKranzTeile> Teil;
    std::int32_t Anzahl = 0;  // 0..20
    friend bool operator==(const TKranzPArray&, const TKranzPArray&) = default;
};

// The cornice of a chain, derived from its cabinets. It reaches its chain only through KojeNr and
// KettenNr, which KranzInit sets.
struct TKranzObject {
    std::int32_t LampenAnzahl = 0;  // lamp count the sections were last computed with
    std::int32_t KojeNr = 0;        // plan slot 1..3 of the owning chain
    std::int32_t KettenNr = 0;      // chain 1..50 of the owning chain
    std::int32_t Teil2DIndex = 0;   // the section the cornice plan last handed out
    TKranzPArray Teile;
    TKranzSchrankDatenArray Schraenke;
    friend bool operator==(const TKranzObject&, const TKranzObject&) = default;
};

// ---- Wall distances ------------------------------------------------------------------------------------

// A chain's distances to the four walls (negative: it sticks out), their values when last noted, and the
// chain's footprint; all mm.
struct TRaumAbstand {
    std::int32_t AbstandLinks = 0;   // wall x = 0 to MinX
    std::int32_t AbstandRechts = 0;  // MaxX to wall x = width
    std::int32_t AbstandHinten = 0;  // wall z = 0 to MinZ
    std::int32_t AbstandVorne = 0;   // MaxZ to wall z = depth
    std::int32_t AltLinks = 0;
    std::int32_t AltRechts = 0;
    std::int32_t AltHinten = 0;
    std::int32_t AltVorne = 0;
    std::int32_t MinX = 0;
    std::int32_t MaxX = 0;
    std::int32_t MinZ = 0;
    std::int32_t MaxZ = 0;
    friend bool operator==(const TRaumAbstand&, const TRaumAbstand&) = default;
};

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

// The meshes of a room: 1..4 walls, 5..8 copies of the walls, 9..12 the wall letters, 13 ceiling,
// 14 sloped ceilings, 15 floor.
inline constexpr long kRaumMeshCount = 15;

// One plan slot: its chains and its room.
struct TKoje {
    CheckedArray<TKette, 1, 50> Ketten;
    TRaum Raum;
    std::uint8_t Nummer = 0;  // slot number 1..3
    // Made when the room is built, kept at their used size, never stored; null before.
    CheckedArray<std::unique_ptr<TMeshData2>, 1, kRaumMeshCount> RaumMeshes;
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
