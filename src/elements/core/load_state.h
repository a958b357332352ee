// The plan loader's note that some element could not be restored as it was stored: the element, chain
// and plan-slot loaders raise it, and the plan load warns once at its end.
#pragma once

#include <cstdint>

namespace kv {

// Raised when a stored article was found only by a weaker match or replaced by a default row; cleared
// once when a plan load begins, never by the loaders.
extern bool ElementsChangedOnLoad;

void ElementsChangedOnLoadReset();
// Raises the flag for the search results that replaced the stored article (near match and default
// row); an exact find, or none, leaves it.
void ElementsChangedOnLoadNote(std::uint8_t findStatus);

}  // namespace kv
