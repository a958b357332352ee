// The order web-service client's status window.
#include "output/windows/order_export_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include "base/runtime_error.h"
#include "output/windows/order_envelope.h"
#include "platform/net/http_client.h"
#include "storage/options.h"

namespace kv {

// Shows the state of an exchange with the order service and lets the user cancel it. The caller
// sets the service, then runs login, order and log-off, which all go through Post(), and moves the
// bar with SetProgress(). The record exchange_ holds progress, user agent and the two flags for
// cancelling and closing. The window refuses to close until the caller allows it with
// SetBitteSchliessen().
TFXMLExport::TFXMLExport(QWidget* parent) : QDialog(parent) {
    setFixedSize(237, 109);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint);
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);
    // While it is shown, user input reaches only this window, also while a post waits.
    setModal(true);
    PB = new QProgressBar(this);
    PB->setGeometry(8, 16, 221, 17);
    PB->setTextVisible(false);
    Status = new QLabel(this);
    Status->setGeometry(8, 38, 221, 20);
    Status->setAlignment(Qt::AlignCenter);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setGeometry(80, 64, 75, 25);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFXMLExport::reject);
    Init();
}

// Resets the record first and then copies it into the widgets, so both must already exist when the
// constructor calls this.
void TFXMLExport::Init() {
    OrderExchangeInit(exchange_);
    PB->setRange(0, exchange_.maximum);
    PB->setValue(exchange_.position);
    Status->clear();
}

void TFXMLExport::SetProgress(int position) {
    exchange_.position = position;
    PB->setValue(position);
}

void TFXMLExport::FormShow() {
    // An invalid stored language falls back to German, so the text lookup gets a valid one.
    const TLanguage language = IsValidLanguage(Option.LANGUAGE) ? Option.LANGUAGE : TLanguage::Deutsch;
    setWindowTitle(QString::fromUtf8(LanguageText(kOrderWindowTitle, language)));
    ButtonCancel->setText(QString::fromUtf8(LanguageText(kOrderCancelCaption, language)));
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
}

void TFXMLExport::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFXMLExport::closeEvent(QCloseEvent* event) {
    if (exchange_.bitteSchliessen)
        event->accept();
    else
        event->ignore();
}

// Cancel and Escape alike: the post in flight ends, and the window closes once closing is allowed.
void TFXMLExport::reject() {
    ButtonCancelClick();
    if (exchange_.bitteSchliessen) QDialog::reject();
}

void TFXMLExport::ButtonCancelClick() {
    // The flag is changed before the abort, so it is already set when the waiting post ends.
    exchange_.nichtAbbrechen = false;
    platform::GetHttpClient().Abort();
}

bool TFXMLExport::Post(TOrderOperation operation, const std::string& document) {
    // Removes the reason left by an earlier failed post.
    Status->clear();
    try {
        return OrderPost(service_, operation, exchange_.userAgent, document);
    } catch (const ERunTimeError& e) {
        Status->setText(QString::fromStdString(e.what()));
        // Passed on after being shown, so the caller can tell a failed post from a returned false.
        throw;
    }
}

bool TFXMLExport::DoLogin(const TXMLLogin& LoginXML) {
    return Post(TOrderOperation::Login, LoginXML.document.toByteArray().toStdString());
}

bool TFXMLExport::DoSendOrder(const TXMLExport& OrderXML) {
    return Post(TOrderOperation::Order, OrderXML.document.toByteArray().toStdString());
}

bool TFXMLExport::DoLogOff() {
    return Post(TOrderOperation::LogOff, OrderLogOffEnvelope());
}

}  // namespace kv
