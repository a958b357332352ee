// The accessory list of the Palvo family: its entries index the Palvo accessory table; the list stores them
// by their text keys, counts them by kind for the Palvo wardrobe builder and finds the n-th of a group. The
// rule which Palvo accessories an element may take lives here too.
#pragma once

#include <cstdint>
#include <span>

#include "elements/core/zub_basis.h"
#include "storage/element_ref.h"

namespace kv {

// Version byte of the block the list writes; version 1 is read as well.
inline constexpr std::uint8_t kZubehoerPalvoVersion = 2;

// The kinds of the Palvo accessory rows (+109).
enum TPalvoZubehoerArtikelname : std::uint8_t {
    PalvoZubehoerArtikelnameNotSet,
    PalvoZubehoerEckstollen,
    PalvoZubehoerBeleuchtung,
    PalvoZubehoerBeleuchtung2er,
    PalvoZubehoerFachboden,
    PalvoZubehoerFachbodenNachMass,
    PalvoZubehoerEckFachboden,
    PalvoZubehoerSchubkasteneinsatz,
    PalvoZubehoerKleiderstange,
    PalvoZubehoerKleiderlift,
    PalvoZubehoerKleiderbuegelhalter,
    PalvoZubehoerKrawattenhalterSch,
    PalvoZubehoerKrawattenhalter,
    PalvoZubehoerHosenhalter,
    PalvoZubehoerBuegelutensilienhalter,
    PalvoZubehoerKabelSchlauchhalter,
    PalvoZubehoerGarderobenhalterSch,
    PalvoZubehoerGarderobenhalter,
    PalvoZubehoerWandabschlussleiste,
    PalvoZubehoerBlendstreifen,
    PalvoZubehoerFachbodenMitFuehrung,
    PalvoZubehoerEckSockelboden,
    PalvoZubehoerSockelboden,
    PalvoZubehoerSockelbodenNachMass,
    PalvoZubehoerSchuhrost,
    PalvoZuebhoerTuerdaempfer,
    PalvoZubehoer2erSetStaubbuersten,
    PalvoZubehoerKleiderstangeNachMass,
    PalvoZubehoerTuerfeld,
};

// Every counter and lookup reads the Palvo accessory row of each entry: an entry whose row the loaded table
// does not hold (zIndex 0 among them) is an ERangeError.
class CZubehoerPalvo : public CZubBasis {
public:
    // Version 2 (or 1): the base block, then per entry the model and article number texts of its row
    // (version 2 UnicodeStrings, version 1 ShortStrings). Each entry takes the last Palvo accessory row with
    // both texts, 0 when none has them. False on another version and at the first failed field; the
    // entries not read keep zIndex 0. An element's load drops the entries not found again.
    bool load(TFile& f) override;
    // Writes version 2. Every entry must hold a row (ERangeError before anything is written).
    bool save(TFile& f) const override;

    // Counts the entries by the kind of their rows; every counter starts from 0.
    void Analyse();

    // ---- The counts of the last Analyse ----
    std::int32_t GetEckstollenCount() const { return itsEckstollen; }
    std::int32_t GetFachboedenCount() const { return itsFachboeden; }
    std::int32_t GetSchubkastenCount() const { return itsSchubkasteneinsatz; }
    std::int32_t GetKleiderstangenCount() const { return itsKleiderstange; }
    std::int32_t GetKleiderliftCount() const { return itsKleiderlift; }

    // ---- The list position of the n-th entry of a group, 1 when the list holds fewer ----
    std::int32_t GetEckstollenEntry(std::int32_t nummer) const;
    // Kinds 4, 5, 6, 21, 22, 23, 24 and 13, each kind over the whole list before the next.
    std::int32_t GetFachbodenEntry(std::int32_t nummer) const;
    std::int32_t GetSchubkastenEntry(std::int32_t nummer) const;
    // Kinds 8, then 27.
    std::int32_t GetKleiderstangenEntry(std::int32_t nummer) const;
    std::int32_t GetKleiderliftEntry(std::int32_t nummer) const;

    // Board thickness in mm: 22 for code 1, 16 for any other.
    static std::int32_t ConvertStaerke(std::uint8_t theStaerke);

    // Removes every entry of that kind; the others keep their order.
    void DeleteAllZubehoerByName(std::uint8_t artikelName);

private:
    // The kind (+109) of entry i's row.
    std::uint8_t Art(std::int32_t i) const;
    std::int32_t NteEintrag(std::span<const std::uint8_t> arten, std::int32_t nummer) const;

    std::int32_t itsEckstollen = 0;
    std::int32_t itsFachboeden = 0;
    std::int32_t itsSchubkasteneinsatz = 0;
    std::int32_t itsKleiderstange = 0;
    std::int32_t itsKleiderlift = 0;
};

// Whether Palvo accessory row n (1..loaded rows, else ERangeError) may be given to the element the
// reference names: only accessories of the element's series group, rail accessories on a guide rail, and
// on a shelf panel those of its kind of width.
bool PalvoZubehoerPasstZuElement(const TElement& element, std::int32_t n);

}  // namespace kv
