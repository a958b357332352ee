// meshtool rows of the whole-element meshes: the corner wardrobe, the trapezoid body, the cornice panel, the
// element mesh dispatcher, the handles and the doors, each built from a sample catalogue row made of the
// arguments; and the build of a catalogue article by its number.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "builders.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/data_mem.h"
#include "elements/core/plan_record.h"
#include "elements/zubehoer/zub_element.h"
#include "elements/zubehoer/zub_kinds.h"
#include "mesh/bodies/element_meshes.h"
#include "mesh/bodies/element_source.h"
#include "mesh/core/bounding_box.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "meshbuild/chests/kommode.h"
#include "meshbuild/corner/begehbarer_eckschrank.h"
#include "meshbuild/corner/eckschrank_2trg.h"
#include "meshbuild/doors/griff.h"
#include "meshbuild/doors/tueren.h"
#include "meshbuild/element_mesh.h"
#include "meshbuild/shelves/regal.h"
#include "storage/rep_file.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// A sample article row of the element type: the sizes given, the nominal depth from the depth, and
// fixed colours (carcass "weiss", main "graphit", third "texline"), front 84 and the handle given.
struct SampleRow {
    // Fields a caller does not name stay 0. Designated initialisers must follow this declaration
    // order, so moving a field here breaks the calls that name it, and in those calls the argument
    // indices jump about for the same reason.
    std::uint8_t artikelname = 0, series = 0, ausfuehrung = 0;
    std::int16_t breite = 0, breite2 = 0, hoehe = 0, tiefe = 0, tiefe2 = 0, hoeheN = 0;
    std::uint8_t hoehenstufe = 0, tuerenAnzahl = 0, zusatz = 0, griff = 0;
};

// Turns the short sample into a full catalogue row. Fields without a setter here, such as the
// mirror, drawer, plinth and model ones, keep the entry's own defaults; builders that need them
// set them on the returned row.
kv::TDataElementArrayEntry MakeRow(const SampleRow& s) {
    kv::TDataElementArrayEntry row;
    row.SetArtikelname(s.artikelname);
    row.SetModellreihe(s.series);
    row.SetAusfuehrung(s.ausfuehrung);
    row.SetBreite(s.breite);
    row.SetBreite2(s.breite2);
    row.SetHoehe(s.hoehe);
    row.SetTiefe(s.tiefe);
    row.SetTiefe2(s.tiefe2);
    row.SetHoeheN(s.hoeheN);
    // Whole-number division from mm to the nominal unit: 600 gives 60, and 425 gives 42 because
    // the rest is dropped. The nominal height is not derived this way but taken from hoeheN, since
    // a height of 2003 goes with a code of 197.
    row.SetTiefeN(static_cast<std::int16_t>(s.tiefe / 10));
    row.SetBreiteN(static_cast<std::int16_t>(s.breite / 10));
    row.SetHoehenstufe(s.hoehenstufe);
    row.SetTuerenAnzahl(s.tuerenAnzahl);
    row.SetZusatz(s.zusatz);
    row.SetGriff(s.griff);
    // The front and the three colours are only a starting point: TuerRow and the BuildKommode row
    // overwrite some of them after this call.
    row.SetFront(84);
    row.SetAussenfarbe(27);
    row.SetFarbe(16);
    row.SetFarbe3(26);
    return row;
}

// For the run of one row: the build context of the arguments, and a distinct texture id in every
// empty entry of the tables these builders read, so that the picture tells the parts apart (meshtool
// loads no textures). Everything is put back afterwards, for the next row of a gallery.
class SampleBuild {
public:
    // The initialisers copy the context and allocate the backup before the body changes a global.
    // If the allocation throws, no destructor runs, but nothing has been changed yet either.
    SampleBuild(float doorOpening, bool doorsShown)
        : savedContext_(kv::CurrentBuild()), saved_(std::make_unique<Tables>()) {
        kv::CurrentBuild().doorOpening = doorOpening;
        kv::CurrentBuild().doorsShown = doorsShown;
        // All six tables and textures are copied before the first fill below; a copy taken later
        // would hold the made-up ids and the destructor would put those back.
        saved_->colours = kv::ColourTextureTable;
        saved_->edges = kv::EdgeTextureTable;
        saved_->fronts = kv::FrontTextureTable;
        saved_->chrom = kv::ChromTexture;
        saved_->lichtkegel = kv::LichtkegelTexture;
        saved_->spiegel = kv::SpiegelTexture;
        // The counter moves on even when an entry already has a texture and is left alone. An
        // entry's id therefore depends only on its place in the fill order, and a part keeps its
        // picture colour whatever else is loaded.
        std::uint16_t next = 1;
        auto fill = [&next](kv::TextureId& id) {
            if (!id) id = kv::TextureId(next);
            ++next;
        };
        // With empty tables the colours 0 to 64 get the ids 1 to 65, the edges 66 to 130, and the
        // fronts start at 131. Changing the order of these loops renumbers the entries after the
        // change.
        for (std::size_t c = 0; c < 65; ++c) fill(kv::ColourTextureTable[c]);
        for (std::size_t c = 0; c < 65; ++c) fill(kv::EdgeTextureTable[c]);
        for (std::size_t c = 0; c < 65; ++c)
            for (kv::TextureId& id : kv::FrontTextureTable[c]) fill(id);
        fill(kv::ChromTexture);
        fill(kv::LichtkegelTexture);
        fill(kv::SpiegelTexture);
    }
    // Restores by whole assignment, so changes a builder made to these tables or to the context
    // during the run are undone too. Nested objects must end in reverse order of their creation,
    // or an older state would be overwritten by a newer one.
    ~SampleBuild() {
        kv::CurrentBuild() = savedContext_;
        kv::ColourTextureTable = saved_->colours;
        kv::EdgeTextureTable = saved_->edges;
        kv::FrontTextureTable = saved_->fronts;
        kv::ChromTexture = saved_->chrom;
        kv::LichtkegelTexture = saved_->lichtkegel;
        kv::SpiegelTexture = saved_->spiegel;
    }
    // A copy would write the saved state back a second time, at its own end, perhaps in the middle
    // of another run. Declaring these also leaves the class without a move, so SampleBuildScope
    // constructs it in place.
    SampleBuild(const SampleBuild&) = delete;
    SampleBuild& operator=(const SampleBuild&) = delete;

private:
    struct Tables {
        kv::ColourTextures colours{}, edges{};
        std::array<kv::FrontTextures, kv::kColourCodeCount> fronts{};  // ~130 KB: kept off the stack
        kv::TextureId chrom, lichtkegel, spiegel;
    };
    // Declared before saved_, so it is initialised first; both are complete before the constructor
    // body touches the globals.
    kv::TBuildContext savedContext_;
    std::unique_ptr<Tables> saved_;
};

// The accessory kinds of a "zub" argument ("27,9,9"; empty for none).
std::vector<std::uint8_t> ZubKinds(const BuilderArgs& a, std::size_t i) {
    // Each word is wrapped in a one-entry argument list named "zub", so that the usual InRange
    // check can read it as argument 0. Order is kept and repeats are not merged: the words 27, 9,
    // 9 give three kinds.
    std::vector<std::uint8_t> kinds;
    for (const std::string& word : ZubEntries(a.Text(i))) {
        kinds.push_back(static_cast<std::uint8_t>(
            InRange(BuilderArgs({"zub"}, {word}), 0, 0, 255, "an accessory kind (0..255)")));
    }
    return kinds;
}

// A nominal size in cm of argument i, in mm within 16 bits.
std::int16_t SizeCm(const BuilderArgs& a, std::size_t i) {
    // The bounds are divided before the check so that the product still fits: the largest input is
    // 3276, giving 32760, while 3277 would give 32770 and overflow 16 bits. A width of 80 becomes
    // 800.
    return static_cast<std::int16_t>(InRange(a, i, -32768 / 10, 32767 / 10, "a 16-bit size in cm") * 10);
}

// A model number (the row's description), 0..65535.
std::uint16_t Modell(const BuilderArgs& a, std::size_t i) {
    // The range check has to come before the cast, which would otherwise turn 65536 into 0 without
    // a message.
    return static_cast<std::uint16_t>(InRange(a, i, 0, 65535, "a model number (0..65535)"));
}

// For the run of one row: master rows of the accessory kinds, of the article's series and width, in the
// accessory table, and a set that holds each once. The table is put back afterwards.
class SampleAccessories {
public:
    // Reads series, colour, nominal width and nominal depth from the row at this moment. A caller
    // that overrides one of them, as BuildElementMesh does with the nominal width, must do so
    // before creating this object.
    SampleAccessories(const std::vector<std::uint8_t>& kinds, const kv::TDataElementArrayEntry& row)
        : saved_(kv::DataZubArray.CopyRows()) {
        std::vector<kv::TDataZubArrayEntry> rows;
        for (const std::uint8_t kind : kinds) {
            kv::TDataZubArrayEntry zub;
            // The size is read before the push, so the rows are named Z1, Z2 and so on. A kind
            // given twice gets two rows with different model numbers.
            zub.SetModellnummer("Z" + std::to_string(rows.size() + 1));
            zub.SetModellreihe(row.Modellreihe());
            zub.SetZubehoername(kind);
            zub.SetFarbe(row.Farbe());
            zub.SetBreiteN(static_cast<std::uint16_t>(row.BreiteN()));
            zub.SetTiefeN(row.TiefeN());
            rows.push_back(zub);
            // After the push the size is the one-based number of the row just added, which is how
            // the accessory table is addressed: the first kind enters the set as row 1.
            set_.AddZub(static_cast<std::int32_t>(rows.size()), 1,
                        static_cast<kv::TModellReihe>(row.Modellreihe()));
        }
        // The table is replaced last. If something above throws, the destructor does not run, and
        // the table still holds its old rows.
        kv::DataZubArray.Assign(std::move(rows));
    }
    // Master rows made ready (door fields), each in the set once at position yPos, of the series.
    SampleAccessories(std::vector<kv::TDataZubArrayEntry> rows, std::int32_t yPos, kv::TModellReihe series)
        : saved_(kv::DataZubArray.CopyRows()) {
        // The loop needs rows.size(), so it must run before rows is moved into the table. Index 0
        // is entered as row 1, and all fields share the one position yPos.
        for (std::size_t i = 0; i < rows.size(); ++i)
            set_.AddZub(static_cast<std::int32_t>(i) + 1, 1, yPos, series);
        kv::DataZubArray.Assign(std::move(rows));
    }
    // Also runs when a builder or a later argument throws and the exception is caught further up,
    // so one failed row does not leave its samples in the table for the next.
    ~SampleAccessories() { kv::DataZubArray.Assign(std::move(saved_)); }
    SampleAccessories(const SampleAccessories&) = delete;
    SampleAccessories& operator=(const SampleAccessories&) = delete;

    // The reference points into this object, and the row numbers in the set fit the table only
    // while the object lives. Keep it as a named local until the build call has returned.
    kv::CZubElement& Set() { return set_; }

private:
    std::vector<kv::TDataZubArrayEntry> saved_;
    kv::CZubElement set_;
};

// A lamp list of a "lamps" argument: side:position pairs ("1:300,2:300"; a bare position hangs in the first
// leg; empty for none), at most 40.
kv::TLampenPos LampList(const BuilderArgs& a, std::size_t i) {
    kv::TLampenPos list;
    std::istringstream words(a.Text(i));
    // An empty argument yields no word and so an empty list, and a comma at the very end adds no
    // lamp.
    for (std::string word; std::getline(words, word, ',');) {
        // The limit is tested before the count goes up, so the index used below never passes
        // kMaxLampenPos.
        if (list.Anzahl >= kv::kMaxLampenPos) throw ArgumentError(a.Name(i) + ": more than 40 lamps");
        // Splits at the first colon: "2:300" gives side 2 and position 300, while a bare "450"
        // gives side 1 and position 450.
        const std::size_t colon = word.find(':');
        const std::string side = colon == std::string::npos ? "1" : word.substr(0, colon);
        const std::string position = colon == std::string::npos ? word : word.substr(colon + 1);
        // Side and position become a small argument list of their own, so that the normal range
        // check and number parsing apply to them under these two names.
        const BuilderArgs pair({"side", "position"}, {side, position});
        // Counting up before writing makes the entries one-based: for "1:300,2:300" the first lamp
        // goes to entry 1 and the second to entry 2, and entry 0 is not written.
        ++list.Anzahl;
        list.Eintrag[list.Anzahl].Kennung = InRange(pair, 0, 0, 255, "a side code (0..255)");
        list.Eintrag[list.Anzahl].Position = pair.Float(1);
    }
    return list;
}

// The row of a corner wardrobe from the first ten arguments: width, side run, height, depth, second
// depth, height code, series, door kind, handle, cornice code.
kv::TDataElementArrayEntry CornerRow(const BuilderArgs& a, std::uint8_t type) {
    // Both corner wardrobe builders must keep their first ten arguments in the same order, because
    // the indices are fixed here. The door kind goes to tuerenAnzahl and the cornice code to
    // hoehenstufe; arguments from index 10 on differ between the two and are read by the callers.
    return MakeRow({.artikelname = type,
                    .series = Byte(a, 6),
                    .breite = Size(a, 0),
                    .breite2 = Size(a, 1),
                    .hoehe = Size(a, 2),
                    .tiefe = Size(a, 3),
                    .tiefe2 = Size(a, 4),
                    .hoeheN = Size(a, 5),
                    .hoehenstufe = Byte(a, 9),
                    .tuerenAnzahl = Byte(a, 7),
                    .griff = Byte(a, 8)});
}

// ---- The doors: a handle article in the catalogue ----

// For the run of one row: the catalogue's general table holds one handle article of the model (row 1);
// the table is put back afterwards.
class SampleGriff {
public:
    // The whole general table is replaced, not extended, so during the run the handle is the only
    // article a lookup there can find. The door row being built is a local value and is not
    // affected.
    explicit SampleGriff(std::uint16_t modell) : saved_(kv::DataElementArray.CopyRows()) {
        kv::TDataElementArrayEntry griff;
        griff.SetArtikelname(116);
        griff.SetBeschreibung(modell);
        kv::DataElementArray.Assign({griff});
    }
    ~SampleGriff() { kv::DataElementArray.Assign(std::move(saved_)); }
    SampleGriff(const SampleGriff&) = delete;
    SampleGriff& operator=(const SampleGriff&) = delete;

private:
    std::vector<kv::TDataElementArrayEntry> saved_;
};

// One door field of each glass kind of a "fields" argument ("0,9,0"), in the colours 9, 11, 14 ...
std::vector<kv::TDataZubArrayEntry> Felder(const std::vector<std::uint8_t>& glasarten) {
    // For "0,9,0" the rows are F1 with colour 9 and glass 0, F2 with colour 11 and glass 9, and F3
    // with colour 13 and glass 0. The colour rises by 2 per field, so neighbouring fields can be
    // told apart.
    std::vector<kv::TDataZubArrayEntry> rows;
    for (const std::uint8_t glasart : glasarten) {
        kv::TDataZubArrayEntry feld;
        feld.SetModellnummer("F" + std::to_string(rows.size() + 1));
        feld.SetZubehoername(kv::kZubArtTuerfeld);
        feld.SetFarbe2(static_cast<std::uint8_t>(9 + 2 * rows.size()));
        feld.SetGlasart(glasart);
        rows.push_back(feld);
    }
    return rows;
}

// The hinge sides as the property byte holds them: left hung, right hung, ES90.
kv::DrehtuerAnschlag Anschlag(const BuilderArgs& a, std::size_t i) {
    // Reads three arguments in a row starting at i, so the left, right and es90 flags must stay
    // next to each other and in this order in the argument string.
    return {.links = a.Bool(i), .rechts = a.Bool(i + 1), .es90 = a.Bool(i + 2)};
}

// The door rows: sizes, front, mirror and drawer codes, series and colours from the arguments.
kv::TDataElementArrayEntry TuerRow(std::uint8_t typ, std::int16_t breite, std::int16_t hoehe,
                                   std::uint16_t front, std::uint8_t spiegel, std::uint8_t schubkasten) {
    // No depth or handle is passed, so depth, nominal depth and handle are 0, while the nominal
    // width still comes from the width. Series 29 is a default that BuildDrehtuer replaces; the
    // front and colours set below take the place of the general sample values.
    kv::TDataElementArrayEntry row =
        MakeRow({.artikelname = typ, .series = 29, .breite = breite, .hoehe = hoehe});
    row.SetFront(front);
    row.SetSpiegel(spiegel);
    row.SetSchubkasten(schubkasten);
    row.SetAussenfarbe(9);
    row.SetFarbe(9);
    row.SetFarbe3(2);
    return row;
}

// The upper bound lies above 255, so a front code needs 16 bits and cannot be read with the byte
// helper.
std::uint16_t Front(const BuilderArgs& a, std::size_t i) {
    return static_cast<std::uint16_t>(InRange(a, i, 0, 258, "a front code (0..258)"));
}

}  // namespace

// The caller sees only a void pointer, but make_shared remembers the real type, so releasing the
// last copy runs the SampleBuild destructor and restores the tables. The result has to be stored:
// if it is dropped, the state is put back at once.
std::shared_ptr<void> SampleBuildScope(float doorOpening, bool doorsShown) {
    return std::make_shared<SampleBuild>(doorOpening, doorsShown);
}

// Loads the catalogue, then looks for the number in the general table and after that in the Tesk3,
// Tolva2 and Olvena tables. The first match decides, so a number present in two tables is built
// from the earlier one. On false, error tells why.
bool BuildArticle(TMeshData2& mesh, const std::string& number, const std::string& file, std::string& error,
                  const ArticleOptions& options) {
    const std::filesystem::path path(file);
    const std::string folder = path.parent_path().string();
    // DataMemLoad takes no arguments and gets its path through these globals, so both are set
    // before the call, and they stay set afterwards. "data/cat.dat" is split into "data/" and
    // "cat.dat"; a bare file name must give an empty folder, since adding the slash would point to
    // the root directory.
    kv::RepositoryFolder = folder.empty() ? "" : folder + "/";
    kv::DataFileName = path.filename().string();
    if (!kv::DataMemLoad()) {
        error = "cannot load the catalogue " + file;
        return false;
    }
    // The catalogue tables count from 1, so the loop includes Count(). Every path after a match
    // returns, which means later rows with the same number are not looked at.
    for (std::int32_t i = 1; i <= kv::DataElementArray.Count(); ++i) {
        const kv::TDataElementArrayEntry& row = kv::DataElementArray[i];
        if (row.Artikelnummer() != number) continue;
        // Created only after the match, and only for general rows; the other three tables hand the
        // options to their own builders without this scope.
        const SampleBuild build(options.open, options.doors);
        bool palvo = false;
        // Two answers come back: the return value says whether an error occurred, and palvo
        // whether the article was built there. True with palvo still false means the row goes on
        // to the general build below.
        if (!BuildPalvoArticle(mesh, row, options, error, palvo)) return false;
        if (palvo) return true;
        kv::CZubElement zub;
        for (const std::int32_t zubRow : options.zubRows) {
            // Row numbers come from the user and are checked against the loaded table before it is
            // indexed; 0 is refused because the rows start at 1. The check also applies to a
            // preview, although a preview does not use the accessories.
            if (zubRow < 1 || zubRow > kv::DataZubArray.Count()) {
                error = "no accessory row " + std::to_string(zubRow) + " in " + file;
                return false;
            }
            // The series is that of the accessory row itself, not that of the article, so
            // accessories of another series keep their own.
            zub.AddZub(zubRow, 1, static_cast<kv::TModellReihe>(kv::DataZubArray[zubRow].Modellreihe()));
        }
        kv::TBoundingbox box;
        if (options.preview)
            kv::BuildPreviewElementMesh(mesh, row);
        else
            kv::BuildDataElementMesh(
                mesh, row, {.zub = &zub, .doorsShown = options.doors, .offenheit = options.open}, {}, box);
        return true;
    }
    // The special builders receive the row number instead of the row. Their result is returned
    // directly, so a failure there does not lead to a search in the next table.
    for (std::int32_t i = 1; i <= kv::Tesk3DataArray.Count(); ++i)
        if (kv::Tesk3DataArray[i].Artikelnummer() == number)
            return BuildTesk3Article(mesh, i, options, error);
    for (std::int32_t i = 1; i <= kv::Tolva2DataArray.Count(); ++i)
        if (kv::Tolva2DataArray[i].Artikelnummer() == number)
            return BuildTolva2Article(mesh, i, options, error);
    for (std::int32_t i = 1; i <= kv::OlvenaDataArray.Count(); ++i)
        if (kv::OlvenaDataArray[i].Artikelnummer() == number)
            return BuildOlvenaArticle(mesh, i, options, error);
    error = "no article " + number + " in " + file;
    return false;
}

// Each entry joins a name, the argument string with its defaults, and a function that reads the
// arguments by position. The index is the place in the string, so inserting an argument in the
// middle shifts all the later ones, and the reads must be changed with it.
std::vector<MeshBuilder> ElementBuilders() {
    return {
        {"BuildEckschrank",
         "width=1000 width2=1000 height=2003 depth=600 depth2=600 series=21 heightCode=197 heightStep=0 "
         "doorCode=2 handle=4 doorOpening=0 doorsShown=1 propertys=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The height and its code are independent arguments: the default height 2003 goes
             // with code 197 at index 6, which becomes hoeheN and is not calculated from the
             // height.
             const SampleRow s{.artikelname = 21,
                               .series = Byte(a, 5),
                               .breite = Size(a, 0),
                               .breite2 = Size(a, 1),
                               .hoehe = Size(a, 2),
                               .tiefe = Size(a, 3),
                               .tiefe2 = Size(a, 4),
                               .hoeheN = Size(a, 6),
                               .hoehenstufe = Byte(a, 7),
                               .tuerenAnzahl = Byte(a, 8),
                               .griff = Byte(a, 9)};
             // It must be a named local. A temporary would be destroyed at the end of this
             // statement, and the tables would be restored before the mesh is built.
             const SampleBuild build(a.Float(10), a.Bool(11));
             kv::TBoundingbox box;
             kv::BuildEckschrank(m, MakeRow(s), kv::FixedAccessories(), Byte(a, 12), box);
         }},
        {"BuildTrapezkorpus",
         "width=800 width2=400 height=2003 depth=350 depth2=600 kind=3 shelfCode=4 heightCode=197 "
         "heightStep=0 lamps=0 doorOpening=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The kind goes to ausfuehrung and the shelf code to zusatz. There is no argument for
             // showing doors, so the context below is created with doors shown.
             const SampleRow s{.artikelname = 1,
                               .series = 10,
                               .ausfuehrung = Byte(a, 5),
                               .breite = Size(a, 0),
                               .breite2 = Size(a, 1),
                               .hoehe = Size(a, 2),
                               .tiefe = Size(a, 3),
                               .tiefe2 = Size(a, 4),
                               .hoeheN = Size(a, 7),
                               .hoehenstufe = Byte(a, 8),
                               .zusatz = Byte(a, 6)};
             // The lamps are lamp sets; only a single one is drawn.
             kv::FixedAccessories lamps;
             lamps.SetLamps(kv::LampKind::Lampenset, a.Int(9));
             const SampleBuild build(a.Float(10), true);
             kv::TBoundingbox box;
             kv::BuildTrapezkorpus(m, MakeRow(s), lamps, box);
         }},
        {"BuildKranzblende", "width=1200 depth=400 kind=38 series=21 propertys=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // A cornice panel needs no height here, so hoehe and hoeheN remain 0. The property
             // byte is not part of the row and is passed to the builder separately.
             const SampleRow s{.artikelname = 139,
                               .series = Byte(a, 3),
                               .ausfuehrung = Byte(a, 2),
                               .breite = Size(a, 0),
                               .tiefe = Size(a, 1)};
             const SampleBuild build(0.0f, true);
             kv::TBoundingbox box;
             kv::BuildKranzblende(m, MakeRow(s), Byte(a, 4), box);
         }},
        // Any general row through the dispatcher, with the handles flag (as the gallery builds).
        {"BuildElementMesh",
         "type width=1000 width2=0 height=2000 depth=600 depth2=0 widthN=100 heightN=200 series=29 model=0 "
         "subkind=0 heightStep=0 doorCode=0 shelfCode=0 handle=19 doors=1 open=0 zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The type has no default in the argument string, unlike the other arguments, because
             // it selects what the dispatcher builds.
             const SampleRow s{.artikelname = Byte(a, 0),
                               .series = Byte(a, 8),
                               .ausfuehrung = Byte(a, 10),
                               .breite = Size(a, 1),
                               .breite2 = Size(a, 2),
                               .hoehe = Size(a, 3),
                               .tiefe = Size(a, 4),
                               .tiefe2 = Size(a, 5),
                               .hoeheN = Size(a, 7),
                               .hoehenstufe = Byte(a, 11),
                               .tuerenAnzahl = Byte(a, 12),
                               .zusatz = Byte(a, 13),
                               .griff = Byte(a, 14)};
             kv::TDataElementArrayEntry row = MakeRow(s);
             // Replaces the value MakeRow derived, so that a width of 1010 can be tried with a
             // nominal 100. It comes before the accessories are made, because they copy the
             // nominal width from the row.
             row.SetBreiteN(Size(a, 6));
             row.SetBeschreibung(Modell(a, 9));
             SampleAccessories zub(ZubKinds(a, 17), row);
             // The door settings travel by two ways, through the build context here and through
             // the options of the call below. Both read arguments 15 and 16 and must keep
             // agreeing.
             const SampleBuild build(a.Float(16), a.Bool(15));
             kv::TBoundingbox box;
             kv::BuildElementMesh(m, row,
                                  {.zub = &zub.Set(),
                                   .doorsShown = a.Bool(15),
                                   .offenheit = a.Float(16),
                                   .buildHandles = true},
                                  box);
         }},
        {"BuildGriff", "type=116 model=248 widthN=300 heightN=220 colour=2 subkind=0 open=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Built without MakeRow, so the sample front and colours do not apply. The nominal
             // sizes are stored exactly as given, with no factor of 10.
             kv::TDataElementArrayEntry row;
             row.SetArtikelname(Byte(a, 0));
             row.SetBeschreibung(Modell(a, 1));
             row.SetBreiteN(Size(a, 2));
             row.SetHoeheN(Size(a, 3));
             row.SetFarbe(Byte(a, 4));
             row.SetAusfuehrung(Byte(a, 5));
             const SampleBuild build(a.Float(6), true);
             kv::TBoundingbox box;
             kv::BuildGriff(m, row, box);
         }},
        // Chests, shelf units, the swivel mirror and the angled unit, each through its own builder.
        {"BuildKommode",
         "drawerCode=10 doorCode=0 shelfCode=0 plinth=0 series=10 widthN=80 heightN=85 depth=420 type=11 "
         "model=1 "
         "doors=1 open=0 zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The nominal sizes are the input and the mm sizes follow from them: widthN=80 gives
             // a breite of 800, and heightN=85 gives a hoehe of 850 with 85 kept as hoeheN. Only
             // the depth is given in mm.
             kv::TDataElementArrayEntry row = MakeRow({.artikelname = Byte(a, 8),
                                                       .series = Byte(a, 4),
                                                       .breite = SizeCm(a, 5),
                                                       .hoehe = SizeCm(a, 6),
                                                       .tiefe = Size(a, 7),
                                                       .hoeheN = Size(a, 6),
                                                       .tuerenAnzahl = Byte(a, 1),
                                                       .zusatz = Byte(a, 2),
                                                       .griff = 19});
             row.SetBreiteN(Size(a, 5));
             row.SetSchubkasten(Byte(a, 0));
             row.SetSockel(Byte(a, 3));
             row.SetBeschreibung(Modell(a, 9));
             row.SetFront(1);
             SampleAccessories zub(ZubKinds(a, 12), row);
             const SampleBuild build(a.Float(11), a.Bool(10));
             kv::TBoundingbox box;
             kv::BuildKommode(m, row, zub.Set(), box);
         }},
        {"BuildRegal", "interior=0 width=800 height=2000 depth=400 heightN=201 cornice=0 series=10",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The interior code is stored in the drawer field and the cornice code in
             // hoehenstufe. Doors play no part in the arguments, so the context is fixed at closed
             // and shown.
             kv::TDataElementArrayEntry row = MakeRow({.artikelname = 23,
                                                       .series = Byte(a, 6),
                                                       .breite = Size(a, 1),
                                                       .hoehe = Size(a, 2),
                                                       .tiefe = Size(a, 3),
                                                       .hoeheN = Size(a, 4),
                                                       .hoehenstufe = Byte(a, 5)});
             row.SetSchubkasten(Byte(a, 0));
             const SampleBuild build(0.0f, true);
             kv::TBoundingbox box;
             kv::BuildRegal(m, row, box);
         }},
        {"BuildSpiegelDrehbar", "width=500 height=1900 widthCode=5 heightCode=20 form=0 zub=43,53",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::TDataElementArrayEntry row = MakeRow(
                 {.artikelname = 22, .ausfuehrung = Byte(a, 4), .breite = Size(a, 0), .hoehe = Size(a, 1)});
             // The width code replaces the 50 that MakeRow derives from a width of 500; with the
             // defaults the row holds 5. The sample accessories made afterwards take over this
             // code, together with series 0 and nominal depth 0.
             row.SetBreiteN(Size(a, 2));
             row.SetHoeheN(Size(a, 3));
             SampleAccessories zub(ZubKinds(a, 5), row);
             const SampleBuild build(0.0f, true);
             kv::TBoundingbox box;
             kv::BuildSpiegelDrehbar(m, row, zub.Set(), box);
         }},
        {"BuildSchrankAbgeschraegt",
         "width=600 height=2300 depth=400 depth2=600 heightN=210 cornice=0 doorCode=2 doorKind=1 open=0 "
         "doors=1",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::TDataElementArrayEntry row = MakeRow({.artikelname = 26,
                                                       .series = 10,
                                                       .breite = Size(a, 0),
                                                       .hoehe = Size(a, 1),
                                                       .tiefe = Size(a, 2),
                                                       .tiefe2 = Size(a, 3),
                                                       .hoeheN = Size(a, 4),
                                                       .hoehenstufe = Byte(a, 5),
                                                       .tuerenAnzahl = Byte(a, 6),
                                                       .griff = 19});
             row.SetTuerenArt(Byte(a, 7));
             // In this row "open" stands before "doors" in the argument string, the reverse of the
             // neighbouring rows, hence index 8 for the opening and 9 for the flag.
             const SampleBuild build(a.Float(8), a.Bool(9));
             kv::TBoundingbox box;
             kv::BuildSchrankAbgeschraegt(m, row, box);
         }},
        // The corner wardrobes, with accessory kinds and lamps as side:position pairs.
        {"BuildEckschrank2trg",
         "width=1200 side=1200 height=2230 depth=600 depth2=600 heightN=223 series=7 doorKind=15 handle=19 "
         "heightStep=0 drawerZone=0 subkind=0 doors=1 open=0 zub= lamps=",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::TDataElementArrayEntry row = CornerRow(a, 18);
             row.SetSchubkasten(Byte(a, 10));
             row.SetAusfuehrung(Byte(a, 11));
             SampleAccessories zub(ZubKinds(a, 14), row);
             // A bad lamp word throws here, after the accessory table has been replaced; as the
             // exception leaves the function, the destructor of zub puts the old rows back.
             const kv::TLampenPos lamps = LampList(a, 15);
             const SampleBuild build(a.Float(13), a.Bool(12));
             kv::TBoundingbox box;
             kv::BuildEckschrank2trg(m, row, lamps, zub.Set(), box);
         }},
        {"BuildBegehbarerEckschrank",
         "width=1200 side=1200 height=2230 depth=600 depth2=600 heightN=223 series=24 doorKind=12 handle=19 "
         "heightStep=0 doorOption=0 propertys=0 doors=1 open=0 zub= lamps=",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::TDataElementArrayEntry row = CornerRow(a, 20);
             // Argument 10 is the door option in this row but the drawer zone in
             // BuildEckschrank2trg, which is why CornerRow stops before it. Argument 11 does not
             // go into the row at all but straight to the builder.
             row.SetTuerenArt(Byte(a, 10));
             SampleAccessories zub(ZubKinds(a, 14), row);
             const kv::TLampenPos lamps = LampList(a, 15);
             const SampleBuild build(a.Float(13), a.Bool(12));
             kv::TBoundingbox box;
             kv::BuildBegehbarerEckschrank(m, row, lamps, zub.Set(), Byte(a, 11), box);
         }},
        // ---- Hinged and sliding doors, construction frames, Fennor fronts ----
        {"BuildDrehtuer",
         "left=0 right=1 es90=0 handleModel=248 width=500 height=2000 widthN=50 drawerCode=0 front=1 "
         "mirror=0 "
         "series=29 doors=1 open=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The order of the last two values matters: TuerRow takes the mirror before the
             // drawer code, while the argument string has the drawer code at 7 and the mirror at
             // 9. Both are bytes, so a swap would still compile.
             kv::TDataElementArrayEntry row =
                 TuerRow(8, Size(a, 4), Size(a, 5), Front(a, 8), Byte(a, 9), Byte(a, 7));
             row.SetBreiteN(Size(a, 6));
             row.SetModellreihe(Byte(a, 10));
             const SampleGriff griff(Modell(a, 3));
             const SampleBuild build(a.Float(12), a.Bool(11));
             kv::TBoundingbox box;
             kv::BuildDrehtuer(m, row, Anschlag(a, 0), 1, box);
         }},
        {"BuildSchiebetuer",
         "type=32 model=0 fields=0,9,0 width=1000 height=2000 front=1 mirror=0 drawerCode=0 rightHung=0 "
         "doors=1 open=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The row keeps series 29 from TuerRow, whereas the door fields below enter the set
             // under the Fennor series. The default "0,9,0" makes a door with three fields.
             kv::TDataElementArrayEntry row =
                 TuerRow(Byte(a, 0), Size(a, 3), Size(a, 4), Front(a, 5), Byte(a, 6), Byte(a, 7));
             row.SetBeschreibung(Modell(a, 1));
             // Unnumbered, as the accessory window adds them.
             SampleAccessories felder(Felder(ZubKinds(a, 2)), 0, kv::TMRFennor);
             const SampleBuild build(a.Float(10), a.Bool(9));
             kv::TBoundingbox box;
             kv::BuildSchiebetuer(m, row, felder.Set(), a.Bool(8), box);
         }},
        {"BuildFennorTuerfront", "position=1 pattern=4 colour1=9 colour2=11 widthCode=181 height=2134 open=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // This front is described by a small struct instead of a catalogue row. The
             // initialisers follow the order of the struct, so the arguments are read as 4, 2, 3,
             // 1.
             const kv::TFennorElementSchrank schrank{.Breite = a.Int(4),
                                                     .FarbeFront1 = static_cast<kv::TFarbe>(Byte(a, 2)),
                                                     .FarbeFront2 = static_cast<kv::TFarbe>(Byte(a, 3)),
                                                     .Muster = Byte(a, 1)};
             const SampleBuild build(a.Float(6), true);
             kv::TBoundingbox box;
             kv::BuildFennorTuerfront(m, box, a.Int(0), schrank, nullptr, true, a.Int(5));
         }},
    };
}

std::vector<GalleryShot> GalleryShots() {
    // One chest per drawer code, with the first case of the code's first layout cell.
    std::vector<GalleryShot> shots;
    // Remembers the codes already shown. The first cell with a code supplies its picture, so the
    // order of KommodeZellen decides which chest is seen.
    std::vector<int> codes;
    for (const kv::KommodeZelle& zelle : kv::KommodeZellen()) {
        // A cell valid for any drawer code is shown as code 5. It shares that place with a real
        // cell of code 5, and whichever comes first in the list is used.
        const int code = zelle.schubkasten == kv::kKommodeJede ? 5 : zelle.schubkasten;
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) continue;
        codes.push_back(code);
        // Taking the first case requires that each cell reached here has at least one.
        const kv::KommodeFall& fall = kv::Faelle(zelle).front();
        const int tueren = zelle.tueren == kv::kKommodeJede ? 0 : zelle.tueren;
        // The names before the equals signs must match those in the BuildKommode argument string.
        // Plinth, depth, doors, opening and accessories are not given and are left to the defaults
        // there. A case with model 0 is shown as model 1, which is also the default.
        shots.push_back({"BuildKommode_" + std::to_string(code),
                         "BuildKommode",
                         {"drawerCode=" + std::to_string(code), "doorCode=" + std::to_string(tueren),
                          "shelfCode=" + std::to_string(fall.boeden), "series=" + std::to_string(fall.series),
                          "widthN=" + std::to_string(fall.breiteN), "heightN=" + std::to_string(fall.hoeheN),
                          "type=" + std::to_string(fall.typ),
                          "model=" + std::to_string(fall.modell == 0 ? 1 : fall.modell)}});
    }
    // The cabinet shots follow the chests in their own order; they are moved, since their strings
    // are not needed again after this loop.
    for (GalleryShot& shot : CabinetGalleryShots()) shots.push_back(std::move(shot));
    return shots;
}

}  // namespace meshtool
