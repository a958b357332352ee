// The main window's own texts: captions and hints, the caption, the frame mark, the wall distances and
// the plan files' filter.
#include "ui/model/mainwin/mainwin_texts.h"

#include "base/program_version.h"
#include "base/text/text_helpers.h"
#include "catalogue_texts.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/file/new_plan.h"
#include "planning/room/room_fit.h"
#include "storage/options.h"

namespace kv {
namespace {

using enum TMainwinText;
using enum TTextZiel;

// Rows are told apart by component and target together: rc_2dside and rc2D each appear twice, once
// for the hint and once for the caption. One text may serve several components, as Hoehe does for
// Label_hoehe and Label12, so changing its table row changes them all.
constexpr FormShowText kFormShowTexte[] = {
    {"Button_Load", Hint, Laden},
    {"Button_Save", Hint, Speichern},
    {"Button_New", Hint, NeuePlanung},
    {"Button_Print", Hint, Drucken},
    {"Button_Print2", Hint, Drucken},
    {"Button_2DNew", Hint, GrundrissAnzeigen},
    {"Bn_HideUI", Hint, SchaltflaechenVerbergen},
    {"Bn_ShowUI", Hint, SchaltflaechenAnzeigen},
    {"Button_listNew", Hint, ArtikellisteAnzeigen},
    {"Button_RoomNew", Hint, Raumplaner},
    {"Button_CustomNew", Hint, Kommission},
    {"Button_OptionsNew", Hint, Einstellungen},
    {"KamerasaveButton1", Hint, Kamera1},
    {"KamerasaveButton2", Hint, Kamera2},
    {"KamerasaveButton3", Hint, Kamera3},
    {"Button_Alter", Hint, ElementeigenschaftenVeraendern},
    {"Button_Door", Hint, TuerenAufZu},
    {"Button_DoorhideH", Hint, TuerenZeigen},
    {"Button_DoorHideS", Hint, TuerenVerbergen},
    {"Button_Lampen", Hint, LampenEinstellen},
    {"Button_DachDurchsichtig", Hint, DachschraegeDurchsicht},
    {"Button_Koje1", Hint, Koje},
    {"Button_Koje2", Hint, Koje},
    {"Button_Koje3", Hint, Koje},
    {"Button_SpaceTesk3", Hint, PlatzhalterEinfuegen},
    {"Button_Undo", Hint, Rueckgaengig},
    {"Button_Redo", Hint, Wiederholen},
    {"Button_Help", Hint, Hilfe},
    {"rc1", Hint, VonHierBlicken},
    {"rc2", Hint, VonHierBlicken},
    {"rc3", Hint, VonHierBlicken},
    {"rc4", Hint, VonHierBlicken},
    {"rc5", Hint, VonHierBlicken},
    {"rc6", Hint, VonHierBlicken},
    {"rc7", Hint, VonHierBlicken},
    {"rc8", Hint, VonHierBlicken},
    {"rc_2dside", Hint, Wandansicht},
    {"rc2D", Hint, Ansicht2D},
    {"Radio_Insertion", Caption, Anfuegen},
    {"Radio_before", Caption, LiVMarkierung},
    {"Radio_after", Caption, ReVMarkierung},
    {"Group_Align", Caption, Planungsbeginn},
    {"Radio_left", Caption, VonLinks},
    {"Radio_right", Caption, VonRechts},
    {"Radio_Free", Caption, Frei},
    {"GroupBox1", Caption, Kamera},
    {"GroupBox2", Caption, Restmass},
    {"GroupSonder", Caption, KuerzungenInMm},
    {"rc_2dside", Caption, Wand},
    {"rc2D", Caption, Zwei_D},
    {"Label_hoehe", Caption, Hoehe},
    {"Label10", Caption, Breite},
    {"Label11", Caption, Tiefe},
    {"Label12", Caption, Hoehe},
    {"Label7", Caption, Sockel},
    {"Bn_Z", Caption, Abstand},
    {"RadioButtonWAZulassen", Caption, Zulassen},
    {"RadioButtonWANichtZulassen", Caption, NichtZulassen},
};

// The enumerator value is used directly as the table row, so NichtZulassen has to stay last: its
// value 54 requires 55 rows. Only the count is checked here; two rows swapped in the table would
// still compile and show the wrong texts.
static_assert(kMainwinTexteRows == static_cast<int>(NichtZulassen) + 1, "one enumerator a table row");

}  // namespace

// Option.LANGUAGE is read on each call, so a text fetched before a language change has to be
// fetched again.
std::string MainwinText(TMainwinText text) {
    return kMainwinTexte.Text(static_cast<int>(text), Option.LANGUAGE);
}

// The span points into a constant with static lifetime, so callers may keep it.
std::span<const FormShowText> FormShowTexte() {
    return kFormShowTexte;
}

// Only the two table texts follow the language; " - FULL - " is a fixed literal.
std::string MainwinCaption() {
    return MainwinText(Titel) + " " + MainwinText(VersionWort) + " " + GetProgramVersion() + " - FULL - " +
           GetPlanName();
}

std::string WinkelausschnittCaption(bool frameGezeichnet) {
    return MainwinText(Winkelausschnitt) + (frameGezeichnet ? " !" : "");
}

// kNamen, the distances and the corner flags are matched purely by index, in the order D, B, A, C
// that TRestMassPlatz also names. Reordering one of them alone would put a distance under the
// wrong wall.
TRestMassAnzeige RestMassAnzeige() {
    TRestMassAnzeige anzeige;
    constexpr TMainwinText kNamen[] = {NachD, NachB, NachA, NachC};
    for (int i = 0; i < 4; ++i) anzeige.labels[i].text = MainwinText(kNamen[i]);
    // Leaving here keeps the bare wall names with no label red, and the first marked element is
    // read only when there is one.
    if (MarkedListIsEmpty()) return anzeige;
    // Only the first marked element picks the plan slot and chain; further marked elements have no
    // influence on the labels.
    const TElement erstes = MarkedListFirst();
    const TKette& kette = Kojen.Koje[erstes.Koje].Ketten[erstes.Kette];
    const TRaumAbstand& a = kette.RaumAbstand;
    // TRaumAbstand holds wall D, B, A, C in this order: left, right, back, front.
    const std::int32_t abstand[] = {a.AbstandLinks, a.AbstandRechts, a.AbstandHinten, a.AbstandVorne};
    // A corner cut-out that the chain stands in puts it beyond the walls beside that cut-out.
    const std::array<bool, 4> eckWaende = KetteEckWaende(kette);
    for (int i = 0; i < 4; ++i) {
        TRestMassLabel& label = anzeige.labels[i];
        // Dividing by 1000 turns millimetres into metres: 1250 becomes 1.25 and -40 becomes -0.04.
        label.text += ": " + FloatToText(static_cast<float>(abstand[i]) / 1000.0f, 2) + " m";
        // The test uses the raw integer, not the rounded text, so -3 is red although two decimals
        // cannot show it. Exactly 0 is not red unless the corner flag is set.
        label.rot = abstand[i] < 0 || eckWaende[static_cast<std::size_t>(i)];
        // Once set, the flag survives later labels that are not red.
        anzeige.RestMassNegative = anzeige.RestMassNegative || label.rot;
    }
    return anzeige;
}

// The part before the bar is the visible description, the part after it the file mask; both take
// the extension from kPlanExtension, so they cannot drift apart.
std::string PlanFilterText() {
    const std::string ext(kPlanExtension);
    return MainwinText(PlanFilter) + " (*" + ext + ")|*" + ext;
}

}  // namespace kv
