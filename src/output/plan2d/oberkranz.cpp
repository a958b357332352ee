// The cornice plan of the current plan slot, drawn through the 2D drawing context.
#include "output/plan2d/oberkranz.h"

#include <array>

#include "base/checked.h"
#include "elements/core/plan_record.h"
#include "planning/kranz/kranz_2d.h"

namespace kv {
namespace {

// The series whose chains carry top cornices on the plan.
constexpr std::array<TModellReihe, 14> kKranzSerien = {
    TMRZenta1,  TMRZenta2,  TMRZenta22, TMRHolmby,  TMRTESK4_1, TMRTESK4_2, TMRTESK4_3,
    TMRTESK4_4, TMRTESK4_5, TMRTESK4_6, TMRTESK4_7, TMRZenta5,  TMRTESK4_8, TMRTESK5};

constexpr const char* kKranzTitel = "Planung Oberkranz \"Zenta\"";
constexpr float kTitelUeber = 200.0f;   // the title stands this far above the cursor
constexpr float kTitelHoehe = 400.0f;   // and moves it down by this
constexpr float kTeilAbstand = 500.0f;  // below every drawn piece

}  // namespace

bool IstKranzSerie(TModellReihe serie) {
    for (TModellReihe s : kKranzSerien)
        if (s == serie) return true;
    return false;
}

// Count and cursor run on over every cornice chain, so a page can end in the middle of a chain and
// the next chain continues below the last drawn piece.
std::int32_t DrawOberkranz(TForm2DP& context, platform::Canvas& canvas, const TPlanAnsicht& ansicht,
                           const TOberkranzInhalt& inhalt) {
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    Form2DPInit(context, canvas, ansicht.origin, ansicht.scale, ansicht.width, ansicht.height, ansicht.clear);
    T3DObject cursor;
    std::int32_t n = 0;
    TMesh2DKranz teil;
    std::int32_t hoehe = 0;
    // Page 2 gives 1 x 7 + 1 = 8 up to 14. Page 0 gives -6 to 0, which is never used because the
    // loop tests for page 0 first.
    const std::int32_t ersteSeite =
        CheckedAdd(CheckedMul(CheckedSub(inhalt.seite, 1), kKranzTeileJeSeite), 1);
    const std::int32_t letzteSeite = CheckedMul(inhalt.seite, kKranzTeileJeSeite);
    for (TKette& kette : koje.Ketten) {
        if (!kette.used || !IstKranzSerie(kette.Modellreihe)) continue;
        // The walk over a chain's pieces keeps its place between calls, so it is wound back here;
        // without this a second drawing, as for the next page, would not begin at the first piece.
        KranzTeil2DReset(kette.Kranz);
        if (inhalt.kundenblock) Form2DPDrawKommission(context, cursor);
        if (inhalt.titel) {
            // The 1000 is taken off in canvas units, before the division by the scale turns the
            // rest into plan millimetres: a width of 1024 at 0.09 gives 24 / 0.09 / 2, rounded to
            // 133.
            const std::int32_t x =
                CheckedRound(static_cast<float>(CheckedSub(ansicht.width, 1000)) / ansicht.scale / 2.0f);
            // For the first chain the cursor is at 0, so the title stands at -200 and the pieces
            // begin at 400.
            Form2DPTextOut(context, kKranzTitel, x, CheckedRound(cursor.Coord.z - kTitelUeber), false);
            cursor.Coord.z += kTitelHoehe;
        }
        canvas.SetPenColor(platform::kBlack);
        while (KranzGetNextTeil2D(kette.Kranz, teil, hoehe)) {
            n = CheckedAdd(n, 1);
            // A piece of another page is still counted but leaves the cursor alone, so it takes up
            // no room on this page. Leaving the loop here instead would make the returned count
            // too small.
            if (inhalt.seite != 0 && (n < ersteSeite || n > letzteSeite)) continue;
            canvas.SetBrushColor(platform::kBlack);
            Form2DPDrawMesh(context, teil, cursor, T3DObject{});
            canvas.SetBrushColor(platform::kWhite);
            Form2DPDrawTexts(context, teil, T3DObject{}, cursor, 0.0f);
            // A piece 800 high drawn at 400 puts the next one at 800 + 400 + 500 = 1700.
            cursor.Coord.z = static_cast<float>(hoehe) + cursor.Coord.z + kTeilAbstand;
        }
    }
    Form2DPDone(context);
    return n;
}

}  // namespace kv
