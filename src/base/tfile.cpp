// Buffered binary files: the one class through which every persistent record is read and written.
#include "base/tfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/little_endian.h"
#include "base/runtime_error.h"
#include "base/sys.h"
#include "base/text_encoding.h"
#include "platform/files/file_paths.h"

namespace kv {
namespace {

// read() and write() retried across signals; -1 on failure.
long ReadFully(int fd, std::uint8_t* buffer, long count) {
    if (fd < 0) return -1;
    long done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd, buffer + done, static_cast<std::size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        // An error after some bytes have arrived is reported as a short count, not as -1, so the
        // data already read still reaches the caller. The error itself shows up when the next call
        // gets nothing.
        if (n < 0) return done > 0 ? done : -1;
        if (n == 0) break;
        done += n;
    }
    return done;
}

long WriteFully(int fd, const std::uint8_t* buffer, long count) {
    if (fd < 0) return -1;
    long done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, buffer + done, static_cast<std::size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        // Unlike in ReadFully, a result of 0 counts as failure here, because no end of file exists
        // for a write and retrying could loop forever.
        if (n <= 0) return done > 0 ? done : -1;
        done += n;
    }
    return done;
}

// Strings are read in pieces of this many bytes.
constexpr std::size_t kStringPiece = 4096;

// Counters that the format keeps as 32-bit values; they wrap instead of overflowing.
void Increment(std::int32_t& counter) {
    // The detour through unsigned is needed because overflow of a signed integer is undefined.
    // 2147483647 becomes -2147483648.
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

}  // namespace

TFile::~TFile() {
    // Data is on the disk only after CloseFile; a file dropped open keeps what was flushed.
    if (theFileHandle >= 0) ::close(theFileHandle);
}

// Touches only the bookkeeping, not the handle, so a subclass without a disk file can call it too.
// Index and end must both become 0 here, or bytes buffered from the previous file would be served
// as part of the new one.
void TFile::MarkOpen(const std::string& fileName, bool forSave) {
    theFileName = fileName;
    theFileIsOpenForSave = forSave;
    theFileIsOpen = true;
    theBufferIndex = 0;
    theBufferEnd = 0;
    theCSVLineIsEnded = false;
    itsByteReadSinceLastSeek = 0;
}

// Reopening closes the old handle without flushing, so a file being written needs CloseFile first.
// Name and direction are set before the open is tried, so a read after a failed open passes
// CheckOpenForRead instead of stopping the program.
bool TFile::OpenFileForRead(const std::string& fileName) {
    if (theFileHandle >= 0) ::close(theFileHandle);
    theFileHandle = -1;
    theFileIsOpen = false;
    theFileName = fileName;
    theFileIsOpenForSave = false;
    // Without O_NONBLOCK a pipe of that name would hold the open until someone writes to it; reads
    // block as usual afterwards.
    theFileHandle = ::open(platform::ResolvePath(fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (theFileHandle < 0) return false;
    struct stat st {};
    // Opening a directory read-only succeeds, so it has to be turned away here. The last condition
    // clears O_NONBLOCK and keeps the other status flags.
    if (::fstat(theFileHandle, &st) != 0 || S_ISDIR(st.st_mode) ||
        ::fcntl(theFileHandle, F_SETFL, ::fcntl(theFileHandle, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(theFileHandle);
        theFileHandle = -1;
        return false;
    }
    MarkOpen(fileName, false);
    return true;
}

bool TFile::OpenFileForWrite(const std::string& fileName) {
    if (theFileHandle >= 0) ::close(theFileHandle);
    theFileHandle = -1;
    theFileIsOpen = false;
    theFileName = fileName;
    theFileIsOpenForSave = true;
    // O_TRUNC empties an existing file at this moment, so its old content is gone even if nothing
    // is written afterwards.
    theFileHandle =
        ::open(platform::ResolvePath(fileName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (theFileHandle < 0) return false;
    MarkOpen(fileName, true);
    return true;
}

// A partial write counts as failure. The buffer index is left alone, so each caller sets it itself
// afterwards.
bool TFile::FlushBuffer(std::int32_t count) {
    return WriteFully(theFileHandle, theBuffer, count) == count;
}

bool TFile::CloseFile() {
    if (!theFileIsOpen || theFileHandle < 0) return false;
    bool ok = true;
    // While writing, theBufferIndex is the number of bytes still waiting in the buffer. They have
    // to go out before the handle is closed. A failed flush does not stop the closing; it only
    // turns the result to false.
    if (theFileIsOpenForSave && theBufferIndex > 0) ok = FlushBuffer(theBufferIndex);
    theBufferIndex = 0;
    theBufferEnd = 0;
    if (::close(theFileHandle) != 0) ok = false;
    theFileHandle = -1;
    theFileIsOpen = false;
    return ok;
}

// Tests the direction alone, not whether the file is open. A disk file without a handle is refused
// later, by ReadFully.
void TFile::CheckOpenForRead() {
    if (theFileIsOpenForSave)
        SYS_BREAKPROGRAM(Sys, "ERROR: Das File " + theFileName + " ist nicht zum lesen geöffnet!");
}

void TFile::CheckOpenForWrite() {
    if (!theFileIsOpenForSave)
        SYS_BREAKPROGRAM(Sys, "ERROR: Das File " + theFileName + " ist nicht zum schreiben geöffnet!");
}

// theBufferIndex counts the bytes of the buffer already consumed, so after the increment the
// wanted byte is at index - 1. With 255 bytes buffered and all consumed, the index becomes 256,
// the buffer is refilled, the index is set to 1 and slot 0 is returned.
bool TFile::ReadNextByte(std::uint8_t& value) {
    CheckOpenForRead();
    // Counted before the outcome is known, so an attempt that fails at the end of the data counts
    // as well.
    Increment(itsByteReadSinceLastSeek);
    ++theBufferIndex;
    if (theBufferIndex > theBufferEnd) {
        const long n = ReadFully(theFileHandle, theBuffer, kFileBufferSize);
        theBufferEnd = n > 0 ? static_cast<std::int32_t>(n) : 0;
        if (theBufferEnd == 0) {
            // With index and end both 0, the next call goes to the disk again instead of handing
            // out old buffer content.
            theBufferIndex = 0;
            return false;
        }
        theBufferIndex = 1;
    }
    value = theBuffer[theBufferIndex - 1];
    return true;
}

bool TFile::ReadDiskBlock(std::uint8_t* out, std::size_t count) {
    CheckOpenForRead();
    if (count == 0) return true;
    // The disk offset is already past the buffered bytes, so these must be copied out first. With
    // end 255, index 250 and a count of 20, 5 bytes come from the buffer and 15 from the disk.
    const auto buffered = static_cast<std::size_t>(std::max(theBufferEnd - theBufferIndex, 0));
    std::size_t done = std::min(buffered, count);
    std::memcpy(out, theBuffer + theBufferIndex, done);
    theBufferIndex += static_cast<std::int32_t>(done);
    if (done < count) {
        const long n = ReadFully(theFileHandle, out + done, static_cast<long>(count - done));
        if (n > 0) done += static_cast<std::size_t>(n);
        // The buffer is spent: the next byte read refills it from here.
        theBufferIndex = 0;
        theBufferEnd = 0;
    }
    // The counter wraps as the byte slot's does.
    itsByteReadSinceLastSeek = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(itsByteReadSinceLastSeek) + static_cast<std::uint32_t>(done));
    return done == count;
}

// The buffer is written out only when a byte no longer fits: the 256th byte triggers the flush of
// the first 255 and then goes into slot 0. A write error may therefore surface many calls after
// the byte it concerns, or only in CloseFile.
bool TFile::WriteNextByte(std::uint8_t value) {
    CheckOpenForWrite();
    ++theBufferIndex;
    if (theBufferIndex > kFileBufferSize) {
        if (!FlushBuffer(kFileBufferSize)) {
            // Takes the increment back, since the refused byte was not stored. An index left at
            // 256 would make CloseFile write one byte from beyond the buffer.
            theBufferIndex = kFileBufferSize;
            return false;
        }
        theBufferIndex = 1;
    }
    theBuffer[theBufferIndex - 1] = value;
    return true;
}

// The position is absolute. The buffer is filled at once, so the result also tells whether there
// is anything to read: seeking exactly to the end, or past it, returns false although lseek itself
// accepts such an offset.
bool TFile::SeekTo(std::int32_t position) {
    CheckOpenForRead();
    itsByteReadSinceLastSeek = 0;
    if (position < 0 || theFileHandle < 0 || ::lseek(theFileHandle, position, SEEK_SET) < 0) return false;
    const long n = ReadFully(theFileHandle, theBuffer, kFileBufferSize);
    theBufferEnd = n > 0 ? static_cast<std::int32_t>(n) : 0;
    theBufferIndex = 0;
    return theBufferEnd >= 1;
}

// The buffer has to be asked first because the disk offset runs ahead of the reader. After one
// byte of a 100-byte file the offset is already 100, yet 99 bytes are still unread.
bool TFile::IsEOF() {
    if (theBufferIndex < theBufferEnd) return false;
    if (theFileHandle < 0) return true;
    struct stat st {};
    const off_t at = ::lseek(theFileHandle, 0, SEEK_CUR);
    if (at < 0 || ::fstat(theFileHandle, &st) != 0) return true;
    return at >= st.st_size;
}

std::size_t TFile::ReadNextBytes(std::uint8_t* out, std::size_t count) {
    std::size_t done = 0;
    while (done < count && ReadNextByte(out[done])) ++done;
    return done;
}

std::size_t TFile::WriteNextBytes(const std::uint8_t* in, std::size_t count) {
    std::size_t done = 0;
    while (done < count && WriteNextByte(in[done])) ++done;
    return done;
}

// A count of 0 succeeds without a read, so an empty string stored as the last field still loads at
// the end of the file.
bool TFile::GetBytes(std::uint8_t* out, int count) {
    if (count <= 0) return true;
    const auto wanted = static_cast<std::size_t>(count);
    return ReadNextBytes(out, wanted) == wanted;
}

bool TFile::PutBytes(const std::uint8_t* in, int count) {
    if (count <= 0) return true;
    const auto wanted = static_cast<std::size_t>(count);
    return WriteNextBytes(in, wanted) == wanted;
}

std::uint8_t TFile::GetVersionsNummer() {
    std::uint8_t version = 0;
    return ReadNextByte(version) ? version : 0;
}

bool TFile::GetAnsiChar(char& value) {
    std::uint8_t b = 0;
    if (!ReadNextByte(b)) return false;
    value = static_cast<char>(b);
    return true;
}
bool TFile::PutAnsiChar(char value) {
    return WriteNextByte(static_cast<std::uint8_t>(value));
}

bool TFile::GetBool(bool& value) {
    std::uint8_t b = 0;
    if (!ReadNextByte(b)) return false;
    value = b != 0;
    return true;
}
// Any other non-zero byte is not preserved: a stored 5 read by GetBool and written back becomes 1.
bool TFile::PutBool(bool value) {
    return WriteNextByte(value ? 1 : 0);
}

// The bytes are gathered in a local array, so a failure midway leaves value unchanged. They remain
// consumed, though: an Integer with three bytes left uses up those three and returns false.
template <typename T>
bool TFile::GetField(T& value) {
    std::uint8_t b[sizeof(T)];
    if (!GetBytes(b, sizeof b)) return false;
    value = le::Get<T>(b);
    return true;
}
template <typename T>
bool TFile::PutField(T value) {
    std::uint8_t b[sizeof(T)];
    le::Put<T>(b, value);
    return PutBytes(b, sizeof b);
}

bool TFile::GetWord(std::uint16_t& value) {
    return GetField(value);
}
bool TFile::PutWord(std::uint16_t value) {
    return PutField(value);
}
bool TFile::GetCardinal(std::uint32_t& value) {
    return GetField(value);
}
bool TFile::PutCardinal(std::uint32_t value) {
    return PutField(value);
}
bool TFile::GetInteger(std::int32_t& value) {
    return GetField(value);
}
bool TFile::PutInteger(std::int32_t value) {
    return PutField(value);
}
bool TFile::GetSingle(float& value) {
    return GetField(value);
}
bool TFile::PutSingle(float value) {
    return PutField(value);
}
bool TFile::GetDouble(double& value) {
    return GetField(value);
}
bool TFile::PutDouble(double value) {
    return PutField(value);
}

// The bytes go straight into the caller's memory, so after a short read its beginning may already
// be overwritten, unlike with the number fields.
bool TFile::GetBlock(void* data, std::int32_t size) {
    if (size < 0 || size > kMaxBlockSize) return false;
    return GetBytes(static_cast<std::uint8_t*>(data), size);
}
bool TFile::PutBlock(const void* data, std::int32_t size) {
    if (size < 0 || size > kMaxBlockSize) return false;
    return PutBytes(static_cast<const std::uint8_t*>(data), size);
}

bool TFile::ReadShortRaw(std::string& bytes, int maximum) {
    if (maximum < 0) throw ERangeError();
    std::uint8_t length = 0;
    if (!ReadNextByte(length)) return false;
    // Only the length byte is consumed at this point. With a maximum of 20 and a stored length of
    // 30, the next read would start at the first character, so the rest of the record can't be
    // read in step.
    if (length > maximum) return false;
    std::string read(length, '\0');
    if (!GetBytes(reinterpret_cast<std::uint8_t*>(read.data()), length)) return false;
    // Assigned only after a complete read, so the caller's string survives a failure.
    bytes = std::move(read);
    return true;
}

bool TFile::GetShortStringBytes(std::string& bytes, int maximum) {
    return ReadShortRaw(bytes, maximum);
}

bool TFile::GetShortString(std::string& text, int maximum) {
    std::string bytes;
    if (!ReadShortRaw(bytes, maximum)) return false;
    text = Cp1252ToUtf8(bytes);
    return true;
}

bool TFile::PutShortStringBytes(std::string_view bytes) {
    // The length has to fit into one byte. Without the cut, 300 would be stored as 44 and the
    // remaining characters would be taken for the next fields. Cutting is not reported as a
    // failure.
    if (bytes.size() > 255) bytes = bytes.substr(0, 255);
    return WriteNextByte(static_cast<std::uint8_t>(bytes.size())) &&
           PutBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

// Converting first makes the limit of 255 count characters, not UTF-8 bytes: 200 umlauts take 400
// bytes in memory but are stored in full.
bool TFile::PutShortString(std::string_view text) {
    return PutShortStringBytes(Utf8ToCp1252(text));
}

bool TFile::ReadAnsiRaw(std::string& bytes) {
    bytes.clear();
    std::int32_t count = 0;
    if (!GetInteger(count)) return false;
    // In pieces: a damaged count ends at the end of the data, never in a huge allocation.
    std::uint8_t piece[kStringPiece];
    // A count of 10000 is read as 4096, 4096 and 1808 bytes. When the data ends early, the pieces
    // read so far stay in bytes and the result is false.
    for (std::int32_t left = count; left > 0;) {
        const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(left), sizeof piece);
        const std::size_t got = ReadNextBytes(piece, wanted);
        bytes.append(reinterpret_cast<const char*>(piece), got);
        if (got < wanted) return false;
        left -= static_cast<std::int32_t>(got);
    }
    return true;
}

bool TFile::GetAnsiStringBytes(std::string& bytes) {
    return ReadAnsiRaw(bytes);
}

// The text is set even on failure, to whatever characters could be read, whereas GetShortString
// leaves it unchanged. Only the result tells a cut-off text from a complete one.
bool TFile::GetAnsiString(std::string& text) {
    std::string bytes;
    const bool ok = ReadAnsiRaw(bytes);
    text = Cp1252ToUtf8(bytes);
    return ok;
}

bool TFile::PutAnsiStringBytes(std::string_view bytes) {
    return PutInteger(static_cast<std::int32_t>(bytes.size())) &&
           PutBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

bool TFile::PutAnsiString(std::string_view text) {
    return PutAnsiStringBytes(Utf8ToCp1252(text));
}

bool TFile::GetUnicodeString(std::string& text) {
    text.clear();
    std::int32_t count = 0;
    if (!GetInteger(count)) return false;
    // In pieces, as the ANSI form; a unit cut off by the end of the data is not part of the text.
    std::u16string units;
    std::uint8_t piece[kStringPiece];
    bool ok = true;
    for (std::int32_t left = count; left > 0 && ok;) {
        // The piece holds 2048 units, because each takes two bytes.
        const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(left), sizeof piece / 2);
        // The division drops a lone last byte: 7 bytes yield 3 units.
        const std::size_t got = ReadNextBytes(piece, 2 * wanted) / 2;
        const std::size_t at = units.size();
        units.resize(at + got);
        char16_t* out = units.data() + at;
        for (std::size_t i = 0; i < got; ++i)
            out[i] = static_cast<char16_t>(le::Get<std::uint16_t>(piece + 2 * i));
        ok = got == wanted;
        left -= static_cast<std::int32_t>(got);
    }
    // Converted only when all pieces are joined; a surrogate pair split between two pieces would
    // otherwise turn into two replacement characters.
    text = Utf16ToUtf8(units);
    return ok;
}

bool TFile::PutUnicodeString(std::string_view text) {
    std::u16string units;
    if (!Utf8ToUtf16(text, units))
        SYS_BREAKPROGRAM(Sys, "TFile.PutUnicodeString: Der Unicode String " + std::string(text) +
                                  " kann nicht gespeichert werden");
    // The count is in code units, so a character above U+FFFF counts as two. The conversion comes
    // before this first write, so a malformed text leaves no half-written field.
    if (!PutInteger(static_cast<std::int32_t>(units.size()))) return false;
    std::vector<std::uint8_t> stored(2 * units.size());
    for (std::size_t i = 0; i < units.size(); ++i) le::Put<std::uint16_t>(stored.data() + 2 * i, units[i]);
    return WriteNextBytes(stored.data(), stored.size()) == stored.size();
}

// Reads one value up to a semicolon or a carriage return and strips spaces on both sides. From "
// 12 ;abc" and a line end it returns "12" with the line flag off, then "abc" with it on. At the
// end of the data further calls keep returning true with an empty value, so a reading loop has to
// ask IsEOF.
bool TFile::GetCSVValue(std::string& value) {
    constexpr std::uint8_t kCR = 13;
    bool failed = false;
    const auto next = [&]() {
        std::uint8_t b = 0;
        if (ReadNextByte(b)) return b;
        failed = true;
        return kCR;  // the end of the data ends the value like a line end
    };
    std::uint8_t b = next();
    while (b == ' ') b = next();
    std::string raw;
    while (b != ';' && b != kCR) {
        // The limit applies before trailing spaces are removed, so they count towards the 255
        // characters.
        if (raw.size() >= 255) throw ERangeError();
        raw += static_cast<char>(b);
        b = next();
    }
    // Running out of data is a normal end of the last value; a read that fails anywhere else makes
    // the result false.
    const bool ok = !failed || IsEOF();
    theCSVLineIsEnded = b == kCR;
    if (theCSVLineIsEnded) {
        // The byte after a carriage return is consumed without a look, so lines have to end in CR
        // LF. A line feed on its own does not end a line but becomes part of the value.
        std::uint8_t lineFeed = 0;
        ReadNextByte(lineFeed);
    }
    while (!raw.empty() && raw.back() == ' ') raw.pop_back();
    value = Cp1252ToUtf8(raw);
    return ok;
}

// Takes the next value off the front of line. " a b, c" gives "a b" and leaves ", c"; the next
// call removes that comma. Since a whole run of commas is dropped, empty fields vanish: "a,,b"
// gives "a" and then "b". Spaces before a comma stay in the value.
void TFile::GetCSVValueKomma(std::string& line, std::string& value) {
    const auto cut = [&line] { line = Utf8Left(line, 255); };
    const auto dropLeading = [&](char c) {
        std::size_t n = 0;
        while (n < line.size() && line[n] == c) ++n;
        line.erase(0, n);
        cut();
    };
    value.clear();
    dropLeading(' ');
    dropLeading(',');
    dropLeading(' ');
    const std::size_t end = std::min(line.find(','), line.size());
    value = line.substr(0, end);
    line.erase(0, end);
    cut();
}

void TFile::CSVError(std::int32_t lineNumber, std::string_view message, std::string_view text) {
    SysLog(Sys, "Error: Zeile " + std::to_string(lineNumber) + " " + std::string(message) + ": \"" +
                    std::string(text) + "\"!");
}

bool TFile::LoadEnumBlock(std::uint8_t version, std::int32_t maxOrdinal, std::int32_t& value) {
    if (GetVersionsNummer() != version) return false;
    std::int32_t ordinal = 0;
    // A wrong version has consumed one byte, a bad ordinal all five, so after a failure the reader
    // no longer stands at a known field.
    if (!GetInteger(ordinal) || ordinal < 0 || ordinal > maxOrdinal) return false;
    value = ordinal;
    return true;
}

bool TFile::SaveEnumBlock(std::uint8_t version, std::int32_t value) {
    return PutByte(version) && PutInteger(value);
}

}  // namespace kv
