// The element record: the common stored state of every element, its sub-elements included.
#include "elements/morvel_element.h"

namespace kv {

bool TMorvelElement::save(TFile&) {
    return false;
}

bool TMorvelElement::load(TFile&) {
    return false;
}

void TMorvelElement::ValidateZubehoer() {}

}  // namespace kv
