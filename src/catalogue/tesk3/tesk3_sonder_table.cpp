// The 48 special-manufacture options of the Tesk3 family as constant data.
#include "catalogue/tesk3/tesk3_sonder_table.h"

#include <initializer_list>

#include "base/runtime_error.h"
#include "catalogue/catalogue_rows.h"

namespace kv {

// Holds the special-manufacture options as constant tables and decides which of them suit an
// article. The option's bit number is the index into both the option rows and the table of
// intended articles, so the two must keep the same order and length. The fit test turns the
// article's door-count code into a number of doors and compares that, or the article type, with
// what the option is meant for. A further search runs this test over the options an article allows
// and reports the first contradiction.
constexpr std::array<TTesk3SonderEntry, kTesk3SonderCount> Tesk3SonderTabelle = {{
    // model, article, minimum mm, price cents, reserved; bit
    {"A1000", "9P01", 0, 5492, 0},     // 0
    {"A1000", "9P02", 0, 7427, 0},     // 1
    {"A1000", "9P03", 0, 11735, 0},    // 2
    {"A1000", "9P04", 0, 4307, 0},     // 3
    {"A1000", "9P05", 301, 7100, 0},   // 4
    {"A1000", "9P06", 301, 9700, 0},   // 5
    {"A1000", "9P07", 301, 11735, 0},  // 6
    {"A1000", "9P08", 301, 16000, 0},  // 7
    {"A1000", "9P09", 301, 6000, 0},   // 8
    {"A1000", "9P10", 301, 2600, 0},   // 9
    {"A1000", "9P45", 301, 15600, 0},  // 10
    {"A1000", "9PH0", 0, -1, 0},       // 11
    {"A1000", "9P20", 200, 14800, 0},  // 12
    {"A1000", "9P39", 600, 17500, 0},  // 13
    {"A1000", "9P40", 400, 16224, 0},  // 14
    {"A1000", "9P41", 800, 19239, 0},  // 15
    {"A1000", "9P26", 200, 10924, 0},  // 16
    {"A1000", "9P37", 200, 20513, 0},  // 17
    {"A1000", "9P21", 200, 9700, 0},   // 18
    {"A1000", "9P22", 500, 11548, 0},  // 19
    {"A1000", "9P1B", 800, 19239, 0},  // 20
    {"A1000", "9P36", 200, 1300, 0},   // 21
    {"A1000", "9P32", 0, 900, 0},      // 22
    {"A1000", "9P36", 200, 0, 0},      // 23
    {"A1000", "9P24", 200, 11800, 0},  // 24
    {"A1000", "9P25", 200, 11800, 0},  // 25
    {"A1000", "9P34", 410, 10924, 0},  // 26
    {"A1000", "9P35", 410, 10924, 0},  // 27
    {"A1000", "9P26", 200, 10924, 0},  // 28
    {"A1000", "9P37", 200, 23600, 0},  // 29
    {"A1000", "9P28", 200, 11800, 0},  // 30
    {"A1000", "9P29", 200, 11800, 0},  // 31
    {"A1000", "9P30", 200, 5492, 0},   // 32
    {"A1000", "9P1T", 0, 15000, 0},    // 33
    {"A1000", "9P11", 0, 14800, 0},    // 34
    {"A1000", "9P18", 0, 15605, 0},    // 35
    {"A1000", "9P16", 0, 10924, 0},    // 36
    {"A1000", "9P15", 0, 12700, 0},    // 37
    {"A1000", "9P43", 0, 3500, 0},     // 38
    {"", "", 0, 0, 0},                 // 39
    {"A1000", "9P11", 0, 14800, 0},    // 40
    {"A1000", "9P16", 0, 11800, 0},    // 41
    {"A1000", "9P17", 0, 11800, 0},    // 42
    {"A1000", "9P18", 0, 15605, 0},    // 43
    {"A1000", "9P19", 0, 11800, 0},    // 44
    {"A1000", "9P42", 0, 22617, 0},    // 45
    {"A1000", "9P43", 0, 3196, 0},     // 46
    {"A1000", "9P27", 0, 16900, 0},    // 47
}};

namespace {
using F = TSonderFuer;
}  // namespace

// clang-format off
constexpr std::array<TSonderFuer, kTesk3SonderCount> Tesk3SonderFuerTabelle = {{
    F::Jeden, F::Eckschrank45, F::EckschrankBegehbar, F::Jeden,                          // 0..3 plinth
    F::Tueren1OderSchraeg, F::Tueren2, F::Eckschrank, F::EckschrankBegehbar,             // 4..7 height
    F::Jeden, F::Jeden, F::Tueren3, F::Jeden,                                            // 8..11
    F::Tueren1, F::Tueren2, F::Tueren1, F::Tueren2,                                      // 12..15 width
    F::Eckschrank45, F::EckschrankBegehbar, F::Jeden, F::Jeden, F::Tueren3,              // 16..20
    F::Jeden, F::Jeden, F::Jeden,                                                        // 21..23
    F::Tueren1OderSchraeg, F::Tueren2, F::Tueren1, F::Tueren2,                           // 24..27 depth
    F::Eckschrank45, F::EckschrankBegehbar, F::Jeden, F::Jeden, F::Jeden, F::Tueren3,    // 28..33
    F::Tueren1, F::Tueren1, F::EckschrankBegehbar, F::Jeden, F::Jeden, F::Jeden,         // 34..39 side
    F::Tueren1, F::Tueren1, F::Tueren2, F::EckschrankBegehbar, F::Jeden, F::Tueren4,     // 40..45 back
    F::Jeden, F::Jeden,                                                                  // 46, 47
}};
// clang-format on

namespace {

// Doors by door-count code 0..24, as the code's text says.
constexpr std::array<std::int32_t, 25> kTuerenZahl = {0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                                      2, 2, 4, 4, 4, 4, 3, 4, 5, 6, 7, 8};

// Linear membership test for the short type lists below; an empty list matches nothing.
bool IstTyp(std::uint8_t typ, std::initializer_list<std::uint8_t> typen) {
    for (const std::uint8_t t : typen)
        if (t == typ) return true;
    return false;
}

}  // namespace

std::int32_t Tesk3TuerenAnzahlZahl(std::uint8_t code) {
    // The code is unsigned, so one upper bound protects the index. Codes 1 to 3 give one door, 4
    // to 14 two, 15 to 18 four, 19 three, and 20 to 24 four to eight; 25 and above give 0.
    return code < kTuerenZahl.size() ? kTuerenZahl[code] : 0;
}

bool Tesk3SonderPasst(const TTesk3DataEntry& row, int bit) {
    // The bit is checked before it indexes the table, so a wrong number raises an error instead of
    // counting as "does not fit".
    if (bit < 0 || bit >= kTesk3SonderCount) throw ERangeError();
    const std::uint8_t typ = row.Artikelname();
    // A count of 0, from code 0 or an unknown code, equals none of the door numbers tested below.
    // Such a row can then fit only by its type or through an option for any article.
    const std::int32_t tueren = Tesk3TuerenAnzahlZahl(row.TuerenAnzahl());
    switch (Tesk3SonderFuerTabelle[static_cast<std::size_t>(bit)]) {
        case F::Jeden:
            return true;
        case F::Tueren1OderSchraeg:
            // Either condition is enough: for bit 4 a row of type 37 fits whatever its door count,
            // while a row of type 10 fits only with one door, for example by door-count code 2.
            return tueren == 1 || IstTyp(typ, {4, 37, 43, 44});
        case F::Tueren1:
            return tueren == 1;
        case F::Tueren2:
            return tueren == 2;
        case F::Tueren3:
            return tueren == 3;
        case F::Tueren4:
            return tueren == 4;
        case F::Eckschrank45:
            return IstTyp(typ, {2, 40});
        case F::EckschrankBegehbar:
            return IstTyp(typ, {3, 45, 46});
        case F::Eckschrank:
            // This is the union of the two corner lists above plus types 38 and 39. A new corner
            // type has to be entered here as well as in its own list.
            return IstTyp(typ, {2, 3, 38, 39, 40, 45, 46});
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enumeration, which then counts as fitting.
    return true;
}

// Bit 0 is a valid answer, so the result is optional and must be tested for presence, not compared
// with 0.
std::optional<int> Tesk3SonderUnpassend(const TTesk3DataEntry& row) {
    // Options the row does not allow are passed over, so a row that allows nothing has no
    // contradiction. The scan runs upwards and stops at the lowest offending bit.
    for (int bit = 0; bit < kTesk3SonderCount; ++bit)
        if (row.SonderErlaubt(bit) && !Tesk3SonderPasst(row, bit)) return bit;
    return std::nullopt;
}

// The reference points into the constant table and stays valid for the whole run. Row 39 is
// returned like the others although its texts are empty.
const TTesk3SonderEntry& Tesk3Sonder(int k) {
    if (k < 0 || k >= kTesk3SonderCount) throw ERangeError();
    return Tesk3SonderTabelle[static_cast<std::size_t>(k)];
}

}  // namespace kv
