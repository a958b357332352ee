// The main window's frame: the right-hand panel, the series panel shells, the gallery text boxes and
// scroll bar, the buttons on the 3D view, and the layout.
#include "ui/frame_controller.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

#include "platform/qt/qt_widget_kit.h"
#include "scene/camera/camera.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_layout.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/mainwin/mainwin_texts.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/gallery_caption.h"
#include "ui/model/ui_hooks.h"
#include "ui/planner_style.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

// Builds the main window's fixed widgets once, then places, fills, shows and hides them on
// request. The constructor makes the right-hand panel first and the parts over the 3D view second,
// and keeps pointers that the later methods work on. LayoutView places what depends on the client
// size and stores panelTop_; FormResize calls it first, then stacks the lower group boxes from
// that value. UIPanelsVisible is the shared switch: ShowUI sets it, and LayoutView reads it to
// decide which parts take room. Captions come later through SetTexts, which finds widgets by the
// object names given here.
QRadioButton* Radio(QWidget* parent, const char* name, int x, int y, int width = 150) {
    QRadioButton* radio = Make<QRadioButton>(parent, name);
    radio->setGeometry(x, y, width, 20);
    return radio;
}

QToolButton* SmallButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    QToolButton* button = Make<QToolButton>(parent, name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->setFixedSize(28, 28);
    return button;
}

// The order is the index order of seriesPanels_. Entry 0 is the panel visible at the start, and
// TMainwin::GetTesk3PanelPos asks for entry 0 too, so reordering the names changes both. There
// must be a name for every slot of seriesPanels_.
constexpr const char* kSeriesPanelNames[] = {"PanelTesk3",  "PanelPalvo",   "PanelTolva2",
                                             "PanelQuenta", "PanelSpezial", "PanelAmbrix"};

// Heights of the right-hand panel's lower group boxes.
constexpr TUntereGruppenHoehen kUntereGruppen{64, 150, 96};

}  // namespace

FrameController::FrameController(TMainwin& mainwin) : mainwin_(mainwin) {
    BuildUIPanel();
    BuildViewParts();
}

void FrameController::BuildUIPanel() {
    QWidget* client = mainwin_.Client();
    UIPanel_ = Make<QFrame>(client, "UIPanel");
    QWidget* p = UIPanel_;
    // Leaves 4 pixels free on either side for the children that start at x = 4.
    const int w = kUIPanelWidth - 8;

    QLabel* logo = Make<QLabel>(p, "ImageLogo", "KAVENTO");
    logo->setGeometry(4, 4, w, 36);
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet("font: bold 18px; color: #203060; background: #e8ecf4;");
    QComboBox* reihe = Make<QComboBox>(p, "CB_Reihe");
    reihe->setGeometry(4, 44, w, 24);
    // The two toggles share one row: the first ends at 2 + w / 2 and the second starts at 4 + w /
    // 2, which leaves a gap of 2 pixels.
    for (auto [name, tag, x] :
         {std::tuple{"Button_montiert", 1, 4}, std::tuple{"Button_zerlegt", 2, 4 + w / 2}}) {
        QToolButton* button = Make<QToolButton>(p, name);
        button->setCheckable(true);
        button->setChecked(true);
        button->setProperty("Tag", tag);
        button->setText(tag == 1 ? "M" : "Z");
        button->setGeometry(x, 72, w / 2 - 2, 22);
    }

    QGroupBox* insertion = Make<QGroupBox>(p, "Radio_Insertion");
    insertion->setGeometry(4, 98, w, 64);
    Radio_before = Radio(insertion, "Radio_before", 8, 18);
    Radio_after = Radio(insertion, "Radio_after", 8, 40);
    // clicked is emitted for the user's clicks but not by setChecked, so ShowRadios can set the
    // marks without running this handler again. The marks are taken from RadioAnzeige after the
    // command, not from the click itself.
    QObject::connect(Radio_before, &QRadioButton::clicked, [this] {
        Radio_InsertionClick(0);
        ShowRadios();
    });
    QObject::connect(Radio_after, &QRadioButton::clicked, [this] {
        Radio_InsertionClick(1);
        ShowRadios();
    });

    QGroupBox* align = Make<QGroupBox>(p, "Group_Align");
    align->setGeometry(4, 166, w, 84);
    // The index is the align value: 0 free, 1 left, 2 right. It is passed to Radio_AlignClick and
    // read back from RadioAnzeige.align, so this order must stay even though the free button
    // stands lowest in the box.
    alignRadios_ = {Radio(align, "Radio_Free", 8, 62), Radio(align, "Radio_left", 8, 18),
                    Radio(align, "Radio_right", 8, 40)};
    for (std::uint8_t a = 0; a < 3; ++a)
        QObject::connect(alignRadios_[a], &QRadioButton::clicked, [this, a] {
            Radio_AlignClick(a);
            ShowRadios();
        });

    GroupBox1 = Make<QGroupBox>(p, "GroupBox1");
    GroupBox1->setGeometry(4, 254, w, 178);

    GroupBox2 = Make<QGroupBox>(p, "GroupBox2");
    // Only the size is set here, because the top depends on the window height and comes from
    // FormResize. The width leaves the column on the left free for the gallery scroll bar. The
    // same holds for the two boxes that follow.
    GroupBox2->resize(w - 18, kUntereGruppen.restMass);
    constexpr const char* kRestMassNames[] = {"L_left", "L_right", "L_fore", "L_behind"};
    // Rows are 18 pixels apart, so the last one starts at 18 + 18 * 3 = 72. The index must match
    // the order of the labels in UpdateRestMassAnzeige.
    for (int i = 0; i < 4; ++i) {
        restMassLabels_[i] = Make<QLabel>(GroupBox2, kRestMassNames[i]);
        restMassLabels_[i]->setGeometry(8, 18 + 18 * i, w - 34, 18);
    }

    // Its rows are the special sizes' (SonderController).
    GroupSonder = Make<QGroupBox>(p, "GroupSonder");
    GroupSonder->resize(w - 18, kUntereGruppen.sonder);

    GroupBoxWinkelAusSchnitt = Make<QGroupBox>(p, "GroupBoxWinkelAusSchnitt");
    GroupBoxWinkelAusSchnitt->resize(w - 18, kUntereGruppen.winkel);
    QRadioButton* nicht = Radio(GroupBoxWinkelAusSchnitt, "RadioButtonWANichtZulassen", 8, 18);
    QRadioButton* zulassen = Radio(GroupBoxWinkelAusSchnitt, "RadioButtonWAZulassen", 8, 40);
    nicht->setChecked(true);
    // setChecked emits no clicked signal, so the starting choice is passed on by hand.
    RadioButtonWAClick(false);
    QObject::connect(nicht, &QRadioButton::clicked, [] { RadioButtonWAClick(false); });
    QObject::connect(zulassen, &QRadioButton::clicked, [] { RadioButtonWAClick(true); });
    ShowFrameMark(false);

    SBArticleAuswahl = Make<QScrollBar>(p, "SBArticleAuswahl", Qt::Vertical);
    // A provisional range; SBArticleAuswahlChange works out the real one from the number of
    // entries.
    SBArticleAuswahl->setRange(1, 2);
    SBArticleAuswahl->setPageStep(1);
    SBArticleAuswahl->setValue(1);
    // Connected after the setters above, which would otherwise already run the handler while the
    // panel is being built.
    QObject::connect(SBArticleAuswahl, &QScrollBar::valueChanged, [this] { SBArticleAuswahlChange(); });
}

void FrameController::BuildViewParts() {
    QWidget* client = mainwin_.Client();
    for (std::size_t i = 0; i < seriesPanels_.size(); ++i) {
        QFrame* panel = Make<QFrame>(client, kSeriesPanelNames[i]);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setAutoFillBackground(true);
        panel->setFont(PlannerDialogFont());
        panel->setVisible(i == 0);
        seriesPanels_[i] = panel;
    }
    // Matches the panel made visible in the loop; ShowUI relies on this pointer to know which
    // panel to bring back.
    shownSeriesPanel_ = seriesPanels_[0];
    Panel_Separator = Make<QFrame>(client, "Panel_Separator");
    Panel_Separator->setFrameShape(QFrame::HLine);
    // Names count from 1 and the array from 0, so Memo1 is memos_[0] and Memo14 is memos_[13].
    for (int n = 1; n <= 14; ++n) {
        const std::string name = "Memo" + std::to_string(n);
        QTextEdit* memo = Make<QTextEdit>(client, name.c_str());
        memo->setReadOnly(true);
        memo->setFocusPolicy(Qt::NoFocus);
        // Mouse events pass through the box to the widget beneath it, and with no focus policy the
        // box does not take the keyboard either.
        memo->setAttribute(Qt::WA_TransparentForMouseEvents);
        memo->setFrameShape(QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setStyleSheet(QString("background: transparent; font-size: %1px;").arg(kGalerieSchriftGross));
        // SetArticleMemo breaks the rows itself; wrapping here would break them a second time.
        memo->setWordWrapMode(QTextOption::NoWrap);
        memo->resize(kMemoWidth, kMemoHeight);
        memos_[n - 1] = memo;
    }
    Panel_1_Button_ = Make<QFrame>(client, "Panel_1_Button");
    // Three buttons of 28 pixels at x = 2, 32 and 62 end at 90, which leaves the same 2 pixels at
    // the right as at the left.
    Panel_1_Button_->resize(92, 32);
    int x = 2;
    for (auto [name, icon] : {std::pair{"SpeedButton2", QStyle::SP_DialogOpenButton},
                              std::pair{"Button_Print2", QStyle::SP_FileDialogDetailedView},
                              std::pair{"Bn_ShowUI", QStyle::SP_TitleBarNormalButton}}) {
        SmallButton(Panel_1_Button_, name, icon)->move(x, 2);
        x += 30;
    }
    QObject::connect(Panel_1_Button_->findChild<QToolButton*>("Bn_ShowUI"), &QToolButton::clicked,
                     [this] { ShowUI(true); });
}

// Reached from every move of the window. The frame height, title bar included, goes into the
// layout, so a height other than the one last laid out needs the full FormResize, while a plain
// move costs one comparison.
void FrameController::FrameChanged() {
    if (mainwin_.frameGeometry().height() != laidOutFrameHeight_) FormResize();
}

// Hands the sizes to kv::LayoutView in device pixels, stores the viewports as they come back, and
// converts the widget positions to Qt's logical pixels again. It can run with the panels shown or
// hidden.
void FrameController::LayoutView() {
    laidOutFrameHeight_ = mainwin_.frameGeometry().height();
    QWidget* client = mainwin_.Client();
    const qreal scale = mainwin_.devicePixelRatioF();
    // Both directions round to the nearest pixel. At a scale of 1.25, 33 logical pixels become
    // 41.25, so 41; back again, 41 / 1.25 = 32.8 gives 33.
    const auto device = [scale](int v) { return static_cast<std::int32_t>(std::lround(v * scale)); };
    const auto logical = [scale](std::int32_t v) { return static_cast<int>(std::lround(v / scale)); };
    const int cw = client->width(), ch = client->height();
    // With the panels hidden, the view takes over the height of the menu and the width of the
    // right-hand panel.
    const int menuHeight = UIPanelsVisible ? kMenuPanelHeight : 0;
    const int viewWidth = UIPanelsVisible ? cw - kUIPanelWidth : cw;
    const TLayoutErgebnis l = kv::LayoutView({
        .outerHeight = device(mainwin_.frameGeometry().height()),
        .clientWidth = device(cw),
        .clientHeight = device(ch),
        .uiPanelWidth = device(kUIPanelWidth),
        .panelHeight = device(kSeriesPanelHeight),
        .viewHeight = device(ch - menuHeight),
        .memoWidth = device(kMemoWidth),
        .memoHeight = device(kMemoHeight),
        .panelsVisible = UIPanelsVisible,
    });
    // The viewports first: resizing the view draws a frame at once, with them.
    ViewLayout[1] = {l.viewport1.x, l.viewport1.y, l.viewport1.width, l.viewport1.height};
    // With the panels hidden, the second viewport and the gallery places keep the values of the
    // last layout that showed them.
    if (UIPanelsVisible)
        ViewLayout[2] = {l.viewport2.x, l.viewport2.y, l.viewport2.width, l.viewport2.height};
    if (UIPanelsVisible) LayoutGaleriePlaetze(l);
    // The view hears of the layout only when the first viewport has a positive area.
    if (l.viewport1.width > 0 && l.viewport1.height > 0) mainwin_.View()->LayoutGiven();
    QWidget* menu = mainwin_.findChild<QWidget*>("MenuPanel");
    if (menu) menu->setGeometry(0, 0, viewWidth, kMenuPanelHeight);
    UIPanel_->setGeometry(cw - kUIPanelWidth, 0, kUIPanelWidth, ch);
    mainwin_.View()->setGeometry(0, menuHeight, viewWidth, ch - menuHeight);
    Panel_1_Button_->move(viewWidth - Panel_1_Button_->width() - 4, menuHeight + 4);
    // The view and this panel are siblings, so it has to be raised to stay on top.
    Panel_1_Button_->raise();
    // What follows is hidden in this state. Its places and panelTop_ stay as they were until
    // ShowUI(true) lays out again.
    if (!UIPanelsVisible) return;
    panelTop_ = logical(l.panelTop);
    for (QFrame* panel : seriesPanels_) {
        // The panels share one rectangle, since ShowUI brings back just the one in
        // shownSeriesPanel_.
        panel->setGeometry(0, panelTop_, viewWidth, kSeriesPanelHeight);
        panel->raise();
    }
    Panel_Separator->setGeometry(0, logical(l.separatorTop), viewWidth, 2);
    Panel_Separator->raise();
    // memoTop and memoLeft are indexed from 1, memos_ from 0. Boxes 1 to 7 take a computed top,
    // while 8 to 14 stand on the bottom edge of the client area.
    for (int n = 1; n <= 14; ++n) {
        QTextEdit* memo = memos_[n - 1];
        const int top = n <= 7 ? logical(l.memoTop[n]) : ch - kMemoHeight;
        memo->move(logical(l.memoLeft[n]), top);
        memo->raise();
    }
}

// The full layout after a change of size. LayoutView must come first, because the group boxes are
// stacked from the panelTop_ it stores.
void FrameController::FormResize() {
    LayoutView();
    const int ch = mainwin_.Client()->height();
    // The lower group boxes follow the bottom edge; the scroll bar stands beside the gallery strip.
    TLayoutErgebnis l{};
    // Only panelTop is filled in, and in logical pixels, like the other heights passed to
    // FormResizeGruppen here.
    l.panelTop = panelTop_;
    const TUntereGruppen u = FormResizeGruppen(l, kSeriesPanelHeight, ch, kUntereGruppen);
    // The bar covers x = 2 to 16, and the group boxes start at 20, so the two do not overlap.
    SBArticleAuswahl->setGeometry(2, u.scrollTop, 14, u.scrollHeight);
    GroupBoxWinkelAusSchnitt->move(20, u.winkelTop);
    GroupSonder->move(20, u.sonderTop);
    GroupBox2->move(20, u.restMassTop);
    DoRenderNextFrame();
}

// Walks the text table and finds each widget by its object name. It only overwrites texts, so it
// can run again each time the window's FormShow does.
void FrameController::SetTexts() {
    for (const FormShowText& t : FormShowTexte()) {
        QWidget* widget =
            mainwin_.findChild<QWidget*>(QString::fromUtf8(t.component.data(), t.component.size()));
        // An entry whose widget does not exist is passed over.
        if (widget == nullptr) continue;
        // A hint becomes the tooltip whatever the widget is. Otherwise the type decides;
        // QAbstractButton covers radio, tool and push buttons alike. A widget of none of the three
        // types keeps what it shows.
        const QString text = Q(MainwinText(t.text));
        if (t.ziel == TTextZiel::Hint)
            widget->setToolTip(text);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
    }
}

void FrameController::RefreshCaption() {
    mainwin_.setWindowTitle(Q(MainwinCaption()));
}

// Installed as a hook for both the planning and the elements layer. It copies the four texts and
// keeps the negative flag for later questions.
void FrameController::UpdateRestMassAnzeige() {
    const TRestMassAnzeige anzeige = RestMassAnzeige();
    for (std::size_t i = 0; i < 4; ++i) {
        restMassLabels_[i]->setText(Q(anzeige.labels[i].text));
        // The empty style sheet is needed to take the red away again once a value recovers.
        restMassLabels_[i]->setStyleSheet(anzeige.labels[i].rot ? "color: red;" : "");
    }
    restMassNegative_ = anzeige.RestMassNegative;
}

// Copies RadioAnzeige to the buttons, never the other way round. An insertion of 0 marks the first
// button and any other value the second.
void FrameController::ShowRadios() {
    (RadioAnzeige.insertion == 0 ? Radio_before : Radio_after)->setChecked(true);
    // An align value above 2 has no button, and the marks then stay as they are.
    if (RadioAnzeige.align < alignRadios_.size()) alignRadios_[RadioAnzeige.align]->setChecked(true);
}

// The argument has no effect: the align buttons end up enabled whichever value the hook passes.
void FrameController::Group_Align_Enabled(bool /*enabled*/) {
    for (QRadioButton* radio : alignRadios_) radio->setEnabled(true);
}

// TMainwin::Frame calls this on each tick, with true just before drawing and with false when there
// is nothing to draw.
void FrameController::ShowFrameMark(bool drawing) {
    GroupBoxWinkelAusSchnitt->setTitle(Q(WinkelausschnittCaption(drawing)));
}

// Numbers 1 to 13 lead to slots 0 to 12; anything else, including 0, 14 and negative values, leads
// to the last slot. No number can therefore reach outside the array.
QTextEdit* FrameController::GalleryMemo(std::int32_t n) const {
    return memos_[n >= 1 && n <= 13 ? n - 1 : 13];
}

// Fits up to three texts into one gallery box. GalerieMemoSatz picks a font size and breaks the
// rows from measured widths, the box lays them out, and if they still stand too high the loop
// tries again with a lower upper limit.
void FrameController::SetArticleMemo(std::int32_t n, const std::string& a, const std::string& b,
                                     const std::string& c) {
    QTextEdit* memo = GalleryMemo(n);
    memo->clear();
    // The rows come broken where words end; the box itself never breaks a word. Should the rows of a
    // size still run past the box as it lays them out, the next smaller size is tried.
    const int margin = static_cast<int>(memo->document()->documentMargin());
    // The document margin lies on both sides, so it is taken off twice: a margin of 4 leaves 92 of
    // 100 pixels.
    const int breite = memo->viewport()->width() - 2 * margin;
    const int hoehe = memo->viewport()->height() - 2 * margin;
    // Measures with the box's own font, changing only the pixel size, so that the widths fit what
    // will be drawn.
    const auto font = [memo](std::int32_t pixel) {
        QFont f = memo->font();
        f.setPixelSize(pixel);
        return f;
    };
    const auto textBreite = [&font](std::string_view text, std::int32_t pixel) {
        // A string_view need not end in a zero byte, so its length is passed along.
        return QFontMetrics(font(pixel)).horizontalAdvance(QString::fromUtf8(text.data(), text.size()));
    };
    const auto zeilenHoehe = [&font](std::int32_t pixel) { return QFontMetrics(font(pixel)).lineSpacing(); };
    std::int32_t groesste = kGalerieSchriftGross;
    for (;;) {
        const TGalerieSatz satz =
            GalerieMemoSatz({a, b, c}, breite, hoehe, textBreite, zeilenHoehe, groesste);
        memo->clear();
        memo->setStyleSheet(QString("background: transparent; font-size: %1px;").arg(satz.pixel));
        for (const std::string& row : satz.zeilen) memo->append(Q(row));
        // The document height includes its margins and is therefore compared with the whole
        // viewport, not with hoehe. At the smallest size the loop ends even if the rows are still
        // too high.
        if (satz.pixel <= kGalerieSchriftKlein ||
            memo->document()->size().height() <= memo->viewport()->height())
            break;
        // If 14 pixels were tried and did not fit, the next round may use 13 at most.
        groesste = satz.pixel - 1;
    }
    // Every row centred, not only the one the caret stands in.
    QTextCursor alle(memo->document());
    alle.select(QTextCursor::Document);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    // Merging changes the alignment alone and keeps the other block settings.
    alle.mergeBlockFormat(mitte);
    // Appending can leave the box scrolled down, and it has no scroll bars to return with. Putting
    // the caret at the start brings the first row back into view.
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo->setTextCursor(cursor);
}

// Runs on each change of the scroll bar, corrects its range and position to the current number of
// entries, and shows that page.
void FrameController::SBArticleAuswahlChange() {
    const std::int32_t eintraege = ArticleAuswahl.Count;
    // Read before setRange, which would clamp the value to the new range.
    const std::int32_t position = GalerieScrollPosition(eintraege, SBArticleAuswahl->value());
    // setRange and setValue can emit valueChanged, which would call this method again. The signals
    // come back on when the function returns.
    const QSignalBlocker still(SBArticleAuswahl);
    SBArticleAuswahl->setRange(1, GalerieScrollMax(eintraege));
    SBArticleAuswahl->setPageStep(1);
    SBArticleAuswahl->setValue(position);
    ArticleAuswahlShowPage(ArticleAuswahl, SBArticleAuswahl->value());
    DoRenderNextFrame();
}

// UIPanelsVisible is set first because LayoutView reads it. When hiding, the visible series panel
// is remembered by isHidden, which tells whether the panel itself was hidden, even if the whole
// window is not on screen. A second call with false finds all of them hidden and leaves the
// remembered one alone.
void FrameController::ShowUI(bool value) {
    UIPanelsVisible = value;
    if (QWidget* menu = mainwin_.findChild<QWidget*>("MenuPanel")) menu->setVisible(value);
    UIPanel_->setVisible(value);
    // The series panel that was shown comes back; the others stay hidden.
    if (!value)
        for (QFrame* panel : seriesPanels_)
            if (!panel->isHidden()) shownSeriesPanel_ = panel;
    for (QFrame* panel : seriesPanels_) panel->setVisible(value && panel == shownSeriesPanel_);
    Panel_Separator->setVisible(value);
    for (QTextEdit* memo : memos_) memo->setVisible(value);
    LayoutView();
    // Texts, radio buttons and remaining sizes are renewed once the panels are back.
    if (value) mainwin_.FormShow();
}

}  // namespace kv
