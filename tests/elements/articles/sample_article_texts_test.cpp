// The main lines of every article of the sample catalogue, as its element class writes them: each text
// joins only the pieces that are there.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/core/morvel_element.h"
#include "support/catalogue_fixture.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/plan_file_fixture.h"
#include "support/text_pieces.h"

namespace kv {
namespace {

// Has an element built for each sample catalogue row whose series belongs to the table being read
// and has an element class, then checks that no text it writes contains an empty piece. The test
// walks the four tables; Lines builds the element and fills the list, and ExpectWhole checks the
// texts and counts the element. Hooks, element classes and catalogue are members, so they exist
// before the constructor loads the sample lines.
class SampleArticleTexts : public ::testing::Test {
protected:
    SampleArticleTexts() { catalogue.Load(test::SampleCatalogueLines()); }

    // The lines an element of row `index` of its series' table writes; false when its series has no class.
    bool Lines(TModellReihe series, TArticleTable table, std::int32_t index, TArticleList& list) {
        // An index means something only in its own table, so a row whose series is kept in another
        // table is skipped instead of being read as the wrong article.
        if (ArticleTableOfSeries(series) != table) return false;
        const std::unique_ptr<TMorvelElement> element =
            NewElementOfKlasse(ElementKlasseOfSeries(series), TElement{1, 1, 1, 0, 0}, index, 0, 0);
        if (!element) return false;
        // The list is shared by all rows; without the clear, lines of earlier elements would be
        // checked again under this row's name.
        ArticleListClear(list);
        element->FillArticleList(list, {ALF_Print}, false, 1);
        return true;
    }
    void ExpectWhole(TArticleList& list, const std::string& row) {
        // Counts the element even if it wrote no lines.
        ++elements;
        for (std::int32_t n = 1; n <= list.count; ++n) {
            const TArticleListItem& line = list.lines[n];
            for (const std::string* text : {&line.text, &line.dimensionText, &line.extraText})
                EXPECT_EQ(test::EmptyPiece(*text), std::nullopt)
                    << row << " line " << n << ": \"" << *text << '"';
        }
    }

    test::HooksScope hooks;
    test::ElementClassesScope classes;
    test::CatalogueScope catalogue;
    int elements = 0;
};

TEST_F(SampleArticleTexts, EveryRowsLinesJoinOnlyThePiecesThatAreThere) {
    TArticleList list;
    for (std::int32_t i = 1; i <= Tesk3DataArray.Count(); ++i)
        if (Lines(static_cast<TModellReihe>(Tesk3DataArray[i].Modellreihe()), TArticleTable::Tesk3, i, list))
            ExpectWhole(list, std::string(Tesk3DataArray[i].Artikelnummer()));
    // These rows are all taken as TMROlvena, whereas the other three loops read the series from
    // the row.
    for (std::int32_t i = 1; i <= OlvenaDataArray.Count(); ++i)
        if (Lines(TMROlvena, TArticleTable::Olvena, i, list))
            ExpectWhole(list, std::string(OlvenaDataArray[i].Artikelnummer()));
    for (std::int32_t i = 1; i <= Tolva2DataArray.Count(); ++i)
        if (Lines(static_cast<TModellReihe>(Tolva2DataArray[i].Modellreihe()), TArticleTable::Tolva2, i,
                  list))
            ExpectWhole(list, std::string(Tolva2DataArray[i].Artikelnummer()));
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i)
        if (Lines(static_cast<TModellReihe>(DataElementArray[i].Modellreihe()), TArticleTable::General, i,
                  list))
            ExpectWhole(list, std::string(DataElementArray[i].Artikelnummer()));
    // Guards against a hollow pass: if Lines returned false for nearly all rows, no text check
    // would fail.
    EXPECT_GT(elements, 250);
}

}  // namespace
}  // namespace kv
