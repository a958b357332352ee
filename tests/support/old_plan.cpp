// Old plan files built byte by byte.
#include "support/old_plan.h"

#include <gtest/gtest.h>

#include "base/tfile.h"
#include "elements/core/element_record.h"
#include "planning/file/plan_blocks.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "storage/database.h"
#include "storage/room_record.h"
#include "support/block_writer.h"
#include "support/ram_blocks.h"

namespace kv::test {

// Saves the element with today's class code and patches a single byte, so the result differs from
// a current block only in its record version. The first match among the first four bytes is taken;
// without one the test is marked failed and the bytes go back unpatched.
Bytes AlterElementBlock(TMorvelElement& element, std::uint8_t recordVersion) {
    Bytes bytes = Saved(element);
    // The classes' own version bytes come first, each below the record's.
    for (std::size_t i = 0; i < bytes.size() && i < 4; ++i)
        if (bytes[i] == kElementRecordVersion) {
            bytes[i] = recordVersion;
            return bytes;
        }
    ADD_FAILURE() << "no element record in the block";
    return bytes;
}

Bytes AlterKettenBlock(const TKette& kette, std::uint8_t version) {
    Bytes bytes = RamWritten([&](TFile& f) { return KetteSave(kette, f); });
    // The chain's version is the first byte of its block, and the rest stays as KetteSave wrote
    // it.
    bytes[0] = version;
    return bytes;
}

Bytes AltKojeBlock(const AltKoje& koje) {
    BlockWriter w;
    w.Byte(koje.version).Int(static_cast<std::int32_t>(koje.elemente.size()));
    for (const AltElement& e : koje.elemente) {
        w.AltEintrag(koje.version, e.nummer, e.series, e.model, e.article, e.third);
        if (koje.version != 2) w.Append(e.block);
    }
    if (koje.version == 2) return w.bytes();
    w.Int(static_cast<std::int32_t>(koje.ketten.size()));
    // The block is appended whatever the number is, so an entry numbered 0 must carry an empty
    // block.
    for (const AltKette& k : koje.ketten) w.Int(k.nummer).Append(k.block);
    if (koje.raum.empty()) {
        TRaum raum;
        RaumDefaults(raum);
        w.Raum(8, raum, "", "");
    } else {
        w.Append(koje.raum);
    }
    if (koje.version >= 6) w.Byte(1).Bool(true).Bool(false);
    return w.bytes();
}

Bytes AltPlanDatei(const std::vector<Bytes>& kojen, std::uint8_t kojenVersion) {
    BlockWriter w;
    // The slot count is one byte, so at most 255 blocks can be stated.
    w.Short("11.0.0").Byte(kPlanBodyVersion).Byte(kojenVersion).Byte(static_cast<std::uint8_t>(kojen.size()));
    for (const Bytes& koje : kojen) w.Append(koje);
    return w
        .Append(RamWritten([](TFile& f) {
            // The && chain fixes the order of the sections in the file and stops at the first that
            // cannot be written.
            return KomissionSave(TKomission{}, f) && f.PutInteger(0) && KameraSaveSave(f, {}) &&
                   KameraSaveSave(f, {}) && KameraSaveSave(f, {}) && save_Memotext_Artikelliste(f) &&
                   saveTextObjects(f);
        }))
        .bytes();
}

}  // namespace kv::test
