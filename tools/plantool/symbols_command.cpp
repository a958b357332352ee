// plantool symbols: loads a plan and lists the plan symbol of every element and sub-element as canonical
// text, after each slot's room outline; --svg draws them all placed by their poses into one picture over the
// room outlines, a first look at the floor plan.
#include <iostream>
#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/core/morvel_element.h"
#include "elements/symbol/mesh2d_text.h"
#include "output/symbols/room_symbol.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "plantool.h"
#include "storage/options.h"

namespace kv::plantool {
namespace {

// The symbol text of one element, its lines indented by `indent`.
void PrintSymbol(const std::string& title, const TMesh2D& mesh, const std::string& indent) {
    std::cout << indent << title << '\n';
    const std::string text = Mesh2DText(mesh);
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        std::cout << indent << "  " << text.substr(begin, end - begin) << '\n';
        if (end == std::string::npos) break;
        begin = end + 1;
    }
}

}  // namespace

int Symbols(const std::vector<std::string>& args) {
    const std::string& file = args[1];
    std::int32_t onlySlot = 0;
    std::string svgFile;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--numbers") {
            Option.NRIN2D = true;
        } else if (args[i] == "--svg" && i + 1 < args.size()) {
            svgFile = args[++i];
        } else if (args[i] == "--slot" && i + 1 < args.size() &&
                   (args[i + 1] == "1" || args[i + 1] == "2" || args[i + 1] == "3")) {
            onlySlot = std::stoi(args[++i]);
        } else {
            std::cerr << "plantool: symbols FILE [--slot 1..3] [--numbers] [--svg OUT]\n";
            return kUsage;
        }
    }
    if (!InputFileFits(file)) return kFailed;
    const bool numbers = Option.NRIN2D;
    int meldungen = 0;
    if (PlanLaden(file, meldungen) != TPlanLadeErgebnis::Geladen) {
        std::cerr << "plantool: " << file << " could not be loaded\n";
        return kFailed;
    }
    Option.NRIN2D = numbers;  // the plan's options do not choose what this look shows
    TMesh2D plan;
    Mesh2DClear(plan);
    Mesh2DSvg svg;
    TMesh2D placed;
    // One symbol into the picture, placed by the poses from the innermost outward.
    const auto draw = [&](const TMesh2D& symbol, const T3DObject* inner, const T3DObject& outer) {
        placed = symbol;
        if (inner) Mesh2DPlace(placed, *inner);
        Mesh2DPlace(placed, outer);
        svg.Add(placed, 0, 0);
    };
    int elements = 0;
    std::vector<TMesh2D> raum;
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s) {
        if (onlySlot != 0 && s != onlySlot) continue;
        // The room outline first, so the elements are drawn over it.
        Mesh2DRaum(raum, Kojen.Koje[s].Raum);
        for (std::size_t r = 0; r < raum.size(); ++r) {
            PrintSymbol("slot " + std::to_string(s) + " room symbol " + std::to_string(r + 1), raum[r], "");
            svg.Add(raum[r], 0, 0);
        }
        for (TKette& kette : Kojen.Koje[s].Ketten) {
            if (!kette.used) continue;
            for (std::int32_t e = 1; e <= kette.ElementCount; ++e) {
                TMorvelElement* element = kette.Elements[e].get();
                if (!element || !element->Element2DMesh) continue;
                element->BuildMeshes();
                ++elements;
                PrintSymbol("slot " + std::to_string(s) + " chain " + std::to_string(kette.KettenNr) +
                                " element " + std::to_string(e) + ": " + ModellReiheName(kette.Modellreihe),
                            *element->Element2DMesh, "");
                draw(*element->Element2DMesh, nullptr, element->pos3D);
                for (std::int32_t u = 1; u <= element->SubElementCount; ++u) {
                    TMorvelElement* sub = element->SubElements[u].get();
                    if (!sub || !sub->Element2DMesh) continue;
                    PrintSymbol("sub-element " + std::to_string(u), *sub->Element2DMesh, "  ");
                    draw(*sub->Element2DMesh, &element->SubElementPos[u], element->pos3D);
                }
            }
        }
    }
    if (elements == 0) std::cout << "no elements\n";
    return WriteDrawing(svgFile, svg.Document());
}

}  // namespace kv::plantool
