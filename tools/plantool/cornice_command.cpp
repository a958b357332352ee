// plantool cornice: loads a plan and lists, for every chain with a cornice, its pieces and each piece's
// plan symbol as canonical text; --svg draws the symbols one below the other, as the cornice page will.
#include <iostream>
#include <string>

#include "catalogue/modellreihe.h"
#include "elements/symbol/mesh2d_text.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/kranz/kranz_plan_text.h"
#include "plantool.h"

namespace kv::plantool {
namespace {

// Every line of the text, indented by two blanks.
std::string Eingerueckt(const std::string& text) {
    std::string out;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        out += "  " + text.substr(begin, end - begin) + "\n";
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return out;
}

}  // namespace

int Cornice(const std::string& file, const std::string& svgFile) {
    if (!InputFileFits(file)) return kFailed;
    int meldungen = 0;
    const TPlanLadeErgebnis ergebnis = PlanLaden(file, meldungen);
    if (ergebnis != TPlanLadeErgebnis::Geladen) {
        std::cerr << "plantool: " << file << " could not be loaded\n";
        return kFailed;
    }
    Mesh2DSvg svg;
    int kranze = 0;
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (TKette& kette : Kojen.Koje[s].Ketten) {
            if (!kette.used || !kette.hatKranz) continue;
            ++kranze;
            std::cout << "slot " << s << " chain " << kette.KettenNr << ": "
                      << ModellReiheName(kette.Modellreihe) << ", cornice of " << kette.Kranz.Teile.Anzahl
                      << " pieces, " << kette.kranzArt << " lamps asked for\n"
                      << Eingerueckt(KranzPlanText(kette.Kranz));
            KranzPlanSvg(kette.Kranz, svg);
        }
    if (kranze == 0) std::cout << "no chain has a cornice\n";
    return WriteDrawing(svgFile, svg.Document());
}

}  // namespace kv::plantool
