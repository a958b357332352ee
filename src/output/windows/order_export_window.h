// The order web-service client's status window: a progress bar and a cancel button over the client
// that logs in, sends an order and logs off. No command of the program opens it.
#pragma once

#include <QDialog>
#include <QDomDocument>
#include <QDomElement>
#include <string>

#include "elements/core/article_list.h"
#include "output/order_client.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kv {

// The login document to send.
struct TXMLLogin {
    QDomDocument document;
};

// The order to send: the document, the node where order lines are added, and the article list it was
// built from. Only the document is sent.
struct TXMLExport {
    QDomDocument document;
    QDomElement node;
    TArticleList list;
};

// Modal while shown, so that the rest of the program stays still while a post waits; Cancel ends the
// post in flight at once.
class TFXMLExport : public QDialog {
public:
    explicit TFXMLExport(QWidget* parent = nullptr);

    // The service's host; the operations post nothing without one.
    void SetService(const TOrderService& service) { service_ = service; }

    void Init();
    bool DoLogin(const TXMLLogin& LoginXML);
    bool DoSendOrder(const TXMLExport& OrderXML);
    bool DoLogOff();

    const TOrderExchange& Exchange() const { return exchange_; }
    // The caller of an exchange steps the progress and allows closing.
    void SetProgress(int position);
    void SetBitteSchliessen(bool allowed) { exchange_.bitteSchliessen = allowed; }

    QProgressBar* PB;
    QPushButton* ButtonCancel;
    QLabel* Status;  // why the last post got no reply (a cancel, a time-out, the connection)

protected:
    void showEvent(QShowEvent* event) override;    // FormShow
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery
    void reject() override;                        // ButtonCancel and Escape

private:
    void FormShow();
    void ButtonCancelClick();
    // A post without a reply says why in the window and raises the reason to the caller.
    bool Post(TOrderOperation operation, const std::string& document);

    TOrderService service_;
    TOrderExchange exchange_;
};

}  // namespace kv
