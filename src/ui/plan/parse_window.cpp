// The text plan window: its widgets, the docking over the Tesk3 panel and the marking of a line.
#include "ui/plan/parse_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "planning/file/plan_texts.h"
#include "platform/qt/qt_widget_kit.h"
#include "storage/options.h"
#include "ui/main_window.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// The message area's lines are separated by LF CR; a label breaks at the LF alone.
QString Meldungstext(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return Q(text);
}

// The size the window is made with; docking takes the Tesk3 panel's width.
constexpr int kBreite = 260;
constexpr int kHoehe = 240;

constexpr const char* kLabelNames[6] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};

}  // namespace

TParsewin::TParsewin() : QWidget(Mainwin, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Parsewin");
    setAutoFillBackground(true);
    auto* frame = new QVBoxLayout(this);
    // The window docks into the room the Tesk3 panel leaves, which may be less than its contents want.
    frame->setSizeConstraint(QLayout::SetNoConstraint);
    frame->setContentsMargins(4, 4, 4, 4);
    frame->setSpacing(4);

    Cap = Make<QLabel>(this, "Cap");
    Cap->setStyleSheet("font-weight: bold;");
    Cap->setWordWrap(true);
    frame->addWidget(Cap);

    RTF = Make<QTextEdit>(this, "RTF");
    RTF->setAcceptRichText(false);  // pasted text comes as plain lines
    RTF->setLineWrapMode(QTextEdit::NoWrap);
    RTF->installEventFilter(this);
    RTF->setMinimumHeight(60);
    frame->addWidget(RTF, 1);

    // Below the text, what does not fit over the Tesk3 panel scrolls.
    auto* rollen = Make<QScrollArea>(this, "ScrollUnten");
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setMinimumHeight(100);
    auto* unten = new QWidget;
    auto* spalte = new QVBoxLayout(unten);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(4);
    GroupBox1 = Make<QGroupBox>(unten, "GroupBox1");
    auto* meldungen = new QVBoxLayout(GroupBox1);
    L_Error = Make<QLabel>(GroupBox1, "L_Error");
    L_Error->setWordWrap(true);
    L_Error->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Error->setMinimumHeight(48);
    meldungen->addWidget(L_Error);
    spalte->addWidget(GroupBox1);

    auto* knoepfe = new QHBoxLayout;
    Bn_Execute = Make<QPushButton>(unten, "Bn_Execute");
    Bn_Close = Make<QPushButton>(unten, "Bn_Close");
    knoepfe->addWidget(Bn_Execute);
    knoepfe->addWidget(Bn_Close);
    spalte->addLayout(knoepfe);

    GroupKommission = Make<QGroupBox>(unten, "GroupKommission");
    auto* kommission = new QVBoxLayout(GroupKommission);
    kommission->setSpacing(1);
    for (int i = 0; i < 6; ++i) {
        Labels[i] = Make<QLabel>(GroupKommission, kLabelNames[i]);
        kommission->addWidget(Labels[i]);
    }
    Label_Kundennummer = Make<QLabel>(GroupKommission, "Label_Kundennummer");
    kommission->addWidget(Label_Kundennummer);
    Bn_Kommission = Make<QPushButton>(GroupKommission, "Bn_Kommission");
    kommission->addWidget(Bn_Kommission);
    spalte->addWidget(GroupKommission);

    PanelExport = Make<QFrame>(unten, "PanelExport");
    PanelExport->setFrameShape(QFrame::StyledPanel);
    auto* export_ = new QVBoxLayout(PanelExport);
    CheckBox1 = Make<QCheckBox>(PanelExport, "CheckBox1");
    CheckBox1->setChecked(true);  // the article list always goes
    CheckBox1->setEnabled(false);
    CB_MitGrundrissBild = Make<QCheckBox>(PanelExport, "CB_MitGrundrissBild");
    CB_mitOberkranzBild = Make<QCheckBox>(PanelExport, "CB_mitOberkranzBild");
    Bn_Export = Make<QPushButton>(PanelExport, "Bn_Export");
    export_->addWidget(CheckBox1);
    export_->addWidget(CB_MitGrundrissBild);
    export_->addWidget(CB_mitOberkranzBild);
    export_->addWidget(Bn_Export);
    spalte->addWidget(PanelExport);

    rollen->setWidget(unten);
    frame->addWidget(rollen, 1);

    connect(Bn_Execute, &QPushButton::clicked, this, [this] { Bn_ExecuteClick(); });
    connect(Bn_Export, &QPushButton::clicked, this, [this] { Bn_ExportClick(); });
    connect(Bn_Close, &QPushButton::clicked, this, [this] { close(); });
    connect(Bn_Kommission, &QPushButton::clicked, this, [this] {
        UiHooks().ShowCustomerWindow();
        FormShow();
    });
    connect(CB_MitGrundrissBild, &QCheckBox::clicked, this, [](bool on) {
        Option.EXPWPICS = on;
        OptionsSave(Option);
    });
    connect(CB_mitOberkranzBild, &QCheckBox::clicked, this, [](bool on) {
        Option.EXPORTOKPICS = on;
        OptionsSave(Option);
    });

    // FormCreate: the height the window was made with is the least it docks with.
    FormShow();
    resize(kBreite, kHoehe);
    formMinHeight = height();
    // The main window's moves and resizes move this window along.
    if (Mainwin != nullptr) Mainwin->installEventFilter(this);
}

TParsewin::~TParsewin() {
    if (Mainwin != nullptr) Mainwin->removeEventFilter(this);
}

void TParsewin::Zeigen() {
    show();
    raise();
    activateWindow();
}

void TParsewin::FormShow() {
    CB_MitGrundrissBild->setChecked(Option.EXPWPICS);
    CB_mitOberkranzBild->setChecked(Option.EXPORTOKPICS);
    using T = TParsewinText;
    Cap->setText(Q(ParsewinText(T::Cap)));
    GroupBox1->setTitle(Q(ParsewinText(T::GroupBox1)));
    Bn_Execute->setText(Q(ParsewinText(T::Bn_Execute)));
    Bn_Export->setText(Q(ParsewinText(T::Bn_Export)));
    Bn_Close->setText(Q(ParsewinText(T::Bn_Close)));
    GroupKommission->setTitle(Q(ParsewinText(T::GroupKommission)));
    Bn_Kommission->setText(Q(ParsewinText(T::Bn_Kommission)));
    CheckBox1->setText(Q(ParsewinText(T::CheckBox1)));
    CB_MitGrundrissBild->setText(Q(ParsewinText(T::CB_MitGrundrissBild)));
    CB_mitOberkranzBild->setText(Q(ParsewinText(T::CB_mitOberkranzBild)));
    for (int i = 0; i < 6; ++i) Labels[i]->setText(Q(Komission.Text[i + 1]));
    Label_Kundennummer->setText(Q(KundennummerText()));
}

void TParsewin::FormResize() {
    if (isFormResize || Mainwin == nullptr) return;
    isFormResize = true;
    const QWidget* client = Mainwin->Client();
    const QPoint panel = Mainwin->GetTesk3PanelPos();
    const QWidget* tesk3 = Mainwin->findChild<QWidget*>("PanelTesk3");
    const int panelWidth = tesk3 != nullptr ? tesk3->width() : width();
    const int panelTop = client->mapFromGlobal(panel).y();
    const int hoehe = std::max(client->height() - panelTop, formMinHeight);
    const int unten = client->mapToGlobal(QPoint(0, client->height())).y();
    setGeometry(panel.x(), unten - hoehe, panelWidth, hoehe);
    isFormResize = false;
}

void TParsewin::showEvent(QShowEvent* event) {
    FormShow();
    FormResize();
    QWidget::showEvent(event);
}

bool TParsewin::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // FormActivate
        ShowCaretLineInfo();
        RTF->setFocus();
    }
    // A modal form or dialog opens beneath a window that stays on top, which would then cover it and
    // take its clicks: while one blocks this window, it stays on top no more.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        ObenBleiben(event->type() == QEvent::WindowUnblocked);
    return QWidget::event(event);
}

void TParsewin::ObenBleiben(bool oben) {
    // On the window itself, which changes its state in place: QWidget::setWindowFlags would make the
    // window anew, hidden. The widget's own flags keep the hint, so message boxes still stand in front.
    if (QWindow* window = windowHandle()) window->setFlag(Qt::WindowStaysOnTopHint, oben);
}

bool TParsewin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Mainwin && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        isVisible())
        FormResize();
    if (watched == RTF && event->type() == QEvent::KeyRelease) {
        // RTFKeyUp
        if (aLineIsMarked) UnmarkLines();
        ShowCaretLineInfo();
    }
    return QWidget::eventFilter(watched, event);
}

std::vector<std::string> TParsewin::Zeilen() const {
    return TextPlanZeilen(RTF->toPlainText().toStdString());
}

void TParsewin::Zeige(const std::string& meldung) {
    L_Error->setText(Meldungstext(meldung));
}

void TParsewin::ShowCaretLineInfo() {
    const std::vector<std::string> lines = Zeilen();
    const int n = RTF->textCursor().blockNumber();
    if (n < 0 || n >= static_cast<int>(lines.size())) return;
    if (const std::optional<std::string> text = kv::ShowCaretLineInfo(lines, n)) Zeige(*text);
}

void TParsewin::MarkLine(std::int32_t n) {
    const QTextBlock block = RTF->document()->findBlockByNumber(n);
    if (!block.isValid()) return;
    QTextCharFormat rot;
    rot.setFontWeight(QFont::Bold);
    rot.setForeground(QColor(255, 0, 0));
    QTextCursor cursor(block);
    cursor.mergeBlockCharFormat(rot);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(rot);
    aLineIsMarked = true;
}

void TParsewin::UnmarkLines() {
    QTextCursor cursor(RTF->document());
    cursor.select(QTextCursor::Document);
    const QTextCharFormat schlicht;
    cursor.setCharFormat(schlicht);
    cursor.setBlockCharFormat(schlicht);
    // Text typed after the marking must not take its bold and red either.
    RTF->setCurrentCharFormat(schlicht);
    aLineIsMarked = false;
}

void TParsewin::Ergebnis(const TTextPlanErgebnis& e) {
    if (e.meldung) Zeige(*e.meldung);
    if (e.failed) {
        MarkLine(*e.failed);
        RTF->setFocus();
    }
}

void TParsewin::Bn_ExecuteClick() {
    Ergebnis(ProcessTextPlan(Zeilen(), true));
}

void TParsewin::Bn_ExportClick() {
    Ergebnis(
        kv::Bn_ExportClick(Zeilen(), CB_MitGrundrissBild->isChecked(), CB_mitOberkranzBild->isChecked()));
}

}  // namespace kv
