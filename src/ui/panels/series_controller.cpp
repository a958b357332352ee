// The series box and the six series panels: widgets, layouts, popups, logos, and the gallery's window
// side; every choice is forwarded to the series panels' model and its result shown.
#include "ui/panels/series_controller.h"

#include <QAbstractItemView>
#include <QBitmap>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/elements_hooks.h"
#include "scene/scene_hooks.h"
#include "ui/frame_controller.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/ui_hooks.h"
#include "ui/panels/picker_widgets.h"
#include "ui/plan/command_controller.h"
#include "ui/view/gl_view.h"

// The logos are compiled into this static library; their resource registers once, from here.
static void InitSeriesLogos() {
    // The macro declares an external function generated by Qt's resource compiler, so it is
    // expanded in a function at global scope. Inside kv the declaration would name a function of
    // that namespace, and the link would fail.
    Q_INIT_RESOURCE(series_logos);
}

namespace kv {
namespace {

// The label takes y 4 to 20 and the combo box y 22 to 46, which leaves 2 pixels between them. The
// layout functions reuse these numbers, so a box that is moved stays in its row.
constexpr int kLabelTop = 4, kLabelHeight = 16, kComboTop = 22, kComboHeight = 24;
// A label's six-language text (SerienPanelTexte), or none: the form's own caption stays.
constexpr int kFixed = -1;

// The picker menu a combo box opens in place of its own list; its position is the menu's number.
enum class PanelMenu { None = -1, Articles, Colours, Cornices };

// One combo box and the label above it. The combo string is the key to both: it becomes the box's
// object name, gives the label's name through LabelName, and the refresh methods look the widgets
// up by it.
struct ComboRow {
    const char* combo;
    const char* caption;  // the form's caption
    int text;             // its six-language text, kFixed for none
    int left, width;
    PanelMenu menu;  // the menu it holds instead of its own list
    bool visible;    // at creation
};
// The rows of one series panel. Their left and width are relative to that panel's frame.
struct PanelRows {
    TSeriesPanel panel;
    std::vector<ComboRow> rows;
};

// A box normally starts 2 pixels after the one before it ends: CB_Tesk3Kat_1 covers 4 to 159 and
// CB_Tesk3Kat_2 starts at 161. Rows that share a place, such as CB_Tesk3_Kranz and CB_TESK3_Kat_9
// at 847, are created hidden. The values are a starting point; the refresh and layout methods
// move, resize and hide some of the boxes later.
const PanelRows kPanels[] = {
    {TSeriesPanel::Tesk3,
     {{"CB_Tesk3Kat_1", "Artikelbezeichnung", kFixed, 4, 155, PanelMenu::Articles, true},
      {"CB_Tesk3Kat_2", "Farbe Korpus", kFixed, 161, 176, PanelMenu::Colours, true},
      {"CB_Tesk3Kat_4", "Front", kFixed, 339, 189, PanelMenu::None, true},
      {"CB_Tesk3Kat_5", "Höhe", kFixed, 530, 50, PanelMenu::None, true},
      {"CB_Tesk3Kat_6", "Tiefe", kFixed, 582, 40, PanelMenu::None, true},
      {"CB_Tesk3Kat_7", "Türenart", kFixed, 624, 100, PanelMenu::None, true},
      {"CB_Tesk3Kat_8", "Griffe", kFixed, 726, 119, PanelMenu::None, true},
      {"CB_Tesk3_Kranz", "#Kranz", 11, 847, 100, PanelMenu::Cornices, false},
      {"CB_TESK3_Kat_9", "#Breite", 5, 847, 60, PanelMenu::None, false}}},
    {TSeriesPanel::Palvo,
     {{"CB_PalvoKat_1", "Artikelbezeichnung", kFixed, 4, 200, PanelMenu::Articles, true},
      {"CB_PalvoKat_2", "Farbe", kFixed, 206, 200, PanelMenu::Colours, true},
      {"CB_PalvoKat_4", "Hoehe", kFixed, 408, 80, PanelMenu::None, true},
      {"CB_PalvoKat_5", "Sockel", kFixed, 490, 150, PanelMenu::None, true}}},
    {TSeriesPanel::Tolva2,
     {{"CB_Tolva2Kat_1", "Artikelbezeichnung", kFixed, 4, 230, PanelMenu::Articles, true},
      {"CB_Tolva2Kat_2", "Farbe Korpus", kFixed, 236, 202, PanelMenu::Colours, true},
      {"CB_Tolva2Kat_4", "Front", kFixed, 440, 129, PanelMenu::None, true},
      {"CB_Tolva2Kat_5", "Sockelfuss", kFixed, 576, 97, PanelMenu::None, true},
      {"CB_Tolva2Kat_6", "Länge", kFixed, 675, 60, PanelMenu::None, true},
      {"CB_Tolva2Kat_7", "Griffe", kFixed, 737, 100, PanelMenu::None, true}}},
    {TSeriesPanel::Quenta,
     {{"CB_Quenta_Artikel", "Artikelbezeichnung#", 0, 4, 200, PanelMenu::Articles, true},
      {"CB_Quenta_Farbe", "Farbe Korpus#", 1, 206, 150, PanelMenu::Colours, true},
      {"CB_Quenta_Front", "Front#", 2, 358, 236, PanelMenu::None, true},
      {"CB_Quenta_Hoehe", "Höhe#", 3, 599, 45, PanelMenu::None, true},
      {"CB_Quenta_Laenge", "Tiefe#", 4, 646, 50, PanelMenu::None, true},
      {"CB_Quenta_Breite", "Breite#", 5, 647, 50, PanelMenu::None, false},
      {"CB_Quenta_Griffe", "Griffe#", 6, 698, 130, PanelMenu::None, true}}},
    {TSeriesPanel::Spezial,
     {{"CB_Spezial_Artikel", "Artikelbezeichnung#", 0, 4, 200, PanelMenu::Articles, true},
      {"CB_Spezial_Hoehe", "Hoehe#", 3, 206, 60, PanelMenu::None, true},
      {"CB_Spezial_Breite", "Breite#", 5, 268, 60, PanelMenu::None, true},
      {"CB_Spezial_Korpus", "Farbe Korpus#", 1, 330, 120, PanelMenu::None, true},
      {"CB_Spezial_Front1", "Front1#", 8, 452, 120, PanelMenu::None, true},
      {"CB_Spezial_Front2", "Front2#", 9, 574, 120, PanelMenu::None, true},
      {"CB_Spezial_Griffe", "Griffe", kFixed, 696, 120, PanelMenu::None, true}}},
    {TSeriesPanel::Ambrix,
     {{"CB_Ambrix_Artikelname", "Artikelbezeichnung#", 0, 4, 200, PanelMenu::Articles, true},
      {"CB_Ambrix_Farbe", "Farbe#", 7, 206, 150, PanelMenu::None, true},
      {"CB_Ambrix_Hoehe", "Hoehe#", 3, 358, 60, PanelMenu::None, true},
      {"CB_Ambrix_Front", "Front#", 2, 420, 200, PanelMenu::None, true}}},
};

// The panel frames of the frame controller are in this order.
int FrameIndex(TSeriesPanel panel) {
    // An enumerator value of 1 belongs to frame 0. A value of 0 would give -1, which matches no
    // frame in Refresh but must not be used as an index into the frames.
    return static_cast<int>(panel) - 1;
}

// For example, CB_PalvoKat_5 gives L_CB_PalvoKat_5. Creation and lookup both use this function, so
// a change of the prefix here reaches both.
QString LabelName(const char* combo) {
    return QString("L_") + combo;
}

// The Tesk3 layouts: Left / Width of CB_Tesk3Kat_1, _2, _4, _5, _6, _7, _8.
struct Tesk3Layout {
    // The pairs are left and width, in the order of kTesk3Combos; ApplyTesk3Layout walks both with
    // the same index.
    TPanelLayout layout;
    int geometry[7][2];
};
// The cornice layout has no entry here, and ApplyTesk3Layout works out its places from widths
// alone. In the plain layout the last pair, at 754, lies over the box that spans 724 to 830; this
// does no harm because that layout hides the handles box.
constexpr Tesk3Layout kTesk3Layouts[] = {
    {TPanelLayout::Tesk3WithHandles,
     {{4, 155}, {161, 176}, {339, 189}, {530, 50}, {582, 40}, {624, 100}, {726, 119}}},
    {TPanelLayout::Tesk3Plain,
     {{4, 220}, {226, 152}, {380, 226}, {608, 50}, {660, 62}, {724, 106}, {754, 76}}},
};
// The order is fixed by kTesk3Layouts and kTesk3CorniceWidths, which are read with the same index.
// A box inserted here needs a value at the same position in both of them.
constexpr const char* kTesk3Combos[] = {"CB_Tesk3Kat_1", "CB_Tesk3Kat_2", "CB_Tesk3Kat_4", "CB_Tesk3Kat_5",
                                        "CB_Tesk3Kat_6", "CB_Tesk3Kat_7", "CB_Tesk3Kat_8"};
// Only widths are given, since the left edges follow from a start at 4 and gaps of 2: 4, 146, 288,
// 494, 542, 584 and 660. The seventh box ends at 742, so the cornice box starts at 744.
constexpr int kTesk3CorniceWidths[] = {140, 140, 204, 46, 40, 74, 82};

// The combo boxes that show one of the model's choice lists: the list and the handler a choice runs.
using M = TSeriesPanels;
// Both members are plain function pointers, so the entries have to be lambdas without captures.
// The list is returned by reference because the selection is written into the model's own list,
// not into a copy.
struct ChoiceListCombo {
    const char* combo;
    ChoiceList& (*list)(M&);
    void (*change)(M&);
};
// Each name must also stand in kPanels, as ConnectChoiceLists finds the box by it. Boxes that open
// a menu are absent: their choices arrive through Popup. The height and front lists of the Ambrix
// panel share one handler.
const ChoiceListCombo kChoiceListCombos[] = {
    {"CB_Quenta_Front", [](M& m) -> ChoiceList& { return m.quenta.fronts; },
     [](M& m) { m.CB_Quenta_FrontChange(); }},
    {"CB_Quenta_Hoehe", [](M& m) -> ChoiceList& { return m.quenta.heights; },
     [](M& m) { m.CB_Quenta_HoeheChange(); }},
    {"CB_Quenta_Laenge", [](M& m) -> ChoiceList& { return m.quenta.depths; },
     [](M& m) { m.CB_Quenta_LaengeChange(); }},
    {"CB_Quenta_Griffe", [](M& m) -> ChoiceList& { return m.quenta.handles; },
     [](M& m) { m.CB_Quenta_GriffeChange(); }},
    {"CB_Tesk3Kat_4", [](M& m) -> ChoiceList& { return m.tesk3.fronts; },
     [](M& m) { m.CB_Tesk3Kat_4Change(); }},
    {"CB_Tesk3Kat_5", [](M& m) -> ChoiceList& { return m.tesk3.heights; },
     [](M& m) { m.CB_Tesk3Kat_5Change(); }},
    {"CB_Tesk3Kat_6", [](M& m) -> ChoiceList& { return m.tesk3.depths; },
     [](M& m) { m.CB_Tesk3Kat_6Change(true); }},
    {"CB_Tesk3Kat_7", [](M& m) -> ChoiceList& { return m.tesk3.doors; },
     [](M& m) { m.CB_Tesk3Kat_7Change(); }},
    {"CB_Tesk3Kat_8", [](M& m) -> ChoiceList& { return m.tesk3.handles; },
     [](M& m) { m.CB_Tesk3Kat_8Change(); }},
    {"CB_PalvoKat_4", [](M& m) -> ChoiceList& { return m.palvo.heights; },
     [](M& m) { CB_PalvoKat_4Change(m); }},
    {"CB_PalvoKat_5", [](M& m) -> ChoiceList& { return m.palvo.plinths; },
     [](M& m) { CB_PalvoKat_5Change(m); }},
    {"CB_Spezial_Hoehe", [](M& m) -> ChoiceList& { return m.spezial.heights; },
     [](M& m) { m.CB_Spezial_HoeheChange(); }},
    {"CB_Spezial_Breite", [](M& m) -> ChoiceList& { return m.spezial.widths; },
     [](M& m) { m.CB_Spezial_BreiteChange(); }},
    {"CB_Spezial_Korpus", [](M& m) -> ChoiceList& { return m.spezial.korpus; },
     [](M& m) { m.CB_Spezial_KorpusChange(); }},
    {"CB_Spezial_Front1", [](M& m) -> ChoiceList& { return m.spezial.fronts1; },
     [](M& m) { m.CB_Spezial_Front1Change(); }},
    {"CB_Spezial_Front2", [](M& m) -> ChoiceList& { return m.spezial.fronts2; },
     [](M& m) { m.CB_Spezial_Front2Change(); }},
    {"CB_Spezial_Griffe", [](M& m) -> ChoiceList& { return m.spezial.handles; },
     [](M& m) { m.CB_Spezial_GriffeChange(); }},
    {"CB_Tolva2Kat_4", [](M& m) -> ChoiceList& { return m.tolva2.fronts; },
     [](M& m) { m.CB_Tolva2Kat_4Change(); }},
    {"CB_Tolva2Kat_5", [](M& m) -> ChoiceList& { return m.tolva2.plinths; },
     [](M& m) { m.CB_Tolva2Kat_5Change(); }},
    {"CB_Tolva2Kat_6", [](M& m) -> ChoiceList& { return m.tolva2.depths; },
     [](M& m) { m.CB_Tolva2Kat_6Change(); }},
    {"CB_Tolva2Kat_7", [](M& m) -> ChoiceList& { return m.tolva2.handles; },
     [](M& m) { m.CB_Tolva2Kat_7Change(); }},
    {"CB_Ambrix_Farbe", [](M& m) -> ChoiceList& { return m.ambrix.colours; },
     [](M& m) { m.CB_Ambrix_FarbeChange(); }},
    {"CB_Ambrix_Hoehe", [](M& m) -> ChoiceList& { return m.ambrix.heights; },
     [](M& m) { m.CB_Ambrix_LastChange(); }},
    {"CB_Ambrix_Front", [](M& m) -> ChoiceList& { return m.ambrix.fronts; },
     [](M& m) { m.CB_Ambrix_LastChange(); }},
};

// The article and colour boxes open menus, so they hold just the current caption; the other two
// receive whole lists. This is a free function, which is why it takes the controller for its name
// lookup.
void RefreshPalvo(const SeriesController& c) {
    const TPalvoPanel& p = SeriesPanels().palvo;
    ShowSingleItem(*c.Combo("CB_PalvoKat_1"), p.artikelCaption);
    ShowSingleItem(*c.Combo("CB_PalvoKat_2"), p.farbeCaption);
    ShowChoiceList(*c.Combo("CB_PalvoKat_4"), p.heights);
    QComboBox* sockel = c.Combo("CB_PalvoKat_5");
    ShowChoiceList(*sockel, p.plinths);
    sockel->setVisible(p.sockelVisible);
    // The label is a sibling of the box, so it is searched for from the box's parent, the panel
    // frame.
    if (auto* label = sockel->parentWidget()->findChild<QLabel*>(LabelName("CB_PalvoKat_5")))
        label->setVisible(p.sockelVisible);
}

}  // namespace

// The initialisers copy the hooks at the moment a Saved is created. The controller creates it in
// its initialiser list, before the constructor body installs its own hooks; created any later, it
// would hold the controller's hooks and the destructor would restore those.
struct SeriesController::Saved {
    UiHookTable ui = UiHooks();
    SceneHookTable scene = SceneHooks();
    std::function<void()> updateList = ElementsHooks().UpdateList;
    std::function<void(bool)> pinsel = ElementsHooks().UpdatePinselVerfuegbar;
};

// The body first builds the widgets and then installs the hooks, so a call through a hook finds
// the boxes in place. The widgets keep the form's captions and geometry until the first Refresh.
SeriesController::SeriesController(TMainwin& mainwin) : mainwin_(mainwin), saved_(std::make_unique<Saved>()) {
    InitSeriesLogos();
    // The main window is the parent of the three menus and so deletes them; the controller keeps
    // plain pointers.
    artikel_ = new PickerMenu(&mainwin);
    artikel_->setObjectName("PopupMenuArtikel");
    farben_ = new PickerMenu(&mainwin);
    farben_->setObjectName("PopupMenuFarben");
    kranz_ = new PickerMenu(&mainwin);
    kranz_->setObjectName("PopupMenuKranz");
    // The menus have to exist by now, because ConnectPopupMenus copies their pointers into the
    // boxes' callbacks.
    BuildPanels();
    BuildSeriesBox();

    // The hooks below keep a reference to this frame controller or to this object, so they must
    // not be called once either is gone. The destructor takes them out again.
    FrameController& frame = mainwin.Layout();
    UiHookTable& ui = UiHooks();
    ui.SetArticleMemo = [&frame](std::int32_t n, const std::string& a, const std::string& b,
                                 const std::string& c) { frame.SetArticleMemo(n, a, b, c); };
    ui.SBArticleAuswahlChange = [&frame] { frame.SBArticleAuswahlChange(); };
    SceneHookTable& scene = SceneHooks();
    // The gallery hooks read the globals and the scroll bar at each call and store nothing, so the
    // scene sees the current state without being notified.
    scene.GalleryVisible = [] { return UIPanelsVisible; };
    scene.GalleryScrollPosition = [&frame] { return static_cast<std::int32_t>(frame.ScrollBar()->value()); };
    scene.GalleryCount = [] { return ArticleAuswahl.Count; };
    scene.GalleryEntry = [](std::int32_t k) {
        // The preview is handed on as a raw pointer that the entry still owns, so it is valid only
        // as long as the entry keeps that preview. Without a preview the pointer is null and the
        // stamp is 0.
        const TArticleAuswahlEntry& e = ArticleAuswahl.Entry(k);
        return TGalleryEntry{e.series, e.index, e.optionen.Breite, e.preview.get(),
                             e.preview ? e.preview->stamp : 0};
    };
    scene.PanelSeries = [] { return static_cast<std::int32_t>(AktModellReihe); };
    // Placing and deleting in the view end with this hook. It passes through Forward, so the
    // widgets follow a list update that did not start in a panel.
    ElementsHooks().UpdateList = [this] { Forward([] { SeriesPanels().UpdateList(); }); };
    ElementsHooks().UpdatePinselVerfuegbar = [this](bool available) {
        if (QToolButton* alter = mainwin_.Commands().Button("Button_Alter")) alter->setEnabled(available);
    };
}

// The ui table goes back as a whole, including entries that were changed elsewhere in the
// meantime. Of the scene table only the five entries set by the constructor are put back, and the
// rest keep their present values. The saved hooks are still alive here, as members are destroyed
// after this body.
SeriesController::~SeriesController() {
    UiHooks() = saved_->ui;
    SceneHookTable& scene = SceneHooks();
    scene.GalleryVisible = saved_->scene.GalleryVisible;
    scene.GalleryScrollPosition = saved_->scene.GalleryScrollPosition;
    scene.GalleryCount = saved_->scene.GalleryCount;
    scene.GalleryEntry = saved_->scene.GalleryEntry;
    scene.PanelSeries = saved_->scene.PanelSeries;
    ElementsHooks().UpdateList = saved_->updateList;
    ElementsHooks().UpdatePinselVerfuegbar = saved_->pinsel;
}

// The search runs through the main window's whole widget tree and yields null for an unknown name.
// Most callers dereference the result at once, so a box renamed in kPanels must be renamed in each
// lookup too.
QComboBox* SeriesController::Combo(const char* name) const {
    return mainwin_.findChild<QComboBox*>(name);
}

// The widgets come first: the two connecting steps find them by object name.
void SeriesController::BuildPanels() {
    CreateCombosAndLabels();
    ConnectPopupMenus();
    ConnectChoiceLists();
}

// Every panel's combo boxes with their labels above them, in the panel's frame.
void SeriesController::CreateCombosAndLabels() {
    // The frames belong to the frame controller and already exist; this method only adds children
    // to them, which the frames then own.
    const auto& frames = mainwin_.Layout().SeriesPanels();
    for (const PanelRows& panel : kPanels) {
        QFrame* frame = frames[static_cast<std::size_t>(FrameIndex(panel.panel))];
        for (const ComboRow& row : panel.rows) {
            // A row with a menu needs the subclass, whose showPopup can ask for the menu. The
            // other rows drop their own list as usual.
            QComboBox* combo = row.menu != PanelMenu::None ? new MenuComboBox(frame) : new QComboBox(frame);
            combo->setObjectName(row.combo);
            combo->setGeometry(row.left, kComboTop, row.width, kComboHeight);
            combo->setVisible(row.visible);
            // The captions hold umlauts, so they are decoded as UTF-8. Those ending in or starting
            // with # are placeholders where the row has a text number: RefreshQuenta replaces them
            // with the text in the chosen language.
            auto* label = new QLabel(QString::fromUtf8(row.caption), frame);
            label->setObjectName(LabelName(row.combo));
            // A label is at least 40 wide even over a narrower box. The narrowest row at present
            // is CB_Tesk3Kat_6 with exactly 40.
            label->setGeometry(row.left, kLabelTop, std::max(row.width, 40), 16);
            label->setVisible(row.visible);
        }
    }
}

// A menu combo box opens its menu, the articles, the colours or the cornices, under it.
void SeriesController::ConnectPopupMenus() {
    // The order has to match the values of PanelMenu: Articles is 0, Colours 1 and Cornices 2.
    PickerMenu* const menus[] = {artikel_, farben_, kranz_};
    for (const PanelRows& panel : kPanels) {
        for (const ComboRow& row : panel.rows) {
            // None is -1 and would index in front of the array below, so such rows are left out
            // before the menu is picked.
            if (row.menu == PanelMenu::None) continue;
            // The callback keeps this bare pointer. That holds because the names are string
            // literals in a table that lives as long as the program.
            const char* name = row.combo;
            const int which = static_cast<int>(row.menu);
            PickerMenu* menu = menus[which];
            if (auto* combo = mainwin_.findChild<MenuComboBox*>(name))
                combo->onPopup = [this, name, menu, which] { Popup(name, menu, which); };
        }
    }
}

// A list's choice goes to its list in the model, then its change handler runs.
void SeriesController::ConnectChoiceLists() {
    for (const ChoiceListCombo& row : kChoiceListCombos) {
        // Qt emits activated when the user picks an item, also when it is the current one again,
        // but not when code sets the index. Filling the boxes in Refresh therefore does not start
        // the handlers again.
        connect(Combo(row.combo), &QComboBox::activated, this,
                [this, list = row.list, change = row.change](int index) {
                    // Capturing by reference is enough here, as Forward runs the handler before it
                    // returns.
                    Forward([&] {
                        TSeriesPanels& m = SeriesPanels();
                        list(m).Select(index);
                        change(m);
                    });
                });
    }
}

void SeriesController::BuildSeriesBox() {
    // These three widgets are not built here; they must already exist in the main window under
    // these names.
    CB_Reihe = mainwin_.findChild<QComboBox*>("CB_Reihe");
    Button_montiert = mainwin_.findChild<QToolButton*>("Button_montiert");
    Button_zerlegt = mainwin_.findChild<QToolButton*>("Button_zerlegt");
    connect(CB_Reihe, &QComboBox::activated, this,
            [this](int index) { Forward([index] { SeriesPanels().CB_ReiheChange(index); }); });
    for (QToolButton* button : {Button_montiert, Button_zerlegt}) {
        // The tag is read once, when the button is connected. A later change of the property has
        // no effect, and a button without the property counts as 0.
        const auto tag = static_cast<std::uint8_t>(button->property("Tag").toInt());
        connect(button, &QToolButton::clicked, this, [this, tag] {
            // A checkable button changes its state before it emits clicked, so both values passed
            // on are the states after the click. The model decides what they lead to, and Refresh
            // then sets both buttons from the model.
            Forward([this, tag] {
                SeriesPanels().Button_VorAuswahlClick(
                    tag, {Button_montiert->isChecked(), Button_zerlegt->isChecked()});
            });
        });
    }
}

// The first pass through Forward brings the widgets from the form's captions and places to the
// model's state.
void SeriesController::FormShow() {
    Forward([] { SeriesPanels().FormShow(); });
}

// User choices and list updates both run through here, so a model handler need not know which
// widgets depend on it. The handler finishes before the refresh starts; if it throws, the refresh
// is skipped and the widgets keep what they showed.
void SeriesController::Forward(const std::function<void()>& handler) {
    handler();
    Refresh();
}

// The menu is filled from the model each time it opens, so it shows the entries of the moment. One
// PickerMenu serves several panels, and the box passed along decides its look and its place.
void SeriesController::Popup(const char* name, PickerMenu* menu, int which) {
    QComboBox* combo = Combo(name);
    TSeriesPanels& m = SeriesPanels();
    if (which == 0)
        menu->Show(m.artikelMenu, *combo, [this](const MenuItem& item) { ArticleChosen(item); });
    else if (which == 1)
        menu->Show(m.farbenMenu, *combo, [this](const MenuItem& item) { ColourChosen(item); });
    else
        menu->Show(m.kranzMenu, *combo, [this](const MenuItem& item) {
            // The tag is copied out because the item is only a reference, and the handler may
            // rebuild the menu it belongs to.
            const std::int32_t tag = item.Tag;
            Forward([tag] { SeriesPanels().Tesk3KranzChange(tag); });
        });
    // The menu is filled before it is popped up, so it opens with its final entries and size.
    menu->PopUnder(*combo);
}

// The chosen entry carries just a number, and its meaning depends on the panel shown, so the tag
// goes to that panel's handler.
void SeriesController::ArticleChosen(const MenuItem& item) {
    const std::int32_t tag = item.Tag;
    Forward([tag] {
        TSeriesPanels& m = SeriesPanels();
        // The Palvo type menu stays the article menu of the Tesk3 panel it handed over to.
        if (m.shown == TSeriesPanel::Palvo || PalvoPanelSeries(AktModellReihe) != AktModellReihe) {
            PalvoMenuChange(m, tag);
            // Without this return a tag from the Palvo menu would also reach Tesk3MenuChange while
            // the Tesk3 panel is shown.
            return;
        }
        // The Quenta and Spezial panels share one article handler.
        if (m.shown == TSeriesPanel::Quenta || m.shown == TSeriesPanel::Spezial) m.QuentaMenuChange(tag);
        if (m.shown == TSeriesPanel::Tesk3) m.Tesk3MenuChange(tag);
        if (m.shown == TSeriesPanel::Tolva2) m.Tolva2MenuChange(tag);
        if (m.shown == TSeriesPanel::Ambrix) m.AmbrixMenuChange(tag);
    });
}

void SeriesController::ColourChosen(const MenuItem& item) {
    // The handlers receive a pointer to the item, so a copy is kept for the length of the call; it
    // stays valid even if the model rebuilds its colour menu meanwhile. Spezial and Ambrix have no
    // case below because none of their boxes opens the colour menu.
    const MenuItem chosen = item;
    Forward([&chosen] {
        TSeriesPanels& m = SeriesPanels();
        if (m.shown == TSeriesPanel::Palvo) PalvoFarbenChange(m, &chosen);
        if (m.shown == TSeriesPanel::Quenta) m.QuentaFarbenChange(&chosen);
        if (m.shown == TSeriesPanel::Tesk3) m.Tesk3FarbenChange(&chosen);
        if (m.shown == TSeriesPanel::Tolva2) m.Tolva2FarbenChange(&chosen);
    });
}

// The widgets are set from the model's whole state without asking what changed, so a second call
// with the same state leaves the same picture. Hidden panels are filled too and are up to date
// when they appear.
void SeriesController::Refresh() {
    TSeriesPanels& m = SeriesPanels();
    RefreshSeriesBox();
    const auto& frames = mainwin_.Layout().SeriesPanels();
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i]->setVisible(UIPanelsVisible && static_cast<int>(i) == FrameIndex(m.shown));
    if (QToolButton* lampen = mainwin_.Commands().Button("Button_Lampen"))
        lampen->setEnabled(m.lampenEnabled);
    // The layout follows the current series, while the visible frame follows m.shown. The places
    // of a panel are touched only while its own series is current; at other times its boxes stay
    // where the last layout put them.
    const TSeriesRoute route = SeriesRoute(AktModellReihe);
    if (route.panel == TSeriesPanel::Tesk3) ApplyTesk3Layout();
    if (route.panel == TSeriesPanel::Tolva2) ApplyTolva2Layout();
    // This call also fills the Spezial panel and sets the translated labels of the other panels.
    RefreshQuenta();
    RefreshTesk3();
    RefreshTolva2();
    RefreshAmbrix();
    RefreshPalvo(*this);
}

void SeriesController::RefreshSeriesBox() {
    TSeriesPanels& m = SeriesPanels();
    // setChecked does not emit clicked, so setting the buttons here does not run their handler.
    Button_montiert->setChecked(m.buttons.montiert);
    Button_zerlegt->setChecked(m.buttons.zerlegt);
    // The blocker lasts to the end of the method and covers clearing, adding items and setting the
    // index.
    const QSignalBlocker still(CB_Reihe);
    // The items are rebuilt only when the list of series differs from the one last shown, which
    // saves loading the logos at each refresh.
    if (shownItems_ != m.combo.items) {
        CB_Reihe->clear();
        for (const std::uint8_t series : m.combo.items) {
            const std::string_view logo = SeriesLogoName(series);
            QPixmap picture;
            if (!logo.empty())
                picture.load(":/logos/" + QString::fromUtf8(logo.data(), static_cast<int>(logo.size())) +
                             ".bmp");
            // The picture is null both when a series has no logo name and when loading fails.
            // Either way the series gets its name as text, so there is exactly one item for each
            // series and the box's index stays equal to the position in m.combo.items.
            if (picture.isNull()) {
                CB_Reihe->addItem(QString::fromStdString(ModellReiheName(static_cast<TModellReihe>(series))));
                continue;
            }
            // Red is the logos' key colour.
            picture.setMask(picture.createMaskFromColor(QColor(255, 0, 0)));
            // The icon size belongs to the box, not to the single item, so the last logo loaded
            // sets it. Without it the logos would be shrunk to the style's small default size.
            CB_Reihe->setIconSize(picture.size());
            CB_Reihe->addItem(QIcon(picture), QString());
        }
        shownItems_ = m.combo.items;
        // The list shows each logo whole, also where the logos are wider than the box.
        CB_Reihe->view()->setMinimumWidth(CB_Reihe->view()->sizeHintForColumn(0));
    }
    // This stands outside the rebuild because the selection can change while the list of series
    // stays the same.
    CB_Reihe->setCurrentIndex(m.item);
}

void SeriesController::RefreshQuenta() {
    const TSeriesPanels& m = SeriesPanels();
    const TQuentaPanel& q = m.quenta;
    const TQuentaControls& c = q.controls;
    ShowSingleItem(*Combo("CB_Quenta_Artikel"), q.artikelCaption);
    ShowSingleItem(*Combo("CB_Quenta_Farbe"), q.farbeCaption);
    ShowChoiceList(*Combo("CB_Quenta_Front"), q.fronts);
    ShowChoiceList(*Combo("CB_Quenta_Hoehe"), q.heights);
    ShowChoiceList(*Combo("CB_Quenta_Laenge"), q.depths);
    ShowChoiceList(*Combo("CB_Quenta_Breite"), q.widths);
    ShowChoiceList(*Combo("CB_Quenta_Griffe"), q.handles);
    // The article box is missing here because it neither moves nor hides. For left and width, -1
    // means leave as is, which is why the loop below tests for >= 0.
    const struct {
        const char* combo;
        bool visible;
        int left;  // -1 keeps the place
        int width;
    } rows[] = {
        {"CB_Quenta_Farbe", c.farbe, -1, -1},
        {"CB_Quenta_Front", c.front, -1, c.frontWidth},
        {"CB_Quenta_Hoehe", c.hoehe, c.hoeheLeft, -1},
        {"CB_Quenta_Laenge", c.tiefe, c.tiefeLeft, -1},
        {"CB_Quenta_Breite", c.breite, c.breiteLeft, -1},
        {"CB_Quenta_Griffe", c.griffe, -1, -1},
    };
    for (const auto& r : rows) {
        QComboBox* combo = Combo(r.combo);
        QLabel* label = mainwin_.findChild<QLabel*>(LabelName(r.combo));
        combo->setVisible(r.visible);
        // Converting to std::string makes this compare the characters; two const char pointers
        // would be compared by address. The width label has its own visibility and place in the
        // model, while the other labels follow their boxes.
        label->setVisible(r.combo == std::string("CB_Quenta_Breite") ? c.breiteLabel : r.visible);
        if (r.left >= 0) combo->move(r.left, combo->y());
        if (r.width >= 0) combo->resize(r.width, combo->height());
        // The box has been moved by now, so x() is its new place and the label lands above it.
        label->move(r.combo == std::string("CB_Quenta_Breite") ? c.breiteLabelLeft : combo->x(), label->y());
    }
    ShowSingleItem(*Combo("CB_Spezial_Artikel"), m.spezial.artikelCaption);
    // This box is greyed out rather than hidden, so the row keeps its places.
    Combo("CB_Spezial_Front1")->setEnabled(m.spezial.front1Enabled);
    ShowChoiceList(*Combo("CB_Spezial_Hoehe"), m.spezial.heights);
    ShowChoiceList(*Combo("CB_Spezial_Breite"), m.spezial.widths);
    ShowChoiceList(*Combo("CB_Spezial_Korpus"), m.spezial.korpus);
    ShowChoiceList(*Combo("CB_Spezial_Front1"), m.spezial.fronts1);
    ShowChoiceList(*Combo("CB_Spezial_Front2"), m.spezial.fronts2);
    ShowChoiceList(*Combo("CB_Spezial_Griffe"), m.spezial.handles);
    // The six-language labels ("#" in the form) in the options' language.
    for (const PanelRows& panel : kPanels)
        for (const ComboRow& row : panel.rows)
            if (row.text != kFixed)
                if (QLabel* label = mainwin_.findChild<QLabel*>(LabelName(row.combo)))
                    label->setText(QString::fromStdString(
                        row.text == 11 ? CodeText(kKranzMenu, 1) : CodeText(kSerienPanelTexte, row.text)));
}

// Only contents are set here. Places and visibility come from ApplyTesk3Layout, which Refresh
// calls beforehand while a Tesk3 series is current.
void SeriesController::RefreshTesk3() {
    const TTesk3Panel& t = SeriesPanels().tesk3;
    ShowSingleItem(*Combo("CB_Tesk3Kat_1"), t.artikelCaption);
    ShowSingleItem(*Combo("CB_Tesk3Kat_2"), t.farbeCaption);
    ShowChoiceList(*Combo("CB_Tesk3Kat_4"), t.fronts);
    ShowChoiceList(*Combo("CB_Tesk3Kat_5"), t.heights);
    ShowChoiceList(*Combo("CB_Tesk3Kat_6"), t.depths);
    ShowChoiceList(*Combo("CB_Tesk3Kat_7"), t.doors);
    ShowChoiceList(*Combo("CB_Tesk3Kat_8"), t.handles);
    QComboBox* kranz = Combo("CB_Tesk3_Kranz");
    ShowSingleItem(*kranz, t.kranzCaption);
    // The cornice box gets whatever width is left in the row, so the tool tip repeats the caption
    // in full.
    kranz->setToolTip(QString::fromStdString(t.kranzCaption));
}

// The boxes are placed from left to right. A layout found in kTesk3Layouts supplies both left and
// width; otherwise the cornice widths are laid end to end from x = 4, so the second box starts at
// 4 + 140 + 2 = 146.
void SeriesController::ApplyTesk3Layout() {
    const TPanelLayout layout = SeriesRoute(AktModellReihe).layout;
    const bool cornice = layout == TPanelLayout::Tesk3WithCornice;
    int x = 4;
    for (int i = 0; i < 7; ++i) {
        QComboBox* combo = Combo(kTesk3Combos[i]);
        int left = x, width = kTesk3CorniceWidths[i];
        for (const Tesk3Layout& l : kTesk3Layouts)
            if (l.layout == layout) left = l.geometry[i][0], width = l.geometry[i][1];
        combo->setGeometry(left, kComboTop, width, kComboHeight);
        // The label spans its combo box: never under the next one's caption.
        mainwin_.findChild<QLabel*>(LabelName(kTesk3Combos[i]))
            ->setGeometry(left, kLabelTop, width, kLabelHeight);
        // x is carried on for the fixed layouts too, but only the cornice layout uses it, first
        // for the next box and after the loop for the cornice box.
        x = left + width + 2;
    }
    // The plain layout has no room for the handles box, whose place there overlaps the one before
    // it.
    const bool handles = layout != TPanelLayout::Tesk3Plain;
    Combo("CB_Tesk3Kat_8")->setVisible(handles);
    mainwin_.findChild<QLabel*>(LabelName("CB_Tesk3Kat_8"))->setVisible(handles);
    QComboBox* kranz = Combo("CB_Tesk3_Kranz");
    kranz->setVisible(cornice);
    mainwin_.findChild<QLabel*>(LabelName("CB_Tesk3_Kranz"))->setVisible(cornice);
    if (cornice) {
        // The cornice box fills the rest of the row up to 2 pixels before the edge. With x = 744
        // and a frame 900 wide it gets 900 - 744 - 2 = 154.
        const int panelWidth = mainwin_.Layout().SeriesPanels()[0]->width();
        kranz->setGeometry(x, kComboTop, panelWidth - x - 2, kComboHeight);
        mainwin_.findChild<QLabel*>(LabelName("CB_Tesk3_Kranz"))
            ->setGeometry(x, kLabelTop, panelWidth - x - 2, kLabelHeight);
    }
}

void SeriesController::ApplyTolva2Layout() {
    const std::uint8_t s = AktModellReihe;
    // The colour box keeps its left edge at 236 and only changes its width; the front and plinth
    // boxes are moved with their labels. In the three calls below the plinth box ends at 673, just
    // before the length box at 675: 576 + 97, 537 + 136 and 566 + 107.
    const auto place = [this](int farbeWidth, int frontLeft, int frontWidth, int sockelLeft,
                              int sockelWidth) {
        Combo("CB_Tolva2Kat_2")->resize(farbeWidth, kComboHeight);
        Combo("CB_Tolva2Kat_4")->setGeometry(frontLeft, kComboTop, frontWidth, kComboHeight);
        mainwin_.findChild<QLabel*>(LabelName("CB_Tolva2Kat_4"))->move(frontLeft, kLabelTop);
        Combo("CB_Tolva2Kat_5")->setGeometry(sockelLeft, kComboTop, sockelWidth, kComboHeight);
        mainwin_.findChild<QLabel*>(LabelName("CB_Tolva2Kat_5"))->move(sockelLeft, kLabelTop);
    };
    const auto in = [s](std::initializer_list<int> set) {
        return std::find(set.begin(), set.end(), s) != set.end();
    };
    // These are the same values as in kPanels. They still have to be set, because another series
    // may have moved the boxes before.
    if (in({4, 6, 19, 54, 60})) place(202, 440, 129, 576, 97);
    if (in({31, 32, 33, 35, 36, 61, 73})) place(192, 430, 100, 537, 136);
    // The handles go to 680 where the depth box makes room for them, else back to the form's place.
    if (in({4, 6, 19, 54, 60, 31, 32, 33, 35, 36, 61, 73, 34, 37, 66, 67, 74, 75, 76})) {
        // The place depends on the series and on which boxes the model shows, so it is worked out
        // again at each refresh. The condition above lists the series of the three placing groups
        // together; a series added to one of them belongs there as well.
        const int griffe = Tolva2HandlesLeft(s, SeriesPanels().tolva2.controls);
        Combo("CB_Tolva2Kat_7")->move(griffe, kComboTop);
        mainwin_.findChild<QLabel*>(LabelName("CB_Tolva2Kat_7"))->move(griffe, kLabelTop);
    }
    if (in({34, 37, 66, 67, 74, 75, 76})) place(192, 430, 129, 566, 107);
}

// The box and its label are switched together so that no caption is left over an empty place. Both
// must exist, as neither lookup is checked.
void SeriesController::ShowWithLabel(const char* combo, bool visible) {
    Combo(combo)->setVisible(visible);
    mainwin_.findChild<QLabel*>(LabelName(combo))->setVisible(visible);
}

void SeriesController::RefreshTolva2() {
    const TTolva2Panel& t = SeriesPanels().tolva2;
    ShowSingleItem(*Combo("CB_Tolva2Kat_1"), t.artikelCaption);
    ShowSingleItem(*Combo("CB_Tolva2Kat_2"), t.farbeCaption);
    ShowChoiceList(*Combo("CB_Tolva2Kat_4"), t.fronts);
    ShowChoiceList(*Combo("CB_Tolva2Kat_5"), t.plinths);
    ShowChoiceList(*Combo("CB_Tolva2Kat_6"), t.depths);
    ShowChoiceList(*Combo("CB_Tolva2Kat_7"), t.handles);
    // Visibility comes from the model's controls and not from the series list in
    // ApplyTolva2Layout, which sets places and widths only.
    ShowWithLabel("CB_Tolva2Kat_5", t.controls.sockel);
    ShowWithLabel("CB_Tolva2Kat_6", t.controls.laenge);
    ShowWithLabel("CB_Tolva2Kat_7", t.controls.griffe);
}

// The panel shows either colour and height or the fronts, depending on a.listen. The lists are
// filled in both cases, and only the visibility differs.
void SeriesController::RefreshAmbrix() {
    const TAmbrixPanel& a = SeriesPanels().ambrix;
    QComboBox* artikel = Combo("CB_Ambrix_Artikelname");
    ShowSingleItem(*artikel, a.artikelCaption);
    // Placing reads the kind from the article box's Tag.
    artikel->setProperty("Tag", a.artikelTag);
    ShowChoiceList(*Combo("CB_Ambrix_Farbe"), a.colours);
    ShowChoiceList(*Combo("CB_Ambrix_Hoehe"), a.heights);
    ShowChoiceList(*Combo("CB_Ambrix_Front"), a.fronts);
    ShowWithLabel("CB_Ambrix_Farbe", a.listen == TAmbrixListen::FarbeHoehe);
    ShowWithLabel("CB_Ambrix_Hoehe", a.listen == TAmbrixListen::FarbeHoehe);
    ShowWithLabel("CB_Ambrix_Front", a.listen == TAmbrixListen::Front);
    // The fronts take the colour list's place.
    const int left = Combo("CB_Ambrix_Farbe")->x();
    // The fronts thereby move from their initial 420 to 206. They would overlap the colour and
    // height boxes there, but a.listen has one value at a time, so the two groups are not shown
    // together.
    Combo("CB_Ambrix_Front")->move(left, kComboTop);
    mainwin_.findChild<QLabel*>(LabelName("CB_Ambrix_Front"))->move(left, kLabelTop);
}

}  // namespace kv
