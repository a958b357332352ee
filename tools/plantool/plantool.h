// plantool's shared pieces: the catalogue and element classes a plan needs, the input check, the plan load
// that prints the messages, and the commands.
#pragma once

#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/file/plan_file.h"

namespace kv::plantool {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// Loads the catalogue file into the started subsystems; on false the message is out.
bool PlanUmgebung(const std::string& catalogue);
// An input must be a regular file of a sane size; on false the message says why.
bool InputFileFits(const std::string& name);
// Writes a drawing the commands made into `file` (nothing when the name is empty); on failure the message
// is out and the status is kFailed.
int WriteDrawing(const std::string& file, const std::string& document);

// Loads the plan into emptied slots as the planner does; every message it shows is printed and counted in
// `meldungen`.
TPlanLadeErgebnis PlanLaden(const std::string& file, int& meldungen);

// The chain check the planner's article list runs before it opens, with slot `koje` (1..slots in use)
// made the current one as it is for that list: nothing marked, then every used chain's logic run quietly.
// Each chain keeps what it found in its errors and wall distances, a piece outside the room is marked;
// the union of the errors is returned.
TKettenFehlerSet KettenPruefen(std::int32_t koje);
// The planner prints and exports nothing of a slot whose chain check (KettenPruefen) found an error: each
// chain of slot `koje` that holds one is named on standard error, with `datei` as not written; kFailed.
int KettenFehlerAbweisen(std::int32_t koje, const std::string& datei);

// The row of the article number (UTF-8) in the series' table; 0 when there is none.
std::int32_t ArtikelZeile(TModellReihe series, const std::string& artikelUtf8);

// sample RECIPE OUT: builds the plan the recipe describes by placing its articles, and saves it.
int Sample(const std::string& recipe, const std::string& out);
// cornice FILE [--svg OUT]: the cornice pieces of every chain with a cornice and their plan symbols.
int Cornice(const std::string& file, const std::string& svgFile);
// lamps FILE [--auto]: the lamp positions dialog's tree for plan slot 1, after the automatic distribution
// with --auto.
int Lamps(const std::string& file, bool automatisch);
// list FILE [options]: one slot's priced article list, its sum and discount; the arguments after "list".
int List(const std::vector<std::string>& args);
// symbols FILE [--slot N] [--numbers] [--svg OUT]: each slot's room outline and every element's and
// sub-element's plan symbol.
int Symbols(const std::vector<std::string>& args);
// picture FILE OUT.jpg [--slot N] [--kranz] [--numbers]: one slot's floor plan picture or cornice pictures.
int Picture(const std::vector<std::string>& args);
// place PLAN SERIES ARTICLE [before|after] [mark SLOT.CHAIN.POS] [answers N,...] OUT: the double click of
// the 3D view with that candidate chosen, headless; prints every message, the marked reference and the
// chain's errors, and saves the plan.
int Place(const std::vector<std::string>& args);
// print FILE OUT.pdf --order|--parts [--pictures] [--slot N] [--factor P]: one slot's order or parts list
// as the article list window prints it, into a PDF; --sketch|--kranz [--slot N]: its floor plan or cornice
// sketch as the 2D window prints it.
int Print(const std::vector<std::string>& args);
// text TEXT OUT [--no]: the text plan window's check and building passes on a typed plan, headless; every
// line's recognition and message printed, the plan saved.
int Text(const std::vector<std::string>& args);

}  // namespace kv::plantool
