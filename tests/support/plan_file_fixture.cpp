// The plan-file fixture: the sample catalogue, the rich plan of three rooms and what tests compare of it.
#include "support/plan_file_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include "base/tfile.h"
#include "base/tfile_buffer.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/element_factory.h"
#include "elements/core/zub_basis.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "storage/database.h"

namespace kv::test {
namespace {

// A non-ASCII text with a character outside the basic plane (a surrogate pair in the file).
constexpr const char* kUmlautUndEmoji = "Müller & Söhne \xF0\x9F\x98\x80 €";

// Lists the element before its sub-elements, depth first, so a parent stands directly ahead of
// everything it holds. Sub-elements count from 1, and an empty place is skipped although
// SubElementCount still includes it.
void Anhaengen(std::vector<ElementAbbild>& out, TMorvelElement& e) {
    out.push_back({typeid(e).name(), e.ownPosition, e.memberOfSetElement, e.indexID, e.Modellreihe, e.pos3D,
                   e.posModyUser, e.posModyLogik, e.theZubehoer->zubCount, e.SubElementCount});
    for (std::int32_t i = 1; i <= e.SubElementCount; ++i)
        if (e.SubElements[i]) Anhaengen(out, *e.SubElements[i]);
}

// A failed creation marks the test as failed but does not stop it, so the null pointer still
// reaches the caller.
std::unique_ptr<TMorvelElement> Neu(TElementKlasse klasse, std::int32_t row) {
    auto element = NewElementOfKlasse(klasse, TElement{}, row, 0, 0);
    EXPECT_TRUE(element) << "no element of row " << row;
    return element;
}

// A pose with fractions a float keeps exactly only when stored bit for bit.
T3DObject Pose(float x, float z, float gier) {
    T3DObject p;
    p.Coord = {x + 0.1f, 0.3f, z + 0.7f};
    p.gier = gier;
    p.nick = 0.25f;
    p.roll = 359.5f;
    return p;
}

}  // namespace

// Reads the sample file anew on each call and appends the cornice row that BuildRichPlan looks up
// as TK100-KR. The leading newline keeps that row on its own line even when the file does not end
// with one.
std::string SampleCatalogueLines() {
    std::ifstream in(KV_SAMPLE_DIR "/catalogue.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str() +
           "\ntesk3zub Modellnummer=TK100 Artikelnummer=TK100-KR Text=\"Kranz 100\" Zubehoername=9\n";
}

std::string SampleGeneralFields(std::string_view artikelnummer) {
    const std::string gesucht = "Artikelnummer=" + std::string(artikelnummer);
    std::istringstream lines(SampleCatalogueLines());
    for (std::string line; std::getline(lines, line);) {
        // The comment starts at the first "#" outside quotes.
        bool zitat = false;
        // Each quote flips the flag, so in Text="A #1" # note the first # is kept and the second
        // cuts the line. Blanks before the cut remain.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') zitat = !zitat;
            if (line[i] == '#' && !zitat) {
                line.resize(i);
                break;
            }
        }
        std::istringstream words(line);
        std::string tabelle, word;
        // A blank line or a pure comment yields no word and is skipped like a row of another
        // table.
        if (!(words >> tabelle) || tabelle != "general") continue;
        // The article number must match a whole word, so PS-5 does not find PS-55. The result
        // starts at the first non-blank from index 7, the length of "general", which requires the
        // table name to stand at the very start of the line.
        while (words >> word)
            if (word == gesucht) return line.substr(line.find_first_not_of(' ', tabelle.size()));
    }
    throw std::invalid_argument("no general row " + std::string(artikelnummer) + " in the sample");
}

// Walks slots, used chains and elements in ascending order, so two lists taken before and after a
// reload can be compared entry by entry.
std::vector<ElementAbbild> PlanAbbild() {
    std::vector<ElementAbbild> out;
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (TKette& kette : Kojen.Koje[s].Ketten)
            if (kette.used)
                for (std::int32_t i = 1; i <= kette.ElementCount; ++i) Anhaengen(out, *kette.Elements[i]);
    return out;
}

Bytes PlanDateiSchreiben(const std::string& datei) {
    Bytes bytes = PlanJetzt().datei;
    WriteFileBytes(datei, bytes);
    return bytes;
}

// Takes the plan as the bytes its writer produces, together with a short text for failure
// messages. It writes to memory, so no file on disk is touched.
PlanStand PlanJetzt() {
    PlanStand stand;
    TFile_Buffer f;
    f.OpenForWrite();
    EXPECT_TRUE(PlanSchreiben(f) && f.CloseFile()) << "the plan cannot be written";
    // The bytes are taken only after CloseFile, when the writing is finished.
    stand.datei = std::move(f.bytes);
    stand.name = PlanFileName;
    std::ostringstream text;
    text << int{Kojen.Anzahl} << " slot(s), pieces";
    for (const ElementAbbild& e : PlanAbbild()) text << ' ' << e.indexID;
    text << ", discount " << SpecialDiscount << ", customer \"" << Komission.Text[1] << '"';
    stand.ueberblick = text.str();
    return stand;
}

// GoogleTest finds this function through the argument's namespace and uses it when a comparison
// fails, so the message shows the size and the overview instead of raw bytes.
void PrintTo(const PlanStand& stand, std::ostream* out) {
    *out << "plan \"" << stand.name << "\" of " << stand.datei.size() << " bytes: " << stand.ueberblick;
}

// The plan texts, file state and camera slots are global, so they are reset here to keep an
// earlier test from showing through.
PlanFileTest::PlanFileTest() {
    platform::SetMessageBoxes(&boxes);
    plan.catalogue.Load(SampleCatalogueLines());
    PlanTexteReset();
    PlanFileReset();
    KameraSlotsClear();
}

PlanFileTest::~PlanFileTest() {
    // The recorder is a member and is destroyed after this body, so the global pointer to it must
    // be cleared first.
    platform::SetMessageBoxes(nullptr);
    PlanTexteReset();
    PlanFileReset();
}

// Needs the catalogue loaded by the constructor, since the pieces are looked up by article number.
// Chains and rooms come first, then the poses, and the meshes last, when pieces and poses are in
// place.
void PlanFileTest::BuildRichPlan() {
    using K = TElementKlasse;
    const auto tesk3 = [](std::string_view a) { return RowOf<TTesk3DataEntry>(a); };
    const auto general = [](std::string_view a) { return RowOf<TDataElementArrayEntry>(a); };

    // Room 1: a Tesk3 run with accessories, a sub-element holding one of its own, a pair and a cornice.
    std::vector<std::unique_ptr<TMorvelElement>> run;
    run.push_back(Neu(K::Tesk3, tesk3("K100-2D-WS")));
    run.push_back(Neu(K::Tesk3, tesk3("K050-1D-WS")));
    run.push_back(Neu(K::Tesk3, tesk3("K100-2D-WS-223")));
    // Accessories are added while run still holds the elements; after the move into plan.Chain
    // they are reached through k1.
    run[0]->theZubehoer->AddZub(RowOf<TTesk3Zubehoer>("TZ09-100"), 2, TMRTesk3Classic);
    run[0]->theZubehoer->AddZub(RowOf<TTesk3Zubehoer>("TZ24-100"), 1, 7, TMRTesk3Classic);
    TKette& k1 = plan.Chain(1, 1, TMRTesk3Classic, std::move(run));
    // The second reference goes one level below the first, so the outer sub-element must exist
    // before the inner one is added.
    plan.Sub(Ref(1, 1, 1, 1), Neu(K::Tesk3, tesk3("K290-AS-WS")));
    plan.Sub(Ref(1, 1, 1, 1, 1), Neu(K::Tesk3, tesk3("K290-AS-WS")));
    k1.Elements[1]->SubElementPos[1] = Pose(-16.0f, 0.0f, 0.0f);
    k1.Elements[2]->memberOfSet = k1.Elements[3]->memberOfSet = true;
    // The pieces at positions 2 and 3 name each other, so the pair can be followed from either
    // side.
    k1.Elements[2]->memberOfSetElement = Ref(1, 1, 3);
    k1.Elements[3]->memberOfSetElement = Ref(1, 1, 2);
    k1.hatKranz = true;
    k1.kranzArt = 2;
    k1.Kranz.LampenAnzahl = 2;
    k1.Kranz.Teile.Anzahl = 1;
    TKranzP& teil = k1.Kranz.Teile.Teil[1];
    // This replaces the whole part, so the lamp lists must be filled after it.
    teil = TKranzP{TKranzEnde::Frei,     TKranzEnde::Frei, 2500.0, 0.0, RowOf<TTesk3Zubehoer>("TK100-KR"), 1,
                   TKranzTeilArt::Gerade};
    teil.LampenPositionen.Anzahl = 3;
    teil.Lampen.Anzahl = 2;
    for (std::int32_t n = 1; n <= 3; ++n)
        teil.LampenPositionen.Eintrag[n] = {250.0 * n + 0.5, 0, TLampenArt::MitteTuer};
    // The positions lie at 250.5, 500.5 and 750.5, and the lamps copy the first and third. The
    // lamp list is therefore not just the start of the position list, and a reader that mixes them
    // up is noticed.
    teil.Lampen.Eintrag[1] = teil.LampenPositionen.Eintrag[1];
    teil.Lampen.Eintrag[2] = teil.LampenPositionen.Eintrag[3];
    k1.Kranz.Schraenke.Anzahl = 1;
    k1.Kranz.Schraenke.Schrank[1].Art = TKranzSchrankArt::Tuerschrank;
    k1.Kranz.Schraenke.Modellnummer = "K100";
    std::vector<std::unique_ptr<TMorvelElement>> mirek;
    // A Mirek element takes its row from the same table as the Tesk3 ones.
    mirek.push_back(Neu(K::Mirek, tesk3("M100-2D-LE")));
    plan.Chain(1, 4, TMRMirek, std::move(mirek));

    // Room 2: catalogue wardrobe series of the general table.
    std::vector<std::unique_ptr<TMorvelElement>> fennor;
    fennor.push_back(Neu(K::Fennor, general("100-2T-WS")));
    fennor.push_back(Neu(K::Fennor, general("150-3T-SO")));
    plan.Chain(2, 2, TMRFennor, std::move(fennor));
    std::vector<std::unique_ptr<TMorvelElement>> tuvik;
    tuvik.push_back(Neu(K::Tuvik, general("TA100-SO")));
    // Chains 2 and 7 leave unused ones between them, so a file that kept only the order of the
    // chains would bring this one back under a wrong number.
    plan.Chain(2, 7, TMRTuvikA, std::move(tuvik));

    // Room 3: beds of the Tolva2 and Olvena tables, in a room with wall objects and a sloped ceiling.
    std::vector<std::unique_ptr<TMorvelElement>> tolva;
    tolva.push_back(Neu(K::Tolva2, RowOf<TTolva2DataEntry>("TV300-160-SO")));
    plan.Chain(3, 1, TMRTolva2, std::move(tolva));
    std::vector<std::unique_ptr<TMorvelElement>> olvena;
    olvena.push_back(Neu(K::Olvena, RowOf<TOlvenaDataEntry>("OL110-NT-WS")));
    plan.Chain(3, 50, TMROlvena, std::move(olvena));
    // Slots 1 to 3 become 4100, 4200 and 4300 wide with the slope on walls 1, 2 and 3, so swapped
    // rooms can be told apart.
    for (std::uint8_t s = 1; s <= 3; ++s)
        plan.Room(s, {.height = 2500,
                      .width = 4000 + 100 * s,
                      .depth = 3000,
                      .slopedCeilings = {{.wall = s, .kneeHeight = 1200, .slopeLength = 900}}});
    TRaum& raum = Kojen.Koje[3].Raum;
    raum.Dinge[1] = {TTOFenster, 1, 1200, 200, 1400, 500, 900, 0, 0};
    raum.Dinge[2] = {TTOTuer, 2, 900, 100, 2000, 300, 0, 0, 2};
    raum.Dinge[3] = {TTOHeizung, 4, 800, 120, 600, 1000, 150, 0, 0};

    // Poses and chain fields that must survive bit for bit.
    float x = 0.0f;
    // x runs on through all three rooms, so each top-level piece gets its own pose. The first
    // chain is placed with x = 0 and its three pieces with 1, 2 and 3; the next chain starts at 3
    // and its piece gets 4. Sub-elements are not touched here.
    for (std::int32_t s = 1; s <= 3; ++s)
        for (TKette& kette : Kojen.Koje[s].Ketten) {
            if (!kette.used) continue;
            kette.position = Pose(x, 10.0f, 90.0f);
            kette.RaumAbstand.AbstandLinks = 123;
            kette.Fehler.Include(TKettenFehler::TKFInstabil);
            for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
                x += 1.0f;
                kette.Elements[i]->posModyUser = Pose(x, 0.0f, 0.0f);
            }
        }
    // PlanAbbild stops at this count, so it must cover all three rooms. The current slot is
    // neither the first nor the last, which exposes a reader that falls back to either.
    Kojen.Anzahl = 3;
    Kojen.Aktuell = 2;
    KojenBuildMeshes();

    // The trailing digit makes the seven texts differ, so exchanged fields show up.
    for (std::int32_t i = 1; i <= 7; ++i)
        Komission.Text[i] = std::string(kUmlautUndEmoji) + std::to_string(i);
    SpecialDiscount = 7;
    KameraSlots[2] = {Pose(1.0f, 2.0f, 45.0f), true};
    MemoArtikelliste = std::string("Memo\r\n") + kUmlautUndEmoji;
    // Only entries 1 and 6 are set here, with a gap between them, and one coordinate is negative
    // so that a lost sign is noticed.
    TextObjekt[1] = {kUmlautUndEmoji, 100, -200, 1500, 400, 1};
    TextObjekt[6] = {"Hinweis für den Monteur", 0, 0, 800, 300, 1};
}

// Saves under a file name first and then writes the plan again to memory, so the returned bytes
// include whatever saving changed in the plan. They are not read back from the saved file.
Bytes PlanFileTest::SavedBytes() {
    EXPECT_TRUE(SavePlan("fixture.tesk3", true));
    return RamWritten([](TFile& f) { return PlanSchreiben(f); });
}

// Empties the record as well, so the next call returns only the boxes shown since this one.
std::vector<std::string> PlanFileTest::TakeShown() {
    std::vector<std::string> texts;
    for (const RecordingBoxes::Shown& box : boxes.shown) texts.push_back(box.text);
    boxes.shown.clear();
    return texts;
}

}  // namespace kv::test
