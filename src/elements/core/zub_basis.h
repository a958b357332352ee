// The accessory list of an element: up to 40 entries, each an index into an accessory table with the
// polygon range, position and box of its part of the element's mesh, and the list's stored block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/modellreihe.h"
#include "mesh/core/bounding_box.h"

namespace kv {

class TFile;

// The most entries a list holds.
inline constexpr std::int32_t kMaxZubs = 40;
// Version byte of the block the list writes; versions 1 to 3 are read as well.
inline constexpr std::uint8_t kZubBasisVersion = 4;

// One accessory of an element.
class CZubEntry {
public:
    // Copies all six fields; from null only zIndex becomes 0.
    void GetCopy(const CZubEntry* woher);

    std::int32_t zIndex = 0;            // 1-based row of the list class's accessory table; 0 none (not
                                        // found again after loading). Never stored: the subclass's
                                        // block re-finds it by the row's text keys
    TModellReihe Modellreihe = TMRNix;  // series of the accessory row
    std::int32_t polyNrFirst = 0;       // first polygon of the element's mesh that draws the accessory
    std::int32_t PolyNrLast = 0;        // last such polygon; both set by the builders, read by picking
    std::int32_t yPos = 0;              // vertical position or order number inside the element; -1 none
    TBoundingbox boundingbox;           // box of the accessory's part of the mesh
};

// The list. Entries 1..zubCount are in use and owned by the list; the other places are null.
class CZubBasis {
public:
    CZubBasis() = default;
    virtual ~CZubBasis() = default;
    CZubBasis(const CZubBasis&) = delete;  // GetCopy makes the deep copy
    CZubBasis& operator=(const CZubBasis&) = delete;

    // Reads the block (versions 1 to 4) into the emptied list. Every entry starts with zIndex 0;
    // versions 1 to 3 give series TMRNix, 1 and 2 position 0, 1 an empty box. False on an unknown
    // version, on a stored count below 0 or above 40 (the list stays empty), and at the first failed
    // field: the places up to the stored count then hold entries whose unread fields are 0.
    virtual bool load(TFile& f);
    // Writes version 4: the count, then per entry its series, polygon range, position and box. False at
    // the first failed write.
    virtual bool save(TFile& f) const;
    // Empties the list, then makes it a deep copy of woher's entries (nothing more from null).
    virtual void GetCopy(const CZubBasis* woher);

    // Appends wieviel entries of accessory row was and series modelreihe, position -1 (none).
    void AddZub(std::int32_t was, std::int32_t wieviel, TModellReihe modelreihe);
    // The same with the position yPos; the polygon range and box start empty. Entries beyond 40 are not
    // added, without a message.
    void AddZub(std::int32_t was, std::int32_t wieviel, std::int32_t yPos, TModellReihe modelreihe);
    // Frees entry was (1..zubCount, else ERangeError); the later entries move down one place.
    void DeleteZub(std::int32_t was);
    // Frees every entry.
    void DeleteAllZub();
    // Frees every entry whose zIndex is 0 (not found again after loading); the others keep their order.
    // An element's load runs it right after the list's block.
    void DeleteZubOhneIndex();

    // Entry i (1..zubCount, else ERangeError).
    CZubEntry& Entry(std::int32_t i);
    const CZubEntry& Entry(std::int32_t i) const;

    CheckedArray<std::unique_ptr<CZubEntry>, 1, kMaxZubs> zubs;  // entries; null beyond zubCount
    std::int32_t zubCount = 0;                                   // entries in use, 0..40
};

// The series whose entries index the Tesk3 accessory table; the entries of every other series index the
// shared accessory table.
inline constexpr CodeSet kTesk3ZubSerien{{TMRTesk3Classic, TMRTesk3Elegant}};
// The series of the Palvo family, whose own accessory lists index the Palvo accessory table.
inline constexpr CodeSet kPalvoZubSerien{TMRPalvo, TMRZenta3, TMRZenta4, TMRTobrin, TMRWennsby};

// The model and article number texts by which a subclass stores an entry's row: UnicodeStrings, or the
// ShortStrings of older blocks. The texts are the rows' stored bytes (Windows-1252) on both sides.
bool LoadZubTexts(TFile& f, bool unicode, std::string& modellnummer, std::string& artikelnummer);
bool SaveZubTexts(TFile& f, std::string_view modellnummer, std::string_view artikelnummer);

// A list's block through its own class's load and save, as functions for tables of block readers.
template <typename List>
bool ZubListLoad(List& list, TFile& f) {
    return list.load(f);
}
template <typename List>
bool ZubListSave(const List& list, TFile& f) {
    return list.save(f);
}
// The list as an element's load leaves it: its block read, then the entries not found again dropped.
template <typename List>
bool ZubListElementLoad(List& list, TFile& f) {
    const bool sound = list.load(f);
    list.DeleteZubOhneIndex();
    return sound;
}

}  // namespace kv
