// Building the article list of the current plan slot: every element's lines, the cornices' lines, the
// sets, the quantity prefixes and the prices.
#pragma once

#include "elements/core/article_list.h"

namespace kv {

// Empties the list, then fills, sorts, merges and prices it for the current plan slot: the
// special-manufacture check of every element, the element lines chain by chain (flagged for a chain
// whose sizes do not fit the room and for marked elements), the cornice lines of all chains after
// them, the sets, the quantity prefixes and the prices. True when the list holds a line. An element
// reference that resolves to no object raises ERangeError; pricing raises what ArticleListPrice does.
bool KojeFillArticleList(TArticleList& list, TArticleList_FlagSet flag);

}  // namespace kv
