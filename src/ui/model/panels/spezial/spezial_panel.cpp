// The rules of the Spezial panel: the selection and its gallery.
#include "ui/model/panels/spezial/spezial_panel.h"

#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/fennor/fennor_element.h"

namespace kv {

// Turns the panel's choices into a selection record and expands such a record into gallery
// entries. The record is cleared before the choices are copied in, so fields the panel does not
// set hold their cleared values. The gallery step finds one carcass row for the selection and
// repeats it with successive option patterns, sharing index and text between the entries.
TFennorElementSchrank SpezialSelection(const TSpezialWahl& wahl) {
    TFennorElementSchrank s;
    FennorElementSchrankClear(s);
    s.Modellreihe = static_cast<TModellReihe>(wahl.series);
    s.Hoehe = wahl.hoehe;
    s.Breite = wahl.breite;
    s.FarbeKorpus = static_cast<TFarbe>(wahl.korpus);
    s.FarbeFront1 = static_cast<TFarbe>(wahl.front1);
    s.FarbeFront2 = static_cast<TFarbe>(wahl.front2);
    s.Griff = wahl.griff;
    s.Muster = 0;
    return s;
}

std::vector<TSpezialKandidat> SpezialGalleryCandidates(const TFennorElementSchrank& auswahl) {
    std::vector<TSpezialKandidat> out;
    const std::int32_t index = FennorSchrankSuchen(auswahl);
    // Index 0 means that no row was found, so it is handled before the index is used on the table.
    if (index == 0) {
        SysLog(Sys, "TMainwin.CB_Spezial_GriffeChange: kein Korpus zur Auswahl (Breite " +
                        std::to_string(auswahl.Breite) + ", Hoehe " + std::to_string(auswahl.Hoehe) + ")");
        return out;
    }
    const TDataElementArrayEntry& row = DataElementArray[index];
    TSpezialKandidat k;
    k.index = index;
    k.optionen = auswahl;
    k.line1 =
        CodeText(kElementArten, row.Artikelname()) + ";" + CodeText(kTuerenAnzahlen, row.TuerenAnzahl());
    // Width, depth, height: a row of 120, 60 and 229 reads "120x60x229 cm".
    k.line2 = std::to_string(row.BreiteN()) + "x" + std::to_string(row.TiefeN()) + "x" +
              std::to_string(row.HoeheN()) + " cm";
    k.line3 = CodeText(kSerienPanelTexte, 1) + "; " + CodeText(kFarbNamen, row.Aussenfarbe());
    // The unchanged selection goes in first, without asking FennorOptionenPruefen.
    out.push_back(k);
    // The selection advances pattern by pattern; each valid one is a candidate of its own.
    TFennorElementSchrank s = auswahl;
    while (FennorOptionenPruefen(s)) {
        // Only the option block differs; k still carries the row index and the three lines set
        // above.
        k.optionen = s;
        out.push_back(k);
    }
    return out;
}

}  // namespace kv
