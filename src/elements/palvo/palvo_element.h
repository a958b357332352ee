// The placed element of the Palvo family (series 5, 16, 18, 55, 57): the pieces of a sliding-door line
// (guide rail, doors, construction frames, end panels), the shelf side panels of a panel shelf run with
// their compartments, and bodies of the general catalogue. Its article is a row of the general table; its
// accessories are rows of the Palvo accessory table (CZubehoerPalvo).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_rows.h"
#include "elements/core/morvel_element.h"
#include "elements/palvo/palvo_line.h"

namespace kv {

class CZubehoerPalvo;

// Version byte of the record the element writes; versions 1 to 4 are read as well.
inline constexpr std::uint8_t kPalvoElementVersion = 5;

// The bevel state of a piece under a sloped ceiling. Stored as an enumeration block (version 1).
enum TPalvoAbschraegung : std::uint8_t {
    PalvoGerade,                // not bevelled
    PalvoTeilabgeschraegt,      // partly bevelled
    PalvoVollabgeschraegt,      // fully bevelled
    PalvoSeitlichAngeschraegt,  // end panel cut at the side
};

// The kind of a shelf side panel. Stored as an enumeration block (version 2; version 1 mapped).
enum TPalvoRegalWange : std::uint8_t {
    TTRWAuswahl49,
    TTRWAuswahl97,
    TTRWAuswahl55,
    TTRWAuswahl110,
    TTRWAuswahlEck,
    TTRW49,      // standard width 490
    TTRW97,      // 970
    TTRW55,      // 550
    TTRW110,     // 1100
    TTRWEck,     // corner panel, standard width 560
    TTRWLetzte,  // the closing panel at the end of a run
    TTRWAuswahlWangenkombi,
    TTRWWangenkombi,  // a panel of any other standard width
};

inline constexpr std::uint8_t kPalvoAbschraegungVersion = 1;
inline constexpr std::uint8_t kPalvoRegalWangeVersion = 2;

// Version 1, ordinal 0..3; anything else fails.
bool LoadPalvoAbschraegung(TFile& f, TPalvoAbschraegung& value);
bool SavePalvoAbschraegung(TFile& f, TPalvoAbschraegung value);
// Version 2 takes 0..12 as is; version 1 maps 0..6 to 0, 1, 4, 5, 6, 9, 10; anything else fails.
bool LoadPalvoRegalWange(TFile& f, TPalvoRegalWange& value);
bool SavePalvoRegalWange(TFile& f, TPalvoRegalWange value);

// The element types (row byte +71) the family's rules name.
namespace PalvoArt {
inline constexpr std::uint8_t kSchiebetuer = 10;
inline constexpr std::uint8_t kKonstruktionsrahmen = 32;
inline constexpr std::uint8_t kRegalwangen = 51;
inline constexpr std::uint8_t kAbschlusswangeSchraege = 52;
inline constexpr std::uint8_t kAbschlusswange = 53;
inline constexpr std::uint8_t kWangenregalEcke = 54;
inline constexpr std::uint8_t kFuehrungsschiene = 55;
inline constexpr std::uint8_t kSchieneErste = 56;  // the rail articles 56..65
inline constexpr std::uint8_t kSchieneLetzte = 65;
inline constexpr std::uint8_t kPlatzhalter = 67;
inline constexpr std::uint8_t kKombinationErste = 108;  // the shelf combinations 108..111
inline constexpr std::uint8_t kRegalwange = 112;
}  // namespace PalvoArt

// Pieces of a sliding-door line: 10, 32, 53, 55 and the rail articles 56..65.
bool IsPalvoLinienteil(std::uint8_t art);
// Doors and frames: 10, 32.
bool IsPalvoTuer(std::uint8_t art);
// Shelf panels: 51 and 108..112.
bool IsPalvoRegalteil(std::uint8_t art);
// The panel kind of a standard width: 490 TTRW49, 550 TTRW55, 560 TTRWEck, 970 TTRW97, 1100 TTRW110,
// any other TTRWWangenkombi.
TPalvoRegalWange PalvoWangenTypVonBreite(std::int32_t breite);

// Marks the construction of a temporary element that is only listed: it gets no mesh.
struct PalvoOhneMesh {};

class TPalvoElement : public TMorvelElement {
public:
    // An element of general row `arrayIndex` (1..70000, a row the table holds, else ERangeError) with the
    // width and height in mm and an empty Palvo accessory list. A guide rail (type 55) takes its
    // description code from the width argument, starts at width 0 and makes the depth question be asked
    // again. No meshes are built (the caller builds them).
    TPalvoElement(std::int32_t arrayIndex, std::int32_t customBreite, std::int32_t customHoehe,
                  const TElement& ownPos);
    // The same for the temporary rail articles of the article lines, which are only listed and freed:
    // without mesh and plan symbol (never built), and the depth question's answer is left alone.
    TPalvoElement(std::int32_t arrayIndex, std::int32_t customBreite, std::int32_t customHoehe,
                  const TElement& ownPos, PalvoOhneMesh);

    const TDataElementArrayEntry& Row() const;
    // The element type (+71) of the row.
    std::uint8_t Art() const { return Row().Artikelname(); }
    CZubehoerPalvo& Zubehoer() const;

    // ---- Record: version 5; versions 1 to 4 read ----
    bool save(TFile& f) override;
    void PassungMerken(std::vector<std::int64_t>& stand) override;
    bool load(TFile& f) override;

    std::int32_t FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat) override;
    T3DObject GetNextPosElement() override;
    // The lines of the article (the rail lists its rail articles), its accessories and sub-elements.
    void FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                         std::int32_t anzahl) override;

    std::int32_t Artikelname(TModellReihe m) override;
    TFarbe Farbe() override;
    TFront Front() override;
    std::int32_t BreiteN() override;
    std::int32_t TiefeN() override { return 0; }
    std::int32_t Tiefe2N() override { return 0; }
    std::int32_t HoeheN() override;
    // custombreite less both sawn-off parts.
    std::int32_t Breite() override;
    std::int32_t Maximale_Breite() override;
    std::int32_t Minimale_Breite() override;
    std::int32_t Tiefe1() override { return TiefeN() * 10; }
    std::int32_t Tiefe2() override { return TiefeN() * 10; }
    std::int32_t Tiefe1old() override { return TiefeN() * 10; }
    std::int32_t Tiefe2old() override { return TiefeN() * 10; }
    // Shelf panels: urhoehe - HK_HK; every other type urhoehe - HK_SCH.
    std::int32_t Hoehe() override;
    // A shelf panel stands at Hoehe less the slope's cut HK_SCH, as its mesh and its list line have it.
    std::int32_t StehendeHoehe() override;
    bool CanHoehenkuerzung() override;
    // Only a side panel (51) whose accessories and sub-elements all follow a width.
    bool CanBreitenkuerzung() override;
    std::int32_t hoehenkuerzung() override;
    // The mesh takes its height from urhoehe and the piece's own cuts, not from hoehenkuerzung: a shelf
    // panel both HK_HK and the slope's HK_SCH, the pieces of a sliding-door line HK_SCH, the others none.
    std::int32_t MeshHoehenkuerzung() override;

    std::string Hintstring1() override;
    std::string Hintstring2() override;
    std::string Hintstring3() override;
    std::string HintstringZub1(std::int32_t zubEntry) override;
    std::string HintstringZub2(std::int32_t zubEntry) override;
    bool listed() override;
    bool Drehbar() override;
    std::string SModellnummer() override;
    std::string SArtikelnummer() override;
    std::string SArtikelname() override;
    std::string SBeschreibung() override;
    std::string SPictureFilename() override;
    std::string SGriffe() override;
    std::int32_t Preis() override;
    void BuildMeshes() override;
    bool Pointable() override;
    // Placing more doors than the line takes is undone: true with the too-many-doors message.
    bool IllegalAndUndo(std::string& errorstring) override;
    bool ZubehoerAvailable() override;
    bool IsMoveableAsSubObjectY() override;
    bool blockiert_andere_mobel() override;
    bool KollisionsSonderAnfBehandlungErforderlich() override;
    void KollisionsSonderAnfertigungenNullen() override;
    bool Abschraegen_Seitlich(bool ragtrein, bool verdraengen, float ymin, float ymax, TLiRe r,
                              TKettenFehlerSet& errorCodeSet) override;
    bool Abschraegen_Hinten(bool ragtrein, bool verdraengen, float ymin, float ymax,
                            TKettenFehlerSet& errorCodeSet) override;
    std::int32_t BreitekuerzenAuf(std::int32_t value, std::string& errormsg) override;
    std::int32_t HoehekuerzenAuf(std::int32_t value, TKettenFehlerSet& errorCodeSet) override;
    // Before every article list: doors and frames take the row of their height class, end panels the
    // row of their bevel, shelf combinations and side panels (51) the first row of their colour, and a
    // guide rail gets one shelf rail per fully bevelled door (as many as the user says). A search that
    // finds nothing keeps the row. Always true.
    bool SonderAnfSupervision() override;
    bool KlebtAnWand() override;
    bool IsSubElement() override;
    TElement DblClickWeiterleiten(const TElement& standard) override;
    std::int32_t GetZubEntry(std::int32_t polyNr) override;

    // Shelf panels whose width is made to measure (custombreite is not urbreite).
    bool HatBreitenMassanfertigung();
    // Whether the room of the current plan slot is still at least 200 mm high per door field when the
    // marked frame gets one more.
    bool CanAddTuerfeld();
    // The first rail article of the series with the type for this length (running or guide rail) and
    // the element's description code; 0 when none. Over 6000 mm the longest type, and hasError := true.
    std::int32_t GetFuehrungsschienenIndex(TModellReihe modellreihe, std::int32_t breite, bool& hasError,
                                           bool laufschiene);
    // The line check of the element's line (empty for a piece outside a line), its message in errorstring.
    TPalvoLineObjectErrorSet PalvoIllegal(std::string& errorstring);

    // ---- Fields ----
    std::int32_t urbreite = 0;  // width at creation (the standard width), mm
    std::int32_t urhoehe = 0;   // height at creation; in a sliding-door line the room height, mm
    TPalvoRegalWange RegalWangenTyp = TTRWAuswahl49;
    TLiRe Seite = LRLinks;                    // side of a side bevel
    std::array<std::int32_t, 2> abgesaegt{};  // mm sawn off; stored, never set but to 0
    std::int32_t HK_SCH = 0;                  // height reduction by a sloped ceiling, mm
    bool fixiert = false;                     // a side bevel reached below 1200 mm; stored only
    TPalvoAbschraegung Abschraegung = PalvoGerade;
    TBeschreibung ownBeschreibung = TBNotSet;  // a guide rail's description code chooses its rail articles

private:
    void Init(std::int32_t customBreite, std::int32_t customHoehe);
    // The slope's cut HK_SCH that takes the piece down to `decke`, the ceiling over it (never a cut below
    // 0). The room fit has refused a ceiling that leaves the piece no height.
    void SchraegeSchneiden(float decke);
    void ListRail(TArticleList& list, TArticleList_FlagSet flag, bool& haserror, std::int32_t anzahl);
    void FillMainLine(TArticleList& list, TArticleList_FlagSet flag, bool haserror, std::int32_t anzahl);
    void FillZubLines(TArticleList& list, bool haserror);
};

// The four series whose elements are Palvo elements by another name.
class TZenta3Element : public TPalvoElement {
    using TPalvoElement::TPalvoElement;
};
class TZenta4Element : public TPalvoElement {
    using TPalvoElement::TPalvoElement;
};
class TTobrinElement : public TPalvoElement {
    using TPalvoElement::TPalvoElement;
};
class TWennsbyElement : public TPalvoElement {
    using TPalvoElement::TPalvoElement;
};

// The creators of the factory (the custom height is the factory's, 0 for these classes).
template <typename Klasse>
std::unique_ptr<TMorvelElement> CreatePalvoFamilyElement(const TElement& at, std::int32_t katalogIndex,
                                                         std::int32_t userBreite, std::int32_t userHoehe) {
    return std::make_unique<Klasse>(katalogIndex, userBreite, userHoehe, at);
}

}  // namespace kv
