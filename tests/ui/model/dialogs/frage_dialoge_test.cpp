// The number entry's and the decision dialog's rules: the answers of each way of closing and the texts of
// each question in the six languages.
#include "ui/model/dialogs/frage_dialoge.h"

#include <gtest/gtest.h>

#include "support/options_scope.h"

namespace kv {
namespace {

// OK answers a number whatever the text holds, while the two other closes answer no number even
// for good text, so a caller can tell a refused entry from an entered 0.
TEST(EdNumber, OkReadsTheLeadingNumberAndEveryOtherCloseAnswersNoNumber) {
    // Reading skips leading blanks, takes a sign and stops at the first character that is no
    // digit, so "12a" gives 12. Text without any digit counts as 0 and not as a missing number.
    const std::pair<const char*, std::int32_t> ok[] = {{"250", 250}, {"12a", 12}, {"", 0}, {" -7", -7}};
    for (const auto& [text, zahl] : ok)
        EXPECT_EQ(EdNumberAntwort(TEdNumberSchluss::OK, text), std::optional<std::int32_t>(zahl)) << text;
    // The text is a valid number on purpose: it shows that the way of closing decides here and the
    // text is not looked at.
    EXPECT_EQ(EdNumberAntwort(TEdNumberSchluss::Cancel, "250"), std::nullopt);
    EXPECT_EQ(EdNumberAntwort(TEdNumberSchluss::Rahmen, "250"), std::nullopt);
}

TEST(EdNumber, TheCancelCaptionFollowsTheLanguage) {
    const std::pair<TLanguage, const char*> cases[] = {
        {TLanguage::Deutsch, "Abbrechen"},    {TLanguage::English, "Cancel"},
        {TLanguage::Nederlands, "Annuleren"}, {TLanguage::France, "Annuler"},
        {TLanguage::Kroatisch, "Prekini"},    {TLanguage::Ungarisch, "Félbeszakítani"}};
    for (const auto& [language, caption] : cases) {
        // Built anew in each pass, so the caption is asked for while exactly this language is set.
        const test::OptionsScope options(language);
        EXPECT_EQ(EdNumberCancelCaption(), caption);
    }
}

TEST(Entscheidung, CaptionsAndQuestionsOfTheThreeTypes) {
    using enum TEntscheidungsTyp;
    {
        const test::OptionsScope options(TLanguage::Deutsch);
        // The variables are named after the type values: null is type 0, eins type 1 and zwei type
        // 2.
        const auto null = EntscheidungsTexte(TETZentaKranzNichtMoeglich);
        const auto eins = EntscheidungsTexte(TETZentaKranzNichtMoeglich2);
        const auto zwei = EntscheidungsTexte(TETKranzblendeFuerSchrankwand);
        // This has to stop the test on failure, because the lines below dereference all three
        // optionals.
        ASSERT_TRUE(null && eins && zwei);
        EXPECT_EQ(null->caption, "Unzulässige Konstruktion");
        EXPECT_EQ(eins->caption, "Unzulässige Konstruktion");
        // An empty caption is a valid answer for type 2 and differs from the missing texts
        // expected for an unknown type at the end.
        EXPECT_EQ(zwei->caption, "");
        EXPECT_NE(null->frage, eins->frage) << "type 1 has its own German question";
        EXPECT_EQ(null->links, "Auswahl rückgängig machen");
        EXPECT_EQ(null->rechts, "Planung ohne Oberkranz");
        EXPECT_EQ(zwei->links, "Ja");
        EXPECT_EQ(zwei->rechts, "Nein, Aktion abbrechen");
    }
    // Outside German, types 0 and 1 ask the same question, and type 2 has no caption in any of
    // these languages either.
    for (const TLanguage language : {TLanguage::English, TLanguage::Nederlands, TLanguage::France,
                                     TLanguage::Kroatisch, TLanguage::Ungarisch}) {
        const test::OptionsScope options(language);
        EXPECT_EQ(EntscheidungsTexte(TETZentaKranzNichtMoeglich)->frage,
                  EntscheidungsTexte(TETZentaKranzNichtMoeglich2)->frage);
        EXPECT_EQ(EntscheidungsTexte(TETKranzblendeFuerSchrankwand)->caption, "");
    }
    // Dutch has "Ja" on the left button as German does, but its caption for type 0 is expected in
    // English.
    const test::OptionsScope dutch(TLanguage::Nederlands);
    EXPECT_EQ(EntscheidungsTexte(TETKranzblendeFuerSchrankwand)->links, "Ja");
    EXPECT_EQ(EntscheidungsTexte(TETZentaKranzNichtMoeglich)->caption, "Construction forbidden");
    // The value 3 is none of the three types used above and must give no texts at all, not those
    // of a default type.
    EXPECT_EQ(EntscheidungsTexte(static_cast<TEntscheidungsTyp>(3)), std::nullopt);
}

}  // namespace
}  // namespace kv
