// plantool sample: builds a plan from a recipe by placing its articles as a double click in the planner
// does, answering the number entry and the decision dialog from the recipe, and saves it.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "base/runtime_error.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/zub_basis.h"
#include "elements/palvo/palvo_element.h"
#include "mesh/core/mesh_data.h"
#include "output/article_pricing.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "planning/planning_hooks.h"
#include "plantool.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"

namespace kv::plantool {
namespace {

// The first row of the table with that article number (and, where rows carry a series and bySeries holds,
// that series).
template <typename Table>
std::int32_t ZeileIn(const Table& table, TModellReihe series, const std::string& artikel,
                     bool bySeries = true) {
    for (std::int32_t i = 1; i <= table.Count(); ++i) {
        if (table[i].Artikelnummer() != artikel) continue;
        if constexpr (requires { table[i].Modellreihe(); })
            if (bySeries && table[i].Modellreihe() != series) continue;
        return i;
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

// The next word of the line as a whole number: the word, when it is no number or too large, in `falsch`.
bool Zahl(std::istringstream& in, std::int32_t& value, std::string& falsch) {
    falsch.clear();
    if (!(in >> falsch)) return false;
    const char* first = falsch.data();
    const char* last = first + falsch.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last;
}

// What a number option's value must be, with the text that came instead.
std::string KeineZahl(const std::string& was, const std::string& falsch) {
    return was + (falsch.empty() ? "" : ", not \"" + falsch + "\"");
}

class Rezept {
public:
    explicit Rezept(std::string datei) : datei_(std::move(datei)) {}

    // Takes one line; a line refused, and a run-time error raised while it is taken, is named with its
    // number.
    bool Zeile(const std::string& line, int nr) {
        try {
            return ZeileNehmen(line, nr);
        } catch (const ERunTimeError& fehler) {
            return Fehler(nr, fehler.what());
        }
    }

    std::deque<std::int32_t> zahlen, entscheidungen;

private:
    bool ZeileNehmen(const std::string& line, int nr) {
        std::istringstream in(line);
        std::string was;
        if (!(in >> was) || was[0] == '#') return true;
        if (was == "room") return Raum(in, nr);
        if (was == "chain") {
            MarkedListClear();
            return Lage(in, nr);
        }
        if (was == "place") return Platzieren(in, nr);
        if (was == "zub") return Zubehoer(in, nr);
        if (was == "sub") return Teil(in, nr);
        if (was == "width") return Breite(in, nr);
        if (was == "side") return Seite(in, nr);
        std::string falsch;
        if (was == "answer") {
            std::int32_t zahl = 0;
            if (!Zahl(in, zahl, falsch)) return Fehler(nr, KeineZahl("answer needs a whole number", falsch));
            zahlen.push_back(zahl);
            return true;
        }
        if (was == "decide") {
            std::int32_t wahl = 0;
            if (!Zahl(in, wahl, falsch) || wahl < 1 || wahl > 2)
                return Fehler(nr, KeineZahl("decide needs 1 or 2", falsch));
            entscheidungen.push_back(wahl);
            return true;
        }
        if (was == "commission") {
            std::int32_t i = 0;
            if (!Zahl(in, i, falsch) || i < 1 || i > 7)
                return Fehler(nr, KeineZahl("commission needs a field 1..7", falsch));
            Komission.Text[i] = Rest(in);
            return true;
        }
        if (was == "memo") {
            MemoArtikelliste += (MemoArtikelliste.empty() ? "" : "\r\n") + Rest(in);
            return true;
        }
        if (was == "discount") {
            // Only what the customer window takes: the list would show another value than the plan stores.
            std::int32_t prozent = 0;
            if (!Zahl(in, prozent, falsch) || prozent != DiscountPercent(prozent))
                return Fehler(nr, KeineZahl("discount needs a number " + std::to_string(kDiscountMin) + ".." +
                                                std::to_string(kDiscountMax),
                                            falsch));
            SpecialDiscount = prozent;
            return true;
        }
        return Fehler(nr, "unknown keyword " + was);
    }

    bool Fehler(int nr, const std::string& text) const {
        std::cerr << "plantool: " << datei_ << " line " << nr << ": " << text << '\n';
        return false;
    }

    // "chain X Z GIER": the chain the next article opens stands with its origin there, turned by GIER
    // degrees (0 along the back wall, 90 the left, 180 the front, 270 the right, each from its corner).
    bool Lage(std::istringstream& in, int nr) {
        lage_.reset();
        std::int32_t x = 0, z = 0, gier = 0;
        std::string falsch;
        if (!Zahl(in, x, falsch)) {
            if (falsch.empty()) return true;
            return Fehler(nr, KeineZahl("chain takes X Z HEADING in mm and degrees", falsch));
        }
        if (!Zahl(in, z, falsch) || !Zahl(in, gier, falsch) || gier < 0 || gier >= 360)
            return Fehler(nr, KeineZahl("chain takes X Z HEADING in mm and degrees (0..359)", falsch));
        T3DObject pose;
        pose.Coord.x = static_cast<float>(x);
        pose.Coord.z = static_cast<float>(z);
        pose.gier = static_cast<float>(gier);
        lage_ = pose;
        return true;
    }

    // A chain the recipe gave a place stands there once its first article is in it.
    void KetteAufstellen(const TElement& erstes) {
        if (!lage_) return;
        TKette& kette = Kojen.Koje[slot_].Ketten[erstes.Kette];
        kette.position.Coord.x = lage_->Coord.x;
        kette.position.Coord.z = lage_->Coord.z;
        kette.position.gier = lage_->gier;
        lage_.reset();
        KetteRecalcPositions(kette);
        KetteRaumAbstandUpdate(kette);
    }

    // A room as the room form makes it (the default pictures among its values), in the recipe's sizes, and
    // taken as the planner's Open takes it.
    bool Raum(std::istringstream& in, int nr) {
        TRaum raum = Option.ROOM;
        std::string falsch;
        if (!Zahl(in, raum.WIDTH, falsch) || !Zahl(in, raum.DEPTH, falsch) || !Zahl(in, raum.HEIGHT, falsch))
            return Fehler(nr, KeineZahl("room needs width depth height in mm", falsch));
        if (++slot_ > 3) return Fehler(nr, "a plan has three rooms at most");
        lage_.reset();
        Kojen.Anzahl = static_cast<std::uint8_t>(slot_);
        Kojen.Aktuell = static_cast<std::uint8_t>(slot_);
        Kojen.Koje[slot_].Raum = raum;
        MarkedListClear();
        // Built and checked as the planner's Open takes a room: one it cannot build or reckon with, it
        // refuses to open.
        std::string grund;
        const TRaumBefund befund = RaumPruefen(slot_, grund);
        if (befund == TRaumBefund::Rechenbar) return true;
        const std::string warum = befund == TRaumBefund::NichtGebaut
                                      ? "building it fails with \"" + grund + "\" (a wall further than " +
                                            std::to_string(static_cast<std::int32_t>(kMeshMaxCoordinate)) +
                                            " mm from the room's corner)"
                                  : befund == TRaumBefund::PassungNicht
                                      ? "the room fit cannot reckon with its height or sloped ceilings"
                                  : befund == TRaumBefund::EckeNicht
                                      ? "a chain started beside a corner cut-out would stand further than " +
                                            std::to_string(static_cast<std::int32_t>(kMeshMaxCoordinate)) +
                                            " mm from the room's corner"
                                      : "its floor plan fails with \"" + grund + "\"";
        return Fehler(nr, "room " + std::to_string(raum.WIDTH) + " " + std::to_string(raum.DEPTH) + " " +
                              std::to_string(raum.HEIGHT) + " is one the planner refuses to open: " + warum);
    }

    bool Platzieren(std::istringstream& in, int nr) {
        if (slot_ == 0) return Fehler(nr, "place before the first room");
        std::int32_t series = 0;
        std::string artikel, option, falsch;
        if (!Zahl(in, series, falsch) || !(in >> artikel) || series < 1 || series > 77)
            return Fehler(nr, KeineZahl("place needs SERIES (1..77) ARTICLE", falsch));
        KojePlatzierung platz{.reihe = TModellReihe(series), .einfuegen = 1};
        while (in >> option) {
            // kranz=N the cornice choice; zahl=N the number the series' rule reads (a Palvo guide rail's
            // description code, an end panel's width), as the panels and assistants pass it.
            const bool kranz = option.rfind("kranz=", 0) == 0;
            if (!kranz && option.rfind("zahl=", 0) != 0) return Fehler(nr, "unknown option " + option);
            std::istringstream wert(option.substr(kranz ? 6 : 5));
            if (!Zahl(wert, kranz ? platz.kranzWahl : platz.zahl, falsch))
                return Fehler(
                    nr,
                    KeineZahl(kranz ? "kranz= needs a whole number" : "zahl= needs a whole number", falsch));
        }
        platz.katalogIndex = ArtikelZeile(platz.reihe, artikel);
        if (platz.katalogIndex == 0)
            return Fehler(nr, "no row " + artikel + " in series " + std::to_string(series));
        TElement result;
        KojeNewElement(Kojen.Koje[slot_], platz, result);
        if (ElementIsEmpty(result)) return Fehler(nr, artikel + " was not placed");
        KetteAufstellen(result);
        MarkedListSet(result);
        zuletzt_ = result;
        return true;
    }

    // An accessory of the master table by its article number, COUNT times, on the element placed last (with
    // "sub=N" on its N-th part, a head panel or bench on a bed), which then builds its meshes again.
    bool Zubehoer(std::istringstream& in, int nr) {
        std::string artikel, wort, falsch;
        std::int32_t anzahl = 1, teil = 0;
        if (!(in >> artikel)) return Fehler(nr, "zub needs ARTICLE [COUNT] [sub=N]");
        while (in >> wort) {
            const bool aufTeil = wort.rfind("sub=", 0) == 0;
            std::istringstream wert(aufTeil ? wort.substr(4) : wort);
            if (!Zahl(wert, aufTeil ? teil : anzahl, falsch))
                return Fehler(
                    nr, KeineZahl(aufTeil ? "sub= needs a whole number" : "zub needs a whole count", falsch));
        }
        if (anzahl < 1 || anzahl > 40) return Fehler(nr, "zub takes a count of 1..40");
        TMorvelElement* element = ElementIsEmpty(zuletzt_) ? nullptr : GetElementObjectOrNull(zuletzt_);
        if (!element) return Fehler(nr, "zub before an article was placed");
        TMorvelElement* ziel = element;
        if (teil != 0) {
            if (teil < 1 || teil > element->SubElementCount || !element->SubElements[teil])
                return Fehler(nr, "the article placed last has no part " + std::to_string(teil));
            ziel = element->SubElements[teil].get();
        }
        // The list holds rows of the table its series numbers accessories in: the Tesk3 accessory
        // table for series 1 to 3, the Palvo accessory table for the Palvo family, the master table
        // otherwise.
        const std::string text = Utf8ToCp1252(artikel);
        const bool tesk3 = kTesk3ZubSerien.Contains(ziel->Modellreihe);
        const bool palvo = dynamic_cast<TPalvoElement*>(ziel) != nullptr;
        const std::int32_t zeile = tesk3   ? ZeileIn(Tesk3ZubehoerArray, TModellReihe(0), text)
                                   : palvo ? ZeileIn(PalvoZubehoerArray, TModellReihe(0), text)
                                           : ZeileIn(DataZubArray, TModellReihe(0), text, false);
        if (zeile == 0)
            return Fehler(nr, "no accessory " + artikel + " in the " +
                                  (tesk3   ? "Tesk3 accessory table"
                                   : palvo ? "Palvo accessory table"
                                           : "accessory table"));
        if (ziel->theZubehoer->zubCount + anzahl > kMaxZubs)
            return Fehler(nr, "the element holds 40 accessories");
        ziel->theZubehoer->AddZub(zeile, anzahl, ziel->Modellreihe);
        element->BuildMeshes();
        return true;
    }

    // "sub N ARTICLE": the N-th part under the article placed last takes that row of the same series' table,
    // as the sliding-door assistant fits the fronts a Fennor carcass was placed with; the element then
    // builds its meshes again.
    bool Teil(std::istringstream& in, int nr) {
        std::int32_t n = 0;
        std::string artikel, falsch;
        if (!Zahl(in, n, falsch) || !(in >> artikel))
            return Fehler(nr, KeineZahl("sub needs N ARTICLE", falsch));
        TMorvelElement* element = ElementIsEmpty(zuletzt_) ? nullptr : GetElementObjectOrNull(zuletzt_);
        if (!element) return Fehler(nr, "sub before an article was placed");
        if (n < 1 || n > element->SubElementCount || !element->SubElements[n])
            return Fehler(nr, "the article placed last has no part " + std::to_string(n));
        const std::int32_t zeile = ArtikelZeile(element->Modellreihe, artikel);
        if (zeile == 0) return Fehler(nr, "no row " + artikel + " in the series of the article placed last");
        element->SubElements[n]->indexID = zeile;
        element->BuildMeshes();
        return true;
    }

    // "width MM": the Palvo piece placed last takes that width (a guide rail its line's), as the
    // sliding-door assistant gives it; the line is then built again.
    bool Breite(std::istringstream& in, int nr) {
        std::int32_t breite = 0;
        std::string falsch;
        if (!Zahl(in, breite, falsch) || breite < 0 || breite > 10000)
            return Fehler(nr, KeineZahl("width needs MM (0..10000)", falsch));
        TPalvoElement* element = ZuletztPalvo();
        if (!element) return Fehler(nr, "width needs a Palvo piece placed before it");
        element->custombreite = breite;
        element->BuildMeshes();
        return true;
    }

    // "side left|right": the side the Palvo end panel placed last stands on.
    bool Seite(std::istringstream& in, int nr) {
        std::string seite;
        if (!(in >> seite) || (seite != "left" && seite != "right"))
            return Fehler(nr, "side needs left or right");
        TPalvoElement* element = ZuletztPalvo();
        if (!element) return Fehler(nr, "side needs a Palvo piece placed before it");
        element->Seite = seite == "right" ? LRRechts : LRLinks;
        element->BuildMeshes();
        return true;
    }

    TPalvoElement* ZuletztPalvo() const {
        return ElementIsEmpty(zuletzt_) ? nullptr
                                        : dynamic_cast<TPalvoElement*>(GetElementObjectOrNull(zuletzt_));
    }

    std::string datei_;
    int slot_ = 0;
    std::optional<T3DObject> lage_;  // where the next new chain stands, when the recipe says
    TElement zuletzt_{};
};

// Why the plan cannot be written there, in English; empty when nothing speaks against it.
std::string WarumNichtSchreibbar(const std::string& datei) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path ziel(datei);
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    if (!fs::is_directory(ordner, ec)) return "the folder " + ordner.string() + " does not exist";
    if (fs::is_directory(ziel, ec)) return "it is a folder";
    const bool da = fs::exists(ziel, ec);
    if (::access((da ? ziel : ordner).c_str(), W_OK) != 0)
        return "no permission to write " + (da ? std::string("it") : "in the folder " + ordner.string());
    return {};
}

class Antworten final : public platform::MessageBoxes {
public:
    platform::MsgResult Show(const std::string&, const std::string& text, platform::MsgButtons) override {
        std::cout << "message: " << text << '\n';
        return platform::MsgResult::Ok;
    }
};

}  // namespace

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

int Sample(const std::string& recipe, const std::string& out) {
    if (!InputFileFits(recipe)) return kFailed;
    std::ifstream in(recipe);
    if (!in) {
        std::cerr << "plantool: cannot read the recipe " << recipe << ": "
                  << std::generic_category().message(errno) << '\n';
        return kFailed;
    }
    if (const std::string grund = WarumNichtSchreibbar(out); !grund.empty()) {
        std::cerr << "plantool: cannot write the plan " << out << ": " << grund << '\n';
        return kFailed;
    }
    // The defaults of a fresh options file: the room a new room starts from, pictures and all.
    OptionsLoad("", Option);
    Antworten antworten;
    platform::SetMessageBoxes(&antworten);
    Rezept rezept(recipe);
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
        if (!rezept.Zeile(line, ++nr)) {
            platform::SetMessageBoxes(nullptr);
            return kFailed;
        }
    Kojen.Aktuell = 1;
    MarkedListClear();
    std::string why;
    const bool ok = SavePlan(out, false, &why);
    platform::SetMessageBoxes(nullptr);
    if (!ok) {
        std::cerr << "plantool: " << why << '\n';
        return kFailed;
    }
    std::int32_t elemente = 0;
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (const TKette& k : Kojen.Koje[s].Ketten)
            if (k.used) elemente += k.ElementCount;
    std::cout << out << ": " << int(Kojen.Anzahl) << " rooms, " << elemente << " elements\n";
    return kOk;
}

}  // namespace kv::plantool
