// The builders meshtool can run: one row each, with the names of its arguments and how it is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cabinet/piece_record.h"
#include "catalogue/catalogue_rows.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "mesh/lookups/texture_tables.h"

namespace meshtool {

// An argument that is not a number of the kind its builder takes.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments of one run, as typed, in the builder's order (defaults already filled in). Each
// accessor parses argument i as the kind the builder takes and throws ArgumentError, naming the
// argument, when it is not one.
class BuilderArgs {
public:
    BuilderArgs(std::vector<std::string> names, std::vector<std::string> texts);

    const std::string& Text(std::size_t i) const;    // the argument as typed
    std::string Name(std::size_t i) const;           // its name ("argument N" past the names)
    std::int32_t Int(std::size_t i) const;           // a whole number within 32 bits
    float Float(std::size_t i) const;                // a finite decimal number ("12", "-0.5", "1e3")
    bool Bool(std::size_t i) const;                  // 0 or 1
    kv::TextureId Texture(std::size_t i) const;      // 0..65535 (0 = no texture)
    kv::SegmentCount Segments(std::size_t i) const;  // a whole number
    kv::SweepSteps Steps(std::size_t i) const;       // a whole number
    // Three numbers from argument i on as a point (x, y, z).
    kv::TVector Point(std::size_t i) const;

private:
    [[noreturn]] void Fail(std::size_t i, const char* what) const;

    std::vector<std::string> names_;
    std::vector<std::string> texts_;
};

// Argument i as a whole number within low..high; otherwise an ArgumentError that names the argument
// and says what it must be (`what`, e.g. "a byte (0..255)").
std::int32_t InRange(const BuilderArgs& a, std::size_t i, std::int32_t low, std::int32_t high,
                     const char* what);
// For the run of one builder: a distinct id in every empty entry of the colour, crosswise and single
// texture tables, so that the picture tells the parts apart and a part drawn only in a decor of those
// tables shows (meshtool loads no textures); everything is put back afterwards.
class SampleTextures {
public:
    SampleTextures();
    ~SampleTextures();
    SampleTextures(const SampleTextures&) = delete;
    SampleTextures& operator=(const SampleTextures&) = delete;

private:
    struct Saved {
        kv::ColourTextures colours{}, quer{};
        std::vector<kv::TextureId> singles;
    };
    std::unique_ptr<Saved> saved_;
};

// The entries of a "zub" argument (comma-separated, empty for none); an ArgumentError beyond the
// entries an accessory list holds.
std::vector<std::string> ZubEntries(const std::string& text);
std::uint8_t Byte(const BuilderArgs& a, std::size_t i);   // 0..255
std::int16_t Size(const BuilderArgs& a, std::size_t i);   // a 16-bit size of a row
std::uint16_t Word(const BuilderArgs& a, std::size_t i);  // a 16-bit code, 0..65535

// For the run of one row: the accessories of a "zub" argument ("6,6,98,66:96L9": kinds, an article number
// after a colon) as master rows of the series, sized breiteN x hoeheN x tiefeN cm in the colour, and a set
// holding each once. The table is put back afterwards.
class SampleZub {
public:
    SampleZub(const std::string& text, std::uint8_t series, std::uint8_t colour, std::uint16_t breiteN = 60,
              std::int16_t hoeheN = 30, std::int16_t tiefeN = 90);
    ~SampleZub();
    SampleZub(const SampleZub&) = delete;
    SampleZub& operator=(const SampleZub&) = delete;

    const kv::CZubElement& Set() const { return set_; }

private:
    std::vector<kv::TDataZubArrayEntry> saved_;
    kv::CZubElement set_;
};

// One argument of a builder: its name, and the text used when the run leaves it out (none: it must
// be given).
struct BuilderArg {
    std::string name;
    std::optional<std::string> fallback;
};

// One row of the registry.
struct MeshBuilder {
    const char* name;  // as the builder is called in the code
    // Its arguments in the builder's own order, separated by blanks; "name=text" gives a default
    // (trailing arguments only): "width depth height texture=0".
    const char* arguments;
    void (*build)(kv::TMeshData2& mesh, const BuilderArgs& args);  // builds into a cleared mesh
};

// The rows of each family of builders, one file each; the registry lists them in this order.
std::vector<MeshBuilder> PrimitiveBuilders();   // builders.cpp: primitives and extruded outlines
std::vector<MeshBuilder> AccessoryBuilders();   // builders_accessories.cpp
std::vector<MeshBuilder> HolderBuilders();      // builders_holders.cpp
std::vector<MeshBuilder> FrontBuilders();       // builders_fronts.cpp
std::vector<MeshBuilder> DoorBuilders();        // builders_doors.cpp
std::vector<MeshBuilder> ElementBuilders();     // builders_elements.cpp
std::vector<MeshBuilder> FieldDoorBuilders();   // builders_field_doors.cpp
std::vector<MeshBuilder> BedBuilders();         // builders_beds.cpp
std::vector<MeshBuilder> Tesk3TeileBuilders();  // builders_tesk3_teile.cpp
std::vector<MeshBuilder> Tesk3Builders();       // builders_tesk3.cpp
std::vector<MeshBuilder> Tesk3InnenBuilders();  // builders_tesk3_innen.cpp
std::vector<MeshBuilder> CabinetBuilders();     // builders_cabinet.cpp
std::vector<MeshBuilder> Tolva2Builders();      // builders_tolva2.cpp
std::vector<MeshBuilder> OlvenaBuilders();      // builders_olvena.cpp
// builders_tesk3.cpp: the Tesk3 shelf and function units and the straight corner unit.
std::vector<MeshBuilder> Tesk3RegaleBuilders();

// A further picture of the gallery: a builder run with some of its arguments changed ("name=value"),
// saved as FOLDER/<file>.png.
struct GalleryShot {
    std::string file;
    std::string builder;
    std::vector<std::string> arguments;
};
// The further pictures, after one of every builder with its defaults.
std::vector<GalleryShot> GalleryShots();
// The wardrobe bodies among them: four-door, folding, sliding, framed and cornice bodies.
std::vector<GalleryShot> CabinetGalleryShots();

// The record the wardrobe body builds of this run write their pieces to (null: none).
kv::PieceRecord*& CabinetPieces();
// Puts the wardrobe body builder, writing to CabinetPieces, into the element mesh builders' hooks.
void InstallCabinetBodyBuilder();
// For the run of one row: the build context of the arguments and a distinct texture in every empty entry
// of the tables the builders read; put back when the returned scope ends.
std::shared_ptr<void> SampleBuildScope(float doorOpening, bool doorsShown);

// How --article builds: the accessory rows of the family's table the list holds (each once), the door value,
// whether doors are shown, and the gallery's preview in place of the placed element.
struct ArticleOptions {
    std::vector<std::int32_t> zubRows;
    float open = 0.0f;
    bool doors = true;
    bool preview = false;
};

// Builds the first row whose article number text is `number` from the catalogue file, looked for in the
// general, Tesk3, Tolva2 and Olvena tables in this order, through its family's entry as a placed element
// standing alone (no cuts, no cornice lamps). False with the reason when the file does not load, holds no
// such article, or an accessory row is not in the family's table.
bool BuildArticle(kv::TMeshData2& mesh, const std::string& number, const std::string& file,
                  std::string& error, const ArticleOptions& options = {});
// The Tesk3 part of it: row `index` of the Tesk3 table, the accessory rows from its accessory table (the
// master table for the series that number their accessories there).
bool BuildTesk3Article(kv::TMeshData2& mesh, std::int32_t index, const ArticleOptions& options,
                       std::string& error);

// The Tolva2 part of it: row `index` of the Tolva2 table, the accessory rows from the master table.
bool BuildTolva2Article(kv::TMeshData2& mesh, std::int32_t index, const ArticleOptions& options,
                        std::string& error);
// The Palvo part of it: a shelf body (types 51, 108..112) as a unit of its catalogue width with the panel
// type that width gives, no element and the rows of the Palvo accessory table; a piece of a sliding-door
// line as its gallery preview. `built` is false for any other row, which the general builders take. False
// with the reason when an accessory row is not in the Palvo accessory table.
bool BuildPalvoArticle(kv::TMeshData2& mesh, const kv::TDataElementArrayEntry& row,
                       const ArticleOptions& options, std::string& error, bool& built);
// The Olvena part of it: row `index` of the Olvena table, the accessory rows (top units) from the master
// table.
bool BuildOlvenaArticle(kv::TMeshData2& mesh, std::int32_t index, const ArticleOptions& options,
                        std::string& error);

// The arguments of a row, parsed.
std::vector<BuilderArg> BuilderArguments(const MeshBuilder& builder);

// A sample value for an argument without a default, chosen by its name so that every builder shows
// a plausible piece of furniture.
std::string SampleValue(const std::string& name);

// Every builder meshtool knows, in the order of the listing.
std::span<const MeshBuilder> MeshBuilders();
// The row of that name, or nullptr.
const MeshBuilder* FindMeshBuilder(std::string_view name);

}  // namespace meshtool
