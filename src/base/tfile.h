// Buffered binary files: the one class through which every persistent record is read and written.
// Little-endian fixed-width fields, one-byte versions, three string forms and a semicolon reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Largest raw block a record may carry.
inline constexpr std::int32_t kMaxBlockSize = 1285501;
// Size of the disk buffer; the disk is read and written in pieces of this size.
inline constexpr std::int32_t kFileBufferSize = 255;

class TFile {
public:
    TFile() = default;
    virtual ~TFile();
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;

    // Opening and closing; each reports failure by its result.
    bool OpenFileForRead(const std::string& fileName);
    bool OpenFileForWrite(const std::string& fileName);
    virtual bool CloseFile();
    const std::string& GetFileName() const { return theFileName; }
    bool SeekTo(std::int32_t position);
    virtual bool IsEOF();

    // The two byte slots every typed access is built on; subclasses put other storage behind them.
    virtual bool ReadNextByte(std::uint8_t& value);
    virtual bool WriteNextByte(std::uint8_t value);
    // The block slots every field and string goes through: up to `count` bytes at once, the number done
    // as the result; fewer exactly where the byte slots would have stopped, with the same bytes read or
    // written before. By default byte for byte through the byte slots. A subclass serves blocks from its
    // own storage at once; one that overrides a byte slot overrides the block slot of that direction too.
    virtual std::size_t ReadNextBytes(std::uint8_t* out, std::size_t count);
    virtual std::size_t WriteNextBytes(const std::uint8_t* in, std::size_t count);

    // Typed access: each returns false at the first byte that fails.
    bool GetByte(std::uint8_t& value) { return ReadNextByte(value); }
    bool PutByte(std::uint8_t value) { return WriteNextByte(value); }
    // The version byte of a record; 0 when it cannot be read (no record has version 0).
    std::uint8_t GetVersionsNummer();
    bool GetAnsiChar(char& value);
    bool PutAnsiChar(char value);
    bool GetBool(bool& value);  // any non-zero byte reads as true
    bool PutBool(bool value);
    bool GetWord(std::uint16_t& value);
    bool PutWord(std::uint16_t value);
    bool GetInteger(std::int32_t& value);
    bool PutInteger(std::int32_t value);
    bool GetCardinal(std::uint32_t& value);
    bool PutCardinal(std::uint32_t value);
    bool GetSingle(float& value);
    bool PutSingle(float value);
    bool GetDouble(double& value);
    bool PutDouble(double value);
    // Raw bytes; a size below 0 or above kMaxBlockSize fails without touching the file.
    bool GetBlock(void* data, std::int32_t size);
    bool PutBlock(const void* data, std::int32_t size);

    // ShortString: length byte and Windows-1252 characters. The text in memory is UTF-8;
    // the ...Bytes forms keep the stored bytes. A stored length above maximum fails
    // without reading the characters; a negative maximum is a range error.
    bool GetShortString(std::string& text, int maximum = 255);
    bool GetShortStringBytes(std::string& bytes, int maximum = 255);
    // Writes at most 255 characters (a longer text is cut, as the field cannot hold more).
    bool PutShortString(std::string_view text);
    bool PutShortStringBytes(std::string_view bytes);
    // AnsiString: Integer count and Windows-1252 characters; a count of 0 or below reads as empty.
    bool GetAnsiString(std::string& text);
    bool GetAnsiStringBytes(std::string& bytes);
    bool PutAnsiString(std::string_view text);
    bool PutAnsiStringBytes(std::string_view bytes);
    // UnicodeString: Integer count of UTF-16 code units, then each unit as a Word.
    bool GetUnicodeString(std::string& text);
    // A text that is not well-formed UTF-8 cannot be stored: fatal stop.
    bool PutUnicodeString(std::string_view text);

    // Semicolon-separated text reading.
    bool GetCSVValue(std::string& value);
    bool IsLineEndedCSV() const { return theCSVLineIsEnded; }
    static void GetCSVValueKomma(std::string& line, std::string& value);
    static void CSVError(std::int32_t lineNumber, std::string_view message, std::string_view text);

    // Enumeration blocks: the enumeration's own version byte, then the ordinal as Integer.
    // The reader fails on another version or an ordinal outside 0..maxOrdinal and then leaves
    // value unchanged.
    bool LoadEnumBlock(std::uint8_t version, std::int32_t maxOrdinal, std::int32_t& value);
    bool SaveEnumBlock(std::uint8_t version, std::int32_t value);

    std::int32_t ByteReadSinceLastSeek() const { return itsByteReadSinceLastSeek; }

protected:
    // The fatal stops of a file used against its direction.
    void CheckOpenForRead();
    void CheckOpenForWrite();
    // Puts the open state back to closed; used by subclasses that keep their data elsewhere.
    void MarkOpen(const std::string& fileName, bool forSave);
    // Reads `count` bytes of the disk file at once: what the buffer still holds, then straight from the
    // disk, bypassing the byte slot. Only for subclasses whose bytes are the disk file's (archives);
    // false when fewer bytes were there, the position then past what was read.
    bool ReadDiskBlock(std::uint8_t* out, std::size_t count);

    std::uint8_t theBuffer[kFileBufferSize] = {};
    std::int32_t theBufferIndex = 0;
    std::int32_t theBufferEnd = 0;
    bool theFileIsOpenForSave = false;
    bool theFileIsOpen = false;
    bool theCSVLineIsEnded = false;
    int theFileHandle = -1;
    std::string theFileName;
    std::int32_t itsByteReadSinceLastSeek = 0;

private:
    bool GetBytes(std::uint8_t* out, int count);
    bool PutBytes(const std::uint8_t* in, int count);
    // One little-endian number; the value is set only when every byte was read.
    template <typename T>
    bool GetField(T& value);
    template <typename T>
    bool PutField(T value);
    bool ReadShortRaw(std::string& bytes, int maximum);
    bool ReadAnsiRaw(std::string& bytes);
    bool FlushBuffer(std::int32_t count);
};

}  // namespace kv
