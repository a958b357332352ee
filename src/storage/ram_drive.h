// The in-memory drive with ten named files, and the file class that writes either to it or to disk.
// Undo snapshots are whole plan files kept here instead of on the disk.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/checked.h"
#include "base/tfile.h"

namespace kv {

inline constexpr std::int32_t kRamSectorSize = 1024;
inline constexpr int kRamDriveFiles = 10;

// One link of a RAM file's chain; a sector owns its successor.
class TRFSector {
public:
    TRFSector() = default;
    ~TRFSector();  // frees the rest of the chain without recursion
    TRFSector(const TRFSector&) = delete;
    TRFSector& operator=(const TRFSector&) = delete;

    std::int32_t itsSectorSize = 0;            // valid bytes in this sector (0..1024)
    std::unique_ptr<TRFSector> itsNextSector;  // the next sector, or none
    std::uint8_t itsSector[kRamSectorSize] = {};
};

// One named file: its name (compared exactly, letter case included) and its sector chain.
class TRamFileEntry {
public:
    explicit TRamFileEntry(std::string name) : RFEFilename(std::move(name)) {}
    std::string RFEFilename;
    std::unique_ptr<TRFSector> RFEFirstSektor = std::make_unique<TRFSector>();
};

class TRamDrive {
public:
    // The first sector of a new, empty file of that name (replacing a file of the same name),
    // or none when ten files of other names fill the drive.
    std::shared_ptr<TRamFileEntry> OpenFileForWrite(const std::string& name);
    // The file of that name, or none.
    std::shared_ptr<TRamFileEntry> OpenFileForRead(const std::string& name) const;
    // Destroys every file.
    void Destroy();

    // Slots 1 to 10. A file is shared with an open TFile_RAM, so replacing it while it is
    // being read never leaves the reader on freed memory.
    CheckedArray<std::shared_ptr<TRamFileEntry>, 1, kRamDriveFiles> RamFiles;
};

// The drive of the running program; created and destroyed by the module's initialisation.
extern TRamDrive* RamDrive;
void RamDriveModuleInit();
void RamDriveModuleDone();

// A TFile that works either on the disk or on the RAM drive, in the same byte format.
class TFile_RAM : public TFile {
public:
    bool OpenFileForRead(const std::string& fileName, bool insRamSpeichern);
    bool OpenFileForWrite(const std::string& fileName, bool insRamSpeichern);
    bool CloseFile() override;
    // Closes and opens the same name again in the same direction on the same drive:
    // a file open for writing starts again empty, one open for reading starts at byte 0.
    bool SeekToBegin();

    bool ReadNextByte(std::uint8_t& value) override;
    bool WriteNextByte(std::uint8_t value) override;
    std::size_t ReadNextBytes(std::uint8_t* out, std::size_t count) override;
    std::size_t WriteNextBytes(const std::uint8_t* in, std::size_t count) override;

    bool IsInRam() const { return insRam; }

private:
    std::shared_ptr<TRamFileEntry> actFile;  // keeps the chain alive while open
    TRFSector* actSector = nullptr;          // current sector while open on the RAM drive
    std::int32_t actBufferPosition = 0;      // bytes consumed or filled in the current sector
    bool insRam = false;                     // on the RAM drive (true) or on the disk (false)
};

}  // namespace kv
