// Followed references on placed pieces, each kept with the object it named when it was taken, so a test
// tells by the object itself whether the chain code's renumbering kept it on its piece.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "support/plan_fixture.h"

namespace kv::test {

struct FollowedPiece {
    TVerfolgtesElement ref;
    const TMorvelElement* object = nullptr;  // what it named when taken; compared, never read
};

// A followed reference on every element of the chain, in chain order.
inline std::vector<FollowedPiece> FollowChain(const TKette& kette) {
    std::vector<FollowedPiece> pieces;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TElement at;
        ElementSet(at, kette.KojeNr, kette.KettenNr, i, 0, 0);
        pieces.push_back({TVerfolgtesElement(at), GetElementObjectOrNull(at)});
    }
    return pieces;
}

// Success when the reference `now` is empty if its piece `gone`, else names `object`, the piece it was
// taken on.
inline ::testing::AssertionResult Follows(const TElement& now, const TMorvelElement* object, bool gone) {
    if (gone) {
        if (ElementIsEmpty(now)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "its piece went, yet it names " << ::testing::PrintToString(now);
    }
    if (object && !ElementIsEmpty(now) && GetElementObjectOrNull(now) == object)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "it names " << ::testing::PrintToString(now) << ", which is not the piece it was taken on";
}
inline ::testing::AssertionResult Follows(const FollowedPiece& piece, bool gone) {
    return Follows(piece.ref.Ref(), piece.object, gone);
}

}  // namespace kv::test
