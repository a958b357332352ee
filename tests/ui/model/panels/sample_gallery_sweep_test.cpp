// Every candidate the gallery offers from the sample catalogue: its preview shows the pictures of the element
// a double click places from it, a row named after a colour shows that colour's picture in both, and no
// front of the placed element is drawn without its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/sample_rows_kit.h"

namespace kv::test {
namespace {

std::string Liste(const Bilder& bilder) {
    std::string text;
    for (const std::string& name : bilder) text += name + " ";
    return text;
}

std::string Klein(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The colour an article number ends in, and the word its pictures carry ("graphit.bmp", "graphit_sk.bmp").
struct FarbName {
    std::string_view endung, wort;
};
constexpr FarbName kFarbNamen[] = {{"-WS", "weiss"},    {"-GR", "graphit"},    {"-SO", "sonoma"},
                                   {"-ST", "sterling"}, {"-SG", "seidengrau"}, {"-RI", "riviera"},
                                   {"-SR", "sanremo"},  {"-AR", "artisan"}};

// Where the gallery shows other than the room, as the builders are specified: the Palvo guide rail, whose
// preview goes to the general preview that builds nothing for its type, and the end panel PW-51-97, whose
// preview builds its body at preview sizes of its own. And two rows whose pieces do not wear the colour
// of their name: the Fennor hinged wardrobe 100-2T-WS, whose body builds no doors (the series' doors are
// never the body builder's), and the bed bench D620-140-WS, which its builder covers in its second colour.
// And the shelf corner's own side Z3W-51-EC-WS (type 51, version 5, the row the corner becomes), which the
// gallery lists with the shelf sides: its preview is a side selection with the placeholder picture, but
// placed alone it is a side of a width (its row's 112) that no side kind has, which shows no picture
// between. And the shelf corner Z3W-54-WS, whose preview is the corner selection with the placeholder
// picture, while the corner placed carries its corner shelf, which it draws in place of the picture.
constexpr std::string_view kVorschauAnders[] = {"PW-51-97", "PS-55", "Z3S-55", "Z3W-51-EC-WS", "Z3W-54-WS"};
constexpr std::string_view kFarbeAnders[] = {"100-2T-WS", "D620-140-WS"};
// Rows whose fronts (doors, drawer fronts, panels) draw no picture as the builders are specified: the
// hinged wardrobe Q100-WS, whose series takes a door picture only for its cabinet types 7, 15, 17 and 114;
// the head boards of the Olvena and Tolva2 comfort beds OL206-160-WS, OL207-159-WS and TV306-156-WS, whose
// picture table nothing fills; the Olvena chest OL120-SK6-SR, whose decor leaves its narrow fronts bare and
// takes the Sanremo block pictures on first use (which the test's tables do not name). And M100-2D-LE,
// whose strips front (178) in Riviera has no picture in the picture set.
constexpr std::string_view kFrontOhneBild[] = {"Q100-WS",      "OL206-160-WS", "OL207-159-WS",
                                               "TV306-156-WS", "OL120-SK6-SR", "M100-2D-LE"};

// Tesk3 rows whose placed element draws faces without a picture for a cause other than their colours:
// M100-2D-LE, whose strips front (178) in Riviera has no picture in the picture set (as above), and
// 600-2S-RI, whose Zenta6 sliding doors lay three 16-mm strips across each door in the trim picture of
// Riviera, which the start-up list does not fill (its nine trim entries have no Riviera picture). The
// doors' fields themselves draw their pictures (the mirror inlays "spiegel_frame.bmp"), as the front
// check above asserts.
constexpr std::string_view kTesk3OhneBild[] = {"M100-2D-LE", "600-2S-RI"};

template <std::size_t N>
bool In(const std::string_view (&liste)[N], const std::string& artikel) {
    return std::find(std::begin(liste), std::end(liste), artikel) != std::end(liste);
}

// An exception list and the rows of it that still show their exception: a row mended later fails the
// sweep until it is taken off its list and goes through the checks the list spared it.
class Ausnahme {
public:
    Ausnahme(const char* name, std::span<const std::string_view> liste) : name_(name), liste_(liste) {}
    // Whether the row is listed; a listed row that shows its exception is noted.
    bool Gilt(const std::string& artikel, bool zeigt) {
        if (std::find(liste_.begin(), liste_.end(), artikel) == liste_.end()) return false;
        if (zeigt) gezeigt_.insert(artikel);
        return true;
    }
    // Every row of the list showed its exception.
    void ExpectGezeigt() const {
        for (const std::string_view artikel : liste_)
            EXPECT_TRUE(gezeigt_.contains(std::string(artikel)))
                << artikel << " is listed in " << name_ << " but shows no such exception";
    }

private:
    const char* name_;
    std::span<const std::string_view> liste_;
    std::set<std::string> gezeigt_;
};

bool Zeigt(const Bilder& bilder, std::string_view wort) {
    return std::any_of(bilder.begin(), bilder.end(),
                       [&](const std::string& name) { return Klein(name).find(wort) != std::string::npos; });
}

TEST_F(SampleRowsTest, EveryGalleryPreviewShowsThePicturesOfThePlacedElement) {
    int verglichen = 0, teile = 0, kommoden = 0, fronten = 0, tesk3 = 0, fennor225 = 0;
    Ausnahme vorschauAnders("kVorschauAnders", kVorschauAnders), farbeAnders("kFarbeAnders", kFarbeAnders);
    Ausnahme frontOhneBild("kFrontOhneBild", kFrontOhneBild), tesk3OhneBild("kTesk3OhneBild", kTesk3OhneBild);
    for (const SampleKandidat& k : Kandidaten()) {
        SCOPED_TRACE(k.Name());
        const Bilder vorschau = Vorschau(k);
        std::vector<std::string> gezeigt;
        const Bilder platziert = Platziert(k, gezeigt);
        if (platziert.empty()) {
            // A part of a marked element (a door, frame, head panel, handle, a piece of the Palvo line ...)
            // that needs its element first: it is checked with the element it belongs to, not alone.
            ++teile;
            continue;
        }
        ++verglichen;
        if (!vorschauAnders.Gilt(k.artikel, Liste(vorschau) != Liste(platziert)))
            EXPECT_EQ(Liste(vorschau), Liste(platziert));
        // Every front of the placed element and of its doors and fronts shows a picture of the data folder.
        const std::vector<const TMeshData2*> meshes = PlatzierteMeshes();
        const bool frontLuecke = std::any_of(meshes.begin(), meshes.end(),
                                             [](const TMeshData2* m) { return !FrontLueckenOf(*m).empty(); });
        if (!frontOhneBild.Gilt(k.artikel, frontLuecke))
            for (const TMeshData2* mesh : meshes) {
                ++fronten;
                EXPECT_EQ(Liste(FrontLueckenOf(*mesh)), "") << "fronts without their picture";
            }
        // Every face of a placed Tesk3 row draws a picture: its inner faces, back panel and shelves wear the
        // row's second colour, which colour 0 leaves without one.
        if (IstTesk3(k) && !tesk3OhneBild.Gilt(k.artikel, platziert.contains("none"))) {
            ++tesk3;
            EXPECT_FALSE(platziert.contains("none")) << "faces without a picture: " << Liste(platziert);
        }
        // A row excepted for its bare strips still draws every field (doors, panels, inlays) with a
        // picture, however its pieces are turned.
        if (IstTesk3(k) && !In(kFrontOhneBild, k.artikel))
            for (const TMeshData2* mesh : meshes)
                for (const std::string& feld : BlankeFelderOf(*mesh)) ADD_FAILURE() << "bare field " << feld;
        // The 225 carcass with a door pattern gets a door of its own width class (sub-kind 25) at both
        // door places.
        if (k.artikel == "FK-225-303-WS" && k.optionen.Muster != 0) {
            ++fennor225;
            const std::vector<std::string> tueren = PlatzierteTeile();
            EXPECT_EQ(std::count_if(tueren.begin(), tueren.end(),
                                    [](const std::string& a) { return a.starts_with("FT-225-"); }),
                      2);
        }
        for (const FarbName& farbe : kFarbNamen) {
            if (!k.artikel.ends_with(farbe.endung)) continue;
            // A chest shows its colour on its drawer fronts and doors, not only on its carcass.
            const bool kommode = IstKommode(k);
            const std::string front = kommode ? Klein(FrontBildOf(*PlatziertesMesh())) : "";
            const bool traegt = Zeigt(vorschau, farbe.wort) && Zeigt(platziert, farbe.wort) &&
                                (!kommode || front.find(farbe.wort) != std::string::npos);
            if (farbeAnders.Gilt(k.artikel, !traegt)) continue;
            EXPECT_TRUE(Zeigt(vorschau, farbe.wort)) << "preview: " << Liste(vorschau);
            EXPECT_TRUE(Zeigt(platziert, farbe.wort)) << "placed: " << Liste(platziert);
            if (kommode) {
                ++kommoden;
                EXPECT_NE(front.find(farbe.wort), std::string::npos) << "front: " << front;
            }
        }
    }
    EXPECT_GT(verglichen, 500);
    EXPECT_LT(teile, verglichen);
    EXPECT_GT(kommoden, 20);
    EXPECT_GT(fronten, verglichen);
    EXPECT_GT(tesk3, 60);
    EXPECT_GT(fennor225, 0);
    // Each listed row still shows what it is excepted for.
    vorschauAnders.ExpectGezeigt();
    farbeAnders.ExpectGezeigt();
    frontOhneBild.ExpectGezeigt();
    tesk3OhneBild.ExpectGezeigt();
}

}  // namespace
}  // namespace kv::test
