// The article lines of the Tesk3 family: the main line with its texts by series and type, a priced line
// per special-manufacture option, the merged accessory lines with the cut lines of shortened shelves, and
// the lines of the sub-elements.
#include "elements/tesk3/tesk3_element_lines.h"

#include <array>
#include <set>
#include <string>

#include "base/checked.h"
#include "base/code_set.h"
#include "base/text/six_language.h"
#include "base/text/text_join.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue_texts.h"
#include "elements/articles/article_lines.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "elements/tesk3/tesk3_element.h"
#include "storage/length_format.h"

namespace kv {

namespace {

// The factor of a run of series: series `von` + k takes index `index` + k.
struct FaktorZeile {
    // Both ends are inclusive. The runs do not overlap, so the order of the rows does not change
    // which one a series finds.
    std::uint8_t von, bis;
    TCalcFactorIndex index;
};
// The enumerators behind each run must stay consecutive and in series order, because the factor is
// computed by adding an offset to the first one. A series that is in no row has no factor, and its
// main line is then priced 0.
constexpr FaktorZeile kFaktorZeilen[] = {
    {1, 3, CF_Tesk3C},   {13, 15, CF_Zenta1},  {17, 17, CF_Zenta3},
    {20, 20, CF_Holmby}, {47, 53, CF_TESK4_1}, {58, 58, CF_Wennsby},
    {59, 59, CF_Zenta5}, {62, 62, CF_TESK4_8}, {70, 70, CF_TESK5},
};
// Kept out of the table because its factor depends on the element type and not on the series
// alone.
constexpr std::uint8_t kUlmoraSerie = 64;

// Series with a factor that are neither here nor 70, such as 20 and 64, get their texts by rule C.
constexpr CodeSet kGruppeA = {{1, 3}, {13, 15}, 17, {47, 53}, 58, 59, 62};
constexpr std::uint8_t kGruppeBSerie = 70;
// Unlike kTesk3Abschlussseiten this set includes 35, the adjustment shield, which series 70 treats
// by a rule of its own.
constexpr CodeSet kAbschlussA = {{29, 35}};
// Selects a text rule only. The types whose width is custombreite are kTesk3CustomArten, a
// different set, so the two cannot be exchanged.
constexpr CodeSet kMassregale = {5, 6, 41};
constexpr CodeSet kEckschraenke = {2, 3, 4, 45, 46};
constexpr CodeSet kGriffPruefung = {1, 3, 4, 45, 46};

// The option bits whose shortening cuts the shelves too, and which of them cut the width or the depth.
constexpr CodeSet kFachbodenSchnitt = {{12, 15}, {18, 20}, 21, 23, {24, 33}, 47};
// This set and kSchnittTiefe must stay within kFachbodenSchnitt, which is tested first. Its bits
// 21, 23 and 47 are in neither, so their cut lines show no size.
constexpr CodeSet kSchnittBreite = {{12, 15}, {18, 20}};
constexpr CodeSet kSchnittTiefe = {{24, 33}};
// Every cut line is taken from this one row of the special-manufacture table, whichever option bit
// caused the cut.
constexpr int kSchnittOption = 21;
// Replaces the table price in the cut lines only; where option 21 itself is in use, its own line
// keeps the price of the row.
constexpr std::int32_t kSchnittPreis = 1300;
// The shelves: Tesk3 accessory name codes, and name codes of the accessory master table.
constexpr CodeSet kTesk3Fachboeden = {9, 10};
constexpr CodeSet kDataFachboeden = {9, 10, 11};
// Master-table accessories by name code: numbered by the row alone, or by the element's model number.
constexpr CodeSet kZubEigeneNummer = {1, 26, 27};
constexpr CodeSet kZubElementNummer = {33, 34};

constexpr int kSonderOhneHoehe = 11;  // the height option without a line above 1800 mm
// The limit itself still counts as low enough: at 1800 mm the line is written, at 1801 mm it is
// left out.
constexpr std::int32_t kSonderOhneHoeheAb = 1800;
// Marks accessory lines as well as option and cut lines.
constexpr std::uint8_t kSonderLineKind = 2;
constexpr char kZubBildPfad[] = "MINIATUREN\\DIALOG-ZUB\\";

constexpr SixLanguageRow kGriffWarnung = {
    "#######Bitte die Verwendung verschiedener Grifftypen prüfen!#######",
    "#######Please check types of handles!#######",
    "#######Controleer de gebruikte greeptypes!#######",
    "#######Veuillez vérifier les types de poignées!#######",
    "###",
    "###",
};

std::string L(std::int32_t mm) {
    return FormatLength(mm, true);
}
std::string Label(ArtikelLabel l) {
    return LabelText(l);
}

// The size text of an option or cut line: " " and the length, or nothing.
std::string GroesseText(std::int32_t mm) {
    // A negative size is dropped like 0, which covers a shelf whose shortening is larger than the
    // shelf.
    return mm > 0 ? " " + L(mm) : std::string();
}

// The code texts and sizes the main line's texts are made of.
struct Tesk3Texte {
    // The catalogue sizes are in cm and are brought to mm here, so HoeheN 201 becomes h = 2010.
    // Sizes that are already in mm, such as custombreite, must not take this path.
    explicit Tesk3Texte(TTesk3Element& e)
        : row(e.Row()),
          h(CheckedMul<std::int32_t>(e.HoeheN(), 10)),
          w(CheckedMul<std::int32_t>(e.BreiteN(), 10)),
          d(CheckedMul<std::int32_t>(e.TiefeN(), 10)),
          d2(CheckedMul<std::int32_t>(e.Tiefe2N(), 10)),
          pos(CodeText(kElementPositionen, row.Ausfuehrung())),
          tuerArt(CodeText(kTesk3TuerenArten, row.TuerenArt())),
          tueren(CodeText(kTesk3TuerenAnzahlen, row.TuerenAnzahl())),
          schub(CodeText(kTesk3SchubkastenArten, row.Schubkasten())),
          spiegel(CodeText(kSpiegelAnzahlen, row.Spiegel())),
          farbe(FarbText(row.Farbe())),
          aussen(FarbText(row.Aussenfarbe())),
          front(FrontText(row.Front())) {}

    // label ": " colour ";" FarbeKorpus ": " outer colour
    std::string Farben(ArtikelLabel farbLabel) const {
        return Label(farbLabel) + ": " + farbe + ";" + Label(ArtikelLabel::FarbeKorpus) + ": " + aussen;
    }
    // The colour block (Farbe) or the FarbeFront block.
    std::string Block(ArtikelLabel farbLabel) const {
        return Farben(farbLabel) + ";" + Label(ArtikelLabel::Frontauflage) + ":" + front;
    }

    // Must stay the first member: members are initialised in declaration order, and the code texts
    // below are built by reading row. As a reference it also needs the catalogue row to outlive
    // this object.
    const TTesk3DataEntry& row;
    std::int32_t h, w, d, d2;
    std::string pos, tuerArt, tueren, schub, spiegel, farbe, aussen, front;
};

// Whether the Tesk3 elements of the used chains of plan slot `koje` carry more than one handle code.
bool VerschiedeneGriffe(std::uint8_t koje, std::uint8_t eigenerGriff) {
    // Starting with the element's own handle code makes the result mean "some element differs from
    // this one": if all the others carry the same code, the set keeps one entry and the answer is
    // false.
    std::set<std::uint8_t> griffe = {eigenerGriff};
    // Has to come before the loop, which uses koje as an index; a slot outside 1 to 3 counts as
    // having no mixed handles.
    if (koje < 1 || koje > 3) return false;
    for (std::int32_t k = 1; k <= 50; ++k) {
        const TKette& kette = Kojen.Koje[koje].Ketten[k];
        if (!kette.used) continue;
        // Elements count from 1. The cast gives null for an empty slot and for an element of
        // another class, so both are passed over. Sub-elements are not searched.
        for (std::int32_t n = 1; n <= kette.ElementCount; ++n)
            if (const auto* t = dynamic_cast<const TTesk3Element*>(kette.Elements[n].get()))
                griffe.insert(t->Row().Griff());
    }
    return griffe.size() > 1;
}

// Expects line.text as FillArticleListItem left it, since many rules append to it while others
// replace it. The dimension and extra texts must arrive empty, because a rule such as AAbschluss
// or BPassblende never assigns the extra text.
void FillHauptTexte(TArticleListItem& line, TTesk3Element& e, TArticleList_FlagSet flag) {
    using R = Tesk3TextRegel;
    const Tesk3Texte t(e);
    const TTesk3DataEntry& row = t.row;
    const std::string hl = Label(ArtikelLabel::Hoehe);
    const std::string bl = Label(ArtikelLabel::Breite);
    const std::string tl = Label(ArtikelLabel::Tiefe);
    const std::string farbBlock = t.Block(ArtikelLabel::Farbe);
    const std::string frontBlock = t.Block(ArtikelLabel::FarbeFront);
    const R regel = Tesk3TextRegelOf(row.Modellreihe(), row.Artikelname(), row.Schubkasten());
    // Every separator stands only between pieces that are there: a code without a text adds nothing.
    const auto append = [&line](std::initializer_list<TTextStueck> pieces) {
        for (const TTextStueck& piece : pieces) AppendPresent(line.text, piece.vor, piece.text);
    };
    switch (regel) {
        case R::AAbschluss:
        case R::BAbschluss:
            // Series 70 rebuilds the text from series and article name; group A keeps the text
            // already in the line. Both then get the outer colour appended.
            if (regel == R::BAbschluss) line.text = JoinPresent({e.SModellreihe(), e.SArtikelname()}, " ");
            append({{"; ", t.aussen}});
            // The second argument is the width in mm; an end panel passes a fixed 16 here instead
            // of the row's width.
            line.dimensionText = MasseText(t.h, 16, t.d, t.d2);
            break;
        case R::AMassregal:
            append({{"; ", t.schub}});
            // custombreite is already in mm and takes the place of the catalogue width t.w.
            line.dimensionText = JoinPresent({t.pos, HoeheBreiteTiefeText(t.h, e.custombreite, t.d)}, "; ");
            line.extraText = farbBlock;
            break;
        case R::AEckschrank:
            append({{"; ", t.tuerArt}, {"; ", t.spiegel}, {"; ", t.schub}});
            line.dimensionText = JoinPresent({t.pos, HoeheBreiteTiefeText(t.h, t.w, t.d)}, "; ");
            line.extraText = farbBlock;
            break;
        case R::ASonst:
            append({{"; ", t.tuerArt}, {";  ", t.tueren}, {";", t.spiegel}, {"; ", t.schub}});
            line.dimensionText = JoinPresent({t.pos, HoeheBreiteTiefeText(t.h, t.w, t.d)}, "; ");
            line.extraText = farbBlock;
            break;
        case R::BPassblende:
            line.text = JoinPresent({{"", e.SModellreihe()}, {" ", e.SArtikelname()}, {"; ", t.aussen}});
            line.dimensionText = hl + "/" + tl + "/" + bl + ":" + L(t.h) + "," + L(t.d) + "," + L(t.w);
            break;
        case R::BMassregalSchub:
        case R::BMassregal:
            // The variant with drawers extends the existing text, the other one replaces it and
            // puts the description before the article name. Sizes and colours below are shared.
            if (regel == R::BMassregalSchub)
                append({{";", t.aussen}, {";", t.schub}});
            else
                line.text = JoinPresent(
                    {{"", e.SModellreihe()}, {"; ", e.SBeschreibung()}, {"; ", e.SArtikelname()}});
            line.dimensionText =
                JoinPresent({{"", t.pos}, {";  ", MasseText(t.h, row.Breite2(), t.d, t.d2)}});
            line.extraText = t.Farben(ArtikelLabel::Farbe);
            break;
        case R::BEckschrank:
            append({{"; ", t.tuerArt}, {"; ", t.spiegel}});
            line.dimensionText =
                JoinPresent({{"", t.pos}, {"; ", t.schub}, {";", MasseText(t.h, t.w, t.d, t.d2)}});
            line.extraText = frontBlock;
            break;
        case R::BSonst:
            append({{"; ", t.tuerArt}, {";  ", t.tueren}, {";", t.spiegel}});
            line.dimensionText =
                JoinPresent({{"", t.pos}, {"; ", HoeheBreiteTiefeText(t.h, t.w, t.d)}, {";", t.schub}});
            line.extraText = frontBlock;
            break;
        case R::C:
            // Position code 0 and end panels get no position in brackets.
            if (row.Ausfuehrung() != 0 && !e.IsAbschlusseite() && TextVorhanden(t.pos))
                line.text += " (" + t.pos + ")";
            // Only the door codes 2 and 3 are written out; for any other code the text says
            // nothing about the doors.
            if ((row.TuerenAnzahl() == 2 || row.TuerenAnzahl() == 3) && TextVorhanden(t.tueren))
                line.text += " (" + t.tueren + ")";
            if (flag.Contains(ALF_Descr)) append({{"; ", e.SBeschreibung()}});
            line.dimensionText = JoinPresent({{"", HoeheBreiteTiefeText(t.h, t.w, t.d)}, {";", t.schub}});
            line.extraText = JoinPresent(
                {{"", e.Farbstring()},
                 {"; ", TextVorhanden(t.front) ? Label(ArtikelLabel::Frontauflage) + " " + t.front : ""},
                 {"; ", t.spiegel}});
            break;
    }
    // Must follow the switch: the warning replaces the colour text that the rule has just put into
    // extraText. The series and type are tested first, so the plan is searched only for elements
    // that can show the warning.
    if (row.Modellreihe() == kGruppeBSerie && kGriffPruefung.Contains(row.Artikelname()) &&
        VerschiedeneGriffe(e.ownPosition.Koje, row.Griff()))
        line.extraText = LanguageText(kGriffWarnung, Option.LANGUAGE);
}

// Does not depend on the text rule: each series gets the same sequence of pieces, with the
// catalogue width even where the element has a custom one.
std::string Tesk3Langtext(const Tesk3Texte& t) {
    return JoinPresent({{"", DeutschText(kTesk3Beschreibungen, t.row.Beschreibung())},
                        {"; ", t.tuerArt},
                        {"; ", t.spiegel},
                        {"; ", t.pos},
                        {"; ", t.schub},
                        {";", MasseText(t.h, t.w, t.d, t.d2)},
                        {";", t.Block(ArtikelLabel::Farbe)}});
}

// Adds a line of the special-manufacture table's row `option` for `anzahl` pieces with the size shown.
TArticleListItem& AddSonderLine(TArticleList& list, int option, std::int32_t anzahl, std::int32_t groesse,
                                bool haserror) {
    // The option number is both the row of the special-manufacture table and the code of its name,
    // so the two must stay numbered alike.
    const TTesk3SonderEntry& o = Tesk3Sonder(option);
    // Set for cut lines too, so a single option or cut line marks the whole list.
    list.specialManufacture = true;
    TArticleListItem& line = ArticleListLine(list, ArticleListAdd(list));
    line.quantity = anzahl;
    line.modelNumber = std::string(o.modellnummer);
    line.articleNumber = std::string(o.artikelnummer);
    line.kindName = DeutschText(kSonderZubehoerNamen, option);
    line.text = CodeText(kSonderZubehoerNamen, option);
    line.dimensionText = GroesseText(groesse);
    line.unitPrice = o.preis;
    line.calcFactorIndex = CF_Sonder;
    line.lineKind = kSonderLineKind;
    line.error = haserror;
    // Returned so that callers can override single fields, such as the price or model number; they
    // do so before adding a further line.
    return line;
}

}  // namespace

// The factor is the run's first one plus the distance of the series from its start: series 49 lies
// in 47 to 53, so it gets the enumerator two after CF_TESK4_1. A series in no run, such as 4,
// gives nullopt.
std::optional<TCalcFactorIndex> Tesk3HauptFaktor(std::uint8_t series, std::uint8_t art) {
    if (series == kUlmoraSerie) return art == Tesk3Art::kDistanzleiste ? CF_ZubMontiert : CF_Ulmora;
    for (const FaktorZeile& z : kFaktorZeilen)
        if (series >= z.von && series <= z.bis)
            return static_cast<TCalcFactorIndex>(z.index + (series - z.von));
    return std::nullopt;
}

// The type sets tested within a series group do not overlap, so the order of those tests is free.
// The drawer code matters only in series 70: type 41 with code 3 or 4 gives BMassregalSchub, with
// any other code BMassregal.
Tesk3TextRegel Tesk3TextRegelOf(std::uint8_t series, std::uint8_t art, std::uint8_t schubkasten) {
    using R = Tesk3TextRegel;
    if (kGruppeA.Contains(series)) {
        if (kAbschlussA.Contains(art)) return R::AAbschluss;
        if (kMassregale.Contains(art)) return R::AMassregal;
        if (kEckschraenke.Contains(art)) return R::AEckschrank;
        return R::ASonst;
    }
    if (series != kGruppeBSerie) return R::C;
    if (kTesk3Abschlussseiten.Contains(art)) return R::BAbschluss;
    if (art == Tesk3Art::kPassblende) return R::BPassblende;
    if (kMassregale.Contains(art))
        return schubkasten == 3 || schubkasten == 4 ? R::BMassregalSchub : R::BMassregal;
    if (kEckschraenke.Contains(art)) return R::BEckschrank;
    return R::BSonst;
}

// Plinth bits show the amount cut off, while height, width and depth bits show the size that
// remains. Bits outside these ranges, such as 11 or 21, give 0 and so no size text. Bits 16 and 17
// show a width here although they add no shelf cut.
std::int32_t Tesk3SonderGroesse(TMorvelElement& e, int bit) {
    if (bit >= 0 && bit <= 3) return e.sockelkuerzung;
    if (bit >= 4 && bit <= 10) return e.Hoehe();
    if (bit >= 12 && bit <= 20) return e.Breite();
    if (bit >= 24 && bit <= 33) return e.Tiefe1old();
    if (bit >= 40 && bit <= 46) return e.HK_SCH_H;
    return 0;
}

void TTesk3Element::FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                                    std::int32_t anzahl) {
    // Leaves before anything is added, so the accessories and sub-elements of an unlisted element
    // are dropped with it.
    if (!listed()) return;
    // Decides which of the two tables zubRow indexes; the check below and the line building must
    // use the same answer.
    const bool tesk3Zub = kTesk3ZubSerien.Contains(Row().Modellreihe());
    // Every accessory row first, so that a row the catalogue lacks stops the element before it has
    // added half of its lines.
    ForEachZubGruppe(*theZubehoer, [&](std::int32_t zubRow, std::int32_t) {
        if (tesk3Zub)
            static_cast<void>(Tesk3ZubehoerArray[zubRow]);
        else
            static_cast<void>(DataZubArray[zubRow]);
    });
    FillHauptzeile(list, flag, haserror, anzahl);
    FillAdditionalArticleListHauptarticle(list, flag, haserror);
    // End panels skip only the option lines and still list their accessories. The adjustment
    // shield, type 35, is not in this set and keeps its option lines.
    if (!kTesk3Abschlussseiten.Contains(Row().Artikelname())) FillSonderLines(list, haserror);
    ForEachZubGruppe(*theZubehoer, [&](std::int32_t zubRow, std::int32_t n) {
        FillZubLines(list, haserror, tesk3Zub, zubRow, n);
    });
    // Sub-elements count from 1 and slots may be empty. Each one writes its own lines through the
    // virtual call, with quantity 1; anzahl applies to the main line alone.
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (SubElements[i]) SubElements[i]->FillArticleList(list, flag, haserror, 1);
}

void TTesk3Element::FillHauptzeile(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                                   std::int32_t anzahl) {
    const TTesk3DataEntry& row = Row();
    // The line has to exist before FillArticleListItem fills it, and no other line may be added
    // before ArticleListLastAdded fetches it.
    ArticleListAdd(list);
    FillArticleListItem(list, haserror, anzahl);
    TArticleListItem& line = ArticleListLastAdded(list);
    line.series = static_cast<TModellReihe>(row.Modellreihe());
    FillRowMasse(line, row);
    // The row holds this text in code page 1252, while the list takes UTF-8.
    line.name = Cp1252ToUtf8(row.Kennung());
    line.kindName = DeutschText(kTesk3ElementArten, row.Artikelname());
    line.longText = Tesk3Langtext(Tesk3Texte(*this));
    // Removes whatever the general fill left, since some text rules do not assign both fields.
    // line.text is kept on purpose, as several rules append to it.
    line.dimensionText.clear();
    line.extraText.clear();
    FillHauptTexte(line, *this, flag);
    const std::optional<TCalcFactorIndex> faktor = Tesk3HauptFaktor(row.Modellreihe(), row.Artikelname());
    // Without a factor for the series the price is 0 and not the row's price, and the factor index
    // falls back to the enumeration's zero value.
    line.unitPrice = faktor ? row.Preis() : 0;
    line.calcFactorIndex = faktor.value_or(TCalcFactorIndex{});
}

void TTesk3Element::FillSonderLines(TArticleList& list, bool haserror) {
    const TTesk3DataEntry& row = Row();
    for (int bit = 0; bit < kTesk3SonderCount; ++bit) {
        if (!sonder.test(static_cast<std::size_t>(bit))) continue;
        if (bit == kSonderOhneHoehe && Hoehe() > kSonderOhneHoeheAb) continue;
        std::int32_t n = 1;
        // The fitment with towers is charged two pieces of option 0; the one without towers, type
        // 13, keeps one.
        if (bit == 0 && row.Artikelname() == Tesk3Art::kBettueberbauTuerme) n = 2;
        // These two options are charged by the door count that Tesk3TuerenZahl gives for the row.
        if (bit == 9 || bit == 38) n = Tesk3TuerenZahl(row);
        const std::int32_t groesse = Tesk3SonderGroesse(*this, bit);
        TArticleListItem& line = AddSonderLine(list, bit, n, groesse, haserror);
        if (bit == kSonderOhneHoehe) line.modelNumber = SModellnummer();
        // Applies to the 201 cm rows of series 70: with a height bit such as 4, a remaining height
        // of 2000 mm keeps the table price and 2001 mm sets -1 instead.
        if (row.Modellreihe() == kGruppeBSerie && row.HoeheN() == 201 && groesse > 2000) line.unitPrice = -1;
    }
}

void TTesk3Element::FillZubLines(TArticleList& list, bool haserror, bool tesk3Zub, std::int32_t zubRow,
                                 std::int32_t n) {
    TArticleListItem* line = nullptr;
    bool fachboden = false;
    // Stay 0 for shelves of the master table, whose cut lines therefore carry no size.
    std::int32_t schnittBreite = 0, schnittTiefe = 0;
    if (tesk3Zub) {
        const TTesk3Zubehoer& zub = Tesk3ZubehoerArray[zubRow];
        // The accessory rows of this table carry no series.
        line = &AddZubRowLine(list, zub, TModellReihe{}, kTesk3ZubehoerNamen, n, haserror);
        line->text = Tesk3ZubehoerNameText(zubRow);
        line->dimensionText = Tesk3ZubehoerBeschreibung(zubRow, "; ");
        line->pictureFile = kZubBildPfad + CatRecordArtikelnummer(zub) + ".bmp";
        fachboden = kTesk3Fachboeden.Contains(zub.Zubehoername());
        // The size of the shelf after the cut: Mass 90 (cm) with a breitenkuerzung of 150 mm gives
        // 900 - 150 = 750. The depth below works the same way.
        schnittBreite = CheckedSub<std::int32_t>(CheckedMul<std::int32_t>(zub.Mass(), 10), breitenkuerzung);
        schnittTiefe = CheckedSub<std::int32_t>(CheckedMul<std::int32_t>(zub.Mass2(), 10), tiefenkuerzung);
    } else {
        const TDataZubArrayEntry& zub = DataZubArray[zubRow];
        const std::uint8_t art = zub.Zubehoername();
        line = &AddDataZubLine(list, zub, n, haserror);
        line->kindName = CodeText(kZubehoerNamen, art);
        line->longText = DataZubLangtext(zub);
        // These accessories keep the number that AddDataZubLine gave them and show a width only;
        // the others get a description and their full sizes.
        if (kZubEigeneNummer.Contains(art)) {
            line->dimensionText =
                "für " + Label(ArtikelLabel::Breite) + ":" + L(CheckedMul<std::int32_t>(zub.BreiteN(), 10));
        } else {
            if (kZubElementNummer.Contains(art)) line->modelNumber = SModellnummer();
            line->dimensionText = DataZubBeschreibung(zub, "; ");
            line->extraText = MasseText(
                CheckedMul<std::int32_t>(zub.HoeheN(), 10), CheckedMul<std::int32_t>(zub.BreiteN(), 10),
                CheckedMul<std::int32_t>(zub.TiefeN(), 10), CheckedMul<std::int32_t>(zub.Tiefe2N(), 10));
        }
        line->pictureFile = kZubBildPfad + CatRecordArtikelnummer(zub) + ".bmp";
        fachboden = kDataFachboeden.Contains(art);
    }
    // Set after both branches so that it holds for either table, and before the cut lines, which
    // carry CF_Sonder instead.
    line->calcFactorIndex = CF_ZubMontiert;
    line->lineKind = kSonderLineKind;
    line->error = haserror;
    if (!fachboden) return;
    // A shelf is followed by its cut lines.
    for (int bit = 0; bit < kTesk3SonderCount; ++bit) {
        // Each cutting option in use adds a cut line of its own for all n merged shelves: with
        // bits 12 and 24 set and n = 4, a Tesk3 shelf gets two lines of 4 pieces, the first with
        // the cut width, the second with the cut depth.
        if (!sonder.test(static_cast<std::size_t>(bit)) || !kFachbodenSchnitt.Contains(bit)) continue;
        std::int32_t groesse = 0;
        if (tesk3Zub && kSchnittBreite.Contains(bit)) groesse = schnittBreite;
        if (tesk3Zub && kSchnittTiefe.Contains(bit)) groesse = schnittTiefe;
        TArticleListItem& schnitt = AddSonderLine(list, kSchnittOption, n, groesse, haserror);
        schnitt.unitPrice = kSchnittPreis;
    }
}

}  // namespace kv
