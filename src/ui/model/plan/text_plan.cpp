// The text plan window's rules: caret-line information, the check and building passes, the export.
#include "ui/model/plan/text_plan.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/code_set.h"
#include "base/sys.h"
#include "base/text_encoding.h"
#include "base/write_failure.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue_texts.h"
#include "elements/articles/article_finder.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "elements/general/tolva2_zub_fit.h"
#include "elements/tesk3/tesk3_sonder.h"
#include "elements/tesk3/tesk3_zub_fit.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/new_plan.h"
#include "planning/planning_hooks.h"
#include "planning/room/room_fit.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/message_box.h"
#include "storage/database.h"
#include "storage/options.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/plan/plan_commands.h"
#include "ui/model/plan/toolbar_commands.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// Lines of the message area are separated as the window's memo separates them.
constexpr std::string_view kZeilenTrenner = "\n\r";

// The room every text plan is built in, mm.
constexpr std::int32_t kRaumBreite = 9000;
constexpr std::int32_t kRaumTiefe = 6500;
constexpr std::int32_t kRaumHoehe = 3500;

// Series sets of the rules below.
using Reihen = CodeSet;

// The Tesk3-family series whose special manufactures the text may name.
constexpr Reihen kSonderReihen = {1, 2, 3, 13, 14, 15, 17, 20, 47, 48, 49, 50, 51, 52, 53, 58, 59, 62, 70};
// Tesk3 accessory lines: the Tesk3 series judge them by their own rule, these refuse them.
constexpr Reihen kTesk3ZubRegel = {1, 2, 3};
constexpr Reihen kTesk3ZubNie = {4, 5, 6, 16, 18, 19, 54, 55, 57, 60};
// Accessory master rows: refused, judged by the Olvena or the Tolva2 rule, or looked up in the allowed
// list of the current Tesk3 article.
constexpr Reihen kMasterNie = {0, 1, 2, 3, 5, 78};
constexpr Reihen kMasterTolva2 = {6, 19, 54, 60};
constexpr Reihen kMasterTesk3Liste = {7, 13, 14, 15, 17, 20, 47, 48, 49, 50, 51, 52, 53, 58, 59, 62, 64, 70};
// The building pass: accessories go nowhere on these, straight into the list on these, and through the
// allowed list of the general table (else the Tesk3 table) on these.
constexpr Reihen kBauZubNichts = {0, 5, 16, 18, 57, 78};
constexpr Reihen kBauZubDirekt = {1, 2, 3, 4, 6, 19, 54, 60};
constexpr Reihen kBauAllgemeineListe = {8,  9,  10, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                        32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 56,
                                        61, 63, 65, 66, 67, 68, 69, 71, 72, 73, 74, 75, 76, 77};

// A line as the finder reads it.
struct Zeile {
    std::uint8_t status = kArticelStatusEmpty;
    TArticelFinderResult r;
    bool Element() const { return status == kArticelStatusFound && r.Modellreihe != 0; }
    bool Zubehoer() const {
        return status == kArticelStatusFound && r.Modellreihe == 0 &&
               (r.Kind == kArticelKindTesk3Zubehoer || r.Kind == kArticelKindZubehoer);
    }
    bool Sonder() const {
        return status == kArticelStatusFound && r.Modellreihe == 0 && r.Kind == kArticelKindSonder;
    }
};

Zeile MitKontext(const std::string& line) {
    Zeile z;
    ArticelFinderFindWithContext(ArticelFinder, line, z.status, z.r);
    return z;
}

int Reihe(const TArticelFinderResult& r) {
    return static_cast<int>(r.Modellreihe);
}

TIndexPoolList ListeOf(const TTesk3DataEntry& row) {
    return {row.ZubListeStart(), row.ZubListeCount()};
}
TIndexPoolList ListeOf(const TDataElementArrayEntry& row) {
    return {row.ZubListeStart(), row.ZubListeCount()};
}

// The master row with these numbers that the allowed list contains, searched from the last row down
// (with `nurOhneReihe` only rows of series byte 0); 0 when there is none.
std::int32_t MasterZeileInListe(std::string_view model, std::string_view artikel, const TIndexPoolList& liste,
                                bool nurOhneReihe) {
    for (std::int32_t i = DataZubArray.Count(); i >= 1; --i) {
        const TDataZubArrayEntry& row = DataZubArray[i];
        if (row.Modellnummer() != model || row.Artikelnummer() != artikel) continue;
        if (nurOhneReihe && row.Modellreihe() != 0) continue;
        if (IndexPoolContains(liste, static_cast<std::uint16_t>(i))) return i;
    }
    return 0;
}

// The master row with these numbers, searched from the last row down; 0 when none.
std::int32_t MasterZeile(std::string_view model, std::string_view artikel) {
    for (std::int32_t i = DataZubArray.Count(); i >= 1; --i)
        if (DataZubArray[i].Modellnummer() == model && DataZubArray[i].Artikelnummer() == artikel) return i;
    return 0;
}

// The element a line stands after: its series, its article row and the table the row lies in (a series'
// rules read the row only where it lies in that series' own table).
struct Aktuell {
    int reihe = 0;
    std::int32_t artikel = 0;
    TArticelFinderTabelle tabelle = TArticelFinderTabelle::None;
    bool In(TArticelFinderTabelle t) const { return tabelle == t; }
};

// "Weiter?" after an accessory that does not fit: true to go on.
bool TrotzdemWeiter(const TArticelFinderResult& r) {
    const std::string caption =
        Cp1252ToUtf8(ArticelFinderModellnummer(r)) + " " + Cp1252ToUtf8(ArticelFinderArtikelnummer(r));
    const std::string text =
        ParsewinText(TParsewinText::ZubehoerPasstNicht) + ". " + ParsewinText(TParsewinText::Weiter) + "?";
    return platform::ShowMessage(caption, text, platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}

// A master-row line after the current element: true when it may stay.
bool MasterZeilePasst(const Aktuell& a, const TArticelFinderResult& r) {
    using T = TArticelFinderTabelle;
    if (kMasterNie.Contains(a.reihe)) return false;
    if (a.reihe == 4) return a.In(T::Olvena) && OlvenaZubehoerPasstZuArtikel(a.artikel, r.Index);
    if (kMasterTolva2.Contains(a.reihe)) return a.In(T::Tolva2) && ZubehoerPasstZuArtikel(a.artikel, r.Index);
    const std::string model = ArticelFinderModellnummer(r);
    const std::string artikel = ArticelFinderArtikelnummer(r);
    std::int32_t gefunden = 0;
    if (kMasterTesk3Liste.Contains(a.reihe) && a.In(T::Tesk3Artikel))
        gefunden = MasterZeileInListe(model, artikel, ListeOf(Tesk3DataArray[a.artikel]), false);
    else if (!kMasterTesk3Liste.Contains(a.reihe) && a.In(T::DataElement))
        gefunden = MasterZeileInListe(model, artikel, ListeOf(DataElementArray[a.artikel]), true);
    return gefunden != 0 || TrotzdemWeiter(r);
}

// An accessory line after the current element: true when it may stay.
bool ZubehoerPasst(const Aktuell& a, const TArticelFinderResult& r) {
    if (r.Kind == kArticelKindZubehoer) return MasterZeilePasst(a, r);
    if (kTesk3ZubRegel.Contains(a.reihe))
        return (a.In(TArticelFinderTabelle::Tesk3Artikel) &&
                Tesk3ZubehoerPasstZuArtikel(a.artikel, r.Index)) ||
               TrotzdemWeiter(r);
    if (kTesk3ZubNie.Contains(a.reihe)) return false;
    // Any other series takes the Tesk3 accessory as the master row of the same numbers.
    TArticelFinderResult master = r;
    master.Kind = kArticelKindZubehoer;
    master.Index = MasterZeile(ArticelFinderModellnummer(r), ArticelFinderArtikelnummer(r));
    master.Tabelle = TArticelFinderTabelle::DataZub;
    return master.Index != 0 && MasterZeilePasst(a, master);
}

// A special-manufacture line after the current element: empty when it may stay, else the message.
std::optional<std::string> SonderFehler(const Aktuell& a, const TArticelFinderResult& r) {
    const auto nichtVorgesehen = ParsewinText(TParsewinText::SonderNichtVorgesehen);
    if (!kSonderReihen.Contains(a.reihe) || !a.In(TArticelFinderTabelle::Tesk3Artikel))
        return nichtVorgesehen;
    const TTesk3DataEntry& row = Tesk3DataArray[a.artikel];
    if (!Tesk3SonderErlaubt(row).test(static_cast<std::size_t>(r.Index))) return nichtVorgesehen;
    // The reduction the value asks for, in mm, must be the one the article allows.
    const auto passt = [&](std::int32_t nennmass,
                           std::int32_t (*limit)(const TTesk3DataEntry&, std::int32_t, int)) {
        const std::int64_t kuerzung = (std::int64_t{nennmass} - r.Value) * 10;
        if (kuerzung < 0 || kuerzung > INT32_MAX) return false;
        const auto mm = static_cast<std::int32_t>(kuerzung);
        return limit(row, mm, r.Index) == mm;
    };
    bool ok = true;
    switch (r.Category) {
        case 1:
            ok = passt(row.BreiteN(), LimitBreitenkuerzung);
            break;
        case 2:
            ok = passt(row.HoeheN(), LimitHoehenkuerzung);
            break;
        case 3:
            ok = passt(row.TiefeN(), LimitTiefenkuerzung);
            break;
        case 4:
            ok = r.Value == LimitSockelkuerzung(r.Value);
            break;
        default:
            break;
    }
    if (!ok) return ParsewinText(TParsewinText::SonderGroesse);
    return std::nullopt;
}

TTextPlanErgebnis Fehlschlag(std::int32_t zeile, std::string meldung) {
    return {.ok = false, .failed = zeile, .meldung = std::move(meldung)};
}

// The check pass: the first line that fails, or a passed result.
TTextPlanErgebnis Pruefen(const std::vector<std::string>& lines) {
    ArticelFinderReset(ArticelFinder);
    Aktuell a;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto n = static_cast<std::int32_t>(i);
        const Zeile z = MitKontext(lines[i]);
        if (z.status == kArticelStatusEmpty) {
            a = {};
            continue;
        }
        if (z.status != kArticelStatusFound) return Fehlschlag(n, StatusText(z.status));
        if (z.Element()) {
            // The planner's own walls stay outside; every other element (the Palvo family too, as the
            // building pass attaches the accessories below to it) is the one the next lines follow.
            if (Reihe(z.r) != 78) a = {Reihe(z.r), z.r.Index, z.r.Tabelle};
        } else if (z.Zubehoer()) {
            if (!ZubehoerPasst(a, z.r)) return Fehlschlag(n, ParsewinText(TParsewinText::ZubehoerPasstNicht));
        } else if (z.Sonder()) {
            if (auto fehler = SonderFehler(a, z.r)) return Fehlschlag(n, std::move(*fehler));
        }
    }
    return {};
}

// The insertion option and the marked list are the user's again however the building pass ends.
class BauRahmen {
public:
    BauRahmen() : insertion_(Option.INSERTION) { Option.INSERTION = 1; }
    ~BauRahmen() {
        Option.INSERTION = insertion_;
        MarkedListClear();
    }
    BauRahmen(const BauRahmen&) = delete;
    BauRahmen& operator=(const BauRahmen&) = delete;

private:
    std::uint8_t insertion_;
};

void StartTextPlan() {
    NewPlan(true);
    TRaum& raum = Kojen.Koje[Kojen.Aktuell].Raum;
    raum.WIDTH = kRaumBreite;
    raum.DEPTH = kRaumTiefe;
    raum.HEIGHT = kRaumHoehe;
    PlanningHooks().BuildRoomMeshes(Kojen.Aktuell);
    UiHooks().rc3Click();
    ElementsHooks().UpdateSpins();
}

// Attaches an accessory line to the element placed last.
void ZubehoerAnhaengen(TMorvelElement& e, const TArticelFinderResult& r) {
    const int reihe = static_cast<int>(e.Modellreihe);
    if (kBauZubNichts.Contains(reihe)) return;
    if (kBauZubDirekt.Contains(reihe)) {
        e.theZubehoer->AddZub(r.Index, r.Quantity, e.Modellreihe);
        return;
    }
    const std::string model = ArticelFinderModellnummer(r);
    const std::string artikel = ArticelFinderArtikelnummer(r);
    const std::int32_t zeile =
        kBauAllgemeineListe.Contains(reihe)
            ? MasterZeileInListe(model, artikel, ListeOf(DataElementArray[e.indexID]), false)
            : MasterZeileInListe(model, artikel, ListeOf(Tesk3DataArray[e.indexID]), false);
    if (zeile == 0) {
        // Confirmed by the user but named by no row of the element's list: an entry without a row would
        // name nothing, so none is made.
        SysLog(Sys, "UParsewin, TParsewin.ProcessTextPlan: kein Zubehoer " + Cp1252ToUtf8(model) + " " +
                        Cp1252ToUtf8(artikel) + " fuer Artikel " + Cp1252ToUtf8(e.SArtikelnummer()));
        return;
    }
    e.theZubehoer->AddZub(zeile, r.Quantity, e.Modellreihe);
}

// A special-manufacture line on the element placed last; the value is in cm (the plinth's in mm).
void SonderAnwenden(TMorvelElement& e, const TArticelFinderResult& r) {
    std::string meldung;
    TKettenFehlerSet fehler;
    const std::int32_t mm =
        static_cast<std::int32_t>(std::int64_t{r.Value} * 10 > INT32_MAX ? 0 : r.Value * 10);
    switch (r.Category) {
        case 1:
            e.BreitekuerzenAuf(mm, meldung);
            break;
        case 2:
            e.HoehekuerzenAuf(mm, fehler);
            break;
        case 3:
            e.TiefekuerzenAuf(mm, meldung);
            break;
        case 4:
            e.Sockelkuerzen(r.Value, meldung);
            break;
        default:
            break;
    }
}

// The lines placed and attached, inside the pass's frame; false when a placement gave nothing.
bool Platzieren(TKoje& koje, const std::vector<std::string>& lines) {
    BauRahmen rahmen;
    ArticelFinderReset(ArticelFinder);
    TElement zuletzt;
    for (const std::string& line : lines) {
        const Zeile z = MitKontext(line);
        if (z.status == kArticelStatusEmpty) {
            MarkedListClear();
            continue;
        }
        if (z.status != kArticelStatusFound) continue;
        if (z.Element()) {
            if (Reihe(z.r) == 78) continue;
            for (std::int32_t k = 0; k < z.r.Quantity; ++k) {
                TElement neu;
                KojeNewElement(koje,
                               {.reihe = z.r.Modellreihe,
                                .katalogIndex = z.r.Index,
                                .einfuegen = 1,
                                .kranzWahl = SeriesPanels().tesk3.kranzTag,
                                .waZulassen = WAZulassen,
                                .zahl = z.r.Value},
                               neu);
                if (ElementIsEmpty(neu)) return false;
                MarkedListSet(neu);
                zuletzt = neu;
            }
            continue;
        }
        TMorvelElement* e = ElementIsEmpty(zuletzt) ? nullptr : GetElementObject(zuletzt);
        if (e == nullptr) continue;
        if (z.Zubehoer()) ZubehoerAnhaengen(*e, z.r);
        if (z.Sonder()) SonderAnwenden(*e, z.r);
    }
    return true;
}

// The building pass: a fresh plan, the lines placed, then the slot rebuilt and recalculated with the
// user's insertion choice back in force. False when it stopped.
bool Bauen(const std::vector<std::string>& lines) {
    StartTextPlan();
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    const bool fertig = Platzieren(koje, lines);
    KojeBuildMeshes(koje);
    KojeRecalcPositions(koje);
    DoRenderNextFrame();
    return fertig;
}

}  // namespace

std::string ParsewinText(TParsewinText text) {
    return kParsewinTexte.Text(static_cast<int>(text), Option.LANGUAGE);
}

std::string KundennummerText() {
    return ParsewinText(TParsewinText::KundenNr) + ": " + Option.CODE1;
}

std::string StatusText(std::uint8_t status) {
    switch (status) {
        case kArticelStatusNotFound:
            return ParsewinText(TParsewinText::UnbekannterArtikel);
        case kArticelStatusTooMany:
            return ParsewinText(TParsewinText::ZeilenendeFrueher);
        case kArticelStatusNeedsValue:
            return ParsewinText(TParsewinText::ZuWenigeParameter);
        default:
            return {};
    }
}

TElementKlasse HintKlasseOfSeries(std::uint8_t series) {
    // The window's own table is placement's with these differences.
    switch (series) {
        case 64:
            return TElementKlasse::Tesk4;
        case 66:
            return TElementKlasse::Skarno;
        case 5:
        case 16:
        case 18:
        case 55:
        case 57:
        case 78:
            return TElementKlasse::Keine;
        default:
            return ElementKlasseOfSeries(series);
    }
}

std::optional<std::string> ShowCaretLineInfo(const std::vector<std::string>& lines, std::int32_t n) {
    Zeile z;
    ArticelFinderFind(ArticelFinder, lines, n, z.r, z.status);
    if (z.status == kArticelStatusEmpty) return std::string();
    if (z.status != kArticelStatusFound) return StatusText(z.status);
    if (z.Element()) {
        const TElementKlasse klasse = HintKlasseOfSeries(static_cast<std::uint8_t>(z.r.Modellreihe));
        if (klasse == TElementKlasse::Keine) return std::nullopt;
        // The value word is a width in cm, as placement reads it; the element takes mm.
        const std::int32_t breite = z.r.Value > 0 && z.r.Value <= 100000 ? z.r.Value * 10 : 0;
        const std::unique_ptr<TMorvelElement> e =
            NewElementOfKlasse(klasse, TElement{}, z.r.Index, breite, 0);
        if (!e) return std::nullopt;
        std::string text = e->Hintstring1();
        for (const std::string& zeile :
             {e->Hintstring2(), e->Hintstring3(), e->Hintstring4(), e->Hintstring5()})
            text += std::string(kZeilenTrenner) + zeile;
        return text;
    }
    const std::string trenner(kZeilenTrenner);
    switch (z.r.Kind) {
        case kArticelKindTesk3Zubehoer:
            return Tesk3ZubehoerNameText(z.r.Index) + trenner + Tesk3ZubehoerBeschreibung(z.r.Index, trenner);
        case kArticelKindSonder: {
            std::string name;
            ZubehoerNameText(static_cast<std::uint8_t>(z.r.Index), name);
            return name;
        }
        case kArticelKindZubehoer: {
            const TDataZubArrayEntry& row = DataZubArray[z.r.Index];
            static constexpr Reihen kNurName = {4, 6, 19, 54, 60};
            if (kNurName.Contains(row.Modellreihe())) return DataZubNameText(row);
            return DataZubNameText(row) + trenner + DataZubBeschreibung(row, trenner);
        }
        default:
            return std::nullopt;
    }
}

bool PlanHatElemente() {
    for (const TKoje& koje : Kojen.Koje)
        for (const TKette& kette : koje.Ketten)
            if (kette.used && kette.ElementCount > 0) return true;
    return false;
}

TTextPlanErgebnis ProcessTextPlan(const std::vector<std::string>& lines, bool build) {
    TTextPlanErgebnis e = Pruefen(lines);
    if (!e.ok || !build) return e;
    // The fresh plan takes the place of the one on screen, and the undo ring goes with it.
    if (PlanHatElemente() && !SpeichernVorVerlassen()) return {.ok = false};
    const bool fertig = Bauen(lines);
    return {.ok = fertig,
            .meldung = ParsewinText(fertig ? TParsewinText::Abgearbeitet : TParsewinText::Abgebrochen)};
}

std::string TextPlanExportStem(const std::string& chosen) {
    constexpr std::string_view kTxt = ".txt";
    if (chosen.size() >= kTxt.size() && chosen.compare(chosen.size() - kTxt.size(), kTxt.size(), kTxt) == 0)
        return chosen.substr(0, chosen.size() - kTxt.size());
    return chosen;
}

TTextPlanErgebnis Bn_ExportClick(const std::vector<std::string>& lines, bool mitGrundriss, bool mitKranz) {
    TTextPlanErgebnis e = ProcessTextPlan(lines, false);
    if (!e.ok) return e;
    // The article list exports no plan whose chains it refuses, and neither does this window.
    if (!PlanOhneKettenFehler()) return {.ok = false};
    const std::string folder = Option.EXPORTPATH;
    const std::filesystem::path vorher = std::filesystem::current_path();
    SysForceDir(Sys, folder);
    platform::FileDialogRequest request{
        .folder = folder,
        .filter = ParsewinText(TParsewinText::ExportFilter) + " (*.txt)|*.txt",
        .proposedName = MakeExportFilename(Sys, ".txt", Option.CODE1)};
    const std::optional<std::string> chosen = platform::GetFileDialogs().Save(request);
    std::error_code ec;
    std::filesystem::current_path(ProgramFolder, ec);
    if (ec) std::filesystem::current_path(vorher, ec);
    if (!chosen) return e;
    const std::string stem = TextPlanExportStem(*chosen);
    const auto list = std::make_unique<TArticleList>();
    UiHooks().KojeFillArticleList(*list, {ALF_Screen});
    std::string why;
    if (!UiHooks().ArticleListExportText(stem + ".txt", *list, &why)) {
        ShowWriteFailure("Bn_ExportClick",
                         std::string(kArtikellisteTexte.Text(17, Option.LANGUAGE)) + " " + stem + ".txt",
                         why);
        return {.ok = false};
    }
    if (mitGrundriss) UiHooks().ExportGrundriss(stem + "_1.jpg");
    if (mitKranz) UiHooks().ExportKranz(stem + "_2.jpg");
    return e;
}

std::vector<std::string> TextPlanZeilen(std::string_view text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace kv
