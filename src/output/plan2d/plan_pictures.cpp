// The JPEG pictures of the floor plan and the cornice plan.
#include "output/plan2d/plan_pictures.h"

#include <memory>

#include "base/checked.h"
#include "base/runtime_error.h"
#include "output/plan2d/oberkranz.h"
#include "platform/files/jpeg_writer.h"

namespace kv {
namespace {

// A white picture with its canvas font at the default height divided by the factor.
std::unique_ptr<platform::Picture> NeuesBild(std::int32_t width, std::int32_t height, double schrift) {
    std::unique_ptr<platform::Picture> bild = platform::GetPictures().NewPicture(width, height);
    if (!bild)
        throw EInOutError("No picture of " + std::to_string(width) + " x " + std::to_string(height) +
                          " pixels can be made here.");
    platform::CanvasFont font = bild->GetCanvas().Font();
    // A larger factor makes smaller text: 11 / 1.1 gives 10 pixels, 11 / 0.8 = 13.75 gives 14. The
    // font is a copy, so the change takes effect only through SetFont.
    font.pixels = CheckedRound(kBildSchriftHoehe / schrift);
    bild->GetCanvas().SetFont(font);
    return bild;
}

void Speichern(platform::Picture& bild, const std::string& file) {
    std::string fehler;
    if (!platform::WriteJpeg(file, bild.Pixels(), kPlanBildQualitaet, &fehler))
        throw EInOutError("Cannot create file \"" + file + "\". " + fehler);
}

}  // namespace

TPlanAnsicht PlanBildAnsicht(std::int32_t width, std::int32_t height, float scale) {
    // The view wants the plan point at the picture's centre, so the distance in pixels from the
    // margin to the centre is divided by the scale. For 1024 x 768 at 0.07 that is (512 - 150) /
    // 0.07 = 5171 and (384 - 50) / 0.07 = 4771. The plan offset of 150 serves here as pixels, not
    // millimetres.
    const auto ursprung = [scale](std::int32_t halb, float rand) {
        return CheckedRound((static_cast<float>(halb) - rand) / scale);
    };
    return {{ursprung(width / 2, kPlanVersatzX), ursprung(height / 2, 50.0f)}, scale, width, height};
}

void ExportGrundriss(const std::string& file) {
    std::unique_ptr<platform::Picture> bild =
        NeuesBild(kGrundrissBildBreite, kGrundrissBildHoehe, kGrundrissBildSchrift);
    TForm2DP context;
    DrawGrundriss(context, bild->GetCanvas(),
                  PlanBildAnsicht(kGrundrissBildBreite, kGrundrissBildHoehe, kGrundrissBildMassstab), true);
    Speichern(*bild, file);
}

std::string KranzBildName(const std::string& file, std::int32_t k) {
    const std::size_t name = file.find_last_of('/');
    const std::size_t punkt = file.find_last_of('.');
    // A dot counts only after the last slash: "out/kranz.jpg" with k 2 becomes "out/kranz(2).jpg",
    // while "v1.2/kranz" has no extension and becomes "v1.2/kranz(2)".
    const bool mitEndung = punkt != std::string::npos && (name == std::string::npos || punkt > name);
    const std::string basis = mitEndung ? file.substr(0, punkt) : file;
    const std::string endung = mitEndung ? file.substr(punkt) : std::string();
    return basis + "(" + std::to_string(k) + ")" + endung;
}

std::int32_t ExportKranz(const std::string& file) {
    std::unique_ptr<platform::Picture> bild = NeuesBild(kKranzBildBreite, kKranzBildHoehe, kKranzBildSchrift);
    const TPlanAnsicht ansicht = PlanBildAnsicht(kKranzBildBreite, kKranzBildHoehe, kKranzBildMassstab);
    TForm2DP context;
    // This first pass draws every piece and yields the count that decides how many files are
    // needed. If all fit on one page, the picture is already finished and is saved as it stands.
    const std::int32_t n = DrawOberkranz(context, bild->GetCanvas(), ansicht, {true, true, 0});
    if (n == 0) return 0;
    if (n <= kKranzTeileJeSeite) {
        Speichern(*bild, file);
        return 1;
    }
    std::int32_t k = 1;
    // For 15 pieces the tests 0, 7 and 14 < 15 hold and 21 does not, so three pictures are
    // written; for 14 pieces it stops after two, without an empty page.
    for (; (k - 1) * kKranzTeileJeSeite < n; ++k) {
        // The same picture serves for each page; the view's clear flag, true by default, wipes the
        // previous drawing first.
        DrawOberkranz(context, bild->GetCanvas(), ansicht, {true, true, k});
        Speichern(*bild, KranzBildName(file, k));
    }
    // The loop leaves k one past the last page written.
    return k - 1;
}

}  // namespace kv
