// cattool chain: places catalogue rows one after another in a chain of a series, runs that series' chain
// logic of the element layer (Ambrix door check, Fennor door assignment or Palvo chain logic) and shows
// the chain before and after with the errors, so that a tester sees the chain rules without a window.
#include "chain_command.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/modellreihe.h"
#include "cattool_shared.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/ambrix/ambrix_kette.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/plan_record.h"
#include "elements/fennor/fennor_element.h"
#include "elements/palvo/palvo_line.h"
#include "elements/wiring/element_classes.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"
#include "storage/rep_file.h"

namespace {

using kv::cattool::kFailed;
using kv::cattool::kOk;
using kv::cattool::kUsage;

// TKettenFehler values serve as the index into this table when the errors are printed, so the
// entries must stand in the order of the enumeration.
constexpr const char* kFehlerNamen[] = {
    "TKFRaummasse",
    "TKFZentaKranz",
    "TKFLampenUeberschneidenSich",
    "TKFRotMakiertesObject",
    "TKFBeidseitigSeitlicheAbschraegung",
    "TKFAbschraegungFehlerOffeneSchrankTuerDachschraege",
    "TKFAbschraegungVorne",
    "TKFAbschraegungHinten",
    "TKFAbschraegungHintenUndFront",
    "TKFAbschraegungZuOft",
    "TKFNoSonder",
    "TKFNOSeitlichAbschraegung",
    "TKFWinkelNurEiner",
    "TKFWinkelNotwendig",
    "TKFZwischen2_64er",
    "TKFInstabil",
    "TKFMin2Tuerfelder",
    "TKFStollenBenoetigt",
    "TKFZentaSchraegEckeKombination",
    "TKFZentaDTSTKombination",
    "TKFKranzblendeUngueltigAnEckschrank",
    "TKFPassPartoutGeloeschtWegenFehlendemKranz",
    "TKFPassPartoutGeloeschtWegenHohe",
    "TKFKeine2EckenErlaubt",
    "TKFGriffLeistenentefernt",
    "TKFGriffLeistenfehlen",
};
// This stops the build when an error value is added without a name; it compares the counts only,
// so a swapped pair of names would pass.
static_assert(std::size(kFehlerNamen) == kv::kKettenFehlerCount);

// Indexed directly by an element's tuerenartDesKorpuses in Zeigen, so the order here is that of
// the door kind enumeration.
constexpr const char* kTuerenArtNamen[] = {
    "TTANotSet",          "TTADrehtuere",       "TTAFalttuere",         "TTASchwebetuere",
    "TTAFalt1DrehtuerLi", "TTAFalt1DrehtuerRe", "TTAFalt1Drehtuer3vLi", "TTAFalt1DrehtuerMitte",
};
static_assert(std::size(kTuerenArtNamen) == kv::kTuerenArtCount);

// The chain logic of a series; none for a series without one in the element layer.
enum class Logik { Keine, Ambrix, Fennor, Palvo };

// ChainCommand asks this twice: first to refuse a series that yields Keine, later to pick the
// logic to run. A series added here also belongs in the list of numbers that the refusal prints.
Logik LogikOf(kv::TModellReihe reihe) {
    switch (reihe) {
        case kv::TMRAmbrix:
        case kv::TMRAmbrixNeu:
            return Logik::Ambrix;
        case kv::TMRFennor:
        case kv::TMRFennorExtra:
            return Logik::Fennor;
        case kv::TMRPalvo:
        case kv::TMRZenta3:
        case kv::TMRZenta4:
        case kv::TMRTobrin:
        case kv::TMRWennsby:
            return Logik::Palvo;
        default:
            return Logik::Keine;
    }
}

// The messages the chain logic shows, as lines of the output.
class PrintedBoxes final : public kv::platform::MessageBoxes {
public:
    // Answers Ok at once whatever buttons were offered, so the chain logic runs through without
    // waiting for a user and takes every question as answered with Ok.
    kv::platform::MsgResult Show(const std::string& caption, const std::string& text,
                                 kv::platform::MsgButtons) override {
        std::cout << "message box \"" << caption << "\": " << text << '\n';
        return kv::platform::MsgResult::Ok;
    }
};

// One KEY: "+" before the article number puts the row under the element before it, "++" under that
// element's last sub-element; "@N" after it gives a door its number.
struct Schluessel {
    int ebene = 0;  // 0 chain, 1 sub-element, 2 sub-sub-element
    std::string artikelnummer;
    int nummer = -1;  // -1: the next free door number
};

// Takes a key apart from both ends: "++4711@12" gives ebene 2, nummer 12 and the article number
// 4711. The levels are counted up from what `s` already holds, so the caller passes a fresh
// Schluessel for each key.
bool Lesen(const std::string& text, Schluessel& s) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == '+' && s.ebene < 2) {
        ++s.ebene;
        rest.remove_prefix(1);
    }
    // The last "@" separates the door number, so an earlier one stays part of the article number:
    // "A@B@3" is article A@B with door 3.
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        const std::string zahl(rest.substr(at + 1));
        // Digits only, and three at most, so that std::stoi can neither throw nor overflow.
        if (zahl.empty() || zahl.size() > 3 || zahl.find_first_not_of("0123456789") != std::string::npos)
            return false;
        s.nummer = std::stoi(zahl);
        // The number ends up in the std::uint8_t tuerensubElementID, where 256 would wrap to 0.
        if (s.nummer > 255) return false;
        rest = rest.substr(0, at);
    }
    // Converted because ZeileVon compares it with the catalogue's own text, which is held in code
    // page 1252 while the arguments are UTF-8.
    s.artikelnummer = kv::Utf8ToCp1252(std::string(rest));
    // A third "+" is left over by the loop above and refused here: "+++12" stops at level 2 with
    // "+12" remaining. The emptiness test has to come first, as front() needs at least one
    // character.
    return !s.artikelnummer.empty() && rest.front() != '+';
}

// The first general row of the series with that article number; 0 for none.
std::int32_t ZeileVon(kv::TModellReihe reihe, const std::string& artikelnummer) {
    // Rows count from 1 to Count() inclusive, which leaves 0 free to mean that nothing was found.
    for (std::int32_t i = 1; i <= kv::DataElementArray.Count(); ++i) {
        const kv::TDataElementArrayEntry& row = kv::DataElementArray[i];
        if (row.Modellreihe() == reihe && row.Artikelnummer() == artikelnummer) return i;
    }
    return 0;
}

// As the door placement does, without its refusals: a door of an Ambrix carcass sets the carcass's door
// kind first (which removes the doors of another kind), then takes its number, and the doors close.
kv::TElement SubEinsetzen(kv::TMorvelElement& halter, std::int32_t zeile, int nummer) {
    // Null for a holder of another class; such a holder takes the row as a plain sub-element
    // below.
    auto* korpus = dynamic_cast<kv::TAmbrixElement*>(&halter);
    const kv::TDataElementArrayEntry& row = kv::DataElementArray[zeile];
    const bool dreh = kv::IsAmbrixDrehtuer(&row);
    // This path does not use `nummer`: only a hinged or sliding door in an Ambrix carcass gets a
    // door number.
    if (!korpus || !(dreh || kv::IsAmbrixSchwebetuer(&row))) return halter.AddSubElement(zeile, 0, 0);
    korpus->InitTueren(dreh ? kv::TTADrehtuere : kv::TTASchwebetuere);
    // Asked after InitTueren, which may have removed doors, and before the new door is added, so
    // the answer reflects just the doors that stay.
    const int frei = korpus->GetNextFreeTuerenNummer(0);
    const kv::TElement neu = halter.AddSubElement(zeile, 0, 0);
    if (auto* tuer = dynamic_cast<kv::TAmbrixElement*>(kv::GetElementObjectOrNull(neu))) {
        // An explicit "@0" counts as given and is stored as 0; only -1 falls back to the free
        // number.
        tuer->tuerensubElementID = static_cast<std::uint8_t>(nummer >= 0 ? nummer : frei);
        korpus->SetGeschlosseneTuerenPosition();
    }
    return neu;
}

// Prints one element and then its sub-elements by calling itself, with the place extended and the
// indent two blanks deeper: the first sub-element of the second one in place 1 appears as "1.2.1"
// behind six blanks.
void Zeigen(std::ostream& out, const kv::TMorvelElement& e, const std::string& platz, int tiefe) {
    const kv::TDataElementArrayEntry* row = kv::AmbrixRow(&e);
    out << std::string(2 + 2 * tiefe, ' ') << platz << ": row " << e.indexID;
    if (row)
        out << ' ' << kv::Cp1252ToUtf8(std::string(row->Artikelnummer())) << " (kind "
            << int{row->Artikelname()} << ", BreiteN " << row->BreiteN() << ", HoeheN " << row->HoeheN()
            << ')';
    // A carcass shows its door kind even when it is TTANotSet, other Ambrix elements only when one
    // is set. The door number goes through int so that the byte prints as a number and not as a
    // character.
    if (const auto* a = dynamic_cast<const kv::TAmbrixElement*>(&e)) {
        if (a->tuerensubElementID != 0) out << ", door " << int{a->tuerensubElementID};
        if (a->tuerenartDesKorpuses != kv::TTANotSet || kv::IsAmbrixKorpus(row))
            out << ", door kind " << kTuerenArtNamen[a->tuerenartDesKorpuses];
    }
    out << '\n';
    for (int k = 1; k <= e.SubElementCount; ++k)
        Zeigen(out, *e.SubElements[k], platz + "." + std::to_string(k), tiefe + 1);
}

void KetteZeigen(std::ostream& out, const char* titel, const kv::TKette& kette) {
    out << titel << ": " << kette.ElementCount << " elements\n";
    for (int p = 1; p <= kette.ElementCount; ++p) Zeigen(out, *kette.Elements[p], std::to_string(p), 0);
}

}  // namespace

// Checks the series and all keys before it loads the file, so a usage error costs no loading. Then
// it builds the chain key by key, runs the logic and empties the chain again. The caller must
// supply at least args[0] to args[2], which are read without a size check.
int ChainCommand(const std::vector<std::string>& args) {
    int series = -1;
    // At most three digits keep std::stoi within range; anything else leaves -1, which the range
    // check below turns into the usage error.
    if (!args[2].empty() && args[2].size() <= 3 &&
        args[2].find_first_not_of("0123456789") == std::string::npos)
        series = std::stoi(args[2]);
    const auto reihe = static_cast<kv::TModellReihe>(series);
    if (series < 0 || series >= kv::kModellReiheCount || LogikOf(reihe) == Logik::Keine) {
        std::cerr << "cattool: chain: the series must be one with a chain logic of the element layer "
                     "(5, 16, 18, 29, 30, 55, 57, 65, 71), not \""
                  << args[2] << "\"\n";
        return kUsage;
    }
    std::vector<Schluessel> schluessel;
    for (std::size_t i = 3; i < args.size(); ++i) {
        Schluessel s;
        // The first key must stand in the chain itself, since a "+" key needs an element before it
        // to hang under.
        if (!Lesen(args[i], s) || (schluessel.empty() && s.ebene != 0)) {
            std::cerr << "cattool: chain: \"" << args[i]
                      << "\" is no key (ARTIKELNUMMER, +ARTIKELNUMMER or ++ARTIKELNUMMER, optionally @N)\n";
            return kUsage;
        }
        schluessel.push_back(s);
    }
    if (!kv::cattool::LoadCatalogueFile(args[1])) return kFailed;

    kv::Option.LANGUAGE = kv::TLanguage::Deutsch;
    PrintedBoxes boxes;
    // The registered object is a local of this function. From here on failures leave the loop with
    // break instead of returning, so that the clean-up at the end is reached.
    kv::platform::SetMessageBoxes(&boxes);
    // Slot 1, chain 1 is the one that the (1, 1) arguments and the reference `erstes` further down
    // name; these have to change together.
    kv::TKette& kette = kv::Kojen.Koje[1].Ketten[1];
    kette.used = true;
    kette.Modellreihe = reihe;
    kette.KojeNr = 1;
    kette.KettenNr = 1;

    std::ostream& out = std::cout;
    int status = kOk;
    for (const Schluessel& s : schluessel) {
        const std::int32_t zeile = ZeileVon(reihe, s.artikelnummer);
        if (zeile == 0) {
            std::cerr << "cattool: chain: series " << series << " has no row with the article number \""
                      << kv::Cp1252ToUtf8(s.artikelnummer) << "\"\n";
            status = kFailed;
            break;
        }
        // The holder is the last chain element, or for "++" the last sub-element of that one. It
        // stays null when there is none, and `neu` then keeps its default value.
        kv::TMorvelElement* halter =
            kette.ElementCount > 0 ? kette.Elements[kette.ElementCount].get() : nullptr;
        if (s.ebene == 2 && halter)
            halter =
                halter->SubElementCount > 0 ? halter->SubElements[halter->SubElementCount].get() : nullptr;
        kv::TElement neu;
        if (s.ebene == 0) {
            kv::ElementsHooks().KettePlaceNewElement(kette, zeile, kette.ElementCount + 1, neu,
                                                     kv::TElement{}, 0);
        } else if (halter) {
            neu = SubEinsetzen(*halter, zeile, s.nummer);
        }
        // One test for every way of failing: no holder, or a placement that yielded no element.
        if (!kv::GetElementObjectOrNull(neu)) {
            std::cerr << "cattool: chain: \"" << kv::Cp1252ToUtf8(s.artikelnummer)
                      << "\" could not be placed\n";
            status = kFailed;
            break;
        }
    }
    // After a failed key nothing of the half-built chain is printed and the logic does not run.
    if (status == kOk) {
        out << "chain of series " << series << " (" << kv::ModellReiheName(reihe) << ")\n";
        KetteZeigen(out, "before", kette);
        const kv::TElement erstes{1, 1, 1, 0, 0};
        kv::TKettenFehlerSet fehler;
        switch (LogikOf(reihe)) {
            case Logik::Ambrix:
                fehler = kv::UpdateKettenTueren(1, 1, erstes);
                break;
            case Logik::Fennor:
                fehler = kv::FennorOptionenAnpassen(1, 1);
                break;
            case Logik::Palvo:
                fehler = kv::PalvoKettenLogik(1, 1, erstes);
                break;
            // Not reached, because such a series was refused at the start.
            case Logik::Keine:
                break;
        }
        KetteZeigen(out, "after", kette);
        out << "errors:";
        if (fehler.Empty()) out << " none";
        for (int f = 0; f < kv::kKettenFehlerCount; ++f)
            if (fehler.Contains(static_cast<kv::TKettenFehler>(f))) out << ' ' << kFehlerNamen[f];
        out << '\n';
        // Flushed before the stream is tested, so that a failed write, such as to a full disk,
        // shows in the exit status.
        out.flush();
        if (!out) status = kFailed;
    }
    // Must happen before `boxes` goes out of scope, or the platform layer would keep a dangling
    // pointer.
    kv::platform::SetMessageBoxes(nullptr);
    // The chain is global and would keep its elements after the command. The count drives this
    // loop, so it is set to zero only afterwards.
    for (int p = kette.ElementCount; p >= 1; --p) kette.Elements[p].reset();
    kette.ElementCount = 0;
    kette.used = false;
    return status;
}
