// What the Olvena and Tolva2 elements share: both are an article row of their own small table with the
// common article head (texts, colour, front, handle, sizes in cm, price), a kind byte, a placeholder
// kind of free width and a record of version 2 around the element record. A table's traits name its
// table, its kind byte and its text tables; the families add what differs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "base/checked.h"
#include "base/code_set.h"
#include "base/runtime_error.h"
#include "base/text/six_language.h"
#include "base/text_encoding.h"
#include "base/tfile.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/articles/article_lines.h"
#include "elements/core/article_list.h"
#include "elements/core/morvel_element.h"
#include "elements/core/platzhalter_breite.h"
#include "elements/core/zub_basis.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/scratch_mesh.h"

namespace kv {

// Traits of a family's table (see olvena_element.h, tolva2_element.h):
//   using Row;                                the row type
//   static const Row& At(std::int32_t i);      row i of the table (ERangeError outside the loaded rows)
//   static std::uint8_t Art(const Row&);        the kind byte
//   static constexpr std::uint8_t kPlatzhalter; the kind of the placeholder of free width
//   static std::uint8_t TuerenAnzahl(const Row&); the door-count code
//   static const SixLanguageTable& ArtNamen(), TuerenAnzahlen(); the kind and door-count texts
//   static std::int32_t Schrittweite(const Row&); the width step to the next element, cm
//   static void SetSchrittweite(Row&, std::int32_t); the placeholder's copy: its width in mm there
//   static std::int32_t AufsatzHoehe(const Row&); the height a top unit stands at, cm
//   static const CodeSet kAufsatzArten;        the kinds that carry a top unit centred on their width
//   static void BuildMeshes(TMorvelElement&, const Row&); the family's mesh and plan-symbol builders
template <typename Traits>
class TKatalogZeilenElement : public TMorvelElement {
public:
    using Zeile = typename Traits::Row;

    static constexpr std::uint8_t kRecordVersion = 2;  // the only version read

    TKatalogZeilenElement(std::int32_t arrayIndex, TModellReihe modellreihe, const TElement& ownPos)
        : TMorvelElement(arrayIndex, modellreihe, ownPos) {}

    const Zeile& Row() const { return Traits::At(indexID); }
    std::uint8_t ArtCode() const { return Traits::Art(Row()); }
    bool IstPlatzhalter() const { return ArtCode() == Traits::kPlatzhalter; }

    bool save(TFile& f) override { return f.PutByte(kRecordVersion) && TMorvelElement::save(f); }
    bool load(TFile& f) override {
        std::uint8_t version = 0;
        return f.GetByte(version) && version == kRecordVersion && TMorvelElement::load(f);
    }

    std::int32_t FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat) override {
        std::int32_t found = 0;
        for (std::int32_t i = std::max(from, 1); i <= SubElementCount; ++i) {
            TMorvelElement* sub = SubElements[i].get();
            if (!sub) continue;
            const std::int32_t art = sub->Artikelname(Modellreihe);
            if (art >= 0 && static_cast<std::size_t>(art) < setOfWhat.size() && setOfWhat.test(art))
                found = i;
        }
        return found;
    }

    TFarbe Farbe() override { return static_cast<TFarbe>(Row().Farbe()); }
    TFront Front() override { return static_cast<TFront>(Row().Front()); }
    std::int32_t BreiteN() override { return Row().BreiteN(); }
    std::int32_t TiefeN() override { return Row().TiefeN(); }
    std::int32_t Tiefe2N() override { return Row().TiefeN(); }
    std::int32_t HoeheN() override { return Row().HoeheN(); }
    std::int32_t Breite() override { return Mm(Row().BreiteN()); }
    std::int32_t Maximale_Breite() override {
        return IstPlatzhalter() ? kPlatzhalterMaxBreite : CheckedAdd(Breite(), breitenkuerzung);
    }
    std::int32_t Minimale_Breite() override { return IstPlatzhalter() ? kPlatzhalterMinBreite : 0; }
    std::int32_t Tiefe1() override { return Mm(Row().TiefeN()); }
    std::int32_t Tiefe2() override { return Tiefe1(); }
    std::int32_t Tiefe1old() override { return Tiefe1(); }
    std::int32_t Tiefe2old() override { return Tiefe1(); }
    std::int32_t Hoehe() override { return Mm(Row().HoeheN()); }

    std::string Hintstring1() override { return SArtikelname(); }
    std::string Hintstring2() override {
        const std::uint8_t tueren = Traits::TuerenAnzahl(Row());
        return tueren != 0 ? CodeText(Traits::TuerenAnzahlen(), tueren) : std::string();
    }
    std::string Hintstring3() override { return FarbText(Row().Farbe()) + "/" + FrontText(Row().Front()); }
    std::string Hintstring4() override {
        const Zeile& row = Row();
        return LabelText(ArtikelLabel::Breite) + "/" + LabelText(ArtikelLabel::Hoehe) + "/" +
               LabelText(ArtikelLabel::Tiefe) + ": " + std::to_string(row.BreiteN()) + "/" +
               std::to_string(row.HoeheN()) + "/" + std::to_string(row.TiefeN());
    }

    bool listed() override { return !IstPlatzhalter(); }
    std::string SModellnummer() override { return CatRecordModellnummer(Row()); }
    std::string SArtikelnummer() override { return CatRecordArtikelnummer(Row()); }
    std::string SArtikelname() override { return CodeText(Traits::ArtNamen(), ArtCode()); }
    std::string SGriffe() override { return CodeText(kGriffNamen, Row().Griff()); }
    std::int32_t Preis() override { return Row().Preis(); }

    // The main line, one line per group of equal accessories, then the sub-elements' lines (quantity 1);
    // nothing at all for the placeholder.
    void FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                         std::int32_t anzahl) override {
        if (!listed()) return;
        FillHauptzeile(AddHauptzeile(list, haserror, anzahl), flag);
        ForEachZubGruppe(*theZubehoer, [&](std::int32_t zubRow, std::int32_t n) {
            const TDataZubArrayEntry& zub = DataZubArray[zubRow];
            FillZubZeile(AddDataZubLine(list, zub, n, haserror), zub);
        });
        for (std::int32_t i = 1; i <= SubElementCount; ++i)
            if (SubElements[i]) SubElements[i]->FillArticleList(list, flag, haserror, 1);
    }

    // The family's builders take no cut: the mesh keeps the row's height.
    std::int32_t MeshHoehenkuerzung() override { return 0; }
    // The family's builders make the mesh and the plan symbol from the row (the placeholder's row as wide
    // as custombreite); then every sub-element is rebuilt.
    void BuildMeshes() override {
        const MeshBuildScope bau(ElementMesh.get());
        TMorvelElement::BuildMeshes();
        MeshClear(*ElementMesh);
        Traits::BuildMeshes(*this, Arbeitszeile());
        for (std::int32_t i = 1; i <= SubElementCount; ++i)
            if (SubElements[i]) SubElements[i]->BuildMeshes();
    }

    // Where a top unit stands on the element: centred on its width step at its top-unit height; the zero
    // pose for the kinds that carry none.
    T3DObject GetAufsatzPos() {
        T3DObject pos;
        if (Traits::kAufsatzArten.Contains(ArtCode())) {
            pos.Coord.x = static_cast<float>(CheckedMul(Traits::Schrittweite(Row()), 5));
            pos.Coord.y = static_cast<float>(Mm(Traits::AufsatzHoehe(Row())));
        }
        return pos;
    }

    // The row the builders get: the placeholder's copy is as wide as custombreite (its nominal width in
    // whole cm, and custombreite in its width step).
    Zeile Arbeitszeile() const {
        Zeile row = Row();
        if (IstPlatzhalter()) {
            row.SetBreiteN(CheckedNarrow<std::int16_t>(custombreite / 10));
            Traits::SetSchrittweite(row, custombreite);
        }
        return row;
    }

protected:
    static std::int32_t Mm(std::int32_t cm) { return CheckedMul<std::int32_t>(cm, 10); }

    // The line of the main article: the base's quantity, numbers, text, picture and error flag, then what
    // every family takes from the row (the family sets the rest).
    TArticleListItem& AddHauptzeile(TArticleList& list, bool haserror, std::int32_t anzahl) {
        ArticleListAdd(list);
        FillArticleListItem(list, haserror, anzahl);
        TArticleListItem& line = ArticleListLastAdded(list);
        const Zeile& row = Row();
        line.depth = row.TiefeN();
        line.width = row.BreiteN();
        line.height = row.HoeheN();
        line.name = Cp1252ToUtf8(row.Kennung());
        line.colourCode = row.Farbe();
        line.kindName = DeutschText(Traits::ArtNamen(), ArtCode());
        line.unitPrice = row.Preis();
        return line;
    }

    // What the family writes into its main line and its accessory lines besides the common fields.
    virtual void FillHauptzeile(TArticleListItem& line, TArticleList_FlagSet flag) = 0;
    virtual void FillZubZeile(TArticleListItem& line, const TDataZubArrayEntry& zub) = 0;
};

// A new element of a family for the factory: of catalogue row `katalogIndex` at `at`, with the custom width
// (the width of a placeholder). The caller builds its meshes again once it stands in its place.
template <typename Klasse>
std::unique_ptr<TMorvelElement> NewZeilenElement(const TElement& at, std::int32_t katalogIndex,
                                                 std::int32_t userBreite) {
    auto element = std::make_unique<Klasse>(katalogIndex, at);
    element->custombreite = userBreite;
    return element;
}

}  // namespace kv
