// The operations on element references.
#include "elements/core/element_ref_ops.h"

#include "base/checked.h"
#include "base/runtime_error.h"
#include "base/tfile.h"

namespace kv {

namespace {

// Written as one byte ahead of the five numbers; ElementLoad refuses any other value.
constexpr std::uint8_t kElementVersion = 1;

// The byte of a level: 0 the position in the chain, 1 the sub-element, 2 the sub-sub-element.
template <typename Ref>
auto& LevelByte(Ref& element, int level) {
    // The result is a reference, const or not as `Ref` is, so the adjusting functions can renumber
    // the byte in place.
    return level == 0 ? element.Pos : level == 1 ? element.Sub : element.SubSub;
}

// The level of a reference: 0 a chain element, 1 a sub-element, 2 a sub-sub-element.
int Level(const TElement& element) {
    // Sub is tested first, so a reference with Sub 0 counts as a chain element whatever its SubSub
    // holds.
    return element.Sub == 0 ? 0 : element.SubSub == 0 ? 1 : 2;
}

// Whether `element` lies in the same chain as `changed` and under the same parents at the changed level,
// so that its byte at that level is the one to renumber.
bool SharesParents(const TElement& element, const TElement& changed, int level) {
    if (ElementIsEmpty(element) || ElementIsEmpty(changed)) return false;
    if (element.Koje != changed.Koje || element.Kette != changed.Kette) return false;
    // Only the levels above the changed one are compared. At level 0 the same chain is enough; at
    // level 2 both Pos and Sub must agree.
    for (int above = 0; above < level; ++above)
        if (LevelByte(element, above) != LevelByte(changed, above)) return false;
    return true;
}

std::uint8_t ByteOf(std::int32_t value) {
    return CheckedNarrow<std::uint8_t>(value);
}

}  // namespace

void ElementSet(TElement& element, std::int32_t koje, std::int32_t kette, std::int32_t pos, std::int32_t sub,
                std::int32_t subSub) {
    // All five numbers are converted before the assignment, so a conversion that throws leaves
    // `element` as it was.
    element = TElement{ByteOf(koje), ByteOf(kette), ByteOf(pos), ByteOf(sub), ByteOf(subSub)};
}

bool ElementEqual(const TElement& a, const TElement& b) {
    return a == b;
}

bool ElementIsEmpty(const TElement& element) {
    return element.Koje == 0 || element.Kette == 0 || element.Pos == 0;
}

TElement ElementTopLevel(const TElement& element) {
    return TElement{element.Koje, element.Kette, element.Pos, 0, 0};
}

TElement ElementHolder(const TElement& element, std::int32_t& place) {
    TElement holder = element;
    // The deepest used level is taken off: 1/2/3/4/5 gives the holder 1/2/3/4/0 and place 5. A
    // chain element comes back unchanged with place 0.
    if (element.SubSub != 0) {
        place = element.SubSub;
        holder.SubSub = 0;
    } else {
        place = element.Sub;
        holder.Sub = 0;
    }
    return holder;
}

std::strong_ordering ElementCompare(const TElement& a, const TElement& b) {
    // The first differing field decides, from Koje down to SubSub. An element sorts before its own
    // sub-elements, because its Sub is 0.
    for (auto field : {&TElement::Koje, &TElement::Kette, &TElement::Pos, &TElement::Sub, &TElement::SubSub})
        if (a.*field != b.*field) return a.*field <=> b.*field;
    return std::strong_ordering::equal;
}

bool ElementLoad(TElement& element, TFile& file) {
    if (file.GetVersionsNummer() != kElementVersion) return false;
    // Reading into a local keeps `element` unchanged when the record ends early.
    TElement read;
    if (!file.GetByte(read.Koje) || !file.GetByte(read.Kette) || !file.GetByte(read.Pos) ||
        !file.GetByte(read.Sub) || !file.GetByte(read.SubSub))
        return false;
    element = read;
    return true;
}

bool ElementSave(const TElement& element, TFile& file) {
    return file.PutByte(kElementVersion) && file.PutByte(element.Koje) && file.PutByte(element.Kette) &&
           file.PutByte(element.Pos) && file.PutByte(element.Sub) && file.PutByte(element.SubSub);
}

void ElementAdjustAfterInsert(TElement& element, const TElement& inserted) {
    const int level = Level(inserted);
    if (!SharesParents(element, inserted, level)) return;
    std::uint8_t& place = LevelByte(element, level);
    // The element at the insert place moves up too: after an insert at Pos 3, 2 stays and 3
    // becomes 4. References to its sub-elements follow, as they share that Pos.
    if (place < LevelByte(inserted, level)) return;
    // Another step would wrap 255 to 0, which marks an empty reference or an unused level.
    if (place == 255) throw EIntOverflow();
    ++place;
}

void ElementAdjustAfterDelete(TElement& element, const TElement& removed) {
    const int level = Level(removed);
    if (!SharesParents(element, removed, level)) return;
    std::uint8_t& place = LevelByte(element, level);
    // References below the removed element match here as well: removing 1/2/3/0/0 also clears
    // 1/2/3/4/0, while 1/2/4/0/0 becomes 1/2/3/0/0.
    if (place == LevelByte(removed, level))
        ElementClear(element);
    else if (place > LevelByte(removed, level))
        --place;
}

void ElementAdjustAfterMove(TElement& element, const TElement& moved, std::int32_t nach) {
    // Level 0 compares the chain alone, so Sub and SubSub are kept and sub-elements travel with
    // their element.
    if (!SharesParents(element, moved, 0)) return;
    // `nach` is the position after the move. From 2 to 5, 2 becomes 5 and 3 to 5 each drop by one;
    // from 5 to 2, 5 becomes 2 and 2 to 4 each rise by one.
    const std::int32_t p = element.Pos, von = moved.Pos;
    if (p == von)
        element.Pos = ByteOf(nach);
    else if (von < nach && p > von && p <= nach)
        --element.Pos;
    else if (von > nach && p >= nach && p < von)
        ++element.Pos;
}

TMorvelElement* GetElementObject(const TElement& element) {
    using SubArray = decltype(TMorvelElement::SubElements);
    // Both sub numbers are checked before the lookup, so one out of range raises even where the
    // parent is missing. Zero passes because it means the level is unused.
    if (element.Sub != 0 && !SubArray::InRange(element.Sub)) throw ERangeError();
    if (element.SubSub != 0 && !SubArray::InRange(element.SubSub)) throw ERangeError();
    TMorvelElement* object = Kojen.Koje[element.Koje].Ketten[element.Kette].Elements[element.Pos].get();
    // A missing parent carries null down through both steps.
    if (element.Sub != 0) object = object ? object->SubElements[element.Sub].get() : nullptr;
    if (element.SubSub != 0) object = object ? object->SubElements[element.SubSub].get() : nullptr;
    return object;
}

TMorvelElement* GetElementObjectOrNull(const TElement& element) {
    if (ElementIsEmpty(element)) return nullptr;
    // Only the range error becomes null; other exceptions still reach the caller.
    try {
        return GetElementObject(element);
    } catch (const ERangeError&) {
        return nullptr;
    }
}

}  // namespace kv
