// The chain errors: the message box that names them in the user's language, and the stored set.
#pragma once

#include <array>
#include <string>

#include "elements/core/plan_record.h"

namespace kv {

class TFile;

// The errors a message names, in the order their texts are joined; the others (TKFZentaKranz and the
// two Zenta combinations, which the placement asks about itself) never show.
inline constexpr std::array<TKettenFehler, 22> kKettenFehlerAnzeigeFolge = {
    TKettenFehler::TKFLampenUeberschneidenSich,
    TKettenFehler::TKFRotMakiertesObject,
    TKettenFehler::TKFBeidseitigSeitlicheAbschraegung,
    TKettenFehler::TKFAbschraegungFehlerOffeneSchrankTuerDachschraege,
    TKettenFehler::TKFAbschraegungVorne,
    TKettenFehler::TKFAbschraegungZuOft,
    TKettenFehler::TKFNoSonder,
    TKettenFehler::TKFNOSeitlichAbschraegung,
    TKettenFehler::TKFAbschraegungHintenUndFront,
    TKettenFehler::TKFAbschraegungHinten,
    TKettenFehler::TKFWinkelNurEiner,
    TKettenFehler::TKFWinkelNotwendig,
    TKettenFehler::TKFZwischen2_64er,
    TKettenFehler::TKFInstabil,
    TKettenFehler::TKFMin2Tuerfelder,
    TKettenFehler::TKFStollenBenoetigt,
    TKettenFehler::TKFKranzblendeUngueltigAnEckschrank,
    TKettenFehler::TKFPassPartoutGeloeschtWegenFehlendemKranz,
    TKettenFehler::TKFPassPartoutGeloeschtWegenHohe,
    TKettenFehler::TKFKeine2EckenErlaubt,
    TKettenFehler::TKFGriffLeistenentefernt,
    TKettenFehler::TKFGriffLeistenfehlen,
};

// The message for the set in the current language: the texts of its errors joined without a
// separator, or the room-size text alone when that error is in it; empty when nothing shows.
std::string KettenFehlerText(TKettenFehlerSet set);
// Shows that message in a box with an empty caption and an OK button; nothing when it is empty.
void ShowKettenFehler(TKettenFehlerSet set);

// The set block: written as version 5 (26 Booleans, one per error in order); versions 1 to 4 hold
// the errors of their time. The set is emptied first; a read stops at the first failure.
bool KettenFehlerSetLoad(TFile& file, TKettenFehlerSet& set);
bool KettenFehlerSetSave(TFile& file, TKettenFehlerSet set);

}  // namespace kv
