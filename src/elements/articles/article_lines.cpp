// The shared pieces of the series families' article lines.
#include "elements/articles/article_lines.h"

#include <array>

#include "base/checked.h"
#include "base/text/text_join.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/zub_basis.h"
#include "storage/length_format.h"
#include "storage/options.h"

namespace kv {

namespace {

// In the order of ArtikelLabel.
constexpr std::array<SixLanguageRow, 7> kLabels = {{
    {"Höhe", "Height", "Hoogte", "Hauteur", "Visina", "Magasság"},
    {"Breite", "Width", "Breedte", "Largeur", "Širina", "Szélesség"},
    {"Tiefe", "Depth", "Diepte", "Profondeur", "Dubina", "Mélység"},
    {"Farbe", "Colour", "Kleur", "Couleur", "Boja", "Szín"},
    {"FarbeKorpus", "Colour Korpus", "Kleur korpus", "Couleur corps", "Boja korpusa", "Korpusz színe"},
    {"Frontauflage", "Front", "Front", "Façade", "Front", "Front"},
    {"FarbeFront", "Colour Front", "Kleur front", "Couleur façade", "Boja fronte", "Front színe"},
}};

}  // namespace

// The enum value itself is the row number in kLabels and nothing checks it, so a new label needs
// its enumerator and its row at the same position. Tiefe is 2 and so reads the third row, "Depth"
// in English.
std::string LabelText(ArtikelLabel label) {
    return LanguageText(kLabels[static_cast<std::size_t>(label)], Option.LANGUAGE);
}

std::string FarbText(std::uint8_t farbe) {
    // Codes 0x05 and 0x85 differ only in the marker bit and give the same name.
    return CodeText(kFarbNamen, farbe & 0x7F);
}

std::string FrontText(std::uint16_t front) {
    return CodeText(kFrontNamen, front);
}

std::string HoeheBreiteTiefeText(std::int32_t hoehe, std::int32_t breite, std::int32_t tiefe) {
    return LabelText(ArtikelLabel::Hoehe) + ": " + FormatLength(hoehe, true) + "; " +
           LabelText(ArtikelLabel::Breite) + ": " + FormatLength(breite, true) + "; " +
           LabelText(ArtikelLabel::Tiefe) + ": " + FormatLength(tiefe, true);
}

std::string MasseText(std::int32_t hoehe, std::int32_t breite, std::int32_t tiefe, std::int32_t tiefe2) {
    return LabelText(ArtikelLabel::Hoehe) + "/" + LabelText(ArtikelLabel::Breite) + "/" +
           LabelText(ArtikelLabel::Tiefe) + ":" + FormatDimensions(hoehe, breite, tiefe, tiefe2);
}

void ForEachZubGruppe(const CZubBasis& zub,
                      const std::function<void(std::int32_t row, std::int32_t anzahl)>& visit) {
    // Indexed by the entry's position in the list, not by its row. Positions start at 1, hence the
    // extra slot, and zubCount must not exceed kMaxZubs.
    std::array<bool, kMaxZubs + 1> counted{};
    for (std::int32_t p = 1; p <= zub.zubCount; ++p) {
        const std::int32_t row = zub.Entry(p).zIndex;
        if (row == 0 || counted[static_cast<std::size_t>(p)]) continue;
        std::int32_t anzahl = 0;
        // Starting at p is enough: an earlier entry with the same row would already have marked p
        // as counted. Rows 5, 0, 7, 5 give the visits (5, 2) and (7, 1).
        for (std::int32_t q = p; q <= zub.zubCount; ++q) {
            if (zub.Entry(q).zIndex != row) continue;
            counted[static_cast<std::size_t>(q)] = true;
            ++anzahl;
        }
        // The entries are read again after each visit, so the callback must leave the accessory
        // list as it is.
        visit(row, anzahl);
    }
}

TArticleListItem& AddDataZubLine(TArticleList& list, const TDataZubArrayEntry& row, std::int32_t anzahl,
                                 bool haserror) {
    // The reference points into the list. When the list is full it is the shared overflow line,
    // which the next add clears, so finish this line before adding another.
    TArticleListItem& line = AddZubRowLine(list, row, static_cast<TModellReihe>(row.Modellreihe()),
                                           kZubehoerNamen, anzahl, haserror);
    line.text = DataZubNameText(row);
    return line;
}

std::string DataZubLangtext(const TDataZubArrayEntry& row) {
    // The description is German in every language setting, while the size labels follow
    // Option.LANGUAGE. The row holds centimetres and the size text takes millimetres, so 60
    // becomes 600.
    return JoinPresent({DeutschText(kZubehoerBeschreibungen, row.Beschreibung()),
                        HoeheBreiteTiefeText(CheckedMul<std::int32_t>(row.HoeheN(), 10),
                                             CheckedMul<std::int32_t>(row.BreiteN(), 10),
                                             CheckedMul<std::int32_t>(row.TiefeN(), 10))},
                       "; ");
}

}  // namespace kv
