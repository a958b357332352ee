// The word wrapper on the recording canvas, whose characters are each 10 wide.
#include "output/textfeld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_canvas.h"

namespace kv {
namespace {

std::vector<std::string> Zeilen(const std::string& text, std::int32_t breite) {
    test::RecordingCanvas canvas;
    TTextfeld feld;
    feld.Text = text;
    std::vector<std::string> zeilen;
    TextfeldReset(feld);
    while (!TextfeldEnde(feld) && zeilen.size() < 100)
        zeilen.push_back(TextfeldNextLine(feld, canvas, breite));
    return zeilen;
}

using Lines = std::vector<std::string>;

TEST(Textfeld, WrapsWordsToTheWidthWithTheTrailingBlankCounted) {
    struct Fall {
        const char* text;
        std::int32_t breite;
        Lines zeilen;
    };
    for (const Fall& f : {
             Fall{"a b c", 50, {"a b ", "c "}},                        // "a b c " would be 60
             Fall{"a b c", 60, {"a b c "}},                            // exactly the width fits
             Fall{"Kleiderschrank x", 30, {"Kleiderschrank ", "x "}},  // too wide alone: a line by itself
             Fall{"ab\r\n\r\ncd", 500, {"ab ", "cd "}},                // a run of breaks ends the line once
             Fall{"", 50, {}},                                         // nothing to write
             Fall{" ", 50, {" "}},                                     // one blank: one line
             Fall{"a  b", 500, {"a  b "}},                             // blanks between words are kept
             Fall{"a b\r\n c", 500, {"a b ", "c "}},                   // a line's first blank is dropped
             Fall{"Größe Maß", 80, {"Größe ", "Maß "}},                // characters, not bytes, are measured
         }) {
        EXPECT_EQ(Zeilen(f.text, f.breite), f.zeilen) << '"' << f.text << "\" to " << f.breite;
    }
}

TEST(Textfeld, ResetStartsAgainAndEveryCallMovesOn) {
    test::RecordingCanvas canvas;
    TTextfeld feld;
    feld.Text = "eins zwei";
    TextfeldReset(feld);
    EXPECT_FALSE(TextfeldEnde(feld));
    EXPECT_EQ(TextfeldNextLine(feld, canvas, 0), "eins ");  // a width of 0 still takes a word
    EXPECT_EQ(feld.Position, 5);
    EXPECT_EQ(TextfeldNextLine(feld, canvas, 0), "zwei ");
    EXPECT_TRUE(TextfeldEnde(feld));
    TextfeldReset(feld);
    EXPECT_EQ(feld.Position, 1);
    EXPECT_EQ(TextfeldNextLine(feld, canvas, 1000), "eins zwei ");
}

}  // namespace
}  // namespace kv
