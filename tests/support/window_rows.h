// The series panel and the special-size rows as the main window keeps them: told of every change of the
// marked list for as long as the scope lives.
#pragma once

#include "elements/core/elements_hooks.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/view/special_sizes.h"

namespace kv::test {

class FensterZeilen {
public:
    FensterZeilen() {
        // The Tesk3 panel follows the marked list (depth and cornice) and rebuilds the slot's meshes.
        ElementsHooks().UpdateList = [this] { panels.UpdateList(); };
        ElementsHooks().UpdateSpins = [this] { rows.UpdateSpins(); };
    }
    ~FensterZeilen() {
        ElementsHooks().UpdateSpins = [] {};
        ElementsHooks().UpdateList = [] {};
    }
    FensterZeilen(const FensterZeilen&) = delete;
    FensterZeilen& operator=(const FensterZeilen&) = delete;

    TSeriesPanels panels;
    TSonderMasse rows;
};

}  // namespace kv::test
