// The main window's own texts: the six-language captions and hints of its components (the table
// MainwinTexte of data/texts, one code each), which component shows which, the caption, the frame mark
// of the angle cut-out group, the wall-distance labels and the plan files' filter.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kv {

// The rows of the MainwinTexte table, in table order.
enum class TMainwinText : std::uint8_t {
    Titel,                           // "Morvel KAVENTO"
    VersionWort,                     // "Version"
    Winkelausschnitt,                // "Winkelausschnitt"
    NachD,                           // "nach D"
    NachB,                           // "nach B"
    NachA,                           // "nach A"
    NachC,                           // "nach C"
    PlanFilter,                      // "KAVENTO Planungen"
    Laden,                           // "Laden"
    Speichern,                       // "Speichern"
    NeuePlanung,                     // "Neue Planung"
    Drucken,                         // "Drucken"
    GrundrissAnzeigen,               // "Grundriss anzeigen"
    SchaltflaechenVerbergen,         // "Schaltflächen verbergen"
    SchaltflaechenAnzeigen,          // "Schaltflächen wieder anzeigen"
    ArtikellisteAnzeigen,            // "Artikelliste anzeigen"
    Raumplaner,                      // "Raumplaner"
    Kommission,                      // "Kommission"
    Einstellungen,                   // "Einstellungen"
    Kamera1,                         // "Kamera 1"
    Kamera2,                         // "Kamera 2"
    Kamera3,                         // "Kamera 3"
    ElementeigenschaftenVeraendern,  // "Elementeigenschaften verändern"
    TuerenAufZu,                     // "Türen auf/zu"
    TuerenZeigen,                    // "Türen zeigen"
    TuerenVerbergen,                 // "Türen verbergen"
    LampenEinstellen,                // "Lampen einstellen."
    DachschraegeDurchsicht,          // "Dachschräge durchsicht"
    Koje,                            // "Koje"
    PlatzhalterEinfuegen,            // "Platzhalter einfügen"
    Rueckgaengig,                    // "Rückgängig"
    Wiederholen,                     // "Wiederholen"
    Hilfe,                           // "Hilfe"
    VonHierBlicken,                  // "Von hier aus in den Raum blicken"
    Wandansicht,                     // "Wandansicht"
    Ansicht2D,                       // "2D Ansicht"
    Anfuegen,                        // "Anfügen"
    LiVMarkierung,                   // "li. v. Markierung"
    ReVMarkierung,                   // "re. v. Markierung"
    Planungsbeginn,                  // "Planungsbeginn"
    VonLinks,                        // "von links"
    VonRechts,                       // "von rechts"
    Frei,                            // "frei"
    Kamera,                          // "Kamera"
    Restmass,                        // "Restmaß"
    KuerzungenInMm,                  // "Kürzungen in mm"
    Wand,                            // "Wand"
    Zwei_D,                          // "2D"
    Hoehe,                           // "Höhe"
    Breite,                          // "Breite"
    Tiefe,                           // "Tiefe"
    Sockel,                          // "Sockel"
    Abstand,                         // "Abstand"
    Zulassen,                        // "zulassen"
    NichtZulassen,                   // "nicht zulassen"
};

// The text of a row in the options' language.
std::string MainwinText(TMainwinText text);

// Where FormShow puts a text: the component's hint (tool tip) or its caption.
enum class TTextZiel : std::uint8_t { Hint, Caption };
struct FormShowText {
    std::string_view component;  // the component's name
    TTextZiel ziel;
    TMainwinText text;
};
// Every hint and caption FormShow sets, in its order.
std::span<const FormShowText> FormShowTexte();

// "Morvel KAVENTO Version 22.0.2.2 - FULL - " and the plan's name, in the options' language.
std::string MainwinCaption();

// The caption of the angle cut-out group: "Winkelausschnitt", followed by " !" while a frame is drawn.
std::string WinkelausschnittCaption(bool frameGezeichnet);

// One wall-distance label.
struct TRestMassLabel {
    std::string text;
    bool rot = false;  // the chain reaches into this wall, or into a corner cut-out beside it
};
// The four labels L_left (wall D), L_right (B), L_fore (A), L_behind (C).
struct TRestMassAnzeige {
    std::array<TRestMassLabel, 4> labels;
    bool RestMassNegative = false;  // some label is red
};
enum TRestMassPlatz : std::uint8_t { L_left, L_right, L_fore, L_behind };
// The labels for the chain of the first marked element: with nothing marked the plain wall names,
// otherwise name, ": ", the distance in metres with two decimals and " m", red below 0 and red beside a
// corner cut-out the chain stands in (KetteEckWaende).
TRestMassAnzeige RestMassAnzeige();

// The plan files' filter: the language's "KAVENTO Planungen" + " (*.tesk3)|*.tesk3".
std::string PlanFilterText();
inline constexpr std::string_view kPlanExtension = ".tesk3";

}  // namespace kv
