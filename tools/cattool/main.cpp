// cattool: builds a catalogue file ("Data.mem") from its readable source, shows one, checks one, and
// shows the element the planner makes of one of its rows. Writing, loading, ordering and the elements go
// through the planner's own writer, loader, comparisons and element classes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "../batch_runs.h"
#include "app/subsystems.h"
#include "base/sys.h"
#include "base/text_encoding.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/file/data_mem_writer.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/find_article_index.h"
#include "cattool_shared.h"
#include "chain_command.h"
#include "change_command.h"
#include "check_command.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/fennor/fennor_element.h"
#include "elements/general/data_element.h"
#include "elements/symbol/mesh2d_text.h"
#include "elements/tesk3/tesk3_element.h"
#include "elements/wiring/element_classes.h"
#include "elements/zubehoer/sonder_anf.h"
#include "finder_command.h"
#include "meshbuild/element_mesh.h"
#include "output/symbols/article_symbols.h"
#include "panel_command.h"
#include "storage/options.h"
#include "storage/ram_drive.h"
#include "storage/rep_file.h"
#include "zub_command.h"

namespace {

using kv::cattool::InputFileFits;
using kv::cattool::kFailed;
using kv::cattool::kOk;
using kv::cattool::kUsage;

// Prints the help to the error stream, which keeps it out of output redirected to a file, and
// returns kUsage so that a caller can simply return Usage(). The closing text about the derived
// blocks is taken from kCatalogueDerivationText; the rest is written out here and has to be kept
// in step with the argument checks in Command and ParseSymbolOptions.
int Usage() {
    std::cerr
        << "usage: cattool build SOURCE OUT.mem   parse the source, sort, derive blocks 9 to 11, write\n"
           "       cattool dump FILE.mem           load the file and show its rows and derived sets\n"
           "       cattool check FILE.mem          report unsorted tables, directory faults, Tesk3 rows of\n"
           "                                       a depth the depth tables do not hold or allowing\n"
           "                                       options not meant for their kind and doors, Fennor\n"
           "                                       carcasses of a width the Fennor tables do not know,\n"
           "                                       frame beds of a mattress code without a size, a\n"
           "                                       series' placeholder that is no placeholder row of the\n"
           "                                       series' own article table\n"
           "       cattool element FILE.mem SERIES MODELLNUMMER ARTIKELNUMMER [KENNUNG] [--numbers]\n"
           "                       [--svg OUT]    the element the planner makes of that row (KENNUNG: the\n"
           "                                       third key of Tesk3 rows): its class, sizes, mesh box,\n"
           "                                       next position, article lines, plan symbol (with its\n"
           "                                       number texts, drawn into OUT) and stored record, and\n"
           "                                       whether the record reads back identical\n"
           "       cattool chain FILE.mem SERIES KEYS...\n"
           "                                       places the rows (article numbers; +KEY under the element\n"
           "                                       before, ++KEY under its last part, KEY@N door number N)\n"
           "                                       in a chain, runs the series' chain logic and shows the\n"
           "                                       chain before and after and the errors\n"
           "       cattool change FILE.mem SERIES MODELLNUMMER ARTIKELNUMMER MODE\n"
           "                                       the values MODE offers for an element of that row:\n"
           "                                       1 colour, 2 front, 3 handle, 4 height, 5 depth,\n"
           "                                       6 door kind, 7 mirror, 8 plinth\n"
           "       cattool zub FILE.mem SERIES MODELLNUMMER ARTIKELNUMMER\n"
           "                                       the rows the accessory window offers for an element\n"
           "                                       of that row, in shown order: text, index, the count\n"
           "                                       it starts with, picture path and whether it exists\n"
           "       cattool panel FILE.mem SERIES [kind=K colour=S/F front=N height=N depth=N door=N "
           "handle=N\n"
           "                       plinth=N width=N LIST=N] [--marked ARTICLE] [--before]\n"
           "                                       the series panel's type menu, the colour menu of the\n"
           "                                       kind (default: the first offered), the colour pair F/C\n"
           "                                       (front/carcass colour) resolved, and the lists down to\n"
           "                                       the key record (* marks the selected item; a choice\n"
           "                                       given picks the item of that code; LIST is the name of\n"
           "                                       any other list shown: colour1, carcass, front1, front2)\n"
           "                                       and for the data-driven series the gallery (row,\n"
           "                                       article number, three lines) against the marked\n"
           "                                       article; --before inserts before it\n"
           "       cattool find FILE.mem LINE [--context MODEL]\n"
           "                                       what the article finder reads in a typed line: status,\n"
           "                                       kind, series, table, index, quantity, value, category\n"
           "                                       and the found row's numbers\n"
           "       cattool parse FILE.mem TEXT     every line of the text (lines split at line feeds) as\n"
           "                                       the text plan window executes it, with context\n"
           "       cattool hint FILE.mem TEXT N    line N (from 0) with the look-back of the hint\n"
           "       cattool batch                   runs each line of standard input (words split at\n"
           "                                       blanks) as a command of its own, in one run: its\n"
           "                                       output follows a line \"== LINE\" and ends with a line\n"
           "                                       \"== exit STATUS\"\n"
           "\n"
           "Source: one row per line, \"<table> Field=value ...\" with the tables tesk3, tesk3zub,\n"
           "general, zub, olvena, tolva2, palvozub, set, sonder and the row fields' names; texts with\n"
           "blanks in quotes; unset fields are 0; \"#\" starts a comment. ZubListe=3,5,7 (general,\n"
           "tesk3) appends rows of the zub table to the word pool; SonderNr1..SonderNr20 (general);\n"
           "SonderErlaubt=0,5 (tesk3). The tables tesk3, general, olvena and tolva2 are sorted into\n"
           "their search orders (rows equal in the order keep the source's order).\n"
        << kv::kCatalogueDerivationText;
    return kUsage;
}

// Reads an input whole; on false the message is out.
bool ReadWholeFile(const std::string& name, std::string& text) {
    // InputFileFits reports its own refusal, so nothing is printed here; a second message would
    // only repeat the first.
    if (!InputFileFits(name)) return false;
    // Binary mode hands the bytes over as they are stored. Text mode on Windows would turn CR LF
    // into LF before the parser sees it.
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        std::cerr << "cattool: cannot read " << name << '\n';
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) std::cerr << "cattool: cannot read " << name << '\n';
    return !in.bad();
}

// A text from a file as the terminal may show it: printable ASCII as it is, every other byte as \xNN.
std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE4 is negative; without the cast the range test
        // and the two shifts below would work on a negative number and index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        // 'A' (0x41) passes as it is, a tab (0x09) becomes \x09, DEL (0x7F) becomes \x7F and 0xE4
        // becomes \xE4. A backslash in the text is printable and stays single, so the result is
        // for reading, not for converting back.
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0F];
        }
    }
    return shown;
}

// Parses and derives everything in memory first and opens the output only through WriteDataMem at
// the end, so a source with an error leaves an existing output file untouched. Both steps report
// through the same error string, and each failure gives kFailed.
int Build(const std::string& source, const std::string& out) {
    std::string text;
    if (!ReadWholeFile(source, text)) return kFailed;
    auto contents = std::make_unique<kv::DataMemContents>();
    std::string error;
    if (!kv::BuildCatalogueFromSource(text, *contents, error)) {
        // The message quotes the source line, whatever bytes it holds.
        std::cerr << "cattool: " << source << ": " << Escaped(error) << '\n';
        return kFailed;
    }
    if (!kv::WriteDataMem(out, *contents, error)) {
        std::cerr << "cattool: " << error << '\n';
        return kFailed;
    }
    return kOk;
}

// Works for every catalogue table that has Count() and an operator[] counted from 1, and for whose
// rows CatalogueRowText has an overload. The row number stands behind a "#", which the source
// format reads as a comment.
template <typename Table>
void DumpTable(std::ostream& out, const char* name, const Table& table) {
    out << "# " << name << ": " << table.Count() << " rows\n";
    // Rows are numbered from 1 to Count() inclusive. The same numbers appear in the placeholder
    // lines and in the messages of the check command, so a row can be looked up from either.
    for (std::int32_t i = 1; i <= table.Count(); ++i)
        out << kv::CatalogueRowText(table[i], true) << "  # row " << i << '\n';
}

// A form other than the two named constants gets its own wording, so an unexpected value still
// prints a text.
const char* DeliveryFormText(std::uint8_t form) {
    switch (form) {
        case kv::kDeliveryMontiert:
            return "assembled";
        case kv::kDeliveryZerlegt:
            return "flat-packed";
        default:
            return "no delivery form";
    }
}

// Shows the three derived blocks as plain lines: a placeholder by the two numbers of the row it
// points to, the matrices by their set cells alone. It reads the global tables, so a catalogue
// must have been loaded before, as Dump does.
void DumpFixedBlocks(std::ostream& out) {
    out << "# block 9: placeholders\n";
    for (int s = 0; s < kv::kSeriesCount; ++s) {
        const std::int32_t row = kv::SerienStartartikel.Startartikel(s);
        // Rows count from 1, so 0 can stand for a series without a placeholder.
        if (row == 0) continue;
        // Generic because each table has a row type of its own. HasRow is asked before the row is
        // touched: an index outside the table gives a "#" line that names the table instead of an
        // access beyond its rows.
        const auto line = [&](const auto& table, const char* name) {
            if (table.HasRow(row))
                out << "placeholder series=" << s
                    << " Modellnummer=" << kv::CatalogueTextValue(table[row].Modellnummer())
                    << " Artikelnummer=" << kv::CatalogueTextValue(table[row].Artikelnummer()) << "  # row "
                    << row << '\n';
            else
                out << "# placeholder series=" << s << ": row " << row << " is no " << name << " row\n";
        };
        // The stored row number means nothing without its table: row 5 of a series kept in the
        // olvena table is a different article from row 5 of the general table. The series
        // therefore decides where the number is looked up.
        switch (kv::ArtikelTabelleDerReihe(s)) {
            case kv::TArtikelTabelle::Tesk3:
                line(kv::Tesk3DataArray, "tesk3");
                break;
            case kv::TArtikelTabelle::Olvena:
                line(kv::OlvenaDataArray, "olvena");
                break;
            case kv::TArtikelTabelle::Tolva2:
                line(kv::Tolva2DataArray, "tolva2");
                break;
            // A series without an article table of its own is looked up in the general table, like
            // the catalogue-driven ones.
            case kv::TArtikelTabelle::Allgemein:
            case kv::TArtikelTabelle::Keine:
                line(kv::DataElementArray, "general");
                break;
        }
    }
    out << "# block 10: picker matrix\n";
    // The bounds give groups 0 to 11 and codes 0 to 70 for each series; the availability matrix
    // below runs over groups 0 to 14 and codes 0 to 141. Both pairs must follow the dimensions of
    // their matrix types when those change. Cells that are not set produce no line.
    for (int s = 0; s < kv::kSeriesCount; ++s)
        for (int g = 0; g < 12; ++g)
            for (int c = 0; c < 71; ++c)
                if (kv::PickerMatrix.Listed(s, g, c))
                    out << "picker series=" << s << " group=" << g << " code=" << c << '\n';
    out << "# block 11: availability matrix, count " << kv::VerfuegbarkeitsMatrix.Count() << '\n';
    for (int s = 0; s < kv::kSeriesCount; ++s)
        for (int g = 0; g < 15; ++g)
            for (int c = 0; c < 142; ++c)
                if (kv::VerfuegbarkeitsMatrix.Available(s, g, c))
                    out << "avail series=" << s << " group=" << g << " code=" << c << '\n';
}

// Loads the file into the global tables and prints from those, so the dump shows what the loader
// made of the file, not its raw bytes.
int Dump(const std::string& file) {
    if (!kv::cattool::LoadCatalogueFile(file)) return kFailed;
    std::ostream& out = std::cout;
    out << "# " << file << '\n';
    DumpTable(out, "tesk3", kv::Tesk3DataArray);
    DumpTable(out, "tesk3zub", kv::Tesk3ZubehoerArray);
    DumpTable(out, "general", kv::DataElementArray);
    DumpTable(out, "zub", kv::DataZubArray);
    DumpTable(out, "olvena", kv::OlvenaDataArray);
    DumpTable(out, "tolva2", kv::Tolva2DataArray);
    DumpTable(out, "palvozub", kv::PalvoZubehoerArray);
    DumpTable(out, "set", kv::SetDataArray);
    DumpTable(out, "sonder", kv::SonderDataArray);
    out << "# word pool: " << kv::Wortpool.size() << " entries\n";
    DumpFixedBlocks(out);
    out << "# available series after loading:\n";
    for (int s = 0; s < kv::kModellReiheCount; ++s)
        if (kv::SeriesAvailability.available[s])
            out << "#   " << s << ' ' << kv::ModellReiheName(static_cast<kv::TModellReihe>(s)) << ", "
                << DeliveryFormText(kv::SeriesAvailability.deliveryForm[s]) << '\n';
    // Flushing before the test brings buffered output to its target, so a full disk behind a
    // redirected dump ends in kFailed instead of passing for a complete one.
    out.flush();
    return out ? kOk : kFailed;
}

// ---- element ----------------------------------------------------------------------------------------

// The class names, in TElementKlasse order.
constexpr const char* kKlassenNamen[kv::kElementKlassenCount] = {
    "(none)",
    "TTesk3Element",
    "TOlvenaElement",
    "TPalvoElement",
    "TTolva2Element",
    "TMirekElement",
    "TQuentaElement",
    "TSelvanElement",
    "TZenta1Element",
    "TZenta2Element",
    "TZenta3Element",
    "TZenta3AZElement",
    "TZenta4Element",
    "TBrisalElement",
    "THolmbyElement",
    "TVantroElement",
    "TTuvikElement",
    "TFennorElement",
    "TJastelTelvaDonsaElement",
    "TSkarnoElement",
    "TIvettaElement",
    "TTESK4Element",
    "THamorElement",
    "TTobrinElement",
    "TCrellaElement",
    "TWennsbyElement",
    "TZenta5Element",
    "TOlvastElement",
    "TAmbrixElement",
    "TAmbrixKommoden",
    "TPlannerInternElement",
};

// How the element is made, so that a second one for the read-back is made the same way.
struct ElementMaker {
    // Without effect while plain is set, because Make then goes past the class factory.
    kv::TElementKlasse klasse;
    // The row that FindArticleIndex found, counted in the article table of the series.
    std::int32_t index;
    bool plain;  // cattool's own element

    // Each call gives a new, independent element of the same row, owned by the caller. The result
    // is null when the factory has no creator for the class; Element tests for that and, for a
    // series of the general table, tries again with plain set.
    std::unique_ptr<kv::TMorvelElement> Make() const {
        if (plain) return std::make_unique<kv::cattool::PlainDataElement>(index, kv::TElement{}, 0);
        std::unique_ptr<kv::TMorvelElement> element =
            kv::NewElementOfKlasse(klasse, kv::TElement{}, index, 0, 0);
        // As the chain code does: a class whose constructor builds no mesh gets it now.
        if (element) element->BuildMeshes();
        return element;
    }
};

using Bytes = std::vector<std::uint8_t>;
// Written and ReadFrom both use this one RAM-drive name, one after the other. Written copies the
// bytes out before it returns, so its callers never rely on what the file still holds.
constexpr const char* kRecordFile = "cattool.element";

// The bytes a writer leaves in a RAM-drive file; false when it fails.
bool Written(const std::function<bool(kv::TFile&)>& write, Bytes& bytes) {
    // Serves to measure and compare records without touching the disk. On a failure the caller's
    // bytes stay as they were, since they are cleared only once the file is open for reading.
    kv::TFile_RAM file;
    if (!file.OpenFileForWrite(kRecordFile, true)) return false;
    const bool ok = write(file);
    // CloseFile stands first in the condition so that the file is closed even when the writer
    // reported a failure; only then is ok looked at.
    if (!file.CloseFile() || !ok || !file.OpenFileForRead(kRecordFile, true)) return false;
    bytes.clear();
    // GetByte returning false is the end of the file, so the record needs no length stored in
    // front of it.
    for (std::uint8_t b = 0; file.GetByte(b);) bytes.push_back(b);
    file.CloseFile();
    return true;
}

// The reader's answer on a RAM-drive file that holds the bytes.
bool ReadFrom(const Bytes& bytes, kv::TMorvelElement& element) {
    // The counterpart of Written: it puts the bytes into the file unchanged and lets the element's
    // own load read them. False means either that the RAM file could not be prepared or that load
    // refused the record.
    kv::TFile_RAM file;
    if (!file.OpenFileForWrite(kRecordFile, true) ||
        !file.PutBlock(bytes.data(), static_cast<std::int32_t>(bytes.size())) || !file.CloseFile() ||
        !file.OpenFileForRead(kRecordFile, true))
        return false;
    const bool ok = element.load(file);
    file.CloseFile();
    return ok;
}

// One labelled stretch of a record. A list of these describes the record from its first byte on
// without gaps, so the sizes must add up to the record's length; PrintHex indexes the bytes on
// that assumption.
struct RecordPart {
    std::string name;
    std::size_t size;
};

// The parts of a Tesk3 element's record.
std::vector<RecordPart> Tesk3RecordParts(kv::TTesk3Element& element, std::size_t total) {
    // The qualified call runs the base class's save alone, which gives the length of the inner
    // element record. With the leading version byte and the options, the lengths must come to the
    // total; if they do not, or a writer fails, the record is shown as one unlabelled whole rather
    // than with labels in the wrong places.
    Bytes base, sonder;
    if (!Written([&](kv::TFile& f) { return element.TMorvelElement::save(f); }, base) ||
        !Written([&](kv::TFile& f) { return element.saveSonder(f); }, sonder) ||
        1 + base.size() + sonder.size() != total)
        return {{"record", total}};
    return {
        {"version of the Tesk3 element's record", 1},
        {"element record (sub-elements included)", base.size()},
        {"special-manufacture options: " + std::to_string(element.sonder.count()), sonder.size()},
    };
}

// The parts of a catalogue-driven or Tesk3 element's record, each as long as its own writer makes it; one
// part for the record of another class.
std::vector<RecordPart> RecordParts(kv::TMorvelElement& element, std::size_t total) {
    // The specific class is tried first, then the catalogue-driven base. An element that is
    // neither still gets its bytes shown, as one part named "record".
    if (auto* tesk3 = dynamic_cast<kv::TTesk3Element*>(&element)) return Tesk3RecordParts(*tesk3, total);
    auto* data = dynamic_cast<kv::TDataElement*>(&element);
    if (!data) return {{"record", total}};
    Bytes base, sonder;
    if (!Written([&](kv::TFile& f) { return data->TMorvelElement::save(f); }, base) ||
        !Written([&](kv::TFile& f) { return kv::SonderSave(data->Sonder, f); }, sonder))
        return {{"record", total}};
    // The sizes 1, 4 and 1 are the widths of the fields in the stored record, while the other two
    // are measured. The order must be that of the writer, since PrintHex cuts the record up in
    // list order.
    std::vector<RecordPart> parts = {
        {"version of the catalogue-driven element's record", 1},
        {"element record (sub-elements included)", base.size()},
        {"special-manufacture requests", sonder.size()},
        {"custombreite (mm): " + std::to_string(data->custombreite), 4},
        {std::string("hatKranz: ") + (data->hatKranz ? "true" : "false"), 1},
    };
    // A Fennor element's composition follows.
    Bytes schrank;
    // If the composition cannot be written, its part is left out. The sum below then normally
    // misses the total and the whole list is dropped in favour of a single part.
    if (auto* fennor = dynamic_cast<kv::TFennorElement*>(&element);
        fennor &&
        Written([&](kv::TFile& f) { return kv::SaveFennorElementSchrank(f, fennor->SchrankDaten); }, schrank))
        parts.push_back(
            {"Fennor composition, pattern " + std::to_string(fennor->SchrankDaten.Muster), schrank.size()});
    // An Ambrix element's door kind and door number follow.
    if (auto* ambrix = dynamic_cast<kv::TAmbrixElement*>(&element)) {
        parts.push_back({"door kind: " + std::to_string(ambrix->tuerenartDesKorpuses), 5});
        parts.push_back({"door number: " + std::to_string(ambrix->tuerensubElementID), 1});
    }
    // The list is believed only if its lengths explain the record. With parts of 120 bytes in all,
    // a total of 120 is taken as it stands, a total of 121 gets one leading version byte, and any
    // other total falls back to a single part.
    std::size_t sum = 0;
    for (const RecordPart& part : parts) sum += part.size;
    // Some series classes wrap the record in a version byte of their own.
    if (sum + 1 == total) parts.insert(parts.begin(), {"version of the series class's record", 1});
    // sum still holds the value from before the insertion, so sum + 1 == total is the case in
    // which the version byte was added; in both accepted cases the returned sizes add up to total.
    return sum == total || sum + 1 == total ? parts : std::vector<RecordPart>{{"record", total}};
}

// Writes the bytes as a hex dump that starts a new line at each part, so a part's bytes never
// share a line with its neighbour's. The parts must cover exactly the given bytes, which
// RecordParts ensures.
void PrintHex(std::ostream& out, const Bytes& bytes, const std::vector<RecordPart>& parts) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t at = 0;
    for (const RecordPart& part : parts) {
        // Lines count from the start of the part, not of the record. After a first part of 1 byte
        // at 0000, the second part's lines begin at 0001, 0011, 0021 and so on. A part of size 0
        // prints nothing, not even its name.
        for (std::size_t line = 0; line < part.size; line += 16) {
            std::string text = "  ";
            // Shifts of 12, 8, 4 and 0 give the four hex digits of the offset in the whole record,
            // highest first: 0x0130 shows as 0130. Only the low 16 bits are shown.
            for (int shift = 12; shift >= 0; shift -= 4) text += kHex[((at + line) >> shift) & 0xF];
            text += ":";
            const std::size_t end = std::min(part.size, line + 16);
            for (std::size_t i = line; i < end; ++i) {
                const std::uint8_t b = bytes[at + i];
                text += ' ';
                text += kHex[b >> 4];
                text += kHex[b & 0xF];
            }
            // Each byte takes three characters, so the padding fills the missing ones and the
            // names line up: 47 blanks after a single byte, 2 after a full line of 16. Only the
            // first line of a part carries the name.
            if (line == 0) text += std::string(3 * (16 - (end - line)) + 2, ' ') + part.name;
            out << text << '\n';
        }
        at += part.size;
    }
}

// The options of `cattool element` after the four keys: the third key of Tesk3 rows, and for the plan
// symbol an SVG file to draw it into and the number texts.
struct SymbolOptions {
    // Stays empty when not given; it then goes into the search as an empty third key.
    std::string kennung;
    std::string svg;
    bool numbers = false;
    // Cleared by any word that fits no option; Command then shows the usage instead of running the
    // element command.
    bool valid = true;
};

// Reads the words from index from on. The third key is accepted only as the very first of them and
// only without leading dashes, so "K1 --numbers" is valid and "--numbers K1" is not. "--svg" as
// the last word has no file name to take and makes the options invalid.
SymbolOptions ParseSymbolOptions(const std::vector<std::string>& args, std::size_t from) {
    SymbolOptions options;
    for (std::size_t i = from; i < args.size(); ++i) {
        if (args[i] == "--numbers")
            options.numbers = true;
        else if (args[i] == "--svg" && i + 1 < args.size())
            options.svg = args[++i];
        else if (i == from && args[i].rfind("--", 0) != 0)
            options.kennung = args[i];
        else
            options.valid = false;
    }
    return options;
}

// The element's plan symbol as text, and as a picture when asked for.
bool PrintSymbol(std::ostream& out, kv::TMorvelElement& element, const SymbolOptions& options) {
    // An element without a plan mesh prints nothing here and counts as a success, so the rest of
    // the report goes on.
    if (!element.Element2DMesh) return true;
    // The number texts become part of the mesh while it is built, so the option must be set before
    // BuildMeshes. It is assigned in both directions, so an earlier batch line with --numbers does
    // not carry over to this one.
    kv::Option.NRIN2D = options.numbers;
    element.BuildMeshes();
    out << "plan symbol:\n" << kv::Mesh2DText(*element.Element2DMesh);
    if (options.svg.empty()) return true;
    kv::Mesh2DSvg svg;
    svg.Add(*element.Element2DMesh, 0, 0);
    std::ofstream file(options.svg, std::ios::binary);
    file << svg.Document();
    // One test covers opening, writing and flushing, because a stream that failed at any of these
    // steps stays failed.
    if (file.flush()) return true;
    std::cerr << "cattool: " << options.svg << " cannot be written\n";
    return false;
}

// Goes from the keys to a row, from the row to an element, and from the element to its report,
// which ends with a round trip of its stored record. An argument that is no series number gives
// kUsage; a missing row, a missing class, an output that fails or a record that does not come back
// identical gives kFailed.
int Element(const std::string& file, const std::string& seriesText, const std::string& model,
            const std::string& article, const SymbolOptions& symbol) {
    // Checked before the catalogue is loaded, so a mistyped series is answered without reading the
    // file. WholeNumber's -1 lies outside 0..255 and cannot be mistaken for a series.
    const int series = kv::cattool::WholeNumber(seriesText, 0, 255);
    if (series < 0) {
        std::cerr << "cattool: the series must be a number 0..255, not \"" << Escaped(seriesText) << "\"\n";
        return kUsage;
    }
    if (!kv::cattool::LoadCatalogueFile(file)) return kFailed;
    const auto reihe = static_cast<kv::TModellReihe>(series);
    const std::string reiheText = kv::cattool::SeriesText(series);
    // The catalogue holds its texts in Windows-1252.
    const kv::TFoundArticle found = kv::FindArticleIndex(
        reihe, kv::Utf8ToCp1252(model), kv::Utf8ToCp1252(article), kv::Utf8ToCp1252(symbol.kennung));
    if (found.status == kv::kArticleFoundNone) {
        std::cerr << "cattool: series " << reiheText
                  << " has no catalogue table, or its table is empty: no element\n";
        return kFailed;
    }
    // A default row would describe an article other than the one asked for, so it is refused. A
    // near match is let through and marked as such in the "row" line.
    if (found.status == kv::kArticleFoundDefault) {
        std::cerr << "cattool: series " << reiheText << " has no row " << model << " " << article
                  << (symbol.kennung.empty() ? "" : " " + symbol.kennung) << '\n';
        return kFailed;
    }
    // The classes and builders come with the start-up: the mesh, and the box the record keeps, are the
    // real ones, not the stand-in box of the row's sizes.
    const kv::TElementKlasse klasse = kv::ElementKlasseOfSeries(static_cast<std::uint8_t>(series));
    const char* klassenName = kKlassenNamen[static_cast<std::size_t>(klasse)];
    ElementMaker maker{klasse, found.index, false};
    std::unique_ptr<kv::TMorvelElement> element = maker.Make();
    // The plain element reads a row of the general table, so it can stand in only for a series
    // whose index points there. Setting plain in the maker, rather than building the element
    // directly, makes the copy for the read-back the same kind.
    const bool general = kv::ArticleTableOfSeries(reihe) == kv::TArticleTable::General;
    if (!element && general) {
        maker.plain = true;
        element = maker.Make();
    }
    if (!element) {
        std::cerr << "cattool: series " << reiheText << ": no element class " << klassenName << " yet\n";
        return kFailed;
    }

    std::ostream& out = std::cout;
    static constexpr const char* kFound[] = {"found by all keys", "a near match stands in",
                                             "nothing matched: a default row stands in"};
    out << "series " << reiheText << ", class " << klassenName << '\n';
    if (maker.plain)
        out << "element: cattool's plain catalogue-driven element (" << klassenName
            << " has no creator yet), picture folder \"\"\n";
    // kFound is indexed by the search status, so its texts must stay in the order of the status
    // values. The row's own numbers are printed rather than the arguments, which shows what a near
    // match really found.
    out << "row " << found.index << ": " << kFound[found.status] << ", Modellnummer "
        << kv::Cp1252ToUtf8(element->SModellnummer()) << ", Artikelnummer "
        << kv::Cp1252ToUtf8(element->SArtikelnummer()) << '\n';
    out << "sizes: Breite " << element->Breite() << ", Hoehe " << element->Hoehe() << ", Tiefe1 "
        << element->Tiefe1() << " mm; BreiteN " << element->BreiteN() << ", HoeheN " << element->HoeheN()
        << ", TiefeN " << element->TiefeN() << " cm\n";
    // Whole millimetres: the builders' float noise would show as -4e-05.
    const kv::TBoundingbox& box = element->BBoxMesh;
    const auto mm = [](float v) { return std::lround(v); };
    out << "mesh box: x " << mm(box.minX) << " .. " << mm(box.maxX) << ", y " << mm(box.minY) << " .. "
        << mm(box.maxY) << ", z " << mm(box.minZ) << " .. " << mm(box.maxZ) << " mm\n";
    const kv::T3DObject next = element->GetNextPosElement();
    out << "next element at: x " << next.Coord.x << ", y " << next.Coord.y << ", z " << next.Coord.z
        << ", gier " << next.gier << ", nick " << next.nick << ", roll " << next.roll << '\n';

    // The lines as the German screen list shows them, lengths in millimetres.
    kv::Option.LANGUAGE = kv::TLanguage::Deutsch;
    kv::Option.METRICS = 2;
    // Language and units are set before the list is filled, so the lines do not depend on whatever
    // options were in force. The list is cleared before use and its lines count from 1.
    kv::TArticleList lines;
    kv::ArticleListClear(lines);
    element->FillArticleList(lines, {kv::ALF_Screen}, false, 1);
    out << "article lines: " << lines.count << '\n';
    for (std::int32_t n = 1; n <= lines.count; ++n)
        out << "  " << n << ": " << kv::ArticleLineText(kv::ArticleListLine(lines, n)) << '\n';
    if (lines.overflow) out << "  further lines did not fit the list\n";
    // A picture that cannot be written ends the command here, before the record part of the
    // report.
    if (!PrintSymbol(out, *element, symbol)) return kFailed;

    // record holds what the element writes, again what the copy writes after it has loaded record.
    // Comparing these bytes needs no knowledge of the fields of each class.
    Bytes record, again;
    if (!Written([&](kv::TFile& f) { return element->save(f); }, record)) {
        std::cerr << "cattool: the element's record cannot be written\n";
        return kFailed;
    }
    out << "record: " << record.size() << " bytes\n";
    PrintHex(out, record, RecordParts(*element, record.size()));
    // A fresh element from the same maker starts with the row's defaults. A stored value that
    // differs from its default and is not taken over by load therefore shows up as a difference.
    const std::unique_ptr<kv::TMorvelElement> copy = maker.Make();
    const bool read = copy && ReadFrom(record, *copy);
    // The steps depend on each other: without a successful load, nothing is saved again and the
    // result is not identical.
    const bool identical =
        read && Written([&](kv::TFile& f) { return copy->save(f); }, again) && again == record;
    if (!read)
        out << "record read back: refused by a fresh element of the row\n";
    else
        out << "record read back: " << (identical ? "identical" : "different") << '\n';
    out.flush();
    // A refused or different read-back fails the command although the report has been printed in
    // full, so a script can rely on the exit status alone.
    return identical && out ? kOk : kFailed;
}

}  // namespace

// Returns the number, or -1 for anything else. Since -1 is the refusal, von must not be negative,
// or a valid -1 could not be told apart from a fault.
int kv::cattool::WholeNumber(const std::string& text, int von, int bis) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // stoi stops at the first character that is no digit, so the count of used characters is
        // compared with the length: "12x" uses 2 of 3 and is refused. "300" is read whole but
        // fails a range of 0..255. Text without a number, or one too large for int, throws and
        // ends in the handler below.
        return used == text.size() && value >= von && value <= bis ? value : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

std::string kv::cattool::SeriesText(int series) {
    std::string text = std::to_string(series);
    const auto reihe = static_cast<kv::TModellReihe>(series);
    // The bound is tested first, so the name is asked for only below kModellReiheCount. A number
    // from there on, or one with an empty name, is shown as the bare number.
    if (series < kv::kModellReiheCount && !kv::ModellReiheName(reihe).empty())
        text += " (" + kv::ModellReiheName(reihe) + ")";
    return text;
}

namespace {

// One command of the command line or of a batch; the subsystems are started.
int Command(const std::vector<std::string>& args) {
    // The handler lies around a single command, so an exception in one line of a batch becomes
    // that line's kFailed and the following lines still run.
    try {
        // In each condition the size test stands before args[0], so an empty list, as a blank line
        // would give, touches no element and reaches Usage at the end.
        if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
        if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
        if (args.size() == 2 && args[0] == "check") return kv::cattool::Check(args[1], std::cout);
        if (args.size() >= 5 && args[0] == "element") {
            // The options begin at index 5, after the command word and the four keys. Invalid ones
            // fall through the remaining tests to Usage.
            const SymbolOptions symbol = ParseSymbolOptions(args, 5);
            if (symbol.valid) return Element(args[1], args[2], args[3], args[4], symbol);
        }
        if (args.size() >= 3 && args[0] == "chain") return ChainCommand(args);
        if (args.size() >= 3 && args[0] == "panel") return PanelCommand(args);
        if (args.size() >= 3 && (args[0] == "find" || args[0] == "parse" || args[0] == "hint")) {
            // FinderCommand returns kUsage without printing anything, so the help is added here.
            const int rc = FinderCommand(args);
            return rc == kUsage ? Usage() : rc;
        }
        if (args.size() == 5 && args[0] == "zub") return kv::cattool::Zub(args[1], args[2], args[3], args[4]);
        if (args.size() == 6 && args[0] == "change")
            return kv::cattool::Change(args[1], args[2], args[3], args[4], args[5]);
    } catch (const std::exception& e) {
        std::cerr << "cattool: " << e.what() << '\n';
        return kFailed;
    }
    return Usage();
}

// Each line of standard input as a command of its own, its words split at blanks.
int Batch() {
    // Splitting is by whitespace alone and quotes have no meaning, so a file name or text with a
    // blank cannot be given in a batch line. The lines go to Command, which does not know the word
    // "batch", so a batch cannot start another one.
    return kv::tools::RunEachLine(std::cin, "", kFailed, [](const std::string& line) {
        std::istringstream words(line);
        return Command(std::vector<std::string>{std::istream_iterator<std::string>(words), {}});
    });
}

}  // namespace

int main(int argc, char** argv) {
    kv::SysStartClock(kv::Sys);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The scope object is built inside the try, so a failed start of the subsystems is reported
    // like other errors. It lives until the return value has been computed, which gives all lines
    // of a batch the same running subsystems.
    try {
        // The subsystems as the planner starts them, without its GL view.
        const kv::SubsystemsScope subsystems(kv::SzenenArt::Ohne, kv::TLogDatei::Keine);
        return args.size() == 1 && args[0] == "batch" ? Batch() : Command(args);
    } catch (const std::exception& e) {
        std::cerr << "cattool: " << e.what() << '\n';
        return kFailed;
    }
}
