// The choice-list model of the series panels: items of code and caption, the selected index, and the
// list pattern every filter list follows (walk a code range, keep what exists, pick the preferred code).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "base/checked.h"

namespace kv {

// The code of "nothing chosen": an empty list, or a choice that no longer resolves to an article.
// It lies outside every code range, so a key record holding it matches no row.
inline constexpr std::int32_t kNoCode = -1;

struct ChoiceItem {
    std::int32_t code = kNoCode;  // the catalogue code (or number) the item stands for
    std::string caption;
};

class ChoiceList {
public:
    void Clear();
    void Add(std::int32_t code, std::string caption);

    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<ChoiceItem>& Items() const { return items_; }
    const ChoiceItem& Item(int index) const;  // a range error outside 0..Count() - 1

    // The selected item; 0 after Clear, also for an empty list.
    int SelectedIndex() const { return selected_; }
    // Selects an item of the list (a range error otherwise; 0 is allowed for an empty list).
    void Select(int index);
    // The code of the selected item; kNoCode for an empty list.
    std::int32_t SelectedCode() const;

    // The index of the first item with the code, -1 when it is not listed.
    int IndexOf(std::int32_t code) const;
    bool Lists(std::int32_t code) const { return IndexOf(code) >= 0; }
    // Selects the first of the codes that is listed (kNoCode never is); else item 0. The list
    // pattern's choice: remembered code, then default code, then the first item.
    void SelectPreferred(std::initializer_list<std::int32_t> codes);

private:
    std::vector<ChoiceItem> items_;
    int selected_ = 0;
};

// Empties the list, then adds every code of lo..hi (ascending) for which exists(code) holds, captioned
// by caption(code).
void FillChoiceList(ChoiceList& list, std::int32_t lo, std::int32_t hi,
                    const std::function<bool(std::int32_t)>& exists,
                    const std::function<std::string(std::int32_t)>& caption);

// Turns the item index of a list back into its code: next(index) is the list's next-value query and
// exists(code) the existence query of the same prefix plus the code. A negative index, or one beyond
// the values that exist (the next-value query then answers the top of its range), gives kNoCode: an
// empty list resolves to no code, never to a value of another prefix.
std::int32_t ResolveItem(int index, const std::function<std::int32_t(std::int32_t)>& next,
                         const std::function<bool(std::int32_t)>& exists);

// Stores a resolved code into a picker-state field; kNoCode becomes the field's no-code value (all
// bits of an unsigned field, -1 of a signed one), which matches no catalogue row.
template <typename Field>
void StoreCode(Field& field, std::int32_t code) {
    if (code == kNoCode) {
        field = static_cast<Field>(-1);
        return;
    }
    field = CheckedNarrow<Field>(code);
}
// A picker-state field read back as a code: the no-code value of an unsigned field is kNoCode.
template <typename Field>
std::int32_t CodeOf(Field field) {
    if constexpr (std::is_unsigned_v<Field>) {
        if (field == static_cast<Field>(-1)) return kNoCode;
    }
    return static_cast<std::int32_t>(field);
}

// A number as the lists of sizes show it.
std::string NumberCaption(std::int32_t code);

}  // namespace kv
