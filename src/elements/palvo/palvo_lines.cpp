// The article lines of a Palvo element: a guide rail lists the running and guide rail articles its length
// calls for, every other piece its main line; then the merged accessory lines and the sub-elements' lines.
#include <set>
#include <string>
#include <tuple>

#include "base/sys.h"
#include "base/text/text_join.h"
#include "base/text_encoding.h"
#include "base/vector.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue_texts.h"
#include "elements/articles/article_lines.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "storage/length_format.h"
#include "storage/options.h"
#include "storage/room_record.h"

namespace kv {

namespace {

// The calculation factor of the family's series; CF_NotSet (and no price) for any other.
TCalcFactorIndex PalvoFaktor(std::uint8_t series) {
    switch (series) {
        case TMRPalvo:
            return CF_Palvo;
        case TMRZenta3:
            return CF_Zenta3;
        case TMRZenta4:
            return CF_Zenta4;
        case TMRTobrin:
            return CF_Tobrin;
        case TMRWennsby:
            return CF_Wennsby;
        default:
            // The value-initialised index is also what FillMainLine compares with when it sets the
            // price to 0.
            return TCalcFactorIndex{};
    }
}

// The accessory kinds priced with their series' factor (corner posts, shelves, strips, plinth boards,
// door fields); the others are priced as flat-packed accessories.
bool ZubMitSerienFaktor(std::uint8_t kind) {
    return kind == 1 || kind == 4 || kind == 5 || kind == 6 || (kind >= 18 && kind <= 23) || kind == 28;
}

// A body of the general catalogue: no piece of a sliding-door line, of a shelf run or a placeholder.
bool IstKorpus(std::uint8_t art) {
    // Only these bodies fall back to the row's own size in FillMainLine when they hold no usable
    // width or height.
    return !IsPalvoLinienteil(art) && !IsPalvoRegalteil(art) && art != PalvoArt::kAbschlusswangeSchraege &&
           art != PalvoArt::kWangenregalEcke && art != PalvoArt::kPlatzhalter;
}

std::string L(std::int32_t mm) {
    return FormatLength(mm, true);
}

// A missing rail article is logged once per series, type and description.
void FehlendeSchieneLoggen(std::uint8_t series, std::int32_t breite, bool laufschiene,
                           TBeschreibung beschreibung) {
    // Lives as long as the program. The length is not part of the key, so after a report for 2400
    // mm the same kind of rail at 3000 mm stays silent.
    static std::set<std::tuple<int, bool, int>> gemeldet;
    if (!gemeldet.insert({series, laufschiene, beschreibung}).second) return;
    SysLog(Sys, "Palvo: no " + std::string(laufschiene ? "running" : "guide") + " rail of series " +
                    std::to_string(series) + " and description " + std::to_string(beschreibung) + " for " +
                    std::to_string(breite) + " mm");
}

}  // namespace

void TPalvoElement::FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                                    std::int32_t anzahl) {
    // Stops the accessories and sub-elements too, not just the main line.
    if (!listed()) return;
    // ListRail takes haserror by reference, so a change made there carries on to the accessory and
    // sub-element lines below. The caller's own flag is untouched, as this method holds a copy.
    if (Art() == PalvoArt::kFuehrungsschiene)
        ListRail(list, flag, haserror, anzahl);
    else
        FillMainLine(list, flag, haserror, anzahl);
    // Takes no anzahl: the accessory quantities come from the element's own list, and the
    // sub-elements are listed once each.
    FillZubLines(list, haserror);
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (SubElements[i]) SubElements[i]->FillArticleList(list, flag, haserror, 1);
}

void TPalvoElement::ListRail(TArticleList& list, TArticleList_FlagSet flag, bool& haserror,
                             std::int32_t anzahl) {
    const std::uint8_t series = Row().Modellreihe();
    const auto liste = [&](std::int32_t laenge, bool laufschiene) {
        // Row 0 means no article for this length; it is logged and that rail gets no line, while
        // the other rail is still tried.
        const std::int32_t row = GetFuehrungsschienenIndex(Modellreihe, laenge, haserror, laufschiene);
        if (row == 0) {
            FehlendeSchieneLoggen(series, laenge, laufschiene, ownBeschreibung);
            return;
        }
        // A temporary element carries the found article through the normal listing. Its Art() must
        // not be kFuehrungsschiene, or the call would lead back into this method.
        TPalvoElement schiene(row, laenge, urhoehe, TElement{}, PalvoOhneMesh{});
        schiene.FillArticleList(list, flag, haserror, anzahl);
    };
    // The running rail is listed at the full width, whatever the ceiling does.
    liste(Breite(), true);

    // The guide rail ends where a sloped ceiling of the room begins; one that does not come down below the
    // flat ceiling leaves it whole.
    TVector p1 = pos3D.Coord;
    // The rail as a vector along x, turned by the element's angle and added to its start, gives
    // the far end p2.
    TVector richtung = MakeVector(static_cast<float>(custombreite), 0.0f, 0.0f);
    VectorRotateY(richtung, -pos3D.gier);
    TVector p2;
    VectorSum(p1, richtung, p2);
    // Slot 0 has no room to measure against, so the guide rail then keeps its full length.
    if (ownPosition.Koje != 0) {
        const TRaum& raum = Kojen.Koje[ownPosition.Koje].Raum;
        // Each end is pushed back inside the flat part of the room on its own. With WIDTH 4000 and
        // slope 2 reaching in 800, x is held at 3200, so a rail from 500 to 3700 leaves 2700 mm.
        for (TVector* p : {&p1, &p2}) {
            const auto abstand = [&](int wand) {
                return static_cast<float>(raum.Dachschraegen[wand].slopeLength);
            };
            if (SchraegeSenkt(raum, 1)) p->z = std::max(p->z, abstand(1));
            if (SchraegeSenkt(raum, 2)) p->x = std::min(p->x, static_cast<float>(raum.WIDTH) - abstand(2));
            if (SchraegeSenkt(raum, 3)) p->z = std::min(p->z, static_cast<float>(raum.DEPTH) - abstand(3));
            if (SchraegeSenkt(raum, 4)) p->x = std::max(p->x, abstand(4));
        }
    }
    // Measured in the floor plane and cut to whole millimetres. A rail parallel to a slope has
    // both ends moved alike and keeps its length.
    liste(TruncToInt(VectorDistanceXZ(p1, p2)), false);
}

void TPalvoElement::FillMainLine(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                                 std::int32_t anzahl) {
    // The item is added and filled in the general way first; the assignments below then have the
    // last word on the fields they set.
    ArticleListAdd(list);
    FillArticleListItem(list, haserror, anzahl);
    TArticleListItem& line = ArticleListLastAdded(list);
    const TDataElementArrayEntry& row = Row();
    const std::uint8_t series = row.Modellreihe();
    const std::uint8_t art = row.Artikelname();
    line.series = static_cast<TModellReihe>(series);
    FillRowMasse(line, row);
    // Catalogue text is stored in code page 1252, while the article line holds UTF-8.
    line.name = Cp1252ToUtf8(row.Kennung());
    line.kindName = DeutschText(kElementArten, art);
    if (IsPalvoTuer(art) && (Abschraegung == PalvoTeilabgeschraegt || Abschraegung == PalvoVollabgeschraegt))
        line.kindName += ", abgeschrägt";

    // A body placed without a number holds that number (-1, or 0 from a text plan) as its width and
    // height; it then lists the row's own size, as its mesh is built.
    const bool korpus = IstKorpus(art);
    // Width and height are tested separately, so a body can take one from the row and keep the
    // other as placed.
    const bool zeilenBreite = korpus && Breite() <= 0;
    const bool zeilenHoehe = korpus && urhoehe <= 0;
    const std::int32_t breite = zeilenBreite ? row.Breite() : Breite();
    // The N sizes are tenths of the millimetre sizes and are multiplied back for longText, so a
    // row width of 805 appears there as 800.
    const std::int32_t breiteN = zeilenBreite ? row.Breite() / 10 : BreiteN();
    const std::int32_t hoeheMm = zeilenHoehe ? CheckedSub<std::int32_t>(row.Hoehe(), HK_SCH) : Hoehe();
    const std::int32_t hoeheN = zeilenHoehe ? row.Hoehe() / 10 : HoeheN();

    const std::string farbe = FarbText(Farbe());
    const std::string desc = CodeText(kBeschreibungen, row.Beschreibung());
    const std::string front = FrontText(row.Front());
    const std::string spiegel = CodeText(kSpiegelAnzahlen, row.Spiegel());
    line.longText = JoinPresent({{"", desc},
                                 {"; ", HoeheBreiteTiefeText(hoeheN * 10, breiteN * 10, TiefeN() * 10)},
                                 {"; ", CodeText(kTuerenAnzahlen, row.TuerenAnzahl())},
                                 {"; ", LabelText(ArtikelLabel::Farbe) + ":" + farbe},
                                 {";", LabelText(ArtikelLabel::Frontauflage) + ":" + front},
                                 {"; ", CodeText(kSchubkastenAnzahlen, row.Schubkasten())},
                                 {"; ", CodeText(kFachbodenAnzahlen, row.Zusatz())}});
    // Cleared up front because several of the branches below set just one of the two texts.
    line.dimensionText.clear();
    line.extraText.clear();

    const std::int32_t hs = CheckedSub(hoeheMm, HK_SCH);
    const std::string hoehe = LabelText(ArtikelLabel::Hoehe);
    // Uses the sizes of the catalogue row, not those of the placed element, except for the second
    // depth value.
    const auto zeilenMasse = [&] {
        return FormatDimensions(row.BreiteN() * 10, row.HoeheN() * 10, row.TiefeN() * 10, Tiefe2old());
    };
    const bool ablage = art == 4 || art == 12 || art == 114;
    // The series chooses which facts go into dimensionText and which into extraText. Within a
    // series the first matching article kind wins, so the order of the tests matters.
    if (series == TMRPalvo || series == TMRZenta3 || series == TMRWennsby) {
        if (art == PalvoArt::kRegalwangen || art == PalvoArt::kRegalwange) {
            line.dimensionText = JoinPresent({farbe, hoehe + " " + L(hs)}, "; ");
        } else if (ablage) {
            line.dimensionText = JoinPresent({farbe, zeilenMasse()}, "; ");
        } else if (art == PalvoArt::kSchiebetuer) {
            line.dimensionText =
                JoinPresent({spiegel, FormatDimensions(Breite(), hs, Tiefe1old(), Tiefe2old()), desc}, "; ");
            line.extraText = front;
        } else {
            line.dimensionText =
                JoinPresent({farbe, FormatDimensions(breite, hs, Tiefe1old(), Tiefe2old()), desc}, "; ");
        }
    } else if (series == TMRTobrin) {
        // Both ends of the range belong to it, so article 111 still lists its description first
        // and its colour and row sizes as extra text.
        if (ablage || (art >= PalvoArt::kKombinationErste && art <= 111)) {
            line.dimensionText = desc;
            line.extraText = JoinPresent({farbe, zeilenMasse()}, "; ");
        } else if (art == PalvoArt::kSchiebetuer) {
            line.dimensionText = JoinPresent({farbe, L(CheckedSub(HoeheN() * 10, HK_SCH))}, "; ");
        } else {
            line.dimensionText = farbe;
            // This height is reduced by HK_HK, whereas the sliding door above uses HK_SCH: hoeheN
            // 220 with HK_HK 300 gives 1900.
            line.extraText = hoehe + ": " + L(CheckedSub(hoeheN * 10, HK_HK));
        }
    } else {
        // Takes the series not named above, including those that PalvoFaktor does not know.
        if (art >= PalvoArt::kSchieneErste && art <= PalvoArt::kSchieneLetzte)
            line.dimensionText = JoinPresent({L(Breite()), desc}, "; ");
        else if (IsPalvoRegalteil(art))
            line.dimensionText = L(Hoehe());
        else if (art == PalvoArt::kKonstruktionsrahmen)
            line.dimensionText = FormatDimensions(Breite(), Hoehe(), Tiefe1old(), Tiefe2old());
        else if (art == PalvoArt::kSchiebetuer)
            line.dimensionText =
                JoinPresent({farbe, FormatDimensions(Breite(), hs, Tiefe1old(), Tiefe2old())}, "; ");
        else
            line.dimensionText =
                JoinPresent({farbe, FormatDimensions(breite, hoeheMm, Tiefe1old(), Tiefe2old())}, "; ");
        // Front code 0 means no front, and the mirror text is then left out along with it.
        if (row.Front() != 0)
            line.extraText =
                JoinPresent({LabelText(ArtikelLabel::Frontauflage) + " " + front, spiegel}, "; ");
        // The one place in this method where flag has an effect; the other series put their
        // description into the texts above regardless of it.
        if (flag.Contains(ALF_Descr)) AppendPresent(line.text, "; ", SBeschreibung());
    }

    line.calcFactorIndex = PalvoFaktor(series);
    // A series without a factor lists price 0. Price and texts are already taken when indexID
    // changes below, so this line still describes the sloped panel.
    line.unitPrice = line.calcFactorIndex == TCalcFactorIndex{} ? 0 : row.Preis();

    // An end panel for a sloped ceiling is ordered as the plain end panel of its colour; the row is kept
    // when the series has none.
    if (art == PalvoArt::kAbschlusswangeSchraege)
        if (const std::int32_t neu = FindDataElemSKDLinear(series, PalvoArt::kAbschlusswange, row.Farbe());
            neu != 0)
            indexID = neu;
}

void TPalvoElement::FillZubLines(TArticleList& list, bool haserror) {
    const std::int32_t breite = Breite();
    // Called once for each merged group, with anzahl as the quantity of that group.
    ForEachZubGruppe(*theZubehoer, [&](std::int32_t index, std::int32_t anzahl) {
        const TPalvoDataZubehoerEntry& z = PalvoZubehoerArray[index];
        // The series is the accessory's own Gruppe, which need not be that of the element carrying
        // it.
        TArticleListItem& line = AddZubRowLine(list, z, static_cast<TModellReihe>(z.Gruppe()),
                                               kPalvoZubehoerNamen, anzahl, haserror);
        line.longText = DeutschText(kPalvoZubehoerBeschreibungen, z.Beschreibung()) + "; " +
                        HoeheBreiteTiefeText(CheckedMul<std::int32_t>(z.HoeheN(), 10),
                                             CheckedMul<std::int32_t>(z.BreiteN(), 10),
                                             CheckedMul<std::int32_t>(z.TiefeN(), 10));
        line.text = PalvoZubehoerNameText(index);
        // Takes the width of the carrying element, because the accessory's row alone does not tell
        // the measure of a piece cut to fit.
        PalvoZubehoerBeschreibung(breite, index, line.dimensionText);
        line.extraText.clear();
        // Kind 4, for example, gets the factor of the accessory's Gruppe, while kind 7 gets
        // CF_ZubZerlegt.
        line.calcFactorIndex = ZubMitSerienFaktor(z.Zubehoername()) ? PalvoFaktor(z.Gruppe()) : CF_ZubZerlegt;
        // Built from the article number, so it has to follow AddZubRowLine, which sets up the
        // line.
        line.pictureFile = "MINIATUREN\\PALVO\\" + line.articleNumber + ".bmp";
    });
}

}  // namespace kv
