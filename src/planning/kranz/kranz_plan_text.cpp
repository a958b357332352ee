// The cornice plan of a chain as text and as an SVG picture.
#include "planning/kranz/kranz_plan_text.h"

#include <array>

#include "planning/kranz/kranz_2d.h"

namespace kv {

namespace {

// Turns the pieces of a cornice into text lines or SVG shapes by driving one shared walk:
// KranzTeil2DReset starts it, and KranzGetNextTeil2D hands out a symbol and its height until it
// returns false. The position of the walk lives in the cornice itself as Teil2DIndex, so both
// outputs take the cornice by non-const reference and move that index. The name tables are indexed
// by enum value, so their order must follow the numbering of the enums.
constexpr std::array<std::string_view, 8> kArtNamen = {
    "Keine", "Gerade", "Rueckspruenge", "Eck578", "Eck1052", "Winkel30", "Winkel31", "BettbrueckeEnde",
};
constexpr std::array<std::string_view, 5> kEndeNamen = {"Keine", "Frei", "Stoss", "Gehrung", "EckstueckFrei"};

template <std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& namen, std::size_t k) {
    // A value past the table gives "?", and a negative one becomes a huge index and ends there
    // too.
    return k < N ? namen[k] : std::string_view("?");
}

bool HatZweiteLaenge(TKranzTeilArt art) {
    return art == TKranzTeilArt::Rueckspruenge || art == TKranzTeilArt::BettbrueckeEnde;
}

std::string TeilZeile(std::int32_t n, const TKranzP& teil) {
    std::string zeile = "piece " + std::to_string(n) + ": " + std::string(KranzTeilArtName(teil.Art)) +
                        ", ends " + std::string(KranzEndeName(teil.EndeLinks)) + "-" +
                        std::string(KranzEndeName(teil.EndeRechts)) + ", length " +
                        Kranz2DLaengeText(teil.Laenge);
    if (HatZweiteLaenge(teil.Art)) zeile += "/" + Kranz2DLaengeText(teil.Laenge2);
    const std::string artikel = Kranz2DTeilText(teil);
    zeile += ", article " + (artikel.empty() ? std::string("-") : "\"" + artikel + "\"");
    zeile += ", lamps";
    if (teil.Lampen.Anzahl == 0) zeile += " -";
    for (std::int32_t l = 1; l <= teil.Lampen.Anzahl; ++l)
        zeile += " " + Kranz2DLaengeText(teil.Lampen.Eintrag[l].Position);
    return zeile + "\n";
}

}  // namespace

std::string_view KranzTeilArtName(TKranzTeilArt art) {
    return Name(kArtNamen, static_cast<std::size_t>(art));
}

std::string_view KranzEndeName(TKranzEnde ende) {
    return Name(kEndeNamen, static_cast<std::size_t>(ende));
}

std::string KranzPlanText(TKranzObject& kranz) {
    std::string text;
    TMesh2DKranz symbol;
    std::int32_t hoehe = 0;
    KranzTeil2DReset(kranz);
    while (KranzGetNextTeil2D(kranz, symbol, hoehe)) {
        // Teil2DIndex is read after the step, when it names the piece just handed out.
        text += TeilZeile(kranz.Teil2DIndex, kranz.Teile.Teil[kranz.Teil2DIndex]);
        text += Mesh2DText(symbol);
        text += "height " + std::to_string(hoehe) + "\n";
    }
    return text;
}

void KranzPlanSvg(TKranzObject& kranz, Mesh2DSvg& svg) {
    TMesh2DKranz symbol;
    std::int32_t hoehe = 0;
    KranzTeil2DReset(kranz);
    while (KranzGetNextTeil2D(kranz, symbol, hoehe)) svg.Add(symbol, hoehe, kKranzPlanAbstand);
}

}  // namespace kv
