// The picker state: the remembered choices of every series panel, so that a panel shows the same
// choices again when the user returns to it.
#pragma once

#include <array>
#include <cstdint>

#include "base/checked.h"

namespace kv {

// Every field holds a catalogue code (bytes unsigned) or a size in cm. A choice that resolved to no
// code is held as the field's no-code value (StoreCode): 255, 65535 or -1, which no row has.
struct TKatPickerState {
    struct TQuenta {  // the Quenta and Ambrix panels
        std::uint8_t Artikel = 0;
        std::uint8_t Farbe2 = 0;
        std::uint8_t Farbe1 = 0;
        std::uint16_t Front = 0;
        std::int32_t Hoehe = 0;   // cm
        std::int32_t Tiefe = 0;   // cm
        std::int32_t Breite = 0;  // cm
        std::uint8_t Griff = 0;   // handle option
    } Quenta;
    struct TTesk3 {
        std::uint8_t Artikel = 0;
        std::uint8_t Farbe1 = 0;
        std::uint8_t Farbe2 = 0;
        std::uint16_t Front = 0;        // every series but 3
        std::uint16_t FrontSerie3 = 0;  // series 3
        std::uint8_t HoeheCode = 0;
        std::uint8_t TiefeCode = 0;          // current depth code
        std::uint8_t TiefeCodeGewaehlt = 0;  // the depth code the user chose
        std::uint8_t TuerenArt = 0;
        std::uint8_t Griff = 0;
        std::array<std::uint8_t, 14> HoehenCodes{};  // the height code shown by each height item
    } Tesk3;
    struct TOlvena {
        std::uint8_t Art = 0;
        std::uint8_t Farbe1 = 0;
        std::uint8_t Farbe2 = 0;
        std::uint16_t Front = 0;
        std::uint8_t Sockel = 0;
        std::uint8_t TiefeCode = 0;
        std::uint8_t Griff = 0;
    } Olvena;
    struct TTolva2 {
        std::uint8_t Art = 0;          // Tolva2 kind (series 6, 19, 54, 60)
        std::uint8_t DataArtikel = 0;  // general-table type (the panel's other series)
        std::uint8_t Farbe1 = 0;
        std::uint8_t Farbe2 = 0;
        std::uint16_t Front = 0;
        std::uint8_t Sockel = 0;      // Tolva2 plinth kind
        std::uint8_t DataSockel = 0;  // general plinth option
        std::uint8_t TiefeCode = 0;   // Tolva2 depth code
        std::int32_t DataTiefe = 0;   // general depth, cm
        std::uint8_t Griff = 0;
    } Tolva2;
    struct TPalvo {
        std::uint8_t Artikel = 0;
        std::uint8_t Farbe1 = 0;
        std::uint8_t Farbe2 = 0;
        std::int32_t Hoehe = 0;  // cm
        std::uint8_t Sockel = 0;
    } Palvo;
    struct TFennor {
        std::int32_t Hoehe = 0;   // cm
        std::int32_t Breite = 0;  // cm
        std::uint8_t Korpus = 0;  // carcass colour
        std::uint8_t Front1 = 0;
        std::uint8_t Front2 = 0;
        std::uint8_t Griff = 0;
        // For front colour lists 1 and 2: the item showing each colour code, -1 when not listed.
        CheckedArray<std::int32_t, 0, 64> Liste1{};
        CheckedArray<std::int32_t, 0, 64> Liste2{};
    } Fennor;
};

// The one picker state of the main window.
extern TKatPickerState KatPickerState;

// After the catalogue load and on every showing of the main window: zeroes the choices, sets the
// chosen Tesk3 depth code to 6 and both Fennor front colours to 255 (none chosen); leaves the height
// map and the two Fennor colour tables alone (their lists rewrite them).
void KatPickerStateReset(TKatPickerState& state);

// The Fennor front colour of no choice.
inline constexpr std::uint8_t kFennorKeineFront = 255;

}  // namespace kv
