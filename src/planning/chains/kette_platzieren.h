// Placing elements in a chain and taking them out again: the insertion at a place with the renumbering of
// the elements behind it, the free-width prompt, the chain's start pose steps, and the removal with its
// partners and the Palvo family's rules.
#pragma once

#include <cstdint>
#include <optional>

#include "base/checked.h"
#include "base/vector.h"
#include "elements/core/plan_record.h"
#include "elements/core/platzhalter_breite.h"
#include "storage/element_ref.h"
#include "storage/room_record.h"

namespace kv {

struct KettenPlatzierung;
struct EdNumberFrage;

// The message texts of the placement (rows of the PlatzierungsMeldungen table).
enum class PlatzierungsText : int {
    KeinPassenderSchrank,
    KeineDrehtuer,
    GriffleistenKorpus,
    VerschiedeneGrifftypen,
    UngueltigeEingabe,
    PlatzhalterCaption,
    PlatzhalterFrage,
};
// The text in the current language.
std::string PlatzierungsMeldung(PlatzierungsText text);
// Shows it in a message box with an empty caption and an OK button.
void ZeigePlatzierungsMeldung(PlatzierungsText text);

// Asks the number entry until the answer lies within unten..oben; an answer outside sets the field to the
// limit it passed and shows "Ungültige Eingabe". Nothing after Cancel.
std::optional<std::int32_t> ZahlErfragen(EdNumberFrage frage, std::int32_t unten, std::int32_t oben);

// The widest placeholder the width question takes, cm: the widest the Tesk3, Palvo, Olvena and Tolva2
// placeholders allow (the general one keeps any width it was drawn at), so that a placeholder of every
// family is drawn and kept as typed, a special size applied later included. (Far wider ones were drawn at
// a row field's limit, or could not be drawn at all.)
inline constexpr std::int32_t kPlatzhalterBreiteMaxCm = kPlatzhalterMaxBreite / 10;

// Whether the article needs a width typed by the user (a placeholder), by the chain's series and its row.
// A row outside the series' table raises ERangeError.
bool IstFreieBreite(TModellReihe kettenReihe, std::int32_t katalogIndex);

// What KettePlaceElementAt gets besides chain and results.
struct ElementAtArgs {
    std::int32_t katalogIndex = 0;
    std::int32_t position = 0;  // the place the new element takes, 1..50 (beyond the end: appended)
    std::int32_t userBreite = 0;
    std::int32_t userHoehe = 0;
    T3DObject startPose;  // applied only to an empty chain, and only when asked
    bool startPoseAnwenden = false;
};

// Opens the place and creates the element there (the class of the chain's series) with its reference. The
// elements from the place on move up one and are renumbered, and so are the marked references and `weiter`.
// The result names the new element; it is empty when nothing was created: a full chain, or a series
// without an element class (the place is closed again). A position below 1 raises ERangeError.
void KettePlaceElementAt(TKette& kette, const ElementAtArgs& args, TElement& result, TElement& weiter);
// KettePlaceElementAt with the values a placement rule left.
void KettePlatzierungEinfuegen(TKette& kette, const KettenPlatzierung& platz, TElement& result,
                               TElement& weiter);

// Places one article in the chain at `position`, or lets the series' rule attach it. `zahl` is the custom
// width (mm) and height handed to the element, or the number the series' rules read. A placeholder takes
// `zahl` as its width in cm when it lies within 1..kPlatzhalterBreiteMaxCm, else asks for it until the user
// types a width within or cancels; Cancel places nothing (the result names the chain with position 0).
void KettePlaceNewElement(TKette& kette, std::int32_t katalogIndex, std::int32_t position, std::int32_t zahl,
                          TElement& weiter, TElement& result);

// Adds the pose's vector to the chain's origin; the heading turns by the pose's (against it while new
// elements go before the marked one), kept in 0..360.
void KetteApplyStartPose(TKette& kette, const T3DObject& pose);
// Moves the chain's origin back by the pose (turned into the chain's heading) and turns it back by the
// pose's heading, kept in 0..360.
void KetteMoveBack(TKette& kette, const T3DObject& pose);
// Puts a chain with elements in the middle of the room, by its first element's width and depth.
void KetteCenterInRoom(TKette& kette, const TRaum& raum);

// Takes the (sub-)element out of the chain with what goes with it (its pair partner, the other half of a
// sub-element pair, and the pieces of the Palvo family's rules); the elements behind move down and are
// renumbered, and so are the marked and followed references and `weiter`, each emptied when its piece
// went. Marked references that no longer name an element are dropped. True when the chain became empty
// (it is then cleared).
bool KetteDeleteElementAdjust(TKette& kette, const TElement& element, TElement& weiter);
// The same without a reference to follow.
bool KetteDeleteElement(TKette& kette, const TElement& element);
// Removes the elements the chain reader could not restore, from the last to the first.
void KetteDropFailedElements(TKette& kette, const CheckedArray<bool, 1, 50>& nichtHergestellt);

}  // namespace kv
