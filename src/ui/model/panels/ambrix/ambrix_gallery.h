// The rules of the Ambrix panel (PanelAmbrix) as data and plain functions: the default kind of a series,
// the lists a kind shows, and the gallery of the series 65, 71 and 72 with its per-kind table (keys,
// walks, tests against the marked carcass, texts), the carcass sub-kind rule, the two handle walks and the
// handle strips at the height and colour of the carcass that carries the sliding doors.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/marked_view.h"

namespace kv {

// The kind AmbrixMenuChange takes without a menu item: 68, else 8, else 114; nullopt when the catalogue
// offers none (the series is refused).
std::optional<std::uint8_t> AmbrixDefaultKind(std::uint8_t series);
inline constexpr std::string_view kAmbrixDefaultStopText =
    "TMainwin.AmbrixMenuChange: AmbrixReihe hat nicht Defaultartikel!";

// The lists a kind shows: the fronts (doors 8-10, at the colour list's place), colour and height
// (carcasses 68, consoles 114), or none.
enum class TAmbrixListen : std::uint8_t { Keine, Front, FarbeHoehe };
TAmbrixListen AmbrixListenFor(std::uint8_t kind);

// The handle strip kind: choosing it cuts the selection to its first element.
inline constexpr std::uint8_t kAmbrixGriffleiste = 118;

// What CB_Ambrix_LastChange searches with.
struct TAmbrixSchluessel {
    std::uint8_t series = 0;
    std::uint8_t kind = 0;
    TDataElementArrayEntry hoehe{};  // series, kind, carcass colour, height (KatAmbrixSchluesselHoehe)
    TDataElementArrayEntry front{};  // series, kind, front (KatAmbrixSchluesselFront)
};

// The carcass sub-kind a gallery of carcasses (65, 71) or consoles (72) offers beside the marked carcass,
// and whether the model-267 rows are left out.
struct TAmbrixUnterart {
    std::uint8_t V = 2;
    bool ohne267 = false;
    friend bool operator==(const TAmbrixUnterart&, const TAmbrixUnterart&) = default;
};
// markedKorpus: the first marked element's article when it is of the series, else all zero.
TAmbrixUnterart AmbrixUnterart(std::uint8_t series, std::uint8_t kind,
                               const TDataElementArrayEntry& markedKorpus);
// A model-267 row exactly when those are not left out, whatever its sub-kind; any other row of sub-kind V.
bool AmbrixUnterartPasst(const TDataElementArrayEntry& row, TAmbrixUnterart u);

// The gallery of the key for the marked elements (cut to one already for the handle strips).
std::vector<TGalerieKandidat> AmbrixGalleryCandidates(const TAmbrixSchluessel& key,
                                                      const TMarkedView& marked);

// ---- The first marked element as these rules read it ---------------------------------------------------

// Fills the carcass that carries the first marked Ambrix element's sliding doors (GetAmbrixKorpusInfo).
void FillAmbrixMarkedView(TMarkedView& view);
// A view of one marked general row and, when korpusRow is not 0, the carrying carcass's row (tests, tools).
TMarkedView MarkedViewOfAmbrixRow(std::int32_t generalRow, std::int32_t korpusRow);

}  // namespace kv
