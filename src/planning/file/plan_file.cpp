// The plan file: saving a plan to disk or the RAM drive, and loading it back with the plan on screen kept
// aside until the file has been read whole.
#include "planning/file/plan_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_version.h"
#include "base/sys.h"
#include "base/text/six_language.h"
#include "base/tfile_buffer.h"
#include "base/write_failure.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/load_state.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_blocks.h"
#include "planning/file/plan_texts.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "planning/room/room_fit.h"
#include "platform/desktop/message_box.h"
#include "platform/files/file_paths.h"
#include "platform/files/replace_file.h"
#include "storage/database.h"
#include "storage/options.h"
#include "storage/ram_drive.h"

namespace kv {
namespace {

// The older version texts whose files are read besides the running one.
constexpr std::string_view kAeltereVersionen[] = {
    "22.0.2", "22.0.1", "21.0.3", "21.0.2", "21.0.1", "20.0.3", "20.0.2.2", "20.0.2", "20.0.1", "19.0.3",
    "19.0.2", "19.0.1", "18.0.3", "18.0.2", "18.0.1", "17.0.3", "17.0.2",   "17.0.1", "16.0.3", "16.0.2",
    "16.0.1", "15.0.1", "14.0.5", "14.0.4", "14.0.3", "14.0.2", "14.0.1",   "13.0.3", "13.0.2", "13.0.1",
    "13.0.0", "12.0.4", "12.0.3", "12.0.2", "12.0.1", "11.0.3", "11.0.2",   "11.0.1", "11.0.0",
};
static_assert(std::size(kAeltereVersionen) == 39);

constexpr SixLanguageRow kOeffnenFehlgeschlagen = {
    "Öffnen der Datei fehlgeschlagen",  "Loading failed",         "Openen van bestand mislukt",
    "L´ouverture du fichier a échoué.", "Otvaranje nije uspjelo", "Hibás adatok  megjelenítése"};
constexpr SixLanguageRow kFalschesFormat = {"Falsches Dateiformat oder falsche Version",
                                            "Wrong data format",
                                            "Verkeerd bestandsformaat of verkeerde versie",
                                            "changer le format existant",
                                            "Pogrešan format ili verzija",
                                            "Hibás adat ill. verzió"};
constexpr SixLanguageRow kFehlerBeimLaden = {"Fehler beim Laden",         "Loading failed",
                                             "Fout bij het laden",        "Erreur chargement",
                                             "Greška prilikom otvaranja", "Hiba betöltéskor"};
constexpr SixLanguageRow kFehlerBeimSpeichern = {"Fehler beim Speichern",     "Saving failed",
                                                 "Fout bij het opslaan",      "Erreur sauvegarde",
                                                 "Greška prilikom spremanja", "Hiba mentéskor"};
constexpr SixLanguageRow kElementeVeraendert = {
    "Ein oder mehrere Elemente konnten nicht so wiederhergestellt werden, wie sie gespeichert wurden. "
    "Möglicherweise werden sie nicht mehr angeboten oder haben sich verändert.",
    "Elements could not be restored. Perhaps, the are not available anymore.",
    "Elements konden niet worden hersteld. Waarschijnlijk zijn zij niet meer beschikbaar.",
    "Un ou plusieurs éléments ont échoué. Peut-être ne pourrons-t-ils être restitués.",
    "Ponovni prikaz elemenata nije uspio. Moguce je da više nisu dostupni.",
    "Egy ill. több elem, melynek  újramegjelenítése  nem lehetséges, mint ahogy elmentettük. Feltehetöen nem "
    "kínáljuk már vagy módosultak. "};

// The plan name a failed save leaves, in every language.
constexpr const char* kSpeichernFehlgeschlagenName = "Fehler beim Speichern";

void Meldung(const SixLanguageRow& row) {
    platform::ShowMessage("", LanguageText(row, Option.LANGUAGE), platform::MsgButtons::Ok);
}

// No write bit at all: a read-only file or folder (also for a user whom the system would let write);
// the system's error code of it, 0 when the path may be written.
int OhneSchreibrecht(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    return ::access(path.c_str(), W_OK) != 0 ? errno : 0;
}

// What opening the file for writing would meet: a folder that is missing or read-only, or a target that
// is a folder or read-only, as the system's error code (0: nothing). A rename would replace a read-only
// plan, so it is refused here.
int ZielNichtSchreibbar(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path ziel(path);
    const std::filesystem::path ordner = ziel.has_parent_path() ? ziel.parent_path() : ".";
    if (!std::filesystem::is_directory(ordner, ec))
        return std::filesystem::exists(ordner, ec) ? ENOTDIR : ENOENT;
    if (const int fehler = OhneSchreibrecht(ordner.string())) return fehler;
    const auto status = std::filesystem::status(ziel, ec);
    if (std::filesystem::exists(status)) {
        if (std::filesystem::is_directory(status)) return EISDIR;
        return OhneSchreibrecht(path);
    }
    return 0;
}

// The body after the version text; each block only while all before it were read. A record that names
// what cannot be (a row or place out of range) fails the read like a short file.
bool PlanKoerperLesenUngeschuetzt(TFile& file);

bool PlanKoerperLesen(TFile& file) {
    try {
        return PlanKoerperLesenUngeschuetzt(file);
    } catch (const std::exception& e) {
        SysLog(Sys, std::string("LoadPlan: ") + e.what());
        return false;
    }
}

// A room read from a file is taken only when the planner can reckon with it (RaumPruefen).
bool RaeumeRechenbar() {
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s) {
        std::string grund;
        const TRaumBefund befund = RaumPruefen(s, grund);
        if (befund == TRaumBefund::Rechenbar) continue;
        const std::string raum = "the room of slot " + std::to_string(s);
        SysLog(Sys,
               "LoadPlan: " + (befund == TRaumBefund::PassungNicht ? "the room fit cannot reckon with " + raum
                               : befund == TRaumBefund::EckeNicht
                                   ? "no chain can start beside a corner cut-out of " + raum
                                   : grund));
        return false;
    }
    return true;
}

bool PlanKoerperLesenUngeschuetzt(TFile& file) {
    std::uint8_t version = 0;
    if (!file.GetByte(version) || version != kPlanBodyVersion) return false;
    if (!KojenLoad(Kojen, file)) return false;
    if (!RaeumeRechenbar()) return false;
    return KomissionLoad(Komission, file) && file.GetInteger(SpecialDiscount) && KameraSlotsLoad(file) &&
           load_Memotext_Artikelliste(file) && loadTextObjects(file);
}

// Empty slots, as every reader expects them. `still`: the marks go without being announced, for a read
// that puts the plan back before anything shows it.
void KojenLeeren(bool still = false) {
    if (still) {
        MarkedElements.Count = 0;
        MarkedElements.ZubNr = 0;
    } else {
        MarkedListClear();
    }
    KojenClearAll();
    KojenInit();
}

// The plan on screen while a file is read. The slots go aside as they stand, their elements and meshes
// moved (nothing written and read back, nothing rebuilt), and of the large chain records only those in
// use; the rest of the plan is small and copied, so that the readers overwrite it as they always did.
// Unless it is put back, the plan aside is freed at the end. `still`: the marks are cleared and put back
// unannounced, with nothing shown in between.
class PlanAufSeite {
public:
    explicit PlanAufSeite(bool still = false)
        : still_(still),
          markiert_(MarkedElements),
          aktuell_(Kojen.Aktuell),
          anzahl_(Kojen.Anzahl),
          komission_(Komission),
          rabatt_(SpecialDiscount),
          kameras_(KameraSlots),
          memo_(MemoArtikelliste),
          texte_(TextObjekt) {
        std::size_t inGebrauch = 0;
        for (const TKoje& koje : Kojen.Koje)
            for (const TKette& kette : koje.Ketten) inGebrauch += kette.used ? 1 : 0;
        ketten_.reserve(inGebrauch);
        plaetze_.reserve(inGebrauch);
        for (std::int32_t s = 1; s <= 3; ++s) {
            TKoje& koje = Kojen.Koje[s];
            for (std::int32_t c = 1; c <= 50; ++c) {
                if (!koje.Ketten[c].used) continue;
                ketten_.push_back(std::move(koje.Ketten[c]));
                plaetze_.push_back({s, c});
            }
            raeume_[s] = std::move(koje.Raum);
            nummern_[s] = koje.Nummer;
            raumMeshes_[s] = std::move(koje.RaumMeshes);
        }
        KojenLeeren(still_);
    }
    PlanAufSeite(const PlanAufSeite&) = delete;
    PlanAufSeite& operator=(const PlanAufSeite&) = delete;

    // Frees whatever the failed read left and puts the plan back as it stood.
    void Zurueckholen() {
        KojenLeeren(still_);
        for (std::int32_t s = 1; s <= 3; ++s) {
            TKoje& koje = Kojen.Koje[s];
            koje.Raum = std::move(raeume_[s]);
            koje.Nummer = nummern_[s];
            koje.RaumMeshes = std::move(raumMeshes_[s]);
        }
        for (std::size_t i = 0; i < ketten_.size(); ++i)
            Kojen.Koje[plaetze_[i].koje].Ketten[plaetze_[i].kette] = std::move(ketten_[i]);
        Kojen.Aktuell = aktuell_;
        Kojen.Anzahl = anzahl_;
        Komission = std::move(komission_);
        SpecialDiscount = rabatt_;
        KameraSlots = kameras_;
        MemoArtikelliste = std::move(memo_);
        TextObjekt = std::move(texte_);
        if (still_) MarkedElements = markiert_;
    }

private:
    struct Platz {
        std::int32_t koje = 0, kette = 0;
    };
    bool still_ = false;
    TMarkedElements markiert_;
    std::vector<TKette> ketten_;  // the chains in use, each at its place in plaetze_
    std::vector<Platz> plaetze_;
    CheckedArray<TRaum, 1, 3> raeume_;
    CheckedArray<std::uint8_t, 1, 3> nummern_;
    CheckedArray<CheckedArray<std::unique_ptr<TMeshData2>, 1, kRaumMeshCount>, 1, 3> raumMeshes_;
    std::uint8_t aktuell_ = 1;
    std::uint8_t anzahl_ = 1;
    TKomission komission_;
    std::int32_t rabatt_ = 0;
    TKameraSlots kameras_;
    std::string memo_;
    CheckedArray<TTextfeld, 1, kTextObjekte> texte_;
};

// Sub-element places that hold no object are removed, from the last one.
void LeereUnterelementeEntfernen(TKette& kette, std::int32_t j) {
    TMorvelElement& element = *kette.Elements[j];
    for (std::int32_t k = element.SubElementCount; k >= 1; --k) {
        if (element.SubElements[k]) continue;
        TElement ref;
        ElementSet(ref, kette.KojeNr, kette.KettenNr, j, k, 0);
        KetteDeleteElement(kette, ref);
    }
}

// Every used chain of the slots in use.
template <typename F>
void JedeKette(F&& f) {
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (std::int32_t c = 1; c <= 50; ++c)
            if (Kojen.Koje[s].Ketten[c].used) f(Kojen.Koje[s].Ketten[c], s, c);
}

// One step of the load's end: false, with what it raised logged after `was`, when it raises.
template <typename F>
bool LadeSchritt(const std::string& was, F&& schritt) {
    try {
        schritt();
        return true;
    } catch (const std::exception& e) {
        SysLog(Sys, "LoadPlan: " + was + e.what());
        return false;
    }
}

// The meshes of every chain; false when an element read from the file cannot be built (a size or cut so
// far out that its mesh leaves the space a mesh may hold): such a plan must not pass for loaded.
bool MeshesBauen() {
    return LadeSchritt("", [] { KojenBuildMeshes(); });
}

// The pieces of every chain placed from its origin on trial, as every chain check places them: false when
// that raises, for an origin, heading or offset that is no number or lies so far out that no piece can
// stand there. The chains stay as read.
bool KettenPlatzierbar() {
    return LadeSchritt("the chains cannot be placed: ", [] {
        JedeKette([](TKette& kette, std::int32_t, std::int32_t) { KettePositionenProbieren(kette); });
    });
}

// What the file did not hold (chain poses, references, cornices), every mesh, and the chains placed on
// trial: false when a mesh or the trial cannot be built.
bool PlanBauen(TPlanLoadState& state) {
    if (!state.chainPosesRead)
        JedeKette([](TKette& kette, std::int32_t, std::int32_t) {
            if (kette.ElementCount >= 1 && kette.Elements[1]) kette.position = kette.Elements[1]->pos3D;
        });
    if (!state.referencesValid)
        JedeKette([](TKette& kette, std::int32_t s, std::int32_t c) {
            KetteNummerieren(kette, s, c);
            for (std::int32_t j = 1; j <= kette.ElementCount; ++j)
                if (kette.Elements[j]) LeereUnterelementeEntfernen(kette, j);
        });
    if (state.recalcCornices) {
        ElementsChangedOnLoad = true;
        JedeKette(
            [](TKette& kette, std::int32_t, std::int32_t) { PlanningSeams().KranzUpdate(kette.Kranz); });
    }
    return MeshesBauen() && KettenPlatzierbar();
}

// The end of every load, busy while it runs: the plan-slot buttons, the plan built (PlanBauen), and with
// `warnen` the warning about changed elements. The meshes and the trial come before the warning, so a plan
// that fails either shows no warning about its elements.
bool PlanFertigstellen(TPlanLoadState& state, bool warnen) {
    state.busy = true;
    PlanningHooks().UpdateKojenButtons(Kojen.Anzahl);
    const bool gebaut = PlanBauen(state);
    if (gebaut && warnen && ElementsChangedOnLoad) Meldung(kElementeVeraendert);
    state.busy = false;
    return gebaut;
}

void LadezustandBeginnen(TPlanLoadState& state) {
    state.recalcCornices = false;
    state.chainPosesRead = true;
    state.referencesValid = true;
    state.replaced.Fill(false);
    for (auto& element : state.storedElements) element.reset();
    ElementsChangedOnLoadReset();
}

// Whether the plan file written into `datei` opens: its header accepted, its body read and the plan built
// as Open reads and builds a file. The plan on screen stands aside meanwhile and comes back as it stood,
// with its marks and the load's flags; nothing is shown, logged or announced but what a failed read logs.
bool PlanLiestSich(TFile_Buffer& datei) {
    std::uint8_t header[kPlanHeaderSize] = {};
    std::string version;
    datei.OpenForRead();
    if (!datei.GetBlock(header, kPlanHeaderSize) || !PlanHeaderAccepted(header)) return false;
    datei.OpenForRead();
    if (!datei.GetShortString(version)) return false;
    const bool veraendert = ElementsChangedOnLoad;
    LadezustandBeginnen(PlanLoadState);
    PlanLoadState.busy = true;
    bool ok = false;
    {
        PlanAufSeite aufSeite(true);
        try {
            ok = PlanKoerperLesen(datei) && PlanBauen(PlanLoadState);
        } catch (...) {
            aufSeite.Zurueckholen();
            PlanLoadState.busy = false;
            throw;
        }
        aufSeite.Zurueckholen();
    }
    PlanLoadState.busy = false;
    LadezustandBeginnen(PlanLoadState);
    ElementsChangedOnLoad = veraendert;
    return ok;
}

}  // namespace

std::string PlanFileName;
std::int32_t SpecialDiscount = 0;

bool PlanVersionAccepted(std::string_view versionText) {
    if (versionText == GetProgramVersion()) return true;
    return std::find(std::begin(kAeltereVersionen), std::end(kAeltereVersionen), versionText) !=
           std::end(kAeltereVersionen);
}

bool PlanHeaderAccepted(const std::uint8_t (&header)[kPlanHeaderSize]) {
    const std::uint8_t laenge = header[0];
    if (laenge >= kPlanHeaderSize) return false;
    return PlanVersionAccepted(std::string_view(reinterpret_cast<const char*>(header + 1), laenge));
}

void KojenBuildRoomMeshes() {
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s) PlanningHooks().BuildRoomMeshes(s);
}

TRaumBefund RaumPruefen(std::int32_t koje, std::string& grund) {
    const auto gelingt = [&grund](auto&& schritt) {
        try {
            schritt();
            return true;
        } catch (const std::exception& e) {
            grund = e.what();
            return false;
        }
    };
    if (!gelingt([koje] { PlanningHooks().BuildRoomMeshes(koje); })) return TRaumBefund::NichtGebaut;
    const TRaum& raum = Kojen.Koje[koje].Raum;
    if (!RaumPassungRechenbar(raum)) return TRaumBefund::PassungNicht;
    if (!RaumEckenRechenbar(raum)) return TRaumBefund::EckeNicht;
    if (!gelingt([&raum] { PlanningHooks().GrundrissRaumBauen(raum); })) return TRaumBefund::GrundrissNicht;
    return TRaumBefund::Rechenbar;
}

bool PlanSchreiben(TFile& file) {
    return file.PutShortString(GetProgramVersion()) && file.PutByte(kPlanBodyVersion) &&
           KojenSave(Kojen, file) && KomissionSave(Komission, file) && file.PutInteger(SpecialDiscount) &&
           KameraSlotsSave(file) && save_Memotext_Artikelliste(file) && saveTextObjects(file);
}

bool SavePlan(TFile_RAM& file, const std::string& fileName) {
    bool ok = file.OpenFileForWrite(fileName, true);
    ok = ok && PlanSchreiben(file);
    ok = file.CloseFile() && ok;
    return ok;
}

bool SavePlan(const std::string& fileName, bool insRam, std::string* error) {
    bool ok = false;
    if (insRam) {
        TFile_RAM file;
        ok = SavePlan(file, fileName);
        if (!ok && error) *error = "cannot write " + fileName + " on the RAM drive";
        return ok;
    }
    const std::string ziel = platform::ResolvePath(fileName);
    std::string grund;
    if (const int fehler = ZielNichtSchreibbar(ziel)) {
        grund = "cannot write " + ziel + ": " + std::strerror(fehler);
        Meldung(kOeffnenFehlgeschlagen);
    } else {
        // Written whole first: a plan that fails half-way never touches the old file.
        TFile_Buffer puffer;
        puffer.OpenForWrite();
        ok = PlanSchreiben(puffer);
        ok = puffer.CloseFile() && ok;
        if (!ok) grund = "cannot write " + ziel + ": the plan could not be put together";
        // A plan that Open would refuse never takes the old file's place.
        if (ok && !PlanLiestSich(puffer)) {
            ok = false;
            grund = "cannot write " + ziel + ": the plan written does not read back";
        }
        ok = ok && platform::ReplaceFile(ziel, std::span<const std::uint8_t>(puffer.bytes), &grund);
    }
    if (!ok && error) *error = grund;
    if (ok) {
        PlanFileName = fileName;
    } else {
        ShowWriteFailure("SavePlan", LanguageText(kFehlerBeimSpeichern, Option.LANGUAGE), grund);
        PlanFileName = kSpeichernFehlgeschlagenName;
    }
    PlanningHooks().RefreshCaption();
    return ok;
}

namespace {

// Reads the body of an open plan file whose version text has just been read, with the plan on screen kept
// aside until it has been read whole and built. insRam: a file of the program's own (a snapshot), read
// without the messages, the undo record and the file name of a file from disk.
TPlanLadeErgebnis PlanEinlesen(TPlanLoadState& state, TFile& file, const std::string& fileName, bool insRam) {
    // The plan on screen as a file, for the undo step back to it once the plan from disk has come in.
    TFile_Buffer bisher;
    if (!insRam) {
        bisher.OpenForWrite();
        if (!PlanSchreiben(bisher) || !bisher.CloseFile()) bisher.bytes.clear();
    }
    // The plan on screen stays aside until the file has been read whole and its plan built.
    PlanAufSeite vorher;
    bool ok = PlanKoerperLesen(file);
    ok = file.CloseFile() && ok;
    ok = ok && PlanFertigstellen(state, true);

    if (!ok) {
        vorher.Zurueckholen();
        state.chainPosesRead = state.referencesValid = true;
        state.recalcCornices = false;
        ElementsChangedOnLoadReset();
        // The buttons may have followed the slots of the file.
        state.busy = true;
        PlanningHooks().UpdateKojenButtons(Kojen.Anzahl);
        state.busy = false;
        if (!insRam) Meldung(kFehlerBeimLaden);
        return TPlanLadeErgebnis::Fehlgeschlagen;
    }
    PlanningHooks().ValidateAllZubehoer();
    if (!insRam) {
        // Undo goes back to the plan that went, as it stood; a drag in the plan just opened must not
        // pass for one more of a drag before it.
        PlanerUndo.AnderenPlanGeoeffnet(bisher.bytes);
        PlanFileName = fileName;
        PlanningHooks().RefreshCaption();
    }
    return TPlanLadeErgebnis::Geladen;
}

}  // namespace

TPlanLadeErgebnis LoadPlan(TPlanLoadState& state, const std::string& fileName, bool insRam) {
    LadezustandBeginnen(state);

    TFile_RAM file;
    if (!file.OpenFileForRead(fileName, insRam)) {
        if (insRam) return TPlanLadeErgebnis::Fehlgeschlagen;  // nothing to read: the plan stays
        Meldung(kOeffnenFehlgeschlagen);
        return TPlanLadeErgebnis::NichtGeoeffnet;
    }
    std::uint8_t header[kPlanHeaderSize] = {};
    const bool headerGelesen = file.GetBlock(header, kPlanHeaderSize);
    if (!headerGelesen || !PlanHeaderAccepted(header)) {
        file.CloseFile();
        if (headerGelesen) Meldung(kFalschesFormat);
        if (!insRam) Meldung(kFehlerBeimLaden);
        return headerGelesen ? TPlanLadeErgebnis::Abgelehnt : TPlanLadeErgebnis::Fehlgeschlagen;
    }
    std::string version;
    if (!file.SeekToBegin() || !file.GetShortString(version)) {
        file.CloseFile();
        if (!insRam) Meldung(kFehlerBeimLaden);
        return TPlanLadeErgebnis::Fehlgeschlagen;
    }
    return PlanEinlesen(state, file, fileName, insRam);
}

namespace {

// The plan shown as its file's bytes; nothing when it cannot be written whole.
std::optional<std::vector<std::uint8_t>> PlanBytes() {
    TFile_Buffer datei;
    datei.OpenForWrite();
    try {
        if (!PlanSchreiben(datei) || !datei.CloseFile()) return std::nullopt;
    } catch (const std::exception& e) {
        SysLog(Sys, std::string("PlanSchreiben: ") + e.what());
        return std::nullopt;
    }
    return std::move(datei.bytes);
}

}  // namespace

TPlanStand::TPlanStand() : markiert_(MarkedElements), aktuell_(Kojen.Aktuell) {
    std::optional<std::vector<std::uint8_t>> bytes = PlanBytes();
    geschrieben_ = bytes.has_value();
    if (bytes) bytes_ = std::move(*bytes);
}

bool TPlanStand::WieJetzt() const {
    return geschrieben_ && PlanBytes() == bytes_;
}

bool TPlanStand::Zurueckholen() const {
    if (!geschrieben_) return false;
    LadezustandBeginnen(PlanLoadState);
    TFile_Buffer datei;
    datei.bytes = bytes_;
    datei.OpenForRead();
    std::string version;
    if (!datei.GetShortString(version) ||
        PlanEinlesen(PlanLoadState, datei, {}, true) != TPlanLadeErgebnis::Geladen)
        return false;
    KojeWiederZeigen(aktuell_);
    MarkedElements = markiert_;
    MarkedListChanged();
    return true;
}

void KojeWiederZeigen(std::uint8_t koje) {
    if (koje >= 1 && koje <= Kojen.Anzahl) Kojen.Aktuell = koje;
    PlanningHooks().UpdateKojenButtons(Kojen.Anzahl);
}

void PlanFileReset() {
    PlanFileName.clear();
    SpecialDiscount = 0;
    MemoArtikelliste.clear();
}

}  // namespace kv
