// The rules of the wall-object dialogs.
#include "scene/room/wall_object_form.h"

#include <algorithm>
#include <cmath>

#include "base/runtime_error.h"
#include "catalogue_texts.h"
#include "platform/desktop/message_box.h"
#include "scene/room/room_form.h"
#include "storage/options.h"

namespace kv {
namespace {

// [x]: to the nearest integer, halves to even; held within a million pixels, so a tiny wall with a huge
// object still paints (a paint that raised would raise again with every repaint).
std::int32_t Gerundet(double x) {
    // The limit is applied before the cast because converting a double outside the int32 range is
    // undefined.
    constexpr double kGrenze = 1'000'000.0;
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(x), -kGrenze, kGrenze));
}

// The slot's record; a slot outside 1..20 raises ERangeError.
TDing& Slot(TRaum& room, std::int32_t slot) {
    return room.Dinge[slot];
}

// Raises the three sizes only; distances and floor height may be 0. DingFormShow and DingFormClose
// share it, so both agree on what a size field displayed.
void Mindestmasse(TDing& ding) {
    ding.width = std::max(ding.width, kDingMindestmass);
    ding.depth = std::max(ding.depth, kDingMindestmass);
    ding.height = std::max(ding.height, kDingMindestmass);
}

}  // namespace

// The wall is scaled to fit about 1/1.3 of the bevel both ways and centred. A wall 4000 by 2500 in
// a bevel 520 by 390 gives 400/4000 = 0.1 and 300/2500 = 0.12; the smaller wins, so w = 400, h =
// 250, m = 60, o = 70.
TWandVorschau WandVorschau(const TRaum& room, std::int32_t wand, std::int32_t bevelWidth,
                           std::int32_t bevelHeight) {
    TWandVorschau v;
    if (wand < 1 || wand > 4) return v;
    v.gueltig = true;
    const std::int32_t laenge = (wand == 1 || wand == 3) ? room.WIDTH : room.DEPTH;
    // Without a positive length and height g stays 0, which also avoids the division by zero.
    if (laenge > 0 && room.HEIGHT > 0)
        v.g = std::min(Gerundet(bevelHeight / 1.3) / static_cast<double>(room.HEIGHT),
                       Gerundet(bevelWidth / 1.3) / static_cast<double>(laenge));
    v.w = Gerundet(laenge * v.g);
    v.h = Gerundet(room.HEIGHT * v.g);
    v.m = (bevelWidth - v.w) / 2;
    v.o = (bevelHeight - v.h) / 2;
    if (v.g <= 0.0) return v;
    for (std::int32_t slot = 1; slot <= kWandobjektAnzahl; ++slot) {
        const TDing& ding = room.Dinge[slot];
        // A deleted object keeps its old wall number, so the kind has to be tested as well.
        if (ding.kind == TTONotSet || ding.wall != wand) continue;
        TDingBild bild;
        bild.slot = slot;
        bild.kind = ding.kind;
        bild.width = Gerundet(v.g * ding.width);
        bild.height = Gerundet(v.g * ding.height);
        // Pixels count downwards, so the top is measured up from the wall's lower edge. In the
        // example above a window 1200 high at floor height 800 gets 70 + 250 - 120 - 80 = 120.
        bild.top = (v.o + v.h) - Gerundet(v.g * ding.height) - Gerundet(v.g * ding.floorHeight);
        bild.left = v.m + Gerundet(v.g * ding.sideDistance);
        bild.gespiegelt = ding.kind == TTOTuer && ding.hingeSide <= 1;
        v.bilder.push_back(bild);
    }
    return v;
}

std::int32_t WandobjektNew(TRaum& room, TThingObjects kind) {
    // This check also keeps the kind within the filled rows of kDingVorgaben.
    if (kind < TTOFenster || kind > TTOTuer) throw ERangeError();
    for (std::int32_t slot = 1; slot <= kWandobjektAnzahl; ++slot) {
        TDing& ding = room.Dinge[slot];
        if (ding.kind != TTONotSet) continue;
        const TDingVorgabe& vorgabe = kDingVorgaben[kind];
        // A freed slot still holds its former distances, wall and hinge side; the reset keeps them
        // out of the new object.
        ding = TDing{};
        ding.kind = kind;
        ding.width = vorgabe.width;
        ding.height = vorgabe.height;
        ding.depth = vorgabe.depth;
        ding.floorHeight = vorgabe.floorHeight;
        return slot;
    }
    platform::ShowMessage("", kWandobjektTexte.Text(5, Option.LANGUAGE), platform::MsgButtons::Ok);
    return 0;
}

void WandobjektNachEdit(TRaum& room, std::int32_t slot) {
    TDing& ding = Slot(room, slot);
    // Must come before the minimum checks: a floor height of 800 gives 1200, but 2100 gives -100,
    // which is then raised to 50.
    if (ding.kind == TTOFenster) ding.height = CheckedSub(kFensterOberkante, ding.floorHeight);
    if (ding.kind == TTONotSet) return;
    if (ding.width <= 0) ding.width = kDingMindestmass;
    if (ding.height <= 0) ding.height = kDingMindestmass;
}

TDingFelder DingFormShow(TRaum& room, std::int32_t slot, std::int32_t wandnr) {
    TDing& ding = Slot(room, slot);
    // This is where a new object gets its wall, by which WandVorschau finds it. Showing therefore
    // changes the record, even if the closing is refused later.
    ding.wall = CheckedNarrow<std::uint8_t>(wandnr);
    Mindestmasse(ding);
    TDingFelder felder;
    felder.Edit[1] = MeterText(ding.sideDistance);
    felder.Edit[2] = MeterText(ding.backDistance);
    felder.Edit[3] = MeterText(ding.width);
    felder.Edit[4] = MeterText(ding.depth);
    felder.Edit[5] = MeterText(ding.height);
    felder.Edit[6] = MeterText(ding.floorHeight);
    felder.anschlag = ding.hingeSide;
    felder.anschlagSichtbar = ding.kind == TTOTuer;
    return felder;
}

bool DingFormClose(TRaum& room, std::int32_t slot, TDingFelder& felder) {
    TDing& ding = Slot(room, slot);
    // What each field showed: the slot as its showing raised it.
    TDing gezeigt = ding;
    Mindestmasse(gezeigt);
    // Entry 0 is padding, so that index n matches Edit[n].
    const std::array<std::int32_t, 7> gehalten = {0,
                                                  gezeigt.sideDistance,
                                                  gezeigt.backDistance,
                                                  gezeigt.width,
                                                  gezeigt.depth,
                                                  gezeigt.height,
                                                  gezeigt.floorHeight};
    std::array<std::int32_t, 7> wert{};
    for (std::size_t n = 1; n <= 6; ++n) wert[n] = Feldwert(felder.Edit[n], gehalten[n]).mm;
    // Tested before anything is stored, and it makes the later cast to a byte lossless.
    if (felder.anschlag < 0 || felder.anschlag > 3) throw ERangeError();
    // An object's place and sizes become its box on the wall and its dashed outline and dimension chain
    // in the floor plan; a deleted one is drawn nowhere.
    if (ding.kind != TTONotSet) {
        bool imRahmen = true;
        // The loop does not stop at the first refusal, so every field is checked and a single
        // message follows.
        for (std::size_t n = 1; n <= 6; ++n)
            if (!RaumMassPruefen(wert[n], felder.Edit[n])) imRahmen = false;
        if (!imRahmen) {
            RaumMassUngueltig();
            return false;
        }
    }
    Mindestmasse(ding);
    ding.sideDistance = wert[1];
    ding.floorHeight = wert[6];
    ding.backDistance = wert[2];
    ding.width = wert[3];
    ding.depth = wert[4];
    ding.height = wert[5];
    ding.hingeSide = static_cast<std::uint8_t>(felder.anschlag);
    return true;
}

void DingLoeschen(TRaum& room, std::int32_t slot) {
    // Only the kind marks a slot as free; the other values stay until WandobjektNew resets them.
    Slot(room, slot).kind = TTONotSet;
}

}  // namespace kv
