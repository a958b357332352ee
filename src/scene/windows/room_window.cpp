// The room form.
#include "scene/windows/room_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <functional>
#include <utility>

#include "catalogue_texts.h"
#include "scene/windows/dach_window.h"
#include "scene/windows/room_pictures.h"
#include "scene/windows/wall_object_window.h"
#include "storage/options.h"

namespace kv {

// Builds the room form from plain Qt controls in four columns and passes values between those
// controls and a TRoomForm model, which makes the decisions. The constructor creates the controls
// once; each show then writes the texts and fills the fields from the model. A click goes to the
// model first, and the form then updates visibility or enabling from the result. Closing collects
// the fields with Felder, hands them to FormClose and stays open if the model refuses. Control
// arrays use the preset, corner or wall number as index, so their entry 0 stays empty.
TForm_Room* Form_Room = nullptr;

namespace {

// The language is read at each call, so a changed Option.LANGUAGE shows up the next time
// RoomFormTexte runs, without rebuilding the form.
QString Texte(int row) {
    return QString::fromUtf8(kRaumFormTexte.Text(row, Option.LANGUAGE));
}

// A plain area that draws what it is given.
class PaintBox : public QWidget {
public:
    // The function is stored for the life of the widget and runs at each paint, so whatever it
    // captures must live as long as the box. The parent deletes the box.
    PaintBox(QWidget* parent, std::function<void(QPainter&, const QRect&)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paint_(p, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> paint_;
};

// The room's outline one pixel inside the box; step 2 also shows both diagonals.
void Grundriss(QPainter& p, const QRect& r, bool diagonalen) {
    const QColor ink(Qt::black);
    p.setPen(QPen(ink, 2));
    // The two-pixel pen straddles the rectangle's edge, so the rectangle is drawn in from the
    // border to keep the line from being cut. A 170 x 110 box gives a rectangle at 1,1 of 167 x
    // 107.
    p.drawRect(r.adjusted(1, 1, -2, -2));
    if (!diagonalen) return;
    p.setPen(QPen(ink, 1));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// The columns start at 10, 267, 524 and 781. Titles and texts are 245 wide, which leaves 12 pixels
// between neighbours.
constexpr int kSpalte = 257;  // the steps stand side by side, this wide
// The step texts run from 34 to 134, so controls starting at 140 clear them.
constexpr int kOben = 140;    // the controls of every step start here

QLabel* NeuesLabel(QWidget* parent, const QRect& r, bool wrap = false) {
    auto* label = new QLabel(parent);
    label->setGeometry(r);
    label->setWordWrap(wrap);
    // A QLabel centres its text vertically by default; a wrapped text of few lines would otherwise
    // float in the middle of its area.
    if (wrap) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* NeuesFeld(QWidget* parent, const QString& name, int x, int y) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, 60, 24);
    return edit;
}

QPushButton* NeuerKnopf(QWidget* parent, const QString& name, const QRect& r) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(r);
    return button;
}

// Writes a text without letting the edit emit its change signals; the blocker restores them on
// return. The text is taken as UTF-8, matching toStdString in Felder.
void SetText(QLineEdit* edit, const std::string& text) {
    const QSignalBlocker block(edit);
    edit->setText(QString::fromStdString(text));
}

}  // namespace

// The Schritt methods must run before RoomFormModus and EckfelderFreigeben, which use the controls
// through their pointers without a null check. Mode 1 is only the starting view; Fill replaces it
// with the model's mode at each show.
TForm_Room::TForm_Room() {
    Form_Room = this;
    setObjectName("Form_Room");
    setModal(true);
    setFixedSize(10 + 4 * kSpalte, 570);
    SchrittTexte();
    SchrittGrundriss(10);
    SchrittDach(10 + kSpalte);
    SchrittZwischenwaende(10 + 2 * kSpalte);
    SchrittWandobjekte(10 + 3 * kSpalte);
    Schlussknoepfe();
    RoomFormModus(1);
    EckfelderFreigeben();
}

void TForm_Room::SchrittTexte() {
    // Titles and texts of the four steps.
    constexpr std::array<std::pair<int, int>, 4> kSchritte = {{{1, 2}, {6, 7}, {8, 10}, {11, 12}}};
    // Each pair holds the title row and the body row of one step. The row number is also the index
    // in texte_, which lets RoomFormTexte fill the labels in one loop. The third step uses 8 and
    // 10, because row 9 is the caption above its picture buttons.
    for (int s = 0; s < 4; ++s) {
        const int x = 10 + s * kSpalte;
        texte_[static_cast<std::size_t>(kSchritte[s].first)] = NeuesLabel(this, QRect(x, 10, 245, 22));
        QFont bold = texte_[static_cast<std::size_t>(kSchritte[s].first)]->font();
        bold.setBold(true);
        texte_[static_cast<std::size_t>(kSchritte[s].first)]->setFont(bold);
        texte_[static_cast<std::size_t>(kSchritte[s].second)] =
            NeuesLabel(this, QRect(x, 34, 245, 100), true);
    }
}

// Two layouts share the area under the step text: the presets with their corner fields, and the
// plain rectangle with its letters and Button_MoreRooms. RoomFormModus shows one and hides the
// other. The three sizes sit below both and stay visible.
void TForm_Room::SchrittGrundriss(int x) {
    // Step 1: presets, corner fields, the plain rectangle, sizes.
    presets_ = new QButtonGroup(this);
    // Checking one preset releases the one before it, so Fill only has to check the current
    // button.
    presets_->setExclusive(true);
    for (int n = 1; n <= kRaumPresetAnzahl; ++n) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("SpeedButtonP%1").arg(n));
        button->setCheckable(true);
        // Four buttons to a row, 60 pixels apart. Preset 6 lands in the second column of the
        // second row, at x + 60 and kOben + 60.
        button->setGeometry(x + ((n - 1) % 4) * 60, kOben + ((n - 1) / 4) * 60, 58, 58);
        button->setIconSize(QSize(52, 52));
        presets_->addButton(button, n);
        SpeedButtonP[static_cast<std::size_t>(n)] = button;
        connect(button, &QToolButton::clicked, this, [this, n] {
            // The model must take the preset first, because EckfelderFreigeben reads it back from
            // there.
            model_.SpeedButtonPClick(n);
            EckfelderFreigeben();
        });
    }
    for (int n = 1; n <= 4; ++n) {
        // Two fields to a row. For n = 3 this gives x and kOben + 158, so the second row ends at
        // kOben + 182, above the sizes at kOben + 200.
        const int fx = x + ((n - 1) % 2) * 124, fy = kOben + 128 + ((n - 1) / 2) * 30;
        LE[static_cast<std::size_t>(n)] = NeuesLabel(this, QRect(fx, fy, 24, 24));
        LE[static_cast<std::size_t>(n)]->setText(QString("E%1").arg(n));
        EditE[static_cast<std::size_t>(n)] = NeuesFeld(this, QString("EditE%1").arg(n), fx + 26, fy);
    }
    PaintBox1 = new PaintBox(this, [](QPainter& p, const QRect& r) { Grundriss(p, r, false); });
    PaintBox1->setGeometry(x + 30, kOben, 170, 110);
    buchstabeB_ = NeuesLabel(this, QRect(x + 30, kOben + 112, 170, 18));
    buchstabeB_->setAlignment(Qt::AlignCenter);
    buchstabeT_ = NeuesLabel(this, QRect(x + 204, kOben, 30, 110));
    buchstabeT_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Button_MoreRooms = NeuerKnopf(this, "Button_MoreRooms", QRect(x, kOben + 140, 245, 28));
    connect(Button_MoreRooms, &QPushButton::clicked, this, [this] {
        model_.Button_MoreRoomsClick();
        // The view follows the mode the model reports after the click; it is not assumed to have
        // changed.
        RoomFormModus(model_.Zustand().Modus);
    });
    // These are the addresses of the member pointers, so the loop below can create each field and
    // store it in its member.
    QLineEdit** groessen[] = {&EditBreite, &EditTiefe, &EditHoehe};
    const char* namen[] = {"EditBreite", "EditTiefe", "EditHoehe"};
    for (int i = 0; i < 3; ++i) {
        const int y = kOben + 200 + i * 30;
        // Rows 3, 4 and 5 of the text table caption width, depth and height in this order.
        texte_[static_cast<std::size_t>(3 + i)] = NeuesLabel(this, QRect(x, y, 116, 24));
        *groessen[i] = NeuesFeld(this, namen[i], x + 120, y);
        groessenEinheiten_[static_cast<std::size_t>(i)] = NeuesLabel(this, QRect(x + 186, y, 20, 24));
        groessenEinheiten_[static_cast<std::size_t>(i)]->setText("m");
    }
}

void TForm_Room::SchrittDach(int x) {
    // Step 2: the room from above with a box beside each wall.
    PaintBox2 = new PaintBox(this, [](QPainter& p, const QRect& r) { Grundriss(p, r, true); });
    PaintBox2->setGeometry(x + 45, kOben + 30, 150, 150);
    // Entry 0 is a filler so that the wall number 1..4 picks the place directly: top, right,
    // bottom, left.
    const std::array<QPoint, 5> boxPlaetze = {QPoint(), QPoint(x + 106, kOben + 4),
                                              QPoint(x + 200, kOben + 94), QPoint(x + 106, kOben + 184),
                                              QPoint(x + 6, kOben + 94)};
    for (int n = 1; n <= 4; ++n) {
        auto* box = new QCheckBox(QString(QChar('A' + n - 1)), this);
        box->setObjectName(QString("CBDach%1").arg(QChar('A' + n - 1)));
        box->setGeometry(QRect(boxPlaetze[static_cast<std::size_t>(n)], QSize(40, 22)));
        CBDach[static_cast<std::size_t>(n)] = box;
        // clicked comes from the user's click and not from setChecked, so writing the box back in
        // CBDachClickAll cannot open the dialog again.
        connect(box, &QCheckBox::clicked, this, [this, n](bool ticked) { CBDachClickAll(n, ticked); });
    }
}

void TForm_Room::SchrittZwischenwaende(int x) {
    // Step 3: partition walls with their distances, wall and floor pictures.
    for (int w = 1; w <= 2; ++w) {
        // One block needs 42 pixels for the button and four rows of 26, together 146, so the
        // second block can start 152 lower.
        const int y0 = kOben + (w - 1) * 152;
        auto* button = new QToolButton(this);
        button->setObjectName(w == 1 ? "SpeedButtonWallV" : "SpeedButtonWallH");
        button->setCheckable(true);
        button->setGeometry(x, y0, 36, 36);
        button->setIconSize(QSize(32, 32));
        button->setIcon(QIcon(QPixmap::fromImage(TrennwandBild(w == 1))));
        SpeedButtonWall[static_cast<std::size_t>(w)] = button;
        connect(button, &QToolButton::clicked, this, [this] {
            // The two buttons are not in a group, so the model gets both states with each click.
            // The distance fields are enabled afterwards from the buttons.
            model_.SpeedButtonWallClick(SpeedButtonWall[1]->isChecked(), SpeedButtonWall[2]->isChecked());
            RoomFormZwischenwaende();
        });
        for (int n = 1; n <= 4; ++n) {
            const int y = y0 + 42 + (n - 1) * 26;
            wandLabels_[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)] =
                NeuesLabel(this, QRect(x, y, 150, 24));
            // The object name joins the wall's letter and the field's letter: w = 1 and n = 2 give
            // EditVB.
            EditWand[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)] = NeuesFeld(
                this, QString("Edit%1%2").arg(w == 1 ? 'V' : 'H').arg(QChar('A' + n - 1)), x + 155, y);
        }
    }
    texte_[9] = NeuesLabel(this, QRect(x, kOben + 306, 245, 22));
    Button_Wand = NeuerKnopf(this, "Button_Wand", QRect(x, kOben + 330, 120, 28));
    Button_Boden = NeuerKnopf(this, "Button_Boden", QRect(x + 125, kOben + 330, 120, 28));
    connect(Button_Wand, &QPushButton::clicked, this, [this] { model_.BildWahl(true); });
    connect(Button_Boden, &QPushButton::clicked, this, [this] { model_.BildWahl(false); });
}

void TForm_Room::SchrittWandobjekte(int x) {
    // Step 4: the room outline with a button beside each wall.
    PaintBox4 = new PaintBox(this, [](QPainter& p, const QRect& r) { Grundriss(p, r, false); });
    PaintBox4->setGeometry(x + 45, kOben + 36, 150, 150);
    const std::array<QPoint, 5> knopfPlaetze = {QPoint(), QPoint(x + 90, kOben), QPoint(x + 200, kOben + 97),
                                                QPoint(x + 90, kOben + 192), QPoint(x, kOben + 97)};
    for (int n = 1; n <= 4; ++n) {
        auto* button = NeuerKnopf(this, QString("BObjekte%1").arg(QChar('A' + n - 1)),
                                  QRect(knopfPlaetze[static_cast<std::size_t>(n)], QSize(40, 28)));
        button->setText(QString(QChar('A' + n - 1)));
        BObjekte[static_cast<std::size_t>(n)] = button;
        // The lambda copies n, so each button keeps its own wall number after the loop has moved
        // on.
        connect(button, &QPushButton::clicked, this, [this, n] { ShowWandobjektDialog(n); });
    }
}

void TForm_Room::Schlussknoepfe() {
    // OK, a further room, Cancel.
    Button_OK = NeuerKnopf(this, "Button_OK", QRect(10, 526, 200, 32));
    Button_OK->setDefault(true);
    Button_NEWKOJE = NeuerKnopf(this, "Button_NEWKOJE", QRect(220, 526, 300, 32));
    // width() is the fixed width set in the constructor, 1038, which puts the button at 828. The
    // size must therefore be set before this method runs.
    Button_Cancel = NeuerKnopf(this, "Button_Cancel", QRect(width() - 210, 526, 200, 32));
    // 1 means OK and 2 Cancel throughout this form; done tests for 1 and treats other values as
    // Cancel.
    connect(Button_OK, &QPushButton::clicked, this, [this] { done(1); });
    connect(Button_Cancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(Button_NEWKOJE, &QPushButton::clicked, this, [this] {
        TRoomFormFelder felder = Felder();
        // If the model refuses, the lengths now in felder go back to the screen, and the ticks and
        // wall buttons stay as they are.
        if (!model_.Button_NEWKOJEClick(felder)) Laengen(felder);
    });
}

TForm_Room::~TForm_Room() {
    // The pointer is cleared only if it still names this form, so destroying an older form does
    // not unregister a newer one.
    if (Form_Room == this) Form_Room = nullptr;
}

void TForm_Room::RoomFormTexte() {
    setWindowTitle(Texte(0));
    // Only rows 1 to 12 have a label here; the other entries are null and are skipped. Those rows
    // supply the window title, buttons, captions and letters set separately.
    for (std::size_t row = 0; row < texte_.size(); ++row)
        if (texte_[row]) texte_[row]->setText(Texte(static_cast<int>(row)));
    // "&&" is one ampersand on a button; a label shows its text as it stands.
    texte_[9]->setText(Texte(9).replace("&&", "&"));
    Button_MoreRooms->setText(Texte(13));
    Button_Wand->setText(Texte(14));
    Button_Boden->setText(Texte(15));
    Button_OK->setText(Texte(16));
    Button_NEWKOJE->setText(Texte(17));
    Button_Cancel->setText(Texte(18));
    // Both partition walls share the captions in rows 19 to 22.
    for (std::size_t w = 1; w <= 2; ++w)
        for (std::size_t n = 1; n <= 4; ++n) wandLabels_[w][n]->setText(Texte(static_cast<int>(18 + n)));
    buchstabeB_->setText(Texte(23));
    buchstabeT_->setText(Texte(24));
    // The letters are painted into the icons, so the icons have to be drawn again whenever the
    // texts are set.
    for (int n = 1; n <= kRaumPresetAnzahl; ++n)
        SpeedButtonP[static_cast<std::size_t>(n)]->setIcon(
            QIcon(QPixmap::fromImage(PresetBild(n, Texte(23), Texte(24)))));
}

void TForm_Room::showEvent(QShowEvent* event) {
    ++showCount_;
    RoomFormTexte();
    // FormShow finishes before Fill starts, so the preset and mode that Fill reads through Zustand
    // are the ones FormShow left.
    Fill(model_.FormShow());
    QDialog::showEvent(event);
}

// Writes the whole form from felder, then derives what depends on it. The order matters at the
// end: RoomFormZwischenwaende reads the wall buttons set just above.
void TForm_Room::Fill(const TRoomFormFelder& felder) {
    // Filling never runs a control's handler: no sloped-ceiling dialog opens here.
    SetText(EditBreite, felder.EditBreite);
    SetText(EditTiefe, felder.EditTiefe);
    SetText(EditHoehe, felder.EditHoehe);
    for (std::size_t n = 1; n <= 4; ++n) {
        const QSignalBlocker block(CBDach[n]);
        CBDach[n]->setChecked(felder.CBDach[static_cast<long>(n)]);
        SetText(EditE[n], felder.EditE[static_cast<long>(n)]);
    }
    const std::int32_t preset = model_.Zustand().Preset;
    // The test keeps the index inside SpeedButtonP; with a preset outside 1..7 the buttons keep
    // their state. No blocker is needed, since only clicked is connected.
    if (preset >= 1 && preset <= kRaumPresetAnzahl)
        SpeedButtonP[static_cast<std::size_t>(preset)]->setChecked(true);
    for (std::size_t w = 1; w <= 2; ++w) {
        const QSignalBlocker block(SpeedButtonWall[w]);
        SpeedButtonWall[w]->setChecked(felder.SpeedButtonWall[static_cast<long>(w)]);
        for (std::size_t n = 1; n <= 4; ++n)
            SetText(EditWand[w][n], felder.EditWand[static_cast<long>(w)][static_cast<long>(n)]);
    }
    RoomFormZwischenwaende();
    EckfelderFreigeben();
    RoomFormModus(model_.Zustand().Modus);
}

// Writes back the lengths only. Ticks, preset and wall buttons are left alone, so a refused length
// does not disturb the user's other choices.
void TForm_Room::Laengen(const TRoomFormFelder& felder) {
    SetText(EditBreite, felder.EditBreite);
    SetText(EditTiefe, felder.EditTiefe);
    SetText(EditHoehe, felder.EditHoehe);
    for (std::size_t n = 1; n <= 4; ++n) SetText(EditE[n], felder.EditE[static_cast<long>(n)]);
    for (std::size_t w = 1; w <= 2; ++w)
        for (std::size_t n = 1; n <= 4; ++n)
            SetText(EditWand[w][n], felder.EditWand[static_cast<long>(w)][static_cast<long>(n)]);
}

// Takes the texts as typed, without parsing them, and includes hidden and disabled fields. The
// result is a copy: what the model changes in it reaches the screen only through Laengen.
TRoomFormFelder TForm_Room::Felder() const {
    TRoomFormFelder felder;
    felder.EditBreite = EditBreite->text().toStdString();
    felder.EditTiefe = EditTiefe->text().toStdString();
    felder.EditHoehe = EditHoehe->text().toStdString();
    for (std::size_t n = 1; n <= 4; ++n) {
        felder.EditE[static_cast<long>(n)] = EditE[n]->text().toStdString();
        felder.CBDach[static_cast<long>(n)] = CBDach[n]->isChecked();
    }
    for (std::size_t w = 1; w <= 2; ++w) {
        felder.SpeedButtonWall[static_cast<long>(w)] = SpeedButtonWall[w]->isChecked();
        for (std::size_t n = 1; n <= 4; ++n)
            felder.EditWand[static_cast<long>(w)][static_cast<long>(n)] =
                EditWand[w][n]->text().toStdString();
    }
    return felder;
}

void TForm_Room::RoomFormModus(std::int32_t modus) {
    // Mode 2 shows the presets; any other value shows the plain rectangle.
    const bool presets = modus == 2;
    for (int n = 1; n <= kRaumPresetAnzahl; ++n)
        SpeedButtonP[static_cast<std::size_t>(n)]->setVisible(presets);
    for (std::size_t n = 1; n <= 4; ++n) {
        EditE[n]->setVisible(presets);
        LE[n]->setVisible(presets);
    }
    PaintBox1->setVisible(!presets);
    buchstabeB_->setVisible(!presets);
    buchstabeT_->setVisible(!presets);
    Button_MoreRooms->setVisible(!presets);
}

// Fields of a partition wall that is switched off are greyed but not cleared, so their values
// return when the wall is switched on again.
void TForm_Room::RoomFormZwischenwaende() {
    for (std::size_t w = 1; w <= 2; ++w)
        for (std::size_t n = 1; n <= 4; ++n) {
            EditWand[w][n]->setEnabled(SpeedButtonWall[w]->isChecked());
            wandLabels_[w][n]->setEnabled(SpeedButtonWall[w]->isChecked());
        }
}

void TForm_Room::EckfelderFreigeben() {
    const TRaumPreset row = RaumPreset(model_.Zustand().Preset);
    for (std::size_t n = 1; n <= 4; ++n) {
        // The corner fields are released in pairs. With eckeE12 nonzero and eckeE34 zero, fields 1
        // and 2 are open while 3 and 4 are grey.
        const bool used = n <= 2 ? row.eckeE12 != 0 : row.eckeE34 != 0;
        EditE[n]->setEnabled(used);
        LE[n]->setEnabled(used);
    }
}

// The model gets the sloped-ceiling dialog as a callback, so it decides whether the dialog opens,
// and its answer says whether the tick stays.
void TForm_Room::CBDachClickAll(std::int32_t wand, bool ticked) {
    const bool stays = model_.CBDachClickAll(wand, ticked, [wand] {
        // Without the dialog the callback answers 2, the code this form uses for Cancel.
        if (!Form_Dach) return 2;
        Form_Dach->pos = wand;
        return Form_Dach->exec();
    });
    const QSignalBlocker block(CBDach[static_cast<std::size_t>(wand)]);
    // The click has already flipped the box, so the model's answer is written over it; a tick that
    // does not stay disappears here.
    CBDach[static_cast<std::size_t>(wand)]->setChecked(stays);
}

void TForm_Room::ShowWandobjektDialog(std::int32_t wand) {
    // Without a chooser the button does nothing.
    if (!FormWandobjekt) return;
    FormWandobjekt->WelcheWand = wand;
    FormWandobjekt->exec();
}

// OK, Cancel, Escape and the window's close button all end here, the last two through reject.
// Three outcomes are possible: the form closes, it stays open with corrected lengths, or an error
// is passed on.
void TForm_Room::done(int result) {
    // A refused length shows in its field what the model set it to (the limit, or what it held), and the
    // form stays.
    TRoomFormFelder felder = Felder();
    bool geschlossen = false;
    try {
        geschlossen = model_.FormClose(result == 1, felder);
    } catch (...) {
        // A failure after the fields were taken has put the plan back as the form found it: the form
        // closes as a Cancel does, and the event guard shows the error. One in the fields keeps it open.
        if (!model_.Offen()) {
            // Closings are counted only where QDialog::done follows, so a refused OK does not
            // count.
            ++closeCount_;
            QDialog::done(2);
        }
        throw;
    }
    if (!geschlossen) {
        Laengen(felder);
        return;
    }
    ++closeCount_;
    // Any result other than 1 is reported as 2, so exec returns one of these two values; done(0)
    // gives 2.
    QDialog::done(result == 1 ? 1 : 2);
}

}  // namespace kv
