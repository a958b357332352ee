// Which accessories fit a Tolva2 article.
#include "elements/general/tolva2_zub_fit.h"

#include <array>
#include <string_view>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"

namespace kv {

namespace {

// What an accessory class asks of the article.
enum class Passt : std::uint8_t {
    Art,             // the article's kind is one of the kinds
    ArtUndModell,    // ... and the model number texts are the same
    ArtikelnummerP,  // the article number starts with "709P"
};

struct ZubKlasse {
    CodeSet klassen;  // the accessory's class bytes (+109)
    Passt regel;
    CodeSet arten;  // the Tolva2 kinds (+110) the classes fit
};

// Classes not listed never fit.
constexpr std::array<ZubKlasse, 5> kKlassen{{
    {CodeSet{129}, Passt::Art, CodeSet{10, 12, 13}},
    {CodeSet{130}, Passt::ArtikelnummerP, CodeSet{}},
    {CodeSet{131, 132}, Passt::Art, CodeSet{8}},
    {CodeSet{133}, Passt::ArtUndModell, CodeSet{2, 4, 5}},
    {CodeSet{{166, 169}}, Passt::ArtUndModell, CodeSet{9}},
}};

constexpr std::string_view kArtikelnummerP = "709P";

}  // namespace

bool ZubehoerPasstZuArtikel(std::int32_t artikel, std::int32_t zubehoer) {
    const TTolva2DataEntry& a = Tolva2DataArray[artikel];
    const TDataZubArrayEntry& b = DataZubArray[zubehoer];
    if (b.Modellreihe() != a.Modellreihe()) return false;
    for (const ZubKlasse& k : kKlassen) {
        if (!k.klassen.Contains(b.Zubehoername())) continue;
        switch (k.regel) {
            case Passt::Art:
                return k.arten.Contains(a.Artikelname());
            case Passt::ArtUndModell:
                return k.arten.Contains(a.Artikelname()) && a.Modellnummer() == b.Modellnummer();
            case Passt::ArtikelnummerP:
                return a.Artikelnummer().substr(0, kArtikelnummerP.size()) == kArtikelnummerP;
        }
    }
    return false;
}

}  // namespace kv
