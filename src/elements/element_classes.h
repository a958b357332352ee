// The element classes the program knows: each registers its creator with the element factory, and the
// factory becomes the element layer's way to make elements.
#pragma once

namespace kv {

// Registers the creator of every element class built so far and puts the factory (NewElementByIndex) in
// place of the CreateElementByIndex stand-in. Start-up calls it once; calling it again changes nothing.
void RegisterElementClasses();

}  // namespace kv
