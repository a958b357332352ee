// meshtool rows of the holder and picture accessories and of the shelves, pull-outs, baskets and carcass
// pieces: one row a builder, arguments in the builder's own order.
#include <cstdint>
#include <string>
#include <vector>

#include "builders.h"
#include "mesh/interior/holder_builders.h"
#include "mesh/interior/shelf_builders.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// Argument i as a byte (0..255), named for the message.
std::uint8_t Byte(const BuilderArgs& a, std::size_t i, const char* name) {
    const std::int32_t value = a.Int(i);
    // Checked on the 32-bit value, before the cast: 256 would otherwise turn into 0 and -1 into
    // 255, and the builder would get a different code from the one typed.
    // MakeKrawattenGuertelhalter is the one row that reads a byte; the others pass whole numbers,
    // textures, a flag or a segment count.
    if (value < 0 || value > 255)
        throw ArgumentError(std::string(name) + ": \"" + std::to_string(value) + "\" is not a byte (0..255)");
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::vector<MeshBuilder> HolderBuilders() {
    // The names in a row's text and the indices its lambda reads go together: three names mean
    // arguments 0, 1 and 2. A new builder parameter needs a name in the text and a read at the
    // matching position. Names without =value, such as width and depth, carry no default.
    return {
        // ---- Holders and picture accessories ----
        {"MakeHakenleiste", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeHakenleiste(m); }},
        {"MakeSchalhalter", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeSchalhalter(m); }},
        {"MakeKrawattenhalterTuer", "",
         [](TMeshData2& m, const BuilderArgs&) { kv::MakeKrawattenhalterTuer(m); }},
        {"MakeGarderobenhalterSchwenkTuer", "",
         [](TMeshData2& m, const BuilderArgs&) { kv::MakeGarderobenhalterSchwenkTuer(m); }},
        {"MakeInnenspiegel1330", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeInnenspiegel1330(m); }},
        {"MakeInnenspiegel1600", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeInnenspiegel1600(m); }},
        {"MakeKrawattenGuertelhalter", "code=5",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeKrawattenGuertelhalter(m, Byte(a, 0, "code")); }},
        {"MakeHosenhalter", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeHosenhalter(m); }},
        {"PlaceHakenleiste", "width depth count=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::PlaceHakenleiste(m, a.Int(0), a.Int(1), a.Int(2)); }},
        {"PlaceHosenhalter", "width depth count=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::PlaceHosenhalter(m, a.Int(0), a.Int(1), a.Int(2)); }},
        {"MakeKrawattenhalter", "width depth count=1",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The third argument is a count with default 1, as in the two Place rows above. From
             // MakeWaeschekorb to MakeSchuhablageAuszug it is a height with default 0, though the
             // calls look the same.
             kv::MakeKrawattenhalter(m, a.Int(0), a.Int(1), a.Int(2));
         }},
        {"MakeUtensilienkorb", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeUtensilienkorb(m); }},
        {"MakeUtensilienkorb2", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeUtensilienkorb2(m); }},
        {"MakeWaeschekorb", "width depth height=0",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeWaeschekorb(m, a.Int(0), a.Int(1), a.Int(2)); }},
        {"MakeSeitlicherAuszug", "width depth height=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeSeitlicherAuszug(m, a.Int(0), a.Int(1), a.Int(2));
         }},
        {"MakeKoerbeAuszug", "width depth height=0",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeKoerbeAuszug(m, a.Int(0), a.Int(1), a.Int(2)); }},
        {"MakeSchuhablageAuszug", "width depth height=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeSchuhablageAuszug(m, a.Int(0), a.Int(1), a.Int(2));
         }},
        {"MakeGarderobenhalterKlein", "",
         [](TMeshData2& m, const BuilderArgs&) { kv::MakeGarderobenhalterKlein(m); }},

        // ---- Shelves, pull-outs and baskets ----
        {"MakeKleiderlift", "width",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeKleiderlift(m, a.Int(0)); }},
        {"MakeDrehkorb", "height crossCount=1 basketCount=2",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeDrehkorb(m, a.Int(0), a.Int(1), a.Int(2)); }},
        {"MakeRundkorb", "radius height segments=32",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeRundkorb(m, a.Int(0), a.Int(1), a.Segments(2)); }},
        {"MakeGitterboden", "width depth",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGitterboden(m, a.Int(0), a.Int(1)); }},
        {"MakeAuszugsboden", "width depth texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Argument 2 goes through Texture and not Int. The neighbouring MakeGitterboden and
             // MakeGlasfachboden take just width and depth, so their texts stop at two names.
             kv::MakeAuszugsboden(m, a.Int(0), a.Int(1), a.Texture(2));
         }},
        {"MakeGlasfachboden", "width depth",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGlasfachboden(m, a.Int(0), a.Int(1)); }},
        {"MakeAbschlussboden", "width depth",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeAbschlussboden(m, a.Int(0), a.Int(1)); }},
        {"MakeAbschlussbodenGlas", "width depth",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeAbschlussbodenGlas(m, a.Int(0), a.Int(1)); }},
        {"MakeFachbodenSchuhhalter", "width depth texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFachbodenSchuhhalter(m, a.Int(0), a.Int(1), a.Texture(2));
         }},
        {"MakeHosenauszug", "width depth",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeHosenauszug(m, a.Int(0), a.Int(1)); }},
        {"MakeHosenauszugMitFachboden", "width depth",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeHosenauszugMitFachboden(m, a.Int(0), a.Int(1)); }},
        {"MakeTastaturauszug", "texture=0",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTastaturauszug(m, a.Texture(0)); }},

        // ---- Carcass and cornice pieces ----
        {"MakeRueckwand", "width top bottom=0 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // top comes before bottom: width=800 top=2000 bottom=100 reaches the builder as 800,
             // 2000, 100. Three whole numbers in a row compile in whatever order they stand, so
             // the text and the call must be changed together.
             kv::MakeRueckwand(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3));
         }},
        {"MakeBlende52", "width depth texture=0",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeBlende52(m, a.Int(0), a.Int(1), a.Texture(2)); }},
        {"MakeBlende52Schraeg", "width z skew texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The second number is z, where MakeBlende52 has depth, and skew follows it, which
             // moves the texture from index 2 to 3.
             kv::MakeBlende52Schraeg(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3));
         }},
        {"MakeBlende52Gehrung", "width z skew texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Reads the same four arguments as MakeBlende52Schraeg but shares no helper with it,
             // so a change to the text or the indices of one has to be repeated in the other.
             kv::MakeBlende52Gehrung(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3));
         }},
        {"MakeKranzSeite", "length y texture=0 full=1",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The flag stands behind the texture, so the texture is not the last argument here as
             // it is in the other carcass and cornice rows. Left out, full is 1.
             kv::MakeKranzSeite(m, a.Int(0), a.Int(1), a.Texture(2), a.Bool(3));
         }},
        {"MakeKranzBlende", "width depth y texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // y comes after width and depth here, but directly after the length in
             // MakeKranzSeite.
             kv::MakeKranzBlende(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3));
         }},
        {"MakeKranzBlendeSchraeg", "depthLeft depthRight width y texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The two depths come first and width third, whereas MakeKranzBlende starts with
             // width. The values 300 400 900 50 give depthLeft 300, depthRight 400, width 900 and
             // y 50.
             kv::MakeKranzBlendeSchraeg(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Texture(4));
         }},
        // The defaults: a corner piece whose outline turns the way the builder draws.
        {"MakeKranzEckstueck", "depthA=400 zB=600 xB=400 y=0 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // z comes before x in this row: the defaults reach the builder as depthA 400, zB 600,
             // xB 400 and y 0.
             kv::MakeKranzEckstueck(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Texture(4));
         }},
    };
}

}  // namespace meshtool
