// The order client over the real HTTP service against a stub of the service on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/runtime_error.h"
#include "output/order_client.h"
#include "output/windows/order_envelope.h"
#include "output/windows/order_export_window.h"
#include "platform/qt/qt_http_client.h"
#include "support/https_stub.h"
#include "support/platform_fakes.h"
#include "support/qt_app.h"
#include "support/qt_messages.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using Op = TOrderOperation;

constexpr char kLoginReply[] =
    "<soap:Envelope><ProcessResult>&lt;r s=\"1\"&gt;Login&lt;/r&gt;</ProcessResult></soap:Envelope>";
constexpr char kOrderReply[] = "<x>&lt;r s=\"1\"&gt;&lt;InternalTag&gt;7&lt;/InternalTag&gt;&lt;/r&gt;</x>";

// One certificate for the whole run: openssl takes a moment.
const test::TestCertificate& Certificate() {
    static test::TempDir folder;
    static const test::TestCertificate certificate = test::MakeTestCertificate(folder);
    return certificate;
}

class OrderHttps : public ::testing::Test {
protected:
    OrderHttps() {
        client.SetTimeout(10000);  // a bound for a stub that misbehaves; the stub answers at once
        client.AddTrustedCertificates(Certificate().certificatePem);
        platform::SetHttpClient(&client);
        platform::SetMessageBoxes(&boxes);
        window.SetService({"127.0.0.1", stub.Port()});
        window.Init();
    }
    ~OrderHttps() override {
        platform::SetHttpClient(nullptr);
        platform::SetMessageBoxes(nullptr);
    }
    static TXMLLogin Login() {
        TXMLLogin login;
        login.document.setContent(QStringLiteral("<Login><User>h</User></Login>"));
        return login;
    }
    // The message of the run-time error the call raises; fails when none comes.
    template <typename F>
    static std::string ErrorOf(F call) {
        try {
            call();
        } catch (const ERunTimeError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no run-time error";
        return {};
    }

    QApplication& app = test::OffscreenApplication();  // before every Qt object of the test
    platform::QtHttpClient client;
    test::RecordingBoxes boxes;
    test::HttpsStub stub{Certificate()};
    TFXMLExport window;
};

TEST_F(OrderHttps, LoginIsJudgedByStatusAndMarker) {
    stub.reply = kLoginReply;
    EXPECT_TRUE(window.DoLogin(Login()));
    stub.status = 500;
    EXPECT_FALSE(window.DoLogin(Login()));
    stub.status = 200;
    stub.reply = "<r>nothing</r>";
    EXPECT_FALSE(window.DoLogin(Login()));

    ASSERT_EQ(stub.requests.size(), 3u);
    const test::HttpsStub::Request& r = stub.requests[0];
    EXPECT_EQ(r.requestLine, "POST /ZUVoriz/ws/CmdS.asmx HTTP/1.1");
    EXPECT_NE(r.head.find("Content-Type: text/xml\r\n"), std::string::npos) << r.head;
    EXPECT_NE(r.head.find("User-Agent: MORVEL KAVENTO 22.0.2.2\r\n"), std::string::npos) << r.head;
    EXPECT_EQ(r.head.find("SOAPAction"), std::string::npos);
    EXPECT_NE(r.body.find("<User>h</User>"), std::string::npos) << r.body;
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OrderHttps, TheOrderShowsTheWholeReply) {
    TXMLExport order;
    order.document.setContent(QStringLiteral("<Order/>"));
    stub.reply = kOrderReply;
    EXPECT_TRUE(window.DoSendOrder(order));
    stub.reply = "<x>&lt;r s=\"0\"&gt;kaputt&lt;/r&gt;</x>";
    EXPECT_FALSE(window.DoSendOrder(order));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].caption, "Export erfolgreich");
    EXPECT_EQ(boxes.shown[0].text, kOrderReply);
    EXPECT_EQ(boxes.shown[1].caption, "Error - Export gescheitert");
    EXPECT_EQ(boxes.shown[1].text, stub.reply);
}

TEST_F(OrderHttps, LogOffPostsTheEnvelope) {
    stub.reply = "&lt;r s=\"1\"&gt;Logoff&lt;/r&gt;";
    EXPECT_TRUE(window.DoLogOff());
    ASSERT_EQ(stub.requests.size(), 1u);
    EXPECT_EQ(stub.requests[0].body, OrderLogOffEnvelope());
}

TEST(OrderEnvelope, CarriesTheLogOffCommandAsText) {
    const std::string envelope = OrderLogOffEnvelope();
    EXPECT_EQ(envelope.rfind(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)", 0), 0u)
        << envelope;
    EXPECT_EQ(envelope.find('\r'), std::string::npos);  // written as references
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArray::fromStdString(envelope), true));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.localName(), "Envelope");
    EXPECT_EQ(root.namespaceURI(), "http://schemas.xmlsoap.org/soap/envelope/");
    QDomDocument plain;  // without namespace processing the declarations read as attributes
    ASSERT_TRUE(plain.setContent(QByteArray::fromStdString(envelope), false));
    EXPECT_EQ(plain.documentElement().attribute("xmlns:xsi"), "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_EQ(plain.documentElement().attribute("xmlns:xsd"), "http://www.w3.org/2001/XMLSchema");
    const QDomElement body = root.firstChildElement();
    EXPECT_EQ(body.localName(), "Body");
    EXPECT_EQ(body.namespaceURI(), root.namespaceURI());
    const QDomElement process = body.firstChildElement();
    EXPECT_EQ(process.localName(), "Process");
    EXPECT_EQ(process.namespaceURI(), "http://tempuri.org/");
    const QDomElement parameter = process.firstChildElement();
    EXPECT_EQ(parameter.localName(), "ReqDocString");
    EXPECT_EQ(parameter.namespaceURI(), "http://tempuri.org/");
    EXPECT_TRUE(parameter.firstChildElement().isNull());  // text, not an element
    ASSERT_EQ(parameter.childNodes().size(), 1);
    EXPECT_TRUE(parameter.firstChild().isText());
    EXPECT_EQ(parameter.text(), QStringLiteral("\r<r c=\"2\" />\r"));
    EXPECT_EQ(parameter.text().size(), 13);
}

TEST_F(OrderHttps, NoReplyRaisesTheRunTimeErrorInBoundedTime) {
    // A certificate nobody trusts.
    platform::QtHttpClient untrusting;
    untrusting.SetTimeout(10000);
    platform::SetHttpClient(&untrusting);
    stub.reply = kLoginReply;
    EXPECT_NE(ErrorOf([&] { window.DoLogin(Login()); }), "");
    platform::SetHttpClient(&client);

    // A closed port.
    window.SetService({"127.0.0.1", test::ClosedPort()});
    EXPECT_NE(ErrorOf([&] { window.DoLogin(Login()); }), "");

    // A reply beyond the cap is no reply.
    window.SetService({"127.0.0.1", stub.Port()});
    client.SetReplyMax(1024);
    stub.reply = std::string(2000, 'x') + kLoginReply;
    const std::string large = ErrorOf([&] { window.DoLogin(Login()); });
    EXPECT_NE(large.find("larger"), std::string::npos) << large;
    client.SetReplyMax(platform::kHttpReplyMax);

    // A stub that reads and never answers ends at the timeout.
    stub.mode = test::HttpsStub::Mode::Silent;
    client.SetTimeout(1500);
    QElapsedTimer clock;
    clock.start();
    EXPECT_NE(ErrorOf([&] { window.DoLogin(Login()); }).find("Timeout"), std::string::npos);
    EXPECT_LT(clock.elapsed(), 10000);  // bounded, not a speed target
}

// A reply whose body ends before the length its head announced is no reply.
TEST_F(OrderHttps, AReplyCutShortIsNoReply) {
    stub.mode = test::HttpsStub::Mode::Short;
    stub.reply = std::string(OrderMarker(Op::Login));  // 72 bytes with the marker, 5000 announced
    stub.reply.resize(72, ' ');
    EXPECT_NE(ErrorOf([&] { window.DoLogin(Login()); }), "");  // the marker came, the rest did not
    EXPECT_EQ(stub.requests.size(), 1u);
}

// Cancel, clicked while a post waits on a service that never answers, ends the post at once: the
// operation raises the cancel and the window shows it.
TEST_F(OrderHttps, CancelEndsAHangingPostAndTheWindowSaysSo) {
    const test::QtMessages messages;
    stub.mode = test::HttpsStub::Mode::Silent;
    client.SetTimeout(20000);
    window.show();
    QElapsedTimer sinceClick;
    QTimer::singleShot(300, &window, [&] {
        sinceClick.start();
        QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    });
    EXPECT_EQ(ErrorOf([&] { window.DoLogin(Login()); }), "Cancelled");
    ASSERT_TRUE(sinceClick.isValid());
    EXPECT_LT(sinceClick.elapsed(), 1000);  // a bound far below the 20 s time-out, not a speed target
    EXPECT_EQ(window.Status->text(), "Cancelled");
    EXPECT_FALSE(window.Exchange().nichtAbbrechen);
    EXPECT_TRUE(window.isVisible());

    // The next exchange starts afresh.
    window.Init();
    EXPECT_TRUE(window.Status->text().isEmpty());
    stub.mode = test::HttpsStub::Mode::Answer;
    stub.reply = kLoginReply;
    EXPECT_TRUE(window.DoLogin(Login()));
    window.SetBitteSchliessen(true);
    window.close();
    EXPECT_EQ(messages.Joined().find("not open"), std::string::npos) << messages.Joined();
}

// Escape while a post waits acts as Cancel does: the post ends at once; the window stays while it may
// not close, and Escape closes it once it may.
TEST_F(OrderHttps, EscapeActsAsCancel) {
    stub.mode = test::HttpsStub::Mode::Silent;
    client.SetTimeout(20000);
    window.show();
    QElapsedTimer sincePress;
    QTimer::singleShot(300, &window, [&] {
        sincePress.start();
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(ErrorOf([&] { window.DoLogin(Login()); }), "Cancelled");
    ASSERT_TRUE(sincePress.isValid());
    EXPECT_LT(sincePress.elapsed(), 1000);  // a bound far below the 20 s time-out, not a speed target
    EXPECT_FALSE(window.Exchange().nichtAbbrechen);
    EXPECT_TRUE(window.isVisible());

    window.SetBitteSchliessen(true);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// A reply whose head passes the head limit is a failed exchange, however long the head: the client
// stops reading at the limit (the stub sent only a little of the head) and no success is shown.
TEST_F(OrderHttps, AReplyWithAHugeHeadIsAFailedExchange) {
    TXMLExport order;
    order.document.setContent(QStringLiteral("<Order/>"));
    stub.mode = test::HttpsStub::Mode::LongHead;
    stub.reply = kOrderReply;
    stub.headBytes = std::size_t{256} << 20;  // 256 MiB in one header line
    const std::string error = ErrorOf([&] { window.DoSendOrder(order); });
    EXPECT_EQ(error, "Reply head larger than 65536 bytes");
    EXPECT_EQ(window.Status->text().toStdString(), error);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_LT(stub.sent, std::size_t{16} << 20) << "the client read on past the limit";

    // A long head within the limit is read as usual.
    stub.headBytes = 60 * 1024;
    EXPECT_TRUE(window.DoSendOrder(order));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Export erfolgreich");
}

TEST_F(OrderHttps, AStubOfferingOnlyOldTlsFails) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QSsl::SslProtocol oldProtocols[] = {QSsl::TlsV1_0, QSsl::TlsV1_1};
    QT_WARNING_POP
    for (const QSsl::SslProtocol old : oldProtocols) {
        test::HttpsStub oldStub(Certificate(), old);
        oldStub.reply = kLoginReply;
        window.SetService({"127.0.0.1", oldStub.Port()});
        EXPECT_NE(ErrorOf([&] { window.DoLogin(Login()); }), "");
        EXPECT_TRUE(oldStub.requests.empty());
    }
}

TEST_F(OrderHttps, WithoutAHostNothingIsPosted) {
    window.SetService({});
    EXPECT_FALSE(window.DoLogin(Login()));
    EXPECT_FALSE(window.DoLogOff());
    EXPECT_TRUE(stub.requests.empty());
}

}  // namespace
}  // namespace kv
