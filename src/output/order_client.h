// The order web-service client's rules: where a document is posted, and what a reply means.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text/six_language.h"

namespace kv {

// The three exchanges with the order service.
enum class TOrderOperation : std::uint8_t { Login, Order, LogOff };

inline constexpr char kOrderServicePath[] = "/ZUVoriz/ws/CmdS.asmx";
inline constexpr char kOrderContentType[] = "text/xml";
inline constexpr char kOrderTitleSuccess[] = "Export erfolgreich";
inline constexpr char kOrderTitleFailure[] = "Error - Export gescheitert";

// The text the service's reply holds when it accepted the operation (escaped, as the service returns
// its answer document inside its own reply).
std::string_view OrderMarker(TOrderOperation operation);

// What a reply of that status and body makes of an operation.
struct TOrderJudgement {
    bool result = false;       // the operation's answer
    bool markerFound = false;  // status 200 and the marker in the body
    bool showMessage = false;  // the order shows the reply in a message box
    std::string title;         // its title
    std::string text;          // its text: the whole reply body
};
// Status other than 200: false without a message. Otherwise the marker decides (case-sensitive
// substring); an order shows the whole reply under the success or the failure title.
TOrderJudgement OrderJudgeReply(TOrderOperation operation, int status, std::string_view body);

// "MORVEL KAVENTO " and the program version.
std::string OrderUserAgent();

// The service's host, given by the caller (the program has none); port 443 unless a test gives its own.
struct TOrderService {
    std::string host;
    int port = 443;
};
// The endpoint: login and log-off name the port, the order names it only when it is not 443.
std::string OrderServiceUrl(const TOrderService& service, TOrderOperation operation);

// The status window's captions.
inline constexpr SixLanguageRow kOrderWindowTitle = {
    "XML Export Status", "#####", "#####", "#####", "#####", "#####"};
inline constexpr SixLanguageRow kOrderCancelCaption = {"Abbrechen", "Cancel",   "Annuleren",
                                                       "Annuler",   "Odustani", "Mégse"};

// The status window's state during an exchange: its caller steps the progress, honours a cancel and
// allows the window to close.
struct TOrderExchange {
    bool nichtAbbrechen = true;    // the user has not asked to cancel
    bool bitteSchliessen = false;  // the window may close
    int position = 0;              // the progress bar
    int maximum = 5;
    std::string userAgent;
};
// Before an exchange: not cancelled, not closable, progress 0 of 5, the user agent of this version.
void OrderExchangeInit(TOrderExchange& exchange);

// Posts a document through the platform's HTTP service and judges the reply; an order's message goes
// through the platform's message boxes. Without a host, false at once. A post that gets no reply
// (connection, certificate, timeout, a reply cut short, a cancel) raises ERunTimeError with the reason.
bool OrderPost(const TOrderService& service, TOrderOperation operation, const std::string& userAgent,
               const std::string& document);

}  // namespace kv
