// The element of every series whose articles are rows of the general catalogue table. Nearly every answer
// (sizes, texts, price, which special manufacture the article offers) is read from its row when asked; the
// element itself keeps the row, its special-manufacture requests, a custom width and a cornice flag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/catalogue_rows.h"
#include "elements/core/morvel_element.h"
#include "elements/zubehoer/sonder_anf.h"

namespace kv {

// Version byte of the record the element writes; versions 1 and up are read.
inline constexpr std::uint8_t kDataElementVersion = 6;

// The article kinds (row byte +71) whose rules the catalogue-driven element states.
namespace DataArt {
inline constexpr std::uint8_t kDrehtuere = 8;
inline constexpr std::uint8_t kSchiebetuer = 10;
inline constexpr std::uint8_t kEckschrank2trg = 18;
inline constexpr std::uint8_t kBegehbarerEckschrank = 20;
inline constexpr std::uint8_t kEckschrank45 = 21;
inline constexpr std::uint8_t kSpiegelDrehbar = 22;
inline constexpr std::uint8_t kMassregal = 23;
inline constexpr std::uint8_t kPlatzhalter = 67;
inline constexpr std::uint8_t kKorpus = 68;
inline constexpr std::uint8_t kGriffDrehtuer = 116;
inline constexpr std::uint8_t kGriffSchubkasten = 126;
inline constexpr std::uint8_t kSpiegel = 141;
}  // namespace DataArt

// The kinds of the special-manufacture options (option row byte +49).
namespace SonderArt {
inline constexpr std::uint8_t kHoehe = 1;                 // height reduction
inline constexpr std::uint8_t kTiefe = 2;                 // depth reduction
inline constexpr std::uint8_t kAbschraegungHinten = 4;    // bevel at the back; side bevel of corner units
inline constexpr std::uint8_t kAbschraegungHinten2 = 5;   // bevel at the back of the other kind
inline constexpr std::uint8_t kWinkelausschnitt = 6;      // angle cut-out
inline constexpr std::uint8_t kAbschraegungSeitlich = 8;  // side bevel
}  // namespace SonderArt

// A custom height for the constructor that takes one, as the placement passes it (mm x 10).
struct CustomHoehe {
    std::int32_t value = 0;
};

// The first sub-element of `holder` from `from` on (0 counts as 1) whose general-table row's kind is in the
// set; 0 for none. The families whose articles are general-table rows answer FindNextSubElement so.
std::int32_t FindNextGeneralSubElement(const TMorvelElement& holder, std::int32_t from,
                                       const TArtikelTypSet& setOfWhat);

class TDataElement : public TMorvelElement {
public:
    // Each form stores the custom width (mm; 0 or less: none), gives the element a catalogue accessory
    // list (CZubElement), builds the meshes and starts without requests, outside any set. The row must
    // be a loaded row of the general table (else ERangeError). Meshes built here are this class's; a
    // series class that shows them differently builds them again in its own constructor.
    // The series given.
    TDataElement(std::int32_t rowIndex, const TElement& ownPos, TModellReihe modellreihe,
                 std::int32_t customBreite);
    // The series of the row.
    TDataElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    // The series of the row, with a custom height (customhoehe).
    TDataElement(std::int32_t rowIndex, const TElement& ownPos, CustomHoehe customHoehe,
                 std::int32_t customBreite);

    // The catalogue row of the element.
    const TDataElementArrayEntry& Row() const;

    // ---- Record ---------------------------------------------------------------------------------------
    // Version 6: the element record, the request list, custombreite (mm), hatKranz.
    bool save(TFile& f) override;
    void PassungMerken(std::vector<std::int64_t>& stand) override;
    // Versions 1 to 6: 1 and 2 have no custom width (-1) and no set flag, 3 to 5 keep the width in cm,
    // 4 and 5 the set flag, 5 and 6 the cornice. False on another version, at the first failed field,
    // and for a width in cm that no 32-bit width in mm holds.
    bool load(TFile& f) override;

    // ---- Base operations answered from the row --------------------------------------------------------
    // The first sub-element from `from` (0 counts as 1) whose row's kind is in the set; 0 for none.
    std::int32_t FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat) override;
    T3DObject GetNextPosElement() override;
    // When listed: the main line (texts and factor by series and kind), the implied main articles and
    // the special-manufacture lines. Then, listed or not, one line per group of equal accessories, each
    // followed by the shortenings that a depth reduction or angle cut-out needs for its shelves, and the
    // lines of the sub-elements it lists (quantity 1, ListetSubElement). In data_element_lines.cpp.
    void FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                         std::int32_t anzahl) override;
    std::int32_t Artikelname(TModellReihe m) override;
    TFarbe Farbe() override;
    TFront Front() override;
    std::int32_t BreiteN() override;
    std::int32_t TiefeN() override;
    std::int32_t Tiefe2N() override;
    std::int32_t HoeheN() override;
    std::int32_t Breite() override;
    std::int32_t Maximale_Breite() override;
    std::int32_t Minimale_Breite() override;
    std::int32_t Tiefe1() override;
    std::int32_t Tiefe2() override;
    std::int32_t Tiefe1old() override;
    std::int32_t Tiefe2old() override;
    std::int32_t Hoehe() override;
    bool CanHoehenkuerzung() override;
    bool CanTiefenkuerzung() override;
    std::string Hintstring1() override;
    std::string Hintstring2() override;
    std::string Hintstring3() override;
    std::string Hintstring4() override;
    // False in a set, for a placeholder, and for a dummy handle.
    bool listed() override;
    // The row's texts as stored (Windows-1252 bytes).
    std::string SModellnummer() override;
    std::string SArtikelnummer() override;
    // Names in the current language.
    std::string SArtikelname() override;
    std::string SBeschreibung() override;
    std::string SGriffe() override;
    std::int32_t Preis() override;
    void BuildMeshes() override;
    // The mesh takes the ordered cut HK_HK alone; a bevel only shows in the article list.
    std::int32_t MeshHoehenkuerzung() override;

    // ---- Special manufacture ------------------------------------------------------------------------
    // Takes out the bevels and the cut-out (kinds 8, 4, 5, 6) and the sloped-ceiling height reduction.
    void KollisionsSonderAnfertigungenNullen() override;
    // The side bevel (kind 8; on the right of a corner wardrobe kind 4). `verdraengen` first takes out
    // the back bevels. Without the option: TKFNOSeitlichAbschraegung, false, nothing changes.
    bool Abschraegen_Seitlich(bool ragtrein, bool verdraengen, float ymin, float ymax, TLiRe r,
                              TKettenFehlerSet& errorCodeSet) override;
    // The back bevel (kind 5 with `ragtrein`, else kind 4). `verdraengen` first takes out the side bevel.
    // Without the option: TKFAbschraegungHintenUndFront or TKFAbschraegungHinten, false, nothing changes.
    bool Abschraegen_Hinten(bool ragtrein, bool verdraengen, float ymin, float ymax,
                            TKettenFehlerSet& errorCodeSet) override;
    // A reduction by `value` mm (negative counts as 0), cut to what the option allows; records the
    // request (or takes it out for 0), rebuilds the meshes and answers the reduction in force. Without
    // the option, or when the list cannot take another request, nothing changes and the answer is 0 with
    // TKFNoSonder (height) or the not-provided text (depth).
    std::int32_t Hoehekuerzen(std::int32_t value, TKettenFehlerSet& errorCodeSet) override;
    std::int32_t Tiefekuerzen(std::int32_t value, std::string& errormsg) override;
    // The angle cut-out (kind 6); without it TKFWinkelNotwendig and false.
    bool Winkelausschnitt(TKettenFehlerSet& errorCodeSet) override;

    // The first option the row offers (its SonderNr list) of that kind; 0 for none.
    virtual std::int32_t GetSonderNummer(std::uint8_t kind);
    // The height request follows hoehenkuerzung: taken out, and recorded again (value 0 as the size)
    // while a reduction is in force.
    virtual void UpdateHoehenSonder();
    // The reduction of `value` mm that option `option` (1..200) allows: for a height or depth option the
    // reduced size stays at or above the option's smallest size, and a reduced size above its largest
    // one allows none; other kinds allow the value.
    virtual std::int32_t GetSonderKuerzung(std::int32_t value, std::int32_t option);
    // The folder of the element's pictures, with a trailing backslash.
    virtual std::string MiniaturenPfad() = 0;

    // After a change of row: the height and kind-5 requests take the options of the new row.
    void UpdateSonder();

protected:
    // For a family whose rows are in another table: the base element only, no requests; the family
    // makes its accessory list and builds its meshes.
    struct FremdeTabelle {};
    TDataElement(std::int32_t rowIndex, TModellReihe modellreihe, const TElement& ownPos, FremdeTabelle);
    // The article's size in mm that a height (kind 1) or depth (kind 2) reduction cuts.
    virtual std::int32_t UngekuerzteGroesse(std::uint8_t kind);
    // Whether sub-element n (present) adds its article lines to the element's: every one does.
    virtual bool ListetSubElement(std::int32_t n);

public:
    // ---- Fields --------------------------------------------------------------------------------------
    TSonderAnf Sonder;      // the special-manufacture requests
    bool hatKranz = false;  // carries a cornice (the mesh's height step)

private:
    void Init(std::int32_t customBreite);
    // The article kind (+71) of the row.
    std::uint8_t Art() const { return Row().Artikelname(); }
    // The height or depth reduction granted, recorded in `field`; none when it was refused.
    std::optional<std::int32_t> Kuerzen(std::uint8_t kind, std::int32_t value, std::int32_t& field);
};

}  // namespace kv
