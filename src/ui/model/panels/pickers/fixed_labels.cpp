// The fixed labels of the code lists that have no text table.
#include "ui/model/panels/pickers/fixed_labels.h"

namespace kv {

std::string FixedLabel(FixedLabelList list, std::int32_t code) {
    for (const FixedLabelTable& table : kFixedLabels)
        if (table.list == list)
            return code >= 0 && code < table.count ? std::string(table.labels[static_cast<std::size_t>(code)])
                                                   : std::string();
    return {};
}

}  // namespace kv
