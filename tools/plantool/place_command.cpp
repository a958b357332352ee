// plantool place: the double click of the 3D view with a candidate chosen, run headless on a plan: the
// article placed as the main window places it (undo record, chain placement, collision warning,
// legality check, the mark), every message printed, questions answered from a script, the plan saved.
#include <deque>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/text/text_helpers.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "plantool.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/plan/plan_commands.h"
#include "ui/model/view/view_input.h"
#include "ui/model/view/view_placing.h"

namespace kv::plantool {
namespace {

// Runs one placing from command line to saved plan. The arguments are parsed in full before the
// plan is loaded, and the article's row is looked up before the message boxes are replaced, so the
// earlier returns have nothing to undo. Place then installs printing message boxes and two dialog
// hooks that draw on one shared queue of scripted answers, fills the global article selection,
// marks an element if one was named, and hands control to OglViewPanelDblClick with a headless
// view. The marked list and the plan slots are read afterwards for the report, then the plan is
// saved.
constexpr const char* kPlaceUsage =
    "usage: plantool place PLAN SERIES ARTICLE [before|after] [mark SLOT.CHAIN.POS] [cornice N]\n"
    "                      [answers N,...] OUT\n"
    "       mark: the element clicked first, in its slot, which is shown first as its button does;\n"
    "       cornice: the Tesk3 panel's cornice choice (-1 none, 0 a cornice, 1..12 with lamps;\n"
    "       without it the panel's own); answers: the number entries and decisions in order\n"
    "       (number entries -1 for Cancel); questions with Yes and No are answered Yes\n";

// Answers in the order asked; an exhausted script cancels a number entry and answers a decision 2.
std::deque<std::int32_t> antworten;

class Ausgabe final : public platform::MessageBoxes {
public:
    platform::MsgResult Show(const std::string&, const std::string& text,
                             platform::MsgButtons buttons) override {
        std::cout << (buttons == platform::MsgButtons::Ok ? "message: " : "question: ") << text << '\n';
        // Any button set other than Ok counts as a question and gets Yes without taking an entry
        // from antworten, so a script lists only number entries and decisions.
        return buttons == platform::MsgButtons::Ok ? platform::MsgResult::Ok : platform::MsgResult::Yes;
    }
};

// The headless view: nothing lies under the mouse; the cornice choice and the Ambrix kind are the
// series panels' own, as in the window.
class KopfloseAnsicht final : public TAnsichtDienste {
public:
    TAnsichtPick PickAtMouse(bool) override { return {}; }
    TPunkt CursorPos() override { return {}; }
    TPunkt ClientToScreen(TPunkt p) override { return p; }
    std::int32_t ViewHeight() override { return 0; }
    std::int32_t PanelHeight() override { return 0; }
    TVector CameraHorizontalDir() override { return {0.0f, 0.0f, -1.0f}; }
    void SetViewCursor(std::int32_t) override {}
    std::int32_t Verschiebefrage() override { return 2; }
    void Screenshot() override {}
    std::int32_t KranzWahl() override { return SeriesPanels().tesk3.kranzTag; }
    std::int32_t AmbrixArtikelTag() override { return SeriesPanels().ambrix.artikelTag; }
};

// Prints all five levels of a reference, where the mark option takes only the first three: an
// element given as 1.2.3 is shown as 1.2.3.0.0. The int conversions keep a byte-sized field from
// being streamed as a character.
std::string RefText(const TElement& r) {
    std::ostringstream out;
    out << int{r.Koje} << '.' << int{r.Kette} << '.' << int{r.Pos} << '.' << int{r.Sub} << '.'
        << int{r.SubSub};
    return out.str();
}

bool RefLesen(const std::string& text, TElement& r) {
    std::istringstream in(text);
    int koje = 0, kette = 0, pos = 0;
    char p1 = 0, p2 = 0;
    if (!(in >> koje >> p1 >> kette >> p2 >> pos) || p1 != '.' || p2 != '.' || !in.eof()) return false;
    if (koje < 1 || koje > 3 || kette < 1 || kette > 50 || pos < 1 || pos > 50) return false;
    ElementSet(r, koje, kette, pos, 0, 0);
    return true;
}

// Appends to the queue, so a second answers option continues the first. Words ahead of an
// unreadable one stay queued, but Place then ends with the usage text, and its next call clears
// the queue.
bool AntwortenLesen(const std::string& text) {
    std::istringstream in(text);
    for (std::string wort; std::getline(in, wort, ',');) {
        std::int32_t n = 0;
        if (!TryTextToInt(wort, n)) return false;
        antworten.push_back(n);
    }
    return true;
}

// Number entries and decisions share this one queue, so the script must list them in the order
// they are asked, not by kind. Empty means the script has run out; each caller picks its own
// default.
std::optional<std::int32_t> NaechsteAntwort() {
    if (antworten.empty()) return std::nullopt;
    const std::int32_t n = antworten.front();
    antworten.pop_front();
    return n;
}

}  // namespace

int Place(const std::vector<std::string>& args) {
    // place PLAN SERIES ARTICLE [...] OUT
    if (args.size() < 5) {
        std::cerr << kPlaceUsage;
        return kUsage;
    }
    const std::string& plan = args[1];
    const std::string& out = args.back();
    std::int32_t series = 0;
    if (!TryTextToInt(args[2], series) || series < 1 || series > 78) {
        std::cerr << "plantool: no series: " << args[2] << '\n' << kPlaceUsage;
        return kUsage;
    }
    std::uint8_t einfuegen = 1;
    TElement mark;
    // Unset means the option was not given and the panel keeps its choice; -1 is a real choice, no
    // cornice.
    std::optional<std::int32_t> kranz;
    antworten.clear();
    // The last argument is OUT and is never read as an option. An option with a value also needs i
    // + 2 < args.size(), so that OUT cannot be taken for the value: with place PLAN 5 A mark OUT
    // there are 6 arguments, i is 4, 6 < 6 fails and mark is refused.
    for (std::size_t i = 4; i + 1 < args.size(); ++i) {
        if (args[i] == "before" || args[i] == "after") {
            einfuegen = args[i] == "after" ? 1 : 0;
        } else if (args[i] == "mark" && i + 2 < args.size() && RefLesen(args[i + 1], mark)) {
            ++i;
        } else if (args[i] == "answers" && i + 2 < args.size() && AntwortenLesen(args[i + 1])) {
            ++i;
        } else if (std::int32_t wahl = 0; args[i] == "cornice" && i + 2 < args.size() &&
                                          TryTextToInt(args[i + 1], wahl) && wahl >= -1 && wahl <= 12) {
            kranz = wahl;
            ++i;
        } else {
            std::cerr << "plantool: cannot read " << args[i] << '\n' << kPlaceUsage;
            return kUsage;
        }
    }
    if (!InputFileFits(plan)) return kFailed;
    int meldungen = 0;
    const TPlanLadeErgebnis geladen = PlanLaden(plan, meldungen);
    if (geladen != TPlanLadeErgebnis::Geladen) {
        std::cerr << "plantool: cannot load the plan " << plan << '\n';
        return kFailed;
    }
    const auto reihe = static_cast<TModellReihe>(series);
    const std::int32_t zeile = ArtikelZeile(reihe, args[3]);
    if (zeile == 0) {
        std::cerr << "plantool: series " << series << " has no article " << args[3] << '\n';
        return kFailed;
    }

    Ausgabe ausgabe;
    // The service keeps a pointer to this local object, so every return from here on must first
    // set it back to nullptr.
    platform::SetMessageBoxes(&ausgabe);
    PlanningHooks().TForm_EdNumber = [](const EdNumberFrage&) {
        const std::optional<std::int32_t> n = NaechsteAntwort();
        std::cout << "number entry: " << (n ? std::to_string(*n) : "cancel") << '\n';
        // A negative entry is used up like any other but cancels the dialog, as an exhausted
        // script does; 0 is passed on as a number.
        return n && *n >= 0 ? n : std::nullopt;
    };
    PlanningHooks().TEntscheidungsDialog = [](TEntscheidungsTyp typ) {
        const std::int32_t n = NaechsteAntwort().value_or(2);
        std::cout << "decision " << static_cast<int>(typ) << ": " << n << '\n';
        return n;
    };
    Option.INSERTION = einfuegen;
    AktModellReihe = static_cast<std::uint8_t>(series);
    ArticleAuswahlClear(ArticleAuswahl);
    ArticleAuswahl.Count = 1;
    // The selection counts from 1: its single entry sits at index 1, and SelectedEntry must name
    // it.
    ArticleAuswahl.Entry(1).series = static_cast<std::uint8_t>(series);
    ArticleAuswahl.Entry(1).index = zeile;
    ArticleAuswahl.SelectedEntry = 1;
    ArticleAuswahl.SelectedArticle = zeile;
    PlanerUndo.ResetUndo();
    // Chosen as the panel's cornice menu chooses it, before anything is marked: the choice is for the
    // new element, not a change of a marked chain.
    MarkedListClear();
    if (kranz) SeriesPanels().Tesk3KranzChange(*kranz);
    if (ElementIsEmpty(mark)) {
        MarkedListClear();
    } else {
        // As in the window: the marked element's slot is shown first, then the element is clicked.
        if (mark.Koje > Kojen.Anzahl || GetElementObjectOrNull(mark) == nullptr) {
            platform::SetMessageBoxes(nullptr);
            std::cerr << "plantool: the plan has no element " << RefText(mark) << '\n';
            return kFailed;
        }
        Button_KojeClick(mark.Koje);
        MarkedListSet(mark);
    }

    KopfloseAnsicht ansicht;
    OglViewPanelDblClick(ansicht);

    const TElement marked = MarkedListFirst();
    std::cout << "marked: " << (ElementIsEmpty(marked) ? "none" : RefText(marked)) << '\n';
    if (!ElementIsEmpty(marked)) {
        const TKette& kette = Kojen.Koje[marked.Koje].Ketten[marked.Kette];
        const std::string fehler = KettenFehlerText(kette.Fehler);
        std::cout << "chain " << int{marked.Kette} << ": " << kette.ElementCount
                  << " elements, errors: " << (fehler.empty() ? "none" : fehler) << '\n';
        std::cout << "cornice: " << KetteGetKranz(kette) << '\n';
    }
    MarkedListClear();
    std::string why;
    // The plan is saved whatever the report above said: chain errors are printed but do not change
    // the exit status, which from here depends on the save alone.
    const bool ok = SavePlan(out, false, &why);
    platform::SetMessageBoxes(nullptr);
    if (!ok) {
        std::cerr << "plantool: " << why << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace kv::plantool
