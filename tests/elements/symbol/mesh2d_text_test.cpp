// A plan symbol as canonical text and symbols stacked into an SVG picture.
#include "elements/symbol/mesh2d_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace kv {
namespace {

TEST(Mesh2DZahl, TwoDecimalsAtMostAndAPointWhateverTheLocale) {
    // The string returned by setlocale may be overwritten by the next call, so the name is copied
    // before the loop changes the locale; line-end restoring relies on that copy.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        if (!std::setlocale(LC_ALL, locale)) continue;  // the comma locale may not be installed
        SCOPED_TRACE(locale);
        EXPECT_EQ(Mesh2DZahl(2274.0f), "2274");
        EXPECT_EQ(Mesh2DZahl(452.25f), "452.25");
        EXPECT_EQ(Mesh2DZahl(1.5f), "1.5");
        // 400/7 is 57.142857, so this case shows rounding to two places, while 1.5 and 2274 show
        // that trailing zeros and a bare point are dropped.
        EXPECT_EQ(Mesh2DZahl(400.0f / 7.0f), "57.14");
        EXPECT_EQ(Mesh2DZahl(-960.75f), "-960.75");
        EXPECT_EQ(Mesh2DZahl(-0.0f), "0");
        // Rounding to two places would leave "-0.00" here; the sign has to go with the digits, so
        // the result equals that of a plain zero.
        EXPECT_EQ(Mesh2DZahl(-0.001f), "0");
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TMesh2D Sample() {
    TMesh2D mesh;
    Mesh2DRect(mesh, 30, 5);
    Mesh2DSetText(mesh.Texts[TTTArtiklennummer], "Art. <1> & \"2\"", 15, -20);
    Mesh2DSetText(mesh.Texts[TTTBreite2], "30", 15.5f, 0);
    return mesh;
}

TEST(Mesh2DText, ListsTheUsedQuadsArcsAndTextSlots) {
    TMesh2D mesh = Sample();
    // Sample fills Artiklennummer before Breite2, yet Breite2 comes first here: the listing
    // follows the slot order, not the order of setting. Quotes inside a text stay unescaped, and a
    // count of zero arcs leaves out the whole section.
    EXPECT_EQ(Mesh2DText(mesh),
              "quads 1\n"
              "  1 (0,0) (0,5) (30,5) (30,0)\n"
              "texts 2\n"
              "  Breite2 (15.5,0) \"30\"\n"
              "  Artiklennummer (15,-20) \"Art. <1> & \"2\"\"\n");
    mesh.ArcCount = 1;
    // Arcs are counted from 1, so a count of 1 means that index 1 is the one listed.
    mesh.Arcs[1].Arc.Fill({1, 2});
    mesh.Arcs[1].Line.Fill({3, 4});
    EXPECT_NE(Mesh2DText(mesh).find("arcs 1\n  1 (1,2) (1,2) (1,2) (1,2) line (3,4) (3,4)\n"),
              std::string::npos);
}

TEST(Mesh2DSvg, StacksTheSymbolsByHeightAndGapAndEscapesTexts) {
    Mesh2DSvg svg;
    svg.Add(Sample(), 420, 500);
    // The first symbol takes up 420 plus a gap of 500, so this one is shifted down by 920: its
    // corner at y 5 lands on 925 and its text at y -20 on 900.
    svg.Add(Sample(), 670, 500);
    const std::string doc = svg.Document();
    EXPECT_EQ(doc.rfind("<?xml", 0), 0u);
    EXPECT_NE(doc.find("<polygon points=\"0,0 0,5 30,5 30,0\"/>"), std::string::npos);
    EXPECT_NE(doc.find("<polygon points=\"0,920 0,925 30,925 30,920\"/>"), std::string::npos);
    EXPECT_NE(doc.find("<text x=\"15\" y=\"900\">Art. &lt;1&gt; &amp; &quot;2&quot;</text>"),
              std::string::npos);
    // The view box holds everything drawn, 200 around it: x 0..30, y -20..925.
    EXPECT_NE(doc.find("viewBox=\"-200 -220 430 1345\""), std::string::npos);
    EXPECT_NE(doc.find("</svg>\n"), std::string::npos);
}

TEST(Mesh2DSvg, AnEmptyPictureIsStillADocument) {
    const std::string doc = Mesh2DSvg().Document();
    EXPECT_NE(doc.find("viewBox=\"0 0 1 1\""), std::string::npos);
    EXPECT_EQ(doc.find("<polygon"), std::string::npos);
}

}  // namespace
}  // namespace kv
