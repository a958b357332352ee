// The catalogue-driven element: its answers from the row, its special manufacture, meshes and record.
#include "elements/general/data_element.h"

#include <algorithm>
#include <limits>

#include "base/runtime_error.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/services/catalogue_services.h"
#include "catalogue_texts.h"
#include "elements/core/element_globals.h"
#include "elements/core/element_record.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/plan_record.h"
#include "elements/core/platzhalter_breite.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/bodies/element_source.h"
#include "mesh/core/scratch_mesh.h"

namespace kv {

namespace {

// A size for a 16-bit field of the working row: held at the field's limits, so that an oversized
// custom size still builds (at the largest size the row can say) instead of wrapping round.
std::int16_t Fit16(std::int64_t value) {
    // The clamp runs in 64 bits before the cast: a width of 40000 mm becomes 32767, where a bare
    // cast to 16 bits would give -25536.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

// The series whose height step shows the cornice.
bool KranzHoehenstufe(std::uint8_t series) {
    // Both range tests rest on the numeric order of TModellReihe, so a series inserted between the
    // named bounds counts as one with this height step.
    return (series >= TMRSelvanRinna && series <= TMRSelvanLunte) ||
           (series >= TMRVantroSchraenke && series <= TMRFennorExtra) || series == TMROlvast;
}

// Takes in every code from 18 to 21, so the walk-in corner wardrobe (20) counts, and so does 19,
// which has no constant of its own.
bool IsEckschrank(std::uint8_t art) {
    return art >= DataArt::kEckschrank2trg && art <= DataArt::kEckschrank45;
}

// The kinds whose next element starts after the custom width.
constexpr std::uint8_t kCustomWidthStep[] = {
    DataArt::kMassregal, DataArt::kPlatzhalter, 115, 133, 136, 137, 138};

// The requests and the height they hold, to put back when a request is refused.
struct SonderStand {
    TSonderAnf sonder;
    std::int32_t hkSchH;
};

}  // namespace

// ---- Construction --------------------------------------------------------------------------------------

TDataElement::TDataElement(std::int32_t rowIndex, const TElement& ownPos, TModellReihe modellreihe,
                           std::int32_t customBreite)
    : TMorvelElement(rowIndex, modellreihe, ownPos) {
    // Virtual calls made from here still resolve to TDataElement, because the derived part of the
    // object does not exist yet.
    Init(customBreite);
}

TDataElement::TDataElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TMorvelElement(rowIndex, static_cast<TModellReihe>(DataElementArray[rowIndex].Modellreihe()), ownPos) {
    // The series is read from the table in the initializer list, so an index without a row fails
    // before the base element is built.
    Init(customBreite);
}

TDataElement::TDataElement(std::int32_t rowIndex, const TElement& ownPos, CustomHoehe customHoehe,
                           std::int32_t customBreite)
    : TMorvelElement(rowIndex, static_cast<TModellReihe>(DataElementArray[rowIndex].Modellreihe()), ownPos) {
    // Must be stored before Init, whose BuildMeshes reads it to size the first meshes.
    customhoehe = customHoehe.value;
    Init(customBreite);
}

// Init is left out because its BuildMeshes would look up rowIndex in the general table, while here
// the index belongs to another one.
TDataElement::TDataElement(std::int32_t rowIndex, TModellReihe modellreihe, const TElement& ownPos,
                           FremdeTabelle)
    : TMorvelElement(rowIndex, modellreihe, ownPos) {}

void TDataElement::Init(std::int32_t customBreite) {
    // The width and the accessory list have to be in place before BuildMeshes, which sizes the
    // working row by the one and hands the other to the mesh builder.
    custombreite = customBreite;
    theZubehoer = std::make_unique<CZubElement>();
    BuildMeshes();
    SonderClear(Sonder);
    memberOfSet = false;
}

// Looks the row up by indexID at each call and answers a reference into the shared table. A change
// of indexID therefore changes sizes, texts and price at once, while the request list needs
// UpdateSonder.
const TDataElementArrayEntry& TDataElement::Row() const {
    return DataElementArray[indexID];
}

// ---- Record ------------------------------------------------------------------------------------------

bool TDataElement::save(TFile& f) {
    // The order of the chain is the record layout that load reads back, and the first failed write
    // ends it. A new field needs a new version number and its own branch in load.
    return f.PutByte(kDataElementVersion) && TMorvelElement::save(f) && SonderSave(Sonder, f) &&
           f.PutInteger(custombreite) && f.PutBool(hatKranz);
}

// Appends to what the base element noted: first the number of requests, then three values for
// each, so two requests add seven numbers.
void TDataElement::PassungMerken(std::vector<std::int64_t>& stand) {
    TMorvelElement::PassungMerken(stand);
    stand.push_back(Sonder.count);
    for (std::int32_t i = 1; i <= Sonder.count; ++i) {
        const TSonderAnfEntry& s = Sonder.entries[i];
        stand.insert(stand.end(), {s.option, s.value, s.value2});
    }
}

// Fields are filled as they are read, so a false answer can leave the element partly overwritten;
// the caller must not go on using it as if nothing had happened.
bool TDataElement::load(TFile& f) {
    const std::uint8_t version = f.GetVersionsNummer();
    if (version < 1 || version > kDataElementVersion) return false;
    if (!TMorvelElement::load(f) || !SonderLoad(Sonder, f)) return false;
    if (version == kDataElementVersion) return f.GetInteger(custombreite) && f.GetBool(hatKranz);
    hatKranz = false;
    if (version <= 2) {
        // -1 stands for no custom width, since the size rules here test for a value above 0.
        custombreite = -1;
        memberOfSet = false;
        return true;
    }
    // Versions 3 to 5 keep the width in cm.
    if (!LoadBreiteInCm(f, custombreite)) return false;
    // Version 3 stops after the width and keeps this false; version 4 reads the set flag, and
    // version 5 reads the set flag and then the cornice.
    memberOfSet = false;
    if (version >= 4 && !f.GetBool(memberOfSet)) return false;
    return version < 5 || f.GetBool(hatKranz);
}

// ---- Sub-elements and position -------------------------------------------------------------------------

std::int32_t FindNextGeneralSubElement(const TMorvelElement& holder, std::int32_t from,
                                       const TArtikelTypSet& setOfWhat) {
    // Places count from 1, which leaves 0 free to mean no hit. To go through all matches, call
    // again with the last hit plus one: after a hit at 3, go on from 4.
    for (std::int32_t i = std::max(from, 1); i <= holder.SubElementCount; ++i) {
        const TMorvelElement* sub = holder.SubElements[i].get();
        // Empty places and indices without a general row are passed over before the table is read.
        if (!sub || !DataElementArray.HasRow(sub->indexID)) continue;
        // The kind is compared with the size of the set first, so that a kind beyond its range
        // counts as not contained.
        const std::size_t art = DataElementArray[sub->indexID].Artikelname();
        if (art < setOfWhat.size() && setOfWhat.test(art)) return i;
    }
    return 0;
}

std::int32_t TDataElement::FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat) {
    return FindNextGeneralSubElement(*this, from, setOfWhat);
}

// Tells where the next element of a row starts, seen from this one: mostly a step to the side by
// the width, but a turn round the corner for corner units.
T3DObject TDataElement::GetNextPosElement() {
    const TDataElementArrayEntry& row = Row();
    const std::uint8_t art = row.Artikelname();
    T3DObject next;
    // A door stands inside its carcass and moves nothing on, so the default object goes back.
    if (art == DataArt::kDrehtuere || art == DataArt::kSchiebetuer) return next;
    if (IsEckschrank(art) || (art == DataArt::kKorpus && row.Beschreibung() == TBES90)) {
        // The row goes on along the other leg, turned by -90 degrees. With legs of 1000 and 900
        // mm, no shift by the user and both distance strips, the next element starts at x 1016, z
        // 916.
        next.Coord.x = static_cast<float>(row.Breite());
        next.Coord.z = static_cast<float>(row.Breite2()) + posModyUser.Coord.z;
        next.gier = -90.0f;
        // A distance strip widens the corner on its side.
        if (Propertys & kPropertyDistanzLinks) next.Coord.x += 16.0f;
        if (Propertys & kPropertyDistanzRechts) next.Coord.z += 16.0f;
    } else if (art == DataArt::kSpiegelDrehbar) {
        // A fixed step, whatever width the row gives.
        next.Coord.x = 580.0f;
    } else if (std::find(std::begin(kCustomWidthStep), std::end(kCustomWidthStep), art) !=
               std::end(kCustomWidthStep)) {
        next.Coord.x = static_cast<float>(custombreite);
    } else if (art == DataArt::kSpiegel) {
        // BreiteN is in cm: 60 gives a step of 600 mm.
        next.Coord.x = static_cast<float>(row.BreiteN()) * 10.0f;
    } else {
        // The catalogue width counts here even if the element has a custom width; the kinds that
        // step by that are listed in kCustomWidthStep.
        next.Coord.x = static_cast<float>(row.Breite());
    }
    return next;
}

// ---- Article data and sizes --------------------------------------------------------------------------

std::int32_t TDataElement::Artikelname(TModellReihe m) {
    // The series asked for decides, not the element's own; for any but these two the answer is 0.
    return m == TMRQuentaA || m == TMRQuentaB ? Art() : 0;
}
TFarbe TDataElement::Farbe() {
    return static_cast<TFarbe>(Row().Farbe());
}
TFront TDataElement::Front() {
    return static_cast<TFront>(Row().Front());
}
std::int32_t TDataElement::BreiteN() {
    return Row().BreiteN();
}
std::int32_t TDataElement::TiefeN() {
    return Row().TiefeN();
}
std::int32_t TDataElement::Tiefe2N() {
    return Row().TiefeN();
}
std::int32_t TDataElement::HoeheN() {
    return Row().HoeheN();
}
std::int32_t TDataElement::Breite() {
    // Both 0 and -1 mean no custom width and fall back to the row.
    return custombreite > 0 ? custombreite : Row().Breite();
}
std::int32_t TDataElement::Maximale_Breite() {
    // A placeholder can be no wider than its stored width. For the others the shortening is added
    // back: a width of 900 with 100 taken off gives 1000.
    return Art() == DataArt::kPlatzhalter ? custombreite : CheckedAdd(Breite(), breitenkuerzung);
}
std::int32_t TDataElement::Minimale_Breite() {
    return Art() == DataArt::kPlatzhalter ? kPlatzhalterMinBreite : 0;
}
// The catalogue depth less the cut that Tiefekuerzen granted: 600 with a cut of 100 answers 500.
std::int32_t TDataElement::Tiefe1() {
    return CheckedSub<std::int32_t>(Row().Tiefe(), tiefenkuerzung);
}
// Goes through the virtual Tiefe1, so a series class that overrides Tiefe1 alone changes this
// answer and, unless it overrides them too, those of both old variants.
std::int32_t TDataElement::Tiefe2() {
    return Tiefe1();
}
std::int32_t TDataElement::Tiefe1old() {
    return Tiefe1();
}
std::int32_t TDataElement::Tiefe2old() {
    return Tiefe2();
}
std::int32_t TDataElement::Hoehe() {
    // Takes off the ordered cut HK_HK but not HK_SCH_H, the part that comes from a sloped ceiling.
    return CheckedSub<std::int32_t>(Row().Hoehe(), HK_HK);
}
bool TDataElement::CanHoehenkuerzung() {
    return GetSonderNummer(SonderArt::kHoehe) > 0;
}
bool TDataElement::CanTiefenkuerzung() {
    return GetSonderNummer(SonderArt::kTiefe) > 0;
}

// ---- Hints and texts ---------------------------------------------------------------------------------

std::string TDataElement::Hintstring1() {
    return SArtikelname();
}
std::string TDataElement::Hintstring2() {
    const std::uint8_t tueren = Row().TuerenAnzahl();
    return tueren == 0 ? std::string() : CodeText(kTuerenAnzahlen, tueren);
}
std::string TDataElement::Hintstring3() {
    // The top bit of the colour byte is masked off before the name is looked up, so 0x85 finds the
    // name of 5; Farbe() passes the byte on whole.
    return CodeText(kFarbNamen, Row().Farbe() & 0x7F) + "/" + CodeText(kFrontNamen, Row().Front());
}
std::string TDataElement::Hintstring4() {
    const TDataElementArrayEntry& row = Row();
    return MasseHinweis(row.BreiteN(), row.HoeheN(), std::to_string(row.TiefeN()));
}

bool TDataElement::listed() {
    if (memberOfSet) return false;  // the set's line holds its price
    const std::uint8_t art = Art();
    if (art == DataArt::kPlatzhalter) return false;
    if (art == DataArt::kGriffDrehtuer || art == DataArt::kGriffSchubkasten)
        return Row().Beschreibung() != TBDummy;
    return true;
}

std::string TDataElement::SModellnummer() {
    return GetModelNumber(Row());
}
std::string TDataElement::SArtikelnummer() {
    return GetArticleNumber(Row());
}
std::string TDataElement::SArtikelname() {
    return CodeText(kElementArten, Art());
}
std::string TDataElement::SBeschreibung() {
    return CodeText(kBeschreibungen, Row().Beschreibung());
}
std::string TDataElement::SGriffe() {
    // Goes by the series in the row, which can differ from the one given to the constructor.
    return Row().Modellreihe() == TMRAmbrixNeu ? std::string() : CodeText(kGriffNamen, Row().Griff());
}
std::int32_t TDataElement::Preis() {
    return Row().Preis();
}

// ---- Meshes ------------------------------------------------------------------------------------------

std::int32_t TDataElement::MeshHoehenkuerzung() {
    return HK_HK;
}

void TDataElement::BuildMeshes() {
    const MeshBuildScope bau(ElementMesh.get());
    TMorvelElement::BuildMeshes();
    BoundingboxClear(BBoxMesh);
    // A copy on purpose: the sizes, height step and article number set below must not reach the
    // shared catalogue table.
    TDataElementArrayEntry row = Row();
    const std::uint8_t series = row.Modellreihe();
    const std::uint8_t art = row.Artikelname();
    if (hatKranz && KranzHoehenstufe(series)) row.SetHoehenstufe(5);
    if (custombreite > 0) {
        // Whole centimetres are cut off, not rounded: 1234 mm gives BreiteN 123 beside Breite
        // 1234. On this path the row keeps its catalogue height.
        row.SetBreiteN(Fit16(custombreite / 10));
        row.SetBreite(Fit16(custombreite));
    } else {
        if (art == DataArt::kMassregal || art == DataArt::kPlatzhalter)
            row.SetBreite(Fit16(std::int64_t{row.BreiteN()} * 10));
        // customhoehe comes as the placement passes it, in mm x 10.
        if (customhoehe > 0) {
            // A customhoehe of 22900 gives HoeheN 229 (cm) and Hoehe 2290 (mm).
            row.SetHoeheN(Fit16(customhoehe / 100));
            row.SetHoehe(Fit16(customhoehe / 10));
        }
    }
    // A door or handle takes the distance strips and hinge side of the carcass that holds it.
    ElementMeshArgs args{theZubehoer.get(), static_cast<float>(offenheit), DoorsShown, Propertys};
    if (ownPosition.Sub != 0) {
        // The holder may be absent, and then the element's own flags stand. The holder's flags are
        // added to the arguments alone; the element's Propertys stay as they are.
        std::int32_t place = 0;
        if (const TMorvelElement* parent = GetElementObjectOrNull(ElementHolder(ownPosition, place)))
            args.propertys |= parent->Propertys;
    }
    // The hinged doors of an Ambrix carcass carry their handle as the first sub-element.
    std::int32_t griffIndex = 0;
    // The handle may be missing, so the place is tested before it is read; griffIndex then stays
    // 0.
    if ((series == TMRAmbrix || series == TMRAmbrixNeu) && art == DataArt::kDrehtuere &&
        SubElementCount > 0 && SubElements[1])
        griffIndex = SubElements[1]->indexID;
    ElementsHooks().BuildDataElementMesh(
        *ElementMesh, row, args,
        MeshCuts{.tiefenkuerzung = tiefenkuerzung, .hoehenkuerzung = MeshHoehenkuerzung()}, griffIndex,
        BBoxMesh);
    // Has to follow the mesh builder, which is given BBoxMesh to fill.
    UpdatePos3DBoundingbox();
    // Asked through the virtual method, so a series class with its own numbering gets that number
    // into the 2D drawing made next.
    row.SetArtikelnummer(SArtikelnummer());
    ElementsHooks().Mesh2DArticle(*Element2DMesh, row, tiefenkuerzung, Sonder.count > 0);
    // Sub-elements come last and are rebuilt too, since a door of this kind reads the Propertys of
    // its holder while building and would otherwise keep the old look.
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (SubElements[i]) SubElements[i]->BuildMeshes();
}

// ---- Special manufacture -----------------------------------------------------------------------------

std::int32_t TDataElement::GetSonderNummer(std::uint8_t kind) {
    const TDataElementArrayEntry& row = Row();
    // The count comes from the catalogue row, so it is held to the length of the list before it is
    // used as a bound.
    const std::int32_t count = std::clamp(row.SonderAnzahl(), 0, TDataElementArrayEntry::kSonderNrCount);
    for (int i = 1; i <= count; ++i) {
        const std::int32_t option = row.SonderNr(i);
        // An option the loaded table lacks is not on offer.
        if (SonderDataArray.HasRow(option) && SonderDataArray[option].Art() == kind) return option;
    }
    return 0;
}

void TDataElement::UpdateHoehenSonder() {
    // The old request goes first, so that a changed cut replaces it and a cut of 0 leaves none.
    // Callers that alter HK_SCH_H must do so before this call.
    SonderRemoveKind(Sonder, SonderArt::kHoehe);
    if (const std::int32_t kuerzung = hoehenkuerzung(); kuerzung > 0)
        AddSonder(Sonder, GetSonderNummer(SonderArt::kHoehe), kuerzung, 0);
}

std::int32_t TDataElement::GetSonderKuerzung(std::int32_t value, std::int32_t option) {
    const TDataElementSonderEntry& entry = SonderDataArray[option];
    if (entry.Art() != SonderArt::kHoehe && entry.Art() != SonderArt::kTiefe) return value;
    const std::int64_t size = UngekuerzteGroesse(entry.Art());
    // The limits apply to the size that is left, not to the cut. From 2290 a cut of 300 leaves
    // 1990; with a smallest size of 2100 that is raised to 2100 and 190 is granted.
    std::int64_t reduced = size - value;
    if (entry.Minimum() > 0 && entry.Minimum() > reduced) reduced = entry.Minimum();
    // With a largest size of 1900 the same 1990 is too tall, so the full size is put back and the
    // cut becomes 0. A limit of 0 does not apply.
    if (entry.Maximum() > 0 && entry.Maximum() < reduced) reduced = size;
    return CheckedNarrow<std::int32_t>(size - reduced);
}

// Any kind other than height is answered with the depth, so ask for these two alone. A family with
// rows in another table overrides this.
std::int32_t TDataElement::UngekuerzteGroesse(std::uint8_t kind) {
    return kind == SonderArt::kHoehe ? Row().Hoehe() : Row().Tiefe();
}

// Shared by height and depth; `field` is the member that holds the cut. An empty result means
// refused, whereas 0 is a granted answer: nothing was asked for, or the limits leave no room.
std::optional<std::int32_t> TDataElement::Kuerzen(std::uint8_t kind, std::int32_t value,
                                                  std::int32_t& field) {
    const std::int32_t option = GetSonderNummer(kind);
    if (option == 0) return std::nullopt;
    const std::int32_t kuerzung = GetSonderKuerzung(std::max(value, 0), option);
    // The request is recorded before `field` and the meshes change, so a refusal by the list
    // leaves both as they were. For a cut of 300 from 2290 the entry holds 300 and 1990.
    if (kuerzung != 0) {
        // The size that results is that of the article, not of the size reduced before.
        if (!AddSonder(Sonder, option, kuerzung, CheckedSub(UngekuerzteGroesse(kind), kuerzung)))
            return std::nullopt;
    } else {
        SonderRemoveOption(Sonder, option);
    }
    // Set before BuildMeshes, which reads the cut from the member behind this reference. It
    // replaces an earlier cut: 200 and then 300 makes 300, not 500.
    field = kuerzung;
    BuildMeshes();
    return kuerzung;
}

std::int32_t TDataElement::Hoehekuerzen(std::int32_t value, TKettenFehlerSet& errorCodeSet) {
    if (const std::optional<std::int32_t> kuerzung = Kuerzen(SonderArt::kHoehe, value, HK_HK))
        return *kuerzung;
    // The code is what tells a refusal from a granted cut of 0, as both answer 0.
    errorCodeSet.Include(TKettenFehler::TKFNoSonder);
    return 0;
}

std::int32_t TDataElement::Tiefekuerzen(std::int32_t value, std::string& errormsg) {
    // Emptied first, so that text left from an earlier call is not taken for a refusal of this
    // one.
    errormsg.clear();
    if (const std::optional<std::int32_t> kuerzung = Kuerzen(SonderArt::kTiefe, value, tiefenkuerzung))
        return *kuerzung;
    errormsg = SonderNichtVorgesehenText();
    return 0;
}

bool TDataElement::Abschraegen_Seitlich(bool, bool verdraengen, float, float, TLiRe r,
                                        TKettenFehlerSet& errorCodeSet) {
    // On the right a corner wardrobe is bevelled like at the back.
    const std::int32_t option = r == LRRechts && IsEckschrank(Art())
                                    ? GetSonderNummer(SonderArt::kAbschraegungHinten)
                                    : GetSonderNummer(SonderArt::kAbschraegungSeitlich);
    // Tested before anything is displaced, so a missing option costs the element none of its
    // present requests.
    if (option == 0) {
        errorCodeSet.Include(TKettenFehler::TKFNOSeitlichAbschraegung);
        return false;
    }
    // Taken before the displacement, because AddSonder can still refuse after the back bevel and
    // the sloped-ceiling cut are gone; both are then put back together.
    const SonderStand vorher{Sonder, HK_SCH_H};
    if (verdraengen) {
        SonderRemoveKind(Sonder, SonderArt::kAbschraegungHinten);
        HK_SCH_H = 0;
        UpdateHoehenSonder();
    }
    if (!AddSonder(Sonder, option, 0, 0)) {
        Sonder = vorher.sonder;
        HK_SCH_H = vorher.hkSchH;
        return false;
    }
    // Without `verdraengen` this is the one place where the height request is brought into line
    // with the current cut.
    UpdateHoehenSonder();
    return true;
}

bool TDataElement::Abschraegen_Hinten(bool ragtrein, bool verdraengen, float, float,
                                      TKettenFehlerSet& errorCodeSet) {
    const std::int32_t option =
        GetSonderNummer(ragtrein ? SonderArt::kAbschraegungHinten2 : SonderArt::kAbschraegungHinten);
    if (option == 0) {
        errorCodeSet.Include(ragtrein ? TKettenFehler::TKFAbschraegungHintenUndFront
                                      : TKettenFehler::TKFAbschraegungHinten);
        return false;
    }
    // The list alone is enough to undo a refusal, as nothing before that point touches HK_SCH_H,
    // unlike in the side bevel.
    const TSonderAnf vorher = Sonder;
    if (verdraengen) SonderRemoveKind(Sonder, SonderArt::kAbschraegungSeitlich);
    if (!AddSonder(Sonder, option, 0, 0)) {
        Sonder = vorher;
        return false;
    }
    UpdateHoehenSonder();
    return true;
}

bool TDataElement::Winkelausschnitt(TKettenFehlerSet& errorCodeSet) {
    const std::int32_t option = GetSonderNummer(SonderArt::kWinkelausschnitt);
    if (option == 0) {
        errorCodeSet.Include(TKettenFehler::TKFWinkelNotwendig);
        return false;
    }
    // When the list refuses the entry the answer is false with no code added, so callers must
    // check the result and not just the error set.
    return AddSonder(Sonder, option, 0, 0);
}

void TDataElement::KollisionsSonderAnfertigungenNullen() {
    for (const std::uint8_t kind : {SonderArt::kAbschraegungSeitlich, SonderArt::kAbschraegungHinten,
                                    SonderArt::kAbschraegungHinten2, SonderArt::kWinkelausschnitt})
        SonderRemoveKind(Sonder, kind);
    // Cleared before the update, so that the height request is rebuilt without the sloped-ceiling
    // part; the ordered cut HK_HK stays in force.
    HK_SCH_H = 0;
    UpdateHoehenSonder();
}

void TDataElement::UpdateSonder() {
    // A request the new row has no option for goes, and one whose option another request already
    // took merges into it: the list keeps only options it can store and load again.
    TSonderAnf neu;
    // Call this after indexID has changed, since GetSonderNummer looks in the current row. Values
    // and sizes are carried over unchanged, and no mesh is rebuilt here.
    for (std::int32_t i = 1; i <= Sonder.count; ++i) {
        TSonderAnfEntry entry = Sonder.entries[i];
        // The kind comes from the option table by the old number, so it is known even when the new
        // row no longer offers that option.
        const std::uint8_t kind = SonderDataArray[entry.option].Art();
        if (kind == SonderArt::kHoehe || kind == SonderArt::kAbschraegungHinten2) {
            entry.option = GetSonderNummer(kind);
            if (entry.option == 0) continue;
        }
        // When two requests end up with the same option, the earlier one stays with its values and
        // the later one is dropped.
        bool schonDa = false;
        for (std::int32_t k = 1; k <= neu.count; ++k)
            schonDa = schonDa || neu.entries[k].option == entry.option;
        // Entries count from 1, hence the increment before the store. The new list never grows
        // longer than the old one, so it fits.
        if (!schonDa) neu.entries[++neu.count] = entry;
    }
    Sonder = neu;
}

}  // namespace kv
