// Brings accessory lists back in line with their elements' articles: one element after a change of its
// row (installed into the element layer's hooks) and every element of the plan after a load (into the
// planning layer's hooks).
#pragma once

#include "elements/core/morvel_element.h"
#include "storage/element_ref.h"

namespace kv {

// Re-validates the accessory list of the element at the reference; an empty reference, or one that names
// no object, does nothing. Each entry is examined from the first: one that no longer fits the element's
// article is moved to the first row of the same article number (and model number, where the series' rule
// asks for it) that fits, else removed, and the entry after it is examined in its place. An entry whose
// row lies outside its accessory table is removed with a log line. Nothing is reported.
void ValidateElementZubehoer(const TElement& element);
// The same on an element object (a sub-element has no reference of its own to resolve).
void ValidateElementZubehoer(TMorvelElement& element);
// Every element of every plan slot in use, chain by chain, each followed by its sub-elements and theirs.
void ValidateAllZubehoer();

}  // namespace kv
