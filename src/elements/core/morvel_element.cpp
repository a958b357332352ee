// The element base: fields, renumbering, sub-elements, chain neighbours and the base answers.
#include "elements/core/morvel_element.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "base/runtime_error.h"
#include "base/text/six_language.h"
#include "elements/core/article_list.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "mesh/shapes/mesh_primitives.h"
#include "storage/options.h"

namespace kv {

namespace {

// Holds what a placed piece does unless its family overrides it. Pieces are found by a reference
// of five numbers, so adding, removing and renumbering sub-elements keep these references in step.
// Positions flow upward: GetNextPos combines the piece's own end with those of its sub-elements
// and adds the shift from GetMainStartPos. A wanted size is turned into a cut and handed to a
// virtual shortening, which in the base grants 0 and reports a refusal. BuildMeshes notes the
// height cut that StehendeBox later compares with.
constexpr SixLanguageRow kSonderNichtVorgesehen = {
    "Diese Sonderanfertigung ist für diesen Artikel nicht vorgesehen.",
    "This custom production cannot be carried out for this article.",
    "Dit maatwerk is niet voorzien voor dit artikel.",
    "Cette coupe sur mesure ne peut se faire pour cet articlet.",
    "Ova posebna izrada nije predvidena za ovaj artikal.",
    "Az átalakítás ennél az elemnél nem lehetséges",
};

}  // namespace

std::string SonderNichtVorgesehenText() {
    return LanguageText(kSonderNichtVorgesehen, Option.LANGUAGE);
}

TMorvelElement::TMorvelElement(std::int32_t arrayIndex, TModellReihe modellreihe, const TElement& ownPos)
    : TMorvelElement(arrayIndex, modellreihe, ownPos, OhneMesh{}) {
    ElementMesh = std::make_unique<TMeshData2>();
    Element2DMesh = std::make_unique<TMesh2D>();
    MeshClear(*ElementMesh);
    Mesh2DClear(*Element2DMesh);
}

// Shared by both ways of construction. The accessory list is made here, so an element that is only
// listed has one as well, while its two mesh pointers stay null.
TMorvelElement::TMorvelElement(std::int32_t arrayIndex, TModellReihe modellreihe, const TElement& ownPos,
                               OhneMesh)
    : Modellreihe(modellreihe),
      indexID(arrayIndex),
      ownPosition(ownPos),
      theZubehoer(std::make_unique<CZubBasis>()) {
    BoundingboxClear(BBoxMesh);
    BoundingboxClear(BBox3D);
}

TMorvelElement::~TMorvelElement() {
    // Freed explicitly first: left to the language, members go in reverse order of declaration,
    // which would destroy the sub-elements before the list.
    theZubehoer.reset();
    for (std::int32_t n = 1; n <= kMaxSubElements; ++n) SubElements[n].reset();
}

// ---- Sub-elements ------------------------------------------------------------------------------------

TElement TMorvelElement::SubElementRef(std::int32_t n) const {
    // A sub-sub element has no level left below it. Otherwise n fills the first free level: place
    // 4 of {1, 2, 3, 0, 0} is {1, 2, 3, 4, 0}, and place 2 of that is {1, 2, 3, 4, 2}.
    if (n < 1 || n > kMaxSubElements || ownPosition.SubSub != 0) throw ERangeError();
    TElement ref = ownPosition;
    (ref.Sub == 0 ? ref.Sub : ref.SubSub) = static_cast<std::uint8_t>(n);
    return ref;
}

TElement TMorvelElement::AddSubElement(std::int32_t arrayIndex, std::int32_t userBreite,
                                       std::int32_t userHoehe) {
    if (SubElementCount >= kMaxSubElements || ownPosition.SubSub != 0) return TElement{};
    const std::int32_t n = SubElementCount + 1;
    const TElement ref = SubElementRef(n);
    std::unique_ptr<TMorvelElement> element =
        ElementsHooks().CreateElementByIndex(ref, arrayIndex, userBreite, userHoehe);
    // A series without an element class makes nothing; a counted place must hold an element.
    if (!element) return TElement{};
    element->ownPosition = ref;
    SubElements[n] = std::move(element);
    SubElementPos[n] = T3DObject{};
    // Raised last: until then the new place is outside the used range, so a factory that throws or
    // returns null leaves the count as it was.
    SubElementCount = n;
    return ref;
}

std::int32_t TMorvelElement::FindNextSubElement(std::int32_t, const TArtikelTypSet&) {
    return 0;
}

void TMorvelElement::RemoveSubElement(std::int32_t n) {
    if (n < 1 || n > SubElementCount) throw ERangeError();
    const TElement removed = SubElementRef(n);
    SubElements[n].reset();
    // With four sub-elements and n = 2, number 3 moves to 2 and 4 to 3, each with its pose. Moving
    // leaves the source pointer null, so the last place is empty afterwards and only its pose
    // needs resetting.
    for (std::int32_t i = n; i < SubElementCount; ++i) {
        SubElements[i] = std::move(SubElements[i + 1]);
        SubElementPos[i] = SubElementPos[i + 1];
        if (SubElements[i]) SubElements[i]->SetOwnPosition(i);
    }
    SubElementPos[SubElementCount] = T3DObject{};
    --SubElementCount;
    MarkedListAdjustAfterDelete(removed);
}

// ---- Position in the chain ---------------------------------------------------------------------------

T3DObject TMorvelElement::GetMainStartPos() {
    TVector v;
    for (std::int32_t i = 1; i <= SubElementCount; ++i) {
        if (!SubElements[i]) continue;
        TBoundingbox box = SubElements[i]->BBoxMesh;
        BoundingboxTransformByPose(box, SubElementPos[i]);
        v.x = std::min(v.x, box.minX);
        v.z = std::min(v.z, box.minZ);
    }
    T3DObject start;
    start.Coord.x = -v.x;
    start.Coord.z = -v.z;
    return start;
}

void TMorvelElement::UpdatePos3DBoundingbox() {
    // Starts again from the unplaced box each time, so repeated calls do not add up the pose.
    BBox3D = BBoxMesh;
    BoundingboxTransformByPose(BBox3D, pos3D);
    // Each sub-element is placed by its own pos3D, which therefore has to be current before this
    // call.
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (SubElements[i]) SubElements[i]->UpdatePos3DBoundingbox();
}

void TMorvelElement::CalcPosModyLogik() {
    posModyLogik = T3DObject{};
}

TElement TMorvelElement::Next() const {
    if (ElementIsEmpty(ownPosition)) return TElement{};
    const TKette& chain = Kojen.Koje[ownPosition.Koje].Ketten[ownPosition.Kette];
    if (ownPosition.Pos >= chain.ElementCount) return TElement{};
    return TElement{ownPosition.Koje, ownPosition.Kette, static_cast<std::uint8_t>(ownPosition.Pos + 1), 0,
                    0};
}

TElement TMorvelElement::Before() const {
    if (ElementIsEmpty(ownPosition) || ownPosition.Pos < 2) return TElement{};
    return TElement{ownPosition.Koje, ownPosition.Kette, static_cast<std::uint8_t>(ownPosition.Pos - 1), 0,
                    0};
}

T3DObject TMorvelElement::GetNextPos() {
    T3DObject next = GetNextPosElement();
    for (std::int32_t i = 1; i <= SubElementCount; ++i) {
        TMorvelElement* sub = SubElements[i].get();
        if (!sub || !sub->InKetteAusrichtenBeachten()) continue;
        // The call recurses, so a sub-element's own sub-elements count too. Only x is added; a
        // turn in SubElementPos is not applied. With an own end of 600, a sub-element at x 500
        // that ends at 300 gives 800.
        const float x = sub->GetNextPos().Coord.x + SubElementPos[i].Coord.x;
        next.Coord.x = std::max(next.Coord.x, x);
    }
    // The start shift goes on top of the furthest end: a shift of 120 makes 800 into 920. It takes
    // in all sub-elements, also those the loop skipped.
    next.Coord.x += GetMainStartPos().Coord.x;
    return next;
}

void TMorvelElement::SetOwnPosition(std::int32_t elementNr) {
    if (elementNr < 0 || elementNr > 255) throw ERangeError();
    const auto nr = static_cast<std::uint8_t>(elementNr);
    // The deepest level is tested first, since a sub-sub element has Sub set as well.
    if (ownPosition.SubSub != 0) {
        ownPosition.SubSub = nr;
    } else if (ownPosition.Sub != 0) {
        ownPosition.Sub = nr;
        // Children repeat their parent's numbers in their own references, so they have to change
        // with it. All 25 places are walked and null ones skipped.
        for (std::int32_t i = 1; i <= kMaxSubElements; ++i)
            if (SubElements[i]) SubElements[i]->ownPosition.Sub = nr;
    } else {
        ownPosition.Pos = nr;
        for (std::int32_t i = 1; i <= kMaxSubElements; ++i) {
            TMorvelElement* sub = SubElements[i].get();
            if (!sub) continue;
            sub->ownPosition.Pos = nr;
            for (std::int32_t j = 1; j <= kMaxSubElements; ++j)
                if (sub->SubElements[j]) sub->SubElements[j]->ownPosition.Pos = nr;
        }
    }
    // The partner holds a reference and not a pointer, so it would otherwise go on naming the old
    // number.
    if (TMorvelElement* partner = GetElementObjectOrNull(memberOfSetElement))
        partner->memberOfSetElement = ownPosition;
}

// ---- Article lines -----------------------------------------------------------------------------------

void TMorvelElement::FillAdditionalArticleListHauptarticle(TArticleList&, TArticleList_FlagSet, bool) {}

void TMorvelElement::FillArticleListItem(TArticleList& list, bool haserror, std::int32_t anzahl) {
    TArticleItemTexts texts;
    texts.series = Modellreihe;
    texts.modelNumber = SModellnummer();
    texts.articleNumber = SArtikelnummer();
    texts.seriesName = SModellreihe();
    texts.description = SBeschreibung();
    texts.articleName = SArtikelname();
    texts.handles = SGriffe();
    texts.pictureFile = SPictureFilename();
    // The qualifier is needed: inside the class the plain name finds this method and hides the
    // free function.
    kv::FillArticleListItem(list, texts, haserror, anzahl);
}

bool TMorvelElement::PinselFunktionVerfuegbar() {
    return true;
}

// ---- Shortenings -------------------------------------------------------------------------------------

bool TMorvelElement::CanSockelkuerzung() {
    return false;
}
bool TMorvelElement::CanHoehenkuerzung() {
    return false;
}
bool TMorvelElement::CanBreitenkuerzung() {
    return false;
}
bool TMorvelElement::CanTiefenkuerzung() {
    return false;
}
bool TMorvelElement::CanZPosChange() {
    return true;
}

std::int32_t TMorvelElement::hoehenkuerzung() {
    // The cuts are not added, the larger one counts: 100 ordered and 250 under a slope give 250.
    // The 0 keeps a negative value from raising the piece.
    return std::max({0, HK_HK, HK_SCH_H});
}

// ---- Hints and texts ---------------------------------------------------------------------------------

std::string TMorvelElement::Hintstring1() {
    return {};
}
std::string TMorvelElement::Hintstring2() {
    return {};
}
std::string TMorvelElement::Hintstring3() {
    return {};
}
std::string TMorvelElement::Hintstring4() {
    return {};
}
std::string TMorvelElement::Hintstring5() {
    return {};
}
std::string TMorvelElement::HintstringZub1(std::int32_t) {
    return {};
}
std::string TMorvelElement::HintstringZub2(std::int32_t) {
    return {};
}

bool TMorvelElement::Drehbar() {
    return true;
}

std::string TMorvelElement::SModellreihe() const {
    return ModellReiheName(Modellreihe);
}

// ---- Meshes, neighbours, picking ---------------------------------------------------------------------

void TMorvelElement::BuildMeshes() {
    // Every build marks the mesh as changed; the 3D view compiles it again before the next frame.
    if (ElementMesh) MeshStampNew(*ElementMesh);
    // StehendeBox measures against this value. An override that builds a mesh has to call the base
    // or note the cut itself, else the box is corrected from an outdated cut.
    gebauteHoehenkuerzung = MeshHoehenkuerzung();
    ElementsHooks().DoRenderNextFrame();
}

std::int32_t TMorvelElement::MeshHoehenkuerzung() {
    return hoehenkuerzung();
}

TBoundingbox TMorvelElement::StehendeBox() {
    TBoundingbox box = BBox3D;
    // Less cut means a higher top: built with 200 and now at 50, a top of 2200 becomes 2350.
    // BBox3D itself stays as it was.
    box.maxY += static_cast<float>(gebauteHoehenkuerzung - MeshHoehenkuerzung());
    return box;
}

TElement TMorvelElement::LeftOfIt() {
    return Before();
}
TElement TMorvelElement::RightOfIt() {
    return Next();
}
bool TMorvelElement::Pointable() {
    return true;
}
bool TMorvelElement::IllegalAndUndo(std::string&) {
    return false;
}
bool TMorvelElement::ZubehoerAvailable() {
    return true;
}
bool TMorvelElement::IsMoveableAsSubObjectY() {
    return false;
}

// ---- Collisions and special manufacture --------------------------------------------------------------

bool TMorvelElement::KollisionsBehandlungErforderlich() {
    return true;
}
bool TMorvelElement::blockiert_andere_mobel() {
    return true;
}
bool TMorvelElement::KollisionsSonderAnfBehandlungErforderlich() {
    return true;
}
void TMorvelElement::KollisionsSonderAnfertigungenNullen() {}

bool TMorvelElement::Abschraegen_Seitlich(bool, bool, float, float, TLiRe, TKettenFehlerSet& errorCodeSet) {
    errorCodeSet.Include(TKettenFehler::TKFNOSeitlichAbschraegung);
    return false;
}
bool TMorvelElement::Abschraegen_Hinten(bool, bool, float, float, TKettenFehlerSet& errorCodeSet) {
    errorCodeSet.Include(TKettenFehler::TKFNOSeitlichAbschraegung);
    return false;
}

std::int32_t TMorvelElement::Sockelkuerzen(std::int32_t, std::string& errormsg) {
    // The text is set whatever value was asked, even for a cut of 0.
    errormsg = SonderNichtVorgesehenText();
    return 0;
}
std::int32_t TMorvelElement::Breitekuerzen(std::int32_t, std::string& errormsg) {
    errormsg = SonderNichtVorgesehenText();
    return 0;
}
std::int32_t TMorvelElement::Hoehekuerzen(std::int32_t, TKettenFehlerSet& errorCodeSet) {
    errorCodeSet.Include(TKettenFehler::TKFNoSonder);
    return 0;
}
std::int32_t TMorvelElement::Tiefekuerzen(std::int32_t, std::string& errormsg) {
    errormsg = SonderNichtVorgesehenText();
    return 0;
}

namespace {
// The cut that shortens `unreduced` to `value`; a request beyond the Integer range asks for the largest cut
// of its sign, which the element limits as it limits any cut too large.
std::int32_t Kuerzung(std::int32_t unreduced, std::int32_t value) {
    // Computed in 64 bits because the difference can leave the 32-bit range: 2000 minus
    // -2147483648 is 2147485648, which is limited to 2147483647. A wanted size above the unreduced
    // one gives a negative cut.
    const std::int64_t cut = std::int64_t{unreduced} - value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(cut, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::int32_t TMorvelElement::BreitekuerzenAuf(std::int32_t value, std::string& errormsg) {
    const std::int32_t unreduced = Maximale_Breite();
    // The answer follows the cut granted, not the one asked: from 1000 to 900 asks for 100, and if
    // 80 is granted the width is 920.
    return unreduced - Breitekuerzen(Kuerzung(unreduced, value), errormsg);
}
std::int32_t TMorvelElement::UngekuerzteHoehe() {
    return Hoehe() + hoehenkuerzung();
}
std::int32_t TMorvelElement::HoehekuerzenAuf(std::int32_t value, TKettenFehlerSet& errorCodeSet) {
    const std::int32_t unreduced = UngekuerzteHoehe();
    // A cut the bevel the piece has now hides is asked as none: the request changes nothing and the row
    // shows the piece as it stands. The fit judges again on the bevel it gives.
    std::int32_t cut = Kuerzung(unreduced, value);
    // With 2200 unreduced and HK_SCH_H 150, a wanted 2100 is a cut of 100 and becomes 0, while a
    // wanted 2000 stays a cut of 200. A wanted 2300 gives -100, which becomes 0 too.
    if (HoehenschnittVerdeckt(cut)) cut = 0;
    return unreduced - Hoehekuerzen(cut, errorCodeSet);
}
std::int32_t TMorvelElement::TiefekuerzenAuf(std::int32_t value, std::string& errormsg) {
    // This relies on Tiefe1 answering the depth with the cut already off; otherwise the sum would
    // be too large.
    const std::int32_t unreduced = Tiefe1() + tiefenkuerzung;
    return unreduced - Tiefekuerzen(Kuerzung(unreduced, value), errormsg);
}

bool TMorvelElement::Winkelausschnitt(TKettenFehlerSet& errorCodeSet) {
    errorCodeSet.Include(TKettenFehler::TKFNoSonder);
    return false;
}
bool TMorvelElement::SonderAnfSupervision() {
    return true;
}

// ---- Kind of element ---------------------------------------------------------------------------------

bool TMorvelElement::KlebtAnWand() {
    return false;
}
bool TMorvelElement::IsSubElement() {
    // ownPosition is not consulted: an element made by AddSubElement still answers false unless
    // its family overrides this.
    return false;
}
bool TMorvelElement::IsAbschlusseite() {
    return false;
}
TElement TMorvelElement::DblClickWeiterleiten(const TElement& standard) {
    return standard;
}
std::int32_t TMorvelElement::GetZubEntry(std::int32_t) {
    return 0;
}
bool TMorvelElement::InKetteAusrichtenBeachten() {
    // With true, a sub-element's end can push the next chain element further out in GetNextPos.
    return true;
}
bool TMorvelElement::PopUpGriffWarnung() {
    return true;
}

}  // namespace kv
