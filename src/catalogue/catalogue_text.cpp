// Texts of catalogue codes in the user's language: accessory names and descriptions, colours.
#include "catalogue/catalogue_text.h"

#include <algorithm>
#include <array>

#include "base/checked.h"
#include "base/text/text_join.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue_texts.h"
#include "storage/length_format.h"
#include "storage/options.h"

namespace kv {
namespace {

constexpr SixLanguageRow kBreite = {"Breite", "Width", "Breedte", "Largeur", "Širina", "Szélesség"};
constexpr SixLanguageRow kHoehe = {"Höhe", "Height", "Hoogte", "Hauteur", "Visina", "Magasság"};
constexpr SixLanguageRow kTiefe = {"Tiefe", "Depth", "Diepte", "Profondeur", "Dubina", "mélység"};

// Master-table name codes whose description shows the width value at +96.
constexpr std::array<int, 21> kDataZubWidthCodes = {2,  5,  9,  10, 19,  27,  33,  34,  35,  38, 78,
                                                    79, 80, 81, 83, 178, 179, 184, 188, 189, 191};
// Tesk3 accessory name codes whose description shows the width value at +96.
constexpr std::array<int, 9> kTesk3ZubWidthCodes = {2, 5, 9, 16, 24, 29, 30, 31, 34};

template <std::size_t N>
bool Contains(const std::array<int, N>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The width appended after the prefix, which stands only between it and a description before it.
void AppendWidth(std::string& text, const std::string& prefix, int value) {
    AppendPresent(text, prefix, BreiteLabel() + ": " + std::to_string(value));
}

}  // namespace

std::string CodeText(const SixLanguageTable& table, int code) {
    return table.HasRow(code) ? table.Text(code, Option.LANGUAGE) : std::string();
}

std::string DeutschText(const SixLanguageTable& table, int code) {
    return table.HasRow(code) ? table.Text(code, TLanguage::Deutsch) : std::string();
}

std::string BreiteLabel() {
    return LanguageText(kBreite, Option.LANGUAGE);
}

std::string HoeheLabel() {
    return LanguageText(kHoehe, Option.LANGUAGE);
}

std::string TiefeLabel() {
    return LanguageText(kTiefe, Option.LANGUAGE);
}

std::string MasseHinweis(std::int32_t breiteN, std::int32_t hoeheN, std::string_view tiefe) {
    return BreiteLabel() + "/" + HoeheLabel() + "/" + TiefeLabel() + ": " + std::to_string(breiteN) + "/" +
           std::to_string(hoeheN) + "/" + std::string(tiefe);
}

void ZubehoerNameText(std::uint8_t code, std::string& text) {
    text = CodeText(kSonderZubehoerNamen, code);
}

std::string PalvoZubehoerNameText(std::int32_t index) {
    return CodeText(kPalvoZubehoerNamen, PalvoZubehoerArray[index].Zubehoername());
}

void PalvoZubehoerBeschreibung(std::int32_t lengthMm, std::int32_t index, std::string& text) {
    const TPalvoDataZubehoerEntry& row = PalvoZubehoerArray[index];
    text.clear();
    const int name = row.Zubehoername();
    if (lengthMm > 0 && (name == 5 || name == 27)) text = BreiteLabel() + " " + FormatLength(lengthMm, true);
    if (row.Breite() > 0) text = BreiteLabel() + " " + FormatLength(CheckedMul(row.Breite(), 10), true);
    // Each piece after "; " when a piece stands before it.
    if (name == 28) {
        AppendPresent(text, "; ", CodeText(kFronten, row.Front()));
        if (row.Front() == 0) AppendPresent(text, "; ", CodeText(kFarbNamen, row.Farbe()));
    } else {
        if (row.Farbe() != 0) AppendPresent(text, "; ", CodeText(kFarbNamen, row.Farbe()));
        if (row.Beschreibung() != 0)
            AppendPresent(text, "; ", CodeText(kPalvoZubehoerBeschreibungen, row.Beschreibung()));
    }
}

std::string DataZubNameText(const TDataZubArrayEntry& row) {
    return CodeText(kZubehoerNamen, row.Zubehoername());
}

std::string DataZubBeschreibung(const TDataZubArrayEntry& row, const std::string& prefix) {
    std::string text;
    if (row.Beschreibung() != 0) text = CodeText(kZubehoerBeschreibungen, row.Beschreibung());
    if (Contains(kDataZubWidthCodes, row.Zubehoername())) AppendWidth(text, prefix, row.BreiteN());
    if (row.Art() == 15 && row.Laenge() > 0) text += " (" + std::to_string(row.Laenge()) + " cm)";
    return text;
}

std::string Tesk3ZubehoerNameText(std::int32_t index) {
    return CodeText(kTesk3ZubehoerNamen, Tesk3ZubehoerArray[index].Zubehoername());
}

std::string Tesk3ZubehoerBeschreibung(std::int32_t index, const std::string& prefix) {
    const TTesk3Zubehoer& row = Tesk3ZubehoerArray[index];
    std::string text;
    if (row.Beschreibung() != 0) text = CodeText(kTesk3ZubehoerBeschreibungen, row.Beschreibung());
    const int name = row.Zubehoername();
    if (Contains(kTesk3ZubWidthCodes, name)) AppendWidth(text, prefix, row.BreiteN());
    if (row.Art() == 0 && name != 4 && name != 6 && name != 29) text += "*";
    if (row.Art() == 15 && row.Mass() > 0) text += " (" + std::to_string(row.Mass()) + " cm)";
    return text;
}

std::string Tesk3ZubehoerFarbeText(std::int32_t index) {
    return CodeText(kFarbNamen, Tesk3ZubehoerArray[index].Farbe());
}

}  // namespace kv
