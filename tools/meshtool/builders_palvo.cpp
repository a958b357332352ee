// meshtool --article for the Palvo family: a shelf body as a unit of its catalogue width, a piece of a
// sliding-door line as its gallery preview.
#include <cstdint>
#include <string>

#include "builders.h"
#include "catalogue/catalogue_tables.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "mesh/core/bounding_box.h"
#include "seriesmesh/palvo/palvo_linie.h"
#include "seriesmesh/palvo/palvo_schrank.h"

namespace meshtool {

namespace {

bool IstPalvoFamilie(std::uint8_t series) {
    return series == 5 || series == 16 || series == 18 || series == 55 || series == 57;
}

}  // namespace

bool BuildPalvoArticle(kv::TMeshData2& mesh, const kv::TDataElementArrayEntry& row,
                       const ArticleOptions& options, std::string& error, bool& built) {
    built = false;
    if (!IstPalvoFamilie(row.Modellreihe())) return true;
    const std::uint8_t art = row.Artikelname();
    if (kv::IsPalvoRegalteil(art)) {
        // The list's rows are those of the Palvo accessory table.
        kv::CZubehoerPalvo zub;
        for (const std::int32_t zubRow : options.zubRows) {
            if (zubRow < 1 || zubRow > kv::PalvoZubehoerArray.Count()) {
                error = "no Palvo accessory row " + std::to_string(zubRow);
                return false;
            }
            zub.AddZub(zubRow, 1, static_cast<kv::TModellReihe>(row.Modellreihe()));
        }
        kv::TBoundingbox box;
        kv::BuildPalvoSchrank(mesh, nullptr, row, box,
                              {.W = row.Breite(),
                               .Ht = row.Hoehe(),
                               .Hn = row.Hoehe(),
                               .wangenTyp = kv::PalvoWangenTypVonBreite(row.Breite())},
                              &zub);
        built = true;
    } else if (kv::IsPalvoLinienteil(art) || art == kv::PalvoArt::kAbschlusswangeSchraege) {
        kv::BuildPalvoPreviewMesh(mesh, row);
        built = true;
    }
    return true;
}

}  // namespace meshtool
