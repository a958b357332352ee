// The commission record, the article-list memo and the free text objects, with their stored blocks.
#include "planning/file/plan_texts.h"

#include "base/sys.h"
#include "base/tfile.h"

namespace kv {
namespace {

// These three go out as Integers at the head of their blocks, and the matching loader checks them
// before it reads on. A changed field order or count needs a new number here and a branch in the
// loader for the old one.
constexpr std::int32_t kMemoVersion = 2;
constexpr std::int32_t kTextObjekteVersion = 1;
constexpr std::int32_t kTextfeldVersion = 2;

}  // namespace

TKomission Komission;
std::string MemoArtikelliste;
CheckedArray<TTextfeld, 1, kTextObjekte> TextObjekt;

// ---- Commission --------------------------------------------------------------------------------------

bool KomissionSave(const TKomission& komission, TFile& file) {
    // One byte, unlike the Integer versions of the other blocks. No count follows it, so the
    // loader derives the number of texts from this byte alone.
    if (!file.PutByte(kKomissionVersion)) return false;
    for (const std::string& text : komission.Text)
        if (!file.PutUnicodeString(text)) return false;
    return true;
}

bool KomissionLoad(TKomission& komission, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version < 1 || version > kKomissionVersion) return false;
    // A version 2 record gives 6, so the loop fills Text[1] to Text[6] and leaves Text[7] to the
    // step after it.
    const std::int32_t count = version == kKomissionVersion ? 7 : 6;
    for (std::int32_t i = 1; i <= count; ++i) {
        const bool ok =
            version == 1 ? file.GetShortString(komission.Text[i]) : file.GetUnicodeString(komission.Text[i]);
        if (!ok) return false;
    }
    // The record passed in may still hold the delivery date of another plan, which would otherwise
    // show up in this one.
    if (version < kKomissionVersion) komission.Text[7].clear();
    return true;
}

// ---- Article-list memo -------------------------------------------------------------------------------

bool load_Memotext_Artikelliste(TFile& file) {
    std::int32_t version = 0;
    if (!file.GetInteger(version)) return false;
    std::string text;
    bool ok = false;
    switch (version) {
        case 1:
            ok = file.GetAnsiString(text);
            break;
        case 2:
            ok = file.GetUnicodeString(text);
            break;
        default:
            SysLog(Sys, "Unsupported version in load_Memotext_Artikelliste: " + std::to_string(version));
            return false;
    }
    // Reached only for versions 1 and 2. The memo is replaced whether or not the read succeeded,
    // so callers must go by the result.
    MemoArtikelliste = text;
    return ok;
}

bool save_Memotext_Artikelliste(TFile& file) {
    return file.PutInteger(kMemoVersion) && file.PutUnicodeString(MemoArtikelliste);
}

// ---- Free text objects ---------------------------------------------------------------------------------

bool FreeTextSave(const TTextfeld& textfeld, TFile& file) {
    // The && chain fixes the order of the fields in the file and stops at the first failed write.
    // FreeTextLoad must read in the same order.
    return file.PutInteger(kTextfeldVersion) && file.PutInteger(textfeld.X) && file.PutInteger(textfeld.Y) &&
           file.PutInteger(textfeld.Width) && file.PutInteger(textfeld.Height) &&
           file.PutUnicodeString(textfeld.Text);
}

bool FreeTextLoad(TTextfeld& textfeld, TFile& file) {
    std::int32_t version = 0;
    if (!file.GetInteger(version)) return false;
    if (version != 1 && version != kTextfeldVersion) {
        SysLog(Sys, "Unsupported version in TFreeText.Load: " + std::to_string(version));
        return false;
    }
    if (!file.GetInteger(textfeld.X) || !file.GetInteger(textfeld.Y) || !file.GetInteger(textfeld.Width) ||
        !file.GetInteger(textfeld.Height))
        return false;
    // Both versions share the four numbers before this point; only the encoding of the text
    // differs. Position is not touched.
    return version == 1 ? file.GetAnsiString(textfeld.Text) : file.GetUnicodeString(textfeld.Text);
}

bool saveTextObjects(TFile& file) {
    if (!file.PutInteger(kTextObjekteVersion)) return false;
    // Unused objects are written too, as no count is stored. The loader therefore expects exactly
    // kTextObjekte entries, and changing that constant changes the block's layout.
    for (const TTextfeld& textfeld : TextObjekt)
        if (!FreeTextSave(textfeld, file)) return false;
    return true;
}

bool loadTextObjects(TFile& file) {
    std::int32_t version = 0;
    if (!file.GetInteger(version) || version != kTextObjekteVersion) return false;
    for (TTextfeld& textfeld : TextObjekt)
        if (!FreeTextLoad(textfeld, file)) return false;
    return true;
}

void DeleteAllTextObjects() {
    for (TTextfeld& textfeld : TextObjekt) textfeld.Text.clear();
}

void PlanTexteReset() {
    for (std::string& text : Komission.Text) text.clear();
    MemoArtikelliste.clear();
    // Unlike DeleteAllTextObjects, this also sets positions and sizes to 0 and Position to 1.
    TextObjekt.Fill(TTextfeld{});
}

}  // namespace kv
