// Which accessories of the master table fit a Tolva2 article.
#include "elements/general/tolva2_zub_fit.h"

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "support/catalogue_fixture.h"

namespace kv::test {
namespace {

// Articles 1..5 and accessories 1..8 of series 6 (accessory 8 of series 19).
constexpr const char* kKatalog = R"(
tolva2 Modellnummer="B100" Artikelnummer="709P1234" Modellreihe=6 Artikelname=10
tolva2 Modellnummer="B200" Artikelnummer="7090123" Modellreihe=6 Artikelname=4
tolva2 Modellnummer="B300" Artikelnummer="709" Modellreihe=6 Artikelname=3
tolva2 Modellnummer="B400" Artikelnummer="710P" Modellreihe=6 Artikelname=9
tolva2 Modellnummer="B500" Artikelnummer="701" Modellreihe=6 Artikelname=8
zub Modellnummer="Z1" Modellreihe=6 Zubehoername=129
zub Modellnummer="Z2" Modellreihe=6 Zubehoername=130
zub Modellnummer="B200" Modellreihe=6 Zubehoername=133
zub Modellnummer="b200" Modellreihe=6 Zubehoername=133
zub Modellnummer="B400" Modellreihe=6 Zubehoername=169
zub Modellnummer="Z6" Modellreihe=6 Zubehoername=132
zub Modellnummer="Z7" Modellreihe=6 Zubehoername=134
zub Modellnummer="Z8" Modellreihe=19 Zubehoername=129
)";

// Article and accessory are row numbers counted from 1 in their own tables, so they follow the
// order of the lines in kKatalog. Inserting a line there shifts the cases below.
struct FitCase {
    int artikel;
    int zubehoer;
    bool passt;
    const char* why;
};

TEST(Tolva2ZubFitTest, AccessoryClassesFitByKindModelAndArticleNumber) {
    CatalogueScope catalogue;
    catalogue.Publish(kKatalog, RowOrder::AsGiven);
    // The class is the accessory's Zubehoername. Cases come in near pairs: accessories 1 and 8
    // share class 129 and differ in series, so article 1 takes the first and refuses the other.
    // For class 130, 709P1234 matches, 7090123 fails at its fourth character and 709 ends before
    // it.
    const FitCase cases[] = {
        {1, 1, true, "class 129 fits kind 10"},
        {1, 8, false, "class 129 of another series never fits"},
        {2, 1, false, "class 129 not kind 4"},
        {1, 2, true, "class 130: number begins with 709P"},
        {2, 2, false, "class 130: 7090 is not 709P"},
        {3, 2, false, "class 130: a number of three characters never matches"},
        {4, 2, false, "class 130: 710P"},
        {2, 3, true, "class 133: kind 4, same model"},
        {2, 4, false, "class 133: model texts compare case-sensitively"},
        {3, 3, false, "class 133: kind 3 never"},
        {4, 5, true, "class 169: kind 9, same model"},
        {2, 5, false, "class 169: kind 4"},
        {5, 6, true, "class 132: kind 8"},
        {1, 7, false, "class 134 never fits"},
    };
    // The reason text is printed on failure, as the row numbers alone say little.
    for (const FitCase& c : cases) EXPECT_EQ(ZubehoerPasstZuArtikel(c.artikel, c.zubehoer), c.passt) << c.why;
}

TEST(Tolva2ZubFitTest, ARowOutsideItsTableIsARangeError) {
    CatalogueScope catalogue;
    catalogue.Publish(kKatalog, RowOrder::AsGiven);
    // The catalogue has five articles, so 6 is the first row past the end. The accessory is valid,
    // which leaves the article as the cause.
    EXPECT_THROW(ZubehoerPasstZuArtikel(6, 1), ERangeError);
    // Rows start at 1, so 0 is refused rather than read as no accessory.
    EXPECT_THROW(ZubehoerPasstZuArtikel(1, 0), ERangeError);
}

}  // namespace
}  // namespace kv::test
