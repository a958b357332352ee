// meshtool rows of the wardrobe body builder: a body from named row fields with doors, opening and an
// accessory set of master rows made from the arguments, and the record of its pieces for --pieces.
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "builders.h"
#include "cabinet/schrank_element.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "meshbuild/meshbuild_hooks.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// The master rows of a "zub" argument, KIND:WIDTH[:HEIGHT[:COLOUR[:CODE]]] comma separated (sizes in
// cm), in the accessory table for the run and a set that holds each once. The table is put back after.
class CabinetAccessories {
public:
    // Splits the text at commas into items and each item at colons into fields, makes one row per
    // item, and swaps the rows into the global table at the end. An empty text gives no items, so
    // the build then runs with an empty accessory table. A comma at the very end adds no item,
    // because getline finds nothing after it.
    CabinetAccessories(const BuilderArgs& a, std::size_t i, std::uint8_t series)
        : saved_(kv::DataZubArray.CopyRows()) {
        std::vector<kv::TDataZubArrayEntry> rows;
        std::istringstream items(a.Text(i));
        for (std::string item; std::getline(items, item, ',');) {
            std::vector<std::string> parts;
            std::istringstream fields(item);
            for (std::string part; std::getline(fields, part, ':');) parts.push_back(part);
            // An item between two adjacent commas has no parts and is refused here, as is one with
            // more than five.
            if (parts.empty() || parts.size() > 5)
                throw ArgumentError("argument zub: \"" + item +
                                    "\" is not KIND:WIDTH[:HEIGHT[:COLOUR[:CODE]]]");
            // Tested before the row is added, so the fortieth item is still accepted and the next
            // one throws.
            if (rows.size() >= 40) throw ArgumentError("argument zub: more than 40 accessories");
            // Fields left out at the end count as 0: 9:100 becomes kind 9, width 100, height 0,
            // colour 0, code 0, while 54:100:0:2:18 is already complete.
            parts.resize(5, "0");
            // Giving the parts names and wrapping them as arguments lets the helpers used for
            // whole arguments read them too. The names have to stay in the order of the indexes 0
            // to 4 used below.
            const BuilderArgs f({"kind", "width", "height", "colour", "code"}, parts);
            kv::TDataZubArrayEntry zub;
            zub.SetModellnummer("Z" + std::to_string(rows.size() + 1));
            zub.SetModellreihe(series);
            zub.SetZubehoername(Byte(f, 0));
            // The range is checked before narrowing to 16 bits, as a bare cast would turn 70000
            // into 4464.
            zub.SetBreiteN(static_cast<std::uint16_t>(InRange(f, 1, 0, 65535, "a width in cm (0..65535)")));
            zub.SetHoeheN(Size(f, 2));
            zub.SetFarbe(Byte(f, 3));
            zub.SetBeschreibung(Byte(f, 4));
            rows.push_back(zub);
            // The set stores the row's number, counted from 1, so this has to follow push_back.
            // The first item is row 1 with model number Z1.
            set_.AddZub(static_cast<std::int32_t>(rows.size()), 1, static_cast<kv::TModellReihe>(series));
        }
        // Nothing may throw after this point in the constructor, and the parsing errors all come
        // before it. A constructor that throws gets no destructor call, so an earlier swap would
        // leave the sample rows in the table.
        kv::DataZubArray.Assign(std::move(rows));
    }
    // Discards the sample rows and gives the table its former content, also when the build leaves
    // by an exception.
    ~CabinetAccessories() { kv::DataZubArray.Assign(std::move(saved_)); }
    // A copy would put the saved rows back a second time, possibly over a table that had been
    // changed since, so only one object may own the restore.
    CabinetAccessories(const CabinetAccessories&) = delete;
    CabinetAccessories& operator=(const CabinetAccessories&) = delete;

    // The reference points into this object and is not const, because the body builder takes the
    // set that way. It must not be kept beyond the object's life.
    kv::CZubElement& Set() { return set_; }

private:
    // Filled in the initialiser list, before the constructor body replaces the table.
    std::vector<kv::TDataZubArrayEntry> saved_;
    // Holds row numbers rather than rows, so it matches the table only between the constructor's
    // Assign and the destructor.
    kv::CZubElement set_;
};

// A full interior for the gallery: shelves, rails, a drawer, a lift, mirrors, a swivel holder and lamps.
constexpr const char* kVollesInneres =
    "zub=9:100,9:100,9:100,27:100,38:100:20:2,26:100,23:50,23:50,30:50,54:100:0:2:18";

// A sliding-door interior of 90- and 45-cm pieces: shelves, rails, drawers, a lift, a half division, a
// pull-out shelf and tie holders.
constexpr const char* kSchiebeInneres =
    "zub=9:90,9:90,9:45,27:90,27:45,38:90:20:2,38:45:20:2,26:90,1:90,5:45,15:0,15:0";

// The interior of an open cabinet: a left TL division, six high and low drawers, mesh baskets, a shelf
// insert, end shelves, shelves and a rail.
constexpr const char* kOffenesInneres =
    "zub=214:50:80:2:141,202:46:10,202:46:10,206:46:20,202:46:10,202:46:10,206:46:20,209:46:20,215:46:20,"
    "212:100:40,201:50,191:50,9:50,9:100,27:100";

}  // namespace

// Returns a reference to the pointer itself, so a caller can set it as well as read it. It starts
// as null and is shared by the hook and the BuildSchrankElement row. Nothing here deletes the
// record: whoever sets the pointer keeps ownership and has to keep the record alive through the
// builds that follow.
kv::PieceRecord*& CabinetPieces() {
    static kv::PieceRecord* record = nullptr;
    return record;
}

// Puts the wardrobe builder into the shared hook table, so code that builds through the hook
// reaches it with the same record as the row below. It has to run before the first build that goes
// through the hook.
void InstallCabinetBodyBuilder() {
    kv::MeshbuildHooks().BuildSchrankElement = [](TMeshData2& mesh, const kv::TDataElementArrayEntry& row,
                                                  kv::CZubElement& zub, kv::TBoundingbox& box) {
        // The pointer is read at each call and not captured, so a record set after the
        // installation is still used.
        kv::BuildSchrankElement(mesh, row, zub, box, CabinetPieces());
    };
}

// One entry whose argument line and indexes belong together: series is 0 and zub is 21. Series
// comes before type here, the reverse of the bed rows, so the two argument orders cannot be
// swapped.
std::vector<MeshBuilder> CabinetBuilders() {
    return {
        {"BuildSchrankElement",
         "series=40 type=29 width=2000 height=2230 depth=600 widthN=200 heightN=223 depthN=60 model=0 kind=1 "
         "option=20 mirror=0 block=0 cornice=0 handle=9 front=2 colour=2 carcass=2 third=2 doors=1 open=0 "
         "zub=",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::TDataElementArrayEntry row;
             row.SetModellreihe(Byte(a, 0));
             row.SetArtikelname(Byte(a, 1));
             row.SetBreite(Size(a, 2));
             row.SetHoehe(Size(a, 3));
             row.SetTiefe(Size(a, 4));
             // There is no separate argument for the second depth: both fields take depth, 600 by
             // default.
             row.SetTiefe2(Size(a, 4));
             // The N sizes are independent arguments and are not worked out from the sizes above.
             // Passing width=1000 alone leaves widthN at 200, so both have to be given when the
             // width changes.
             row.SetBreiteN(Size(a, 5));
             row.SetHoeheN(Size(a, 6));
             row.SetTiefeN(Size(a, 7));
             // Several arguments land in fields of another name: model in Beschreibung, kind in
             // TuerenArt, option in TuerenAnzahl, block in Schubkasten and cornice in Hoehenstufe.
             // A shot with block=18 therefore sets Schubkasten to 18.
             row.SetBeschreibung(Word(a, 8));
             row.SetTuerenArt(Byte(a, 9));
             row.SetTuerenAnzahl(Byte(a, 10));
             row.SetSpiegel(Byte(a, 11));
             row.SetSchubkasten(Byte(a, 12));
             row.SetHoehenstufe(Byte(a, 13));
             row.SetGriff(Byte(a, 14));
             row.SetFront(Word(a, 15));
             // colour fills Farbe, carcass fills Aussenfarbe and third fills Farbe3. The
             // accessories do not take any of these; their colour comes from the fourth field of
             // their own item.
             row.SetFarbe(Byte(a, 16));
             row.SetAussenfarbe(Byte(a, 17));
             row.SetFarbe3(Byte(a, 18));
             // Needs the series set above, and has to exist before the build because the set's
             // numbers refer to the rows it puts in the table.
             CabinetAccessories zub(a, 21, row.Modellreihe());
             // The opening (argument 20) is passed before the doors switch (argument 19), the
             // reverse of the argument line. The result is kept in a variable because a temporary
             // would be destroyed at the end of this statement, before the body is built.
             const auto build = SampleBuildScope(a.Float(20), a.Bool(19));
             kv::TBoundingbox box;
             // Calls the builder directly, so this row works whether or not the hook has been
             // installed.
             kv::BuildSchrankElement(m, row, zub.Set(), box, CabinetPieces());
         }},
    };
}

// Each shot gives a picture name, the builder's name and its settings, which have to use names
// from the argument line in CabinetBuilders. The interior constants already begin with zub= and so
// stand as one complete setting; they hold 10, 12 and 15 items, below the limit of 40. Where a
// shot changes the width it often gives widthN too, and the pair is not always a plain tenth: 4066
// goes with 405.
std::vector<GalleryShot> CabinetGalleryShots() {
    return {
        {"BuildSchrankElement_vier", "BuildSchrankElement", {"option=20", "block=18", kVollesInneres}},
        {"BuildSchrankElement_falt",
         "BuildSchrankElement",
         {"kind=2", "option=20", "open=30", kVollesInneres}},
        {"BuildSchrankElement_schiebe",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=20", "series=37", "open=45", kVollesInneres}},
        {"BuildSchrankElement_rahmen",
         "BuildSchrankElement",
         {"type=27", "model=58", "width=1082", "height=2041", "heightN=201", "option=12", "series=37"}},
        {"BuildSchrankElement_kranz",
         "BuildSchrankElement",
         {"cornice=1", "height=2360", "heightN=236", "option=12", "width=1000", "widthN=100"}},
        // The layouts in thirds, halves and quarters and of four compartments, with doors open.
        {"BuildSchrankElement_drittel_c",
         "BuildSchrankElement",
         {"series=37", "option=19", "block=0", "width=1350", "widthN=135", "open=70", kVollesInneres}},
        {"BuildSchrankElement_drittel_d",
         "BuildSchrankElement",
         {"series=37", "option=19", "block=10", "width=1350", "widthN=135", "open=70", kVollesInneres}},
        {"BuildSchrankElement_halb_g",
         "BuildSchrankElement",
         {"series=37", "option=20", "block=0", "width=1800", "widthN=180", "open=70", kVollesInneres}},
        {"BuildSchrankElement_viertel_h",
         "BuildSchrankElement",
         {"series=37", "option=20", "block=8", "width=1800", "widthN=180", "open=70", kVollesInneres}},
        {"BuildSchrankElement_vier_23",
         "BuildSchrankElement",
         {"series=37", "option=23", "width=3166", "widthN=316", "open=70", kVollesInneres}},
        {"BuildSchrankElement_vier_24",
         "BuildSchrankElement",
         {"series=37", "option=24", "width=3600", "widthN=360", "open=70", kVollesInneres}},
        // Sliding-door wardrobes: two halves, a 45-cm compartment, two 90s and the rest.
        {"BuildSchrankElement_h181",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=69", "width=1810", "widthN=181", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_a225",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=38", "width=2250", "widthN=225", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_b225",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=63", "width=2250", "widthN=225", "open=60",
          kSchiebeInneres}},
        // Sliding-door wardrobes of 250, 270 (A under block code 8, C, D), 300 and 309 (A and B).
        {"BuildSchrankElement_w250",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=69", "width=2500", "widthN=250", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_w270_a",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=64", "block=8", "width=2700", "widthN=270", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_w270_c",
         "BuildSchrankElement",
         {"type=123", "kind=3", "option=12", "series=63", "width=2700", "widthN=270", "open=60"}},
        {"BuildSchrankElement_w270_d",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=63", "width=2700", "widthN=270", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_w300_a",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=63", "width=3000", "widthN=300", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_w300_b",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=38", "width=3090", "widthN=309", "open=60",
          kSchiebeInneres}},
        // The wide sliding-door wardrobes: 315 (A, C), 350, 360 (G, E), 400 S and 405 T.
        {"BuildSchrankElement_w315_a",
         "BuildSchrankElement",
         {"type=123", "kind=3", "option=12", "series=7", "width=3150", "widthN=315", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_w315_c",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=38", "width=3150", "widthN=315", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_w350",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=38", "width=3500", "widthN=350", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_w360_g",
         "BuildSchrankElement",
         {"type=27", "kind=3", "option=12", "series=56", "width=3616", "widthN=360", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_w360_e",
         "BuildSchrankElement",
         {"type=123", "kind=3", "option=12", "series=56", "width=3616", "widthN=360", "open=60"}},
        {"BuildSchrankElement_w400_s",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=38", "width=4000", "widthN=400", "open=60",
          kSchiebeInneres}},
        {"BuildSchrankElement_w405_t",
         "BuildSchrankElement",
         {"type=28", "kind=3", "option=12", "series=12", "width=4066", "widthN=405", "open=60",
          kSchiebeInneres}},
        // The five- and six-door wardrobes of options 21 and 22: fixed, fifths S and O, sixths with the
        // middle block, thirds of W - 80 T and S.
        {"BuildSchrankElement_fest_21",
         "BuildSchrankElement",
         {"series=40", "option=21", "width=2266", "widthN=226", "open=70", kSchiebeInneres}},
        {"BuildSchrankElement_fest_22",
         "BuildSchrankElement",
         {"series=40", "option=22", "width=2716", "widthN=272", "open=70", kSchiebeInneres}},
        {"BuildSchrankElement_fuenftel_s",
         "BuildSchrankElement",
         {"series=40", "option=21", "block=18", "width=2266", "widthN=226", "open=70", kSchiebeInneres}},
        {"BuildSchrankElement_fuenftel_o",
         "BuildSchrankElement",
         {"series=12", "option=21", "block=2", "width=2266", "widthN=226", "open=70", kSchiebeInneres}},
        {"BuildSchrankElement_sechstel",
         "BuildSchrankElement",
         {"type=47", "series=37", "option=22", "block=7", "width=2266", "widthN=226", "open=70",
          kSchiebeInneres}},
        {"BuildSchrankElement_drittel80_t",
         "BuildSchrankElement",
         {"series=63", "option=22", "width=2716", "widthN=271", "open=70", kSchiebeInneres}},
        {"BuildSchrankElement_drittel80_s",
         "BuildSchrankElement",
         {"series=40", "option=22", "block=18", "width=2716", "widthN=272", "open=70", kSchiebeInneres}},
        // The open cabinets of 50, 100 and 150.
        {"BuildSchrankElement_offen_50",
         "BuildSchrankElement",
         {"type=27", "kind=0", "series=37", "width=500", "widthN=50", kOffenesInneres}},
        {"BuildSchrankElement_offen_100",
         "BuildSchrankElement",
         {"type=27", "kind=0", "series=37", "width=1000", "widthN=100", kOffenesInneres}},
        {"BuildSchrankElement_offen_150",
         "BuildSchrankElement",
         {"type=27", "kind=0", "series=37", "width=1500", "widthN=150", kOffenesInneres}},
    };
}

}  // namespace meshtool
