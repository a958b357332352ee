// Building the article list of the current plan slot in its fixed order of steps.
#include "output/article_list_build.h"

#include <vector>

#include "base/runtime_error.h"
#include "elements/articles/article_list_steps.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "output/article_pricing.h"
#include "output/article_sets.h"

namespace kv {
namespace {

// The element at a position of a chain of the current slot; a position that holds none is a range
// error, as for any reference that names no element.
TMorvelElement& ChainElement(std::int32_t kette, std::int32_t pos) {
    TElement ref;
    ElementSet(ref, Kojen.Aktuell, kette, pos, 0, 0);
    TMorvelElement* element = GetElementObject(ref);
    if (element == nullptr) throw ERangeError();
    return *element;
}

bool ElementHasError(const TMorvelElement& element) {
    const TElement& own = element.ownPosition;
    return ChainErrorRaummasse(Kojen.Koje[own.Koje].Ketten[own.Kette].Fehler) || MarkedListContains(own);
}

// The list prices every piece as the row its special-request check picks for it (a door by its height, an
// end panel by its bevel, a shelf side and a shelf combination as the first row of their kind); the pieces
// keep the rows they stand as, so that opening the list leaves the plan as the chain check left it.
class ListenZeilen {
public:
    explicit ListenZeilen(TKoje& koje) {
        for (TKette& kette : koje.Ketten)
            if (kette.used)
                for (std::int32_t p = 1; p <= kette.ElementCount; ++p)
                    if (TMorvelElement* e = kette.Elements[p].get()) zeilen_.push_back({e, e->indexID});
    }
    ListenZeilen(const ListenZeilen&) = delete;
    ListenZeilen& operator=(const ListenZeilen&) = delete;
    ~ListenZeilen() {
        for (const Zeile& z : zeilen_) z.element->indexID = z.indexID;
    }

private:
    struct Zeile {
        TMorvelElement* element;
        std::int32_t indexID;
    };
    std::vector<Zeile> zeilen_;
};

}  // namespace

bool KojeFillArticleList(TArticleList& list, TArticleList_FlagSet flag) {
    ArticleListClear(list);
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    const ListenZeilen zeilen(koje);
    // Every special request is settled before the first line is collected.
    for (std::int32_t k = 1; k <= 50; ++k) {
        const TKette& kette = koje.Ketten[k];
        if (!kette.used) continue;
        for (std::int32_t p = 1; p <= kette.ElementCount; ++p) ChainElement(k, p).SonderAnfSupervision();
    }
    for (std::int32_t k = 1; k <= 50; ++k) {
        const TKette& kette = koje.Ketten[k];
        if (!kette.used) continue;
        const std::int32_t first = list.count + 1;
        for (std::int32_t p = 1; p <= kette.ElementCount; ++p) {
            TMorvelElement& element = ChainElement(k, p);
            element.FillArticleList(list, flag, ElementHasError(element), 1);
        }
        ArticleListSortAmbrix(list, first, list.count, kette.Modellreihe);
    }
    ArticleListKranzLampen(list, flag);
    SetManagerRun(list);
    ArticleListAnzahlPrefix(list);
    ArticleListPrice(list);
    return list.count > 0;
}

}  // namespace kv
