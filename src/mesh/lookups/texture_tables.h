// The texture ids the mesh builders read: per-colour and per-front tables and the single pictures,
// filled once by the start-up texture preloader and read by id while building.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "mesh/core/mesh_types.h"

namespace kv {

// Every per-colour table has a slot for each value a colour byte can hold; the catalogue's colours use
// 0..64 and the rest stays 0 (no texture), so a stray colour code draws untextured instead of failing.
inline constexpr std::size_t kColourCodeCount = 256;
// Front codes 0..258; a front code beyond reads as no texture through the look-ups below.
inline constexpr std::size_t kFrontCodeCount = 259;

using ColourTextures = std::array<TextureId, kColourCodeCount>;
using FrontTextures = std::array<TextureId, kFrontCodeCount>;

// The decor of each colour code ("alpinweiss.bmp" at 2, "texline.bmp" at 26, "weiss.bmp" at 27 ...).
extern ColourTextures ColourTextureTable;
// The trim strip decor of each colour ("aufleistung_alpinweiss.bmp" at 2, "texline_dunkel.bmp" at 26).
extern ColourTextures EdgeTextureTable;
// Frosted-glass drawer fronts by colour ("SE_Milchglas_ahorn.bmp" at 0 and 1).
extern ColourTextures GlassFrontTextureTable;
// Drawer fronts by colour; the preloader fills no entry, so every entry reads 0.
extern ColourTextures DrawerFrontTextureTable;
// The "_sk" versions of the colour decors.
extern ColourTextures ColourTextureTableSk;
// [colour][front]: the picture of a front style in a colour; row 0 holds the colour-independent fronts
// (mirrors, frosted glass, high gloss), and entry 0 of a row is the mirror front.
extern std::array<FrontTextures, kColourCodeCount> FrontTextureTable;
// The "_sk" front pictures by front code.
extern FrontTextures FrontTextureTableSk;
// A second set of front pictures ("_sk", "_bb" and "_struktur") by front code.
extern FrontTextures FrontTextureTableBb;
// Panel and insert pictures by front code ("glasauflage_basalt.bmp" at 84, "Spiegel.bmp" at 192 ...).
extern FrontTextures PanelTextureTable;

// The glass door pictures: 0 "glas_kristallweiss_sk.bmp", 1 "glas_lightbrown_sk.bmp",
// 2 "glas_schwarz_sk.bmp", 3 "glas_sahara_sk.bmp", 4 "glas_bronze_sk.bmp".
inline constexpr std::size_t kGlassDoorTextureCount = 5;
extern std::array<TextureId, kGlassDoorTextureCount> GlassDoorTextures;

// The families of drawer and box front pictures; each family is a per-colour table whose pictures are
// named by the family, an underscore and the colour word ("sk2b_tex.bmp", "sk3b_glas_alu.bmp").
enum class TDrawerPictureFamily : std::uint8_t {
    sk1s,
    sk1s_glas,
    sk2s,
    sk2s_glas,
    sk3s,
    sk3s_glas,
    sk1b,
    sk1b_glas,
    sk2b,
    sk2b_glas,
    sk3b,
    sk3b_glas,
    sk1b_schloss,
    sk3b_schloss,
    sk4b_schloss,
    sk2b_gitter,
    sk3b_gitter,
    box,
    sk5s,
    // The decor tables of the Tesk3 drawer block by front code (B, C, D, E, G, H); only "sanremo_sk.bmp"
    // at colour 9 of B, C, D and H is filled.
    blockB,
    blockC,
    blockD,
    blockE,
    blockG,
    blockH,
};
inline constexpr std::size_t kDrawerPictureFamilyCount = 25;
// The picture name prefix of a family ("sk2b_glas"); the file is prefix + "_" + colour word + ".bmp".
std::string_view DrawerPictureFamilyName(TDrawerPictureFamily family);

// [family][colour]: the drawer and box front pictures.
extern std::array<ColourTextures, kDrawerPictureFamilyCount> DrawerPictureTables;

// One drawer-front picture the start-up loader puts into a family's table. A name need not follow its
// family's pattern ("sk1b_glas_alu.bmp" also stands at code 3 of sk1b).
struct DrawerPictureFile {
    TDrawerPictureFamily family;
    std::uint8_t colour;
    std::string_view fileName;
};

// The Tesk3 drawer fronts by family and colour code (3 and 8 aluminium, 17 grey structure, 26 texline)
// and the drawer block's decor tables. The one list of these pictures: the start-up manifest requests
// exactly these, and every other entry of these families stays 0.
inline constexpr DrawerPictureFile kTesk3DrawerPictures[] = {
    {TDrawerPictureFamily::sk1b, 8, "sk1b_alu.bmp"},
    {TDrawerPictureFamily::sk1b, 26, "sk1b_tex.bmp"},
    {TDrawerPictureFamily::sk1b, 3, "sk1b_glas_alu.bmp"},
    {TDrawerPictureFamily::sk1b_glas, 8, "sk1b_glas_alu.bmp"},
    {TDrawerPictureFamily::sk1b_glas, 26, "sk1b_glas_tex.bmp"},
    {TDrawerPictureFamily::sk2b, 8, "sk2b_alu.bmp"},
    {TDrawerPictureFamily::sk2b, 17, "sk2b_graustruktur.bmp"},
    {TDrawerPictureFamily::sk2b, 26, "sk2b_tex.bmp"},
    {TDrawerPictureFamily::sk2b_glas, 17, "sk2b_glas_graustruktur.bmp"},
    {TDrawerPictureFamily::sk2b_glas, 26, "sk2b_glas_tex.bmp"},
    {TDrawerPictureFamily::sk3b, 3, "sk3b_alu.bmp"},
    {TDrawerPictureFamily::sk3b, 8, "sk3b_alu.bmp"},
    {TDrawerPictureFamily::sk3b, 17, "sk3b_graustruktur.bmp"},
    {TDrawerPictureFamily::sk3b, 26, "sk3b_tex.bmp"},
    {TDrawerPictureFamily::sk3b_glas, 8, "sk3b_glas_alu.bmp"},
    {TDrawerPictureFamily::sk3b_glas, 17, "sk3b_glas_graustruktur.bmp"},
    {TDrawerPictureFamily::sk3b_glas, 26, "sk3b_glas_tex.bmp"},
    {TDrawerPictureFamily::sk1s, 26, "sk1s_tex.bmp"},
    {TDrawerPictureFamily::sk1s_glas, 26, "sk1s_glas_tex.bmp"},
    {TDrawerPictureFamily::sk2s, 17, "sk2s_graustruktur.bmp"},
    {TDrawerPictureFamily::sk2s, 26, "sk2s_tex.bmp"},
    {TDrawerPictureFamily::sk2s_glas, 17, "sk2s_glas_graustruktur.bmp"},
    {TDrawerPictureFamily::sk2s_glas, 26, "sk2s_glas_tex.bmp"},
    {TDrawerPictureFamily::sk3s, 17, "sk3s_graustruktur.bmp"},
    {TDrawerPictureFamily::sk3s, 26, "sk3s_tex.bmp"},
    {TDrawerPictureFamily::sk3s_glas, 17, "sk3s_glas_graustruktur.bmp"},
    {TDrawerPictureFamily::sk3s_glas, 26, "sk3s_glas_tex.bmp"},
    {TDrawerPictureFamily::sk5s, 26, "sk5s_tex.bmp"},
    {TDrawerPictureFamily::blockB, 9, "sanremo_sk.bmp"},
    {TDrawerPictureFamily::blockC, 9, "sanremo_sk.bmp"},
    {TDrawerPictureFamily::blockD, 9, "sanremo_sk.bmp"},
    {TDrawerPictureFamily::blockH, 9, "sanremo_sk.bmp"},
};
inline std::span<const DrawerPictureFile> Tesk3DrawerPictures() {
    return kTesk3DrawerPictures;
}
// Whether the family's table holds only the pictures of that list.
constexpr bool IsTesk3DrawerFamily(TDrawerPictureFamily family) {
    return family != TDrawerPictureFamily::sk1b_schloss && family != TDrawerPictureFamily::sk3b_schloss &&
           family != TDrawerPictureFamily::sk4b_schloss && family != TDrawerPictureFamily::sk2b_gitter &&
           family != TDrawerPictureFamily::sk3b_gitter && family != TDrawerPictureFamily::box;
}

// Cross-grain pictures of the wood decors by colour ("sanremo_quer.bmp", "artisan_sk.bmp" ...), the plain
// colours otherwise.
extern ColourTextures QuerTextur;
// Smooth front pictures by colour (entry 21 is frosted glass).
extern ColourTextures GlattTextur;
// Upholstered head and foot boards of the comfort beds by colour; the preloader fills no entry.
extern ColourTextures KopfteilTextur;
// The upholstered head panel pictures by colour ("KTalpin.bmp" at 2, "KTsanremo.bmp" at 9, "KTsonoma.bmp"
// at 11, "KTeichesterling.bmp" at 14, "KTgraphit.bmp" at 16), and a second such table nothing fills.
extern ColourTextures KopfteilPolsterTextur;
extern ColourTextures KopfteilPolsterTextur2;
// The eight head-panel decor tables by colour.
inline constexpr std::size_t kKopfteilDekorCount = 8;
extern std::array<ColourTextures, kKopfteilDekorCount> KopfteilDekorTextur;
// The futon decors; the preloader fills no entry.
inline constexpr std::size_t kFutonDekorCount = 42;
extern std::array<TextureId, kFutonDekorCount> FutonDekorTextur;
// The drawer-insert front pictures of the Palvo series by colour ("sonoma_sk.bmp" at 11) and their
// frosted-glass versions ("SE_Milchglas_ahorn.bmp").
extern ColourTextures PalvoFrontTextur;
extern ColourTextures PalvoMilchglasTextur;
// The drawer fronts of the series-55 panel combinations, filled for colours 2, 16 and 23 only
// ("sk2neben_alpin.bmp", "sk1klein_graphit.bmp" ...).
extern ColourTextures PalvoSk2NebenTextur;
extern ColourTextures PalvoSk1NebenTextur;
extern ColourTextures PalvoSk2NebenHochTextur;
extern ColourTextures PalvoSk2UeberTextur;
extern ColourTextures PalvoSk1KleinTextur;
// The cover pictures by 16-bit cover code. Nothing fills them: every code gives 0.
inline TextureId BezugTextur(std::uint16_t) {
    return kNoTexture;
}
// The number labels "_1.bmp" .. "_6.bmp" of "LABELS\" (index 0 is "_1.bmp").
inline constexpr std::size_t kLabelTextureCount = 6;
extern std::array<TextureId, kLabelTextureCount> LabelTextures;

// Single pictures of "MATERIAL\", one id each.
extern TextureId GlasTexture;                      // "bb_spiegel.bmp": clear glass
extern TextureId MilchglasTexture;                 // "Milchglas.bmp": frosted glass
extern TextureId LichtkegelTexture;                // "Lichtkegel.bmp": a lamp's light cone
extern TextureId SpiegelTexture;                   // "Spiegel.bmp": mirror
extern TextureId SpiegelFrameTexture;              // "spiegel_frame.bmp"
extern TextureId ChromTexture;                     // "Chrom.bmp" (colour-keyed)
extern TextureId MilchglasSkTexture;               // "milchglas_sk.bmp"
extern TextureId GlasBasaltSkTexture;              // "glas_basalt_sk.bmp"
extern TextureId GlasSchwarzSkTexture;             // "glas_schwarz_sk.bmp"
extern TextureId GlasKristallweissSkTexture;       // "glas_kristallweiss_sk.bmp"
extern TextureId GlasplatteBasaltTexture;          // "glasplatte_basalt.bmp"
extern TextureId GlasplatteSchwarzTexture;         // "glasplatte_schwarz.bmp"
extern TextureId GlasauflageKristallweissTexture;  // "glasauflage_kristallweiss.bmp"
extern TextureId GlasauflageSeidengrauTexture;     // "glasauflage_seidengrau.bmp"
extern TextureId GlasMattSilberTexture;            // "GlasMattSilber.bmp"
extern TextureId GlasMattBronzeTexture;            // "GlasMattBronze.bmp"
extern TextureId GitterbodenTexture;               // "Gitterboden.bmp": wire shelf
extern TextureId GitterTexture;                    // "Gitter.bmp"
extern TextureId BefestigungsleisteTexture;        // "befestigungsleiste.bmp"
extern TextureId Garderobenhaken2Texture;          // "garderobenhaken2.bmp"
extern TextureId HakenleisteTexture;               // "hakenleiste.bmp"
extern TextureId KrawattenhalterTexture;           // "krawattenhalter.bmp"
extern TextureId KrawattenGuertelhalter1Texture;   // "krawattenguertelhalter1.bmp"
extern TextureId KrawattenGuertelhalter2Texture;   // "Krawattenguertelhalter2.bmp"
extern TextureId SchalhalterTexture;               // "Schalhalter.bmp"
extern TextureId Hosenhalter1Texture;              // "hosenhalter1.bmp"
extern TextureId Hosenhalter2Texture;              // "hosenhalter2.bmp"
extern TextureId GarderobenhalterSwTexture;        // "garderobenhalter_sw.bmp"
extern TextureId Utensilienkorb1Texture;           // "utensilienkorb1.bmp"
extern TextureId Utensilienkorb2Texture;           // "utensilienkorb2.bmp"
extern TextureId Utensilienkorb3Texture;           // "utensilienkorb3.bmp"
extern TextureId Waeschekorb1Texture;              // "waeschekorb1.bmp"
extern TextureId Waeschekorb2Texture;              // "waeschekorb2.bmp"
extern TextureId Waeschekorb3Texture;              // "waeschekorb3.bmp"
extern TextureId KoerbeAuszug1Texture;             // "KoerbeAuszug1.bmp"
extern TextureId KoerbeAuszug3Texture;             // "KoerbeAuszug3.bmp"
extern TextureId SeitlicherAuszug1Texture;         // "seitlicherAuszug1.bmp"
extern TextureId SeitlicherAuszug2Texture;         // "seitlicherAuszug2.bmp"
extern TextureId SeitlicherAuszug3Texture;         // "seitlicherAuszug3.bmp"
extern TextureId SchuhablageAuszug1Texture;        // "SchuhablageAuszug1.bmp"
extern TextureId SchuhablageAuszug2Texture;        // "SchuhablageAuszug2.bmp"
extern TextureId TexlineHellTexture;               // "texline_hell.bmp"
extern TextureId WeissStrukturTexture;             // "weiss_struktur.bmp"
extern TextureId SchwarzTexture;                   // "schwarz.bmp"
extern TextureId Sk1bTexTexture;                   // "sk1b_tex.bmp"
extern TextureId WeissTexture;                     // "weiss.bmp"
extern TextureId SchwarzGlattTexture;              // "schwarz_glatt.bmp"
extern TextureId PlatzhalterTexture;               // "Platzhalter.bmp": the placeholder
extern TextureId RotTexture;                       // "rot.bmp": red marker of test handles
extern TextureId GriffAmbrix01Texture;             // "griffambrix01.bmp"
extern TextureId GriffAmbrix03Texture;             // "griffambrix03.bmp"
extern TextureId MosaikTexture;                    // "mosaik.bmp"
extern TextureId BordeauxrotTexture;               // "bordeauxrot.bmp"
extern TextureId GlasauflageCremeweissTexture;     // "glasauflage_cremeweiss.bmp"
extern TextureId GlasauflageFangoTexture;          // "glasauflage_fango.bmp"
extern TextureId GlasauflageSaharaTexture;         // "glasauflage_sahara.bmp"
extern TextureId KonstruktionsrahmenTexture;       // "Konstruktionsrahmen.bmp"
extern TextureId ArtisanTexture;                   // "Artisan.bmp"
extern TextureId GrauTexture;                      // "grau.bmp"
extern TextureId SandgrauTexture;                  // "sandgrau.bmp"
extern TextureId LavagrauTexture;                  // "lavagrau.bmp"
extern TextureId DresslineTexture;                 // "dressline.bmp"
extern TextureId Led64Texture;                     // "led64.bmp": LED strip
extern TextureId Migla64Texture;                   // "migla64.bmp"
extern TextureId SitzauflageWeissTexture;          // "sitzauflage_top_weiss.bmp"
extern TextureId SitzauflageSaharaTexture;         // "sitzauflage_top_sahara.bmp"
extern TextureId SitzauflageFangoTexture;          // "sitzauflage_top_fango.bmp"
extern TextureId SitzauflageBasaltTexture;         // "sitzauflage_top_basalt.bmp"
extern TextureId SitzauflageSchwarzTexture;        // "sitzauflage_top_schwarz.bmp"
extern TextureId SitzauflageBeigeTexture;          // "sitzauflage_top_beige.bmp"
extern TextureId GlasplatteCremeweissTexture;      // "glasplatte_cremeweiss.bmp"
extern TextureId GlasplatteSaharaTexture;          // "glasplatte_sahara.bmp"
extern TextureId GlasCremeSkTexture;               // "glas_creme_sk.bmp"
extern TextureId GlasSaharaSkTexture;              // "glas_sahara_sk.bmp"
// The head-panel inlays "KT80FA.bmp", "KT80FD.bmp", "KT80FK.bmp", "KT80FH.bmp", "KT90FA.bmp", "KT90FD.bmp",
// "KT90FK.bmp", "KT90FH.bmp", in this order.
inline constexpr std::size_t kKopfteilEinlageCount = 8;
extern std::array<TextureId, kKopfteilEinlageCount> KopfteilEinlageTextur;
// The head-panel faces "KT607W_beige.bmp", "KT607Z_schwarz.bmp", "KT602Z_sahara.bmp", "KT60F0_weiss.bmp".
inline constexpr std::size_t kKopfteilFlaecheCount = 4;
extern std::array<TextureId, kKopfteilFlaecheCount> KopfteilFlaecheTextur;
// The room's wall picture "Wand.bmp" of "MATERIAL\TEXTUREN\RAUM\WAND\": the id of the preloader's wall
// request, which the scene keeps as its default wall and the builders read as a part material.
extern TextureId WandTexture;
// The upholstery pictures of single head-panel models ("KT_DonsaStepp_softgrey.bmp" ... "silver_textil.bmp"),
// in the order of the single list; a builder finds them by name (SingleTextureId).
inline constexpr std::size_t kKopfteilBildCount = 28;
extern std::array<TextureId, kKopfteilBildCount> KopfteilBildTextur;

// One single picture: its file name in "MATERIAL\" and the id it is kept in. The preloader walks this
// list to fill the ids; the names are compared exactly, so their case is part of them.
struct SingleTexture {
    std::string_view fileName;
    TextureId* id;
};
std::span<const SingleTexture> SingleTextures();
// The first kStartSingleTextureCount of them are requested at start-up. The others (the Tolva2 glass,
// seat and head-panel pictures) are requested by name the first time a builder reads them, through
// SingleOnFirstUse.
inline constexpr std::size_t kStartSingleTextureCount = 96;
// The single id, requested by its file name first when it is still 0 and is one of the later ones.
TextureId SingleOnFirstUse(TextureId& id);
// The id of the single picture of that file name (compared exactly); 0 for a name not in the list.
TextureId SingleTextureId(std::string_view fileName);

// Sets every table entry and every single id to 0 (no texture).
void TextureTablesClear();

// The file name of label picture i (0..5): "_1.bmp" .. "_6.bmp".
std::string_view LabelTextureName(std::size_t i);

// Reads that give 0 for a code outside its table instead of failing, so a damaged catalogue row draws
// untextured and never stops a rebuild.
// Entry c of a per-colour table, 0 beyond it.
inline TextureId ColourEntry(const ColourTextures& table, int colour) {
    return colour >= 0 && static_cast<std::size_t>(colour) < kColourCodeCount
               ? table[static_cast<std::size_t>(colour)]
               : kNoTexture;
}
inline TextureId ColourTexture(int colour) {
    return ColourEntry(ColourTextureTable, colour);
}
// Brushed aluminium (colour code 3), the metal of all fittings.
inline TextureId Aluminium() {
    return ColourTexture(3);
}
inline TextureId ColourTextureSk(int colour) {
    return ColourEntry(ColourTextureTableSk, colour);
}
inline TextureId FrontTexture(int colour, int front) {
    return colour >= 0 && static_cast<std::size_t>(colour) < kColourCodeCount && front >= 0 &&
                   static_cast<std::size_t>(front) < kFrontCodeCount
               ? FrontTextureTable[static_cast<std::size_t>(colour)][static_cast<std::size_t>(front)]
               : kNoTexture;
}
// Entry f of a table indexed by front code, 0 beyond it.
inline TextureId FrontEntry(const FrontTextures& table, int front) {
    return front >= 0 && static_cast<std::size_t>(front) < kFrontCodeCount
               ? table[static_cast<std::size_t>(front)]
               : kNoTexture;
}
// Entry colour of a family's table. A Tesk3 family's entry that start-up left empty but the one list
// names is requested by its picture name the first time a builder asks for it.
TextureId DrawerPicture(TDrawerPictureFamily family, int colour);

}  // namespace kv
