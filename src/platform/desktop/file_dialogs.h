// File dialogs: the user picks a file to open or a name to save under, through whatever the windowing
// layer offers.
#pragma once

#include <optional>
#include <string>

namespace kv::platform {

struct FileDialogRequest {
    std::string folder;        // where the dialog opens (a path as the file layer takes it)
    std::string filter;        // "text (*.ext)|*.ext", pairs of a description and a pattern joined by "|"
    std::string proposedName;  // the name in the name field; empty for none
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file chosen, or nothing when the dialog was cancelled. The current folder stays as it was.
    virtual std::optional<std::string> Open(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> Save(const FileDialogRequest& request) = 0;
};

// The service in force. Without a windowing layer the request goes to the debugger output and the
// answer is Cancel.
FileDialogs& GetFileDialogs();
void SetFileDialogs(FileDialogs* service);  // null restores the default

}  // namespace kv::platform
