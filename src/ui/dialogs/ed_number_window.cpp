// The number entry window.
#include "ui/dialogs/ed_number_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "storage/database.h"
#include "ui/model/dialogs/frage_dialoge.h"

namespace kv {

// Asks for one whole number in a modal window. Frage fills in the question and the preset and
// waits in exec; it answers a number only when the dialog was accepted. accept and reject store
// their outcome in zahl before they close, so it is ready when exec returns. While the window is
// visible, MainwinHasKeyboard is off; showEvent and hideEvent switch it.
TForm_EdNumber::TForm_EdNumber() {
    setObjectName("Form_EdNumber");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(2 * fontMetrics().height());
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Edit_Number = new QLineEdit(this);
    Edit_Number->setObjectName("Edit_Number");
    Button_OK = new QPushButton("OK", this);
    Button_OK->setObjectName("Button_OK");
    Button_OK->setDefault(true);
    Button_Cancel = new QPushButton(this);
    Button_Cancel->setObjectName("Button_Cancel");
    // Otherwise Cancel would become the default button while it has the focus, and Enter would
    // press it instead of OK.
    Button_Cancel->setAutoDefault(false);
    connect(Button_OK, &QPushButton::clicked, this, &TForm_EdNumber::accept);
    connect(Button_Cancel, &QPushButton::clicked, this, &TForm_EdNumber::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_OK);
    buttons->addWidget(Button_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Edit_Number);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

std::optional<std::int32_t> TForm_EdNumber::Frage(const EdNumberFrage& frage) {
    setWindowTitle(QString::fromStdString(frage.caption));
    Label1->setText(QString::fromStdString(frage.frage));
    Label2->setText(QString::fromStdString(frage.zweiteZeile));
    Edit_Number->setText(QString::number(frage.vorgabe));
    // An empty answer, so callers need not compare with the cancel value in zahl.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return zahl;
}

void TForm_EdNumber::accept() {
    // EdNumberOkZahl alone decides what becomes of empty or unreadable text; the window closes
    // with its answer in either case.
    zahl = EdNumberOkZahl(Edit_Number->text().toStdString());
    QDialog::accept();
}

void TForm_EdNumber::reject() {
    // Replaces the number of an earlier OK, since zahl outlives each showing.
    zahl = kEdNumberAbgebrochen;
    QDialog::reject();
}

void TForm_EdNumber::showEvent(QShowEvent* event) {
    Button_Cancel->setText(QString::fromStdString(EdNumberCancelCaption()));
    // Keys go to this window, not to the main window's key handlers.
    MainwinHasKeyboard = false;
    QDialog::showEvent(event);
    // With the whole preset selected, the first key typed replaces it.
    Edit_Number->setFocus();
    Edit_Number->selectAll();
}

void TForm_EdNumber::hideEvent(QHideEvent* event) {
    // Hiding is common to all ways of closing, so the main window gets the keys back after OK and
    // Cancel alike.
    MainwinHasKeyboard = true;
    QDialog::hideEvent(event);
}

}  // namespace kv
