// The shared builder look-ups as tables: which rows of codes give which texture.
#include "mesh/builder_lookups.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "base/checked.h"
#include "mesh/code_set.h"
#include "mesh/texture_tables.h"

namespace kv {

namespace {

// ---- Door sets ---------------------------------------------------------------------------------

// Door numbers 1..31, or every door.
struct Doors {
    // Bit n stands for door n and bit 0 stays unused: DoorList({2, 3}) gives mask 4 + 8 = 12, so
    // door 2 is found and door 4 (value 16) is not.
    std::uint32_t mask = 0;
    bool all = false;
    constexpr bool Contains(int n) const {
        // The range test comes before the shift, because shifting a 32-bit value by a negative
        // count or by 32 and more is undefined. With `all` set the number is not looked at, so any
        // n is contained.
        return all || (n >= 1 && n <= 31 && (mask & (std::uint32_t{1} << n)) != 0);
    }
};
constexpr Doors AllDoors{0, true};
// The shift has no range check of its own, so the numbers must stay within 1 to 31 to agree with
// Contains. The constexpr tables below evaluate it at compile time, where a shift of 32 or more
// does not compile.
constexpr Doors DoorList(std::initializer_list<int> doors) {
    Doors d;
    for (int n : doors) d.mask |= std::uint32_t{1} << n;
    return d;
}

// ---- The row's codes ---------------------------------------------------------------------------

struct Codes {
    // Plain int copies of the row's codes. They let GetFrontTextur change TT for a single look-up
    // without touching the row, and the rules then see the changed value.
    int S, A, Au, B, AF, F, F3, Fr, TA, TT, SP, SK, HS, G;
    explicit Codes(const TDataElementArrayEntry& r)
        : S(r.Modellreihe()),
          A(r.Artikelname()),
          Au(r.Ausfuehrung()),
          B(r.Beschreibung()),
          AF(r.Aussenfarbe()),
          F(r.Farbe()),
          F3(r.Farbe3()),
          Fr(r.Front()),
          TA(r.TuerenAnzahl()),
          TT(r.TuerenArt()),
          SP(r.Spiegel()),
          SK(r.Schubkasten()),
          HS(r.Hoehenstufe()),
          G(r.Griff()) {}
};

TextureId C(int colour) {
    return ColourTexture(colour);
}
// Not interchangeable with C: the two go through different look-ups, and some drawer rules choose
// between them on purpose for the same colour code.
TextureId Cs(int colour) {
    return ColourTextureSk(colour);
}
TextureId D(int colour, int front) {
    return FrontTexture(colour, front);
}
// The colour is fixed at 0, so the result depends on the front code alone. The door rules use it
// for fronts that are drawn without regard to the row's colours.
TextureId D0(int front) {
    return FrontTexture(0, front);
}
TextureId Fs(int front) {
    return FrontEntry(FrontTextureTableSk, front);
}
TextureId Fb(int front) {
    return FrontEntry(FrontTextureTableBb, front);
}
TextureId P(int front) {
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
        Keep,      // the value so far
        ColF,      // C(F)
        ColAF,     // C(AF)
        Col,       // C(n)
        FrontFFr,  // D(F, Fr)
        Front0Fr,  // D0(Fr)
        Single,    // a single picture
    };
    Kind kind = Keep;
    int n = 0;
    // The address is stored, not the id, so the variable is read when a row is resolved. A table
    // fixed at compile time therefore still gives the id the variable holds at the time of the
    // call. It must be set whenever kind is Single.
    TextureId* single = nullptr;

    // Only Keep uses `current`; every other kind replaces it. A look-up whose fallback is KeepSrc
    // therefore leaves the caller's start value in place when no row matches.
    TextureId Resolve(const Codes& r, TextureId current) const {
        switch (kind) {
            case Keep:
                return current;
            case ColF:
                return C(r.F);
            case ColAF:
                return C(r.AF);
            case Col:
                return C(n);
            case FrontFFr:
                return D(r.F, r.Fr);
            case Front0Fr:
                return D0(r.Fr);
            case Single:
                return *single;
        }
        // Reached only when kind holds a number outside the enumerators, since each named case
        // returns above.
        return current;
    }
};
constexpr Src KeepSrc{Src::Keep};
constexpr Src ColF{Src::ColF};
constexpr Src ColAF{Src::ColAF};
constexpr Src FrontFFr{Src::FrontFFr};
constexpr Src Front0Fr{Src::Front0Fr};
constexpr Src Col(int c) {
    return {Src::Col, c};
}
// The argument must be a variable with static storage: its address goes into constexpr tables and
// is followed on later calls.
constexpr Src Pic(TextureId& id) {
    return {Src::Single, 0, &id};
}
constexpr Src MirrorSrc{Src::Single, 0, &SpiegelTexture};

// A code-to-source row of a lookup list.
struct CodeSrc {
    CodeSet codes;
    Src src;
};
// Searches in list order and the first matching row wins, so a code entered twice takes the
// earlier source. The result is still unresolved; the caller passes it the row and the start
// value.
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
// The result is a signed int so that -1 can mark a miss. Callers have to test it before casting to
// size_t, where -1 would turn into a huge index.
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
// A pair in inner braces is a range, so {226, 230} covers 226 to 230, while plain numbers are
// single codes; the same notation runs through all CodeSet tables here. No height appears in two
// rows, so the order of the rows does not matter.
constexpr std::array<RasterRow, 4> kRaster{{
    {{197, 201, 210, 211}, 1518, 322, true},
    {{221, 223, {226, 230}, 234, 235, 239, 240}, 1870, 242, false},
    {{222}, 1786, 222, true},
    {{236}, 1806, 242, true},
}};

// ---- Part materials ----------------------------------------------------------------------------

// Kind 1 (carcass boards) and the kinds that fall back to it.
TextureId Carcass(const Codes& r) {
    // The four series groups share no series, so the order of the tests below is free as long as a
    // new series joins only one group. A series in none of them falls to the last return.
    static constexpr CodeSet kOuterUnlessSonoma{5,        14, 16, 18, {24, 30}, {38, 45},
                                                {55, 57}, 63, 64, 68, 69,       77};
    static constexpr CodeSet kOuterForHighGloss{23, {33, 37}, 67, 72, 73, 76};
    static constexpr CodeSet kHighGloss{39, {41, 49}, 56, 62};
    static constexpr CodeSet kOuter{66, 74, 75};
    // Colour 11 on both the carcass and the third colour switches to the main colour; one of them
    // alone does not. AF 11 with F3 2 still gives C(11).
    if (kOuterUnlessSonoma.Contains(r.S)) return (r.AF == 11 && r.F3 == 11) ? C(r.F) : C(r.AF);
    // These series normally take the main colour, but a high-gloss one goes over to the outer
    // colour: in series 23, F 42 lies in 41 to 49 and gives C(AF), while F 40 gives C(40).
    if (kOuterForHighGloss.Contains(r.S)) return kHighGloss.Contains(r.F) ? C(r.AF) : C(r.F);
    if (kOuter.Contains(r.S)) return C(r.AF);
    // Main colour 2 gives way to the outer colour only when outer and third colour differ. F 2, AF
    // 5, F3 2 gives C(5); F 2, AF 5, F3 5 gives C(2).
    return (r.F == 2 && r.AF != r.F3) ? C(r.AF) : C(r.F);
}

TextureId BackPanel(const Codes& r) {
    return r.S == 66 ? C(r.AF) : C(r.F3);
}

// Ends in the same main-colour-2 rule as Carcass but without its series groups, so the two kinds
// can differ for one row. A change to that rule in one function does not reach the other.
TextureId Kind3(const Codes& r) {
    static constexpr CodeSet kMainColour{5, 16, 18, 55, 57, 65, 71, 72};
    if (kMainColour.Contains(r.S)) return C(r.F);
    return (r.F == 2 && r.AF != r.F3) ? C(r.AF) : C(r.F);
}

// In the glass series the description picks the glass, two descriptions for each picture, and any
// other description gives the outer colour. Rows of other series are treated as carcass boards.
TextureId Kind4(const Codes& r) {
    static constexpr CodeSet kGlassSeries{33, 34, 36, 37, 67, {72, 76}};
    static constexpr std::array<CodeSrc, 3> kGlass{{
        {{211, 215}, Pic(GlasBasaltSkTexture)},
        {{212, 216}, Pic(GlasSchwarzSkTexture)},
        {{213, 217}, Pic(GlasKristallweissSkTexture)},
    }};
    if (!kGlassSeries.Contains(r.S)) return Carcass(r);
    // kNoTexture is only a formal start value: neither the list nor the fallback ColAF is a Keep
    // source, so it cannot come out as the result.
    return Find(kGlass, r.B, ColAF).Resolve(r, kNoTexture);
}

// Article 68 of series 29 and 30 has the fixed colour 3 whatever the row's colours are; everything
// else is a carcass board.
TextureId Kind5(const Codes& r) {
    return (r.A == 68 && (r.S == 29 || r.S == 30)) ? C(3) : Carcass(r);
}

TextureId ThirdColour(const Codes& r) {
    return C(r.F3);
}

// Kind 10: drawer fronts.
TextureId DrawerFront(const Codes& r) {
    // Codes 28 and 46 named apart in these descriptions read the same entry as the colour itself.
    static constexpr CodeSet kSkDecor{69, 75, 76, 77, 79, 98};
    if (kSkDecor.Contains(r.B)) return Cs(r.F);
    if (r.B == 99) return Fs(r.Fr);
    if (r.S == 14 || r.S == 59) {
        static constexpr CodeSet kGlassDrawers{2, 8, 10};
        static constexpr CodeSet kGlassFronts{84, 104, 145, 148, 161, 164, 169, 170, 192};
        static constexpr CodeSet kOuterDrawers{3, 9, 11};
        // Both the drawer code and the front must fit. Drawer code 2 with front 84 shows the front
        // picture, but with front 85 it passes the next test as well and ends at Cs(F).
        if (kGlassDrawers.Contains(r.SK) && kGlassFronts.Contains(r.Fr)) return Fs(r.Fr);
        if (kOuterDrawers.Contains(r.SK)) return C(r.AF);
        return Cs(r.F);
    }
    if (r.S == 22 || r.S == 23) return Fs(r.Fr);
    if (r.S >= 24 && r.S <= 30) {
        static constexpr CodeSet kWhiteFronts{2, {65, 70}};
        static constexpr CodeSet kSonomaFronts{17, {184, 189}};
        static constexpr CodeSet kOuterFronts{84, 85, 89, 90, 92, 95, 96, 100, 101, 103, 136, 138, 139, 141};
        // These front codes stand for a fixed colour, so the row's own colours are not read: front
        // 67 lies in 65 to 70 and gives colour 2, front 186 gives colour 11.
        if (kWhiteFronts.Contains(r.Fr)) return Cs(2);
        if (kSonomaFronts.Contains(r.Fr)) return Cs(11);
        if (kOuterFronts.Contains(r.Fr)) return Cs(r.AF);
        return Cs(r.F);
    }
    static constexpr CodeSet kOuterSeries{21, 31, 32, 61};
    if (kOuterSeries.Contains(r.S)) return Cs(r.AF);
    static constexpr CodeSet kSkFrontSeries{37, 66, 68, 74, 75};
    static constexpr CodeSet kSkFronts{84, 127, 135, 142, 164, 169, 171, 208, 210, 215, 216};
    if (kSkFrontSeries.Contains(r.S)) return kSkFronts.Contains(r.Fr) ? Fs(r.Fr) : Cs(r.F);
    if (r.S == 63) return (r.Fr >= 241 && r.Fr <= 247) ? Fs(r.Fr) : Cs(r.F);
    return Cs(r.F);
}

// Kind 9: glass and frosted drawer fronts.
TextureId Kind9(const Codes& r) {
    // The second number is a position in GlassDoorTextures and does not rise with the front code:
    // front 120 takes entry 3 and front 128 entry 2. Sorting the pairs must keep each number with
    // its front.
    static constexpr std::array<GlassDoor, 5> kGlass{{{105, 0}, {113, 1}, {120, 3}, {128, 2}, {194, 4}}};
    if (r.B == 1) return MilchglasSkTexture;
    if (r.B == 2) {
        const int g = GlassDoorIndex(kGlass, r.Fr);
        return g >= 0 ? GlassDoorTextures[static_cast<std::size_t>(g)] : Cs(r.F);
    }
    if (r.B == 61 || r.B == 94) return Cs(r.F);
    return DrawerFront(r);
}

// Kind 12's colour choice: the main colour when carcass and third colour are both maple or both Sonoma.
TextureId MainWhenPlainPair(const Codes& r) {
    // Both colours must be the same one of the two codes. AF 1 with F3 1 gives the main colour,
    // but AF 1 with F3 11 counts as a mixed pair and gives C(1).
    return ((r.AF == 1 && r.F3 == 1) || (r.AF == 11 && r.F3 == 11)) ? C(r.F) : C(r.AF);
}

TextureId Kind12(const Codes& r) {
    static constexpr CodeSet kPairSeries{5, 16, 18, 55, 57};
    return kPairSeries.Contains(r.S) ? MainWhenPlainPair(r) : C(r.F);
}

// Kinds 13..16: door panel inserts.
TextureId PanelInsert(const Codes& r) {
    static constexpr CodeSet kInsertSeries{38, 39, 64, 69, 77};
    static constexpr CodeSet kInsertDescriptions{146, 147, 289};
    static constexpr CodeSet kInsertFronts{2,   8,   {13, 17}, 84,  104,        135, 142, 147,
                                           150, 157, 161,      164, {166, 169}, 171, 192};
    if (kInsertSeries.Contains(r.S) && kInsertDescriptions.Contains(r.B)) {
        // Mirror codes 12 to 14 take entry 192 of the table whatever the front is, and 67 below
        // takes entry 207; the front is read only when neither applies.
        if (r.SP >= 12 && r.SP <= 14) return Fb(192);
        if (r.SP == 67) return Fb(207);
        return kInsertFronts.Contains(r.Fr) ? Fb(r.Fr) : kNoTexture;
    }
    if (r.S == 43 && r.Fr == 201) return DrawerPicture(TDrawerPictureFamily::sk1s, r.F);
    if (r.S == 56 && r.TT == 3) {
        // Descriptions 160..178 name the sliding-door panel in this order.
        static constexpr std::array<int, 19> kPanelFront{2,  84, 104, 146, 148, 149, 127, 6,   8,  157,
                                                         12, 16, 192, 202, 203, 204, 205, 206, 207};
        // The array holds one entry for each description from 160 to 178, so the bounds test and
        // its length of 19 belong together. Description 163 reads position 3 and gives Fb(146).
        if (r.B >= 160 && r.B <= 178) return Fb(kPanelFront[static_cast<std::size_t>(r.B - 160)]);
    }
    return kNoTexture;
}

// Has a texture for article 20 only. Main colour 2 goes through the pair rule, which may return
// the main colour; any other main colour gives the outer colour directly.
TextureId Kind18(const Codes& r) {
    if (r.A != 20) return kNoTexture;
    return r.F == 2 ? MainWhenPlainPair(r) : C(r.AF);
}

TextureId Kind19(const Codes& r) {
    if (r.A == 38 || r.A == 41) return D0(r.Fr);
    if (r.A == 40 || r.A == 43) return C(r.F);
    return kNoTexture;
}

// Same front articles as Kind19, but 39, 40, 42 and 43 follow the carcass rules here, where Kind19
// gives the plain main colour to 40 and 43 and nothing to 39 and 42.
TextureId Kind20(const Codes& r) {
    if (r.A == 38 || r.A == 41) return D0(r.Fr);
    if (r.A == 39 || r.A == 40 || r.A == 42 || r.A == 43) return Carcass(r);
    return kNoTexture;
}

using PartRule = TextureId (*)(const Codes&);
// The position is the kind number, counted from 0: entry 9 is Kind9 and entry 18 is Kind18.
// Inserting or removing an entry shifts the kinds after it, so a new kind belongs at the end, with
// the array size raised.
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
// A description missing from the list gives kNoTexture, not a picture of another family. Several
// descriptions may share one family, as 79 and 129 do among the narrow drawers.
template <std::size_t N>
TextureId FamilyPicture(const std::array<DescFamily, N>& list, int description, int colour) {
    for (const DescFamily& e : list)
        if (e.description == description) return DrawerPicture(e.family, colour);
    return kNoTexture;
}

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
    int ta;
    int sp;
    Doors doors;
};
// Door count, mirror code and door number must all match the same row; a hit in one row on the
// count and in another on the code is no match.
template <std::size_t N>
bool IsMirrorDoor(const std::array<MirrorDoor, N>& list, const Codes& r, int n) {
    for (const MirrorDoor& m : list)
        if (m.ta == r.TA && m.sp == r.SP && m.doors.Contains(n)) return true;
    return false;
}

TextureId PalvoDoor(const Codes& r, int) {
    return D(r.AF, 1);
}

// Series 1 and 13: swing doors of door count 12 only.
TextureId Serie1Door(const Codes& r, int) {
    static constexpr CodeSet kPlainFronts{95, 104, 127, 160, 161, {163, 165}, {169, 171}, 180};
    static constexpr CodeSet kMirrorHandles{2, 3, 4, 8, 9};
    if (!(r.TT == 1 && r.TA == 12)) return kNoTexture;
    if (r.SP == 0) return kPlainFronts.Contains(r.Fr) ? D(r.F, 1) : D(r.F, r.Fr);
    if (r.SP != 13) return kNoTexture;
    if (r.Fr == 1) return kMirrorHandles.Contains(r.G) ? Mirror() : kNoTexture;
    if (r.Fr == 178 || r.Fr == 180) return Mirror();
    if (r.Fr == 199) return D(r.F, 134);
    return kNoTexture;
}

// Series 14, 17, 20, 58 and 59: swing doors of door counts 12 and 15..18 only.
TextureId Serie14Door(const Codes& r, int) {
    static constexpr CodeSet kCounts{12, {15, 18}};
    if (!(r.TT == 1 && kCounts.Contains(r.TA))) return kNoTexture;
    if (r.SP == 0) return (r.Fr == 199 && r.S == 59) ? Mirror() : D(r.F, r.Fr);
    if (r.SP != 13) return kNoTexture;
    if (r.Fr == 180 || r.Fr == 192 || r.Fr == 198) return Mirror();
    if (r.Fr == 199) return r.S == 59 ? Mirror() : D(r.F, 134);
    if (r.Fr == 178) return r.S == 14 ? Mirror() : D(r.F, 0);
    if (r.Fr == 1) return D(r.F, 0);
    return kNoTexture;
}

// The article decides which half applies: front types take mirrors by door, field types only look
// at the front code, and all other articles get front 1 in the main colour. For a front type with
// door count 20 and mirror code 13, doors 2 and 3 become mirrors and doors 1 and 4 show D(F, Fr).
TextureId Serie7Door(const Codes& r, int n) {
    static constexpr CodeSet kFrontTypes{{18, 21}, 28, 29, {127, 132}};
    static constexpr CodeSet kFieldTypes{7, 13, 15, 17, 114};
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
    if (kFrontTypes.Contains(r.A)) {
        // This test does not look at the door number: with mirror code 12, handle 13 or 15 and one
        // of these door counts, every door becomes a mirror, including those the list leaves out.
        const bool mirrorHandle =
            (r.TA == 3 || r.TA == 12 || r.TA == 20) && r.SP == 12 && (r.G == 13 || r.G == 15);
        return (IsMirrorDoor(kMirrors, r, n) || mirrorHandle) ? Mirror() : D(r.F, r.Fr);
    }
    if (kFieldTypes.Contains(r.A)) {
        static constexpr CodeSet kColourlessFronts{84, 127, 135, 143, 164, 169, 171};
        if (kColourlessFronts.Contains(r.Fr)) return D0(r.Fr);
        if (r.Fr >= 241 && r.Fr <= 247) return D(r.F, r.Fr);
    }
    return D(r.F, 1);
}

TextureId Serie21Door(const Codes& r, int n) {
    static constexpr std::array<MirrorDoor, 4> kMirrors{{
        {3, 12, AllDoors},
        {12, 13, AllDoors},
        {19, 12, DoorList({2})},
        {20, 13, DoorList({2, 3})},
    }};
    return IsMirrorDoor(kMirrors, r, n) ? Mirror() : D0(r.Fr);
}

TextureId ColourlessDoor(const Codes& r, int) {
    return D0(r.Fr);
}
TextureId MainColourDoor(const Codes& r, int) {
    return C(r.F);
}
TextureId PlainDoor(const Codes& r, int) {
    return D(r.F, 1);
}
TextureId StyledDoor(const Codes& r, int) {
    return D(r.F, r.Fr);
}

// A high-gloss main colour is shown as the plain colour texture instead of through the front
// table.
TextureId Serie31Door(const Codes& r, int) {
    static constexpr CodeSet kHighGloss{39, 41, 42, {44, 47}};
    return kHighGloss.Contains(r.F) ? C(r.F) : D(r.F, 1);
}

TextureId Serie37Door(const Codes& r, int) {
    static constexpr CodeSet kColourlessFronts{84, 127, 135, 142, 164, 168, 169, 171};
    return kColourlessFronts.Contains(r.Fr) ? D0(r.Fr) : D(r.F, 1);
}

// Series 38, 39, 68 and 69: by description, from D(F, 1).
TextureId Serie38Door(const Codes& r, int n) {
    // The start value is what KeepSrc hands back below, so a front code missing from either list
    // leaves the door as D(F, 1).
    const TextureId start = D(r.F, 1);
    if (r.B == 145) {
        static constexpr std::array<CodeSrc, 17> kMiddleDoor{{
            {{164, {166, 169}, 171}, Front0Fr},
            {{192}, MirrorSrc},
            {{135}, Pic(GlasauflageKristallweissTexture)},
            {{142}, Pic(GlasauflageSeidengrauTexture)},
            {{147}, Pic(GlasMattBronzeTexture)},
            {{150}, Pic(GlasMattSilberTexture)},
            {{157}, Front0Fr},
            {{127}, Pic(GlasplatteSchwarzTexture)},
            {{84}, Pic(GlasplatteBasaltTexture)},
            {{2}, Col(2)},
            {{8}, Col(16)},
            {{13}, Col(20)},
            {{14}, Col(22)},
            {{15}, Col(9)},
            {{16}, Col(23)},
            {{17}, Col(11)},
            {{20}, Col(24)},
        }};
        // Not a copy of the middle-door list: 18 appears only here, while 135, 142, 127 and 84 are
        // only in the other. Front 84 therefore gives a glass picture on the middle door of count
        // 12 and the start value on the inner doors of count 20.
        static constexpr std::array<CodeSrc, 15> kInnerDoors{{
            {{{166, 169}, 171}, Front0Fr},
            {{192}, MirrorSrc},
            {{164}, Front0Fr},
            {{147}, Pic(GlasMattBronzeTexture)},
            {{150}, Pic(GlasMattSilberTexture)},
            {{157}, Front0Fr},
            {{20}, Col(24)},
            {{2}, Col(2)},
            {{8}, Col(16)},
            {{13}, Col(20)},
            {{14}, Col(22)},
            {{15}, Col(9)},
            {{16}, Col(23)},
            {{17}, Col(11)},
            {{18}, Col(19)},
        }};
        const bool mirrorCode = r.SP == 13 || r.SP == 14;
        if (r.TA == 12 || r.TA == 19) {
            // With mirror code 13 or 14 the outer doors of counts 12 and 19 carry the front's
            // picture, whereas those of count 20 below change to the main colour.
            if (n == 1 || n == 3) return mirrorCode ? D0(r.Fr) : start;
            if (n == 2) return Find(kMiddleDoor, r.Fr, KeepSrc).Resolve(r, start);
            return n > 3 ? C(r.F) : start;
        }
        if (r.TA == 20) {
            if (n == 2 || n == 3) return Find(kInnerDoors, r.Fr, KeepSrc).Resolve(r, start);
            if (n == 1 || n == 4) return mirrorCode ? C(r.F) : r.SP == 15 ? D0(r.Fr) : start;
            return n > 4 ? C(r.F) : start;
        }
        return start;
    }
    if (r.B == 157 || r.B == 158 || r.B == 278) return D0(r.Fr);
    if (r.B == 268) return C(r.F);
    if (r.B >= 269 && r.B <= 277) {
        // Outer doors 1 and 4, inner doors 2 and 3; doors beyond the fourth keep the start value.
        struct OuterInner {
            Src outer;
            Src inner;
        };
        static constexpr std::array<OuterInner, 9> kFourDoors{{
            {ColF, MirrorSrc},       // 269
            {MirrorSrc, MirrorSrc},  // 270
            {ColAF, Front0Fr},       // 271
            {Front0Fr, MirrorSrc},   // 272
            {ColAF, Front0Fr},       // 273
            {Front0Fr, MirrorSrc},   // 274
            {Front0Fr, Front0Fr},    // 275
            {ColAF, Front0Fr},       // 276
            {Front0Fr, MirrorSrc},   // 277
        }};
        // The index is the description minus 269, which the surrounding range test keeps within 0
        // to 8. Description 271 reads row 2: doors 1 and 4 in the outer colour, doors 2 and 3 as
        // D0(Fr).
        const OuterInner& row = kFourDoors[static_cast<std::size_t>(r.B - 269)];
        if (n == 1 || n == 4) return row.outer.Resolve(r, start);
        if (n == 2 || n == 3) return row.inner.Resolve(r, start);
        return start;
    }
    static constexpr CodeSet kColourlessFronts{84, 127, 135, 143};
    return kColourlessFronts.Contains(r.Fr) ? D0(r.Fr) : C(r.F);
}

TextureId Serie40Door(const Codes& r, int) {
    if (r.Fr == 133 || r.Fr == 139) return D(r.AF, r.Fr);
    if (r.F == 44 || r.F == 46) return C(r.F);
    return D(r.F, 1);
}

TextureId Serie50Door(const Codes& r, int) {
    static constexpr CodeSet kColourlessFronts{160, 161, 164, 169, 170, 171};
    if (kColourlessFronts.Contains(r.Fr)) return D0(r.Fr);
    return r.Fr == 198 ? Mirror() : kNoTexture;
}

// The panel fronts of series 56 in the order their mirror codes list them.
constexpr std::array<int, 8> kSlidingPanels{192, 157, 104, 127, 84, 148, 149, 146};

// Outside door kind 3 the rule returns only a start value, which SwingPanel may replace for swing
// doors. For door kind 3 the result is final, since MirrorStage leaves that kind untouched.
TextureId Serie56Door(const Codes& r, int) {
    if (r.TT != 3) return D(r.F, 1);
    static constexpr std::array<int, 8> kCodes12{13, 30, 40, 41, 42, 43, 44, 45};
    static constexpr std::array<int, 8> kCodes19{14, 31, 46, 47, 48, 49, 50, 51};
    // The two code lists run parallel to kSlidingPanels, so a position means the same panel in
    // each. Door count 12 with mirror code 41 hits position 3 and gives P(127); count 19 reaches
    // that panel with code 47.
    const std::array<int, 8>* codes = r.TA == 12 ? &kCodes12 : r.TA == 19 ? &kCodes19 : nullptr;
    if (codes == nullptr) return D(r.F, 1);
    for (std::size_t i = 0; i < codes->size(); ++i)
        if ((*codes)[i] == r.SP) return P(kSlidingPanels[i]);
    // A known door count with a code outside its list shows the row's own front, unlike an unknown
    // door count, which gives front 1.
    return D(r.F, r.Fr);
}

// Articles 127 and 128 show the front on every door for any door count. Articles 129, 130 and 132
// are told apart by door only at count 12; a third door, or another count, gives the main colour.
TextureId Serie64Door(const Codes& r, int n) {
    if (r.A == 127 || r.A == 128) return D(r.AF, r.Fr);
    if (r.TA == 12) {
        if (r.A == 129 && n == 1) return D(r.AF, r.Fr);
        if (r.A == 129 && n == 2) return Mirror();
        if (r.A == 130 && n == 1) return D(r.AF, r.Fr);
        if (r.A == 130 && n == 2) return C(r.AF);
        if (r.A == 132 && (n == 1 || n == 2)) return D(r.AF, r.Fr);
    }
    return C(r.F);
}

// Series 8 and 9 are handled apart: their glass doors skip the mirror stage.
using DoorRule = TextureId (*)(const Codes&, int);
struct SeriesDoorRule {
    CodeSet series;
    DoorRule rule;
};
// GetFrontTextur takes the first row that holds the series. No series stands in two rows, so their
// order is free, and a series in none, such as 23, gets PlainDoor.
constexpr std::array<SeriesDoorRule, 15> kDoorRules{{
    {{5, 16, 18, 55, 57}, PalvoDoor},
    {{1, 13}, Serie1Door},
    {{14, 17, 20, 58, 59}, Serie14Door},
    {{7, {24, 28}, 63}, Serie7Door},
    {{21}, Serie21Door},
    {{22}, ColourlessDoor},
    {{29, 30}, MainColourDoor},
    {{{31, 36}, 61, 67, 72, 73, 76}, Serie31Door},
    {{37, 66, 74, 75}, Serie37Door},
    {{38, 39, 68, 69}, Serie38Door},
    {{{40, 45}}, Serie40Door},
    {{{47, 49}, {51, 53}, 70}, StyledDoor},
    {{50, 62}, Serie50Door},
    {{56}, Serie56Door},
    {{64, 77}, Serie64Door},
}};

// ---- Door fronts, stage 2 ----------------------------------------------------------------------

// Swing doors of series 56: seven panel codes per door-count row (each column one panel of
// kSwingPanels, a code of 0 is no code), or the fallback.
constexpr std::array<int, 7> kSwingPanels{192, 157, 104, 127, 148, 149, 146};
struct SwingPanelRow {
    int ta;
    Doors doors;
    std::array<std::array<int, 2>, 7> codes;
    Src fallback;
};
// The code pairs stand in the order of kSwingPanels. A door count may have several rows, but their
// door lists do not overlap, so a door meets at most one of them.
constexpr std::array<SwingPanelRow, 9> kSwingPanelRows{{
    {12, DoorList({1, 2}), {{{13, 0}, {30, 0}, {40, 0}, {41, 0}, {43, 0}, {44, 0}, {45, 0}}}, ColF},
    {19, DoorList({1, 3}), {{{14, 0}, {31, 0}, {46, 0}, {47, 0}, {49, 0}, {50, 0}, {51, 0}}}, FrontFFr},
    {19, DoorList({2}), {{{12, 14}, {29, 31}, {35, 46}, {36, 47}, {37, 49}, {38, 50}, {39, 51}}}, ColF},
    {20, DoorList({2, 3}), {{{13, 15}, {30, 32}, {40, 52}, {41, 53}, {43, 54}, {44, 55}, {45, 56}}}, ColF},
    {20, DoorList({1, 4}), {{{15, 0}, {32, 0}, {52, 0}, {53, 0}, {54, 0}, {55, 0}, {56, 0}}}, FrontFFr},
    {21, DoorList({1, 5}), {{{16, 0}, {33, 0}, {57, 0}, {58, 0}, {59, 0}, {60, 0}, {61, 0}}}, FrontFFr},
    {21, DoorList({2, 3, 4}), {{{14, 16}, {31, 33}, {46, 57}, {47, 58}, {49, 59}, {50, 60}, {51, 61}}}, ColF},
    {22, DoorList({1, 6}), {{{17, 0}, {34, 0}, {62, 0}, {63, 0}, {64, 0}, {65, 0}, {66, 0}}}, FrontFFr},
    {22,
     DoorList({2, 3, 4, 5}),
     {{{15, 17}, {32, 34}, {52, 62}, {53, 63}, {54, 64}, {55, 65}, {56, 66}}},
     ColF},
}};

// Once a row fits door count and door, `current` is dropped: either a panel or the row's fallback
// comes back. Count 21, door 3, mirror code 47 matches position 3 and gives P(127). Only a door
// without a row keeps the incoming texture.
TextureId SwingPanel(const Codes& r, int n, TextureId current) {
    for (const SwingPanelRow& row : kSwingPanelRows) {
        if (row.ta != r.TA || !row.doors.Contains(n)) continue;
        for (std::size_t i = 0; i < row.codes.size(); ++i)
            for (int code : row.codes[i])
                if (code != 0 && code == r.SP) return P(kSwingPanels[i]);
        return row.fallback.Resolve(r, current);
    }
    return current;
}

// Mirrors and frosted glass on the doors of swing doors (every series).
struct SwingOverride {
    CodeSet ta;
    int sp;
    Doors doors;
    bool frosted;
};
// {2, 3} lists two door counts, while {{12, 14}} is the range 12 to 14. Each pair of door count
// and mirror code occurs once, so at most one row fits a door.
constexpr std::array<SwingOverride, 4> kSwingOverrides{{
    {{2, 3}, 12, DoorList({1}), false},
    {{2, 3}, 23, DoorList({1}), true},
    {{{12, 14}}, 13, DoorList({1, 2}), false},
    {{{12, 14}}, 24, DoorList({1, 2}), true},
}};

// Mirrors and frosted glass on folding doors and the other door kinds 4..7.
struct FoldingOverride {
    CodeSet ta;
    CodeSet sp;
    Doors doors;
    bool frosted;
};
// No door count has the same mirror code in two rows, which is why MirrorStage may return at the
// first hit. Count 19 with code 13 mirrors doors 1 and 3, and door 2 keeps its stage 1 texture.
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

// Runs last, so its mirrors and frosted glass win over the series rule. Door kinds other than 1, 2
// and 4 to 7 return `t` unchanged.
TextureId MirrorStage(const Codes& r, int n, TextureId t) {
    if (r.TT == 1) {
        // The panels have to come before the overrides: in series 56 with door count 12 and mirror
        // code 13, door 1 first gets panel 192 and then the mirror from the table below.
        if (r.S == 56) t = SwingPanel(r, n, t);
        for (const SwingOverride& o : kSwingOverrides)
            if (o.ta.Contains(r.TA) && o.sp == r.SP && o.doors.Contains(n))
                t = o.frosted ? Frosted() : Mirror();
        return t;
    }
    if (r.TT == 2 || (r.TT >= 4 && r.TT <= 7)) {
        for (const FoldingOverride& o : kFoldingOverrides)
            if (o.ta.Contains(r.TA) && o.sp.Contains(r.SP) && o.doors.Contains(n))
                return o.frosted ? Frosted() : Mirror();
    }
    return t;
}

}  // namespace

// Counts positions downward from the top, starting at 1, and returns the height below the 22 mm
// board. For height 221, position 2 gives 1870 - 242 - 22 = 1606.
std::int32_t GetRasterHoehe(std::int32_t n, std::int32_t hoeheN) {
    for (const RasterRow& row : kRaster) {
        if (!row.heights.Contains(hoeheN)) continue;
        // With a shared top, positions 1 and 2 both count as 1 and later ones move up by one. For
        // height 197, positions 1 and 2 give 1518 - 0 - 22 = 1496, and position 3 gives 1518 - 322
        // - 22 = 1174.
        const std::int32_t position = (row.sharedTop && n > 1) ? n - 1 : n;
        const std::int32_t drop = CheckedMul(CheckedSub(position, std::int32_t{1}), row.step);
        return CheckedSub(CheckedSub(row.top, drop), std::int32_t{22});
    }
    // A height without a raster gives 0, which callers must treat as no position and not as a
    // shelf on the floor.
    return 0;
}

TextureId GetTeilMaterial(const TDataElementArrayEntry& row, int kind) {
    // A kind outside 0 to 20 gives kNoTexture. Testing for negative numbers first keeps the cast
    // to size_t meaningful.
    if (kind < 0 || static_cast<std::size_t>(kind) >= kPartRules.size()) return kNoTexture;
    return kPartRules[static_cast<std::size_t>(kind)](Codes(row));
}

TextureId GetTeilMaterial(const TDataElementArrayEntry& row, TTeilArt kind) {
    return GetTeilMaterial(row, static_cast<int>(kind));
}

TextureId GetZubehoerTextur(const TDataZubArrayEntry& zub) {
    const int k = zub.Zubehoername();
    const int d = zub.Beschreibung();
    const int c = zub.Farbe();
    const bool drawer = k == 38 || k == 178;
    // Kind 118 is narrow at any width, while 38 and 178 are narrow up to and including 60. This
    // must stand before the wide case: kind 38 with description 77 gives sk1s at width 60 and sk1b
    // at 61.
    if (k == 118 || (drawer && zub.BreiteN() <= 60)) return FamilyPicture(kNarrowDrawers, d, c);
    if (drawer) return FamilyPicture(kWideDrawers, d, c);
    if (k == 94) return FamilyPicture(kTwoDrawerSets, d, c);
    if (k == 95) return FamilyPicture(kThreeDrawerSets, d, c);
    if (k == 151) return FamilyPicture(kGrilleDrawers, d, c);
    if (k == 215 || k == 230) return DrawerPicture(Family::box, c);
    return kNoTexture;
}

bool IsAusfuehrung2NotStep4(const TDataElementArrayEntry& row) {
    return row.Ausfuehrung() == 2 && row.Hoehenstufe() != 4;
}

TextureId GetFrontTextur(const TDataElementArrayEntry& row, int n) {
    Codes r(row);
    // In these series descriptions 3 and 4 mark swing doors whatever the door kind says.
    static constexpr CodeSet kSwingByDescription{1, 13, 14, 17, 20, 58, 59};
    // Has to happen before the series rule and MirrorStage, because both read TT. Without it a row
    // of series 1 with description 3 and another door kind would get no texture from Serie1Door.
    if (kSwingByDescription.Contains(r.S) && (r.B == 3 || r.B == 4)) r.TT = 1;

    if (r.S == 8 || r.S == 9) {
        static constexpr CodeSet kGlassDoorTypes{7, 15, 17, 114};
        static constexpr std::array<GlassDoor, 5> kGlass{{{106, 0}, {114, 1}, {121, 3}, {129, 2}, {196, 4}}};
        if (kGlassDoorTypes.Contains(r.A)) {
            const int g = GlassDoorIndex(kGlass, r.Fr);
            // Returns without MirrorStage, so a mirror code has no effect on these glass doors. A
            // front missing from the list gives the main colour.
            return g >= 0 ? GlassDoorTextures[static_cast<std::size_t>(g)] : C(r.F);
        }
        // Other articles of series 8 and 9 have no stage 1 texture, so they show something only
        // where a mirror or frosted-glass row fits the door.
        return MirrorStage(r, n, kNoTexture);
    }
    DoorRule rule = PlainDoor;
    for (const SeriesDoorRule& s : kDoorRules)
        if (s.series.Contains(r.S)) {
            rule = s.rule;
            break;
        }
    return MirrorStage(r, n, rule(r, n));
}

}  // namespace kv
