// The series enumeration: its values and stored form, display names, chain compatibility, the series
// the loaded catalogue offers with their delivery forms, and the word-pool list operations.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

class TFile;

// The series code every catalogue row, element, chain and accessory entry carries as one byte.
enum TModellReihe : std::uint8_t {
    TMRNix,  // none
    TMRTesk3Classic,
    TMRTesk3Modern,
    TMRTesk3Elegant,
    TMROlvena,
    TMRPalvo,
    TMRTolva2,
    TMRMirek,
    TMRQuentaA,
    TMRQuentaB,
    TMRSelvanRinna,  // 10
    TMRSelvanKorra,
    TMRSelvanLunte,
    TMRZenta1,
    TMRZenta2,
    TMRZenta22,
    TMRZenta3,
    TMRZenta3AZ,
    TMRZenta4,
    TMRBrisal,
    TMRHolmby,  // 20
    TMRVantroSchraenke,
    TMRVantroBeimoebel,
    TMRVantroBetten,
    TMRTuvikA,
    TMRTuvikB,
    TMRTuvikC,
    TMRTuvikD,
    TMRTuvikE,
    TMRFennor,
    TMRFennorExtra,  // 30
    TMRJastelPlus,
    TMRTelva,
    TMRTelvaPlus,
    TMRTelvaNeu,
    TMRDonsaBase,
    TMRDonsaPlus,
    TMRDonsaExtra,
    TMRSkarnoBase,
    TMRSkarnoPlus,
    TMRIvettaA,  // 40
    TMRIvettaB,
    TMRIvettaC,
    TMRIvettaD,
    TMRIvettaE,
    TMRIvettaH,
    TMRWerbemittel,  // advertising material
    TMRTESK4_1,
    TMRTESK4_2,
    TMRTESK4_3,
    TMRTESK4_4,  // 50
    TMRTESK4_5,
    TMRTESK4_6,
    TMRTESK4_7,
    TMRHamor,
    TMRTobrin,
    TMRCrella,
    TMRWennsby,
    TMRWennsbyAZ,
    TMRZenta5,
    TMRBrisal5,  // 60
    TMRPirrel,
    TMRTESK4_8,
    TMROlvast,
    TMRZenta6,
    TMRAmbrix,
    TMRSarvel,
    TMRSarvelBeds,
    TMRKolpin,
    TMRSkarnoExtra,
    TMRTESK5,  // 70
    TMRAmbrixNeu,
    TMRAmbrixKK,
    TMRAmbrixBett,
    TMRVirlo,
    TMRVirloDel,
    TMRBarsko,
    TMRUlmora,
    TMRPlannerIntern,  // 78, the planner's own wall elements
};

// Number of series codes (0..78).
inline constexpr int kModellReiheCount = 79;
// Version byte of the stored form.
inline constexpr std::uint8_t kModellReiheVersion = 31;

// Reads a stored series block (version byte, then the ordinal as Integer). Versions 27..31 are
// accepted and older numberings are mapped to the current values; another version, a value outside
// the version's range or a short file fails and leaves series unchanged.
bool LoadModellReihe(TFile& file, TModellReihe& series);
// Writes version byte 31, then the ordinal as Integer.
bool SaveModellReihe(TFile& file, TModellReihe series);

// The display name (UTF-8); 0 and 78 give the empty text.
std::string ModellReiheName(TModellReihe series);

// The article table whose rows a series' elements are made of: a catalogue index of an element of that
// series, or of the series' placeholder in block 9, is a row number of that table. Series 0, 46 and the
// planner's own wall elements (78 and above) have none.
enum class TArtikelTabelle : std::uint8_t { Keine, Tesk3, Olvena, Tolva2, Allgemein };
TArtikelTabelle ArtikelTabelleDerReihe(int series);
// The element kind that marks a row of the table as a placeholder of free width (0 for none): Tesk3
// type 70, Olvena kind 21, Tolva2 kind 27, general type 67.
std::uint8_t PlatzhalterArt(TArtikelTabelle tabelle);
// The element kind of row `row` of the series' article table as loaded; -1 for a row that table does not
// have, or a series without a table.
int ArtikelnameDerZeile(int series, std::int32_t row);

// Delivery forms of a series.
inline constexpr std::uint8_t kDeliveryNone = 0;
inline constexpr std::uint8_t kDeliveryMontiert = 1;  // assembled
inline constexpr std::uint8_t kDeliveryZerlegt = 2;   // flat-packed

// The series that the loaded catalogue offers for new articles.
struct TSeriesAvailability {
    bool available[kModellReiheCount] = {};             // by series: offered by the loaded catalogue
    std::uint8_t deliveryForm[kModellReiheCount] = {};  // by series: 0 none, 1 assembled, 2 flat-packed
};

// The one global record, rebuilt after every catalogue load.
extern TSeriesAvailability SeriesAvailability;

// Fills the record from the loaded catalogue tables (Tesk3, general, Tolva2 and Olvena articles),
// then keeps only the series of the current range. Rows with a series byte above 78 are ignored.
void AvailableSeriesBuild(TSeriesAvailability& avail);
// May an article of series newSeries join the chain of an element of series marked? Not symmetric.
bool SeriesCompatible(const TSeriesAvailability& avail, TModellReihe marked, TModellReihe newSeries);
// The series is available and its delivery form is 1 while the main window's "assembled" button is
// down, or 2 while its "flat-packed" button is down. With both buttons up nothing is selectable.
bool IsSeriesSelectable(const TSeriesAvailability& avail, TModellReihe series, bool montiertDown,
                        bool zerlegtDown);
// True unless some available series has the given delivery form.
bool NoSeriesWithDeliveryForm(const TSeriesAvailability& avail, std::uint8_t deliveryForm);

// A list inside a catalogue row: the word-pool entries start .. start + count - 1 (1-based).
struct TIndexPoolList {
    std::uint16_t start = 0;  // first entry, 1-based
    std::uint8_t count = 0;   // number of entries
};

// The word at entry start + n - 1 (n from 1; n may exceed the count). An entry outside 1..65000 or
// beyond the loaded word pool raises ERangeError.
std::uint16_t IndexPoolItem(const TIndexPoolList& list, std::int32_t n);
// True when one of the list's entries equals value. Each entry examined must lie in 1..65000 and
// within the loaded word pool (else ERangeError); a count of 0 contains nothing.
bool IndexPoolContains(const TIndexPoolList& list, std::uint16_t value);

// The module's initialisation (the word pool starts empty) and finalisation (frees the word pool).
void ModellreiheModuleInit();
void ModellreiheModuleDone();

}  // namespace kv
