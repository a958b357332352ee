// The user's settings: the global options record and the per-user file "options.ini".
#pragma once

#include <cstdint>
#include <string>

#include "base/checked.h"
#include "base/text/six_language.h"
#include "storage/room_record.h"

namespace kv {

// One calculation factor per series group, then accessories and special manufacture.
enum TCalcFactorIndex : std::uint8_t {
    CF_Tesk3C,
    CF_Tesk3M,
    CF_Tesk3E,
    CF_Palvo,
    CF_Olvena,
    CF_Tolva2_Betten,
    CF_Tolva2_Rest,
    CF_Mirek,
    CF_Quenta_Schraenke,
    CF_Quenta_Kommoden,
    CF_Quenta_Betten,
    CF_Zenta1,
    CF_Zenta2,
    CF_Zenta22,
    CF_Zenta3,
    CF_Zenta4,
    CF_Zenta5,
    CF_Zenta6,
    CF_Ulmora,
    CF_Wennsby,
    CF_Holmby,
    CF_TESK4_1,
    CF_TESK4_2,
    CF_TESK4_3,
    CF_TESK4_4,
    CF_TESK4_5,
    CF_TESK4_6,
    CF_TESK4_7,
    CF_TESK4_8,
    CF_TESK5,
    CF_ZentaKranz,
    CF_Brisal_Betten,
    CF_Brisal_Rest,
    CF_Brisal5_Betten,
    CF_Brisal5_Rest,
    CF_Hamor_Betten,
    CF_Hamor_Rest,
    CF_Pirrel_Betten,
    CF_Pirrel_Beimoebel,
    CF_VantroSchraenke,
    CF_VantroBeimoebel,
    CF_VantroBetten,
    CF_Olvast_TypA,
    CF_Olvast_TypB,
    CF_Olvast_TypC,
    CF_Olvast_TypD,
    CF_Olvast_TypE,
    CF_Olvast_TypF,
    CF_TuvikASchraenke,
    CF_TuvikABetten,
    CF_TuvikABeimoebel,
    CF_TuvikB,
    CF_TuvikC,
    CF_TuvikD,
    CF_TuvikE,
    CF_FennorSchraenke,
    CF_PirrelBetten,
    CF_PirrelBeimoebel,
    CF_JastelPlusBetten,
    CF_JastelPlusBeimoebel,
    CF_Barsko,
    CF_Virlo,
    CF_VirloDel,
    CF_TelvaNeuBetten,
    CF_TelvaNeuBeimoebel,
    CF_TelvaBetten,
    CF_TelvaBeimoebel,
    CF_TelvaPlusBetten,
    CF_TelvaPlusBeimoebel,
    CF_DonsaExtraBetten,
    CF_DonsaExtraBeimoebel,
    CF_DonsaBaseBetten,
    CF_DonsaBaseBeimoebel,
    CF_DonsaPlusBetten,
    CF_DonsaPlusBeimoebel,
    CF_Kolpin,
    CF_Sarvel,
    CF_SarvelBeds,
    CF_SkarnoBase,
    CF_SkarnoPlus,
    CF_SkarnoExtra,
    CF_IvettaSchraenke,
    CF_IvettaBeimoebel,
    CF_Tobrin,
    CF_Crella,
    CF_Ambrix,
    CF_AmbrixNeu,
    CF_AmbrixBett,
    CF_AmbrixKK,
    CF_Zub,          // accessories
    CF_ZubMontiert,  // assembled accessories
    CF_ZubZerlegt,   // flat-packed accessories
    CF_Sonder        // special manufacture
};
inline constexpr int kCalcFactorCount = 93;
static_assert(CF_TESK5 == 29 && CF_Olvast_TypA == 42 && CF_Zub == 89 && CF_Sonder == kCalcFactorCount - 1);

// The global settings; names follow the keys of options.ini.
struct TOption {
    TLanguage LANGUAGE = TLanguage::Deutsch;            // user-interface language
    std::uint8_t CURRENCY = 0;                          // with English, 1 selects the second English entry
    CheckedArray<float, 0, kCalcFactorCount - 1> CF{};  // calculation factors in percent
    std::uint8_t INSERTION = 0;                         // a new element goes 0 before, 1 after the marked one
    std::uint8_t ALIGN = 0;                             // 0 free, 1 left, 2 right; 1 after every read
    bool DOORANIM = false;                              // animate door openings
    bool SHADOWS = false;                               // draw shadows
    bool MM_TEXT = false;                               // show dimension texts
    bool NRIN2D = false;                                // element numbers in the 2D view
    bool PRINT3DFULL = false;                           // 3D view printed on a full page (key 3DFULL)
    bool PWPICS = false;                                // article list with pictures
    bool ENDSUM = false;                                // article list with the end sum
    bool EXPWPICS = false;                              // text plan with the floor plan picture
    bool EXPORTOKPICS = false;                          // text plan with the cornice plan picture
    bool EXPORTOKDATEN = false;                         // text plan with extra cornice data
    bool SYSSOUND = false;                              // system beep instead of the collision sound
    std::uint8_t METRICS = 0;                           // display unit: 1 cm, 2 mm, 3 inch, 4 feet
    std::uint8_t KORPUS = 0;                  // remembered carcass-depth answer: 0 ask, 1 59, 2 40, 3 none
    CheckedArray<std::string, 1, 5> ADDRESS;  // dealer address lines on printouts
    std::string personellILN;                 // dealer's location number
    std::string personellFilialnummer;        // branch number
    std::string personellVerkaeufer;          // salesperson
    std::string personellKurzzeichen;         // salesperson's initials
    std::string CODE1;                        // dealer's customer number; starts export file names
    std::string CODECALC;                     // access code of the factor editor
    bool DOROUND = false;                     // round article-list totals to whole units
    TRaum ROOM;                               // the room new plans start with
    std::string PLANPATH;                     // folder of the plan file dialogs
    std::string EXPORTPATH;                   // documents folder + "Kavento/Export"; not stored
};

// What a version change carries over.
struct TBackup {
    CheckedArray<float, 0, kCalcFactorCount - 1> CF{};
    CheckedArray<std::string, 1, 5> ADDRESS;
    std::string personellILN, personellFilialnummer, personellVerkaeufer, personellKurzzeichen;
};

// The one global record.
extern TOption Option;
// The render timer's interval in milliseconds (TIMER2); held apart from the record.
extern std::int32_t RenderTimerInterval;
// The VERSION text the last OptionsLoad found (empty when the file or key was missing).
extern std::string OptionsFileVersion;

// The name of a language as options.ini stores it ("Deutsch" ... "Ungarisch").
const char* LanguageName(TLanguage language);

// Start-up and new-plan entry: reads options.ini from the per-user folder and, when it was written
// by another program version, could not be read or is missing, rewrites it from defaults keeping
// the factors and the dealer's data; then makes sure the plan and export folders exist. A file so
// replaced is first copied to options.ini.bak, with a log line saying why; one that cannot be
// copied stays as it is (the record still gets the defaults).
void OptionsStart(TOption& option);
// Reads folder + "options.ini" (folder ends in a separator) into the record; a missing file, or
// an empty folder name, gives the defaults.
void OptionsLoad(const std::string& folder, TOption& option = Option);
// Writes options.ini in the per-user folder; silently writes nothing when the folder cannot be made.
void OptionsSave(TOption& option);
// 2 when the language is English with the currency flag 1, else 1.
int OptionsLanguageMode(const TOption& option);

// Module finalisation: releases the texts of the record. Also the reset for tests.
void OptionsModuleDone();

}  // namespace kv
