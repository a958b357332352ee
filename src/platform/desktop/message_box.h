// Message boxes: information and questions to the user, through whatever the windowing layer offers.
#pragma once

#include <string>

namespace kv::platform {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the text under the caption and waits for the answer.
    virtual MsgResult Show(const std::string& caption, const std::string& text, MsgButtons buttons) = 0;
};

// The service in force. Without a windowing layer the text goes to the debugger output and the
// answer is the safe one (OK, or Cancel for questions).
MessageBoxes& GetMessageBoxes();
void SetMessageBoxes(MessageBoxes* service);  // null restores the default

// Shorthand for GetMessageBoxes().Show.
inline MsgResult ShowMessage(const std::string& caption, const std::string& text, MsgButtons buttons) {
    return GetMessageBoxes().Show(caption, text, buttons);
}

}  // namespace kv::platform
