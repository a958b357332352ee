// The choice-list model of the series panels and the list pattern.
#include "ui/model/panels/pickers/choice_list.h"

#include <utility>

#include "base/runtime_error.h"

namespace kv {

// Holds code and caption pairs in insertion order with one selected index, which rests at 0 even
// while the list is empty, and fills such a list from a code range through the caller's callbacks.
void ChoiceList::Clear() {
    items_.clear();
    selected_ = 0;
}

void ChoiceList::Add(std::int32_t code, std::string caption) {
    items_.push_back(ChoiceItem{code, std::move(caption)});
}

const ChoiceItem& ChoiceList::Item(int index) const {
    if (index < 0 || index >= Count()) throw ERangeError();
    return items_[static_cast<std::size_t>(index)];
}

void ChoiceList::Select(int index) {
    // Index 0 passes on an empty list, matching the state Clear leaves; a rejected index leaves
    // the selection unchanged.
    if (index < 0 || (index >= Count() && index != 0)) throw ERangeError();
    selected_ = index;
}

std::int32_t ChoiceList::SelectedCode() const {
    // The empty test comes first because Item(0) throws on an empty list.
    return Count() == 0 ? kNoCode : Item(selected_).code;
}

int ChoiceList::IndexOf(std::int32_t code) const {
    if (code == kNoCode) return -1;
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)].code == code) return i;
    return -1;
}

// The order of codes is the preference: the first one found wins, and without a match the
// selection falls back to 0.
void ChoiceList::SelectPreferred(std::initializer_list<std::int32_t> codes) {
    for (const std::int32_t code : codes) {
        const int index = IndexOf(code);
        if (index >= 0) {
            selected_ = index;
            return;
        }
    }
    selected_ = 0;
}

void FillChoiceList(ChoiceList& list, std::int32_t lo, std::int32_t hi,
                    const std::function<bool(std::int32_t)>& exists,
                    const std::function<std::string(std::int32_t)>& caption) {
    list.Clear();
    for (std::int32_t code = lo; code <= hi; ++code)
        if (exists(code)) list.Add(code, caption(code));
}

// With existing values 3, 5, 8 and a query repeating 8, index 2 gives 8 (5 before it), while index
// 3 gives kNoCode, since next(2) is already 8.
std::int32_t ResolveItem(int index, const std::function<std::int32_t(std::int32_t)>& next,
                         const std::function<bool(std::int32_t)>& exists) {
    if (index < 0) return kNoCode;
    const std::int32_t code = next(index);
    if (!exists(code)) return kNoCode;
    // Past the last value the query repeats the top of its range, which may itself exist: the value
    // before must then be smaller.
    if (index > 0 && next(index - 1) >= code) return kNoCode;
    return code;
}

std::string NumberCaption(std::int32_t code) {
    return std::to_string(code);
}

}  // namespace kv
