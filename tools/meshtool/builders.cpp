// The registry of builders meshtool can run: one row a builder, arguments in the builder's own order.
// A new builder joins with one row: its name, its arguments' names (trailing ones may have a default)
// and a function that reads the arguments by index and builds into the cleared mesh.
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "builders.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

}  // namespace

// Keeps the registry that turns a builder's name and typed arguments into a call of a mesh
// function. A row pairs a text of argument names with a captureless lambda that reads those
// arguments by position, so the two must change together. Registry joins the rows of this family
// with those of the other families on first use, and MeshBuilders and FindMeshBuilder hand out
// views into that one list. BuilderArguments splits a row's text into names and defaults, and
// SampleValue proposes a value for a name without a default.
std::vector<MeshBuilder> PrimitiveBuilders() {
    return {
        // ---- Mesh primitives ----
        {"MeshMakeBox", "width depth height texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Positions count every name in the text, defaults included: three sizes take 0 to 2,
             // so the texture is 3.
             kv::MeshMakeBox(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3));
         }},
        {"MeshMakeBoxCorners", "p1x p1y p1z p2x p2y p2z p3x p3y p3z p4x p4y p4z height sA sB sC texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Each Point reads three numbers, so the four corners take 0 to 11 and the height
             // follows at 12.
             kv::MeshMakeBoxCorners(m, {a.Point(0), a.Point(3), a.Point(6), a.Point(9)}, a.Int(12),
                                    a.Float(13), a.Float(14), a.Float(15), a.Texture(16));
         }},
        {"MeshMakeBoxSkewed", "width depth skew height texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeBoxSkewed(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Texture(4));
         }},
        {"MeshMakeBoxSkewedMitred", "width depth skew height texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeBoxSkewedMitred(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Texture(4));
         }},
        {"MeshMakeBoxSkewedTex", "width depthAtX0 depthAtWidth skew height texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeBoxSkewedTex(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Int(4), a.Texture(5));
         }},
        {"MeshMakeBoxUpright", "length depth thickness texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeBoxUpright(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3));
         }},
        {"MeshMakeCylinder", "height radius segments texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeCylinder(m, a.Float(0), a.Float(1), a.Segments(2), a.Texture(3));
         }},
        {"MeshMakeBentTube", "bendRadius sweepDegrees sweepSteps tubeRadius ringSegments texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Steps and Segments return different types, which keeps the two counts of this call
             // from being swapped unnoticed.
             kv::MeshMakeBentTube(m, a.Float(0), a.Float(1), a.Steps(2), a.Float(3), a.Segments(4),
                                  a.Texture(5));
         }},
        {"MeshMakeLichtkegel", "height width middleOnly=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeLichtkegel(m, a.Int(0), a.Int(1), a.Bool(2));
         }},
        // The adders that make a whole shape on their own, run on an empty mesh.
        {"MeshAddRectXZ", "sizeX sizeZ urepeat vrepeat texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshAddRectXZ(m, a.Int(0), a.Int(1), a.Float(2), a.Float(3), a.Texture(4));
         }},
        {"MeshAddRectXY", "width height ua ub va vb texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The inner braces gather the four texture coordinates into one parameter, in the
             // order ua, ub, va, vb, so the texture comes at 6.
             kv::MeshAddRectXY(m, a.Int(0), a.Int(1), {a.Float(2), a.Float(3), a.Float(4), a.Float(5)},
                               a.Texture(6));
         }},
        {"MeshAddRectXYScaled", "width height texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshAddRectXYScaled(m, a.Int(0), a.Int(1), a.Texture(2));
         }},
        // ---- Extruded outlines and profiles ----
        {"MeshMakeTrapezoidBox", "d1 d2 width height texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeTrapezoidBox(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Texture(4));
         }},
        {"MeshMakeTrapezoidBoardWithEnd", "length endDepth endLength startDepth height texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeTrapezoidBoardWithEnd(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Int(4),
                                               a.Texture(5));
         }},
        {"MeshMakeSlopedBox", "width depth height rise texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeSlopedBox(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Texture(4));
         }},
        {"MeshMakeDiagonalBoard", "x z width height texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeDiagonalBoard(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Texture(4));
         }},
        {"MeshMakeEckboden", "width bevel depth arm thickness texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeEckboden(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Int(4), a.Texture(5));
         }},
        {"MeshExtrudeProfile", "height width topBulge bottomBulge segments depth texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Designated initialisers must follow the order in which the struct declares its
             // fields. The argument positions run in that same order here, so a field added in the
             // middle shifts every later position and the names above.
             kv::MeshExtrudeProfile(m, {.height = a.Int(0),
                                        .width = a.Int(1),
                                        .topBulge = a.Int(2),
                                        .bottomBulge = a.Int(3),
                                        .segments = a.Segments(4),
                                        .depth = a.Int(5),
                                        .texture = a.Texture(6)});
         }},
        {"MeshMakeBowedBox", "height width depth bulgeX0 bulgeXW bulgeZ0 bulgeZD segments texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The four bulges take 3 to 6, one for each side named in the argument text, which
             // leaves 7 for the segments and 8 for the texture.
             kv::MeshMakeBowedBox(m, {.height = a.Int(0),
                                      .width = a.Int(1),
                                      .depth = a.Int(2),
                                      .bulgeX0 = a.Int(3),
                                      .bulgeXW = a.Int(4),
                                      .bulgeZ0 = a.Int(5),
                                      .bulgeZD = a.Int(6),
                                      .segments = a.Segments(7),
                                      .texture = a.Texture(8)});
         }},
        {"MeshMakeTriangleBoard", "radius height segments texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MeshMakeTriangleBoard(m, a.Int(0), a.Int(1), a.Segments(2), a.Texture(3));
         }},
    };
}

namespace {

const std::vector<MeshBuilder>& Registry() {
    // Built once, on the first call, and not changed afterwards. That matters because callers keep
    // pointers and spans into this vector, which a later insertion could leave dangling.
    static const std::vector<MeshBuilder> rows = [] {
        std::vector<MeshBuilder> all;
        // The order of this list is the order of the listing, and it also decides which row a
        // lookup finds if two families use the same name. A new family has to be added here to be
        // reachable.
        for (auto family :
             {PrimitiveBuilders, AccessoryBuilders, HolderBuilders, FrontBuilders, DoorBuilders,
              FieldDoorBuilders, ElementBuilders, BedBuilders, Tesk3TeileBuilders, Tesk3Builders,
              Tesk3InnenBuilders, CabinetBuilders, Tolva2Builders, OlvenaBuilders, Tesk3RegaleBuilders}) {
            std::vector<MeshBuilder> part = family();
            // Copying a row copies only its pointers, so the texts a family puts into its rows
            // must outlive the vector it returns; string literals do.
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return rows;
}

}  // namespace

std::span<const MeshBuilder> MeshBuilders() {
    // The span refers to the static vector, so it stays valid after the return and copies no rows.
    return Registry();
}

std::vector<BuilderArg> BuilderArguments(const MeshBuilder& builder) {
    std::vector<BuilderArg> arguments;
    std::istringstream words(builder.arguments);
    // Extraction skips runs of blanks, so extra spacing in a row's text creates no empty
    // arguments.
    for (std::string word; words >> word;) {
        // Splits at the first equals sign: "texture=0" becomes the name "texture" with the
        // fallback "0". A word ending in "=" gets an empty fallback, which is still a default,
        // unlike nullopt.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            arguments.push_back({word, std::nullopt});
        else
            arguments.push_back({word.substr(0, equals), word.substr(equals + 1)});
    }
    return arguments;
}

// Goes by the argument's name alone, so the same name gets the same value in every builder. Naming
// an argument in a registry row therefore also chooses its sample size.
std::string SampleValue(const std::string& name) {
    struct Sample {
        const char* part;
        const char* value;
    };
    // The first part the name holds, in any case ("ringSegments" is a count of segments).
    static const Sample samples[] = {
        {"tube", "10"},    {"segments", "8"}, {"steps", "8"},   {"count", "2"},
        {"kind", "1"},     {"code", "1"},     {"colour", "2"},  {"width", "800"},
        {"length", "800"}, {"height", "600"}, {"depth", "500"}, {"radius", "60"},
        {"thick", "19"},   {"degrees", "90"}, {"angle", "45"},  {"bevel", "100"},
    };
    // The parts in the table are lower case, so the name is lowered before the search. The
    // unsigned char parameter matters because tolower is undefined for negative values other than
    // EOF.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Table order settles names that hold several parts. "tubeRadius" meets "tube" before "radius"
    // and gets 10, while "bendRadius" gets 60, so the sample tube is thinner than its bend.
    // "depthAtWidth" gets the 800 of "width", but "depthAtX0" the 500 of "depth".
    for (const Sample& sample : samples)
        if (lower.find(sample.part) != std::string::npos) return sample.value;
    // Names that match no part, such as "skew", "rise" or "topBulge", end up here.
    return "100";
}

const MeshBuilder* FindMeshBuilder(std::string_view name) {
    // The match is exact, including case, and the first row wins. The reference in the loop is
    // essential: the returned address must be that of the row in the registry, not of a copy that
    // ends with the loop.
    for (const MeshBuilder& row : Registry())
        if (name == row.name) return &row;
    return nullptr;
}

}  // namespace meshtool
