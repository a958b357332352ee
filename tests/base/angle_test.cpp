// Angles brought into range by whole turns: ordinary angles as the plain loops bring them, and angles far
// out, which the plain loops never finish, in range too.
#include "base/angle.h"

#include <gtest/gtest.h>

#include <limits>

namespace kv {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Fall {
    float winkel;
    float erwartet;
};

TEST(Angle, AHeadingLandsIn0To360AndAnAngleFoldsInto0To180) {
    // 5e9 is 13888888 turns and 320 degrees, or 27777777 half turns and 140.
    const Fall kurs[] = {{0.0f, 0.0f},      {90.0f, 90.0f},    {360.0f, 360.0f},  {360.5f, 0.5f},
                         {720.0f, 360.0f},  {-0.5f, 359.5f},   {-360.0f, 0.0f},   {450.0f, 90.0f},
                         {-450.0f, 270.0f}, {3599.5f, 359.5f}, {3960.0f, 360.0f}, {5e9f, 320.0f},
                         {-5e9f, 40.0f},    {kInf, 0.0f},      {-kInf, 0.0f},     {kNaN, 0.0f}};
    for (const Fall& f : kurs) EXPECT_EQ(WrapAngle360(f.winkel), f.erwartet) << f.winkel;
    const Fall gefaltet[] = {{0.0f, 0.0f},    {14.9f, 14.9f},  {180.0f, 0.0f},  {190.0f, 10.0f},
                             {-90.0f, 90.0f}, {-0.5f, 179.5f}, {3600.0f, 0.0f}, {5e9f, 140.0f},
                             {-5e9f, 40.0f},  {kNaN, 0.0f}};
    for (const Fall& f : gefaltet) EXPECT_EQ(FoldAngle180(f.winkel), f.erwartet) << f.winkel;

    for (const float fern : {1e30f, -1e30f, std::numeric_limits<float>::max(), -4.3e9f}) {
        const float k = WrapAngle360(fern);
        EXPECT_TRUE(k >= 0.0f && k <= 360.0f) << fern << " gave " << k;
        const float g = FoldAngle180(fern);
        EXPECT_TRUE(g >= 0.0f && g < 180.0f) << fern << " gave " << g;
    }
}

}  // namespace
}  // namespace kv
