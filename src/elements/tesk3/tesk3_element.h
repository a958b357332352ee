// The placed furniture piece of the Tesk3 series and the base of the Tesk3-derived classes: a row of the
// Tesk3 article table, the special-manufacture options it uses and a Tesk3 accessory list. Every name,
// size, price and permission is read from the row when asked.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/code_set.h"
#include "catalogue/catalogue_rows.h"
#include "elements/core/morvel_element.h"
#include "elements/tesk3/tesk3_sonder.h"

namespace kv {

// Version byte of the record the element writes; version 2 is read as well.
inline constexpr std::uint8_t kTesk3ElementVersion = 3;

// The element types (row byte +110) the rules name.
namespace Tesk3Art {
inline constexpr std::uint8_t kSchrank = 1;  // wardrobe unit
inline constexpr std::uint8_t kEckschrank45 = 2;
inline constexpr std::uint8_t kBegehbarerEckschrank = 3;
inline constexpr std::uint8_t kSchraegschrank = 4;  // angled wardrobe
inline constexpr std::uint8_t kFestrunEckschrank = 5;
inline constexpr std::uint8_t kRegalteil = 7;
inline constexpr std::uint8_t kMassregal = 8;  // made-to-measure shelf unit
inline constexpr std::uint8_t kGlasvitrine = 9;
inline constexpr std::uint8_t kRegalTV = 10;
inline constexpr std::uint8_t kBettueberbauTuerme = 12;  // overbed fitment with towers
inline constexpr std::uint8_t kBettueberbau = 13;        // overbed fitment without towers
inline constexpr std::uint8_t kKoffer = 20;              // luggage compartment
inline constexpr std::uint8_t kKomplettschrank = 28;
inline constexpr std::uint8_t kPassblende = 35;  // adjustment shield
inline constexpr std::uint8_t kDoppel = 36;      // double unit
inline constexpr std::uint8_t kSchraegschrankteil = 37;
inline constexpr std::uint8_t kAnpassEckeLinks = 38;
inline constexpr std::uint8_t kAnpassEckeRechts = 39;
inline constexpr std::uint8_t kEckschrank45b = 40;
inline constexpr std::uint8_t kMassregal2 = 41;
inline constexpr std::uint8_t kEckschrank2trg = 45;
inline constexpr std::uint8_t kEckschrank2trg4Schub = 46;
inline constexpr std::uint8_t kRegalTV2 = 49;
inline constexpr std::uint8_t kSchubkastenschrank = 53;
inline constexpr std::uint8_t kDistanzleiste = 57;
inline constexpr std::uint8_t kTuerregal = 62;
inline constexpr std::uint8_t kPlatzhalter = 70;
}  // namespace Tesk3Art

// The end panels (depth 41 or 60).
inline constexpr CodeSet kTesk3Abschlussseiten = {{29, 34}};
// The made-to-measure types: their width is custombreite.
inline constexpr CodeSet kTesk3CustomArten = {8, 35, 36, 41, 70};

class TTesk3Element : public TMorvelElement {
public:
    // The element of Tesk3 row `arrayIndex` (a row the table does not hold raises ERangeError) in the
    // row's series, with the custom width (mm, 0 none), no options and an empty Tesk3 accessory list. It
    // builds no mesh: the creator calls BuildMeshes.
    TTesk3Element(std::int32_t arrayIndex, std::int32_t customBreite, const TElement& ownPos);

    // The catalogue row of the element.
    const TTesk3DataEntry& Row() const;
    // The element type of the row.
    std::uint8_t Art() const { return Row().Artikelname(); }

    // ---- Record ---------------------------------------------------------------------------------------
    // Version 3: the element record, then the option block.
    bool save(TFile& f) override;
    // Version 3, or 2 with the custom width in cm between the two. False on another version, at the
    // first failed read, and for a width in cm that no 32-bit width in mm holds.
    bool load(TFile& f) override;
    bool loadSonder(TFile& f);
    bool saveSonder(TFile& f);
    void PassungMerken(std::vector<std::int64_t>& stand) override;

    // ---- Base operations answered from the row --------------------------------------------------------
    // The last sub-element from `from` (0 counts as 1) whose row's type is in the set; 0 for none.
    std::int32_t FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat) override;
    T3DObject GetNextPosElement() override;
    // The main line, one line per option in use, the merged accessories with the cut lines of shortened
    // shelves, then the sub-elements' lines (tesk3_element_lines.cpp); nothing for a placeholder.
    void FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                         std::int32_t anzahl) override;
    // The type, asked as an article of a series with Tesk3 rows; 0 for another series.
    std::int32_t Artikelname(TModellReihe m) override;
    TFarbe Farbe() override;
    TFront Front() override;
    std::int32_t BreiteN() override;
    std::int32_t TiefeN() override;
    std::int32_t Tiefe2N() override;
    std::int32_t HoeheN() override;
    // custombreite, else the width of the built box.
    std::int32_t Breite() override;
    std::int32_t Maximale_Breite() override;
    std::int32_t Minimale_Breite() override;
    std::int32_t Tiefe1() override;
    std::int32_t Tiefe2() override;
    // The depth, and the width of a following end panel where the chain turns by 90 degrees.
    std::int32_t Tiefe1old() override;
    std::int32_t Tiefe2old() override;
    // The height of the placed box, counted from the floor (a box reaching below it counts from 0 and
    // keeps its lower y).
    std::int32_t Hoehe() override;
    // Hoehe reads the built mesh, so the cut to add back is the one the mesh was built with, not the one
    // the piece holds now: the room fit clears the bevel before it asks for a cut.
    std::int32_t UngekuerzteHoehe() override;
    bool CanSockelkuerzung() override;
    bool CanHoehenkuerzung() override;
    bool CanBreitenkuerzung() override;
    bool CanTiefenkuerzung() override;
    std::string Hintstring1() override;
    std::string Hintstring2() override;
    std::string Hintstring3() override;
    std::string Hintstring4() override;
    std::string Hintstring5() override;
    // Not for a placeholder.
    bool listed() override;
    std::string SModellnummer() override;
    std::string SArtikelnummer() override;
    std::string SArtikelname() override;
    std::string SBeschreibung() override;
    std::string SPictureFilename() override;
    std::string SGriffe() override;
    std::int32_t Preis() override;
    void BuildMeshes() override;
    // The double unit's room box keeps its build's move, whoever places it anew.
    void UpdatePos3DBoundingbox() override;
    // The room measures the double unit where its pose stands, not moved in front of its partner.
    TBoundingbox StehendeBox() override;
    // The overbed fitments are built at their catalogue height whatever is cut.
    std::int32_t MeshHoehenkuerzung() override;
    // The neighbours, passing over an end panel.
    TElement LeftOfIt() override;
    TElement RightOfIt() override;
    bool Pointable() override;
    bool KollisionsBehandlungErforderlich() override;
    bool KollisionsSonderAnfBehandlungErforderlich() override;
    bool IsAbschlusseite() override;

    // ---- Special manufacture (tesk3_sonder.cpp) -------------------------------------------------------
    // Clears the bevels and the cut-out and the sloped-ceiling height, before a collision test.
    void KollisionsSonderAnfertigungenNullen() override;
    bool Abschraegen_Seitlich(bool ragtrein, bool verdraengen, float ymin, float ymax, TLiRe r,
                              TKettenFehlerSet& errorCodeSet) override;
    bool Abschraegen_Hinten(bool ragtrein, bool verdraengen, float ymin, float ymax,
                            TKettenFehlerSet& errorCodeSet) override;
    // Each shortening takes the wanted reduction in mm (negative counts as 0), switches the allowed
    // bits of its group, caps the value by their limits and answers the reduction applied; 0 when the
    // article allows none (plinth and width then say so in errormsg, unless 0 was asked).
    std::int32_t Sockelkuerzen(std::int32_t value, std::string& errormsg) override;
    std::int32_t Breitekuerzen(std::int32_t value, std::string& errormsg) override;
    std::int32_t Hoehekuerzen(std::int32_t value, TKettenFehlerSet& errorCodeSet) override;
    std::int32_t Tiefekuerzen(std::int32_t value, std::string& errormsg) override;
    bool Winkelausschnitt(TKettenFehlerSet& errorCodeSet) override;
    // The height bits follow hoehenkuerzung, with the fixed height bits of series 70 at 201 cm.
    void Hoehenkuerzungsflag_setzen_wegen_Abschraegung();

    // ---- Own operations -------------------------------------------------------------------------------
    TFarbe Aussenfarbe();
    // The colour name, with "/" and the outer colour's when that differs.
    std::string Farbstring();
    // Where a bed (a luggage compartment) stands inside an overbed fitment; the cleared pose otherwise.
    T3DObject GetBettPos();
    T3DObject GetKofferPos();

    // ---- Fields --------------------------------------------------------------------------------------
    TTesk3SonderSet sonder;  // the options in use

private:
    // The steps of the article list: the main line, one line per option in use, and one accessory's line
    // (a shelf's followed by its cut lines).
    void FillHauptzeile(TArticleList& list, TArticleList_FlagSet flag, bool haserror, std::int32_t anzahl);
    void FillSonderLines(TArticleList& list, bool haserror);
    void FillZubLines(TArticleList& list, bool haserror, bool tesk3Zub, std::int32_t zubRow, std::int32_t n);
    // The depth in mm of the row (+125; 0 means the depth in cm x 10).
    std::int32_t RowTiefe() const;
    // The Hoehenstufe of the row copy the mesh builder gets (rules A, B and C of the series that have them).
    void SetHoehenstufe(TTesk3DataEntry& row);
    bool KetteHatKranz() const;
    // Rule B with a cornice: the step a neighbour shelf of the same depth gives.
    std::uint8_t HoehenstufeNachbar(const TElement& nachbar);
    // The cap of a shortening by option `bit` for the article of the row.
    using KuerzungsLimit = std::int32_t (*)(const TTesk3DataEntry& row, std::int32_t value, int bit);
    // The steps the four shortenings share: the value applied and stored in `field`. `abgelehnt` says
    // that a shortening was asked that the row allows no bit of the group for.
    std::int32_t Kuerzen(std::int32_t value, std::int32_t& field, std::span<const int> gruppe,
                         KuerzungsLimit limit, bool& abgelehnt);
};

// Where the element after a Tesk3-table article of `element` starts, by the row's type.
T3DObject Tesk3NextPos(const TTesk3DataEntry& row, const TMorvelElement& element);
// The least custom width of a made-to-measure type (0 without a custom width or for another type).
std::int32_t Tesk3MinimaleBreite(std::uint8_t art, std::int32_t custombreite);

// The creator that the element factory calls for the Tesk3 class: the custom width is the user's width.
std::unique_ptr<TMorvelElement> CreateTesk3Element(const TElement& at, std::int32_t katalogIndex,
                                                   std::int32_t userBreite, std::int32_t userHoehe);

}  // namespace kv
