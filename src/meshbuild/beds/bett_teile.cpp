// The small parts of the bed builders, and the standard and futon beds.
#include "meshbuild/beds/bett_teile.h"

#include <array>

#include "base/checked.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"

namespace kv {

namespace {

// The cover picture of the top piece of a head board in matt white.
constexpr int kBezugOberteil28 = 159;
// MakeBezugOberteil compares the row's colour with this one; a row in another colour gets a plain
// board in the carcass decor.
constexpr int kFarbeMitBezugOberteil = TFarbe::WeissMatt;

// ---- Swivel lamps -------------------------------------------------------------------------------------

// An upright board of a lamp: length (y), depth (z), thickness (x), where it goes.
struct LampenBrett {
    // The order is that of the MeshMakeBoxUpright arguments. The table rows are filled by
    // position, so swapping two fields here would silently turn the boards.
    std::int32_t laenge, tiefe, dicke;
    Place at;
};

// Holds what differs between the lamps; MakeLampe supplies the common shape. The rows of kLampen
// list their values by position, so a field added or moved here needs the same change in all four
// rows.
struct LampenMasse {
    std::int32_t fuss;     // foot height
    LampenBrett kopf;      // the head
    LampenBrett licht;     // the light face on it
    bool lichtWeiss;       // the light face in "weiss.bmp", else alpinweiss
    Place schwenk;         // where head and foot go before the neck is added
    std::int32_t hals;     // neck height
    Place halsAt;          // the neck's move
    // Equals the neck's y move plus hals in each row, so the ring sits at the neck's top end: 0 +
    // 100, 0 + 50, 0 + 50 and 43 + 57.
    std::int32_t ring;     // height of the dark ring
    std::int32_t segment;  // length of the first gooseneck segment
    Place segmentAt;       // its pose
    // Set, it gives the gooseneck 14 pieces, otherwise 13: the first one, then 3, 1 and 8 more.
    bool segmentVersetzt;  // the first segment appended again 12 further along x
};

// Rows by TLeuchte.
const std::array<LampenMasse, 4> kLampen{{
    // Leseleuchte
    {80,
     {200, 48, 24, Place(-12, 80, -24)},
     {160, 40, 2, Place(-14, 100, -20)},
     false,
     Place(228, 45, 0, 180.0f, 0.0f, -220.0f),
     100,
     Place::AsMade(),
     100,
     20,
     Place(12, 50, 0, 0.0f, 0.0f, -90.0f),
     false},
    // LED30
    {20,
     {30, 24, 12, Place::AsMade()},
     {20, 20, 2, Place::AsMade()},
     true,
     Place(198, 30, 0, 180.0f, 0.0f, -220.0f),
     50,
     Place::AsMade(),
     50,
     24,
     Place(0, 25, 0, 0.0f, 0.0f, -90.0f),
     true},
    // LED100
    {80,
     {100, 24, 12, Place(-6, 80, -12)},
     {80, 20, 2, Place(-8, 90, -10)},
     false,
     Place(211, 27, 0, 180.0f, 0.0f, -220.0f),
     50,
     Place::AsMade(),
     50,
     24,
     Place(0, 25, 0, 0.0f, 0.0f, -90.0f),
     true},
    // LED200
    {80,
     {200, 48, 24, Place(-12, 80, -24)},
     {160, 40, 2, Place(-14, 100, -20)},
     false,
     Place(228, 45, 0, 180.0f, 0.0f, -220.0f),
     57,
     Place(0, 43, 0),
     100,
     24,
     Place(0, 50, 0, 0.0f, 0.0f, -90.0f),
     true},
}};

// Builds in two stages. Foot, head and light face go into the mesh first and are swung aside
// together; neck, ring and gooseneck are then added in the unswung frame. The single scratch part
// is reused for each piece and relies on the makers replacing its old contents.
void MakeLampe(TMeshData2& mesh, const LampenMasse& m) {
    MeshMakeCylinder(mesh, static_cast<float>(m.fuss), 12.0f, SegmentCount(8), Aluminium());
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, m.kopf.laenge, m.kopf.tiefe, m.kopf.dicke, Aluminium());
    PlaceAndAppend(mesh, teil, m.kopf.at);
    MeshMakeBoxUpright(teil, m.licht.laenge, m.licht.tiefe, m.licht.dicke,
                       m.lichtWeiss ? WeissTexture : ColourTexture(TFarbe::AlpinWeiss));
    PlaceAndAppend(mesh, teil, m.licht.at);
    // Moves everything in the mesh so far, so it has to stay between the light face and the neck.
    // Done later, it would swing the neck and gooseneck along with the head.
    m.schwenk.Apply(mesh);
    MeshMakeCylinder(teil, static_cast<float>(m.hals), 8.0f, SegmentCount(8), Aluminium());
    PlaceAndAppend(mesh, teil, m.halsAt);
    MeshMakeCylinder(teil, 2.0f, 8.0f, SegmentCount(8), SchwarzGlattTexture);
    PlaceAndAppend(mesh, teil, Place(0, m.ring, 0));
    // The gooseneck: each pose moves the segment on from where it is.
    MeshMakeCylinder(teil, static_cast<float>(m.segment), 8.0f, SegmentCount(6), Aluminium());
    PlaceAndAppend(mesh, teil, m.segmentAt);
    if (m.segmentVersetzt) PlaceAndAppend(mesh, teil, Place(12, 0, 0));
    // The turns add up along the gooseneck: it starts at -90, three steps of 10 bring it to -60,
    // and the eight steps of -10 at the end bring it to -140. Changing one step therefore shifts
    // all the pieces after it.
    for (int i = 0; i < 3; ++i) PlaceAndAppend(mesh, teil, Place(27, -2, 0, 0.0f, 0.0f, 10.0f));
    PlaceAndAppend(mesh, teil, Place(17, 10, 0));
    for (int i = 0; i < 8; ++i) PlaceAndAppend(mesh, teil, Place(5, 25, 0, 0.0f, 0.0f, -10.0f));
}

// The enum value is the row index, so kLampen must keep the order of TLeuchte. A value beyond the
// four rows makes at() throw.
void MakeLeuchte(TMeshData2& mesh, TLeuchte lampe) {
    MakeLampe(mesh, kLampen.at(static_cast<std::size_t>(lampe)));
}

// ---- Futon decor ----------------------------------------------------------------------------------------

struct DekorSchluessel {
    std::string_view modell;
    // Index into FutonDekorTextur, which both key lists share.
    std::uint8_t slot;
};
// Slot 24 has no key.
constexpr DekorSchluessel kFutonDekor800Y[] = {
    {"A2071", 0},  {"A2072", 1},  {"A2073", 2},  {"A2264", 3},  {"A2811", 4},  {"A2812", 5},  {"A2813", 6},
    {"A2809", 7},  {"A3402", 8},  {"A3403", 9},  {"A3404", 10}, {"A3405", 11}, {"A5605", 12}, {"A5608", 13},
    {"A5609", 14}, {"A6507", 15}, {"A9122", 16}, {"A9152", 17}, {"A9162", 18}, {"A9672", 19}, {"A7805", 20},
    {"A7806", 21}, {"A7807", 22}, {"A7808", 23}, {"AP615", 25}, {"AP616", 26}, {"AP617", 27}, {"AP618", 28},
    {"AJ164", 29}, {"A2564", 30}, {"A6P64", 31}, {"AJ564", 32}, {"AJ264", 33}, {"AJ964", 34},
};
// The slots carry on after 34, the last of the other list. A model number listed here is found
// only for article numbers starting with 800Z.
constexpr DekorSchluessel kFutonDekor800Z[] = {
    {"A2070", 35}, {"A2810", 36}, {"A3401", 37}, {"A7804", 38}, {"A5604", 39}, {"A9112", 40}, {"AP614", 41},
};

// ---- Beds -----------------------------------------------------------------------------------------------

// Pillows of the futon beds: two of the given depth, the second moved on by `weiter`.
void AppendKissenPaar(TMeshData2& mesh, std::int32_t tiefe, const Place& erster, std::int32_t weiter) {
    // The second place is a step from the first pillow, not a position. For a Vantro bed with w =
    // 1600 the depth is 668 and the step 768, so the pillows cover x 82 to 750 and 850 to 1518,
    // with 82 free at both sides.
    ScratchMesh kissen;
    MakeKissen(kissen, 400, tiefe, 80);
    AppendChain(mesh, kissen, {erster, Place(weiter, 0, 0)});
}

// The side boards shared by the futon beds of series 23..30.
void AppendFutonSeiten(TMeshData2& mesh, std::int32_t w, std::int32_t d, TextureId korpus) {
    // The 164 taken off the depth is 132 at the head and 32 at the foot. With d = 2200 the boards
    // are 2036 long and run from z 132 to 2168, where the foot rail begins.
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, 170, d - 164, 32, korpus);
    AppendChain(mesh, teil, {Place(0, 200, 132), Place(w - 32, 0, 0)});
}

void FutonbettVantro(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t w = row.Breite(), h = row.Hoehe(), d = row.Tiefe();
    const TextureId korpus = GetTeilMaterial(row, 1);
    const TextureId farbeB = ColourTexture(row.Farbe());
    // A lying board turned by -90 stands up with its thickness towards smaller z, so the z given
    // is its front face. This rail at 132 fills z 100 to 132, and the side boards begin right in
    // front of it.
    AppendBox(mesh, w, 170, 32, korpus, Place(0, 200, 132, 0.0f, -90.0f), SizeRule::Any);
    AppendBox(mesh, w - 50, 15, 5, Aluminium(), Place(25, 700, 55, 0.0f, -90.0f), SizeRule::Any);
    // Shortened by 32 at each side to fit between the two corner legs, which take up the last 32
    // of the depth.
    AppendBox(mesh, w - 64, 170, 32, korpus, Place(32, 200, d, 0.0f, -90.0f), SizeRule::Any);
    AppendFutonSeiten(mesh, w, d, korpus);
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, 370, 32, 32, Aluminium());
    AppendChain(mesh, teil, {Place(0, 0, d - 32), Place(w - 32, 0, 0)});
    // A trapezoid 200 deep, w wide at one edge and 200 narrower at the other. The turn of +90
    // hangs it down from y 200, so the wide edge meets the head rail and the narrow edge stands on
    // the floor.
    const TQuad basis{{0.0f, 0.0f, 0.0f},
                      {static_cast<float>(w), 0.0f, 0.0f},
                      {static_cast<float>(w - 100), 0.0f, 200.0f},
                      {100.0f, 0.0f, 200.0f}};
    // The three texture factors are the board's sizes divided by 500, the last being 32 / 500 =
    // 0.064. A change of thickness has to be carried into that number too.
    MeshMakeBoxCorners(teil, basis, 32, static_cast<float>(w) / 500.0f, 200.0f / 500.0f, 0.064f, farbeB);
    PlaceAndAppend(mesh, teil, Place(0.0f, 200.0f, 100.0f, 0.0f, 90.0f));
    // The angle is 11.7 past upright, so the panel leans back, away from the mattress.
    AppendBox(mesh, w - 40, h - 413, 16, farbeB, Place(20, 370, 116, 0.0f, -101.7f), SizeRule::Any);
    // The mattress fills the space inside the frame and ends at 200 + 190 = 390, the height at
    // which the pillows are placed.
    AppendBox(mesh, w - 64, d - 164, 190, ColourTexture(TFarbe::AlpinWeiss), Place(32, 200, 132),
              SizeRule::Any);
    AppendKissenPaar(mesh, (w - 264) / 2, Place(82, 390, 532), (w - 64) / 2);
}

void FutonbettFennor(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t w = row.Breite(), d = row.Tiefe();
    const TextureId korpus = GetTeilMaterial(row, 1);
    AppendBox(mesh, w - 64, 170, 32, korpus, Place(32, 200, 132, 0.0f, -90.0f), SizeRule::Any);
    AppendBox(mesh, w - 64, 170, 32, korpus, Place(32, 200, d, 0.0f, -90.0f), SizeRule::Any);
    AppendFutonSeiten(mesh, w, d, korpus);
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, 370, 32, 32, Aluminium());
    // The steps walk round the bed: from the left head corner across to the right, forward to z d
    // - 32, then back to the left.
    AppendChain(mesh, teil,
                {Place(0, 0, 100), Place(w - 32, 0, 0), Place(0, 0, d - 132), Place(-w + 32, 0, 0)});
    // The head frame: plates and bars at both ends, and a third in the middle of a wide bed.
    const bool breit = row.BreiteN() > 130;
    // The frame is put together upright round its own origin, with the metal plates and bars
    // behind the two boards, so that it can be tilted as one piece. The bars are centred on the
    // plates: a plate from x 100 to 300 has its bar at 184 to 216.
    ScratchMesh rahmen;
    AppendBox(rahmen, 200, 16, 200, Aluminium(), Place(100, -200, 0), SizeRule::Any);
    AppendBox(rahmen, 200, 16, 200, Aluminium(), Place(w - 300, -200, 0), SizeRule::Any);
    if (breit) AppendBox(rahmen, 200, 16, 200, Aluminium(), Place(w / 2 - 100, -200, 0), SizeRule::Any);
    AppendBox(rahmen, 32, 16, 150, Aluminium(), Place(184, -360, 0), SizeRule::Any);
    AppendBox(rahmen, 32, 16, 150, Aluminium(), Place(w - 216, -360, 0), SizeRule::Any);
    if (breit) AppendBox(rahmen, 32, 16, 150, Aluminium(), Place(w / 2 - 16, -360, 0), SizeRule::Any);
    AppendBox(rahmen, w - 64, 16, 190, korpus, Place(32, -100, 16), SizeRule::Any);
    AppendBox(rahmen, w - 64, 16, 190, korpus, Place(32, -310, 16), SizeRule::Any);
    // The upper board reaches from y -100 to 90. Lowering the frame by 90 puts its top edge at the
    // origin, so the tilt that follows turns about this edge and the place then lifts it to 790.
    // The -16 in z brings the back of the boards to zero.
    MeshTranslate(rahmen, 0, -90, -16);
    PlaceAndAppend(mesh, rahmen, Place(0, 790, 0, 0.0f, -15.0f));
    AppendBox(mesh, w - 64, d - 164, 190, ColourTexture(TFarbe::AlpinWeiss), Place(32, 200, 132),
              SizeRule::Any);
    AppendKissenPaar(mesh, (w - 264) / 2, Place(82, 390, 532), (w - 64) / 2);
}

void FutonbettAndere(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t w = row.Breite(), h = row.Hoehe(), d = row.Tiefe();
    const TextureId korpus = GetTeilMaterial(row, 1);
    ScratchMesh teil;
    MeshMakeBox(teil, 370, 32, 64, korpus);
    // The turn of 90 stands the 370 long box on end and lays its 64 towards smaller x. The legs
    // therefore cover x 0 to 64 and w - 64 to w, and the head rail fits between them with w - 128.
    AppendChain(mesh, teil, {Place(64, 0, 100, 0.0f, 0.0f, 90.0f), Place(w - 64, 0, 0)});
    ScratchMesh halter;
    MeshMakeBoxUpright(halter, 200, 10, 120, Aluminium());
    AppendBox(halter, 120, 25, 10, Aluminium(), Place(0, 0, 10), SizeRule::Any);
    // The step of w - 160 leaves the right bracket 20 from the side, like the left one: 20 + 120 +
    // 20 = 160.
    AppendChain(mesh, halter, {Place(20, 0, d - 50), Place(w - 160, 0, 0)});
    AppendBox(mesh, w - 128, 170, 32, korpus, Place(64, 200, 132, 0.0f, -90.0f), SizeRule::Any);
    AppendBox(mesh, w, 170, 16, korpus, Place(0, 200, d, 0.0f, -90.0f), SizeRule::Any);
    // Here 148 is the 132 at the head plus the 16 of the thinner foot rail, which runs the full
    // width in front of the side boards.
    MeshMakeBoxUpright(teil, 170, d - 148, 16, korpus);
    AppendChain(mesh, teil, {Place(0, 200, 132), Place(w - 16, 0, 0)});
    // The decor lookup can come back with kNoTexture, for a model number in neither list for
    // instance; it is handed on unchecked.
    MakeBezogen(teil, w - 40, h - 413, 16, korpus,
                GetFutonDekorTextur(row.Modellnummer(), row.Artikelnummer()));
    PlaceAndAppend(mesh, teil, Place(20, 370, 116, 0.0f, -101.7f));
    AppendBox(mesh, w - 32, d - 148, 190, ColourTexture(TFarbe::AlpinWeiss), Place(16, 200, 132),
              SizeRule::Any);
    AppendKissenPaar(mesh, (w - 232) / 2, Place(66, 390, 532), (w - 32) / 2);
}

}  // namespace

// Moves the caller's part itself and leaves it at the last pose, so it has to be made anew before
// another use. Places after the first are steps: {Place(0, 200, 132), Place(w - 32, 0, 0)} puts
// the second board at x w - 32 with y and z kept.
void AppendChain(TMeshData2& result, TMeshData2& part, std::initializer_list<Place> places) {
    for (const Place& at : places) PlaceAndAppend(result, part, at);
}

// Places are positions here, not steps, and the part stays untouched, so it can be used again
// afterwards.
void AppendCopies(TMeshData2& result, const TMeshData2& part, std::initializer_list<Place> places) {
    ScratchMesh kopie;
    for (const Place& at : places) {
        // MeshAppend adds to what is there; without clearing, each copy would drag the earlier
        // ones along.
        MeshClear(kopie);
        MeshAppend(kopie, part);
        PlaceAndAppend(result, kopie, at);
    }
}

void MakeBezogen(TMeshData2& part, std::int32_t w, std::int32_t d, std::int32_t h, TextureId basis,
                 TextureId bezug) {
    MeshMakeBox(part, w, d, h, basis);
    MeshSetGroupTextureUV(part, 2, bezug);
    // Turns the coordinates set by the line before, so the two calls cannot change places.
    MeshRotateGroupUV(part, 2);
}

void MakeBezugOberteil(TMeshData2& part, std::int32_t w, const TDataElementArrayEntry& row) {
    const TextureId korpus = GetTeilMaterial(row, 1);
    if (row.Farbe() == kFarbeMitBezugOberteil)
        MakeBezogen(part, w, 164, 16, korpus, BezugTextur(kBezugOberteil28));
    else
        MeshMakeBox(part, w, 164, 16, korpus);
}

void MakeKissen(TMeshData2& mesh, std::int32_t length, std::int32_t depth, std::int32_t height) {
    // Base and bulge together give the wanted height: 80 becomes 10 + 70. The bulge is on the
    // upper side alone, which leaves the underside flat on the mattress.
    MeshExtrudeProfile(mesh, {.height = 10,
                              .width = length,
                              .topBulge = CheckedSub(height, 10),
                              .bottomBulge = 0,
                              .segments = SegmentCount(7),
                              .depth = depth,
                              .texture = ColourTexture(TFarbe::GrauStruktur)});
    // After this turn the depth lies across the bed, which is why callers pass a share of the
    // bed's width as depth.
    MeshTransform(mesh, 0, 0, 0, 90.0f, 0.0f, 0.0f);
}

void MakeLeseleuchte(TMeshData2& mesh) {
    MakeLeuchte(mesh, TLeuchte::Leseleuchte);
}
void MakeLEDLeuchte30(TMeshData2& mesh) {
    MakeLeuchte(mesh, TLeuchte::LED30);
}
void MakeLEDLeuchte100(TMeshData2& mesh) {
    MakeLeuchte(mesh, TLeuchte::LED100);
}
void MakeLEDLeuchte200(TMeshData2& mesh) {
    MakeLeuchte(mesh, TLeuchte::LED200);
}

void AppendLEDLeuchten(TMeshData2& mesh, const CZubElement& zub, std::span<const LeuchtenRegel> regeln,
                       std::int32_t w, std::int32_t h) {
    // Accessory numbers count from 1, so this check must come before number 1 is looked up.
    if (zub.Get2erLEDLeuchtenCount() < 1) return;
    const std::string_view artikel = DataZubArray[zub.Get2erLEDLeuchtenID(1)].Artikelnummer();
    ScratchMesh lampe;
    ScratchMesh zweite;
    // The loop does not stop at a match: several rules with the same article number each add their
    // lights.
    for (const LeuchtenRegel& regel : regeln) {
        if (regel.artikel != artikel) continue;
        // Made anew for each matching rule, because the cases below move and turn the lamp.
        MakeLeuchte(lampe, regel.lampe);
        switch (regel.lage) {
            case TLeuchtenLage::Einzeln:
                PlaceAndAppend(mesh, lampe, Place(0, h - 120, 40, -70.0f));
                break;
            case TLeuchtenLage::SeitenPaar:
                PlaceAndAppend(mesh, lampe, Place(0, h - 120, 40, -70.0f));
                // Takes the lamp back to z 0 so that the next turn spins it on its own axis
                // instead of swinging it round the origin. Its height stays, hence the y of 0 in
                // the next place. The turns add up to -70 - 40 = -110, the mirror image of -70
                // about -90.
                MeshTranslate(lampe, 0, 0, -40);
                PlaceAndAppend(mesh, lampe, Place(w, 0, 40, -40.0f));
                break;
            case TLeuchtenLage::SpiegelPaar:
                // The copy has to be taken before the left lamp is tipped and placed, since both
                // start from the lamp as made. The scratch mesh may still hold the lamp of an
                // earlier rule, so it is cleared first.
                MeshClear(zweite);
                MeshAppend(zweite, lampe);
                MeshTransform(lampe, 0, 0, 0, 0.0f, -90.0f, 0.0f);
                PlaceAndAppend(mesh, lampe, Place(0, h - 120, regel.tiefe, 0.0f, 0.0f, 50.0f));
                MeshTransform(zweite, 0, 0, 0, 0.0f, -90.0f, 0.0f);
                MeshMirrorX(zweite);
                // This turn adds to the 50 in the place below, so the right lamp ends at -45 while
                // the left one stands at 50.
                MeshTransform(zweite, 0, 0, 0, 0.0f, 0.0f, -95.0f);
                PlaceAndAppend(mesh, zweite, Place(w, h - 120, regel.tiefe, 0.0f, 0.0f, 50.0f));
                break;
        }
    }
}

TextureId GetFutonDekorTextur(std::string_view modellnummer, std::string_view artikelnummer) {
    if (artikelnummer.size() < 4) return kNoTexture;
    const std::string_view praefix = artikelnummer.substr(0, 4);
    std::span<const DekorSchluessel> liste;
    if (praefix == "800Y")
        liste = kFutonDekor800Y;
    else if (praefix == "800Z")
        liste = kFutonDekor800Z;
    // With another prefix the list is still empty, so the loop does not run and the result is
    // kNoTexture. For example, "A2564" gives slot 30 under 800Y but nothing under 800Z.
    for (const DekorSchluessel& schluessel : liste)
        if (schluessel.modell == modellnummer) return FutonDekorTextur.at(schluessel.slot);
    return kNoTexture;
}

void BuildStandardBett(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                       TBoundingbox& box) {
    MeshClear(mesh);
    const std::uint8_t typ = row.Artikelname();
    const std::int32_t w = row.Breite(), h = row.Hoehe(), d = row.Tiefe();
    // The rails lie outside this inset, from a - b to a. With b = 100 they reach the full width w;
    // with b = 32 they stay 68 inside it at each side.
    const std::int32_t a = 100;                                // frame inset
    const std::int32_t b = typ == 38 || typ == 41 ? 100 : 32;  // rail depth
    const std::int32_t wi = w - 2 * a;
    const TextureId korpus = GetTeilMaterial(row, 1);
    const TextureId unterteil = GetTeilMaterial(row, 20);
    const TextureId fuss = GetTeilMaterial(row, 19);
    ScratchMesh teil;
    // Feet at the foot end only: the head board stands on the floor.
    if (typ == 38 || typ == 41) {
        // The height of 204 used for the supports in all three branches is the underside of the
        // lower rails, so the two numbers belong together.
        MeshMakeBoxUpright(teil, 204, 50, 50, fuss);
        AppendCopies(mesh, teil, {Place(400, 0, d - 400), Place(w - 400, 0, d - 400)});
    } else if (typ == 39 || typ == 42) {
        // The skid is built near z 0 and moved as a whole. With w = 1800 the uprights stand at x
        // 100 and 1680, the metal runs from 120 to 320 and from 1480 to 1680, and the carcass
        // piece fills the 1160 between.
        ScratchMesh kufe;
        MeshMakeBoxUpright(teil, 204, 100, 20, Aluminium());
        AppendCopies(kufe, teil, {Place(a, 0, 0), Place(w - a - 20, 0, 0)});
        MeshMakeBox(teil, 200, 100, 20, Aluminium());
        AppendCopies(kufe, teil, {Place(a + 20, 0, 0), Place(w - a - 220, 0, 0)});
        AppendBox(kufe, wi - 440, 100, 20, korpus, Place(a + 220, 0, 0), SizeRule::Any);
        // Adds to the place below, so the skid ends up at z d - 250.
        MeshTranslate(kufe, 0, 0, 150);
        PlaceAndAppend(mesh, kufe, Place(0, 0, d - 400));
    } else {
        MeshMakeBoxUpright(teil, 204, 100, 100, fuss);
        AppendCopies(mesh, teil, {Place(a, 0, d - 100 - b), Place(w - a - 100, 0, d - 100 - b)});
    }
    // The head board, built lying and stood up.
    ScratchMesh kopf;
    // The three pieces add up to the height h. With h = 1000 the cover board takes 0 to 820, the
    // metal strip 820 to 836 and the top piece 836 to 1000. Stood up, the board fills z 0 to 16,
    // which is why the rails start at 16.
    MakeBezogen(teil, w, h - 180, 16, korpus, BezugTextur(row.Front()));
    MeshAppend(kopf, teil);
    AppendBox(kopf, w, 16, 16, Aluminium(), Place(0, 0, h - 180), SizeRule::Any);
    MakeBezugOberteil(teil, w, row);
    PlaceAndAppend(kopf, teil, Place(0, 0, h - 164));
    PlaceAndAppend(mesh, kopf, Place(0, 0, 16, 0.0f, -90.0f));
    if (zub.HasBettLeseleuchteKesp()) {
        MakeLeseleuchte(teil);
        // The lamps stand on the top edge of the head board, at z 8 in the middle of its 16, and
        // are turned 45 either way from -90.
        AppendCopies(mesh, teil, {Place(100, h, 8, -45.0f), Place(w - 100, h, 8, -135.0f)});
    }
    // Upper and lower rails, and the inner frame of the free-standing beds.
    MeshMakeBox(teil, d - b - 16, b, 16, korpus);
    // The turn lays the rail's depth b towards smaller x, so the left one covers a - b to a. The
    // step of wi + b takes the right one to the outside of the inner width, from w - a to w - a +
    // b.
    AppendChain(mesh, teil, {Place(a, 404, 16, -90.0f), Place(wi + b, 0, 0)});
    AppendBox(mesh, wi + 2 * b, b, 16, korpus, Place(a - b, 404, d - b), SizeRule::Any);
    MeshMakeBox(teil, d - b - 16, b, 200, unterteil);
    AppendChain(mesh, teil, {Place(a, 204, 16, -90.0f), Place(wi + b, 0, 0)});
    AppendBox(mesh, wi + 2 * b, b, 200, unterteil, Place(a - b, 204, d - b), SizeRule::Any);
    if (typ == 38 || typ == 41) {
        MeshMakeBox(teil, d - 2 * b - 16, a, 200, unterteil);
        // Same turn as for the rails, but these boards lie inside the inset: x a to 2a on the left
        // and w - 2a to w - a on the right. They sit 100 lower than the outer ones and stop at d -
        // 2b, where the crosswise piece begins.
        AppendChain(mesh, teil, {Place(2 * a, 104, 16, -90.0f), Place(w - 3 * a, 0, 0)});
        AppendBox(mesh, wi, b, 200, unterteil, Place(a, 104, d - 2 * b), SizeRule::Any);
    }
    // The mattress reaches from y 340 to 440, 20 above the upper rails, and the pillows start at
    // that 440.
    AppendBox(mesh, wi, d - b - 16, 100, ColourTexture(TFarbe::AlpinWeiss), Place(a, 340, 16), SizeRule::Any);
    // With wi = 1600 each pillow is 700 across and the second is 800 further on, which leaves 100
    // between them and 50 to each edge of the mattress.
    MakeKissen(teil, 400, (wi - 200) / 2, 80);
    AppendChain(mesh, teil, {Place(a + 50, 440, 416), Place(wi / 2, 0, 0)});
    // Taken last, so lamps, mattress and pillows count towards the box.
    MeshGetBoundingbox(box, mesh);
}

void BuildFutonbett(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    // The first test is a range, so it depends on the numeric order of the series constants: a
    // series numbered between the two bounds gets the Vantro construction.
    const std::uint8_t serie = row.Modellreihe();
    if (serie >= TMRVantroBetten && serie <= TMRTuvikE)
        FutonbettVantro(mesh, row);
    else if (serie == TMRFennor || serie == TMRFennorExtra)
        FutonbettFennor(mesh, row);
    else
        FutonbettAndere(mesh, row);
    MeshGetBoundingbox(box, mesh);
}

void BuildStandardBettEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                            TBoundingbox& box) {
    // Of the build inputs this bed needs the accessories alone, for its reading lamps.
    BuildStandardBett(mesh, row, in.zub, box);
}

void BuildFutonbettEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs&,
                         TBoundingbox& box) {
    BuildFutonbett(mesh, row, box);
}

}  // namespace kv
