// The plan loader's elements-changed flag: raised by replaced articles only, cleared by its reset.
#include "elements/core/load_state.h"

#include <gtest/gtest.h>

#include "catalogue/search/find_article_index.h"

namespace kv {
namespace {

TEST(ElementsChangedOnLoad, ReplacedArticlesRaiseItAndOnlyTheResetClearsIt) {
    ElementsChangedOnLoadReset();
    ElementsChangedOnLoadNote(kArticleFoundExact);
    ElementsChangedOnLoadNote(kArticleFoundNone);
    EXPECT_FALSE(ElementsChangedOnLoad);

    for (const std::uint8_t status : {kArticleFoundNear, kArticleFoundDefault}) {
        ElementsChangedOnLoadReset();
        ElementsChangedOnLoadNote(status);
        EXPECT_TRUE(ElementsChangedOnLoad) << int(status);
        ElementsChangedOnLoadNote(kArticleFoundExact);  // a later exact find keeps it
        EXPECT_TRUE(ElementsChangedOnLoad) << int(status);
    }
    ElementsChangedOnLoadReset();
    EXPECT_FALSE(ElementsChangedOnLoad);
}

}  // namespace
}  // namespace kv
