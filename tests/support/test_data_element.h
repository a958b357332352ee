// The catalogue-driven element of the tests: header-only, so the fuzz targets can hold one as well.
#pragma once

#include <memory>
#include <string>

#include "elements/data_element.h"
#include "elements/element_factory.h"

namespace kv::test {

// TDataElement with its pictures in "TEST\", for tests of what every catalogue-driven element does.
class TestDataElement : public TDataElement {
public:
    using TDataElement::TDataElement;

    std::string MiniaturenPfad() override { return "TEST\\"; }
    std::string SPictureFilename() override { return MiniaturenPfad() + std::string(Row().Bildname()); }
};

// A creator that makes test data elements (the usual constructor), for CreatorScope or the registry.
inline ElementCreator TestDataElementCreator() {
    return [](const TElement& at, std::int32_t index, std::int32_t userBreite, std::int32_t) {
        return std::make_unique<TestDataElement>(index, at, userBreite);
    };
}

}  // namespace kv::test
