// The rules of the room form and of its sloped-ceiling dialog.
#include "scene/room/room_form.h"

#include <filesystem>
#include <memory>

#include "base/runtime_error.h"
#include "base/sys.h"
#include "base/text/text_helpers.h"
#include "catalogue_texts.h"
#include "elements/core/plan_record.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/planning_hooks.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/message_box.h"
#include "platform/files/file_paths.h"
#include "scene/opengl/texture_table.h"
#include "scene/scene_hooks.h"
#include "storage/options.h"

namespace kv {

std::int32_t SchiebetuerenAbmessungenPos = 0;

std::string MeterText(std::int32_t mm) {
    return FloatToText(static_cast<float>(mm) / 1000.0f, 2);
}

std::int32_t MeterWert(std::string_view text) {
    return CheckedRound(TextToFloat(text) * 1000.0);
}

namespace {

bool ImRahmen(std::int32_t mm) {
    return mm >= -kRaumMassGrenze && mm <= kRaumMassGrenze;
}

}  // namespace

bool RaumMassPruefen(std::int32_t mm, std::string& feld) {
    if (ImRahmen(mm)) return true;
    feld = MeterText(mm < 0 ? -kRaumMassGrenze : kRaumMassGrenze);
    return false;
}

void RaumMassUngueltig() {
    ZeigePlatzierungsMeldung(PlatzierungsText::UngueltigeEingabe);
}

TRaumPreset RaumPreset(std::int32_t schema) {
    return schema >= 1 && schema <= kRaumPresetAnzahl ? kRaumPresets[static_cast<std::size_t>(schema)]
                                                      : kRaumPresets[0];
}

TRaum& AktuellerRaum() {
    return Kojen.Koje[Kojen.Aktuell].Raum;
}

namespace {

// The texts of E1 (width) and E2 (depth), or of E3 (depth) and E4 (width), for a corner.
void EckeZeigen(TRoomFormFelder& felder, long erstes, const TRaumEcke& ecke, bool breiteZuerst) {
    felder.EditE[erstes] = MeterText(breiteZuerst ? ecke.width : ecke.depth);
    felder.EditE[erstes + 1] = MeterText(breiteZuerst ? ecke.depth : ecke.width);
}

// The corner's record from its width and depth: x and z from the room's far sides for corners 2 and 3,
// respectively 3 and 4; a cut-out without width or depth stays unused.
TRaumEcke EckeAusMassen(const TRaum& room, std::int32_t nummer, std::int32_t breite, std::int32_t tiefe) {
    TRaumEcke ecke;
    ecke.width = breite;
    ecke.depth = tiefe;
    ecke.x = (nummer == 2 || nummer == 3) ? CheckedSub(room.WIDTH, breite) : 0;
    ecke.z = (nummer == 3 || nummer == 4) ? CheckedSub(room.DEPTH, tiefe) : 0;
    ecke.used = breite != 0 && tiefe != 0;
    return ecke;
}

// A partition wall's distances to walls A..D, in the order of its fields.
std::array<std::int32_t, 4> Abstaende(const TTrennwand& wall) {
    return {wall.distanceA, wall.distanceB, wall.distanceC, wall.distanceD};
}

// A standing partition wall whose distances leave it no length or no thickness, named as the form shows it.
void TrennwandPasstNicht(long wand) {
    std::string text = kRaumFormTexte.Text(26, Option.LANGUAGE);
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, wand == 1 ? "V" : "H");
    platform::ShowMessage("", text, platform::MsgButtons::Ok);
}

}  // namespace

TFeldwert Feldwert(const std::string& text, std::int32_t gehalten, bool ohneGrenze) {
    const bool getippt = text != MeterText(gehalten);
    if (!getippt && (ohneGrenze || ImRahmen(gehalten))) return {gehalten, false};
    return {MeterWert(text), getippt};
}

TRoomFormFelder TRoomForm::FormShow() {
    MainwinHasKeyboard = false;
    const TRaum& room = AktuellerRaum();
    TRoomFormFelder felder;
    felder.EditBreite = MeterText(room.WIDTH);
    felder.EditTiefe = MeterText(room.DEPTH);
    felder.EditHoehe = MeterText(room.HEIGHT);
    for (long n = 1; n <= 4; ++n) felder.CBDach[n] = room.Dachschraegen[n].used;
    for (long n = 1; n <= 4; ++n) felder.EditE[n] = MeterText(0);
    const TRaumPreset preset = RaumPreset(room.SCHEMA);
    if (preset.eckeE12 != 0) EckeZeigen(felder, 1, room.Ecken[preset.eckeE12], true);
    if (preset.eckeE34 != 0) EckeZeigen(felder, 3, room.Ecken[preset.eckeE34], false);
    if (room.SCHEMA >= 1 && room.SCHEMA <= kRaumPresetAnzahl) {
        zustand_.Preset = room.SCHEMA;
        zustand_.Modus = room.SCHEMA == 1 ? 1 : 2;
    }
    for (long w = 1; w <= 2; ++w) {
        const TTrennwand& wall = room.Trennwaende[w];
        felder.SpeedButtonWall[w] = wall.present;
        felder.EditWand[w][1] = MeterText(wall.distanceA);
        felder.EditWand[w][2] = MeterText(wall.distanceB);
        felder.EditWand[w][3] = MeterText(wall.distanceC);
        felder.EditWand[w][4] = MeterText(wall.distanceD);
    }
    TRoomFormSnapshot snapshot;
    for (long k = 1; k <= 3; ++k) snapshot.Raeume[k] = Kojen.Koje[k].Raum;
    snapshot.Aktuell = Kojen.Aktuell;
    snapshot.Anzahl = Kojen.Anzahl;
    snapshot_ = snapshot;
    planStand_.emplace();
    eckenPreset_ = room.SCHEMA;
    eckenText_ = felder.EditE;
    eckenGrenzText_ = {};
    return felder;
}

bool TRoomForm::RoomFormUebernehmen(TRoomFormFelder& felder) {
    // Every field is taken and checked before the room changes: a range error or a refused length leaves
    // the room as it was. A field shows whole centimetres of a room held to the millimetre: one whose text
    // is still what it showed keeps the room's value, and only a value typed here is read from its text.
    TRaum& room = AktuellerRaum();
    const TFeldwert breite = Feldwert(felder.EditBreite, room.WIDTH);
    const TFeldwert tiefe = Feldwert(felder.EditTiefe, room.DEPTH);
    const TFeldwert hoehe = Feldwert(felder.EditHoehe, room.HEIGHT);
    const TRaumPreset preset = RaumPreset(room.SCHEMA);
    const TRaumPreset gezeigt = RaumPreset(eckenPreset_);
    CheckedArray<bool, 1, 4> eckfeld{};
    CheckedArray<TFeldwert, 1, 4> e{};
    for (long n = 1; n <= 4; ++n) {
        const std::int32_t ecke = n <= 2 ? preset.eckeE12 : preset.eckeE34;
        eckfeld[n] = ecke != 0;
        if (!eckfeld[n]) continue;
        // E1 and E4 are a corner's width, E2 and E3 its depth. A field keeps only the corner it showed: after
        // another preset it feeds a corner that never held its value, and its text is all it stands for.
        const TRaumEcke& gehalten = room.Ecken[ecke];
        const std::int32_t wert = n == 1 || n == 4 ? gehalten.width : gehalten.depth;
        const bool dieselbe = ecke == (n <= 2 ? gezeigt.eckeE12 : gezeigt.eckeE34);
        if (dieselbe && !eckenGrenzText_[n].empty() && felder.EditE[n] == eckenGrenzText_[n])
            e[n] = {MeterWert(felder.EditE[n]), false};  // the limit the form set is the form's, not typed
        else
            e[n] = dieselbe ? Feldwert(felder.EditE[n], wert) : TFeldwert{MeterWert(felder.EditE[n]), true};
    }
    CheckedArray<CheckedArray<TFeldwert, 1, 4>, 1, 2> abstand{};
    for (long w = 1; w <= 2; ++w)
        for (long n = 1; n <= 4; ++n)
            abstand[w][n] = Feldwert(felder.EditWand[w][n],
                                     Abstaende(room.Trennwaende[w])[static_cast<std::size_t>(n - 1)],
                                     !room.Trennwaende[w].present);

    // Lengths that reach the room's geometry: its sizes, the corners its preset cuts and the distances of
    // both partition walls, which the room keeps whether they stand or not (a wall switched on later, or
    // in a room copied from this one, stands where they say). A size or corner beyond the limit is set
    // to it.
    bool imRahmen = true;
    const auto pruefen = [&imRahmen](std::int32_t mm, std::string& feld) {
        if (!RaumMassPruefen(mm, feld)) imRahmen = false;
    };
    // A room without width, depth or height cannot exist: its field shows again what it held.
    const auto groesse = [&](std::int32_t mm, std::string& feld, std::int32_t bisher) {
        if (mm > 0) {
            pruefen(mm, feld);
        } else {
            feld = MeterText(bisher);
            imRahmen = false;
        }
    };
    groesse(breite.mm, felder.EditBreite, room.WIDTH);
    groesse(tiefe.mm, felder.EditTiefe, room.DEPTH);
    groesse(hoehe.mm, felder.EditHoehe, room.HEIGHT);
    // A cut-out below 0 would reach beyond the room's walls: typed, its field shows again what it held. One
    // an older plan brought and the form only showed stays.
    for (long n = 1; n <= 4; ++n) {
        eckenGrenzText_[n].clear();
        if (!eckfeld[n]) continue;
        if (e[n].getippt && e[n].mm < 0) {
            felder.EditE[n] = eckenText_[n];
            imRahmen = false;
        } else if (!RaumMassPruefen(e[n].mm, felder.EditE[n])) {
            imRahmen = false;
            eckenGrenzText_[n] = felder.EditE[n];
        }
    }
    // A refused distance shows again what it held, not the limit: a released wall would stand there once
    // pressed. A released wall refuses only what was typed here: a distance its record brought (a plan of
    // an older planner may hold one far away) stays as it is, in a field the dealer cannot edit. A distance
    // typed below 0 puts the wall through an outer wall, now or once pressed; one an older plan brought
    // stays.
    for (long w = 1; w <= 2; ++w)
        for (long n = 1; n <= 4; ++n) {
            const TFeldwert& wert = abstand[w][n];
            if (!room.Trennwaende[w].present && !wert.getippt) continue;
            if (ImRahmen(wert.mm) && !(wert.getippt && wert.mm < 0)) continue;
            felder.EditWand[w][n] =
                MeterText(Abstaende(room.Trennwaende[w])[static_cast<std::size_t>(n - 1)]);
            imRahmen = false;
        }
    if (!imRahmen) {
        RaumMassUngueltig();
        return false;
    }
    // A standing wall is a box between its four distances: one they leave no length or no thickness would
    // be built empty.
    for (long w = 1; w <= 2; ++w) {
        if (!room.Trennwaende[w].present) continue;
        const std::int64_t wandBreite = std::int64_t{breite.mm} - abstand[w][2].mm - abstand[w][4].mm;
        const std::int64_t wandTiefe = std::int64_t{tiefe.mm} - abstand[w][1].mm - abstand[w][3].mm;
        if (wandBreite > 0 && wandTiefe > 0) continue;
        TrennwandPasstNicht(w);
        return false;
    }

    // The new record is made aside: an overflow of a corner's place changes nothing either.
    TRaum neu = room;
    neu.WIDTH = breite.mm;
    neu.DEPTH = tiefe.mm;
    neu.HEIGHT = hoehe.mm;
    neu.Ecken = {};
    if (preset.eckeE12 != 0) neu.Ecken[preset.eckeE12] = EckeAusMassen(neu, preset.eckeE12, e[1].mm, e[2].mm);
    if (preset.eckeE34 != 0) neu.Ecken[preset.eckeE34] = EckeAusMassen(neu, preset.eckeE34, e[4].mm, e[3].mm);
    for (long w = 1; w <= 2; ++w) {
        TTrennwand& wall = neu.Trennwaende[w];
        wall.distanceA = abstand[w][1].mm;
        wall.distanceB = abstand[w][2].mm;
        wall.distanceC = abstand[w][3].mm;
        wall.distanceD = abstand[w][4].mm;
    }
    room = neu;
    // The fields now stand for this room (and for a further one copied from it) as it holds them.
    eckenPreset_ = room.SCHEMA;
    eckenText_ = felder.EditE;
    return true;
}

void RoomFormCloseCamera() {
    MainwinHasKeyboard = true;
    SceneHooks().r_160Click();
    SceneHooks().rc3Click();
    CameraPose.gier = 0.0f;
    for (const std::int32_t n : {1, 2, 3, 1}) SceneHooks().KamerasaveButtonClick(n);
    PlanningHooks().UpdateKojenButtons(Kojen.Anzahl);
}

void TRoomForm::PlanZurueck() {
    if (planStand_ && planStand_->Zurueckholen()) return;
    // Without the plan written whole, at least the rooms go back as the form found them.
    SysLog(Sys, "TForm_Room.FormClose: der Plan vor dem Raumformular ließ sich nicht wiederherstellen");
    RaeumeZurueck();
}

void TRoomForm::RaeumeZurueck() {
    if (!snapshot_) return;
    for (long k = 1; k <= 3; ++k) Kojen.Koje[k].Raum = snapshot_->Raeume[k];
    Kojen.Aktuell = snapshot_->Aktuell;
    Kojen.Anzahl = snapshot_->Anzahl;
}

bool TRoomForm::FormClose(bool ok, TRoomFormFelder& felder) {
    if (ok && !RoomFormUebernehmen(felder)) return false;
    try {
        if (ok) {
            KojenBuildRoomMeshes();
            // A lower ceiling or a slope now over the pieces: they stand, show and save as they fit the
            // room now, as the article list's check fits them, and the form shows no chain errors.
            KojeCheckChains(Kojen.Koje[Kojen.Aktuell]);
            OptionsSave(Option);
        } else {
            RaeumeZurueck();
        }
        RoomFormCloseCamera();
    } catch (...) {
        // A build that failed half-way leaves rooms with their walls gone or made twice: the plan goes back
        // as the form found it, the form closes, and the error is shown once by whoever called.
        PlanZurueck();
        snapshot_.reset();
        planStand_.reset();
        MainwinHasKeyboard = true;
        PlanningHooks().UpdateKojenButtons(Kojen.Anzahl);
        SceneHooks().DoRenderNextFrame();
        throw;
    }
    snapshot_.reset();
    planStand_.reset();
    SceneHooks().DoRenderNextFrame();
    return true;
}

void TRoomForm::SpeedButtonPClick(std::int32_t preset) {
    if (preset < 1 || preset > kRaumPresetAnzahl) throw ERangeError();
    zustand_.Preset = preset;
    AktuellerRaum().SCHEMA = preset;
}

bool TRoomForm::CBDachClickAll(std::int32_t wand, bool ticked, const std::function<int()>& showDach) {
    TDachschraege& slope = AktuellerRaum().Dachschraegen[wand];
    if (ticked) ticked = showDach() == 1;
    slope.used = ticked;
    SchiebetuerenAbmessungenPos = wand;
    return ticked;
}

void TRoomForm::SpeedButtonWallClick(bool downV, bool downH) {
    TRaum& room = AktuellerRaum();
    room.Trennwaende[1].present = downV;
    room.Trennwaende[2].present = downH;
}

bool TRoomForm::Button_NEWKOJEClick(TRoomFormFelder& felder) {
    if (!RoomFormUebernehmen(felder)) return false;
    if (Kojen.Anzahl >= 3) {
        platform::ShowMessage("", kRaumFormTexte.Text(25, Option.LANGUAGE), platform::MsgButtons::Ok);
        return false;
    }
    const std::uint8_t alt = Kojen.Aktuell;
    const std::uint8_t neu = static_cast<std::uint8_t>(Kojen.Anzahl + 1);
    TKoje& quelle = Kojen.Koje[alt];
    TKoje& ziel = Kojen.Koje[neu];
    ziel.Raum = quelle.Raum;
    // The partition walls' elements stand in the old slot's chains; the new slot gets its own when its
    // room is built.
    for (TTrennwand& wall : ziel.Raum.Trennwaende) wall.element = TElement{};
    for (long n = 1; n <= kRaumMeshCount; ++n) {
        if (!quelle.RaumMeshes[n]) continue;
        if (ziel.RaumMeshes[n])
            *ziel.RaumMeshes[n] = *quelle.RaumMeshes[n];
        else
            ziel.RaumMeshes[n] = std::make_unique<TMeshData2>(*quelle.RaumMeshes[n]);
    }
    Kojen.Anzahl = neu;
    Kojen.Aktuell = neu;
    return true;
}

bool TRoomForm::BildWahl(bool wand) {
    const char* ordner = wand ? kRaumWandBildOrdner : kRaumBodenBildOrdner;
    const std::string pfad = platform::ResolvePath(ProgramFolder + ordner);
    const std::optional<std::string> gewaehlt = platform::GetFileDialogs().Open(
        {.folder = pfad, .filter = "Bilder (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg", .proposedName = ""});
    if (!gewaehlt || gewaehlt->empty()) return false;
    // A picture of the room folder is asked for by its bare name, as the options and plan files keep it;
    // one from elsewhere by its full path.
    const std::filesystem::path datei(*gewaehlt);
    std::error_code fehler;
    const bool imOrdner =
        std::filesystem::equivalent(datei.parent_path(), std::filesystem::path(pfad), fehler);
    const std::int32_t id = imOrdner ? TextureIdByName(ordner, datei.filename().string(), tx_solid, true, 0)
                                     : TextureIdByName("", *gewaehlt, tx_solid, true, 0);
    if (id <= 0 || id > kMaxTextures || Textur[static_cast<std::size_t>(id)].hoehe <= 0) return false;
    TRaum& room = AktuellerRaum();
    (wand ? room.WandTextur : room.BodenTextur) = id;
    OptionsSave(Option);
    return true;
}

TDachFormFelder DachFormShow(std::int32_t pos) {
    const TDachschraege& slope = AktuellerRaum().Dachschraegen[pos];
    TDachFormFelder felder;
    felder.Edit1 = MeterText(slope.kneeHeight);
    felder.Edit2 = MeterText(slope.slopeLength);
    if (pos >= 3) {
        felder.bild = 1;
        felder.label1Left = 51;
        felder.label1Rechts = false;
        felder.edit1Left = 155;
        felder.label6Left = 202;
    }
    return felder;
}

bool DachFormClose(std::int32_t pos, TDachFormFelder& felder) {
    TDachschraege& slope = AktuellerRaum().Dachschraegen[pos];
    TFeldwert knie = Feldwert(felder.Edit1, slope.kneeHeight);
    // The limit a refused OK set into the field of a knee beyond it is the dialog's, not typed.
    if (!ImRahmen(slope.kneeHeight) &&
        felder.Edit1 == MeterText(slope.kneeHeight < 0 ? -kRaumMassGrenze : kRaumMassGrenze))
        knie.getippt = false;
    const std::int32_t laenge = Feldwert(felder.Edit2, slope.slopeLength).mm;
    // The knee height is the wall's height, the slope length a line across the floor plan. A knee typed
    // below 0 would bring the ceiling down through the floor: its field shows again what it held. One an
    // older plan brought and the dialog only showed stays.
    const bool knieUnterBoden = knie.getippt && knie.mm < 0;
    if (knieUnterBoden) felder.Edit1 = MeterText(slope.kneeHeight);
    const bool knieImRahmen = !knieUnterBoden && RaumMassPruefen(knie.mm, felder.Edit1);
    const bool laengeImRahmen = RaumMassPruefen(laenge, felder.Edit2);
    if (!knieImRahmen || !laengeImRahmen) {
        RaumMassUngueltig();
        return false;
    }
    slope.kneeHeight = knie.mm;
    slope.slopeLength = laenge;
    return true;
}

}  // namespace kv
