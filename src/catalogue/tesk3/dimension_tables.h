// Dimension and attribute tables of the Tesk3 family: exact millimetre measures by nominal code,
// derived attributes of a Tesk3 row, and the limits of the shortening operations.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"

namespace kv {

// Depth table (index 0..9, cm); index 0 holds -1 and never matches.
std::int32_t Tesk3Tiefe(int index);

// Measures in mm by nominal code (see the tables in dimension_tables.cpp).
std::int32_t GetHeightDimension(std::int32_t heightCode, std::int32_t measure);  // measure 0..12
std::int32_t GetWidthDimension(std::int32_t widthCode, std::int32_t partType);   // part type 14..20
std::int32_t GetDepthDimension(std::int32_t depthCode, std::int32_t partType);   // part type 21..37
// Whether the depth measures hold the depth code (else GetDepthDimension gives ten times the code).
bool DepthDimensionKnown(std::int32_t depthCode);

// TiefeOverride when not 0, else TiefeN (cm).
std::int32_t GetOverriddenSize(const TTesk3DataEntry& row);
// Index 1..9 of the depth table for a depth in cm, 0 when none.
std::int32_t Tesk3TiefeCode(const TTesk3DataEntry& row, std::int32_t depthCm);
// Number of door panels with a glass layer or a mirror.
std::int32_t Tesk3TuerenZahl(const TTesk3DataEntry& row);
// Swing-door articles: TuerenArt 1, or Beschreibung 3 or 17.
bool Tesk3HasDrehtueren(const TTesk3DataEntry& row);

// The shortening the user asked for, limited to what the article allows (never below 0).
std::int32_t LimitSockelkuerzung(std::int32_t mm);
std::int32_t LimitBreitenkuerzung(const TTesk3DataEntry& row, std::int32_t mm, int option);
std::int32_t LimitTiefenkuerzung(const TTesk3DataEntry& row, std::int32_t mm, int option);
std::int32_t LimitHoehenkuerzung(const TTesk3DataEntry& row, std::int32_t mm, int option);
// The option number k of the three limits above must lie in 0..47 (else ERangeError); its minimum
// is the smallest size a shortening by that option leaves.

// The module owns the Tesk3 article table: empty at start, filled by the catalogue load, freed at the end.
void DimensionTablesModuleInit();
void DimensionTablesModuleDone();

}  // namespace kv
