// The base of every placed furniture piece: its fields, the operations every series family answers and
// the base behaviour that holds until a family replaces it. The chain code, the scene, the windows and the
// output talk to an element only through these.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/checked.h"
#include "base/vector.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/modellreihe.h"
#include "elements/core/mesh2d.h"
#include "mesh/bodies/element_source.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "storage/database.h"
#include "storage/element_ref.h"

namespace kv {

// Declared with the plan record and the article list, which hold elements themselves.
struct TKettenFehlerSet;
struct TArticleList;
struct TArticleList_FlagSet;
class CZubBasis;
class TFile;

// The set of an element's properties (`Propertys`), bit n for the property of ordinal n. The distance
// strips are the bits the whole-element builders read (mesh/bodies/element_source.h).
using TMorvelElementPropertysSet = std::uint8_t;
inline constexpr TMorvelElementPropertysSet kPropertyLinksAngeschlagen = 0x04;   // TREPLinksAngeschlagen
inline constexpr TMorvelElementPropertysSet kPropertyRechtsAngeschlagen = 0x08;  // TREPRechtsAngeschlagen
inline constexpr TMorvelElementPropertysSet kPropertyIstES90 = 0x10;             // TREPistES90

// A set of article kinds (the row's type code) that FindNextSubElement looks for.
using TArtikelTypSet = std::bitset<144>;

inline constexpr std::int32_t kMaxSubElements = 25;

// The text an element answers to a shortening it does not offer, in the current language.
std::string SonderNichtVorgesehenText();

class TMorvelElement {
public:
    // An element of catalogue row `arrayIndex` (in its family's table) of the series, at `ownPos`: zero
    // poses, cleared meshes and boxes, no sub-elements, an empty accessory list. A family constructor may
    // replace the list by its own class and then builds its meshes.
    TMorvelElement(std::int32_t arrayIndex, TModellReihe modellreihe, const TElement& ownPos);
    // Frees the accessory list, then every sub-element.
    virtual ~TMorvelElement();
    TMorvelElement(const TMorvelElement&) = delete;
    TMorvelElement& operator=(const TMorvelElement&) = delete;

    // ---- Record ---------------------------------------------------------------------------------------
    // Writes the element record (version 24): sizes, poses, boxes, the accessory list's own block, the
    // set, custom sizes, properties, then every sub-element with the keys it is found again by and its own
    // record. False at the first failed write (nothing more is written).
    virtual bool save(TFile& f);
    // What the room fit may change of the piece, appended to `stand` for a comparison: its row, cuts and
    // bevel, its family's special-manufacture choices and the box its mesh was built with.
    virtual void PassungMerken(std::vector<std::int64_t>& stand);
    // Reads a record of version 19 to 24 into this constructed element: accessories no longer in the
    // catalogue are dropped, sub-elements re-found by their keys (replaced ones removed at the end). False
    // on an unknown version or at the first failed read; what was read stays.
    virtual bool load(TFile& f);
    // Keeps only accessories the element's Tesk3 row allows: an entry that is not allowed moves to the
    // first allowed row with the same model and article number, else it is removed.
    void ValidateZubehoer();

    // ---- Sub-elements --------------------------------------------------------------------------------
    // Creates a sub-element of catalogue row `arrayIndex` with the custom sizes (through the chain code's
    // factory) as the next sub-element, at the zero pose; its reference. The empty reference, and nothing
    // changes, with 25 sub-elements already, at sub-sub level, or when the factory makes no element.
    virtual TElement AddSubElement(std::int32_t arrayIndex, std::int32_t userBreite, std::int32_t userHoehe);
    // The number of a sub-element from `from` on whose article kind is in the set; 0 for none.
    virtual std::int32_t FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat);
    // Frees sub-element n (1..SubElementCount, else ERangeError), moves the later ones down one place and
    // renumbers them, and takes the reference out of the selection.
    void RemoveSubElement(std::int32_t n);
    // The reference of sub-element place n of this element: n at the level below this element's own.
    TElement SubElementRef(std::int32_t n) const;

    // ---- Position in the chain -----------------------------------------------------------------------
    // Where the next chain element starts, from this element's own body.
    virtual T3DObject GetNextPosElement() = 0;
    // The offset that keeps every placed sub-element at non-negative x and z of the element.
    virtual T3DObject GetMainStartPos();
    // BBox3D: BBoxMesh placed by pos3D; then the same for every sub-element.
    virtual void UpdatePos3DBoundingbox();
    virtual void CalcPosModyLogik();
    // The next and the previous element of the same chain at chain level (also for a sub-element: its
    // parent's neighbours); the empty reference at the ends and for an element without a place.
    TElement Next() const;
    TElement Before() const;
    // Where the next chain element starts, sub-elements included.
    T3DObject GetNextPos();
    // Renumbers the element at its own level (0..255, else ERangeError) with its sub-elements, and points
    // its set partner at the new reference.
    void SetOwnPosition(std::int32_t elementNr);

    // ---- Article lines -------------------------------------------------------------------------------
    virtual void FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                                 std::int32_t anzahl) = 0;
    virtual void FillAdditionalArticleListHauptarticle(TArticleList& list, TArticleList_FlagSet flag,
                                                       bool haserror);
    // Fills the line the last ArticleListAdd handed out with this element's numbers and texts.
    virtual void FillArticleListItem(TArticleList& list, bool haserror, std::int32_t anzahl);

    // Whether the main window's paint-brush tool may work on this element.
    virtual bool PinselFunktionVerfuegbar();

    // ---- Article data and sizes (cm for the N forms, else mm) -----------------------------------------
    virtual std::int32_t Artikelname(TModellReihe m) = 0;
    virtual TFarbe Farbe() = 0;
    virtual TFront Front() = 0;
    virtual std::int32_t BreiteN() = 0;
    virtual std::int32_t TiefeN() = 0;
    virtual std::int32_t Tiefe2N() = 0;
    virtual std::int32_t HoeheN() = 0;
    virtual std::int32_t Breite() = 0;
    virtual std::int32_t Maximale_Breite() = 0;
    virtual std::int32_t Minimale_Breite() = 0;
    virtual std::int32_t Tiefe1() = 0;
    virtual std::int32_t Tiefe2() = 0;
    virtual std::int32_t Tiefe1old() = 0;
    virtual std::int32_t Tiefe2old() = 0;
    virtual std::int32_t Hoehe() = 0;
    // The height the piece stands at, as the rows show it: Hoehe, unless the family keeps a slope's cut
    // apart from it.
    virtual std::int32_t StehendeHoehe() { return Hoehe(); }

    // ---- Shortenings ---------------------------------------------------------------------------------
    virtual bool CanSockelkuerzung();
    virtual bool CanHoehenkuerzung();
    virtual bool CanBreitenkuerzung();
    virtual bool CanTiefenkuerzung();
    virtual bool CanZPosChange();
    // The height reduction in force: the larger of the ordered and the sloped-ceiling one, at least 0.
    virtual std::int32_t hoehenkuerzung();

    // ---- Hints ---------------------------------------------------------------------------------------
    virtual std::string Hintstring1();
    virtual std::string Hintstring2();
    virtual std::string Hintstring3();
    virtual std::string Hintstring4();
    virtual std::string Hintstring5();
    virtual std::string HintstringZub1(std::int32_t zubEntry);
    virtual std::string HintstringZub2(std::int32_t zubEntry);

    // ---- Catalogue texts -----------------------------------------------------------------------------
    // Whether the element gets article lines.
    virtual bool listed() = 0;
    virtual bool Drehbar();
    virtual std::string SModellnummer() = 0;
    virtual std::string SArtikelnummer() = 0;
    virtual std::string SArtikelname() = 0;
    virtual std::string SBeschreibung() = 0;
    virtual std::string SPictureFilename() = 0;
    virtual std::string SGriffe() = 0;
    // Price in cents.
    virtual std::int32_t Preis() = 0;
    // The display name of the series.
    std::string SModellreihe() const;

    // ---- Meshes, neighbours, picking -----------------------------------------------------------------
    // The base builds nothing and asks for a new frame; it notes the height cut the mesh is built with.
    virtual void BuildMeshes();
    // The height cut the element's mesh takes off its top (hoehenkuerzung unless the family's mesh ignores
    // it): the mesh is built with it, and the room fit reckons from it how high the piece stands.
    virtual std::int32_t MeshHoehenkuerzung();
    // BBox3D as the piece stands now: its top moved by any change of MeshHoehenkuerzung since the mesh was
    // built (a bevel cleared before a room test), so the fit measures the piece without building its mesh.
    virtual TBoundingbox StehendeBox();
    virtual TElement LeftOfIt();
    virtual TElement RightOfIt();
    virtual bool Pointable();
    // Whether the element is illegal where it stands (and was put back); the reason in errorstring.
    virtual bool IllegalAndUndo(std::string& errorstring);
    virtual bool ZubehoerAvailable();
    virtual bool IsMoveableAsSubObjectY();

    // ---- Collisions and special manufacture ----------------------------------------------------------
    virtual bool KollisionsBehandlungErforderlich();
    virtual bool blockiert_andere_mobel();
    virtual bool KollisionsSonderAnfBehandlungErforderlich();
    virtual void KollisionsSonderAnfertigungenNullen();
    // Bevels under a sloped ceiling; the base offers none (TKFNOSeitlichAbschraegung).
    virtual bool Abschraegen_Seitlich(bool ragtrein, bool verdraengen, float ymin, float ymax, TLiRe r,
                                      TKettenFehlerSet& errorCodeSet);
    virtual bool Abschraegen_Hinten(bool ragtrein, bool verdraengen, float ymin, float ymax,
                                    TKettenFehlerSet& errorCodeSet);
    // Each shortening asks for a reduction by `value` mm and answers the reduction granted; the base
    // grants none, with the not-provided text or TKFNoSonder.
    virtual std::int32_t Sockelkuerzen(std::int32_t value, std::string& errormsg);
    virtual std::int32_t Breitekuerzen(std::int32_t value, std::string& errormsg);
    virtual std::int32_t Hoehekuerzen(std::int32_t value, TKettenFehlerSet& errorCodeSet);
    virtual std::int32_t Tiefekuerzen(std::int32_t value, std::string& errormsg);
    // The height the piece would have without its height cuts: what a height is cut from, by the room fit
    // and by a typed height alike. The base adds hoehenkuerzung to Hoehe.
    virtual std::int32_t UngekuerzteHoehe();
    // Whether a height cut of `schnitt` is no deeper than the bevel HK_SCH_H already takes off: it would
    // change nothing the dealer sees and only be ordered. The room fit, which every route ends with, brings
    // such a cut down to the one the room's height asks.
    bool HoehenschnittVerdeckt(std::int32_t schnitt) const { return schnitt <= HK_SCH_H; }
    // Each shortens the unreduced size to `value` through the shortening above and answers the size reached.
    virtual std::int32_t BreitekuerzenAuf(std::int32_t value, std::string& errormsg);
    virtual std::int32_t HoehekuerzenAuf(std::int32_t value, TKettenFehlerSet& errorCodeSet);
    virtual std::int32_t TiefekuerzenAuf(std::int32_t value, std::string& errormsg);
    virtual bool Winkelausschnitt(TKettenFehlerSet& errorCodeSet);
    virtual bool SonderAnfSupervision();

    // ---- Kind of element -----------------------------------------------------------------------------
    // Whether the element pulls its chain onto a wall.
    virtual bool KlebtAnWand();
    virtual bool IsSubElement();
    virtual bool IsAbschlusseite();
    // The element a double click on this one goes to; `standard` keeps it here.
    virtual TElement DblClickWeiterleiten(const TElement& standard);
    // The accessory entry drawn by polygon polyNr; 0 for none.
    virtual std::int32_t GetZubEntry(std::int32_t polyNr);
    // Whether the chain's alignment takes this element's next position into account.
    virtual bool InKetteAusrichtenBeachten();
    virtual bool PopUpGriffWarnung();

protected:
    // A temporary element that is only listed and then freed: no mesh and no plan symbol are made (a mesh is
    // about 350 KB while it is built). ElementMesh and Element2DMesh stay null, so such an element is never
    // built or drawn.
    struct OhneMesh {};
    TMorvelElement(std::int32_t arrayIndex, TModellReihe modellreihe, const TElement& ownPos, OhneMesh);

    // Whether this element's stored sub-elements of series 64 are Mirek elements (only the Mirek element's
    // are; elsewhere series 64 is a Zenta 5 article).
    virtual bool HatMirekUnterelemente() const { return false; }

public:
    // ---- Fields --------------------------------------------------------------------------------------
    TModellReihe Modellreihe{};              // series of the element
    std::int32_t indexID = 0;                // 1-based row in its family's catalogue table
    std::int32_t HK_HK = 0;                  // height reduction ordered as special manufacture, mm
    std::int32_t HK_SCH_H = 0;               // height reduction forced by a sloped ceiling, mm
    std::int32_t breitenkuerzung = 0;        // mm
    std::int32_t tiefenkuerzung = 0;         // mm
    std::int32_t sockelkuerzung = 0;         // mm
    T3DObject pos3D;                         // pose in the room, set by the chain's position calculation
    T3DObject posModyUser;                   // the user's move
    T3DObject posModyLogik;                  // set by the family's chain logic
    TBoundingbox BBoxMesh;                   // box of ElementMesh in element coordinates
    TBoundingbox BBox3D;                     // BBoxMesh placed by pos3D
    std::int32_t gebauteHoehenkuerzung = 0;  // MeshHoehenkuerzung when the mesh was last built
    TElement ownPosition;                    // the reference of this object
    std::unique_ptr<CZubBasis> theZubehoer;  // the accessory list; never null
    std::int32_t offenheit = 0;              // current door opening
    std::int32_t solloffenheit = 0;          // the opening the door timer moves toward
    // At its used size between builds (mesh/core/scratch_mesh.h: MeshBuildScope); the heap keeps elements
    // small.
    std::unique_ptr<TMeshData2> ElementMesh;  // 3D mesh in element coordinates; never null (but OhneMesh)
    std::unique_ptr<TMesh2D> Element2DMesh;   // 2D plan symbol; never null (but OhneMesh)
    bool memberOfSet = false;                 // the element belongs to an article set
    TElement memberOfSetElement;              // the set partner; empty when none
    std::int32_t SubElementCount = 0;         // 0..25
    std::int32_t custombreite = 0;            // custom width, mm (meaning per family)
    std::int32_t customhoehe = 0;             // custom height, mm (meaning per family)
    TMorvelElementPropertysSet Propertys = 0;
    CheckedArray<T3DObject, 1, kMaxSubElements> SubElementPos;  // poses relative to this element
    CheckedArray<std::unique_ptr<TMorvelElement>, 1, kMaxSubElements>
        SubElements;  // owned; above the count null
};

}  // namespace kv
