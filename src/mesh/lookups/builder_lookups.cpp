// The shared builder look-ups as tables: which rows of codes give which texture.
#include "mesh/lookups/builder_lookups.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/modellreihe.h"
#include "mesh/lookups/texture_tables.h"

namespace kv {

namespace {

// ---- Door sets ---------------------------------------------------------------------------------

// Door numbers 1..31, or every door.
struct Doors {
    // Bit n stands for door n, so bit 0 is never read. DoorList({2, 3}) gives 4 + 8 = 12.
    std::uint32_t mask = 0;
    bool all = false;
    // The range test has to come before the shift, because shifting a 32-bit value by a negative
    // count or by 32 and more is undefined. With `all` set the number is not looked at, so even
    // door 40 is contained.
    constexpr bool Contains(int n) const {
        return all || (n >= 1 && n <= 31 && (mask & (std::uint32_t{1} << n)) != 0);
    }
};
constexpr Doors AllDoors{0, true};
// Doors are joined by OR, so a repeated number does no harm. The numbers must stay within 1..31:
// Contains answers false for anything else, and a shift past 31 stops a constexpr table from
// compiling.
constexpr Doors DoorList(std::initializer_list<int> doors) {
    Doors d;
    for (int n : doors) d.mask |= std::uint32_t{1} << n;
    return d;
}

// ---- The row's codes ---------------------------------------------------------------------------

// The codes of an article row the rules read.
struct Codes {
    int series, article, description, outerColour, colour, thirdColour, front, doorCount, doorKind, mirror,
        drawer, handle;
    // Reads every code once into plain ints. The result is a copy, which lets GetFrontTextur
    // replace the door kind for its rules without touching the article row.
    explicit Codes(const TDataElementArrayEntry& entry)
        : series(entry.Modellreihe()),
          article(entry.Artikelname()),
          description(entry.Beschreibung()),
          outerColour(entry.Aussenfarbe()),
          colour(entry.Farbe()),
          thirdColour(entry.Farbe3()),
          front(entry.Front()),
          doorCount(entry.TuerenAnzahl()),
          doorKind(entry.TuerenArt()),
          mirror(entry.Spiegel()),
          drawer(entry.Schubkasten()),
          handle(entry.Griff()) {}
};

TextureId Colour(int colour) {
    return ColourTexture(colour);
}
TextureId ColourSk(int colour) {
    return ColourTextureSk(colour);
}
TextureId Front(int colour, int front) {
    return FrontTexture(colour, front);
}
// Passes colour 0, so the row's colour has no influence on the result.
TextureId ColourlessFront(int front) {
    return FrontTexture(0, front);
}
TextureId FrontSk(int front) {
    return FrontEntry(FrontTextureTableSk, front);
}
TextureId FrontBb(int front) {
    return FrontEntry(FrontTextureTableBb, front);
}
TextureId Panel(int front) {
    return FrontEntry(PanelTextureTable, front);
}
TextureId Mirror() {
    return SpiegelTexture;
}
TextureId Frosted() {
    return MilchglasTexture;
}

// A texture named by a table cell: resolved against a row (and the value it replaces).
struct Src {
    enum Kind : std::uint8_t {
        Keep,             // the value so far
        MainColour,       // Colour(colour)
        OuterColour,      // Colour(outerColour)
        FixedColour,      // Colour(the cell's colour)
        StyledFront,      // Front(colour, front)
        UncolouredFront,  // ColourlessFront(front)
        Single,           // a single picture
    };
    // A default Src leaves the value so far as it is.
    Kind kind = Keep;
    // Read for FixedColour only.
    int fixedColour = 0;
    // Must point to a texture when the kind is Single, because Resolve dereferences it. It holds
    // an address rather than a value, so the constexpr tables can name texture variables and the
    // id is read at the time of the look-up.
    TextureId* single = nullptr;

    // `current` comes back for Keep alone; the other kinds compute their texture from the row, the
    // cell or the picture. A caller whose cells contain no Keep may therefore pass any value for
    // it.
    TextureId Resolve(const Codes& row, TextureId current) const {
        switch (kind) {
            case Keep:
                return current;
            case MainColour:
                return Colour(row.colour);
            case OuterColour:
                return Colour(row.outerColour);
            case FixedColour:
                return Colour(fixedColour);
            case StyledFront:
                return Front(row.colour, row.front);
            case UncolouredFront:
                return ColourlessFront(row.front);
            case Single:
                return *single;
        }
        // Reached only if kind holds a value outside the enumerators; every named kind returns
        // inside the switch.
        return current;
    }
};
constexpr Src KeepSrc{Src::Keep};
constexpr Src MainColourSrc{Src::MainColour};
constexpr Src OuterColourSrc{Src::OuterColour};
constexpr Src StyledFrontSrc{Src::StyledFront};
constexpr Src ColourlessFrontSrc{Src::UncolouredFront};
constexpr Src ColourSrc(int colour) {
    return {Src::FixedColour, colour};
}
// Takes a reference to a variable that outlives the table, since the address is stored and
// followed on each look-up.
constexpr Src PictureSrc(TextureId& id) {
    return {Src::Single, 0, &id};
}
constexpr Src MirrorSrc{Src::Single, 0, &SpiegelTexture};

// A code-to-source row of a lookup list.
struct CodeSrc {
    CodeSet codes;
    Src src;
};
// Linear search in which the first row containing the code wins, so a code listed twice would take
// the earlier source. It returns the source unresolved; the caller resolves it against its row.
// `otherwise` is what an unlisted code gets.
template <std::size_t N>
Src Find(const std::array<CodeSrc, N>& list, int code, Src otherwise) {
    for (const CodeSrc& e : list)
        if (e.codes.Contains(code)) return e.src;
    return otherwise;
}

// Front code to glass door picture (index into GlassDoorTextures); -1 when none.
struct GlassDoor {
    int front;
    std::size_t index;
};
// The index comes back as an int so that -1 can mean no entry. Callers must test for g >= 0 before
// casting it back to an array index.
template <std::size_t N>
int GlassDoorIndex(const std::array<GlassDoor, N>& list, int front) {
    for (const GlassDoor& g : list)
        if (g.front == front) return static_cast<int>(g.index);
    return -1;
}

// ---- Raster heights ----------------------------------------------------------------------------

struct RasterRow {
    CodeSet heights;    // nominal heights in cm
    std::int32_t top;   // top of position 1 before the 22 mm board
    std::int32_t step;  // distance between positions
    bool sharedTop;     // positions 1 and 2 share the top height
};
// A pair in inner braces is a range, so {226, 230} covers 226 to 230. Heights 222 and 236 are
// absent from the second row and have rows of their own, with another top height and a shared top;
// adding them to the second row would win over those rows, because the search stops at the first
// match.
constexpr std::array<RasterRow, 4> kRaster{{
    {{197, 201, 210, 211}, 1518, 322, true},
    {{221, 223, {226, 230}, 234, 235, 239, 240}, 1870, 242, false},
    {{222}, 1786, 222, true},
    {{236}, 1806, 242, true},
}};

// ---- Part materials ----------------------------------------------------------------------------

// Kind 1 (carcass boards) and the kinds that fall back to it.
TextureId Carcass(const Codes& row) {
    // The three series sets are tested in the order in which they are used below, and the first
    // one that contains the series decides.
    static constexpr CodeSet kOuterUnlessSonoma{TMRPalvo,
                                                TMRZenta2,
                                                TMRZenta3,
                                                TMRZenta4,
                                                {TMRTuvikA, TMRFennorExtra},
                                                {TMRSkarnoBase, TMRIvettaH},
                                                {TMRTobrin, TMRWennsby},
                                                TMROlvast,
                                                TMRZenta6,
                                                TMRKolpin,
                                                TMRSkarnoExtra,
                                                TMRUlmora};
    static constexpr CodeSet kOuterForHighGloss{
        TMRVantroBetten, {TMRTelvaPlus, TMRDonsaExtra}, TMRSarvelBeds, TMRAmbrixKK, TMRAmbrixBett, TMRBarsko};
    static constexpr CodeSet kHighGloss{39, {41, 49}, 56, 62};
    static constexpr CodeSet kOuter{TMRSarvel, TMRVirlo, TMRVirloDel};
    // The outer colour, unless outer and third colour are both 11. With colour 2, outer 11 and
    // third 11 the board takes Colour(2); with third colour 3 instead it takes Colour(11).
    if (kOuterUnlessSonoma.Contains(row.series))
        return (row.outerColour == 11 && row.thirdColour == 11) ? Colour(row.colour)
                                                                : Colour(row.outerColour);
    // Here the outer colour stands in for a main colour from kHighGloss. Colour 45 lies in 41..49,
    // so with outer colour 2 the result is Colour(2); colour 3 is not in the set and stays
    // Colour(3).
    if (kOuterForHighGloss.Contains(row.series))
        return kHighGloss.Contains(row.colour) ? Colour(row.outerColour) : Colour(row.colour);
    if (kOuter.Contains(row.series)) return Colour(row.outerColour);
    // Every other series uses the main colour, with one exception: main colour 2 gives way to the
    // outer colour when outer and third colour differ. Colour 2 with outer 5 and third 2 gives
    // Colour(5), while outer 5 and third 5 gives Colour(2).
    return (row.colour == 2 && row.outerColour != row.thirdColour) ? Colour(row.outerColour)
                                                                   : Colour(row.colour);
}

TextureId BackPanel(const Codes& row) {
    return row.series == TMRSarvel ? Colour(row.outerColour) : Colour(row.thirdColour);
}

// Ends in the same rule for colour 2 as Carcass but leaves out that function's series sets. A
// series such as TMRPalvo, whose carcass boards prefer the outer colour, gets its main colour
// here.
TextureId Kind3(const Codes& row) {
    static constexpr CodeSet kMainColour{TMRPalvo,   TMRZenta3, TMRZenta4,    TMRTobrin,
                                         TMRWennsby, TMRAmbrix, TMRAmbrixNeu, TMRAmbrixKK};
    if (kMainColour.Contains(row.series)) return Colour(row.colour);
    return (row.colour == 2 && row.outerColour != row.thirdColour) ? Colour(row.outerColour)
                                                                   : Colour(row.colour);
}

// Outside the glass series this is the carcass rule. Within them the description picks one of
// three glass pictures, and any other description takes the outer colour.
TextureId Kind4(const Codes& row) {
    static constexpr CodeSet kGlassSeries{TMRTelvaPlus,  TMRTelvaNeu,   TMRDonsaPlus,
                                          TMRDonsaExtra, TMRSarvelBeds, {TMRAmbrixKK, TMRBarsko}};
    static constexpr std::array<CodeSrc, 3> kGlass{{
        {{211, 215}, PictureSrc(GlasBasaltSkTexture)},
        {{212, 216}, PictureSrc(GlasSchwarzSkTexture)},
        {{213, 217}, PictureSrc(GlasKristallweissSkTexture)},
    }};
    if (!kGlassSeries.Contains(row.series)) return Carcass(row);
    // kNoTexture is only a filler for the value so far: neither the list nor the fallback contains
    // a Keep source, so it is never returned.
    return Find(kGlass, row.description, OuterColourSrc).Resolve(row, kNoTexture);
}

// Article 68 of the two Fennor series has the fixed colour 3, whatever colours the row carries.
TextureId Kind5(const Codes& row) {
    return (row.article == 68 && (row.series == TMRFennor || row.series == TMRFennorExtra)) ? Colour(3)
                                                                                            : Carcass(row);
}

TextureId ThirdColour(const Codes& row) {
    return Colour(row.thirdColour);
}

// Kind 10: drawer fronts.
TextureId DrawerFront(const Codes& row) {
    // Codes 28 and 46 named apart in these descriptions read the same entry as the colour itself.
    static constexpr CodeSet kSkDecor{69, 75, 76, 77, 79, 98};
    // The description is looked at before the series, so these descriptions and 99 override each
    // of the series rules below.
    if (kSkDecor.Contains(row.description)) return ColourSk(row.colour);
    if (row.description == 99) return FrontSk(row.front);
    // For these two series the drawer code decides first. Drawer 8 with front 84 takes the front
    // picture; drawer 8 with front 1 is not a glass front and ends at the main colour. Drawers 3,
    // 9 and 11 read the outer colour through Colour, not through ColourSk as the last line does.
    if (row.series == TMRZenta2 || row.series == TMRZenta5) {
        static constexpr CodeSet kGlassDrawers{2, 8, 10};
        static constexpr CodeSet kGlassFronts{84, 104, 145, 148, 161, 164, 169, 170, 192};
        static constexpr CodeSet kOuterDrawers{3, 9, 11};
        if (kGlassDrawers.Contains(row.drawer) && kGlassFronts.Contains(row.front)) return FrontSk(row.front);
        if (kOuterDrawers.Contains(row.drawer)) return Colour(row.outerColour);
        return ColourSk(row.colour);
    }
    if (row.series == TMRVantroBeimoebel || row.series == TMRVantroBetten) return FrontSk(row.front);
    // Compares the series codes as numbers, so the rule covers whatever lies between the two
    // constants. Renumbering the series or adding one in between changes who is caught here.
    if (row.series >= TMRTuvikA && row.series <= TMRFennorExtra) {
        static constexpr CodeSet kWhiteFronts{2, {65, 70}};
        static constexpr CodeSet kSonomaFronts{17, {184, 189}};
        static constexpr CodeSet kOuterFronts{84, 85, 89, 90, 92, 95, 96, 100, 101, 103, 136, 138, 139, 141};
        // The three front sets share no code, so their order does not matter. The first two give
        // the fixed colours 2 and 11 and ignore the row's colours: front 67 gives ColourSk(2) and
        // front 186 gives ColourSk(11).
        if (kWhiteFronts.Contains(row.front)) return ColourSk(2);
        if (kSonomaFronts.Contains(row.front)) return ColourSk(11);
        if (kOuterFronts.Contains(row.front)) return ColourSk(row.outerColour);
        return ColourSk(row.colour);
    }
    static constexpr CodeSet kOuterSeries{TMRVantroSchraenke, TMRJastelPlus, TMRTelva, TMRPirrel};
    if (kOuterSeries.Contains(row.series)) return ColourSk(row.outerColour);
    static constexpr CodeSet kSkFrontSeries{TMRDonsaExtra, TMRSarvel, TMRKolpin, TMRVirlo, TMRVirloDel};
    static constexpr CodeSet kSkFronts{84, 127, 135, 142, 164, 169, 171, 208, 210, 215, 216};
    // A front that is not in kSkFronts falls back to the main colour instead of asking the front
    // table.
    if (kSkFrontSeries.Contains(row.series))
        return kSkFronts.Contains(row.front) ? FrontSk(row.front) : ColourSk(row.colour);
    if (row.series == TMROlvast)
        return (row.front >= 241 && row.front <= 247) ? FrontSk(row.front) : ColourSk(row.colour);
    return ColourSk(row.colour);
}

// Kind 9: glass and frosted drawer fronts.
TextureId Kind9(const Codes& row) {
    // The index is written out because it does not follow the order of the fronts: 120 uses
    // picture 3 and 128 uses picture 2.
    static constexpr std::array<GlassDoor, 5> kGlass{{{105, 0}, {113, 1}, {120, 3}, {128, 2}, {194, 4}}};
    if (row.description == 1) return MilchglasSkTexture;
    if (row.description == 2) {
        // Front 120 gives GlassDoorTextures[3]. A front without an entry gives -1, which must not
        // reach the array, and takes the main colour.
        const int g = GlassDoorIndex(kGlass, row.front);
        return g >= 0 ? GlassDoorTextures[static_cast<std::size_t>(g)] : ColourSk(row.colour);
    }
    // Caught before the drawer rule, which would otherwise choose by series for these two
    // descriptions.
    if (row.description == 61 || row.description == 94) return ColourSk(row.colour);
    return DrawerFront(row);
}

// Kind 12's colour choice: the main colour when carcass and third colour are both maple or both Sonoma.
TextureId MainWhenPlainPair(const Codes& row) {
    // Both codes must be the same one of the two: 1 with 1, or 11 with 11. Outer 1 with third 11
    // is no pair and gives Colour(1).
    return ((row.outerColour == 1 && row.thirdColour == 1) ||
            (row.outerColour == 11 && row.thirdColour == 11))
               ? Colour(row.colour)
               : Colour(row.outerColour);
}

TextureId Kind12(const Codes& row) {
    static constexpr CodeSet kPairSeries{TMRPalvo, TMRZenta3, TMRZenta4, TMRTobrin, TMRWennsby};
    return kPairSeries.Contains(row.series) ? MainWhenPlainPair(row) : Colour(row.colour);
}

// Kinds 13..16: door panel inserts.
TextureId PanelInsert(const Codes& row) {
    static constexpr CodeSet kInsertSeries{TMRSkarnoBase, TMRSkarnoPlus, TMRZenta6, TMRSkarnoExtra,
                                           TMRUlmora};
    static constexpr CodeSet kInsertDescriptions{146, 147, 289};
    static constexpr CodeSet kInsertFronts{2,   8,   {13, 17}, 84,  104,        135, 142, 147,
                                           150, 157, 161,      164, {166, 169}, 171, 192};
    // Every path in this block returns, so these series never reach the rules below. The mirror
    // code goes before the front: mirror 13 gives FrontBb(192) for any front, and without mirror
    // 12..14 or 67 front 16 gives FrontBb(16) while front 1 gives no insert.
    if (kInsertSeries.Contains(row.series) && kInsertDescriptions.Contains(row.description)) {
        if (row.mirror >= 12 && row.mirror <= 14) return FrontBb(192);
        if (row.mirror == 67) return FrontBb(207);
        return kInsertFronts.Contains(row.front) ? FrontBb(row.front) : kNoTexture;
    }
    if (row.series == TMRIvettaD && row.front == 201)
        return DrawerPicture(TDrawerPictureFamily::sk1s, row.colour);
    if (row.series == TMRCrella && row.doorKind == 3) {
        // Descriptions 160..178 name the sliding-door panel in this order.
        static constexpr std::array<int, 19> kPanelFront{2,  84, 104, 146, 148, 149, 127, 6,   8,  157,
                                                         12, 16, 192, 202, 203, 204, 205, 206, 207};
        // The range test keeps the index within the 19 entries. Description 163 reads entry 3,
        // which is front 146, and 178 reads the last one, 207. Descriptions outside the range get
        // no insert.
        if (row.description >= 160 && row.description <= 178)
            return FrontBb(kPanelFront[static_cast<std::size_t>(row.description - 160)]);
    }
    return kNoTexture;
}

// Applies to article 20 alone. With outer and third colour both 1, main colour 2 gives Colour(2),
// while main colour 3 gives the outer colour, Colour(1).
TextureId Kind18(const Codes& row) {
    if (row.article != 20) return kNoTexture;
    return row.colour == 2 ? MainWhenPlainPair(row) : Colour(row.outerColour);
}

TextureId Kind19(const Codes& row) {
    if (row.article == 38 || row.article == 41) return ColourlessFront(row.front);
    if (row.article == 40 || row.article == 43) return Colour(row.colour);
    return kNoTexture;
}

// Differs from Kind19 in two ways: articles 40 and 43 follow the carcass rule instead of the plain
// main colour, and articles 39 and 42 have a texture at all.
TextureId Kind20(const Codes& row) {
    if (row.article == 38 || row.article == 41) return ColourlessFront(row.front);
    if (row.article == 39 || row.article == 40 || row.article == 42 || row.article == 43) return Carcass(row);
    return kNoTexture;
}

using PartRule = TextureId (*)(const Codes&);
// The position in this array is the part kind, so entries must not be moved, and a kind without a
// rule of its own still needs its place filled. With fewer than 21 entries the rest would be null
// pointers, which GetTeilMaterial would call. Kinds 0 and 2 share a rule, as do 1, 6 and 17, then
// 7, 8 and 11, and 13 to 16.
constexpr std::array<PartRule, 21> kPartRules{
    BackPanel,   Carcass,     BackPanel,   Kind3,       Kind4,       Kind5,  Carcass,
    ThirdColour, ThirdColour, Kind9,       DrawerFront, ThirdColour, Kind12, PanelInsert,
    PanelInsert, PanelInsert, PanelInsert, Carcass,     Kind18,      Kind19, Kind20,
};

// ---- Accessory pictures ------------------------------------------------------------------------

using Family = TDrawerPictureFamily;
struct DescFamily {
    int description;
    Family family;
};
// A description missing from the list gives no texture; there is no fallback picture.
template <std::size_t N>
TextureId FamilyPicture(const std::array<DescFamily, N>& list, int description, int colour) {
    for (const DescFamily& e : list)
        if (e.description == description) return DrawerPicture(e.family, colour);
    return kNoTexture;
}

// Several descriptions may share one family, as 79 and 129 do here, but each description should
// stand once, since the first match is taken.
constexpr std::array<DescFamily, 8> kNarrowDrawers{{
    {77, Family::sk1s},
    {78, Family::sk1s_glas},
    {79, Family::sk2s},
    {129, Family::sk2s},
    {80, Family::sk2s_glas},
    {81, Family::sk3s},
    {123, Family::sk3s},
    {82, Family::sk3s_glas},
}};
// Holds some descriptions the narrow list lacks, such as 110 and 125; a narrow drawer with one of
// those gets no picture.
constexpr std::array<DescFamily, 16> kWideDrawers{{
    {77, Family::sk1b},
    {110, Family::sk1b},
    {78, Family::sk1b_glas},
    {104, Family::sk1b_glas},
    {79, Family::sk2b},
    {117, Family::sk2b},
    {129, Family::sk2b},
    {80, Family::sk2b_glas},
    {81, Family::sk3b},
    {118, Family::sk3b},
    {123, Family::sk3b},
    {82, Family::sk3b_glas},
    {105, Family::sk3b_glas},
    {125, Family::sk3b_schloss},
    {126, Family::sk1b_schloss},
    {138, Family::sk4b_schloss},
}};
// The same four descriptions as in kThreeDrawerSets. The accessory name chooses between the two
// lists: 94 reads this one and 95 the other.
constexpr std::array<DescFamily, 4> kTwoDrawerSets{{
    {50, Family::sk2b},
    {51, Family::sk2s},
    {61, Family::sk2b_glas},
    {62, Family::sk2s_glas},
}};
constexpr std::array<DescFamily, 4> kThreeDrawerSets{{
    {50, Family::sk3b},
    {51, Family::sk3s},
    {61, Family::sk3b_glas},
    {62, Family::sk3s_glas},
}};
constexpr std::array<DescFamily, 2> kGrilleDrawers{{
    {108, Family::sk2b_gitter},
    {109, Family::sk3b_gitter},
}};

// ---- Door fronts, stage 1 ----------------------------------------------------------------------

// A door that becomes the mirror for a door count and mirror code.
struct MirrorDoor {
    int doorCount;
    int mirror;
    Doors doors;
};
// Door count, mirror code and door number must all fit the same row; a mirror code means nothing
// without its door count.
template <std::size_t N>
bool IsMirrorDoor(const std::array<MirrorDoor, N>& list, const Codes& row, int n) {
    for (const MirrorDoor& m : list)
        if (m.doorCount == row.doorCount && m.mirror == row.mirror && m.doors.Contains(n)) return true;
    return false;
}

// Door rules share one signature so that they fit kDoorRules; a rule that treats all doors alike
// leaves the door number unnamed.
TextureId PalvoDoor(const Codes& row, int) {
    return Front(row.outerColour, 1);
}

// Tesk3 Classic and Zenta 1: swing doors of door count 12 only.
TextureId Tesk3Door(const Codes& row, int) {
    static constexpr CodeSet kPlainFronts{95, 104, 127, 160, 161, {163, 165}, {169, 171}, 180};
    static constexpr CodeSet kMirrorHandles{2, 3, 4, 8, 9};
    // Rows of any other kind or count get no texture here. GetFrontTextur has by then set the kind
    // to 1 for descriptions 3 and 4.
    if (!(row.doorKind == 1 && row.doorCount == 12)) return kNoTexture;
    // Without a mirror, the listed fronts are drawn in style 1 and the others in their own style:
    // front 164 gives Front(colour, 1) and front 178 gives Front(colour, 178).
    if (row.mirror == 0)
        return kPlainFronts.Contains(row.front) ? Front(row.colour, 1) : Front(row.colour, row.front);
    // For mirror 13 with door count 12 the later mirror stage puts the mirror on doors 1 and 2
    // whatever is returned here, so the answers below last only for other door numbers.
    if (row.mirror != 13) return kNoTexture;
    if (row.front == 1) return kMirrorHandles.Contains(row.handle) ? Mirror() : kNoTexture;
    if (row.front == 178 || row.front == 180) return Mirror();
    if (row.front == 199) return Front(row.colour, 134);
    return kNoTexture;
}

// Zenta 2, Zenta 3 AZ, Holmby, Wennsby AZ and Zenta 5: swing doors of door counts 12 and 15..18 only.
TextureId Zenta2Door(const Codes& row, int) {
    static constexpr CodeSet kCounts{12, {15, 18}};
    if (!(row.doorKind == 1 && kCounts.Contains(row.doorCount))) return kNoTexture;
    // Front 199 of TMRZenta5 is a mirror even when the mirror code is 0.
    if (row.mirror == 0)
        return (row.front == 199 && row.series == TMRZenta5) ? Mirror() : Front(row.colour, row.front);
    if (row.mirror != 13) return kNoTexture;
    if (row.front == 180 || row.front == 192 || row.front == 198) return Mirror();
    // Fronts 199 and 178 depend on the series: 199 is a mirror for TMRZenta5 and style 134
    // otherwise, 178 is a mirror for TMRZenta2 and style 0 otherwise. For door counts 15..18 the
    // mirror stage has no swing entry, so these results stand.
    if (row.front == 199) return row.series == TMRZenta5 ? Mirror() : Front(row.colour, 134);
    if (row.front == 178) return row.series == TMRZenta2 ? Mirror() : Front(row.colour, 0);
    if (row.front == 1) return Front(row.colour, 0);
    return kNoTexture;
}

TextureId MirekDoor(const Codes& row, int n) {
    static constexpr CodeSet kFrontTypes{{18, 21}, 28, 29, {127, 132}};
    static constexpr CodeSet kFieldTypes{7, 13, 15, 17, 114};
    // Within one door count the mirror code decides how many doors are mirrored: with count 19,
    // code 12 mirrors door 2 and code 14 mirrors each door.
    static constexpr std::array<MirrorDoor, 10> kMirrors{{
        {3, 12, AllDoors},
        {12, 12, DoorList({2})},
        {12, 13, AllDoors},
        {19, 12, DoorList({2})},
        {19, 14, AllDoors},
        {20, 13, DoorList({2, 3})},
        {21, 12, DoorList({3})},
        {21, 16, AllDoors},
        {22, 13, DoorList({3, 4})},
        {22, 17, AllDoors},
    }};
    if (kFrontTypes.Contains(row.article)) {
        // With handle 13 or 15, mirror 12 covers the whole front. At door count 12 the table alone
        // would mirror just door 2, but with such a handle door 1 becomes a mirror too.
        const bool mirrorHandle = (row.doorCount == 3 || row.doorCount == 12 || row.doorCount == 20) &&
                                  row.mirror == 12 && (row.handle == 13 || row.handle == 15);
        return (IsMirrorDoor(kMirrors, row, n) || mirrorHandle) ? Mirror() : Front(row.colour, row.front);
    }
    // A front that fits neither test leaves this block and ends at style 1, as do articles from
    // neither set.
    if (kFieldTypes.Contains(row.article)) {
        static constexpr CodeSet kColourlessFronts{84, 127, 135, 143, 164, 169, 171};
        if (kColourlessFronts.Contains(row.front)) return ColourlessFront(row.front);
        if (row.front >= 241 && row.front <= 247) return Front(row.colour, row.front);
    }
    return Front(row.colour, 1);
}

TextureId VantroDoor(const Codes& row, int n) {
    static constexpr std::array<MirrorDoor, 4> kMirrors{{
        {3, 12, AllDoors},
        {12, 13, AllDoors},
        {19, 12, DoorList({2})},
        {20, 13, DoorList({2, 3})},
    }};
    // With door count 20 and mirror 13, doors 2 and 3 are mirrors and doors 1 and 4 keep the row's
    // front.
    return IsMirrorDoor(kMirrors, row, n) ? Mirror() : ColourlessFront(row.front);
}

TextureId ColourlessDoor(const Codes& row, int) {
    return ColourlessFront(row.front);
}
TextureId MainColourDoor(const Codes& row, int) {
    return Colour(row.colour);
}
TextureId PlainDoor(const Codes& row, int) {
    return Front(row.colour, 1);
}
TextureId StyledDoor(const Codes& row, int) {
    return Front(row.colour, row.front);
}

TextureId JastelDoor(const Codes& row, int) {
    // Colour 43 is not in the set, so it is drawn as a style 1 front while its neighbours 42 and
    // 44 use the plain colour.
    static constexpr CodeSet kHighGloss{39, 41, 42, {44, 47}};
    return kHighGloss.Contains(row.colour) ? Colour(row.colour) : Front(row.colour, 1);
}

TextureId DonsaExtraDoor(const Codes& row, int) {
    static constexpr CodeSet kColourlessFronts{84, 127, 135, 142, 164, 168, 169, 171};
    return kColourlessFronts.Contains(row.front) ? ColourlessFront(row.front) : Front(row.colour, 1);
}

// The Skarno series and Kolpin: by description, from Front(colour, 1).
TextureId SkarnoDoor(const Codes& row, int n) {
    // The value that Keep sources and unhandled door numbers fall back to in the branches below.
    const TextureId start = Front(row.colour, 1);
    if (row.description == 145) {
        static constexpr std::array<CodeSrc, 17> kMiddleDoor{{
            {{164, {166, 169}, 171}, ColourlessFrontSrc},
            {{192}, MirrorSrc},
            {{135}, PictureSrc(GlasauflageKristallweissTexture)},
            {{142}, PictureSrc(GlasauflageSeidengrauTexture)},
            {{147}, PictureSrc(GlasMattBronzeTexture)},
            {{150}, PictureSrc(GlasMattSilberTexture)},
            {{157}, ColourlessFrontSrc},
            {{127}, PictureSrc(GlasplatteSchwarzTexture)},
            {{84}, PictureSrc(GlasplatteBasaltTexture)},
            {{2}, ColourSrc(2)},
            {{8}, ColourSrc(16)},
            {{13}, ColourSrc(20)},
            {{14}, ColourSrc(22)},
            {{15}, ColourSrc(9)},
            {{16}, ColourSrc(23)},
            {{17}, ColourSrc(11)},
            {{20}, ColourSrc(24)},
        }};
        static constexpr std::array<CodeSrc, 15> kInnerDoors{{
            {{{166, 169}, 171}, ColourlessFrontSrc},
            {{192}, MirrorSrc},
            {{164}, ColourlessFrontSrc},
            {{147}, PictureSrc(GlasMattBronzeTexture)},
            {{150}, PictureSrc(GlasMattSilberTexture)},
            {{157}, ColourlessFrontSrc},
            {{20}, ColourSrc(24)},
            {{2}, ColourSrc(2)},
            {{8}, ColourSrc(16)},
            {{13}, ColourSrc(20)},
            {{14}, ColourSrc(22)},
            {{15}, ColourSrc(9)},
            {{16}, ColourSrc(23)},
            {{17}, ColourSrc(11)},
            {{18}, ColourSrc(19)},
        }};
        // Mirror codes 13 and 14 act on the outer doors in this branch; the inner doors go by the
        // front code instead.
        const bool mirrorCode = row.mirror == 13 || row.mirror == 14;
        if (row.doorCount == 12 || row.doorCount == 19) {
            if (n == 1 || n == 3) return mirrorCode ? ColourlessFront(row.front) : start;
            // Front 147 gives the matt bronze glass and front 8 gives Colour(16). A front missing
            // from the list keeps the start value, for instance 18, which only the list for four
            // doors knows.
            if (n == 2) return Find(kMiddleDoor, row.front, KeepSrc).Resolve(row, start);
            return n > 3 ? Colour(row.colour) : start;
        }
        if (row.doorCount == 20) {
            if (n == 2 || n == 3) return Find(kInnerDoors, row.front, KeepSrc).Resolve(row, start);
            // The outer doors react differently from those of counts 12 and 19: mirror 13 or 14
            // gives the main colour here but the row's front there, and here it is mirror 15 that
            // brings the front.
            if (n == 1 || n == 4)
                return mirrorCode         ? Colour(row.colour)
                       : row.mirror == 15 ? ColourlessFront(row.front)
                                          : start;
            return n > 4 ? Colour(row.colour) : start;
        }
        return start;
    }
    if (row.description == 157 || row.description == 158 || row.description == 278)
        return ColourlessFront(row.front);
    if (row.description == 268) return Colour(row.colour);
    if (row.description >= 269 && row.description <= 277) {
        // Outer doors 1 and 4, inner doors 2 and 3; doors beyond the fourth keep the start value.
        struct OuterInner {
            Src outer;
            Src inner;
        };
        // One entry per description from 269 to 277, in that order, because the description minus
        // 269 is the index.
        static constexpr std::array<OuterInner, 9> kFourDoors{{
            {MainColourSrc, MirrorSrc},                // 269
            {MirrorSrc, MirrorSrc},                    // 270
            {OuterColourSrc, ColourlessFrontSrc},      // 271
            {ColourlessFrontSrc, MirrorSrc},           // 272
            {OuterColourSrc, ColourlessFrontSrc},      // 273
            {ColourlessFrontSrc, MirrorSrc},           // 274
            {ColourlessFrontSrc, ColourlessFrontSrc},  // 275
            {OuterColourSrc, ColourlessFrontSrc},      // 276
            {ColourlessFrontSrc, MirrorSrc},           // 277
        }};
        // Description 272 reads entry 3: doors 1 and 4 take the row's front and doors 2 and 3 are
        // mirrors.
        const OuterInner& pair = kFourDoors[static_cast<std::size_t>(row.description - 269)];
        if (n == 1 || n == 4) return pair.outer.Resolve(row, start);
        if (n == 2 || n == 3) return pair.inner.Resolve(row, start);
        return start;
    }
    static constexpr CodeSet kColourlessFronts{84, 127, 135, 143};
    return kColourlessFronts.Contains(row.front) ? ColourlessFront(row.front) : Colour(row.colour);
}

TextureId IvettaDoor(const Codes& row, int) {
    // These two fronts are tested before the colour, so they use the outer colour even when the
    // main colour is 44 or 46.
    if (row.front == 133 || row.front == 139) return Front(row.outerColour, row.front);
    if (row.colour == 44 || row.colour == 46) return Colour(row.colour);
    return Front(row.colour, 1);
}

TextureId Tesk4MirrorDoor(const Codes& row, int) {
    static constexpr CodeSet kColourlessFronts{160, 161, 164, 169, 170, 171};
    if (kColourlessFronts.Contains(row.front)) return ColourlessFront(row.front);
    // This series group has no general fallback: a front that is neither listed nor 198 leaves the
    // door without a texture unless the mirror stage supplies one.
    return row.front == 198 ? Mirror() : kNoTexture;
}

// The panel fronts of series 56 in the order their mirror codes list them.
constexpr std::array<int, 8> kSlidingPanels{192, 157, 104, 127, 84, 148, 149, 146};

TextureId CrellaDoor(const Codes& row, int) {
    // Door kind 1 of this series starts from style 1 here and gets its panels later, in
    // SwingPanel.
    if (row.doorKind != 3) return Front(row.colour, 1);
    // Both code lists run parallel to kSlidingPanels: the position of the mirror code is the
    // position of the panel. With door count 12, mirror 41 stands at position 3 and gives panel
    // 127; with count 19, mirror 48 stands at position 4 and gives panel 84.
    static constexpr std::array<int, 8> kCodes12{13, 30, 40, 41, 42, 43, 44, 45};
    static constexpr std::array<int, 8> kCodes19{14, 31, 46, 47, 48, 49, 50, 51};
    const std::array<int, 8>* codes = row.doorCount == 12   ? &kCodes12
                                      : row.doorCount == 19 ? &kCodes19
                                                            : nullptr;
    if (codes == nullptr) return Front(row.colour, 1);
    for (std::size_t i = 0; i < codes->size(); ++i)
        if ((*codes)[i] == row.mirror) return Panel(kSlidingPanels[i]);
    // No panel code matched, so the doors show their own front. MirrorStage does not change this,
    // since it has no branch for door kind 3.
    return Front(row.colour, row.front);
}

TextureId Zenta6Door(const Codes& row, int n) {
    if (row.article == 127 || row.article == 128) return Front(row.outerColour, row.front);
    // Articles 129, 130 and 132 have their own door pictures at door count 12 alone. A door number
    // not named here, such as door 3 of article 129, falls through to the main colour.
    if (row.doorCount == 12) {
        if (row.article == 129 && n == 1) return Front(row.outerColour, row.front);
        if (row.article == 129 && n == 2) return Mirror();
        if (row.article == 130 && n == 1) return Front(row.outerColour, row.front);
        if (row.article == 130 && n == 2) return Colour(row.outerColour);
        if (row.article == 132 && (n == 1 || n == 2)) return Front(row.outerColour, row.front);
    }
    return Colour(row.colour);
}

// Quenta A and B are handled apart: their glass doors skip the mirror stage.
using DoorRule = TextureId (*)(const Codes&, int);
struct SeriesDoorRule {
    CodeSet series;
    DoorRule rule;
};
// GetFrontTextur takes the first row that contains the series, so if two ranges ever overlap, the
// order decides. A series in none of the rows uses PlainDoor.
constexpr std::array<SeriesDoorRule, 15> kDoorRules{{
    {{TMRPalvo, TMRZenta3, TMRZenta4, TMRTobrin, TMRWennsby}, PalvoDoor},
    {{TMRTesk3Classic, TMRZenta1}, Tesk3Door},
    {{TMRZenta2, TMRZenta3AZ, TMRHolmby, TMRWennsbyAZ, TMRZenta5}, Zenta2Door},
    {{TMRMirek, {TMRTuvikA, TMRTuvikE}, TMROlvast}, MirekDoor},
    {{TMRVantroSchraenke}, VantroDoor},
    {{TMRVantroBeimoebel}, ColourlessDoor},
    {{TMRFennor, TMRFennorExtra}, MainColourDoor},
    {{{TMRJastelPlus, TMRDonsaPlus}, TMRPirrel, TMRSarvelBeds, TMRAmbrixKK, TMRAmbrixBett, TMRBarsko},
     JastelDoor},
    {{TMRDonsaExtra, TMRSarvel, TMRVirlo, TMRVirloDel}, DonsaExtraDoor},
    {{TMRSkarnoBase, TMRSkarnoPlus, TMRKolpin, TMRSkarnoExtra}, SkarnoDoor},
    {{{TMRIvettaA, TMRIvettaH}}, IvettaDoor},
    {{{TMRTESK4_1, TMRTESK4_3}, {TMRTESK4_5, TMRTESK4_7}, TMRTESK5}, StyledDoor},
    {{TMRTESK4_4, TMRTESK4_8}, Tesk4MirrorDoor},
    {{TMRCrella}, CrellaDoor},
    {{TMRZenta6, TMRUlmora}, Zenta6Door},
}};

// ---- Door fronts, stage 2 ----------------------------------------------------------------------

// Swing doors of series 56: seven panel codes per door-count row (each column one panel of
// kSwingPanels, a code of 0 is no code), or the fallback.
constexpr std::array<int, 7> kSwingPanels{192, 157, 104, 127, 148, 149, 146};
struct SwingPanelRow {
    int doorCount;
    Doors doors;
    // Up to two mirror codes for each panel, in the order of kSwingPanels. An unused second place
    // is 0.
    std::array<std::array<int, 2>, 7> codes;
    Src fallback;
};
// Rows with the same door count have separate door lists, so a door fits at most one row. Where a
// code shows a panel on every door, it must appear in each row of that count: with count 19, code
// 46 stands in both rows and gives panel 104 on doors 1 to 3, while code 35 gives it on door 2
// only.
constexpr std::array<SwingPanelRow, 9> kSwingPanelRows{{
    {12, DoorList({1, 2}), {{{13, 0}, {30, 0}, {40, 0}, {41, 0}, {43, 0}, {44, 0}, {45, 0}}}, MainColourSrc},
    {19, DoorList({1, 3}), {{{14, 0}, {31, 0}, {46, 0}, {47, 0}, {49, 0}, {50, 0}, {51, 0}}}, StyledFrontSrc},
    {19,
     DoorList({2}),
     {{{12, 14}, {29, 31}, {35, 46}, {36, 47}, {37, 49}, {38, 50}, {39, 51}}},
     MainColourSrc},
    {20,
     DoorList({2, 3}),
     {{{13, 15}, {30, 32}, {40, 52}, {41, 53}, {43, 54}, {44, 55}, {45, 56}}},
     MainColourSrc},
    {20, DoorList({1, 4}), {{{15, 0}, {32, 0}, {52, 0}, {53, 0}, {54, 0}, {55, 0}, {56, 0}}}, StyledFrontSrc},
    {21, DoorList({1, 5}), {{{16, 0}, {33, 0}, {57, 0}, {58, 0}, {59, 0}, {60, 0}, {61, 0}}}, StyledFrontSrc},
    {21,
     DoorList({2, 3, 4}),
     {{{14, 16}, {31, 33}, {46, 57}, {47, 58}, {49, 59}, {50, 60}, {51, 61}}},
     MainColourSrc},
    {22, DoorList({1, 6}), {{{17, 0}, {34, 0}, {62, 0}, {63, 0}, {64, 0}, {65, 0}, {66, 0}}}, StyledFrontSrc},
    {22,
     DoorList({2, 3, 4, 5}),
     {{{15, 17}, {32, 34}, {52, 62}, {53, 63}, {54, 64}, {55, 65}, {56, 66}}},
     MainColourSrc},
}};

TextureId SwingPanel(const Codes& row, int n, TextureId current) {
    for (const SwingPanelRow& panels : kSwingPanelRows) {
        if (panels.doorCount != row.doorCount || !panels.doors.Contains(n)) continue;
        // The test for 0 is needed because a row without a mirror also has code 0 and would
        // otherwise match the first unused place.
        for (std::size_t i = 0; i < panels.codes.size(); ++i)
            for (int code : panels.codes[i])
                if (code != 0 && code == row.mirror) return Panel(kSwingPanels[i]);
        // The door has a row but its mirror code names no panel, so the row's fallback replaces
        // the value so far.
        return panels.fallback.Resolve(row, current);
    }
    // No row for this door count and door: the texture from the first stage stays.
    return current;
}

// Mirrors and frosted glass on the doors of swing doors (every series).
struct SwingOverride {
    CodeSet doorCount;
    int mirror;
    Doors doors;
    bool frosted;
};
// {2, 3} names two door counts, while the doubled braces of {{12, 14}} make a range that includes
// 13.
constexpr std::array<SwingOverride, 4> kSwingOverrides{{
    {{2, 3}, 12, DoorList({1}), false},
    {{2, 3}, 23, DoorList({1}), true},
    {{{12, 14}}, 13, DoorList({1, 2}), false},
    {{{12, 14}}, 24, DoorList({1, 2}), true},
}};

// Mirrors and frosted glass on folding doors and the other door kinds 4..7.
struct FoldingOverride {
    CodeSet doorCount;
    CodeSet mirror;
    Doors doors;
    bool frosted;
};
// The same mirror code can mean different things for different door counts: 26 is a mirror on
// doors 1 to 4 of count 20 but frosted glass with counts 21 and 22. No pair of door count and
// mirror code occurs in two rows, so at most one row applies.
constexpr std::array<FoldingOverride, 25> kFoldingOverrides{{
    {{{12, 14}}, {13}, DoorList({1, 2}), false},
    {{{12, 14}}, {24}, DoorList({1, 2}), true},
    {{19}, {12}, DoorList({2}), false},
    {{19}, {13}, DoorList({1, 3}), false},
    {{19}, {19}, DoorList({3}), false},
    {{19}, {23}, DoorList({2}), true},
    {{19}, {24}, DoorList({1, 3}), true},
    {{20}, {13, 20, 27}, DoorList({2, 3}), false},
    {{20}, {15, 26}, DoorList({1, 2, 3, 4}), false},
    {{20}, {21, 28}, DoorList({1, 4}), false},
    {{20}, {22}, DoorList({3, 4}), false},
    {{21}, {12}, DoorList({3}), false},
    {{21}, {14}, DoorList({2, 3, 4}), false},
    {{21}, {15}, DoorList({1, 2, 4, 5}), false},
    {{21}, {23}, DoorList({3}), true},
    {{21}, {25}, DoorList({2, 3, 4}), true},
    {{21}, {26}, DoorList({1, 2, 4, 5}), true},
    {{22}, {13}, DoorList({3, 4}), false},
    {{22}, {15}, DoorList({2, 3, 4, 5}), false},
    {{22}, {24}, DoorList({3, 4}), true},
    {{22}, {26}, DoorList({2, 3, 4, 5}), true},
    {{23}, {14}, DoorList({3, 4, 5}), false},
    {{23}, {16}, DoorList({2, 3, 4, 5, 6}), false},
    {{23}, {18}, DoorList({1, 2, 3, 4, 5, 6, 7}), false},
    {{23}, {25}, DoorList({3, 4, 5}), true},
}};

TextureId MirrorStage(const Codes& row, int n, TextureId t) {
    if (row.doorKind == 1) {
        // The panels come first so that the general overrides can replace them. Door count 12 with
        // mirror 13 first gives panel 192 on door 1, and the loop below then turns it into the
        // mirror.
        if (row.series == TMRCrella) t = SwingPanel(row, n, t);
        for (const SwingOverride& o : kSwingOverrides)
            if (o.doorCount.Contains(row.doorCount) && o.mirror == row.mirror && o.doors.Contains(n))
                t = o.frosted ? Frosted() : Mirror();
        return t;
    }
    // Door kinds outside 1, 2 and 4..7 pass through with the texture of the first stage.
    if (row.doorKind == 2 || (row.doorKind >= 4 && row.doorKind <= 7)) {
        for (const FoldingOverride& o : kFoldingOverrides)
            if (o.doorCount.Contains(row.doorCount) && o.mirror.Contains(row.mirror) && o.doors.Contains(n))
                return o.frosted ? Frosted() : Mirror();
    }
    return t;
}

}  // namespace

std::int32_t GetRasterHoehe(std::int32_t n, std::int32_t hoeheN) {
    for (const RasterRow& row : kRaster) {
        if (!row.heights.Contains(hoeheN)) continue;
        // With a shared top, position 2 counts as 1 and each later one moves up by one step.
        // Height 222 gives 1786 - 22 = 1764 for n = 1 and n = 2, and 1786 - 222 - 22 = 1542 for n
        // = 3.
        const std::int32_t position = (row.sharedTop && n > 1) ? n - 1 : n;
        // Positions count downwards from the top. Height 226 has no shared top, so n = 3 drops 2 *
        // 242 = 484 and gives 1870 - 484 - 22 = 1364.
        const std::int32_t drop = CheckedMul(CheckedSub(position, std::int32_t{1}), row.step);
        return CheckedSub(CheckedSub(row.top, drop), std::int32_t{22});
    }
    // 0 stands for a height that no raster row lists.
    return 0;
}

TextureId GetTeilMaterial(const TDataElementArrayEntry& row, int kind) {
    // The kind is used as an array index, so numbers below 0 or from 21 upwards are turned away
    // first.
    if (kind < 0 || static_cast<std::size_t>(kind) >= kPartRules.size()) return kNoTexture;
    return kPartRules[static_cast<std::size_t>(kind)](Codes(row));
}

TextureId GetTeilMaterial(const TDataElementArrayEntry& row, TTeilArt kind) {
    return GetTeilMaterial(row, static_cast<int>(kind));
}

TextureId GetZubehoerTextur(const TDataZubArrayEntry& zub) {
    const int name = zub.Zubehoername();
    const int description = zub.Beschreibung();
    const int colour = zub.Farbe();
    const bool drawer = name == 38 || name == 178;
    // Name 118 always reads the narrow list. Names 38 and 178 do so up to and including a BreiteN
    // of 60; from 61 on they read the wide list.
    if (name == 118 || (drawer && zub.BreiteN() <= 60))
        return FamilyPicture(kNarrowDrawers, description, colour);
    if (drawer) return FamilyPicture(kWideDrawers, description, colour);
    if (name == 94) return FamilyPicture(kTwoDrawerSets, description, colour);
    if (name == 95) return FamilyPicture(kThreeDrawerSets, description, colour);
    if (name == 151) return FamilyPicture(kGrilleDrawers, description, colour);
    // These two names have a single family, so the description is not looked at.
    if (name == 215 || name == 230) return DrawerPicture(Family::box, colour);
    return kNoTexture;
}

bool IsAusfuehrung2NotStep4(const TDataElementArrayEntry& row) {
    return row.Ausfuehrung() == 2 && row.Hoehenstufe() != 4;
}

TextureId GetFrontTextur(const TDataElementArrayEntry& row, int n) {
    Codes codes(row);
    // In these series descriptions 3 and 4 mark swing doors whatever the door kind says.
    static constexpr CodeSet kSwingByDescription{TMRTesk3Classic, TMRZenta1,    TMRZenta2, TMRZenta3AZ,
                                                 TMRHolmby,       TMRWennsbyAZ, TMRZenta5};
    // Has to happen before a rule is called: Tesk3Door and Zenta2Door return no texture for other
    // door kinds, and MirrorStage chooses its table by the kind. The change is made in the local
    // copy only.
    if (kSwingByDescription.Contains(codes.series) && (codes.description == 3 || codes.description == 4))
        codes.doorKind = 1;

    if (codes.series == TMRQuentaA || codes.series == TMRQuentaB) {
        static constexpr CodeSet kGlassDoorTypes{7, 15, 17, 114};
        static constexpr std::array<GlassDoor, 5> kGlass{{{106, 0}, {114, 1}, {121, 3}, {129, 2}, {196, 4}}};
        if (kGlassDoorTypes.Contains(codes.article)) {
            // A glass door returns at once, so no mirror code can replace it. Front 121 gives
            // GlassDoorTextures[3], and a front without an entry gives the main colour.
            const int g = GlassDoorIndex(kGlass, codes.front);
            return g >= 0 ? GlassDoorTextures[static_cast<std::size_t>(g)] : Colour(codes.colour);
        }
        // Other articles of these two series start without a texture and have one only if the
        // mirror stage finds a match.
        return MirrorStage(codes, n, kNoTexture);
    }
    DoorRule rule = PlainDoor;
    for (const SeriesDoorRule& s : kDoorRules)
        if (s.series.Contains(codes.series)) {
            rule = s.rule;
            break;
        }
    // The first stage picks the front by series, and the second may lay a mirror, frosted glass or
    // a panel over it. The order matters because the second stage returns the first result
    // unchanged where nothing matches.
    return MirrorStage(codes, n, rule(codes, n));
}

}  // namespace kv
