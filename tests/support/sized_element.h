// A test element of special sizes: its height, depth and width can be shortened within limits and its
// plinth cut within a range, as a cabinet's are; each request is corrected into its range and kept in the
// field the main window watches. Which rows it allows, and its own sizes, are fields a test sets.
// Header-only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/test_element.h"

namespace kv::test {

class SizedElement : public TestElement {
public:
    // A range a request is corrected into, mm.
    struct Bereich {
        std::int32_t min = 0, max = 0;
        std::int32_t Korrigiert(std::int32_t v) const { return std::clamp(v, min, max); }
    };

    SizedElement() {
        hoehe = 2400;
        tiefe1 = 600;
        breite = 1000;
    }

    bool CanHoehenkuerzung() override { return canHoehe; }
    bool CanTiefenkuerzung() override { return canTiefe; }
    bool CanBreitenkuerzung() override { return canBreite; }
    bool CanSockelkuerzung() override { return canSockel; }
    bool CanZPosChange() override { return canAbstand; }

    std::int32_t Hoehe() override { return hoehe - HK_HK; }
    std::int32_t Tiefe1() override { return tiefe1 - tiefenkuerzung; }
    std::int32_t Tiefe2() override { return tiefe2 > 0 ? tiefe2 : Tiefe1(); }
    std::int32_t Breite() override { return breite - breitenkuerzung; }
    std::int32_t hoehenkuerzung() override { return HK_HK; }

    std::int32_t HoehekuerzenAuf(std::int32_t value, TKettenFehlerSet&) override {
        const std::int32_t a = hoeheBereich.Korrigiert(value);
        HK_HK = hoehe - a;
        return a;
    }
    std::int32_t TiefekuerzenAuf(std::int32_t value, std::string&) override {
        const std::int32_t a = tiefeBereich.Korrigiert(value);
        tiefenkuerzung = tiefe1 - a;
        return a;
    }
    std::int32_t BreitekuerzenAuf(std::int32_t value, std::string&) override {
        const std::int32_t a = breiteBereich.Korrigiert(value);
        breitenkuerzung = breite - a;
        return a;
    }
    std::int32_t Sockelkuerzen(std::int32_t value, std::string&) override {
        sockelkuerzung = sockelBereich.Korrigiert(value);
        return sockelkuerzung;
    }

    bool canHoehe = true, canTiefe = true, canBreite = true, canSockel = true, canAbstand = true;
    Bereich hoeheBereich{1800, 2400}, tiefeBereich{400, 600}, breiteBereich{500, 1000}, sockelBereich{0, 80};
    std::int32_t tiefe2 = 0;  // the depth on the right side; 0: the same as Tiefe1
};

}  // namespace kv::test
