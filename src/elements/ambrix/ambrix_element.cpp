// The Ambrix element: its record, the doors of a carcass and their closed poses, and the chain routines
// of the corner carcass and the sides.
#include "elements/ambrix/ambrix_element.h"

#include <array>

#include "catalogue/catalogue_tables.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/general/data_series_elements.h"

namespace kv {

namespace {

// Manages the doors of Ambrix carcasses. Each element is classified through its catalogue row, and
// a corner carcass divides a chain into two sides. Hinged doors are counted and placed by the
// width of their own carcass, sliding doors by the summed width of the side, which is why a change
// to or from sliding doors spreads to neighbouring carcasses. The door kind of the carcass and the
// number of each door together select the closed pose, so both are stored in the record and must
// be set before the poses are computed.
constexpr const char* kSelect = "MINIATUREN\\SELECT\\";

constexpr std::int32_t kEckKorpusDrehtueren = 2;

// Hinged-door places by the carcass's nominal width (cm).
struct DrehtuerPlaetze {
    std::int16_t breiteN;
    std::int32_t plaetze;
};
// A carcass width that is not listed has no hinged-door places.
constexpr DrehtuerPlaetze kDrehtuerPlaetze[] = {{50, 1}, {100, 2}, {150, 3}};

// Sliding doors of a side by its width (cm).
struct SchwebetuerAnzahl {
    std::int16_t breite;
    std::int32_t tueren;
};
// The width is the sum over the straight carcasses of a side, not one carcass. Widths and door
// numbers here must agree with kSchwebetuerPositionen, or doors would be allowed that have no
// place.
constexpr SchwebetuerAnzahl kSchwebetuerAnzahl[] = {{150, 2}, {200, 2}, {250, 2},
                                                    {300, 3}, {350, 4}, {400, 4}};

// ---- Closed doors ---------------------------------------------------------------------------------------

constexpr float kDrehtuerY = 74.0f;
constexpr float kSchwebetuerY = 10.0f;
// Distances in mm, subtracted from the carcass depth to give z.
constexpr std::int32_t kDrehtuerVorne = 40;  // a hinged door stands this far in from the depth
constexpr std::int32_t kDrehtuerRand = 16;   // from the carcass's side
constexpr std::int32_t kEckTuer1X = 32;      // door 1 of the corner carcass
constexpr std::int32_t kEckTuer2Vorne = 16;  // door 2 of the corner carcass stands out by this
constexpr std::int32_t kSchieneVorne = 16;   // front track, in from the depth
constexpr std::int32_t kSchieneHinten = 24;  // back track

// Where a hinged door of a non-corner carcass stands across the carcass.
enum class DrehX : std::uint8_t {
    Links,   // 16 from the left side, hinged left
    Rechts,  // 16 from the right side, hinged right
    Mitte,   // a third in: a double door from B / 3 hinged left, a single one at 2 B / 3 hinged right
};
struct DrehtuerPlatz {
    std::int16_t breiteN;
    std::uint8_t nummer;
    DrehX x;
};
// Matched on carcass width and door number together. A double door takes two numbers but is looked
// up by its first: in a 150 carcass it is number 1 at the left side or number 2 in the middle.
constexpr DrehtuerPlatz kDrehtuerPositionen[] = {
    {50, 1, DrehX::Links},  {100, 1, DrehX::Links}, {100, 2, DrehX::Rechts},
    {150, 1, DrehX::Links}, {150, 2, DrehX::Mitte}, {150, 3, DrehX::Rechts},
};

// A sliding door's place: x (mm), on the front or the back track, hinged right or left as it was.
struct SchwebetuerPlatz {
    // The default marks an unused slot, since 0 is a real position, that of door 1.
    std::int16_t x = -1;  // -1: no door of that number
    bool vorne = false;
    bool rechts = false;
};
struct SchwebetuerSeite {
    std::int16_t breite;
    std::array<SchwebetuerPlatz, 4> tueren;
};
constexpr SchwebetuerPlatz kKeine{};
// Door n stands in slot n - 1. Neighbouring doors may share a track, as doors 1 and 2 of the 350
// side both run on the back one.
constexpr SchwebetuerSeite kSchwebetuerPositionen[] = {
    {150, {{{0, false, false}, {750, true, true}, kKeine, kKeine}}},
    {200, {{{0, false, false}, {1000, true, true}, kKeine, kKeine}}},
    {250, {{{0, false, false}, {1250, true, true}, kKeine, kKeine}}},
    {300, {{{0, false, false}, {1000, true, true}, {2000, false, true}, kKeine}}},
    {350, {{{0, false, false}, {1000, true, false}, {1750, true, true}, {2500, false, true}}}},
    {400, {{{0, false, false}, {1000, true, false}, {2000, true, true}, {3000, false, true}}}},
};

TAmbrixElement* AmbrixAt(const TElement& element) {
    return dynamic_cast<TAmbrixElement*>(GetElementObjectOrNull(element));
}

// A neighbour whose door kind the carcass's kind reaches: a non-corner carcass.
TAmbrixElement* Nachbar(const TElement& element) {
    // The row lookup accepts null, so an empty position and an element of another class both end
    // as null here.
    TAmbrixElement* e = AmbrixAt(element);
    const TDataElementArrayEntry* row = AmbrixRow(e);
    return IsAmbrixKorpus(row) && !IsAmbrixEckKorpus(row) ? e : nullptr;
}

}  // namespace

// ---- Vocabulary ---------------------------------------------------------------------------------------

const TDataElementArrayEntry* AmbrixRow(const TMorvelElement* element) {
    // The row number is tested before use, so a stale or unset index gives null. The result points
    // into the loaded table and must not be kept across a reload.
    if (!element || !DataElementArray.HasRow(element->indexID)) return nullptr;
    return &DataElementArray[element->indexID];
}

bool IsAmbrixReihe(std::uint8_t series) {
    return series == TMRAmbrix || series == TMRAmbrixNeu;
}

std::uint8_t AmbrixTuerNummer(const TMorvelElement* element) {
    // Door places count from 1, so 0 for a foreign element or null matches none of them.
    const auto* e = dynamic_cast<const TAmbrixElement*>(element);
    return e ? e->tuerensubElementID : 0;
}

bool IsAmbrixKorpus(const TDataElementArrayEntry* row) {
    return row && row->Artikelname() == AmbrixArt::kKorpus;
}
bool IsAmbrixEckKorpus(const TDataElementArrayEntry* row) {
    return IsAmbrixKorpus(row) && row->Beschreibung() == TBES90;
}
bool IsAmbrixDrehtuer(const TDataElementArrayEntry* row) {
    return row && row->Artikelname() == AmbrixArt::kDrehtuer;
}
bool IsAmbrixSchwebetuer(const TDataElementArrayEntry* row) {
    return row && row->Artikelname() == AmbrixArt::kSchwebetuer;
}
bool IsAmbrixGriff(const TDataElementArrayEntry* row) {
    return row && (row->Artikelname() == AmbrixArt::kGriff || row->Artikelname() == AmbrixArt::kGriffstange);
}

bool IsTuerModell(const TDataElementArrayEntry& row) {
    // A range test that depends on the enumerators between these two bounds being door models;
    // inserting another description between them would change the answer.
    return row.Beschreibung() >= TB16nur1proDTP && row.Beschreibung() <= TB18nur1proDTP;
}

// ---- Chain routines -----------------------------------------------------------------------------------

std::int32_t GetSchwebetuerKorpusPos(const TKette& kette) {
    std::int32_t pos = 0;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        if (!IsAmbrixEckKorpus(AmbrixRow(kette.Elements[i].get()))) continue;
        // A second corner carcass makes the split ambiguous and gives -1; 0 means that the chain
        // has no corner.
        if (pos != 0) return -1;
        pos = i;
    }
    return pos;
}

std::int32_t GetSchwebetuerSeitenBreite(const TKette& kette, std::int32_t seite) {
    // Counts down the corners still to pass. Straight carcasses are added only while it stands at
    // 1, so side 1 collects from the start and side 2 only after the first corner.
    std::int32_t zaehler = seite;
    std::int32_t breite = 0;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        const TDataElementArrayEntry* row = AmbrixRow(kette.Elements[i].get());
        if (!IsAmbrixKorpus(row)) continue;
        if (IsAmbrixEckKorpus(row)) {
            // The corner closing the wanted side ends the sum, and its own width is never added.
            // For 100, 50, corner, 200 side 1 gives 150 and side 2 gives 200.
            if (--zaehler <= 0) break;
        } else if (zaehler == 1) {
            breite += row->BreiteN();
        }
    }
    return breite;
}

std::int32_t CheckSchwebetuerKettenPos(const TElement& element) {
    // An element outside any chain counts as side 1; the test also keeps the zero indices from
    // being used below.
    if (element.Koje == 0 || element.Kette == 0) return 1;
    const std::int32_t p = GetSchwebetuerKorpusPos(Kojen.Koje[element.Koje].Ketten[element.Kette]);
    // The corner carcass itself belongs to side 2. Without a corner everything is side 1.
    return p != 0 && element.Pos >= p ? 2 : 1;
}

TElement GetAmbrixKorpusInfo(const TElement& element) {
    // Pos 0 in the result means that no side was found; room and chain are filled in regardless.
    TElement info{element.Koje, element.Kette, 0, 0, 0};
    if (ElementIsEmpty(element)) return info;
    const TMorvelElement* e = GetElementObjectOrNull(element);
    const TDataElementArrayEntry* row = AmbrixRow(e);
    if (!IsAmbrixKorpus(row) || IsAmbrixEckKorpus(row) || !IsAmbrixReihe(row->Modellreihe())) return info;
    // Side 1 begins at the first position of the chain, side 2 right behind the corner: with the
    // corner at 3, an element at 5 gets Pos 4.
    if (CheckSchwebetuerKettenPos(element) == 1) {
        info.Pos = 1;
    } else {
        const std::int32_t p = GetSchwebetuerKorpusPos(Kojen.Koje[element.Koje].Ketten[element.Kette]);
        // Two corner carcasses put every position on side 2, which then has no beginning.
        if (p >= 1) info.Pos = static_cast<std::uint8_t>(p + 1);
    }
    return info;
}

// ---- Element ------------------------------------------------------------------------------------------

TAmbrixElement::TAmbrixElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {
    // The base built the meshes with the full number.
    if (Row().Artikelname() == DataArt::kSchwebetuerenschrank) BuildMeshes();
}

bool TAmbrixElement::save(TFile& f) {
    // The order of the fields is the file format and must match load. The chain of && stops at the
    // first failed write.
    return f.PutByte(kAmbrixRecordVersion) && TDataElement::save(f) &&
           SaveTuerenArt(f, tuerenartDesKorpuses) && f.PutByte(tuerensubElementID);
}

bool TAmbrixElement::load(TFile& f) {
    const std::uint8_t version = f.GetVersionsNummer();
    if (version != 1 && version != kAmbrixRecordVersion) return false;
    if (!TDataElement::load(f)) return false;
    // Version 1 records end after the base data, so the door kind and number keep the values they
    // already have.
    if (version == 1) return true;
    // Both values are read into locals first, so a failed read leaves the two members untouched,
    // though the base part has been loaded by then.
    TTuerenArt art = TTANotSet;
    std::uint8_t nummer = 0;
    if (!LoadTuerenArt(f, art) || !f.GetByte(nummer)) return false;
    tuerenartDesKorpuses = art;
    tuerensubElementID = nummer;
    return true;
}

void TAmbrixElement::FillAdditionalArticleListHauptarticle(TArticleList& list, TArticleList_FlagSet flag,
                                                           bool haserror) {
    // A result below 1 means that the front has no separate inlay and nothing is added.
    const std::int32_t einlage = FindFrontEinlage(Row());
    if (einlage < 1) return;
    // The inlay is no part of the scene: a temporary element without a position exists only to
    // write its own article lines.
    TAmbrixElement(einlage, TElement{}, 0).FillArticleList(list, flag, haserror, 1);
}

std::string TAmbrixElement::SArtikelnummer() {
    std::string nummer = TDataElement::SArtikelnummer();
    // The length test matters because resize would pad a shorter number with null characters.
    if (Row().Artikelname() == DataArt::kSchwebetuerenschrank && nummer.size() > 4) nummer.resize(4);
    return nummer;
}

std::string TAmbrixElement::SPictureFilename() {
    return kSelect + std::string(Row().Bildname());
}

std::string TAmbrixElement::MiniaturenPfad() {
    return kSelect;
}

bool TAmbrixElement::InKetteAusrichtenBeachten() {
    const std::uint8_t art = Row().Artikelname();
    // Doors hang inside a carcass and answer false; other kinds of element answer true.
    return art != AmbrixArt::kDrehtuer && art != AmbrixArt::kSchwebetuer;
}

TKette* TAmbrixElement::EigeneKette() const {
    // Null for an element that stands in no chain, such as a temporary one; callers must test for
    // it.
    if (ownPosition.Koje == 0 || ownPosition.Kette == 0) return nullptr;
    return &Kojen.Koje[ownPosition.Koje].Ketten[ownPosition.Kette];
}

// ---- Doors of a carcass ---------------------------------------------------------------------------------

void TAmbrixElement::InitTueren(TTuerenArt tuerenArt) {
    // Besides saving work, this ends the spread between neighbours: a carcass that already has the
    // kind returns at once.
    if (tuerenartDesKorpuses == tuerenArt) return;
    // k moves on only when nothing was removed, because the loop expects the next sub-element to
    // take the freed slot. The count is read afresh on each pass.
    for (std::int32_t k = 1; k <= SubElementCount;) {
        const TDataElementArrayEntry* row = AmbrixRow(SubElements[k].get());
        if (IsAmbrixDrehtuer(row) || IsAmbrixSchwebetuer(row))
            AmbrixSubEntfernen(*this, k);
        else
            ++k;
    }
    // Must be set before the neighbours are called. They call back into this carcass, and only the
    // new value lets that call return at the test above.
    tuerenartDesKorpuses = tuerenArt;
    if (tuerenArt == TTANotSet || tuerenArt == TTADrehtuere) {
        TAmbrixElement* vorher = Nachbar(Before());
        // Sliding doors span several carcasses, so giving them up here clears the preceding
        // carcass too, and from there the reset runs on until a carcass has no sliding doors or is
        // not a straight one.
        if (vorher && vorher->tuerenartDesKorpuses == TTASchwebetuere) vorher->InitTueren(TTANotSet);
    } else if (tuerenArt == TTASchwebetuere) {
        // The sliding kind spreads both ways and halts at a corner carcass or the end of the run,
        // so that the straight carcasses of a side agree.
        if (TAmbrixElement* vorher = Nachbar(Before())) vorher->InitTueren(TTASchwebetuere);
        if (TAmbrixElement* nachher = Nachbar(Next())) nachher->InitTueren(TTASchwebetuere);
    }
}

std::int32_t TAmbrixElement::getDrehtuerenMaxCount() {
    const TDataElementArrayEntry& row = Row();
    if (!IsAmbrixKorpus(&row)) return 0;
    // The corner carcass is tested first, as its number of doors does not depend on the width
    // table.
    if (IsAmbrixEckKorpus(&row)) return kEckKorpusDrehtueren;
    for (const DrehtuerPlaetze& p : kDrehtuerPlaetze)
        if (p.breiteN == row.BreiteN()) return p.plaetze;
    return 0;
}

std::int32_t TAmbrixElement::getActDrehtuerenCount() {
    std::int32_t count = 0;
    for (std::int32_t k = 1; k <= SubElementCount; ++k) {
        const TDataElementArrayEntry* row = AmbrixRow(SubElements[k].get());
        // A door wider than the limit is a double door and fills two places, so the result
        // compares directly with getDrehtuerenMaxCount.
        if (IsAmbrixDrehtuer(row)) count += row->BreiteN() > AmbrixArt::kDoppeltuerBreite ? 2 : 1;
    }
    return count;
}

std::int32_t TAmbrixElement::getSchwebetuerenMaxCount() {
    const TKette* kette = EigeneKette();
    if (!kette) return 0;
    // The limit belongs to the whole side: two carcasses of 100 make 200 and allow two doors. A
    // sum without an entry, such as 450, allows none.
    const std::int32_t breite = GetSchwebetuerSeitenBreite(*kette, CheckSchwebetuerKettenPos(ownPosition));
    for (const SchwebetuerAnzahl& a : kSchwebetuerAnzahl)
        if (a.breite == breite) return a.tueren;
    return 0;
}

std::int32_t TAmbrixElement::getActSchwebetuereCount() {
    std::int32_t count = 0;
    // Counts only the doors held by this carcass, whereas the maximum above is that of the whole
    // side.
    for (std::int32_t k = 1; k <= SubElementCount; ++k)
        if (IsAmbrixSchwebetuer(AmbrixRow(SubElements[k].get()))) ++count;
    return count;
}

std::int32_t TAmbrixElement::GetNextFreeTuerenNummer(std::int32_t startNr) {
    const auto belegt = [&](std::int32_t n) {
        for (std::int32_t k = 1; k <= SubElementCount; ++k) {
            const TMorvelElement* sub = SubElements[k].get();
            const TDataElementArrayEntry* row = AmbrixRow(sub);
            const std::int32_t nummer = AmbrixTuerNummer(sub);
            // A double door also blocks the number after its own, hence the comparison with n - 1.
            if (IsAmbrixDrehtuer(row) &&
                (nummer == n || (row->BreiteN() > AmbrixArt::kDoppeltuerBreite && nummer == n - 1)))
                return true;
            if (IsAmbrixSchwebetuer(row) && nummer == n) return true;
        }
        return false;
    };
    // The search begins after startNr and has no upper limit, so the result can exceed the places
    // available. With a double door numbered 1, startNr 0 gives 3.
    std::int32_t n = startNr + 1;
    while (belegt(n)) ++n;
    return n;
}

std::int32_t TAmbrixElement::GetGriffleistenPackSubID() {
    for (std::int32_t k = 1; k <= SubElementCount; ++k) {
        const TDataElementArrayEntry* row = AmbrixRow(SubElements[k].get());
        if (row && row->Artikelname() == AmbrixArt::kGriffleiste) return k;
    }
    return 0;
}

// Walks back through Before() and returns the first carcass of an unbroken run of straight Ambrix
// carcasses. An empty result from the predecessor means that start is already the first; an
// unsuitable start gives an empty element.
TElement TAmbrixElement::GetSchwebetuerKorpus(const TElement& start) {
    const TMorvelElement* e = GetElementObjectOrNull(start);
    const TDataElementArrayEntry* row = AmbrixRow(e);
    if (!row || !IsAmbrixReihe(row->Modellreihe()) || !IsAmbrixKorpus(row) || IsAmbrixEckKorpus(row))
        return TElement{};
    const TElement vorher = GetSchwebetuerKorpus(e->Before());
    return ElementIsEmpty(vorher) ? start : vorher;
}

void TAmbrixElement::SetGeschlosseneTuerenPosition() {
    const TDataElementArrayEntry& row = Row();
    if (!IsAmbrixKorpus(&row)) return;
    const std::int32_t T = row.Tiefe();
    const std::int32_t B = row.Breite();
    const auto setze = [&](std::int32_t k, std::int32_t x, std::int32_t z) {
        SubElementPos[k].Coord.x = static_cast<float>(x);
        SubElementPos[k].Coord.z = static_cast<float>(z);
    };
    const auto anschlag = [&](std::int32_t k, TMorvelElementPropertysSet set) {
        TMorvelElement* sub = SubElements[k].get();
        const TDataElementArrayEntry* subRow = AmbrixRow(sub);
        // Replaces the whole property set, so earlier flags are lost, and leaves sub-elements that
        // are not doors alone.
        if (IsAmbrixDrehtuer(subRow) || IsAmbrixSchwebetuer(subRow)) sub->Propertys = set;
    };
    const auto zuruecksetzen = [&](float y) {
        // Resets the pose of each sub-element, doors or not. A door without a matching place
        // afterwards stays at x and z 0 with the given height.
        for (std::int32_t k = 1; k <= SubElementCount; ++k) {
            SubElementPos[k] = T3DObject{};
            SubElementPos[k].Coord.y = y;
        }
    };

    if (IsAmbrixEckKorpus(&row)) {
        // Only hinged doors have places on a corner carcass; with any other kind the old poses
        // remain.
        if (tuerenartDesKorpuses != TTADrehtuere) return;
        zuruecksetzen(kDrehtuerY);
        for (std::int32_t k = 1; k <= SubElementCount; ++k) {
            const std::uint8_t n = AmbrixTuerNummer(SubElements[k].get());
            if (n == 1) {
                setze(k, kEckTuer1X, T);
                anschlag(k, kPropertyLinksAngeschlagen | kPropertyIstES90);
            } else if (n == 2) {
                // Door 2 starts at the full nominal width converted from cm to mm: a width of 100
                // gives x = 1000.
                setze(k, row.BreiteN() * 10, T + kEckTuer2Vorne);
                anschlag(k, kPropertyRechtsAngeschlagen | kPropertyIstES90);
            }
        }
    } else if (tuerenartDesKorpuses == TTADrehtuere) {
        zuruecksetzen(kDrehtuerY);
        for (std::int32_t k = 1; k <= SubElementCount; ++k) {
            const std::uint8_t n = AmbrixTuerNummer(SubElements[k].get());
            for (const DrehtuerPlatz& p : kDrehtuerPositionen) {
                if (p.breiteN != row.BreiteN() || p.nummer != n) continue;
                const TDataElementArrayEntry* tuer = AmbrixRow(SubElements[k].get());
                // Only the middle place needs this. With B = 1500 a double door number 2 stands at
                // 500 hinged left, a single one at 1000 hinged right.
                const bool doppel = tuer && tuer->BreiteN() > AmbrixArt::kDoppeltuerBreite;
                if (p.x == DrehX::Links || (p.x == DrehX::Mitte && doppel)) {
                    setze(k, p.x == DrehX::Links ? kDrehtuerRand : B / 3, T - kDrehtuerVorne);
                    anschlag(k, kPropertyLinksAngeschlagen);
                } else {
                    setze(k, p.x == DrehX::Rechts ? B - kDrehtuerRand : (B / 3) * 2, T - kDrehtuerVorne);
                    anschlag(k, kPropertyRechtsAngeschlagen);
                }
            }
        }
    } else if (tuerenartDesKorpuses == TTASchwebetuere) {
        zuruecksetzen(kSchwebetuerY);
        const TKette* kette = EigeneKette();
        const std::int32_t W =
            kette ? GetSchwebetuerSeitenBreite(*kette, CheckSchwebetuerKettenPos(ownPosition)) : 0;
        for (const SchwebetuerSeite& seite : kSchwebetuerPositionen) {
            if (seite.breite != W) continue;
            for (std::int32_t k = 1; k <= SubElementCount; ++k) {
                const std::uint8_t n = AmbrixTuerNummer(SubElements[k].get());
                // Rejects number 0 of foreign elements as well as numbers beyond the four slots
                // before n - 1 is used as an index.
                if (n < 1 || n > seite.tueren.size()) continue;
                const SchwebetuerPlatz& p = seite.tueren[n - 1u];
                if (p.x < 0) continue;
                setze(k, p.x, T - (p.vorne ? kSchieneVorne : kSchieneHinten));
                if (p.rechts) anschlag(k, kPropertyRechtsAngeschlagen);
            }
        }
    } else {
        // With no door kind set nothing was moved, so the bounding box needs no update.
        return;
    }
    // Has to come last, since the box depends on the poses set above.
    UpdatePos3DBoundingbox();
}

// ---- Removal and creation -----------------------------------------------------------------------------

void AmbrixSubEntfernen(TMorvelElement& halter, std::int32_t k) {
    const TElement ref = halter.SubElementRef(k);
    // A holder without a position is not part of a chain, so its sub-element is dropped directly.
    // Otherwise the removal goes through the chain hook, using the reference taken beforehand.
    if (ElementIsEmpty(halter.ownPosition)) {
        halter.RemoveSubElement(k);
        return;
    }
    ElementsHooks().KetteRemoveElement(Kojen.Koje[ref.Koje].Ketten[ref.Kette], ref);
}

// The signature is that of an element factory; the last argument is not used here. Position and
// row number change places on the way to the constructor.
std::unique_ptr<TMorvelElement> CreateAmbrixElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t) {
    return std::make_unique<TAmbrixElement>(katalogIndex, at, userBreite);
}

}  // namespace kv
