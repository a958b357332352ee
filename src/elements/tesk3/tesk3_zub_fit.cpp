// The fit rule of Tesk3 accessories and Tesk3 articles: the complete wardrobe's compartments, the steps
// every other article goes through, and one table of the rules by accessory kind.
#include "elements/tesk3/tesk3_zub_fit.h"

#include <limits>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue/tesk3/tesk3_search.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "elements/core/selected_element.h"
#include "elements/core/zub_basis.h"

namespace kv {

namespace {

// ---- Complete wardrobes (type 28) ----

constexpr std::uint8_t kTypKomplettschrank = 28;
// The kinds a complete wardrobe can take.
constexpr CodeSet kKomplettschrankArten{6, 19, 20};
// Interior fittings: with drawers they go into the first compartment only.
constexpr CodeSet kKomplettschrankInnen{1,  5,  9,  {14, 18}, 20, 22, {24, 26}, 28, 30,
                                        34, 38, 49, 53,       54, 72, 78,       86};
// Clothes lift, TV bracket, TV shelf set: behind swing doors only.
constexpr CodeSet kKomplettschrankDrehtuer{23, 80, 81};
constexpr std::uint8_t kTesk3Drehtueren = 1;  // the Tesk3 door kind (+113) of swing doors

bool PasstZuKomplettschrank(const TTesk3DataEntry& art, const TTesk3Zubehoer& zub) {
    if (!kKomplettschrankArten.Contains(zub.Art())) return false;
    const bool schubkasten = art.Schubkasten() != 0;
    std::int32_t erstes = 0, zweites = 0;
    SplitTesk3Breite(art.BreiteN(), schubkasten, erstes, zweites);
    // A width without compartments has nothing for an accessory to fit into.
    if (erstes == 0) return false;
    if (zweites == 0) zweites = -1;
    const bool passt = (IsWildcardMatch(zub.BreiteN(), erstes) || IsWildcardMatch(zub.BreiteN(), zweites)) &&
                       IsWildcardMatch(zub.TiefeN(), art.TiefeN()) &&
                       (zub.Farbe() == 0 || zub.Farbe() == art.Farbe());
    if (!passt) return false;
    if (kKomplettschrankInnen.Contains(zub.Zubehoername()))
        return !schubkasten || IsWildcardMatch(zub.BreiteN(), erstes);
    if (kKomplettschrankDrehtuer.Contains(zub.Zubehoername())) return art.TuerenArt() == kTesk3Drehtueren;
    return false;
}

// ---- The rules by kind ----

// What a rule checks beyond type and name code.
enum Pruefung : std::uint16_t {
    kBreite = 1 << 0,                 // widths match
    kTiefe = 1 << 1,                  // depths match
    kHoehe = 1 << 2,                  // heights match
    kTiefeGenau = 1 << 3,             // the accessory's depth is the article's (0 no wildcard)
    kZweiteTiefeGleich = 1 << 4,      // the article's second depth is the accessory's (+115)
    kTiefeUnterZweiter = 1 << 5,      // the article's depth is below its second depth
    kZweiteUnterTiefe = 1 << 6,       // the article's second depth is below its depth
    kBreiteGenau = 1 << 7,            // the accessory's width is the article's (bed boxes)
    kDrehtueren = 1 << 8,             // the article has swing doors
    kMitBefestigungsleiste = 1 << 9,  // the shown element holds a mounting rail (39)
};

// A range of article sizes in cm.
struct Bereich {
    std::int32_t von = std::numeric_limits<std::int32_t>::min();
    std::int32_t bis = std::numeric_limits<std::int32_t>::max();
    constexpr bool Contains(std::int32_t wert) const { return wert >= von && wert <= bis; }
};
constexpr Bereich kJederWert{};

constexpr CodeSet kJederCode{{0, 255}};
constexpr std::uint8_t kBefestigungsleiste40 = 39;

// An accessory of the kind fits an article of one of the types when its name code is one of the names,
// the article's width, depth and sub-kind lie in theirs, and every check holds.
struct Tesk3Passregel {
    std::uint8_t art;
    CodeSet typen;
    CodeSet namen = kJederCode;
    std::uint16_t pruefungen = 0;
    Bereich breite = kJederWert;
    Bereich tiefe = kJederWert;
    CodeSet ausfuehrungen = kJederCode;
};

// Kind 21 fits nothing.
// clang-format off
constexpr Tesk3Passregel kTesk3Passregeln[] = {
    // kind types                      name codes              checks                         width       depth     Ausfuehrung
    {0,  kJederCode,                   {4}},
    {0,  {14, 15, {17, 19}},           {6},                    kBreiteGenau},
    {0,  {{7, 11}, 41, 62},            {29}},
    {1,  {2, 40},                      kJederCode,             kTiefe},
    {2,  {1, 28, 42},                  kJederCode,             kBreite | kTiefe},
    {2,  {5, 6},                       kJederCode,             kTiefe},
    {3,  {14},                         kJederCode,             kBreite},
    {4,  kJederCode,                   kJederCode,             kMitBefestigungsleiste},
    {5,  {6}},
    {6,  {1, 42},                      kJederCode,             kBreite | kTiefe},
    {6,  {24, 25},                     {30},                   kBreite | kTiefe},
    {7,  {27}},
    {8,  {{0, 23}, {26, 255}},         kJederCode,             kTiefe | kDrehtueren,          {45}},
    {9,  {1, 42},                      kJederCode,             kDrehtueren,                   {90, 100},  {64, 64}},
    {10, {3},                          kJederCode,             kHoehe},
    {11, {3},                          kJederCode,             kHoehe},
    {11, {26}},
    {12, {4, 37},                      kJederCode,             kTiefeGenau | kZweiteTiefeGleich},
    {13, {5}},
    {14, {5, 6}},
    {15, {25}},
    {16, {4, 37},                      kJederCode,             kTiefeUnterZweiter},
    {17, {4, 37},                      kJederCode,             kZweiteUnterTiefe},
    {18, {2, 3, 40},                   kJederCode,             kHoehe | kTiefeGenau},
    {19, {1, 42},                      kJederCode,             kBreite | kTiefe},
    {19, {38, 39},                     kJederCode,             kTiefe},
    {20, {1, 42},                      kJederCode,             kBreite | kTiefe},
    {20, {5, 6},                       kJederCode,             kTiefe},
    {22, {7, 9, 10, 11, 62},           {{0, 28}, {31, 255}}},
    {22, {10, 11},                     {30}},
    {22, {7, 62},                      {29, 30},               kBreite},
    {23, {{7, 11}, 41, 62},            {{0, 28}, {31, 255}}},
    {23, {8, 10, 11, 41},              {30}},
    {23, {7, 8, 41, 62},               {29},                   kBreite},
    {24, {24}},
    {25, {14, {16, 19}},               kJederCode,             kBreite},
    {26, {1, 12, 13, 42}},
    {27, {1, 42},                      kJederCode,             kBreite | kTiefe},
    {28, {45, 46}},
    {29, {43, 44},                     kJederCode,             0,                             kJederWert, kJederWert, {10}},
    {30, {43, 44},                     kJederCode,             0,                             kJederWert, kJederWert, {7}},
    {31, {1, 12, 13, 42}},
};
// clang-format on

bool Haelt(const Tesk3Passregel& regel, const TTesk3DataEntry& art, const TTesk3Zubehoer& zub) {
    if (regel.art != zub.Art() || !regel.typen.Contains(art.Artikelname()) ||
        !regel.namen.Contains(zub.Zubehoername()) || !regel.breite.Contains(art.BreiteN()) ||
        !regel.tiefe.Contains(art.TiefeN()) || !regel.ausfuehrungen.Contains(art.Ausfuehrung()))
        return false;
    const auto pruefe = [&](std::uint16_t pruefung) { return (regel.pruefungen & pruefung) != 0; };
    const std::int32_t zweiteTiefe = GetOverriddenSize(art);
    return (!pruefe(kBreite) || IsWildcardMatch(zub.BreiteN(), art.BreiteN())) &&
           (!pruefe(kTiefe) || IsWildcardMatch(zub.TiefeN(), art.TiefeN())) &&
           (!pruefe(kHoehe) || IsWildcardMatch(zub.HoeheN(), art.HoeheN())) &&
           (!pruefe(kTiefeGenau) || zub.TiefeN() == art.TiefeN()) &&
           (!pruefe(kZweiteTiefeGleich) || zub.Tiefe2() == zweiteTiefe) &&
           (!pruefe(kTiefeUnterZweiter) || art.TiefeN() < zweiteTiefe) &&
           (!pruefe(kZweiteUnterTiefe) || zweiteTiefe < art.TiefeN()) &&
           (!pruefe(kBreiteGenau) || zub.BreiteN() == art.BreiteN()) &&
           (!pruefe(kDrehtueren) || Tesk3HasDrehtueren(art)) &&
           (!pruefe(kMitBefestigungsleiste) || CountTesk3ZubehoerOfKind(kBefestigungsleiste40) > 0);
}

// ---- Every other article ----

// Lamp sets of kind 20 on the compensating corner wardrobes (38, 39).
constexpr CodeSet kEckLampensets{28, 49, 53, 54};
constexpr CodeSet kAusgleichsEckschraenke{38, 39};
// The arc lamp set (27) fits the shelf and function units outright.
constexpr std::uint8_t kBogenLampenset = 27;
constexpr CodeSet kBogenLampenTypen{7, 8, 9, 24, 25, 41, 62};
// Shelves (9, 10) take any colour; the half division (1) no drawers.
constexpr CodeSet kFachboeden{9, 10};
constexpr std::uint8_t kEinteilung12 = 1;

bool PasstZuArtikel(const TTesk3DataEntry& art, const TTesk3Zubehoer& zub) {
    bool passt = false;
    const std::uint8_t name = zub.Zubehoername();
    if (zub.Art() == 20 && kEckLampensets.Contains(name) &&
        kAusgleichsEckschraenke.Contains(art.Artikelname())) {
        const std::int32_t tiefe = zub.TiefeN();
        passt = tiefe == 0 || (art.TiefeN() == 40 && tiefe == 45) || (art.TiefeN() == 59 && tiefe == 64);
    }
    if (zub.NurDrehtueren() == 1 && !Tesk3HasDrehtueren(art)) return passt;
    if (!kFachboeden.Contains(name) && zub.Farbe() != 0 && zub.Farbe() != art.Aussenfarbe()) return passt;
    if (name == kBogenLampenset && kBogenLampenTypen.Contains(art.Artikelname())) return true;
    if (name == kEinteilung12 && art.Schubkasten() != 0) return passt;
    for (const Tesk3Passregel& regel : kTesk3Passregeln)
        if (Haelt(regel, art, zub)) return true;
    return passt;
}

}  // namespace

bool Tesk3ZubehoerPasstZuArtikel(std::int32_t artikel, std::int32_t zubehoer) {
    const TTesk3DataEntry& art = Tesk3DataArray[artikel];
    const TTesk3Zubehoer& zub = Tesk3ZubehoerArray[zubehoer];
    if (art.Artikelname() == kTypKomplettschrank) return PasstZuKomplettschrank(art, zub);
    return PasstZuArtikel(art, zub);
}

bool HasPassendesTesk3Zubehoer(std::int32_t artikel, std::uint8_t zubehoername) {
    for (std::int32_t zubehoer = 1; zubehoer <= Tesk3ZubehoerArray.Count(); ++zubehoer)
        if (Tesk3ZubehoerArray[zubehoer].Zubehoername() == zubehoername &&
            Tesk3ZubehoerPasstZuArtikel(artikel, zubehoer))
            return true;
    return false;
}

std::int32_t CountTesk3ZubehoerOfKind(std::uint8_t zubehoername) {
    if (ElementIsEmpty(SelectedElement)) return 0;
    const TMorvelElement* element = GetElementObject(SelectedElement);
    if (element == nullptr) return 0;
    const CZubBasis& liste = *element->theZubehoer;
    std::int32_t count = 0;
    for (std::int32_t i = 1; i <= liste.zubCount; ++i) {
        const CZubEntry& entry = liste.Entry(i);
        if (kTesk3ZubSerien.Contains(entry.Modellreihe))
            count += Tesk3ZubehoerArray[entry.zIndex].Zubehoername() == zubehoername;
    }
    return count;
}

}  // namespace kv
