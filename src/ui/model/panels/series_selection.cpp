// The series box, the delivery-form filter, the routing of a series to its panel, and the refusal.
#include "ui/model/panels/series_selection.h"

#include "base/code_set.h"
#include "base/sys.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "platform/desktop/message_box.h"

namespace kv {

// Decides which series the box offers and what a chosen series leads to. BuildSeriesCombo checks
// the fixed display order against the availability and the two delivery-form buttons, and records
// the item of each series in ModellReiheID; SeriesComboStartItem and SeriesOfItem read that array
// in opposite directions. Button_VorAuswahlClick keeps at least one of the two buttons down.
// Panel, menu and list update come from constant tables searched by series, with a default result
// for a series that no row names.
std::uint8_t AktModellReihe = 0;

namespace {

// A place for a single series, with first and last equal. Places that share one item are written
// out as a range, such as {10, 12}.
constexpr TSeriesListPlace S(std::uint8_t s) {
    return {s, s};
}
// Ulmora (77) follows the older Ulmora line (64): the catalogue offers it, and an offered series the box
// left out could never be planned from the gallery.
constexpr TSeriesListPlace kDisplayOrder[] = {
    S(70),    S(64), S(77), S(47), S(48),    S(49), S(50), S(51), S(52), S(53), S(62), S(13),
    S(14),    S(15), S(16), S(18), S(59),    S(7),  S(54), S(61), S(57), S(19), S(60), S(20),
    S(6),     S(4),  S(8),  S(9),  {10, 12}, S(1),  S(2),  S(3),  S(5),  S(76), S(74), S(75),
    {21, 23}, S(68), S(63), S(24), S(25),    S(26), S(27), S(28), S(29), S(30), S(66), S(67),
    S(65),    S(71), S(73), S(72), S(56),    S(38), S(39), S(69), S(40), S(41), S(42), S(43),
    S(44),    S(45), S(55), S(31), S(32),    S(33), S(34), S(35), S(36), S(37), S(46),
};

struct RouteRow {
    CodeSet series;
    TSeriesRoute route;
};
// No series stands in two rows, so the order of the rows does not affect the result. Series 10 to
// 12 and 46 have a place in the display order but no row here, so SeriesRoute returns the default
// route for them.
constexpr RouteRow kRoutes[] = {
    {{{1, 3}}, {TArticleMenu::Tesk3, TPanelLayout::Tesk3WithHandles, TSeriesPanel::Tesk3, true, false, true}},
    {{{47, 53}, 62, 64, 70},
     {TArticleMenu::Tesk3, TPanelLayout::Tesk3WithHandles, TSeriesPanel::Tesk3, false, false, true}},
    {{7}, {TArticleMenu::Tesk3, TPanelLayout::Tesk3Plain, TSeriesPanel::Tesk3, false, false, false}},
    // The Tesk3-style cabinets of Zenta3 and Wennsby, reached from the Palvo panel only.
    {{17, 58},
     {TArticleMenu::Tesk3, TPanelLayout::Tesk3WithHandles, TSeriesPanel::Tesk3, false, false, false}},
    {{{13, 15}, 20, 59},
     {TArticleMenu::Tesk3, TPanelLayout::Tesk3WithCornice, TSeriesPanel::Tesk3, false, true, true}},
    {{4}, {TArticleMenu::Olvena, TPanelLayout::Tolva2Panel, TSeriesPanel::Tolva2}},
    {{6, 19, 54, 60, {31, 37}, 61, {66, 67}, {73, 76}},
     {TArticleMenu::Tolva2, TPanelLayout::Tolva2Panel, TSeriesPanel::Tolva2}},
    {{5, 16, 18, 55, 57}, {TArticleMenu::Palvo, TPanelLayout::None, TSeriesPanel::Palvo}},
    {{65, {71, 72}}, {TArticleMenu::Ambrix, TPanelLayout::None, TSeriesPanel::Ambrix}},
    {{{8, 9}, {21, 30}, {38, 45}, 56, 63, {68, 69}, 77},
     {TArticleMenu::Quenta, TPanelLayout::None, TSeriesPanel::Quenta}},
};

struct UpdateListRow {
    CodeSet series;
    TUpdateListAction action;
};
// Grouped differently from kRoutes: 17 and 58 share the row of the other Tesk3 series, and 29, 30,
// 63, 68 and 77 are split from the remaining Quenta series. The Palvo series 5, 16, 18, 55 and 57
// have no row and yield Nothing.
constexpr UpdateListRow kUpdateList[] = {
    {{{1, 3}, {13, 15}, 17, 20, {47, 53}, {58, 59}, 62, 64, 70}, TUpdateListAction::Tesk3DepthAndCornice},
    {{4, 6, 19, 54, 60, {31, 37}, 61, {66, 67}, {73, 76}}, TUpdateListAction::Tolva2Last},
    {{7}, TUpdateListAction::Tesk3DoorType},
    {{{8, 12}, {21, 28}, {38, 45}, 56, 69}, TUpdateListAction::QuentaLast},
    {{{29, 30}, 63, 68, 77}, TUpdateListAction::QuentaPassepartout},
    {{65, {71, 72}}, TUpdateListAction::AmbrixLast},
};

bool Selectable(const TSeriesAvailability& avail, std::uint8_t series, bool montiert, bool zerlegt) {
    return IsSeriesSelectable(avail, static_cast<TModellReihe>(series), montiert, zerlegt);
}

struct Logo {
    std::uint8_t series;
    std::string_view name;
};
constexpr Logo kLogos[] = {
    {29, "Fennor"},      {30, "FENNOREXTRA"}, {34, "TELVA_NEU"}, {37, "DONSAEXTRA"},  {46, "WERBEMITTEL"},
    {63, "OLVAST"},      {64, "ULMORA"},      {66, "SARVEL"},    {67, "SARVEL_BEDS"}, {68, "KOLPIN"},
    {69, "SKARNOEXTRA"}, {70, "TESK_5"},      {71, "AMBRIX"},    {74, "VIRLO"},       {75, "VIRLO_DEL"},
    {76, "BARSKO"},      {77, "ULMORA"},
};

}  // namespace

// Returns an empty view for a series without an entry. Names may repeat: 64 and 77 share one.
std::string_view SeriesLogoName(std::uint8_t series) {
    for (const Logo& logo : kLogos)
        if (logo.series == series) return logo.name;
    return {};
}

std::span<const TSeriesListPlace> SeriesDisplayOrder() {
    return kDisplayOrder;
}

TSeriesCombo BuildSeriesCombo(const TSeriesAvailability& avail, bool montiertDown, bool zerlegtDown) {
    TSeriesCombo combo;
    for (const TSeriesListPlace& place : kDisplayOrder) {
        bool listed = false;
        // One selectable member is enough to list the whole place. If only series 11 is
        // selectable, the place {10, 12} still appears.
        for (int s = place.first; s <= place.last; ++s)
            listed = listed || Selectable(avail, static_cast<std::uint8_t>(s), montiertDown, zerlegtDown);
        if (!listed) continue;
        // Read before the push, so it is the index that the new item is about to get.
        const auto item = static_cast<std::int32_t>(combo.items.size());
        combo.items.push_back(place.first);
        // Maps every member to the item, including those that are not selectable themselves, so
        // that each of them finds its entry in the box.
        for (int s = place.first; s <= place.last; ++s)
            combo.ModellReiheID[static_cast<std::size_t>(s)] = item;
    }
    return combo;
}

// Returns -1 only for an empty box. A series beyond the array or without an item falls back to the
// first item.
std::int32_t SeriesComboStartItem(const TSeriesCombo& combo, std::uint8_t series) {
    if (combo.items.empty()) return -1;
    const std::int32_t item = series < combo.ModellReiheID.size() ? combo.ModellReiheID[series] : -1;
    return item >= 0 ? item : 0;
}

// Searches upwards, so a shared item yields its lowest series: the item of 10 to 12 gives 10. The
// result is 0 when there is no such item, also for the -1 of an empty box.
std::uint8_t SeriesOfItem(const TSeriesCombo& combo, std::int32_t item) {
    if (item < 0) return 0;
    for (std::size_t s = 0; s < combo.ModellReiheID.size(); ++s)
        if (combo.ModellReiheID[s] == item) return static_cast<std::uint8_t>(s);
    return 0;
}

TVorAuswahl Button_VorAuswahlClick(const TSeriesAvailability& avail, TVorAuswahl buttons, std::uint8_t tag) {
    // With both buttons up, the one named by the tag goes down again; any tag other than
    // kDeliveryZerlegt counts as montiert.
    if (!buttons.montiert && !buttons.zerlegt)
        (tag == kDeliveryZerlegt ? buttons.zerlegt : buttons.montiert) = true;
    if (buttons.montiert && NoSeriesWithDeliveryForm(avail, kDeliveryMontiert)) buttons.montiert = false;
    if (buttons.zerlegt && NoSeriesWithDeliveryForm(avail, kDeliveryZerlegt)) buttons.zerlegt = false;
    if (buttons.montiert || buttons.zerlegt) return buttons;
    // Reached when the wanted forms have no series. If only zerlegt has some and montiert was
    // down, montiert was cleared above and the result is zerlegt alone.
    if (!NoSeriesWithDeliveryForm(avail, kDeliveryMontiert)) return {true, false};
    if (!NoSeriesWithDeliveryForm(avail, kDeliveryZerlegt)) return {false, true};
    // A catalogue without any series is no reason to end the program with the plan on screen.
    SysLog(Sys, "TMainwin.Button_VorAuswahlClick: keine Serie mit Lieferform");
    return {true, true};
}

TSeriesRoute SeriesRoute(std::uint8_t series) {
    for (const RouteRow& row : kRoutes)
        if (row.series.Contains(series)) return row.route;
    return {};
}

TUpdateListAction UpdateListAction(std::uint8_t series) {
    for (const UpdateListRow& row : kUpdateList)
        if (row.series.Contains(series)) return row.action;
    return TUpdateListAction::Nothing;
}

std::string SeriesRefusedMessage() {
    return CodeText(kSerienPanelTexte, 10);
}

// The handler's text goes to the log only; the user sees the general refusal from the text table.
void SeriesRefuse(std::string_view handlerText) {
    SysLog(Sys, handlerText);
    platform::ShowMessage("", SeriesRefusedMessage(), platform::MsgButtons::Ok);
}

}  // namespace kv
