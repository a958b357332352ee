// Placing by double click and deleting with Delete and F6.
#include "ui/model/view/view_placing.h"

#include <cstdint>
#include <string>

#include "base/code_set.h"
#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "elements/core/planner_intern_element.h"
#include "elements/core/selected_element.h"
#include "elements/core/zub_basis.h"
#include "elements/fennor/fennor_element.h"
#include "elements/palvo/palvo_element.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "planning/room/kollision.h"
#include "planning/room/room_fit.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/ui_hooks.h"
#include "ui/model/view/view_texts.h"

namespace kv {
namespace {

// A door field of the Palvo sliding-door line: type 32 with the code 55.
constexpr CodeSet kTuerfeldSerien{16, 18, 57};
constexpr std::uint8_t kTuerfeldTyp = 32;
constexpr std::int16_t kTuerfeldCode = 55;
constexpr CodeSet kFennorSerien{29, 30};
constexpr std::int32_t kFennorSchrankTyp = 68;  // 'D'
constexpr CodeSet kAmbrixSerien{65, 71};
constexpr std::int32_t kAmbrixTuerTyp = 8;
// The guide rail of the sliding-door line, which takes its doors with it.
constexpr CodeSet kSchienenSerien{5, 16, 18, 57};
constexpr std::int32_t kSchienenTyp = 55;

// Hits whose accessories the accessory window edits on the parent element.
struct TElternRegel {
    CodeSet serien;
    CodeSet typen;
};
constexpr TElternRegel kZubehoerAmElternteil[] = {
    {{{31, 37}, 61, {73, 75}}, {83}},  // 'S'
    {{65, 71}, {8, 10}},
    {{67, 76}, {83, 125}},  // 'S', '}'
};

void Meldung(const std::string& text) {
    platform::ShowMessage("", text, platform::MsgButtons::Ok);
}

TKette& KetteOf(const TElement& r) {
    return Kojen.Koje[r.Koje].Ketten[r.Kette];
}

std::uint8_t AmbrixTuerNummer(TMorvelElement* e) {
    auto* a = dynamic_cast<TAmbrixElement*>(e);
    return a != nullptr ? a->tuerensubElementID : 0;
}

// A door field added to the marked frame; true when the article is one.
bool TuerfeldEinfuegen(std::int32_t index) {
    if (!kTuerfeldSerien.Contains(AktModellReihe) || !DataElementArray.HasRow(index)) return false;
    const TDataElementArrayEntry& row = DataElementArray[index];
    if (row.Artikelname() != kTuerfeldTyp || static_cast<std::int16_t>(row.Beschreibung()) != kTuerfeldCode)
        return false;
    const TElement r = MarkedListFirst();
    if (ElementIsEmpty(r)) {
        Meldung(AnsichtText(TAnsichtText::TuerfeldOhneRahmen));
        return true;
    }
    auto* e = dynamic_cast<TPalvoElement*>(MarkedListFirstObject());
    if (e == nullptr || !e->CanAddTuerfeld()) return true;
    PlanerUndo.AdditionalElement(r);
    e->theZubehoer->AddZub(row.ZubIndex(), 1, 0, e->Modellreihe);
    e->BuildMeshes();
    return true;
}

// The steps after the placement: the Fennor cabinet's options, the next Ambrix door, the collision test
// and the element's own check.
void NachDemPlatzieren(const TElement& n) {
    const TArticleAuswahl& g = ArticleAuswahl;
    TElement m;
    TMorvelElement* e = GetElementObject(n);
    if (e == nullptr) return;
    const int series = static_cast<int>(e->Modellreihe);
    if (kFennorSerien.Contains(series) && GeneralElementTyp(*e) == kFennorSchrankTyp) {
        if (auto* fennor = dynamic_cast<TFennorElement*>(e); fennor != nullptr && g.SelectedEntry >= 1)
            fennor->SchrankDaten = g.Entry(g.SelectedEntry).optionen;
        KetteCalcLogik(KetteOf(n), n, true);
    }
    if (kAmbrixSerien.Contains(series) && GeneralElementTyp(*e) == kAmbrixTuerTyp) m = NaechsteAmbrixTuer(n);
    std::uint8_t ergebnis = 0;
    const bool kollidiert = KollisionTest(n.Kette, false, TVector{}, ergebnis);
    KetteNachKollisionstest(KetteOf(n));
    if (kollidiert) Meldung(AnsichtText(TAnsichtText::EinfuegenNichtMoeglich));
    // The message ran its own loop: the element is looked up again.
    std::string text;
    e = GetElementObjectOrNull(n);
    if (e != nullptr && e->IllegalAndUndo(text)) {
        Meldung(text);
        // Not Undo: the refused plan must not come back with Redo.
        PlanningHooks().TakeBackLastAction();
        return;
    }
    MarkedListSet(ElementIsEmpty(m) ? n : m);
    ElementsHooks().UpdateList();
}

void KandidatPlatzieren(TAnsichtDienste& view) {
    const TArticleAuswahl& g = ArticleAuswahl;
    if (TuerfeldEinfuegen(g.SelectedArticle)) return;
    // The undo step is recorded before the placement; a placement that placed nothing leaves none. It is
    // also the way back when anything on the way raises: the plan goes back to it, marks and all, and the
    // error goes on to be shown.
    PlanerUndo.AddElement();
    const TMarkedElements markiert = MarkedElements;
    try {
        TElement n;
        KojeNewElement(Kojen.Koje[Kojen.Aktuell],
                       {.reihe = static_cast<TModellReihe>(AktModellReihe),
                        .katalogIndex = g.SelectedArticle,
                        .einfuegen = Option.INSERTION,
                        .kranzWahl = view.KranzWahl(),
                        .waZulassen = WAZulassen,
                        .zahl = -1},
                       n, {});
        if (ElementIsEmpty(n))
            PlanerUndo.AufnahmeVerwerfen();
        else
            NachDemPlatzieren(n);
    } catch (...) {
        if (PlanningHooks().TakeBackLastAction()) {
            MarkedElements = markiert;
            MarkedListChanged();
        } else {
            SysLog(
                Sys,
                "TMainwin.OglViewPanelDblClick: der Plan vor dem Einfügen ließ sich nicht wiederherstellen");
        }
        throw;
    }
}

void ZubehoerFensterOeffnen(TAnsichtDienste& view) {
    TElement r = view.PickAtMouse(true).element;
    if (ElementIsEmpty(r)) return;
    if (TMorvelElement* hit = GetElementObject(r)) {
        const int series = static_cast<int>(hit->Modellreihe);
        const std::int32_t typ = GeneralElementTyp(*hit);
        for (const TElternRegel& regel : kZubehoerAmElternteil)
            if (regel.serien.Contains(series) && regel.typen.Contains(typ)) r.Sub = 0;
    }
    // The sub-sub byte goes with its sub-element.
    if (r.Sub == 0) r.SubSub = 0;
    TMorvelElement* e = GetElementObject(r);
    if (e == nullptr) return;
    const TElement ziel = e->DblClickWeiterleiten(r);
    TMorvelElement* z = GetElementObjectOrNull(ziel);
    if (z == nullptr || !z->ZubehoerAvailable()) return;
    PlanerUndo.AdditionalElement(ziel);
    HandleKeys = false;
    SelectedElement = ziel;
    UiHooks().ShowZubehoerWindow();
    HandleKeys = true;
    DoubleClickLock(100);
}

// One element, following `weiter` through the renumbering.
bool Loeschen(const TElement& r, TElement& weiter) {
    TMorvelElement* e = GetElementObject(r);
    // An inner wall goes only when the room form releases it.
    if (e == nullptr || IstTrennwand(*e)) return false;
    if (kSchienenSerien.Contains(static_cast<int>(e->Modellreihe)) && GeneralElementTyp(*e) == kSchienenTyp &&
        platform::ShowMessage("", AnsichtText(TAnsichtText::FuehrungsschieneLoeschen),
                              platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return false;
    // The question ran its own loop: the chain is looked up again.
    TKette& k = KetteOf(r);
    if (!k.used) return false;
    KetteDeleteElementAdjust(k, r, weiter);
    return true;
}

TElement RefOf(const TKette& k, std::int32_t i, std::int32_t j = 0, std::int32_t s = 0) {
    TElement r;
    ElementSet(r, k.KojeNr, k.KettenNr, i, j, s);
    return r;
}

// The marked (sub-)elements of one chain, sub-sub-elements before their sub-element before their
// element; after a deletion the same place is tested again. True when anything went.
bool KetteLoeschen(TKette& k, TElement& zuletzt) {
    bool geloescht = false;
    const auto versuche = [&](const TElement& r) {
        if (!MarkedListContains(r) || !Loeschen(r, zuletzt)) return false;
        geloescht = true;
        return true;
    };
    // Counts are read again at every step: a deletion may take a partner with it.
    const auto element = [&](std::int32_t i) -> TMorvelElement* {
        return k.used && i <= k.ElementCount ? k.Elements[i].get() : nullptr;
    };
    const auto sub = [&](std::int32_t i, std::int32_t j) -> TMorvelElement* {
        TMorvelElement* el = element(i);
        return el != nullptr && j <= el->SubElementCount ? el->SubElements[j].get() : nullptr;
    };
    for (std::int32_t i = 1; element(i) != nullptr; ++i) {
        zuletzt = RefOf(k, i);
        for (std::int32_t j = 1; sub(i, j) != nullptr; ++j) {
            for (std::int32_t s = 1; sub(i, j) != nullptr && s <= sub(i, j)->SubElementCount; ++s)
                if (versuche(RefOf(k, i, j, s))) --s;
            if (versuche(RefOf(k, i, j))) --j;
        }
        if (element(i) != nullptr && versuche(RefOf(k, i))) --i;
    }
    return geloescht;
}

}  // namespace

void OglViewPanelDblClick(TAnsichtDienste& view) {
    if (ArticleAuswahl.SelectedArticle > 0)
        KandidatPlatzieren(view);
    else
        ZubehoerFensterOeffnen(view);
}

TElement NaechsteAmbrixTuer(const TElement& neu) {
    std::int32_t low = AmbrixTuerNummer(GetElementObject(neu));
    TElement o = neu;
    o.Sub = 0;
    o.SubSub = 0;
    while (!ElementIsEmpty(o)) {
        TMorvelElement* oe = GetElementObject(o);
        if (oe == nullptr) break;
        for (std::int32_t q = 1; q <= oe->SubElementCount; ++q) {
            TMorvelElement* qe = oe->SubElements[q].get();
            if (qe == nullptr || GeneralElementTyp(*qe) != kAmbrixTuerTyp || AmbrixTuerNummer(qe) <= low)
                continue;
            TElement m = o;
            m.Sub = static_cast<std::uint8_t>(q);
            return m;
        }
        low = 0;
        o = oe->Next();
    }
    return {};
}

bool DeleteMarkedElement(const TElement& r) {
    TElement weiter;
    return Loeschen(r, weiter);
}

void Entf() {
    if (const std::int32_t zub = MarkedListZubNr(); zub >= 1) {
        const TElement r = MarkedListFirst();
        TMorvelElement* e = MarkedListFirstObject();
        if (e == nullptr) return;
        // Recorded, so that Undo brings back exactly this accessory.
        PlanerUndo.DeleteElement();
        e = GetElementObject(r);
        e->theZubehoer->DeleteZub(zub);
        TKette& k = KetteOf(r);
        KetteBuildMeshes(k);
        KetteCalcLogik(k, r, false);
        MarkedListClear();
        return;
    }
    PlanerUndo.DeleteElement();
    bool geloescht = false;
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    for (std::int32_t c = 1; c <= 50; ++c) {
        TKette& k = koje.Ketten[c];
        if (!k.used) continue;
        TElement zuletzt;
        if (!KetteLoeschen(k, zuletzt)) continue;
        geloescht = true;
        if (!k.used) continue;
        if (zuletzt.Pos > k.ElementCount) zuletzt = RefOf(k, k.ElementCount);
        if (k.ElementCount > 0) KetteCalcLogik(k, zuletzt, true);
    }
    if (geloescht) {
        MarkedListClear();
        ElementsHooks().UpdateList();
        return;
    }
    PlanningHooks().TakeBackLastAction();
    MarkedListClear();
}

}  // namespace kv
