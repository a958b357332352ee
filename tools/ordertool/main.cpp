// ordertool: prints the order client's log-off envelope, and what the client makes of a reply of a
// given status and body. It starts no exchange with any service.
#include <iostream>
#include <string>
#include <vector>

#include "app/subsystems.h"
#include "output/order_client.h"
#include "output/windows/order_envelope.h"

namespace {

// Runs one of two commands and reports through the exit status. The envelope command prints the
// log-off body; the judge command turns its words into an operation, a status number and a reply
// text, passes them to OrderJudgeReply and prints the judgement. Words that do not fit either form
// end in the usage text and status 2.
constexpr int kFound = 0, kNotFound = 1, kUsage = 2;

int Usage() {
    std::cerr << "usage: ordertool envelope                          the log-off request body\n"
                 "       ordertool judge login|order|logoff STATUS REPLY\n"
                 "                                                   the result a reply of that HTTP status\n"
                 "                                                   and body gets (an order: also the\n"
                 "                                                   message box's title and text); exit 0\n"
                 "                                                   when the marker is found, 1 otherwise\n";
    return kUsage;
}

// Leaves the operation untouched when the name is unknown; names must match exactly, in lower
// case.
bool OperationOf(const std::string& name, kv::TOrderOperation& operation) {
    if (name == "login")
        operation = kv::TOrderOperation::Login;
    else if (name == "order")
        operation = kv::TOrderOperation::Order;
    else if (name == "logoff")
        operation = kv::TOrderOperation::LogOff;
    else
        return false;
    return true;
}

// Reads args[1] to args[3] unchecked, so the caller must have made sure of four words.
int Judge(const std::vector<std::string>& args) {
    kv::TOrderOperation operation{};
    if (!OperationOf(args[1], operation)) return Usage();
    int status = 0;
    try {
        std::size_t used = 0;
        status = std::stoi(args[2], &used);
        // stoi stops at the first character that is no digit: "200x" uses 3 of 4 characters and is
        // refused.
        if (used != args[2].size()) return Usage();
    } catch (const std::exception&) {
        // stoi throws both for text without a number and for one too large for an int.
        return Usage();
    }
    const kv::TOrderJudgement judgement = kv::OrderJudgeReply(operation, status, args[3]);
    std::cout << "result: " << (judgement.result ? "true" : "false") << '\n';
    if (judgement.showMessage)
        std::cout << "title: " << judgement.title << "\ntext: " << judgement.text << '\n';
    // The exit status follows the marker, not the printed result.
    return judgement.markerFound ? kFound : kNotFound;
}

}  // namespace

int main(int argc, char** argv) {
    // The subsystems as the planner starts them, without its GL view: the options' language and texts.
    const kv::SubsystemsScope subsystems(kv::SzenenArt::Ohne, kv::TLogDatei::Keine);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "envelope") {
        // No line end is added, so the output is exactly the envelope.
        std::cout << kv::OrderLogOffEnvelope();
        return kFound;
    }
    // The reply must arrive as a single argument, quoted if it holds blanks.
    if (args.size() == 4 && args[0] == "judge") return Judge(args);
    return Usage();
}
