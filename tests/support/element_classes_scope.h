// The element classes registered with the factory for one test (RegisterElementClasses), and the creators
// and the CreateElementByIndex hook that were in force before it put back afterwards.
#pragma once

#include <array>
#include <cstddef>

#include "elements/core/element_factory.h"
#include "elements/core/elements_hooks.h"
#include "elements/wiring/element_classes.h"

namespace kv::test {

class ElementClassesScope {
public:
    ElementClassesScope() : hook_(ElementsHooks().CreateElementByIndex) {
        for (std::size_t k = 0; k < kElementKlassenCount; ++k) {
            saved_[k] = RegisterElementCreator(Klasse(k), {});
            RegisterElementCreator(Klasse(k), saved_[k]);
        }
        RegisterElementClasses();
    }
    ~ElementClassesScope() {
        for (std::size_t k = 0; k < kElementKlassenCount; ++k) RegisterElementCreator(Klasse(k), saved_[k]);
        ElementsHooks().CreateElementByIndex = hook_;
    }
    ElementClassesScope(const ElementClassesScope&) = delete;
    ElementClassesScope& operator=(const ElementClassesScope&) = delete;

private:
    static TElementKlasse Klasse(std::size_t k) { return static_cast<TElementKlasse>(k); }
    decltype(ElementsHookTable::CreateElementByIndex) hook_;
    std::array<ElementCreator, kElementKlassenCount> saved_;
};

}  // namespace kv::test
