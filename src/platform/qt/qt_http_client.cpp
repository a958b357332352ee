// The HTTP service over Qt Network: HTTPS with TLS 1.2 or later and checked certificates.
#include "platform/qt/qt_http_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace kv::platform {

struct QtHttpClient::Trusted {
    QList<QSslCertificate> certificates;
};

QtHttpClient::QtHttpClient() : trusted_(std::make_unique<Trusted>()) {}

QtHttpClient::~QtHttpClient() = default;

bool QtHttpClient::AddTrustedCertificates(const std::string& pem) {
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem);
    trusted_->certificates += certificates;
    return !certificates.isEmpty();
}

namespace {

// The one network access manager of the application, never destroyed: destroying it ends its HTTP
// thread, and a thread still ending while the process runs its exit handlers races OpenSSL's clean-up
// (a crash at exit). An idle thread at exit is harmless. A new application object gets a new manager.
QNetworkAccessManager& Manager() {
    static QCoreApplication* owner = nullptr;
    static QNetworkAccessManager* manager = nullptr;
    if (manager == nullptr || owner != QCoreApplication::instance()) {
        owner = QCoreApplication::instance();
        manager = new QNetworkAccessManager();
        // The program reads no proxy settings from the environment: it talks to the host it is given.
        manager->setProxy(QNetworkProxy::NoProxy);
    }
    return *manager;
}

}  // namespace

HttpReply QtHttpClient::Post(const std::string& url, const std::string& contentType,
                             const std::string& userAgent, const std::string& body) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromStdString(contentType));
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(userAgent));
    // A redirect is a reply of its own (not 200), never a second post elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!trusted_->certificates.isEmpty()) tls.addCaCertificates(trusted_->certificates);
    request.setSslConfiguration(tls);

    HttpReply result;
    // Each post opens its own connection under this client's TLS settings: a cached one may have been
    // opened under another's.
    Manager().clearConnectionCache();
    QNetworkReply* reply = Manager().post(request, QByteArray::fromStdString(body));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false, tooLarge = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray block = reply->readAll();
        if (result.body.size() + static_cast<std::size_t>(block.size()) > replyMax_) {
            tooLarge = true;
            reply->abort();
            return;
        }
        result.body.append(block.constData(), static_cast<std::size_t>(block.size()));
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs_);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    if (!tooLarge && !timedOut) {
        const QByteArray rest = reply->readAll();
        if (result.body.size() + static_cast<std::size_t>(rest.size()) > replyMax_)
            tooLarge = true;
        else
            result.body.append(rest.constData(), static_cast<std::size_t>(rest.size()));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut) {
        result.error = "Timeout after " + std::to_string(timeoutMs_) + " ms";
    } else if (tooLarge) {
        result.error = "Reply larger than " + std::to_string(replyMax_) + " bytes";
    } else if (status.isValid() && reply->error() != QNetworkReply::OperationCanceledError) {
        result.received = true;
        result.status = status.toInt();
    } else {
        result.error = reply->errorString().toStdString();
    }
    if (!result.received) result.body.clear();
    delete reply;
    return result;
}

}  // namespace kv::platform
