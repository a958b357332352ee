// The wall-object chooser.
#include "scene/windows/wall_object_window.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "catalogue_texts.h"
#include "scene/room/room_form.h"
#include "scene/room/wall_object_form.h"
#include "scene/windows/ding_window.h"
#include "scene/windows/room_pictures.h"
#include "storage/options.h"

namespace kv {

// Shows one wall of the current room as a scaled preview and lets the user add, select and edit
// the objects on it. Adding or editing works on the room itself, then WandobjektRefresh sets
// updateimages and repaints. paintEvent draws the outline and, when that flag is set, assigns the
// picture labels anew. Each label carries its object's slot in "Tag", which eventFilter reads to
// turn a click into a selection or an edit.
TFormWandobjekt* FormWandobjekt = nullptr;

namespace {

QString Texte(int row) {
    return QString::fromUtf8(kWandobjektTexte.Text(row, Option.LANGUAGE));
}

constexpr int kBevelWidth = 697;
constexpr int kBevelHeight = 577;

}  // namespace

TFormWandobjekt::TFormWandobjekt() {
    FormWandobjekt = this;
    setObjectName("FormWandobjekt");
    setModal(true);
    setFixedSize(kBevelWidth + 220, kBevelHeight + 16);
    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(0, 0, kBevelWidth, kBevelHeight);
    Bevel1->setFrameShape(QFrame::Box);
    // The templates are drawn once and kept by kind, so a rebuild only has to copy or mirror them.
    for (int kind = 1; kind <= 3; ++kind) vorlagen_[static_cast<std::size_t>(kind)] = DingVorlage(kind);
    auto button = [this](const char* name, int y) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(kBevelWidth + 12, y, 196, 32);
        return b;
    };
    Bn_NewFenster = button("Bn_NewFenster", 12);
    Bn_NewTuer = button("Bn_NewTuer", 52);
    Bn_NewHeizung = button("Bn_NewHeizung", 92);
    L_Help = new QLabel(this);
    L_Help->setGeometry(kBevelWidth + 12, 140, 196, 300);
    L_Help->setWordWrap(true);
    L_Help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BnOK = button("BnOK", kBevelHeight - 40);
    BnOK->setText("OK");
    BnOK->setDefault(true);
    connect(Bn_NewFenster, &QPushButton::clicked, this, [this] { WandobjektNew(TTOFenster); });
    connect(Bn_NewTuer, &QPushButton::clicked, this, [this] { WandobjektNew(TTOTuer); });
    connect(Bn_NewHeizung, &QPushButton::clicked, this, [this] { WandobjektNew(TTOHeizung); });
    // OK only closes the dialog; no values are collected here.
    connect(BnOK, &QPushButton::clicked, this, [this] { accept(); });
    // The pictures lie in the bevel (at the form's origin, so its pixels are the form's): an object wider
    // or taller than its wall is cut at the bevel's edge instead of covering the buttons and the help.
    for (std::size_t n = 1; n <= 20; ++n) {
        IMG[n] = new QLabel(Bevel1);
        IMG[n]->setObjectName(QString("IMG%1").arg(n));
        // The label stretches its template to the size that paintEvent gives it.
        IMG[n]->setScaledContents(true);
        IMG[n]->hide();
        IMG[n]->installEventFilter(this);
    }
}

TFormWandobjekt::~TFormWandobjekt() {
    if (FormWandobjekt == this) FormWandobjekt = nullptr;
}

void TFormWandobjekt::showEvent(QShowEvent* event) {
    // Drops the selection of the previous showing and requests a rebuild, since WelcheWand may now
    // name another wall.
    WandobjektSelect(0);
    setWindowTitle(Texte(0));
    Bn_NewFenster->setText(Texte(1));
    Bn_NewTuer->setText(Texte(2));
    Bn_NewHeizung->setText(Texte(3));
    L_Help->setText(Texte(4));
    QDialog::showEvent(event);
}

void TFormWandobjekt::WandobjektSelect(std::int32_t number) {
    selected_ = number;
    WandobjektRefresh();
}

void TFormWandobjekt::WandobjektRefresh() {
    // The flag must be set before repaint, because paintEvent runs inside that call and reads it.
    updateimages = true;
    repaint();
    update();
}

void TFormWandobjekt::paintEvent(QPaintEvent*) {
    const TWandVorschau v = WandVorschau(AktuellerRaum(), WelcheWand, kBevelWidth, kBevelHeight);
    // Without a valid preview the flag stays set, so the rebuild waits for the next valid paint.
    if (!v.gueltig) return;
    QPainter p(this);
    // The corner lines reach 40 pixels beyond the outline; the clip keeps them off the buttons and
    // the help text.
    p.setClipRect(Bevel1->geometry());
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(v.m, v.o, v.w, v.h);
    p.drawLine(v.m, v.o, v.m - 40, v.o - 40);
    p.drawLine(v.m + v.w, v.o, v.m + v.w + 40, v.o - 40);
    p.drawLine(v.m + v.w, v.o + v.h, v.m + v.w + 40, v.o + v.h + 40);
    p.drawLine(v.m, v.o + v.h, v.m - 40, v.o + v.h + 40);
    // Changing the labels requests new paints, so a rebuild at every paint could keep the window
    // repainting itself.
    if (!updateimages) return;
    IMGCount = 0;
    for (const TDingBild& bild : v.bilder) {
        // The count is raised first, so pictures start at IMG[1]. The list must hold at most 20
        // entries, the number of labels.
        QLabel* image = IMG[static_cast<std::size_t>(++IMGCount)];
        const QImage& vorlage = vorlagen_[bild.kind];
        image->setPixmap(QPixmap::fromImage(bild.gespiegelt ? vorlage.mirrored(true, false) : vorlage));
        image->setGeometry(bild.left, bild.top, bild.width, bild.height);
        image->setProperty("Tag", bild.slot);
        image->setProperty("gespiegelt", bild.gespiegelt);
        image->show();
    }
    // Labels left from a fuller wall are hidden: with three pictures, 4 to 20 go.
    for (int n = IMGCount + 1; n <= 20; ++n) IMG[static_cast<std::size_t>(n)]->hide();
    updateimages = false;
}

bool TFormWandobjekt::eventFilter(QObject* watched, QEvent* event) {
    // A label that never got a "Tag" yields 0, and its events pass on to the base class.
    const int slot = watched->property("Tag").toInt();
    // The first press of a double click has already selected the picture, so the edit opens on the
    // selected slot.
    if (event->type() == QEvent::MouseButtonDblClick && slot > 0) {
        WandobjektEdit(slot);
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && slot > 0) {
        WandobjektSelect(slot);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormWandobjekt::WandobjektNew(TThingObjects kind) {
    // The kv:: prefix is needed because this method hides the free function of the same name. A
    // result of 0 opens nothing.
    const std::int32_t slot = kv::WandobjektNew(AktuellerRaum(), kind);
    if (slot != 0) WandobjektEdit(slot);
}

void TFormWandobjekt::WandobjektEdit(std::int32_t slot) {
    if (Form_Ding) {
        Form_Ding->Dingnr = slot;
        Form_Ding->Wandnr = WelcheWand;
        Form_Ding->itsDingTyp = AktuellerRaum().Dinge[slot].kind;
        Form_Ding->exec();
    }
    // Runs after the dialog closes, whatever its result, and also when there is no dialog.
    WandobjektNachEdit(AktuellerRaum(), slot);
    WandobjektRefresh();
}

}  // namespace kv
