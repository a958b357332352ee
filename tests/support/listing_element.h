// A test element that writes given article lines: the list builder's tests state what each element
// contributes and see the flags, the order and the special-manufacture checks it was called with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/article_list.h"
#include "support/test_element.h"

namespace kv::test {

class ListingElement : public TestElement {
public:
    ListingElement() : TestElement(Leicht{}) {}

    // Appends a copy of every line of `lines` with the error flag it is given; the quantity scales by
    // anzahl. Notes "fill <name>" in the log.
    void FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                         std::int32_t anzahl) override {
        flags.push_back(flag);
        if (log) log->push_back("fill " + name);
        if (raises) throw ERangeError();
        for (const TArticleListItem& given : lines) {
            TArticleListItem& line = ArticleListLine(list, ArticleListAdd(list));
            line = given;
            line.quantity = given.quantity * anzahl;
            line.error = haserror;
        }
    }
    bool SonderAnfSupervision() override {
        if (log) log->push_back("supervise " + name);
        return true;
    }

    std::string name;                     // how the log names the element
    std::vector<TArticleListItem> lines;  // what the element lists
    bool raises = false;                  // its fill raises ERangeError (a damaged element)
    std::vector<std::string>* log = nullptr;
    std::vector<TArticleList_FlagSet> flags;  // the flag set of every fill
};

// An article line with its numbers, quantity, unit price and factor index; the text is the article
// number.
inline TArticleListItem ArticleLine(std::string model, std::string article, std::int32_t quantity,
                                    std::int32_t unitPrice, TCalcFactorIndex cfi = CF_Tesk3C) {
    TArticleListItem line;
    line.modelNumber = std::move(model);
    line.articleNumber = std::move(article);
    line.text = line.articleNumber;
    line.quantity = quantity;
    line.unitPrice = unitPrice;
    line.calcFactorIndex = cfi;
    return line;
}

}  // namespace kv::test
