// The head panel, the bed bench and the plinth drawers.
#include "meshbuild/beds/kopfteil.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/beds/bett_teile.h"

namespace kv {

namespace {

// Builds the meshes of three bed parts from a catalogue row and, for two of them, the accessory
// set. For the head panel, the series picks one of two model tables, whose row names a
// construction, a lean and the light rules; some models take construction and lean from the height
// code instead. The parts are built upright, tipped back as one mesh and only then joined by the
// lights, so that order has to stay. Bench and plinth drawers are fixed sets of boards. A part
// keeps its position between appends, so each further place is a step from the last one.
constexpr int kSchwarzGlatt = 23;

// ---- Upholstery pictures by model -------------------------------------------------------------------

struct KopfteilTexturZeile {
    std::uint16_t modell;
    // Zero and above counts as a colour, so a row with a picture has to carry -1 or its picture is
    // never read.
    int farbe;                // a colour decor, or -1
    std::string_view bild{};  // else a picture of its own
};
// Looked up by exact model, not by range, so a model added to a construction that reads the
// upholstery picture needs its own row here too.
constexpr KopfteilTexturZeile kKopfteilTexturen[] = {
    {127, 18},
    {128, 22},
    {129, 23},
    {285, 23},
    {130, 27},
    {131, 20},
    {221, 6},
    {224, 24},
    {132, -1, "KT_DonsaStepp_softgrey.bmp"},
    {140, -1, "KT_DonsaStepp_softgrey.bmp"},
    {133, -1, "KT_DonsaStepp_sandgrau.bmp"},
    {134, -1, "KT_DonsaStepp_schwarz.bmp"},
    {135, -1, "KT_DonsaStepp_weiss.bmp"},
    {136, -1, "KT_DonsaStepp_lavagrau.bmp"},
    {137, -1, "KT_DonsaStepp_fango.bmp"},
    {138, -1, "KT_DonsaStepp_lightgrey.bmp"},
    {139, -1, "KT_DonsaStepp_lightgrey.bmp"},
    {148, -1, "KT_DonsaVStepp_grau.bmp"},
    {149, -1, "KT_DonsaVStepp_sandgrau.bmp"},
    {150, -1, "KT_DonsaVStepp_schwarz.bmp"},
    {151, -1, "KT_DonsaVStepp_weiss.bmp"},
    {152, -1, "KT_DonsaVStepp_lavagrau.bmp"},
    {153, -1, "KT_DonsaVStepp_fango.bmp"},
    {154, -1, "KT_DonsaVStepp_seidengrau.bmp"},
    {155, -1, "KT_DonsaVStepp_seidengrau.bmp"},
    {156, -1, "KT_DonsaVStepp_softgrey.bmp"},
    {228, -1, "KT_DonsaKissen_Hellgrau.bmp"},
    {229, -1, "KT_DonsaKissen_Braun.bmp"},
    {230, -1, "KT_DonsaKissen_Rot.bmp"},
    {231, -1, "KT_DonsaKissen_Blau.bmp"},
    {232, -1, "KT_DonsaKissen_Ocean.bmp"},
    {233, -1, "KT_DonsaKissen_Rose.bmp"},
    {234, -1, "KT_DonsaKissen_Ice.bmp"},
    {235, -1, "KT_DonsaKissen_Schwarz.bmp"},
    {283, -1, "lightgrey_textil.bmp"},
    {284, -1, "anthrazit_textil.bmp"},
    {286, -1, "camel.bmp"},
    {287, -1, "charcoal_textil.bmp"},
    {288, -1, "silver_textil.bmp"},
};

// ---- Constructions ------------------------------------------------------------------------------------

enum class Bau : std::uint8_t {
    // Doubles as the marker for "ask the height code": if no height row replaces it, nothing is
    // built and nothing is tilted.
    Nichts,
    // Series 67 and 76: the panel by height code, the slatted board 111, the slats 301/302.
    Hoehe58,
    Hoehe63,
    Hoehe67,
    Hoehe72,
    Bretter111,
    Latten301,
    // Every other series.
    Chromstaebe96,
    Paneele111,
    Paneele112,
    LedLeiste113,
    Paneele116,
    Rollen120,
    Migla122,
    Paneele127,
    Polster132,
    Bezug226,
};

// Lean back by a degrees about the top edge, z0 further back, after moving the panel y0 up.
struct Neigung {
    // Positive values move the panel towards the wall, since z grows to the front.
    std::int32_t z0 = 0;
    float a = 0.0f;
    // Applied before the turn, while the pivot stays at height h. With y0 70 the panel's top edge
    // therefore lies 70 above the pivot.
    std::int32_t y0 = 0;
};

// The lights of the constructions.
constexpr LeuchtenRegel kLichtSarvel[] = {
    {"99LR", TLeuchte::LED30, TLeuchtenLage::Einzeln},
    {"99LP", TLeuchte::LED30, TLeuchtenLage::SpiegelPaar, 124},
};
constexpr LeuchtenRegel kLicht96[] = {
    {"99LP", TLeuchte::LED100, TLeuchtenLage::SeitenPaar},
    {"96L5", TLeuchte::LED100, TLeuchtenLage::SeitenPaar},
    {"96L9", TLeuchte::LED200, TLeuchtenLage::SpiegelPaar, 124},
};
// Also used by the slats 301/302 of series 67 and 76, so a change here reaches both model tables.
constexpr LeuchtenRegel kLicht111[] = {
    {"96L5", TLeuchte::LED100, TLeuchtenLage::SeitenPaar},
    {"96L9", TLeuchte::LED200, TLeuchtenLage::SpiegelPaar, 140},
};
// Shared by the panels 127 and every upholstered row.
constexpr LeuchtenRegel kLicht127[] = {
    {"96L5", TLeuchte::LED100, TLeuchtenLage::SeitenPaar},
    {"96L9", TLeuchte::LED200, TLeuchtenLage::SpiegelPaar, 124},
};

struct KopfteilZeile {
    // Both ends belong to the range. The ranges within one table don't overlap; if they did, the
    // earlier row would win.
    std::uint16_t first, last;  // model codes
    Bau bau;
    // Empty either for a panel that stays upright (the rolls) or for a model whose lean comes from
    // its height code.
    std::optional<Neigung> neigung;
    std::span<const LeuchtenRegel> licht{};
};

// Series 67 and 76 by model; the models of the first row take their panel from the height code.
constexpr Bau kNachHoehe = Bau::Nichts;
// The same model code can mean another construction here than in the general table: 111 is
// Bretter111 here and Paneele111 there.
const KopfteilZeile kSarvel[] = {
    {130, 130, kNachHoehe, std::nullopt, kLichtSarvel},
    {221, 221, kNachHoehe, std::nullopt, kLichtSarvel},
    {283, 288, kNachHoehe, std::nullopt, kLichtSarvel},
    {111, 111, Bau::Bretter111, Neigung{5, 5.0f, 70}},
    {301, 302, Bau::Latten301, Neigung{12, 15.0f, 0}, kLicht111},
};
struct HoehenZeile {
    // Nominal height as it stands in the row, compared for equality; 60 matches neither 58 nor 63.
    std::int16_t hc;
    Bau bau;
    Neigung neigung;
};
constexpr HoehenZeile kSarvelHoehen[] = {
    {58, Bau::Hoehe58, {5, 8.0f, 0}},
    {63, Bau::Hoehe63, {15, 8.0f, 0}},
    {67, Bau::Hoehe67, {15, 8.0f, 0}},
    {72, Bau::Hoehe72, {15, 8.0f, 10}},
};

// Every other series by model.
const KopfteilZeile kAndere[] = {
    {96, 97, Bau::Chromstaebe96, Neigung{15, 8.0f, 0}, kLicht96},
    {111, 111, Bau::Paneele111, Neigung{12, 15.0f, 0}, kLicht111},
    {112, 112, Bau::Paneele112, Neigung{12, 15.0f, 0}, kLicht111},
    {114, 114, Bau::Paneele112, Neigung{12, 15.0f, 0}, kLicht111},
    {113, 113, Bau::LedLeiste113, Neigung{15, 8.0f, 0}},
    {115, 115, Bau::LedLeiste113, Neigung{15, 8.0f, 0}},
    {116, 116, Bau::Paneele116, Neigung{12, 15.0f, 0}, kLicht111},
    {120, 121, Bau::Rollen120, std::nullopt},
    {122, 122, Bau::Migla122, Neigung{15, 19.0f, 0}},
    {127, 131, Bau::Paneele127, Neigung{5, 6.0f, 0}, kLicht127},
    {221, 224, Bau::Paneele127, Neigung{5, 6.0f, 0}, kLicht127},
    {132, 140, Bau::Polster132, Neigung{15, 8.0f, 0}, kLicht127},
    {148, 156, Bau::Polster132, Neigung{15, 8.0f, 0}, kLicht127},
    {228, 235, Bau::Polster132, Neigung{15, 8.0f, 0}, kLicht127},
    {283, 288, Bau::Polster132, Neigung{15, 8.0f, 0}, kLicht127},
    {226, 227, Bau::Bezug226, Neigung{15, 15.0f, 0}, kLicht111},
};

// The leather-look roll pictures by accessory kind; other kinds draw untextured.
struct RollenBild {
    std::uint8_t art;
    // A pointer, so the texture id is read when a panel is built and not when this table is set
    // up.
    TextureId* bild;  // a picture, or null for the colour
    int farbe;
};
const RollenBild kRollenBilder[] = {
    {135, &GrauTexture, 0},  {136, &SandgrauTexture, 0},  {137, nullptr, kSchwarzGlatt},
    {138, &WeissTexture, 0}, {140, &DresslineTexture, 0}, {165, &LavagrauTexture, 0},
};

// The bench pad pictures by accessory kind; every other kind shows the white one.
struct AuflageBild {
    std::uint8_t art;
    TextureId* bild;
};
const AuflageBild kAuflageBilder[] = {
    {166, &SitzauflageWeissTexture},
    {169, &SitzauflageSaharaTexture},
    {175, &SitzauflageFangoTexture},
    {176, &SitzauflageBasaltTexture},
};

// The roll head panel in chrome; the other one is aluminium.
constexpr std::uint16_t kRollenChrom = 121;

// What the parts read.
struct Masse {
    // w and h are in mm, hc is the nominal height in cm and has to be multiplied by 10 before it
    // is mixed with them.
    std::int32_t w, h, hc;
    TextureId b;        // colour B
    TextureId polster;  // the model's upholstery picture
    std::uint16_t modell;
    bool pirrel;  // series 61
};

// Two posts of length l at the sixths.
void Pfosten(TMeshData2& mesh, const Masse& m, std::int32_t l, std::int32_t dicke, TextureId t) {
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, l, 16, dicke, t);
    // The second place is a step from the first. With w 1800 the posts start at 280 and 280 + 1200
    // = 1480, so posts 40 thick are centred on 300 and 1500. The 20 is half of that 40; another
    // thickness would sit off centre.
    AppendChain(mesh, teil, {Place(m.w / 6 - 20, 0, 0), Place((m.w / 3) * 2, 0, 0)});
}

// Two legs of length l at the quarters, dropped by d.
void Beine(TMeshData2& mesh, const Masse& m, std::int32_t l, TextureId t, std::int32_t d) {
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, l, 16, 80, t);
    // With w 1800 the legs start at 410 and 1310, which centres their 80 mm on 450 and 1350. The
    // drop is given once, because the second leg is moved on from the first and keeps it.
    AppendChain(mesh, teil, {Place(m.w / 4 - 40, -d, 0), Place(m.w / 2, 0, 0)});
}

// A board w x d x h, once at the place and then moved on by each further step.
void Reihe(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h, TextureId t, const Place& at,
           const Place& weiter, int weitere, bool einheit = false) {
    ScratchMesh teil;
    MeshMakeBox(teil, w, d, h, t);
    // Has to come before the first append, so that every copy carries the unit mapping.
    if (einheit) MeshSetBoxUnitUV(teil, 1.0f);
    PlaceAndAppend(mesh, teil, at);
    // The part itself moves, so the steps add up: a start at 450 with a step of -150 and two
    // further boards gives 450, 300 and 150.
    for (int i = 0; i < weitere; ++i) PlaceAndAppend(mesh, teil, weiter);
}

// A board showing its picture once on every face.
void Einheitsbrett(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h, TextureId t,
                   const Place& at) {
    Reihe(mesh, w, d, h, t, at, Place(), 0, true);
}

void Seitenstaebe(TMeshData2& mesh, const Masse& m) {
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, m.h - 80, 16, 16, Aluminium());
    // The second bar is only moved sideways and so keeps the 23 that brings the first one forward.
    AppendChain(mesh, teil, {Place(0, 0, 23), Place(m.w, 0, 0)});
}

// Lays a tube across the full width, stands it on two legs that end at its height, and hangs up to
// two rolls of the accessory set on the same line. This is the one construction that reads the
// accessory set itself.
void Rollen(TMeshData2& mesh, const Masse& m, const CZubElement& zub) {
    const TextureId t = m.modell == kRollenChrom ? ChromTexture : Aluminium();
    AppendCylinder(mesh, m.w, 40, 8, t, Place(0, m.h - 40, 40, 0.0f, 0.0f, -90.0f));
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, m.h - 40, 16, 80, t);
    AppendChain(mesh, teil, {Place(m.w / 4 - 40, 0, 32), Place(m.w / 2, 0, 0)});
    std::int32_t n = zub.GetRolleLederoptikCount();
    // Below 1200 wide there is room for one roll only, which is then centred however many the set
    // holds.
    if (m.w < 1200 && n > 1) n = 1;
    // Roll numbers start at 1. A third roll and beyond are ignored, and a count of zero leaves the
    // bare tube.
    for (std::int32_t k = 1; k <= std::min(n, 2); ++k) {
        const TDataZubArrayEntry& rolle = DataZubArray[zub.GetRolleLederoptikID(k)];
        TextureId bild = kNoTexture;
        for (const RollenBild& r : kRollenBilder)
            if (r.art == rolle.Zubehoername()) bild = r.bild ? *r.bild : ColourTexture(r.farbe);
        // The nominal width is in cm: times 10 gives the length in mm, times 5 half of it.
        const std::int32_t laenge = rolle.BreiteN() * 10, halb = rolle.BreiteN() * 5;
        // One roll is centred on the panel, two are centred on the quarters. With w 1800 and rolls
        // of 60 cm, a single one starts at 600, a pair at 450 - 300 = 150 and 1350 - 300 = 1050.
        const std::int32_t x = n == 1 ? (m.w - laenge) / 2 : (k == 1 ? m.w / 4 : (m.w / 4) * 3) - halb;
        // Made anew in each pass, because x is measured from the panel's edge and not from the
        // roll before.
        MeshMakeCylinder(teil, static_cast<float>(laenge), 100.0f, SegmentCount(16), bild);
        PlaceAndAppend(mesh, teil, Place(x, m.h - 40, 40, 0.0f, 0.0f, -90.0f));
    }
}

// Appends the construction upright, with y up from the floor and z towards the front; the caller
// does the tilting. Heights are mostly measured down from h, so the upper edge keeps its place
// when a panel gets taller.
void Baue(TMeshData2& mesh, Bau bau, const Masse& m, const TDataElementArrayEntry& row,
          const CZubElement& zub) {
    const std::int32_t w = m.w, h = m.h;
    ScratchMesh teil;
    switch (bau) {
        case Bau::Nichts:
            break;
        case Bau::Hoehe58:
            Beine(mesh, m, h - 38, Aluminium(), 12);
            // Boards 140 high at steps of 150 leave gaps of 10. With h 580 they start at 450, 300
            // and 150, and the legs, dropped by 12, end at 530 behind the top board.
            Reihe(mesh, w, 16, 140, m.polster, Place(0, h - 130, 16), Place(0, -150, 0), 2, true);
            break;
        case Bau::Hoehe63:
            Pfosten(mesh, m, h / 2, 40, Aluminium());
            Einheitsbrett(mesh, w, 16, 500, m.polster, Place(0, h - 500, 16));
            AppendBox(mesh, w - 100, 16, 15, GrauTexture, Place(50, h - 220, 20), SizeRule::Any);
            break;
        case Bau::Hoehe67:
            Pfosten(mesh, m, h / 2, 40, Aluminium());
            Einheitsbrett(mesh, w, 16, 500, m.polster, Place(0, 60, 16));
            Einheitsbrett(mesh, w, 16, 50, GrauTexture, Place(0, 500, 30));
            MeshMakeBoxUpright(teil, 500, 15, 50, GrauTexture);
            AppendChain(mesh, teil, {Place(0, 0, 20), Place(w - 50, 0, 20)});
            AppendUpright(mesh, 500, 16, 15, GrauTexture, Place(w / 2, 0, 20), {}, SizeRule::Any);
            break;
        case Bau::Hoehe72:
            Pfosten(mesh, m, h / 2, 40, Aluminium());
            Einheitsbrett(mesh, w, 16, 500, m.polster, Place(0, 50, 16));
            // The step also goes 16 forward: the strips cover 50 to 100 and 500 to 550, the lower
            // and upper edge of the 500 high panel.
            Reihe(mesh, w, 16, 50, GrauTexture, Place(0, 50, 16), Place(0, 450, 16), 1, true);
            AppendUpright(mesh, h - 200, 16, 15, GrauTexture, Place(w / 2, 0, 20), {}, SizeRule::Any);
            break;
        case Bau::Bretter111:
            Reihe(mesh, w, 16, h / 2, m.b, Place(0, 50, 16), Place(0, 100, 0), 1);
            MeshMakeBoxUpright(teil, h - 200, 24, 200, m.b);
            AppendChain(mesh, teil, {Place(0, 0, 16), Place(w - 200, 0, 16)});
            Beine(mesh, m, 300, m.b, 30);
            break;
        case Bau::Latten301:
            // Measured from the nominal height, as the slats are. With hc 80 the legs are 692
            // long, start at -12 and end at 680, just where the top slat begins.
            Beine(mesh, m, m.hc * 10 - 108, ChromTexture, 12);
            // Five slats in all, 90 high at steps of 100, so 10 stay open between them.
            Reihe(mesh, w, 16, 90, m.b, Place(0, m.hc * 10 - 120, 16), Place(0, -100, 0), 4);
            break;
        case Bau::Chromstaebe96:
            Pfosten(mesh, m, h / 2, 40, m.b);
            Einheitsbrett(mesh, w, 16, 400, m.b, Place(0, h - 460, 16));
            Reihe(mesh, w, 16, 16, ChromTexture, Place(0, h - 200, 25), Place(0, -100, 0), 1);
            break;
        case Bau::Paneele111:
        case Bau::Paneele116:
            // Both models share legs and spacing and differ only in the number of boards: three
            // for 116, two for 111.
            Beine(mesh, m, h - 38, m.b, 12);
            Reihe(mesh, w, 16, 110, m.b, Place(0, h - 100, 16), Place(0, -130, 0),
                  bau == Bau::Paneele116 ? 2 : 1);
            break;
        case Bau::Paneele112:
            Beine(mesh, m, h - 38, m.b, 12);
            Reihe(mesh, w, 16, 190, m.b, Place(0, h - 190, 16), Place(0, -220, 0), 1);
            break;
        case Bau::LedLeiste113:
            Pfosten(mesh, m, h / 2, 40, Aluminium());
            // The colour comes from the QuerTextur table here, not from colour B as in most other
            // constructions.
            AppendBox(mesh, w, 16, 400, ColourEntry(QuerTextur, row.Farbe()), Place(0, h - 500, 16),
                      SizeRule::Any);
            // Lies 7 further forward than the panel, otherwise the strip would be hidden inside
            // it.
            AppendBox(mesh, w, 16, 40, Led64Texture, Place(0, h - 300, 23), SizeRule::Any);
            Seitenstaebe(mesh, m);
            break;
        case Bau::Rollen120:
            Rollen(mesh, m, zub);
            break;
        case Bau::Migla122:
            AppendBox(mesh, w, 16, 400, m.b, Place(0, h - 500, 16), SizeRule::Any);
            AppendBox(mesh, w, 16, 80, Migla64Texture, Place(0, h - 300, 23), SizeRule::Any);
            Seitenstaebe(mesh, m);
            Beine(mesh, m, 300, m.b, 30);
            break;
        case Bau::Paneele127:
            Pfosten(mesh, m, h - 50, 40, Aluminium());
            // Two boards of 220 at a step of 255 leave 35 open, from h - 255 to h - 220.
            Reihe(mesh, w, 16, 220, m.polster, Place(0, h - 220, 16), Place(0, -255, 0), 1);
            if (m.pirrel) {
                // Series 61 closes that gap: this board reaches from h - 400 to h - 180 and
                // overlaps both others.
                AppendBox(mesh, w, 16, 220, m.polster, Place(0, h - 400, 16), SizeRule::Any);
                Reihe(mesh, w, 16, 16, ChromTexture, Place(0, h - 200, 25), Place(0, -100, 0), 1);
            }
            break;
        case Bau::Polster132:
            Pfosten(mesh, m, h / 2, 40, Aluminium());
            Einheitsbrett(mesh, w, 16, 400, m.polster, Place(0, h - 400, 16));
            break;
        case Bau::Bezug226: {
            const ColourTextures& tabelle =
                row.Beschreibung() == 226 ? KopfteilPolsterTextur2 : KopfteilPolsterTextur;
            MeshMakeBox(teil, w, h - 50, 16, m.b);
            // Group 2 is the underside of the box as it is made. The turn by -90 below brings it
            // to the front, so the cover pattern shows there and the other faces stay in colour B.
            MeshSetGroupTextureUV(teil, 2, ColourEntry(tabelle, row.Farbe()));
            MeshRotateGroupUV(teil, 2);
            // The box is made lying down, h - 50 deep and 16 high; the turn stands it up from y 50
            // to h.
            PlaceAndAppend(mesh, teil, Place(0, 50, 32, 0.0f, -90.0f));
            Beine(mesh, m, 300, m.b, 30);
            break;
        }
    }
}

// Returns the first row whose range holds the model, or null. The pointer leads into a static
// table, so it stays valid after the call.
const KopfteilZeile* Zeile(std::span<const KopfteilZeile> tabelle, std::uint16_t modell) {
    for (const KopfteilZeile& zeile : tabelle)
        if (modell >= zeile.first && modell <= zeile.last) return &zeile;
    return nullptr;
}

void Neige(TMeshData2& mesh, const Neigung& n, std::int32_t h, TBoundingbox& box) {
    // Taken before anything moves, because the box has to hold the upright panel as well as the
    // tilted one.
    MeshGetBoundingbox(box, mesh);
    // Brings height h down to the origin, about which the turn is made; without this the panel
    // would swing about its foot.
    MeshTranslate(mesh, 0, -h + n.y0, 0);
    // Turns the panel and puts the pivot back at height h, z0 further back.
    MeshTransform(mesh, 0, h, -n.z0, 0.0f, -n.a, 0.0f);
    BoundingboxUnionMesh(box, mesh);
}

}  // namespace

TextureId GetKopfteilTextur(std::uint16_t modell) {
    for (const KopfteilTexturZeile& zeile : kKopfteilTexturen) {
        if (zeile.modell != modell) continue;
        return zeile.farbe >= 0 ? ColourTexture(zeile.farbe) : SingleTextureId(zeile.bild);
    }
    return kNoTexture;
}

void BuildKopfteil(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                   TBoundingbox& box) {
    MeshClear(mesh);
    // Needed because an unlisted model or height code never sets the box, and the caller would
    // otherwise keep the old one.
    BoundingboxClear(box);
    const std::uint16_t modell = row.Beschreibung();
    const bool sarvel = row.Modellreihe() == TMRSarvelBeds || row.Modellreihe() == TMRBarsko;
    // The two arrays differ in length and so in type; naming the span on one side gives the choice
    // a common type.
    const KopfteilZeile* zeile = Zeile(sarvel ? std::span<const KopfteilZeile>(kSarvel) : kAndere, modell);
    // A model without a row leaves the mesh empty, lights included.
    if (!zeile) return;
    const Masse m{.w = row.Breite(),
                  .h = row.Hoehe(),
                  .hc = row.HoeheN(),
                  .b = ColourTexture(row.Farbe()),
                  .polster = GetKopfteilTextur(modell),
                  .modell = modell,
                  .pirrel = row.Modellreihe() == TMRPirrel};
    // Copies, since the height code may replace both while the table stays as it is.
    Bau bau = zeile->bau;
    std::optional<Neigung> neigung = zeile->neigung;
    if (sarvel && bau == kNachHoehe) {
        // An unlisted height code builds only the lights.
        for (const HoehenZeile& hz : kSarvelHoehen)
            if (hz.hc == row.HoeheN()) bau = hz.bau, neigung = hz.neigung;
    }
    Baue(mesh, bau, m, row, zub);
    // Between them the two branches cover every construction that has parts. A new one without a
    // lean needs a branch of its own, or its box stays empty.
    if (neigung && bau != Bau::Nichts)
        Neige(mesh, *neigung, m.h, box);
    else if (bau == Bau::Rollen120)
        MeshGetBoundingbox(box, mesh);
    // Comes last so that the lights neither lean with the panel nor widen the box; they are placed
    // by the upright width and height.
    AppendLEDLeuchten(mesh, zub, zeile->licht, m.w, m.h);
}

void BuildBettbank(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                   TBoundingbox& box) {
    MeshClear(mesh);
    // The nominal height and depth are in cm, hence the factor 10; the width is used as the row
    // gives it.
    const std::int32_t wo = row.Breite2(), hoehe = row.HoeheN() * 10, tiefe = row.TiefeN() * 10;
    const TextureId b = ColourTexture(row.Farbe());
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, hoehe, tiefe, 30, b);
    AppendChain(mesh, teil, {Place(0, 30, 0), Place(wo - 30, 30, 0)});
    // Made lying down and turned to stand in the middle of the depth. With hoehe 450 it reaches
    // from 240 to 440 and so ends inside the seat board, which starts at 420.
    AppendBox(mesh, wo - 30, 200, 30, b, Place(0, hoehe - 210, tiefe / 2, 0.0f, -90.0f), SizeRule::Any);
    AppendBox(mesh, wo - 30, tiefe, 30, b, Place(0, hoehe - 30, 0), SizeRule::Any);
    // Taken here for a bench without a pad, which returns on the next line.
    MeshGetBoundingbox(box, mesh);
    if (zub.GetBettbankAuflageCount() < 1) return;
    // Only the first pad of the set is drawn; its number starts at 1.
    const std::uint8_t art = DataZubArray[zub.GetBettbankAuflageID(1)].Zubehoername();
    TextureId bild = SitzauflageWeissTexture;
    for (const AuflageBild& a : kAuflageBilder)
        if (a.art == art) bild = *a.bild;
    // Inset by 16 at both ends. Its underside lies 39, one pad thickness, above the seat.
    AppendBox(mesh, wo - 32, tiefe, 39, bild, Place(16, hoehe + 39, 0), SizeRule::Any);
    // Taken again so that the box takes in the pad.
    MeshGetBoundingbox(box, mesh);
}

void BuildSockelschubkaesten(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const std::int32_t wo = row.Breite2(), bc = row.BreiteN() * 10, hc = row.HoeheN() * 10,
                       lc = row.TiefeN() * 10;
    const TextureId a = ColourTexture(row.Aussenfarbe());
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, hc, lc - 32, 16, a);
    AppendChain(mesh, teil, {Place(32, 0, 32), Place(bc - 32, 0, 0)});
    MeshMakeBox(teil, wo - 30, hc, 16, a);
    // Only the first place turns the front; the second moves the standing board back to front.
    // With lc 600 they are placed at z 64 and 632.
    AppendChain(mesh, teil, {Place(16, 32, 64, 0.0f, -90.0f), Place(0, 0, lc - 32)});
    // Made as a board 10 deep and lc - 64 tall, then tipped over: the 10 becomes its thickness and
    // it runs from z lc back to 64.
    AppendBox(mesh, wo - 64, 10, lc - 64, a, Place(32, 32, lc, 0.0f, -90.0f), SizeRule::Any);
    MeshGetBoundingbox(box, mesh);
}

// The entries only fit the builders to the dispatcher's common signature; of the inputs they pass
// on the accessory set alone, and the plinth drawers need none.
void BuildKopfteilEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                        TBoundingbox& box) {
    BuildKopfteil(mesh, row, in.zub, box);
}

void BuildBettbankEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                        TBoundingbox& box) {
    BuildBettbank(mesh, row, in.zub, box);
}

void BuildSockelschubkaestenEntry(TMeshData2& mesh, const TDataElementArrayEntry& row,
                                  const ElementBuildInputs&, TBoundingbox& box) {
    BuildSockelschubkaesten(mesh, row, box);
}

}  // namespace kv
