// Mouse and keys on the 3D view: selection, drags, the chain turn, the free camera, the bump sound.
#include "ui/model/view/view_input.h"

#include <algorithm>
#include <cmath>

#include "base/angle.h"
#include "base/code_set.h"
#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "mesh/core/bounding_box.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/raum_abstand.h"
#include "planning/file/planer_undo.h"
#include "planning/room/kollision.h"
#include "planning/room/room_fit.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/view_services.h"
#include "platform/files/file_paths.h"
#include "platform/platform.h"
#include "storage/database.h"
#include "storage/options.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/view/hint_window.h"
#include "ui/model/view/view_placing.h"
#include "ui/model/view/view_texts.h"

namespace kv {

// Turns mouse and key events on the 3D view into selection, drags, chain turns and camera moves. A
// press picks the element and, with Shift, arms a drag by setting MoveMode and freezing the
// cursor. Each move event is then measured from PrevMousePos, applied, and the cursor is put back
// there, so a drag is not stopped by the screen's edge. The release of a chain drag tests for a
// collision and may put the chain back. The handlers share the variables below, so press, move and
// release must arrive in that order.
std::uint8_t MoveMode = 0;
TElement MovedElement;
std::int32_t MovedAccessory = 0;
TVector MoveStartPos;
bool IgnoreNextMouseMove = false;
TPunkt PrevMousePos;
bool Mousefrozen = false;
bool HandleKeys = true;

namespace {

std::int64_t lockUntil = 0;
bool soundFailureLogged = false;

// Sub-elements of these series are lifted inside their element; elsewhere a sub-element drags its chain.
constexpr CodeSet kSubElementHebbar{5, 16, 55, 57, 65, 71};
// A Palvo-family element of type 32 (a door field) keeps its accessories where they are.
constexpr CodeSet kPalvoFamilie{5, 16, 18, 55, 57};
constexpr std::uint8_t kPalvoTuerfeldTyp = 32;
// With one of these Ambrix articles chosen, Ctrl does not select several elements.
constexpr CodeSet kAmbrixSerien{65, 71, 72};
constexpr CodeSet kAmbrixEinzelArtikel{118, 124};

// How far the free camera may leave the room, mm.
constexpr float kCameraRand = 5500.0f;
// The default system beep, as the speaker gives it.
constexpr int kSystemBeepHz = 1000;
constexpr int kSystemBeepMs = 100;

// Nothing is checked here: the reference must name an existing slot and chain, so the handlers
// test it with ElementIsEmpty first.
TKette& KetteOf(const TElement& r) {
    return Kojen.Koje[r.Koje].Ketten[r.Kette];
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t Gerundet(float v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// The bump sounds only when the value is cut; one exactly at a limit passes silently.
void Kappen(float& v, float oben) {
    if (v > oben) {
        v = oben;
        PlayCollisionSound();
    } else if (v < 0.0f) {
        v = 0.0f;
        PlayCollisionSound();
    }
}

// The drag a left press with shift arms on the element it hit. False when the press ends here.
bool DragBeginnen(TAnsichtDienste& view, const TAnsichtPick& pick) {
    const TElement& r = pick.element;
    TMorvelElement* e = GetElementObject(r);
    // True lets the press go on to the gallery's hit test although no drag was armed.
    if (e == nullptr) return true;
    const int series = static_cast<int>(e->Modellreihe);
    if (r.Sub != 0) {
        MoveMode = kSubElementHebbar.Contains(series) ? 2 : 1;
    } else {
        // Entry 0 means the polygon belongs to no accessory, and the drag then moves the whole
        // chain.
        const std::int32_t n = e->GetZubEntry(pick.polygon);
        MovedAccessory = n;
        MoveMode = n == 0 ? 1 : 3;
        if (n > 0 && kPalvoFamilie.Contains(series) && GeneralElementTyp(*e) == kPalvoTuerfeldTyp) {
            // Left before the mouse is frozen and before the undo record, so such a press changes
            // nothing in the plan.
            MoveMode = 0;
            return false;
        }
    }
    view.SetViewCursor(kCursorHand);
    FreezeMouse(view);
    MovedElement = r;
    MoveStartPos = KetteOf(r).position.Coord;
    // Recorded before the doors close and the first move shifts anything, so the undo step holds
    // the plan from before the drag.
    PlanerUndo.MoveElement(r);
    KetteCloseAllDoors(KetteOf(r));
    return true;
}

void Auswaehlen(TAnsichtDienste& view, TShiftState shift) {
    const TAnsichtPick pick = view.PickAtMouse(true);
    const TElement& r = pick.element;
    const bool mehrfach = shift.ctrl && !(kAmbrixSerien.Contains(AktModellReihe) &&
                                          kAmbrixEinzelArtikel.Contains(view.AmbrixArtikelTag()));
    if (mehrfach) {
        // With Ctrl a click on nothing keeps the marks; a plain click on nothing clears them
        // below.
        if (ElementIsEmpty(r)) return;
        if (MarkedListContains(r))
            MarkedListRemove(r);
        else
            MarkedListAdd(r);
        return;
    }
    if (ElementIsEmpty(r)) {
        MarkedListClear();
        return;
    }
    TMorvelElement* e = GetElementObject(r);
    MarkedListSetWithZub(r, e != nullptr ? e->GetZubEntry(pick.polygon) : 0);
}

void KetteZiehen(TAnsichtDienste& view, std::int32_t dx, std::int32_t dy) {
    TKette& k = KetteOf(MovedElement);
    const TVector d = view.CameraHorizontalDir();
    TVector step;
    // One pixel is 5 mm. Screen y grows downward, hence the minus: 10 pixels up (dy = -10) is a
    // step of 50 mm along the view direction.
    VectorSum(CameraStepVector(kStepForward, d, static_cast<float>(-5 * dy)),
              CameraStepVector(kStepSideways, d, static_cast<float>(-5 * dx)), step);
    TVector a, b;
    KollisionFreeMove(step, k.KettenNr, true, a);
    // The point to go back to follows the drag: whenever the first query yields more than 0.5 mm
    // on the floor, it becomes the chain's position plus that move. This must happen before `b` is
    // added, since both queries start from the same position.
    if (VectorLengthXZ(a) > 0.5f) VectorSum(k.position.Coord, a, MoveStartPos);
    KollisionFreeMove(step, k.KettenNr, false, b);
    VectorAdd(k.position.Coord, b);
    KetteRecalcPositions(k);
    if (RaumAbstandWandErreicht(k.RaumAbstand)) PlayCollisionSound();
    RaumAbstandMerken(k.RaumAbstand);
}

// False when the event is to be ignored entirely.
bool SubElementHeben(std::int32_t dy) {
    // Only a direct sub-element can be lifted; a sub-sub-element or a top element leaves the event
    // ignored.
    if (MovedElement.Sub == 0 || MovedElement.SubSub != 0) return false;
    TMorvelElement* sub = GetElementObject(MovedElement);
    if (sub == nullptr || !sub->IsMoveableAsSubObjectY()) return false;
    TMorvelElement* parent = GetElementObject(ElementTopLevel(MovedElement));
    if (parent == nullptr) return false;
    TVector q = parent->SubElementPos[MovedElement.Sub].Coord;
    q.y += static_cast<float>(-5 * dy);
    // The top of the sub-element may not pass the room's height: with a room of 2500 and a box 700
    // high, y ends at 1800.
    const float grenze = static_cast<float>(Kojen.Koje[MovedElement.Koje].Raum.HEIGHT -
                                            Gerundet(BoundingboxHeight(sub->BBox3D)));
    Kappen(q.y, grenze);
    // The height is kept by the parent, not by the sub-element, so the parent's entry is written
    // and the chain's positions are worked out again.
    parent->SubElementPos[MovedElement.Sub].Coord = q;
    KetteRecalcPositions(KetteOf(MovedElement));
    return true;
}

void ZubehoerHeben(std::int32_t dy) {
    TMorvelElement* e = GetElementObject(MovedElement);
    if (e == nullptr) return;
    CZubEntry& zub = e->theZubehoer->Entry(MovedAccessory);
    float y = static_cast<float>(zub.yPos - 5 * dy);
    // The accessory stays within its element: an element 2000 high and an accessory of 300 give a
    // limit of 1700.
    const float grenze = static_cast<float>(Gerundet(BoundingboxHeight(e->BBox3D)) -
                                            Gerundet(BoundingboxHeight(zub.boundingbox)));
    Kappen(y, grenze);
    zub.yPos = Gerundet(y);
    e->BuildMeshes();
}

}  // namespace

std::int32_t GeneralElementTyp(TMorvelElement& e) {
    // An index without a row also answers -1, so the lookup below is not made for a missing row.
    if (ArticleTableOfSeries(e.Modellreihe) != TArticleTable::General || !DataElementArray.HasRow(e.indexID))
        return -1;
    return DataElementArray[e.indexID].Artikelname();
}

void DoubleClickLock(std::int32_t ms) {
    // A new call replaces the running lock rather than adding to it, so a shorter one can end it
    // earlier. At the very millisecond of lockUntil presses count again.
    lockUntil = platform::GetClock().MilliSeconds() + ms;
}

bool DoubleClickLockActive() {
    return platform::GetClock().MilliSeconds() < lockUntil;
}

// This also lifts the press lock and lets a failing bump sound be logged once more.
void ViewInputReset() {
    MoveMode = 0;
    ElementClear(MovedElement);
    MovedAccessory = 0;
    MoveStartPos = TVector{};
    IgnoreNextMouseMove = false;
    PrevMousePos = {};
    Mousefrozen = false;
    HandleKeys = true;
    lockUntil = 0;
    soundFailureLogged = false;
    Form_Hint.Reset();
}

void OglViewPanelMouseDown(TAnsichtDienste& view, TMausKnopf button, TShiftState shift, std::int32_t x,
                           std::int32_t y) {
    if (DoubleClickLockActive()) return;
    DoRenderNextFrame();
    MainwinHasKeyboard = true;
    if (y < view.ViewHeight()) {
        if (shift.shift) {
            const TAnsichtPick pick = view.PickAtMouse(true);
            if (!ElementIsEmpty(pick.element)) {
                if (button == TMausKnopf::Rechts) {
                    // A turn that was refused ends the press here; a chain that cannot be turned
                    // lets it go on to the gallery.
                    if (KetteIsDrehbar(KetteOf(pick.element)) && !KetteDrehen(pick.element)) return;
                } else if (button == TMausKnopf::Links) {
                    if (!DragBeginnen(view, pick)) return;
                }
            }
        } else if (button == TMausKnopf::Rechts) {
            // Freezing is all a right press does; the move handler then walks and turns the camera
            // while the button is held.
            FreezeMouse(view);
        } else if (button == TMausKnopf::Links) {
            Auswaehlen(view, shift);
        }
    }
    // Reached by presses in the picture as well, unless a branch above returned; the hit test gets
    // the whole panel's height, not the picture's.
    ArticleAuswahlHitTest(ArticleAuswahl, x, y, view.PanelHeight());
}

bool KetteDrehen(const TElement& hit) {
    // Recorded before the turn, so the step exists even when the turn is put back.
    PlanerUndo.MoveElement(hit);
    TKette& k = KetteOf(hit);
    TMorvelElement* top = GetElementObject(ElementTopLevel(hit));
    if (top == nullptr) return true;
    const TBoundingbox& box = top->BBox3D;
    // The turning point is the middle of the top element's box on the floor: a box from 0 to 600
    // in x and 0 to 400 in z gives (300, 0, 200).
    const TVector c{box.minX + (box.maxX - box.minX) / 2.0f, 0.0f, box.minZ + (box.maxZ - box.minZ) / 2.0f};
    const T3DObject vorher = k.position;
    // The chain's position is taken relative to the centre, rotated and moved back, while its
    // heading changes by 90. Both are needed: the heading alone would turn the chain about its own
    // origin. The height y is not written.
    TVector v;
    VectorSubXZ(k.position.Coord, c, v);
    VectorRotateY(v, 90.0f);
    k.position.Coord.x = v.x + c.x;
    k.position.Coord.z = v.z + c.z;
    k.position.gier -= 90.0f;
    // Only a heading below 0 is brought up, as ever; one far below ends too.
    if (k.position.gier < 0.0f) k.position.gier = WrapAngle360(k.position.gier);
    KetteRecalcPositions(k);
    std::uint8_t ergebnis = 0;
    const bool kollidiert = KollisionTest(k.KettenNr, false, TVector{}, ergebnis);
    // Back where it stood; an undo here could also take back the drag before it.
    if (kollidiert) k.position = vorher;
    KetteNachKollisionstest(k);
    if (!kollidiert) return true;
    platform::ShowMessage("", AnsichtText(TAnsichtText::DrehenNichtMoeglich), platform::MsgButtons::Ok);
    MarkedListClear();
    return false;
}

void OglViewPanelMouseMove(TAnsichtDienste& view, TShiftState shift, std::int32_t x, std::int32_t y) {
    const std::int32_t dx = x - PrevMousePos.x, dy = y - PrevMousePos.y;
    // PrevMousePos already holds the point the cursor was put back to, so the skipped event need
    // not store it.
    if (IgnoreNextMouseMove) {
        IgnoreNextMouseMove = false;
        return;
    }
    if (Form_Hint.visible) DoRenderNextFrame();
    // With no button held the cursor is let go, whatever froze it.
    if (!shift.left && !shift.right) Mousefrozen = false;
    if (shift.left) {
        if (MoveMode > 0 && Mousefrozen) {
            Form_Hint.Hide();
            if (dx == 0 && dy == 0) return;
            switch (MoveMode) {
                case 1:
                    KetteZiehen(view, dx, dy);
                    break;
                case 2:
                    if (!SubElementHeben(dy)) return;
                    break;
                case 3:
                    ZubehoerHeben(dy);
                    break;
                default:
                    break;
            }
        }
    } else {
        // The release handler leaves MoveMode as it is; the first move without the left button
        // ends the drag here.
        MoveMode = 0;
    }
    if (MoveMode == 0) view.SetViewCursor(kCursorArrow);
    if (shift.right && Mousefrozen) {
        // Ten pixels make one degree. With Ctrl the vertical movement tilts the camera, without it
        // the camera walks 5 mm a pixel.
        CameraYawAdd(static_cast<float>(-dx) / 10.0f);
        if (shift.ctrl)
            CameraPitchAdd(static_cast<float>(-dy) / 10.0f);
        else
            CameraPan(kStepForward, view.CameraHorizontalDir(), static_cast<float>(-5 * dy));
        DoRenderNextFrame();
    }
    bool festgehalten = false;
    if (Mousefrozen) {
        Form_Hint.Hide();
        festgehalten = SetMousePos(view, PrevMousePos);
    } else if (y < view.ViewHeight() && !(TPunkt{x, y} == PrevMousePos)) {
        const TAnsichtPick pick = view.PickAtMouse(false);
        Form_Hint.Zeigdaten(pick.element, view.ClientToScreen({x, y}), pick.polygon);
    }
    // When the cursor could not be put back, the next difference must count from where it really
    // is; otherwise the same way would be applied again.
    if (!festgehalten) PrevMousePos = {x, y};
}

void OglViewPanelMouseUp(TAnsichtDienste& view, TMausKnopf button, TShiftState /*shift*/, std::int32_t /*x*/,
                         std::int32_t /*y*/) {
    // Only a chain drag needs a check on release; lifted sub-elements and accessories were kept
    // within their limits at each move.
    if (button != TMausKnopf::Links || MoveMode != 1 || ElementIsEmpty(MovedElement)) return;
    std::uint8_t winkel = 0;
    if (KollisionTest(KetteOf(MovedElement).KettenNr, true, TVector{}, winkel)) {
        // With an angle reported and WAZulassen off, the chain goes back without a question.
        const std::int32_t antwort =
            winkel != 0 && !WAZulassen ? kVerschiebungZurueck : view.Verschiebefrage();
        // The question ran its own message loop: the chain is looked up again.
        TKette& k = KetteOf(MovedElement);
        if (antwort == kVerschiebungLassen) {
            MarkedListClear();
            // Leaving the chain in its collision runs the chain logic and shows its errors, then
            // returns, so KetteNachKollisionstest is not called on this path.
            ShowKettenFehler(KetteCalcLogik(k, MovedElement, true));
            KetteRecalcPositions(k);
            return;
        }
        // Restoring the coordinates is enough, since a chain drag does not change the heading. Any
        // other answer leaves the chain where it is.
        if (antwort == kVerschiebungZurueck) k.position.Coord = MoveStartPos;
    }
    KetteNachKollisionstest(KetteOf(MovedElement));
}

void OglViewPanelMouseLeave() {
    Form_Hint.Hide();
}

void FormKeyDown(TAnsichtDienste& view, std::int32_t key) {
    if (!HandleKeys) return;
    switch (key) {
        case kVkShift:
            view.SetViewCursor(kCursorHand);
            break;
        case kVkDelete:
        case kVkF6:
            Entf();
            break;
        case kVkF12:
            view.Screenshot();
            break;
        default:
            break;
    }
}

void FormKeyUp(TAnsichtDienste& view, std::int32_t key) {
    // During a drag the hand stays although Shift is released; the move handler brings the arrow
    // back when the drag is over.
    if (key == kVkShift && MoveMode == 0) view.SetViewCursor(kCursorArrow);
}

bool SetMousePos(TAnsichtDienste& view, TPunkt p) {
    PrevMousePos = p;
    const TPunkt s = view.ClientToScreen(p);
    std::int32_t cx = 0, cy = 0;
    platform::GetCursor().Position(cx, cy);
    // A cursor that is there already causes no move to skip.
    if (cx == s.x && cy == s.y) return true;
    if (!platform::GetCursor().SetPosition(s.x, s.y)) return false;
    // Set only after the cursor was really moved: with no such event to come, the flag would
    // swallow the user's next move.
    IgnoreNextMouseMove = true;
    return true;
}

void FreezeMouse(TAnsichtDienste& view) {
    Mousefrozen = true;
    // The cursor is asked for its present place instead of using the press event's coordinates, so
    // the first difference starts where it is held.
    PrevMousePos = view.CursorPos();
}

TVector CameraStepVector(std::int32_t kind, const TVector& d, float a) {
    switch (kind) {
        case kStepForward:
            // With d = (0, 0, 1) and a = 50, forward gives (0, 0, 50) and sideways (50, 0, 0).
            return {a * d.x, 0.0f, a * d.z};
        case kStepUp:
            return {0.0f, a, 0.0f};
        case kStepSideways:
            return {a * d.z, 0.0f, -a * d.x};
        default:
            return {};
    }
}

void CameraPan(std::int32_t kind, const TVector& d, float a) {
    TVector& p = CameraPose.Coord;
    // The kinds differ from CameraStepVector: 1 moves along x here but up there. Kinds 0 and 4
    // mean the same in both.
    switch (kind) {
        case 0:
            p.x += a * d.x;
            p.z += a * d.z;
            break;
        case 1:
            p.x += a;
            break;
        case 3:
            p.z += a;
            break;
        case 4:
            p.x += a * d.z;
            p.z -= a * d.x;
            break;
        default:
            break;
    }
    const TRaum& raum = Kojen.Koje[Kojen.Aktuell].Raum;
    // The limit applies after every call, even for an unknown kind: in a room 4000 wide x stays
    // within -5500 to 9500. The height is not touched.
    p.x = std::clamp(p.x, -kCameraRand, static_cast<float>(raum.WIDTH) + kCameraRand);
    p.z = std::clamp(p.z, -kCameraRand, static_cast<float>(raum.DEPTH) + kCameraRand);
}

void CameraYawAdd(float a) {
    // A yaw of 5 turned by -10 becomes 355.
    CameraPose.gier = WrapAngle360(CameraPose.gier + a);
}

void CameraPitchAdd(float a) {
    CameraPose.nick += a;
}

std::string CollisionSoundFile() {
    return platform::ResolvePath(ProgramFolder + "MATERIAL\\sounds\\stoss.wav");
}

void PlayCollisionSound() {
    if (Option.SYSSOUND) {
        platform::GetBeeper().Beep(kSystemBeepHz, kSystemBeepMs);
        return;
    }
    // Playing comes first in the condition, so the file is tried at every bump even after a
    // failure was logged; only the log entry is held back.
    if (platform::GetWaveSound().PlayAsync(CollisionSoundFile()) || soundFailureLogged) return;
    // Once a run: a drag along a wall bumps at every move event.
    soundFailureLogged = true;
    SysLog(Sys, "TMainwin.PlayCollisionSound: stoss.wav kann nicht abgespielt werden");
}

}  // namespace kv
