// The stand-ins of the planning hooks and seams that call the layer's families: above the families.
#include <memory>

#include "planning/file/koje_alt.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/kranz/kranz.h"
#include "planning/kranz/kranz_lampen.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "planning/room/room_fit.h"
#include "planning/serien/schrank_kette.h"
#include "planning/serien/serien_regeln.h"
#include "planning/serien/tesk3_kette.h"

namespace kv {

// Fills both tables on construction, so a freshly built table is ready to call. Functions that fit
// are bound directly; lambdas adapt member calls, a different argument order or a result that
// needs wrapping.
PlanningHookTable::PlanningHookTable()
    : Button_UndoClick([] { PlanerUndo.UndoLastAction(); }),
      TakeBackLastAction([] { return PlanerUndo.TakeBackLastAction(); }) {}

PlanningSeamTable::PlanningSeamTable()
    : KettenSerienRegeln(SerienRegelnAnwenden),
      Tesk3KettenLogik(::kv::Tesk3KettenLogik),
      Tesk3ZentaKettenLogik(::kv::Tesk3ZentaKettenLogik),
      QuentaKettenLogik(::kv::QuentaKettenLogik),
      SelvanKettenLogik(::kv::SelvanKettenLogik),
      DataKettenLogik(::kv::DataKettenLogik),
      IvettaKettenLogik(::kv::IvettaKettenLogik),
      ElementPasstInRaum(
          [](const TFootprint& footprint, const TElement& element, bool anpassen, TKettenFehlerSet& fehler) {
              // The seam passes the footprint first, the function takes the element first. Without
              // `::kv::` the name would find the table's own member.
              return ::kv::ElementPasstInRaum(element, footprint, anpassen, fehler);
          }),
      KranzUpdate(::kv::KranzUpdate),
      KranzLampenAbstandPruefen(::kv::KranzLampenAbstandPruefen),
      PlanStandNehmen([] {
          // std::function needs a copyable callable, so a shared_ptr holds the state; it lives
          // until the last copy of the returned function is gone.
          auto stand = std::make_shared<const TPlanStand>();
          return std::function<bool()>([stand] { return stand->Zurueckholen(); });
      }),
      KojeLoadAlt(::kv::KojeLoadAlt) {}

}  // namespace kv
