// The sloped-ceiling dialog.
#include "scene/windows/dach_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "catalogue_texts.h"
#include "scene/room/room_form.h"
#include "scene/windows/room_pictures.h"
#include "storage/options.h"

namespace kv {

TForm_Dach* Form_Dach = nullptr;

namespace {

QString Texte(int row) {
    return QString::fromUtf8(kDachschraegeTexte.Text(row, Option.LANGUAGE));
}

QLabel* Bild(QWidget* parent, const QImage& image, int left) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(image));
    label->setGeometry(left, 186, image.width(), image.height());
    return label;
}

}  // namespace

TForm_Dach::TForm_Dach() {
    Form_Dach = this;
    setObjectName("Form_Dach");
    setModal(true);
    setFixedSize(360, 360);
    Label4 = new QLabel(this);
    Label4->setGeometry(24, 16, 312, 40);
    Label4->setWordWrap(true);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Label6 = new QLabel("m", this);
    Label5 = new QLabel(this);
    Label5->setWordWrap(true);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Label7 = new QLabel("m", this);
    // Image2 serves walls 1 and 2 (the wall on the left of the picture), Image1 walls 3 and 4.
    Image2 = Bild(this, DachBild(false), 24);
    Image1 = Bild(this, DachBild(true), 208);
    Button_OK = new QPushButton("OK", this);
    Button_OK->setObjectName("Button_OK");
    Button_OK->setGeometry(140, 324, 80, 28);
    Button_OK->setDefault(true);
    connect(Button_OK, &QPushButton::clicked, this, [this] { done(1); });
}

TForm_Dach::~TForm_Dach() {
    if (Form_Dach == this) Form_Dach = nullptr;
}

void TForm_Dach::showEvent(QShowEvent* event) {
    setWindowTitle(Texte(0));
    Label1->setText(Texte(1));
    Label4->setText(Texte(2));
    Label5->setText(Texte(3));
    const TDachFormFelder felder = DachFormShow(pos);
    Edit1->setText(QString::fromStdString(felder.Edit1));
    Edit2->setText(QString::fromStdString(felder.Edit2));
    // The captions run from their left edge up to the field beside them.
    const int captionWidth = felder.edit1Left - 6 - felder.label1Left;
    const Qt::Alignment align = (felder.label1Rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    Label1->setGeometry(felder.label1Left, 64, captionWidth, 48);
    Label1->setAlignment(align);
    Edit1->setGeometry(felder.edit1Left, 76, 45, 24);
    Label6->setGeometry(felder.label6Left, 76, 20, 24);
    Label5->setGeometry(felder.label1Left, 120, captionWidth, 64);
    Label5->setAlignment(align);
    Edit2->setGeometry(felder.edit1Left, 140, 45, 24);
    Label7->setGeometry(felder.label6Left, 140, 20, 24);
    Image1->setVisible(felder.bild == 1);
    Image2->setVisible(felder.bild == 2);
    Edit1->setFocus();
    QDialog::showEvent(event);
}

void TForm_Dach::done(int result) {
    // Written however the dialog closes; a value that does not fit raises before the dialog goes, and one
    // that is refused shows the limit in its field while the dialog stays.
    TDachFormFelder felder;
    felder.Edit1 = Edit1->text().toStdString();
    felder.Edit2 = Edit2->text().toStdString();
    if (!DachFormClose(pos, felder)) {
        Edit1->setText(QString::fromStdString(felder.Edit1));
        Edit2->setText(QString::fromStdString(felder.Edit2));
        return;
    }
    QDialog::done(result == 1 ? 1 : 2);
}

}  // namespace kv
