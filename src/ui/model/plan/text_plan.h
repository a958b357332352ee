// The text plan window's rules without its widgets: what the caret line stands for, the check and the
// building of a plan typed as article lines, the export of the current plan, and the window's texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/core/element_factory.h"

namespace kv {

// The rows of the ParsewinTexte table, in table order.
enum class TParsewinText : std::uint8_t {
    Cap,                    // "Artikelnummer-Erkennungs- und Planungs-Modul"
    GroupBox1,              // "Erkannte Artikel und Fehlermeldungen"
    Bn_Execute,             // "Anzeigen"
    Bn_Export,              // "Exportieren"
    Bn_Close,               // "Schließen"
    GroupKommission,        // "Kommission"
    Bn_Kommission,          // "Ändern"
    CheckBox1,              // "Mit Bestelldaten"
    CB_MitGrundrissBild,    // "Mit Grundriss (JPG)"
    CB_mitOberkranzBild,    // "Mit Oberkranz Bild (JPG)"
    KundenNr,               // "Morvel KundenNr"
    UnbekannterArtikel,     // status 1
    ZeilenendeFrueher,      // status 2
    ZuWenigeParameter,      // status 4
    ZubehoerPasstNicht,     // the accessory does not fit the element above
    Weiter,                 // "Weiter", in the question after it
    SonderNichtVorgesehen,  // the article allows no such special manufacture
    SonderGroesse,          // the special manufacture's size is not allowed
    Abgearbeitet,           // the building pass ran to the end
    Abgebrochen,            // the building pass stopped
    ExportFilter,           // "KAVENTO Planungsdaten"
};
std::string ParsewinText(TParsewinText text);

// Label_Kundennummer: "Morvel KundenNr: " and the dealer's customer number (CODE1).
std::string KundennummerText();
// What the message area shows for a line status 1, 2 or 4; empty for the others.
std::string StatusText(std::uint8_t status);

// The element class of the temporary element whose five hint lines describe an element line. It differs
// from placement's choice for series 64 (TTESK4Element) and 66 (TSkarnoElement), and the Palvo family,
// series 78 and series without an article class have none.
TElementKlasse HintKlasseOfSeries(std::uint8_t series);

// What the message area shows for line n (from 0) of the text: the line recognised with the look-back of
// the lines above; nothing (the area keeps its text) for a line of series 78 or of a series without a
// hint class. Lines are separated by a line feed and a carriage return.
std::optional<std::string> ShowCaretLineInfo(const std::vector<std::string>& lines, std::int32_t n);

// What a run of the passes leaves for the window.
struct TTextPlanErgebnis {
    bool ok = true;                      // every line passed (and the building ran to the end)
    std::optional<std::int32_t> failed;  // the line (from 0) to mark bold and red
    std::optional<std::string> meldung;  // the message area's new text; nothing keeps it
};

// The check pass over every line, then with `build` the building pass into a fresh plan. Questions go
// through the platform's message boxes: an accessory that does not fit asks whether to go on (No fails the
// line); before the building pass a plan with elements asks whether to save it first (Cancel, or a save
// that did not happen, keeps the plan and builds nothing). The building pass places every element line
// after the element above it, a blank line opening a new chain, in a 9000 x 6500 x 3500 room; the
// insertion option is 1 meanwhile and comes back, and the marked list is emptied, however it ends.
TTextPlanErgebnis ProcessTextPlan(const std::vector<std::string>& lines, bool build);

// True when a plan slot holds an element.
bool PlanHatElemente();

// The name the article list goes to: a trailing ".txt" comes off, then ".txt" goes on ("a.txt.old"
// writes "a.txt.old.txt"). The pictures take the same stem with "_1.jpg" and "_2.jpg".
std::string TextPlanExportStem(const std::string& chosen);

// Export: the check pass (stops when a line fails), then the current slot's chain check as the article
// list runs it (its errors shown, and nothing written then), then the save dialog in the export folder
// (created when missing) with the proposed name from the customer number and the time; the current plan's
// article list as "<stem>.txt" and, as ticked, the floor plan as "<stem>_1.jpg" and the cornice plan as
// "<stem>_2.jpg". A list that cannot be written is shown, and the pictures are not made then.
TTextPlanErgebnis Bn_ExportClick(const std::vector<std::string>& lines, bool mitGrundriss, bool mitKranz);

// The text split into lines at CR LF, LF or CR, as the editor counts them.
std::vector<std::string> TextPlanZeilen(std::string_view text);

}  // namespace kv
