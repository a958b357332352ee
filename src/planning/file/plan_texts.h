// The texts a plan file carries besides its plan slots: the commission record, the article-list memo and
// the six free text objects of the 2D view, with their stored blocks.
#pragma once

#include <cstdint>
#include <string>

#include "base/checked.h"

namespace kv {

class TFile;

// ---- Commission --------------------------------------------------------------------------------------

// The customer and order data of the plan (UTF-8): 1 customer name, 2 street or post-office box,
// 3 postcode and town, 4 phone, 5 fax or mobile phone, 6 commission number, 7 delivery date.
struct TKomission {
    CheckedArray<std::string, 1, 7> Text;
};

extern TKomission Komission;

inline constexpr std::uint8_t kKomissionVersion = 3;

// Version 3: the seven texts. Versions 2 (six texts) and 1 (six ShortStrings) are read too and empty the
// delivery date. The reader stops at the first failed read; the texts read before stay set.
bool KomissionSave(const TKomission& komission, TFile& file);
bool KomissionLoad(TKomission& komission, TFile& file);

// ---- Article-list memo -------------------------------------------------------------------------------

// The memo of the article-list window (UTF-8).
extern std::string MemoArtikelliste;

// The memo block: an Integer version (2 written; 1 holds an AnsiString, 2 a UnicodeString) and the text.
// Another version is logged and refused, the memo left as it was.
bool load_Memotext_Artikelliste(TFile& file);
bool save_Memotext_Artikelliste(TFile& file);

// ---- Free text objects ---------------------------------------------------------------------------------

// One free text object of the 2D view; sizes in mm. An object with an empty text is not in use.
struct TTextfeld {
    std::string Text;           // UTF-8; line breaks are CR LF pairs
    std::int32_t X = 0;         // plan x of the corner the first line starts at
    std::int32_t Y = 0;         // plan y of that corner
    std::int32_t Width = 0;     // the lines are wrapped to it
    std::int32_t Height = 0;    // height of the box
    std::int32_t Position = 1;  // the word wrapper's next character, from 1; never stored
    friend bool operator==(const TTextfeld&, const TTextfeld&) = default;
};

inline constexpr std::int32_t kTextObjekte = 6;
extern CheckedArray<TTextfeld, 1, kTextObjekte> TextObjekt;

// One object: Integer version 2, X, Y, Width, Height and the text as UnicodeString (version 1 held an
// AnsiString). Another version is logged and refused; the fields read before stay set.
bool FreeTextSave(const TTextfeld& textfeld, TFile& file);
bool FreeTextLoad(TTextfeld& textfeld, TFile& file);

// The block of all six objects: Integer version 1, then objects 1 to 6. Another block version fails
// silently; the first failing object ends the read and leaves the later ones as they were.
bool saveTextObjects(TFile& file);
bool loadTextObjects(TFile& file);

// Empties the text of all six objects (a new plan); their positions and sizes stay.
void DeleteAllTextObjects();

// The commission, the memo and the text objects empty (for tests).
void PlanTexteReset();

}  // namespace kv
