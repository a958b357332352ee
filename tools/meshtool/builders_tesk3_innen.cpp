// meshtool rows of the Tesk3 interior pieces: boards, rails, lift, TV fittings, drawer insert, half
// division, rotating basket, pull-outs, holders and pictures; one row a builder, arguments in its own order.
#include <cstdint>
#include <vector>

#include "builders.h"
#include "seriesmesh/tesk3/interior/tesk3_einbauten.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// A builder without arguments.
template <void (*Make)(TMeshData2&)>
void Ohne(TMeshData2& m, const BuilderArgs&) {
    // Make is a template argument, so each builder gets its own plain function that needs no
    // captured state and can stand in the table where other rows have a lambda. It fits only
    // functions whose type is exactly void(TMeshData2&); a further parameter, even one with a
    // default value, needs a lambda instead.
    Make(m);
}

}  // namespace

// These pieces are built straight from their arguments: no row here opens a build scope or
// exchanges the accessory table. Positions count from 0 in the order of the text, which is also
// the order of the builder's parameters, apart from the division row, which packs some into an
// accessory row.
std::vector<MeshBuilder> Tesk3InnenBuilders() {
    return {
        {"MakeTesk3Fachboden", "width=1000 depth=500 thickness=22 edge=3 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The first four values are plain integers; the last is looked up as a texture, so it
             // cannot be moved among the others without changing its reader too.
             kv::MakeTesk3Fachboden(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Texture(4));
         }},
        {"MakeTesk3Auszugsboden", "width=984 depth=536 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Takes no thickness or edge, so the texture is argument 2 here and not 4 as for the
             // plain board.
             kv::MakeTesk3Auszugsboden(m, a.Int(0), a.Int(1), a.Texture(2));
         }},
        {"MakeTesk3Glasfachboden", "width=984 depth=536",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3Glasfachboden(m, a.Int(0), a.Int(1)); }},
        {"MakeTesk3Gitterboden", "width=625 depth=400",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3Gitterboden(m, a.Int(0), a.Int(1)); }},
        {"MakeTesk3Kleiderstange", "length=984",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3Kleiderstange(m, a.Int(0)); }},
        {"MakeTesk3Kleiderlift", "width=984 height=1000",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3Kleiderlift(m, a.Int(0), a.Int(1)); }},
        {"MakeTesk3RegalSetTv", "width=984",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3RegalSetTv(m, a.Int(0)); }},
        {"MakeTesk3TVHalterung", "width=984",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3TVHalterung(m, a.Int(0)); }},
        {"MakeTesk3Einteilung", "railLength=500 depth=450 height=1000 subkind=65 widthN=100 colour=2",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Arguments 3..5 go into a hand-made accessory row and 0..2 straight to the builder.
             // The name code 86 is fixed.
             kv::TTesk3Zubehoer row;
             row.SetZubehoername(86);
             row.SetBeschreibung(Byte(a, 3));
             row.SetBreiteN(Size(a, 4));
             row.SetFarbe(Byte(a, 5));
             // The fourth value is a constant 0 that the row does not offer as an argument. widthN
             // reaches the builder through the row alone and is not tied to railLength: the
             // defaults are 100 and 500.
             kv::MakeTesk3Einteilung(m, a.Int(0), a.Int(1), a.Int(2), 0, row);
         }},
        {"MakeTesk3Einteilung12", "width=984 depth=530 height=1482 colour=26",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Unlike the division above, this one takes its colour directly as a Byte and needs
             // no accessory row.
             kv::MakeTesk3Einteilung12(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3));
         }},
        {"MakeTesk3Drehteller", "radius=250 height=100 segments=32",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The segment count is passed on as typed, with no range set here.
             kv::MakeTesk3Drehteller(m, a.Int(0), a.Int(1), a.Int(2));
         }},
        {"MakeTesk3Drehkorb", "height=1482 carousels=2 baskets=2",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3Drehkorb(m, a.Int(0), a.Int(1), a.Int(2)); }},
        {"MakeTesk3Hosenauszug", "width=984 depth=536",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3Hosenauszug(m, a.Int(0), a.Int(1)); }},
        {"MakeTesk3HosenauszugMitFachboden", "width=984 depth=536",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeTesk3HosenauszugMitFachboden(m, a.Int(0), a.Int(1));
         }},
        {"MakeTesk3Kleiderbuegelhalter", "", Ohne<kv::MakeTesk3Kleiderbuegelhalter>},
        {"PlaceTesk3Kleiderbuegelhalter", "count=3 width=984 z=536",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The count is the one argument in this list held to a range; 0 is accepted, 101 is
             // not. It is limited before the builder is called, as the number of holders placed
             // depends on it.
             kv::PlaceTesk3Kleiderbuegelhalter(m, InRange(a, 0, 0, 100, "a count (0..100)"), a.Int(1),
                                               a.Int(2));
         }},
        {"MakeTesk3GarderobenhalterKlein", "", Ohne<kv::MakeTesk3GarderobenhalterKlein>},
        {"MakeTesk3GarderobenhalterGross", "", Ohne<kv::MakeTesk3GarderobenhalterGross>},
        {"MakeTesk3InnenspiegelAusziehbar", "", Ohne<kv::MakeTesk3InnenspiegelAusziehbar>},
        {"MakeTesk3Hakenleiste", "", Ohne<kv::MakeTesk3Hakenleiste>},
        {"MakeTesk3Hosenhalter", "", Ohne<kv::MakeTesk3Hosenhalter>},
        {"MakeTesk3KrawattenGuertelHalter", "version=5",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3KrawattenGuertelHalter(m, Byte(a, 0)); }},
        {"MakeTesk3Utensilienkorb", "", Ohne<kv::MakeTesk3Utensilienkorb>},
        {"MakeTesk3Waeschekorb", "", Ohne<kv::MakeTesk3Waeschekorb>},
        {"MakeTesk3SeitlicherAuszug", "", Ohne<kv::MakeTesk3SeitlicherAuszug>},
        {"MakeTesk3KoerbeAuszug", "", Ohne<kv::MakeTesk3KoerbeAuszug>},
    };
}

}  // namespace meshtool
