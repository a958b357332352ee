// Packing a folder into a repository archive (".rep", version 2), exactly as the reader reads it.
#pragma once

#include <string>

#include "platform/platform.h"

namespace kv {

enum class RepWriteStatus {
    Ok,       // the archive is written
    Refused,  // the folder cannot be stored as an archive (clashing or long names, too big)
    Failed,   // a folder, file or the archive could not be read or written
};

// The date-time value of a local time: days since 1899-12-30, the time of day as the fraction.
double RepDateTime(const platform::LocalDateTime& time);

// Writes every regular file under folder (recursively) into the archive. Each name is the path
// relative to folder with "\" separators in the stored key form (RepFileKey); L is the longest
// name; the entries are sorted so that padded names decrease; the time stamp is the platform
// clock's local time; the files' bytes follow the directory in entry order. Refused: two files
// with the same stored name, a name over 255 bytes, an archive beyond 2 GiB. The archive is replaced
// through platform::ReplaceFile: a refusal or a failure leaves an old archive as it was. error says
// why.
RepWriteStatus WriteRepArchive(const std::string& folder, const std::string& archive, std::string& error);

}  // namespace kv
