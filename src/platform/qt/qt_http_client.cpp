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

struct QtHttpClient::InFlight {
    QNetworkReply* reply = nullptr;
    bool cancelled = false;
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

// An error of the exchange itself, not a status the server answered with: the reply is not whole.
bool TransportError(QNetworkReply::NetworkError error) {
    const int code = static_cast<int>(error);
    const bool answeredStatus = (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
    return error != QNetworkReply::NoError && !answeredStatus;
}

// A body shorter or longer than the length its head announced (a body Qt unpacked has another length).
bool LengthDiffers(const QNetworkReply& reply, std::size_t bodySize) {
    if (reply.hasRawHeader("Content-Encoding")) return false;
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && length.toULongLong() != bodySize;
}

}  // namespace

void QtHttpClient::Abort() {
    if (!inFlight_ || inFlight_->cancelled) return;
    inFlight_->cancelled = true;
    inFlight_->reply->abort();
}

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
    if (inFlight_) {
        result.error = "Another post is in flight";
        return result;
    }
    // Each post opens its own connection under this client's TLS settings: a cached one may have been
    // opened under another's.
    Manager().clearConnectionCache();
    QNetworkReply* reply = Manager().post(request, QByteArray::fromStdString(body));
    InFlight inFlight{reply};
    inFlight_ = &inFlight;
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
    // User input runs too: the status window's cancel button ends the post through Abort().
    if (!reply->isFinished()) loop.exec();
    timer.stop();
    inFlight_ = nullptr;
    if (!tooLarge && !timedOut) {
        const QByteArray rest = reply->readAll();
        if (result.body.size() + static_cast<std::size_t>(rest.size()) > replyMax_)
            tooLarge = true;
        else
            result.body.append(rest.constData(), static_cast<std::size_t>(rest.size()));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (inFlight.cancelled) {
        result.cancelled = true;
        result.error = "Cancelled";
    } else if (timedOut) {
        result.error = "Timeout after " + std::to_string(timeoutMs_) + " ms";
    } else if (tooLarge) {
        result.error = "Reply larger than " + std::to_string(replyMax_) + " bytes";
    } else if (status.isValid() && !TransportError(reply->error()) &&
               !LengthDiffers(*reply, result.body.size())) {
        result.received = true;
        result.status = status.toInt();
    } else if (status.isValid() && reply->error() == QNetworkReply::NoError) {
        result.error = "The reply was cut short";
    } else {
        result.error = reply->errorString().toStdString();
    }
    if (!result.received) result.body.clear();
    delete reply;
    return result;
}

}  // namespace kv::platform
