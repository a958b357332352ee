// The Tesk3 accessory list: its block with the text keys and kind of every entry, the counts by name code
// and the lookups the Tesk3 mesh builders read.
#include "elements/tesk3/zub_tesk3.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "catalogue/services/catalogue_services.h"
#include "elements/zubehoer/zub_element.h"
#include "elements/zubehoer/zub_kinds.h"

namespace kv {

namespace {

constexpr std::int32_t kJedeFarbe = -1;

// The long middle sides: one (46) and two (76).
constexpr CodeSet kMittelseiten{46, 76};

// One step of an n-th entry search: entries whose row has the name code and one of the descriptions.
struct Suchschritt {
    std::uint8_t zubehoername;
    CodeSet beschreibungen = kJedeBeschreibung;
};
constexpr Suchschritt kBodenSuche[] = {{16}, {9}, {5}, {71}, {79}, {90}, {31}};
constexpr Suchschritt kEckBodenSuche[] = {{44}, {43}};
constexpr Suchschritt kSchubkastenSuche[] = {{72}, {86}, {34, {17}}, {34, {{0, 16}, {18, 255}}}};
constexpr Suchschritt kFunktionsStangeSuche[] = {{11}};
constexpr Suchschritt kEinteilungSuche[] = {{1}};
constexpr Suchschritt kKleiderstangeSuche[] = {{24}};

const TTesk3Zubehoer& ZubRow(const CZubEntry& entry) {
    return Tesk3ZubehoerArray[entry.zIndex];
}

std::int32_t NterEintrag(const CZubBasis& liste, std::span<const Suchschritt> schritte, std::int32_t n) {
    std::int32_t gefunden = 0;
    for (const Suchschritt& schritt : schritte)
        for (std::int32_t i = 1; i <= liste.zubCount; ++i) {
            const TTesk3Zubehoer& row = ZubRow(liste.Entry(i));
            if (row.Zubehoername() == schritt.zubehoername &&
                schritt.beschreibungen.Contains(row.Beschreibung()) && ++gefunden == n)
                return liste.Entry(i).zIndex;
        }
    return 1;
}

std::int32_t ErsterEintrag(const CZubBasis& liste, std::uint8_t zubehoername) {
    for (std::int32_t i = 1; i <= liste.zubCount; ++i)
        if (ZubRow(liste.Entry(i)).Zubehoername() == zubehoername) return liste.Entry(i).zIndex;
    return 0;
}

// The last Tesk3 accessory row with these texts (stored bytes) and this kind; 0 when none.
std::int32_t FindTesk3ZubByKeys(std::string_view modellnummer, std::string_view artikelnummer,
                                std::uint8_t art) {
    const auto passt = [&](std::int32_t row) {
        const TTesk3Zubehoer& zub = Tesk3ZubehoerArray[row];
        return zub.Modellnummer() == modellnummer && zub.Artikelnummer() == artikelnummer && zub.Art() == art;
    };
    // The rows with the article number from the catalogue's index, else every row; the last match wins.
    if (const std::optional<std::span<const std::int32_t>> zeilen =
            Tesk3ZubehoerZeilenMitArtikel(artikelnummer)) {
        for (auto it = zeilen->rbegin(); it != zeilen->rend(); ++it)
            if (passt(*it)) return *it;
        return 0;
    }
    for (std::int32_t row = Tesk3ZubehoerArray.Count(); row >= 1; --row)
        if (passt(row)) return row;
    return 0;
}

// The keys an entry is stored by: the texts of its row, and the row whose kind goes with them.
struct Schluessel {
    std::string_view modellnummer, artikelnummer;
    const TTesk3Zubehoer* art;
};

// Shared accessories are stored with kind 0.
constexpr TTesk3Zubehoer kOhneArt{};

// A row the loaded table does not hold is an ERangeError.
Schluessel SchluesselVon(const CZubEntry& entry) {
    if (kTesk3ZubSerien.Contains(entry.Modellreihe)) {
        const TTesk3Zubehoer& zub = Tesk3ZubehoerArray[entry.zIndex];
        return {zub.Modellnummer(), zub.Artikelnummer(), &zub};
    }
    const TDataZubArrayEntry& zub = DataZubArray[entry.zIndex];
    return {zub.Modellnummer(), zub.Artikelnummer(), &kOhneArt};
}

}  // namespace

// An entry whose row has one of the name codes, one of the descriptions and the colour adds the weight to
// the counter. A row adds only by the first rule it meets.
struct CZubehoerTesk3::Zaehlregel {
    std::int32_t CZubehoerTesk3::*zaehler;
    CodeSet namen;
    CodeSet beschreibungen = kJedeBeschreibung;
    std::int32_t farbe = kJedeFarbe;
    std::int32_t gewicht = 1;

    bool Trifft(const TTesk3Zubehoer& row) const {
        return namen.Contains(row.Zubehoername()) && beschreibungen.Contains(row.Beschreibung()) &&
               (farbe == kJedeFarbe || farbe == row.Farbe());
    }
};

// Lamp sets count their lamps by description code. The counters of hanging dividers, basket pull-outs,
// cabinet divisions, pull-out shelves and the TV shelf set have no rule and stay 0.
// clang-format off
const CZubehoerTesk3::Zaehlregel CZubehoerTesk3::kZaehlregeln[] = {
    //  counter                                           name codes        descriptions  colour      weight
    {&CZubehoerTesk3::its12Einteilungen,                 {1}},
    {&CZubehoerTesk3::itsFachboeden,                     {5, 9, 16, 31}},
    {&CZubehoerTesk3::itsFunktionsStangen,               {11}},
    {&CZubehoerTesk3::itsSchubkaesten,                   {34, 72, 86}},
    {&CZubehoerTesk3::itsKleiderstangen,                 {24}},
    {&CZubehoerTesk3::itsEckfachboeden,                  {44}},
    {&CZubehoerTesk3::itsEckfachboedenMKleiderstange,    {43}},
    {&CZubehoerTesk3::itsDrehkreuz,                      {41}},
    {&CZubehoerTesk3::itsDrehkorb,                       {42}},
    {&CZubehoerTesk3::itsOberkranz,                      {29}},
    {&CZubehoerTesk3::itsLampeTSet,                      {53},             {13},         kJedeFarbe, 1},
    {&CZubehoerTesk3::itsLampeTSet,                      {53},             {15},         kJedeFarbe, 2},
    {&CZubehoerTesk3::itsLampeTSet,                      {53},             {16},         kJedeFarbe, 3},
    {&CZubehoerTesk3::itsLampeTSet,                      {94},             {27},         kJedeFarbe, 1},
    {&CZubehoerTesk3::itsLampeTSet,                      {94},             {25, 67},     kJedeFarbe, 2},
    {&CZubehoerTesk3::itsLampeTSet,                      {94},             {26, 68},     kJedeFarbe, 3},
    {&CZubehoerTesk3::itsLEDLeuchteSchwarz,              {95},             kJedeBeschreibung, schwarz},
    {&CZubehoerTesk3::itsLEDLeuchteWeiss,                {95},             kJedeBeschreibung, weiss},
    {&CZubehoerTesk3::itsLampeTSetLED,                   {54, 92},         {27},         kJedeFarbe, 1},
    {&CZubehoerTesk3::itsLampeTSetLED,                   {54, 92},         {25, 67},     kJedeFarbe, 2},
    {&CZubehoerTesk3::itsLampeTSetLED,                   {54, 92},         {26, 68},     kJedeFarbe, 3},
    {&CZubehoerTesk3::itsLampeUSetLED,                   {93},             {27},         kJedeFarbe, 1},
    {&CZubehoerTesk3::itsLampeUSetLED,                   {93},             {25, 67},     kJedeFarbe, 2},
    {&CZubehoerTesk3::itsLampeUSetLED,                   {93},             {26, 68},     kJedeFarbe, 3},
    {&CZubehoerTesk3::itsLampeSSetLED,                   {91},             {27},         kJedeFarbe, 1},
    {&CZubehoerTesk3::itsLampeSSetLED,                   {91},             {25, 67},     kJedeFarbe, 2},
    {&CZubehoerTesk3::itsLampeSSetLED,                   {91},             {26, 68},     kJedeFarbe, 3},
    {&CZubehoerTesk3::itsLampeOberkranz,                 {30}},
    {&CZubehoerTesk3::itsLampeSet,                       {49},             {12},         kJedeFarbe, 1},
    {&CZubehoerTesk3::itsLampeSet,                       {49},             {13, 67},     kJedeFarbe, 2},
    {&CZubehoerTesk3::itsLampeSet,                       {49},             {14, 68},     kJedeFarbe, 3},
    {&CZubehoerTesk3::itsLampeAufsteck,                  {28},             {12},         kJedeFarbe, 1},
    {&CZubehoerTesk3::itsLampeAufsteck,                  {28},             {13},         kJedeFarbe, 2},
    {&CZubehoerTesk3::itsLampeAufsteck,                  {28},             {14},         kJedeFarbe, 3},
    {&CZubehoerTesk3::itsGardrobenKleinCount,            {14}},
    {&CZubehoerTesk3::itsGardrobenGrossCount,            {13}},
    {&CZubehoerTesk3::itsKrawattenhalterSchwenkCount,    {26}},
    {&CZubehoerTesk3::itsInnenspiegelCount,              {20}},
    {&CZubehoerTesk3::itsAblagefaecherCount,             {3}},
    {&CZubehoerTesk3::itsGardrobenhalterSchwenkCount,    {15}},
    {&CZubehoerTesk3::itsHosenhalterCount,               {18}},
    {&CZubehoerTesk3::itsKrawattenGuertelHalterCount,    {25}},
    {&CZubehoerTesk3::itsHakenleistenCount,              {17}},
    {&CZubehoerTesk3::itsUtensilienKorbCount,            {38}},
    {&CZubehoerTesk3::itsWaescheKorbCount,               {87}},
    {&CZubehoerTesk3::itsSeitlicherAuszugCount,          {88, 89}},
    {&CZubehoerTesk3::itsKleiderbuegelhalterCount,       {22}},
    {&CZubehoerTesk3::itsHosenauszug,                    {71}},
    {&CZubehoerTesk3::itsHosenauszugMitFB,               {79}},
    {&CZubehoerTesk3::itsGlasfachboden,                  {90}},
    {&CZubehoerTesk3::itsInnenspiegelausziehbarCount,    {78}},
};
// clang-format on

bool CZubehoerTesk3::load(TFile& f) {
    DeleteAllZub();
    const std::uint8_t version = f.GetVersionsNummer();
    if (version < 2 || version > kZubehoerTesk3Version) return false;
    if (!CZubBasis::load(f)) return false;
    std::string modellnummer, artikelnummer;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        TTesk3Zubehoer gelesen{};  // takes the stored kind
        if (!LoadZubTexts(f, version >= 4, modellnummer, artikelnummer) || !LoadTesk3ZubehoerArt(gelesen, f))
            return false;
        CZubEntry& entry = Entry(i);
        // Version 2 kept only Tesk3 accessories.
        if (version == 2 || kTesk3ZubSerien.Contains(entry.Modellreihe))
            entry.zIndex = FindTesk3ZubByKeys(modellnummer, artikelnummer, gelesen.Art());
        else
            entry.zIndex = FindZubByTexts(modellnummer, artikelnummer);
    }
    return true;
}

bool CZubehoerTesk3::save(TFile& f) const {
    // Every row first, so that a bad entry never leaves half a block behind.
    for (std::int32_t i = 1; i <= zubCount; ++i) static_cast<void>(SchluesselVon(Entry(i)));
    if (!f.PutByte(kZubehoerTesk3Version) || !CZubBasis::save(f)) return false;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        const Schluessel schluessel = SchluesselVon(Entry(i));
        if (!SaveZubTexts(f, schluessel.modellnummer, schluessel.artikelnummer) ||
            !SaveTesk3ZubehoerArt(*schluessel.art, f))
            return false;
    }
    return true;
}

void CZubehoerTesk3::Analyse() {
    // The rules name every counter that can become non-zero.
    for (const Zaehlregel& regel : kZaehlregeln) this->*regel.zaehler = 0;
    // A list analysed again must not keep the middle sides of the last run.
    mittelseite1ID = 0;
    mittelseite2ID = 0;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        const std::int32_t index = Entry(i).zIndex;
        const TTesk3Zubehoer& row = Tesk3ZubehoerArray[index];
        for (const Zaehlregel& regel : kZaehlregeln) {
            if (!regel.Trifft(row)) continue;
            this->*regel.zaehler += regel.gewicht;
            break;
        }
        if (!kMittelseiten.Contains(row.Zubehoername())) continue;
        if (mittelseite1ID == 0)
            mittelseite1ID = index;
        else if (mittelseite2ID == 0)
            mittelseite2ID = index;
    }
}

bool CZubehoerTesk3::HasBeleuchtung() const {
    for (const std::int32_t lampen :
         {itsLampeOberkranz, itsLEDLeuchteSchwarz, itsLEDLeuchteWeiss, itsLampeTSet, itsLampeTSetLED,
          itsLampeUSetLED, itsLampeSSetLED, itsLampeSet, itsLampeAufsteck})
        if (lampen > 0) return true;
    return false;
}

std::int32_t CZubehoerTesk3::GetBoden(std::int32_t theBodenEntry) const {
    if (theBodenEntry > itsFachboeden) return 1;
    return NterEintrag(*this, kBodenSuche, theBodenEntry);
}

std::int32_t CZubehoerTesk3::GetEckBoden(std::int32_t eckBodenEntry) const {
    if (eckBodenEntry > itsEckfachboeden + itsEckfachboedenMKleiderstange) return 1;
    return NterEintrag(*this, kEckBodenSuche, eckBodenEntry);
}

std::int32_t CZubehoerTesk3::GetSchubkaesten(std::int32_t theSchubkaesten) const {
    return NterEintrag(*this, kSchubkastenSuche, theSchubkaesten);
}

std::int32_t CZubehoerTesk3::GetFunktionsStange(std::int32_t theFunktionsStange) const {
    return NterEintrag(*this, kFunktionsStangeSuche, theFunktionsStange);
}

std::int32_t CZubehoerTesk3::Get12Einteilung(std::int32_t theEinteilung) const {
    return NterEintrag(*this, kEinteilungSuche, theEinteilung);
}

std::int32_t CZubehoerTesk3::GetKleiderstange(std::int32_t theKleiderstangen) const {
    return NterEintrag(*this, kKleiderstangeSuche, theKleiderstangen);
}

std::int32_t CZubehoerTesk3::GetKleiderliftID() const {
    return ErsterEintrag(*this, 23);
}

std::int32_t CZubehoerTesk3::GetRegalSetTvID() const {
    return ErsterEintrag(*this, 81);
}

std::int32_t CZubehoerTesk3::GetTVHalterungID() const {
    return ErsterEintrag(*this, 80);
}

std::int32_t CZubehoerTesk3::GetSchreibplattenID() const {
    return ErsterEintrag(*this, 33);
}

std::int32_t CZubehoerTesk3::GetBoedenZwischenCount(std::int32_t theBreiteN) const {
    std::int32_t count = 0;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        const TTesk3Zubehoer& row = ZubRow(Entry(i));
        count += row.Zubehoername() == 45 && row.BreiteN() == theBreiteN;
    }
    return count;
}

std::int32_t CZubehoerTesk3::ConvertStaerke(TTesk3ZubehoerBeschreibung theStaerke) {
    switch (theStaerke) {
        case TZBStaerke22:
            return 22;
        case TZBStaerke18:
            return 18;
        default:
            return 0;
    }
}

}  // namespace kv
