// Fills the texture tables with ids that name their table and index.
#include "support/texture_fixture.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mesh/lookups/texture_tables.h"
#include "scene/drawing/start_textures.h"
#include "scene/textures/texture_manifest.h"

namespace kv::test {

namespace {

// names[id] is the place of that id; index 0 is "none".
std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

void Give(TextureId& entry, std::string name) {
    auto& names = Names();
    entry = TextureId(static_cast<std::uint16_t>(names.size()));
    names.push_back(std::move(name));
}

std::string Index(std::size_t i) {
    return "[" + std::to_string(i) + "]";
}

void FillColours(ColourTextures& table, const std::string& name) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(kFilledColourCodes); ++c)
        Give(table[c], name + Index(c));
}

void FillFronts(FrontTextures& table, const std::string& name) {
    for (std::size_t f = 0; f < kFrontCodeCount; ++f) Give(table[f], name + Index(f));
}

void FillFamily(std::size_t f) {
    const auto family = static_cast<TDrawerPictureFamily>(f);
    FillColours(DrawerPictureTables[f],
                "DrawerPictureTables[" + std::string(DrawerPictureFamilyName(family)) + "]");
}

// The drawer families before sk5s take their ids among the other tables, sk5s after them and the drawer
// block's tables after all others, so that the ids the golden meshes recorded stay as they were.
constexpr std::size_t kFamiliesFirst = static_cast<std::size_t>(TDrawerPictureFamily::sk5s);
constexpr std::size_t kBlockFamiliesFirst = static_cast<std::size_t>(TDrawerPictureFamily::blockB);
// Likewise the single pictures from the head-panel inlays on, and the room's wall picture, come last.
constexpr std::size_t kLaterSinglesFirst = 96;

}  // namespace

void FillTextureTablesForTest() {
    TextureTablesClear();
    auto& names = Names();
    names.assign(1, "none");
    const std::span<const SingleTexture> singles = SingleTextures();
    for (const SingleTexture& single : singles.first(kLaterSinglesFirst))
        Give(*single.id, std::string(single.fileName));
    for (std::size_t i = 0; i < GlassDoorTextures.size(); ++i)
        Give(GlassDoorTextures[i], "GlassDoorTextures" + Index(i));
    FillColours(ColourTextureTable, "ColourTextureTable");
    FillColours(EdgeTextureTable, "EdgeTextureTable");
    FillColours(GlassFrontTextureTable, "GlassFrontTextureTable");
    FillColours(DrawerFrontTextureTable, "DrawerFrontTextureTable");
    FillColours(ColourTextureTableSk, "ColourTextureTableSk");
    FillFronts(FrontTextureTableSk, "FrontTextureTableSk");
    FillFronts(FrontTextureTableBb, "FrontTextureTableBb");
    FillFronts(PanelTextureTable, "PanelTextureTable");
    for (std::size_t f = 0; f < kFamiliesFirst; ++f) FillFamily(f);
    for (std::size_t c = 0; c < static_cast<std::size_t>(kFilledColourCodes); ++c)
        FillFronts(FrontTextureTable[c], "FrontTextureTable" + Index(c));
    FillColours(QuerTextur, "QuerTextur");
    FillColours(GlattTextur, "GlattTextur");
    FillColours(KopfteilTextur, "KopfteilTextur");
    FillColours(KopfteilPolsterTextur, "KopfteilPolsterTextur");
    FillColours(KopfteilPolsterTextur2, "KopfteilPolsterTextur2");
    for (std::size_t k = 0; k < kKopfteilDekorCount; ++k)
        FillColours(KopfteilDekorTextur[k], "KopfteilDekorTextur" + Index(k));
    for (std::size_t i = 0; i < kFutonDekorCount; ++i)
        Give(FutonDekorTextur[i], "FutonDekorTextur" + Index(i));
    for (std::size_t i = 0; i < kLabelTextureCount; ++i)
        Give(LabelTextures[i], "LABELS\\" + std::string(LabelTextureName(i)));
    for (std::size_t f = kFamiliesFirst; f < kBlockFamiliesFirst; ++f) FillFamily(f);
    FillColours(PalvoFrontTextur, "PalvoFrontTextur");
    FillColours(PalvoMilchglasTextur, "PalvoMilchglasTextur");
    // The combinations' drawer fronts exist for colours 2, 16 and 23 only, as the preloader fills them; the
    // other entries take their ids all the same, so that the ids after them stay as the goldens recorded.
    const std::pair<ColourTextures*, const char*> kombiBilder[] = {
        {&PalvoSk2NebenTextur, "PalvoSk2NebenTextur"},
        {&PalvoSk1NebenTextur, "PalvoSk1NebenTextur"},
        {&PalvoSk2NebenHochTextur, "PalvoSk2NebenHochTextur"},
        {&PalvoSk2UeberTextur, "PalvoSk2UeberTextur"},
        {&PalvoSk1KleinTextur, "PalvoSk1KleinTextur"}};
    for (const auto& [table, name] : kombiBilder) {
        FillColours(*table, name);
        for (std::size_t c = 0; c < table->size(); ++c)
            if (c != 2 && c != 16 && c != 23) (*table)[c] = kNoTexture;
    }
    for (std::size_t f = kBlockFamiliesFirst; f < kDrawerPictureFamilyCount; ++f) FillFamily(f);
    for (const SingleTexture& single : singles.subspan(kLaterSinglesFirst))
        Give(*single.id, std::string(single.fileName));
    Give(WandTexture, "Wand.bmp");
}

std::string TextureName(TextureId id) {
    const auto& names = Names();
    if (!id) return "none";
    return id.value < names.size() ? names[id.value] : "unknown";
}

void FillTextureTablesFromStartManifest() {
    TextureTablesClear();
    StartTexturesClear();
    auto& names = Names();
    names.assign(1, "none");
    for (const TTextureRequest& request : StartTextureManifest()) {
        const std::string file(request.file);
        std::size_t id = 1;
        while (id < names.size() && names[id] != file) ++id;
        if (id == names.size()) names.push_back(file);
        StoreStartTexture(request, static_cast<std::int32_t>(id));
    }
}

StartTexturesScope::StartTexturesScope() {
    FillTextureTablesFromStartManifest();
}
StartTexturesScope::~StartTexturesScope() {
    TextureTablesClear();
    StartTexturesClear();
}

TextureTablesScope::TextureTablesScope() {
    FillTextureTablesForTest();
}
TextureTablesScope::~TextureTablesScope() {
    TextureTablesClear();
}

}  // namespace kv::test
