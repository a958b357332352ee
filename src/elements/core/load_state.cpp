// The plan loader's elements-changed flag.
#include "elements/core/load_state.h"

#include "catalogue/search/find_article_index.h"

namespace kv {

// Keeps one sticky flag across a plan load: a note can raise it but not lower it, so a later exact
// find cannot hide an earlier replacement.
bool ElementsChangedOnLoad = false;

void ElementsChangedOnLoadReset() {
    ElementsChangedOnLoad = false;
}

void ElementsChangedOnLoadNote(std::uint8_t findStatus) {
    if (findStatus == kArticleFoundNear || findStatus == kArticleFoundDefault) ElementsChangedOnLoad = true;
}

}  // namespace kv
