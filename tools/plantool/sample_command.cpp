// plantool sample: builds a plan from a recipe by placing its articles as a double click in the planner
// does, answering the number entry and the decision dialog from the recipe, and saves it.
#include <cstdint>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/find_article_index.h"
#include "elements/element_ref_ops.h"
#include "elements/marked_elements.h"
#include "elements/morvel_element.h"
#include "elements/zub_basis.h"
#include "planning/koje_platzieren.h"
#include "planning/plan_file.h"
#include "planning/plan_slots.h"
#include "planning/plan_texts.h"
#include "planning/planning_hooks.h"
#include "plantool.h"
#include "platform/message_box.h"
#include "storage/options.h"

namespace kv::plantool {
namespace {

// The first row of the series' table with that article number (and, where rows carry one, that series).
template <typename Table>
std::int32_t ZeileIn(const Table& table, TModellReihe series, const std::string& artikel) {
    for (std::int32_t i = 1; i <= table.Count(); ++i) {
        if (table[i].Artikelnummer() != artikel) continue;
        if constexpr (requires { table[i].Modellreihe(); })
            if (table[i].Modellreihe() != series) continue;
        return i;
    }
    return 0;
}

std::int32_t ArtikelZeile(TModellReihe series, const std::string& artikelUtf8) {
    const std::string artikel = Utf8ToCp1252(artikelUtf8);
    switch (ArticleTableOfSeries(series)) {
        case TArticleTable::Tesk3:
            return ZeileIn(Tesk3DataArray, series, artikel);
        case TArticleTable::Olvena:
            return ZeileIn(OlvenaDataArray, series, artikel);
        case TArticleTable::Tolva2:
            return ZeileIn(Tolva2DataArray, series, artikel);
        case TArticleTable::General:
            return ZeileIn(DataElementArray, series, artikel);
        case TArticleTable::None:
            break;
    }
    return 0;
}

// The rest of a line after its keyword and blanks, without surrounding quotes.
std::string Rest(std::istringstream& in) {
    std::string text;
    std::getline(in >> std::ws, text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

class Rezept {
public:
    bool Zeile(const std::string& line, int nr) {
        std::istringstream in(line);
        std::string was;
        if (!(in >> was) || was[0] == '#') return true;
        if (was == "room") return Raum(in, nr);
        if (was == "chain") {
            MarkedListClear();
            return true;
        }
        if (was == "place") return Platzieren(in, nr);
        if (was == "zub") return Zubehoer(in, nr);
        if (was == "answer") {
            std::int32_t zahl = 0;
            if (!(in >> zahl)) return Fehler(nr, "answer needs a number");
            zahlen.push_back(zahl);
            return true;
        }
        if (was == "decide") {
            std::int32_t wahl = 0;
            if (!(in >> wahl)) return Fehler(nr, "decide needs 1 or 2");
            entscheidungen.push_back(wahl);
            return true;
        }
        if (was == "commission") {
            std::int32_t i = 0;
            if (!(in >> i) || i < 1 || i > 7) return Fehler(nr, "commission needs a field 1..7");
            Komission.Text[i] = Rest(in);
            return true;
        }
        if (was == "memo") {
            MemoArtikelliste += (MemoArtikelliste.empty() ? "" : "\r\n") + Rest(in);
            return true;
        }
        if (was == "discount")
            return static_cast<bool>(in >> SpecialDiscount) || Fehler(nr, "discount needs a number");
        return Fehler(nr, "unknown keyword " + was);
    }

    std::deque<std::int32_t> zahlen, entscheidungen;

private:
    static bool Fehler(int nr, const std::string& text) {
        std::cerr << "plantool: recipe line " << nr << ": " << text << '\n';
        return false;
    }

    bool Raum(std::istringstream& in, int nr) {
        TRaum raum = Option.ROOM;
        if (!(in >> raum.WIDTH >> raum.DEPTH >> raum.HEIGHT))
            return Fehler(nr, "room needs width depth height");
        if (++slot_ > 3) return Fehler(nr, "a plan has three rooms at most");
        Kojen.Anzahl = static_cast<std::uint8_t>(slot_);
        Kojen.Aktuell = static_cast<std::uint8_t>(slot_);
        Kojen.Koje[slot_].Raum = raum;
        MarkedListClear();
        return true;
    }

    bool Platzieren(std::istringstream& in, int nr) {
        if (slot_ == 0) return Fehler(nr, "place before the first room");
        std::int32_t series = 0;
        std::string artikel, option;
        if (!(in >> series >> artikel) || series < 1 || series > 77)
            return Fehler(nr, "place needs SERIES ARTICLE");
        KojePlatzierung platz{.reihe = TModellReihe(series), .einfuegen = 1};
        while (in >> option) {
            if (option.rfind("kranz=", 0) == 0)
                platz.kranzWahl = std::stoi(option.substr(6));
            else
                return Fehler(nr, "unknown option " + option);
        }
        platz.katalogIndex = ArtikelZeile(platz.reihe, artikel);
        if (platz.katalogIndex == 0)
            return Fehler(nr, "no row " + artikel + " in series " + std::to_string(series));
        TElement result;
        KojeNewElement(Kojen.Koje[slot_], platz, result);
        if (ElementIsEmpty(result)) return Fehler(nr, artikel + " was not placed");
        MarkedListSet(result);
        zuletzt_ = result;
        return true;
    }

    // An accessory of the master table by its article number, COUNT times, on the element placed last,
    // which then builds its meshes again.
    bool Zubehoer(std::istringstream& in, int nr) {
        std::string artikel;
        std::int32_t anzahl = 1;
        if (!(in >> artikel)) return Fehler(nr, "zub needs ARTICLE [COUNT]");
        if (!in.eof() && (!(in >> anzahl) || anzahl < 1 || anzahl > 40))
            return Fehler(nr, "zub takes a count of 1..40");
        TMorvelElement* element = ElementIsEmpty(zuletzt_) ? nullptr : GetElementObjectOrNull(zuletzt_);
        if (!element) return Fehler(nr, "zub before an article was placed");
        const std::string text = Utf8ToCp1252(artikel);
        std::int32_t zeile = 0;
        for (std::int32_t i = 1; i <= DataZubArray.Count() && zeile == 0; ++i)
            if (DataZubArray[i].Artikelnummer() == text) zeile = i;
        if (zeile == 0) return Fehler(nr, "no accessory " + artikel);
        if (element->theZubehoer->zubCount + anzahl > kMaxZubs)
            return Fehler(nr, "the element holds 40 accessories");
        element->theZubehoer->AddZub(zeile, anzahl, element->Modellreihe);
        element->BuildMeshes();
        return true;
    }

    int slot_ = 0;
    TElement zuletzt_{};
};

class Antworten final : public platform::MessageBoxes {
public:
    platform::MsgResult Show(const std::string&, const std::string& text, platform::MsgButtons) override {
        std::cout << "message: " << text << '\n';
        return platform::MsgResult::Ok;
    }
};

}  // namespace

int Sample(const std::string& recipe, const std::string& out) {
    if (!InputFileFits(recipe)) return kFailed;
    std::ifstream in(recipe);
    if (!in) {
        std::cerr << "plantool: cannot read " << recipe << '\n';
        return kFailed;
    }
    Antworten antworten;
    platform::SetMessageBoxes(&antworten);
    Rezept rezept;
    PlanningHooks().TForm_EdNumber = [&](const EdNumberFrage&) {
        if (rezept.zahlen.empty()) return std::optional<std::int32_t>();
        const std::int32_t zahl = rezept.zahlen.front();
        rezept.zahlen.pop_front();
        return std::optional<std::int32_t>(zahl);
    };
    PlanningHooks().TEntscheidungsDialog = [&](TEntscheidungsTyp) {
        if (rezept.entscheidungen.empty()) return 0;
        const std::int32_t wahl = rezept.entscheidungen.front();
        rezept.entscheidungen.pop_front();
        return wahl;
    };
    int nr = 0;
    for (std::string line; std::getline(in, line);)
        if (!rezept.Zeile(line, ++nr)) return kFailed;
    Kojen.Aktuell = 1;
    MarkedListClear();
    const bool ok = SavePlan(out, false);
    platform::SetMessageBoxes(nullptr);
    if (!ok) return kFailed;
    std::int32_t elemente = 0;
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (const TKette& k : Kojen.Koje[s].Ketten)
            if (k.used) elemente += k.ElementCount;
    std::cout << out << ": " << int(Kojen.Anzahl) << " rooms, " << elemente << " elements\n";
    return kOk;
}

}  // namespace kv::plantool
