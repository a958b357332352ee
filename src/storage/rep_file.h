// Repository archives (".rep"): many files under path names in one file with a sorted directory,
// and the look-up that serves a request from a disk file when there is one, else from an archive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/tfile.h"

namespace kv {

// Archive layout (little-endian):
//   version byte (1 or 2); version 2 only: time stamp (Double, days since 1899-12-30);
//   L (byte): the length of every name field; N (Integer): the number of entries;
//   N directory entries of L + 9 bytes: length byte (= L), the name in Windows-1252, upper case,
//   padded with blanks to L; size (Integer); offset of the first byte from the start (Integer).
// Entry 1 holds the greatest padded name, entry N the smallest (byte-wise comparison).
inline constexpr std::int32_t kRepHeaderSizeV1 = 6;
inline constexpr std::int32_t kRepHeaderSizeV2 = 14;
inline constexpr std::int32_t kRepEntryExtra = 9;  // length byte, size and offset around each name

// The stored form of a path, used as the key of the directory: Windows-1252 bytes, the letters
// a..z in upper case and '/' as '\' (stored names never hold '/'). Not padded.
std::string RepFileKey(std::string_view path);

// One directory entry.
struct TVerEntry {
    std::string Name;         // the stored name bytes, padded with blanks to L
    std::int32_t Size = 0;    // size of the file in bytes
    std::int32_t Offset = 0;  // offset of its first byte from the start of the archive
};

// An archive, or a plain disk file served in place of an archive entry. Read it with the TFile
// getters; for an archive entry they start at the entry's first byte.
class CRepFile : public TFile {
public:
    std::uint8_t itsVersion = 0;      // version of the open archive
    double itsTimeStamp = 0;          // time stamp of the archive (0 for version 1)
    std::uint8_t itsPathLenght = 0;   // L
    std::int32_t itsDateiEntrys = 0;  // N
    TVerEntry itsLastDirEntry;        // the directory entry read last
    bool itsFileWasInRep = false;     // the open file is an archive entry (true) or a disk file

    // Opens a file as a whole (an archive, or a disk file); forgets the entry looked up before.
    bool OpenFileForRead(const std::string& fileName);

    // Serves a request: "file" is the caller's new object. On success the result is the object
    // to read from, positioned at the file's first byte; it may be the shared texture archive, in
    // which case the given object has been freed. On failure the given object comes back.
    // Pair it with CloseFile and Free on the returned object (or use OpenRepFile below).
    static CRepFile* OpenFileForRead(CRepFile* file, const std::string& repository, const std::string& path,
                                     bool& result);
    // Frees the object unless it is the shared texture archive (which its module owns) or none.
    static void Free(CRepFile* file);

    // Whether the path is in this archive's directory; afterwards itsLastDirEntry holds the
    // entry. A damaged archive, or an entry that lies outside the file, is never found.
    bool FileExists(const std::string& path);
    // The directory look-up alone: whether the path is named in the directory, wherever its entry
    // says its bytes are; afterwards itsLastDirEntry holds the entry. Nothing can be read after it.
    bool FindDirEntry(const std::string& path);
    // The bytes of the entry found last, or for a disk file the whole file. False (and an
    // empty stream) when there is nothing to copy or a read fails.
    bool GetFileAsMemoryStream(std::vector<std::uint8_t>& stream);
    // The size of the served file: the entry found last, or for a disk file the whole file; -1 when
    // nothing is served.
    std::int64_t ServedSize();
    // Reads count bytes from offset of the served file into out, and nothing else: a reader that
    // needs a file's head and a part of its body takes only those bytes. False when they do not lie
    // wholly in the served file or a read fails.
    bool ReadServedBytes(std::int64_t offset, std::uint8_t* out, std::size_t count);
    // Reads the header again; the time stamp, 0 when it cannot be read.
    double GetTimeStamp();
    // For an archive entry: its size has been read since the seek to it.
    bool IsEOF() override;
    // True without closing for the shared texture archive while it is open.
    bool CloseFile() override;

    // Reads the header (version, time stamp, L, N) from offset 0. False for another version,
    // a short file, N below 0 or a directory that does not fit in the file.
    bool ReadHeader();
    // Reads directory entry i (1..N) of the header read last; false outside 1..N or on a
    // failed read (including a length byte other than L).
    bool ReadDirEntry(std::int32_t i, TVerEntry& entry);
    // Why an entry of the header read last cannot be served ("negative size", "negative
    // offset", "past the end of the archive"), or nullptr when its bytes lie inside the file.
    const char* EntryFault(const TVerEntry& entry) const;
    // Reads the header and the whole directory: true when the archive holds at least one entry
    // and every entry can be read and lies inside the file, as the look-up needs them to.
    bool CheckArchive();

private:
    bool ReadClampedEntry(std::int64_t i);
    bool SeekToEntry();

    std::int64_t itsFileSize = 0;      // size of the open file when the header was read
    bool itsLastDirEntryRead = false;  // itsLastDirEntry was read from the open file
    bool itsEntryFound = false;        // itsLastDirEntry is the result of a successful look-up
};

// ---- Module state ----------------------------------------------------------------------------------

// The folder of the archives and the catalogue file, relative to the current folder ("REPS\").
extern std::string RepositoryFolder;
// The catalogue file's name in RepositoryFolder ("Data.mem").
extern std::string DataFileName;
// The shared texture archive ("TEXTUREN.rep") and whether it is open; owned by this module.
extern std::unique_ptr<CRepFile> TexturenRepFile;
extern bool TexturenRepFileIsOpen;

// Creates the shared texture archive, opens RepositoryFolder + "TEXTUREN.rep" in it, checks it
// (CheckArchive: a damaged archive counts as a missing one) and checks that RepositoryFolder +
// DataFileName exists; on false the archive is closed again.
bool OpenRepFiles();
// Closes the shared texture archive when it is open; the object stays.
void CloseRepFiles();

// Where a request is served from, in this order: the path as a disk file; repository + "\" + path
// as a disk file (path then becomes that; skipped for an empty repository); the shared archive
// for "TEXTUREN" (any case) while it is open; RepositoryFolder + repository + ".rep".
// inArchive tells whether the answer came from an archive.
bool RepFileExists(const std::string& repository, std::string& path, bool& inArchive);
bool RepFileAvailable(const std::string& repository, const std::string& path);

// The module's initialisation (no shared archive, flag false) and finalisation (RepositoryFolder
// cleared, the shared archive closed and freed).
void RepFileModuleInit();
void RepFileModuleDone();

// ---- Paired opening --------------------------------------------------------------------------------

// A served request that closes and frees its object when it ends. The shared texture archive
// is one object: read one request from it before opening the next.
class RepFileReader {
public:
    RepFileReader() = default;
    RepFileReader(CRepFile* file, bool ok) : file_(file), ok_(ok) {}
    ~RepFileReader() { Close(); }
    RepFileReader(RepFileReader&& other) noexcept;
    RepFileReader& operator=(RepFileReader&& other) noexcept;
    RepFileReader(const RepFileReader&) = delete;
    RepFileReader& operator=(const RepFileReader&) = delete;

    // The request was found and the file is positioned at its first byte.
    bool ok() const { return ok_; }
    // The object to read from; only while ok().
    CRepFile& file() { return *file_; }
    CRepFile* operator->() { return file_; }
    // CloseFile and Free now; the reader is then empty.
    void Close();

private:
    CRepFile* file_ = nullptr;
    bool ok_ = false;
};

RepFileReader OpenRepFile(const std::string& repository, const std::string& path);

}  // namespace kv
