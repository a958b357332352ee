// The accessory list of the Tesk3 family and of the Mirek element: entries of series 1 to 3 index the
// Tesk3 accessory table, the others the shared accessory table; the list stores them by their text keys
// and counts them by name code for the Tesk3 mesh builders.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_enums.h"
#include "elements/core/zub_basis.h"

namespace kv {

// Version byte of the block the list writes; versions 2 and 3 are read as well.
inline constexpr std::uint8_t kZubehoerTesk3Version = 4;

// The counts hold what the last Analyse found; adding or removing entries leaves them. Analyse and every
// lookup read the Tesk3 accessory row of each entry (a row the loaded table does not hold is an
// ERangeError), so they are meant for lists of series 1 to 3.
class CZubehoerTesk3 : public CZubBasis {
public:
    // Version 4 (or 2, 3): the base block, then per entry its model and article number texts (version 4
    // UnicodeStrings, else ShortStrings) and the kind block. An entry of series 1 to 3 (of any series in
    // version 2) takes the last Tesk3 accessory row with both texts and the kind, another entry the last
    // shared row with both texts; 0 when none has them. False on another version, when the base block
    // fails (a count it refuses among them) and at the first failed field; the entries not read then
    // keep zIndex 0. An element's load drops the entries not found again (ZubListElementLoad).
    bool load(TFile& f) override;
    // Writes version 4: entries of series 1 to 3 with the texts and kind of their Tesk3 accessory row,
    // the others with the texts of their shared row and kind 0. Every entry must hold its row
    // (ERangeError before anything is written).
    bool save(TFile& f) const override;

    // Counts the entries into the counters below by the name code (+108) of their rows and finds the two
    // long middle sides; every count and both middle sides start from 0.
    void Analyse();

    // ---- The counts of the last Analyse ----
    std::int32_t Get12EinteilungCount() const { return its12Einteilungen; }
    std::int32_t GetBoedenCount() const { return itsFachboeden; }
    std::int32_t GetFunktionsStangenCount() const { return itsFunktionsStangen; }
    std::int32_t GetSchubkaestenCount() const { return itsSchubkaesten; }
    std::int32_t GetEinteilerHochCount() const { return itsEinteilerHoch; }
    std::int32_t GetKleiderStangeCount() const { return itsKleiderstangen; }
    std::int32_t GetEckfachboedenCount() const { return itsEckfachboeden; }
    std::int32_t GetEckfachboedenMKCount() const { return itsEckfachboedenMKleiderstange; }
    std::int32_t GetDrehkreuzCount() const { return itsDrehkreuz; }
    std::int32_t GetDrehkorbCount() const { return itsDrehkorb; }
    std::int32_t GetOberkranzCount() const { return itsOberkranz; }
    std::int32_t GetLampeTSet() const { return itsLampeTSet; }
    std::int32_t GetLEDLeuchteSchwarz() const { return itsLEDLeuchteSchwarz; }
    std::int32_t GetLEDLeuchteWeiss() const { return itsLEDLeuchteWeiss; }
    std::int32_t GetLampeTSetLED() const { return itsLampeTSetLED; }
    std::int32_t GetLampeUSetLED() const { return itsLampeUSetLED; }
    std::int32_t GetLampeSSetLED() const { return itsLampeSSetLED; }
    std::int32_t GetLampeOberkranz() const { return itsLampeOberkranz; }
    std::int32_t GetLampeSet() const { return itsLampeSet; }
    std::int32_t GetLampeAufsteck() const { return itsLampeAufsteck; }
    std::int32_t GetGardrobenKleinCount() const { return itsGardrobenKleinCount; }
    std::int32_t GetGardrobenGrossCount() const { return itsGardrobenGrossCount; }
    std::int32_t GetKrawattenhalterSchwenkCount() const { return itsKrawattenhalterSchwenkCount; }
    std::int32_t GetInnenspiegelCount() const { return itsInnenspiegelCount; }
    std::int32_t GetAblagenfaecherCount() const { return itsAblagefaecherCount; }
    std::int32_t GetGadrobenhalterSchwenkCount() const { return itsGardrobenhalterSchwenkCount; }
    std::int32_t GetHosenhalterCount() const { return itsHosenhalterCount; }
    std::int32_t GetKrawattenGuertelHalterCount() const { return itsKrawattenGuertelHalterCount; }
    std::int32_t GetHakenleistenCount() const { return itsHakenleistenCount; }
    std::int32_t GetUtensilienKorbCount() const { return itsUtensilienKorbCount; }
    std::int32_t GetWaescheKorbCount() const { return itsWaescheKorbCount; }
    std::int32_t GetKoerbeAuszugCount() const { return itsKoerbeAuszugCount; }
    std::int32_t GetSeitlicherAuszugCount() const { return itsSeitlicherAuszugCount; }
    std::int32_t GetSchrankEinteilungCount() const { return itsSchrankeinteilungCount; }
    std::int32_t GetKleiderbuegelhalterCount() const { return itsKleiderbuegelhalterCount; }
    std::int32_t GetHosenAuszugCount() const { return itsHosenauszug; }
    std::int32_t GetHosenAuszugMitFBCount() const { return itsHosenauszugMitFB; }
    std::int32_t GetAuszugsbodenCount() const { return itsAuszugsboden; }
    std::int32_t GetRegalSetTVCount() const { return itsRegalSetTV; }
    std::int32_t GetTVHalterungCount() const { return itsRegalSetTV; }
    std::int32_t GetGlasfachbodenCount() const { return itsGlasfachboden; }
    std::int32_t GetInnenspiegelausziehbarCount() const { return itsInnenspiegelausziehbarCount; }
    // Any lamp count above 0.
    bool HasBeleuchtung() const;

    // ---- The n-th entry: its Tesk3 accessory row, 1 (a harmless default row) when fewer match ----
    // Shelves, at once 1 beyond GetBoedenCount: name codes 16, 9, 5, 71, 79, 90, 31, each over the whole
    // list before the next.
    std::int32_t GetBoden(std::int32_t theBodenEntry) const;
    // Corner shelves, at once 1 beyond both corner counts: 44, then 43.
    std::int32_t GetEckBoden(std::int32_t eckBodenEntry) const;
    // Drawers: 72, 86, 34 with description 17, then 34 with any other.
    std::int32_t GetSchubkaesten(std::int32_t theSchubkaesten) const;
    std::int32_t GetFunktionsStange(std::int32_t theFunktionsStange) const;  // 11
    std::int32_t Get12Einteilung(std::int32_t theEinteilung) const;          // 1
    std::int32_t GetKleiderstange(std::int32_t theKleiderstangen) const;     // 24

    // ---- The first entry of a name code: its Tesk3 accessory row, 0 when none ----
    std::int32_t GetKleiderliftID() const;     // 23
    std::int32_t GetRegalSetTvID() const;      // 81
    std::int32_t GetTVHalterungID() const;     // 80
    std::int32_t GetSchreibplattenID() const;  // 33

    // The entries of intermediate shelves (45) of this width in cm.
    std::int32_t GetBoedenZwischenCount(std::int32_t theBreiteN) const;

    // Board thickness in mm of a thickness description: 2.2 cm 22, 1.8 cm 18, any other 0 (1.6 cm too).
    static std::int32_t ConvertStaerke(TTesk3ZubehoerBeschreibung theStaerke);

    // The Tesk3 accessory rows of the first and second long middle side (name codes 46, 76) that
    // Analyse found; 0 none.
    std::int32_t mittelseite1ID = 0;
    std::int32_t mittelseite2ID = 0;

private:
    // Which counter an entry adds to, and how much (defined with the table in the source).
    struct Zaehlregel;
    static const Zaehlregel kZaehlregeln[];

    std::int32_t its12Einteilungen = 0;
    std::int32_t itsFachboeden = 0;
    std::int32_t itsFunktionsStangen = 0;
    std::int32_t itsSchubkaesten = 0;
    std::int32_t itsEinteilerHoch = 0;
    std::int32_t itsKleiderstangen = 0;
    std::int32_t itsEckfachboeden = 0;
    std::int32_t itsEckfachboedenMKleiderstange = 0;
    std::int32_t itsDrehkreuz = 0;
    std::int32_t itsDrehkorb = 0;
    std::int32_t itsOberkranz = 0;
    std::int32_t itsLampeTSet = 0;
    std::int32_t itsLEDLeuchteSchwarz = 0;
    std::int32_t itsLEDLeuchteWeiss = 0;
    std::int32_t itsLampeTSetLED = 0;
    std::int32_t itsLampeUSetLED = 0;
    std::int32_t itsLampeSSetLED = 0;
    std::int32_t itsLampeOberkranz = 0;
    std::int32_t itsLampeSet = 0;
    std::int32_t itsLampeAufsteck = 0;
    std::int32_t itsGardrobenKleinCount = 0;
    std::int32_t itsGardrobenGrossCount = 0;
    std::int32_t itsKrawattenhalterSchwenkCount = 0;
    std::int32_t itsInnenspiegelCount = 0;
    std::int32_t itsAblagefaecherCount = 0;
    std::int32_t itsGardrobenhalterSchwenkCount = 0;
    std::int32_t itsHosenhalterCount = 0;
    std::int32_t itsKrawattenGuertelHalterCount = 0;
    std::int32_t itsHakenleistenCount = 0;
    std::int32_t itsUtensilienKorbCount = 0;
    std::int32_t itsWaescheKorbCount = 0;
    std::int32_t itsKoerbeAuszugCount = 0;
    std::int32_t itsSeitlicherAuszugCount = 0;
    std::int32_t itsSchrankeinteilungCount = 0;
    std::int32_t itsKleiderbuegelhalterCount = 0;
    std::int32_t itsHosenauszug = 0;
    std::int32_t itsHosenauszugMitFB = 0;
    std::int32_t itsAuszugsboden = 0;
    std::int32_t itsRegalSetTV = 0;
    std::int32_t itsGlasfachboden = 0;
    std::int32_t itsInnenspiegelausziehbarCount = 0;
};

}  // namespace kv
