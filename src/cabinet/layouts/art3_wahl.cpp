// The choice of the sliding-door wardrobes' layout (compartment kind 3): by the exact nominal width, then
// by series and model.
#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

// The series and types of 270 to 279 that have a layout beside series 64 and 77.
constexpr WerteSet kSerien270{29, 30, 63, 68, 69};
// Rows of 315 and 316 use this set only for type 123. Other types of the same seven series split
// between the two rows after it: 38, 39 and 69 take kW315CZurueck, 29, 30, 56 and 68 take kW315C.
// Series 63 is not in it and ends at kW315D.
constexpr WerteSet kSerien315{29, 30, 38, 39, 56, 68, 69};
constexpr WerteSet kSerien360{38, 39, 56, 68, 69, 77};
// Shares no type with the rows for kW270B and kW270C, so only the order of kW270E before kW270D
// matters.
constexpr WerteSet kTypen270D{28, 68, 96, 97, 98, 99, 100, 101, 102, 103, 104};

// The first matching row wins and an unset field matches everything, so narrow rows stand before
// wide ones: series 29 at 225 takes kH225 with model 303, otherwise kB225. A nullptr row ends the
// search without a layout. Without it, series 12 at 270 would run on to kSechsT, whose sixth
// compartment would be 2700 - 3182 = -482 wide.
constexpr LayoutWahl kWahl[] = {
    {.serien = {38, 39, 64}, .breiteN = {136, 137}, .layout = &kA136},
    {.breiteN = {136, 137}, .layout = &kH136},
    {.breiteN = {181, 190, 200, 201, 210}, .layout = &kH181},
    {.serien = {29, 63}, .breiteN = {225, 226}, .modell = {303}, .layout = &kH225},
    {.serien = {29, 63}, .breiteN = {225, 226}, .layout = &kB225},
    {.serien = {38, 39, 56, 69}, .breiteN = {225, 226}, .layout = &kA225},
    {.breiteN = {225, 226}, .layout = nullptr},
    {.breiteN = {234}, .layout = &kB234},
    {.breiteN = {250}, .layout = &kW250},
    {.serien = {64, 77}, .breiteN = {270, 271, 279}, .layout = &kW270A},
    {.serien = kSerien270, .breiteN = {270, 271, 279}, .typ = {105, 119, 120, 121, 122}, .layout = &kW270B},
    {.serien = kSerien270, .breiteN = {270, 271, 279}, .typ = {123}, .layout = &kW270C},
    {.serien = {69}, .option80 = {12}, .breiteN = {270, 271, 279}, .typ = kTypen270D, .layout = &kW270E},
    {.serien = kSerien270, .breiteN = {270, 271, 279}, .typ = kTypen270D, .layout = &kW270D},
    {.breiteN = {270, 271, 279}, .layout = nullptr},
    {.serien = {12, 21, 24, 25, 26, 27, 28, 29, 30, 63}, .breiteN = {300, 309}, .layout = &kW300A},
    {.breiteN = {300, 309}, .layout = &kW300B},
    {.serien = {7, 64, 77}, .breiteN = {315, 316}, .layout = &kW315A},
    {.serien = kSerien315, .breiteN = {315, 316}, .typ = {123}, .layout = &kW315B},
    {.serien = {38, 39, 69}, .breiteN = {315, 316}, .layout = &kW315CZurueck},
    {.serien = {29, 30, 56, 68}, .breiteN = {315, 316}, .layout = &kW315C},
    {.breiteN = {315, 316}, .layout = &kW315D},
    {.breiteN = {335, 344}, .layout = &kW335},
    {.breiteN = {349, 350}, .layout = &kW349},
    {.serien = kSerien360, .breiteN = {360, 361}, .typ = {123}, .layout = &kW360E},
    {.serien = kSerien360, .breiteN = {360, 361}, .typ = {105, 119, 120, 121, 122}, .layout = &kW360F},
    {.serien = kSerien360, .breiteN = {360, 361}, .layout = &kW360G},
    {.breiteN = {360, 361}, .layout = nullptr},
    {.serien = {38, 39, 69, 77}, .breiteN = {399, 400}, .layout = &kSechsS},
    {.breiteN = {399, 400}, .layout = nullptr},
    // Every other width: the default layout of six compartments.
    {.layout = &kSechsT},
};

}  // namespace

// The span only points at kWahl, which lives as long as the program, and takes its length from the
// array, so added rows need no change here.
const std::span<const LayoutWahl> kArt3Wahl = kWahl;

}  // namespace kv
