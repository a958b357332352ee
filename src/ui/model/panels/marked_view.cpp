// A view of one marked article row, as the gallery rules read it.
#include "ui/model/panels/marked_view.h"

#include "catalogue/catalogue_tables.h"

namespace kv {

TMarkedView MarkedViewOfRow(std::int32_t generalRow) {
    TMarkedView view;
    view.count = 1;
    view.present = true;
    view.row = DataElementArray[generalRow];
    view.series = view.row.Modellreihe();
    return view;
}

}  // namespace kv
