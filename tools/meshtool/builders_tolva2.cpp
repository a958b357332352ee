// meshtool rows of the Tolva2 builders: the dispatcher and its preview, the drawer-front stack and the two
// door leaves.
#include <string>

#include "builders.h"
#include "catalogue/catalogue_tables.h"
#include "seriesmesh/tolva2/tolva2_kommoden.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// The row arguments 0..16: a 100-wide sonoma cupboard of series 6 on feet, two doors and handle 8.
#define KV_TOLVA2_ZEILE                                                                                      \
    "series=6 kind=10 widthN=100 heightN=80 depthN=42 lengthN=200 bodyN=100 colourA=11 colourB=9 colourC=2 " \
    "front=17 handle=8 style=0 doorLayout=2 plinth=1 drawerLayout=1 group=3"

// Reads arguments 0..16 by position and must stay in step with KV_TOLVA2_ZEILE. Some names differ
// between text and setter: lengthN fills Laenge, bodyN AufsatzOffset, style Beschreibung, and
// doorLayout and drawerLayout fill Code121 and Code123.
kv::TTolva2DataEntry Tolva2Zeile(const BuilderArgs& a) {
    kv::TTolva2DataEntry row;
    row.SetModellreihe(Byte(a, 0));
    row.SetArtikelname(Byte(a, 1));
    row.SetBreiteN(Size(a, 2));
    row.SetHoeheN(Size(a, 3));
    row.SetTiefeN(Size(a, 4));
    row.SetLaenge(Size(a, 5));
    // The cast makes the value an unsigned 16-bit number, range 0..65535; the default 100 passes
    // unchanged.
    row.SetAufsatzOffset(static_cast<std::uint16_t>(Size(a, 6)));
    row.SetAussenfarbe(Byte(a, 7));
    row.SetFarbe(Byte(a, 8));
    row.SetFarbe3(Byte(a, 9));
    row.SetFront(Word(a, 10));
    row.SetGriff(Byte(a, 11));
    row.SetBeschreibung(Byte(a, 12));
    row.SetCode121(Byte(a, 13));
    row.SetSockel(Byte(a, 14));
    row.SetCode123(Byte(a, 15));
    row.SetGruppe(Byte(a, 16));
    return row;
}
// Index of the first argument behind the row: open is 17, doors 18 and zub 19. It has to grow with
// the row text and Tolva2Zeile.
constexpr std::size_t kZeilenArgs = 17;

// The textures and handle of fronts and leaves from arguments first..first + 5.
kv::Tolva2FrontBilder Bilder(const BuilderArgs& a, std::size_t first) {
    // Takes six arguments from first on. The front stack starts at 4 and so uses 4..9, with
    // tallBottom at 10; the left leaf starts at 2 and uses 2..7, with rebate at 8.
    return {.aussenOben = a.Texture(first),
            .aussen = a.Texture(first + 1),
            .innen = a.Texture(first + 2),
            .koerper = a.Texture(first + 3),
            .griff = Byte(a, first + 4),
            .farbe = Byte(a, first + 5)};
}
// The names for the six arguments of Bilder, in its order. As a macro it joins with the string
// literals beside it, which a constant could not do.
#define KV_TOLVA2_BILDER "outerTop=1 outer=2 inner=3 body=4 handle=8 colour=9"

}  // namespace

// Works like BuildTesk3Article: check the accessories, open the build scope, then build the
// preview or the full mesh. On an unknown accessory it returns false with error set and no mesh
// builder has run.
bool BuildTolva2Article(TMeshData2& mesh, std::int32_t index, const ArticleOptions& options,
                        std::string& error) {
    const kv::TTolva2DataEntry row = kv::Tolva2DataArray[index];
    kv::CZubElement zub;
    for (const std::int32_t zubRow : options.zubRows) {
        // Must come first, as the AddZub call below reads this same row to find its series.
        if (!kv::DataZubArray.HasRow(zubRow)) {
            error = "no accessory row " + std::to_string(zubRow) + " in the accessory master table";
            return false;
        }
        // The series is taken from the accessory's own row, not from the article; the Tesk3
        // counterpart passes a fixed value here.
        zub.AddZub(zubRow, 1, static_cast<kv::TModellReihe>(kv::DataZubArray[zubRow].Modellreihe()));
    }
    const auto build = SampleBuildScope(options.open, options.doors);
    if (options.preview) {
        kv::BuildTolva2PreviewMesh(mesh, row);
        return true;
    }
    kv::TBoundingbox box;
    kv::BuildTolva2Mesh(mesh, row, box, &zub);
    return true;
}

std::vector<MeshBuilder> Tolva2Builders() {
    return {
        // zub: the accessory kinds of the element's list (129 TV board 100 x 40 x 45 cm, 131 and 132 swivel
        // lights, 133 roll-out box, 166..169, 175, 176 bench pads).
        {"BuildTolva2Mesh", KV_TOLVA2_ZEILE " open=0 doors=1 zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Kept in a local because the sample accessories on the next line need its series
             // before the mesh is built.
             const kv::TTolva2DataEntry row = Tolva2Zeile(a);
             // The last three numbers are the 100 x 40 x 45 size of the TV board. The object has
             // to outlive the build call, which gets a pointer to its set.
             const SampleZub zub(a.Text(kZeilenArgs + 2), row.Modellreihe(), 2, 100, 40, 45);
             const auto build = SampleBuildScope(a.Float(kZeilenArgs), a.Bool(kZeilenArgs + 1));
             kv::TBoundingbox box;
             kv::BuildTolva2Mesh(m, row, box, a.Text(kZeilenArgs + 2).empty() ? nullptr : &zub.Set());
         }},
        {"BuildTolva2PreviewMesh", KV_TOLVA2_ZEILE,
         [](TMeshData2& m, const BuilderArgs& a) {
             const auto build = SampleBuildScope(0.0f, true);
             kv::BuildTolva2PreviewMesh(m, Tolva2Zeile(a));
         }},
        {"MakeTolva2Fronten", "series=6 height=700 width=968 n=3 " KV_TOLVA2_BILDER " tallBottom=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The scope is set up for single parts too, with opening 0 and doors on, since these
             // rows have no arguments for it.
             const auto build = SampleBuildScope(0.0f, true);
             // The count is limited to 0..20 before it reaches the builder.
             kv::MakeTolva2Fronten(m, Byte(a, 0), Size(a, 1), Size(a, 2),
                                   InRange(a, 3, 0, 20, "a count (0..20)"), Bilder(a, 4), a.Bool(10));
         }},
        {"MakeTolva2TuerLinks", "height=733 width=484 " KV_TOLVA2_BILDER " rebate=1",
         [](TMeshData2& m, const BuilderArgs& a) {
             const auto build = SampleBuildScope(0.0f, true);
             // The default width 484 is half the 968 of the front stack, so a left and a right
             // leaf together cover the same front.
             kv::MakeTolva2TuerLinks(m, Size(a, 0), Size(a, 1), Bilder(a, 2), a.Bool(8));
         }},
        {"MakeTolva2TuerRechts", "height=733 width=484 " KV_TOLVA2_BILDER,
         [](TMeshData2& m, const BuilderArgs& a) {
             const auto build = SampleBuildScope(0.0f, true);
             // Has no rebate argument, so its list ends with the six values of Bilder at 2..7.
             kv::MakeTolva2TuerRechts(m, Size(a, 0), Size(a, 1), Bilder(a, 2));
         }},
    };
}

}  // namespace meshtool
