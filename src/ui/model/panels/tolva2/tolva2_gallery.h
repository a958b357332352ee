// The rules of the Tolva2 panel (PanelTolva2) as data and plain functions, for its three groups of series:
// Olvena (4, its own table), the Tolva2 family (6, 19, 54, 60, the Tolva2 table) and the Tolva2-like
// series (31-37, 61, 66, 67, 73-76, the general table). The default article of each group, the controls a
// kind shows, the galleries with their rules against the first marked element, and the candidates' texts.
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

enum class TTolva2Gruppe : std::uint8_t { Olvena, Tolva2, Data };
TTolva2Gruppe Tolva2GruppeOf(std::uint8_t series);

// The article Tolva2MenuChange takes without a menu item: the first of the group's default codes that the
// catalogue offers. Olvena and the Tolva2 family: nullopt when none is offered (the series is refused);
// the Tolva2-like series fall back to kind 1 even when it is not offered.
std::optional<std::uint8_t> Tolva2DefaultArticle(std::uint8_t series);
inline constexpr std::string_view kTolva2DefaultStopText =
    "TMainwin.Tolva2MenuChange: Reihe hat nicht Defaultartikel!";

// The article's caption: the Olvena code name, the Tolva2 code name or the kind name.
std::string Tolva2ArticleCaption(std::uint8_t series, std::uint8_t kind);

// The plinth ("Sockelfuss"), depth ("Länge") and handle ("Griffe") boxes, each with its label.
struct TTolva2Controls {
    bool sockel = true, laenge = true, griffe = true;
    friend bool operator==(const TTolva2Controls&, const TTolva2Controls&) = default;
};
// The boxes shown after choosing a kind of the series. The series 34, 37, 66, 67 and 74-76 switch them by
// kind (72, 83, 125, 114) and keep them for the other kinds; the series 31-33, 35, 36, 61, 73 always show
// the depth. A series of another layout shows all three: boxes hidden for one series never stay hidden
// for the next.
TTolva2Controls Tolva2ControlsFor(std::uint8_t series, std::uint8_t kind, TTolva2Controls current);
// The Left of the handle box and its label: 680 for the series whose layout puts them there (34, 37, 66,
// 67, 74-76) while their depth box at 675 is hidden, which it is for the kinds that show the handles;
// when a kind keeps the depth box shown with the handles, they stay at the form's 737, beside it.
int Tolva2HandlesLeft(std::uint8_t series, const TTolva2Controls& controls);

// ---- Galleries ---------------------------------------------------------------------------------------

// The Tolva2 family: the rows of the key (walked from Tolva2FindArtikelPos while equal in its eight
// fields); a headboard (kind 8 or 9) beside a marked Tolva2 bed (kind 1..4) only in the bed's width.
std::vector<TGalerieKandidat> Tolva2GalleryCandidates(const TTolva2DataEntry& key, const TMarkedView& marked);
// The Tolva2-like series: the rows of the key that pass the carcass and plinth-drawer model rules against
// the marked row; for kinds 83 and 125 a second walk with both colours 0 follows.
std::vector<TGalerieKandidat> Tolva2LikeGalleryWalk(const TDataElementArrayEntry& key,
                                                    const TMarkedView& marked);
// Olvena (CB_OlvenaKat_7Change): every row of the key.
std::vector<TGalerieKandidat> OlvenaGalleryCandidates(const TOlvenaDataEntry& key);

// Whether a row of the Tolva2-like key passes against the marked row (all zero for nothing marked of
// these series).
bool Tolva2LikeRowPasses(const TDataElementArrayEntry& row, const TDataElementArrayEntry& markedRow);
// The marked bed frame's model codes (+73) that a carcass of a sub-kind fits (empty: every model), and
// the one model code a series-67 plinth-drawer row of a model code fits (nullopt: every model).
std::vector<std::int32_t> Tolva2KorpusModelle(std::uint8_t subKind);
std::optional<std::int32_t> Tolva2SockelschubModell(std::int32_t modelCode);

std::array<std::string, 3> Tolva2GalleryTexts(const TTolva2DataEntry& row);
std::array<std::string, 3> Tolva2LikeGalleryTexts(const TDataElementArrayEntry& row);
std::array<std::string, 3> OlvenaGalleryTexts(const TOlvenaDataEntry& row);

// ---- The first marked element as these rules read it ---------------------------------------------------

// Fills the Tolva2 row of a view from the plan's first marked element (only for the Tolva2 family).
void FillTolva2MarkedView(TMarkedView& view);
// A view of one marked Tolva2 row (tests, tools).
TMarkedView MarkedViewOfTolva2Row(std::int32_t tolva2Row);

}  // namespace kv
