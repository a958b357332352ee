// The article gallery: its entries, their previews by series, the pages and the hit test.
#include "ui/model/panels/article_gallery.h"

#include <algorithm>
#include <utility>

#include "base/code_set.h"
#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "elements/fennor/fennor_element.h"
#include "mesh/core/scratch_mesh.h"
#include "storage/database.h"
#include "ui/model/ui_hooks.h"

namespace kv {

// Keeps a fixed-size list of candidates, builds a preview mesh for each as it is added, and turns
// page numbers and presses into entries of that list. A fill starts with ArticleAuswahlClear and
// then adds candidates; both add functions end in BuildPreview, which picks the mesh builder
// through GalerieTabelleOf. Entries are numbered from 1, and Count decides which of them are
// valid, so those beyond it may still hold an earlier fill.
TArticleAuswahl ArticleAuswahl;

namespace {

// The series codes of each table other than the general one (its builder by the table below).
struct GalerieSerien {
    TGalerieTabelle tabelle;
    CodeSet serien;
};
// GalerieTabelleOf tries these rows from the top and takes the first match, so a series belongs in
// one row only. A series in no row counts as General.
constexpr GalerieSerien kGalerieSerien[] = {
    {TGalerieTabelle::Tesk3, {{1, 3}, 7, {13, 15}, 17, 20, {47, 53}, {58, 59}, 62, 64, 70}},
    {TGalerieTabelle::Olvena, {4}},
    {TGalerieTabelle::Palvo, {5, 16, 18, 55, 57}},
    {TGalerieTabelle::Tolva2, {6, 19, 54, 60}},
    {TGalerieTabelle::Fennor, {29, 30}},
};

void BuildPreview(TArticleAuswahlEntry& entry) {
    if (!entry.preview) entry.preview = std::make_unique<TMeshData2>();
    TMeshData2& mesh = *entry.preview;
    // Built with the room of a scratch mesh and kept at its used size: 120 previews at full room would
    // hold some 40 MB.
    const MeshBuildScope bau(mesh);
    UiHookTable& hooks = UiHooks();
    // An index means nothing without its series, since each table numbers its own rows. Palvo,
    // Fennor and General share DataElementArray and differ only in the builder; only Fennor also
    // needs the option block.
    switch (GalerieTabelleOf(entry.series)) {
        case TGalerieTabelle::Tesk3:
            hooks.BuildTesk3ArticlePreviewMesh(mesh, Tesk3DataArray[entry.index]);
            break;
        case TGalerieTabelle::Olvena:
            hooks.BuildOlvenaPreviewMesh(mesh, OlvenaDataArray[entry.index]);
            break;
        case TGalerieTabelle::Tolva2:
            hooks.BuildTolva2PreviewMesh(mesh, Tolva2DataArray[entry.index]);
            break;
        case TGalerieTabelle::Palvo:
            hooks.BuildPalvoPreviewMesh(mesh, DataElementArray[entry.index]);
            break;
        case TGalerieTabelle::Fennor:
            hooks.BuildPreviewFennorMesh(mesh, entry.optionen, DataElementArray[entry.index]);
            break;
        case TGalerieTabelle::General:
            hooks.BuildPreviewElementMesh(mesh, DataElementArray[entry.index]);
            break;
    }
    // The 3D view compiles a preview again only when its stamp changed: a refill always changes it.
    MeshStampNew(mesh);
}

}  // namespace

// Series 30 gives Fennor; series 65 is in no row and gives General.
TGalerieTabelle GalerieTabelleOf(std::uint8_t series) {
    for (const GalerieSerien& g : kGalerieSerien)
        if (g.serien.Contains(series)) return g.tabelle;
    return TGalerieTabelle::General;
}

TArticleAuswahlEntry& TArticleAuswahl::Entry(std::int32_t k) {
    // Checked before the cast: k = 0 would otherwise become a huge unsigned index.
    if (k < 1 || k > kGalerieMaxEintraege) throw ERangeError();
    return entries[static_cast<std::size_t>(k - 1)];
}

const TArticleAuswahlEntry& TArticleAuswahl::Entry(std::int32_t k) const {
    if (k < 1 || k > kGalerieMaxEintraege) throw ERangeError();
    return entries[static_cast<std::size_t>(k - 1)];
}

void ArticleAuswahlClear(TArticleAuswahl& gallery) {
    gallery.Count = 0;
    gallery.SelectedArticle = 0;
}

void ArticleAuswahlAdd(TArticleAuswahl& gallery, std::uint8_t series, std::int32_t index, std::string line1,
                       std::string line2, std::string line3) {
    TFennorElementSchrank optionen;
    // The block is copied into the entry, so a cleared one replaces the options an earlier Fennor
    // candidate left in that place.
    FennorElementSchrankClear(optionen);
    ArticleAuswahlAddEntry(gallery, series, index, optionen, std::move(line1), std::move(line2),
                           std::move(line3));
}

void ArticleAuswahlAddEntry(TArticleAuswahl& gallery, std::uint8_t series, std::int32_t index,
                            const TFennorElementSchrank& optionen, std::string line1, std::string line2,
                            std::string line3) {
    gallery.Count = std::min(gallery.Count + 1, kGalerieMaxEintraege);
    TArticleAuswahlEntry& entry = gallery.Entry(gallery.Count);
    entry.series = series;
    entry.index = index;
    entry.optionen = optionen;
    entry.line1 = std::move(line1);
    entry.line2 = std::move(line2);
    entry.line3 = std::move(line3);
    // Last, because the builder is chosen and fed from the series, index and options just stored.
    BuildPreview(entry);
}

TGalerieZeilen ArticleAuswahlPlatzZeilen(const TArticleAuswahl& gallery, std::int32_t page, std::int32_t n) {
    // Place 3 of page 2 is entry 14 + 3 = 17. Page 9 starts at entry 113, so at most its first 8
    // places can be filled.
    const std::int32_t k = (page - 1) * kGaleriePlaetze + n;
    if (k < 1 || k > gallery.Count) return {};
    const TArticleAuswahlEntry& entry = gallery.Entry(k);
    return {entry.line1, entry.line2, entry.line3};
}

void ArticleAuswahlShowPage(const TArticleAuswahl& gallery, std::int32_t page) {
    // All 14 places are written, the empty ones with empty lines, so a short page leaves no text
    // of the page before.
    for (std::int32_t n = 1; n <= kGaleriePlaetze; ++n) {
        const TGalerieZeilen zeilen = ArticleAuswahlPlatzZeilen(gallery, page, n);
        UiHooks().SetArticleMemo(n, zeilen.line1, zeilen.line2, zeilen.line3);
    }
}

void ArticleAuswahlHitTest(TArticleAuswahl& gallery, std::int32_t x, std::int32_t y,
                           std::int32_t viewHeight) {
    // Reset first, so a press that meets no filled place ends with no selection.
    gallery.SelectedArticle = 0;
    for (std::int32_t n = 1; n <= kGaleriePlaetze; ++n) {
        const TAuswahlRect& place = TArticleAuswahlRect[n];
        // The places measure y from the bottom, the press from the top. With viewHeight 600, y 100
        // and height 50, top is 450 and the place spans 450 to 500.
        const std::int32_t top = viewHeight - place.y - place.height;
        const bool inside = place.x < x && x < place.x + place.width && top < y && y < top + place.height;
        if (!inside || place.entry < 1 || place.entry > gallery.Count) continue;
        gallery.SelectedEntry = place.entry;
        gallery.SelectedArticle = gallery.Entry(place.entry).index;
    }
}

}  // namespace kv
