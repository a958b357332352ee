// The texture id tables and single picture ids of the mesh builders; all start at 0 (no texture).
#include "mesh/lookups/texture_tables.h"

#include "storage/database.h"
#include "storage/storage_hooks.h"

#include <initializer_list>

namespace kv {

// Holds the shared texture ids that mesh building reads, together with the lists that tie a
// picture's file name to the place its id is kept. Every slot begins at 0, and 0 doubles as the
// sign that a picture has not been requested yet. Most slots are written from outside through the
// tables or the pointers in the single list; the last part of that list and the listed drawer
// pictures can also fill themselves, through the storage hook, when first asked for. A filled slot
// is returned unchanged until TextureTablesClear sets everything back to 0, so a clear has to come
// before a refill, not after it.
ColourTextures ColourTextureTable{};
ColourTextures EdgeTextureTable{};
ColourTextures GlassFrontTextureTable{};
ColourTextures DrawerFrontTextureTable{};
ColourTextures ColourTextureTableSk{};
// Two full dimensions, 256 colours by 259 fronts, give 66,304 ids. The first index is the colour;
// swapping the two would still compile and, for small codes, silently read another picture.
std::array<FrontTextures, kColourCodeCount> FrontTextureTable{};
FrontTextures FrontTextureTableSk{};
FrontTextures FrontTextureTableBb{};
FrontTextures PanelTextureTable{};
std::array<TextureId, kGlassDoorTextureCount> GlassDoorTextures{};
// The first index is the numeric value of TDrawerPictureFamily, so the enum order fixes the
// layout: sk2b has value 8, and its texline picture for colour 26 is kept at [8][26].
std::array<ColourTextures, kDrawerPictureFamilyCount> DrawerPictureTables{};
ColourTextures QuerTextur{};
ColourTextures GlattTextur{};
ColourTextures KopfteilTextur{};
ColourTextures KopfteilPolsterTextur{};
ColourTextures KopfteilPolsterTextur2{};
std::array<ColourTextures, kKopfteilDekorCount> KopfteilDekorTextur{};
std::array<TextureId, kFutonDekorCount> FutonDekorTextur{};
ColourTextures PalvoFrontTextur{};
ColourTextures PalvoMilchglasTextur{};
ColourTextures PalvoSk2NebenTextur{};
ColourTextures PalvoSk1NebenTextur{};
ColourTextures PalvoSk2NebenHochTextur{};
ColourTextures PalvoSk2UeberTextur{};
ColourTextures PalvoSk1KleinTextur{};
std::array<TextureId, kLabelTextureCount> LabelTextures{};
// Each of the 28 slots is the target of an entry in kSingleTextures: 0..6 the KT_DonsaStepp
// pictures, 7..14 KT_DonsaVStepp, 15..22 KT_DonsaKissen and 23..27 the remaining ones. Clearing
// the single list therefore clears this array too.
std::array<TextureId, kKopfteilBildCount> KopfteilBildTextur{};

TextureId GlasTexture{};
TextureId MilchglasTexture{};
TextureId LichtkegelTexture{};
TextureId SpiegelTexture{};
TextureId SpiegelFrameTexture{};
TextureId ChromTexture{};
TextureId MilchglasSkTexture{};
TextureId GlasBasaltSkTexture{};
TextureId GlasSchwarzSkTexture{};
TextureId GlasKristallweissSkTexture{};
TextureId GlasplatteBasaltTexture{};
TextureId GlasplatteSchwarzTexture{};
TextureId GlasauflageKristallweissTexture{};
TextureId GlasauflageSeidengrauTexture{};
TextureId GlasMattSilberTexture{};
TextureId GlasMattBronzeTexture{};
TextureId GitterbodenTexture{};
TextureId GitterTexture{};
TextureId BefestigungsleisteTexture{};
TextureId Garderobenhaken2Texture{};
TextureId HakenleisteTexture{};
TextureId KrawattenhalterTexture{};
TextureId KrawattenGuertelhalter1Texture{};
TextureId KrawattenGuertelhalter2Texture{};
TextureId SchalhalterTexture{};
TextureId Hosenhalter1Texture{};
TextureId Hosenhalter2Texture{};
TextureId GarderobenhalterSwTexture{};
TextureId Utensilienkorb1Texture{};
TextureId Utensilienkorb2Texture{};
TextureId Utensilienkorb3Texture{};
TextureId Waeschekorb1Texture{};
TextureId Waeschekorb2Texture{};
TextureId Waeschekorb3Texture{};
TextureId KoerbeAuszug1Texture{};
TextureId KoerbeAuszug3Texture{};
TextureId SeitlicherAuszug1Texture{};
TextureId SeitlicherAuszug2Texture{};
TextureId SeitlicherAuszug3Texture{};
TextureId SchuhablageAuszug1Texture{};
TextureId SchuhablageAuszug2Texture{};
TextureId TexlineHellTexture{};
TextureId WeissStrukturTexture{};
TextureId SchwarzTexture{};
TextureId Sk1bTexTexture{};
TextureId WeissTexture{};
TextureId SchwarzGlattTexture{};
TextureId PlatzhalterTexture{};
TextureId RotTexture{};
TextureId GriffAmbrix01Texture{};
TextureId GriffAmbrix03Texture{};
TextureId MosaikTexture{};
TextureId BordeauxrotTexture{};
TextureId GlasauflageCremeweissTexture{};
TextureId GlasauflageFangoTexture{};
TextureId GlasauflageSaharaTexture{};
TextureId KonstruktionsrahmenTexture{};
TextureId ArtisanTexture{};
TextureId GrauTexture{};
TextureId SandgrauTexture{};
TextureId LavagrauTexture{};
TextureId DresslineTexture{};
TextureId Led64Texture{};
TextureId Migla64Texture{};
TextureId SitzauflageWeissTexture{};
TextureId SitzauflageSaharaTexture{};
TextureId SitzauflageFangoTexture{};
TextureId SitzauflageBasaltTexture{};
TextureId SitzauflageSchwarzTexture{};
TextureId SitzauflageBeigeTexture{};
TextureId GlasplatteCremeweissTexture{};
TextureId GlasplatteSaharaTexture{};
TextureId GlasCremeSkTexture{};
TextureId GlasSaharaSkTexture{};
// Two groups of four: 0..3 are the KT80 pictures and 4..7 the KT90 ones, each in the order FA, FD,
// FK, FH. KT90FK is thus 4 + 2 = 6.
std::array<TextureId, kKopfteilEinlageCount> KopfteilEinlageTextur{};
std::array<TextureId, kKopfteilFlaecheCount> KopfteilFlaecheTextur{};
// Not an entry of kSingleTextures, so neither the name look-up nor the loop over the singles
// reaches it; TextureTablesClear has to reset it by itself.
TextureId WandTexture{};

namespace {

// Position is meaning here: entry i names the family with enum value i, so a family inserted in
// the enum needs its name at the same place. Too few names would still compile and leave empty
// names at the end.
constexpr std::array<std::string_view, kDrawerPictureFamilyCount> kFamilyNames{
    "sk1s",         "sk1s_glas",   "sk2s",        "sk2s_glas", "sk3s",      "sk3s_glas",    "sk1b",
    "sk1b_glas",    "sk2b",        "sk2b_glas",   "sk3b",      "sk3b_glas", "sk1b_schloss", "sk3b_schloss",
    "sk4b_schloss", "sk2b_gitter", "sk3b_gitter", "box",       "sk5s",      "blockB",       "blockC",
    "blockD",       "blockE",      "blockG",      "blockH",
};

// The order matters as well as the content. The first 96 entries belong to start-up and the 18
// from "sitzauflage_top_schwarz.bmp" (index 96) onwards are requested on first use, so inserting
// an entry earlier moves that border unless kStartSingleTextureCount is raised too. The size must
// equal the number of entries: a larger one would leave null id pointers at the end, which
// TextureTablesClear and SingleTextureId dereference or compare past without a check.
const std::array<SingleTexture, 114> kSingleTextures{{
    {"bb_spiegel.bmp", &GlasTexture},
    {"Milchglas.bmp", &MilchglasTexture},
    {"Lichtkegel.bmp", &LichtkegelTexture},
    {"Spiegel.bmp", &SpiegelTexture},
    {"spiegel_frame.bmp", &SpiegelFrameTexture},
    {"Chrom.bmp", &ChromTexture},
    {"milchglas_sk.bmp", &MilchglasSkTexture},
    {"glas_basalt_sk.bmp", &GlasBasaltSkTexture},
    {"glas_schwarz_sk.bmp", &GlasSchwarzSkTexture},
    {"glas_kristallweiss_sk.bmp", &GlasKristallweissSkTexture},
    {"glasplatte_basalt.bmp", &GlasplatteBasaltTexture},
    {"glasplatte_schwarz.bmp", &GlasplatteSchwarzTexture},
    {"glasauflage_kristallweiss.bmp", &GlasauflageKristallweissTexture},
    {"glasauflage_seidengrau.bmp", &GlasauflageSeidengrauTexture},
    {"GlasMattSilber.bmp", &GlasMattSilberTexture},
    {"GlasMattBronze.bmp", &GlasMattBronzeTexture},
    {"Gitterboden.bmp", &GitterbodenTexture},
    {"Gitter.bmp", &GitterTexture},
    {"befestigungsleiste.bmp", &BefestigungsleisteTexture},
    {"garderobenhaken2.bmp", &Garderobenhaken2Texture},
    {"hakenleiste.bmp", &HakenleisteTexture},
    {"krawattenhalter.bmp", &KrawattenhalterTexture},
    {"krawattenguertelhalter1.bmp", &KrawattenGuertelhalter1Texture},
    {"Krawattenguertelhalter2.bmp", &KrawattenGuertelhalter2Texture},
    {"Schalhalter.bmp", &SchalhalterTexture},
    {"hosenhalter1.bmp", &Hosenhalter1Texture},
    {"hosenhalter2.bmp", &Hosenhalter2Texture},
    {"garderobenhalter_sw.bmp", &GarderobenhalterSwTexture},
    {"utensilienkorb1.bmp", &Utensilienkorb1Texture},
    {"utensilienkorb2.bmp", &Utensilienkorb2Texture},
    {"utensilienkorb3.bmp", &Utensilienkorb3Texture},
    {"waeschekorb1.bmp", &Waeschekorb1Texture},
    {"waeschekorb2.bmp", &Waeschekorb2Texture},
    {"waeschekorb3.bmp", &Waeschekorb3Texture},
    {"KoerbeAuszug1.bmp", &KoerbeAuszug1Texture},
    {"KoerbeAuszug3.bmp", &KoerbeAuszug3Texture},
    {"seitlicherAuszug1.bmp", &SeitlicherAuszug1Texture},
    {"seitlicherAuszug2.bmp", &SeitlicherAuszug2Texture},
    {"seitlicherAuszug3.bmp", &SeitlicherAuszug3Texture},
    {"SchuhablageAuszug1.bmp", &SchuhablageAuszug1Texture},
    {"SchuhablageAuszug2.bmp", &SchuhablageAuszug2Texture},
    {"texline_hell.bmp", &TexlineHellTexture},
    {"weiss_struktur.bmp", &WeissStrukturTexture},
    {"schwarz.bmp", &SchwarzTexture},
    {"sk1b_tex.bmp", &Sk1bTexTexture},
    {"weiss.bmp", &WeissTexture},
    {"schwarz_glatt.bmp", &SchwarzGlattTexture},
    {"Platzhalter.bmp", &PlatzhalterTexture},
    {"rot.bmp", &RotTexture},
    {"griffambrix01.bmp", &GriffAmbrix01Texture},
    {"griffambrix03.bmp", &GriffAmbrix03Texture},
    {"mosaik.bmp", &MosaikTexture},
    {"bordeauxrot.bmp", &BordeauxrotTexture},
    {"glasauflage_cremeweiss.bmp", &GlasauflageCremeweissTexture},
    {"glasauflage_fango.bmp", &GlasauflageFangoTexture},
    {"glasauflage_sahara.bmp", &GlasauflageSaharaTexture},
    {"Konstruktionsrahmen.bmp", &KonstruktionsrahmenTexture},
    {"Artisan.bmp", &ArtisanTexture},
    {"grau.bmp", &GrauTexture},
    {"sandgrau.bmp", &SandgrauTexture},
    {"lavagrau.bmp", &LavagrauTexture},
    {"dressline.bmp", &DresslineTexture},
    {"led64.bmp", &Led64Texture},
    {"migla64.bmp", &Migla64Texture},
    {"sitzauflage_top_weiss.bmp", &SitzauflageWeissTexture},
    {"sitzauflage_top_sahara.bmp", &SitzauflageSaharaTexture},
    {"sitzauflage_top_fango.bmp", &SitzauflageFangoTexture},
    {"sitzauflage_top_basalt.bmp", &SitzauflageBasaltTexture},
    {"KT_DonsaStepp_softgrey.bmp", &KopfteilBildTextur[0]},
    {"KT_DonsaStepp_sandgrau.bmp", &KopfteilBildTextur[1]},
    {"KT_DonsaStepp_schwarz.bmp", &KopfteilBildTextur[2]},
    {"KT_DonsaStepp_weiss.bmp", &KopfteilBildTextur[3]},
    {"KT_DonsaStepp_lavagrau.bmp", &KopfteilBildTextur[4]},
    {"KT_DonsaStepp_fango.bmp", &KopfteilBildTextur[5]},
    {"KT_DonsaStepp_lightgrey.bmp", &KopfteilBildTextur[6]},
    {"KT_DonsaVStepp_grau.bmp", &KopfteilBildTextur[7]},
    {"KT_DonsaVStepp_sandgrau.bmp", &KopfteilBildTextur[8]},
    {"KT_DonsaVStepp_schwarz.bmp", &KopfteilBildTextur[9]},
    {"KT_DonsaVStepp_weiss.bmp", &KopfteilBildTextur[10]},
    {"KT_DonsaVStepp_lavagrau.bmp", &KopfteilBildTextur[11]},
    {"KT_DonsaVStepp_fango.bmp", &KopfteilBildTextur[12]},
    {"KT_DonsaVStepp_seidengrau.bmp", &KopfteilBildTextur[13]},
    {"KT_DonsaVStepp_softgrey.bmp", &KopfteilBildTextur[14]},
    {"KT_DonsaKissen_Hellgrau.bmp", &KopfteilBildTextur[15]},
    {"KT_DonsaKissen_Braun.bmp", &KopfteilBildTextur[16]},
    {"KT_DonsaKissen_Rot.bmp", &KopfteilBildTextur[17]},
    {"KT_DonsaKissen_Blau.bmp", &KopfteilBildTextur[18]},
    {"KT_DonsaKissen_Ocean.bmp", &KopfteilBildTextur[19]},
    {"KT_DonsaKissen_Rose.bmp", &KopfteilBildTextur[20]},
    {"KT_DonsaKissen_Ice.bmp", &KopfteilBildTextur[21]},
    {"KT_DonsaKissen_Schwarz.bmp", &KopfteilBildTextur[22]},
    {"lightgrey_textil.bmp", &KopfteilBildTextur[23]},
    {"anthrazit_textil.bmp", &KopfteilBildTextur[24]},
    {"camel.bmp", &KopfteilBildTextur[25]},
    {"charcoal_textil.bmp", &KopfteilBildTextur[26]},
    {"silver_textil.bmp", &KopfteilBildTextur[27]},
    {"sitzauflage_top_schwarz.bmp", &SitzauflageSchwarzTexture},
    {"sitzauflage_top_beige.bmp", &SitzauflageBeigeTexture},
    {"glasplatte_cremeweiss.bmp", &GlasplatteCremeweissTexture},
    {"glasplatte_sahara.bmp", &GlasplatteSaharaTexture},
    {"glas_creme_sk.bmp", &GlasCremeSkTexture},
    {"glas_sahara_sk.bmp", &GlasSaharaSkTexture},
    {"KT80FA.bmp", &KopfteilEinlageTextur[0]},
    {"KT80FD.bmp", &KopfteilEinlageTextur[1]},
    {"KT80FK.bmp", &KopfteilEinlageTextur[2]},
    {"KT80FH.bmp", &KopfteilEinlageTextur[3]},
    {"KT90FA.bmp", &KopfteilEinlageTextur[4]},
    {"KT90FD.bmp", &KopfteilEinlageTextur[5]},
    {"KT90FK.bmp", &KopfteilEinlageTextur[6]},
    {"KT90FH.bmp", &KopfteilEinlageTextur[7]},
    {"KT607W_beige.bmp", &KopfteilFlaecheTextur[0]},
    {"KT607Z_schwarz.bmp", &KopfteilFlaecheTextur[1]},
    {"KT602Z_sahara.bmp", &KopfteilFlaecheTextur[2]},
    {"KT60F0_weiss.bmp", &KopfteilFlaecheTextur[3]},
}};

constexpr std::array<std::string_view, kLabelTextureCount> kLabelNames{"_1.bmp", "_2.bmp", "_3.bmp",
                                                                       "_4.bmp", "_5.bmp", "_6.bmp"};

}  // namespace

// An index of 6 or more throws std::out_of_range, unlike the id look-ups, which answer a bad code
// with 0.
std::string_view LabelTextureName(std::size_t i) {
    return kLabelNames.at(i);
}

// A value cast from a number beyond the last family, such as 25, throws std::out_of_range instead
// of reading past the table.
std::string_view DrawerPictureFamilyName(TDrawerPictureFamily family) {
    return kFamilyNames.at(static_cast<std::size_t>(family));
}

// The view refers to a static array, so it stays valid for the whole run. The entries are const
// but the ids they point to are not, which lets a caller fill the slots through this list.
std::span<const SingleTexture> SingleTextures() {
    return kSingleTextures;
}

namespace {

// Asks the texture table for a picture of "MATERIAL\" that start-up did not request; a picture already
// loaded under that name keeps its id, a missing one still gets an id (drawn untextured).
TextureId OnFirstUse(TextureId& slot, std::string_view fileName) {
    // Slot is a reference into the tables, so the id is stored for later calls and the hook is
    // asked once per slot as long as it returns a nonzero id. The id is narrowed to 16 bits before
    // it is stored. Two slots with the same file name, such as blockB and blockC at colour 9, each
    // make their own request.
    if (slot == kNoTexture)
        slot = TextureId(static_cast<std::uint16_t>(
            StorageHooks().TextureIdByName("MATERIAL\\", fileName, tx_solid, 1, 0)));
    return slot;
}

}  // namespace

// The picture is identified by the address of the id, not by its value, since many ids may be 0 at
// once. The argument must therefore be the global itself: a copy matches no entry and comes back
// unchanged.
TextureId SingleOnFirstUse(TextureId& id) {
    // Searches only the tail of the list. GlasCremeSkTexture, at index 100, is found as the fifth
    // entry of the tail and requested if still 0.
    for (const SingleTexture& single : std::span(kSingleTextures).subspan(kStartSingleTextureCount))
        if (single.id == &id) return OnFirstUse(id, single.fileName);
    // Reached by a start-up single such as ChromTexture (index 5): its current id is returned,
    // even when it is 0, and no request is made.
    return id;
}

TextureId DrawerPicture(TDrawerPictureFamily family, int colour) {
    // The negative test must come first, because the cast would turn -1 into a huge unsigned
    // value. Colour is checked here; family is not, so it must be a real enum value.
    if (colour < 0 || static_cast<std::size_t>(colour) >= kColourCodeCount) return kNoTexture;
    // Taken by reference so that OnFirstUse can write the new id into the table itself.
    TextureId& entry =
        DrawerPictureTables[static_cast<std::size_t>(family)][static_cast<std::size_t>(colour)];
    // Returns at once for a filled entry and also for families outside the Tesk3 list, such as
    // box, whose empty entries have no file name to request and stay 0.
    if (entry != kNoTexture || !IsTesk3DrawerFamily(family)) return entry;
    // The file name is taken from the list rather than built from family and colour, because some
    // names break the pattern: sk1b at colour 3 requests "sk1b_glas_alu.bmp". For sk2b, colour 17
    // requests "sk2b_graustruktur.bmp", while colour 3 is not listed and falls through to 0.
    for (const DrawerPictureFile& file : kTesk3DrawerPictures)
        if (file.family == family && file.colour == colour) return OnFirstUse(entry, file.fileName);
    return kNoTexture;
}

// Only reads the slot and never requests the picture, so one of the later entries gives 0 until
// SingleOnFirstUse has filled it. A result of 0 can thus mean an unknown name or a picture not yet
// requested. "Spiegel.bmp" is found; "spiegel.bmp" is not.
TextureId SingleTextureId(std::string_view fileName) {
    for (const SingleTexture& single : kSingleTextures)
        if (single.fileName == fileName) return *single.id;
    return kNoTexture;
}

// Forgets the ids but makes no storage call, so no texture is released here. Afterwards the
// on-first-use pictures request themselves again when read, while the start-up pictures stay 0
// until they are filled anew.
void TextureTablesClear() {
    ColourTextureTable.fill(kNoTexture);
    EdgeTextureTable.fill(kNoTexture);
    GlassFrontTextureTable.fill(kNoTexture);
    DrawerFrontTextureTable.fill(kNoTexture);
    ColourTextureTableSk.fill(kNoTexture);
    for (auto& row : FrontTextureTable) row.fill(kNoTexture);
    FrontTextureTableSk.fill(kNoTexture);
    FrontTextureTableBb.fill(kNoTexture);
    PanelTextureTable.fill(kNoTexture);
    GlassDoorTextures.fill(kNoTexture);
    for (auto& table : DrawerPictureTables) table.fill(kNoTexture);
    // These tables share one type and are listed by address. A new per-colour table has to be
    // added here or given its own fill, otherwise it would keep its old ids after a clear.
    for (ColourTextures* table :
         {&QuerTextur, &GlattTextur, &KopfteilTextur, &KopfteilPolsterTextur, &KopfteilPolsterTextur2,
          &PalvoFrontTextur, &PalvoMilchglasTextur, &PalvoSk2NebenTextur, &PalvoSk1NebenTextur,
          &PalvoSk2NebenHochTextur, &PalvoSk2UeberTextur, &PalvoSk1KleinTextur})
        table->fill(kNoTexture);
    for (auto& table : KopfteilDekorTextur) table.fill(kNoTexture);
    FutonDekorTextur.fill(kNoTexture);
    LabelTextures.fill(kNoTexture);
    // Resets through the stored pointers, which also covers the head-panel arrays
    // KopfteilBildTextur, KopfteilEinlageTextur and KopfteilFlaecheTextur, since each of their
    // elements has an entry in the list.
    for (const auto& single : kSingleTextures) *single.id = kNoTexture;
    WandTexture = kNoTexture;
}

}  // namespace kv
