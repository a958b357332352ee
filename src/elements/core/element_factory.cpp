// The creation of element objects by series and catalogue row.
#include "elements/core/element_factory.h"

#include <utility>

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/plan_record.h"

namespace kv {

namespace {

// Being a function-local static, the table is built on first use, so a creator registered during
// another file's static initialisation finds it ready. Its slots start as empty functions, which
// stand for a class that nothing can be made of yet.
std::array<ElementCreator, kElementKlassenCount>& Creators() {
    static std::array<ElementCreator, kElementKlassenCount> creators;
    return creators;
}

template <typename Table>
TModellReihe ReiheDerZeile(const Table& table, std::int32_t index, TModellReihe sonst) {
    // The row check has to come first: an index the table does not hold answers `sonst` and is
    // never used to read a row.
    return table.HasRow(index) ? static_cast<TModellReihe>(table[index].Modellreihe()) : sonst;
}

// The series of row `index` of the table that holds the articles of the chain's series; the chain's own
// where that table keeps none per row, has no such row, or the row's series is kept elsewhere.
TModellReihe ZeilenReihe(TModellReihe kette, std::int32_t index) {
    const TArticleTable table = ArticleTableOfSeries(kette);
    TModellReihe zeile = kette;
    switch (table) {
        case TArticleTable::Tesk3:
            zeile = ReiheDerZeile(Tesk3DataArray, index, kette);
            break;
        case TArticleTable::Tolva2:
            zeile = ReiheDerZeile(Tolva2DataArray, index, kette);
            break;
        case TArticleTable::General:
            zeile = ReiheDerZeile(DataElementArray, index, kette);
            break;
        case TArticleTable::Olvena:
        case TArticleTable::None:
            break;
    }
    // `index` counts rows of `table` only. A row series kept in another table would choose a class
    // that belongs to other rows, so the chain's series is answered instead.
    return ArticleTableOfSeries(zeile) == table ? zeile : kette;
}

}  // namespace

ElementCreator RegisterElementCreator(TElementKlasse klasse, ElementCreator creator) {
    // The former creator is handed back, so a caller can put it in place again with a second call.
    return std::exchange(Creators()[static_cast<std::size_t>(klasse)], std::move(creator));
}

std::unique_ptr<TMorvelElement> NewElementOfKlasse(TElementKlasse klasse, const TElement& at,
                                                   std::int32_t katalogIndex, std::int32_t userBreite,
                                                   std::int32_t userHoehe) {
    const ElementCreator& create = Creators()[static_cast<std::size_t>(klasse)];
    // Calling an empty std::function would throw std::bad_function_call, so an empty slot answers
    // null here.
    if (!create) return nullptr;
    // A userHoehe of 2000 reaches an Ivetta creator as 2000 and a Tesk3 creator as 0.
    return create(at, katalogIndex, userBreite, KlasseTakesUserHoehe(klasse) ? userHoehe : 0);
}

std::unique_ptr<TMorvelElement> NewElementByIndex(const TElement& at, std::int32_t katalogIndex,
                                                  std::int32_t userBreite, std::int32_t userHoehe) {
    const TKette& kette = Kojen.Koje[at.Koje].Ketten[at.Kette];
    const TElementKlasse klasse =
        ElementKlasseInKette(kette.Modellreihe, ZeilenReihe(kette.Modellreihe, katalogIndex));
    return NewElementOfKlasse(klasse, at, katalogIndex, userBreite, userHoehe);
}

TMorvelElement* CreateElementByIndex(const TElement& at, std::int32_t katalogIndex, std::int32_t userBreite,
                                     std::int32_t userHoehe) {
    // The place is found before the element is made, so a missing parent ends the call before any
    // creator runs.
    std::unique_ptr<TMorvelElement>* place = nullptr;
    if (at.Sub == 0) {
        place = &Kojen.Koje[at.Koje].Ketten[at.Kette].Elements[at.Pos];
    } else {
        std::int32_t n = 0;
        // ElementHolder also writes `n`: for 1/2/3/4/0 it gives the holder 1/2/3/0/0 and n = 4.
        TMorvelElement* parent = GetElementObject(ElementHolder(at, n));
        if (!parent) return nullptr;
        place = &parent->SubElements[n];
    }
    std::unique_ptr<TMorvelElement> element = NewElementByIndex(at, katalogIndex, userBreite, userHoehe);
    if (!element) return nullptr;
    // The reference is set before the move, which leaves `element` null. Storing then destroys
    // whatever stood at the place; on the null returns above, the former element stays.
    element->ownPosition = at;
    *place = std::move(element);
    return place->get();
}

}  // namespace kv
