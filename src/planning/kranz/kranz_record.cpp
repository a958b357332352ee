// The cornice record of a chain and its stored block.
#include "planning/kranz/kranz_record.h"

#include <array>
#include <string>

#include "base/text_encoding.h"
#include "base/tfile.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "planning/kranz/lampen_pos.h"
#include "planning/plan_load_state.h"

namespace kv {

namespace {

// Reads and writes a cornice as nested blocks, each with its own version: the cornice, its section
// list and sections, its cabinet list and cabinets, with ends and kinds as small blocks inside.
// Loads accept older versions, fill in what these lack and read past what is no longer kept,
// because the next field is found only by reading up to it. Saves write the newest version only,
// and their field order must stay the same as in the loads. A false result ends the whole read or
// write at once.
constexpr std::uint8_t kKranzVersion = 3;
constexpr std::uint8_t kKranzVersionLampen = 3;    // versions 1 and 2 have no lamp count
constexpr std::uint8_t kKranzVersionAltDaten = 1;  // followed by the old record
constexpr std::uint8_t kTeileVersion = 2;
// Version 4 ends after the lamp lists; versions 1 to 3 carry one more list of Doubles, which the
// read drops.
constexpr std::uint8_t kTeilVersion = 4;
constexpr std::uint8_t kTeilVersionSchrankPos = 3;    // from here on the section's cabinet position
constexpr std::uint8_t kTeilVersionLampenBlocks = 2;  // from here on the lamp lists as blocks
constexpr std::uint8_t kSchraenkeVersion = 2;
constexpr std::uint8_t kSchrankVersion = 3;
// Version 2 added the lamp kinds and version 3 the chain position; older cabinets get
// TLampenArt::Position and 0 instead.
constexpr std::uint8_t kSchrankVersionKettenPos = 3;
constexpr std::uint8_t kSchrankVersionLampenArten = 2;
constexpr std::uint8_t kEndeVersion = 1;
constexpr std::uint8_t kTeilArtVersion = 3;
constexpr std::uint8_t kSchrankArtVersion = 3;
constexpr std::uint8_t kAltDatenVersion = 1;
// The old lists that are read and dropped hold at most this many values.
constexpr std::int32_t kMaxAltWerte = 20;

// The highest value of each version of a kind block whose range grew (version v at v - 1).
constexpr std::array<std::int32_t, 3> kMaxTeilArt = {5, 6, 7};
constexpr std::array<std::int32_t, 3> kMaxSchrankArt = {7, 8, 9};
// Section kinds of version 1 in the numbering of today: its 4 and 5 are the angled sections.
constexpr std::array<TKranzTeilArt, 6> kTeilArtVersion1 = {
    TKranzTeilArt::Keine,  TKranzTeilArt::Gerade,   TKranzTeilArt::Rueckspruenge,
    TKranzTeilArt::Eck578, TKranzTeilArt::Winkel30, TKranzTeilArt::Winkel31};

// A kind block of the versions the table knows: its version and its value.
bool EnumLoad(TFile& file, const std::array<std::int32_t, 3>& maxByVersion, std::uint8_t& version,
              std::int32_t& value) {
    version = file.GetVersionsNummer();
    // This test must come before the table is used, since version - 1 is the index: version 2 of a
    // section kind, for example, looks up entry 1 and allows 0 to 6.
    if (version < 1 || version > maxByVersion.size()) return false;
    return file.GetInteger(value) && value >= 0 && value <= maxByVersion[version - 1];
}

// A count of the file that must lie in 0..capacity.
bool CountLoad(TFile& file, std::int32_t capacity, std::int32_t& count) {
    std::int32_t value = 0;
    if (!file.GetInteger(value) || value < 0 || value > capacity) return false;
    // Stored only after the range check, so a failed read leaves the caller's old count, and the
    // loops over the fixed arrays can rely on the new one.
    count = value;
    return true;
}

// A count and that many Doubles, read and dropped.
bool DroppedDoublesLoad(TFile& file) {
    std::int32_t count = 0;
    // The values are unused but must still be consumed, because the data that follows starts right
    // behind them.
    if (!CountLoad(file, kMaxAltWerte, count)) return false;
    for (double value = 0.0; count > 0; --count)
        if (!file.GetDouble(value)) return false;
    return true;
}

// A lamp list of the oldest sections: a count and the positions, each of the plain kind.
bool LampenAltLoad(TLampenPos& list, TFile& file) {
    std::int32_t count = 0;
    if (!CountLoad(file, kMaxLampenPos, count)) return false;
    list.Anzahl = count;
    for (std::int32_t n = 1; n <= count; ++n) {
        // The old list holds positions only, so the entry is reset first and takes the default
        // kind and Kennung rather than leftovers of an earlier list.
        list.Eintrag[n] = TLampenPosEintrag{};
        if (!file.GetDouble(list.Eintrag[n].Position)) return false;
    }
    return true;
}

// The last row of the Tesk3 accessory table with both texts; 0 when none.
std::int32_t FindKranzZubehoer(const std::string& modellnummer, const std::string& artikelnummer) {
    // Both texts are compared as the catalogue's Cp1252 bytes, so a caller must convert text from
    // the file first.
    for (std::int32_t row = Tesk3ZubehoerArray.Count(); row >= 1; --row)
        if (CatRecordModellnummer(Tesk3ZubehoerArray[row]) == modellnummer &&
            CatRecordArtikelnummer(Tesk3ZubehoerArray[row]) == artikelnummer)
            return row;
    return 0;
}

// Reads one section of version 1 to 4: the common fields, the article texts that follow only a
// non-zero ZubIndex, then the parts that depend on the version. A version 2 section, for example,
// has no cabinet position, holds its lamp lists as blocks and ends with a list of Doubles that is
// dropped.
bool TeilLoad(TKranzP& teil, TFile& file, bool& notFound) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version < 1 || version > kTeilVersion) return false;
    if (!KranzEndeLoad(teil.EndeLinks, file) || !KranzEndeLoad(teil.EndeRechts, file) ||
        !file.GetDouble(teil.Laenge) || !file.GetDouble(teil.Laenge2) || !file.GetInteger(teil.ZubIndex))
        return false;
    // The stored row number is not trusted: the catalogue may have changed since.
    if (teil.ZubIndex != 0) {
        std::string modellnummer, artikelnummer;
        if (!file.GetUnicodeString(modellnummer) || !file.GetUnicodeString(artikelnummer)) return false;
        teil.ZubIndex = FindKranzZubehoer(Utf8ToCp1252(modellnummer), Utf8ToCp1252(artikelnummer));
        // A missing article does not fail the read. The flag is only raised, so one variable can
        // collect the result over all sections of a cornice.
        if (teil.ZubIndex == 0) notFound = true;
    }
    // Set before the version test, so that a section of version 1 or 2 does not keep a position
    // left in a reused record.
    teil.SchrankPos = 0;
    if (version >= kTeilVersionSchrankPos && !file.GetInteger(teil.SchrankPos)) return false;
    if (!KranzTeilArtLoad(teil.Art, file)) return false;
    if (version >= kTeilVersionLampenBlocks) {
        if (!LampenPosLoad(teil.LampenPositionen, file) || !LampenPosLoad(teil.Lampen, file)) return false;
    } else if (!LampenAltLoad(teil.LampenPositionen, file) || !LampenAltLoad(teil.Lampen, file)) {
        return false;
    }
    // The short circuit is the version switch: version 4 is complete here, while older ones still
    // have the dropped list to read.
    return version == kTeilVersion || DroppedDoublesLoad(file);
}

bool TeilSave(const TKranzP& teil, TFile& file) {
    if (!file.PutByte(kTeilVersion) || !KranzEndeSave(teil.EndeLinks, file) ||
        !KranzEndeSave(teil.EndeRechts, file) || !file.PutDouble(teil.Laenge) ||
        !file.PutDouble(teil.Laenge2) || !file.PutInteger(teil.ZubIndex))
        return false;
    // The two texts let the load find the article again after the catalogue's rows have moved.
    // They are written only for a non-zero index, the same test by which TeilLoad decides whether
    // to read them.
    if (teil.ZubIndex != 0) {
        // ZubIndex must name a row of the accessory table as it is loaded now.
        const TTesk3Zubehoer& row = Tesk3ZubehoerArray[teil.ZubIndex];
        if (!file.PutUnicodeString(Cp1252ToUtf8(CatRecordModellnummer(row))) ||
            !file.PutUnicodeString(Cp1252ToUtf8(CatRecordArtikelnummer(row))))
            return false;
    }
    return file.PutInteger(teil.SchrankPos) && KranzTeilArtSave(teil.Art, file) &&
           LampenPosSave(teil.LampenPositionen, file) && LampenPosSave(teil.Lampen, file);
}

bool TeileLoad(TKranzPArray& teile, TFile& file, bool& notFound) {
    const std::uint8_t version = file.GetVersionsNummer();
    if ((version != 1 && version != kTeileVersion) || !CountLoad(file, kMaxKranzTeile, teile.Anzahl))
        return false;
    for (std::int32_t n = 1; n <= teile.Anzahl; ++n)
        if (!TeilLoad(teile.Teil[n], file, notFound)) return false;
    std::int32_t dropped = 0;
    // A version 1 list ends with one more integer, which is read and dropped so that the cabinet
    // list behind it is met at its start.
    return version == kTeileVersion || file.GetInteger(dropped);
}

bool TeileSave(const TKranzPArray& teile, TFile& file) {
    if (!file.PutByte(kTeileVersion) || !file.PutInteger(teile.Anzahl)) return false;
    for (std::int32_t n = 1; n <= teile.Anzahl; ++n)
        if (!TeilSave(teile.Teil[n], file)) return false;
    return true;
}

bool SchrankLoad(TKranzSchrankDaten& schrank, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version < 1 || version > kSchrankVersion || !KranzSchrankArtLoad(schrank.Art, file)) return false;
    schrank.KettenPos = 0;
    if (version >= kSchrankVersionKettenPos && !file.GetInteger(schrank.KettenPos)) return false;
    if (!file.GetInteger(schrank.Breite) || !file.GetInteger(schrank.Tiefe) ||
        !file.GetInteger(schrank.Breite2) || !file.GetInteger(schrank.Tiefe2) ||
        !file.GetInteger(schrank.Hoehe) || !file.GetInteger(schrank.ZVersatz) ||
        !CountLoad(file, kMaxSchrankLampen, schrank.LampenAnzahl))
        return false;
    for (std::int32_t n = 1; n <= schrank.LampenAnzahl; ++n)
        if (!file.GetDouble(schrank.LampenPos[n])) return false;
    // The kinds form a second run after all the positions and are not paired with them: for two
    // lamps the file holds position 1, position 2, kind 1, kind 2.
    for (std::int32_t n = 1; n <= schrank.LampenAnzahl; ++n) {
        // This stands for version 1, which stored no kinds; a newer version overwrites it on the
        // next line.
        schrank.LampenArtListe[n] = TLampenArt::Position;
        if (version >= kSchrankVersionLampenArten && !LampenArtLoad(schrank.LampenArtListe[n], file))
            return false;
    }
    return true;
}

bool SchrankSave(const TKranzSchrankDaten& schrank, TFile& file) {
    if (!file.PutByte(kSchrankVersion) || !KranzSchrankArtSave(schrank.Art, file)) return false;
    // LampenAnzahl comes last because SchrankLoad needs the count directly before the positions it
    // governs. The other values follow the order of the reads there.
    for (const std::int32_t value : {schrank.KettenPos, schrank.Breite, schrank.Tiefe, schrank.Breite2,
                                     schrank.Tiefe2, schrank.Hoehe, schrank.ZVersatz, schrank.LampenAnzahl})
        if (!file.PutInteger(value)) return false;
    for (std::int32_t n = 1; n <= schrank.LampenAnzahl; ++n)
        if (!file.PutDouble(schrank.LampenPos[n])) return false;
    for (std::int32_t n = 1; n <= schrank.LampenAnzahl; ++n)
        if (!LampenArtSave(schrank.LampenArtListe[n], file)) return false;
    return true;
}

bool SchraenkeLoad(TKranzSchrankDatenArray& schraenke, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    if ((version != 1 && version != kSchraenkeVersion) ||
        !CountLoad(file, kMaxKranzSchraenke, schraenke.Anzahl))
        return false;
    for (std::int32_t n = 1; n <= schraenke.Anzahl; ++n)
        if (!SchrankLoad(schraenke.Schrank[n], file)) return false;
    // The model number is held as the catalogue's bytes and stored as text, like the section articles.
    if (version == kSchraenkeVersion) {
        std::string text;
        if (!file.GetUnicodeString(text)) return false;
        schraenke.Modellnummer = Utf8ToCp1252(text);
        return true;
    }
    // Version 1 holds a colour where version 2 has the model number, so the colour is read past
    // and the model number is left empty.
    schraenke.Modellnummer.clear();
    TFarbe dropped{};
    return LoadFarbe(file, dropped);
}

bool SchraenkeSave(const TKranzSchrankDatenArray& schraenke, TFile& file) {
    if (!file.PutByte(kSchraenkeVersion) || !file.PutInteger(schraenke.Anzahl)) return false;
    for (std::int32_t n = 1; n <= schraenke.Anzahl; ++n)
        if (!SchrankSave(schraenke.Schrank[n], file)) return false;
    return file.PutUnicodeString(Cp1252ToUtf8(schraenke.Modellnummer));
}

// The record of the first cornices, read and dropped.
bool KranzAltDatenLoad(TFile& file) {
    bool flag = false;
    TKranzEnde ende{};
    double value = 0.0;
    std::int32_t integer = 0;
    // The terms stand in file order and are evaluated from left to right, so they must not be
    // rearranged. Both ends go into one variable because neither is kept.
    return file.GetVersionsNummer() == kAltDatenVersion && file.GetBool(flag) && KranzEndeLoad(ende, file) &&
           KranzEndeLoad(ende, file) && file.GetDouble(value) && file.GetInteger(integer) &&
           DroppedDoublesLoad(file);
}

}  // namespace

// Sets only the binding and the lamp count; sections and cabinets already in the record stay as
// they are.
void KranzInit(TKranzObject& kranz, std::int32_t koje, std::int32_t kette) {
    kranz.KojeNr = koje;
    kranz.KettenNr = kette;
    kranz.LampenAnzahl = 0;
}

// Takes the number as the catalogue's Cp1252 bytes, not as UTF-8, because SchraenkeSave converts
// it when writing.
void KranzSetModellnummer(TKranzObject& kranz, std::string_view modellnummer) {
    kranz.Schraenke.Modellnummer = modellnummer;
}

std::int32_t KranzPCount(const TKranzObject& kranz) {
    return kranz.Teile.Anzahl;
}

TKranzTeilArt KranzPTyp(const TKranzObject& kranz, std::int32_t teil) {
    return kranz.Teile.Teil[teil].Art;
}

TLampenPos KranzPLampenPositionen(const TKranzObject& kranz, std::int32_t teil) {
    return kranz.Teile.Teil[teil].LampenPositionen;
}

TLampenPos KranzPLampen(const TKranzObject& kranz, std::int32_t teil) {
    return kranz.Teile.Teil[teil].Lampen;
}

bool KranzEndeLoad(TKranzEnde& ende, TFile& file) {
    std::int32_t value = 0;
    if (!file.LoadEnumBlock(kEndeVersion, static_cast<std::int32_t>(TKranzEnde::EckstueckFrei), value))
        return false;
    ende = static_cast<TKranzEnde>(value);
    return true;
}

bool KranzEndeSave(TKranzEnde ende, TFile& file) {
    return file.SaveEnumBlock(kEndeVersion, static_cast<std::int32_t>(ende));
}

bool KranzTeilArtLoad(TKranzTeilArt& art, TFile& file) {
    std::uint8_t version = 0;
    std::int32_t value = 0;
    if (!EnumLoad(file, kMaxTeilArt, version, value)) return false;
    // Only version 1 is translated: its stored 4 means Winkel30, while a 4 of version 2 or 3 is
    // taken directly as today's value 4. EnumLoad has limited version 1 to 0..5, which keeps the
    // index within the six table entries.
    art =
        version == 1 ? kTeilArtVersion1[static_cast<std::size_t>(value)] : static_cast<TKranzTeilArt>(value);
    return true;
}

bool KranzTeilArtSave(TKranzTeilArt art, TFile& file) {
    return file.SaveEnumBlock(kTeilArtVersion, static_cast<std::int32_t>(art));
}

// Has an effect beyond the kind it returns: a single cabinet of version 1 or 2 raises the flag in
// the shared PlanLoadState for the entire plan, and nothing here lowers it again.
bool KranzSchrankArtLoad(TKranzSchrankArt& art, TFile& file) {
    std::uint8_t version = 0;
    std::int32_t value = 0;
    if (!EnumLoad(file, kMaxSchrankArt, version, value)) return false;
    art = static_cast<TKranzSchrankArt>(value);
    // Older kinds were derived by older rules: the cornices are computed anew.
    if (version < kSchrankArtVersion) PlanLoadState.recalcCornices = true;
    return true;
}

bool KranzSchrankArtSave(TKranzSchrankArt art, TFile& file) {
    return file.SaveEnumBlock(kSchrankArtVersion, static_cast<std::int32_t>(art));
}

bool KranzObjectLoad(TKranzObject& kranz, TFile& file, bool& notFound) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version < 1 || version > kKranzVersion) return false;
    // Blocks of version 1 and 2 have no count, so it is zeroed first and replaced only when the
    // file holds one.
    kranz.LampenAnzahl = 0;
    if (version >= kKranzVersionLampen && !file.GetInteger(kranz.LampenAnzahl)) return false;
    if (!file.GetInteger(kranz.KojeNr) || !file.GetInteger(kranz.KettenNr) ||
        !file.GetInteger(kranz.Teil2DIndex) || !TeileLoad(kranz.Teile, file, notFound) ||
        !SchraenkeLoad(kranz.Schraenke, file))
        return false;
    // Only version 1 is followed by the old record, which is read to its end so that the file then
    // stands behind the whole cornice.
    return version != kKranzVersionAltDaten || KranzAltDatenLoad(file);
}

// The lamp count goes before the plan slot and chain numbers, where KranzObjectLoad expects it.
// The chain of terms stops at the first failed write, so false can leave part of a block in the
// file.
bool KranzObjectSave(const TKranzObject& kranz, TFile& file) {
    return file.PutByte(kKranzVersion) && file.PutInteger(kranz.LampenAnzahl) &&
           file.PutInteger(kranz.KojeNr) && file.PutInteger(kranz.KettenNr) &&
           file.PutInteger(kranz.Teil2DIndex) && TeileSave(kranz.Teile, file) &&
           SchraenkeSave(kranz.Schraenke, file);
}

}  // namespace kv
