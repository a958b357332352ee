// The placed piece of the Mirek series: a row of the Tesk3 article table, but a catalogue-driven element
// in everything else: its special manufacture is a list of options of the general option table, chosen
// by code texts of the article. It always carries series 64, whatever its row's series.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/catalogue_rows.h"
#include "elements/general/data_element.h"

namespace kv {

// Version byte of the record the element writes; versions 1 to 3 are read as well.
inline constexpr std::uint8_t kMirekElementVersion = 4;

// The option code text of a kind for an article of the given type, door-count code, front and width
// (cm); empty when the article has none of that kind.
std::string_view MirekCodeText(std::uint8_t kind, std::uint8_t art, std::uint8_t tuerenAnzahl,
                               std::uint8_t front, std::int32_t breiteN);
// The last option row (searched from the last down) whose option text (+11) is the code and whose kind is
// `kind`; 0 for none.
std::int32_t FindMirekEntryByName(std::string_view code, std::uint8_t kind);
// The option number of the kind for Tesk3 row `artikelIndex` (ERangeError for a row the table lacks);
// 0 for none.
std::int32_t MirekModellCode(std::uint8_t kind, std::int32_t artikelIndex);
// The shortening lines an accessory of that name code (+109) brings per piece when the element is
// reduced in depth or cut out: the shelves it holds. 0 for an accessory that is not shortened.
std::int32_t MirekKuerzungsFaktor(std::uint8_t zubehoername);

class TMirekElement : public TDataElement {
public:
    // The element of Tesk3 row `arrayIndex` (ERangeError for a row the table lacks) in series 64, with
    // the custom width (mm), an empty Tesk3 accessory list and no requests; builds its meshes.
    TMirekElement(std::int32_t arrayIndex, std::int32_t customBreite, const TElement& ownPos);

    // The catalogue row of the element.
    const TTesk3DataEntry& Tesk3Row() const;

    // ---- Record ---------------------------------------------------------------------------------------
    // Version 4: the catalogue-driven element's record.
    bool save(TFile& f) override;
    // Versions 1 to 4: 1 has no custom width (-1), 2 and 3 keep it in cm after the record. After a
    // successful read the accessories the article no longer allows go.
    bool load(TFile& f) override;

    // ---- Base operations answered from the row --------------------------------------------------------
    // The first sub-element from `from` (0 counts as 1) whose Tesk3 row's type is in the set; 0 for none.
    std::int32_t FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat) override;
    T3DObject GetNextPosElement() override;
    // Nothing when not listed; else its main line (CF_Mirek), its requests' lines, and the merged lines
    // of its shared-table accessories (CF_ZubMontiert), each followed by the shortening lines its shelves
    // need. Sub-elements are not asked. A row the catalogue lacks stops it before the first line.
    void FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                         std::int32_t anzahl) override;
    std::int32_t Artikelname(TModellReihe m) override;
    TFarbe Farbe() override;
    TFront Front() override;
    std::int32_t BreiteN() override;
    std::int32_t TiefeN() override;
    std::int32_t Tiefe2N() override;
    std::int32_t HoeheN() override;
    // The row's width: the custom width does not count.
    std::int32_t Breite() override;
    std::int32_t Maximale_Breite() override;
    // That of the Tesk3 element for the custom-width types.
    std::int32_t Minimale_Breite() override;
    std::int32_t Tiefe1() override;
    std::int32_t Tiefe2() override;
    std::int32_t Tiefe1old() override;
    std::int32_t Tiefe2old() override;
    std::int32_t Hoehe() override;
    std::string Hintstring1() override;
    std::string Hintstring2() override;
    std::string Hintstring3() override;
    std::string Hintstring4() override;
    // Not in a set, not for a placeholder.
    bool listed() override;
    std::string SModellnummer() override;
    std::string SArtikelnummer() override;
    std::string SArtikelname() override;
    std::string SBeschreibung() override;
    std::string SPictureFilename() override;
    std::string SGriffe() override;
    std::int32_t Preis() override;
    void BuildMeshes() override;
    // Built as a Tesk3 article, the mesh takes the bevel as well as the ordered cut.
    std::int32_t MeshHoehenkuerzung() override;

    // ---- Special manufacture ------------------------------------------------------------------------
    // The side bevel: kind 8, on the right of the corner types kind 4 (never refused there). The left
    // side is refused for door code 2, the right one elsewhere for door code 3.
    bool Abschraegen_Seitlich(bool ragtrein, bool verdraengen, float ymin, float ymax, TLiRe r,
                              TKettenFehlerSet& errorCodeSet) override;
    std::int32_t GetSonderNummer(std::uint8_t kind) override;
    std::string MiniaturenPfad() override;

protected:
    bool HatMirekUnterelemente() const override { return true; }
    std::int32_t UngekuerzteGroesse(std::uint8_t kind) override;

private:
    std::uint8_t Art() const { return Tesk3Row().Artikelname(); }
};

// The creator that the element factory calls for the Mirek class: the custom width is the user's width.
std::unique_ptr<TMorvelElement> CreateMirekElement(const TElement& at, std::int32_t katalogIndex,
                                                   std::int32_t userBreite, std::int32_t userHoehe);

}  // namespace kv
