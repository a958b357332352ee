// The series box and the series panels' cascades without widgets.
#include "ui/model/panels/dispatch/series_panels.h"

#include <charconv>

#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue_texts.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "storage/options.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/palvo/schiebetueren_assistent.h"
#include "ui/model/panels/pickers/colour_menus.h"
#include "ui/model/panels/pickers/colour_resolvers.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/pickers/type_menus.h"
#include "ui/model/panels/quenta/quenta_cascade.h"
#include "ui/model/panels/spezial/fennor_cascade.h"
#include "ui/model/panels/spezial/spezial_panel.h"
#include "ui/model/panels/tesk3/tesk3_cascade.h"
#include "ui/model/panels/tesk3/tesk3_panel.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// The number a list's selected item shows (ComboItemValue): 0 for an empty list or a text that is not a
// number.
std::int32_t ComboItemValue(const ChoiceList& list) {
    // An empty list has no selected item to read.
    if (list.Count() == 0) return 0;
    const std::string& text = list.Item(list.SelectedIndex()).caption;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole caption must be a number: "60" gives 60, while "60 cm" stops early and gives 0, as
    // does a leading space.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// Names for the general kinds. Tesk3 article codes have their own table, kTesk3ElementArten, and
// must not be looked up here.
std::string KindName(std::int32_t kind) {
    return CodeText(kElementArten, kind);
}

void FillArticleMenu(TArticleMenu menu, std::uint8_t series, MenuModel& model) {
    // Cleared before the switch, so a route without a menu leaves an empty one instead of the
    // items of the previous series.
    model.Clear();
    switch (menu) {
        case TArticleMenu::Tesk3:
            return FillTesk3TypeMenu(series, model);
        case TArticleMenu::Olvena:
            return FillOlvenaKindMenu(series, model);
        case TArticleMenu::Tolva2:
            return FillTolva2PanelKindMenu(series, model);
        case TArticleMenu::Palvo:
            return FillPalvoTypeMenu(series, model);
        case TArticleMenu::Quenta:
            return FillQuentaTypeMenu(series, model);
        case TArticleMenu::Ambrix:
            return FillAmbrixTypeMenu(series, model);
        case TArticleMenu::None:
            return;
    }
}

}  // namespace

TMarkedView MarkedViewOfPlan() {
    TMarkedView view;
    view.count = MarkedListCount();
    const TMorvelElement* first = MarkedListFirstObject();
    // The count is already set here, but present stays false and the remaining fields keep their
    // defaults.
    if (first == nullptr) return view;
    view.present = true;
    view.series = first->Modellreihe;
    const TGalerieTabelle table = GalerieTabelleOf(view.series);
    // Only for these tables does indexID point into DataElementArray. For Tesk3, Olvena or Tolva2
    // the same number would fetch an unrelated article, so row keeps its default, as it does when
    // the row is not loaded.
    const bool general = table == TGalerieTabelle::General || table == TGalerieTabelle::Palvo ||
                         table == TGalerieTabelle::Fennor;
    if (general && DataElementArray.HasRow(first->indexID)) view.row = DataElementArray[first->indexID];
    // These run last so that they get the view with its series and general row already set.
    FillTesk3MarkedView(view);
    FillTolva2MarkedView(view);
    FillAmbrixMarkedView(view);
    return view;
}

TSeriesPanels& SeriesPanels() {
    static TSeriesPanels panels;
    return panels;
}

TSeriesPanels::TSeriesPanels() = default;

void TSeriesPanels::FormShow() {
    // Must come before the series list: BuildSeriesCombo runs a panel's whole cascade, which works
    // on the picker state.
    KatPickerStateReset(KatPickerState);
    BuildSeriesCombo();
}

void TSeriesPanels::BuildSeriesCombo() {
    // The kv:: is needed because the member function of the same name hides the free one.
    combo = kv::BuildSeriesCombo(SeriesAvailability, buttons.montiert, buttons.zerlegt);
    CB_ReiheChange(SeriesComboStartItem(combo, AktModellReihe));
}

void TSeriesPanels::Button_VorAuswahlClick(std::uint8_t tag, TVorAuswahl pressed) {
    buttons = kv::Button_VorAuswahlClick(SeriesAvailability, pressed, tag);
    BuildSeriesCombo();
}

void TSeriesPanels::CB_ReiheChange(std::int32_t neu) {
    // An assistant still at its dimensions step is cancelled while the old series is current,
    // before anything below changes it.
    if (SchiebetuerenAssistent().schritt == TAssistentSchritt::Abmessungen)
        SchiebetuerenAssistent().Abmessungen_BnCancelClick();
    // Saved now because both the assignment below and ShowSeries can change AktModellReihe.
    const std::uint8_t vorher = AktModellReihe;
    item = neu;
    AktModellReihe = SeriesOfItem(combo, neu);
    if (!ShowSeries()) {
        // Back to the series before, its panel and gallery; none when there was none or it fails too.
        const std::int32_t zurueck = vorher < combo.ModellReiheID.size() ? combo.ModellReiheID[vorher] : -1;
        // Going back makes sense only to a listed series other than the one just refused. When the
        // refused series was already the current one, as can happen on rebuilding the list, a
        // second try would fail the same way.
        const bool anderer = zurueck >= 0 && SeriesOfItem(combo, zurueck) != AktModellReihe;
        item = anderer ? zurueck : -1;
        AktModellReihe = anderer ? vorher : 0;
        // ShowSeries runs a second time only when there is another series to return to. If that is
        // refused too, item, series, panel and gallery are all set to none, so that no part still
        // shows a series the others have dropped.
        if (!anderer || !ShowSeries()) {
            item = -1;
            AktModellReihe = 0;
            shown = TSeriesPanel::None;
            FillGallery({});
        }
    }
    // Skipped when the series ends up where it started, so a refused switch that went back leaves
    // the insertion choice alone.
    if (AktModellReihe != vorher && AktModellReihe != 0) Radio_InsertionClick(1);
}

bool TSeriesPanels::ShowSeries() {
    // Reset first, since a handler that refuses returns without setting shown.
    shown = TSeriesPanel::None;
    lampenEnabled = false;
    TSeriesRoute route = SeriesRoute(AktModellReihe);
    // The series itself can be replaced here, so the route is looked up again: menu, panel and
    // flags must all belong to the series that is finally current.
    if (route.startSeriesFallback) {
        AktModellReihe = Tesk3StartSeries(AktModellReihe, SeriesAvailability);
        route = SeriesRoute(AktModellReihe);
    }
    FillArticleMenu(route.menu, AktModellReihe, artikelMenu);
    if (route.cornice) {
        FillCorniceMenu(kranzMenu);
        lampenEnabled = true;
    }
    // Apart from Tesk3, the handlers set shown themselves, because the route does not settle it:
    // the Quenta handler may open the Spezial panel instead.
    switch (route.panel) {
        case TSeriesPanel::None:
            return true;
        case TSeriesPanel::Quenta:
            return QuentaMenuChange(std::nullopt);
        case TSeriesPanel::Palvo:
            return PalvoMenuChange(*this, std::nullopt);
        case TSeriesPanel::Tesk3:
            shown = TSeriesPanel::Tesk3;
            // The cornice box shows the marked chain's own setting: a series switch must not change it.
            if (route.cornice) Tesk3KranzChange(Tesk3MarkedChainKranz());
            Tesk3MenuChange(std::nullopt);
            // After the cascade, because only then does the depth list belong to this series.
            if (route.storeDepth)
                RememberTesk3Depth(KatPickerState, AktModellReihe, tesk3.depths.SelectedIndex());
            return true;
        case TSeriesPanel::Tolva2:
            return Tolva2MenuChange(std::nullopt);
        case TSeriesPanel::Ambrix:
            return AmbrixMenuChange(std::nullopt);
        default:
            StandInPanel(route.panel);
            return true;
    }
}

void TSeriesPanels::StandInPanel(TSeriesPanel panel) {
    shown = panel;
    FillGallery({});
}

// Each candidate is stored under AktModellReihe, which picks the table its index is read from. The
// series must therefore be final, including any move to a sub-series, before this is called. The
// hook runs once after the fill, for an empty list too.
void TSeriesPanels::FillGallery(const std::vector<TGalerieKandidat>& kandidaten) {
    ArticleAuswahlClear(ArticleAuswahl);
    for (const TGalerieKandidat& k : kandidaten)
        ArticleAuswahlAdd(ArticleAuswahl, AktModellReihe, k.index, k.line1, k.line2, k.line3);
    UiHooks().SBArticleAuswahlChange();
}

void TSeriesPanels::UpdateList() {
    // Each action re-enters a cascade at a late step, so the choices made in the boxes before it
    // are kept while the gallery follows the marked element.
    switch (UpdateListAction(AktModellReihe)) {
        case TUpdateListAction::QuentaLast:
            return CB_Quenta_GriffeChange();
        case TUpdateListAction::Tesk3DepthAndCornice: {
            const TMarkedView m = marked();
            if (m.present) {
                const std::uint8_t seite = Insertion();
                // The depth compared depends on the insertion side: TiefeN for 0, Tiefe2N for 1,
                // otherwise 0.
                const std::int32_t tiefe = seite == 0 ? m.TiefeN : seite == 1 ? m.Tiefe2N : 0;
                // With 60 selected and a marked depth of 37, the item captioned "37" is selected.
                // When no caption matches, the selection stays as it was.
                if (ComboItemValue(tesk3.depths) != tiefe)
                    for (int i = 0; i < tesk3.depths.Count(); ++i)
                        if (tesk3.depths.Item(i).caption == std::to_string(tiefe)) {
                            tesk3.depths.Select(i);
                            break;
                        }
            }
            // Passing false keeps a depth taken over from the marked element from being remembered
            // as the user's choice. It runs without a marked element too, since the gallery also
            // depends on the insertion side.
            CB_Tesk3Kat_6Change(false);
            if (m.present) Tesk3KranzChange(Tesk3MarkedChainKranz());
            return;
        }
        case TUpdateListAction::Tesk3DoorType:
            return CB_Tesk3Kat_7Change();
        case TUpdateListAction::Tolva2Last:
            return CB_Tolva2Kat_7Change();
        case TUpdateListAction::AmbrixLast:
            return CB_Ambrix_LastChange();
        case TUpdateListAction::QuentaPassepartout:
            // Running the handler again with the same kind refills the panel for the new marked
            // element; for other kinds nothing happens here.
            if (quenta.artikelTag == 133 || quenta.artikelTag == 138) QuentaMenuChange(quenta.artikelTag);
            return;
        default:
            // The other panels follow the marked element once their cascades join.
            return;
    }
}

bool TSeriesPanels::QuentaMenuChange(std::optional<std::int32_t> tag) {
    if (!tag) {
        const std::optional<std::uint8_t> standard = QuentaDefaultKind(AktModellReihe);
        // Refused before the panel or the series is touched, so CB_ReiheChange can go back without
        // undoing anything.
        if (!standard) {
            SeriesRefuse(QuentaDefaultStopText(AktModellReihe));
            return false;
        }
        tag = *standard;
    }
    const auto kind = static_cast<std::uint8_t>(*tag);
    quenta.artikelTag = kind;
    quenta.artikelCaption = KindName(kind);
    // This may move the current series to a sub-series, so everything that depends on the series
    // has to follow this line.
    AktModellReihe = FirstAvailableSubSeries(AktModellReihe, kind);
    quenta.controls = QuentaControlsFor(AktModellReihe, kind);
    // The kind decides how the cascade goes on: through the Spezial lists, straight to a gallery
    // without lists, or through colours, fronts, heights, depths and handles.
    switch (quenta.controls.weiter) {
        case TQuentaWeiter::Spezial:
            shown = TSeriesPanel::Spezial;
            spezial.artikelCaption = KindName(kind);
            spezial.front1Enabled = AktModellReihe == 29;
            FillFennorHeightList(KatPickerState, AktModellReihe, spezial.heights);
            // Only the heights are filled here; this call fills the remaining Spezial lists one
            // after the other and ends at the gallery.
            CB_Spezial_HoeheChange();
            return true;
        case TQuentaWeiter::Passepartout:
            shown = TSeriesPanel::Quenta;
            FillPassepartoutGallery();
            return true;
        case TQuentaWeiter::Colours:
            break;
    }
    shown = TSeriesPanel::Quenta;
    FillQuentaColourMenu(KatPickerState, AktModellReihe, kind, farbenMenu);
    QuentaFarbenChange(nullptr);
    return true;
}

void TSeriesPanels::QuentaFarbenChange(const MenuItem* menuItem) {
    std::string caption;
    // A menu item may carry its colour pair directly; otherwise the pair is derived from its Tag.
    if (menuItem != nullptr)
        ResolveQuentaColours(KatPickerState, AktModellReihe,
                             menuItem->colours ? *menuItem->colours : ColourChoiceOfTag(menuItem->Tag),
                             caption);
    else
        ResolveQuentaColours(KatPickerState, AktModellReihe, caption);
    quenta.farbeCaption = caption;
    // Follows the resolving above, which settles the colour pair in the picker state. From here
    // each handler refills the next list and calls the next handler, so a change in one box renews
    // all that comes after it.
    FillQuentaFrontList(KatPickerState, AktModellReihe, quenta.fronts);
    CB_Quenta_FrontChange();
}

void TSeriesPanels::CB_Quenta_FrontChange() {
    const std::int32_t preset =
        QuentaHeightPreset(AktModellReihe, static_cast<std::uint8_t>(quenta.artikelTag), marked());
    // A negative preset means that no height is preferred and is passed on as kKeineVorzugshoehe.
    FillQuentaHeightList(KatPickerState, AktModellReihe, quenta.heights, quenta.fronts.SelectedIndex(),
                         preset < 0 ? kKeineVorzugshoehe : preset);
    CB_Quenta_HoeheChange();
}

void TSeriesPanels::CB_Quenta_HoeheChange() {
    // The height goes in as the number shown, not as a list position, so the captions of this list
    // must stay plain numbers.
    FillQuentaDepthList(KatPickerState, AktModellReihe, quenta.depths, ComboItemValue(quenta.heights));
    CB_Quenta_LaengeChange();
}

void TSeriesPanels::CB_Quenta_LaengeChange() {
    FillQuentaHandleList(KatPickerState, AktModellReihe, quenta.handles, ComboItemValue(quenta.depths));
    CB_Quenta_GriffeChange();
}

void TSeriesPanels::CB_Quenta_GriffeChange() {
    TDataElementArrayEntry key;
    // The key is made from the picker state and the handle position, so the lists before it must
    // have been filled for the current series.
    MakeQuentaKeyRecordHandle(KatPickerState, AktModellReihe, quenta.handles.SelectedIndex(), key);
    FillGallery(QuentaGalleryCandidates(AktModellReihe, key, marked()));
}

void TSeriesPanels::FillPassepartoutGallery() {
    FillGallery(PassepartoutCandidates(AktModellReihe, marked()));
}

std::uint8_t TSeriesPanels::Insertion() {
    return Option.INSERTION;
}

// ---- PanelTesk3 ----------------------------------------------------------------------------------------

void TSeriesPanels::Tesk3MenuChange(std::optional<std::int32_t> tag) {
    // Unlike the Quenta handler this one cannot refuse: without a tag it takes the default code as
    // it comes.
    const std::uint8_t code = tag ? static_cast<std::uint8_t>(*tag) : Tesk3DefaultArticle(AktModellReihe);
    tesk3.artikelCaption = CodeText(kTesk3ElementArten, code);
    FillTesk3ColourMenu(KatPickerState, AktModellReihe, code, farbenMenu);
    Tesk3FarbenChange(nullptr);
}

void TSeriesPanels::Tesk3FarbenChange(const MenuItem* menuItem) {
    std::string caption;
    if (menuItem != nullptr)
        ResolveTesk3Colours(KatPickerState, AktModellReihe,
                            menuItem->colours ? *menuItem->colours : ColourChoiceOfTag(menuItem->Tag),
                            caption);
    else
        ResolveTesk3Colours(KatPickerState, AktModellReihe, caption);
    tesk3.farbeCaption = caption;
    FillTesk3FrontList(KatPickerState, AktModellReihe, tesk3.fronts);
    CB_Tesk3Kat_4Change();
}

void TSeriesPanels::CB_Tesk3Kat_4Change() {
    // The Tesk3 lists pass on the selected position, not the number shown. A position is valid
    // only for the list as last filled, which is why each step runs straight after the one before.
    FillTesk3HeightList(KatPickerState, AktModellReihe, tesk3.heights, tesk3.fronts.SelectedIndex());
    CB_Tesk3Kat_5Change();
}

void TSeriesPanels::CB_Tesk3Kat_5Change() {
    FillTesk3DepthList(KatPickerState, AktModellReihe, tesk3.depths, tesk3.heights.SelectedIndex());
    CB_Tesk3Kat_6Change(false);
}

void TSeriesPanels::CB_Tesk3Kat_6Change(bool sender) {
    // Remembered only when the user chose the depth. The cascade and UpdateList pass false, and
    // ShowSeries stores the depth itself when the route asks for it.
    if (sender) RememberTesk3Depth(KatPickerState, AktModellReihe, tesk3.depths.SelectedIndex());
    FillTesk3DoorTypeList(KatPickerState, AktModellReihe, tesk3.doors, tesk3.depths.SelectedIndex());
    CB_Tesk3Kat_7Change();
}

void TSeriesPanels::CB_Tesk3Kat_7Change() {
    FillTesk3HandleList(KatPickerState, AktModellReihe, tesk3.handles, tesk3.doors.SelectedIndex());
    CB_Tesk3Kat_8Change();
}

void TSeriesPanels::CB_Tesk3Kat_8Change() {
    TTesk3DataEntry key;
    MakeTesk3KeyRecord(KatPickerState, AktModellReihe, tesk3.handles.SelectedIndex(), key);
    // The marked element and the insertion side shape the candidates as well as the key, so a
    // change of either needs a refill through UpdateList.
    FillGallery(Tesk3GalleryCandidates(key, marked(), Insertion()));
}

void TSeriesPanels::Tesk3KranzChange(std::optional<std::int32_t> tag) {
    // A missing tag becomes 0, a cornice without lamps, and not -1, which means no cornice.
    tesk3.kranzTag = tag.value_or(0);
    tesk3.kranzCaption = Tesk3KranzCaption(tesk3.kranzTag);
    // Changes the plan, not just the box. Callers that only want to show a setting must therefore
    // pass the one the marked chain already has.
    if (marked().present) Tesk3KranzApply(tesk3.kranzTag);
}

// ---- PanelSpezial --------------------------------------------------------------------------------------

void TSeriesPanels::CB_Spezial_HoeheChange() {
    // Height and width travel through the Spezial steps as the numbers shown, the carcass colour
    // as a list position.
    FillFennorWidthList(KatPickerState, AktModellReihe, spezial.widths, ComboItemValue(spezial.heights));
    CB_Spezial_BreiteChange();
}

void TSeriesPanels::CB_Spezial_BreiteChange() {
    FillFennorCarcassColourList(KatPickerState, AktModellReihe, spezial.korpus,
                                ComboItemValue(spezial.heights), ComboItemValue(spezial.widths));
    CB_Spezial_KorpusChange();
}

void TSeriesPanels::CB_Spezial_KorpusChange() {
    FillFennorFrontColourList(KatPickerState, AktModellReihe, 1, spezial.fronts1,
                              ComboItemValue(spezial.heights), ComboItemValue(spezial.widths),
                              spezial.korpus.SelectedIndex());
    CB_Spezial_Front1Change();
}

void TSeriesPanels::CB_Spezial_Front1Change() {
    // Filled with the same height, width and carcass position as the first front list; only the
    // front number, 2 instead of 1, differs.
    FillFennorFrontColourList(KatPickerState, AktModellReihe, 2, spezial.fronts2,
                              ComboItemValue(spezial.heights), ComboItemValue(spezial.widths),
                              spezial.korpus.SelectedIndex());
    CB_Spezial_Front2Change();
}

void TSeriesPanels::CB_Spezial_Front2Change() {
    FillFennorHandleList(KatPickerState, AktModellReihe, spezial.handles, ComboItemValue(spezial.heights),
                         ComboItemValue(spezial.widths));
    CB_Spezial_GriffeChange();
}

void TSeriesPanels::CB_Spezial_GriffeChange() {
    // Before the series test, so a series other than the two Fennor ones still reaches the hook
    // below with an emptied gallery.
    ArticleAuswahlClear(ArticleAuswahl);
    // Only the Fennor series fill the lists; the others hand over to an empty panel.
    if (AktModellReihe == TMRFennor || AktModellReihe == TMRFennorExtra) {
        const std::int32_t hoehe = ComboItemValue(spezial.heights), breite = ComboItemValue(spezial.widths);
        // The list positions are turned into colours and a handle and stored in the picker state
        // only at this last step, so the selection below has to be read after it.
        SetFennorFrontsAndHandle(
            KatPickerState, FennorFrontColourAt(KatPickerState, 1, spezial.fronts1.SelectedIndex()),
            FennorFrontColourAt(KatPickerState, 2, spezial.fronts2.SelectedIndex()),
            NthFennorHandle(KatPickerState, AktModellReihe, hoehe, breite, spezial.handles.SelectedIndex()));
        const TKatPickerState::TFennor& f = KatPickerState.Fennor;
        const TFennorElementSchrank auswahl =
            SpezialSelection({AktModellReihe, hoehe, breite, f.Korpus, f.Front1, f.Front2, f.Griff});
        // Added one by one instead of through FillGallery, because each candidate brings its own
        // cabinet options, which its preview is built from.
        for (const TSpezialKandidat& k : SpezialGalleryCandidates(auswahl))
            ArticleAuswahlAddEntry(ArticleAuswahl, AktModellReihe, k.index, k.optionen, k.line1, k.line2,
                                   k.line3);
    }
    UiHooks().SBArticleAuswahlChange();
}

}  // namespace kv
