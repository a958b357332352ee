// meshtool rows of the Tesk3 article builders: the dispatcher and its preview, the wardrobe compartment,
// the drawer block, drawer body and accessory, the lamp fittings and the overbed tower; one row a builder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "builders.h"
#include "catalogue/catalogue_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "seriesmesh/tesk3/interior/tesk3_beleuchtung.h"
#include "seriesmesh/tesk3/interior/tesk3_schubkaesten.h"
#include "seriesmesh/tesk3/tesk3_betten.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "seriesmesh/tesk3/tesk3_regale.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_eckschraenke.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// For the run of one row: the Tesk3 accessory table holds one row per entry of a "zub" argument
// ("30,20,95:0:27": name code, then description and colour), and the list names each once; the table is
// put back afterwards.
class SampleTesk3Zub {
public:
    // Swaps the shared table for the sample rows, then lists those rows by number. The present
    // rows are copied into saved_ before this body runs, so the destructor has them to put back.
    // The text "30,20,95:0:27" leaves three rows in the table and the entries 1, 2 and 3 in the
    // list.
    explicit SampleTesk3Zub(const std::string& text) : saved_(kv::Tesk3ZubehoerArray.CopyRows()) {
        std::vector<kv::TTesk3Zubehoer> rows;
        for (const std::string& entry : ZubEntries(text)) {
            const BuilderArgs teile = Teile(entry);
            kv::TTesk3Zubehoer row;
            row.SetZubehoername(Byte(teile, 0));
            // An empty part leaves the field at the row's own default instead of being parsed as a
            // number: "95::27" sets the name code and the colour but not the description.
            if (teile.Text(1) != "") row.SetBeschreibung(Byte(teile, 1));
            if (teile.Text(2) != "") row.SetFarbe(Byte(teile, 2));
            rows.push_back(row);
        }
        // AddZub gets row numbers, not rows, so the rows have to be in the table before the list
        // is filled and analysed.
        kv::Tesk3ZubehoerArray.Assign(rows);
        // Table rows are counted from 1, so rows[0] is listed as row 1; starting at 0 would shift
        // the whole list by one.
        for (std::int32_t i = 1; i <= static_cast<std::int32_t>(rows.size()); ++i)
            list.AddZub(i, 1, kv::TMRNix);
        // Runs once, after the last AddZub, so that it works on the complete list.
        list.Analyse();
    }
    // The rows go back when the object leaves its scope, also if a builder throws. The object must
    // therefore stay alive until the build call has returned.
    ~SampleTesk3Zub() { kv::Tesk3ZubehoerArray.Assign(std::move(saved_)); }
    // A copy would own a second set of saved rows and assign them to the table at its own end,
    // possibly in the middle of another run.
    SampleTesk3Zub(const SampleTesk3Zub&) = delete;
    SampleTesk3Zub& operator=(const SampleTesk3Zub&) = delete;

    // Builders receive this by pointer or reference, so it is valid only as long as the object
    // around it. Its entries are row numbers of the sample table and would point at other rows
    // once the old ones are back.
    kv::CZubehoerTesk3 list;

private:
    // "30:0:27" as three arguments, empty where left out.
    static BuilderArgs Teile(const std::string& entry) {
        // Cuts the entry at its colons. For "30:0:27" the first colon is at 2, giving "30" and
        // from = 3; the next is at 4, giving "0" and from = 5; then no colon is left and the rest,
        // "27", ends the loop.
        std::vector<std::string> texts;
        std::string::size_type from = 0;
        for (;;) {
            const std::string::size_type colon = entry.find(':', from);
            // from is at most entry.size(), where substr still returns an empty string: "30:"
            // yields "30" and "" without an exception.
            texts.push_back(
                entry.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
            if (colon == std::string::npos) break;
            from = colon + 1;
        }
        // Brings the list to the three names below: "30" is filled up with two empty texts, and a
        // fourth part would be dropped.
        texts.resize(3);
        return BuilderArgs({"name", "description", "colour"}, texts);
    }

    std::vector<kv::TTesk3Zubehoer> saved_;
};

// The article row of the wardrobe arguments 0..17: a 100-wide white wardrobe of series 1 with two doors.
#define KV_TESK3_ARTIKEL                                                                             \
    "series=1 type=1 widthN=100 heightN=236 depthN=54 width=1000 outer=2 colour=2 third=26 front=2 " \
    "handle=9 "                                                                                      \
    "layout=12 doorKind=1 drawers=0 mirror=0 option=0 cornice=0 description=0"

// Reads the arguments by position, so the order here and in KV_TESK3_ARTIKEL must change together.
// widthN (2) and width (5) are separate fields, 100 and 1000 by default, and neither is derived
// from the other. Arguments that a builder adds of its own start at 18.
kv::TTesk3DataEntry ArtikelRow(const BuilderArgs& a) {
    kv::TTesk3DataEntry row;
    row.SetModellreihe(Byte(a, 0));
    row.SetArtikelname(Byte(a, 1));
    row.SetBreiteN(Size(a, 2));
    row.SetHoeheN(Size(a, 3));
    row.SetTiefeN(Size(a, 4));
    row.SetBreite(Size(a, 5));
    row.SetAussenfarbe(Byte(a, 6));
    row.SetFarbe(Byte(a, 7));
    row.SetFarbe3(Byte(a, 8));
    row.SetFront(Word(a, 9));
    row.SetGriff(Byte(a, 10));
    row.SetTuerenAnzahl(Byte(a, 11));
    row.SetTuerenArt(Byte(a, 12));
    row.SetSchubkasten(Byte(a, 13));
    row.SetSpiegel(Byte(a, 14));
    row.SetAusfuehrung(Byte(a, 15));
    row.SetHoehenstufe(Byte(a, 16));
    row.SetBeschreibung(Byte(a, 17));
    return row;
}

// n cornice lamps spread evenly over the width.
kv::TLampenPos Lampen(std::int32_t n, std::int32_t width) {
    // Does not check n itself; the callers bring it into 0..40 with InRange first. With n = 0 the
    // loop is skipped and just the count is set.
    kv::TLampenPos lamps;
    lamps.Anzahl = n;
    // Entries are filled from index 1. Dividing by n + 1 keeps a gap at both ends: three lamps
    // over 1000 sit at 250, 500 and 750. The cast comes before the division, so two lamps land at
    // 333.33 and 666.67 rather than on truncated values.
    for (std::int32_t i = 1; i <= n; ++i)
        lamps.Eintrag[i].Position = static_cast<double>(width) * i / (n + 1);
    return lamps;
}

}  // namespace

// Builds a real catalogue row, where the builder rows below make up theirs from arguments.
// Accessories are checked first, so an unknown row number returns false with error set before any
// mesh builder has run.
bool BuildTesk3Article(TMeshData2& mesh, std::int32_t index, const ArticleOptions& options,
                       std::string& error) {
    const kv::TTesk3DataEntry row = kv::Tesk3DataArray[index];
    // The series decides which table the accessory numbers refer to. The check and the error text
    // below both follow this flag, so the same number can be valid for one series and missing for
    // another.
    const bool master = kv::Tesk3ZubehoerUeberStammzeile(row.Modellreihe());
    kv::CZubehoerTesk3 zub;
    for (const std::int32_t zubRow : options.zubRows) {
        // Checked before AddZub so that the list holds no number without a row behind it.
        if (!(master ? kv::DataZubArray.HasRow(zubRow) : kv::Tesk3ZubehoerArray.HasRow(zubRow))) {
            error = "no accessory row " + std::to_string(zubRow) + " in the " +
                    (master ? "accessory master table" : "Tesk3 accessory table");
            return false;
        }
        zub.AddZub(zubRow, 1, kv::TMRNix);
    }
    // Needs a name: an unnamed temporary would end with this statement, before the build calls
    // below that it is meant to cover.
    const auto build = SampleBuildScope(options.open, options.doors);
    // The preview builder takes no accessories, yet a wrong accessory number has already failed
    // above, so both modes reject the same input.
    if (options.preview) {
        kv::BuildTesk3ArticlePreviewMesh(mesh, row);
        return true;
    }
    kv::TBoundingbox box;
    // With no accessories chosen this passes an empty list, whereas the builder rows pass a null
    // pointer for an empty zub argument.
    kv::BuildTesk3ArticleMesh(mesh, row, {.zub = &zub}, box);
    return true;
}

// Each row holds a builder name, its arguments with default values, and a lambda that fetches them
// by position. Inserting an argument shifts the index of those behind it, and the compiler does
// not notice; the lambda has to be renumbered by hand.
std::vector<MeshBuilder> Tesk3Builders() {
    return {
        {"BuildTesk3ArticleMesh",
         KV_TESK3_ARTIKEL " plinthCut=0 heightCut=0 widthCut=0 depthCut=0 lamps=0 open=0 doors=1 zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             const kv::TTesk3DataEntry row = ArtikelRow(a);
             // Constructed even for an empty zub argument, so the accessory table is exchanged
             // during the run either way; the null pointer further down is what tells the builder
             // that there is no list.
             const SampleTesk3Zub zub(a.Text(25));
             const auto build = SampleBuildScope(a.Float(23), a.Bool(24));
             kv::TBoundingbox box;
             // The cuts are read backwards, 21 down to 18, because designated initialisers must
             // follow the field order of the struct while the text lists plinth, height, width,
             // depth. The lamps are spread over a fixed 1000, whatever the width argument says.
             kv::BuildTesk3ArticleMesh(m, row,
                                       {.lamps = Lampen(InRange(a, 22, 0, 40, "a lamp count (0..40)"), 1000),
                                        .cuts = {.tiefenkuerzung = a.Int(21),
                                                 .breitenkuerzung = a.Int(20),
                                                 .hoehenkuerzung = a.Int(19),
                                                 .sockelkuerzung = a.Int(18)},
                                        .zub = a.Text(25).empty() ? nullptr : &zub.list},
                                       box);
         }},
        {"BuildTesk3ArticlePreviewMesh", KV_TESK3_ARTIKEL,
         [](TMeshData2& m, const BuilderArgs& a) {
             // This row offers no open or doors argument, so the scope gets fixed values: opening
             // 0 and doors on.
             const auto build = SampleBuildScope(0.0f, true);
             kv::BuildTesk3ArticlePreviewMesh(m, ArtikelRow(a));
         }},
        {"BuildTesk3Schrank",
         KV_TESK3_ARTIKEL " depthCut=0 widthCut=0 heightCut=0 lamps=0 open=0 doors=1 zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             const kv::TTesk3DataEntry row = ArtikelRow(a);
             // There is no plinthCut here, so everything behind the cuts sits one place earlier
             // than in the dispatcher row: lamps 21, open 22, doors 23, zub 24. The cuts also come
             // in another order, depth first.
             const SampleTesk3Zub zub(a.Text(24));
             const auto build = SampleBuildScope(a.Float(22), a.Bool(23));
             kv::TBoundingbox box;
             kv::BuildTesk3Schrank(m, row,
                                   {.lamps = Lampen(InRange(a, 21, 0, 40, "a lamp count (0..40)"), 1000),
                                    .zub = a.Text(24).empty() ? nullptr : &zub.list,
                                    .depthCut = a.Int(18),
                                    .widthCut = a.Int(19),
                                    .heightCut = a.Int(20)},
                                   box);
         }},
        {"MakeTesk3Schubkaesten",
         "series=1 width=1000 depth=560 pictureColour=9 carcassColour=2 frontColour=2 topTexture=0 handle=0 "
         "front=1 count=3 part=3",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The front code is read as a Word, as in ArtikelRow, while the colours, the handle
             // and the part are Bytes.
             kv::MakeTesk3Schubkaesten(m, {.series = Byte(a, 0),
                                           .width = a.Int(1),
                                           .depth = a.Int(2),
                                           .pictureColour = Byte(a, 3),
                                           .carcassColour = Byte(a, 4),
                                           .frontColour = Byte(a, 5),
                                           .topTexture = a.Texture(6),
                                           .handleCode = Byte(a, 7),
                                           .frontCode = Word(a, 8),
                                           .count = a.Int(9),
                                           .part = Byte(a, 10)});
         }},
        {"MakeTesk3Schubkasten", "width=1000 depth=500 height=200 colour=26 front=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The front argument is a texture here, not a front code as in the drawer block
             // above.
             kv::MakeTesk3Schubkasten(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3), a.Texture(4));
         }},
        {"MakeTesk3Schubkastenblock", "description=48 widthN=150 heightN=20 depthN=58 colour=2",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The builder takes the accessory row itself, so it is filled directly and the shared
             // table stays untouched. The name code 72 is fixed and not offered as an argument.
             kv::TTesk3Zubehoer row;
             row.SetZubehoername(72);
             row.SetBeschreibung(Byte(a, 0));
             row.SetBreiteN(Size(a, 1));
             row.SetHoeheN(Size(a, 2));
             row.SetTiefeN(Size(a, 3));
             row.SetFarbe(Byte(a, 4));
             kv::MakeTesk3Schubkastenblock(m, row);
         }},
        {"MakeTesk3Beleuchtung", "zub=53:13 width=700 drop=1500",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The list is passed by reference, so even an empty argument gives the builder a list
             // and not null. The default "53:13" makes one row with name code 53 and description
             // 13, its colour left at the default.
             const SampleTesk3Zub zub(a.Text(0));
             kv::MakeTesk3Beleuchtung(m, zub.list, a.Int(1), a.Int(2));
         }},
        {"MakeTesk3Turm", KV_TESK3_ARTIKEL " left=1",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The left flag is argument 18, directly behind the article arguments, although the
             // builder takes it last, after the box.
             kv::TBoundingbox box;
             kv::MakeTesk3Turm(m, ArtikelRow(a), box, a.Bool(18));
         }},
        {"MakeTesk3Lichtkegel", "width=700 drop=1500",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3Lichtkegel(m, a.Int(0), a.Int(1)); }},
    };
}

namespace {

// The article arguments 0..17 of a white series-70 piece of the type, 223 high, at door layout 2.
#define KV_TESK3_REGAL(type, widthN, width, depthN)                                                 \
    "series=70 type=" #type " widthN=" #widthN " heightN=223 depthN=" #depthN " width=" #width      \
    " outer=2 colour=2 third=26 front=2 handle=26 layout=2 doorKind=1 drawers=0 mirror=0 option=0 " \
    "cornice=1 "                                                                                    \
    "description=0"

// The accessory list of a "zub" argument, or none when it is empty.
const kv::CZubehoerTesk3* Liste(const BuilderArgs& a, std::size_t i, const SampleTesk3Zub& zub) {
    // The pointer leads into zub and must not be kept beyond it. Index i has to be the one zub was
    // built from; otherwise the test looks at a different argument than the list.
    return a.Text(i).empty() ? nullptr : &zub.list;
}

}  // namespace

// The macro takes type, widthN, width, depthN, but writes depthN before width to match ArtikelRow:
// (62, 50, 497, 40) becomes "type=62 widthN=50 heightN=223 depthN=40 width=497". The calls must
// keep the macro's order, the indices the text's.
std::vector<MeshBuilder> Tesk3RegaleBuilders() {
    return {
        {"BuildTesk3Regalteil",
         KV_TESK3_REGAL(62, 50, 497, 40) " depthCut=0 widthCut=0 heightCut=0 lamps=0 open=0 doors=1 zub=9,80",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Uses the same positions 18..24 as BuildTesk3Schrank, but spreads the lamps over 500
             // to suit the default width of 497.
             const SampleTesk3Zub zub(a.Text(24));
             const auto build = SampleBuildScope(a.Float(22), a.Bool(23));
             kv::TBoundingbox box;
             kv::BuildTesk3Regalteil(m, ArtikelRow(a),
                                     {.lamps = Lampen(InRange(a, 21, 0, 40, "a lamp count (0..40)"), 500),
                                      .zub = Liste(a, 24, zub),
                                      .depthCut = a.Int(18),
                                      .widthCut = a.Int(19),
                                      .heightCut = a.Int(20)},
                                     box);
         }},
        {"BuildTesk3Vitrine", KV_TESK3_REGAL(9, 46, 463, 60) " open=0 doors=1 zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Without cuts and lamps, open, doors and zub move up to 18, 19 and 20. The
             // functional element and the corner cupboard use the same positions.
             const SampleTesk3Zub zub(a.Text(20));
             const auto build = SampleBuildScope(a.Float(18), a.Bool(19));
             kv::TBoundingbox box;
             kv::BuildTesk3Vitrine(m, ArtikelRow(a), Liste(a, 20, zub), box);
         }},
        {"BuildTesk3FunktionsRegal", KV_TESK3_REGAL(11, 91, 910, 45) " zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             // zub follows the article arguments directly at 18, since this row has no open and
             // doors arguments; the scope gets fixed values instead.
             const SampleTesk3Zub zub(a.Text(18));
             const auto build = SampleBuildScope(0.0f, true);
             kv::TBoundingbox box;
             kv::BuildTesk3FunktionsRegal(m, ArtikelRow(a), Liste(a, 18, zub), box);
         }},
        {"BuildTesk3Funktionselement", KV_TESK3_REGAL(24, 100, 996, 60) " open=0 doors=1 zub=34,9",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The default "34,9" gives name codes alone, so rows 1 and 2 keep their default
             // description and colour.
             const SampleTesk3Zub zub(a.Text(20));
             const auto build = SampleBuildScope(a.Float(18), a.Bool(19));
             kv::TBoundingbox box;
             kv::BuildTesk3Funktionselement(m, ArtikelRow(a), Liste(a, 20, zub), box);
         }},
        {"BuildTesk3Abschlussregal", KV_TESK3_REGAL(27, 50, 497, 60),
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::TBoundingbox box;
             kv::BuildTesk3Abschlussregal(m, ArtikelRow(a), box);
         }},
        {"BuildTesk3Fuehrungskorpus", KV_TESK3_REGAL(36, 100, 1000, 60) " w=1000",
         [](TMeshData2& m, const BuilderArgs& a) {
             // w is an argument of its own at 18. Changing width, which goes into the article row,
             // does not change it.
             kv::TBoundingbox box;
             kv::BuildTesk3Fuehrungskorpus(m, ArtikelRow(a), a.Int(18), box);
         }},
        {"BuildTesk3Eckschrank", KV_TESK3_REGAL(5, 100, 1000, 60) " open=0 doors=1 zub=22,9,34",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The accessory list goes in through an options struct; the fields not named here
             // keep their defaults.
             const SampleTesk3Zub zub(a.Text(20));
             const auto build = SampleBuildScope(a.Float(18), a.Bool(19));
             kv::TBoundingbox box;
             kv::BuildTesk3Eckschrank(m, ArtikelRow(a), {.zub = Liste(a, 20, zub)}, box);
         }},
    };
}

}  // namespace meshtool
