// Texts of catalogue codes in the user's language: accessory names and descriptions, colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text/six_language.h"

namespace kv {

// The text of a code in the current language (the options' LANGUAGE). A code outside the table
// gives the empty text: codes come from the catalogue file, and a damaged one must not stop a window.
std::string CodeText(const SixLanguageTable& table, int code);
// The German text of a code (kind names are always German); empty for a code outside the table.
std::string DeutschText(const SixLanguageTable& table, int code);

// The width label "Breite" of the accessory descriptions, in the current language.
std::string BreiteLabel();
// The height and depth labels "Höhe" and "Tiefe" of the hints, in the current language.
std::string HoeheLabel();
std::string TiefeLabel();
// The size hint of an article: "Breite/Höhe/Tiefe: " (current language) and the width, height and depth
// texts joined by "/".
std::string MasseHinweis(std::int32_t breiteN, std::int32_t hoeheN, std::string_view tiefe);

// The name of a special-manufacture accessory (codes 0..47).
void ZubehoerNameText(std::uint8_t code, std::string& text);

// Palvo accessories (row index 1..loaded rows).
std::string PalvoZubehoerNameText(std::int32_t index);
// The description of a Palvo accessory; a given length in mm above 0 is shown for the
// made-to-measure shelves (name codes 5 and 27).
void PalvoZubehoerBeschreibung(std::int32_t lengthMm, std::int32_t index, std::string& text);

struct TDataZubArrayEntry;
// Accessories of the accessory master table.
std::string DataZubNameText(const TDataZubArrayEntry& row);
std::string DataZubBeschreibung(const TDataZubArrayEntry& row, const std::string& prefix);

// Accessories of the Tesk3 family (row index 1..loaded rows).
std::string Tesk3ZubehoerNameText(std::int32_t index);
std::string Tesk3ZubehoerBeschreibung(std::int32_t index, const std::string& prefix);
std::string Tesk3ZubehoerFarbeText(std::int32_t index);

}  // namespace kv
