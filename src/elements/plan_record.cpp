// The one plan record.
#include "elements/plan_record.h"

namespace kv {

TKojen Kojen;

}  // namespace kv
