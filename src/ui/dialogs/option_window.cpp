// The options window, its support window and its print options.
#include "ui/dialogs/option_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include <string>

#include "base/program_version.h"
#include "base/sys.h"
#include "catalogue/modellreihe.h"
#include "platform/desktop/message_box.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_widget_kit.h"
#include "ui/model/mainwin/mainwin_texts.h"

namespace kv {
namespace {

// The ISO 639-1 code of each program language, in TLanguage order.
constexpr const char* kLanguageCodes[kLanguageCount] = {"de", "en", "nl", "fr", "hr", "hu"};

// The kv:: is needed: inside this nested namespace a plain Q would find this overload first and
// hide the general one.
QString Q(TOptionenText text) {
    return kv::Q(OptionenText(text));
}

// The factor area starts where the first grid row's label would sit, less a margin.
constexpr int kGridTop = 240;

}  // namespace

// An invalid language leaves Qt's translation as it is. The check must precede the table access,
// since the language value is the index. A missing translation is only logged.
void FollowProgramLanguage() {
    if (!IsValidLanguage(Option.LANGUAGE)) return;
    const char* code = kLanguageCodes[static_cast<int>(Option.LANGUAGE)];
    if (!platform::FollowQtLanguage(code)) SysLog(Sys, std::string("Keine Qt-Übersetzung für ") + code);
}

// ---- TOption_win -------------------------------------------------------------------------------------

TOption_win::TOption_win() {
    setObjectName("Option_win");
    // The title bar is asked for without a close button, so the window is left through its own
    // buttons or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kOptionWidth, kOptionHeight);

    Radio_language = MakeAt<QGroupBox>(this, "Radio_language", 10, 5, 150, 200);
    for (int i = 0; i < kLanguageItemCount; ++i) {
        QRadioButton*& radio = languages_[static_cast<std::size_t>(i)];
        radio = MakeAt<QRadioButton>(Radio_language, "", 8, 20 + 24 * i, 136, 22);
        radio->setObjectName(QString("Radio_language_%1").arg(i));
        radio->setText(LanguageItemCaption(i));
        // clicked comes only from the user, not from setChecked(), so preselecting the language in
        // showEvent does not run this. A choice takes effect at once and relabels the open window.
        connect(radio, &QRadioButton::clicked, this, [this, i] {
            model_.Radio_languageClick(i);
            ApplyLanguage();
        });
    }
    Radio_Metrics = MakeAt<QGroupBox>(this, "Radio_Metrics", 170, 5, 110, 122);
    constexpr const char* kUnits[4][2] = {
        {"RB_cm", "cm"}, {"RB_mm", "mm"}, {"RB_inch", "inch"}, {"RB_feet", "feet"}};
    // Button i stands for the unit value i + 1 in the model: cm 1, mm 2, inch 3, feet 4. The value
    // 0 means that no unit is selected.
    for (int i = 0; i < 4; ++i) {
        metrics_[static_cast<std::size_t>(i)] =
            MakeAt<QRadioButton>(Radio_Metrics, kUnits[i][0], 8, 20 + 24 * i, 94, 22);
        metrics_[static_cast<std::size_t>(i)]->setText(kUnits[i][1]);
    }
    Label3 = MakeAt<QLabel>(this, "Label3", 170, 130, 110, 16);
    Edit_Code = MakeAt<QLineEdit>(this, "Edit_Code", 170, 146, 88, 22);
    SpeedButton1 = MakeAt<QToolButton>(this, "SpeedButton1", 260, 146, 20, 22);
    Label_Master = MakeAt<QLabel>(this, "Label_Master", 170, 172, 110, 16);
    Edit_Master = MakeAt<QLineEdit>(this, "Edit_Master", 170, 188, 110, 22);
    // Every change of the text goes to the model, which decides whether the factors are open;
    // ShowAccess then brings the window into line, so they can open or close in the middle of
    // typing.
    connect(Edit_Code, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.Edit_CodeChange(text.toStdString());
        ShowAccess();
    });
    // When the master code leaves the factors open, the code now held by the model is shown in the
    // code field. The blocker keeps that from coming back as typed input through Edit_CodeChange,
    // which is why ShowAccess is called here itself. Otherwise the window stays as it is.
    connect(Edit_Master, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.Edit_MasterChange(text.toStdString());
        if (!model_.CalcCodeActive) return;
        const QSignalBlocker blocker(Edit_Code);
        Edit_Code->setText(Q(model_.code));
        ShowAccess();
    });
    // The codes open the factors as they are typed: Enter in their fields does not close the window.
    Edit_Code->installEventFilter(this);
    Edit_Master->installEventFilter(this);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        model_.Label4DblClick();
        Label_Master->setVisible(model_.masterVisible);
        Edit_Master->setVisible(model_.masterVisible);
    });

    // The names and the member pointers below run in parallel: entry i of one belongs to entry i
    // of the other, so both must be changed together.
    const char* kChecks[6] = {"Check_Door", "Check_Shadows", "Check_MM",
                              "CB_ShowNr",  "CB_Round",      "CB_Syssound_only"};
    std::array<QCheckBox**, 6> checks = {&Check_Door, &Check_Shadows, &Check_MM,
                                         &CB_ShowNr,  &CB_Round,      &CB_Syssound_only};
    for (int i = 0; i < 6; ++i)
        *checks[static_cast<std::size_t>(i)] = MakeAt<QCheckBox>(this, kChecks[i], 290, 5 + 22 * i, 240, 22);
    Label_Refresh = MakeAt<QLabel>(this, "Label_Refresh", 290, 142, 240, 16);
    TrackBar1 = MakeAt<QSlider>(this, "TrackBar1", 290, 160, 200, 22);
    TrackBar1->setOrientation(Qt::Horizontal);
    TrackBar1->setRange(kTrackBarMin, kTrackBarMax);
    MakeAt<QLabel>(this, "Label5", 290, 184, 40, 16)->setText("4");
    auto* label6 = MakeAt<QLabel>(this, "Label6", 450, 184, 40, 16);
    label6->setText("20");
    label6->setAlignment(Qt::AlignRight);

    BuildDealerFields();

    Button2 = MakeAt<QPushButton>(this, "Button2", 500, 208, 80, 26);
    Bn_Printoptions = MakeAt<QPushButton>(this, "Bn_Printoptions", 584, 208, 140, 26);
    Button1 = MakeAt<QPushButton>(this, "Button1", 728, 208, 52, 26);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Bn_Printoptions, &QPushButton::clicked, this, [this] { Bn_PrintoptionsClick(); });

    BuildFactorArea();
}

// The dealer's address and customer number on the right; the identifiers below them are kept, not shown.
void TOption_win::BuildDealerFields() {
    Label1 = MakeAt<QLabel>(this, "Label1", 540, 5, 240, 30);
    Label1->setWordWrap(true);
    // The rows are 24 pixels apart, from 38 to 134; the last ends at 156, just above Label2 at
    // 160.
    for (int i = 0; i < 5; ++i)
        addressEdits_[static_cast<std::size_t>(i)] =
            MakeAt<QLineEdit>(this, ("Edit" + std::to_string(i + 1)).c_str(), 540, 38 + 24 * i, 240, 22);
    Label2 = MakeAt<QLabel>(this, "Label2", 540, 160, 240, 16);
    Edit_kundenummer = MakeAt<QLineEdit>(this, "Edit_kundenummer", 540, 176, 240, 22);
    // The dealer identifiers are loaded and saved, never shown.
    LILN = MakeAt<QLabel>(this, "LILN", 0, 0, 10, 10);
    EILN = MakeAt<QLineEdit>(this, "EILN", 0, 0, 10, 10);
    EFilialnummer = MakeAt<QLineEdit>(this, "EFilialnummer", 0, 0, 10, 10);
    LVerkaeufer = MakeAt<QLabel>(this, "LVerkaeufer", 0, 0, 10, 10);
    EVerkaeufer = MakeAt<QLineEdit>(this, "EVerkaeufer", 0, 0, 10, 10);
    EKurzzeichen = MakeAt<QLineEdit>(this, "EKurzzeichen", 0, 0, 10, 10);
    // Children that are not hidden explicitly appear together with their window; these would lie
    // on top of each other in its top left corner.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{LILN, EILN, EFilialnummer, LVerkaeufer, EVerkaeufer, EKurzzeichen})
        hidden->hide();
}

// The calculation factors' grid, shown only once the access code unlocks it.
void TOption_win::BuildFactorArea() {
    factorArea_ = MakeAt<QScrollArea>(this, "KalkFaktoren", 0, kGridTop, kOptionUnlockedWidth,
                                      kOptionUnlockedHeight - kGridTop);
    factorArea_->setFrameShape(QFrame::NoFrame);
    factorArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    factorGrid_ = new QWidget;
    // The factor names are long: the grid writes them in the small dialog font.
    {
        // The font is set on the grid widget, so the labels and edits that BuildGrid creates in it
        // later inherit it.
        QFont klein = font();
        klein.setPixelSize(kCalcLabelFontPixels);
        factorGrid_->setFont(klein);
    }
    factorGrid_->setObjectName("KalkFaktorGrid");
    // The scroll area takes ownership of the grid widget. It does not resize it, so BuildGrid sets
    // the size itself.
    factorArea_->setWidget(factorGrid_);
    factorArea_->hide();
}

// Loads the model first and then copies it into the controls. The order matters: BuildGrid needs
// the model's rows, ApplyLanguage needs the labels built by BuildGrid, and ShowAccess comes after
// both because it may mark one of the new edits.
void TOption_win::showEvent(QShowEvent* event) {
    closing_ = false;
    model_.FormShow(SeriesAvailability);
    BuildGrid();
    {
        // Without the blockers, emptying the fields would reach the model as if the user had typed
        // an empty code.
        const QSignalBlocker codeBlocker(Edit_Code), masterBlocker(Edit_Master);
        Edit_Code->clear();
        Edit_Master->clear();
    }
    ApplyLanguage();
    for (int i = 0; i < kLanguageItemCount; ++i)
        languages_[static_cast<std::size_t>(i)]->setChecked(i == model_.languageItem);
    // No unit selected when the option was never set.
    for (QRadioButton* radio : metrics_) radio->setAutoExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is off during this
    // loop. With metrics 2 only mm ends up checked; with 0 none does.
    for (int i = 0; i < 4; ++i) metrics_[static_cast<std::size_t>(i)]->setChecked(model_.metrics == i + 1);
    for (QRadioButton* radio : metrics_) radio->setAutoExclusive(true);
    CB_Round->setChecked(model_.doRound);
    Check_Door->setChecked(model_.doorAnim);
    Check_Shadows->setChecked(model_.shadows);
    Check_MM->setChecked(model_.mmText);
    CB_ShowNr->setChecked(model_.nrIn2D);
    CB_Syssound_only->setChecked(model_.sysSound);
    Label_Master->hide();
    Edit_Master->hide();
    for (int i = 0; i < 5; ++i)
        addressEdits_[static_cast<std::size_t>(i)]->setText(Q(model_.address[static_cast<std::size_t>(i)]));
    EILN->setText(Q(model_.iln));
    EFilialnummer->setText(Q(model_.filialnummer));
    EVerkaeufer->setText(Q(model_.verkaeufer));
    EKurzzeichen->setText(Q(model_.kurzzeichen));
    Edit_kundenummer->setText(Q(model_.kundennummer));
    TrackBar1->setValue(model_.trackBar);
    ShowAccess();
    QDialog::showEvent(event);
}

// Creates a label and an edit for each used factor and replaces those of the last showing. The
// arrays are indexed by factor, not by position: place only decides where a row lies. Unused
// factors keep null pointers, which the other methods test for.
void TOption_win::BuildGrid() {
    FreeGrid();
    int right = 0;
    for (int i = 0; i < kCalcFactorCount; ++i) {
        const TCalcEntry& row = model_.CalcFactors[static_cast<std::size_t>(i)];
        if (!row.used) continue;
        const TGridPoint label = CalcLabelPos(row.place);
        const TGridPoint edit = CalcEditPos(row.place);
        // The positions are counted from the top of the window, while the grid begins at kGridTop,
        // so that offset is taken off; label and edit are treated alike.
        QLabel* l =
            MakeAt<QLabel>(factorGrid_, "", label.x, label.y - kGridTop, kCalcLabelWidth, kCalcLabelHeight);
        l->setObjectName(QString("KalkLabel%1").arg(i));
        // A placeholder: ApplyLanguage, which showEvent calls after this method, puts in the
        // factor's name.
        l->setText("NOT SET");
        QLineEdit* e =
            MakeAt<QLineEdit>(factorGrid_, "", edit.x, edit.y - kGridTop, kCalcEditWidth, kCalcEditHeight);
        e->setObjectName(QString("KalkEdit%1").arg(i));
        // The text is set before textChanged is connected, so the first fill is not written back
        // to the model.
        e->setText(Q(row.text));
        e->installEventFilter(this);
        // The raw text goes into the model unchecked with every change. Whether it is usable as a
        // factor is asked only in Button1Click, so half-typed numbers are no problem here.
        connect(e, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            model_.CalcFactors[static_cast<std::size_t>(i)].text = text.toStdString();
        });
        // The grid was shown before: new rows show with it only when asked to.
        l->show();
        e->show();
        factorLabels_[static_cast<std::size_t>(i)] = l;
        factorEdits_[static_cast<std::size_t>(i)] = e;
        right = std::max(right, label.x + kCalcLabelWidth + 10);
    }
    // The width reaches 10 pixels past the rightmost label, and the area scrolls sideways when
    // that is more than it can show. The height stays 20 pixels below that of the area, which
    // keeps the rows clear of its lower edge, where the horizontal scroll bar appears.
    factorGrid_->resize(right, kOptionUnlockedHeight - kGridTop - 20);
    SetTabOrder();
}

// The code field comes before the factors, and the buttons after them: Tab from a factor never leads
// into the code field, where a key would set a new code.
void TOption_win::SetTabOrder() {
    // Lists all the controls in the wanted order and then links each to the next. It has to run
    // again after every BuildGrid, because the factor edits are new objects each time.
    std::vector<QWidget*> order(languages_.begin(), languages_.end());
    order.insert(order.end(), metrics_.begin(), metrics_.end());
    order.insert(order.end(), {Edit_Code, SpeedButton1, Edit_Master, Check_Door, Check_Shadows, Check_MM,
                               CB_ShowNr, CB_Round, CB_Syssound_only, TrackBar1});
    order.insert(order.end(), addressEdits_.begin(), addressEdits_.end());
    order.push_back(Edit_kundenummer);
    std::vector<std::pair<std::int32_t, QWidget*>> factors;
    for (int i = 0; i < kCalcFactorCount; ++i)
        if (QLineEdit* edit = factorEdits_[static_cast<std::size_t>(i)])
            factors.emplace_back(model_.CalcFactors[static_cast<std::size_t>(i)].place, edit);
    // Sorting by place makes Tab follow the positions on screen instead of the factor numbers:
    // factors 0, 1 and 2 at places 5, 3 and 4 are visited as 1, 2, 0.
    std::sort(factors.begin(), factors.end());
    for (const auto& [place, edit] : factors) order.push_back(edit);
    order.insert(order.end(), {Button2, Bn_Printoptions, Button1});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Deleting a child widget also removes it from the grid. The pointers are reset because other
// methods take a non-null entry for a living widget; deleting null does nothing, so the first call
// and repeated calls are fine.
void TOption_win::FreeGrid() {
    for (QLabel*& label : factorLabels_) {
        delete label;
        label = nullptr;
    }
    for (QLineEdit*& edit : factorEdits_) {
        delete edit;
        edit = nullptr;
    }
}

void TOption_win::ShowAccess() {
    const bool open = model_.CalcCodeActive;
    // Returns early when the window already shows the wanted state, so it does not jump at each
    // key typed. For the locked state the size must match too, because a hidden area alone does
    // not tell that the window has its small size.
    if (open == factorArea_->isVisible() && (open || size() == QSize(kOptionWidth, kOptionHeight))) return;
    if (open) {
        setFixedSize(kOptionUnlockedWidth, kOptionUnlockedHeight);
        // The larger window moves to the top left of the usable screen area, where it has the most
        // room to the right and below.
        if (const QScreen* screen = this->screen()) move(screen->availableGeometry().topLeft());
        factorArea_->show();
        if (factorEdits_[static_cast<std::size_t>(model_.actMarkedKalkEdit)])
            MarkFactor(model_.actMarkedKalkEdit, true);
    } else {
        factorArea_->hide();
        // The size must be set before the move below: rect().center() is half the current size,
        // and with the old one the window would land off centre.
        setFixedSize(kOptionWidth, kOptionHeight);
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

// Runs at each showing and after each click on a language. The captions of the language and unit
// buttons are set once in the constructor and are not touched here.
void TOption_win::ApplyLanguage() {
    setWindowTitle(Q(TOptionenText::Caption));
    Radio_language->setTitle(Q(TOptionenText::Sprache));
    Radio_Metrics->setTitle(Q(TOptionenText::Masseinheit));
    Check_Door->setText(Q(TOptionenText::TuerenAnimieren));
    Check_Shadows->setText(Q(TOptionenText::Schatten));
    Check_MM->setText(Q(TOptionenText::ArtikeldatenIn3D));
    CB_ShowNr->setText(Q(TOptionenText::ArtikelnummernImGrundriss));
    CB_Round->setText(Q(TOptionenText::PreisGerundet));
    CB_Syssound_only->setText(Q(TOptionenText::KeineSoundkarte));
    Label_Refresh->setText(Q(TOptionenText::Bildwiederholfrequenz));
    Label1->setText(Q(TOptionenText::Haendlerdaten));
    LILN->setText(Q(TOptionenText::ILNFilialnummer));
    LVerkaeufer->setText(Q(TOptionenText::VerkaeuferKuerzel));
    Label2->setText(Q(TOptionenText::KundenNr));
    Label3->setText(Q(TOptionenText::Code));
    Label_Master->setText(Q(TOptionenText::Mastercode));
    Button2->setText(Q(TOptionenText::Support));
    Bn_Printoptions->setText(Q(TOptionenText::DruckOptionen));
    Button1->setText(Q(TOptionenText::OK));
    for (int i = 0; i < kCalcFactorCount; ++i)
        if (QLabel* label = factorLabels_[static_cast<std::size_t>(i)]) {
            label->setText(Q(CalcFactorName(i)));
            // The label has a fixed width, so the tooltip offers the whole name where it does not
            // fit.
            label->setToolTip(label->text());
        }
    FollowProgramLanguage();
}

// Watches the two code fields and the factor edits. Returning true swallows Enter, which would
// otherwise reach the dialog and press its default button. A mouse press is only noted and passed
// on, so the edit still gets the focus and the cursor.
bool TOption_win::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Edit_Code || watched == Edit_Master) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < kCalcFactorCount; ++i)
            if (watched == factorEdits_[static_cast<std::size_t>(i)]) {
                // The old mark is taken off while actMarkedKalkEdit still names it, before the
                // model is told about the new factor.
                if (factorEdits_[static_cast<std::size_t>(model_.actMarkedKalkEdit)])
                    MarkFactor(model_.actMarkedKalkEdit, false);
                model_.EditKalkFaktorClick(i);
                MarkFactor(i, true);
                break;
            }
    return QDialog::eventFilter(watched, event);
}

// Starts from the style's standard palette each time, so removing the mark needs no stored colours
// and marking twice does not brighten the field further. Factors without an edit are ignored.
void TOption_win::MarkFactor(int index, bool marked) {
    QLineEdit* edit = factorEdits_[static_cast<std::size_t>(index)];
    if (edit == nullptr) return;
    QPalette palette = edit->style()->standardPalette();
    if (marked) palette.setColor(QPalette::Base, palette.color(QPalette::Highlight).lighter(170));
    edit->setPalette(palette);
}

// The reverse of showEvent: copies the controls into the model. Language and factor texts are
// missing here because they are written to the model as soon as they change.
void TOption_win::TakeControls() {
    // Starting from 0 keeps "no unit" when no button is checked; with inch, the third button, the
    // loop sets 3.
    model_.metrics = 0;
    for (int i = 0; i < 4; ++i)
        if (metrics_[static_cast<std::size_t>(i)]->isChecked())
            model_.metrics = static_cast<std::uint8_t>(i + 1);
    model_.doRound = CB_Round->isChecked();
    model_.doorAnim = Check_Door->isChecked();
    model_.shadows = Check_Shadows->isChecked();
    model_.mmText = Check_MM->isChecked();
    model_.nrIn2D = CB_ShowNr->isChecked();
    model_.sysSound = CB_Syssound_only->isChecked();
    for (int i = 0; i < 5; ++i)
        model_.address[static_cast<std::size_t>(i)] =
            addressEdits_[static_cast<std::size_t>(i)]->text().toStdString();
    model_.iln = EILN->text().toStdString();
    model_.filialnummer = EFilialnummer->text().toStdString();
    model_.verkaeufer = EVerkaeufer->text().toStdString();
    model_.kurzzeichen = EKurzzeichen->text().toStdString();
    model_.kundennummer = Edit_kundenummer->text().toStdString();
    model_.trackBar = TrackBar1->value();
}

// The way out for both the OK button and Esc. The controls are taken over first, then the factors
// are checked, and the model's FormClose runs only when none is faulty. After a fault the model
// already holds the new values, but the window stays open.
void TOption_win::Button1Click() {
    TakeControls();
    if (const std::optional<int> fehler = model_.FaktorFehler()) {
        // The dealer's factor would become 0, and every price with it: the window stays open.
        platform::ShowMessage(OptionenText(TOptionenText::Caption),
                              TOptionWinModel::FaktorFehlerText(*fehler), platform::MsgButtons::Ok);
        if (factorEdits_[static_cast<std::size_t>(model_.actMarkedKalkEdit)])
            MarkFactor(model_.actMarkedKalkEdit, false);
        // Makes the faulty factor the marked one, just as a click on it would.
        model_.EditKalkFaktorClick(*fehler);
        MarkFactor(*fehler, true);
        if (QLineEdit* edit = factorEdits_[static_cast<std::size_t>(*fehler)]) {
            // The factor may lie in a column that is scrolled out of sight. With its text
            // selected, the next key replaces the wrong value.
            factorArea_->ensureWidgetVisible(edit);
            edit->setFocus();
            edit->selectAll();
        }
        return;
    }
    model_.FormClose();
    FreeGrid();
    // Must be set before accept(), so that closeEvent no longer refuses a close.
    closing_ = true;
    accept();
}

// Refuses any close that does not come from Button1Click, for example one sent by the window
// system. The base class is not called, as its version would run reject() and so finish the
// dialog.
void TOption_win::closeEvent(QCloseEvent* event) {
    if (!closing_) event->ignore();
}

void TOption_win::Button2Click() {
    TForm_Credits credits;
    credits.exec();
}

// This dialog writes its setting itself, so its choice holds whatever happens in the options
// window afterwards.
void TOption_win::Bn_PrintoptionsClick() {
    TForm_Printoptions printoptions;
    printoptions.exec();
}

// ---- TForm_Credits -----------------------------------------------------------------------------------

namespace {
constexpr int kCreditsWidth = 254;
// The second text starts at 254 + 10 = 264 and is 645 - 254 - 20 = 371 wide. It ends at 635, 10
// pixels before the widened edge, and lies wholly outside the narrow window.
constexpr int kCreditsWideWidth = 645;
constexpr int kCreditsHeight = 300;
}  // namespace

TForm_Credits::TForm_Credits() {
    setObjectName("Form_Credits");
    setFixedSize(kCreditsWidth, kCreditsHeight);
    Image1 = MakeAt<QLabel>(this, "Image1", 10, 10, kCreditsWidth - 20, 40);
    QFont font = Image1->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    Image1->setFont(font);
    // A QLabel has no signal for a double click, so it is caught in eventFilter.
    Image1->installEventFilter(this);
    Memo1 = MakeAt<QLabel>(this, "Memo1", 10, 56, kCreditsWidth - 20, kCreditsHeight - 66);
    Memo1->setWordWrap(true);
    Memo1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Beyond the designed width: uncovered by a double click on the picture.
    Memo2 = MakeAt<QLabel>(this, "Memo2", kCreditsWidth + 10, 10, kCreditsWideWidth - kCreditsWidth - 20,
                           kCreditsHeight - 20);
    Memo2->setWordWrap(true);
    Memo2->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Memo2->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// The texts are put together at showing time, so they follow the language chosen by then. The log
// file's path is the folder and the name joined directly, which requires the folder to end in a
// separator.
void TForm_Credits::showEvent(QShowEvent* event) {
    setWindowTitle(Q(TOptionenText::Support));
    Image1->setText(Q(MainwinText(TMainwinText::Titel)));
    const std::string folder = SysUserFolder();
    Memo1->setText(Q(MainwinText(TMainwinText::Titel) + "\n" + MainwinText(TMainwinText::VersionWort) + " " +
                     GetProgramVersion() + "\n\n" + OptionenText(TOptionenText::Benutzerordner) + ":\n" +
                     folder + "\n\n" + OptionenText(TOptionenText::Protokolldatei) + ":\n" + folder +
                     "Debugfile.log"));
    Memo2->setText(Q(OptionenText(TOptionenText::Bibliotheken) +
                     ":\n\nQt 6 (Widgets, Gui, OpenGL, PrintSupport, Network, Xml): GNU LGPL 3.0\n"
                     "Mesa (OpenGL): MIT licence\n"
                     "libjpeg-turbo: IJG licence, BSD 3-clause licence, zlib licence\n"
                     "GNU C++ standard library: GPL 3.0 with the GCC runtime library exception"));
    QDialog::showEvent(event);
}

bool TForm_Credits::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) Image1DblClick();
    return QDialog::eventFilter(watched, event);
}

// Nothing narrows the window again, but Button2Click creates a new one for each opening, which
// starts narrow.
void TForm_Credits::Image1DblClick() {
    setFixedSize(kCreditsWideWidth, kCreditsHeight);
}

// ---- TForm_Printoptions ------------------------------------------------------------------------------

TForm_Printoptions::TForm_Printoptions() {
    setObjectName("Form_Printoptions");
    CB_Fullpage = new QCheckBox(this);
    CB_Fullpage->setObjectName("CB_Fullpage");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button_OK");
    ok->setDefault(true);
    // The option is written only by this button; leaving with Esc keeps the old value.
    connect(ok, &QPushButton::clicked, this, [this] {
        Option.PRINT3DFULL = CB_Fullpage->isChecked();
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CB_Fullpage);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void TForm_Printoptions::showEvent(QShowEvent* event) {
    setWindowTitle(Q(TOptionenText::DruckOptionen));
    CB_Fullpage->setText(Q(TOptionenText::GanzeSeite));
    CB_Fullpage->setChecked(Option.PRINT3DFULL);
    QDialog::showEvent(event);
}

}  // namespace kv
