// Where an export goes: the save dialog in the export folder and the file its answer names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The file an export dialog's answer names: `extension` added unless the name holds it already, a name
// without a folder taken into `folder`.
std::string ExportTarget(const std::string& chosen, const std::string& folder, std::string_view extension);

// Asks for the file of an export in the options' export folder (made first when missing), proposing
// `proposedName`; the file (ExportTarget), or nothing when the dialog was cancelled.
std::optional<std::string> AskExportFile(const std::string& filter, const std::string& proposedName,
                                         std::string_view extension);

}  // namespace kv
