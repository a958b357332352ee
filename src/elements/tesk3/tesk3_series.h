// The series built on the Tesk3 article table that have a class of their own: they behave as the Tesk3
// element, and on load test their accessories against what the article still allows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/catalogue_rows.h"
#include "elements/tesk3/tesk3_element.h"

namespace kv {

// The Tesk3 element that drops or replaces, after a successful read, the accessories its article no
// longer allows (the Tesk3 element itself keeps them).
class TTesk3SerienElement : public TTesk3Element {
public:
    using TTesk3Element::TTesk3Element;
    bool load(TFile& f) override;
};

class TZenta1Element final : public TTesk3SerienElement {
public:
    using TTesk3SerienElement::TTesk3SerienElement;
};

class TZenta2Element final : public TTesk3SerienElement {
public:
    using TTesk3SerienElement::TTesk3SerienElement;
    // A wardrobe with a long handle lists its handle bars right after its main line.
    void FillAdditionalArticleListHauptarticle(TArticleList& list, TArticleList_FlagSet flag,
                                               bool haserror) override;
};

class TZenta3AZElement final : public TTesk3SerienElement {
public:
    using TTesk3SerienElement::TTesk3SerienElement;
};

class THolmbyElement final : public TTesk3SerienElement {
public:
    using TTesk3SerienElement::TTesk3SerienElement;
};

class TZenta5Element final : public TTesk3SerienElement {
public:
    using TTesk3SerienElement::TTesk3SerienElement;
};

// Its picture is the Tesk3 element's.
class TTESK4Element final : public TTesk3SerienElement {
public:
    using TTesk3SerienElement::TTesk3SerienElement;
};

// The handle bar a Zenta 2 wardrobe brings: the Tesk3 row (0 none) and how many.
struct TZenta2Griffleiste {
    std::int32_t index = 0;
    std::int32_t anzahl = 0;
};
// Handle 26 takes the series' first aluminium bar (type 58), 27 its first chrome bar (type 59); the
// door-count code gives the number.
TZenta2Griffleiste Zenta2Griffleiste(const TTesk3DataEntry& row);

// The creator of the factory table for a class of the Tesk3 table: the custom width is the user's width.
template <typename Element>
std::unique_ptr<TMorvelElement> CreateTesk3SeriesElement(const TElement& at, std::int32_t katalogIndex,
                                                         std::int32_t userBreite, std::int32_t) {
    return std::make_unique<Element>(katalogIndex, userBreite, at);
}

}  // namespace kv
