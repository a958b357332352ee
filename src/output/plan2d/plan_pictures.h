// The JPEG pictures of the floor plan and the cornice plan, as the 2D window and the text plan window
// export them.
#pragma once

#include <cstdint>
#include <string>

#include "output/plan2d/form2dp.h"
#include "output/plan2d/grundriss.h"

namespace kv {

inline constexpr int kPlanBildQualitaet = 80;
// The default font of a new picture is taken as this many pixels high (8 points at 96 dots an inch).
inline constexpr double kBildSchriftHoehe = 11.0;

// The floor plan picture: 1024 x 768 at 0.07 pixels a millimetre, the plan's inner corner near pixel
// (150, 50), with the customer block, text Round(11 / 1.1) pixels high.
inline constexpr std::int32_t kGrundrissBildBreite = 1024;
inline constexpr std::int32_t kGrundrissBildHoehe = 768;
inline constexpr float kGrundrissBildMassstab = 0.07f;
inline constexpr double kGrundrissBildSchrift = 1.1;
// The cornice plan pictures: 1024 x 800 at 0.09, seven pieces each, with customer block and title, text
// Round(11 / 0.8) pixels high.
inline constexpr std::int32_t kKranzBildBreite = 1024;
inline constexpr std::int32_t kKranzBildHoehe = 800;
inline constexpr float kKranzBildMassstab = 0.09f;
inline constexpr double kKranzBildSchrift = 0.8;

// The view of a picture of the size and scale: the plan point (0, 0) near pixel (150, 50).
TPlanAnsicht PlanBildAnsicht(std::int32_t width, std::int32_t height, float scale);

// Writes the floor plan of the current plan slot as a JPEG of quality 80 under the name as given. A
// picture that cannot be made or written raises EInOutError and leaves no file behind.
void ExportGrundriss(const std::string& file);

// Writes the cornice plan: nothing without pieces; up to seven pieces under the name; more as name(1),
// name(2), ... before the name's extension, seven pieces each. Answers the number of pictures written.
// A picture that cannot be written raises EInOutError; those written before stay.
std::int32_t ExportKranz(const std::string& file);

// The name of cornice picture k: the extension (from the last "." of the file name part) stays last.
std::string KranzBildName(const std::string& file, std::int32_t k);

}  // namespace kv
