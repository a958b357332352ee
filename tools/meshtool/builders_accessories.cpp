// meshtool rows of the accessory part builders: lighting, mounting rails, drawers, divisions, rails, feet.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "builders.h"
#include "catalogue/catalogue_tables.h"
#include "mesh/bodies/element_source.h"
#include "mesh/interior/accessory_builders.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// A lamp list holding lamps of one kind only: kind 1..13 in the order the lighting builder asks
// (1 cornice light, 2 halogen T set, 3 LED T set, 4 lamp set, 5 clip-on set, 6 cabinet light bar,
// 7..10 LED sets of types 1 to 4, 11..13 the U, T and S LED sets); any other kind holds none.
kv::FixedAccessories OneLampKind(std::int32_t kind, std::int32_t count) {
    kv::FixedAccessories lamps;
    if (kind >= 1 && kind <= static_cast<std::int32_t>(kv::kLampKindCount))
        lamps.SetLamps(static_cast<kv::LampKind>(kind - 1), count);
    return lamps;
}

// The accessory master table holding one drawer row (row 1) while a half division is built, so that
// its drawer can be seen without a catalogue; a height of 0 leaves the table empty (no drawer).
class OneDrawerRow {
public:
    OneDrawerRow(std::int32_t heightCm, std::uint8_t kind, std::uint8_t colour)
        : saved_(kv::DataZubArray.CopyRows()) {
        std::vector<kv::TDataZubArrayEntry> rows;
        if (heightCm > 0) {
            kv::TDataZubArrayEntry row;
            row.SetZubehoername(kind);
            row.SetHoeheN(static_cast<std::int16_t>(heightCm));
            row.SetFarbe(colour);
            rows.push_back(row);
        }
        kv::DataZubArray.Assign(std::move(rows));
    }
    ~OneDrawerRow() { kv::DataZubArray.Assign(std::move(saved_)); }
    OneDrawerRow(const OneDrawerRow&) = delete;
    OneDrawerRow& operator=(const OneDrawerRow&) = delete;

private:
    std::vector<kv::TDataZubArrayEntry> saved_;
};

// A drawer height in cm within what a catalogue row holds.
std::int32_t DrawerHeightCm(const BuilderArgs& a, std::size_t i) {
    return InRange(a, i, 0, 32767, "a height in cm (0..32767)");
}

}  // namespace

std::vector<MeshBuilder> AccessoryBuilders() {
    return {
        // ---- Lighting ----
        {"MakeBeleuchtung", "kind count width coneLength conesVisible=1",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeBeleuchtung(m, OneLampKind(a.Int(0), a.Int(1)), a.Int(2), a.Int(3), a.Bool(4));
         }},
        {"MakeLichtkegelVorne", "width height",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeLichtkegelVorne(m, a.Int(0), a.Int(1)); }},
        // ---- Mounting rails ----
        {"MakeBefestigungsleisteMitAblagen", "length flags=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeBefestigungsleisteMitAblagen(m, a.Int(0), Byte(a, 1));
         }},
        {"MakeGarderobenhaken", "length flags=0",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGarderobenhaken(m, a.Int(0), Byte(a, 1)); }},
        {"MakeUtensilienablage", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeUtensilienablage(m); }},
        {"MakeAblagefachA4", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeAblagefachA4(m); }},
        {"MakeGarderobenhakenBild", "length",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGarderobenhakenBild(m, a.Int(0)); }},
        // ---- Drawers and drawer units ----
        {"MakeSchubkasten", "width depth height colour=26 frontTexture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeSchubkasten(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3), a.Texture(4));
         }},
        {"MakeSchubkastenHochNiedrig", "width depth height colour=26",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeSchubkastenHochNiedrig(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3));
         }},
        {"MakeStangeUndBoeden", "width depth height",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeStangeUndBoeden(m, a.Int(0), a.Int(1), a.Int(2));
         }},
        {"MakeSchubkastenblock", "width depth height colour=26 boardCount=3 withDrawer=1",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeSchubkastenblock(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3), a.Int(4), a.Bool(5));
         }},
        {"MakeKombiSchubkaesten", "width depth height colour=26 frontTexture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeKombiSchubkaesten(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3), a.Texture(4));
         }},
        {"MakeSchubkasteneinsatzReLi", "width depth height colour=26 frontTexture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeSchubkasteneinsatzReLi(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3), a.Texture(4));
         }},
        {"MakeMeshkorb", "width depth",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeMeshkorb(m, a.Int(0), a.Int(1)); }},
        // ---- Divisions ----
        // A code outside a division's versions builds nothing: by default the rail-and-boards division
        // (124) and the L division under a board and a glass top (142).
        {"MakeSchrankeinteilung", "width depth height colour code=124",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeSchrankeinteilung(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3), Byte(a, 4));
         }},
        {"MakeTLEinteilung", "width depth height colour code=142",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeTLEinteilung(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3), Byte(a, 4));
         }},
        {"MakeDrittelboedenLinks", "width depth height",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeDrittelboedenLinks(m, a.Int(0), a.Int(1), a.Int(2));
         }},
        {"MakeDrittelboedenRechts", "width depth height",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeDrittelboedenRechts(m, a.Int(0), a.Int(1), a.Int(2));
         }},
        // The drawer of a half division comes from a one-row accessory table of that height (0: none)
        // and kind (94 or 95 are drawer sets).
        {"Make12Einteilung", "width colour drawerHeightCm=0 drawerKind=94",
         [](TMeshData2& m, const BuilderArgs& a) {
             const OneDrawerRow row(DrawerHeightCm(a, 2), Byte(a, 3), Byte(a, 1));
             kv::Make12Einteilung(m, a.Int(0), Byte(a, 1), 1);
         }},
        {"Make12Einteilung482", "height width colour drawerHeightCm=0 drawerKind=94",
         [](TMeshData2& m, const BuilderArgs& a) {
             const OneDrawerRow row(DrawerHeightCm(a, 3), Byte(a, 4), Byte(a, 2));
             kv::Make12Einteilung482(m, a.Int(0), a.Int(1), Byte(a, 2), 1);
         }},
        {"MakeRegaleinsatz", "width depth height colour=26",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeRegaleinsatz(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3));
         }},
        // ---- Rails and feet ----
        {"MakeKleiderstange", "length",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeKleiderstange(m, a.Int(0)); }},
        {"MakeHaengestange", "width",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeHaengestange(m, a.Int(0)); }},
        {"MakeFussRund8", "height",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeFussRund8(m, a.Int(0)); }},
        {"MakeFussRund20", "height",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeFussRund20(m, a.Int(0)); }},
    };
}

}  // namespace meshtool
