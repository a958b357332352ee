// The element classes of the series, registered with the element factory at start-up.
#pragma once

namespace kv {

// Registers the creator of every element class that exists (element_factory.h) and puts the factory
// (NewElementByIndex) in place of the CreateElementByIndex stand-in. Run once before the first element is
// created; running it again changes nothing.
void RegisterElementClasses();

}  // namespace kv
