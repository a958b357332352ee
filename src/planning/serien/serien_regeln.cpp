// The per-series placement rules: the attachment table, the Palvo family, the start poses, the size prompts.
#include "planning/serien/serien_regeln.h"

#include <array>
#include <optional>

#include "base/checked.h"
#include "base/code_set.h"
#include "base/little_endian.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/services/catalogue_services.h"
#include "catalogue_texts.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "elements/tesk3/tesk3_element.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/element_art.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "planning/serien/passepartout_logik.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"

namespace kv {

namespace {

// RegelMeldung uses the enum value as the row of kRegelMeldungen, so the table must have exactly
// as many rows as the value of KeineBettenbruecke plus one; a row too few or too many stops the
// build.
static_assert(kRegelMeldungenRows == static_cast<int>(RegelText::KeineBettenbruecke) + 1);

// ---- Families ---------------------------------------------------------------------------------------------

enum class Familie : std::uint8_t {
    Keine,  // ordinary insertion
    Palvo,
    Tolva2,
    QuentaSkarno,
    Selvan11,
    Selvan12,
    Daten,
    Fennor,
    Betten,
    Trennwand,
    Tesk3,
};

// One entry for each value a series byte can take, so the lookup by series needs no range check.
constexpr std::array<Familie, 256> MakeFamilien() {
    // Value initialisation fills the table with Keine, which is enumerator 0; a series that no
    // list below names gets the ordinary insertion.
    std::array<Familie, 256> t{};
    const auto setze = [&t](std::initializer_list<int> reihen, Familie f) {
        // A later list would silently win over an earlier one for a series named in both, so each
        // series belongs in one list.
        for (const int r : reihen) t[static_cast<std::size_t>(r)] = f;
    };
    setze({5, 16, 18, 55, 57}, Familie::Palvo);
    setze({6, 19, 54, 60}, Familie::Tolva2);
    setze({8, 9, 38, 39, 69}, Familie::QuentaSkarno);
    setze({11}, Familie::Selvan11);
    setze({12}, Familie::Selvan12);
    setze({21, 22, 23, 24, 25, 26, 27, 28, 40, 41, 42, 43, 44, 45, 56, 63, 65, 71, 72}, Familie::Daten);
    setze({29, 30, 68, 77}, Familie::Fennor);
    setze({31, 32, 33, 34, 35, 36, 37, 61, 66, 67, 73, 74, 75, 76}, Familie::Betten);
    setze({78}, Familie::Trennwand);
    setze({1, 2, 3, 7, 13, 14, 15, 17, 20, 47, 48, 49, 50, 51, 52, 53, 58, 59, 62, 64, 70}, Familie::Tesk3);
    return t;
}
constexpr std::array<Familie, 256> kFamilie = MakeFamilien();

// ---- The codes a rule compares, of an article row or of a placed element's row --------------------------

struct Codes {
    std::int32_t art = -1;  // element type (+71), Tesk3 type (+110) or Tolva2 kind (+110)
    std::int32_t version = 0, modell = 0, tuerenArt = 0;
    std::int32_t breiteN = 0, hoeheN = 0;
    std::int32_t bruecke = 0;                              // Tesk3 +112
    std::int32_t tolva98 = 0, tolva115 = 0, tolva119 = 0;  // Tolva2 values
};

Codes CodesOf(const TDataElementArrayEntry& r) {
    return {.art = r.Artikelname(),
            .version = r.Ausfuehrung(),
            .modell = r.Beschreibung(),
            .tuerenArt = r.TuerenArt(),
            .breiteN = r.BreiteN(),
            .hoeheN = r.HoeheN()};
}
// Height, model and door kind are not filled in for Tesk3 and stay 0. A condition that compares
// them would hold for two arbitrary Tesk3 rows, which is why the Tesk3 rule compares the bridge
// byte with the width.
Codes CodesOf(const TTesk3DataEntry& r) {
    return {.art = r.Artikelname(), .breiteN = r.BreiteN(), .bruecke = r.Beschreibung()};
}
// The height code goes to tolva98 and not to hoeheN, which stays 0 here. A Tolva2 rule must
// therefore not use the conditions on height, model or door kind; the two in the table use the
// type and the width.
Codes CodesOf(const TTolva2DataEntry& r) {
    return {.art = r.Artikelname(),
            .breiteN = r.BreiteN(),
            .tolva98 = r.HoeheN(),
            .tolva115 = r.AufsatzOffset(),
            .tolva119 = le::Get<std::uint16_t>(r.bytes, 119)};
}

// The same index names different articles in the three tables, so it means something only together
// with the family. It is not checked here; the caller passes an index that is valid in the
// family's table.
Codes ArtikelCodes(Familie f, std::int32_t katalogIndex) {
    if (f == Familie::Tesk3) return CodesOf(Tesk3DataArray[katalogIndex]);
    if (f == Familie::Tolva2) return CodesOf(Tolva2DataArray[katalogIndex]);
    return CodesOf(DataElementArray[katalogIndex]);
}

// The codes of a placed element of the family; nullopt when it has no row of the family's table.
std::optional<Codes> ElementCodes(Familie f, TMorvelElement& e) {
    // Tesk3 elements are recognised by their class, which hands out its own row, so no index is
    // looked up.
    if (f == Familie::Tesk3) {
        if (auto* t = dynamic_cast<TTesk3Element*>(&e)) return CodesOf(t->Row());
        return std::nullopt;
    }
    // The series is checked before the index, because indexID of an element of another family
    // counts in another table and could hit an unrelated Tolva2 row.
    if (f == Familie::Tolva2) {
        if (kFamilie[e.Modellreihe] != Familie::Tolva2 || !Tolva2DataArray.HasRow(e.indexID))
            return std::nullopt;
        return CodesOf(Tolva2DataArray[e.indexID]);
    }
    // AllgemeineZeile turns away the elements whose index does not belong to the general table.
    if (const TDataElementArrayEntry* r = AllgemeineZeile(&e)) return CodesOf(*r);
    return std::nullopt;
}

// ---- The attachment table ---------------------------------------------------------------------------------

// The types of a set as the sub-element search takes them.
TArtikelTypSet AlsSet(const CodeSet& typen) {
    TArtikelTypSet s;
    for (std::size_t t = 0; t < s.size(); ++t) s[t] = typen.Contains(static_cast<int>(t));
    return s;
}
bool Leer(const CodeSet& typen) {
    for (int t = 0; t < CodeSet::kSize; ++t)
        if (typen.Contains(t)) return false;
    return true;
}

// What besides the marked element's type must match the article.
enum class Bedingung : std::uint8_t {
    Typ,                     // the type alone
    GleicheHoehe,            // height code
    GleicheHoeheBreite,      // height and width code
    GleicheHoeheBreiteTuer,  // height and width code and door kind (+81)
    GleicheBreite,           // width code
    GleichesModell,          // model number (+73)
    BettVersion,             // the bed's version byte asks for the head panel's model
    Kranzblende,             // (type, the panel's version byte) pairs
    Bruecke,                 // the bridge byte asks for the bed's width
};

// Where the attached sub-element sits in the marked element.
enum class Ort : std::uint8_t {
    Keiner,          // left to the element class
    Rahmen,          // z := marked depth - article depth + 30, x := the row's x
    Nachtkommode,    // x := at the right of the second panel of a pair, y := 190 for a hanging one, z := 16
    Kranzblende,     // y := the marked element's height
    Tolva2Kopfteil,  // x := value 115 x 5, y := value 98 x 10 of the bed
    Tolva2Fuss,      // z := value 119 x 10 of the bed
};

// One row tells how an article becomes a sub-element of the marked element. Family and article
// type choose the row, `markiert` and `bedingung` decide whether the marked element takes the
// article, `suche` refuses a second one, and `zuschlag`, `x` and `ort` give the offset and the
// place. TabellenAnbau works through the fields in this order.
struct AnbauRegel {
    Familie familie;
    std::uint8_t artVon, artBis;  // the article's types
    CodeSet markiert;             // the marked element's types that take it
    Bedingung bedingung;
    CodeSet suche;  // the types that count as present; empty: the article's own
    Ort ort;
    std::int16_t zuschlag;  // frames: offset := (marked width + zuschlag) / 10; below 0: offset 0
    std::int16_t x;         // frames: the place's x
    RegelText vorhanden;
    RegelText fehlt;      // nothing fits (Keine: nothing, no message)
    bool fehltEinfuegen;  // nothing fits: the ordinary insertion
};

// Used as the present types, the four frames exclude one another: a wardrobe with a type 134 is
// refused a type 137 as well.
constexpr CodeSet kRahmenArten{{134, 137}};
constexpr CodeSet kQuentaSchraenke{{28, 29}, {96, 101}, {103, 106}};
// The wider set with 127 to 132 serves the frames 134 and 135 alone, whose condition also compares
// the door kind.
constexpr CodeSet kQuentaSchraenkeMitTuer{{28, 29}, {96, 101}, {103, 106}, {127, 132}};
constexpr RegelText kSchrank = RegelText::KeinPassenderSchrank;
constexpr RegelText kRahmen = RegelText::RahmenVorhanden;

// clang-format off
constexpr AnbauRegel kAnbauRegeln[] = {
    // family                   types      marked types                  condition                        present types  place              +w    x   present                             missing                               insert
    {Familie::Tolva2,           8,   8,   {{1, 4}},                      Bedingung::Typ,                  {{8, 8}},     Ort::Tolva2Kopfteil, -1,    0, RegelText::KopfteilVorhanden,    RegelText::KeinBett,                  false},
    {Familie::Tolva2,           9,   9,   {{1, 2}},                      Bedingung::GleicheBreite,        {{9, 9}},     Ort::Tolva2Fuss,     -1,    0, RegelText::Keine,                RegelText::Keine,                     false},
    {Familie::QuentaSkarno,   115, 115,   kQuentaSchraenke,              Bedingung::GleicheHoehe,         kRahmenArten, Ort::Rahmen,        120,  -60, kRahmen,                         kSchrank,                             false},
    {Familie::QuentaSkarno,   134, 134,   kQuentaSchraenkeMitTuer,       Bedingung::GleicheHoeheBreiteTuer, kRahmenArten, Ort::Rahmen,       -1,  -15, kRahmen,                         kSchrank,                             false},
    {Familie::QuentaSkarno,   135, 135,   kQuentaSchraenkeMitTuer,       Bedingung::GleicheHoeheBreiteTuer, kRahmenArten, Ort::Rahmen,       -1,  -35, kRahmen,                         kSchrank,                             false},
    {Familie::QuentaSkarno,   136, 136,   kQuentaSchraenke,              Bedingung::GleicheHoehe,         kRahmenArten, Ort::Rahmen,         30,  -15, kRahmen,                         kSchrank,                             false},
    {Familie::QuentaSkarno,   137, 137,   kQuentaSchraenke,              Bedingung::GleicheHoehe,         kRahmenArten, Ort::Rahmen,         70,  -35, kRahmen,                         kSchrank,                             false},
    {Familie::Selvan11,         6,   6,   {{44, 46}},                    Bedingung::GleicheBreite,        {{6, 6}, {50, 50}}, Ort::Nachtkommode, -1, 0, RegelText::NachtkommodeVorhanden, RegelText::Keine,                 true},
    {Familie::Selvan11,        50,  50,   {{44, 46}},                    Bedingung::GleicheBreite,        {{6, 6}, {50, 50}}, Ort::Nachtkommode, -1, 0, RegelText::NachtkommodeVorhanden, RegelText::KeinSchrankFuerNachtkommode, false},
    {Familie::Selvan12,       134, 134,   {{29, 29}, {47, 47}},          Bedingung::GleicheHoeheBreite,   kRahmenArten, Ort::Rahmen,         -1,  -15, kRahmen,                         kSchrank,                             false},
    {Familie::Selvan12,       135, 135,   {{29, 29}, {47, 47}},          Bedingung::GleicheHoeheBreite,   kRahmenArten, Ort::Rahmen,         -1,  -35, kRahmen,                         kSchrank,                             false},
    {Familie::Selvan12,       136, 136,   {{28, 29}, {47, 47}},          Bedingung::GleicheHoehe,         kRahmenArten, Ort::Rahmen,         30,  -15, kRahmen,                         kSchrank,                             false},
    {Familie::Selvan12,       137, 137,   {{28, 29}, {47, 47}},          Bedingung::GleicheHoehe,         kRahmenArten, Ort::Rahmen,         70,  -35, kRahmen,                         kSchrank,                             false},
    {Familie::Daten,          133, 133,   {{28, 28}, {119, 123}},        Bedingung::GleicheHoeheBreite,   {{133, 133}}, Ort::Rahmen,         -1,  -32, kRahmen,                         kSchrank,                             false},
    {Familie::Daten,          139, 139,   {{18, 18}, {20, 21}, {25, 25}, {29, 30}, {107, 107}}, Bedingung::Kranzblende, {{139, 139}}, Ort::Kranzblende, -1, 0, RegelText::KranzblendeVorhanden, kSchrank, false},
    {Familie::Fennor,         133, 133,   {{68, 68}, {119, 123}, {127, 132}}, Bedingung::GleicheHoeheBreite, {{133, 133}}, Ort::Rahmen,      -1,  -32, kRahmen,                         kSchrank,                             false},
    {Familie::Betten,          83,  83,   {{72, 73}},                    Bedingung::BettVersion,          {{83, 83}},   Ort::Keiner,         -1,    0, RegelText::KopfteilVorhanden,    RegelText::KeinBett,                  false},
    {Familie::Betten,         125, 125,   {{3, 3}, {72, 73}},            Bedingung::GleichesModell,       {{125, 125}}, Ort::Keiner,         -1,    0, RegelText::KopfteilVorhanden,    RegelText::KeinBett,                  false},
    {Familie::Tesk3,           14,  21,   {{12, 13}},                    Bedingung::Bruecke,              {},           Ort::Keiner,         -1,    0, RegelText::BettVorhanden,        RegelText::KeineBettenbruecke,        false},
};
// clang-format on

const AnbauRegel* FindeAnbauRegel(Familie f, std::int32_t art) {
    // Type ranges within a family do not overlap, so the order of the rows does not matter. The
    // family has to match too, since type 133 has one row for Daten and another for Fennor. Null
    // means that the article is no attachment.
    for (const AnbauRegel& r : kAnbauRegeln)
        if (r.familie == f && art >= r.artVon && art <= r.artBis) return &r;
    return nullptr;
}

// The version byte a bed needs for a head panel of that model; 0 for any.
constexpr std::int32_t BettVersionFuer(std::int32_t modell) {
    struct Stufe {
        std::int32_t a, b, c, d, version;  // models a..b and c..d
    };
    // Model 23 lies in 22..25 and gives 35; model 36 is a range of its own in the third entry and
    // gives 33.
    constexpr Stufe kStufen[] = {{9, 11, 34, 34, 31},  {12, 14, 35, 35, 32}, {15, 17, 36, 36, 33},
                                 {22, 25, 42, 45, 35}, {26, 29, 46, 49, 36}, {30, 33, 50, 53, 37}};
    // Model 37 must leave here: no range below holds it, and it would otherwise fall through to
    // 34.
    if (modell < 9 || modell > 53 || modell == 37) return 0;
    for (const Stufe& s : kStufen)
        if ((modell >= s.a && modell <= s.b) || (modell >= s.c && modell <= s.d)) return s.version;
    return 34;  // 18..21 and 38..41
}

// The bed width (cm) a bridge byte asks for; 0 for none.
constexpr std::int32_t BrueckenBreite(std::int32_t bruecke) {
    // The byte comes in pairs for each width: 9 and 10 give 200, 11 and 12 give 180, 13 and 14
    // give 160, 15 and 16 give 140. For 13, (13 - 9) / 2 is 2, hence 160. The range check also
    // keeps the index within the four entries.
    if (bruecke < 9 || bruecke > 16) return 0;
    constexpr std::int32_t kBreiten[] = {200, 180, 160, 140};
    return kBreiten[(bruecke - 9) / 2];
}

// `m` holds the codes of the marked element and `a` those of the article. They must not be
// swapped: the last three conditions derive a value from one side and compare it with a different
// field of the other.
bool Passt(const AnbauRegel& regel, const Codes& m, const Codes& a) {
    if (!regel.markiert.Contains(m.art)) return false;
    switch (regel.bedingung) {
        case Bedingung::Typ:
            return true;
        case Bedingung::GleicheHoehe:
            return m.hoeheN == a.hoeheN;
        case Bedingung::GleicheHoeheBreite:
            return m.hoeheN == a.hoeheN && m.breiteN == a.breiteN;
        case Bedingung::GleicheHoeheBreiteTuer:
            return m.hoeheN == a.hoeheN && m.breiteN == a.breiteN && m.tuerenArt == a.tuerenArt;
        case Bedingung::GleicheBreite:
            return m.breiteN == a.breiteN;
        case Bedingung::GleichesModell:
            return m.modell == a.modell;
        case Bedingung::BettVersion: {
            // A head panel of model 23 asks for a bed of version 35. A model without a demand,
            // such as 60, gives 0 and fits the beds of every version.
            const std::int32_t v = BettVersionFuer(a.modell);
            return v == 0 || m.version == v;
        }
        case Bedingung::Kranzblende:
            // The marked type decides which version of the panel belongs on it; version 38 must
            // match in width code as well.
            if (a.version != KranzblendenVersion(KranzblendenTabelle::Ivetta, m.art)) return false;
            return a.version != 38 || m.breiteN == a.breiteN;
        case Bedingung::Bruecke:
            // A marked bed with bridge byte 11 takes an article of width code 180. Without a
            // bridge the left side is 0, which matches no article of a positive width.
            return BrueckenBreite(m.bruecke) == a.breiteN;
    }
    return false;
}

// Sets the place of sub-element n of `halter` as the rule says.
void OrtSetzen(const AnbauRegel& regel, TMorvelElement& halter, std::int32_t n, const Codes& m,
               std::int32_t katalogIndex) {
    // The place is changed directly in the holder, so `n` must be the place that Anhaengen
    // returned. Coordinates a case does not name keep the values they had after the attaching.
    T3DObject& pose = halter.SubElementPos[n];
    switch (regel.ort) {
        case Ort::Keiner:
            return;
        case Ort::Rahmen:
            // With a marked depth of 580 and an article depth of 20, z becomes 590. Added to the
            // article's own depth it comes to the marked depth plus 30, however deep the article
            // is.
            pose.Coord.z = static_cast<float>(halter.Tiefe1() - DataElementArray[katalogIndex].Tiefe() + 30);
            pose.Coord.x = static_cast<float>(regel.x);
            return;
        case Ort::Nachtkommode: {
            const TDataElementArrayEntry& a = DataElementArray[katalogIndex];
            // SelvanPaneele sets memberOfSet on the right panel of its pair. There the chest moves
            // to the far edge: on a panel 900 wide a chest 500 wide gets x = 400. On the left
            // panel it stays at 0.
            pose.Coord.x = halter.memberOfSet ? static_cast<float>(halter.Breite() - a.Breite()) : 0.0f;
            pose.Coord.y = a.Artikelname() == 50 ? 190.0f : 0.0f;
            pose.Coord.z = 16.0f;
            return;
        }
        case Ort::Kranzblende:
            pose.Coord.y = static_cast<float>(halter.Hoehe());
            return;
        case Ort::Tolva2Kopfteil:
            // Both values come from the marked bed's row, not from the head panel's: with 115 at
            // 20 and 98 at 45, x is 100 and y is 450.
            pose.Coord.x = static_cast<float>(m.tolva115 * 5);
            pose.Coord.y = static_cast<float>(m.tolva98 * 10);
            return;
        case Ort::Tolva2Fuss:
            pose.Coord.z = static_cast<float>(m.tolva119 * 10);
            return;
    }
}

// The attachment of a table row: true when the ordinary insertion follows.
bool TabellenAnbau(const AnbauRegel& regel, Familie f, TKette& kette, KettenPlatzierung& platz,
                   TElement& neu) {
    const Codes a = ArtikelCodes(f, platz.katalogIndex);
    // The cornice panel follows the article's series, every other part the chain's.
    const auto reihe = regel.bedingung == Bedingung::Kranzblende
                           ? static_cast<TModellReihe>(DataElementArray[platz.katalogIndex].Modellreihe())
                           : kette.Modellreihe;
    TElement ref;
    // Null when nothing, several elements or one of another series is marked. These cases then run
    // like a marked element that does not fit.
    TMorvelElement* m = EinzigMarkiert(reihe, ref);
    const std::optional<Codes> mc = m ? ElementCodes(f, *m) : std::nullopt;
    // `mc` has a value only if `m` is not null, so the code below this check may use `m` without
    // testing it again.
    if (!mc || !Passt(regel, *mc, a)) {
        // Only the Selvan chest of type 6 has this set: with no suitable panel marked it is placed
        // as an element of the chain instead of being refused.
        if (regel.fehltEinfuegen) return true;
        ZeigeRegelMeldung(regel.fehlt);
        return false;
    }
    // The empty set of the Tesk3 row stands for the article's own type: an article of type 16 is
    // refused when the bed already holds a 16, while a 17 there does not count.
    const CodeSet suche = Leer(regel.suche) ? CodeSet{a.art} : regel.suche;
    if (m->FindNextSubElement(0, AlsSet(suche)) != 0) {
        ZeigeRegelMeldung(regel.vorhanden);
        return false;
    }
    // Type 115 on a wardrobe 1000 wide gets (1000 + 120) / 10 = 112. The division drops the rest,
    // so 1005 with an addition of 30 gives 103. A negative `zuschlag` is a mark for offset 0 and
    // is not added.
    const std::int32_t offset = regel.zuschlag < 0 ? 0 : (m->Breite() + regel.zuschlag) / 10;
    TElement sub;
    // Attaching comes before OrtSetzen, because the place entry to be changed is that of the new
    // sub-element. On 0 nothing was attached, and `neu` stays as the caller passed it.
    const std::int32_t n = Anhaengen(*m, platz.katalogIndex, offset, sub);
    if (n == 0) return false;
    OrtSetzen(regel, *m, n, *mc, platz.katalogIndex);
    // The caller gets the marked element, not the new part, as the result; the false that follows
    // keeps the article from being inserted in the chain a second time.
    neu = ref;
    return false;
}

// ---- Selvan panels ----------------------------------------------------------------------------------------

// Two panels on the marked bed: one at its left, the other at its right as the second of the pair.
bool SelvanPaneele(TKette& kette, const KettenPlatzierung& platz, TElement& neu) {
    TElement ref;
    // Without a single marked element of the series `m` is null and its type -1, which the range
    // check for 41 to 43 turns away. That check is what allows `m` to be used below it.
    TMorvelElement* m = EinzigMarkiert(kette.Modellreihe, ref);
    const std::int32_t art = AllgemeineArt(m);
    // Beds of types 38 to 40 get a message of their own, so the user learns that the bed is the
    // reason and not the marking.
    if (art >= 38 && art <= 40) {
        ZeigeRegelMeldung(RegelText::BettOhnePaneele);
        return false;
    }
    if (art < 41 || art > 43) {
        ZeigeRegelMeldung(RegelText::KeinBett);
        return false;
    }
    // One panel of the three types is enough to refuse, so a bed does not end up with a pair of
    // mixed types or a third panel.
    if (HatSubElement(*m, {44, 45, 46})) {
        ZeigeRegelMeldung(RegelText::PaneeleVorhanden);
        return false;
    }
    // both panels or none
    if (m->SubElementCount + 2 > kMaxSubElements) return false;
    const std::int32_t breite = DataElementArray[platz.katalogIndex].Breite();
    TElement sub;
    const std::int32_t erstes = Anhaengen(*m, platz.katalogIndex, 0, sub);
    if (erstes == 0) return false;
    // The panel's right edge meets the bed's left edge: a panel 500 wide starts at -500.
    m->SubElementPos[erstes].Coord.x = static_cast<float>(-breite);
    // Set as soon as the first panel hangs, so the caller learns of the changed bed even if the
    // second one cannot be attached.
    neu = ref;
    const std::int32_t zweites = Anhaengen(*m, platz.katalogIndex, 0, sub);
    if (zweites == 0) return false;
    // The second panel starts where the bed ends, at x = 1800 for a bed 1800 wide.
    m->SubElementPos[zweites].Coord.x = static_cast<float>(m->Breite());
    // The flag tells the right panel from the left one, which are the same article; OrtSetzen
    // reads it when a chest is hung on the panel.
    m->SubElements[zweites]->memberOfSet = true;
    return false;
}

// ---- Prompts --------------------------------------------------------------------------------------------

// The free shelf: a width in cm within the limits, asked unless the number argument already lies within.
bool Massregal(KettenPlatzierung& platz, std::int32_t unten, std::int32_t oben) {
    // Limits and number are in cm. A number that already fits skips the prompt; otherwise the
    // prompt proposes the upper limit.
    std::int32_t zahl = platz.zahl;
    if (zahl < unten || zahl > oben) {
        const std::optional<std::int32_t> antwort = ZahlErfragen(
            {.caption = RegelMeldung(RegelText::MassregalCaption),
             .frage = RegelMeldung(RegelText::BreiteZwischen) + std::to_string(unten) +
                      RegelMeldung(RegelText::Und) + std::to_string(oben) + RegelMeldung(RegelText::CmEin),
             .zweiteZeile = "",
             .vorgabe = oben},
            unten, oben);
        // Without an answer the whole placement ends: false is handed on, and userBreite has not
        // been touched.
        if (!antwort) return false;
        zahl = *antwort;
    }
    // Centimetres become millimetres, 85 giving 850. The product is checked because the limits
    // belong to the caller.
    platz.userBreite = CheckedMul<std::int32_t>(zahl, 10);
    return true;
}

// The wardrobe of free height: 849 mm up to its height code, rounded down to the 16 mm grid. The element
// keeps it as customhoehe in tenths of a millimetre, as its class reads it (unlike the Palvo heights in mm).
bool FreieHoehe(KettenPlatzierung& platz) {
    constexpr std::int32_t kUnten = 849;
    constexpr std::int32_t kRaster = 16;
    // The height code is in cm, the prompt in mm: code 220 allows up to 2200.
    const std::int32_t oben = CheckedMul<std::int32_t>(DataElementArray[platz.katalogIndex].HoeheN(), 10);
    const std::optional<std::int32_t> h = ZahlErfragen(
        {.caption = RegelMeldung(RegelText::HoeheCaption),
         .frage = RegelMeldung(RegelText::HoeheZwischen) + std::to_string(kUnten) +
                  RegelMeldung(RegelText::Und) + std::to_string(oben) + RegelMeldung(RegelText::MmEin),
         .zweiteZeile = RegelMeldung(RegelText::HoeheRaster),
         .vorgabe = oben},
        kUnten, oben);
    if (!h) return false;
    // The grid starts at 849, not at 0. For 2000 the difference 1151 holds 71 whole steps, 71 * 16
    // = 1136, so the height becomes 849 + 1136 = 1985 and userHoehe 19850. Rounding down keeps the
    // result within the upper limit.
    const std::int32_t gerastert = kUnten + (*h - kUnten) / kRaster * kRaster;
    platz.userHoehe = gerastert * 10;
    return true;
}

// ---- Start poses ------------------------------------------------------------------------------------------

void StartPose(KettenPlatzierung& platz, float x, float gier) {
    // x and the turn are set together with the flag; y and z of the start pose keep what the
    // caller put there.
    platz.startPose.Coord.x = x;
    platz.startPose.gier = gier;
    platz.startPoseAnwenden = true;
}

// Turned a quarter and moved by the article's width (corner and end pieces).
void Gedreht(KettenPlatzierung& platz) {
    StartPose(platz, static_cast<float>(DataElementArray[platz.katalogIndex].Breite()), 90.0f);
}

// Types with a rule of their own come first and the attachment table last. Setting a pose or a
// width still ends in true, since the ordinary insertion that follows works with the changed
// `platz`.
bool Tesk3Regeln(TKette& kette, KettenPlatzierung& platz, TElement& neu) {
    const TTesk3DataEntry& row = Tesk3DataArray[platz.katalogIndex];
    const std::int32_t art = row.Artikelname();
    const auto x = static_cast<float>(row.Breite());
    const TModellReihe r = kette.Modellreihe;
    if (art == 2 || art == 40) {
        // The extra distance depends on the series: a width of 600 gives x = 990 in series 1 to 3,
        // 1500 in series 7 and 600 in the others.
        const float zusatz = r >= 1 && r <= 3 ? 390.0f : r == 7 ? 900.0f : 0.0f;
        StartPose(platz, x + zusatz, 90.0f);
    } else if (art == 3 || art == 45 || art == 46) {
        StartPose(platz, x, 90.0f);
    } else if (art == 8 || art == 41) {
        // The row's width code is the greatest width that may be entered, 20 cm the least.
        return Massregal(platz, 20, row.BreiteN());
    } else if (art == 35) {
        // This type has a fixed width and is not asked for.
        platz.userBreite = 590;
    } else if (const AnbauRegel* regel = FindeAnbauRegel(Familie::Tesk3, art)) {
        return TabellenAnbau(*regel, Familie::Tesk3, kette, platz, neu);
    }
    return true;
}

// ---- Palvo family
// -------------------------------------------------------------------------------------------

std::int32_t RaumHoehe() {
    return Kojen.Koje[Kojen.Aktuell].Raum.HEIGHT;
}

// The new element of a shelf rule: inserted with the place's values, then given its kind, an accessory and
// its meshes. Nothing more when nothing was made.
void PalvoRegalEinfuegen(TKette& kette, const KettenPlatzierung& platz, TElement& weiter, TElement& neu,
                         std::optional<TPalvoRegalWange> wange, std::int32_t zubName, bool zubBreite) {
    // Inserting comes first, because kind and accessory are set on the element that it makes.
    // `neu` is filled even where the steps below do not follow.
    KettePlatzierungEinfuegen(kette, platz, neu, weiter);
    auto* palvo = dynamic_cast<TPalvoElement*>(GetElementObjectOrNull(neu));
    if (!palvo) return;
    if (wange) palvo->RegalWangenTyp = *wange;
    if (zubName != 0) {
        // With `zubBreite` the search also gets the width in mm, 970 for code 97; without it the
        // width passed is 0.
        const std::int32_t zub = FindPalvoZubehoer(palvo->Modellreihe, static_cast<std::uint8_t>(zubName),
                                                   static_cast<std::uint8_t>(palvo->Farbe()),
                                                   zubBreite ? palvo->BreiteN() * 10 : 0);
        // When no accessory is found the side stays without one, and no message appears.
        if (zub != 0) palvo->Zubehoer().AddZub(zub, 1, palvo->Modellreihe);
    }
    // Has to stay last, so that the meshes are built with the kind and the accessory already set.
    palvo->BuildMeshes();
}

// The kind a shelf side of type 51 or 112 takes by its width code; none for other widths.
std::optional<TPalvoRegalWange> RegalWange(std::int32_t art, std::int32_t breiteN) {
    struct Wange {
        std::int32_t art, breiteN;
        TPalvoRegalWange wange;
    };
    // The kind depends on type and width code together: a type 51 with code 97 is TTRW97, a type
    // 112 with code 97 has none and keeps the kind it was made with.
    constexpr Wange kWangen[] = {{51, 49, TTRW49}, {51, 97, TTRW97}, {112, 55, TTRW55}, {112, 110, TTRW110}};
    for (const Wange& w : kWangen)
        if (w.art == art && w.breiteN == breiteN) return w.wange;
    return std::nullopt;
}

// x -32 for a shelf side that opens an empty chain while new elements go before the marked one.
void RegalStart(const TKette& kette, KettenPlatzierung& platz) {
    // Both conditions are needed; in a chain that already has elements x stays as it was. The flag
    // below is set in either case.
    if (kette.ElementCount == 0 && Option.INSERTION == 0) platz.startPose.Coord.x = -32.0f;
    platz.startPoseAnwenden = true;
}

// Attachments to a shelf side come first, then the types 10 and 32 that need a certain marked
// element, then the shelf types. True leaves the inserting to the caller; the shelf sides are
// inserted here, because their kind and accessory must follow at once, and return false.
bool PalvoRegeln(TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu) {
    const TDataElementArrayEntry& row = DataElementArray[platz.katalogIndex];
    const std::int32_t art = row.Artikelname();
    // The first marked element counts here even when several are marked, unlike in EinzigMarkiert.
    TMorvelElement* markiert = MarkedListFirstObject();
    const bool eigeneReihe = markiert && markiert->Modellreihe == kette.Modellreihe;
    // With nothing marked or an element of another series the type is -1, so the comparisons below
    // fail without a null check.
    const std::int32_t markiertArt = eigeneReihe ? ElementArt(*markiert) : -1;
    if (art == 4 || (art >= 11 && art <= 17) || art == 106 || art == 114) {
        // These types are hung on a marked side of type 51 or 112; beside other elements they are
        // placed in the chain like ordinary articles.
        if (markiertArt != 51 && markiertArt != 112) return true;
        TElement sub;
        // The result is the shelf side that took the part. If it took none, `neu` is left alone
        // and nothing is placed.
        if (Anhaengen(*markiert, platz.katalogIndex, 0, sub) != 0) neu = MarkedListFirst();
        return false;
    }
    if (art == 10 || art == 32) {
        if (markiertArt == 55) {
            // Beside a marked type 55 the article goes to the end of the chain, wherever the mark
            // stands; beside a marked 10 or 32 it keeps the place the caller chose.
            platz.position = kette.ElementCount + 1;
            return true;
        }
        if (markiertArt == 10 || markiertArt == 32) return true;
        ZeigeRegelMeldung(RegelText::KeineFuehrungsschiene);
        return false;
    }
    const std::int32_t raum = RaumHoehe();
    switch (art) {
        case 51:
        case 112:
            // a shelf side of the room's height, a made-to-measure side of its own
            platz.userBreite = row.BreiteN() * 10;
            // Type 51 takes the height of the room, type 112 the one of its row: code 240 gives
            // 2400.
            platz.userHoehe = art == 51 ? raum : row.HoeheN() * 10;
            RegalStart(kette, platz);
            PalvoRegalEinfuegen(kette, platz, weiter, neu, RegalWange(art, row.BreiteN()), 4, true);
            return false;
        case 52:
        case 53:
            // Such a part needs an element before it; in an empty chain nothing is placed and no
            // message appears.
            if (kette.ElementCount == 0) return false;
            // The place the caller chose is overruled: the part goes right behind the first
            // element.
            platz.position = 2;
            return true;
        case 54: {
            // A copy serves as the search key, so the setters below do not change the catalogue
            // row.
            TDataElementArrayEntry key = row;
            key.SetArtikelname(51);
            key.SetAusfuehrung(5);
            // The article of type 54 is not placed itself. A side of type 51 and version 5 that
            // otherwise matches the key stands in for it and becomes the corner side through
            // TTRWEck.
            const std::int32_t ersatz = FindDataElementEntryNo73(key);
            if (ersatz == 0) {
                ZeigeRegelMeldung(RegelText::KeineRegalwange);
                return false;
            }
            // From here on `platz` names the substitute, while `row` still refers to the article
            // that was chosen.
            platz.katalogIndex = ersatz;
            platz.userBreite = 560;
            // A room of 2750 gives a side of 2600, a room of 2400 one of 2400.
            platz.userHoehe = std::min(raum, 2600);
            // The quarter turn is given only to a corner side that opens the chain.
            if (kette.ElementCount == 0) platz.startPose.gier = 90.0f;
            platz.startPoseAnwenden = true;
            PalvoRegalEinfuegen(kette, platz, weiter, neu, TTRWEck, 6, false);
            return false;
        }
        case 55:
            // Type 55 may only open an empty chain at place 1; in other cases it is dropped
            // without a message.
            if (kette.ElementCount != 0 || platz.position != 1) return false;
            platz.userHoehe = raum;
            return true;
        case 108:
        case 109:
        case 110:
        case 111:
            platz.userBreite = row.BreiteN() * 10;
            // The height comes from the row, not from the room, and ends at 2600: code 270 gives
            // 2600, code 210 gives 2100.
            platz.userHoehe = std::min(row.HoeheN() * 10, 2600);
            RegalStart(kette, platz);
            // Models 179 to 196 become TTRWWangenkombi, others keep the kind they were made with.
            // The 0 means that no accessory is added.
            PalvoRegalEinfuegen(kette, platz, weiter, neu,
                                row.Beschreibung() >= 179 && row.Beschreibung() <= 196
                                    ? std::optional(TTRWWangenkombi)
                                    : std::nullopt,
                                0, false);
            return false;
        default:
            return true;
    }
}

// ---- The general-row families without code of their own ------------------------------------------------

bool QuentaSelvanBetten(Familie f, TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu) {
    // Type numbers have another meaning in each family, so the special cases test the family along
    // with the type. What they leave over goes to the attachment table and, without a row there,
    // to the ordinary insertion.
    const TDataElementArrayEntry& row = DataElementArray[platz.katalogIndex];
    const std::int32_t art = row.Artikelname();
    if (f == Familie::QuentaSkarno && art >= 18 && art <= 21) {
        Gedreht(platz);
        return true;
    }
    // The limits are in cm: 20 to 102 for model 6, 10 to 1000 for the other models.
    if (f == Familie::QuentaSkarno && art == 23)
        return row.Beschreibung() == 6 ? Massregal(platz, 20, 102) : Massregal(platz, 10, 1000);
    // Unlike in the Quenta branch above, type 20 is not turned here.
    if (f == Familie::Selvan12 && (art == 18 || art == 19 || art == 21)) {
        Gedreht(platz);
        return true;
    }
    // Has to come before the table: there the types 44 to 46 appear only as marked elements that
    // take a chest, not as articles.
    if (f == Familie::Selvan11 && art >= 44 && art <= 46) return SelvanPaneele(kette, platz, neu);
    // PaarPlatzieren reports true when it has dealt with the placement, hence the negation: true
    // from this function asks for the ordinary insertion.
    if (f == Familie::Betten && art == 4 && row.Beschreibung() == 219)
        return !PaarPlatzieren(kette, platz, weiter, neu);
    if (const AnbauRegel* regel = FindeAnbauRegel(f, art)) return TabellenAnbau(*regel, f, kette, platz, neu);
    return true;
}

// The partition walls start where the records of their own slot's room put them: every room is built
// in turn, whichever slot is shown.
bool TrennwandRegel(const TKette& kette, KettenPlatzierung& platz) {
    // Only the articles of rows 1 and 2 have a record in the room; others are inserted without a
    // start pose.
    if (platz.katalogIndex != 1 && platz.katalogIndex != 2) return true;
    const TRaum& raum = Kojen.Koje[kette.KojeNr].Raum;
    // The catalogue index also serves as the index of the wall record, which is why the check
    // above must come first.
    const TTrennwandFlaeche flaeche = TrennwandFlaeche(raum, raum.Trennwaende[platz.katalogIndex]);
    // The first corner of the wall's area is the start; y and the turn are not changed.
    platz.startPose.Coord.x = static_cast<float>(flaeche.x1);
    platz.startPose.Coord.z = static_cast<float>(flaeche.z1);
    platz.startPoseAnwenden = true;
    return true;
}

}  // namespace

std::string RegelMeldung(RegelText text) {
    // Two texts are shared with the general placement messages and do not come from this module's
    // table. Keine needs its own case, or the default would look up a row for it.
    switch (text) {
        case RegelText::KeinPassenderSchrank:
            return PlatzierungsMeldung(PlatzierungsText::KeinPassenderSchrank);
        case RegelText::KeineDrehtuer:
            return PlatzierungsMeldung(PlatzierungsText::KeineDrehtuer);
        case RegelText::Keine:
            return "";
        default:
            return CodeText(kRegelMeldungen, static_cast<int>(text));
    }
}

void ZeigeRegelMeldung(RegelText text) {
    // Lets a rule name Keine for a silent refusal: the callers pass the text on without testing
    // it.
    if (text == RegelText::Keine) return;
    platform::ShowMessage("", RegelMeldung(text), platform::MsgButtons::Ok);
}

// indexID counts in the table of the element's own family. For the series excluded here the number
// would hit an unrelated general row, so they give null, just as a missing element or an index
// without a row does.
const TDataElementArrayEntry* AllgemeineZeile(const TMorvelElement* element) {
    if (!element) return nullptr;
    const Familie f = kFamilie[element->Modellreihe];
    if (f == Familie::Tesk3 || f == Familie::Tolva2 || f == Familie::Trennwand ||
        element->Modellreihe == TMROlvena || element->Modellreihe == TMRMirek)
        return nullptr;
    if (!DataElementArray.HasRow(element->indexID)) return nullptr;
    return &DataElementArray[element->indexID];
}

std::int32_t AllgemeineArt(const TMorvelElement* element) {
    const TDataElementArrayEntry* row = AllgemeineZeile(element);
    return row ? row->Artikelname() : -1;
}

// `ref` is filled before the series is compared and may name an element of another series when the
// result is null; use it only together with a result that is not null.
TMorvelElement* EinzigMarkiert(TModellReihe reihe, TElement& ref) {
    if (MarkedListCount() != 1) return nullptr;
    ref = MarkedListFirst();
    TMorvelElement* e = GetElementObjectOrNull(ref);
    return e && e->Modellreihe == reihe ? e : nullptr;
}

// FindNextSubElement returns the place of the hit; places count from 1, so 0 means none.
bool HatSubElement(TMorvelElement& element, std::initializer_list<std::int32_t> arten) {
    TArtikelTypSet set;
    for (const std::int32_t a : arten) set.set(static_cast<std::size_t>(a));
    return element.FindNextSubElement(0, set) != 0;
}

std::int32_t Anhaengen(TMorvelElement& halter, std::int32_t katalogIndex, std::int32_t userBreite,
                       TElement& sub) {
    sub = halter.AddSubElement(katalogIndex, userBreite, 0);
    if (ElementIsEmpty(sub)) return 0;
    // A new sub-element goes to the end, so its place equals the count. OrtSetzen and
    // SelvanPaneele use this place to move it after its meshes are built.
    const std::int32_t n = halter.SubElementCount;
    halter.SubElements[n]->BuildMeshes();
    return n;
}

// The series of the chain chooses the family and thereby the catalogue table in which
// `katalogIndex` counts. True asks the caller for the ordinary insertion with `platz` as the rules
// have left it. False means that the rule has placed or attached the article itself, with the
// result in `neu`, or that nothing is to be placed.
bool SerienRegelnAnwenden(TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu) {
    const Familie f = kFamilie[kette.Modellreihe];
    switch (f) {
        case Familie::Keine:
            return true;
        case Familie::Palvo:
            return PalvoRegeln(kette, platz, weiter, neu);
        case Familie::Tolva2: {
            // Tolva2 articles have a table of their own; reading the type from DataElementArray,
            // as the cases below do, would give that of another article.
            const AnbauRegel* regel = FindeAnbauRegel(f, Tolva2DataArray[platz.katalogIndex].Artikelname());
            return regel ? TabellenAnbau(*regel, f, kette, platz, neu) : true;
        }
        case Familie::Tesk3:
            return Tesk3Regeln(kette, platz, neu);
        case Familie::Trennwand:
            return TrennwandRegel(kette, platz);
        case Familie::Daten: {
            const std::int32_t art = DataElementArray[platz.katalogIndex].Artikelname();
            // Corner and end pieces need only the turned start pose; the ordinary insertion does
            // the rest.
            if (art >= 18 && art <= 21) {
                Gedreht(platz);
                return true;
            }
            // An unanswered height prompt gives false, and no wardrobe is placed.
            if (art == 107) return FreieHoehe(platz);
            // The result is used without a null check, which holds as long as kAnbauRegeln keeps
            // its Daten rows for 133 and 139. Whoever removes one must remove the type here as
            // well.
            if (art == 133 || art == 139)
                return TabellenAnbau(*FindeAnbauRegel(f, art), f, kette, platz, neu);
            return DatenRegeln(kette, platz, weiter, neu);
        }
        case Familie::Fennor: {
            const std::int32_t art = DataElementArray[platz.katalogIndex].Artikelname();
            // Depends in the same way on the Fennor row for type 133.
            if (art == 133) return TabellenAnbau(*FindeAnbauRegel(f, art), f, kette, platz, neu);
            return FennorRegeln(kette, platz, weiter, neu);
        }
        case Familie::QuentaSkarno:
        case Familie::Selvan11:
        case Familie::Selvan12:
        case Familie::Betten:
            return QuentaSelvanBetten(f, kette, platz, weiter, neu);
    }
    return true;
}

}  // namespace kv
