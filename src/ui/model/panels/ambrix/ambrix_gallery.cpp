// The rules of the Ambrix panel: default kind, lists, the per-kind gallery table and its texts.
#include "ui/model/panels/ambrix/ambrix_gallery.h"

#include <functional>
#include <utility>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/search/picker_queries.h"
#include "catalogue_texts.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/articles/article_lines.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"

namespace kv {
namespace {

// Kinds that carry rules (element-type names of the general table).
namespace Kind {
constexpr std::uint8_t Drehtuere = 8;              // "Drehtüre"
constexpr std::uint8_t Drehtuerenpaar = 9;         // "Drehtürenpaar"
constexpr std::uint8_t Schiebetuer = 10;           // "Schiebetür"
constexpr std::uint8_t Korpus = 68;                // "Korpus"
constexpr std::uint8_t KonsoleKommode = 114;       // "Konsole/Kommode"
constexpr std::uint8_t GriffDrehtuer = 116;        // "Griff Drehtür"
constexpr std::uint8_t GriffstangeDrehtuer = 117;  // "Griffstange Drehtür"
constexpr std::uint8_t GriffKommode = 124;         // "Griff Kommode"
constexpr std::uint8_t GriffSchubkasten = 126;     // "Griff Schubkasten"
}  // namespace Kind

// The model code of the carcass sub-kind without sliding doors of its own, and of the dummy handles.
constexpr std::int32_t kModell267 = 267;
constexpr std::int32_t kAttrappe = 246;
// Sliding doors are offered in this width only; the handle strips in this one.
constexpr std::int16_t kSchiebetuerBreite = 100;
constexpr std::int16_t kGriffleisteBreite = 250;

// ---- The per-kind table of the series 65 and 71 --------------------------------------------------------

enum class Weg : std::uint8_t {
    Tuer,         // front key, its first row's height; walk on front and kind
    Korpus,       // height key; walk on height, carcass colour, kind; the sub-kind rule
    Griffe,       // the model-0 rows of the first handle kind, then the chosen kind without dummies
    Griffleiste,  // series 71's strips at the carrying carcass's height and colour
    Alle,         // every row of the kind
};
struct Zeile {
    CodeSet kinds;  // the last row, empty: every other kind
    Weg weg;
};
constexpr Zeile kReihe65und71[] = {
    {{Kind::Drehtuere, Kind::Schiebetuer}, Weg::Tuer},
    {{Kind::Korpus}, Weg::Korpus},
    {{Kind::GriffDrehtuer, Kind::GriffstangeDrehtuer, Kind::GriffSchubkasten}, Weg::Griffe},
    {{kAmbrixGriffleiste}, Weg::Griffleiste},
    {{}, Weg::Alle},
};
constexpr Zeile kReihe72[] = {
    {{Kind::KonsoleKommode}, Weg::Korpus},
    {{Kind::GriffKommode}, Weg::Griffe},
    {{}, Weg::Alle},
};

Weg WegOf(std::uint8_t series, std::uint8_t kind) {
    for (const Zeile& z :
         series == 72 ? std::span<const Zeile>(kReihe72) : std::span<const Zeile>(kReihe65und71))
        if (z.kinds.Contains(kind)) return z.weg;
    return Weg::Alle;
}

// ---- Texts -------------------------------------------------------------------------------------------

std::string D(std::initializer_list<std::int32_t> values) {
    std::string text;
    for (const std::int32_t v : values) text += (text.empty() ? "" : "x") + std::to_string(v);
    return text + " cm";
}
std::string KindName(const TDataElementArrayEntry& r) {
    return CodeText(kElementArten, r.Artikelname());
}
std::string Beschreibung(const TDataElementArrayEntry& r) {
    return r.Beschreibung() != 0 ? CodeText(kBeschreibungen, r.Beschreibung()) : std::string();
}
std::string Schubkaesten(const TDataElementArrayEntry& r) {
    return r.Schubkasten() != 0 ? "; " + CodeText(kSchubkastenAnzahlen, r.Schubkasten()) : std::string();
}
std::string Farbe(std::uint8_t code) {
    return CodeText(kFarbNamen, code);
}

using Texte = std::array<std::string, 3>;

// Carcasses, consoles, handles and the other kinds.
Texte KorpusTexte(const TDataElementArrayEntry& r) {
    return {KindName(r), Beschreibung(r), D({r.BreiteN(), r.HoeheN(), r.TiefeN()}) + Schubkaesten(r)};
}
Texte TuerTexte(const TDataElementArrayEntry& r) {
    const std::string line3 = r.Artikelname() == Kind::Schiebetuer
                                  ? Schubkaesten(r)
                                  : std::to_string(r.BreiteN()) + " cm" + Schubkaesten(r);
    return {KindName(r), Farbe(r.Farbe()) + "; " + Beschreibung(r), line3};
}
Texte GriffleisteTexte(std::uint8_t series, const TDataElementArrayEntry& r) {
    std::string line2 =
        series == 65 ? D({r.BreiteN(), r.HoeheN()}) : (r.Farbe() != 0 ? Farbe(r.Farbe()) : std::string());
    std::string line3 = r.Aussenfarbe() != 0
                            ? LabelText(ArtikelLabel::FarbeKorpus) + "; " + Farbe(r.Aussenfarbe())
                            : std::string();
    return {KindName(r), std::move(line2), std::move(line3)};
}

// ---- Walks -------------------------------------------------------------------------------------------

using Passt = std::function<bool(const TDataElementArrayEntry&)>;
using TexteVon = std::function<Texte(const TDataElementArrayEntry&)>;

// The rows from `first` on while `gleich` holds, each added when it passes.
void Walk(std::int32_t first, const Passt& gleich, const Passt& passt, const TexteVon& texte,
          std::vector<TGalerieKandidat>& out) {
    for (std::int32_t i = first; DataElementArray.HasRow(i); ++i) {
        const TDataElementArrayEntry& row = DataElementArray[i];
        if (!gleich(row)) break;
        if (!passt(row)) continue;
        auto [a, b, c] = texte(row);
        out.push_back({i, std::move(a), std::move(b), std::move(c)});
    }
}

TDataElementArrayEntry SerieArt(std::uint8_t series, std::uint8_t kind) {
    TDataElementArrayEntry key;
    key.SetModellreihe(series);
    key.SetArtikelname(kind);
    return key;
}

// Every row of a kind from the first of the series. Every walk also stops at the end of the series: a
// series without rows of the key must not list the next series' rows.
void WalkKind(std::uint8_t series, std::uint8_t kind, const Passt& passt,
              std::vector<TGalerieKandidat>& out) {
    Walk(
        ArtikelTabelleFindSerieArt(SerieArt(series, kind)),
        [series, kind](const TDataElementArrayEntry& r) {
            return r.Modellreihe() == series && r.Artikelname() == kind;
        },
        passt, KorpusTexte, out);
}

bool Immer(const TDataElementArrayEntry&) {
    return true;
}

}  // namespace

std::optional<std::uint8_t> AmbrixDefaultKind(std::uint8_t series) {
    for (const std::uint8_t kind : {Kind::Korpus, Kind::Drehtuere, Kind::KonsoleKommode})
        if (IsAvailableInAnyGroup(series, kind)) return kind;
    return std::nullopt;
}

TAmbrixListen AmbrixListenFor(std::uint8_t kind) {
    if (kind == Kind::Drehtuere || kind == Kind::Drehtuerenpaar || kind == Kind::Schiebetuer)
        return TAmbrixListen::Front;
    if (kind == Kind::Korpus || kind == Kind::KonsoleKommode) return TAmbrixListen::FarbeHoehe;
    return TAmbrixListen::Keine;
}

TAmbrixUnterart AmbrixUnterart(std::uint8_t series, std::uint8_t kind, const TDataElementArrayEntry& m) {
    const bool eigener = m.Modellreihe() == series && m.Artikelname() == kind;
    if (!eigener) return {2, false};
    if (m.Ausfuehrung() == 2 && m.Beschreibung() == kModell267) return {2, true};
    return {1, false};
}

bool AmbrixUnterartPasst(const TDataElementArrayEntry& row, TAmbrixUnterart u) {
    if (row.Beschreibung() == kModell267) return !u.ohne267;
    return row.Ausfuehrung() == u.V;
}

std::vector<TGalerieKandidat> AmbrixGalleryCandidates(const TAmbrixSchluessel& key,
                                                      const TMarkedView& marked) {
    const std::uint8_t series = key.series, kind = key.kind;
    // The marked carcass: the first marked element's article when it is of the series.
    const TDataElementArrayEntry markedKorpus =
        marked.present && marked.series == series ? marked.row : TDataElementArrayEntry{};
    std::vector<TGalerieKandidat> out;
    switch (WegOf(series, kind)) {
        case Weg::Tuer: {
            const std::int32_t first = ArtikelTabelleFindSKF(key.front);
            if (!DataElementArray.HasRow(first)) break;
            const std::int16_t h = DataElementArray[first].HoeheN();
            const TDataElementArrayEntry& k = key.front;
            Walk(
                first,
                [&k](const TDataElementArrayEntry& r) {
                    return r.Front() == k.Front() && r.Artikelname() == k.Artikelname() &&
                           r.Modellreihe() == k.Modellreihe();
                },
                [h, kind](const TDataElementArrayEntry& r) {
                    return r.HoeheN() == h &&
                           (kind != Kind::Schiebetuer || r.BreiteN() == kSchiebetuerBreite);
                },
                TuerTexte, out);
            break;
        }
        case Weg::Korpus: {
            const TDataElementArrayEntry& k = key.hoehe;
            // Series 72 narrows its consoles only beside a marked console of its own.
            const bool regel = series != 72 || (markedKorpus.Modellreihe() == 72 &&
                                                markedKorpus.Artikelname() == Kind::KonsoleKommode);
            const TAmbrixUnterart u = AmbrixUnterart(series, kind, markedKorpus);
            Walk(
                ArtikelTabelleFindSerieArtKey(k),
                [&k](const TDataElementArrayEntry& r) {
                    return r.HoeheN() == k.HoeheN() && r.Aussenfarbe() == k.Aussenfarbe() &&
                           r.Artikelname() == k.Artikelname() && r.Modellreihe() == k.Modellreihe();
                },
                [regel, u](const TDataElementArrayEntry& r) { return !regel || AmbrixUnterartPasst(r, u); },
                KorpusTexte, out);
            break;
        }
        case Weg::Griffe: {
            const std::uint8_t ersteArt = series == 72 ? Kind::GriffKommode : Kind::GriffDrehtuer;
            WalkKind(
                series, ersteArt, [](const TDataElementArrayEntry& r) { return r.Beschreibung() == 0; }, out);
            // The model-0 rows of the first walk's own kind are listed once.
            WalkKind(
                series, kind,
                [kind, ersteArt](const TDataElementArrayEntry& r) {
                    return r.Beschreibung() != kAttrappe && !(kind == ersteArt && r.Beschreibung() == 0);
                },
                out);
            break;
        }
        case Weg::Griffleiste: {
            // The carcass that carries the sliding doors of the one marked element of the series.
            const bool korpus = marked.present && marked.series == series && marked.korpusPresent;
            const std::int16_t c = korpus ? marked.korpus.HoeheN() : 0;
            const std::uint8_t farbe = korpus ? marked.korpus.Aussenfarbe() : 0;
            // The strips are series 71's, for series 65 too.
            Walk(
                ArtikelTabelleFindSerieArt(SerieArt(71, kAmbrixGriffleiste)),
                [](const TDataElementArrayEntry& r) { return r.Artikelname() == kAmbrixGriffleiste; },
                [c, farbe](const TDataElementArrayEntry& r) {
                    return r.BreiteN() == kGriffleisteBreite && r.HoeheN() == c &&
                           (farbe == 0 || r.Aussenfarbe() == farbe);
                },
                [series](const TDataElementArrayEntry& r) { return GriffleisteTexte(series, r); }, out);
            break;
        }
        case Weg::Alle:
            WalkKind(series, kind, Immer, out);
            break;
    }
    return out;
}

// ---- Marked view -------------------------------------------------------------------------------------

void FillAmbrixMarkedView(TMarkedView& view) {
    if (!view.present || !IsAmbrixReihe(view.series)) return;
    const TElement info = GetAmbrixKorpusInfo(MarkedListFirst());
    if (info.Pos == 0) return;
    const TMorvelElement* korpus = GetElementObjectOrNull(info);
    if (korpus == nullptr || !DataElementArray.HasRow(korpus->indexID)) return;
    view.korpusPresent = true;
    view.korpus = DataElementArray[korpus->indexID];
}

TMarkedView MarkedViewOfAmbrixRow(std::int32_t generalRow, std::int32_t korpusRow) {
    TMarkedView view = MarkedViewOfRow(generalRow);
    if (korpusRow != 0) {
        view.korpusPresent = true;
        view.korpus = DataElementArray[korpusRow];
    }
    return view;
}

}  // namespace kv
