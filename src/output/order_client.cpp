// The order web-service client's rules: where a document is posted, and what a reply means.
#include "output/order_client.h"

#include "base/program_version.h"
#include "base/runtime_error.h"
#include "platform/desktop/message_box.h"
#include "platform/net/http_client.h"

namespace kv {

std::string_view OrderMarker(TOrderOperation operation) {
    switch (operation) {
        case TOrderOperation::Login:
            // OrderJudgeReply searches the raw body without decoding it, so the markers must keep
            // their entities; plain angle brackets here would not match an escaped answer.
            return "&lt;r s=\"1\"&gt;Login&lt;/r&gt;";
        case TOrderOperation::Order:
            return "&lt;r s=\"1\"&gt;&lt;InternalTag&gt;";
        case TOrderOperation::LogOff:
            return "&lt;r s=\"1\"&gt;Logoff&lt;/r&gt;";
    }
    // Each of the three operations returns inside the switch; only a value outside the enumeration
    // gets here.
    return {};
}

TOrderJudgement OrderJudgeReply(TOrderOperation operation, int status, std::string_view body) {
    TOrderJudgement judgement;
    // The defaults stand for a failure, so here even an order ends as false without a message box.
    if (status != 200) return judgement;
    judgement.markerFound = body.find(OrderMarker(operation)) != std::string_view::npos;
    judgement.result = judgement.markerFound;
    if (operation == TOrderOperation::Order) {
        judgement.showMessage = true;
        judgement.title = judgement.markerFound ? kOrderTitleSuccess : kOrderTitleFailure;
        // Copied because the body is only a view, while the judgement may outlive the reply it
        // came from.
        judgement.text = std::string(body);
    }
    return judgement;
}

std::string OrderUserAgent() {
    return "MORVEL KAVENTO " + GetProgramVersion();
}

void OrderExchangeInit(TOrderExchange& exchange) {
    exchange.nichtAbbrechen = true;
    exchange.bitteSchliessen = false;
    exchange.position = 0;
    exchange.maximum = 5;
    exchange.userAgent = OrderUserAgent();
}

std::string OrderServiceUrl(const TOrderService& service, TOrderOperation operation) {
    std::string url = "https://" + service.host;
    if (operation != TOrderOperation::Order || service.port != 443) url += ":" + std::to_string(service.port);
    return url + kOrderServicePath;
}

bool OrderPost(const TOrderService& service, TOrderOperation operation, const std::string& userAgent,
               const std::string& document) {
    if (service.host.empty()) return false;
    const platform::HttpReply reply = platform::GetHttpClient().Post(OrderServiceUrl(service, operation),
                                                                     kOrderContentType, userAgent, document);
    // No reply at all is an exception, whereas a reply with a bad status or without the marker is
    // an ordinary false.
    if (!reply.received) throw ERunTimeError(reply.error);
    const TOrderJudgement judgement = OrderJudgeReply(operation, reply.status, reply.body);
    if (judgement.showMessage)
        platform::ShowMessage(judgement.title, judgement.text, platform::MsgButtons::Ok);
    return judgement.result;
}

}  // namespace kv
