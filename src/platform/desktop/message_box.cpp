// Message boxes: the default without a windowing layer.
#include "platform/desktop/message_box.h"

#include "platform/platform.h"

namespace kv::platform {
namespace {

// Logs each message and answers at once instead of waiting for a user.
class DebugOutputBoxes final : public MessageBoxes {
public:
    MsgResult Show(const std::string& caption, const std::string& text, MsgButtons buttons) override {
        GetDebugOutput().Write("[" + caption + "] " + text);
        // A YesNo question also gets Cancel, which is neither of its buttons, so callers must
        // handle more than Yes and No.
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
};

DebugOutputBoxes defaultBoxes;
MessageBoxes* current = &defaultBoxes;

}  // namespace

MessageBoxes& GetMessageBoxes() {
    return *current;
}
void SetMessageBoxes(MessageBoxes* service) {
    current = service ? service : &defaultBoxes;
}

}  // namespace kv::platform
