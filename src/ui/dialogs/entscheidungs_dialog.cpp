// The decision dialog window.
#include "ui/dialogs/entscheidungs_dialog.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/model/dialogs/frage_dialoge.h"

namespace kv {

TEntscheidungsDialog::TEntscheidungsDialog() {
    setObjectName("EntscheidungsDialog");
    // The question can be neither focused nor selected: it lies on a disabled panel.
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setEnabled(false);
    Memo1 = new QPlainTextEdit(panel);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Memo1);
    ButtonLinks = new QPushButton(this);
    ButtonLinks->setObjectName("ButtonLinks");
    ButtonRechts = new QPushButton(this);
    ButtonRechts->setObjectName("ButtonRechts");
    for (QPushButton* button : {ButtonLinks, ButtonRechts}) {
        button->setMinimumHeight(48);
        // With auto-default off for both buttons the dialog has no default button, so pressing
        // Enter gives no answer by accident.
        button->setAutoDefault(false);
    }
    // done() hides the dialog and makes its code the return value of the exec() in Frage.
    connect(ButtonLinks, &QPushButton::clicked, this, [this] { done(kEntscheidungLinks); });
    connect(ButtonRechts, &QPushButton::clicked, this, [this] { done(kEntscheidungRechts); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonLinks);
    buttons->addWidget(ButtonRechts);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
    resize(460, 220);
}

// The type must be stored before exec(), because showEvent reads it to choose the texts.
std::int32_t TEntscheidungsDialog::Frage(TEntscheidungsTyp typ) {
    EntscheidungsTyp = typ;
    return exec();
}

// Esc and closing by the frame both arrive here. The base version would end with 0, which is
// neither of the two answers, so the right button's code is given instead.
void TEntscheidungsDialog::reject() {
    done(kEntscheidungRechts);
}

void TEntscheidungsDialog::showEvent(QShowEvent* event) {
    // The texts are optional: for a type without any, the dialog still opens and keeps the
    // captions it had.
    if (const auto texte = EntscheidungsTexte(EntscheidungsTyp)) {
        setWindowTitle(QString::fromStdString(texte->caption));
        Memo1->setPlainText(QString::fromStdString(texte->frage));
        ButtonRechts->setText(QString::fromStdString(texte->rechts));
        ButtonLinks->setText(QString::fromStdString(texte->links));
    }
    QDialog::showEvent(event);
}

}  // namespace kv
