// A chain's cornice computed from its cabinets: the cabinet description, the change test, and the walk
// that turns the cabinets into straight, return and special pieces tied to cornice articles.
#include "planning/kranz/kranz.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "base/code_set.h"
#include "base/sys.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "planning/kranz/kranz_lampen.h"
#include "planning/kranz/lampen_pos.h"

namespace kv {

namespace {

// The series whose chains carry a cornice: Zenta 1, Zenta 2, Zenta 2.2, Holmby and Zenta 5.
constexpr CodeSet kKranzSerien = {TMRZenta1, TMRZenta2, TMRZenta22, TMRHolmby, TMRZenta5};

// Where a cabinet's width comes from: the row's width less the element's width cut, the element's custom
// width, or the row's width as it is.
enum class BreiteAus : std::uint8_t { Gekuerzt, Custom, Zeile };

// The cabinet kind of Tesk3 article types, and which sizes the kind keeps.
struct SchrankRegel {
    CodeSet arten;
    TKranzSchrankArt art;
    BreiteAus breite;
    bool breite2;  // keeps the second width (+123)
    bool tiefe2;   // keeps the second depth (+127)
};

constexpr std::array<SchrankRegel, 9> kSchrankRegeln = {{
    {{1, 22, 6}, TKranzSchrankArt::Tuerschrank, BreiteAus::Gekuerzt, false, false},
    {{7, 49, 62}, TKranzSchrankArt::Regal, BreiteAus::Gekuerzt, false, false},
    {{8}, TKranzSchrankArt::Regal, BreiteAus::Custom, false, false},
    {{45, 46}, TKranzSchrankArt::Eck2Tueren, BreiteAus::Zeile, true, true},
    {{3}, TKranzSchrankArt::Eck1052, BreiteAus::Zeile, true, true},
    {{2}, TKranzSchrankArt::Eck578, BreiteAus::Zeile, true, true},
    // Winkel31 when the first depth is the greater.
    {{4}, TKranzSchrankArt::Winkel30, BreiteAus::Zeile, false, true},
    {{{29, 34}}, TKranzSchrankArt::Seitenwand, BreiteAus::Zeile, false, false},
    {{12}, TKranzSchrankArt::Bettbruecke, BreiteAus::Zeile, false, false},
}};

// The two-door corner cabinet's share of the run that ends at it and of the run that begins at it.
constexpr std::int32_t kEckLaengeEnde = 573;
constexpr std::int32_t kEckLaengeAnfang = 557;
// A run closed before a special cabinet, or begun after one at a shelf unit, is this much longer.
constexpr std::int32_t kSonderZugabe = 16;
// The joints of a run with a free right end lie this much further right.
constexpr std::int32_t kFreiesEndeVersatz = 8;
// The split tries at most this many pieces.
constexpr std::int32_t kMaxVersuche = 20000;
// The straight piece over a bed bridge of 213 and of 233 cm.
constexpr std::int32_t kBrueckeBreite1 = 213;
constexpr std::int32_t kBrueckeLaenge1 = 1516;
constexpr std::int32_t kBrueckeBreite2 = 233;
constexpr std::int32_t kBrueckeLaenge2 = 1716;

// The special pieces by their special code.
struct SonderRegel {
    std::int32_t code;
    TKranzTeilArt art;
    double laenge;
    bool eckEnden;  // a free end becomes a corner piece's free end, a butt joint a mitre
    bool lampen;    // the piece offers its cabinet's lamp positions
};

constexpr std::int32_t kCodeBettbruecke = 53;
constexpr std::array<SonderRegel, 5> kSonderRegeln = {{
    {30, TKranzTeilArt::Winkel30, 531, false, true},
    {31, TKranzTeilArt::Winkel31, 531, false, true},
    {32, TKranzTeilArt::Eck578, 578, true, true},
    {36, TKranzTeilArt::Eck1052, 1052, true, true},
    {kCodeBettbruecke, TKranzTeilArt::BettbrueckeEnde, 390, false, false},
}};

// The special code of the special cabinet kinds 4 to 8.
std::int32_t SonderCode(TKranzSchrankArt art) {
    constexpr std::array<std::int32_t, 5> kCodes = {36, 32, 30, 31, kCodeBettbruecke};
    return kCodes[static_cast<std::size_t>(art) - static_cast<std::size_t>(TKranzSchrankArt::Eck1052)];
}

bool IstSonderSchrank(TKranzSchrankArt art) {
    return art >= TKranzSchrankArt::Eck1052 && art <= TKranzSchrankArt::Bettbruecke;
}

TKranzEnde EckEnde(TKranzEnde ende) {
    if (ende == TKranzEnde::Frei) return TKranzEnde::EckstueckFrei;
    if (ende == TKranzEnde::Stoss) return TKranzEnde::Gehrung;
    return ende;
}

TKette& KetteOf(const TKranzObject& kranz) {
    return Kojen.Koje[kranz.KojeNr].Ketten[kranz.KettenNr];
}

TMorvelElement& ElementOf(const TKranzObject& kranz, const TKranzSchrankDaten& schrank) {
    return *KetteOf(kranz).Elements[schrank.KettenPos];
}

// The cabinet of one element of a cornice series.
TKranzSchrankDaten SchrankDaten(TMorvelElement& element, const TTesk3DataEntry& row) {
    TKranzSchrankDaten s;
    s.Breite = row.Breite();
    s.Tiefe = row.Tiefe();
    s.Hoehe = row.HoeheN() * 10;
    const std::uint8_t typ = row.Artikelname();
    for (const SchrankRegel& regel : kSchrankRegeln) {
        if (!regel.arten.Contains(typ)) continue;
        s.Art = regel.art;
        if (regel.art == TKranzSchrankArt::Winkel30 && row.Tiefe() > row.Tiefe2())
            s.Art = TKranzSchrankArt::Winkel31;
        if (regel.breite == BreiteAus::Gekuerzt) s.Breite = row.Breite() - element.breitenkuerzung;
        if (regel.breite == BreiteAus::Custom) s.Breite = element.custombreite;
        if (regel.breite2) s.Breite2 = row.Breite2();
        if (regel.tiefe2) s.Tiefe2 = row.Tiefe2();
        s.ZVersatz = CheckedRound(element.posModyUser.Coord.z);
        break;
    }
    return s;
}

bool KranzGeaendert(const TKranzObject& kranz, const TKranzSchrankDatenArray& alt) {
    const TKranzSchrankDatenArray& neu = kranz.Schraenke;
    if (neu.Anzahl != alt.Anzahl) return true;
    if (KetteOf(kranz).kranzArt != kranz.LampenAnzahl) return true;
    if (neu.Modellnummer != alt.Modellnummer) return true;
    for (std::int32_t i = 1; i <= neu.Anzahl; ++i) {
        const TKranzSchrankDaten& a = neu.Schrank[i];
        const TKranzSchrankDaten& b = alt.Schrank[i];
        if (a.Art != b.Art || a.KettenPos != b.KettenPos || a.Breite != b.Breite || a.Tiefe != b.Tiefe ||
            a.Breite2 != b.Breite2 || a.Tiefe2 != b.Tiefe2 || a.Hoehe != b.Hoehe || a.ZVersatz != b.ZVersatz)
            return true;
    }
    return false;
}

// The return lengths wait in pairs: the second of a pair emits the return piece pair.
struct Ruecklaeufer {
    double ret1 = 0.0;
    double ret2 = 0.0;
};

// Byte 108 of a return row.
constexpr std::uint8_t kRuecklaeuferZeichen = '=';

bool IstKranzArtikel(const TTesk3Zubehoer& row) {
    return row.Art() == kKranzZeilenArt;
}

// The return row of the model; else the last return row of the table, which a table without any leaves
// 0: a return never takes an article of another kind.
void DoKranzRuecklaeufer(TKranzObject& kranz, double laenge1, double laenge2) {
    std::int32_t zeile = 0;
    bool passend = false;
    for (std::int32_t r = 1; r <= Tesk3ZubehoerArray.Count() && !passend; ++r) {
        const TTesk3Zubehoer& row = Tesk3ZubehoerArray[r];
        if (row.Zubehoername() != kRuecklaeuferZeichen || !IstKranzArtikel(row)) continue;
        zeile = r;
        passend = CatRecordModellnummer(row) == kranz.Schraenke.Modellnummer;
    }
    if (!passend)
        SysLog(Sys, "UKranz.SetKranzdaten.DoKranzRuecklaeufer: Kein passender Rückläuferkranz gefunden");
    AddRuecklaeufer(kranz.Teile, zeile, laenge1, laenge2);
}

// The last special row of the code with the model number; 0 when none.
std::int32_t KranzSonderZeile(std::string_view modellnummer, std::int32_t code) {
    std::int32_t zeile = 0;
    for (std::int32_t r = 1; r <= Tesk3ZubehoerArray.Count(); ++r) {
        const TTesk3Zubehoer& row = Tesk3ZubehoerArray[r];
        if (IstKranzArtikel(row) && row.Beschreibung() == code && CatRecordModellnummer(row) == modellnummer)
            zeile = r;
    }
    return zeile;
}

void KranzRuecklaeuferMerken(TKranzObject& kranz, Ruecklaeufer& r, double laenge) {
    if (r.ret1 == 0.0) {
        r.ret1 = laenge;
        return;
    }
    r.ret2 = laenge;
    DoKranzRuecklaeufer(kranz, r.ret1, r.ret2);
    r = Ruecklaeufer{};
}

// The left return of a run takes the element's first depth, the right return its second.
double LinkerRuecklaeufer(const TKranzObject& kranz, std::int32_t i) {
    return KranzRuecklaeuferLaenge(ElementOf(kranz, kranz.Schraenke.Schrank[i]).TiefeN());
}
double RechterRuecklaeufer(const TKranzObject& kranz, std::int32_t i) {
    return KranzRuecklaeuferLaenge(ElementOf(kranz, kranz.Schraenke.Schrank[i]).Tiefe2N());
}

bool EndetMitRuecklaeufer(std::int32_t t) {
    return t == 1 || t == 2 || t == 5;
}

std::string KetteName(const TKranzObject& kranz) {
    return "Koje " + std::to_string(kranz.KojeNr) + ", Kette " + std::to_string(kranz.KettenNr);
}

// The joints of a run split above 3000: the positions J[0..] and how many of them (after J[0]) may be cut.
struct Stoesse {
    std::vector<double> pos;
    std::int32_t nutzbar = 0;
};

Stoesse StoesseOf(const TKranzSchrankDatenArray& s, const KranzLauf& lauf) {
    Stoesse st;
    st.pos.push_back(0.0);
    double a = lauf.rechts == TKranzEnde::Frei ? kFreiesEndeVersatz : 0;
    for (std::int32_t c = lauf.first; c < lauf.last; ++c) {
        a += c == lauf.first ? KranzSchrankLaengeAnfang(s.Schrank[c]) : KranzSchrankLaengeEnde(s.Schrank[c]);
        st.pos.push_back(a);
    }
    st.nutzbar = static_cast<std::int32_t>(st.pos.size()) - 1;
    if (lauf.rechts == TKranzEnde::Frei) --st.nutzbar;
    return st;
}

// Whether the cuts at the marked joints (ascending) keep every piece within 3000.
bool PasstIn3000(const Stoesse& st, const std::vector<std::int32_t>& schnitte, double laenge) {
    double vorher = st.pos[0];
    for (const std::int32_t j : schnitte) {
        if (st.pos[static_cast<std::size_t>(j)] - vorher > kKranzMaxLaenge) return false;
        vorher = st.pos[static_cast<std::size_t>(j)];
    }
    return laenge - vorher <= kKranzMaxLaenge;
}

// Every usable joint that lies beyond the joint cut before it.
std::vector<std::int32_t> AlleSchnitte(const Stoesse& st) {
    std::vector<std::int32_t> schnitte;
    double vorher = st.pos[0];
    for (std::int32_t j = 1; j <= st.nutzbar; ++j) {
        if (st.pos[static_cast<std::size_t>(j)] <= vorher) continue;
        schnitte.push_back(j);
        vorher = st.pos[static_cast<std::size_t>(j)];
    }
    return schnitte;
}

// The joints nearest to n - 1 evenly spaced targets (the first of equally near ones), ascending. The
// targets rise, so the nearest joint only moves right: past joints at the same place to the next one
// that lies strictly nearer.
std::vector<std::int32_t> SchnitteFuer(const Stoesse& st, std::int32_t n, double laenge) {
    const auto pos = [&st](std::int32_t j) { return st.pos[static_cast<std::size_t>(j)]; };
    std::vector<std::int32_t> schnitte;
    const double s = laenge / n;
    std::int32_t best = 1;
    for (std::int32_t k = 1; k < n; ++k) {
        const double ziel = k * s;
        for (;;) {
            std::int32_t next = best + 1;
            while (next <= st.nutzbar && pos(next) == pos(best)) ++next;
            if (next > st.nutzbar || std::abs(ziel - pos(next)) >= std::abs(ziel - pos(best))) break;
            best = next;
        }
        if (schnitte.empty() || schnitte.back() != best) schnitte.push_back(best);
    }
    return schnitte;
}

// One straight piece over cabinets first..last on the tightest cornice row.
void KranzStueck(TKranzObject& kranz, const KranzLauf& lauf) {
    const TKranzSchrankDatenArray& s = kranz.Schraenke;
    TKranzP* teil = AddKranz(kranz.Teile, {.EndeLinks = lauf.links,
                                           .EndeRechts = lauf.rechts,
                                           .Laenge = lauf.laenge,
                                           .ZubIndex = KranzZeileKnapp(s.Modellnummer, lauf.laenge),
                                           .SchrankPos = s.Schrank[lauf.first].KettenPos,
                                           .Art = TKranzTeilArt::Gerade});
    if (teil != nullptr) KranzPLampenPositionenSammeln(s, *teil, lauf.first, lauf.last);
}

// State of the walk over the cabinets.
struct Walk {
    std::int32_t start = 0;  // first cabinet of the open run; 0 none
    double len = 0.0;        // length of the open run
    TKranzEnde nextLeft = TKranzEnde::Frei;
    bool retDone = false;  // the open run has its left return
    Ruecklaeufer ret;
};

void LinkerRuecklaeuferEinmal(TKranzObject& kranz, Walk& w, std::int32_t i) {
    if (w.retDone) return;
    KranzRuecklaeuferMerken(kranz, w.ret, LinkerRuecklaeufer(kranz, i));
    w.retDone = true;
}

void LaufSchliessen(TKranzObject& kranz, Walk& w, const KranzLauf& lauf) {
    KranzLaufAufteilen(kranz, lauf);
    w.nextLeft = TKranzEnde::Frei;
    w.len = 0.0;
    w.start = 0;
}

void GeraderSchrank(TKranzObject& kranz, Walk& w, std::int32_t i) {
    if (w.start == 0) w.start = i;
    LinkerRuecklaeuferEinmal(kranz, w, i);
    w.len += KranzSchrankLaengeAnfang(kranz.Schraenke.Schrank[i]);
    const std::int32_t t = KranzUebergang(kranz, i);
    if (t == 0) return;
    if (EndetMitRuecklaeufer(t))
        KranzRuecklaeuferMerken(kranz, w.ret, RechterRuecklaeufer(kranz, i));
    else
        w.retDone = false;
    LaufSchliessen(kranz, w, {w.start, i, w.nextLeft, TKranzEnde::Frei, w.len});
}

void EckSchrank(TKranzObject& kranz, Walk& w, std::int32_t i) {
    if (w.start == 0) w.start = i;
    LinkerRuecklaeuferEinmal(kranz, w, i);
    const TKranzSchrankDaten& c = kranz.Schraenke.Schrank[i];
    KranzLaufAufteilen(kranz,
                       {w.start, i, w.nextLeft, TKranzEnde::Gehrung, w.len + KranzSchrankLaengeEnde(c)});
    w.len = KranzSchrankLaengeAnfang(c);
    w.nextLeft = TKranzEnde::Gehrung;
    w.start = i;
    const std::int32_t t = KranzUebergang(kranz, i);
    if (t == 0) return;
    if (t == 2 || t == 5) KranzRuecklaeuferMerken(kranz, w.ret, RechterRuecklaeufer(kranz, i));
    LaufSchliessen(kranz, w, {i, i, TKranzEnde::Gehrung, TKranzEnde::Frei, w.len});
}

// A special cabinet; answers the index of the last cabinet it covered.
std::int32_t SonderSchrank(TKranzObject& kranz, Walk& w, std::int32_t i) {
    const TKranzSchrankDatenArray& s = kranz.Schraenke;
    const TKranzSchrankArt art = s.Schrank[i].Art;
    const bool bruecke = art == TKranzSchrankArt::Bettbruecke;
    LinkerRuecklaeuferEinmal(kranz, w, i);
    if (w.len > 0) {
        KranzLaufAufteilen(kranz, {w.start, i - 1, w.nextLeft, TKranzEnde::Stoss, w.len + kSonderZugabe});
        w.len = 0.0;
        w.nextLeft = TKranzEnde::Stoss;
    }
    w.start = 0;
    const std::int32_t code = SonderCode(art);
    if (i == s.Anzahl) {
        if (bruecke) {
            DoSonderKranz(kranz, code, i, w.nextLeft, TKranzEnde::Frei);
            KranzRuecklaeuferMerken(kranz, w.ret, RechterRuecklaeufer(kranz, i));
        }
        return i;
    }
    const TKranzSchrankArt n = s.Schrank[i + 1].Art;
    if (n == TKranzSchrankArt::Keine) {
        if (bruecke) SysLog(Sys, "UKranz.TKranz.SetKranzdaten: unbekannter Schranktyp neben Bettenbrücke?");
        return i;
    }
    if (n == TKranzSchrankArt::Seitenwand) {
        // The side panel ends the cornice unless the cabinet after it carries it on.
        bool ok = true;
        std::int32_t t = 1;
        if (i + 2 <= s.Anzahl) {
            if (s.Schrank[i + 2].Art == TKranzSchrankArt::Keine) {
                if (bruecke)
                    SysLog(Sys,
                           "UKranz.TKranz.SetKranzdaten: unbekannter Schranktyp neben Bettenbrücke nach "
                           "Abschlusseite?");
            } else {
                t = KranzUebergang(kranz, i + 1);
                ok = t != 0;
            }
        }
        if (ok) {
            DoSonderKranz(kranz, code, i, w.nextLeft, TKranzEnde::Frei);
            if (EndetMitRuecklaeufer(t)) KranzRuecklaeuferMerken(kranz, w.ret, RechterRuecklaeufer(kranz, i));
            w.nextLeft = TKranzEnde::Frei;
            return i + 1;
        }
        DoSonderKranz(kranz, code, i, w.nextLeft, TKranzEnde::Stoss);
        w.nextLeft = TKranzEnde::Stoss;
        w.start = i + 1;
        w.len = KranzSchrankLaengeAnfang(s.Schrank[i + 1]);
        return i + 1;
    }
    DoSonderKranz(kranz, code, i, w.nextLeft, TKranzEnde::Stoss);
    w.nextLeft = TKranzEnde::Stoss;
    if (!bruecke && n == TKranzSchrankArt::Regal) {
        w.start = i + 1;
        w.len = kSonderZugabe;
    }
    return i;
}

// Appends a copy of the piece with empty lamp lists; a full array logs the line and answers null.
TKranzP* TeilAnhaengen(TKranzPArray& teile, const TKranzP& teil, std::string_view meldung) {
    if (teile.Anzahl == kMaxKranzTeile) {
        SysLog(Sys, meldung);
        return nullptr;
    }
    ++teile.Anzahl;
    TKranzP& neu = teile.Teil[teile.Anzahl];
    neu = teil;
    neu.LampenPositionen = TLampenPos{};
    neu.Lampen = TLampenPos{};
    return &neu;
}

}  // namespace

bool IstKranzZeile(const TTesk3Zubehoer& row, std::string_view modellnummer) {
    return IstKranzArtikel(row) && row.Beschreibung() == kKranzZeichen && row.Mass() > 0 &&
           CatRecordModellnummer(row) == modellnummer;
}

std::int32_t KranzZeileKnapp(std::string_view modellnummer, double laenge) {
    std::int32_t best = 0;
    double bestRest = 0.0;
    for (std::int32_t r = 1; r <= Tesk3ZubehoerArray.Count(); ++r) {
        const TTesk3Zubehoer& row = Tesk3ZubehoerArray[r];
        if (!IstKranzZeile(row, modellnummer)) continue;
        const double rest = row.Mass() - laenge;
        if (rest >= 0 && (best == 0 || rest < bestRest)) {
            best = r;
            bestRest = rest;
        }
    }
    return best;
}

void KranzUpdate(TKranzObject& kranz) {
    const TKette& kette = KetteOf(kranz);
    if (!kette.hatKranz) {
        kranz.Schraenke.Anzahl = 0;
        kranz.Schraenke.Modellnummer.clear();
        kranz.Teile.Anzahl = 0;
    } else {
        const TKranzSchrankDatenArray alt = kranz.Schraenke;
        KranzSchraenkeErfassen(kranz);
        if (KranzGeaendert(kranz, alt)) SetKranzdaten(kranz);
    }
    kranz.LampenAnzahl = kette.kranzArt;
}

void KranzSchraenkeErfassen(TKranzObject& kranz) {
    TKranzSchrankDatenArray& s = kranz.Schraenke;
    s.Anzahl = 0;
    s.Modellnummer.clear();
    TKette& kette = KetteOf(kranz);
    if (kette.ElementCount == 0) return;
    s.Modellnummer = kette.Elements[1]->SModellnummer();
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TMorvelElement& element = *kette.Elements[i];
        if (!kKranzSerien.Contains(static_cast<int>(element.Modellreihe))) {
            AddSchrank(s, {.Art = TKranzSchrankArt::Keine, .KettenPos = i});
            continue;
        }
        const TTesk3DataEntry& row = Tesk3DataArray[element.indexID];
        TKranzSchrankDaten schrank = SchrankDaten(element, row);
        schrank.KettenPos = i;
        // Lamps of a cabinet that did not fit must not land on the last one that did.
        if (AddSchrank(s, schrank) && schrank.Art != TKranzSchrankArt::Keine)
            KranzSchrankLampenErfassen(s, row);
    }
}

void SetKranzdaten(TKranzObject& kranz) {
    kranz.Teile.Anzahl = 0;
    Walk w;
    for (std::int32_t i = 1; i <= kranz.Schraenke.Anzahl; ++i) {
        const TKranzSchrankArt art = kranz.Schraenke.Schrank[i].Art;
        if (art == TKranzSchrankArt::Tuerschrank || art == TKranzSchrankArt::Seitenwand ||
            art == TKranzSchrankArt::Regal)
            GeraderSchrank(kranz, w, i);
        else if (art == TKranzSchrankArt::Eck2Tueren)
            EckSchrank(kranz, w, i);
        else if (IstSonderSchrank(art))
            i = SonderSchrank(kranz, w, i);
    }
    // A single return left over closes both ends alike.
    if (w.ret.ret1 > 0) DoKranzRuecklaeufer(kranz, w.ret.ret1, w.ret.ret1);

    for (std::int32_t p = 1; p <= kranz.Teile.Anzahl; ++p) {
        KranzLampenPositionenFiltern(kranz.Teile.Teil[p]);
        KranzLampenPositionenSortieren(kranz.Teile.Teil[p]);
    }
    KranzLampenClear(kranz);
    KranzLampenVerteilen(kranz, KetteOf(kranz).kranzArt);
}

std::int32_t KranzUebergang(const TKranzObject& kranz, std::int32_t i) {
    const TKranzSchrankDatenArray& s = kranz.Schraenke;
    if (i >= s.Anzahl) return 1;
    const TKranzSchrankDaten& c = s.Schrank[i];
    const TKranzSchrankDaten& n = s.Schrank[i + 1];
    if (n.Hoehe > c.Hoehe) return 4;
    if (n.Hoehe < c.Hoehe) return 5;
    const std::int64_t frontC = std::int64_t{c.Tiefe} + c.ZVersatz;
    const std::int64_t frontN = std::int64_t{n.Tiefe} + n.ZVersatz;
    if (frontN > frontC) return 3;
    if (frontN < frontC) return 2;
    return 0;
}

void KranzLaufAufteilen(TKranzObject& kranz, const KranzLauf& lauf) {
    if (lauf.laenge <= kKranzMaxLaenge) {
        KranzStueck(kranz, lauf);
        return;
    }
    const Stoesse st = StoesseOf(kranz.Schraenke, lauf);
    std::vector<std::int32_t> schnitte = AlleSchnitte(st);
    if (!PasstIn3000(st, schnitte, lauf.laenge)) {
        SysLog(Sys, "UKranz.TKranz.KranzLaufAufteilen: Lauf von " + std::to_string(std::lround(lauf.laenge)) +
                        " mm nicht in Kränze bis 3000 mm teilbar (" + KetteName(kranz) + ")");
    } else {
        // Cutting at every joint fits, so enough evenly spaced targets mark a fitting choice; joints out
        // of order (negative widths) might never be marked, so the cuts at every joint stay the answer.
        for (std::int32_t n = 2; n <= kMaxVersuche; ++n) {
            std::vector<std::int32_t> versuch = SchnitteFuer(st, n, lauf.laenge);
            if (PasstIn3000(st, versuch, lauf.laenge)) {
                schnitte = std::move(versuch);
                break;
            }
        }
    }
    std::int32_t p = 0;
    std::int32_t ersterSchrank = lauf.first;
    TKranzEnde links = lauf.links;
    for (const std::int32_t j : schnitte) {
        const double von = st.pos[static_cast<std::size_t>(p)];
        const double bis = st.pos[static_cast<std::size_t>(j)];
        KranzStueck(kranz, {ersterSchrank, lauf.first + j - 1, links, TKranzEnde::Stoss, bis - von});
        ersterSchrank = lauf.first + j;
        p = j;
        links = TKranzEnde::Stoss;
    }
    KranzStueck(kranz, {ersterSchrank, lauf.last, links, lauf.rechts,
                        lauf.laenge - st.pos[static_cast<std::size_t>(p)]});
}

void DoSonderKranz(TKranzObject& kranz, std::int32_t code, std::int32_t i, TKranzEnde links,
                   TKranzEnde rechts) {
    const TKranzSchrankDaten& schrank = kranz.Schraenke.Schrank[i];
    TMorvelElement& element = ElementOf(kranz, schrank);
    std::int32_t zeile = KranzSonderZeile(kranz.Schraenke.Modellnummer, code);
    if (zeile == 0) zeile = KranzSonderZeile(element.SModellnummer(), code);
    if (zeile == 0) {
        SysLog(Sys, "UKranz.SetKranzdaten.DoSonderKranz: Kein passender SonderKranz gefunden");
        return;
    }
    const SonderRegel* regel = nullptr;
    for (const SonderRegel& r : kSonderRegeln)
        if (r.code == code) regel = &r;
    if (regel == nullptr) {
        SysLog(Sys, "UKranz.SetKranzdaten.DoSonderKranz: unbekannter Sonderkranz!");
        return;
    }
    TKranzP* teil = AddKranz(kranz.Teile, {.EndeLinks = regel->eckEnden ? EckEnde(links) : links,
                                           .EndeRechts = regel->eckEnden ? EckEnde(rechts) : rechts,
                                           .Laenge = regel->laenge,
                                           .ZubIndex = zeile,
                                           .SchrankPos = schrank.KettenPos,
                                           .Art = regel->art});
    if (teil != nullptr && regel->lampen)
        for (std::int32_t n = 1; n <= schrank.LampenAnzahl; ++n)
            LampenPosAdd(teil->LampenPositionen, schrank.LampenArtListe[n], schrank.LampenPos[n]);
    if (code != kCodeBettbruecke) return;
    if (teil != nullptr) teil->Laenge2 = regel->laenge;
    const std::int32_t breite = Tesk3DataArray[element.indexID].BreiteN();
    const std::int32_t laenge = breite == kBrueckeBreite1   ? kBrueckeLaenge1
                                : breite == kBrueckeBreite2 ? kBrueckeLaenge2
                                                            : 0;
    KranzLaufAufteilen(kranz, {i, i, TKranzEnde::Stoss, TKranzEnde::Stoss, static_cast<double>(laenge)});
}

TKranzP* AddKranz(TKranzPArray& teile, const TKranzP& teil) {
    return TeilAnhaengen(teile, teil, "UKranzP.TKranzPArray.AddKranz: Zu viele Kränze in der Kette!");
}

bool AddRuecklaeufer(TKranzPArray& teile, std::int32_t zubIndex, double laenge1, double laenge2) {
    const TKranzP paar{.EndeLinks = TKranzEnde::Keine,
                       .EndeRechts = TKranzEnde::Keine,
                       .Laenge = laenge1,
                       .Laenge2 = laenge2,
                       .ZubIndex = zubIndex,
                       .SchrankPos = 0,
                       .Art = TKranzTeilArt::Rueckspruenge};
    return TeilAnhaengen(teile, paar,
                         "UKranzP.TKranzPArray.AddRuecklaeufer: Zu viele Kränze in der Kette!") != nullptr;
}

bool AddSchrank(TKranzSchrankDatenArray& schraenke, const TKranzSchrankDaten& schrank) {
    if (schraenke.Anzahl == kMaxKranzSchraenke) {
        SysLog(Sys, "UKranzP.TKranzSchrankDatenArray.AddSchrank: Zu viele Schränke in der Kette!");
        return false;
    }
    ++schraenke.Anzahl;
    TKranzSchrankDaten& neu = schraenke.Schrank[schraenke.Anzahl];
    neu = schrank;
    neu.LampenPos.Fill(0.0);
    neu.LampenArtListe.Fill(TLampenArt::Position);
    neu.LampenAnzahl = 0;
    return true;
}

void LastSchrankAddLampen(TKranzSchrankDatenArray& schraenke, TLampenArt art, double position) {
    TKranzSchrankDaten& s = schraenke.Schrank[schraenke.Anzahl];
    if (s.LampenAnzahl == kMaxSchrankLampen) {
        SysLog(Sys, "UKranzP.TKranzSchrankDatenArray.LastSchrankAddLampen: Zu viele Lampen für den Schrank!");
        return;
    }
    ++s.LampenAnzahl;
    s.LampenPos[s.LampenAnzahl] = position;
    s.LampenArtListe[s.LampenAnzahl] = art;
}

std::int32_t KranzRuecklaeuferLaenge(std::int32_t tiefe) {
    if (tiefe == 41) return 374;
    if (tiefe == 60 || tiefe == 64) return 566;
    return 200;
}

std::int32_t KranzSchrankLaengeAnfang(const TKranzSchrankDaten& schrank) {
    return schrank.Art == TKranzSchrankArt::Eck2Tueren ? kEckLaengeAnfang : KranzSchrankLaengeEnde(schrank);
}

std::int32_t KranzSchrankLaengeEnde(const TKranzSchrankDaten& schrank) {
    switch (schrank.Art) {
        case TKranzSchrankArt::Tuerschrank:
        case TKranzSchrankArt::Seitenwand:
        case TKranzSchrankArt::Regal:
            return schrank.Breite;
        case TKranzSchrankArt::Eck2Tueren:
            return kEckLaengeEnde;
        default:
            return 0;
    }
}

}  // namespace kv
