// The series panels on full-size tables (70,000 general rows, 60,000 Tesk3 rows): a colour menu of a
// series that offers 65 colours, the Quenta and Tesk3 cascades from the front list to the key record, and
// the data-driven panel from its article menu to a gallery of 120 candidates, without previews and with
// the real preview builders; the same for the Tesk3 panel and its colour menu, and the Tolva2 and Ambrix
// panels' cascades and galleries. Targets (release build): the
// colour menus under 10 ms, each cascade under 2 ms, each panel from its article menu to its gallery
// without previews under 5 ms (with previews: reported). The Palvo panel's cascade and gallery (shelves and
// their corner rows of Zenta3) have the same targets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_order.h"
#include "meshbuild/element_mesh.h"
#include "seriesmesh/palvo/palvo_linie.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "ui/model/panels/ambrix/ambrix_cascade.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/palvo/palvo_cascade.h"
#include "ui/model/panels/palvo/palvo_panel.h"
#include "ui/model/panels/pickers/colour_menus.h"
#include "ui/model/panels/pickers/type_menus.h"
#include "ui/model/panels/quenta/quenta_cascade.h"
#include "ui/model/panels/tesk3/tesk3_cascade.h"
#include "ui/model/panels/tolva2/tolva2_cascade.h"
#include "ui/model/ui_hooks.h"

namespace {

constexpr int kGeneralRows = 70000;
constexpr int kTesk3Rows = 60000;
constexpr std::uint8_t kQuenta = 63, kQuentaType = 28;
constexpr std::uint8_t kTesk3 = 70, kTesk3Type = 7;
// A type of series 70 that the rest of the table offers in many colour pairs.
constexpr std::uint8_t kTesk3ColourType = 20;
// Series 68, type 29: one key of 120 wardrobes (widths 41..160 cm).
constexpr std::uint8_t kGallerySeries = 68, kGalleryType = 29;
constexpr int kGalleryRows = 120;

// The Tolva2-like series 34: 120 carcasses (kind 83) of one key in colours 2/2 and, stored without
// colours, 120 more; beside them plinths, depths and handles to choose from. Ambrix (71): 120 carcasses of
// sub-kind 2 (kind 68) in colour 2 at each of 223 and 236 cm, and add-ons of another colour.
constexpr std::uint8_t kTolva2Like = 34, kTolva2LikeKind = 83;
constexpr std::uint8_t kAmbrix = 71, kAmbrixKind = 68;
void AddTolva2LikeAndAmbrix(std::vector<kv::TDataElementArrayEntry>& rows) {
    for (int i = 0; i < 2 * kGalleryRows + 360; ++i) {
        kv::TDataElementArrayEntry row;
        row.SetModellreihe(kTolva2Like);
        row.SetArtikelname(kTolva2LikeKind);
        const bool farbig = i < kGalleryRows || i >= 2 * kGalleryRows;
        row.SetAussenfarbe(farbig ? 2 : 0);
        row.SetFarbe(farbig ? 2 : 0);
        row.SetFront(2);
        // The first 240 rows share the key; the rest other plinths, depths and handles.
        const int variante = i < 2 * kGalleryRows ? 0 : 1 + i % 30;
        row.SetSockel(static_cast<std::uint8_t>(variante % 3));
        row.SetTiefeN(static_cast<std::int16_t>(200 + variante / 3 % 5));
        row.SetGriff(static_cast<std::uint8_t>(variante / 15));
        row.SetAusfuehrung(static_cast<std::uint8_t>(31 + i % 7));
        row.SetBreiteN(static_cast<std::int16_t>(41 + i % kGalleryRows));
        row.SetBreite2(static_cast<std::int16_t>(410 + 10 * (i % kGalleryRows)));
        row.SetHoeheN(100);
        rows.push_back(row);
    }
    for (int i = 0; i < 4 * kGalleryRows; ++i) {
        kv::TDataElementArrayEntry row;
        row.SetModellreihe(kAmbrix);
        row.SetArtikelname(kAmbrixKind);
        row.SetAussenfarbe(static_cast<std::uint8_t>(i < 2 * kGalleryRows ? 2 : 16));
        row.SetFarbe(2);
        row.SetHoeheN(static_cast<std::int16_t>(i % 2 == 0 ? 236 : 223));
        row.SetAusfuehrung(static_cast<std::uint8_t>(i < 2 * kGalleryRows ? 2 : 1));
        row.SetBeschreibung(265);
        row.SetBreiteN(static_cast<std::int16_t>(41 + i / 4));
        row.SetTiefeN(58);
        rows.push_back(row);
    }
}

// Series 63, type 28: every second colour 0..64 with two first colours, each pair with fronts, heights,
// depths, widths and handles to choose from; the rest of the table other series.
void FillGeneral() {
    std::vector<kv::TDataElementArrayEntry> rows;
    rows.reserve(kGeneralRows);
    for (int s = 0; s <= 64 && static_cast<int>(rows.size()) < kGeneralRows; ++s)
        for (const int f : {s, (s + 1) % 65})
            for (int i = 0; i < 240; ++i) {
                kv::TDataElementArrayEntry row;
                row.SetModellreihe(kQuenta);
                row.SetArtikelname(kQuentaType);
                row.SetAussenfarbe(static_cast<std::uint8_t>(f));
                row.SetFarbe(static_cast<std::uint8_t>(s));
                row.SetFront(static_cast<std::uint16_t>(200 + i % 5));
                row.SetHoeheN(static_cast<std::int16_t>(200 + i / 5 % 4 * 12));
                row.SetTiefeN(static_cast<std::int16_t>(58 + i / 20 % 3 * 4));
                row.SetGriff(static_cast<std::uint8_t>(i / 60 % 2 * 16 + 3));
                row.SetBreiteN(static_cast<std::int16_t>(50 + i / 120 * 50));
                rows.push_back(row);
            }
    for (int i = 0; i < kGalleryRows; ++i) {
        kv::TDataElementArrayEntry row;
        row.SetModellreihe(kGallerySeries);
        row.SetArtikelname(kGalleryType);
        row.SetAussenfarbe(9);
        row.SetFarbe(9);
        row.SetFront(15);
        row.SetHoeheN(197);
        row.SetTiefeN(56);
        row.SetGriff(8);
        row.SetTuerenAnzahl(12);
        row.SetTuerenArt(1);
        row.SetBreiteN(static_cast<std::int16_t>(41 + i));
        row.SetBreite(static_cast<std::int16_t>(410 + 10 * i));
        row.SetHoehe(1970);
        row.SetTiefe(560);
        rows.push_back(row);
    }
    AddTolva2LikeAndAmbrix(rows);
    for (int i = 0; static_cast<int>(rows.size()) < kGeneralRows; ++i) {
        kv::TDataElementArrayEntry row;
        row.SetModellreihe(static_cast<std::uint8_t>(29 + i % 30));
        row.SetArtikelname(static_cast<std::uint8_t>(i % 142));
        row.SetFront(static_cast<std::uint16_t>(i % 259));
        row.SetBreiteN(static_cast<std::int16_t>(40 + i % 200));
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return kv::CompareDataElementFull(a, b) == kv::kCompareLess;
    });
    kv::DataElementArray.Assign(std::move(rows));
}

// Series 70, type 7 in colours 2/2: fronts, heights, depths, door types and handles, and 120 start
// elements of the key its panel's defaults choose (front 1, height code 2, depth code 2, door type 1,
// handle 2); the rest other types.
void FillTesk3() {
    std::vector<kv::TTesk3DataEntry> rows;
    rows.reserve(kTesk3Rows);
    for (int i = 0; i < kGalleryRows; ++i) {
        kv::TTesk3DataEntry row;
        row.SetModellreihe(kTesk3);
        row.SetArtikelname(kTesk3Type);
        row.SetAussenfarbe(2);
        row.SetFarbe(2);
        row.SetFront(1);
        row.SetHoeheCode(2);
        row.SetTiefeCode(2);
        row.SetTuerenArt(1);
        row.SetGriff(2);
        row.SetAusfuehrung(2);
        row.SetTuerenAnzahl(12);
        row.SetBreiteN(static_cast<std::int16_t>(41 + i));
        row.SetHoeheN(223);
        row.SetTiefeN(64);
        rows.push_back(row);
    }
    for (int i = 0; i < 720; ++i) {
        kv::TTesk3DataEntry row;
        row.SetModellreihe(kTesk3);
        row.SetArtikelname(kTesk3Type);
        row.SetAussenfarbe(2);
        row.SetFarbe(2);
        row.SetFront(static_cast<std::uint16_t>(1 + i % 10));
        row.SetHoeheCode(static_cast<std::uint8_t>(1 + i / 10 % 4));
        row.SetTiefeCode(static_cast<std::uint8_t>(2 + i / 40 % 3));
        row.SetTuerenArt(static_cast<std::uint8_t>(1 + i / 120 % 2));
        row.SetGriff(static_cast<std::uint8_t>(2 + i / 240));
        rows.push_back(row);
    }
    for (int i = 0; static_cast<int>(rows.size()) < kTesk3Rows; ++i) {
        kv::TTesk3DataEntry row;
        row.SetModellreihe(static_cast<std::uint8_t>(i % 2 ? 64 : 70));
        row.SetArtikelname(static_cast<std::uint8_t>(10 + i % 61));
        row.SetAussenfarbe(static_cast<std::uint8_t>(i % 65));
        row.SetFarbe(static_cast<std::uint8_t>(i / 2 % 65));
        row.SetFront(static_cast<std::uint16_t>(i % 259));
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return kv::Tesk3KeyCompare(a, b) == kv::kCompareLess; });
    kv::Tesk3DataArray.Assign(std::move(rows));
}

void Tables() {
    static const bool filled = [] {
        FillGeneral();
        FillTesk3();
        return true;
    }();
    (void)filled;
}

// A colour menu of a panel, filled again and again.
using FillColourMenu = void (*)(kv::TKatPickerState&, std::uint8_t, std::uint8_t, kv::MenuModel&);
void ColourMenu(benchmark::State& state, FillColourMenu fill, std::uint8_t series, std::uint8_t type) {
    Tables();
    kv::TKatPickerState picker;
    kv::KatPickerStateReset(picker);
    kv::MenuModel menu;
    for (auto _ : state) {
        fill(picker, series, type, menu);
        benchmark::DoNotOptimize(menu.Items().size());
    }
    state.SetLabel("target < 10 ms; " + std::to_string(menu.Items().size()) + " colours");
}

void BM_QuentaColourMenu65Colours(benchmark::State& state) {
    ColourMenu(state, kv::FillQuentaColourMenu, kQuenta, kQuentaType);
}
BENCHMARK(BM_QuentaColourMenu65Colours)->Unit(benchmark::kMillisecond);

void BM_QuentaCascade(benchmark::State& state) {
    Tables();
    kv::TKatPickerState picker;
    kv::KatPickerStateReset(picker);
    picker.Quenta.Artikel = kQuentaType;
    picker.Quenta.Farbe1 = picker.Quenta.Farbe2 = 27;
    kv::ChoiceList fronts, heights, depths, handles;
    kv::TDataElementArrayEntry key;
    for (auto _ : state) {
        kv::FillQuentaFrontList(picker, kQuenta, fronts);
        kv::FillQuentaHeightList(picker, kQuenta, heights, fronts.SelectedIndex(), kv::kKeineVorzugshoehe);
        kv::FillQuentaDepthList(picker, kQuenta, depths, heights.SelectedCode());
        kv::FillQuentaHandleList(picker, kQuenta, handles, depths.SelectedCode());
        benchmark::DoNotOptimize(
            kv::MakeQuentaKeyRecordHandle(picker, kQuenta, handles.SelectedIndex(), key));
    }
    state.SetLabel("target < 2 ms; " + std::to_string(handles.Count()) + " handles");
}
BENCHMARK(BM_QuentaCascade)->Unit(benchmark::kMillisecond);

void BM_Tesk3Cascade(benchmark::State& state) {
    Tables();
    kv::TKatPickerState picker;
    kv::KatPickerStateReset(picker);
    picker.Tesk3.Artikel = kTesk3Type;
    picker.Tesk3.Farbe1 = picker.Tesk3.Farbe2 = 2;
    kv::ChoiceList fronts, heights, depths, doors, handles;
    kv::TTesk3DataEntry key;
    for (auto _ : state) {
        kv::FillTesk3FrontList(picker, kTesk3, fronts);
        kv::FillTesk3HeightList(picker, kTesk3, heights, fronts.SelectedIndex());
        kv::FillTesk3DepthList(picker, kTesk3, depths, heights.SelectedIndex());
        kv::FillTesk3DoorTypeList(picker, kTesk3, doors, depths.SelectedIndex());
        kv::FillTesk3HandleList(picker, kTesk3, handles, doors.SelectedIndex());
        benchmark::DoNotOptimize(kv::MakeTesk3KeyRecord(picker, kTesk3, handles.SelectedIndex(), key));
    }
    state.SetLabel("target < 2 ms; " + std::to_string(handles.Count()) + " handles");
}
BENCHMARK(BM_Tesk3Cascade)->Unit(benchmark::kMillisecond);

// From a panel's article menu to its gallery (choose runs the menu change of the panel), without
// previews (the builders of both tables stood in for) or with the real preview builders.
void MenuToGallery(benchmark::State& state, bool previews, std::uint8_t series,
                   const std::function<void(kv::TSeriesPanels&)>& choose) {
    Tables();
    kv::KatPickerStateReset(kv::KatPickerState);
    kv::UiHooks() = kv::UiHookTable{};
    if (previews) {
        kv::UiHooks().BuildPreviewElementMesh = kv::BuildPreviewElementMesh;
        kv::UiHooks().BuildTesk3ArticlePreviewMesh = kv::BuildTesk3ArticlePreviewMesh;
    } else {
        kv::UiHooks().BuildPreviewElementMesh = [](kv::TMeshData2&, const kv::TDataElementArrayEntry&) {};
        kv::UiHooks().BuildTesk3ArticlePreviewMesh = [](kv::TMeshData2&, const kv::TTesk3DataEntry&) {};
    }
    kv::TSeriesPanels panels;
    panels.marked = [] { return kv::TMarkedView{}; };
    // The first fill makes the gallery's 120 preview buffers, which later fills reuse.
    kv::AktModellReihe = series;
    choose(panels);
    for (auto _ : state) {
        kv::AktModellReihe = series;
        choose(panels);
        benchmark::DoNotOptimize(kv::ArticleAuswahl.Count);
    }
    state.SetLabel(std::string(previews ? "previews built; " : "target < 5 ms; ") +
                   std::to_string(kv::ArticleAuswahl.Count) + " candidates");
    kv::UiHooks() = kv::UiHookTable{};
}

// The data-driven panel: the kind chosen, the colours, front, height, depth and handle lists, and the 120
// candidates of the key with their texts.
void QuentaToGallery(benchmark::State& state, bool previews) {
    MenuToGallery(state, previews, kGallerySeries, [](kv::TSeriesPanels& panels) {
        kv::FillQuentaTypeMenu(kGallerySeries, panels.artikelMenu);
        panels.QuentaMenuChange(kGalleryType);
    });
}

void BM_QuentaMenuToGallery120(benchmark::State& state) {
    QuentaToGallery(state, false);
}
BENCHMARK(BM_QuentaMenuToGallery120)->Unit(benchmark::kMillisecond);

void BM_QuentaMenuToGallery120WithPreviews(benchmark::State& state) {
    QuentaToGallery(state, true);
}
BENCHMARK(BM_QuentaMenuToGallery120WithPreviews)->Unit(benchmark::kMillisecond);

void BM_Tesk3ColourMenu(benchmark::State& state) {
    ColourMenu(state, kv::FillTesk3ColourMenu, kTesk3, kTesk3ColourType);
}
BENCHMARK(BM_Tesk3ColourMenu)->Unit(benchmark::kMillisecond);

// The Tesk3 panel: the code chosen, the colour menu and pair, the front, height, depth, door type and
// handle lists, and the walk over the key's 120 start elements with their texts.
void Tesk3ToGallery(benchmark::State& state, bool previews) {
    MenuToGallery(state, previews, kTesk3,
                  [](kv::TSeriesPanels& panels) { panels.Tesk3MenuChange(kTesk3Type); });
}

void BM_Tesk3MenuToGallery120(benchmark::State& state) {
    Tesk3ToGallery(state, false);
}
BENCHMARK(BM_Tesk3MenuToGallery120)->Unit(benchmark::kMillisecond);

void BM_Tesk3MenuToGallery120WithPreviews(benchmark::State& state) {
    Tesk3ToGallery(state, true);
}
BENCHMARK(BM_Tesk3MenuToGallery120WithPreviews)->Unit(benchmark::kMillisecond);

// The Tolva2 panel's cascade of a Tolva2-like series: front, plinth, depth and handle lists to the key.
void BM_Tolva2Cascade(benchmark::State& state) {
    Tables();
    kv::TKatPickerState picker;
    kv::KatPickerStateReset(picker);
    picker.Tolva2.DataArtikel = kTolva2LikeKind;
    picker.Tolva2.Farbe1 = picker.Tolva2.Farbe2 = 2;
    kv::ChoiceList fronts, plinths, depths, handles;
    kv::TDataElementArrayEntry key;
    for (auto _ : state) {
        kv::FillTolva2PanelFrontList(picker, kTolva2Like, fronts);
        kv::FillTolva2PanelPlinthList(picker, kTolva2Like, plinths, fronts.SelectedIndex());
        kv::FillTolva2PanelDepthList(picker, kTolva2Like, depths, plinths.SelectedIndex());
        kv::FillTolva2PanelHandleList(picker, kTolva2Like, handles, depths.SelectedCode());
        benchmark::DoNotOptimize(
            kv::MakeTolva2PanelKeyRecord(picker, kTolva2Like, handles.SelectedIndex(), key));
    }
    state.SetLabel("target < 2 ms; " + std::to_string(handles.Count()) + " handles");
}
BENCHMARK(BM_Tolva2Cascade)->Unit(benchmark::kMillisecond);

// The Ambrix panel's cascade: colour and height lists to the key.
void BM_AmbrixCascade(benchmark::State& state) {
    Tables();
    kv::TKatPickerState picker;
    kv::KatPickerStateReset(picker);
    kv::ChoiceList colours, heights;
    kv::TDataElementArrayEntry key;
    for (auto _ : state) {
        kv::FillAmbrixColourList(picker, kAmbrix, colours, kAmbrixKind);
        kv::FillAmbrixHeightList(picker, kAmbrix, heights, colours.SelectedIndex());
        benchmark::DoNotOptimize(kv::MakeAmbrixKeyRecord(picker, kAmbrix, heights.SelectedIndex(), key));
    }
    state.SetLabel("target < 2 ms; " + std::to_string(heights.Count()) + " heights");
}
BENCHMARK(BM_AmbrixCascade)->Unit(benchmark::kMillisecond);

// The Tolva2 panel of a Tolva2-like series: the kind chosen, the colours and lists, and the carcasses of
// the key, the coloured 120 and then the 120 stored without colours (the gallery keeps 120).
void BM_Tolva2MenuToGallery240(benchmark::State& state) {
    MenuToGallery(state, false, kTolva2Like, [](kv::TSeriesPanels& panels) {
        kv::KatPickerState.Tolva2.Farbe1 = kv::KatPickerState.Tolva2.Farbe2 = 2;
        panels.Tolva2MenuChange(kTolva2LikeKind);
    });
}
BENCHMARK(BM_Tolva2MenuToGallery240)->Unit(benchmark::kMillisecond);

// The Ambrix panel: the carcass kind chosen, colour and height lists, and the walk over the key's rows
// with the sub-kind rule (120 of them pass).
void BM_AmbrixMenuToGallery120(benchmark::State& state) {
    MenuToGallery(state, false, kAmbrix,
                  [](kv::TSeriesPanels& panels) { panels.AmbrixMenuChange(kAmbrixKind); });
}
BENCHMARK(BM_AmbrixMenuToGallery120)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- The Palvo panel: Zenta3 (16) shelves of kind 51 in colours 2/2 (100 widths) and 20 corner rows (54),
// the rest of a full table other series. It replaces the shared general table while it runs and puts it
// back afterwards.
namespace palvo {

constexpr std::uint8_t kSeries = 16, kShelf = 51, kCorner = 54;

void FillGeneral() {
    std::vector<kv::TDataElementArrayEntry> rows;
    rows.reserve(kGeneralRows);
    for (int i = 0; i < kGalleryRows; ++i) {
        kv::TDataElementArrayEntry row;
        row.SetModellreihe(kSeries);
        row.SetArtikelname(i < 100 ? kShelf : kCorner);
        row.SetSortfeld(5);
        row.SetAussenfarbe(2);
        row.SetFarbe(2);
        row.SetBeschreibung(192);
        row.SetBreiteN(static_cast<std::int16_t>(i < 100 ? 41 + i : 56));
        row.SetHoeheN(static_cast<std::int16_t>(i < 100 ? 230 : 130 + i));
        row.SetTiefeN(40);
        row.SetBreite(static_cast<std::int16_t>(i < 100 ? 410 + 10 * i : 560));
        row.SetHoehe(2300);
        row.SetTiefe(400);
        rows.push_back(row);
    }
    for (int i = 0; static_cast<int>(rows.size()) < kGeneralRows; ++i) {
        kv::TDataElementArrayEntry row;
        row.SetModellreihe(static_cast<std::uint8_t>(29 + i % 30));
        row.SetArtikelname(static_cast<std::uint8_t>(i % 142));
        row.SetFront(static_cast<std::uint16_t>(i % 259));
        row.SetBreiteN(static_cast<std::int16_t>(40 + i % 200));
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return kv::CompareDataElementFull(a, b) == kv::kCompareLess;
    });
    kv::DataElementArray.Assign(std::move(rows));
    kv::VerfuegbarkeitsMatrix.SetAvailable(kSeries, 5, kShelf, true);
    kv::VerfuegbarkeitsMatrix.SetAvailable(kSeries, 5, kCorner, true);
}

// Runs the body on the Palvo table, then the shared tables again.
template <typename Body>
void OnPalvoTable(Body body) {
    Tables();
    FillGeneral();
    body();
    ::FillGeneral();
}

}  // namespace palvo

void BM_PalvoCascade(benchmark::State& state) {
    palvo::OnPalvoTable([&] {
        kv::TKatPickerState picker;
        kv::KatPickerStateReset(picker);
        picker.Palvo.Artikel = palvo::kShelf;
        picker.Palvo.Farbe1 = picker.Palvo.Farbe2 = 2;
        kv::ChoiceList heights, plinths;
        kv::TDataElementArrayEntry key;
        for (auto _ : state) {
            kv::FillPalvoHeightList(picker, palvo::kSeries, heights);
            kv::FillPalvoPlinthList(picker, palvo::kSeries, plinths, heights.SelectedIndex());
            benchmark::DoNotOptimize(
                kv::MakePalvoKeyRecord(picker, palvo::kSeries, plinths.SelectedIndex(), key));
        }
        state.SetLabel("target < 2 ms; " + std::to_string(plinths.Count()) + " plinths");
    });
}
BENCHMARK(BM_PalvoCascade)->Unit(benchmark::kMillisecond);

// The Palvo panel: the kind chosen, its colour menu and pair, the height and plinth lists, and the two
// walks of a shelf gallery (the shelves, then the corner rows) with their texts.
void PalvoToGallery(benchmark::State& state, bool previews) {
    palvo::OnPalvoTable([&] {
        kv::KatPickerStateReset(kv::KatPickerState);
        kv::UiHooks() = kv::UiHookTable{};
        kv::UiHooks().BuildPalvoPreviewMesh =
            previews ? kv::BuildPalvoPreviewMesh : [](kv::TMeshData2&, const kv::TDataElementArrayEntry&) {};
        kv::TSeriesPanels panels;
        const auto choose = [&] {
            kv::AktModellReihe = palvo::kSeries;
            kv::PalvoMenuChange(panels, palvo::kShelf);
        };
        choose();  // the gallery's preview buffers, made once
        for (auto _ : state) {
            choose();
            benchmark::DoNotOptimize(kv::ArticleAuswahl.Count);
        }
        state.SetLabel(std::string(previews ? "previews built; " : "target < 5 ms; ") +
                       std::to_string(kv::ArticleAuswahl.Count) + " candidates");
        kv::UiHooks() = kv::UiHookTable{};
    });
}

void BM_PalvoMenuToGallery120(benchmark::State& state) {
    PalvoToGallery(state, false);
}
BENCHMARK(BM_PalvoMenuToGallery120)->Unit(benchmark::kMillisecond);

void BM_PalvoMenuToGallery120WithPreviews(benchmark::State& state) {
    PalvoToGallery(state, true);
}
BENCHMARK(BM_PalvoMenuToGallery120WithPreviews)->Unit(benchmark::kMillisecond);
