// The edit dialog of one wall object.
#include "scene/windows/ding_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

#include "catalogue_texts.h"
#include "scene/room/room_form.h"
#include "scene/room/wall_object_form.h"
#include "storage/options.h"

namespace kv {

// Edits one wall object through text fields and a choice of hinge side. The constructor builds the
// fixed widgets once; each showing then fills in the captions, hinge items and values from
// DingFormShow. Dingnr and Wandnr must therefore be set before the dialog is shown. Closing runs
// through done, which passes the fields to DingFormClose and keeps the dialog open when that
// refuses them.
TForm_Ding* Form_Ding = nullptr;

namespace {

QString Texte(int row) {
    return QString::fromUtf8(kWandobjektTexte.Text(row, Option.LANGUAGE));
}

// The text row of each field's caption, and its line on the form (0: hidden).
struct FeldZeile {
    int text;
    int zeile;
};
// Indexed like Edit and Label; entry 0 is only padding, so the loops run from 1 to 6.
constexpr std::array<FeldZeile, 7> kFelder = {{
    {0, 0},
    {7, 1},   // side distance
    {12, 0},  // back distance
    {8, 2},   // width
    {11, 0},  // depth
    {10, 0},  // height
    {9, 3},   // floor height
}};
// First of four consecutive text rows, 15..18, one for each hinge item.
constexpr int kHingeText = 15;

}  // namespace

TForm_Ding::TForm_Ding() {
    Form_Ding = this;
    setObjectName("Form_Ding");
    setModal(true);
    setFixedSize(470, 280);
    for (std::size_t n = 1; n <= 6; ++n) {
        const int y = 16 + 34 * (kFelder[n].zeile - 1);
        Label[n] = new QLabel(this);
        Label[n]->setGeometry(12, y, 176, 24);
        Edit[n] = new QLineEdit(this);
        Edit[n]->setObjectName(QString("Edit%1").arg(n));
        Edit[n]->setGeometry(192, y, 64, 24);
        auto* unit = new QLabel("m", this);
        unit->setGeometry(262, y, 16, 24);
        const bool shown = kFelder[n].zeile != 0;
        Label[n]->setVisible(shown);
        Edit[n]->setVisible(shown);
        unit->setVisible(shown);
    }
    L_Help = new QLabel(this);
    L_Help->setGeometry(12, 124, 280, 96);
    L_Help->setWordWrap(true);
    L_Help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RGAnschlag = new QGroupBox(this);
    RGAnschlag->setObjectName("RGAnschlag");
    RGAnschlag->setGeometry(300, 10, 160, 140);
    // Installed on the group box by its constructor; showEvent reaches it through layout().
    new QVBoxLayout(RGAnschlag);
    anschlag_ = new QButtonGroup(this);
    Bn_Clear = new QPushButton(this);
    Bn_Clear->setObjectName("Bn_Clear");
    Bn_Clear->setGeometry(12, 236, 180, 30);
    connect(Bn_Clear, &QPushButton::clicked, this, [this] { Bn_ClearClick(); });
    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(370, 236, 90, 30);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
}

TForm_Ding::~TForm_Ding() {
    // Cleared only if it still points here, so destroying an older dialog leaves a newer one
    // registered.
    if (Form_Ding == this) Form_Ding = nullptr;
}

void TForm_Ding::showEvent(QShowEvent* event) {
    setWindowTitle(Texte(6));
    for (std::size_t n = 1; n <= 6; ++n) Label[n]->setText(Texte(kFelder[n].text));
    Bn_Clear->setText(Texte(13));
    RGAnschlag->setTitle(Texte(14));
    L_Help->setText(Texte(19));
    // The hinge items are made anew at every showing.
    for (QAbstractButton* old : anschlag_->buttons()) {
        anschlag_->removeButton(old);
        delete old;
    }
    for (int side = 0; side < 4; ++side) {
        auto* item = new QRadioButton(Texte(kHingeText + side), RGAnschlag);
        item->setObjectName(QString("Anschlag%1").arg(side));
        RGAnschlag->layout()->addWidget(item);
        // The side is also the button id, which lets showEvent select by felder.anschlag and done
        // read it back with checkedId.
        anschlag_->addButton(item, side);
        item->show();
    }
    const TDingFelder felder = DingFormShow(AktuellerRaum(), Dingnr, Wandnr);
    for (std::size_t n = 1; n <= 6; ++n) Edit[n]->setText(QString::fromStdString(felder.Edit[n]));
    // Needs the items made above; a value outside 0..3 finds no button and leaves none checked.
    if (QAbstractButton* item = anschlag_->button(felder.anschlag)) item->setChecked(true);
    RGAnschlag->setVisible(felder.anschlagSichtbar);
    Edit[1]->setFocus();
    QDialog::showEvent(event);
}

void TForm_Ding::done(int result) {
    // Every way of closing writes the fields back; a value that does not fit raises before the dialog goes,
    // and one that is refused shows the limit in its field while the dialog stays.
    TDingFelder felder;
    for (std::size_t n = 1; n <= 6; ++n) felder.Edit[n] = Edit[n]->text().toStdString();
    // checkedId gives -1 when nothing is checked, which is stored as side 0.
    felder.anschlag = anschlag_->checkedId() >= 0 ? anschlag_->checkedId() : 0;
    if (!DingFormClose(AktuellerRaum(), Dingnr, felder)) {
        for (std::size_t n = 1; n <= 6; ++n) Edit[n]->setText(QString::fromStdString(felder.Edit[n]));
        return;
    }
    QDialog::done(result);
}

// close ends in done, so DingFormClose still runs for the same Dingnr after the object has been
// deleted.
void TForm_Ding::Bn_ClearClick() {
    DingLoeschen(AktuellerRaum(), Dingnr);
    close();
}

}  // namespace kv
