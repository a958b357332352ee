// The sort orders of the catalogue tables that are stored sorted (Tesk3, general, Olvena, Tolva2 articles):
// one three-way comparison per order, shared by the searches and by the tools that write the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "catalogue/catalogue_rows.h"

namespace kv {

// Results of every catalogue comparison: the row's value is less than, equal to or greater than the key's.
inline constexpr int kCompareLess = 0;
inline constexpr int kCompareEqual = 1;
inline constexpr int kCompareGreater = 2;

// 0 when rowValue < keyValue, 1 when equal, 2 when greater.
int CompareKeyValue(std::int32_t rowValue, std::int32_t keyValue);
// Swaps 0 and 2, keeps 1 (for the fields sorted in descending order).
int InvertCompareResult(int result);

// One field of a sort order.
struct OrderField {
    std::uint16_t offset;  // byte offset in the row
    std::uint8_t width;    // 1 (Byte) or 2 (Word / Smallint)
    bool isSigned;         // Smallint: compared as a signed number; otherwise unsigned
    bool descending;       // compared with the inverted result
};

constexpr OrderField Byte(std::uint16_t offset) {
    return {offset, 1, false, false};
}
constexpr OrderField Word(std::uint16_t offset) {
    return {offset, 2, false, false};
}
constexpr OrderField Smallint(std::uint16_t offset) {
    return {offset, 2, true, false};
}
constexpr OrderField Descending(OrderField field) {
    field.descending = true;
    return field;
}

// The fields of the general table that the searches name by letter: series, element type,
// colours, front, height, plinth, depth, width, handle and sub-kind.
namespace general_field {
inline constexpr OrderField S = Byte(0), K = Byte(71), C = Byte(75), D = Byte(76), F = Word(78),
                            H = Smallint(100), O = Byte(85), T = Smallint(102), B = Smallint(98),
                            P = Byte(87), U = Byte(72);
}  // namespace general_field

// The value of a field in a row's bytes (widened to Integer).
std::int32_t OrderFieldValue(const std::uint8_t* row, const OrderField& field);
// Writes a value into a field of a row's bytes (little-endian).
void PutOrderField(std::uint8_t* row, const OrderField& field, std::int32_t value);
// Whether the value can be stored in the field without wrapping.
bool OrderFieldFits(const OrderField& field, std::int32_t value);
// Compares row with key over the fields in order, stopping at the first that differs.
// A field at skipOffset (when not -1) is left out.
int CompareFields(const std::uint8_t* row, const std::uint8_t* key, std::span<const OrderField> fields,
                  int skipOffset = -1);

// ---- General articles (block 2) ---------------------------------------------------------------------

// The fields that follow series (+0) and element type (+71) in the full order of a row of that
// series and type.
std::span<const OrderField> DataElementOrderFields(std::uint8_t series, std::uint8_t type);
// The full order of the general table: series, type, then the list of DataElementOrderFields.
int CompareDataElementFull(const TDataElementArrayEntry& row, const TDataElementArrayEntry& key);
// The same with the description code (+73) left out of every list.
int CompareDataElementNo73(const TDataElementArrayEntry& row, const TDataElementArrayEntry& key);

// ---- Tesk3 articles (block 0) -----------------------------------------------------------------------

inline constexpr int kTesk3KeyCount = 9;
// The nine sort keys in order: series +108, type +110, +92, +93, front +90, +117, +118, +113, +95.
std::span<const OrderField> Tesk3KeyFields();
// Compares the first keyCount (1..9) sort keys of row and key.
int Tesk3KeyCompare(const TTesk3DataEntry& row, const TTesk3DataEntry& key, int keyCount = kTesk3KeyCount);

// ---- Olvena and Tolva2 articles (blocks 4 and 5) ----------------------------------------------------

inline constexpr int kOlvenaKeyCount = 7;
inline constexpr int kTolva2KeyCount = 8;
// Olvena: type +109, +92, +93, front +90, plinth +116, depth code +118, handle +95.
std::span<const OrderField> OlvenaKeyFields();
// Tolva2: series +108, type +110, +92, +93, front +90, plinth +122, depth code +114, handle +95.
std::span<const OrderField> Tolva2KeyFields();
// Compares the first keyCount keys (a prefix of the order, for the pickers' searches).
int OlvenaKeyCompare(const TOlvenaDataEntry& row, const TOlvenaDataEntry& key,
                     int keyCount = kOlvenaKeyCount);
int Tolva2KeyCompare(const TTolva2DataEntry& row, const TTolva2DataEntry& key,
                     int keyCount = kTolva2KeyCount);

// ---- Checks ------------------------------------------------------------------------------------------

// The 1-based number of the first row that sorts before the row above it under compare (a
// three-way comparison of (row, key) as above); 0 when the rows are in order.
template <typename Row, typename Compare>
std::int32_t FirstUnsortedRow(std::span<const Row> rows, Compare compare) {
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (compare(rows[i], rows[i - 1]) == kCompareLess) return static_cast<std::int32_t>(i + 1);
    return 0;
}

}  // namespace kv
