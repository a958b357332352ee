// The start-up texture preloader behind the splash.
#include "scene/drawing/start_textures.h"

#include "base/sys.h"
#include "mesh/lookups/texture_tables.h"
#include "scene/opengl/texture_table.h"
#include "scene/textures/texture_manifest.h"
#include "storage/database.h"

namespace kv {

// Looks up the start-up pictures by name and puts each id into the global that its request names.
// LoadStartTextures walks the manifest in order and hands each id to StoreStartTexture, which
// keeps the two room ids itself and asks Slot for the place of the others. Slot tries the colour
// tables, then the front tables, then the single fields, and an id whose request matches none of
// them is dropped. The ids stay in these globals until another load or StartTexturesClear.
std::int32_t RoomTextureWall = 0;
std::int32_t RoomTextureFloor = 0;
TextureId CeilingTexture{};
TextureId SlopedCeilingTexture{};
std::array<TextureId, 2> MarkerTextures{};
// Indexed from 1, unlike MarkerTextures, so a request's index for these pictures must lie in 1..3,
// and in 1..4 for the wall labels.
CheckedArray<TextureId, 1, 3> WallObjectTextures{};
CheckedArray<TextureId, 1, 4> WallLabelTextures{};

namespace {

// Null means that the target is no colour table, which sends Slot on to the next group. The row
// matters only for the two targets that have several tables.
ColourTextures* ColourTable(TTextureTarget target, std::uint8_t row) {
    using T = TTextureTarget;
    switch (target) {
        case T::ColourTextureTable:
            return &ColourTextureTable;
        case T::QuerTextur:
            return &QuerTextur;
        case T::EdgeTextureTable:
            return &EdgeTextureTable;
        case T::ColourTextureTableSk:
            return &ColourTextureTableSk;
        case T::GlattTextur:
            return &GlattTextur;
        case T::GlassFrontTextureTable:
            return &GlassFrontTextureTable;
        case T::KopfteilPolsterTextur:
            return &KopfteilPolsterTextur;
        case T::KopfteilDekorTextur:
            return &KopfteilDekorTextur.at(row);
        case T::DrawerPictureTables:
            return &DrawerPictureTables.at(row);
        case T::PalvoFrontTextur:
            return &PalvoFrontTextur;
        case T::PalvoMilchglasTextur:
            return &PalvoMilchglasTextur;
        case T::PalvoSk2NebenTextur:
            return &PalvoSk2NebenTextur;
        case T::PalvoSk1NebenTextur:
            return &PalvoSk1NebenTextur;
        case T::PalvoSk2NebenHochTextur:
            return &PalvoSk2NebenHochTextur;
        case T::PalvoSk2UeberTextur:
            return &PalvoSk2UeberTextur;
        case T::PalvoSk1KleinTextur:
            return &PalvoSk1KleinTextur;
        default:
            return nullptr;
    }
}

// Works like ColourTable for the front tables; only FrontTextureTable is split into rows.
FrontTextures* FrontTable(TTextureTarget target, std::uint8_t row) {
    using T = TTextureTarget;
    switch (target) {
        case T::FrontTextureTable:
            return &FrontTextureTable.at(row);
        case T::FrontTextureTableSk:
            return &FrontTextureTableSk;
        case T::FrontTextureTableBb:
            return &FrontTextureTableBb;
        case T::PanelTextureTable:
            return &PanelTextureTable;
        default:
            return nullptr;
    }
}

// The single id of a file name in the builders' list.
TextureId* SingleSlot(std::string_view file) {
    // The names must match exactly, and the first match wins. A name missing from the list gives
    // null, and its id is then not kept.
    for (const SingleTexture& single : SingleTextures())
        if (single.fileName == file) return single.id;
    return nullptr;
}

// The row has already chosen the table when the index picks the entry in it. The two room targets
// do not come here, since StoreStartTexture handles them before asking for a slot.
TextureId* Slot(const TTextureRequest& request) {
    using T = TTextureTarget;
    if (ColourTextures* table = ColourTable(request.target, request.row)) return &table->at(request.index);
    if (FrontTextures* table = FrontTable(request.target, request.row)) return &table->at(request.index);
    switch (request.target) {
        case T::Single:
            return SingleSlot(request.file);
        case T::CeilingTexture:
            return &CeilingTexture;
        case T::SlopedCeilingTexture:
            return &SlopedCeilingTexture;
        case T::MarkerTextures:
            return &MarkerTextures.at(request.index);
        case T::WallObjectTextures:
            return &WallObjectTextures[request.index];
        case T::WallLabelTextures:
            return &WallLabelTextures[request.index];
        case T::LabelTextures:
            return &LabelTextures.at(request.index);
        case T::GlassDoorTextures:
            return &GlassDoorTextures.at(request.index);
        default:
            return nullptr;
    }
}

}  // namespace

// The wall id is kept twice, as a full number and as WandTexture. Texture fields hold 16 bits, so
// ids must stay within 0..65535 to arrive unchanged.
void StoreStartTexture(const TTextureRequest& request, std::int32_t id) {
    if (request.target == TTextureTarget::RoomTextureWall) {
        RoomTextureWall = id;
        WandTexture = TextureId(static_cast<std::uint16_t>(id));
    } else if (request.target == TTextureTarget::RoomTextureFloor) {
        RoomTextureFloor = id;
    } else if (TextureId* slot = Slot(request)) {
        *slot = TextureId(static_cast<std::uint16_t>(id));
    }
}

// WandTexture, which StoreStartTexture sets along with RoomTextureWall, is not reset here.
void StartTexturesClear() {
    RoomTextureWall = 0;
    RoomTextureFloor = 0;
    CeilingTexture = kNoTexture;
    SlopedCeilingTexture = kNoTexture;
    MarkerTextures.fill(kNoTexture);
    WallObjectTextures.Fill(kNoTexture);
    WallLabelTextures.Fill(kNoTexture);
}

void LoadStartTextures(const std::function<void()>& step) {
    // Comes before the first lookup, so a failure here leaves all ids as they were.
    SysForceDir(Sys, ProgramFolder);
    const std::span<const TTextureRequest> manifest = StartTextureManifest();
    for (std::size_t i = 0; i < manifest.size(); ++i) {
        const TTextureRequest& request = manifest[i];
        StoreStartTexture(request,
                          TextureIdByName(request.folder, request.file, request.kind, request.bilinear, 0));
        // A block ends at the last request or where the next one carries another block number:
        // blocks 1, 1, 2 call step after the second and the third request. The size is tested
        // first so that nothing is read past the end, and an empty manifest never calls step.
        if (i + 1 == manifest.size() || manifest[i + 1].block != request.block) step();
    }
}

}  // namespace kv
