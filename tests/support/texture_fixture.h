// Texture tables filled with ids that say where they came from, so a builder test can name the
// texture a part got ("door 2 carries Spiegel.bmp") instead of comparing bare numbers.
#pragma once

#include <string>

#include "mesh/core/mesh_types.h"

namespace kv::test {

// The colour codes the fixture fills, like the start-up preloader: 0..64. Higher colour codes stay 0.
inline constexpr int kFilledColourCodes = 65;

// Clears the texture tables, then gives every single id, every glass door entry, every entry of the
// per-front tables and the entries of colours 0..64 of the per-colour tables a distinct id; the five drawer-
// front tables of the Palvo combinations keep only colours 2, 16 and 23, as the preloader fills them.
void FillTextureTablesForTest();

// Where an id of the filled tables sits: the single picture's file name ("Spiegel.bmp"), or the
// table and index ("ColourTextureTable[26]", "FrontTextureTable[2][84]", "PanelTextureTable[192]",
// "GlassDoorTextures[0]", "DrawerPictureTables[sk1s][26]", "QuerTextur[9]", "KopfteilDekorTextur[3][2]",
// "FutonDekorTextur[5]"), a label's folder and name ("LABELS\\_1.bmp"); "none" for 0, "unknown" otherwise.
// BezugTextur is no table: it gives 0 for every cover code.
std::string TextureName(TextureId id);

// Fills the tables for a test and clears them again afterwards.
class TextureTablesScope {
public:
    TextureTablesScope();
    ~TextureTablesScope();
    TextureTablesScope(const TextureTablesScope&) = delete;
    TextureTablesScope& operator=(const TextureTablesScope&) = delete;
};

// Clears the texture tables, then fills them as the start-up preloader does: one id for each picture file
// its requests name (a file asked for twice keeps its id, as the texture table keys pictures by name), so
// that TextureName gives the file a part shows ("graphit_sk.bmp"), and an entry the preloader leaves
// empty stays 0 ("none"), which draws untextured.
void FillTextureTablesFromStartManifest();

// The tables filled from the start-up requests for a test, and cleared again afterwards.
class StartTexturesScope {
public:
    StartTexturesScope();
    ~StartTexturesScope();
    StartTexturesScope(const StartTexturesScope&) = delete;
    StartTexturesScope& operator=(const StartTexturesScope&) = delete;
};

}  // namespace kv::test
