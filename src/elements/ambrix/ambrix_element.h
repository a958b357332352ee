// The Ambrix wardrobes (series 65 and 71): carcasses side by side in one chain, their doors as sub-elements
// of the carcass and the handles as sub-elements of a door. The element keeps the carcass's door kind and a
// door's number; the chain routines find the corner carcass and the width of each side of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/tfile.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"
#include "elements/general/data_element.h"
#include "storage/element_ref.h"

namespace kv {

// The article kinds and description codes of the Ambrix rules (row bytes +71 and +73).
namespace AmbrixArt {
inline constexpr std::uint8_t kDrehtuer = 8;           // hinged door
inline constexpr std::uint8_t kSchwebetuer = 10;       // sliding door
inline constexpr std::uint8_t kKorpus = 68;            // carcass
inline constexpr std::uint8_t kGriff = 116;            // handle for hinged doors
inline constexpr std::uint8_t kGriffstange = 117;      // handle bar for hinged doors
inline constexpr std::uint8_t kGriffleiste = 118;      // handle strip for sliding doors
inline constexpr std::int32_t kDoppeltuerBreite = 75;  // a hinged door wider (cm) takes two places
}  // namespace AmbrixArt

// Version byte of the Ambrix element's record; versions 1 and 2 are read.
inline constexpr std::uint8_t kAmbrixRecordVersion = 2;

// The row of an element of the general table; null for none (no element, no such row).
const TDataElementArrayEntry* AmbrixRow(const TMorvelElement* element);
// The series of the Ambrix element (65 and 71; the chests and beds have their own).
bool IsAmbrixReihe(std::uint8_t series);
// The door number of an Ambrix element; 0 for none (no Ambrix element, or no number yet).
std::uint8_t AmbrixTuerNummer(const TMorvelElement* element);
// A carcass (kind 68), a corner carcass (a carcass described 267), and the door kinds.
bool IsAmbrixKorpus(const TDataElementArrayEntry* row);
bool IsAmbrixEckKorpus(const TDataElementArrayEntry* row);
bool IsAmbrixDrehtuer(const TDataElementArrayEntry* row);
bool IsAmbrixSchwebetuer(const TDataElementArrayEntry* row);
// A handle of a hinged door (kind 116 or 117).
bool IsAmbrixGriff(const TDataElementArrayEntry* row);
// Removes sub-element k of `halter` through the chain's removal (KetteRemoveElement); an element without a
// place removes it itself.
void AmbrixSubEntfernen(TMorvelElement& halter, std::int32_t k);

// A one-per-pair handle: description 262, 263 or 264.
bool IsTuerModell(const TDataElementArrayEntry& row);

// The position (1..50) of the chain's corner carcass; 0 when none, -1 for two or more.
std::int32_t GetSchwebetuerKorpusPos(const TKette& kette);
// The width (cm) of the carcasses of side 1 (before the first corner carcass; all without one) or side 2
// (after it), the corner not counted.
std::int32_t GetSchwebetuerSeitenBreite(const TKette& kette, std::int32_t seite);
// The side (1 or 2) of the referenced position; the corner carcass counts to side 2, and with two corner
// carcasses every position does.
std::int32_t CheckSchwebetuerKettenPos(const TElement& element);
// The first position of the side of a non-corner Ambrix carcass; for any other element the reference's
// chain with position 0.
TElement GetAmbrixKorpusInfo(const TElement& element);

class TAmbrixElement : public TDataElement {
public:
    TAmbrixElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);

    // Version 2: the catalogue-driven element's record, the door kind block, the door number. Version 1
    // lacks the last two, which keep their values.
    bool save(TFile& f) override;
    bool load(TFile& f) override;
    // A sliding-door wardrobe lists its front inlay.
    void FillAdditionalArticleListHauptarticle(TArticleList& list, TArticleList_FlagSet flag,
                                               bool haserror) override;
    // A sliding-door wardrobe's number is cut to 4 characters.
    std::string SArtikelnummer() override;
    std::string SPictureFilename() override;
    std::string MiniaturenPfad() override;
    // Doors do not widen the chain's next position.
    bool InKetteAusrichtenBeachten() override;

    // ---- Doors of a carcass ------------------------------------------------------------------------------
    // Sets the door kind; a change removes every door first. A sliding kind spreads over the run of
    // carcasses up to a corner carcass; a hinged or no kind takes a sliding kind from the run before it.
    void InitTueren(TTuerenArt tuerenArt);
    // Hinged-door places of the carcass: 2 for a corner carcass, else 1, 2 or 3 by its width 50, 100, 150.
    std::int32_t getDrehtuerenMaxCount();
    // Hinged-door places in use (a double door takes two).
    std::int32_t getActDrehtuerenCount();
    // Sliding doors the carcass's side takes by its width (2, 3 or 4; 0 for an unknown width).
    std::int32_t getSchwebetuerenMaxCount();
    // Sliding doors on the carcass.
    std::int32_t getActSchwebetuereCount();
    // The smallest door number above `startNr` that no door holds.
    std::int32_t GetNextFreeTuerenNummer(std::int32_t startNr);
    // The sub-element number of the first handle strip; 0 for none.
    std::int32_t GetGriffleistenPackSubID();
    // The first carcass of the run of non-corner Ambrix carcasses that ends at `start`; empty when `start`
    // is no such carcass.
    static TElement GetSchwebetuerKorpus(const TElement& start);
    // Every door closed (and its hinge side) by the carcass's door kind and width.
    void SetGeschlosseneTuerenPosition();

    TTuerenArt tuerenartDesKorpuses = TTANotSet;  // door kind of a carcass: none, hinged or sliding
    std::uint8_t tuerensubElementID = 0;          // door number of a door (1 the first); 0 otherwise

private:
    // The chain that holds the element; null for an element without a place.
    TKette* EigeneKette() const;
};

std::unique_ptr<TMorvelElement> CreateAmbrixElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t userHoehe);

}  // namespace kv
