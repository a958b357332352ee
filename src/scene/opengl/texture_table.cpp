// The texture table: loading by name, the records and the GL upload.
#include "scene/opengl/texture_table.h"

#include "base/sys.h"
#include "platform/drawing/gl_platform.h"
#include "scene/opengl/gl_layer.h"
#include "storage/rep_file.h"
#include "storage/storage_hooks.h"

namespace kv {

std::array<TTextur, kMaxTextures + 1> Textur;
std::int32_t TextureCount = 0;

namespace {

constexpr const char* kTexturen = "TEXTUREN";

void LogTexture(const std::string& text) {
    SysLog(Sys, "GRA_GL.LoadTexture: " + text);
}

// One load's buffers, kept from load to load: a fresh allocation for every picture costs more than
// reading and converting it.
TPreparedPicture& Scratch() {
    static TPreparedPicture picture;
    return picture;
}

// Uploads 16-bit texels first and falls back to 8 bits a channel when the driver refuses them.
void UploadPixels(TPreparedPicture& picture, TTexturestate kind) {
    TTexturePixels& pixels = picture.pixels;
    const GLsizei width = pixels.size.width;
    const GLsizei height = pixels.size.height;
    if (kind == tx_coloredalpha) {
        gl.glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
        return;
    }
    const bool keyed = kind == tx_colorkeyed;
    // An error left by an earlier call must not decide this upload.
    for (int i = 0; i < 16 && gl.glGetError() != GL_NO_ERROR; ++i) {
    }
    // The sized 16-bit formats keep the texels at 16 bits in the driver too: given only the component
    // count, Mesa stores 8 bits a channel, converting every texel and taking twice the memory.
    gl.glTexImage2D(GL_TEXTURE_2D, 0, keyed ? GL_RGB5_A1 : GL_RGB565, width, height, 0,
                    keyed ? GL_BGRA : GL_RGB, keyed ? GL_UNSIGNED_SHORT_1_5_5_5_REV : GL_UNSIGNED_SHORT_5_6_5,
                    pixels.packed.data());
    if (gl.glGetError() == GL_NO_ERROR) return;
    ConvertPixelsInto(kind, picture.reduced.size, picture.reduced.bgr, true, pixels);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, keyed ? 4 : 3, width, height, 0, keyed ? GL_RGBA : GL_RGB,
                    GL_UNSIGNED_BYTE, pixels.bytes.data());
}

// Creates the GL texture of record id. Names come from OpenGL: Qt's textures live in the same
// namespace, so names counted by us would collide with theirs.
void UploadTexture(std::uint16_t id, TPreparedPicture& picture) {
    platform::GLPlatform* binding = platform::GetGLPlatform();
    if (binding == nullptr || !binding->MakeSharingContextCurrent()) {
        LogTexture("kein OpenGL-Kontext für " + Textur[id].filename);
        return;
    }
    TTextur& record = Textur[id];
    GLuint name = 0;
    gl.glGenTextures(1, &name);
    if (name == 0) return;
    record.pixels = name;
    gl.glBindTexture(GL_TEXTURE_2D, name);
    gl.glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl.glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    const GLfloat filter = record.bilineart ? GL_LINEAR : GL_NEAREST;
    gl.glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    UploadPixels(picture, record.TextureState);
    // The binding changed behind BindTexture's back.
    GLState.CurrentTexture = 0;
    gl.glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

void InitTextureTable() {
    for (std::size_t id = 1; id < Textur.size(); ++id) Textur[id].filename.clear();
}

void TextureTableClear() {
    Textur.fill(TTextur{});
    TTextur& none = Textur[0];
    none.hoehe = 2;
    none.breite = 2;
    none.bilineart = true;
    TextureCount = 0;
}

std::int32_t TextureIdByName(std::string_view folder, std::string_view file, TTexturestate kind,
                             bool bilinear, std::uint8_t level) {
    if (file.empty()) return 0;
    for (std::int32_t id = 1; id <= TextureCount; ++id)
        if (Textur[static_cast<std::size_t>(id)].filename == file) return id;
    if (TextureCount >= kMaxTextures) {
        LogTexture("Texturtabelle voll, kein Platz für " + std::string(file));
        return 0;
    }
    const std::int32_t id = ++TextureCount;
    if (kind == tx_alphamap) kind = tx_solid;
    LoadTexture(static_cast<std::uint16_t>(id), kTexturen, std::string(folder), std::string(file), kind,
                bilinear, level);
    return id;
}

void LoadTexture(std::uint16_t id, const std::string& repository, const std::string& folder,
                 const std::string& file, TTexturestate kind, bool bilinear, std::uint8_t level) {
    std::string path = folder + file;
    if (path.empty() || id == 0 || id > kMaxTextures) return;
    TTextur& record = Textur[id];
    record.filename = file;
    record.TextureState = kind;
    record.bilineart = bilinear;
    std::string repo = repository;
    std::string served = path;
    bool inArchive = false;
    if (!RepFileExists(repo, served, inArchive)) {
        repo.clear();
        served = file;
        if (!RepFileExists(repo, served, inArchive)) {
            LogTexture("Bild nicht gefunden: " + path);
            return;
        }
        path = file;
    }
    record.origin = inArchive ? TTextureOrigin::Archive : TTextureOrigin::Disk;
    record.repository = repo;
    record.path = path;
    record.level = level;
    // The header alone now: it fixes the texture's size and refuses a file that does not hold the
    // picture it names. The texels wait for the first drawing that needs them.
    TServedPicture picture(repo, path);
    TBitmapLayout layout;
    std::string fault = "nicht lesbar";
    if (!picture.ok() || !ReadBitmapLayout(picture, layout, fault)) {
        LogTexture("Bild nicht lesbar (" + fault + "): " + path);
        return;
    }
    const std::uint8_t halvings = TextureHalvings(layout.size, level);
    record.fileSize = layout.size;
    record.breite = layout.size.width >> halvings;
    record.hoehe = layout.size.height >> halvings;
    record.uploadWaiting = true;
}

namespace {

// Reads, reduces, converts and uploads the texels of a record that waits for them, from where the
// start found its picture. A picture gone or changed since counts as unreadable.
void UploadWaitingTexture(std::uint16_t id) {
    TTextur& record = Textur[id];
    record.uploadWaiting = false;
    TPreparedPicture& prepared = Scratch();
    std::string fault = "nicht lesbar";
    bool found = false;
    bool read = false;
    {
        TServedPicture picture(record.repository, record.path);
        TBitmapLayout layout;
        found = picture.ok();
        if (found && ReadBitmapLayout(picture, layout, fault)) {
            // Another picture under the same name now is none the start checked.
            if (layout.size == record.fileSize)
                read = PrepareTexturePicture(picture, record.TextureState, record.level, prepared, fault);
            else
                fault = "Größe geändert";
        }
    }
    if (!read) {
        LogTexture(found ? "Bild nicht lesbar (" + fault + "): " + record.path
                         : "Bild nicht gefunden: " + record.path);
        record.breite = 0;
        record.hoehe = 0;
        return;
    }
    UploadTexture(id, prepared);
}

}  // namespace

std::uint32_t TextureGLName(std::uint16_t id) {
    if (id >= Textur.size()) return 0;
    if (Textur[id].uploadWaiting && GLState.Loaded) UploadWaitingTexture(id);
    return Textur[id].pixels;
}

std::string TextureFileName(std::int32_t id) {
    return id > 0 && id <= kMaxTextures ? Textur[static_cast<std::size_t>(id)].filename : std::string();
}

void InstallTextureHooks() {
    StorageHooks().TextureIdByName = [](std::string_view folder, std::string_view file, int mode,
                                        int bilinear, int level) {
        const auto kind =
            mode >= tx_solid && mode <= tx_coloredalpha ? static_cast<TTexturestate>(mode) : tx_solid;
        return TextureIdByName(folder, file, kind, bilinear != 0, static_cast<std::uint8_t>(level));
    };
    StorageHooks().TextureFileName = [](std::int32_t id) { return TextureFileName(id); };
}

}  // namespace kv
