// The wardrobe and cabinet body of the general catalogue: carcass, plinth, cornice, the interior of its
// layout, doors or sliding fronts, the frame of the framed model and the lighting.
#pragma once

#include "cabinet/piece_record.h"
#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubElement;

// Builds the body of the row into mesh (empty on entry; the dispatcher has cleared it) from the row's
// own copy, with the accessory set only queried; box becomes the box of the carcass with plinth and
// cornice, before any interior, door or frame. The doors follow the build context (doorsShown,
// doorOpening). A record, when given, receives every piece, every item left out and the compartments.
// An adjusted size out of 16 bits raises ERangeError.
void BuildSchrankElement(TMeshData2& mesh, const TDataElementArrayEntry& row, CZubElement& zub,
                         TBoundingbox& box, PieceRecord* record = nullptr);

// Installs BuildSchrankElement in the element mesh builders' hook table (start-up, tools, tests).
void RegisterCabinetBodyBuilder();

}  // namespace kv
