// The fixed blocks of the catalogue file: placeholders, picker matrix and availability matrix.
#include "catalogue/catalogue_rows.h"

namespace kv {
namespace {

// Row-major, with c running fastest: picker cell (1, 2, 3) is (1 * 12 + 2) * 71 + 3 = 997. Each
// index is checked on its own, because code 71 of group 0 would otherwise land on code 0 of group
// 1.
std::size_t Cell(int a, int aCount, int b, int bCount, int c, int cCount) {
    if (a < 0 || a >= aCount || b < 0 || b >= bCount || c < 0 || c >= cCount) throw ERangeError();
    return (static_cast<std::size_t>(a) * bCount + b) * cCount + c;
}

}  // namespace

// Four bytes per series, so series 78 reads bytes 312..315, the last of the row.
std::int32_t TSerienStartartikel::Startartikel(int series) const {
    if (series < 0 || series >= kSeriesCount) throw ERangeError();
    return le::Get<std::int32_t>(bytes, 4 * static_cast<std::size_t>(series));
}

void TSerienStartartikel::SetStartartikel(int series, std::int32_t row) {
    if (series < 0 || series >= kSeriesCount) throw ERangeError();
    le::Put<std::int32_t>(bytes, 4 * static_cast<std::size_t>(series), row);
}

void TPickerMatrix::SetListed(int series, int group, int code, bool on) {
    bytes[Cell(series, kSeriesCount, group, 12, code, 71)] = on ? 1 : 0;
}

bool TPickerMatrix::Listed(int series, int group, int code) const {
    return bytes[Cell(series, kSeriesCount, group, 12, code, 71)] != 0;
}

// The row count fills bytes 0..3, so series 0, group 1, code 0 is byte 4 + 142 = 146.
bool TVerfuegbarkeitsMatrix::Available(int series, int group, int code) const {
    return bytes[4 + Cell(series, kSeriesCount, group, 15, code, 142)] != 0;
}

void TVerfuegbarkeitsMatrix::SetAvailable(int series, int group, int code, bool on) {
    bytes[4 + Cell(series, kSeriesCount, group, 15, code, 142)] = on ? 1 : 0;
}

}  // namespace kv
