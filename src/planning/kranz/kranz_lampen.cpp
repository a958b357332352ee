// Cornice lamps: the positions every cabinet and piece offers, the automatic choice, the lamps an
// element draws, the distance check, and the article lines of a cornice and its lamps.
#include "planning/kranz/kranz_lampen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/code_set.h"
#include "base/runtime_error.h"
#include "base/sys.h"
#include "base/text/text_join.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/articles/article_lines.h"
#include "elements/core/elements_hooks.h"
#include "planning/kranz/kranz.h"
#include "planning/kranz/lampen_pos.h"

namespace kv {

namespace {

using A = TLampenArt;

// A lamp position of a door cabinet from W, its width plus 16: W / teiler x faktor + plus (teiler 0: plus
// alone).
struct LampenFormel {
    TLampenArt art;
    double teiler;
    double faktor;
    double plus;
};

// The door cabinets' positions by lamp layout code (a span of codes); `breite150` marks the rules of the
// 150 cm type-6 cabinet.
struct TuerLampen {
    CodeSpan codes;
    bool breite150;
    std::int32_t anzahl;
    std::array<LampenFormel, 5> formeln;
};

constexpr std::array<TuerLampen, 6> kTuerLampen = {{
    {{2, 11}, false, 1, {{{A::MitteTuer, 2, 1, 0}}}},
    {{12, 18},
     false,
     3,
     {{{A::Zwischen2Tueren, 2, 1, 0}, {A::MitteTuer, 4, 1, 4}, {A::MitteTuer, 4, 3, -4}}}},
    {{19, 19},
     false,
     5,
     {{{A::Zwischen2Tueren, 3, 1, 2.7},
       {A::Zwischen2Tueren, 3, 2, -2.7},
       {A::MitteTuer, 6, 1, 0},
       {A::MitteTuer, 6, 3, 0},
       {A::MitteTuer, 6, 5, 0}}}},
    {{2, 3}, true, 1, {{{A::MitteTuer, 2, 1, 0}}}},
    {{12, 12},
     true,
     3,
     {{{A::Zwischen2Tueren, 2, 1, 0}, {A::MitteTuer, 0, 0, 256.5}, {A::MitteTuer, 1, 1, -256.5}}}},
    {{19, 19},
     true,
     5,
     {{{A::Zwischen2Tueren, 3, 1, 2.7},
       {A::Zwischen2Tueren, 3, 2, -2.7},
       {A::MitteTuer, 0, 0, 256.5},
       {A::MitteTuer, 6, 3, 0},
       {A::MitteTuer, 1, 1, -256.5}}}},
}};

// Cabinets whose positions are fixed by their type.
struct FesteLampen {
    CodeSet arten;
    std::int32_t anzahl;
    std::array<std::pair<TLampenArt, double>, 3> lampen;
};

constexpr std::array<FesteLampen, 4> kFesteLampen = {{
    {{45, 46}, 2, {{{A::MitteTuer, 257.5}, {A::MitteTuer, 316.5}}}},
    {{3}, 3, {{{A::MitteTuer, 263}, {A::Zwischen2Tueren, 526}, {A::MitteTuer, 789}}}},
    {{2}, 1, {{{A::MitteTuer, 278}}}},
    {{4}, 1, {{{A::MitteTuer, 265.5}}}},
}};

constexpr CodeSet kTuerArten = {1, 22, 6};
constexpr std::uint8_t kArt150 = 6;  // the door type with its own rules at 150 cm
constexpr std::int32_t kBreite150 = 150;
constexpr CodeSet kRegalArten = {7, 49, 62, 8};
constexpr std::int32_t kRegalMitLampe = 200;       // row width above which a shelf unit has a lamp
constexpr std::int32_t kRegalMitDreiLampen = 800;  // and three above this width
constexpr CodeSet kSeitenwandArten = {{29, 34}};
constexpr std::uint8_t kArtBettbruecke = 12;
constexpr std::int32_t kBrueckeTuerme = 608;  // the towers' share of a bed bridge's width

// A door cabinet's lamps are measured over its width plus the two halves of its side panels.
constexpr std::int32_t kTuerZugabe = 16;
// The joint lamp sits this far right of the joint.
constexpr double kStossLampe = 8.0;

// The accessory kinds (byte 108) of a lamp set and a transformer; one transformer feeds six lamps.
constexpr std::uint8_t kLampenSetZeichen = ';';
constexpr std::uint8_t kTrafoZeichen = '<';
constexpr std::int32_t kLampenJeTrafo = 6;
constexpr char kZubBildPfad[] = "MINIATUREN\\DIALOG-ZUB\\";

void TuerLampenErfassen(TKranzSchrankDatenArray& s, const TTesk3DataEntry& row, double W) {
    const bool breite150 = row.Artikelname() == kArt150 && row.BreiteN() == kBreite150;
    const int code = row.TuerenAnzahl();
    for (const TuerLampen& regel : kTuerLampen) {
        if (regel.breite150 != breite150 || code < regel.codes.lo || code > regel.codes.hi) continue;
        for (std::int32_t n = 0; n < regel.anzahl; ++n) {
            const LampenFormel& f = regel.formeln[static_cast<std::size_t>(n)];
            LastSchrankAddLampen(s, f.art, (f.teiler > 0 ? W / f.teiler * f.faktor : 0.0) + f.plus);
        }
        return;
    }
}

// Whether the piece end holds a lamp back from it (a free, butt, mitred or corner-piece end).
bool HaeltAbstand(TKranzEnde ende) {
    return ende >= TKranzEnde::Frei && ende <= TKranzEnde::EckstueckFrei;
}

bool ZaehltFuerLampen(const TKranzP& teil) {
    return teil.Art != TKranzTeilArt::Keine && teil.Art != TKranzTeilArt::Rueckspruenge;
}

// One line for accessory row r of a cornice.
TArticleListItem& KranzZeile(TArticleList& list, std::int32_t r, std::int32_t anzahl, bool fehler) {
    const TTesk3Zubehoer& row = Tesk3ZubehoerArray[r];
    TArticleListItem& line = ArticleListLine(list, ArticleListAdd(list));
    line.quantity = anzahl;
    line.modelNumber = CatRecordModellnummer(row);
    line.articleNumber = CatRecordArtikelnummer(row);
    line.unitPrice = row.Preis();
    line.calcFactorIndex = CF_ZentaKranz;
    FillRowMasse(line, row);
    line.name = Tesk3ZubehoerNameText(r);
    line.text = JoinPresent({Tesk3ZubehoerBeschreibung(r, "; "), Tesk3ZubehoerFarbeText(r)}, ";");
    line.kindName = DeutschText(kTesk3ZubehoerNamen, row.Zubehoername());
    line.longText = DeutschText(kTesk3ZubehoerBeschreibungen, row.Beschreibung());
    line.extraText = Cp1252ToUtf8(row.Text());
    line.pictureFile = kZubBildPfad + CatRecordArtikelnummer(row) + ".bmp";
    line.error = fehler;
    return line;
}

// The cornice rows of a straight piece: the tightest row at least as long, else the longest shorter row
// and the rest again. A model without cornice rows adds nothing and logs once.
void GeradeZeilen(TArticleList& list, const std::string& modell, double x, bool fehler) {
    while (x > 0) {
        if (const std::int32_t r = KranzZeileKnapp(modell, x); r != 0) {
            KranzZeile(list, r, 1, fehler);
            return;
        }
        std::int32_t laengste = 0;
        for (std::int32_t r = 1; r <= Tesk3ZubehoerArray.Count(); ++r) {
            const TTesk3Zubehoer& row = Tesk3ZubehoerArray[r];
            if (IstKranzZeile(row, modell) && row.Mass() < x &&
                (laengste == 0 || row.Mass() > Tesk3ZubehoerArray[laengste].Mass()))
                laengste = r;
        }
        if (laengste == 0) {
            SysLog(Sys, "UKranz.KranzLampenFillArticleList: Kein Kranz für Modell " + Cp1252ToUtf8(modell) +
                            " im Katalog!");
            return;
        }
        KranzZeile(list, laengste, 1, fehler);
        x -= Tesk3ZubehoerArray[laengste].Mass();
    }
}

// The last row of the model with kinds " " and `zeichen` in byte 108; 0 when none.
std::int32_t LetzteZubehoerZeile(const std::string& modell, std::uint8_t zeichen) {
    std::int32_t zeile = 0;
    for (std::int32_t r = 1; r <= Tesk3ZubehoerArray.Count(); ++r) {
        const TTesk3Zubehoer& row = Tesk3ZubehoerArray[r];
        if (row.Art() == kKranzZeilenArt && row.Zubehoername() == zeichen &&
            CatRecordModellnummer(row) == modell)
            zeile = r;
    }
    return zeile;
}

// A possible position of a counted piece, measured from the start of the counted length, in the order the
// spread searches them (an earlier one wins a tie).
struct Kandidat {
    double ort;
    std::int32_t teil;
    std::int32_t pos;
};

// The spread finds no position farther than this from its target.
constexpr double kSuchGrenze = 1000000.0;

std::vector<Kandidat> Kandidaten(const TKranzPArray& teile) {
    std::vector<Kandidat> out;
    double acc = 0.0;
    for (std::int32_t p = 1; p <= teile.Anzahl; ++p) {
        const TKranzP& teil = teile.Teil[p];
        if (!ZaehltFuerLampen(teil)) continue;
        for (std::int32_t j = 1; j <= teil.LampenPositionen.Anzahl; ++j)
            out.push_back({acc + teil.LampenPositionen.Eintrag[j].Position, p, j});
        acc += teil.Laenge;
    }
    return out;
}

bool AlleVoll(const TKranzPArray& teile, const std::vector<Kandidat>& kandidaten) {
    for (const Kandidat& k : kandidaten)
        if (teile.Teil[k.teil].Lampen.Anzahl < kMaxLampenPos) return false;
    return true;
}

// A target below which the search still ends as it did at `target` (on `best`, or on nothing); infinite
// when it does so for good. Held back a little from the midpoint, as the search's differences are rounded.
double NaechsteWende(const std::vector<Kandidat>& kandidaten, double target, const Kandidat* best) {
    const double von = best != nullptr ? best->ort : target;
    double naechster = std::numeric_limits<double>::infinity();
    for (const Kandidat& k : kandidaten)
        if (k.ort > von) naechster = std::min(naechster, k.ort);
    if (!std::isfinite(naechster)) return naechster;
    const double wende =
        best != nullptr ? std::min(von + (naechster - von) / 2, von + kSuchGrenze) : naechster - kSuchGrenze;
    const double spiel = 1e-9 * std::max({1.0, std::abs(target), std::abs(naechster), kSuchGrenze});
    return wende - spiel;
}

// The first target after `t` in the spread's sequence (each target the rounded sum of the one before and
// step) that is not below `bis`. Within one binary order of magnitude every sum after the first adds the
// same amount, so such runs are jumped in one go with the very values the sums give.
double ZielAb(double t, double step, double bis) {
    t += step;
    while (t < bis) {
        const double t1 = t + step;
        const double t2 = t1 + step;
        int exponent = 0;
        std::frexp(t, &exponent);
        const double ende = std::ldexp(1.0, exponent);
        if (t <= 0 || t2 >= ende || t2 >= bis) {
            t = t1;
            continue;
        }
        const double d = t2 - t1;  // exact: both lie in t's order of magnitude
        double kMax = std::floor((ende - t1) / d);
        while (kMax > 0 && t1 + kMax * d >= ende) --kMax;
        while (t1 + (kMax + 1) * d < ende) ++kMax;
        double k = std::min(kMax, std::max(0.0, std::ceil((bis - t1) / d)));
        while (k > 0 && t1 + (k - 1) * d >= bis) --k;
        while (k < kMax && t1 + k * d < bis) ++k;
        t = t1 + k * d;
    }
    return t;
}

}  // namespace

void KranzSchrankLampenErfassen(TKranzSchrankDatenArray& s, const TTesk3DataEntry& row) {
    const std::uint8_t typ = row.Artikelname();
    const std::int32_t w = s.Schrank[s.Anzahl].Breite;
    const std::int32_t zeilenBreite = row.Breite();
    if (kTuerArten.Contains(typ)) {
        TuerLampenErfassen(s, row, w + kTuerZugabe);
        return;
    }
    if (kRegalArten.Contains(typ)) {
        if (zeilenBreite <= kRegalMitLampe) return;
        LastSchrankAddLampen(s, A::RegalMitte, w / 2.0);
        if (w > kRegalMitDreiLampen) {
            LastSchrankAddLampen(s, A::RegalLinks, w / 4.0);
            LastSchrankAddLampen(s, A::RegalRechts, w / 4.0 * 3);
        }
        return;
    }
    if (kSeitenwandArten.Contains(typ)) {
        LastSchrankAddLampen(s, A::AufSeitenwand, zeilenBreite / 2);
        return;
    }
    if (typ == kArtBettbruecke) {
        const std::int32_t achtel = (zeilenBreite - kBrueckeTuerme) / 8;
        for (const std::int32_t k : {2, 4, 6}) LastSchrankAddLampen(s, A::Zwischen2Tueren, achtel * k);
        return;
    }
    for (const FesteLampen& feste : kFesteLampen) {
        if (!feste.arten.Contains(typ)) continue;
        for (std::int32_t n = 0; n < feste.anzahl; ++n)
            LastSchrankAddLampen(s, feste.lampen[static_cast<std::size_t>(n)].first,
                                 feste.lampen[static_cast<std::size_t>(n)].second);
        return;
    }
}

void KranzPLampenPositionenSammeln(const TKranzSchrankDatenArray& s, TKranzP& teil, std::int32_t first,
                                   std::int32_t last) {
    TLampenPos& list = teil.LampenPositionen;
    double off = 0.0;
    for (std::int32_t c = first; c <= last; ++c) {
        const TKranzSchrankDaten& schrank = s.Schrank[c];
        if (c > first && s.Schrank[c - 1].Art != TKranzSchrankArt::Seitenwand &&
            schrank.Art != TKranzSchrankArt::Seitenwand)
            LampenPosAdd(list, A::Zwischen2Schraenken, off + kStossLampe);
        if (schrank.Art == TKranzSchrankArt::Eck2Tueren) {
            // A corner cabinet lights the run that begins at it with its second lamp, the run that ends at
            // it with its first.
            if (c < last && schrank.LampenAnzahl >= 2)
                LampenPosAdd(list, schrank.LampenArtListe[2], schrank.LampenPos[2]);
            if (c == last && schrank.LampenAnzahl >= 1)
                LampenPosAdd(list, schrank.LampenArtListe[1], schrank.LampenPos[1] + off);
        } else {
            for (std::int32_t n = 1; n <= schrank.LampenAnzahl; ++n)
                LampenPosAdd(list, schrank.LampenArtListe[n], schrank.LampenPos[n] + off);
        }
        off = off == 0.0 ? KranzSchrankLaengeAnfang(schrank) : off + KranzSchrankLaengeEnde(schrank);
    }
    // A closing side panel carries no lamp of its own.
    if (s.Schrank[last].Art == TKranzSchrankArt::Seitenwand && list.Anzahl > 0) --list.Anzahl;
}

void KranzLampenPositionenFiltern(TKranzP& teil) {
    TLampenPos& list = teil.LampenPositionen;
    std::int32_t j = 1;
    while (j <= list.Anzahl) {
        const double pos = list.Eintrag[j].Position;
        const bool zuNahLinks = HaeltAbstand(teil.EndeLinks) && pos < kLampeEndabstand;
        const bool zuNahRechts = HaeltAbstand(teil.EndeRechts) && pos + kLampeEndabstand > teil.Laenge;
        if (zuNahLinks || zuNahRechts) {
            list.Eintrag[j] = list.Eintrag[list.Anzahl];
            --list.Anzahl;
        } else {
            ++j;
        }
    }
}

void KranzLampenPositionenSortieren(TKranzP& teil) {
    TLampenPos& list = teil.LampenPositionen;
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (std::int32_t j = 1; j < list.Anzahl; ++j) {
            if (list.Eintrag[j + 1].Position < list.Eintrag[j].Position) {
                std::swap(list.Eintrag[j], list.Eintrag[j + 1]);
                getauscht = true;
            }
        }
    }
}

void KranzLampenClear(TKranzObject& kranz) {
    for (std::int32_t p = 1; p <= kranz.Teile.Anzahl; ++p) LampenPosClear(kranz.Teile.Teil[p].Lampen);
    kranz.LampenAnzahl = 0;
}

void KranzLampenVerteilen(TKranzObject& kranz, std::int32_t n) {
    TKranzPArray& teile = kranz.Teile;
    for (std::int32_t p = 1; p <= teile.Anzahl; ++p) LampenPosClear(teile.Teil[p].Lampen);
    if (n <= 0) return;
    double total = 0.0;
    for (std::int32_t p = 1; p <= teile.Anzahl; ++p)
        if (ZaehltFuerLampen(teile.Teil[p])) total += teile.Teil[p].Laenge;
    if (total <= 0) return;
    const std::vector<Kandidat> kandidaten = Kandidaten(teile);
    const double step = total / n;
    bool verworfen = false;
    for (double target = step / 2; target <= total;) {
        const Kandidat* best = nullptr;
        double bestAbstand = kSuchGrenze;
        for (const Kandidat& k : kandidaten) {
            const double abstand = std::abs(target - k.ort);
            if (abstand < bestAbstand) {
                bestAbstand = abstand;
                best = &k;
            }
        }
        // A huge count would compute every lamp past a full piece only to drop it: the list logs the first
        // dropped lamp, the spread ends once every piece is full, and the targets that would land on a full
        // piece (or on none) are passed over.
        if (best != nullptr) {
            TKranzP& teil = teile.Teil[best->teil];
            const bool voll = teil.Lampen.Anzahl >= kMaxLampenPos;
            if (!voll || !verworfen) LampenPosAddEntry(teil.Lampen, teil.LampenPositionen.Eintrag[best->pos]);
            if (!voll) {
                target += step;
                continue;
            }
            verworfen = true;
            if (AlleVoll(teile, kandidaten)) return;
        }
        const double bis = NaechsteWende(kandidaten, target, best);
        if (!std::isfinite(bis)) return;
        target = ZielAb(target, step, bis);
    }
}

void KranzLampenAutomatisch(TKranzObject& kranz, std::int32_t n) {
    KranzLampenClear(kranz);
    KranzLampenVerteilen(kranz, n);
    kranz.LampenAnzahl = n;
}

void KranzPAddLampe(TKranzObject& kranz, std::int32_t p, std::int32_t m) {
    if (p < 1 || p > kranz.Teile.Anzahl) throw ERangeError();
    TKranzP& teil = kranz.Teile.Teil[p];
    if (m < 1 || m > teil.LampenPositionen.Anzahl) throw ERangeError();
    LampenPosAddEntry(teil.Lampen, teil.LampenPositionen.Eintrag[m]);
}

TLampenPos KranzElementLampen(const TKranzObject& kranz, const TElement& element) {
    TLampenPos list;
    if (element.Sub != 0 || element.SubSub != 0) return list;
    for (std::int32_t p = 1; p <= kranz.Teile.Anzahl; ++p) {
        const TKranzP& teil = kranz.Teile.Teil[p];
        if (teil.SchrankPos == element.Pos)
            LampenPosAppend(list, teil.Lampen, teil.EndeLinks == TKranzEnde::Gehrung ? 2 : 1);
    }
    return list;
}

TKettenFehlerSet KranzLampenAbstandPruefen(const TKranzObject& kranz) {
    TKettenFehlerSet fehler;
    for (std::int32_t p = 1; p <= kranz.Teile.Anzahl; ++p) {
        const TLampenPos& lampen = kranz.Teile.Teil[p].Lampen;
        for (std::int32_t a = 1; a < lampen.Anzahl; ++a)
            if (lampen.Eintrag[a + 1].Position - lampen.Eintrag[a].Position - kLampeLaenge -
                    kLampeZwischenraum <
                0)
                fehler.Include(TKettenFehler::TKFLampenUeberschneidenSich);
    }
    return fehler;
}

void KranzLampenFillArticleList(const TKranzObject& kranz, TArticleList& list, TArticleList_FlagSet,
                                bool fehler) {
    const std::string& modell = kranz.Schraenke.Modellnummer;
    std::int32_t lampen = 0;
    for (std::int32_t p = 1; p <= kranz.Teile.Anzahl; ++p) {
        const TKranzP& teil = kranz.Teile.Teil[p];
        if (teil.Art == TKranzTeilArt::Gerade) {
            lampen += teil.Lampen.Anzahl;
            GeradeZeilen(list, modell, teil.Laenge, fehler);
            continue;
        }
        // A piece whose article was not found has no line.
        if (teil.ZubIndex != 0) KranzZeile(list, teil.ZubIndex, 1, fehler);
        if (teil.Art != TKranzTeilArt::Rueckspruenge) lampen += teil.Lampen.Anzahl;
    }
    if (lampen <= 0) return;
    if (const std::int32_t set = LetzteZubehoerZeile(modell, kLampenSetZeichen); set != 0)
        KranzZeile(list, set, lampen, fehler);
    if (const std::int32_t trafo = LetzteZubehoerZeile(modell, kTrafoZeichen); trafo != 0)
        KranzZeile(list, trafo, (lampen + kLampenJeTrafo - 1) / kLampenJeTrafo, fehler);
}

void KranzModuleInit() {
    ElementsHooks().KranzElementLampen = [](std::int32_t koje, std::int32_t kette, const TElement& element) {
        return KranzElementLampen(Kojen.Koje[koje].Ketten[kette].Kranz, element);
    };
    ElementsHooks().KranzLampenFillArticleList = KranzLampenFillArticleList;
}

void KranzModuleDone() {
    ElementsHooks().KranzElementLampen = ElementsHookTable{}.KranzElementLampen;
    ElementsHooks().KranzLampenFillArticleList = ElementsHookTable{}.KranzLampenFillArticleList;
}

}  // namespace kv
