// The Palvo shelf unit: side panel and rods, selection previews by series and panel type, the series-55
// combinations, the accessories stacked from the floor and from the top, and the sub-elements on top.
#include "seriesmesh/palvo/palvo_schrank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "elements/palvo/zub_palvo.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "seriesmesh/palvo/palvo_kombi.h"
#include "seriesmesh/tesk3/interior/tesk3_einbauten.h"

namespace kv {

namespace {

constexpr std::int32_t kWandabstand = 140;  // the rods hold the panel this far off the wall
constexpr std::int32_t kWange = 32;         // panel thickness: every part stands right of it
constexpr std::int32_t kSchritt = 300;      // the step of the stack levels
constexpr std::int32_t kStangeUeberEbene = 225;
constexpr std::int32_t kStangeZ = 240;  // rails and the lift hang this far from the wall
constexpr std::int32_t kLiftHoehe = 1800;

// What the build adds after the first panel and its wall fittings, by series and panel type. The
// selections end the build there.
enum class WangenRegel : std::uint8_t {
    Nichts,
    AuswahlPaar,            // right panel and placeholder between (selection of a straight unit)
    AuswahlEck,             // the panel turned to the corner and the placeholder turned half
    PlatzhalterOhneZub,     // the placeholder when the list is absent or empty
    PlatzhalterEckOhneZub,  // the same turned half toward the corner
    RotOhneZub,             // the red marker picture when the list is absent or empty
    Kombination,            // the panel combination of the model number (series 55)
};

struct WangenRegelZeile {
    CodeSet series;
    TPalvoRegalWange typ;
    WangenRegel regel;
};

constexpr CodeSet kStandardSerien{5, 16, 57};
constexpr CodeSet kKombiSerien{55};

constexpr WangenRegelZeile kWangenRegeln[] = {
    {kStandardSerien, TTRWAuswahl49, WangenRegel::AuswahlPaar},
    {kStandardSerien, TTRWAuswahl97, WangenRegel::AuswahlPaar},
    {kStandardSerien, TTRWAuswahlEck, WangenRegel::AuswahlEck},
    {kStandardSerien, TTRW49, WangenRegel::PlatzhalterOhneZub},
    {kStandardSerien, TTRW97, WangenRegel::PlatzhalterOhneZub},
    {kStandardSerien, TTRWEck, WangenRegel::PlatzhalterEckOhneZub},
    {kKombiSerien, TTRWAuswahl55, WangenRegel::AuswahlPaar},
    {kKombiSerien, TTRWAuswahl110, WangenRegel::AuswahlPaar},
    {kKombiSerien, TTRW55, WangenRegel::RotOhneZub},
    {kKombiSerien, TTRW110, WangenRegel::RotOhneZub},
    {kKombiSerien, TTRWAuswahlWangenkombi, WangenRegel::Kombination},
    {kKombiSerien, TTRWWangenkombi, WangenRegel::Kombination},
};

WangenRegel RegelFuer(std::uint8_t series, TPalvoRegalWange typ) {
    for (const WangenRegelZeile& z : kWangenRegeln)
        if (z.typ == typ && z.series.Contains(series)) return z.regel;
    return WangenRegel::Nichts;
}

// The placeholder picture standing between the panels; `drehung` turns it toward a corner.
void PlatzhalterAnfuegen(TMeshData2& mesh, TextureId bild, std::int32_t W, std::int32_t hoehe,
                         float drehung) {
    AppendBox(mesh, CheckedSub(W, 4), hoehe, kWange, bild, Place(34, 200, 250, drehung, -90.0f));
}

// The unit so far (its panel and rods) once more at the place.
void WangeKopieren(TMeshData2& mesh, const Place& at) {
    ScratchMesh kopie;
    MeshAppend(kopie, mesh);
    PlaceAndAppend(mesh, kopie, at);
}

// Adds what the rule of the series and panel type asks for; true when a selection preview ended the
// build.
bool WangenRegelAnwenden(TMeshData2& mesh, const TDataElementArrayEntry& row, const PalvoSchrankMasse& m,
                         bool ohneZub) {
    const std::int32_t platzhalterHoehe = CheckedSub(m.Ht, 400);
    switch (RegelFuer(row.Modellreihe(), m.wangenTyp)) {
        case WangenRegel::AuswahlPaar:
            WangeKopieren(mesh, Place(CheckedAdd(m.W, kWange), 0, 0));
            PlatzhalterAnfuegen(mesh, PlatzhalterTexture, m.W, platzhalterHoehe, 0.0f);
            return true;
        case WangenRegel::AuswahlEck:
            WangeKopieren(mesh, Place(500, 0, 500, -90.0f));
            PlatzhalterAnfuegen(mesh, PlatzhalterTexture, m.W, platzhalterHoehe, -45.0f);
            return true;
        case WangenRegel::PlatzhalterOhneZub:
            if (ohneZub) PlatzhalterAnfuegen(mesh, PlatzhalterTexture, m.W, platzhalterHoehe, 0.0f);
            return false;
        case WangenRegel::PlatzhalterEckOhneZub:
            if (ohneZub) PlatzhalterAnfuegen(mesh, PlatzhalterTexture, m.W, platzhalterHoehe, -45.0f);
            return false;
        case WangenRegel::RotOhneZub:
            if (ohneZub) PlatzhalterAnfuegen(mesh, RotTexture, m.W, m.Ht, 0.0f);
            return false;
        case WangenRegel::Kombination:
            PalvoKombinationAnfuegen(mesh, row, m.W);
            return false;
        case WangenRegel::Nichts:
            return false;
    }
    return false;
}

// Entries above the limit come down to it, each further one 50 lower, until a pass changes nothing.
void HoehenBegrenzen(CZubehoerPalvo& zub, std::int32_t grenze) {
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        std::int32_t limit = grenze;
        for (std::int32_t i = 1; i <= zub.zubCount; ++i) {
            CZubEntry& e = zub.Entry(i);
            if (e.yPos <= limit) continue;
            e.yPos = limit;
            limit = CheckedSub(limit, 50);
            geaendert = true;
        }
    }
}

// The levels of one build.
struct Stapel {
    std::int32_t Q = 100;  // top of the floor stack
    std::int32_t J = 0;    // upper limit of the floor stack; with a lift the top of the zone below it
    std::int32_t I = 0;    // bottom of what hangs from the top
    std::int32_t L = 0;    // lowest level for what hangs from the top
    bool lift = false;
};

// A level for an item hung from the top, else below the lift; none when neither has room.
struct Ebene {
    std::int32_t y;
    bool vonOben;
};
std::optional<Ebene> HaengeEbene(Stapel& s) {
    if (CheckedSub(s.I, kSchritt) >= s.L) {
        s.I -= kSchritt;
        return Ebene{s.I, true};
    }
    if (s.lift && CheckedSub(s.J, kSchritt) >= s.Q) {
        s.J -= kSchritt;
        return Ebene{s.J, false};
    }
    return std::nullopt;
}

// Where the unit draws its accessories, and how each entry learns its part.
class ZubehoerBau {
public:
    ZubehoerBau(TMeshData2& mesh, CZubehoerPalvo& zub, std::int32_t hoehe)
        : mesh_(mesh), zub_(zub), hoehe_(hoehe) {}

    CZubEntry& Eintrag(std::int32_t i) { return zub_.Entry(i); }
    const TPalvoDataZubehoerEntry& Zeile(std::int32_t i) const {
        return PalvoZubehoerArray[zub_.Entry(i).zIndex];
    }

    // The stored height, else the computed one, which is then stored.
    static std::int32_t Hoehe(CZubEntry& e, std::int32_t berechnet) {
        if (e.yPos == -1) e.yPos = berechnet;
        return e.yPos;
    }

    // Moves the part of entry i to (x, y, z) and appends it; the entry learns its polygons and box. A part
    // whose height was kept from a taller build (the room or a slope has lowered the panel since) is drawn
    // under the panel's top: the unit is no higher than it stands.
    void Setzen(std::int32_t i, TMeshData2& part, std::int32_t x, std::int32_t y, std::int32_t z) {
        MeshTranslate(part, x, y, z);
        TBoundingbox box;
        BoundingboxClear(box);
        MeshGetBoundingbox(box, part);
        const double ueber = std::ceil(static_cast<double>(box.maxY) - hoehe_);
        if (ueber > 0.0) MeshTranslate(part, 0, -static_cast<std::int32_t>(ueber), 0);
        Anfuegen(i, part);
    }
    void Anfuegen(std::int32_t i, const TMeshData2& part) {
        CZubEntry& e = zub_.Entry(i);
        e.polyNrFirst = mesh_.polygonCount + 1;
        MeshAppend(mesh_, part);
        e.PolyNrLast = mesh_.polygonCount;
        BoundingboxClear(e.boundingbox);
        MeshGetBoundingbox(e.boundingbox, part);
    }

private:
    TMeshData2& mesh_;
    CZubehoerPalvo& zub_;
    std::int32_t hoehe_;  // the panel's top
};

// The second colour (+94): a plinth board's, a drawer insert's front.
std::uint8_t Farbe2(const TPalvoDataZubehoerEntry& row) {
    return row.Get<std::uint8_t, 94>();
}

bool IstSockelboden(std::uint8_t art) {
    return art == PalvoZubehoerEckSockelboden || art == PalvoZubehoerSockelboden ||
           art == PalvoZubehoerSockelbodenNachMass;
}

std::int32_t Tiefe(const TPalvoDataZubehoerEntry& row) {
    return CheckedMul<std::int32_t>(row.TiefeN(), 10);
}

void ZubehoerStapeln(TMeshData2& mesh, const TPalvoElement* element, const PalvoSchrankMasse& m,
                     CZubehoerPalvo& zub) {
    ZubehoerBau bau(mesh, zub, m.Ht);
    const std::int32_t W = m.W;
    const bool ecke = m.wangenTyp == TTRWEck;
    ScratchMesh part;
    Stapel s;
    s.lift = zub.GetKleiderliftCount() > 0;
    s.J = s.lift ? std::min(800, m.Ht) : m.Ht;

    // The plinth board: the last one of the list, and only that one.
    for (std::int32_t k = zub.GetFachboedenCount(); k >= 1; --k) {
        const std::int32_t i = zub.GetFachbodenEntry(k);
        const TPalvoDataZubehoerEntry& row = bau.Zeile(i);
        if (!IstSockelboden(row.Zubehoername())) continue;
        const std::int32_t tiefe = Tiefe(row);
        PalvoFachboden(part, W, 22, tiefe, Farbe2(row), ecke);
        MeshTranslate(part, kWange, ZubehoerBau::Hoehe(bau.Eintrag(i), 82), 0);
        const std::int32_t rechts = CheckedSub(W, 3);
        const std::int32_t hinten = CheckedSub(tiefe, 67);
        for (const auto& [x, z] :
             {std::array{67, 35}, std::array{rechts, 35}, std::array{rechts, hinten}, std::array{67, hinten}})
            AppendCylinder(part, 82, 20, 8, Aluminium(), Place(x, 0, z));
        bau.Anfuegen(i, part);
        s.Q = 300;
        break;
    }

    for (std::int32_t k = 1; k <= zub.GetSchubkastenCount(); ++k) {
        const std::int32_t i = zub.GetSchubkastenEntry(k);
        const TPalvoDataZubehoerEntry& row = bau.Zeile(i);
        const std::int32_t hoehe = CheckedMul<std::int32_t>(row.HoeheN(), 10);
        if (CheckedAdd(s.Q, hoehe) > s.J) continue;
        PalvoSchubkasteneinsatz(part, W, hoehe, Tiefe(row), row.Farbe(), Farbe2(row),
                                row.Beschreibung() == 2);
        bau.Setzen(i, part, kWange, ZubehoerBau::Hoehe(bau.Eintrag(i), s.Q), 0);
        s.Q += hoehe;
    }

    s.I = m.Ht;
    s.L = s.lift ? kLiftHoehe : s.Q;
    const bool nurHosenhalter = !s.lift && zub.GetSchubkastenCount() == 0 &&
                                zub.GetKleiderstangenCount() == 0 && zub.GetFachboedenCount() <= 3;
    for (std::int32_t k = 1; k <= zub.GetFachboedenCount(); ++k) {
        const std::int32_t i = zub.GetFachbodenEntry(k);
        const TPalvoDataZubehoerEntry& row = bau.Zeile(i);
        const std::uint8_t art = row.Zubehoername();
        std::optional<Ebene> ebene;
        if (art == PalvoZubehoerFachboden || art == PalvoZubehoerFachbodenNachMass ||
            art == PalvoZubehoerEckFachboden) {
            PalvoFachboden(part, W, CZubehoerPalvo::ConvertStaerke(row.Beschreibung()), Tiefe(row),
                           row.Farbe(), ecke);
            ebene = HaengeEbene(s);
            // The gallery shows its shelves as glass.
            if (ebene && ebene->vonOben && !element) MeshSetAllGlass(part);
        } else if (art == PalvoZubehoerHosenhalter) {
            PalvoHosenhalter(part, W, Tiefe(row));
            ebene = nurHosenhalter ? std::optional<Ebene>(Ebene{1300, false}) : HaengeEbene(s);
        } else if (art == PalvoZubehoerSchuhrost) {
            PalvoSchuhrost(part, W, Tiefe(row));
            if (CheckedAdd(s.Q, kSchritt) <= s.J) {
                s.Q += kSchritt;
                ebene = Ebene{s.Q, false};
            }
        }
        if (ebene) bau.Setzen(i, part, kWange, ZubehoerBau::Hoehe(bau.Eintrag(i), ebene->y), 0);
    }

    for (std::int32_t k = 1; k <= zub.GetKleiderstangenCount(); ++k) {
        const std::int32_t i = zub.GetKleiderstangenEntry(k);
        const std::optional<Ebene> ebene = HaengeEbene(s);
        if (!ebene) continue;
        PalvoKleiderstange(part, W);
        const std::int32_t y = ZubehoerBau::Hoehe(bau.Eintrag(i), CheckedAdd(ebene->y, kStangeUeberEbene));
        bau.Setzen(i, part, kWange, y, kStangeZ);
    }

    if (s.lift && m.Ht >= kLiftHoehe) {
        const std::int32_t i = zub.GetKleiderliftEntry(1);
        PalvoKleiderlift(part, W, 1000);
        bau.Setzen(i, part, kWange, ZubehoerBau::Hoehe(bau.Eintrag(i), 800), kStangeZ);
    }

    if (zub.GetEckstollenCount() > 0) {
        const std::int32_t i = zub.GetEckstollenEntry(1);
        const TPalvoDataZubehoerEntry& row = bau.Zeile(i);
        const std::int32_t dicke = CheckedMul<std::int32_t>(row.BreiteN(), 10);
        PalvoEckstollen(part, dicke, Tiefe(row), m.Ht, row.Farbe());
        bau.Setzen(i, part, CheckedSub(W, dicke), 0, 0);
    }
}

// Sub-elements without a pose of their own stand one on the other from the floor, right of the panel.
void UnterelementeStapeln(TPalvoElement& element) {
    std::int32_t oben = 0;
    for (std::int32_t i = 1; i <= element.SubElementCount; ++i) {
        const TMorvelElement* sub = element.SubElements[i].get();
        if (!sub) continue;
        const std::int32_t h = CheckedRound(BoundingboxHeight(sub->BBoxMesh));
        T3DObject& pose = element.SubElementPos[i];
        if (pose == T3DObject{}) {
            pose.Coord.x += static_cast<float>(kWange);
            pose.Coord.y = static_cast<float>(oben);
        }
        oben = std::max(oben, CheckedAdd(CheckedRound(pose.Coord.y), h));
    }
}

}  // namespace

void BuildPalvoSchrank(TMeshData2& mesh, TPalvoElement* element, const TDataElementArrayEntry& row,
                       TBoundingbox& box, const PalvoSchrankMasse& masse, CZubehoerPalvo* zub) {
    MeshClear(mesh);
    BoundingboxClear(box);
    if (zub) zub->Analyse();
    const bool mitZub = zub && zub->zubCount > 0;
    if (mitZub) {
        HoehenBegrenzen(*zub, CheckedSub(std::min(masse.Ht, masse.Hn), 10));
        for (std::int32_t i = 1; i <= zub->zubCount; ++i)
            zub->Entry(i).polyNrFirst = zub->Entry(i).PolyNrLast = 0;
    }

    AppendUpright(mesh, masse.Ht, 200, kWange, ColourTexture(row.Farbe()), Place(0, 0, kWandabstand), {},
                  SizeRule::Any);
    for (const std::int32_t y : {200, CheckedSub(masse.Ht, 200)})
        AppendCylinder(mesh, kWandabstand, 16, 6, Aluminium(), Place(16, y, 0, 0.0f, 90.0f));

    if (WangenRegelAnwenden(mesh, row, masse, !mitZub)) {
        MeshGetBoundingbox(box, mesh);
        return;
    }
    if (mitZub) ZubehoerStapeln(mesh, element, masse, *zub);
    MeshGetBoundingbox(box, mesh);
    if (element) UnterelementeStapeln(*element);
}

// ---- Part builders ---------------------------------------------------------------------------------------

void PalvoFachboden(TMeshData2& mesh, std::int32_t width, std::int32_t thickness, std::int32_t depth,
                    std::uint8_t colour, bool corner) {
    if (corner)
        MeshMakeTrapezoidBoardWithEnd(mesh, 560, 560, 400, 400, 32, ColourTexture(colour));
    else
        MeshMakeBox(mesh, width, depth, thickness, ColourTexture(colour));
}

void PalvoSchubkasteneinsatz(TMeshData2& mesh, std::int32_t width, std::int32_t height, std::int32_t depth,
                             std::uint8_t colourBody, std::uint8_t colourFront, bool glass) {
    MeshClear(mesh);
    const TextureId korpus = ColourTexture(colourBody);
    const std::int32_t innen = CheckedSub(height, 32);
    AppendBox(mesh, width, depth, 16, korpus, {}, SizeRule::Any);
    AppendBox(mesh, width, depth, 16, korpus, Place(0, CheckedSub(height, 16), 0), SizeRule::Any);
    ScratchMesh front;
    MeshMakeBoxUpright(front, innen, width, 16, korpus);
    if (glass) {
        MeshSetPolygonTexture(front, 2, ColourEntry(PalvoMilchglasTextur, colourFront));
        MeshSetGroupGlass(front, 5);
    } else {
        MeshSetPolygonTexture(front, 2, ColourEntry(PalvoFrontTextur, colourFront));
    }
    PlaceAndAppend(mesh, front, Place(0, 16, CheckedSub(depth, 30), 90.0f));
    AppendUpright(mesh, innen, width, 16, korpus, Place(0, 16, 16, 90.0f), {}, SizeRule::Any);
    const std::int32_t seitenTiefe = CheckedSub(depth, 62);
    AppendUpright(mesh, innen, seitenTiefe, 16, korpus, Place(20, 16, 16), {}, SizeRule::Any);
    AppendUpright(mesh, innen, seitenTiefe, 16, korpus, Place(CheckedSub(width, 36), 16, 16), {},
                  SizeRule::Any);
}

void PalvoKleiderstange(TMeshData2& mesh, std::int32_t length) {
    MeshClear(mesh);
    AppendCylinder(mesh, length, 11, 8, Aluminium(), Place(0, 0, 0, 0.0f, 0.0f, -90.0f));
}

void PalvoKleiderlift(TMeshData2& mesh, std::int32_t width, std::int32_t height) {
    MakeTesk3Kleiderlift(mesh, width, height);
}

void PalvoSchuhrost(TMeshData2& mesh, std::int32_t width, std::int32_t depth) {
    MakeGitterboden(mesh, width, depth);
    MeshTransform(mesh, 0, 0, 0, 0.0f, 20.0f, 0.0f);
}

void PalvoHosenhalter(TMeshData2& mesh, std::int32_t width, std::int32_t depth) {
    MeshClear(mesh);
    struct Streifen {
        std::int32_t tiefe, z;
        bool verschoben;
    };
    const std::int32_t viertel = depth / 4;
    const std::int32_t halb = depth / 2;
    ScratchMesh streifen;
    for (const Streifen& st :
         {Streifen{viertel, 128, false}, Streifen{128, 0, false}, Streifen{halb, halb, true}}) {
        MeshClear(streifen);
        MeshAddRectXZ(streifen, st.tiefe, width, 0.5f, 2.078125f, GitterbodenTexture);
        if (st.verschoben) MeshShiftTextureU(streifen, 250);
        // Turned a quarter the strip lies across the width, from x = -width to 0 until it moves.
        PlaceAndAppend(mesh, streifen, Place(width, 0, st.z, -90.0f));
    }
}

void PalvoEckstollen(TMeshData2& mesh, std::int32_t thickness, std::int32_t depth, std::int32_t height,
                     std::uint8_t colour) {
    MeshMakeBoxUpright(mesh, height, depth, thickness, ColourTexture(colour));
}

}  // namespace kv
