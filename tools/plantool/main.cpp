// plantool: shows the block tree of a plan file, loads one through the planner's own loader and reports
// what it met, and builds a plan from a recipe of articles.
#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <typeinfo>
#include <vector>

#include "../input_bounds.h"
#include "app/subsystems.h"
#include "base/runtime_error.h"
#include "base/sys.h"
#include "base/text_encoding.h"
#include "base/tfile_buffer.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_factory.h"
#include "elements/core/marked_elements.h"
#include "elements/core/mesh2d.h"
#include "elements/core/zub_basis.h"
#include "mesh/core/mesh_data.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/plan_slots.h"
#include "planning/chains/raum_abstand.h"
#include "planning/file/koje_alt.h"
#include "planning/file/plan_blocks.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "planning/kranz/kranz_lampen.h"
#include "planning/kranz/kranz_record.h"
#include "planning/planning_hooks.h"
#include "plantool.h"
#include "platform/desktop/message_box.h"
#include "platform/files/replace_file.h"
#include "storage/database.h"
#include "storage/ram_drive.h"
#include "storage/rep_file.h"
#include "storage/room_record.h"
#include "storage/storage_hooks.h"
#include "ui/model/dialogs/zubehoer_validation.h"

namespace kv::plantool {
namespace {

// Far above any plan of three rooms of 50 chains of 50 elements.
constexpr std::uintmax_t kMaxPlanSize = std::uintmax_t{64} << 20;

// The text goes to the error stream, so a mistyped command leaves the normal output empty, and the
// returned code lets main hand it straight on as the exit status.
int Usage() {
    std::cerr
        << "usage: plantool dump FILE [--catalogue FILE.mem]\n"
           "           the block tree: offsets, versions, counts; per element its series, texts,\n"
           "           how its row is found again and the class it gets (old slots: the flat\n"
           "           element list with number and replaced)\n"
           "       plantool check FILE [--meshes] [--catalogue FILE.mem]\n"
           "           loads the plan as the planner does, its rooms built; prints the result, every\n"
           "           message and hook, every chain error, every accessory the accessory check takes\n"
           "           off, and the check of the plan record (exit 0 only when all is clean: a chain\n"
           "           error fails it too; every room's chains are checked as the article list checks\n"
           "           them); --meshes adds each element's mesh and the memory the meshes and plan\n"
           "           symbols take per element\n"
           "       plantool sample RECIPE OUT [--catalogue FILE.mem]\n"
           "           builds a plan by placing the recipe's articles, and saves it; a room the\n"
           "           planner could not open is refused, and nothing is written\n"
           "       plantool cornice FILE [--svg OUT] [--catalogue FILE.mem]\n"
           "           every chain's cornice pieces with their plan symbols; --svg draws them\n"
           "       plantool lamps FILE [--auto] [--catalogue FILE.mem]\n"
           "           the lamp positions dialog's tree for plan slot 1, ticked lamps as [x]; --auto\n"
           "           after the dialog's automatic distribution\n"
           "       plantool list FILE [--slot N] [--factor P] [--options INI] [--flags F,...]\n"
           "                     [--lang de|en|nl|fr|hr|hu] [--export OUT.txt] [--catalogue FILE.mem]\n"
           "           one slot's priced article list with its sets, sum and discount, its chains\n"
           "           checked first as the article list checks them; --export writes nothing for a\n"
           "           slot with a chain error (exit 1), as the list does not export it\n"
           "       plantool symbols FILE [--slot N] [--numbers] [--svg OUT] [--catalogue FILE.mem]\n"
           "           each room outline and every element's plan symbol; --svg draws them as on the "
           "floor plan\n"
           "       plantool picture FILE OUT.jpg [--slot N] [--kranz] [--numbers] [--catalogue FILE.mem]\n"
           "           the slot's floor plan picture, or its cornice pictures, as the 2D window exports\n"
           "       plantool place PLAN SERIES ARTICLE [before|after] [mark SLOT.CHAIN.POS] [answers N,...] "
           "OUT\n"
           "           the 3D view's double click with that article chosen; prints the messages, the mark\n"
           "           and the chain's errors, and saves the plan\n"
           "       plantool print FILE OUT.pdf --order|--parts [--pictures] [--slot N] [--factor P]\n"
           "                      [--catalogue FILE.mem]\n"
           "           the slot's order or parts list as the article list window prints it, as a PDF\n"
           "           (its chains checked first, as the article list checks them: a slot with a chain\n"
           "           error is not printed, exit 1)\n"
           "       plantool print FILE OUT.pdf --sketch|--kranz [--slot N] [--catalogue FILE.mem]\n"
           "           the slot's floor plan or cornice sketch as the 2D window prints it, as a PDF (after\n"
           "           the same check)\n"
           "       plantool text TEXT OUT [--data FILE.mem] [--no]\n"
           "           the text plan window's check and build on a typed plan: each line's recognition,\n"
           "           the messages (questions answered Yes, No with --no), the plan saved\n"
           "\n"
           "The catalogue defaults to the sample catalogue of the build.\n";
    return kUsage;
}

// The name comes from the run-time type information and is demangled for reading. When demangling
// fails, the raw type name is printed instead, so the caller gets a text in either case.
std::string KlassenName(const TMorvelElement& element) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, which has to go back through free and not
    // delete; the unique_ptr with std::free does that on every way out.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(element).name(), nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 && name ? name.get() : typeid(element).name();
    // Cuts the four characters of the namespace at the front, so kv::X prints as X; a name that
    // does not begin with it is left whole.
    if (text.rfind("kv::", 0) == 0) text.erase(0, 4);
    return text;
}

// Prints every message the planner shows and counts them.
class Meldungen final : public platform::MessageBoxes {
public:
    // Ok is the answer whatever buttons were asked for, so a load never waits for a user. Code
    // that asks a Yes or No question gets neither of the two here.
    platform::MsgResult Show(const std::string&, const std::string& text, platform::MsgButtons) override {
        std::cout << "message: " << text << '\n';
        ++anzahl;
        return platform::MsgResult::Ok;
    }
    // Counts per object: a load and a later chain check each use their own box, and Check adds the
    // two numbers up.
    int anzahl = 0;
};

// ---- dump ------------------------------------------------------------------------------------------------

// Reads the blocks of a plan file one by one as the loader does, printing each to `out`; where a read
// fails, `fehlerBlock` and `fehlerOffset` say which block and where.
class Dumper {
public:
    // Both arguments are kept as references, so the buffer and the stream must outlive the Dumper.
    // The buffer must already be open for reading and stand at its start.
    Dumper(TFile_Buffer& f, std::ostream& out) : f_(f), out_(out) {}

    // Empty means that no read has failed so far; Fehler relies on this to keep the first name it
    // was given.
    std::string fehlerBlock;
    std::size_t fehlerOffset = 0;
    bool versionRefused = false;
    std::string version;

    // Reads strictly in file order, since nothing in the format is looked up by offset: a field
    // skipped or read at the wrong width would shift every block after it. Returns false at the
    // first block that fails, with the tree up to there already printed.
    bool Plan() {
        std::uint8_t body = 0;
        if (!f_.GetShortString(version)) return Fehler("version text");
        // A refused version text is noted but does not end the dump, so the tree below it is still
        // printed as far as it reads.
        versionRefused = !PlanVersionAccepted(version);
        out_ << "@0 version \"" << version << "\"" << (versionRefused ? " (refused)" : "") << '\n';
        At();
        if (!f_.GetByte(body)) return Fehler("body version");
        // The cast matters for every byte printed in this class: a std::uint8_t sent to a stream
        // comes out as a character, not as a number.
        out_ << "body version " << int(body) << '\n';
        At();
        const std::uint8_t kojen = f_.GetVersionsNummer();
        std::uint8_t anzahl = 0;
        if (!f_.GetByte(anzahl)) return Fehler("slot count");
        out_ << "slots version " << int(kojen) << " count " << int(anzahl) << '\n';
        // The bound of 3 is the number of slots a plan has; it also ends the loop early for a
        // large count, so 255 reads three slots and the byte counter cannot wrap round.
        for (std::uint8_t s = 1; s <= anzahl && s <= 3; ++s)
            if (!Koje(s)) return false;
        At();
        // What is left is the size less the position: with 1000 bytes and a position of 940 it
        // prints 60 bytes. The position is taken before the tail's readers move it.
        out_ << "commission, discount, camera views, memo, text objects: " << f_.bytes.size() - f_.Position()
             << " bytes\n";
        // The tail's readers fill the plan's own records, which the load that follows fills again.
        TKomission komission;
        // Nothing of the tail is printed, but each part is still read in turn, so that a damaged
        // one is found and named with its offset.
        if (!KomissionLoad(komission, f_)) return Fehler("commission");
        std::int32_t rabatt = 0;
        if (!f_.GetInteger(rabatt)) return Fehler("discount");
        if (!KameraSlotsLoad(f_)) return Fehler("camera views");
        if (!load_Memotext_Artikelliste(f_)) return Fehler("memo");
        if (!loadTextObjects(f_)) return Fehler("text objects");
        return true;
    }

private:
    // Prints the position before the next read, so the number is where the block begins. No line
    // end follows: the block's own text completes the line.
    void At() { out_ << '@' << f_.Position() << ' '; }
    // The innermost failure is the one named; the blocks around it only pass it on.
    bool Fehler(const std::string& was) {
        // A failed element passes through Element, Kette and Koje, and the outer ones call this
        // again with "chain" or the like. As the name is already set, those calls change and print
        // nothing.
        if (!fehlerBlock.empty()) return false;
        fehlerBlock = was;
        // The offset is where the buffer stands when the failure is reported, which may be some
        // way behind the start of the block that At printed.
        fehlerOffset = f_.Position();
        out_ << "\n!! the file ends or fails at " << was << " (offset " << f_.Position() << ")\n";
        // The result is false in both cases, so that a caller can report and leave in one
        // statement.
        return false;
    }

    // The version byte chooses the layout: the old versions go to AltKoje, the current one is read
    // here, and any other value fails as a slot block.
    bool Koje(std::uint8_t s) {
        At();
        const std::uint8_t version = f_.GetVersionsNummer();
        // Must come before the next integer is read, because in the old layout that integer counts
        // elements and here it counts chains.
        if (version >= kKojeAltOldestVersion && version <= kKojeAltNewestVersion) return AltKoje(s, version);
        std::int32_t n = 0;
        // With a wrong version the count is not read at all, so the reported offset is the one
        // just behind the version byte.
        if (version != kKojeBlockVersion || !f_.GetInteger(n)) return Fehler("slot block");
        out_ << "  slot " << int(s) << " version " << int(version) << " chains " << n << '\n';
        // At most the 50 chains a slot can hold are read; a count of zero goes straight on to the
        // room.
        for (std::int32_t i = 0; i < n && i < 50; ++i) {
            std::int32_t k = 0;
            if (!f_.GetInteger(k)) return Fehler("chain number");
            // A zero stands for a chain without data: no block follows it, so the next integer is
            // already the next chain number.
            if (k == 0) {
                out_ << "    chain 0 (no block)\n";
                continue;
            }
            // The range is tested before Kette runs, so a number such as 51 fails here under the
            // name "chain", while a failure inside Kette keeps the more exact name it gave itself.
            if (k < 1 || k > 50 || !Kette(k)) return Fehler("chain");
        }
        At();
        TRaum raum;
        std::int32_t nummer = 0;
        // The slot number follows the room in this layout; the old layout has none, which is why
        // AltKoje reads the room alone.
        if (!RaumLoad(raum, f_) || !f_.GetInteger(nummer)) return Fehler("room");
        out_ << "    room " << raum.WIDTH << " x " << raum.DEPTH << " x " << raum.HEIGHT << ", slot number "
             << nummer << '\n';
        // Called after the room's own line, so that the details stand indented beneath it.
        RaumDetails(raum);
        return true;
    }

    // What the room form edits: preset and pictures, then the corner cut-outs, sloped ceilings, partition
    // walls and wall objects that are in use.
    void RaumDetails(const TRaum& raum) {
        // The room holds its two pictures as values that the storage hook turns into file names,
        // so the storage hooks must be installed before a dump runs.
        out_ << "      schema " << raum.SCHEMA << ", walls \""
             << StorageHooks().TextureFileName(raum.WandTextur) << "\", floor \""
             << StorageHooks().TextureFileName(raum.BodenTextur) << "\"\n";
        // These arrays are counted from 1. The place is printed as it is in the record, so a room
        // with corner 3 alone shows "corner 3" and not "corner 1".
        for (long n = 1; n <= 4; ++n) {
            const TRaumEcke& e = raum.Ecken[n];
            if (e.used)
                out_ << "      corner " << n << ": " << e.width << " x " << e.depth << " at " << e.x << ", "
                     << e.z << '\n';
        }
        for (long n = 1; n <= 4; ++n) {
            const TDachschraege& d = raum.Dachschraegen[n];
            if (d.used)
                out_ << "      slope " << n << ": knee " << d.kneeHeight << ", length " << d.slopeLength
                     << '\n';
        }
        for (long n = 1; n <= 2; ++n) {
            const TTrennwand& t = raum.Trennwaende[n];
            if (t.present)
                out_ << "      partition wall " << n << ": A " << t.distanceA << ", B " << t.distanceB
                     << ", C " << t.distanceC << ", D " << t.distanceD << '\n';
        }
        // Indexed directly by the object's kind, so the order of the names has to follow the
        // values of that type.
        static constexpr const char* kArten[] = {"", "window", "radiator", "door"};
        for (long n = 1; n <= 20; ++n) {
            const TDing& d = raum.Dinge[n];
            // Unused places are passed over without renumbering: an object in place 7 prints as
            // object 7 even when the six before it are empty.
            if (d.kind == TTONotSet) continue;
            out_ << "      object " << n << ": " << kArten[d.kind] << " on wall " << int(d.wall) << ", side "
                 << d.sideDistance << ", back " << d.backDistance << ", " << d.width << " x " << d.depth
                 << " x " << d.height << ", floor " << d.floorHeight << ", hinge " << int(d.hingeSide)
                 << '\n';
        }
    }

    // An old slot: the flat element list, then (but in version 2) the chain list, the room and, from
    // version 6, the two flags.
    bool AltKoje(std::uint8_t s, std::uint8_t version) {
        std::int32_t n = 0;
        // A negative count is a failure. There is no upper limit here: with a count larger than
        // the list, the loop ends at the first entry that does not read.
        if (!f_.GetInteger(n) || n < 0) return Fehler("old slot block");
        out_ << "  slot " << int(s) << " version " << int(version) << " elements " << n << '\n';
        for (std::int32_t i = 0; i < n; ++i)
            if (!AltElement(version)) return false;
        // In version 2 the slot ends with its elements. Reading on would take the next slot's
        // bytes for a chain count.
        if (version == 2) return true;
        At();
        std::int32_t m = 0;
        // Unlike the current layout, a count outside 0 to 50 fails here before any chain number is
        // read.
        if (!f_.GetInteger(m) || m < 0 || m > 50) return Fehler("chain count");
        out_ << "    chains " << m << '\n';
        for (std::int32_t i = 0; i < m; ++i) {
            std::int32_t k = 0;
            if (!f_.GetInteger(k)) return Fehler("chain number");
            // As in the current layout, no block follows a zero.
            if (k == 0) continue;
            if (k < 1 || k > 50 || !Kette(k)) return Fehler("chain");
        }
        At();
        TRaum raum;
        if (!RaumLoad(raum, f_)) return Fehler("room");
        out_ << "    room " << raum.WIDTH << " x " << raum.DEPTH << " x " << raum.HEIGHT << '\n';
        RaumDetails(raum);
        std::uint8_t flags = 0;
        // The version is tested first, so for a version below 6 the flags are not read and the
        // position stays at the end of the room.
        if (version >= 6 && !KojeZweiFlagsLoad(f_, flags)) return Fehler("two flags");
        return true;
    }

    // One entry of the flat list: its number, series, texts, how its row is found, its class and whether
    // it stands for a vanished article (replaced); then its record where the version has one.
    bool AltElement(std::uint8_t version) {
        // The entry's head is read first, then its article is looked up, and only then can its
        // record be read, because the class of the element found decides how the record is laid
        // out.
        At();
        TAltEintrag e;
        if (!AltEintragLesen(f_, version, e)) return Fehler("old element entry");
        // The texts are in code page 1252 and are turned into UTF-8 for the output; the lookup
        // below uses them as they were read.
        out_ << "element " << e.nummer << ": series " << int(e.series) << " \"" << Cp1252ToUtf8(e.model)
             << "\" \"" << Cp1252ToUtf8(e.article) << "\" \"" << Cp1252ToUtf8(e.third) << "\"";
        const TAltFund fund = AltElementSuchen(version, e.series, e.model, e.article);
        // A number of zero or less marks an entry to pass over, and the dump goes on with the next
        // one. For an entry numbered 5 the same lookup result ends the dump as an unknown series.
        if (!fund.inGruppe) {
            out_ << (e.nummer <= 0 ? " (passed over)\n" : " (in no group)\n");
            return e.nummer <= 0 || Fehler("old element series");
        }
        out_ << " found " << int(fund.status) << " row " << fund.index;
        // Building or loading an element may throw; caught here, it becomes a named block with an
        // offset and does not end the whole program.
        try {
            // The element is built only to read its record and to show its class. It gets an empty
            // reference, is placed in no chain and is gone at the end of this block.
            auto element = NewElementOfKlasse(fund.klasse, TElement{}, fund.index, 0, 0);
            // Numbers run from 1 to 100 here. The test stands before the record is read, so one
            // outside the range stops at the entry itself.
            if (!element || e.nummer < 1 || e.nummer > 100) {
                out_ << " no class\n";
                return Fehler("old element");
            }
            // An article found only by default is shown as replaced: the element stands for one
            // that the catalogue no longer has.
            out_ << ' ' << KlassenName(*element) << (fund.status == kArticleFoundDefault ? " replaced" : "")
                 << '\n';
            // In versions without a record the next entry follows at once, and a load here would
            // eat into it.
            if (!AltEintragMitBlock(version)) return true;
            if (!element->load(f_)) return Fehler("element record");
            out_ << "         sub-elements " << element->SubElementCount << '\n';
        } catch (const ERunTimeError& x) {
            return Fehler(std::string("element record: ") + x.what());
        }
        return true;
    }

    // Reads one chain block into a local chain that is dropped at the end, so the elements are
    // printed but not kept. Its three parts follow each other in the file: the head up to the
    // element count, the elements, then slot number, wall distances and errors.
    bool Kette(std::int32_t k) {
        At();
        TKette kette;
        // The version belongs to the chain block but is needed again for each element entry, as
        // their layout depends on it.
        const std::uint8_t version = f_.GetVersionsNummer();
        bool used = false, kranzFehlt = false;
        std::int32_t count = 0;
        // The order of the conditions is the order of the fields in the file, and the first one
        // that fails stops the rest. Do not rearrange them. Whichever fails, the block is named
        // "chain block".
        if (!f_.GetBool(used) || !f_.GetBool(kette.hatKranz) || !f_.GetInteger(kette.kranzArt) ||
            !LoadModellReihe(f_, kette.Modellreihe) || !Load3DObject(f_, kette.position) ||
            !f_.GetInteger(kette.KettenNr) || !KranzObjectLoad(kette.Kranz, f_, kranzFehlt) ||
            !f_.GetInteger(count))
            return Fehler("chain block");
        // A cornice whose article is missing is only noted here: it is no read failure, and the
        // elements after it are still read.
        out_ << "    chain " << k << " version " << int(version) << " series " << int(kette.Modellreihe)
             << " cornice " << (kette.hatKranz ? "yes" : "no") << " sections " << kette.Kranz.Teile.Anzahl
             << (kranzFehlt ? " (article not found)" : "") << " elements " << count << '\n';
        // Element reports its own failure, so a plain false is enough here.
        for (std::int32_t i = 1; i <= count && i <= 50; ++i)
            if (!Element(version, kette.Modellreihe, i)) return false;
        // These fields can only be reached through the elements, so an element read with the wrong
        // length often shows up first as a failure here.
        if (!f_.GetInteger(kette.KojeNr) || !RaumAbstandLoad(kette.RaumAbstand, f_) ||
            !KettenFehlerSetLoad(f_, kette.Fehler))
            return Fehler("chain end");
        return true;
    }

    // The chain's series is handed on because the reading of an entry depends on it as well as on
    // the block's version; the entry then carries the series it ended up with, which is the one
    // printed.
    bool Element(std::uint8_t version, TModellReihe ketteSeries, std::int32_t i) {
        At();
        TKetteEintrag e;
        if (!KetteEintragLesen(f_, version, ketteSeries, e)) return Fehler("element entry");
        const TFoundArticle& found = e.found;
        out_ << "      " << i << ": series " << int(e.series) << " \"" << e.model << "\" \"" << e.article
             << "\" \"" << e.third << "\" found " << int(found.status) << " row " << found.index
             << " of series " << int(found.series);
        // An article that is not found has no element to load, so the dump goes on with the next
        // entry and the chain does not fail.
        if (found.status == kArticleFoundNone) {
            out_ << " (no element)\n";
            return true;
        }
        // An element of the chain's class on a row of another series' table fails here, as the
        // planner's load does: the block is named with the error.
        try {
            // As with the old entries, the element lives only for this read, with an empty
            // reference.
            auto element = NewElementOfKlasse(e.klasse, TElement{}, found.index, 0, 0);
            if (!element) {
                out_ << " no class\n";
                return Fehler("element class");
            }
            // Printed before the load, so that the class is already on the line when the record
            // fails.
            out_ << ' ' << KlassenName(*element) << '\n';
            if (!element->load(f_)) return Fehler("element record");
            out_ << "         sub-elements " << element->SubElementCount << '\n';
        } catch (const ERunTimeError& x) {
            return Fehler(std::string("element record: ") + x.what());
        }
        return true;
    }

    TFile_Buffer& f_;
    std::ostream& out_;
};

// Copies the whole file into a memory buffer, which gives the Dumper a position and a total size
// to report. False means that there is nothing to dump.
bool ReadPlanBytes(const std::string& name, TFile_Buffer& f) {
    // The size is tested before a byte is read, so a huge file is not first copied into memory.
    if (!InputFileFits(name)) return false;
    TFile_RAM in;
    if (!in.OpenFileForRead(name, false)) {
        std::cerr << "plantool: cannot read " << name << '\n';
        return false;
    }
    // The order matters: the buffer is filled in write mode, closed, and opened again for reading,
    // so that the Dumper starts at the first byte.
    f.OpenForWrite();
    // GetByte returns false at the end of the file, which ends the loop; an empty file leaves an
    // empty buffer, and the version text then fails to read.
    for (std::uint8_t b = 0; in.GetByte(b);) f.PutByte(b);
    in.CloseFile();
    f.CloseFile();
    f.OpenForRead();
    return true;
}

// Indexed by the value of TPlanLadeErgebnis, so a new or moved enumerator needs its word at the
// same place here.
constexpr const char* kErgebnis[] = {"loaded", "refused", "failed", "not opened"};

// The tree as far as it reads, then what the planner's load makes of the file: a file it would refuse
// or fail is no clean dump, however far the tree reads.
int Dump(const std::string& file) {
    TFile_Buffer f;
    if (!ReadPlanBytes(file, f)) return kFailed;
    std::cout << file << ": " << f.bytes.size() << " bytes\n";
    // Runs to its end before the planner's load, because the tail's readers write into records of
    // the plan that PlanLaden then sets up anew.
    const bool gelesen = Dumper(f, std::cout).Plan();
    int meldungen = 0;
    const TPlanLadeErgebnis e = PlanLaden(file, meldungen);
    std::cout << "the planner's load: " << kErgebnis[static_cast<int>(e)] << '\n';
    // Both readings have to succeed. The number of messages does not count here, unlike in Check:
    // a plan that loads with a message still gives kOk.
    return gelesen && e == TPlanLadeErgebnis::Geladen ? kOk : kFailed;
}

// Where the read of a plan the load did not take stops: the block and offset, as dump finds them.
void LesefehlerMelden(const std::string& file) {
    // Reads the file a second time from its bytes, since the planner's load reports only that it
    // failed and not where.
    TFile_Buffer f;
    if (!ReadPlanBytes(file, f)) return;
    // Takes the tree and is thrown away: only the Dumper's fields about the failure are wanted.
    std::ostringstream still;
    Dumper dumper(f, still);
    const bool gelesen = dumper.Plan();
    // Tested first because a refused version does not stop the Dumper: such a file may read to its
    // end or fail later, and neither would be the reason for the refusal.
    if (dumper.versionRefused)
        std::cout << "read: the version text \"" << dumper.version
                  << "\" at offset 0 is not one the planner reads\n";
    else if (!gelesen)
        std::cout << "read: fails at " << dumper.fehlerBlock << " (offset " << dumper.fehlerOffset << ")\n";
    else
        std::cout << "read: every block reads; the load failed in building the plan it read\n";
}

// ---- check -----------------------------------------------------------------------------------------------

// The rules the plan record keeps; each broken one is printed to `out`.
int PlanFehler(std::ostream& out) {
    // Returns the number of broken rules and prints one line for each. It changes nothing in the
    // plan, and Check walks the chains further only when the result is 0.
    int fehler = 0;
    const auto melde = [&](const std::string& text) {
        out << "invariant: " << text << '\n';
        ++fehler;
    };
    if (Kojen.Anzahl < 1 || Kojen.Anzahl > 3 || Kojen.Aktuell < 1 || Kojen.Aktuell > Kojen.Anzahl)
        melde("slots in use " + std::to_string(Kojen.Anzahl) + ", current " + std::to_string(Kojen.Aktuell));
    // Goes through all three slots and not just those in use, so a chain left behind in an unused
    // slot is checked as well.
    for (std::int32_t s = 1; s <= 3; ++s)
        for (std::int32_t c = 1; c <= 50; ++c) {
            const TKette& k = Kojen.Koje[s].Ketten[c];
            const std::string wo = "slot " + std::to_string(s) + " chain " + std::to_string(c);
            // An unused chain is bound by none of the rules below, so what is left in its fields
            // does not matter.
            if (!k.used) continue;
            // The chain and its cornice each store the slot and chain they belong to, and all four
            // numbers must match the place where the chain stands.
            if (k.KojeNr != s || k.KettenNr != c || k.Kranz.KojeNr != s || k.Kranz.KettenNr != c)
                melde(wo + " is numbered elsewhere");
            if (k.ElementCount < 0 || k.ElementCount > 50) {
                melde(wo + " counts " + std::to_string(k.ElementCount) + " elements");
                // With a count such as 60 there is no telling which positions should be filled, so
                // the position rules are left out for this chain.
                continue;
            }
            for (std::int32_t i = 1; i <= 50; ++i) {
                const bool soll = i <= k.ElementCount;
                // The elements must stand without gaps from 1 to the count, with nothing behind
                // them. With a count of 3, an empty position 2 and a filled position 5 give one
                // line each.
                if (soll != (k.Elements[i] != nullptr)) melde(wo + " position " + std::to_string(i));
                // Each element knows its own place: the second element of chain 4 in slot 1 must
                // hold the reference 1, 4, 2, 0, 0, where the last two are zero for an element
                // standing directly in the chain.
                if (soll && k.Elements[i] &&
                    !(k.Elements[i]->ownPosition ==
                      TElement{std::uint8_t(s), std::uint8_t(c), std::uint8_t(i), 0, 0}))
                    melde(wo + " element " + std::to_string(i) + " has another reference");
            }
        }
    return fehler;
}

// A line for each chain of slot `s` that holds an error, each after `vorne`: its codes, the planner's text
// and its distances to the walls; the number of such chains.
int KettenFehlerZeigen(std::ostream& out, std::int32_t s, const std::string& vorne) {
    int anzahl = 0;
    for (std::int32_t c = 1; c <= 50; ++c) {
        const TKette& k = Kojen.Koje[s].Ketten[c];
        // Shows what the chain holds at this moment and does not check it again, so the caller has
        // to run KettenPruefen first if the errors are to be up to date.
        if (!k.used || k.Fehler.Empty()) continue;
        ++anzahl;
        out << vorne << "chain error: slot " << s << " chain " << c << ", codes";
        // The codes are the plain values of TKettenFehler, in rising order: a chain with errors 2
        // and 5 prints "codes 2 5" before the text.
        for (int f = 0; f < kKettenFehlerCount; ++f)
            if (k.Fehler.Contains(static_cast<TKettenFehler>(f))) out << ' ' << f;
        const TRaumAbstand& a = k.RaumAbstand;
        out << ": " << KettenFehlerText(k.Fehler) << " (to the walls: left " << a.AbstandLinks << ", right "
            << a.AbstandRechts << ", back " << a.AbstandHinten << ", front " << a.AbstandVorne << " mm)\n";
    }
    return anzahl;
}

// What the dealer sees of the plan: each room with its pictures, and the errors each chain holds after
// the article list's chain check; the number of chains with one. A plan may be saved with chain errors, or
// with a room its chains no longer fit, so it loads, but it is not clean.
int PlanZustandZeigen() {
    // Check calls this after its chain check. If that was left out because the load failed or the
    // record is broken, the errors shown are those the chains hold already.
    int kettenFehler = 0;
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s) {
        const TRaum& raum = Kojen.Koje[s].Raum;
        std::cout << "room " << s << ": " << raum.WIDTH << " x " << raum.DEPTH << " x " << raum.HEIGHT
                  << ", wall picture \"" << StorageHooks().TextureFileName(raum.WandTextur)
                  << "\", floor picture \"" << StorageHooks().TextureFileName(raum.BodenTextur) << "\"\n";
        kettenFehler += KettenFehlerZeigen(std::cout, s, "");
    }
    return kettenFehler;
}

// Declared ahead because MeshesZeigen ends with it and the definition follows below.
void MeshSpeicherZeigen();

// Every chain element's mesh as the load built it: place, series, article number, polygons and box.
void MeshesZeigen() {
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (std::int32_t c = 1; c <= 50; ++c) {
            const TKette& k = Kojen.Koje[s].Ketten[c];
            if (!k.used) continue;
            for (std::int32_t i = 1; i <= k.ElementCount; ++i) {
                TMorvelElement* e = k.Elements[i].get();
                // An element without a mesh is passed over here and prints no line; it still
                // counts as an element in the memory figures.
                if (!e || !e->ElementMesh) continue;
                const TBoundingbox& b = e->BBoxMesh;
                std::cout << "mesh: slot " << s << " chain " << c << " position " << i << ", series "
                          << static_cast<int>(e->Modellreihe) << ", " << e->SArtikelnummer() << ", polygons "
                          << e->ElementMesh->polygonCount << ", box " << b.minX << ".." << b.maxX << " x "
                          << b.minY << ".." << b.maxY << " x " << b.minZ << ".." << b.maxZ << '\n';
            }
        }
    MeshSpeicherZeigen();
}

// The memory the elements' meshes and plan symbols take, sub-elements with their element.
void MeshSpeicherZeigen() {
    std::size_t bytes = 0;
    std::int32_t elemente = 0, ueberGroesse = 0;
    // A std::function and not a plain lambda, because the body calls itself for the sub-elements
    // and needs a name that it can capture.
    const std::function<void(const TMorvelElement&)> zaehlen = [&](const TMorvelElement& e) {
        if (e.ElementMesh) {
            bytes += MeshBytes(*e.ElementMesh);
            if (!MeshAtUsedSize(*e.ElementMesh)) ++ueberGroesse;
        }
        // The plan symbol is counted at the fixed size of its type, whereas a mesh is measured by
        // MeshBytes from its contents.
        if (e.Element2DMesh) bytes += sizeof(TMesh2D);
        for (std::int32_t k = 1; k <= e.SubElementCount; ++k)
            if (e.SubElements[k]) zaehlen(*e.SubElements[k]);
    };
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (const TKette& k : Kojen.Koje[s].Ketten)
            if (k.used)
                for (std::int32_t i = 1; i <= k.ElementCount; ++i)
                    if (k.Elements[i]) {
                        zaehlen(*k.Elements[i]);
                        // Counts the chain's elements alone, while the bytes include their
                        // sub-elements. An element of 10 KiB with two sub-elements of 10 KiB each
                        // gives 30 KiB per element, not 10.
                        ++elemente;
                    }
    const double kib = static_cast<double>(bytes) / 1024.0;
    // Without any element the average is printed as 0.0, so nothing is divided by zero.
    std::cout << "mesh memory: " << std::fixed << std::setprecision(1) << kib << " KiB for " << elemente
              << " elements, " << (elemente > 0 ? kib / elemente : 0.0) << " KiB per element, "
              << ueberGroesse << " meshes with spare room\n"
              << std::defaultfloat;
}

// Every accessory entry's row of an element and of its sub-elements, by the element's article number.
using ZubZeilen = std::vector<std::pair<std::string, std::int32_t>>;
// Lists the element's own entries first and then goes down into its sub-elements, each of which is
// listed under its own article number.
void ZubZeilenSammeln(TMorvelElement& e, ZubZeilen& out) {
    for (std::int32_t i = 1; i <= e.theZubehoer->zubCount; ++i)
        out.emplace_back(e.SArtikelnummer(), e.theZubehoer->Entry(i).zIndex);
    for (std::int32_t k = 1; k <= e.SubElementCount; ++k)
        if (e.SubElements[k]) ZubZeilenSammeln(*e.SubElements[k], out);
}
// Used before and after the accessory check with the same walk, so that the two lists can be
// compared. Equal rows are kept as often as they occur.
ZubZeilen PlanZubZeilen() {
    ZubZeilen out;
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (TKette& k : Kojen.Koje[s].Ketten)
            if (k.used)
                for (std::int32_t i = 1; i <= k.ElementCount; ++i)
                    if (k.Elements[i]) ZubZeilenSammeln(*k.Elements[i], out);
    return out;
}

// The real accessory check of the loader, with a line for every entry it took off (or moved to another
// row): the element's article and the accessory row.
void ValidateAllZubehoerZeigen() {
    std::cout << "hook: ValidateAllZubehoer\n";
    // Counts how often each pair of article and row is still there, since the same accessory may
    // occur many times in a plan and a mere set would hide the loss of one of them.
    std::map<std::pair<std::string, std::int32_t>, int> rest;
    // Has to be taken before the check runs, because the check changes the entries in place.
    const ZubZeilen vorher = PlanZubZeilen();
    // Calls the function itself and not the hook: in Check the hook points to this very function
    // and would call it without end.
    ValidateAllZubehoer();
    for (const auto& zeile : PlanZubZeilen()) ++rest[zeile];
    // Each earlier entry uses up one that is left. With a row there twice before and once after,
    // the first takes the count from 1 to 0 and prints nothing, the second finds 0 and prints one
    // line.
    for (const auto& zeile : vorher)
        if (rest[zeile]-- <= 0)
            std::cout << "accessory gone: " << Cp1252ToUtf8(zeile.first) << " row " << zeile.second << '\n';
}

// The order is fixed: set the hooks, load, test the record, check the chains, then print. Each
// step relies on the one before, and the printed state is the one after the chain check.
int Check(const std::string& file, bool meshes) {
    if (!InputFileFits(file)) return kFailed;
    // A reference to the shared table, so what is set here replaces the hooks for the rest of the
    // run; it has to happen before PlanLaden, during which they are called.
    PlanningHookTable& hooks = PlanningHooks();
    // The hooks print their calls. The room build stays the one the start-up installed (meshes only, no GL):
    // a room the planner's Open cannot build fails the check as it fails the Open.
    hooks.BuildRoomMeshes = [raumBauen = hooks.BuildRoomMeshes](std::int32_t koje) {
        std::cout << "hook: BuildRoomMeshes(" << koje << ")\n";
        raumBauen(koje);
    };
    hooks.UpdateKojenButtons = [](std::int32_t n) { std::cout << "hook: UpdateKojenButtons(" << n << ")\n"; };
    hooks.ValidateAllZubehoer = ValidateAllZubehoerZeigen;
    hooks.RefreshCaption = [] { std::cout << "hook: RefreshCaption\n"; };
    int meldungen = 0;
    const TPlanLadeErgebnis e = PlanLaden(file, meldungen);
    std::cout << "result: " << kErgebnis[static_cast<int>(e)] << '\n';
    // Only these two results have bytes worth reading again; a file that was not opened would
    // merely fail to open once more.
    if (e == TPlanLadeErgebnis::Abgelehnt || e == TPlanLadeErgebnis::Fehlgeschlagen) LesefehlerMelden(file);
    // The lines are collected now and printed at the end, so that the broken rules stand beside
    // the closing verdict.
    std::ostringstream invarianten;
    // Runs before the chain check, since that walks the chains by the counts and positions tested
    // here.
    const int fehler = PlanFehler(invarianten);
    // Every room is judged as its article list judges it; a plan whose record is broken is not walked.
    if (e == TPlanLadeErgebnis::Geladen && fehler == 0) {
        // PlanLaden has already taken its own box away, so the chain check needs another one for
        // its messages to be printed and counted.
        Meldungen boxes;
        platform::SetMessageBoxes(&boxes);
        // KettenPruefen makes each slot it checks the current one; the loaded choice is kept here
        // and put back after the loop.
        const std::uint8_t aktuell = Kojen.Aktuell;
        for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s) KettenPruefen(s);
        Kojen.Aktuell = aktuell;
        // The box is a local object, so it has to be taken out of use before this block ends and
        // the pointer to it goes stale.
        platform::SetMessageBoxes(nullptr);
        meldungen += boxes.anzahl;
    }
    std::int32_t elemente = 0;
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (const TKette& k : Kojen.Koje[s].Ketten)
            if (k.used) elemente += k.ElementCount;
    std::cout << "slots " << int(Kojen.Anzahl) << ", elements " << elemente << '\n';
    const int kettenFehler = PlanZustandZeigen();
    if (meshes) MeshesZeigen();
    std::cout << invarianten.str() << (fehler == 0 ? "invariants: hold\n" : "invariants: broken\n");
    // Four things must hold together: the plan loaded, no message was shown, no chain has an error
    // and no rule of the record is broken. A plan that loads with a single message therefore
    // fails.
    return e == TPlanLadeErgebnis::Geladen && meldungen == 0 && kettenFehler == 0 && fehler == 0 ? kOk
                                                                                                 : kFailed;
}

}  // namespace

// The messages are printed while the plan loads and their number is written to meldungen,
// replacing what was there. The plan itself ends up in the shared Kojen record, which the callers
// then read.
TPlanLadeErgebnis PlanLaden(const std::string& file, int& meldungen) {
    Meldungen boxes;
    platform::SetMessageBoxes(&boxes);
    // Sets the plan up anew before the load, so that nothing of an earlier plan or of a dump's
    // reading remains if the load stops halfway.
    KojenInit();
    const TPlanLadeErgebnis e = LoadPlan(PlanLoadState, file, false);
    // Must come before the return, because the box lives only in this function.
    platform::SetMessageBoxes(nullptr);
    meldungen = boxes.anzahl;
    return e;
}

// Has two lasting effects besides its result: the checked slot becomes the current one and the
// marks are cleared. A caller that needs the earlier slot has to keep it, as Check does.
TKettenFehlerSet KettenPruefen(std::int32_t koje) {
    Kojen.Aktuell = static_cast<std::uint8_t>(koje);
    MarkedListClear();
    return KojeCheckChains(Kojen.Koje[koje]);
}

// Gives the reasons on the error stream, one line for each chain with an error, and returns
// kFailed so that a command can refuse in a single statement. It expects the chains to have been
// checked already.
int KettenFehlerAbweisen(std::int32_t koje, const std::string& datei) {
    KettenFehlerZeigen(std::cerr, koje, "plantool: ");
    std::cerr << "plantool: " << datei
              << " is not written: the planner neither prints nor exports a plan with a chain error\n";
    return kFailed;
}

int WriteDrawing(const std::string& file, const std::string& document) {
    // An empty name means that no drawing was asked for, which is a success; main passes one to
    // Cornice when --svg is not given.
    if (file.empty()) return kOk;
    std::string error;
    if (platform::ReplaceFile(file, document, &error)) return kOk;
    std::cerr << "plantool: cannot write " << file << ": " << error << '\n';
    return kFailed;
}

// The limit is 64 shifted left by 20, which is 67108864 bytes or 64 MiB. The text beside it is how
// the input is named when it is turned away.
bool InputFileFits(const std::string& name) {
    return tools::InputFits("plantool", name, {kMaxPlanSize, "a plan file"});
}

bool PlanUmgebung(const std::string& catalogue) {
    const std::filesystem::path path(catalogue);
    if (!tools::InputFits("plantool", catalogue, tools::kCatalogueInput)) return false;
    const std::string folder = path.parent_path().string();
    // The folder needs its closing slash because the file name is put directly behind it:
    // data/a.mem gives "data/" and "a.mem", while a bare a.mem gives an empty folder.
    RepositoryFolder = folder.empty() ? "" : folder + "/";
    DataFileName = path.filename().string();
    // Takes no path, so the folder and the file name have to be set before this call.
    if (!DataMemLoad()) {
        std::cerr << "plantool: cannot load the catalogue " << catalogue << '\n';
        return false;
    }
    return true;
}

}  // namespace kv::plantool

int main(int argc, char** argv) {
    using namespace kv::plantool;
    kv::SysStartClock(kv::Sys);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string catalogue = KV_DEFAULT_CATALOGUE;
    // Takes the option and its value out wherever they stand, so the tests on the number of
    // arguments below need not know of them: check FILE --catalogue X is left with two arguments.
    // An option at the very end without a value stays and is counted as an argument.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--catalogue" || (args[i] == "--data" && !args.empty() && args[0] == "text")) {
            catalogue = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            // Only the first such option is taken, and the loop must not go on after the erase has
            // shifted the arguments.
            break;
        }
    try {
        // Commands with a fixed form are matched by their exact number of arguments, so one too
        // many leads to the usage text.
        const bool dump = args.size() == 2 && args[0] == "dump";
        const bool check =
            (args.size() == 2 || (args.size() == 3 && args[2] == "--meshes")) && args[0] == "check";
        const bool sample = args.size() == 3 && args[0] == "sample";
        const bool cornice =
            (args.size() == 2 || (args.size() == 4 && args[2] == "--svg")) && args[0] == "cornice";
        const bool lamps =
            (args.size() == 2 || (args.size() == 3 && args[2] == "--auto")) && args[0] == "lamps";
        // From here on just a minimum is asked for; the remaining options are handed to the
        // command itself.
        const bool list = args.size() >= 2 && args[0] == "list";
        const bool symbols = args.size() >= 2 && args[0] == "symbols";
        const bool picture = args.size() >= 3 && args[0] == "picture";
        const bool print = args.size() >= 3 && args[0] == "print";
        const bool place = args.size() >= 5 && args[0] == "place";
        const bool text = args.size() >= 3 && args[0] == "text";
        // Decided before the subsystems start and the catalogue is loaded, so a wrong call costs
        // neither.
        if (!dump && !check && !sample && !cornice && !lamps && !list && !symbols && !picture && !place &&
            !print && !text)
            return Usage();
        // The subsystems as the planner starts them, without its GL view.
        const kv::SubsystemsScope subsystems(kv::SzenenArt::Ohne, kv::TLogDatei::Keine);
        // Every command works with the catalogue, so it is loaded once here, after the subsystems
        // are up and before any of them runs.
        if (!PlanUmgebung(catalogue)) return kFailed;
        if (dump) return Dump(args[1]);
        if (check) return Check(args[1], args.size() == 3);
        if (cornice) return Cornice(args[1], args.size() == 4 ? args[3] : "");
        if (lamps) return Lamps(args[1], args.size() == 3);
        // List gets its arguments without the command word, whereas the commands below get the
        // whole list, so their positions differ by one.
        if (list) return List(std::vector<std::string>(args.begin() + 1, args.end()));
        if (symbols) return Symbols(args);
        if (picture) return Picture(args);
        if (place) return Place(args);
        if (print) return Print(args);
        if (text) return Text(args);
        // No test is needed: every other command has returned by now, and a call that matched none
        // of them ended in the usage text.
        return Sample(args[1], args[2]);
    } catch (const std::exception& e) {
        // The subsystems scope is inside the try block, so it has already been closed when this
        // message is printed.
        std::cerr << "plantool: " << e.what() << '\n';
        return kFailed;
    }
}
