// meshtool rows of the Olvena builders: the dispatcher and its preview, drawer fronts, the two door leaves,
// the top unit and the shoe shelf; one row a builder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "builders.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "seriesmesh/olvena/olvena_mesh.h"
#include "seriesmesh/olvena/olvena_teile.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// The Olvena row of arguments 0..16: a 100-wide white two-door chest with shelves on four feet.
#define KV_OLVENA_ARTIKEL                                                                                \
    "kind=16 width=100 height=80 depth=42 outer=2 colour=2 third=2 front=180 handle=3 doors=3 fronts=0 " \
    "interior=1 option=0 plinth=1 footEnd=0 widthN=100 heightN=80"

// The indices follow the order of the names in KV_OLVENA_ARTIKEL, from 0 for kind to 16 for
// heightN. A name added there shifts the reads here and also open, doorsShown and units, which the
// BuildOlvenaMesh row appends as 17, 18 and 19.
kv::TOlvenaDataEntry ArtikelRow(const BuilderArgs& a) {
    kv::TOlvenaDataEntry row;
    row.SetArtikelname(Byte(a, 0));
    row.SetOffset119(a.Int(1));
    row.SetOffset123(a.Int(2));
    row.SetOffset127(a.Int(3));
    row.SetAussenfarbe(Byte(a, 4));
    row.SetFarbe(Byte(a, 5));
    row.SetFarbe3(Byte(a, 6));
    row.SetFront(Word(a, 7));
    row.SetGriff(Byte(a, 8));
    row.SetCode110(Byte(a, 9));
    row.SetCode111(Byte(a, 10));
    row.SetCode112(Byte(a, 11));
    row.SetBeschreibung(Byte(a, 12));
    row.SetSockel(Byte(a, 13));
    row.SetCode113(Byte(a, 14));
    // Arguments 15 and 16 are not derived from 1 and 2: giving width=120 alone leaves BreiteN at
    // its default of 100.
    row.SetBreiteN(Size(a, 15));
    row.SetHoeheN(Size(a, 16));
    return row;
}

// For the run of one row: the accessory master table holds `count` top units 60 x 30 x 40 in colour 2 and
// the list names each once; the table is put back afterwards.
class SampleAufsaetze {
public:
    // The copy is taken in the initialiser, before the body replaces the table's contents. count
    // must not be negative, since the cast to size_t would turn -1 into a huge row count; the
    // BuildOlvenaMesh row bounds it to 0..40. With 0 the table is emptied and the list stays
    // empty.
    explicit SampleAufsaetze(std::int32_t count) : saved_(kv::DataZubArray.CopyRows()) {
        kv::TDataZubArrayEntry row;
        row.SetZubehoername(121);
        row.SetBreiteN(60);
        row.SetHoeheN(30);
        row.SetTiefeN(40);
        row.SetFarbe(2);
        kv::DataZubArray.Assign(std::vector<kv::TDataZubArrayEntry>(static_cast<std::size_t>(count), row));
        // Row numbers start at 1, so the loop runs up to and including count.
        for (std::int32_t i = 1; i <= count; ++i) list.AddZub(i, 1, kv::TMROlvena);
    }
    // Also runs when a builder throws and the exception is caught further up, so a later run finds
    // the former table again.
    ~SampleAufsaetze() { kv::DataZubArray.Assign(std::move(saved_)); }
    // A copy would write the saved rows back a second time, at the end of its own life.
    SampleAufsaetze(const SampleAufsaetze&) = delete;
    SampleAufsaetze& operator=(const SampleAufsaetze&) = delete;

    kv::CZubElement list;

private:
    std::vector<kv::TDataZubArrayEntry> saved_;
};

kv::OlvenaTuerArgs TuerArgs(const BuilderArgs& a) {
    // open, argument 7 of both leaf rows, is not part of this struct; the lambdas hand it to
    // SampleBuildScope.
    return {.height = a.Int(0),
            .width = a.Int(1),
            .decor = Byte(a, 2),
            .colourA = Byte(a, 3),
            .colourB = Byte(a, 4),
            .handle = Byte(a, 5),
            .rebate = a.Bool(6)};
}

}  // namespace

bool BuildOlvenaArticle(TMeshData2& mesh, std::int32_t index, const ArticleOptions& options,
                        std::string& error) {
    kv::CZubElement zub;
    // The rows are checked before a builder is called, so on failure the mesh is as it came in. A
    // wrong row number fails a preview too, although the preview builder is not given the list.
    for (const std::int32_t zubRow : options.zubRows) {
        if (!kv::DataZubArray.HasRow(zubRow)) {
            error = "no accessory row " + std::to_string(zubRow) + " in the accessory master table";
            return false;
        }
        zub.AddZub(zubRow, 1, kv::TMROlvena);
    }
    // Named so that it lasts until the function returns and covers whichever of the two builders
    // runs.
    const auto build = SampleBuildScope(options.open, options.doors);
    if (options.preview) {
        kv::BuildOlvenaPreviewMesh(mesh, kv::OlvenaDataArray[index]);
        return true;
    }
    kv::TBoundingbox box;
    kv::BuildOlvenaMesh(mesh, kv::OlvenaDataArray[index], box, &zub);
    return true;
}

std::vector<MeshBuilder> OlvenaBuilders() {
    return {
        {"BuildOlvenaMesh", KV_OLVENA_ARTIKEL " open=0 doorsShown=1 units=1",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The count is bounded before the constructor touches the table. Locals are destroyed
             // in reverse order, so the build scope ends first and the table is put back after it.
             const SampleAufsaetze zub(InRange(a, 19, 0, 40, "a top unit count (0..40)"));
             const auto build = SampleBuildScope(a.Float(17), a.Bool(18));
             kv::TBoundingbox box;
             kv::BuildOlvenaMesh(m, ArtikelRow(a), box, &zub.list);
         }},
        {"BuildOlvenaPreviewMesh", KV_OLVENA_ARTIKEL,
         [](TMeshData2& m, const BuilderArgs& a) {
             // The article text ends at argument 16, so there is nothing to read for these two
             // values and they are fixed.
             const auto build = SampleBuildScope(0.0f, true);
             kv::BuildOlvenaPreviewMesh(m, ArtikelRow(a));
         }},
        {"OlvenaFronten", "height=600 width=784 n=3 decor=0 colourA=2 colourB=2 handle=3 twoHandles=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             const kv::OlvenaFrontenArgs args{.height = a.Int(0),
                                              .width = a.Int(1),
                                              .n = InRange(a, 2, 0, 40, "a front count (0..40)"),
                                              .decor = Byte(a, 3),
                                              .colourA = Byte(a, 4),
                                              .colourB = Byte(a, 5),
                                              .handle = Byte(a, 6)};
             // twoHandles picks the builder and is not a member of args; both builders get the
             // same values.
             if (a.Bool(7))
                 kv::OlvenaFrontenZweiGriffe(m, args);
             else
                 kv::OlvenaFronten(m, args);
         }},
        {"OlvenaTuerLinks", "height=700 width=492 decor=8 colourA=2 colourB=2 handle=3 rebate=1 open=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             const auto build = SampleBuildScope(a.Float(7), true);
             kv::OlvenaTuerLinks(m, TuerArgs(a));
         }},
        {"OlvenaTuerRechts", "height=700 width=492 decor=8 colourA=2 colourB=2 handle=4 rebate=0 open=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             const auto build = SampleBuildScope(a.Float(7), true);
             kv::OlvenaTuerRechts(m, TuerArgs(a));
         }},
        {"MakeOlvenaAufsatz", "widthN=60 heightN=30 depthN=40 colour=2",
         [](TMeshData2& m, const BuilderArgs& a) {
             // With the defaults this row has the same values as the ones SampleAufsaetze puts
             // into the table. It goes straight to the builder, so the lambda does not change the
             // master table. Width is read with Word, height and depth with Size.
             kv::TDataZubArrayEntry row;
             row.SetZubehoername(121);
             row.SetBreiteN(Word(a, 0));
             row.SetHoeheN(Size(a, 1));
             row.SetTiefeN(Size(a, 2));
             row.SetFarbe(Byte(a, 3));
             kv::TBoundingbox box;
             kv::MakeOlvenaAufsatz(m, row, box);
         }},
        {"OlvenaSchuhablage", "width=768 depth=338",
         [](TMeshData2& m, const BuilderArgs& a) { kv::OlvenaSchuhablage(m, a.Int(0), a.Int(1)); }},
    };
}

}  // namespace meshtool
