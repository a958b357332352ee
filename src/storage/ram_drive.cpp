// The in-memory drive with ten named files, and the file class that writes either to it or to disk.
#include "storage/ram_drive.h"

#include <algorithm>
#include <cstring>

namespace kv {

// Keeps up to ten named files in memory as chains of 1024-byte sectors, and lets a file object
// read and write them through the same calls as a disk file. The flag given at opening decides the
// route: disk work is passed on to TFile, RAM work walks the chain with actSector and
// actBufferPosition. Bytes go straight into the sectors, but the length of the last one is
// recorded only at closing, so a written file must be closed before it is read. RAM files can be
// opened only between RamDriveModuleInit and RamDriveModuleDone.
TRamDrive* RamDrive = nullptr;

// Move assignment empties next->itsNextSector before it deletes the old sector, so the nested
// destructor finds no successor and returns at once.
TRFSector::~TRFSector() {
    // A long snapshot is a long chain; unlink it iteratively so freeing it cannot exhaust the stack.
    std::unique_ptr<TRFSector> next = std::move(itsNextSector);
    while (next) next = std::move(next->itsNextSector);
}

// The same name is looked for first, so a file can be rewritten even when the drive is full. Only
// a new name takes the lowest empty slot.
std::shared_ptr<TRamFileEntry> TRamDrive::OpenFileForWrite(const std::string& name) {
    long chosen = 0;
    for (long i = 1; i <= kRamDriveFiles && chosen == 0; ++i)
        if (RamFiles[i] && RamFiles[i]->RFEFilename == name) chosen = i;
    for (long i = 1; i <= kRamDriveFiles && chosen == 0; ++i)
        if (!RamFiles[i]) chosen = i;
    if (chosen == 0) return nullptr;
    // The slot gets a new entry instead of a cleared old one, because an open TFile_RAM may still
    // be reading the old chain.
    RamFiles[chosen] = std::make_shared<TRamFileEntry>(name);
    return RamFiles[chosen];
}

std::shared_ptr<TRamFileEntry> TRamDrive::OpenFileForRead(const std::string& name) const {
    for (const auto& file : RamFiles)
        if (file && file->RFEFilename == name) return file;
    return nullptr;
}

void TRamDrive::Destroy() {
    for (auto& file : RamFiles) file.reset();
}

void RamDriveModuleInit() {
    RamDrive = new TRamDrive();
}

void RamDriveModuleDone() {
    if (RamDrive) RamDrive->Destroy();
    delete RamDrive;
    // With the pointer null, a later open on the RAM drive returns false instead of reaching the
    // deleted drive.
    RamDrive = nullptr;
}

bool TFile_RAM::OpenFileForRead(const std::string& fileName, bool insRamSpeichern) {
    insRam = insRamSpeichern;
    if (!insRam) return TFile::OpenFileForRead(fileName);
    actFile = RamDrive ? RamDrive->OpenFileForRead(fileName) : nullptr;
    // A bare pointer into the chain, valid because actFile holds the entry until closing, even if
    // the drive drops or replaces it.
    actSector = actFile ? actFile->RFEFirstSektor.get() : nullptr;
    actBufferPosition = 0;
    MarkOpen(fileName, false);
    return actFile != nullptr;
}

bool TFile_RAM::OpenFileForWrite(const std::string& fileName, bool insRamSpeichern) {
    insRam = insRamSpeichern;
    if (!insRam) return TFile::OpenFileForWrite(fileName);
    actFile = RamDrive ? RamDrive->OpenFileForWrite(fileName) : nullptr;
    actSector = actFile ? actFile->RFEFirstSektor.get() : nullptr;
    actBufferPosition = 0;
    MarkOpen(fileName, true);
    return actFile != nullptr;
}

bool TFile_RAM::CloseFile() {
    if (!insRam) return TFile::CloseFile();
    // Full sectors got their size when the writer left them; the last one gets it here. After
    // three bytes the position is 3, and without this step a reader would find size 0.
    if (theFileIsOpenForSave && actSector) actSector->itsSectorSize = actBufferPosition;
    actSector = nullptr;
    actFile.reset();
    theFileIsOpen = false;
    return true;
}

bool TFile_RAM::SeekToBegin() {
    const bool forSave = theFileIsOpenForSave;
    const std::string name = theFileName;
    if (!CloseFile()) return false;
    return forSave ? OpenFileForWrite(name, insRam) : OpenFileForRead(name, insRam);
}

bool TFile_RAM::ReadNextByte(std::uint8_t& value) {
    if (!insRam) return TFile::ReadNextByte(value);
    CheckOpenForRead();
    if (!actSector) return false;
    ++actBufferPosition;
    // With a full sector consumed, the position goes from 1024 to 1025, so the next sector is
    // entered at position 1 and index 0 is read.
    while (actBufferPosition > actSector->itsSectorSize) {
        if (!actSector->itsNextSector) {
            actBufferPosition = actSector->itsSectorSize;  // stay at the end
            return false;
        }
        actSector = actSector->itsNextSector.get();
        actBufferPosition = 1;
    }
    value = actSector->itsSector[actBufferPosition - 1];
    return true;
}

bool TFile_RAM::WriteNextByte(std::uint8_t value) {
    if (!insRam) return TFile::WriteNextByte(value);
    CheckOpenForWrite();
    if (!actSector) return false;
    ++actBufferPosition;
    if (actBufferPosition > kRamSectorSize) {
        actSector->itsSectorSize = kRamSectorSize;
        actSector->itsNextSector = std::make_unique<TRFSector>();
        actSector = actSector->itsNextSector.get();
        actBufferPosition = 1;
    }
    actSector->itsSector[actBufferPosition - 1] = value;
    return true;
}

// A block runs through the sectors as the byte slots do: a sector is left only for a byte beyond it, and a
// new one is added only for a byte that the full one cannot take.
std::size_t TFile_RAM::ReadNextBytes(std::uint8_t* out, std::size_t count) {
    if (!insRam) return TFile::ReadNextBytes(out, count);
    if (count == 0) return 0;
    CheckOpenForRead();
    if (!actSector) return 0;
    std::size_t done = 0;
    while (done < count) {
        if (actBufferPosition >= actSector->itsSectorSize) {
            if (!actSector->itsNextSector) {
                actBufferPosition = actSector->itsSectorSize;  // stay at the end
                break;
            }
            actSector = actSector->itsNextSector.get();
            // Zero here, where ReadNextByte sets 1, because this method copies first and advances
            // afterwards. Both leave the count of consumed bytes, so the two can be mixed.
            actBufferPosition = 0;
            continue;
        }
        const std::size_t n =
            std::min(count - done, static_cast<std::size_t>(actSector->itsSectorSize - actBufferPosition));
        std::memcpy(out + done, actSector->itsSector + actBufferPosition, n);
        actBufferPosition += static_cast<std::int32_t>(n);
        done += n;
    }
    return done;
}

std::size_t TFile_RAM::WriteNextBytes(const std::uint8_t* in, std::size_t count) {
    if (!insRam) return TFile::WriteNextBytes(in, count);
    if (count == 0) return 0;
    CheckOpenForWrite();
    if (!actSector) return 0;
    std::size_t done = 0;
    while (done < count) {
        if (actBufferPosition >= kRamSectorSize) {
            actSector->itsSectorSize = kRamSectorSize;
            actSector->itsNextSector = std::make_unique<TRFSector>();
            actSector = actSector->itsNextSector.get();
            actBufferPosition = 0;
        }
        // Writing 1500 bytes from position 1000 copies 24, then 1024, then 452, adding two sectors
        // on the way.
        const std::size_t n =
            std::min(count - done, static_cast<std::size_t>(kRamSectorSize - actBufferPosition));
        std::memcpy(actSector->itsSector + actBufferPosition, in + done, n);
        actBufferPosition += static_cast<std::int32_t>(n);
        done += n;
    }
    return done;
}

}  // namespace kv
