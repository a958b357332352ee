// The options window's rules: the factor grid's groups and places, the access code, the language item,
// the track bar, and the write-back.
#include "ui/model/dialogs/options_model.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <span>

#include "base/code_set.h"
#include "base/sys.h"
#include "base/text/text_helpers.h"
#include "catalogue_texts.h"
#include "storage/database.h"

namespace kv {
namespace {

// A group of the factor grid: when any of the series is available (or always), its factors are added in
// this order.
struct FaktorGruppe {
    CodeSet serien;
    // The -1 matters because shorter lists leave the rest of the array at 0, which would otherwise
    // be read as factor 0. A full list of six, as for series 63, has no -1 and ends with the
    // array.
    std::array<std::int8_t, 6> faktoren;  // -1 ends the list
    bool immer = false;
};

// clang-format off
constexpr FaktorGruppe kGruppen[] = {
    // 1: the Tesk4 series, one factor each
    {{47}, {21, -1}}, {{48}, {22, -1}}, {{49}, {23, -1}}, {{50}, {24, -1}}, {{51}, {25, -1}}, {{52}, {26, -1}},
    {{53}, {27, -1}},
    // 2
    {{62}, {28, -1}}, {{70}, {29, -1}},
    // 3
    {{13}, {11, -1}}, {{14}, {12, -1}}, {{15}, {13, -1}}, {{16}, {14, -1}}, {{18}, {15, -1}}, {{59}, {16, -1}},
    {{64}, {18, -1}},
    // 4: the cornice factor of the Zenta series
    {{13, 14, 15, 20}, {30, -1}},
    // 5
    {{57}, {19, -1}}, {{55}, {83, -1}}, {{77}, {18, -1}},
    // 6
    {{6}, {5, 6, -1}}, {{54}, {35, 36, -1}}, {{19}, {31, 32, -1}}, {{60}, {34, -1}},
    // 7
    {{76}, {60, -1}}, {{74}, {61, -1}}, {{75}, {62, -1}},
    // 8
    {{21}, {39, -1}}, {{23}, {41, -1}}, {{22}, {40, -1}},
    // 9
    {{63}, {42, 43, 44, 45, 46, 47}},
    // 10
    {{24}, {48, 49, 50, -1}}, {{25}, {51, -1}}, {{26}, {52, -1}}, {{27}, {53, -1}}, {{28}, {54, -1}},
    // 11
    {{29}, {55, -1}}, {{61}, {56, 57, -1}},
    // 12
    {{66}, {76, -1}}, {{67}, {77, -1}}, {{68}, {75, -1}},
    // 13
    {{31}, {58, 59, -1}}, {{34}, {63, 64, -1}}, {{32}, {65, 66, -1}}, {{33}, {67, 68, -1}},
    {{37}, {69, 70, -1}}, {{35}, {71, 72, -1}}, {{36}, {73, 74, -1}},
    // 14
    {{69}, {80, -1}}, {{38}, {78, -1}}, {{39}, {79, -1}},
    // 15
    {{56}, {84, -1}}, {{65}, {85, -1}}, {{71}, {86, -1}}, {{73}, {87, -1}}, {{72}, {88, -1}},
    // 16
    {{{40, 45}}, {81, 82, -1}},
    // 17: flat-packed accessories
    {{{31, 45}, 56, 63, {65, 69}, {71, 73}}, {CF_ZubZerlegt, -1}},
    // 18: assembled accessories
    {{{21, 30}, 64, 70, {74, 77}}, {CF_ZubMontiert, -1}},
    // 19: always
    {{}, {CF_ZubZerlegt, CF_Sonder, -1}, true},
};
// clang-format on

bool AnyAvailable(const CodeSet& serien, const TSeriesAvailability& avail) {
    // Both sides use the same series code: s indexes the availability flags and is looked up in
    // the group's set. An empty set never matches, which is why the last group needs its flag
    // immer.
    for (int s = 0; s < kModellReiheCount; ++s)
        if (avail.available[s] && serien.Contains(s)) return true;
    return false;
}

constexpr const char* kLanguageItems[kLanguageItemCount] = {
    "Deutsch", "English(int.)", "English(GB)", "Nederlands", "France", "Hrvatski", "Hungarian"};

// OptionenText uses the enumerator's value as the table row. The check names the last enumerator,
// so one appended after Bibliotheken must be named here instead.
static_assert(kOptionenTexteRows == static_cast<int>(TOptionenText::Bibliotheken) + 1,
              "one enumerator a table row");
// CalcFactorName uses the factor's index directly as the row of the name table.
static_assert(kKalkFaktorNamenRows == kCalcFactorCount, "one name a factor");

}  // namespace

// ---- The factor grid ---------------------------------------------------------------------------------

void BuildCalcFactors(TAllCalcEntry& rows, const TSeriesAvailability& avail, const TOption& option) {
    // Rows of an earlier showing must go first, because the used flag below also serves as the
    // guard against duplicates.
    for (TCalcEntry& row : rows) row = TCalcEntry{};
    std::int32_t place = 0;
    for (const FaktorGruppe& gruppe : kGruppen) {
        if (!gruppe.immer && !AnyAvailable(gruppe.serien, avail)) continue;
        for (const std::int8_t faktor : gruppe.faktoren) {
            if (faktor < 0) break;
            TCalcEntry& row = rows[static_cast<std::size_t>(faktor)];
            // Some factors are listed in more than one group: 18 comes with series 64 and again
            // with 77, and CF_ZubZerlegt returns in the last group. Without this test the second
            // listing would give the factor a new place and leave a gap at the old one.
            if (row.used) continue;
            row.used = true;
            // Places count only the rows really added, so they have no gaps. With series 6 as the
            // only one available, factor 5 gets place 1 and factor 6 place 2.
            row.place = ++place;
            row.text = FloatToText(option.CF[faktor], 2);
        }
    }
}

TGridPoint CalcLabelPos(std::int32_t place) {
    // Place 12 gives p = 11, so column 1 and row 2: x = 185, y = 325. A place below 1 is treated
    // as place 1.
    const std::int32_t p = place < 1 ? 0 : place - 1;
    return {10 + 175 * (p / 9), 245 + 40 * (p % 9)};
}

TGridPoint CalcEditPos(std::int32_t place) {
    const TGridPoint label = CalcLabelPos(place);
    return {label.x, label.y + 16};
}

std::string CalcFactorName(int index) {
    return kKalkFaktorNamen.Text(index, Option.LANGUAGE);
}

// ---- Language, track bar -----------------------------------------------------------------------------

int LanguageItemOf(const TOption& option) {
    // English is one language with two items, told apart by the currency: 1 selects English(GB),
    // anything else English(int.).
    switch (option.LANGUAGE) {
        case TLanguage::Deutsch:
            return 0;
        case TLanguage::English:
            return option.CURRENCY == 1 ? 2 : 1;
        case TLanguage::Nederlands:
            return 3;
        case TLanguage::France:
            return 4;
        case TLanguage::Kroatisch:
            return 5;
        case TLanguage::Ungarisch:
            return 6;
    }
    // Reached only for a language value outside the enumerators, which then shows as Deutsch.
    return 0;
}

void ApplyLanguageItem(int item, TOption& option) {
    constexpr TLanguage kSprachen[kLanguageItemCount] = {
        TLanguage::Deutsch, TLanguage::English,   TLanguage::English,  TLanguage::Nederlands,
        TLanguage::France,  TLanguage::Kroatisch, TLanguage::Ungarisch};
    // The item indexes the array below, so it is checked before use.
    if (item < 0 || item >= kLanguageItemCount) return;
    option.LANGUAGE = kSprachen[item];
    // Only the English items touch the currency. LanguageItemOf reads the same flag back, so item
    // 2 stored here is shown as item 2 again.
    if (item == 1 || item == 2) option.CURRENCY = item == 2 ? 1 : 0;
}

const char* LanguageItemCaption(int item) {
    return item >= 0 && item < kLanguageItemCount ? kLanguageItems[item] : "";
}

int TrackBarOf(std::int32_t renderInterval) {
    // 1000 / 20 is 50, so shorter intervals end here. This also catches 0 and negative values
    // before the division in the last line.
    if (renderInterval < 1000 / kTrackBarMax) return kTrackBarMax;
    if (renderInterval > 1000 / kTrackBarMin) return kTrackBarMin;
    // The division drops the remainder, so the way there and back is not exact: 60 ms gives
    // position 16, and RenderIntervalOf turns 16 into 62 ms.
    return 1000 / renderInterval;
}

std::int32_t RenderIntervalOf(int trackBar) {
    // The clamp keeps the divisor between 4 and 20, so the result stays within 50..250 and there
    // is no division by zero.
    return 1000 / std::clamp(trackBar, kTrackBarMin, kTrackBarMax);
}

std::string OptionenText(TOptionenText text) {
    return kOptionenTexte.Text(static_cast<int>(text), Option.LANGUAGE);
}

// ---- The window's state ------------------------------------------------------------------------------

void TOptionWinModel::FormShow(const TSeriesAvailability& avail) {
    // Stays false until FormClose accepts the values; a refused close does not set it back.
    MainwinHasKeyboard = false;
    BuildCalcFactors(CalcFactors, avail, Option);
    // Radio_languageClick overwrites Option.LANGUAGE at once, so the language at opening has to be
    // kept separately.
    oldlanguage = Option.LANGUAGE;
    languageItem = LanguageItemOf(Option);
    metrics = Option.METRICS;
    // An invalid unit is logged and shown as no selection. If it is still 0 at closing, FormClose
    // stores 2.
    if (metrics < 1 || metrics > 4) {
        SysLog(Sys, kMetricLogLine);
        metrics = 0;
    }
    doRound = Option.DOROUND;
    doorAnim = Option.DOORANIM;
    shadows = Option.SHADOWS;
    mmText = Option.MM_TEXT;
    nrIn2D = Option.NRIN2D;
    sysSound = Option.SYSSOUND;
    masterVisible = false;
    master.clear();
    // Option.ADDRESS counts from 1, the window's own array from 0; FormClose shifts the index the
    // same way.
    for (int i = 0; i < 5; ++i) address[static_cast<std::size_t>(i)] = Option.ADDRESS[i + 1];
    iln = Option.personellILN;
    filialnummer = Option.personellFilialnummer;
    verkaeufer = Option.personellVerkaeufer;
    kurzzeichen = Option.personellKurzzeichen;
    kundennummer = Option.CODE1;
    // Each showing starts locked with an empty code field, even if the factors were unlocked
    // before.
    CalcCodeActive = false;
    code.clear();
    trackBar = TrackBarOf(RenderTimerInterval);
    actMarkedKalkEdit = 0;
}

void TOptionWinModel::Radio_languageClick(int item) {
    if (item < 0 || item >= kLanguageItemCount) return;
    languageItem = item;
    // Written straight to the options record, which is why FormClose has no language to give back.
    ApplyLanguageItem(item, Option);
}

void TOptionWinModel::Edit_CodeChange(std::string_view text) {
    code = std::string(text);
    // While unlocked, each change of the field replaces the code in the record at once; the file
    // gets it when FormClose saves. The change that unlocks needs no storing, as it equals the
    // stored code.
    if (CalcCodeActive)
        Option.CODECALC = code;
    else if (code == Option.CODECALC)
        Unlock();
}

void TOptionWinModel::Edit_MasterChange(std::string_view text) {
    master = std::string(text);
    if (master != kMasterCode) return;
    Option.CODECALC = std::string(kDefaultCalcCode);
    code = Option.CODECALC;
    Unlock();
}

void TOptionWinModel::EditKalkFaktorClick(int index) {
    if (index >= 0 && index < kCalcFactorCount) actMarkedKalkEdit = index;
}

std::optional<int> TOptionWinModel::FaktorFehler() const {
    std::optional<int> first;
    std::int32_t firstPlace = 0;
    for (int i = 0; i < kCalcFactorCount; ++i) {
        const TCalcEntry& row = CalcFactors[static_cast<std::size_t>(i)];
        if (!row.used) continue;
        double value = 0;
        // The limit is that of float, because FormClose narrows the value to one. A NaN fails the
        // comparison and is refused too.
        const bool sound = TryTextToFloat(row.text, value) && std::fabs(value) <= FLT_MAX;
        // The loop runs by factor index, but the answer goes by place. If factors 11 and 28 are
        // both bad and 28 has the lower place, 11 is found first and then replaced by 28.
        if (!sound && (!first || row.place < firstPlace)) {
            first = i;
            firstPlace = row.place;
        }
    }
    return first;
}

std::string TOptionWinModel::FaktorFehlerText(int index) {
    std::string text = OptionenText(TOptionenText::FaktorKeineZahl);
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, CalcFactorName(index));
    return text;
}

bool TOptionWinModel::FormClose() {
    // Checked before anything is written, so a refusal leaves the record untouched. The conversion
    // of the factors further down relies on it.
    if (FaktorFehler()) return false;
    Option.DOROUND = doRound;
    Option.DOORANIM = doorAnim;
    Option.SHADOWS = shadows;
    Option.MM_TEXT = mmText;
    Option.NRIN2D = nrIn2D;
    Option.SYSSOUND = sysSound;
    if (metrics < 1 || metrics > 4) {
        SysLog(Sys, kMetricLogLine);
        Option.METRICS = 2;
    } else {
        Option.METRICS = metrics;
    }
    for (int i = 0; i < 5; ++i) Option.ADDRESS[i + 1] = address[static_cast<std::size_t>(i)];
    Option.personellILN = iln;
    Option.personellFilialnummer = filialnummer;
    Option.personellVerkaeufer = verkaeufer;
    Option.personellKurzzeichen = kurzzeichen;
    Option.CODE1 = kundennummer;
    RenderTimerInterval = RenderIntervalOf(trackBar);
    MainwinHasKeyboard = true;
    for (int i = 0; i < kCalcFactorCount; ++i) {
        TCalcEntry& row = CalcFactors[static_cast<std::size_t>(i)];
        // Factors without a row keep the value they have in the options record.
        if (!row.used) continue;
        Option.CF[i] = static_cast<float>(TextToFloat(row.text));
        row = TCalcEntry{};
    }
    // Saved last, when the record holds all the values given back above.
    OptionsSave(Option);
    return true;
}

}  // namespace kv
