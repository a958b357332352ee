// The one plan record.
#include "elements/core/plan_record.h"

namespace kv {

TKojen Kojen;

}  // namespace kv
