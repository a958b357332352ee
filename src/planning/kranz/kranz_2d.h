// The cornice plan: the drawing of one cornice piece as a plan symbol (dimension rows, label, outline
// with its joint details, lamps) and the walk that hands out the pieces of a cornice one by one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "elements/core/mesh2d.h"
#include "elements/core/plan_record.h"

namespace kv {

// The symbol of one cornice piece; it has the layout of an element's symbol and holds no arcs.
using TMesh2DKranz = TMesh2D;

// Along a piece a millimetre of cornice is this many plan units; sizes across the piece are fixed.
inline constexpr double kKranz2DEinheiten = 3.0;

// The kind of a piece with its two end kinds, as the builders take it (some layouts replace an end).
struct TKranzTeilTyp {
    TKranzTeilArt Art = TKranzTeilArt::Keine;
    TKranzEnde EndeLinks = TKranzEnde::Keine;
    TKranzEnde EndeRechts = TKranzEnde::Keine;
};
TKranzTeilTyp KranzTeilTyp(const TKranzP& teil);

// A length in tenths of a millimetre, rounded to the nearest (ties to even): the whole millimetres, then
// "," and the tenth when it is not 0; a negative length has one "-" in front. A comma whatever the
// locale: "1516", "198,5", "-0,5".
std::string Kranz2DLaengeText(double laenge);

// Clears the symbol and draws one dimension line of `laenge` mm: a bar 5 deep at y 80, its length text
// in `slot` at its middle (y 0), and a tick 180 long at either end. The second form writes the text into
// TTTModellnummer.
void Kranz2DMasslinie(TMesh2DKranz& symbol, TTextTypes slot, double laenge);
void Kranz2DMasslinie(TMesh2DKranz& symbol, double laenge);

// Appends a lamp 397 mm wide centred `position` mm from the piece's left end, without clearing the
// symbol; false when the symbol had no room left for it.
bool Kranz2DLampe(TMesh2DKranz& symbol, double position);

// Clears the symbol and writes the label into TTTArtiklennummer at (800, 110): "Art. ", the text, a
// blank, the word of the end kinds and the cut length of a corner or angled piece. A return pair is
// titled "Rückläufer" at x 300 with the text below it in TTTModellnummer; a bed-bridge end piece's
// label stands at x 600.
void Kranz2DBeschriftung(TMesh2DKranz& symbol, std::string_view text, const TKranzTeilTyp& typ);
// The cut length of a corner or angled piece by its kind and end kinds (" 578,4" ...); empty for others.
std::string_view Kranz2DLaengeZusatz(const TKranzTeilTyp& typ);

// Clear the symbol and draw the outline of a piece `laenge` mm long, 200 deep: a straight, corner or
// return piece with the joint details of its end kinds, or an angled piece (kinds 5 and 6).
void Kranz2DUmriss(TMesh2DKranz& symbol, const TKranzTeilTyp& typ, double laenge);
void Kranz2DUmrissSchraeg(TMesh2DKranz& symbol, const TKranzTeilTyp& typ, double laenge);
// The outline of a bed-bridge end piece; the mirrored one is drawn with its ends exchanged, mirrored and
// moved back to x 0.
void Kranz2DUmrissBettenbruecke(TMesh2DKranz& symbol, bool gespiegelt, const TKranzTeilTyp& typ,
                                double laenge);

// Mesh2DAppend that stops at the symbol's 255 quads: the source's quads beyond them are left out (its
// texts still find their slots). False when a quad was left out.
bool Kranz2DAnhaengen(TMesh2DKranz& ziel, const TMesh2DKranz& quelle);

// The walk of the cornice plan: Reset starts again at the first piece. GetNext clears the symbol and
// the height; while pieces remain it draws the next one (dimension rows, label, outline and lamps, laid
// out by its kind), sets the height of the drawing (420, or 670 with chosen lamps) and answers true.
// A piece whose drawing passes the symbol's quads is drawn up to them, and one log line names the
// chain and piece.
void KranzTeil2DReset(TKranzObject& kranz);
bool KranzGetNextTeil2D(TKranzObject& kranz, TMesh2DKranz& symbol, std::int32_t& hoehe);

// The text of a piece on the plan: the model and article number of its accessory row joined by ":"
// (UTF-8); empty when the piece has no row in the accessory table.
std::string Kranz2DTeilText(const TKranzP& teil);

}  // namespace kv
