// The row services of the catalogue tables: clearing rows, their text keys, the special-option and
// Palvo accessory finders, the Tesk3 accessory kind block and bed box widths, board thickness and the
// conversion of a Tesk3 article row into a general article row.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/catalogue_rows.h"

namespace kv {

class TFile;

// ---- Special-manufacture options (block 8) ----------------------------------------------------------

// The highest row at or below start whose kind (+49) is the given kind; 0 when none. start must lie
// in 1..200 (else a range error); rows above the loaded count do not exist and never match.
std::int32_t FindSonderEntryByKind(std::int32_t start, std::uint8_t kind);
// The option number text (+0) and option text (+11), as stored (Windows-1252 bytes).
std::string SonderEntryModellnummer(const TDataElementSonderEntry& row);
std::string SonderEntryArtikelnummer(const TDataElementSonderEntry& row);

// ---- General articles (block 2) ---------------------------------------------------------------------

// All 201 bytes := 0.
void ClearDataElementEntry(TDataElementArrayEntry& row);
// Modellnummer, Artikelnummer and Bildname, as stored (Windows-1252 bytes).
std::string GetModelNumber(const TDataElementArrayEntry& row);
std::string GetArticleNumber(const TDataElementArrayEntry& row);
std::string GetPictureFilename(const TDataElementArrayEntry& row);

// Fills the general row from the Tesk3 row, field by field through the mapping tables of the general
// code; the general fields it does not set (the texts among them) keep their values, so callers
// clear the row first. A width, height or depth beyond the 16-bit field is held at its limit and
// logged once per field (a damaged row must not stop what is being drawn or listed).
void Tesk3EntryToDataElementEntry(TDataElementArrayEntry& general, const TTesk3DataEntry& tesk3);
// The width in mm that the conversion gives a Tesk3 wardrobe row (Tesk3 types 1 and 56, general type
// 27): +121 as it stands for series 13, 14, 15, 17, 58 and 59, +121 x 10 for the others, whose rows
// hold it in cm; BreiteN x 10 when +121 is 0, as for every Tesk3 row. The plan symbol of a wardrobe
// that the general builders build reads the same width, so that symbol and body agree.
std::int64_t Tesk3SchrankBreite(const TTesk3DataEntry& tesk3);

// ---- Palvo accessories (block 6) --------------------------------------------------------------------

// The first row with that group (+108) and name code (+109) and, when widthMm is not 0 and the row's
// width (+112, cm) is not 0, widthMm = row width x 10, and, when colour is not 0, colour = +93.
// 0 when none.
std::int32_t FindPalvoZubehoer(std::uint8_t group, std::uint8_t nameCode, std::uint8_t colour,
                               std::int32_t widthMm);
// The first row equal to the given one on group, name code, colour, width (+112), +98 and +111;
// 0 when none.
std::int32_t FindPalvoZubehoerRecord(const TPalvoDataZubehoerEntry& row);

// ---- Accessory master table (block 3) and Tesk3 accessories (block 1) -------------------------------

// All 132 bytes := 0.
void ClearDataZubEntry(TDataZubArrayEntry& row);
// All 139 bytes := 0.
void ClearTesk3Zubehoer(TTesk3Zubehoer& row);

// The kind byte (+109) as an enumeration block: version byte 1, then the kind as Integer. A stored
// kind outside 1..31 reads as 0 and succeeds; another version, or a short file, fails and leaves the
// row unchanged.
bool LoadTesk3ZubehoerArt(TTesk3Zubehoer& row, TFile& file);
bool SaveTesk3ZubehoerArt(const TTesk3Zubehoer& row, TFile& file);

// The name code (+108) of a Tesk3 bed box.
inline constexpr std::uint8_t kTesk3ZubBettkasten = 6;
// The bed width in cm a Tesk3 bed box's description code names: 180, 160, 200; 0 for any other code.
std::int16_t Tesk3Bettbreite(std::uint8_t beschreibung);
// After every catalogue load: each bed box of the Tesk3 accessory table (kind 0, name code 6) takes
// the bed width of its description code as its width (+96), which the fit rule compares with the
// bed's. Done once here, so every reader of the row sees the same width.
void Tesk3BettkastenBreitenInit();

// Board thickness in mm of an accessory thickness code: 5 -> 22, 6 -> 16, 7 -> 18, any other 0.
std::int32_t ZubStaerkeMM(std::int32_t code);

}  // namespace kv
