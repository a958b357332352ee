// Test kit of the element mesh builders.
#include "support/element_mesh_kit.h"

#include <sstream>
#include <string>

#include "catalogue/catalogue_tables.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "meshbuild/element_mesh.h"
#include "support/mesh_kit.h"

namespace kv::test {

// Some values go into fields of another name: klasse into Zubehoername, code into Beschreibung and
// feldFarbe into Farbe2. The number n shows up only in the model number, so rows with equal values
// can still be told apart.
TDataZubArrayEntry ZubRow(const ZubZeile& zeile, int n) {
    return CatalogueRow<TDataZubArrayEntry>(FieldsText({{"Modellnummer", "Z" + std::to_string(n)},
                                                        {"Artikelnummer", zeile.artikel},
                                                        {"Modellreihe", zeile.serie},
                                                        {"Zubehoername", zeile.klasse},
                                                        {"Beschreibung", zeile.code},
                                                        {"Farbe", zeile.farbe},
                                                        {"BreiteN", zeile.breiteN},
                                                        {"HoeheN", zeile.hoeheN},
                                                        {"TiefeN", zeile.tiefeN},
                                                        {"Farbe2", zeile.feldFarbe},
                                                        {"Glasart", zeile.glasart},
                                                        {"AltNummer", zeile.altNummer}}));
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed audit leaves only this
// method: the calling test, or Counts, goes on with the mesh as it is.
void ElementBuildTest::Build(const TDataElementArrayEntry& row, CZubElement* zub, const TLampenPos* lampen,
                             bool doors, float opening, std::uint8_t propertys) {
    // The handles flag is not set here and keeps its default, unlike in SweepElementMeshes.
    BuildElementMesh(
        mesh, row,
        {.lampen = lampen, .zub = zub, .propertys = propertys, .doorsShown = doors, .offenheit = opening},
        box);
    ASSERT_TRUE(MeshAudit(mesh));
}

MeshCounts ElementBuildTest::Counts(const TDataElementArrayEntry& row, const std::vector<ZubZeile>& zeilen) {
    // The set is owned here and reaches Build as a bare pointer, so it has to live until the build
    // is done.
    const auto zub = PublishZubSet(catalogue, zeilen);
    Build(row, zub.get(), nullptr, false);
    return CountsOf(mesh);
}

std::unique_ptr<CZubElement> PublishZubSet(CatalogueScope& catalogue, const std::vector<ZubZeile>& zeilen) {
    std::vector<TDataZubArrayEntry> rows;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        rows.push_back(ZubRow(zeilen[i], static_cast<int>(i) + 1));
    // The order as given puts entry i of zeilen at row i + 1. AddZub below names the rows by that
    // number, so sorting them would pair an accessory with another entry's series.
    catalogue.Publish(std::move(rows), RowOrder::AsGiven);
    auto zub = std::make_unique<CZubElement>();
    // Runs over zeilen because rows has been moved away. The second entry, for example, became
    // model Z2 and is added as row 2, once, with its own series.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        zub->AddZub(static_cast<std::int32_t>(i) + 1, 1, static_cast<TModellReihe>(zeilen[i].serie));
    return zub;
}

// The sizes in cm are also written times ten, so the default chest of 80 by 85 gets Breite 800 and
// Hoehe 850, and a test changes both fields through one value. The depth is fixed at the same
// ratio, 420 to 42.
TDataElementArrayEntry KommodeRow(const KommodeSpec& spec) {
    return CatalogueRow<TDataElementArrayEntry>(FieldsText({{"Modellreihe", spec.series},
                                                            {"Artikelname", spec.typ},
                                                            {"Beschreibung", spec.modell},
                                                            {"Schubkasten", spec.schubkasten},
                                                            {"TuerenAnzahl", spec.tueren},
                                                            {"Zusatz", spec.boeden},
                                                            {"Sockel", spec.sockel},
                                                            {"Breite", spec.breiteN * 10},
                                                            {"Hoehe", spec.hoeheN * 10},
                                                            {"Tiefe", 420},
                                                            {"BreiteN", spec.breiteN},
                                                            {"HoeheN", spec.hoeheN},
                                                            {"TiefeN", 42},
                                                            {"Aussenfarbe", 2},
                                                            {"Farbe", 9},
                                                            {"Farbe3", 26},
                                                            {"Front", 1},
                                                            {"Griff", 19}}));
}

TDataElementArrayEntry EckschrankZeile(int serie, int typ, const Fields& changes) {
    Fields fields{{"Modellreihe", serie}, {"Artikelname", typ}};
    fields.insert(fields.end(), changes.begin(), changes.end());
    // Each size stands here twice, as 1200 and 120 for the width. Nothing in this function derives
    // one from the other, so a test that changes Breite should hand in BreiteN as well to keep the
    // pair in step.
    return CatalogueRow<TDataElementArrayEntry>(
        "Breite=1200 Breite2=1200 Hoehe=2230 Tiefe=600 Tiefe2=600 BreiteN=120 HoeheN=223 TiefeN=60 "
        "Aussenfarbe=2 Farbe=9 Farbe3=27 Front=2 Griff=19 TuerenAnzahl=12",
        fields);
}

TLampenPos LampenListe(std::initializer_list<Lampe> lampen) {
    TLampenPos list;
    for (const Lampe& lampe : lampen) {
        // Lamps beyond the list's capacity are dropped without a message.
        if (list.Anzahl >= kMaxLampenPos) break;
        // The count is raised before the entry is written, so entries start at index 1 and Anzahl
        // is also the index of the last one. Two lamps fill Eintrag[1] and Eintrag[2].
        ++list.Anzahl;
        list.Eintrag[list.Anzahl].Position = lampe.position;
        list.Eintrag[list.Anzahl].Kennung = lampe.seite;
    }
    return list;
}

namespace {

// Collects the first faults of a sweep.
class Faults {
public:
    void Add(const std::string& where, const std::string& what) {
        // Every fault is counted but only five are written out, so twelve faults give "12 faults"
        // and five lines. This keeps a sweep with one widespread fault readable.
        if (++count_ <= 5) text_ << "\n  " << where << ": " << what;
    }
    ::testing::AssertionResult Result() const {
        if (count_ == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << count_ << " faults" << text_.str();
    }

private:
    int count_ = 0;
    std::ostringstream text_;
};

// Has to run straight after the build it checks, because CurrentBuild is shared state that the
// next build sets anew. The three checks do not exclude each other, so one build can add up to
// three faults.
void CheckBuild(Faults& faults, const std::string& where, const TMeshData2& mesh,
                const TDataElementArrayEntry& row, const TDataElementArrayEntry& before, bool doors,
                float opening) {
    if (const ::testing::AssertionResult audit = MeshAudit(mesh); !audit) faults.Add(where, audit.message());
    if (!(row == before)) faults.Add(where, "the row was changed");
    // The opening is compared exactly, as it should arrive unaltered and not as the result of a
    // calculation.
    if (CurrentBuild().doorsShown != doors || CurrentBuild().doorOpening != opening)
        faults.Add(where, "the build context does not hold the dispatcher's values");
}

}  // namespace

::testing::AssertionResult SweepElementMeshes(const SweepSpec& spec) {
    Faults faults;
    // One mesh and one box serve the whole sweep, so each build is handed them as the one before
    // left them.
    ScratchMesh mesh;
    TBoundingbox box;
    for (std::size_t set = 0; set < spec.rows.size(); ++set) {
        // The counter is an int because a byte would wrap from 255 to 0 and the loop would not
        // end. With the three default openings each base row takes 256 * 2 * 3 * 2 = 3072 builds.
        for (int typ = 0; typ <= 255; ++typ) {
            TDataElementArrayEntry row = spec.rows[set];
            row.SetArtikelname(static_cast<std::uint8_t>(typ));
            // Copied after the type is set, so that this change does not count as one made by a
            // builder.
            const TDataElementArrayEntry before = row;
            for (const bool doors : {true, false}) {
                for (const float opening : spec.openings) {
                    // Put together before the build, so that the handler below can name the case
                    // too.
                    std::ostringstream where;
                    where << "type " << typ << ", doors " << (doors ? "shown" : "hidden") << ", opening "
                          << opening << ", size set " << set + 1;
                    const ElementMeshParams params{.lampen = spec.lampen,
                                                   .zub = spec.zub,
                                                   .doorsShown = doors,
                                                   .offenheit = opening,
                                                   .buildHandles = true};
                    // An exception becomes a fault of this case and the sweep goes on. If the
                    // first build throws, the cut one is skipped for the same case.
                    try {
                        BuildElementMesh(mesh, row, params, box);
                        CheckBuild(faults, where.str(), mesh, row, before, doors, opening);
                        // Gets the same params as the plain build, so the same doors flag and
                        // opening are expected in the build context afterwards.
                        BuildDataElementMesh(mesh, row, params, {.tiefenkuerzung = 20, .sockelkuerzung = 10},
                                             box);
                        CheckBuild(faults, where.str() + " (cut)", mesh, row, before, doors, opening);
                    } catch (const std::exception& e) {
                        faults.Add(where.str(), std::string("threw: ") + e.what());
                    }
                }
            }
        }
    }
    return faults.Result();
}

}  // namespace kv::test
