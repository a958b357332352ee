// Picture files measured by their own structure before their bytes are taken.
#include "storage/picture_bytes.h"

#include <algorithm>
#include <cstdint>

#include "base/little_endian.h"

namespace kv {

namespace {

// A marker or chunk walk reads ahead this much at a time.
constexpr std::uint64_t kReadAhead = 64 * 1024;

// The front of the served file, read as far as asked and no further than the file.
class Front {
public:
    Front(CRepFile& file, std::vector<std::uint8_t>& bytes) : file_(file), bytes_(bytes) {
        const std::int64_t size = file.ServedSize();
        size_ = size < 0 ? 0 : static_cast<std::uint64_t>(size);
        bytes_.clear();
    }
    std::uint64_t Size() const { return size_; }
    // The first n bytes are there; ahead reads a block past them for a walk that goes on.
    bool Have(std::uint64_t n, bool ahead = false) {
        if (n > size_) return false;
        if (n <= bytes_.size()) return true;
        const std::uint64_t want = ahead ? std::min(size_, std::max(n, bytes_.size() + kReadAhead)) : n;
        const std::size_t from = bytes_.size();
        bytes_.resize(static_cast<std::size_t>(want));
        if (file_.ReadServedBytes(static_cast<std::int64_t>(from), bytes_.data() + from,
                                  bytes_.size() - from))
            return true;
        failed_ = true;
        bytes_.resize(from);
        return false;
    }
    bool Failed() const { return failed_; }
    std::uint8_t At(std::uint64_t i) const { return bytes_[static_cast<std::size_t>(i)]; }
    std::uint32_t Le32(std::uint64_t i) const {
        return le::Get<std::uint32_t>(bytes_, static_cast<std::size_t>(i));
    }
    std::uint16_t Le16(std::uint64_t i) const {
        return le::Get<std::uint16_t>(bytes_, static_cast<std::size_t>(i));
    }
    std::uint16_t Be16(std::uint64_t i) const { return static_cast<std::uint16_t>(At(i) << 8 | At(i + 1)); }
    std::uint32_t Be32(std::uint64_t i) const { return std::uint32_t{Be16(i)} << 16 | Be16(i + 2); }
    // Keeps the first n bytes.
    void Keep(std::uint64_t n) {
        bytes_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(n, bytes_.size())));
    }

private:
    CRepFile& file_;
    std::vector<std::uint8_t>& bytes_;
    std::uint64_t size_ = 0;
    bool failed_ = false;
};

bool Refuse(const char* why, std::string& fault) {
    fault = why;
    return false;
}

// A bitmap of any layout Windows writes: the pixels end where the offset, the row size and the row
// count (or, compressed, the image size) say.
bool MeasureBitmap(Front& f, std::string& fault) {
    if (!f.Have(26)) return Refuse("Kopf zu kurz", fault);
    const std::uint32_t offset = f.Le32(10);
    const std::uint32_t infoSize = f.Le32(14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0, imageSize = 0;
    if (infoSize == 12) {
        width = f.Le16(18);
        height = f.Le16(20);
        bits = f.Le16(24);
    } else if (infoSize >= 40 && f.Have(38)) {
        width = static_cast<std::int32_t>(f.Le32(18));
        height = static_cast<std::int32_t>(f.Le32(22));
        bits = f.Le16(28);
        compression = f.Le32(30);
        imageSize = f.Le32(34);
    } else {
        return Refuse("unbekannter Informationskopf", fault);
    }
    height = height < 0 ? -height : height;
    if (width <= 0 || width > kMaxPictureSide || height <= 0 || height > kMaxPictureSide || bits == 0 ||
        bits > 32)
        return Refuse("Seitenlänge außerhalb 1..16384", fault);
    const bool packed = compression == 1 || compression == 2 || compression == 4 || compression == 5;
    const std::uint64_t stride = (std::uint64_t(width) * bits + 31) / 32 * 4;
    const std::uint64_t end = std::uint64_t{offset} + (packed ? imageSize : stride * std::uint64_t(height));
    if ((packed && imageSize == 0) || end > f.Size()) return Refuse("Bildpunkte abgeschnitten", fault);
    if (!f.Have(end)) return Refuse("nicht lesbar", fault);
    f.Keep(end);
    return true;
}

// A JPEG file: segments by their lengths, entropy-coded data up to the next marker, up to the end
// of the image. A file that ends before that marker is kept as it is, as decoders take it.
bool MeasureJpeg(Front& f, std::string& fault) {
    std::uint64_t pos = 2;
    std::uint64_t limit = UINT64_MAX;
    while (f.Have(pos + 2, true)) {
        if (f.At(pos) != 0xFF) return Refuse("JPEG ohne Marker", fault);
        const std::uint8_t marker = f.At(pos + 1);
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xD9) {
            f.Keep(pos + 2);
            return true;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2;
            continue;
        }
        if (!f.Have(pos + 4, true)) break;
        const std::uint16_t length = f.Be16(pos + 2);
        if (length < 2) return Refuse("JPEG-Segment ohne Länge", fault);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && f.Have(pos + 10, true)) {
            // No coded picture is larger than four bytes a sample and its tables.
            const std::uint64_t samples = std::uint64_t{f.Be16(pos + 5)} * f.Be16(pos + 7) * f.At(pos + 9);
            if (samples > 0) limit = std::min(limit, samples * 4 + (std::uint64_t{1} << 20));
        }
        pos += 2 + length;
        if (marker == 0xDA) {
            // Entropy-coded data: 0xFF is followed by 0 (a stuffed byte) or a restart marker inside it.
            while (f.Have(pos + 2, true)) {
                if (f.At(pos) == 0xFF) {
                    const std::uint8_t next = f.At(pos + 1);
                    if (next != 0 && !(next >= 0xD0 && next <= 0xD7)) break;
                    pos += 2;
                } else {
                    ++pos;
                }
                if (pos > limit) break;
            }
        }
        if (pos > limit) return Refuse("JPEG größer als sein Bild", fault);
    }
    if (f.Failed()) return Refuse("nicht lesbar", fault);
    return true;
}

// A PNG file: chunks by their lengths up to the last one.
bool MeasurePng(Front& f, std::string& fault) {
    std::uint64_t pos = 8;
    std::uint64_t limit = UINT64_MAX;
    while (f.Have(pos + 8, true)) {
        const std::uint32_t length = f.Be32(pos);
        if (length > 0x7FFFFFFFu) return Refuse("PNG-Block zu lang", fault);
        const bool header =
            f.At(pos + 4) == 'I' && f.At(pos + 5) == 'H' && f.At(pos + 6) == 'D' && f.At(pos + 7) == 'R';
        const bool last =
            f.At(pos + 4) == 'I' && f.At(pos + 5) == 'E' && f.At(pos + 6) == 'N' && f.At(pos + 7) == 'D';
        if (header && length >= 8 && f.Have(pos + 16, true)) {
            // Eight bytes a pixel at most, and the chunks around them.
            const std::uint64_t pixels = std::uint64_t{f.Be32(pos + 8)} * f.Be32(pos + 12);
            limit = std::min(limit, pixels * 8 + (std::uint64_t{1} << 20));
        }
        pos += 12 + std::uint64_t{length};
        if (pos > limit) return Refuse("PNG größer als sein Bild", fault);
        if (pos > f.Size()) return Refuse("Bildpunkte abgeschnitten", fault);
        if (last) {
            if (!f.Have(pos)) return Refuse("nicht lesbar", fault);
            f.Keep(pos);
            return true;
        }
    }
    if (f.Failed()) return Refuse("nicht lesbar", fault);
    return true;
}

}  // namespace

bool ReadPictureBytes(CRepFile& file, std::vector<std::uint8_t>& bytes, std::string& fault) {
    Front f(file, bytes);
    bool ok = false;
    if (f.Have(8) && f.At(0) == 'B' && f.At(1) == 'M')
        ok = MeasureBitmap(f, fault);
    else if (f.Have(3) && f.At(0) == 0xFF && f.At(1) == 0xD8 && f.At(2) == 0xFF)
        ok = MeasureJpeg(f, fault);
    else if (f.Have(8) && f.At(0) == 0x89 && f.At(1) == 'P' && f.At(2) == 'N' && f.At(3) == 'G')
        ok = MeasurePng(f, fault);
    else if (f.Size() > kMaxUnmeasuredPictureBytes)
        fault = "zu groß";
    else if (!(ok = f.Have(f.Size())))
        fault = "nicht lesbar";
    if (!ok) bytes.clear();
    return ok;
}

bool ReadPictureBytes(const std::string& repository, const std::string& path,
                      std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    RepFileReader reader = OpenRepFile(repository, path);
    std::string fault;
    return reader.ok() && ReadPictureBytes(reader.file(), bytes, fault);
}

}  // namespace kv
