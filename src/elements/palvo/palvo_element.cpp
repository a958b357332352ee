// The Palvo element: its answers by element type, bevels, shortenings, meshes and record.
#include "elements/palvo/palvo_element.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/checked.h"
#include "base/runtime_error.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/services/catalogue_services.h"
#include "catalogue_texts.h"
#include "elements/articles/article_lines.h"
#include "elements/core/element_globals.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/plan_record.h"
#include "elements/core/platzhalter_breite.h"
#include "elements/general/data_element.h"
#include "elements/palvo/zub_palvo.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "storage/options.h"

namespace kv {

namespace {

constexpr SixLanguageRow kAbgeschraegt = {", abgeschrägt",  "sloped",      "Schuin",
                                          "coupé en biais", ", s kosinom", "Ferde"};

// The Palvo accessory kinds a width shortening of a side panel carries along.
constexpr std::uint8_t kBreitenfolgendeZubehoere[] = {4, 5, 8, 10, 11, 12, 14, 15, 16, 17, 22, 23, 27};

// The shelf combinations "Wohnen 1" .. "Office 2" (description codes).
constexpr std::uint16_t kKombinationBeschreibungErste = 179;
constexpr std::uint16_t kKombinationBeschreibungLetzte = 196;

// The Palvo accessory kind of a shelf rail of a fully bevelled line.
constexpr std::uint8_t kPalvoZubFachbodenMitFuehrung = 20;

// The sub-kinds (+72) of doors and frames by height class.
constexpr std::uint8_t kAusfuehrungNiedrig = 19;
constexpr std::uint8_t kAusfuehrungHoch = 20;
// The test against this limit is strict: a door of exactly 1300 mm takes the low sub-kind 19, one
// of 1301 mm the high sub-kind 20.
constexpr std::int32_t kHoeheKlassenGrenze = 1300;

// The rail type by length (mm, upper bound) for running and guide rails; over 6000 the longest.
struct SchienenStufe {
    std::int32_t bis;
    std::uint8_t laufschiene, fuehrungsschiene;
};
// The steps must stay in ascending order, because the search takes the first one whose bound is
// not below the length. A length of 3000 gives types 58 and 59, 3001 gives 60 and 61.
constexpr SchienenStufe kSchienenStufen[] = {
    {2000, 56, 57}, {3000, 58, 59}, {4000, 60, 61}, {5000, 62, 63}, {6000, 64, 65}};
constexpr std::uint8_t kSchieneZuLang = 64;

// Indexed by the ordinal stored in a version 1 block, so the order of the entries is part of the
// file format: a stored 3 becomes TTRW49, whose ordinal today is 5.
constexpr std::uint8_t kRegalWangeV1[] = {TTRWAuswahl49, TTRWAuswahl97, TTRWAuswahlEck, TTRW49,
                                          TTRW97,        TTRWEck,       TTRWLetzte};

// A ceiling height in whole mm, ties to even; one no Integer holds (or none at all) is a range error.
std::int32_t RundeMm(float y) {
    const double gerundet = std::nearbyint(static_cast<double>(y));
    // Written as a negated range test so that NaN, for which both comparisons are false, throws as
    // well. The cast below is undefined for NaN and for values outside the range.
    if (!(gerundet >= INT32_MIN && gerundet <= INT32_MAX)) throw ERangeError();
    return static_cast<std::int32_t>(gerundet);
}

// The range test relies on TTRW49, TTRW97, TTRW55 and TTRW110 being neighbours in the enumeration.
// The corner and closing panels are left out because GetNextPosElement must not step past them by
// their width.
bool IsStandardWange(TPalvoRegalWange typ) {
    return (typ >= TTRW49 && typ <= TTRW110) || typ == TTRWWangenkombi;
}

bool IstBeschreibung(std::int32_t code) {
    return code >= 0 && code < kBeschreibungCount;
}

// The description code of a new rail: the one given, else its row's, else two tracks.
TBeschreibung RailCode(std::int32_t gegeben, const TDataElementArrayEntry& row) {
    if (IstBeschreibung(gegeben)) return static_cast<TBeschreibung>(gegeben);
    if (IstBeschreibung(row.Beschreibung())) return static_cast<TBeschreibung>(row.Beschreibung());
    return TB2laeufig;
}

}  // namespace

// ---- Enumeration blocks and type sets ------------------------------------------------------------------

bool LoadPalvoAbschraegung(TFile& f, TPalvoAbschraegung& value) {
    std::int32_t ordinal = 0;
    // The version byte comes before the ordinal in the block. On any failure value keeps what it
    // held.
    if (f.GetVersionsNummer() != kPalvoAbschraegungVersion || !f.GetInteger(ordinal)) return false;
    if (ordinal < PalvoGerade || ordinal > PalvoSeitlichAngeschraegt) return false;
    value = static_cast<TPalvoAbschraegung>(ordinal);
    return true;
}

bool SavePalvoAbschraegung(TFile& f, TPalvoAbschraegung value) {
    return f.PutByte(kPalvoAbschraegungVersion) && f.PutInteger(value);
}

bool LoadPalvoRegalWange(TFile& f, TPalvoRegalWange& value) {
    const std::uint8_t version = f.GetVersionsNummer();
    std::int32_t ordinal = 0;
    // The version is checked before the ordinal is read, so an unknown version consumes nothing
    // beyond its version byte.
    if ((version != 1 && version != kPalvoRegalWangeVersion) || !f.GetInteger(ordinal)) return false;
    if (version == 1) {
        // The ordinal indexes the mapping table below, so it must be checked against the table's
        // size first.
        if (ordinal < 0 || ordinal >= static_cast<std::int32_t>(std::size(kRegalWangeV1))) return false;
        value = static_cast<TPalvoRegalWange>(kRegalWangeV1[ordinal]);
        return true;
    }
    if (ordinal < TTRWAuswahl49 || ordinal > TTRWWangenkombi) return false;
    value = static_cast<TPalvoRegalWange>(ordinal);
    return true;
}

bool SavePalvoRegalWange(TFile& f, TPalvoRegalWange value) {
    return f.PutByte(kPalvoRegalWangeVersion) && f.PutInteger(value);
}

bool IsPalvoLinienteil(std::uint8_t art) {
    return art == PalvoArt::kSchiebetuer || art == PalvoArt::kKonstruktionsrahmen ||
           art == PalvoArt::kAbschlusswange || art == PalvoArt::kFuehrungsschiene ||
           (art >= PalvoArt::kSchieneErste && art <= PalvoArt::kSchieneLetzte);
}

bool IsPalvoTuer(std::uint8_t art) {
    return art == PalvoArt::kSchiebetuer || art == PalvoArt::kKonstruktionsrahmen;
}

bool IsPalvoRegalteil(std::uint8_t art) {
    return art == PalvoArt::kRegalwangen ||
           (art >= PalvoArt::kKombinationErste && art <= PalvoArt::kRegalwange);
}

// Widths match exactly: 490 is a standard panel, but 489 or 491 already counts as TTRWWangenkombi.
TPalvoRegalWange PalvoWangenTypVonBreite(std::int32_t breite) {
    switch (breite) {
        case 490:
            return TTRW49;
        case 550:
            return TTRW55;
        case 560:
            return TTRWEck;
        case 970:
            return TTRW97;
        case 1100:
            return TTRW110;
        default:
            return TTRWWangenkombi;
    }
}

// ---- Construction ------------------------------------------------------------------------------------

TPalvoElement::TPalvoElement(std::int32_t arrayIndex, std::int32_t customBreite, std::int32_t customHoehe,
                             const TElement& ownPos)
    : TMorvelElement(arrayIndex, static_cast<TModellReihe>(DataElementArray[arrayIndex].Modellreihe()),
                     ownPos) {
    // Init asks for the element type, which is read from the catalogue row, so it can run only
    // after the base class has taken the row index.
    Init(customBreite, customHoehe);
    // A new rail asks the depth question again.
    if (Art() == PalvoArt::kFuehrungsschiene) Option.KORPUS = 0;
}

TPalvoElement::TPalvoElement(std::int32_t arrayIndex, std::int32_t customBreite, std::int32_t customHoehe,
                             const TElement& ownPos, PalvoOhneMesh)
    : TMorvelElement(arrayIndex, static_cast<TModellReihe>(DataElementArray[arrayIndex].Modellreihe()),
                     ownPos, OhneMesh{}) {
    Init(customBreite, customHoehe);
}

void TPalvoElement::Init(std::int32_t customBreite, std::int32_t customHoehe) {
    // Both widths start equal. BreitekuerzenAuf later changes custombreite alone, and
    // HatBreitenMassanfertigung recognises a made-to-measure panel by the difference.
    custombreite = urbreite = customBreite;
    urhoehe = customHoehe;
    HK_HK = 0;
    if (Art() == PalvoArt::kFuehrungsschiene) {
        // The caller passes a rail's description code in the width. A double click passes none (-1): the
        // rail then takes its row's code, or two tracks, since a code outside the codes cannot be stored.
        ownBeschreibung = RailCode(customBreite, Row());
        // The argument was a code and not a size: a rail created with code 3 would otherwise be 3
        // mm wide.
        custombreite = urbreite = 0;
    }
    // Zubehoer() casts this list to CZubehoerPalvo without a check, so any replacement of the list
    // must have that type too.
    theZubehoer = std::make_unique<CZubehoerPalvo>();
}

const TDataElementArrayEntry& TPalvoElement::Row() const {
    return DataElementArray[indexID];
}

CZubehoerPalvo& TPalvoElement::Zubehoer() const {
    return static_cast<CZubehoerPalvo&>(*theZubehoer);
}

// ---- Record ------------------------------------------------------------------------------------------

bool TPalvoElement::save(TFile& f) {
    // The order written here is the order load reads, and a change to it needs a new version byte.
    // custombreite is not written here because it travels in the base class's record. The chain of
    // && stops at the first write that fails.
    return f.PutByte(kPalvoElementVersion) && TMorvelElement::save(f) && f.PutInteger(urbreite) &&
           f.PutInteger(urhoehe) && SavePalvoRegalWange(f, RegalWangenTyp) && SaveLiRe(f, Seite) &&
           f.PutInteger(abgesaegt[0]) && f.PutInteger(abgesaegt[1]) && f.PutInteger(HK_SCH) &&
           f.PutBool(fixiert) && SavePalvoAbschraegung(f, Abschraegung) &&
           SaveBeschreibung(f, ownBeschreibung);
}

// Appends the state the room fit can change: the fields that KollisionsSonderAnfertigungenNullen
// resets, and the side of the bevel. A new field of that kind belongs in both places.
void TPalvoElement::PassungMerken(std::vector<std::int64_t>& stand) {
    TMorvelElement::PassungMerken(stand);
    stand.insert(stand.end(), {static_cast<std::int64_t>(Seite), abgesaegt[0], abgesaegt[1], HK_SCH, fixiert,
                               static_cast<std::int64_t>(Abschraegung)});
}

bool TPalvoElement::load(TFile& f) {
    // A false return can come after some fields were already overwritten, so the element is not
    // usable after a failed load.
    const std::uint8_t version = f.GetVersionsNummer();
    if (version < 1 || version > kPalvoElementVersion) return false;
    if (!TMorvelElement::load(f)) return false;
    // Records up to version 2 hold neither the standard width nor the panel kind, so both are
    // derived. Version 1 also stores custombreite here, ahead of urhoehe.
    if (version <= 2) {
        if (version == 1 && !f.GetInteger(custombreite)) return false;
        // The panel kind and standard width follow from the stored width.
        urbreite = custombreite > 490 ? 970 : 490;
        // Depends on urbreite having just been set to one of two values: a stored width of 400
        // gives 490 and TTRW49, one of 600 gives 970 and TTRW97.
        RegalWangenTyp = urbreite == 490 ? TTRW49 : TTRW97;
        ownBeschreibung = TB2laeufig;
        if (!f.GetInteger(urhoehe)) return false;
    } else if (!f.GetInteger(urbreite) || !f.GetInteger(urhoehe) || !LoadPalvoRegalWange(f, RegalWangenTyp)) {
        return false;
    }
    // From here on all versions share the same fields in the same order.
    if (!LoadLiRe(f, Seite) || !f.GetInteger(abgesaegt[0]) || !f.GetInteger(abgesaegt[1]) ||
        !f.GetInteger(HK_SCH) || !f.GetBool(fixiert) || !LoadPalvoAbschraegung(f, Abschraegung))
        return false;
    // Version 3 ends before the description code and gets two tracks. Versions 4 and 5 read the
    // code as the last field.
    if (version == 3) ownBeschreibung = TB2laeufig;
    return version <= 3 || LoadBeschreibung(f, ownBeschreibung);
}

// ---- Sub-elements and position -------------------------------------------------------------------------

std::int32_t TPalvoElement::FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat) {
    return FindNextGeneralSubElement(*this, from, setOfWhat);
}

// Returns the offset and turn from this piece to the next one in the chain. A piece that no branch
// provides for, such as the closing panel of a shelf run, leaves the offset at zero.
T3DObject TPalvoElement::GetNextPosElement() {
    const std::uint8_t art = Art();
    T3DObject next;
    // The step uses Breite(), which has the sawn-off parts taken away: a door 1000 mm wide puts
    // the next one at 965.
    if (IsPalvoTuer(art)) {
        // Neighbouring doors overlap.
        next.Coord.x = static_cast<float>(CheckedSub(Breite(), 35));
    } else if (art == PalvoArt::kPlatzhalter) {
        // A placeholder can be resized by the user, so its current width counts and not that of
        // its row.
        next.Coord.x = static_cast<float>(custombreite);
    } else if (IsPalvoRegalteil(art)) {
        // The step is the panel's current width plus 32 mm, so a panel shortened from 490 to 400
        // moves the next one from 522 to 432.
        if (IsStandardWange(RegalWangenTyp)) {
            next.Coord.x = static_cast<float>(CheckedAdd(custombreite, 32));
        } else if (RegalWangenTyp == TTRWEck) {
            // A corner panel moves the next piece both sideways and in depth and turns it by a
            // quarter, so the run goes on at a right angle.
            next.Coord.x = 592.0f;
            next.Coord.z = 560.0f;
            next.gier = -90.0f;
        }
    } else {
        next.Coord.x = static_cast<float>(Row().Breite());
    }
    return next;
}

// ---- Article data and sizes --------------------------------------------------------------------------

std::int32_t TPalvoElement::Artikelname(TModellReihe m) {
    // The row's type is returned for these five series alone; asked for any other series, the
    // element answers 0, meaning no type.
    const bool familie =
        m == TMRPalvo || m == TMRZenta3 || m == TMRZenta4 || m == TMRTobrin || m == TMRWennsby;
    return familie ? Art() : 0;
}
TFarbe TPalvoElement::Farbe() {
    return static_cast<TFarbe>(Row().Farbe());
}
TFront TPalvoElement::Front() {
    return static_cast<TFront>(Row().Front());
}
std::int32_t TPalvoElement::BreiteN() {
    // Whole centimetres, cut off and not rounded: 495 mm gives 49. The sawn-off parts are already
    // gone from this width, while HoeheN below ignores the height cuts.
    return Breite() / 10;
}
std::int32_t TPalvoElement::HoeheN() {
    return urhoehe / 10;
}
std::int32_t TPalvoElement::Breite() {
    return CheckedSub(CheckedSub(custombreite, abgesaegt[0]), abgesaegt[1]);
}
std::int32_t TPalvoElement::Maximale_Breite() {
    // breitenkuerzung is added back, so the limit is the width before shortening and a shortened
    // piece can grow again.
    return Art() == PalvoArt::kPlatzhalter ? kPlatzhalterMaxBreite : CheckedAdd(Breite(), breitenkuerzung);
}
std::int32_t TPalvoElement::Minimale_Breite() {
    return Art() == PalvoArt::kPlatzhalter ? kPlatzhalterMinBreite : 0;
}
std::int32_t TPalvoElement::Hoehe() {
    // A shelf panel has two separate cuts and this takes off the first alone. With urhoehe 2500,
    // HK_HK 300 and HK_SCH 200 a panel answers 2200 here and 2000 in StehendeHoehe; a door with
    // HK_SCH 200 answers 2300 in both.
    return CheckedSub(urhoehe, IsPalvoRegalteil(Art()) ? HK_HK : HK_SCH);
}
std::int32_t TPalvoElement::StehendeHoehe() {
    return IsPalvoRegalteil(Art()) ? CheckedSub(Hoehe(), HK_SCH) : Hoehe();
}
bool TPalvoElement::CanHoehenkuerzung() {
    return Art() == PalvoArt::kRegalwangen;
}
bool TPalvoElement::CanBreitenkuerzung() {
    if (Art() != PalvoArt::kRegalwangen) return false;
    const CZubehoerPalvo& zub = Zubehoer();
    // Accessory entries count from 1 to zubCount. A single kind missing from the list above is
    // enough to refuse the shortening.
    for (std::int32_t i = 1; i <= zub.zubCount; ++i) {
        const std::uint8_t kind = PalvoZubehoerArray[zub.Entry(i).zIndex].Zubehoername();
        if (std::find(std::begin(kBreitenfolgendeZubehoere), std::end(kBreitenfolgendeZubehoere), kind) ==
            std::end(kBreitenfolgendeZubehoere))
            return false;
    }
    // Sub-element slots can be empty and are then skipped; each one present must agree to the
    // shortening as well.
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (SubElements[i] && !SubElements[i]->CanBreitenkuerzung()) return false;
    return true;
}
// For a side panel the result is the height left after its own cut, not the size of the cut: 2500
// with HK_HK 300 gives 2200. Mesh code must therefore use MeshHoehenkuerzung.
std::int32_t TPalvoElement::hoehenkuerzung() {
    return Art() == PalvoArt::kRegalwangen ? CheckedSub(urhoehe, HK_HK) : TMorvelElement::hoehenkuerzung();
}

// ---- Hints and texts ---------------------------------------------------------------------------------

std::string TPalvoElement::Hintstring1() {
    return CodeText(kElementArten, Art());
}
std::string TPalvoElement::Hintstring2() {
    return FarbText(Row().Farbe()) + "/" + FrontText(Row().Front());
}
std::string TPalvoElement::Hintstring3() {
    const std::uint8_t spiegel = Row().Spiegel();
    return spiegel != 0 ? CodeText(kSpiegelAnzahlen, spiegel) : std::string();
}
// zubEntry is a position in this element's accessory list. The entry's zIndex then leads to the
// row in the Palvo accessory table.
std::string TPalvoElement::HintstringZub1(std::int32_t zubEntry) {
    return PalvoZubehoerNameText(theZubehoer->Entry(zubEntry).zIndex);
}
std::string TPalvoElement::HintstringZub2(std::int32_t zubEntry) {
    return CodeText(kFarbNamen, PalvoZubehoerArray[theZubehoer->Entry(zubEntry).zIndex].Farbe());
}
bool TPalvoElement::listed() {
    return Art() != PalvoArt::kPlatzhalter;
}
bool TPalvoElement::Drehbar() {
    return !IsPalvoLinienteil(Art());
}
std::string TPalvoElement::SModellnummer() {
    return GetModelNumber(Row());
}
std::string TPalvoElement::SArtikelnummer() {
    return GetArticleNumber(Row());
}
std::string TPalvoElement::SArtikelname() {
    std::string name = CodeText(kElementArten, Art());
    // Uses the bevel state left by the last Abschraegen_Seitlich, so the name is right only after
    // the room fit has run.
    if (IsPalvoTuer(Art()) &&
        (Abschraegung == PalvoTeilabgeschraegt || Abschraegung == PalvoVollabgeschraegt))
        name += LanguageText(kAbgeschraegt, Option.LANGUAGE);
    return name;
}
std::string TPalvoElement::SBeschreibung() {
    return CodeText(kBeschreibungen, Row().Beschreibung());
}
std::string TPalvoElement::SPictureFilename() {
    // The folder follows the series of the row and the file name is the article number, so both
    // change when SonderAnfSupervision moves the element to another row.
    const char* ordner = Row().Modellreihe() == TMRTobrin ? "MINIATUREN\\SELECT\\" : "MINIATUREN\\PALVO\\";
    return ordner + SArtikelnummer() + ".bmp";
}
std::string TPalvoElement::SGriffe() {
    return CodeText(kGriffNamen, Row().Griff());
}
std::int32_t TPalvoElement::Preis() {
    return Row().Preis();
}

// ---- Meshes ------------------------------------------------------------------------------------------

namespace {
// The pieces whose meshes the sliding-door line builds, each at Hoehe.
bool MitDerLinieGebaut(std::uint8_t art) {
    // Shared by MeshHoehenkuerzung and BuildMeshes so that the height cut and the choice of
    // builder agree. The rail articles 56 to 65 are not among these pieces.
    return IsPalvoTuer(art) || art == PalvoArt::kAbschlusswangeSchraege || art == PalvoArt::kAbschlusswange ||
           art == PalvoArt::kFuehrungsschiene;
}
}  // namespace

// The cut measured from urhoehe. A shelf panel with HK_HK 300 and HK_SCH 200 gives 500, matching
// the height BuildMeshes passes on for it.
std::int32_t TPalvoElement::MeshHoehenkuerzung() {
    const std::uint8_t art = Art();
    if (IsPalvoRegalteil(art)) return CheckedAdd(HK_HK, HK_SCH);
    if (MitDerLinieGebaut(art)) return HK_SCH;
    return 0;
}

void TPalvoElement::BuildMeshes() {
    const MeshBuildScope bau(ElementMesh.get());
    TMorvelElement::BuildMeshes();
    offenheit = 0;
    const std::uint8_t art = Art();
    if (MitDerLinieGebaut(art)) {
        // The hook gets just the position, because the line works out the mesh from its pieces
        // together.
        ElementsHooks().BuildPalvoElementMeshes(ownPosition);
    } else if (IsPalvoRegalteil(art)) {
        // The closing panel has no compartment beside it, so it is built and drawn with width 0
        // whatever custombreite holds.
        const std::int32_t breite = RegalWangenTyp == TTRWLetzte ? 0 : custombreite;
        // Hoehe() has already taken off HK_HK for a shelf panel; the slope's cut must be taken off
        // here.
        const std::int32_t hoehe = CheckedSub(Hoehe(), HK_SCH);
        // The panel's own height is the default, kept when there is no next element or it is not a
        // shelf panel. Otherwise the neighbour's height with both its cuts counts: 2200 beside a
        // panel of 2000 gets a right edge of 2000. A height change therefore also affects the mesh
        // of the panel before it.
        std::int32_t hoeheRechts = hoehe;
        // The right edge follows the next panel of the run.
        const TElement next = Next();
        if (!ElementIsEmpty(next))
            if (auto* nachbar = dynamic_cast<TPalvoElement*>(GetElementObjectOrNull(next));
                nachbar && IsPalvoRegalteil(nachbar->Art()))
                hoeheRechts = CheckedSub(nachbar->Hoehe(), nachbar->HK_SCH);
        ElementsHooks().BuildPalvoSchrank(*ElementMesh, *this, Row(), *theZubehoer,
                                          PalvoSchrankArgs{.regalWangenTyp = RegalWangenTyp,
                                                           .hoeheRechts = hoeheRechts,
                                                           .hoehe = hoehe,
                                                           .breite = breite},
                                          BBoxMesh);
        ElementsHooks().Mesh2DPalvoSchrank(*Element2DMesh, Row(), SArtikelnummer(), theZubehoer.get(),
                                           breite);
    } else {
        // A copy, since the sizes and the article number set below must not reach the shared
        // catalogue table.
        TDataElementArrayEntry row = Row();
        // A width of 0 means none was given, and the row's own width stays. The row holds 16-bit
        // sizes, so a larger width must not be narrowed unchecked.
        if (custombreite > 0) {
            row.SetBreite(CheckedNarrow<std::int16_t>(custombreite));
            row.SetBreiteN(CheckedNarrow<std::int16_t>(custombreite / 10));
        }
        ElementsHooks().BuildElementMeshDirect(
            *ElementMesh, row, ElementMeshArgs{theZubehoer.get(), 0.0f, DoorsShown, Propertys}, BBoxMesh);
        row.SetArtikelnummer(SArtikelnummer());
        ElementsHooks().Mesh2DArticle(*Element2DMesh, row, 0, false);
    }
    // Runs after the branches because the box in the room depends on the meshes just built.
    UpdatePos3DBoundingbox();
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (SubElements[i]) SubElements[i]->BuildMeshes();
}

// ---- Kind of element ---------------------------------------------------------------------------------

bool TPalvoElement::Pointable() {
    // The panel kind decides for shelf parts. Side panels answer true from TTRW49 to TTRWEck,
    // which excludes the closing panel and the TTRWAuswahl kinds; the combinations 108 to 111
    // answer true for TTRWWangenkombi alone.
    const std::uint8_t art = Art();
    if (art == PalvoArt::kRegalwangen || art == PalvoArt::kRegalwange)
        return RegalWangenTyp >= TTRW49 && RegalWangenTyp <= TTRWEck;
    if (IsPalvoRegalteil(art)) return RegalWangenTyp == TTRWWangenkombi;
    return true;
}
bool TPalvoElement::ZubehoerAvailable() {
    // The guide rail is the one line piece that takes accessories; SonderAnfSupervision hangs the
    // shelf rails on it.
    return Art() == PalvoArt::kFuehrungsschiene || !IsPalvoLinienteil(Art());
}
bool TPalvoElement::IsMoveableAsSubObjectY() {
    return ownPosition.Sub != 0 && ownPosition.SubSub == 0;
}
bool TPalvoElement::blockiert_andere_mobel() {
    return !IsPalvoLinienteil(Art());
}
bool TPalvoElement::KollisionsSonderAnfBehandlungErforderlich() {
    return Art() != PalvoArt::kFuehrungsschiene;
}
// Must run before a new room fit: Abschraegen_Seitlich sets fixiert but never clears it, and
// leaves a door's old HK_SCH in place when the door is only partly bevelled. HK_HK stays, as it is
// the panel's own cut and not the slope's.
void TPalvoElement::KollisionsSonderAnfertigungenNullen() {
    fixiert = false;
    Abschraegung = PalvoGerade;
    HK_SCH = 0;
    abgesaegt = {0, 0};
}
bool TPalvoElement::KlebtAnWand() {
    return IsPalvoRegalteil(Art());
}
bool TPalvoElement::IsSubElement() {
    const std::uint8_t art = Art();
    return IsPalvoTuer(art) || art == PalvoArt::kAbschlusswangeSchraege || art == PalvoArt::kAbschlusswange;
}
TElement TPalvoElement::DblClickWeiterleiten(const TElement& standard) {
    TElement ziel = standard;
    // A door, frame or end panel hands the double click to the first element of its chain.
    if (IsSubElement()) ziel.Pos = 1;
    return ziel;
}
std::int32_t TPalvoElement::GetZubEntry(std::int32_t polyNr) {
    // Polygon number 0 stands for no polygon, and the result 0 for no accessory, since entries
    // count from 1.
    if (polyNr == 0) return 0;
    for (std::int32_t i = 1; i <= theZubehoer->zubCount; ++i) {
        const CZubEntry& entry = theZubehoer->Entry(i);
        // Both ends of an entry's polygon range belong to it.
        if (entry.polyNrFirst <= polyNr && polyNr <= entry.PolyNrLast) return i;
    }
    return 0;
}

// ---- Bevels and shortenings --------------------------------------------------------------------------

bool TPalvoElement::Abschraegen_Seitlich(bool ragtrein, bool, float ymin, float ymax, TLiRe r,
                                         TKettenFehlerSet& errorCodeSet) {
    // ymin and ymax are the ceiling heights at the low and high end of the piece. What happens
    // depends on the type: doors get a bevel state, shelf panels a height cut, and end panels a
    // mark that later selects another row.
    const std::uint8_t art = Art();
    if (IsPalvoTuer(art)) {
        // fixiert is set before the refusal below, so a door under a ceiling of 250 mm is refused
        // but still marked; its side and bevel state stay as they were.
        if (ymin < 1200.0f) fixiert = true;
        if (ymin < 300.0f) return false;
        Seite = r;
        Abschraegung = PalvoTeilabgeschraegt;
        // With ragtrein the whole door lies under the slope, so it is also cut down to the higher
        // ceiling end: 2500 under ymax 2300 gives HK_SCH 200.
        if (ragtrein) {
            Abschraegung = PalvoVollabgeschraegt;
            HK_SCH = CheckedSub(urhoehe, RundeMm(ymax));
        } else {
            // The width over which the ceiling is above the door, taking the slope as a straight
            // line. For width 1000, height 2500 and ymin 2000, a ymax of 3000 leaves 500 mm and
            // the door stays partly bevelled; a ymax of 2600 leaves about 167 mm and it becomes
            // fully bevelled.
            const double x = double(custombreite) * (double{ymax} - urhoehe) / (double{ymax} - double{ymin});
            // Too little of the door stays upright (also when the slope gives no number).
            if (!(x >= 200.0)) Abschraegung = PalvoVollabgeschraegt;
        }
    } else if (art == PalvoArt::kRegalwangen || art == PalvoArt::kWangenregalEcke ||
               art == PalvoArt::kRegalwange) {
        // A panel stands at one edge of its piece, so one ceiling height is enough: the low one
        // for a slope on the left, the high one otherwise.
        SchraegeSchneiden(r == LRLinks ? ymin : ymax);
    } else if (art == PalvoArt::kAbschlusswangeSchraege || art == PalvoArt::kAbschlusswange) {
        Abschraegung = PalvoSeitlichAngeschraegt;
    } else {
        // The refusal is reported through the error set alone; the return value is still true, so
        // callers must look at both.
        errorCodeSet.Include(TKettenFehler::TKFNOSeitlichAbschraegung);
    }
    return true;
}

bool TPalvoElement::Abschraegen_Hinten(bool, bool, float ymin, float, TKettenFehlerSet&) {
    const std::uint8_t art = Art();
    // Other types return false without adding an error. The listed ones are cut straight at ymin,
    // the lower ceiling height, and keep their bevel state.
    if (!IsPalvoTuer(art) && art != PalvoArt::kRegalwangen && art != PalvoArt::kWangenregalEcke &&
        art != PalvoArt::kFuehrungsschiene && art != PalvoArt::kRegalwange)
        return false;
    SchraegeSchneiden(ymin);
    return true;
}

void TPalvoElement::SchraegeSchneiden(float decke) {
    // The room fit refuses a ceiling that leaves the piece no height before it asks for a bevel.
    const std::int32_t bleibt = RundeMm(decke);
    // A shelf panel stands at its room or typed cut before the slope; the mesh and the list take both cuts.
    const std::int32_t vorher = IsPalvoRegalteil(Art()) ? Hoehe() : urhoehe;
    // A ceiling above the piece gives no cut: a panel of 2200 under 2400 gets 0, under 2000 it
    // gets 200. Neither starting height includes the old HK_SCH, so a repeated call replaces the
    // cut and does not add to it.
    HK_SCH = std::max(CheckedSub(vorher, bleibt), 0);
}

std::int32_t TPalvoElement::BreitekuerzenAuf(std::int32_t value, std::string& errormsg) {
    if (!IsPalvoRegalteil(Art())) return TMorvelElement::BreitekuerzenAuf(value, errormsg);
    // The lower limit is applied last and wins, so a panel with a standard width below 200 still
    // becomes 200. With urbreite 490, a request for 600 gives 490 and one for 100 gives 200.
    custombreite = std::max(std::min(value, urbreite), 200);
    // A limited value is not reported as an error; the caller learns of it from the returned
    // width.
    errormsg.clear();
    return custombreite;
}

std::int32_t TPalvoElement::HoehekuerzenAuf(std::int32_t value, TKettenFehlerSet& errorCodeSet) {
    const std::uint8_t art = Art();
    if (IsPalvoTuer(art)) {
        // A door has no separate cut of its own, so the new height replaces urhoehe and the old
        // one is lost.
        urhoehe = std::clamp(value, 300, 2600);
        return urhoehe;
    }
    if (!IsPalvoRegalteil(art)) return TMorvelElement::HoehekuerzenAuf(value, errorCodeSet);
    const std::int32_t hoehe = std::clamp(value, 100, 2600);
    // A shelf panel keeps urhoehe and stores the difference. With urhoehe 2200, a height of 2000
    // gives 200 and a height of 2400 gives -200, which Hoehe() turns back into 2400.
    HK_HK = CheckedSub(urhoehe, hoehe);
    return hoehe;
}

// ---- Before the article list ---------------------------------------------------------------------------

bool TPalvoElement::SonderAnfSupervision() {
    const TDataElementArrayEntry& row = Row();
    const std::uint8_t series = row.Modellreihe();
    const std::uint8_t art = row.Artikelname();
    std::int32_t neu = 0;
    if (IsPalvoTuer(art)) {
        // The search key is the door's own row with just the sub-kind exchanged. Hoehe() includes
        // the slope's cut, so a 2500 door cut by 1300 falls into the low class.
        TDataElementArrayEntry key = row;
        key.SetAusfuehrung(Hoehe() > kHoeheKlassenGrenze ? kAusfuehrungHoch : kAusfuehrungNiedrig);
        neu = FindDataElementEntry(key);
    } else if (art == PalvoArt::kAbschlusswangeSchraege || art == PalvoArt::kAbschlusswange) {
        // Works in both directions: once the bevel is reset, the panel returns to the row of the
        // straight type.
        const std::uint8_t typ = Abschraegung == PalvoSeitlichAngeschraegt ? PalvoArt::kAbschlusswangeSchraege
                                                                           : PalvoArt::kAbschlusswange;
        neu = FindDataElemSKDLinear(series, typ, row.Farbe());
    } else if (row.Beschreibung() >= kKombinationBeschreibungErste &&
               row.Beschreibung() <= kKombinationBeschreibungLetzte) {
        // Every list prices the first combination of its description, colour and height.
        neu = FindDataElemBy73DH(series, row.Beschreibung(), row.Farbe(), row.HoeheN());
    } else if (art == PalvoArt::kRegalwangen) {
        neu = FindDataElemSKDLinear(series, PalvoArt::kRegalwangen, row.Farbe());
    }
    // A search that finds nothing keeps the row: index 0 is no row.
    if (neu != 0) indexID = neu;

    // The rest concerns the guide rail, whose shelf rails depend on the doors standing in the same
    // chain.
    if (Art() != PalvoArt::kFuehrungsschiene) return true;
    std::int32_t vollabgeschraegt = 0;
    // A piece without a slot or chain has no doors to count, and index 0 must not be used for the
    // lookup.
    if (ownPosition.Koje != 0 && ownPosition.Kette != 0) {
        TKette& kette = Kojen.Koje[ownPosition.Koje].Ketten[ownPosition.Kette];
        for (std::int32_t p = 1; p <= kette.ElementCount; ++p) {
            // The cast gives null both for an empty slot and for an element of another family, and
            // either is skipped.
            const auto* e = dynamic_cast<const TPalvoElement*>(kette.Elements[p].get());
            if (e && IsPalvoTuer(e->Art()) && e->Abschraegung == PalvoVollabgeschraegt) ++vollabgeschraegt;
        }
    }
    // Shelf rails from an earlier list are removed first, even when no door is bevelled any more;
    // otherwise they would add up with each list.
    Zubehoer().DeleteAllZubehoerByName(kPalvoZubFachbodenMitFuehrung);
    // The question is asked only when there is something to ask about, and its answer replaces the
    // counted number. An answer of 0 adds no shelf rail.
    if (vollabgeschraegt > 0) vollabgeschraegt = ElementsHooks().ShowFrage(vollabgeschraegt);
    if (vollabgeschraegt > 0) {
        const std::int32_t schiene =
            FindPalvoZubehoer(Row().Modellreihe(), kPalvoZubFachbodenMitFuehrung, 0, 0);
        // Skipped when the series has no such accessory row, so the rail then goes without.
        if (schiene != 0) theZubehoer->AddZub(schiene, vollabgeschraegt, Modellreihe);
    }
    return true;
}

// ---- Own operations ----------------------------------------------------------------------------------

bool TPalvoElement::HatBreitenMassanfertigung() {
    return IsPalvoRegalteil(Art()) && custombreite != urbreite;
}

bool TPalvoElement::CanAddTuerfeld() {
    // The fields are counted on a converted copy, so the element's own accessory list is not
    // touched.
    CZubElement felder;
    felder.Convert(*theZubehoer, ZubTabelle::PalvoZubehoer);
    const std::int32_t raumhoehe = Kojen.Koje[Kojen.Aktuell].Raum.HEIGHT;
    // The count includes the field to be added. In a room 2500 mm high, 11 fields allow one more
    // (2500 / 12 is about 208), while 12 do not (2500 / 13 is about 192).
    return static_cast<double>(raumhoehe) / (felder.GetTuerfeldCount() + 1) >= 200.0;
}

std::int32_t TPalvoElement::GetFuehrungsschienenIndex(TModellReihe modellreihe, std::int32_t breite,
                                                      bool& hasError, bool laufschiene) {
    std::uint8_t typ = kSchieneZuLang;
    const auto stufe = std::find_if(std::begin(kSchienenStufen), std::end(kSchienenStufen),
                                    [&](const SchienenStufe& s) { return breite <= s.bis; });
    // hasError is set here but never cleared, so the caller must start it at false and can collect
    // errors over several calls.
    if (stufe == std::end(kSchienenStufen))
        hasError = true;
    else
        typ = laufschiene ? stufe->laufschiene : stufe->fuehrungsschiene;
    return FindDataElemBySK73(modellreihe, typ, ownBeschreibung);
}

TPalvoLineObjectErrorSet TPalvoElement::PalvoIllegal(std::string& errorstring) {
    // A piece outside a line leaves errorstring untouched, so an old message can remain in it.
    if (!IsPalvoLinienteil(Art())) return {};
    PalvoLineCheckResult result;
    const TPalvoLineObjectErrorSet set = PalvoLineObjectCheck(ownPosition, result);
    errorstring = PalvoLineObjectErrorText(set);
    return set;
}

// Reduces the line check to the one error that undoes a placement. Other errors return false, yet
// errorstring then already holds their message from PalvoIllegal.
bool TPalvoElement::IllegalAndUndo(std::string& errorstring) {
    TPalvoLineObjectErrorSet zuviele;
    if (PalvoIllegal(errorstring).Contains(TPalvoLineObjectError::SOE_ZuvieleTueren))
        zuviele.Include(TPalvoLineObjectError::SOE_ZuvieleTueren);
    if (zuviele.Empty()) return false;
    // Replaces the full message with that of the door count alone, as the line may have further
    // errors at the same time.
    errorstring = PalvoLineObjectErrorText(zuviele);
    return true;
}

}  // namespace kv
