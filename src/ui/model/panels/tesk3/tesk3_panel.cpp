// The rules of the Tesk3 panel: defaults, neighbour role, gallery walk, texts and cornice.
#include "ui/model/panels/tesk3/tesk3_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/code_set.h"
#include "base/text/text_join.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_order.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue/tesk3/tesk3_search.h"
#include "catalogue_texts.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/planning_seams.h"
#include "storage/length_format.h"
#include "ui/model/panels/article_gallery.h"

namespace kv {
namespace {

// Article codes that carry rules here.
namespace Code {
constexpr std::uint8_t Schraegschrank = 4;         // "Abgeschrägter Schrank"
constexpr std::uint8_t BrueckeMitTuermen = 12;     // "Bettenbrücke mit Türmen"
constexpr std::uint8_t BrueckeOhneTuerme = 13;     // "Bettenbrücke ohne Türme"
constexpr std::uint8_t Kofferfach = 20;            // "Kofferfach"
constexpr std::uint8_t Kopfteilblende = 21;        // "Kopfteilblende"
constexpr std::uint8_t SchraegElement = 37;        // "Abgeschrägtes Schrankelement"
constexpr std::uint8_t AusgleichsEck = 38;         // "Ausgleichs-Eckschrank 90° links"
constexpr std::uint8_t SchraegGarderobe = 43;      // "Abgeschrägtes Garderobenteil"
constexpr std::uint8_t SchraegRegal = 44;          // "Abgeschrägtes Regalteil"
constexpr std::uint8_t Schwebetuerenschrank = 47;  // "Schwebetürenschrank"
constexpr std::uint8_t Mirek = 63;                 // the default article of series 7 and 64
}  // namespace Code

// Roles (+111).
constexpr std::uint8_t kAnbauelement = 1, kStartelement = 2;
constexpr std::uint8_t kBrueckeMitBuchablage = 5, kBrueckeMitKofferfach = 6;

// End panels are passed over when Neighbour looks for the piece to the left.
bool IsEndPanel(std::uint8_t code) {
    return code >= 29 && code <= 34;
}
bool IsBed(std::uint8_t code) {  // the bed key codes 14..21
    return code >= 14 && code <= 21;
}
bool IsSloped(std::uint8_t code) {
    return code == Code::Schraegschrank || code == Code::SchraegElement || code == Code::SchraegGarderobe ||
           code == Code::SchraegRegal;
}

// The bed width a marked bridge or cabinet of a description 9..16 narrows the beds to; 0 for none.
struct BedWidth {
    // Both bounds belong to the range.
    std::uint8_t descriptionLo, descriptionHi;
    std::int16_t width;
};
// The ranges do not overlap, so a description matches at most one entry: 11 and 12 both ask for a
// bed width of 180.
constexpr BedWidth kBedWidths[] = {{9, 10, 200}, {11, 12, 180}, {13, 14, 160}, {15, 16, 140}};

// The depth codes that the second walk of a sloped piece swaps, by series group.
struct DepthSwap {
    // A pair works in both directions, so each code is written in one pair only.
    CodeSet series;
    std::array<std::pair<std::uint8_t, std::uint8_t>, 2> pairs;
};
constexpr DepthSwap kDepthSwaps[] = {
    {{{1, 3}, {47, 53}, 62, 70}, {{{1, 2}, {3, 4}}}},    // 45/64 cm, 40/59 cm
    {{{13, 15}, 17, 20, {58, 59}}, {{{3, 4}, {5, 6}}}},  // 40/59 cm, 41/60 cm
};

// The series whose candidates show sizes, door count and role (the others: Tesk3-style beds of 17 and 58).
constexpr CodeSet kFullTextSeries = {{1, 3}, 7, {13, 15}, 20, {47, 53}, 59, 62, 64, 70};

// Presence alone is not enough: a marked element of another family leaves no Tesk3 row to compare
// with.
bool MarkedTesk3(const TMarkedView& m) {
    return m.present && m.tesk3.tesk3;
}

// The neighbour the new element joins: with insertion 0 the nearest element left of the marked one that is
// not an end panel, else the marked element itself; null when none (then the role is start).
const TTesk3Nachbar* Neighbour(const TMarkedView& m, std::uint8_t insertion) {
    // The result points into the view, so it must not be used after the view is gone.
    if (insertion != 0) return &m.tesk3;
    // The links are stored from the nearest outwards, so the first hit is the closest one. The
    // article code is read only for Tesk3 neighbours; an element of another family is returned,
    // not skipped.
    for (const TTesk3Nachbar& n : m.links)
        if (!(n.tesk3 && IsEndPanel(n.row.Artikelname()))) return &n;
    return nullptr;
}

// A start position refuses rows made as add-on pieces, an add-on position refuses rows made as
// start pieces, and other executions fit both. Two articles are settled beforehand: bridges with
// towers in execution 3 or 4 are refused in either role, and the compensating corner is accepted
// in either.
bool RoleRejects(const TTesk3DataEntry& row, TTesk3Rolle role) {
    const std::uint8_t code = row.Artikelname(), ausfuehrung = row.Ausfuehrung();
    if (code == Code::BrueckeMitTuermen && (ausfuehrung == 3 || ausfuehrung == 4)) return true;
    if (code == Code::AusgleichsEck) return false;
    return (role == TTesk3Rolle::Start && ausfuehrung == kAnbauelement) ||
           (role == TTesk3Rolle::Anbau && ausfuehrung == kStartelement);
}

// Narrows beds in three steps: by the width the marked piece's description stands for, by
// execution for article codes 14..19, and by description for what remains.
bool BedRejects(const TTesk3DataEntry& row, const TMarkedView& m) {
    const TTesk3DataEntry& mr = m.tesk3.row;
    const std::uint8_t markedCode = mr.Artikelname();
    // The width rule is left out when the marked piece is itself a bed or bed part, so its
    // description sets no width.
    const bool markedIsBedPart = markedCode == 14 || markedCode == 15 || markedCode == Code::Kofferfach ||
                                 markedCode == Code::Kopfteilblende;
    // With a marked description of 12, a row of width 160 is refused and one of 180 goes on to the
    // next tests. A description outside 9..16 limits nothing.
    if (!markedIsBedPart)
        for (const BedWidth& b : kBedWidths)
            if (mr.Beschreibung() >= b.descriptionLo && mr.Beschreibung() <= b.descriptionHi &&
                row.BreiteN() != b.width)
                return true;
    const std::uint8_t code = row.Artikelname();
    // A marked element with a sub-element asks for execution 5, one without it for execution 6.
    // The answer is final for these codes, so the bridge rules below are not reached.
    if (code >= 14 && code <= 19)
        return row.Ausfuehrung() != (m.subElement ? kBrueckeMitBuchablage : kBrueckeMitKofferfach);
    if (code == Code::Kopfteilblende) return false;
    // From here on the marked bridge decides: with towers it asks for description 4. Without
    // towers its depth decides, 45 asking for 4 and 64 for 5, while other depths set no limit.
    if (markedCode == Code::BrueckeMitTuermen) return row.Beschreibung() != 4;
    if (markedCode == Code::BrueckeOhneTuerme) {
        if (m.TiefeN == 45) return row.Beschreibung() != 4;
        if (m.TiefeN == 64) return row.Beschreibung() != 5;
    }
    return false;
}

// Compares the depths of the two sides that meet, since a sloped piece can have a different depth
// at each end.
bool SlopedRejects(const TTesk3DataEntry& row, const TMarkedView& m, std::uint8_t insertion) {
    const std::uint8_t markedCode = m.tesk3.row.Artikelname();
    // A sloped cabinet beside these marked articles is accepted whatever the depths are.
    if (row.Artikelname() == Code::Schraegschrank &&
        (markedCode == Code::Schwebetuerenschrank || (markedCode >= Code::Mirek && markedCode <= 68)))
        return false;
    // With insertion 0 the row's second depth must equal the marked piece's first: a marked depth
    // of 64 accepts a row whose second depth is 64. Otherwise the marked piece's second depth must
    // equal the row's first.
    if (insertion == 0) return m.TiefeN != GetOverriddenSize(row);
    return m.Tiefe2N != row.TiefeN();
}

// All filters for one catalogue row. Switching off roleRule drops only the role test; the bed and
// slope rules still apply when a Tesk3 piece is marked.
bool Accepted(const TTesk3DataEntry& key, const TTesk3DataEntry& row, TTesk3Rolle role, bool roleRule,
              const TMarkedView& m, std::uint8_t insertion) {
    if (roleRule && RoleRejects(row, role)) return false;
    // A marked element of another family has no Tesk3 row to compare with: as with nothing marked.
    if (!MarkedTesk3(m)) return true;
    if (IsBed(key.Artikelname()) && BedRejects(row, m)) return false;
    if (IsSloped(row.Artikelname()) && SlopedRejects(row, m, insertion)) return false;
    return true;
}

std::string TextOf(const SixLanguageTable& table, std::int32_t code) {
    return CodeText(table, code);
}

}  // namespace

std::uint8_t Tesk3DefaultArticle(std::uint8_t series) {
    return series == TMRMirek || series == TMRZenta6 ? Code::Mirek : 1;
}

std::uint8_t Tesk3StartSeries(std::uint8_t series, const TSeriesAvailability& avail) {
    // Indexed directly by series, so row 0 is just a placeholder.
    static constexpr std::uint8_t kFallbacks[4][2] = {{0, 0}, {2, 3}, {1, 3}, {1, 2}};
    // The bounds are tested first, which keeps both the availability look-up and the fallback
    // index in range. Other series, and those available, come back unchanged.
    if (series < 1 || series > 3 || avail.available[series]) return series;
    // Series 2, when missing, tries 1 and then 3. If neither is available, the requested series is
    // returned after all.
    for (const std::uint8_t s : kFallbacks[series])
        if (avail.available[s]) return s;
    return series;
}

// Tells whether a piece stands in a column of its own. Tesk3NeighbourCheck then makes the new
// element a start piece.
bool Tesk3ColumnFree(const TTesk3DataEntry& row) {
    const std::uint8_t code = row.Artikelname();
    if (code == 35 || code == 36 || code == 39) return true;
    const std::uint8_t a = row.Ausfuehrung();
    const bool ownColumn = a == 3 || a == 4 || a == 7 || a == 8 || a == 10 || row.Beschreibung() == 8;
    // Bridges with towers are excluded even if execution or description would qualify: article 12
    // in execution 3 gives false.
    return ownColumn && code != Code::BrueckeMitTuermen;
}

// The add-on role has to be earned: each test that fails returns the start role, and only a
// neighbour that passes them all gives Anbau. The result depends on the height and depth codes in
// the key, so it must be worked out again when either changes.
TTesk3Rolle Tesk3NeighbourCheck(const TTesk3DataEntry& key, const TMarkedView& m, std::uint8_t insertion) {
    if (!m.present) return TTesk3Rolle::Start;
    // A cut in height, depth or plinth of the marked element rules out joining, whichever
    // neighbour would be found.
    if (m.hoehenkuerzung != 0 || m.tiefenkuerzung != 0 || m.sockelkuerzung != 0) return TTesk3Rolle::Start;
    const TTesk3Nachbar* n = Neighbour(m, insertion);
    // Before the first element, or only end panels to its left.
    if (n == nullptr) return TTesk3Rolle::Start;
    // Another family: its row is not a Tesk3 row to compare with.
    if (!n->tesk3) return TTesk3Rolle::Start;
    if (Tesk3ColumnFree(n->row)) return TTesk3Rolle::Start;
    // A piece that will not join the neighbour's chain stands at the start of its own.
    if (!KetteNimmtAuf(static_cast<TModellReihe>(m.ketteSeries), static_cast<TModellReihe>(n->series),
                       static_cast<TModellReihe>(key.Modellreihe())))
        return TTesk3Rolle::Start;
    if (n->row.HoeheCode() != key.HoeheCode()) return TTesk3Rolle::Start;
    // The neighbour's second depth is used, which is the side facing the new piece, and is turned
    // into a code because the key holds codes.
    if (Tesk3TiefeCode(n->row, n->Tiefe2N) != key.TiefeCode()) return TTesk3Rolle::Start;
    return TTesk3Rolle::Anbau;
}

// Gives the other depth code of a sloped piece, or the same code when there is no partner;
// Tesk3GalleryCandidates reads an unchanged code as no second walk.
std::uint8_t Tesk3SwappedDepthCode(std::uint8_t series, std::uint8_t code, std::uint8_t depthCode) {
    // These two articles exchange 0 and 2 in every series, so the table is not consulted.
    if (code == Code::SchraegGarderobe || code == Code::SchraegRegal) {
        if (depthCode == 0) return 2;
        if (depthCode == 2) return 0;
        return depthCode;
    }
    if (code != Code::Schraegschrank && code != Code::SchraegElement) return depthCode;
    for (const DepthSwap& swap : kDepthSwaps) {
        if (!swap.series.Contains(series)) continue;
        for (const auto& [a, b] : swap.pairs) {
            // In series 62 code 1 becomes 2 and 2 becomes 1, while 5 is in neither pair and stays
            // 5.
            if (depthCode == a) return b;
            if (depthCode == b) return a;
        }
    }
    return depthCode;
}

// Collects the rows that share the key, in table order, each with its row index and texts. It
// relies on equal rows lying next to each other, starting at the position the search returns.
std::vector<TGalerieKandidat> Tesk3GalleryWalk(const TTesk3DataEntry& key, TTesk3Rolle role, bool roleRule,
                                               const TMarkedView& marked, std::uint8_t insertion) {
    std::vector<TGalerieKandidat> out;
    const std::int32_t count = Tesk3DataArray.Count();
    // Row numbers count from 1, so the last row has the index count and the bound is inclusive.
    for (std::int32_t i = FindTesk3ArtikelPos(key); i <= count; ++i) {
        const TTesk3DataEntry& row = Tesk3DataArray[i];
        // The first row with another key ends the group. A refused row below is merely skipped,
        // because later rows of the group may still fit.
        if (Tesk3KeyCompare(row, key) != kCompareEqual) break;
        if (!Accepted(key, row, role, roleRule, marked, insertion)) continue;
        auto lines = Tesk3GalleryTexts(row);
        out.push_back({i, std::move(lines[0]), std::move(lines[1]), std::move(lines[2])});
    }
    return out;
}

// Walks the key and, for sloped pieces, the key with the partner depth. The first attempt respects
// the start or add-on role; if it finds nothing, the role rule is dropped so that the gallery can
// still offer rows of the wrong role.
std::vector<TGalerieKandidat> Tesk3GalleryCandidates(const TTesk3DataEntry& key, const TMarkedView& marked,
                                                     std::uint8_t insertion) {
    std::vector<TGalerieKandidat> out;
    for (int attempt = 1; attempt <= 3 && out.empty(); ++attempt) {
        const bool roleRule = attempt == 1;
        // A fresh copy for each attempt, because the depth code is exchanged further down and the
        // next attempt must begin with the original one.
        TTesk3DataEntry k = key;
        out = Tesk3GalleryWalk(k, Tesk3NeighbourCheck(k, marked, insertion), roleRule, marked, insertion);
        const std::uint8_t swapped = Tesk3SwappedDepthCode(k.Modellreihe(), k.Artikelname(), k.TiefeCode());
        // A depth code without a partner would list the same rows twice.
        if (swapped == k.TiefeCode()) continue;
        k.SetTiefeCode(swapped);
        // The role is determined again, since the neighbour check compares depth codes: a piece
        // that starts a chain at one depth may be an add-on at the other.
        std::vector<TGalerieKandidat> second =
            Tesk3GalleryWalk(k, Tesk3NeighbourCheck(k, marked, insertion), roleRule, marked, insertion);
        out.insert(out.end(), std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()));
    }
    return out;
}

// Two layouts, chosen by series. The full one gives size, then door count with role, then
// description, front and drawers; the short one gives a size line and one line of details and
// leaves the third empty.
std::array<std::string, 3> Tesk3GalleryTexts(const TTesk3DataEntry& row) {
    // This and the next two texts serve the short layout, where a code of 0 adds no text. The full
    // layout looks the codes up directly, including 0.
    const std::string tueren =
        row.TuerenAnzahl() != 0 ? TextOf(kTesk3TuerenAnzahlen, row.TuerenAnzahl()) : "";
    const std::string beschreibung =
        row.Beschreibung() != 0 ? TextOf(kTesk3Beschreibungen, row.Beschreibung()) : "";
    const std::string schubkasten =
        row.Schubkasten() != 0 ? TextOf(kTesk3SchubkastenArten, row.Schubkasten()) : "";
    if (kFullTextSeries.Contains(row.Modellreihe()))
        return {
            std::to_string(row.BreiteN()) + "x" + std::to_string(row.TiefeN()) + "x" +
                std::to_string(row.HoeheN()) + " cm",
            JoinPresent({TextOf(kTesk3TuerenAnzahlen, row.TuerenAnzahl()),
                         TextOf(kElementPositionen, row.Ausfuehrung())},
                        ";"),
            JoinPresent({TextOf(kTesk3Beschreibungen, row.Beschreibung()), TextOf(kFrontNamen, row.Front()),
                         TextOf(kTesk3SchubkastenArten, row.Schubkasten())},
                        ";")};
    // Beds show two measures, such as "180x200 cm"; other pieces show the width followed by the
    // short form of their execution.
    std::string line1 =
        IsBed(row.Artikelname())
            ? std::to_string(row.BreiteN()) + "x" + std::to_string(row.BreiteN2()) + " cm"
            : std::to_string(row.BreiteN()) + " cm;" + Tesk3TypKuerzel(row.Ausfuehrung(), true);
    return {std::move(line1), JoinPresent({tueren, beschreibung, schubkasten}, "; "), std::string()};
}

// ---- Cornice -------------------------------------------------------------------------------------------

std::string Tesk3KranzCaption(std::int32_t tag) {
    // The tag carries two facts: negative means no cornice, 0 and above a cornice of that kind. A
    // tag of 3 gives the third menu text followed by " (3)".
    if (tag < 0) return CodeText(kKranzMenu, 0);
    if (tag == 0) return CodeText(kKranzMenu, 1);
    return CodeText(kKranzMenu, 2) + " (" + std::to_string(tag) + ")";
}

void Tesk3KranzApply(std::int32_t tag) {
    const TElement first = MarkedListFirst();
    // A zero in either field means there is no chain to work on, so nothing is changed or rebuilt.
    if (first.Koje == 0 || first.Kette == 0) return;
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    TKette& kette = koje.Ketten[first.Kette];
    if (kette.used) {
        const bool hatKranz = tag >= 0;
        // Every negative tag is stored as kind 0, so two ways of saying "none" do not count as a
        // change.
        const std::int32_t art = hatKranz ? tag : 0;
        if (kette.hatKranz != hatKranz || kette.kranzArt != art) {
            // Both fields are set before the update is called, so it runs on a chain that already
            // has the new values.
            kette.hatKranz = hatKranz;
            kette.kranzArt = art;
            PlanningSeams().KranzUpdate(kette.Kranz);
        }
    }
    // The meshes are rebuilt even if the cornice stayed as it was.
    KojeBuildMeshes(koje);
}

// An empty optional says that no marked element stands in a chain, which is separate from whatever
// the chain reports about its cornice.
std::optional<std::int32_t> Tesk3MarkedChainKranz() {
    const TElement first = MarkedListFirst();
    if (first.Koje == 0 || first.Kette == 0) return std::nullopt;
    return KetteGetKranz(Kojen.Koje[Kojen.Aktuell].Ketten[first.Kette]);
}

// ---- The view of the first marked element ------------------------------------------------------------

namespace {

TTesk3Nachbar NachbarOf(TMorvelElement& e) {
    TTesk3Nachbar n;
    n.series = e.Modellreihe;
    // Both conditions are needed before the index is used: the series must belong to the Tesk3
    // table and the table must have that row. Otherwise row keeps its default content and tesk3
    // tells readers not to use it.
    n.tesk3 = GalerieTabelleOf(n.series) == TGalerieTabelle::Tesk3 && Tesk3DataArray.HasRow(e.indexID);
    if (n.tesk3) n.row = Tesk3DataArray[e.indexID];
    n.Tiefe2N = e.Tiefe2N();
    return n;
}

}  // namespace

// Fills the view from the live plan. The flags present and count and the series are not set here,
// and neighbours are appended to links, so the caller should pass a view whose links are empty.
void FillTesk3MarkedView(TMarkedView& view) {
    TMorvelElement* first = MarkedListFirstObject();
    // With nothing marked the view stays exactly as it was passed in.
    if (first == nullptr) return;
    view.tesk3 = NachbarOf(*first);
    view.TiefeN = first->TiefeN();
    view.Tiefe2N = first->Tiefe2N();
    view.hoehenkuerzung = first->hoehenkuerzung();
    view.tiefenkuerzung = first->tiefenkuerzung;
    view.sockelkuerzung = first->sockelkuerzung;
    // All type bits are set, so a sub-element of any type counts. BedRejects uses the answer to
    // choose between the two bed executions.
    TArtikelTypSet any;
    any.set();
    view.subElement = first->FindNextSubElement(0, any) != 0;
    const TElement ref = MarkedListFirst();
    const TKette& kette = Kojen.Koje[ref.Koje].Ketten[ref.Kette];
    view.ketteSeries = kette.Modellreihe;
    // Walks left from the slot before the marked element, nearest first, as Neighbour expects.
    // Position 4 of 6 visits 3, 2, 1. A position beyond the end is cut back: 9 of 6 gives min(9,
    // 7) - 1 = 6. Empty slots are passed over.
    for (std::int32_t p = std::min<std::int32_t>(ref.Pos, kette.ElementCount + 1) - 1; p >= 1; --p)
        if (TMorvelElement* left = kette.Elements[p].get()) view.links.push_back(NachbarOf(*left));
}

// Builds the view as if the given row were marked with no other element around it. No neighbours
// are added to links, so with insertion 0 the check finds none and returns the start role.
TMarkedView MarkedViewOfTesk3Row(std::int32_t tesk3Row) {
    TMarkedView view;
    view.count = 1;
    view.present = true;
    view.tesk3.row = Tesk3DataArray[tesk3Row];
    view.tesk3.series = view.tesk3.row.Modellreihe();
    view.tesk3.tesk3 = GalerieTabelleOf(view.tesk3.series) == TGalerieTabelle::Tesk3;
    view.series = view.tesk3.series;
    view.ketteSeries = view.tesk3.series;  // placed alone, it opens a chain of its series
    view.TiefeN = view.tesk3.row.TiefeN();
    view.Tiefe2N = GetOverriddenSize(view.tesk3.row);
    // A second depth of 0 means the piece has the same depth at both ends, so the first depth is
    // used. The neighbour entry gets the corrected value, because the depth comparison reads it
    // from there.
    if (view.Tiefe2N == 0) view.Tiefe2N = view.TiefeN;
    view.tesk3.Tiefe2N = view.Tiefe2N;
    return view;
}

}  // namespace kv
