// The series classes of the catalogue-driven element: where their pictures lie, the version byte that
// wraps some of their records, and the article rules of a few series (implied main articles of beds and
// sliding-door wardrobes, shortened article numbers, head panels of beds, the handles of chests).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_rows.h"
#include "elements/core/element_factory.h"
#include "elements/general/data_element.h"

namespace kv {

// The article kinds (row byte +71) whose rules the series classes state.
namespace DataArt {
inline constexpr std::uint8_t kNachttisch = 4;
inline constexpr std::uint8_t kSchwebetuerenschrank = 28;
inline constexpr std::uint8_t kDistanzleiste = 34;
inline constexpr std::uint8_t kBettrahmenSockel = 72;  // bed frame; its plinth code names its feet
inline constexpr std::uint8_t kBettrahmenBreite = 73;  // bed frame; its width names its cross base
inline constexpr std::uint8_t kKopfteil = 83;
inline constexpr std::uint8_t kFronteinlage = 113;
inline constexpr std::uint8_t kKommode = 114;
inline constexpr std::uint8_t kGriffKommode = 124;
inline constexpr std::uint8_t kOhneZVerschiebung = 138;  // keeps its depth: the user cannot move it in z
inline constexpr std::uint8_t kUebergroesse = 140;       // bed oversize surcharge
}  // namespace DataArt

// Version byte that wraps the catalogue-driven element's record in the classes that wrap it.
inline constexpr std::uint8_t kSeriesRecordVersion = 1;

// The second main article a bed row implies (kind 72 by its plinth code, kind 73 by its nominal width
// 140, 160, 180 or 200; searched in the row's series): its general-table row, 0 for none. The article
// lines and the 2D symbol of the bed both show it.
std::int32_t GetAdditionalHauptarticleIndex(const TDataElementArrayEntry& row);

// The front inlay (kind 113 of the same series, description, width and height) of a sliding-door
// wardrobe (kind 28); 0 for another row or when none.
std::int32_t FindFrontEinlage(const TDataElementArrayEntry& row);

// The handles a chest of Ambrix chests needs for a door code (+80) and a drawer code (+83); 0 for a pair
// without a rule.
std::int32_t KommodenGriffeAnzahl(std::uint8_t tuerenAnzahl, std::uint8_t schubkasten);

class TQuentaElement : public TDataElement {
public:
    TQuentaElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    bool save(TFile& f) override;
    bool load(TFile& f) override;
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
};

class TSelvanElement : public TDataElement {
public:
    TSelvanElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    bool save(TFile& f) override;
    bool load(TFile& f) override;
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
};

class TVantroElement : public TDataElement {
public:
    TVantroElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    bool save(TFile& f) override;
    bool load(TFile& f) override;
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
    bool CanZPosChange() override;
};

class TTuvikElement : public TDataElement {
public:
    TTuvikElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    bool save(TFile& f) override;
    bool load(TFile& f) override;
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
    bool CanZPosChange() override;
    // A spacer bar cannot be picked in the 3D view.
    bool Pointable() override;
};

class TOlvastElement : public TDataElement {
public:
    TOlvastElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    bool save(TFile& f) override;
    bool load(TFile& f) override;
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
    bool CanZPosChange() override;
    bool Pointable() override;
};

// Beds and bedroom furniture of the series 31 to 37, 61, 66, 67, 73 to 76; the record is the plain one.
class TJastelTelvaDonsaElement : public TDataElement {
public:
    TJastelTelvaDonsaElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
    // Cross bases and feet (kinds 79 to 82, 84 to 87, 89 to 94) are listed with their bed and have no
    // body of their own: their meshes stay empty.
    void BuildMeshes() override;
    // Places the head panels (kind 83) of a bed frame (kind 72 or 73) and shifts the bed behind and, for
    // a panel wider than the bed, beside them.
    void CalcPosModyLogik() override;
    T3DObject GetMainStartPos() override;
    // A bed frame's number is cut to 6 characters.
    std::string SArtikelnummer() override;
    // A bed frame's feet or cross base and its oversize surcharge.
    void FillAdditionalArticleListHauptarticle(TArticleList& list, TArticleList_FlagSet flag,
                                               bool haserror) override;
};

class TIvettaElement : public TDataElement {
public:
    TIvettaElement(std::int32_t rowIndex, const TElement& ownPos, CustomHoehe customHoehe,
                   std::int32_t customBreite);
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
};

// Series 38, 39, 68, 69 and 77 (and 66 where the chain loader makes one); the pictures lie by series.
class TSkarnoElement : public TDataElement {
public:
    TSkarnoElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
};

class TCrellaElement : public TDataElement {
public:
    TCrellaElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    bool save(TFile& f) override;
    bool load(TFile& f) override;
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
    // A sliding-door wardrobe's number is cut to 4 characters.
    std::string SArtikelnummer() override;
    // A sliding-door wardrobe's front inlay.
    void FillAdditionalArticleListHauptarticle(TArticleList& list, TArticleList_FlagSet flag,
                                               bool haserror) override;
};

// The chests of series 72.
class TAmbrixKommoden : public TDataElement {
public:
    TAmbrixKommoden(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);
    bool save(TFile& f) override;
    bool load(TFile& f) override;
    std::string MiniaturenPfad() override;
    std::string SPictureFilename() override;
    // A chest's (kind 114) number is cut to 4 characters.
    std::string SArtikelnummer() override;

    // The handles the chest needs: decided by the last sub-element whose row's door and drawer codes
    // have a rule (KommodenGriffeAnzahl); 0 when none has.
    std::int32_t getActGriffeCount();
    // The first chest of the run of adjacent chests (series 72, kind 4 or 114) that ends at `element`;
    // empty when `element` is no such chest.
    static TElement GetKommodenKorpus(const TElement& element);
    // The number (1..25) of the first sub-element that is a chest handle (kind 124); 0 for none.
    std::int32_t GetGriffSubID();

    // Not stored in the record.
    TTuerenAnzahl tuerenAnzahl = TTNotSet;
    TSchubkasten schubkastenAnzahl = TSKNotSet;
    std::uint8_t tuerensubElementID = 0;
    std::uint8_t schubkastensubElementID = 0;
};

// The creator of the factory table for a class with the usual constructor.
template <typename Element>
std::unique_ptr<TMorvelElement> CreateDataSeriesElement(const TElement& at, std::int32_t katalogIndex,
                                                        std::int32_t userBreite, std::int32_t) {
    return std::make_unique<Element>(katalogIndex, at, userBreite);
}
// The Ivetta elements take the custom height as well.
std::unique_ptr<TMorvelElement> CreateIvettaElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t userHoehe);

}  // namespace kv
