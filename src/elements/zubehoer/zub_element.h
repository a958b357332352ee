// The accessory list of the catalogue-driven elements: entries are rows of the accessory master table,
// stored by their text keys, and answer the mesh builders' questions by accessory kind.
#pragma once

#include <cstdint>
#include <string_view>

#include "elements/core/zub_basis.h"
#include "elements/zubehoer/zub_kinds.h"
#include "mesh/bodies/element_source.h"

namespace kv {

// Version byte of the block the list writes; version 1 is read as well.
inline constexpr std::uint8_t kZubElementVersion = 2;

// The table the indices of a list from another family point into, for Convert.
enum class ZubTabelle : std::uint8_t {
    Tesk3Zubehoer,  // the Tesk3 accessory list: entries of series 1 to 3 index the Tesk3 accessory table
    PalvoZubehoer,  // the Palvo accessory list: entries index the Palvo accessory table
};

// Every query walks entries 1..zubCount in list order and reads the master row zIndex of each (a row
// the loaded table does not hold is an ERangeError). The groups and their rules are kZubRegeln.
class CZubElement : public CZubBasis, public AccessorySource {
public:
    // Version 2 (or 1): the base block, then per entry the model and article number texts of its row
    // (version 2 UnicodeStrings, version 1 ShortStrings). Each entry takes the last master row with
    // both texts, or 0 when none has them (the element's load drops such entries). False on another
    // version and at the first failed field; the entries not read then keep zIndex 0.
    bool load(TFile& f) override;
    // Writes version 2. Every entry must hold a master row (ERangeError before anything is written).
    bool save(TFile& f) const override;

    // ---- The query forms over a group ----
    // What the matching entries weigh together (their number for most groups). breiteN is the width a
    // group of kGefragteBreite asks for.
    std::int32_t Count(ZubGruppe gruppe, std::int32_t breiteN = kJedeBreite) const;
    // The row of the entry that holds the nr-th piece of the group (an nr of 1 or less the first), each
    // entry holding as many as it weighs; 0 when the list holds fewer.
    std::int32_t ID(ZubGruppe gruppe, std::int32_t nr, std::int32_t breiteN = kJedeBreite) const;
    bool Has(ZubGruppe gruppe) const { return ID(gruppe, 1) != 0; }
    // What one master row weighs in the group: the weight of the first rule it meets, else 0.
    static std::int32_t Gewicht(ZubGruppe gruppe, std::int32_t row, std::int32_t breiteN = kJedeBreite);

    // ---- AccessorySource: what the whole-element builders read ----
    bool HasBeleuchtung() const override { return Has(ZubGruppe::Beleuchtung); }
    std::int32_t LampCount(LampKind kind) const override;

    // ---- Door fields ----
    // Entries of the Palvo family's series (5, 16, 57) count when their row of the Palvo accessory table
    // is a door field, every other entry when its master row is one. In a list converted from a Palvo
    // list every entry counts by its master row: its index names one now.
    std::int32_t GetTuerfeldCount() const;
    // The list position of the first door field numbered nr (yPos); 1 when none is.
    std::int32_t GetTuerfeldEntry(std::int32_t nr) const;
    // Numbers the door fields 1, 2, ... in the order of their numbers, closing the gaps (fields that
    // shared a number keep sharing it); fields numbered 0 follow in list order; negative numbers stay.
    void SortTuerfelder();

    // Makes the list a copy of a list of another family with its indices turned into master rows: the
    // first master row whose old index (+128) equals the entry's index (for the Palvo table, also of a
    // Palvo series). Tesk3 entries of other series than 1 to 3, and entries without such a row, keep
    // their index.
    void Convert(const CZubBasis& liste, ZubTabelle tabelle);

    // ---- The queries by their names ----
    std::int32_t Get12EinteilungCount() const { return Count(ZubGruppe::Einteilung12); }
    std::int32_t Get12EinteilungID(std::int32_t nr) const { return ID(ZubGruppe::Einteilung12, nr); }
    std::int32_t GetAblagefachA4Count() const { return Count(ZubGruppe::AblagefachA4); }
    std::int32_t GetAuszugsbodenCount() const { return Count(ZubGruppe::Auszugsboden); }
    std::int32_t GetAuszugsbodenID(std::int32_t nr) const { return ID(ZubGruppe::Auszugsboden, nr); }
    std::int32_t GetBettkastenCount() const { return Count(ZubGruppe::Bettkasten); }
    std::int32_t GetBettkastenID(std::int32_t nr) const { return ID(ZubGruppe::Bettkasten, nr); }
    std::int32_t GetFunktionsstangeID() const { return ID(ZubGruppe::Funktionsstange, 1); }
    std::int32_t GetGardrobenhalterkleinCount() const { return Count(ZubGruppe::Gardrobenhalterklein); }
    std::int32_t GetGardrobenhalterschwenkCount() const { return Count(ZubGruppe::Gardrobenhalterschwenk); }
    std::int32_t GetHakenleistenCount() const { return Count(ZubGruppe::Hakenleisten); }
    std::int32_t GetHosenhalterCount() const { return Count(ZubGruppe::Hosenhalter); }
    std::int32_t GetInnenspiegelCount() const { return Count(ZubGruppe::Innenspiegel); }
    std::int32_t GetKleiderliftCount() const { return Count(ZubGruppe::Kleiderlift); }
    std::int32_t GetKleiderStangenCount() const { return Count(ZubGruppe::KleiderStangen); }
    std::int32_t GetKleiderStangenID(std::int32_t nr) const { return ID(ZubGruppe::KleiderStangen, nr); }
    std::int32_t GetKrawattenGuertelCount() const { return Count(ZubGruppe::KrawattenGuertel); }
    std::int32_t GetKrawattenhalterCount() const { return Count(ZubGruppe::Krawattenhalter); }
    std::int32_t GetKrawattenhalterschwenkCount() const { return Count(ZubGruppe::Krawattenhalterschwenk); }
    std::int32_t GetLampeOberkranzCount() const { return Count(ZubGruppe::LampeOberkranz); }
    std::int32_t GetSchreibplattenID() const { return ID(ZubGruppe::Schreibplatten, 1); }
    std::int32_t GetSchubkaestenCount() const { return Count(ZubGruppe::Schubkaesten); }
    std::int32_t GetSchubkaestenID(std::int32_t nr) const {
        return ID(ZubGruppe::SchubkaestenUndEinteilung, nr);
    }
    std::int32_t GetSchubkaestenID50(std::int32_t nr) const { return ID(ZubGruppe::Schubkaesten50, nr); }
    std::int32_t GetTastaturAuszugCount() const { return Count(ZubGruppe::TastaturAuszug); }
    std::int32_t GetUtensilieenAblageCount() const { return Count(ZubGruppe::UtensilieenAblage); }
    std::int32_t GetUtensilienKorbCount() const { return Count(ZubGruppe::UtensilienKorb); }
    std::int32_t GetBefestigungsleiste40Count() const { return Count(ZubGruppe::Befestigungsleiste40); }
    std::int32_t GetDrehkreuzCount() const { return Count(ZubGruppe::Drehkreuz); }
    std::int32_t GetDrehkorbCount() const { return Count(ZubGruppe::Drehkorb); }
    std::int32_t GetEckFachboedenMKCount() const { return Count(ZubGruppe::EckFachboedenMK); }
    std::int32_t GetEckFachboedenCount() const { return Count(ZubGruppe::EckFachboeden); }
    std::int32_t GetBoedenZwischenCount(std::int32_t breiteN) const {
        return Count(ZubGruppe::BoedenZwischen, breiteN);
    }
    std::int32_t GetMittelseiteID1() const { return ID(ZubGruppe::Mittelseite, 1); }
    std::int32_t GetMittelseiteID2() const { return ID(ZubGruppe::Mittelseite, 2); }
    std::int32_t GetBefestigungsleiste129Count() const { return Count(ZubGruppe::Befestigungsleiste129); }
    std::int32_t GetGardrobenhakenCount() const { return Count(ZubGruppe::Gardrobenhaken); }
    std::int32_t Get2erLEDLeuchtenCount() const { return Count(ZubGruppe::LEDLeuchten2er); }
    std::int32_t Get2erLEDLeuchtenID(std::int32_t nr) const { return ID(ZubGruppe::LEDLeuchten2er, nr); }
    std::int32_t GetHosenauszugCount() const { return Count(ZubGruppe::Hosenauszug); }
    std::int32_t GetBettkastenSchraegCount() const { return Count(ZubGruppe::BettkastenSchraeg); }
    std::int32_t GetBettkastenSchraegID(std::int32_t nr) const {
        return ID(ZubGruppe::BettkastenSchraeg, nr);
    }
    std::int32_t Get2MittelseitenCount() const { return Count(ZubGruppe::Mittelseiten2); }
    std::int32_t Get2MittelseitenID(std::int32_t nr) const { return ID(ZubGruppe::Mittelseiten2, nr); }
    bool HasBettLeseleuchteKesp() const { return Has(ZubGruppe::BettLeseleuchteKesp); }
    std::int32_t GetZeitschriftenablageCount() const { return Count(ZubGruppe::Zeitschriftenablage); }
    std::int32_t GetKombiSchubkaestenCount() const { return Count(ZubGruppe::KombiSchubkaesten); }
    std::int32_t GetKombiSchubkaestenID(std::int32_t nr) const {
        return ID(ZubGruppe::KombiSchubkaesten, nr);
    }
    std::int32_t Tolva2TVPlatteID() const { return ID(ZubGruppe::Tolva2TVPlatte, 1); }
    bool Tolva2HasHalogenSchwenk() const { return Has(ZubGruppe::Tolva2HalogenSchwenk); }
    bool Tolva2HasLEDSchwenk() const { return Has(ZubGruppe::Tolva2LEDSchwenk); }
    bool HasTolva2Rollbettkasten() const { return Has(ZubGruppe::Tolva2Rollbettkasten); }
    std::int32_t GetRolleLederoptikCount() const { return Count(ZubGruppe::RolleLederoptik); }
    std::int32_t GetRolleLederoptikID(std::int32_t nr) const { return ID(ZubGruppe::RolleLederoptik, nr); }
    std::int32_t GetDekorLeistenID() const { return ID(ZubGruppe::DekorLeisten, 1); }
    std::int32_t GetSeitlicherAuszugCount() const { return Count(ZubGruppe::SeitlicherAuszug); }
    std::int32_t GetPolsterauflageNachttischID() const { return ID(ZubGruppe::PolsterauflageNachttisch, 1); }
    std::int32_t GetBettbankAuflageCount() const { return Count(ZubGruppe::BettbankAuflage); }
    std::int32_t GetBettbankAuflageID(std::int32_t nr) const { return ID(ZubGruppe::BettbankAuflage, nr); }
    std::int32_t GetFunktionsSchubkastenCount() const { return Count(ZubGruppe::FunktionsSchubkasten); }
    std::int32_t GetFunktionsSchubkastenID(std::int32_t nr) const {
        return ID(ZubGruppe::FunktionsSchubkasten, nr);
    }
    std::int32_t GetSchubkasteneinsatz_reliCount() const { return Count(ZubGruppe::Schubkasteneinsatz_reli); }
    std::int32_t GetSchubkasteneinsatz_reliID(std::int32_t nr) const {
        return ID(ZubGruppe::Schubkasteneinsatz_reli, nr);
    }
    std::int32_t GetHosenauszugMitFBCount() const { return Count(ZubGruppe::HosenauszugMitFB); }
    std::int32_t GetSchrankEinteilungCount() const { return Count(ZubGruppe::SchrankEinteilung); }
    std::int32_t GetSchrankEinteilungID(std::int32_t nr) const {
        return ID(ZubGruppe::SchrankEinteilung, nr);
    }
    std::int32_t GetWaescheKorbCount() const { return Count(ZubGruppe::WaescheKorb); }
    std::int32_t GetKoerbeAuszugCount() const { return Count(ZubGruppe::KoerbeAuszug); }
    std::int32_t GetSchuhablageAuszugCount() const { return Count(ZubGruppe::SchuhablageAuszug); }
    std::int32_t GetGlasfachbodenCount() const { return Count(ZubGruppe::Glasfachboden); }
    std::int32_t GetGlasfachbodenID(std::int32_t nr) const { return ID(ZubGruppe::Glasfachboden, nr); }
    std::int32_t GetAbschlussbodenGlasCount() const { return Count(ZubGruppe::Glasfachboden); }
    std::int32_t GetAbschlussbodenCount() const { return Count(ZubGruppe::Abschlussboden); }
    std::int32_t GetSchubkaestenHochNiedrigCount() const { return Count(ZubGruppe::SchubkaestenHochNiedrig); }
    std::int32_t GetSchubkaestenHochNiedrigID(std::int32_t nr) const {
        return ID(ZubGruppe::SchubkaestenHochNiedrig, nr);
    }
    std::int32_t GetMeshkorbCount() const { return Count(ZubGruppe::Meshkorb); }
    std::int32_t GetMeshkorbID(std::int32_t nr) const { return ID(ZubGruppe::Meshkorb, nr); }
    std::int32_t GetGitterbodenCount() const { return Count(ZubGruppe::Gitterboden); }
    std::int32_t GetGitterbodenID(std::int32_t nr) const { return ID(ZubGruppe::Gitterboden, nr); }
    std::int32_t GetFachbodenSchuhhalterCount() const { return Count(ZubGruppe::FachbodenSchuhhalter); }
    std::int32_t GetRegaleinsatzCount() const { return Count(ZubGruppe::Regaleinsatz); }
    std::int32_t GetRegaleinsatzID(std::int32_t nr) const { return ID(ZubGruppe::Regaleinsatz, nr); }
    std::int32_t GetTLEinteilungLinksCount() const { return Count(ZubGruppe::TLEinteilungLinks); }
    std::int32_t GetTLEinteilungLinksID(std::int32_t nr) const {
        return ID(ZubGruppe::TLEinteilungLinks, nr);
    }
    std::int32_t GetTLEinteilungRechtsCount() const { return Count(ZubGruppe::TLEinteilungRechts); }
    std::int32_t GetTLEinteilungRechtsID(std::int32_t nr) const {
        return ID(ZubGruppe::TLEinteilungRechts, nr);
    }
    std::int32_t GetSchalhalterCount() const { return Count(ZubGruppe::Schalhalter); }
    // Shelves: entries of the shelf kinds hold 1 to 5 shelves each.
    std::int32_t GetFachboedenCount() const { return Count(ZubGruppe::Fachboeden); }
    std::int32_t GetFachBodenID(std::int32_t nr) const { return ID(ZubGruppe::Fachboeden, nr); }
    // Lamps: a set of n lamps counts n.
    std::int32_t GetAufsteckLampensetCount() const { return Count(ZubGruppe::AufsteckLampenset); }
    std::int32_t GetLampensetCount() const { return Count(ZubGruppe::Lampenset); }
    std::int32_t GetSchrankbeleuchtungKespCount() const { return Count(ZubGruppe::SchrankbeleuchtungKesp); }
    std::int32_t GetLampeSSetLED() const { return Count(ZubGruppe::LampeSSetLED); }
    std::int32_t GetLampeTSetLED() const { return Count(ZubGruppe::LampeTSetLED); }
    std::int32_t GetLampeUSetLED() const { return Count(ZubGruppe::LampeUSetLED); }
    std::int32_t GetTLampensetHalogenCount() const { return Count(ZubGruppe::TLampensetHalogen); }
    std::int32_t GetTLampensetLEDCount() const { return Count(ZubGruppe::TLampensetLED); }
    std::int32_t GetLampensetTyp1Count() const { return Count(ZubGruppe::LampensetTyp1); }
    std::int32_t GetLampensetTyp2Count() const { return Count(ZubGruppe::LampensetTyp2); }
    std::int32_t GetLampensetTyp3Count() const { return Count(ZubGruppe::LampensetTyp3); }
    std::int32_t GetLampensetTyp4Count() const { return Count(ZubGruppe::LampensetTyp4); }

private:
    bool ausPalvo_ = false;  // made by Convert from a Palvo list
};

// The last master row whose model and article number texts (stored bytes) are these; 0 when none.
std::int32_t FindZubByTexts(std::string_view modellnummer, std::string_view artikelnummer);

// The list as an element's load leaves it: its block read, then the entries not found again dropped.
bool ZubElementLoad(CZubElement& list, TFile& f);

}  // namespace kv
