// Where an export goes.
#include "output/export_file.h"

#include <filesystem>
#include <system_error>

#include "platform/desktop/file_dialogs.h"
#include "storage/options.h"

namespace kv {

std::string ExportTarget(const std::string& chosen, const std::string& folder, std::string_view extension) {
    std::string name = chosen;
    // The search is case-sensitive and looks at the whole name: with ".xml", "plan.xml" stays as
    // it is, while "PLAN.XML" becomes "PLAN.XML.xml".
    if (name.find(extension) == std::string::npos) name += extension;
    const std::filesystem::path path(name);
    // A relative folder in the answer is kept below the export folder: "a/b.xml" in "/exp" gives
    // "/exp/a/b.xml".
    return path.is_absolute() || folder.empty() ? name : (std::filesystem::path(folder) / path).string();
}

std::optional<std::string> AskExportFile(const std::string& filter, const std::string& proposedName,
                                         std::string_view extension) {
    const std::string folder = Option.EXPORTPATH;
    std::error_code fehler;
    // The overload with an error code does not throw when the folder cannot be made, so the dialog
    // still opens.
    std::filesystem::create_directories(folder, fehler);  // a failure shows when the file is written
    const std::optional<std::string> chosen =
        platform::GetFileDialogs().Save({.folder = folder, .filter = filter, .proposedName = proposedName});
    if (!chosen) return std::nullopt;
    return ExportTarget(*chosen, folder, extension);
}

}  // namespace kv
