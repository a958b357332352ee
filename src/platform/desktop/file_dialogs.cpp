// File dialogs: the default without a windowing layer.
#include "platform/desktop/file_dialogs.h"

#include "platform/platform.h"

namespace kv::platform {
namespace {

// Answers open and save requests as cancelled after logging them, so callers get a valid reply
// without a window. The accessors below hand out this object until another service is set.
class CancellingDialogs final : public FileDialogs {
public:
    std::optional<std::string> Open(const FileDialogRequest& request) override {
        return Cancel("Open", request);
    }
    std::optional<std::string> Save(const FileDialogRequest& request) override {
        return Cancel("Save", request);
    }

private:
    static std::optional<std::string> Cancel(const char* what, const FileDialogRequest& request) {
        GetDebugOutput().Write(std::string("[") + what + "] " + request.folder + " " + request.filter);
        return std::nullopt;
    }
};

CancellingDialogs defaultDialogs;
FileDialogs* current = &defaultDialogs;

}  // namespace

FileDialogs& GetFileDialogs() {
    return *current;
}
void SetFileDialogs(FileDialogs* service) {
    // Only the pointer is kept: the caller owns the service and must keep it alive until it is
    // replaced.
    current = service ? service : &defaultDialogs;
}

}  // namespace kv::platform
