// cattool panel: a series panel's menus and cascade on the loaded catalogue, list by list.
#include "panel_command.h"

#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "catalogue/catalogue_rows.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/catalogue_search.h"
#include "cattool_shared.h"
#include "ui/model/panels/ambrix/ambrix_cascade.h"
#include "ui/model/panels/ambrix/ambrix_gallery.h"
#include "ui/model/panels/palvo/palvo_cascade.h"
#include "ui/model/panels/palvo/palvo_panel.h"
#include "ui/model/panels/pickers/colour_menus.h"
#include "ui/model/panels/pickers/colour_resolvers.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/pickers/type_menus.h"
#include "ui/model/panels/quenta/quenta_cascade.h"
#include "ui/model/panels/quenta/quenta_rules.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/panels/spezial/fennor_cascade.h"
#include "ui/model/panels/spezial/spezial_panel.h"
#include "ui/model/panels/tesk3/tesk3_cascade.h"
#include "ui/model/panels/tesk3/tesk3_panel.h"
#include "ui/model/panels/tolva2/olvena_cascade.h"
#include "ui/model/panels/tolva2/tolva2_cascade.h"
#include "ui/model/panels/tolva2/tolva2_gallery.h"

namespace {

using kv::cattool::kFailed;
using kv::cattool::kOk;
using kv::cattool::kUsage;

// Selects the branch in PanelName, FillTypeMenu, Colours and the final switch of PanelCommand. A
// new value needs a case in each, and also in the second switch of Colours, where the default
// reads the Quenta pair.
enum class Panel { Tesk3, Olvena, Tolva2, Palvo, Quenta, Ambrix };

// The panel the main window shows for a series, from the planner's own routing (Olvena's menu on the
// Tolva2 panel counts as a panel of its own here); none for a series routed to no panel (the Fennor
// cabinets' panel is reached through the Quenta cascade, never routed to).
std::optional<Panel> PanelOf(int series) {
    // The cast keeps the value only for series up to 255; PanelCommand lets in 0 to 78.
    const kv::TSeriesRoute route = kv::SeriesRoute(static_cast<std::uint8_t>(series));
    switch (route.panel) {
        case kv::TSeriesPanel::Tesk3:
            return Panel::Tesk3;
        case kv::TSeriesPanel::Tolva2:
            return route.menu == kv::TArticleMenu::Olvena ? Panel::Olvena : Panel::Tolva2;
        case kv::TSeriesPanel::Palvo:
            return Panel::Palvo;
        case kv::TSeriesPanel::Quenta:
            return Panel::Quenta;
        case kv::TSeriesPanel::Ambrix:
            return Panel::Ambrix;
        case kv::TSeriesPanel::None:
        case kv::TSeriesPanel::Spezial:
            break;
    }
    return std::nullopt;
}

// The Palvo family lies outside the catalogue's current range; its panel is shown for the rows it holds.
bool PalvoRowsHeld(int series) {
    // An empty optional compares unequal to a panel, so a series without a route also leaves here.
    // The rows are read from the loaded catalogue, so the answer means something only after
    // LoadCatalogueFile.
    if (PanelOf(series) != Panel::Palvo) return false;
    for (const kv::TDataElementArrayEntry& row : kv::DataElementArray.Rows())
        if (row.Modellreihe() == series) return true;
    return false;
}

const char* PanelName(Panel panel) {
    switch (panel) {
        case Panel::Tesk3:
            return "Tesk3";
        case Panel::Olvena:
            return "Olvena";
        case Panel::Tolva2:
            return "Tolva2";
        case Panel::Palvo:
            return "Palvo";
        case Panel::Ambrix:
            return "Ambrix";
        case Panel::Quenta:
            break;
    }
    return "Quenta";
}

// The choices of the command line: name=value.
struct Choices {
    // Keyed by the names that Show and the kind search look up; colour1, carcass, front1 and
    // front2 land here too. A missing key leaves a list's own selection in place, and a name given
    // twice keeps the last number.
    std::map<std::string, int> values;        // kind, front, height, depth, door, handle, plinth, width
    std::optional<kv::TColourChoice> colour;  // colour=F/C: second (front) / first (carcass) colour
};

bool ParseChoices(const std::vector<std::string>& args, Choices& choices) {
    static const char* const kNames[] = {"kind",   "front", "height",  "depth",   "door",   "handle",
                                         "plinth", "width", "colour1", "carcass", "front1", "front2"};
    // The file is at index 1 and the series at index 2, so choices start at 3. That holds only
    // once TakeOptions has removed the options. A false return can leave choices half filled, and
    // the caller then drops it.
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::size_t eq = args[i].find('=');
        if (eq == std::string::npos) return false;
        const std::string name = args[i].substr(0, eq), value = args[i].substr(eq + 1);
        if (name == "colour") {
            const std::size_t slash = value.find('/');
            if (slash == std::string::npos) return false;
            // The limit of 64 makes the casts to a byte below lossless. The order is turned round
            // on the way: colour=3/5 gives second 3 and first 5, which are stored as the pair {5,
            // 3}.
            const int second = kv::cattool::WholeNumber(value.substr(0, slash), 0, 64);
            const int first = kv::cattool::WholeNumber(value.substr(slash + 1), 0, 64);
            if (second < 0 || first < 0) return false;
            choices.colour =
                kv::TColourChoice{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
            continue;
        }
        // The name is checked against the names of all panels together, not those of the panel
        // shown. So plinth=2 passes on the Tesk3 panel and has no effect there, because no Show
        // call in that cascade asks for plinth. A list printed under a new name must have that
        // name in kNames, or its choice is refused here.
        bool known = false;
        for (const char* n : kNames) known = known || name == n;
        const int number = kv::cattool::WholeNumber(value, 0, 65535);
        if (!known || number < 0) return false;
        choices.values[name] = number;
    }
    return true;
}

void PrintMenu(const std::vector<kv::MenuItem>& items, const std::string& indent) {
    // Submenus are printed by recursion, two spaces deeper per level, and an item without children
    // ends it. The Tag appears only on clickable items, the ones that can be chosen.
    for (const kv::MenuItem& item : items) {
        std::cout << indent << item.caption;
        if (item.clickable) std::cout << "  Tag " << item.Tag;
        std::cout << '\n';
        PrintMenu(item.items, indent + "  ");
    }
}

// Shows a list (the selected item marked) and applies the choice of its name; false when the chosen
// code is not listed (the message is out).
bool Show(const char* name, kv::ChoiceList& list, const Choices& choices) {
    // The choice is matched by code, not by position: with codes 4, 7 and 9 in the list, front=7
    // selects index 1. Without a choice the selection the list was filled with stays.
    const auto chosen = choices.values.find(name);
    if (chosen != choices.values.end()) {
        const int index = list.IndexOf(chosen->second);
        if (index < 0) {
            std::cerr << "cattool: " << name << " " << chosen->second << " is not offered\n";
            return false;
        }
        // The selection must change before the list is printed, so that the star marks the right
        // line, and before the caller reads SelectedIndex or SelectedCode to fill the next list.
        list.Select(index);
    }
    std::cout << name << " list:" << (list.Count() == 0 ? " (empty)" : "") << '\n';
    for (int i = 0; i < list.Count(); ++i)
        std::cout << (i == list.SelectedIndex() ? "  * " : "    ") << list.Item(i).code << ' '
                  << list.Item(i).caption << '\n';
    return true;
}

void PrintKey(std::initializer_list<std::pair<const char*, std::int32_t>> fields, const char* route = "") {
    std::cout << "key record" << route << ":";
    for (const auto& [name, value] : fields) std::cout << ' ' << name << '=' << value;
    std::cout << '\n';
}

// Declared ahead of its definition because the Tesk3, Tolva2 and Palvo cascades above that
// definition call it.
void PrintGallery(const std::vector<kv::TGalerieKandidat>& kandidaten, bool tesk3);

// A gallery of the Olvena or Tolva2 table: row, article number and the three lines of each candidate.
template <typename Table>
void PrintTableGallery(const std::vector<kv::TGalerieKandidat>& kandidaten, const Table& table) {
    // The index of a candidate is a row number in the table it was found in. The caller must pass
    // that same table, or the article numbers printed belong to other rows.
    std::cout << "gallery:" << (kandidaten.empty() ? " (empty)" : "") << '\n';
    for (const kv::TGalerieKandidat& k : kandidaten)
        std::cout << "  " << k.index << ' ' << table[k.index].Artikelnummer() << " | " << k.line1 << " | "
                  << k.line2 << " | " << k.line3 << '\n';
}

// The rest of each panel's cascade after the type and colours; false when a choice is not offered.
bool Tesk3Cascade(kv::TKatPickerState& s, std::uint8_t series, const Choices& c,
                  const kv::TMarkedView& marked, std::uint8_t insertion) {
    // The lists form a chain: each fill takes the selected index of the list before it. Show has
    // to run between two fills, since it applies the command line's choice; filling all lists
    // first would build the later ones from the default selections.
    kv::ChoiceList fronts, heights, depths, doors, handles;
    kv::FillTesk3FrontList(s, series, fronts);
    if (!Show("front", fronts, c)) return false;
    kv::FillTesk3HeightList(s, series, heights, fronts.SelectedIndex());
    if (!Show("height", heights, c)) return false;
    kv::FillTesk3DepthList(s, series, depths, heights.SelectedIndex());
    if (!Show("depth", depths, c)) return false;
    // Runs after Show so that a depth= choice is the one handed on, and before the door list is
    // filled from the same state.
    kv::RememberTesk3Depth(s, series, depths.SelectedIndex());
    kv::FillTesk3DoorTypeList(s, series, doors, depths.SelectedIndex());
    if (!Show("door", doors, c)) return false;
    kv::FillTesk3HandleList(s, series, handles, doors.SelectedIndex());
    if (!Show("handle", handles, c)) return false;
    kv::TTesk3DataEntry key;
    // The record is built from the picker state and the handle index, so it comes after the last
    // list. The same record is printed and then used for the gallery search, so the output shows
    // what was searched for.
    kv::MakeTesk3KeyRecord(s, series, handles.SelectedIndex(), key);
    PrintKey({{"series", key.Modellreihe()},
              {"type", key.Artikelname()},
              {"colour1", key.Aussenfarbe()},
              {"colour2", key.Farbe()},
              {"front", key.Front()},
              {"heightcode", key.HoeheCode()},
              {"depthcode", key.TiefeCode()},
              {"door", key.TuerenArt()},
              {"handle", key.Griff()}});
    // The flag true makes PrintGallery read article numbers from the Tesk3 table, where these
    // candidates' rows lie. This is the one cascade that receives the insertion side; elsewhere
    // --before changes only the printed line about the marked article.
    PrintGallery(kv::Tesk3GalleryCandidates(key, marked, insertion), true);
    return true;
}

bool OlvenaCascade(kv::TKatPickerState& s, std::uint8_t series, const Choices& c) {
    // The same chain as for Tesk3, with a plinth in place of the height and no door list. The
    // marked article is not passed in, so --marked has no influence on these lists or this
    // gallery.
    kv::ChoiceList fronts, plinths, depths, handles;
    kv::FillOlvenaFrontList(s, series, fronts);
    if (!Show("front", fronts, c)) return false;
    kv::FillOlvenaPlinthList(s, series, plinths, fronts.SelectedIndex());
    if (!Show("plinth", plinths, c)) return false;
    kv::FillOlvenaDepthList(s, series, depths, plinths.SelectedIndex());
    if (!Show("depth", depths, c)) return false;
    kv::FillOlvenaHandleList(s, series, handles, depths.SelectedIndex());
    if (!Show("handle", handles, c)) return false;
    kv::TOlvenaDataEntry key;
    kv::MakeOlvenaKeyRecord(s, series, handles.SelectedIndex(), key);
    // The article kind is labelled "kind" here and in the Tolva2 record, but "type" in the Tesk3
    // and general records; the accessor behind it is Artikelname in each case.
    PrintKey({{"kind", key.Artikelname()},
              {"colour1", key.Aussenfarbe()},
              {"colour2", key.Farbe()},
              {"front", key.Front()},
              {"plinth", key.Sockel()},
              {"depthcode", key.TiefeCode()},
              {"handle", key.Griff()}});
    PrintTableGallery(kv::OlvenaGalleryCandidates(key), kv::OlvenaDataArray);
    return true;
}

void PrintGeneralKey(const kv::TDataElementArrayEntry& key, const char* route = "") {
    // Serves the cascades whose key is a row of the general table. It prints HoeheN and TiefeN,
    // whereas the Tesk3 record prints HoeheCode and TiefeCode. The route text tells records apart
    // where a cascade has more than one kind, as Quenta and Ambrix do.
    PrintKey({{"series", key.Modellreihe()},
              {"type", key.Artikelname()},
              {"colour1", key.Aussenfarbe()},
              {"colour2", key.Farbe()},
              {"front", key.Front()},
              {"plinth", key.Sockel()},
              {"height", key.HoeheN()},
              {"depth", key.TiefeN()},
              {"width", key.BreiteN()},
              {"handle", key.Griff()}},
             route);
}

bool Tolva2Cascade(kv::TKatPickerState& s, std::uint8_t series, const Choices& c,
                   const kv::TMarkedView& marked) {
    kv::ChoiceList fronts, plinths, depths, handles;
    kv::FillTolva2PanelFrontList(s, series, fronts);
    if (!Show("front", fronts, c)) return false;
    kv::FillTolva2PanelPlinthList(s, series, plinths, fronts.SelectedIndex());
    if (!Show("plinth", plinths, c)) return false;
    kv::FillTolva2PanelDepthList(s, series, depths, plinths.SelectedIndex());
    if (!Show("depth", depths, c)) return false;
    // The panel serves two sorts of series. Those of the Tolva2 table get that table's key and
    // gallery, the others a key and gallery of the general table. The flag also decides how the
    // depth is handed to the handle list.
    const bool tolva2 = kv::IsTolva2TableSeries(series);
    // A Tolva2 table series expects the position of the depth, the others its code. With depth
    // codes 35 and 60 and the second selected, the call gets 1 or 60. Both are integers, so the
    // compiler does not notice if they are swapped.
    kv::FillTolva2PanelHandleList(s, series, handles,
                                  tolva2 ? depths.SelectedIndex() : depths.SelectedCode());
    if (!Show("handle", handles, c)) return false;
    if (tolva2) {
        kv::TTolva2DataEntry key;
        kv::MakeTolva2KeyRecord(s, series, handles.SelectedIndex(), key);
        PrintKey({{"series", key.Modellreihe()},
                  {"kind", key.Artikelname()},
                  {"colour1", key.Aussenfarbe()},
                  {"colour2", key.Farbe()},
                  {"front", key.Front()},
                  {"plinth", key.Sockel()},
                  {"depthcode", key.TiefeCode()},
                  {"handle", key.Griff()}});
        PrintTableGallery(kv::Tolva2GalleryCandidates(key, marked), kv::Tolva2DataArray);
    } else {
        kv::TDataElementArrayEntry key;
        kv::MakeTolva2PanelKeyRecord(s, series, handles.SelectedIndex(), key);
        PrintGeneralKey(key);
        // These candidates are rows of the general table, hence the false for PrintGallery.
        PrintGallery(kv::Tolva2LikeGalleryWalk(key, marked), false);
    }
    return true;
}

bool PalvoCascade(kv::TKatPickerState& s, std::uint8_t series, const Choices& c) {
    // Two lists are enough here: height, then plinth. A front, depth or handle given on the
    // command line passes the parser and is not looked at in this cascade.
    kv::ChoiceList heights, plinths;
    kv::FillPalvoHeightList(s, series, heights);
    if (!Show("height", heights, c)) return false;
    kv::FillPalvoPlinthList(s, series, plinths, heights.SelectedIndex());
    if (!Show("plinth", plinths, c)) return false;
    kv::TDataElementArrayEntry key;
    kv::MakePalvoKeyRecord(s, series, plinths.SelectedIndex(), key);
    PrintGeneralKey(key);
    PrintGallery(kv::PalvoGalleryCandidates(key), false);
    return true;
}

// A panel's gallery: row, article number and the three lines of each candidate (rows of the general table
// unless the Tesk3 table is named).
void PrintGallery(const std::vector<kv::TGalerieKandidat>& kandidaten, bool tesk3) {
    std::cout << "gallery:" << (kandidaten.empty() ? " (empty)" : "") << '\n';
    for (const kv::TGalerieKandidat& k : kandidaten)
        std::cout << "  " << k.index << ' '
                  << (tesk3 ? kv::Tesk3DataArray[k.index].Artikelnummer()
                            : kv::DataElementArray[k.index].Artikelnummer())
                  << " | " << k.line1 << " | " << k.line2 << " | " << k.line3 << '\n';
}

bool QuentaCascade(kv::TKatPickerState& s, std::uint8_t series, const Choices& c,
                   const kv::TMarkedView& marked) {
    kv::ChoiceList fronts, heights, depths, widths, handles;
    // PanelCommand puts the kind into the state before the cascade starts; the height preset and
    // the check below depend on it.
    const std::uint8_t kind = s.Quenta.Artikel;
    // A kind with this control goes straight to the gallery, found from the series and the marked
    // article alone. No list is shown and no key record printed, so list choices such as front= go
    // unused.
    if (kv::QuentaControlsFor(series, kind).weiter == kv::TQuentaWeiter::Passepartout) {
        PrintGallery(kv::PassepartoutCandidates(series, marked), false);
        return true;
    }
    kv::FillQuentaFrontList(s, series, fronts);
    if (!Show("front", fronts, c)) return false;
    // A negative result means no preset and is turned into the constant the fill function takes
    // for that. The preset only affects how the list is filled; a height= choice is applied
    // afterwards by Show and takes precedence.
    const std::int32_t preset = kv::QuentaHeightPreset(series, kind, marked);
    kv::FillQuentaHeightList(s, series, heights, fronts.SelectedIndex(),
                             preset < 0 ? kv::kKeineVorzugshoehe : preset);
    if (!Show("height", heights, c)) return false;
    // From here on the fills take the selected code, while the height list took the front's index.
    // Keep the two apart when adding a list.
    kv::FillQuentaDepthList(s, series, depths, heights.SelectedCode());
    if (!Show("depth", depths, c)) return false;
    kv::FillQuentaWidthList(s, series, widths, depths.SelectedCode());
    if (!Show("width", widths, c)) return false;
    // Handles are filled from the depth code, just as the widths are; the selected width is not
    // passed on.
    kv::FillQuentaHandleList(s, series, handles, depths.SelectedCode());
    if (!Show("handle", handles, c)) return false;
    kv::TDataElementArrayEntry key;
    kv::MakeQuentaKeyRecordHandle(s, series, handles.SelectedIndex(), key);
    PrintGeneralKey(key, " (handle)");
    PrintGallery(kv::QuentaGalleryCandidates(series, key, marked), false);
    // The key variable is used again for the second record. The gallery above has to be searched
    // before this call, because it belongs to the record made with the handle.
    kv::MakeQuentaKeyRecordWidth(s, series, widths.SelectedIndex(), key);
    PrintGeneralKey(key, " (width)");
    return true;
}

// The lists of the kind, then the gallery. A marked carcass of the series carries its own sliding doors
// here (the handle strips' carcass); in the planner the chain gives it.
bool AmbrixCascade(kv::TKatPickerState& s, std::uint8_t series, std::uint8_t type, const Choices& c,
                   kv::TMarkedView marked) {
    kv::ChoiceList colours, heights, fronts;
    kv::TAmbrixSchluessel key;
    key.series = series;
    key.kind = type;
    // The type decides which lists exist. The first branch fills key.hoehe, the second key.front,
    // and the last neither, so the gallery search then has only the series and the kind to go by
    // from the lists' side.
    switch (kv::AmbrixListenFor(type)) {
        case kv::TAmbrixListen::FarbeHoehe:
            kv::FillAmbrixColourList(s, series, colours, type);
            if (!Show("colour1", colours, c)) return false;
            kv::FillAmbrixHeightList(s, series, heights, colours.SelectedIndex());
            if (!Show("height", heights, c)) return false;
            kv::MakeAmbrixKeyRecord(s, series, heights.SelectedIndex(), key.hoehe);
            PrintGeneralKey(key.hoehe, " (height)");
            break;
        case kv::TAmbrixListen::Front:
            kv::FillAmbrixFrontList(s, series, fronts, type);
            if (!Show("front", fronts, c)) return false;
            kv::MakeAmbrixFrontKeyRecord(s, series, fronts.SelectedIndex(), key.front);
            PrintGeneralKey(key.front, " (front)");
            break;
        case kv::TAmbrixListen::Keine:
            std::cout << "lists: none\n";
            break;
    }
    // The marked view was passed by value, so setting the carcass changes this copy and not the
    // caller's. Only a present row with kind 68 and a description other than 267 is copied; in
    // other cases the view goes to the gallery as it came.
    if (marked.present && marked.row.Artikelname() == 68 && marked.row.Beschreibung() != 267) {
        marked.korpusPresent = true;
        marked.korpus = marked.row;
    }
    PrintGallery(kv::AmbrixGalleryCandidates(key, marked), false);
    return true;
}

bool FennorCascade(kv::TKatPickerState& s, std::uint8_t series, const Choices& c) {
    kv::ChoiceList heights, widths, carcasses, front1, front2, handles;
    kv::FillFennorHeightList(s, series, heights);
    if (!Show("height", heights, c)) return false;
    // Height and width are kept as codes because the later fills take codes for them. The carcass
    // colour is handed on by its index instead.
    const std::int32_t height = heights.SelectedCode();
    kv::FillFennorWidthList(s, series, widths, height);
    if (!Show("width", widths, c)) return false;
    const std::int32_t width = widths.SelectedCode();
    kv::FillFennorCarcassColourList(s, series, carcasses, height, width);
    if (!Show("carcass", carcasses, c)) return false;
    // Both front lists depend on the carcass index, so the carcass choice must have been applied
    // by then. The number 1 or 2 says which front is meant, and FennorFrontColourAt below must be
    // asked with the same number as the list it resolves.
    kv::FillFennorFrontColourList(s, series, 1, front1, height, width, carcasses.SelectedIndex());
    if (!Show("front1", front1, c)) return false;
    kv::FillFennorFrontColourList(s, series, 2, front2, height, width, carcasses.SelectedIndex());
    if (!Show("front2", front2, c)) return false;
    kv::FillFennorHandleList(s, series, handles, height, width);
    if (!Show("handle", handles, c)) return false;
    // Turns the three list positions into colours and a handle and stores them in the state. The
    // selection line and the gallery search below read the state rather than the lists, so this
    // has to come first.
    kv::SetFennorFrontsAndHandle(s, kv::FennorFrontColourAt(s, 1, front1.SelectedIndex()),
                                 kv::FennorFrontColourAt(s, 2, front2.SelectedIndex()),
                                 kv::NthFennorHandle(s, series, height, width, handles.SelectedIndex()));
    std::cout << "selection: height=" << height << " width=" << width << " carcass=" << int{s.Fennor.Korpus}
              << " front1=" << int{s.Fennor.Front1} << " front2=" << int{s.Fennor.Front2}
              << " handle=" << int{s.Fennor.Griff} << '\n';
    // The values are matched by position: series, height, width, carcass, first front, second
    // front, handle. Keep this order when changing the selection.
    const std::vector<kv::TSpezialKandidat> kandidaten = kv::SpezialGalleryCandidates(kv::SpezialSelection(
        {series, height, width, s.Fennor.Korpus, s.Fennor.Front1, s.Fennor.Front2, s.Fennor.Griff}));
    std::cout << "gallery:" << (kandidaten.empty() ? " (empty)" : "") << '\n';
    for (const kv::TSpezialKandidat& k : kandidaten)
        std::cout << "  " << k.index << ' ' << kv::DataElementArray[k.index].Artikelnummer() << " | "
                  << k.line1 << " | " << k.line2 << " | " << k.line3
                  << " | options: pattern=" << int{k.optionen.Muster}
                  << " front1=" << int{k.optionen.FarbeFront1} << " front2=" << int{k.optionen.FarbeFront2}
                  << '\n';
    return true;
}

// The colour menu of the panel for the type, the chosen or resolved pair and its caption.
bool Colours(Panel panel, kv::TKatPickerState& s, std::uint8_t series, std::uint8_t type, const Choices& c) {
    using Fill = void (*)(kv::TKatPickerState&, std::uint8_t, std::uint8_t, kv::MenuModel&);
    using Chosen =
        std::uint8_t (*)(kv::TKatPickerState&, std::uint8_t, const kv::TColourChoice&, std::string&);
    using Remembered = std::uint8_t (*)(kv::TKatPickerState&, std::uint8_t, std::string&);
    // Each resolver name stands for two overloads, and the type of the pointer picks one: Chosen
    // takes a colour pair, Remembered does without. Each panel that goes on past the switch sets
    // all three pointers.
    Fill fill = nullptr;
    Chosen chosen = nullptr;
    Remembered remembered = nullptr;
    switch (panel) {
        case Panel::Tesk3:
            fill = kv::FillTesk3ColourMenu, chosen = kv::ResolveTesk3Colours,
            remembered = kv::ResolveTesk3Colours;
            break;
        case Panel::Olvena:
            fill = kv::FillOlvenaColourMenu, chosen = kv::ResolveOlvenaColours,
            remembered = kv::ResolveOlvenaColours;
            break;
        case Panel::Tolva2:
            fill = kv::FillTolva2PanelColourMenu, chosen = kv::ResolveTolva2PanelColours,
            remembered = kv::ResolveTolva2PanelColours;
            break;
        case Panel::Palvo:
            fill = kv::FillPalvoColourMenu, chosen = kv::ResolvePalvoColours,
            remembered = kv::ResolvePalvoColours;
            break;
        case Panel::Quenta:
            fill = kv::FillQuentaColourMenu, chosen = kv::ResolveQuentaColours,
            remembered = kv::ResolveQuentaColours;
            break;
        case Panel::Ambrix:
            // Returns before the pointers are called, as they are still null here. A colour=F/C
            // choice is therefore ignored for this panel; its colour is chosen with colour1= in
            // AmbrixCascade.
            std::cout << "colour menu: none (the panel lists its colours)\n";
            return true;
    }
    kv::MenuModel menu;
    fill(s, series, type, menu);
    std::cout << "colour menu:" << (menu.Empty() ? " (empty)" : "") << '\n';
    PrintMenu(menu.Items(), "  ");
    std::string caption;
    if (c.colour) {
        // Points into the local menu, so it may be used only while that menu exists and is not
        // refilled.
        const kv::MenuItem* item = nullptr;
        // Items without a colour pair are skipped, and both halves must match. The loop runs to
        // the end, so if a pair is listed twice the last entry counts, whereas the kind search in
        // PanelCommand takes the first.
        for (const kv::MenuItem* candidate : menu.Clickable())
            if (candidate->colours && candidate->colours->first == c.colour->first &&
                candidate->colours->second == c.colour->second)
                item = candidate;
        if (item == nullptr) {
            std::cerr << "cattool: colour " << int{c.colour->second} << "/" << int{c.colour->first}
                      << " is not offered\n";
            return false;
        }
        // The return value is not used in either branch. The result comes back through the caption
        // and the panel's part of the state, which the switch below reads.
        chosen(s, series, *item->colours, caption);
    } else {
        remembered(s, series, caption);
    }
    // Read after the resolver has run, and kept in the order of the command line: front colour,
    // slash, carcass colour.
    std::pair<int, int> pair;  // second, first
    switch (panel) {
        case Panel::Tesk3:
            pair = {s.Tesk3.Farbe2, s.Tesk3.Farbe1};
            break;
        case Panel::Olvena:
            pair = {s.Olvena.Farbe2, s.Olvena.Farbe1};
            break;
        case Panel::Tolva2:
            pair = {s.Tolva2.Farbe2, s.Tolva2.Farbe1};
            break;
        case Panel::Palvo:
            pair = {s.Palvo.Farbe2, s.Palvo.Farbe1};
            break;
        // Only Quenta gets here, since Ambrix has already returned.
        default:
            pair = {s.Quenta.Farbe2, s.Quenta.Farbe1};
            break;
    }
    std::cout << "colours " << pair.first << "/" << pair.second << ": " << caption << '\n';
    return true;
}

void FillTypeMenu(Panel panel, std::uint8_t series, kv::MenuModel& menu) {
    // The fill functions return nothing, so each return only ends the switch. What comes back is
    // the content of menu.
    switch (panel) {
        case Panel::Tesk3:
            return kv::FillTesk3TypeMenu(series, menu);
        case Panel::Olvena:
            return kv::FillOlvenaKindMenu(series, menu);
        case Panel::Tolva2:
            return kv::FillTolva2PanelKindMenu(series, menu);
        case Panel::Palvo:
            return kv::FillPalvoTypeMenu(series, menu);
        case Panel::Ambrix:
            return kv::FillAmbrixTypeMenu(series, menu);
        case Panel::Quenta:
            return kv::FillQuentaTypeMenu(series, menu);
    }
}

}  // namespace

// Takes the options out of the arguments: --marked ARTICLE (the first marked element's article number)
// and --before (insertion before the marked element); false for an option without its value.
bool TakeOptions(std::vector<std::string>& args, std::string& marked, bool& before) {
    // The index moves on only when nothing was removed, because erasing shifts the next argument
    // into the current place. With --before at index 3 and front=2 behind it, front=2 is at index
    // 3 after the erase and is looked at next.
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == "--before") {
            before = true;
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (args[i] == "--marked") {
            // An option at the very end has no value to take; without this check the next line
            // would read past the vector.
            if (i + 1 >= args.size()) return false;
            marked = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + 2));
        } else {
            ++i;
        }
    }
    return true;
}

int PanelCommand(const std::vector<std::string>& given) {
    // Works on a copy because TakeOptions erases from it. With the options gone, file, series and
    // choices have fixed positions wherever the options stood.
    std::vector<std::string> args = given;
    std::string markedArticle;
    bool before = false;
    const bool options = TakeOptions(args, markedArticle, before);
    Choices choices;
    const int series = args.size() >= 3 ? kv::cattool::WholeNumber(args[2], 0, 78) : -1;
    // A series of 0 or more proves that there are at least three arguments, so args[1] can be read
    // below. Because of the short circuit, the choices are parsed only when series and options are
    // in order.
    if (series < 0 || !options || !ParseChoices(args, choices)) {
        std::cerr
            << "usage: cattool panel FILE.mem SERIES [kind=K colour=F/C front=N height=N depth=N door=N "
               "handle=N plinth=N width=N LIST=N] [--marked ARTICLE] [--before]\n";
        return kUsage;
    }
    // Has to come before the availability check, the menus and the lists, which all work on the
    // loaded catalogue.
    if (!kv::cattool::LoadCatalogueFile(args[1])) return kFailed;
    if (!kv::SeriesAvailability.available[series] && !PalvoRowsHeld(series)) {
        std::cerr << "cattool: series " << kv::cattool::SeriesText(series)
                  << " is not offered by the catalogue\n";
        return kFailed;
    }
    kv::TMarkedView marked;
    if (!markedArticle.empty()) {
        // Rows are numbered from 1, so Count itself is still a row. The tables are searched in the
        // order general, Tesk3, Tolva2, and marked.present ends all three loops: an article number
        // found in two tables resolves to the earlier one.
        for (std::int32_t i = 1; i <= kv::DataElementArray.Count() && !marked.present; ++i)
            if (kv::DataElementArray[i].Artikelnummer() == markedArticle) marked = kv::MarkedViewOfRow(i);
        for (std::int32_t i = 1; i <= kv::Tesk3DataArray.Count() && !marked.present; ++i)
            if (kv::Tesk3DataArray[i].Artikelnummer() == markedArticle) marked = kv::MarkedViewOfTesk3Row(i);
        for (std::int32_t i = 1; i <= kv::Tolva2DataArray.Count() && !marked.present; ++i)
            if (kv::Tolva2DataArray[i].Artikelnummer() == markedArticle)
                marked = kv::MarkedViewOfTolva2Row(i);
        if (!marked.present) {
            std::cerr << "cattool: no article " << markedArticle << '\n';
            return kFailed;
        }
        // Only the part of the view that matches the table of origin holds the row, so the kind is
        // read from there: Tesk3 by its flag, Tolva2 by a series other than 0, otherwise the
        // general row.
        std::cout << "marked: " << markedArticle << " (series " << int{marked.series} << ", kind "
                  << int{marked.tesk3.tesk3                 ? marked.tesk3.row.Artikelname()
                         : marked.tolva2.Modellreihe() != 0 ? marked.tolva2.Artikelname()
                                                            : marked.row.Artikelname()}
                  << "), insertion " << (before ? "before" : "after") << '\n';
    }
    const std::optional<Panel> routed = PanelOf(series);
    // A series without a panel is a valid answer and counts as success, as does an empty type menu
    // further down.
    if (!routed) {
        std::cout << "series " << kv::cattool::SeriesText(series) << ": no panel\n";
        return kOk;
    }
    // Neither panel nor series is constant: a Palvo type can switch both to Tesk3, and Quenta can
    // switch the series. The original number stays in the variable series.
    Panel panel = *routed;
    auto reihe = static_cast<std::uint8_t>(series);
    std::cout << "series " << kv::cattool::SeriesText(series) << ": " << PanelName(panel) << " panel\n";
    kv::MenuModel menu;
    FillTypeMenu(panel, reihe, menu);
    std::cout << "type menu:" << (menu.Empty() ? " (empty)" : "") << '\n';
    PrintMenu(menu.Items(), "  ");
    // These pointers, and type after them, lead into menu, which must stay unchanged until the
    // last use of type. Without a kind= choice the first clickable item is taken.
    const std::vector<const kv::MenuItem*> types = menu.Clickable();
    const kv::MenuItem* type = types.empty() ? nullptr : types.front();
    if (const auto kind = choices.values.find("kind"); kind != choices.values.end()) {
        type = nullptr;
        // If several items share the code, the first in menu order is taken, so a later one cannot
        // be reached with kind=.
        for (const kv::MenuItem* item : types)
            if (type == nullptr && item->code == kind->second) type = item;
        if (type == nullptr) {
            std::cerr << "cattool: kind " << kind->second << " is not offered\n";
            return kFailed;
        }
    }
    if (type == nullptr) {
        std::cout << "no type to choose\n";
        return kOk;
    }
    const auto code = static_cast<std::uint8_t>(type->code);
    std::cout << "type " << type->code << " (Tag " << type->Tag << "): " << type->caption << '\n';
    // A Tesk3-table type of the Palvo panel is picked in the Tesk3 panel of its series.
    if (panel == Panel::Palvo && type->Tag >= kv::kPalvoTesk3TagOffset) {
        panel = Panel::Tesk3;
        reihe = reihe == 16 ? 17 : 58;
        std::cout << "series " << int{reihe} << ": Tesk3 panel\n";
    }
    kv::TKatPickerState state;
    // Comes before any value is put into the state; the Quenta kind set below would not outlast a
    // later reset.
    kv::KatPickerStateReset(state);
    if (panel == Panel::Quenta) {
        // The colours and lists that follow work on the sub-series returned here, not on the
        // series asked for.
        const std::uint8_t sub = kv::FirstAvailableSubSeries(reihe, code);
        if (sub != reihe) std::cout << "series " << int{sub} << ": the sub-series that offers the kind\n";
        reihe = sub;
        state.Quenta.Artikel = code;
    }
    // Tests the series from the command line, because reihe may already be a sub-series. The
    // branch leaves before Colours, since the Fennor cascade has carcass and front colours as
    // lists of its own.
    const bool fennor = (series == 29 || series == 30) && (code == 68 || code == 10);
    if (fennor) return FennorCascade(state, reihe, choices) ? kOk : kFailed;
    // Must run before the cascade: it leaves the resolved colour pair in the state that the
    // cascade's fills and key records receive.
    if (!Colours(panel, state, reihe, code, choices)) return kFailed;
    bool shown = false;
    switch (panel) {
        case Panel::Tesk3:
            // The insertion side is a number: 0 with --before, 1 without.
            shown = Tesk3Cascade(state, reihe, choices, marked, before ? 0 : 1);
            break;
        case Panel::Olvena:
            shown = OlvenaCascade(state, reihe, choices);
            break;
        case Panel::Tolva2:
            shown = Tolva2Cascade(state, reihe, choices, marked);
            break;
        case Panel::Palvo:
            shown = PalvoCascade(state, reihe, choices);
            break;
        case Panel::Quenta:
            shown = QuentaCascade(state, reihe, choices, marked);
            break;
        case Panel::Ambrix:
            shown = AmbrixCascade(state, reihe, code, choices, marked);
            break;
    }
    // A false result already has its message on the error stream, written by Show. The lists
    // printed up to that point remain in the output.
    return shown ? kOk : kFailed;
}
