// The accessory groups that the mesh builders ask a catalogue accessory list about, as one table of rules
// over the kind, description and width of a row of the accessory master table.
#pragma once

#include <array>
#include <cstdint>

#include "base/code_set.h"
#include "mesh/interior/lamp_source.h"

namespace kv {

// One group a query counts or finds. Each is named after the queries that ask it (CZubElement).
enum class ZubGruppe : std::uint8_t {
    Einteilung12,               // half-half division
    AblagefachA4,               // A4 trays
    Auszugsboden,               // pull-out shelf
    Bettkasten,                 // bed box
    Funktionsstange,            // rod with swivel cross
    Gardrobenhalterklein,       // small clothes, clothes and handbag holders
    Gardrobenhalterschwenk,     // swivel clothes holder
    Hakenleisten,               // hook rail
    Hosenhalter,                // trouser holder
    Innenspiegel,               // interior mirror
    Kleiderlift,                // clothes lift
    KleiderStangen,             // clothes rail
    KrawattenGuertel,           // tie rack, any description
    Krawattenhalter,            // tie racks
    Krawattenhalterschwenk,     // swivel tie racks
    LampeOberkranz,             // cornice with integrated light
    Schreibplatten,             // writing board
    Schubkaesten,               // drawer inserts and drawer sets
    SchubkaestenUndEinteilung,  // the same and the cabinet division
    Schubkaesten50,             // 50 cm drawers
    TastaturAuszug,             // keyboard pull-out
    UtensilieenAblage,          // utensil shelf
    UtensilienKorb,             // utensil basket and holder
    Befestigungsleiste40,       // mounting rail 40 cm
    Drehkreuz,                  // swivel cross
    Drehkorb,                   // swivel basket
    EckFachboedenMK,            // corner shelf with rail
    EckFachboeden,              // corner shelf
    BoedenZwischen,             // shelf for an intermediate division of the asked width
    Mittelseite,                // one long middle panel
    Befestigungsleiste129,      // mounting rail 129 cm
    Gardrobenhaken,             // set of 3 hooks for the mounting rail
    LEDLeuchten2er,             // LED lamp pair, LED swivel lamp set
    Hosenauszug,                // trouser pull-out
    BettkastenSchraeg,          // two slanted rolling bed boxes
    Mittelseiten2,              // two long middle panels
    BettLeseleuchteKesp,        // LED bed reading lamp
    Zeitschriftenablage,        // magazine tray
    KombiSchubkaesten,          // combination drawer insert
    Tolva2TVPlatte,             // TV board
    Tolva2HalogenSchwenk,       // pair of swivel lamps
    Tolva2LEDSchwenk,           // pair of swivel lamps
    Tolva2Rollbettkasten,       // rolling bed box
    RolleLederoptik,            // leather-look roll
    DekorLeisten,               // set of decor bars
    SeitlicherAuszug,           // side pull-out
    PolsterauflageNachttisch,   // leather-look pad of a bedside table
    BettbankAuflage,            // leather-look pads
    FunktionsSchubkasten,       // function drawer
    Schubkasteneinsatz_reli,    // drawer insert
    HosenauszugMitFB,           // trouser pull-out with shelf
    SchrankEinteilung,          // cabinet division
    WaescheKorb,                // laundry basket with pull-out
    KoerbeAuszug,               // side pull-out with 3 baskets
    SchuhablageAuszug,          // side pull-out with 3 shoe shelves
    Glasfachboden,              // glass shelf
    Abschlussboden,             // end shelf
    SchubkaestenHochNiedrig,    // drawer low, drawer high
    Meshkorb,                   // mesh basket, box, fabric box
    Gitterboden,                // shoe basket
    FachbodenSchuhhalter,       // shelf with shoe holder
    Regaleinsatz,               // shelf insert
    TLEinteilungLinks,          // L and T dividers
    TLEinteilungRechts,         // L dividers with a shelf on the right
    Schalhalter,                // scarf holder
    Beleuchtung,                // any lighting
    // Weighted: an entry adds the weight of its rule (shelves, lamps), 0 without a matching rule.
    Fachboeden,              // shelves
    AufsteckLampenset,       // clip-on lamp set
    Lampenset,               // lamp set
    SchrankbeleuchtungKesp,  // cabinet light bar
    LampeSSetLED,            // LED set S
    LampeTSetLED,            // LED set T
    LampeUSetLED,            // LED set U
    TLampensetHalogen,       // T lamp set, halogen
    TLampensetLED,           // T lamp set, LED
    LampensetTyp1,           // LED lamp set type 1
    LampensetTyp2,           // LED lamp set type 2
    LampensetTyp3,           // LED lamp set type 3
    LampensetTyp4,           // LED lamp set type 4
    Count
};
inline constexpr std::size_t kZubGruppeCount = static_cast<std::size_t>(ZubGruppe::Count);

// Width conditions of a rule.
inline constexpr std::int32_t kJedeBreite = -1;      // any width
inline constexpr std::int32_t kGefragteBreite = -2;  // the width the query names
// Any description code.
inline constexpr CodeSet kJedeBeschreibung{{0, 255}};

// A master row belongs to a group when its kind byte (+109) is in `arten`, its description code (+111)
// in `beschreibungen` and its width word (+96, cm) equals `breite`. An entry counts `gewicht` in its
// group's counts and holds that many of the group's pieces (shelves, lamps) in the Nth queries.
struct ZubRegel {
    ZubGruppe gruppe;
    CodeSet arten;
    CodeSet beschreibungen = kJedeBeschreibung;
    std::int32_t breite = kJedeBreite;
    std::int32_t gewicht = 1;
};

// The rules; a row takes the weight of the first rule of the group that it meets, and 0 without one.
// clang-format off
inline constexpr ZubRegel kZubRegeln[] = {
    {ZubGruppe::Einteilung12, {1, 96}},
    {ZubGruppe::AblagefachA4, {3}},
    {ZubGruppe::Auszugsboden, {5}},
    {ZubGruppe::Bettkasten, {6}},
    {ZubGruppe::Funktionsstange, {13}},
    {ZubGruppe::Gardrobenhalterklein, {17, 103, 218}},
    {ZubGruppe::Gardrobenhalterschwenk, {18}},
    {ZubGruppe::Hakenleisten, {20}},
    {ZubGruppe::Hosenhalter, {21}},
    {ZubGruppe::Innenspiegel, {23}},
    {ZubGruppe::Kleiderlift, {26}},
    {ZubGruppe::KleiderStangen, {27}},
    {ZubGruppe::KrawattenGuertel, {29}},
    {ZubGruppe::Krawattenhalter, {15, 146}},
    {ZubGruppe::Krawattenhalter, {29}, {{0, 59}, {61, 255}}},
    {ZubGruppe::Krawattenhalterschwenk, {30}},
    {ZubGruppe::Krawattenhalterschwenk, {29}, {59}},
    {ZubGruppe::LampeOberkranz, {34}},
    {ZubGruppe::Schreibplatten, {37}},
    {ZubGruppe::Schubkaesten, {38, 94, 95, 151, 178}},
    {ZubGruppe::SchubkaestenUndEinteilung, {38, 94, 95, 151, 178, 184}},
    {ZubGruppe::Schubkaesten50, {38, 94, 95, 178}, kJedeBeschreibung, 50},
    {ZubGruppe::TastaturAuszug, {39}},
    {ZubGruppe::UtensilieenAblage, {41}},
    {ZubGruppe::UtensilienKorb, {42, 216}},
    {ZubGruppe::Befestigungsleiste40, {43}},
    {ZubGruppe::Drehkreuz, {45}},
    {ZubGruppe::Drehkorb, {46}},
    {ZubGruppe::EckFachboedenMK, {47}},
    {ZubGruppe::EckFachboeden, {48}},
    {ZubGruppe::BoedenZwischen, {50}, kJedeBeschreibung, kGefragteBreite},
    {ZubGruppe::Mittelseite, {51}},
    {ZubGruppe::Befestigungsleiste129, {52}},
    {ZubGruppe::Gardrobenhaken, {53}},
    {ZubGruppe::LEDLeuchten2er, {66, 86}},
    {ZubGruppe::Hosenauszug, {83}},
    {ZubGruppe::BettkastenSchraeg, {88}},
    {ZubGruppe::Mittelseiten2, {89}},
    {ZubGruppe::BettLeseleuchteKesp, {97}},
    {ZubGruppe::Zeitschriftenablage, {98}},
    {ZubGruppe::KombiSchubkaesten, {118}},
    {ZubGruppe::Tolva2TVPlatte, {129}},
    {ZubGruppe::Tolva2HalogenSchwenk, {131}},
    {ZubGruppe::Tolva2LEDSchwenk, {132}},
    {ZubGruppe::Tolva2Rollbettkasten, {133}},
    {ZubGruppe::RolleLederoptik, {{135, 140}}},
    {ZubGruppe::DekorLeisten, {144, 145}},
    {ZubGruppe::SeitlicherAuszug, {154}},
    {ZubGruppe::PolsterauflageNachttisch, {166, 167, 173, 174}},
    {ZubGruppe::BettbankAuflage, {{166, 169}, 175, 176}},
    {ZubGruppe::FunktionsSchubkasten, {172}},
    {ZubGruppe::Schubkasteneinsatz_reli, {178}},
    {ZubGruppe::HosenauszugMitFB, {179}},
    {ZubGruppe::SchrankEinteilung, {184}},
    {ZubGruppe::WaescheKorb, {185}},
    {ZubGruppe::KoerbeAuszug, {186}},
    {ZubGruppe::SchuhablageAuszug, {187}},
    {ZubGruppe::Glasfachboden, {191}},
    {ZubGruppe::Abschlussboden, {201}},
    {ZubGruppe::SchubkaestenHochNiedrig, {202, 206}},
    {ZubGruppe::Meshkorb, {209, 215, 230}},
    {ZubGruppe::Gitterboden, {210}},
    {ZubGruppe::FachbodenSchuhhalter, {211}},
    {ZubGruppe::Regaleinsatz, {212}},
    {ZubGruppe::TLEinteilungLinks, {213, 214}},
    {ZubGruppe::TLEinteilungRechts, {213}, {146, 148}},
    {ZubGruppe::Schalhalter, {217}},
    {ZubGruppe::Beleuchtung, {32, 34, 54, 58, 59, 102, {159, 162}, 170, {194, 196}, {221, 224}, 226}},
    //                                         kinds               descriptions   width        weight
    {ZubGruppe::Fachboeden,                    {{9, 10}, 104},     kJedeBeschreibung, kJedeBreite, 1},
    {ZubGruppe::Fachboeden,                    {78, 188},          kJedeBeschreibung, kJedeBreite, 2},
    {ZubGruppe::Fachboeden,                    {79, 189},          kJedeBeschreibung, kJedeBreite, 3},
    {ZubGruppe::Fachboeden,                    {80},               kJedeBeschreibung, kJedeBreite, 4},
    {ZubGruppe::Fachboeden,                    {81},               kJedeBeschreibung, kJedeBreite, 5},
    {ZubGruppe::AufsteckLampenset,             {32},               {16},              kJedeBreite, 1},
    {ZubGruppe::AufsteckLampenset,             {32},               {17},              kJedeBreite, 2},
    {ZubGruppe::AufsteckLampenset,             {32},               {18},              kJedeBreite, 3},
    {ZubGruppe::Lampenset,                     {54},               {16},              kJedeBreite, 1},
    {ZubGruppe::Lampenset,                     {54},               {17},              kJedeBreite, 2},
    {ZubGruppe::Lampenset,                     {54},               {18},              kJedeBreite, 3},
    {ZubGruppe::SchrankbeleuchtungKesp,        {102},              {37},              kJedeBreite, 2},
    {ZubGruppe::SchrankbeleuchtungKesp,        {102},              {38},              kJedeBreite, 3},
    {ZubGruppe::LampeSSetLED,                  {194},              {31},              kJedeBreite, 1},
    {ZubGruppe::LampeSSetLED,                  {194},              {29, 53},          kJedeBreite, 2},
    {ZubGruppe::LampeSSetLED,                  {194},              {30, 103},         kJedeBreite, 3},
    {ZubGruppe::LampeTSetLED,                  {195},              {31},              kJedeBreite, 1},
    {ZubGruppe::LampeTSetLED,                  {195},              {29, 53},          kJedeBreite, 2},
    {ZubGruppe::LampeTSetLED,                  {195},              {30, 103},         kJedeBreite, 3},
    {ZubGruppe::LampeUSetLED,                  {196},              {31},              kJedeBreite, 1},
    {ZubGruppe::LampeUSetLED,                  {196},              {29, 53},          kJedeBreite, 2},
    {ZubGruppe::LampeUSetLED,                  {196},              {30, 103},         kJedeBreite, 3},
    {ZubGruppe::TLampensetHalogen,             {58},               {17},              kJedeBreite, 1},
    {ZubGruppe::TLampensetHalogen,             {58},               {19},              kJedeBreite, 2},
    {ZubGruppe::TLampensetHalogen,             {58},               {20},              kJedeBreite, 3},
    {ZubGruppe::TLampensetLED,                 {59},               {31},              kJedeBreite, 1},
    {ZubGruppe::TLampensetLED,                 {59},               {29},              kJedeBreite, 2},
    {ZubGruppe::TLampensetLED,                 {59},               {30},              kJedeBreite, 3},
    {ZubGruppe::LampensetTyp1,                 {159},              {53},              kJedeBreite, 2},
    {ZubGruppe::LampensetTyp1,                 {159},              {103},             kJedeBreite, 3},
    {ZubGruppe::LampensetTyp2,                 {160, 223, 224},    {53},              kJedeBreite, 2},
    {ZubGruppe::LampensetTyp2,                 {160, 223, 224},    {103},             kJedeBreite, 3},
    {ZubGruppe::LampensetTyp3,                 {161, 170, 221, 222}, {53},            kJedeBreite, 2},
    {ZubGruppe::LampensetTyp3,                 {161, 170, 221, 222}, {103},           kJedeBreite, 3},
    {ZubGruppe::LampensetTyp4,                 {162},              {53},              kJedeBreite, 2},
    {ZubGruppe::LampensetTyp4,                 {162},              {103},             kJedeBreite, 3},
};
// clang-format on

// The group whose count answers each lamp kind of the lighting builder, in LampKind order.
inline constexpr std::array<ZubGruppe, kLampKindCount> kLampGruppen{
    ZubGruppe::LampeOberkranz, ZubGruppe::TLampensetHalogen, ZubGruppe::TLampensetLED,
    ZubGruppe::Lampenset,      ZubGruppe::AufsteckLampenset, ZubGruppe::SchrankbeleuchtungKesp,
    ZubGruppe::LampensetTyp1,  ZubGruppe::LampensetTyp2,     ZubGruppe::LampensetTyp3,
    ZubGruppe::LampensetTyp4,  ZubGruppe::LampeUSetLED,      ZubGruppe::LampeTSetLED,
    ZubGruppe::LampeSSetLED,
};

// The kind of a door field in the accessory master table, and of one in the Palvo accessory table.
inline constexpr std::uint8_t kZubArtTuerfeld = 77;
inline constexpr std::uint8_t kPalvoZubArtTuerfeld = 28;

}  // namespace kv
