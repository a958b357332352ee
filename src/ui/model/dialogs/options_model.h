// The rules of the options window: the controls' values taken from and given back to the options record,
// the access code that unlocks the calculation factors, the factor grid built from the available series,
// the language item, the frame-rate track bar, and the write-back that refuses a factor that is no number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/modellreihe.h"
#include "storage/options.h"

namespace kv {

// ---- Codes -------------------------------------------------------------------------------------------

// The access code until the dealer sets another, and the fixed code that restores it.
inline constexpr std::string_view kDefaultCalcCode = "qemo7";
inline constexpr std::string_view kMasterCode = "mild831ok";

// ---- The factor grid ---------------------------------------------------------------------------------

// One row of the grid: whether this showing has it, its place (from 1) and its edit's text.
struct TCalcEntry {
    bool used = false;
    std::int32_t place = 0;
    std::string text;
};
using TAllCalcEntry = std::array<TCalcEntry, kCalcFactorCount>;

// Builds the rows for the available series in the fixed order of the series groups: each factor once, at
// the place of the first series that adds it; each edit shows its factor with two decimals. Factors no
// group gives a row (the older Tesk3 series', Palvo's, Olvena's, Mirek's, Quenta's, Zenta 6's, Holmby's,
// two Brisal and Pirrel ones and the plain accessories') keep the values loaded from options.ini.
void BuildCalcFactors(TAllCalcEntry& rows, const TSeriesAvailability& avail, const TOption& option);

// Where a place's label sits: columns of nine places, 175 pixels apart from x = 10, rows 40 apart from
// y = 245; the edit sits 16 pixels below its label. Places beyond 45 continue the columns sideways.
struct TGridPoint {
    int x = 0;
    int y = 0;
};
TGridPoint CalcLabelPos(std::int32_t place);
TGridPoint CalcEditPos(std::int32_t place);
inline constexpr int kCalcEditWidth = 155;
inline constexpr int kCalcEditHeight = 21;
inline constexpr int kCalcLabelHeight = 15;
// A factor's label spans its column up to the next one (175 pixels apart), in the small dialog font.
inline constexpr int kCalcLabelWidth = 170;
inline constexpr int kCalcLabelFontPixels = 11;

// The name of factor i (0..92) in the options' language ("Faktor ..." / "Margin ...").
std::string CalcFactorName(int index);

// ---- Language, track bar -----------------------------------------------------------------------------

// Radio_language's items: Deutsch, English(int.), English(GB), Nederlands, France, Hrvatski, Hungarian.
inline constexpr int kLanguageItemCount = 7;
// The item that shows the options' language (English by its currency flag).
int LanguageItemOf(const TOption& option);
// Sets LANGUAGE (and CURRENCY for the two English items); an item outside 0..6 changes nothing.
void ApplyLanguageItem(int item, TOption& option);
// The language item's caption (the same in every language).
const char* LanguageItemCaption(int item);

// The track bar, 4..20 frames a second, from the render interval in ms: 1000 div the interval, at the
// nearest end for an interval outside 50..250 (0 too).
inline constexpr int kTrackBarMin = 4;
inline constexpr int kTrackBarMax = 20;
int TrackBarOf(std::int32_t renderInterval);
// The render interval of a track bar position: 1000 div the position (4 gives 250, 20 gives 50).
std::int32_t RenderIntervalOf(int trackBar);

// ---- Texts -------------------------------------------------------------------------------------------

// The rows of the table OptionenTexte.
enum class TOptionenText : std::uint8_t {
    Caption,
    Sprache,
    Masseinheit,
    TuerenAnimieren,
    Schatten,
    ArtikeldatenIn3D,
    ArtikelnummernImGrundriss,
    PreisGerundet,
    KeineSoundkarte,
    Bildwiederholfrequenz,
    Haendlerdaten,
    ILNFilialnummer,
    VerkaeuferKuerzel,
    KundenNr,
    Code,
    Mastercode,
    Support,
    DruckOptionen,
    OK,
    Kalkulationshilfe,
    HinterlegterPreis,
    GewuenschterPreis,
    GanzeSeite,
    FaktorKeineZahl,  // "%1" stands for the factor's name
    Benutzerordner,
    Protokolldatei,
    Bibliotheken,
};
std::string OptionenText(TOptionenText text);

// ---- The window's state ------------------------------------------------------------------------------

// The window's sizes: locked (client area, centred) and unlocked (at the screen's top left corner).
inline constexpr int kOptionWidth = 791, kOptionHeight = 296;
inline constexpr int kOptionUnlockedWidth = 960, kOptionUnlockedHeight = 660;

// The log line of a unit of measure that was never set.
inline constexpr std::string_view kMetricLogLine = "Metric-Parameter unerlaubt uninitialisiert";

class TOptionWinModel {
public:
    // Takes every value from the options record and the render interval, locks the factors and builds
    // their grid for the available series. The main window loses the keyboard.
    void FormShow(const TSeriesAvailability& avail);
    // Applies the language item at once (the whole program follows).
    void Radio_languageClick(int item);
    // The code field changed: compares it with the stored code while locked (unlocks on equality), and
    // stores it as the new code while unlocked.
    void Edit_CodeChange(std::string_view text);
    // The master field changed: "mild831ok" restores "qemo7" and unlocks.
    void Edit_MasterChange(std::string_view text);
    // SpeedButton1: shows the master-code field.
    void Label4DblClick() { masterVisible = true; }
    // A factor edit was clicked: it is the marked one.
    void EditKalkFaktorClick(int index);
    // The first used factor (in place order) whose text is not a number that fits its float; none when
    // every factor is sound.
    std::optional<int> FaktorFehler() const;
    // The message of such a factor, naming it.
    static std::string FaktorFehlerText(int index);
    // Gives every value back to the options record (the factors, the code, the render interval), lets the
    // main window take the keyboard again and writes options.ini. With a factor that is not a number
    // nothing at all is given back or written, and false is answered: the window stays open.
    bool FormClose();

    // The controls.
    int languageItem = 0;
    std::uint8_t metrics = 0;  // 1 cm, 2 mm, 3 inch, 4 feet; 0 none selected
    bool doorAnim = false, shadows = false, mmText = false, nrIn2D = false, doRound = false, sysSound = false;
    int trackBar = kTrackBarMin;
    std::array<std::string, 5> address;
    std::string iln, filialnummer, verkaeufer, kurzzeichen, kundennummer;
    std::string code;    // Edit_Code
    std::string master;  // Edit_Master
    bool masterVisible = false;

    bool CalcCodeActive = false;
    TAllCalcEntry CalcFactors;
    int actMarkedKalkEdit = 0;
    TLanguage oldlanguage = TLanguage::Deutsch;

private:
    void Unlock() { CalcCodeActive = true; }
};

}  // namespace kv
