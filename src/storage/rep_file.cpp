// Repository archives: the directory look-up, reading entries, and the order in which requests are served.
#include "storage/rep_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <utility>

#include "base/text_encoding.h"
#include "platform/files/file_paths.h"

namespace kv {

// Finds a requested file on the disk or in an archive and hands out an object positioned at its
// first byte. RepFileExists decides the source, the static CRepFile::OpenFileForRead opens it, and
// OpenRepFile wraps the result so that it is closed and freed when the reader ends. Inside an
// archive the header is read first, since the directory search and the range checks use its counts
// and the file size. The texture archive is one shared object with one read position and one last
// entry, so a new look-up in it disturbs a request still being read.
std::string RepositoryFolder;
std::string DataFileName;
std::unique_ptr<CRepFile> TexturenRepFile;
bool TexturenRepFileIsOpen = false;

namespace {

// Folds only the ASCII letters a to z, so the result does not depend on the locale: "Texturen"
// matches, and a name of another length is refused at once.
bool IsTexturen(std::string_view repository) {
    constexpr std::string_view kTexturen = "TEXTUREN";
    if (repository.size() != kTexturen.size()) return false;
    for (std::size_t i = 0; i < repository.size(); ++i) {
        char c = repository[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != kTexturen[i]) return false;
    }
    return true;
}

bool IsSharedTexturen(const CRepFile* file) {
    return file != nullptr && file == TexturenRepFile.get() && TexturenRepFileIsOpen;
}

}  // namespace

std::string RepFileKey(std::string_view path) {
    // The conversion comes first so that each character is one byte, as in the stored names, and
    // the length can be compared with L. "wood/oak.bmp" becomes "WOOD\OAK.BMP"; letters outside a
    // to z keep their case.
    std::string key = Utf8ToCp1252(path);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '/') c = '\\';
    }
    return key;
}

// ---- CRepFile --------------------------------------------------------------------------------------

bool CRepFile::OpenFileForRead(const std::string& fileName) {
    // Cleared before the opening is tried, so that even after a failure no entry of the previous
    // file can be taken for one of the new file.
    itsLastDirEntry = {};
    itsLastDirEntryRead = false;
    itsEntryFound = false;
    itsFileWasInRep = false;
    itsFileSize = 0;
    itsDateiEntrys = 0;
    if (!TFile::OpenFileForRead(fileName)) return false;
    // Archives and the disk files served in their place are regular files, as the catalogue is: a pipe or
    // a device would hold the reader.
    struct stat st {};
    if (::fstat(theFileHandle, &st) != 0 || !S_ISREG(st.st_mode)) {
        // The base method is named because the override returns without closing for the shared
        // archive while that counts as open.
        TFile::CloseFile();
        return false;
    }
    return true;
}

bool CRepFile::ReadHeader() {
    // The checks sit in a lambda so that each failure passes the line that sets itsDateiEntrys to
    // 0; ReadDirEntry then refuses every index of a bad header.
    const bool ok = [this] {
        if (!SeekTo(0)) return false;
        itsVersion = GetVersionsNummer();
        if (itsVersion != 1 && itsVersion != 2) return false;
        itsTimeStamp = 0;
        if (itsVersion == 2 && !GetDouble(itsTimeStamp)) return false;
        if (!GetByte(itsPathLenght) || !GetInteger(itsDateiEntrys) || itsDateiEntrys < 0) return false;
        struct stat st {};
        if (theFileHandle < 0 || ::fstat(theFileHandle, &st) != 0) return false;
        itsFileSize = st.st_size;
        // The whole directory must lie in the file, and every position in it must be a 32-bit offset.
        const std::int64_t directoryEnd = (itsVersion == 1 ? kRepHeaderSizeV1 : kRepHeaderSizeV2) +
                                          std::int64_t(itsDateiEntrys) * (itsPathLenght + kRepEntryExtra);
        return directoryEnd <= itsFileSize && directoryEnd <= std::numeric_limits<std::int32_t>::max();
    }();
    if (!ok) itsDateiEntrys = 0;
    return ok;
}

bool CRepFile::ReadDirEntry(std::int32_t i, TVerEntry& entry) {
    if (i < 1 || i > itsDateiEntrys) return false;
    // Entries have a fixed length, so the position is computed: in version 2 with L = 40, entry 3
    // starts at 14 + 2 * 49 = 112. The cast below cannot overflow, because ReadHeader limits the
    // directory's end to 32 bits.
    const std::int64_t position = (itsVersion == 1 ? kRepHeaderSizeV1 : kRepHeaderSizeV2) +
                                  std::int64_t(i - 1) * (itsPathLenght + kRepEntryExtra);
    if (!SeekTo(static_cast<std::int32_t>(position))) return false;
    std::uint8_t length = 0;
    if (!GetByte(length) || length != itsPathLenght) return false;
    // Read into a local first, so the caller's entry stays unchanged when a read fails halfway.
    TVerEntry read;
    read.Name.assign(length, ' ');
    if (!GetBlock(read.Name.data(), length)) return false;
    if (!GetInteger(read.Size) || !GetInteger(read.Offset)) return false;
    entry = std::move(read);
    return true;
}

// The search may step below 1 or beyond N, and such an index reads the nearest end instead. Each
// successful probe replaces itsLastDirEntry, so its content alone does not mean that a look-up
// succeeded; itsEntryFound tells that.
bool CRepFile::ReadClampedEntry(std::int64_t i) {
    if (i < 1) i = 1;
    if (i > itsDateiEntrys) i = itsDateiEntrys;
    if (!ReadDirEntry(static_cast<std::int32_t>(i), itsLastDirEntry)) return false;
    itsLastDirEntryRead = true;
    return true;
}

const char* CRepFile::EntryFault(const TVerEntry& entry) const {
    if (entry.Size < 0) return "negative size";
    if (entry.Offset < 0) return "negative offset";
    // Added in 64 bits, since two valid 32-bit values can exceed 32 bits together. An entry that
    // ends exactly at the end of the file is accepted.
    if (std::int64_t(entry.Offset) + entry.Size > itsFileSize) return "past the end of the archive";
    return nullptr;
}

bool CRepFile::CheckArchive() {
    if (!ReadHeader() || itsDateiEntrys < 1) return false;
    TVerEntry entry;
    for (std::int32_t i = 1; i <= itsDateiEntrys; ++i)
        if (!ReadDirEntry(i, entry) || EntryFault(entry)) return false;
    return true;
}

bool CRepFile::SeekToEntry() {
    // An empty entry may sit at the very end of the archive, where no seek can land.
    return SeekTo(itsLastDirEntry.Offset) || itsLastDirEntry.Size == 0;
}

bool CRepFile::FileExists(const std::string& path) {
    // FindDirEntry has just read the header, even when it reuses the last entry, so EntryFault
    // compares with the current file size.
    itsEntryFound = FindDirEntry(path) && !EntryFault(itsLastDirEntry);
    if (itsEntryFound) itsFileWasInRep = true;
    return itsEntryFound;
}

bool CRepFile::FindDirEntry(const std::string& path) {
    itsEntryFound = false;
    if (!ReadHeader() || itsDateiEntrys < 1) return false;
    std::string key = RepFileKey(path);
    // Stored names are padded to L, so the key must be too. A key longer than L is left as it is
    // and can equal no stored name.
    if (key.size() < itsPathLenght) key.append(itsPathLenght - key.size(), ' ');

    // Asking again for the entry found last reads no directory entry.
    bool found = itsLastDirEntryRead && itsLastDirEntry.Name == key;
    if (!found) {
        // Names decrease as the index grows; the search ends near the key, the neighbours settle it.
        bool ok = true;
        // c is the probed index and s the step, roughly halved each time. With 100 entries and the
        // key at entry 30, c runs 51, 25, 39, 31, 26, 29 and ends at 31; the scan of 28 to 34 then
        // meets entry 30. The loop must stop at s = 2, because 2 / 2 + 1 is 2 again.
        std::int64_t c = itsDateiEntrys / 2 + 1;
        std::int64_t s = c;
        while (s > 2 && ok) {
            s = s / 2 + 1;
            ok = ReadClampedEntry(c);
            if (ok) c = itsLastDirEntry.Name <= key ? c - s : c + s;
        }
        // The loop ends as soon as the name matches, which leaves the matching entry in
        // itsLastDirEntry for the callers. With a single entry all these indexes are clamped to 1.
        for (std::int64_t i = c - 3; ok && !found && i <= c + 3; ++i) {
            ok = ReadClampedEntry(i);
            found = ok && itsLastDirEntry.Name == key;
        }
    }
    return found;
}

bool CRepFile::GetFileAsMemoryStream(std::vector<std::uint8_t>& stream) {
    stream.clear();
    if (itsFileWasInRep) {
        if (!itsEntryFound || !SeekToEntry()) return false;
        stream.resize(static_cast<std::size_t>(itsLastDirEntry.Size));
        if (ReadDiskBlock(stream.data(), stream.size())) return true;
        stream.clear();
        return false;
    }
    // A disk file served in place of an entry: the whole file.
    struct stat st {};
    if (theFileHandle < 0 || ::fstat(theFileHandle, &st) != 0) return false;
    if (st.st_size == 0) return true;
    if (!SeekTo(0)) return false;
    stream.resize(static_cast<std::size_t>(st.st_size));
    // The whole file: exactly its size, and nothing after it.
    std::uint8_t more = 0;
    // The extra GetByte must fail: if it delivers a byte, the file has grown since its size was
    // taken, and the copy is refused as incomplete.
    if (ReadDiskBlock(stream.data(), stream.size()) && !GetByte(more)) return true;
    stream.clear();
    return false;
}

std::int64_t CRepFile::ServedSize() {
    if (itsFileWasInRep) return itsEntryFound ? itsLastDirEntry.Size : -1;
    // The size is asked from the system because itsFileSize is filled only by ReadHeader, which a
    // plain disk file does not go through.
    struct stat st {};
    if (theFileHandle < 0 || ::fstat(theFileHandle, &st) != 0) return -1;
    return st.st_size;
}

bool CRepFile::ReadServedBytes(std::int64_t offset, std::uint8_t* out, std::size_t count) {
    const std::int64_t size = ServedSize();
    // Comparing count with the remaining size avoids a sum that could overflow. For a file of 100
    // bytes, offset 90 allows 10 bytes but not 11, and offset 100 allows only a count of 0.
    if (offset < 0 || size < 0 || offset > size || count > static_cast<std::uint64_t>(size - offset))
        return false;
    // pread leaves the position and the buffer of the getters as they are.
    std::int64_t at = offset + (itsFileWasInRep ? itsLastDirEntry.Offset : 0);
    while (count > 0) {
        const ssize_t n = ::pread(theFileHandle, out, count, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        // Zero means that the file ended before the promised bytes. The start of out may already
        // be filled when false is returned.
        if (n <= 0) return false;
        out += n;
        at += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

double CRepFile::GetTimeStamp() {
    // Reading the header moves the read position, so an entry being read must be sought again
    // afterwards.
    return ReadHeader() ? itsTimeStamp : 0;
}

bool CRepFile::IsEOF() {
    // Counts from the last seek, so it holds only while that seek was the one to the entry's first
    // byte.
    if (itsFileWasInRep) return ByteReadSinceLastSeek() >= itsLastDirEntry.Size;
    return TFile::IsEOF();
}

bool CRepFile::CloseFile() {
    if (IsSharedTexturen(this)) return true;
    return TFile::CloseFile();
}

void CRepFile::Free(CRepFile* file) {
    // The shared archive belongs to the module even after CloseRepFiles, so a caller that still
    // holds it never frees it under the module's feet.
    if (file == nullptr || file == TexturenRepFile.get()) return;
    delete file;
}

CRepFile* CRepFile::OpenFileForRead(CRepFile* file, const std::string& repository, const std::string& path,
                                    bool& result) {
    std::string servedPath = path;
    bool inArchive = false;
    result = RepFileExists(repository, servedPath, inArchive);
    if (!result) return file;
    if (file == nullptr) file = new CRepFile;

    if (inArchive) {
        if (IsTexturen(repository) && TexturenRepFileIsOpen && TexturenRepFile) {
            // The caller's own object ends here, so from now on only the returned pointer may be
            // used.
            Free(file);
            file = TexturenRepFile.get();
            result = true;
        } else {
            result = file->OpenFileForRead(RepositoryFolder + repository + ".Rep");
        }
        // RepFileExists may have searched through a temporary object, so the look-up is repeated
        // on the object that will be read. In the shared archive the repeat reuses the entry found
        // last.
        result = result && file->FileExists(path) && file->SeekToEntry();
    } else {
        // A disk file that exists but cannot be opened is a failure, not a success.
        result = file->OpenFileForRead(servedPath);
    }
    // Set after the opening, which resets it. If the look-up in an opened archive failed, true
    // together with no found entry makes ServedSize return -1 instead of the size of the whole
    // archive.
    file->itsFileWasInRep = inArchive;
    return file;
}

// ---- Module ----------------------------------------------------------------------------------------

bool OpenRepFiles() {
    // A repeated call starts from a closed archive, but keeps the object, so pointers to it stay
    // valid.
    CloseRepFiles();
    if (!TexturenRepFile) TexturenRepFile = std::make_unique<CRepFile>();
    TexturenRepFileIsOpen = TexturenRepFile->OpenFileForRead(RepositoryFolder + "TEXTUREN.rep");
    // A damaged archive would fail only later, picture by picture: it stops the start as a missing one.
    const bool result = TexturenRepFileIsOpen && TexturenRepFile->CheckArchive() &&
                        platform::FileExists(RepositoryFolder + DataFileName);
    if (!result) CloseRepFiles();
    return result;
}

void CloseRepFiles() {
    if (!TexturenRepFileIsOpen) return;
    // The flag must fall before CloseFile is called; otherwise the override would still see the
    // shared open archive and return without closing it.
    TexturenRepFileIsOpen = false;
    if (TexturenRepFile) TexturenRepFile->CloseFile();
}

bool RepFileExists(const std::string& repository, std::string& path, bool& inArchive) {
    inArchive = false;
    if (platform::FileExists(path)) return true;
    // Without a repository name the next step would look at the root folder.
    if (!repository.empty()) {
        const std::string inRepository = repository + "\\" + path;
        if (platform::FileExists(inRepository)) {
            path = inRepository;
            return true;
        }
    }
    if (IsTexturen(repository) && TexturenRepFileIsOpen && TexturenRepFile) {
        // Set before the look-up, so it can be true even when the result is false; it tells the
        // source only together with a true result.
        inArchive = true;
        return TexturenRepFile->FileExists(path);
    }
    const std::string archive = RepositoryFolder + repository + ".rep";
    if (!platform::FileExists(archive)) return false;
    CRepFile rep;
    bool result = false;
    if (rep.OpenFileForRead(archive)) {
        inArchive = true;
        result = rep.FileExists(path);
        rep.CloseFile();
    }
    return result;
}

// Not free of side effects: when the answer comes from the shared archive, its read position and
// last entry change. Do not call it for that archive while a request from it is being read.
bool RepFileAvailable(const std::string& repository, const std::string& path) {
    std::string served = path;
    bool inArchive = false;
    return RepFileExists(repository, served, inArchive);
}

void RepFileModuleInit() {
    TexturenRepFile.reset();
    TexturenRepFileIsOpen = false;
}

// End all readers of the shared archive first. Once the object is freed, Free can no longer
// recognise its address, and a reader closing later would use deleted memory.
void RepFileModuleDone() {
    RepositoryFolder.clear();
    CloseRepFiles();
    TexturenRepFile.reset();
}

// ---- RepFileReader ---------------------------------------------------------------------------------

RepFileReader::RepFileReader(RepFileReader&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), ok_(std::exchange(other.ok_, false)) {}

RepFileReader& RepFileReader::operator=(RepFileReader&& other) noexcept {
    // Without this test, assigning a reader to itself would close and free its own file.
    if (this != &other) {
        Close();
        file_ = std::exchange(other.file_, nullptr);
        ok_ = std::exchange(other.ok_, false);
    }
    return *this;
}

// The object is freed even when ok_ is false, since a failed request also returns one. For the
// shared archive, while it is open, both calls leave it untouched.
void RepFileReader::Close() {
    if (file_ != nullptr) {
        file_->CloseFile();
        CRepFile::Free(file_);
    }
    file_ = nullptr;
    ok_ = false;
}

RepFileReader OpenRepFile(const std::string& repository, const std::string& path) {
    bool ok = false;
    CRepFile* file = CRepFile::OpenFileForRead(new CRepFile, repository, path, ok);
    return RepFileReader(file, ok);
}

}  // namespace kv
