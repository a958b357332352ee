// The catalogue-driven element of the tests: header-only, so the fuzz targets can hold one as well.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/general/data_element.h"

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

// A test data element whose article lines are its main line alone (numbers, quantity, error flag), and
// which notes the list flags of each fill in `flags` (when given).
class ListedTestDataElement : public TestDataElement {
public:
    using TestDataElement::TestDataElement;

    void FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                         std::int32_t anzahl) override {
        if (flags) flags->push_back(flag);
        ArticleListAdd(list);
        FillArticleListItem(list, haserror, anzahl);
    }

    std::vector<TArticleList_FlagSet>* flags = nullptr;
};

// A creator of such elements that note their flags in `flags`.
inline ElementCreator ListedTestDataElementCreator(std::vector<TArticleList_FlagSet>& flags) {
    return [&flags](const TElement& at, std::int32_t index, std::int32_t userBreite, std::int32_t) {
        auto element = std::make_unique<ListedTestDataElement>(index, at, userBreite);
        element->flags = &flags;
        return element;
    };
}

}  // namespace kv::test
