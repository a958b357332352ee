// meshtool rows of the beds, head panels, bed bench, plinth drawers and the small wall pieces, each built
// from a sample catalogue row made of the arguments, and of their part makers (pillow, swivel lamps).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "builders.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/lookups/texture_tables.h"
#include "meshbuild/beds/bett.h"
#include "meshbuild/beds/bett_teile.h"
#include "meshbuild/beds/kopfteil.h"
#include "meshbuild/wall/wandteile.h"

namespace meshtool {

// Copies both colour tables and the id behind each single texture before touching them, then gives
// a number to every id that is still zero, so a build meets non-zero ids without loaded textures.
// Ids that are already set stay as they are. The change is to global state and lasts as long as
// this object, so it has to be alive while a mesh is being built.
SampleTextures::SampleTextures() : saved_(std::make_unique<Saved>()) {
    saved_->colours = kv::ColourTextureTable;
    saved_->quer = kv::QuerTextur;
    for (const kv::SingleTexture& single : kv::SingleTextures()) saved_->singles.push_back(*single.id);
    // Counting starts at 1 because 0 is the value that marks an id as unset.
    std::uint16_t next = 1;
    auto fill = [&next](kv::TextureId& id) {
        if (!id) id = kv::TextureId(next);
        // The counter moves on even when an id was already set, so a slot's number depends on its
        // place alone and stays the same whatever was loaded before.
        ++next;
    };
    // Walking the tables in a fixed order gives each its own range: colours get 1 to 65, the
    // second table 66 to 130 and the single textures 131 onwards. An unset colour 26 becomes 27,
    // and the same colour in the second table becomes 92.
    for (std::size_t c = 0; c < 65; ++c) fill(kv::ColourTextureTable[c]);
    for (std::size_t c = 0; c < 65; ++c) fill(kv::QuerTextur[c]);
    for (const kv::SingleTexture& single : kv::SingleTextures()) fill(*single.id);
}

// Puts back the ids copied by the constructor, including the zeros, so the sample numbers do not
// leak into later work.
SampleTextures::~SampleTextures() {
    kv::ColourTextureTable = saved_->colours;
    kv::QuerTextur = saved_->quer;
    // The saved single ids carry no key and are matched by position, so this loop has to walk the
    // list in the same order as the constructor did.
    std::size_t i = 0;
    for (const kv::SingleTexture& single : kv::SingleTextures()) *single.id = saved_->singles.at(i++);
}

namespace {

using kv::TMeshData2;

// The row fields the arguments name, in the order the rows below list them from `first` on:
// type series width width2 height depth depth2 widthN heightN depthN model foot colourA colourB cover.
kv::TDataElementArrayEntry RowOf(const BuilderArgs& a, std::size_t first = 0) {
    // Each field is read by its distance from `first`, so the order of these calls, the field
    // names in KV_ROW_ARGS and kRowArgs have to change together. Fields not set here keep the
    // value of a default-constructed row.
    kv::TDataElementArrayEntry row;
    row.SetArtikelname(Byte(a, first));
    row.SetModellreihe(Byte(a, first + 1));
    row.SetBreite(Size(a, first + 2));
    row.SetBreite2(Size(a, first + 3));
    row.SetHoehe(Size(a, first + 4));
    row.SetTiefe(Size(a, first + 5));
    row.SetTiefe2(Size(a, first + 6));
    row.SetBreiteN(Size(a, first + 7));
    row.SetHoeheN(Size(a, first + 8));
    row.SetTiefeN(Size(a, first + 9));
    // The argument names differ from the row's field names from here on: model fills Beschreibung,
    // foot fills Sockel and cover fills Front.
    row.SetBeschreibung(Word(a, first + 10));
    row.SetSockel(Byte(a, first + 11));
    // colourA is the outer colour and colourB goes to Farbe, which is also the colour handed to
    // the accessories. With the BuildBett defaults 2 and 9, the accessories get 9.
    row.SetAussenfarbe(Byte(a, first + 12));
    row.SetFarbe(Byte(a, first + 13));
    row.SetFront(Word(a, first + 14));
    return row;
}
// Fields take the indexes 0 to 14, so this is also the index of the first argument a builder adds
// after the row, such as zub.
constexpr std::size_t kRowArgs = 15;

// The row arguments with the defaults of each family.
#define KV_ROW_ARGS(type, series, w, w2, h, d, d2, wn, hn, dn, model, foot, a, b, cover)                   \
    "type=" #type " series=" #series " width=" #w " width2=" #w2 " height=" #h " depth=" #d " depth2=" #d2 \
    " widthN=" #wn " heightN=" #hn " depthN=" #dn " model=" #model " foot=" #foot " colourA=" #a           \
    " colourB=" #b " cover=" #cover

using RowBuilder = void (*)(TMeshData2&, const kv::TDataElementArrayEntry&, kv::TBoundingbox&);

template <RowBuilder Builder>
void BuildRowOnly(TMeshData2& m, const BuilderArgs& a) {
    // Declared ahead of the build so that the sample ids are in place during it and are put back
    // when the function returns. The box is only needed for the call and is dropped.
    const SampleTextures textures;
    kv::TBoundingbox box;
    Builder(m, RowOf(a), box);
}

// A lamp of the beds, built as it comes (it takes no arguments).
template <void (*Make)(TMeshData2&)>
void BuildLampOnly(TMeshData2& m, const BuilderArgs&) {
    const SampleTextures textures;
    Make(m);
}

}  // namespace

// Turns each word, KIND or KIND:ARTICLE, into a master row and replaces the whole accessory table
// with these rows. The series, colour and three sizes are shared by all rows. The set refers to
// rows by number, so it only makes sense while this object keeps them in the table.
SampleZub::SampleZub(const std::string& text, std::uint8_t series, std::uint8_t colour, std::uint16_t breiteN,
                     std::int16_t hoeheN, std::int16_t tiefeN)
    : saved_(kv::DataZubArray.CopyRows()) {
    std::vector<kv::TDataZubArrayEntry> rows;
    for (const std::string& word : ZubEntries(text)) {
        const std::size_t colon = word.find(':');
        kv::TDataZubArrayEntry zub;
        zub.SetModellnummer("Z" + std::to_string(rows.size() + 1));
        // Without a colon the article number stays unset, and the substr below takes the whole
        // word as the kind. For 66:96L9 the kind is 66 and the article is 96L9.
        if (colon != std::string::npos) zub.SetArtikelnummer(word.substr(colon + 1));
        zub.SetModellreihe(series);
        // The kind passes through InRange with the limits 0 to 255 before the cast, since a bare
        // cast would turn 300 into 44. Wrapping it in a one-entry BuilderArgs lets the same check
        // serve a piece of an argument.
        zub.SetZubehoername(static_cast<std::uint8_t>(
            InRange(BuilderArgs({"zub"}, {word.substr(0, colon)}), 0, 0, 255, "an accessory kind (0..255)")));
        zub.SetFarbe(colour);
        zub.SetBreiteN(breiteN);
        zub.SetHoeheN(hoeheN);
        zub.SetTiefeN(tiefeN);
        rows.push_back(zub);
        // Row numbers count from 1, so the size after push_back is the number of the row just
        // added and agrees with its Z number.
        set_.AddZub(static_cast<std::int32_t>(rows.size()), 1, static_cast<kv::TModellReihe>(series));
    }
    // Kept as the last step: if a word is rejected earlier by an exception, the destructor will
    // not run, and the table still holds its own rows.
    kv::DataZubArray.Assign(std::move(rows));
}

SampleZub::~SampleZub() {
    kv::DataZubArray.Assign(std::move(saved_));
}

// Each entry pairs a name and an argument line with a function that reads the arguments by
// position, so reordering a line means changing the indexes too. Sample objects are locals
// declared before the build call and are undone in reverse order when the function returns.
std::vector<MeshBuilder> BedBuilders() {
    return {
        {"BuildBett", KV_ROW_ARGS(3, 29, 1600, 1600, 400, 2150, 2100, 140, 45, 200, 19, 7, 2, 9, 0) " zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             const kv::TDataElementArrayEntry row = RowOf(a);
             // The accessories take series and colour from the finished row, so the row has to be
             // built first.
             const SampleZub zub(a.Text(kRowArgs), row.Modellreihe(), row.Farbe());
             const SampleTextures textures;
             kv::TBoundingbox box;
             kv::BuildBett(m, row, zub.Set(), box);
         }},
        {"BuildStandardBett",
         KV_ROW_ARGS(38, 29, 1600, 0, 1000, 2100, 0, 160, 100, 210, 0, 0, 2, 28, 5) " zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             const kv::TDataElementArrayEntry row = RowOf(a);
             const SampleZub zub(a.Text(kRowArgs), row.Modellreihe(), row.Farbe());
             const SampleTextures textures;
             kv::TBoundingbox box;
             kv::BuildStandardBett(m, row, zub.Set(), box);
         }},
        {"BuildFutonbett",
         KV_ROW_ARGS(33, 29, 1400, 0, 800, 2100, 0, 140, 80, 210, 0, 0, 2, 9,
                     0) " modelText=A2810 article=800Z1",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Not const, unlike the other rows, because this bed also needs two texts that RowOf
             // does not fill: arguments 15 and 16, straight after the row block.
             kv::TDataElementArrayEntry row = RowOf(a);
             row.SetModellnummer(a.Text(kRowArgs));
             row.SetArtikelnummer(a.Text(kRowArgs + 1));
             const SampleTextures textures;
             kv::TBoundingbox box;
             kv::BuildFutonbett(m, row, box);
         }},
        // The lights by the article number after the kind: zub=66:96L9.
        {"BuildKopfteil", KV_ROW_ARGS(83, 29, 1600, 0, 1000, 50, 0, 160, 100, 5, 96, 0, 2, 9, 0) " zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             const kv::TDataElementArrayEntry row = RowOf(a);
             const SampleZub zub(a.Text(kRowArgs), row.Modellreihe(), row.Farbe());
             const SampleTextures textures;
             kv::TBoundingbox box;
             kv::BuildKopfteil(m, row, zub.Set(), box);
         }},
        {"BuildBettbank", KV_ROW_ARGS(71, 29, 1200, 1200, 450, 400, 0, 120, 45, 40, 0, 0, 2, 9, 0) " zub=169",
         [](TMeshData2& m, const BuilderArgs& a) {
             const kv::TDataElementArrayEntry row = RowOf(a);
             const SampleZub zub(a.Text(kRowArgs), row.Modellreihe(), row.Farbe());
             const SampleTextures textures;
             kv::TBoundingbox box;
             kv::BuildBettbank(m, row, zub.Set(), box);
         }},
        {"BuildSockelschubkaesten", KV_ROW_ARGS(125, 29, 1400, 1400, 200, 500, 0, 140, 20, 50, 0, 0, 2, 9, 0),
         BuildRowOnly<kv::BuildSockelschubkaesten>},
        {"BuildHaengespiegel", KV_ROW_ARGS(35, 29, 800, 0, 600, 30, 0, 58, 60, 3, 0, 0, 2, 9, 0),
         BuildRowOnly<kv::BuildHaengespiegel>},
        {"BuildWandbord", KV_ROW_ARGS(36, 29, 800, 0, 19, 250, 0, 80, 60, 25, 0, 0, 2, 9, 0),
         BuildRowOnly<kv::BuildWandbord>},
        {"BuildDistanzleiste", KV_ROW_ARGS(34, 29, 45, 0, 2000, 600, 0, 5, 200, 60, 0, 0, 2, 9, 0),
         BuildRowOnly<kv::BuildDistanzleiste>},
        {"BuildPaneel", KV_ROW_ARGS(46, 29, 500, 0, 1200, 16, 0, 50, 120, 2, 0, 0, 2, 9, 0),
         BuildRowOnly<kv::BuildPaneel>},
        {"BuildPassepartout", KV_ROW_ARGS(135, 29, 900, 0, 2000, 600, 0, 90, 200, 60, 96, 0, 2, 9, 0),
         BuildRowOnly<kv::BuildPassepartout>},
        {"BuildPassepartoutSeiten", KV_ROW_ARGS(138, 29, 45, 0, 2000, 600, 0, 5, 200, 60, 0, 0, 2, 9, 0),
         BuildRowOnly<kv::BuildPassepartoutSeiten>},
        {"BuildPlatzhalter", KV_ROW_ARGS(67, 29, 1000, 0, 2000, 600, 0, 100, 200, 60, 0, 0, 2, 9, 0),
         BuildRowOnly<kv::BuildPlatzhalter>},
        {"MakeKissen", "length=400 depth=600 height=80",
         [](TMeshData2& m, const BuilderArgs& a) {
             // There is no catalogue row here, so the three sizes are arguments 0 to 2, but the
             // texture ids still have to be filled for the build.
             const SampleTextures textures;
             kv::MakeKissen(m, a.Int(0), a.Int(1), a.Int(2));
         }},
        {"MakeLeseleuchte", "", BuildLampOnly<kv::MakeLeseleuchte>},
        {"MakeLEDLeuchte30", "", BuildLampOnly<kv::MakeLEDLeuchte30>},
        {"MakeLEDLeuchte100", "", BuildLampOnly<kv::MakeLEDLeuchte100>},
        {"MakeLEDLeuchte200", "", BuildLampOnly<kv::MakeLEDLeuchte200>},
    };
}

}  // namespace meshtool
