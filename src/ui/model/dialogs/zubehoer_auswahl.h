// The rules of the accessory window: the rows an element is offered (by its series group), their texts
// and order, the tick and count rules, the picture of the row under the mouse, and the applying of the
// rows to the element, or to a bed and its sub-elements, when the window closes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/modellreihe.h"

namespace kv {

// The most rows the window holds; further offered accessories get none.
inline constexpr std::int32_t kZubRowCount = 70;
// A typed count of this or more becomes 19.
inline constexpr std::int32_t kZubMaxEingabe = 19;

// Which table a series' accessory indexes point into and which rows the window offers.
enum class TZubGruppe : std::uint8_t {
    Keine,       // 0, 78: no rows
    Tesk3,       // 1-3: the Tesk3 accessory rows that fit the article, or that the element carries
    Olvena,      // 4: the master rows that fit by the Olvena rule, or that the element carries
    Palvo,       // the Palvo family: the fitting Palvo rows (never name code 1), or carried ones
    Tolva2,      // the master rows that fit the Tolva2 article, or that the element carries
    Tesk3Liste,  // the allowed list of the element's Tesk3 article row
    Betten,      // the bed families: the catalogue row's list, for a bed also each sub-element's
    Katalog,     // every other series: the allowed list of the element's catalogue row
};
TZubGruppe ZubGruppeOf(TModellReihe series);

// The text of the row of accessory `index` (in the table of the series' group); `breiteMm` is the
// element's width, which the Palvo descriptions show. A row the table does not hold gives "".
std::string ZubRowText(TModellReihe series, std::int32_t index, std::int32_t breiteMm);

// The picture of accessory `index` inside the repository "TEXTUREN"; nullopt for the series that have
// no pictures (the preview then stays as it is), "" when the accessory's row is not in its table.
std::optional<std::string> ZubPicturePath(TModellReihe series, std::int32_t index);

// The note a tick shows, and the count it sets.
struct TZubHinweis {
    std::int32_t anzahl = 1;
    std::string text;  // empty: no note
};
// What ticking accessory `index` of an element of the series sets: 1, or for the series whose name
// codes come from the Tesk3 accessory table a corner shelf with rail (43) or a mattress support (50)
// with its note. The master-indexed series read the Tesk3 row their master row's old number names.
TZubHinweis ZubTickHinweis(TModellReihe series, std::int32_t index);

// One row of the window: its check box and its count edit.
struct TZubZeile {
    std::string caption;
    std::u16string key;    // the caption in UTF-16, which the sort compares
    std::int32_t Tag = 0;  // the accessory index
    bool checked = false;
    bool enabled = false;  // the edit
    std::string edit;      // the count as typed
};

// The preview window's state.
struct TZubVorschau {
    bool sichtbar = false;
    std::int32_t Tag = 0;  // accessory of the picture shown; 0 none
    std::vector<std::uint8_t> bild;
    std::string pfad;
};

// What the mouse over a row did to the preview: nothing (the same accessory), moved it beside the row
// with its picture as it was (a series without pictures), or moved it and showed or hid a picture.
enum class TZubVorschauAenderung : std::uint8_t { Keine, Verschoben, Bild };

// True while rows are filled or sorted: the row handlers then do nothing.
extern bool ZubWinFilling;

class TZubehoerAuswahl {
public:
    // Fills the rows for SelectedElement (the caller sets it); hides the preview.
    void FormShow();
    // Row r (1..CBCount) ticked or unticked by the user.
    void CheckBoxClick(std::int32_t r, bool ticked);
    // The text of row r's edit changed to `text`.
    void EditChange(std::int32_t r, const std::string& text);
    // The mouse over row r's box: what became of the preview.
    TZubVorschauAenderung CBMouseMove(std::int32_t r);
    // Applies the rows to the element (however the window closes) and hides the preview. True when the
    // window must tell that a list was full (the message is shown here).
    bool FormClose();

    const std::vector<TZubZeile>& Rows() const { return rows_; }
    std::int32_t CBCount() const { return static_cast<std::int32_t>(rows_.size()); }
    const TZubVorschau& Vorschau() const { return vorschau_; }
    void HideVorschau() { vorschau_.sichtbar = false; }

    bool bearbeiteSubs = false;
    TModellReihe DieModellreihe = TMRNix;

private:
    void AddZubRow(std::int32_t index, std::int32_t count);
    void SortZubRows();

    std::vector<TZubZeile> rows_;
    TZubVorschau vorschau_;
};

// The window's texts (the table ZubehoerFensterTexte), in the options' language.
enum class TZubehoerText : std::uint8_t { Caption, Label1, Hinweis, Hinweis43, Hinweis50, ListeVoll, OK };
std::string ZubehoerText(TZubehoerText text);

// Every offered row of the accessory window for an element, in shown order, as a command line tool
// prints them: the element is SelectedElement.
struct TZubAngebot {
    std::string text;
    std::int32_t index = 0;
    std::int32_t count = 0;
    std::optional<std::string> picture;
    bool pictureExists = false;
};
std::vector<TZubAngebot> ZubAngebote();

}  // namespace kv
