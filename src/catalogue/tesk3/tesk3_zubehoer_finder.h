// The search that finds a Tesk3 accessory again after one of its properties has changed.
#pragma once

#include <cstdint>
#include <memory>

#include "catalogue/catalogue_rows.h"

namespace kv {

class CTesk3dataZubehoer2 {
public:
    // The row number of the last row of the loaded Tesk3 accessory table that equals aZubehoer in
    // the name, kind, colour, description and attribute bytes (+108, +109, +93, +110..+114) and in the
    // size words (+90, +96, +98, +100); 0 when none does. A change puts the new value into a copy of
    // the accessory's row and asks for the row that matches it.
    std::int32_t FindEntryIndexforChange(const TTesk3Zubehoer& aZubehoer) const;
};

// The one finder, created by the module's initialisation and freed by its end.
extern std::unique_ptr<CTesk3dataZubehoer2> Tesk3dataZubehoer2;

void Tesk3ZubehoerFinderModuleInit();
void Tesk3ZubehoerFinderModuleDone();

}  // namespace kv
