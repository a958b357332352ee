// Plan slot 1 filled with sample wardrobes as a dealer places them: chains of K100-2D-WS (Tesk3 Classic)
// from the sample catalogue in a room lower than they are, so the fit cuts them, the first chain along
// wall A under a sloped ceiling, so the fit bevels it; beside them a K800 shelf with its end panel and a
// K050 under the slope.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "catalogue/catalogue_tables.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"
#include "ui/model/plan/toolbar_commands.h"

namespace kv::bench {

inline constexpr TModellReihe kSampleSerie = TMRTesk3Classic;
inline constexpr const char* kSampleSchrank = "K100-2D-WS";  // 1,000 wide, 2,360 high, 590 deep
// Wall A lies at z 0 and the slope reaches 1,500 mm into the room: the chains from 1,600 on stand clear.
inline constexpr TDachschraege kSchraegeA{.used = true, .kneeHeight = 2000, .slopeLength = 1500};
inline constexpr float kFreiAb = 1600.0f;
inline constexpr float kReihenAbstand = 750.0f;
// The room's height, lower than the wardrobes and the shelf.
inline constexpr std::int32_t kRaumHoehe = 2300;

// A chain of one piece beside chain `neben`, 1,400 mm beyond its end (clear of a wardrobe placed behind
// that chain after a drag of it): the shelf 80 cm wide, and a one-door wardrobe under the slope. The chain
// logic puts an end panel beside each with its cut and bevel, which the fit changes again in every run:
// the check settles each in two runs of its logic.
struct TNebenKette {
    const char* artikel;
    std::int32_t zahl;  // the width typed in cm, -1 none
    std::int32_t neben;
};
inline constexpr TNebenKette kNebenKetten[] = {{"K800-MR-WS", 80, 2}, {"K050-1D-WS", -1, 1}};
inline constexpr float kNebenAbstand = 1400.0f;
// The pieces those chains hold: the shelf, the wardrobe and their end panels.
inline constexpr std::int32_t kNebenStuecke = 4;

// How many wardrobes stand where: `ketten` chains of `schraenke` in a room of `breite` x `tiefe` mm.
struct TSchrankPlatz {
    std::int32_t ketten = 0;
    std::int32_t schraenke = 0;
    std::int32_t breite = 0;
    std::int32_t tiefe = 0;
};
// A dealer's room, and the full slot of 1,000 wardrobes.
inline constexpr TSchrankPlatz kRaumVon40{.ketten = 4, .schraenke = 10, .breite = 13500, .tiefe = 5000};
inline constexpr TSchrankPlatz kVollerPlatz{.ketten = 40, .schraenke = 25, .breite = 32000, .tiefe = 32000};

// Every message counted, questions answered Yes: a plan built or changed on purpose must show none.
class Meldungen final : public platform::MessageBoxes {
public:
    platform::MsgResult Show(const std::string&, const std::string&, platform::MsgButtons buttons) override {
        ++anzahl;
        return buttons == platform::MsgButtons::Ok ? platform::MsgResult::Ok : platform::MsgResult::Yes;
    }
    int anzahl = 0;
};

// The sample catalogue from its readable source, through the parser cattool builds Data.mem with, and the
// set-ups a load runs after it.
inline void SampleKatalog(const std::string& quelle) {
    std::ifstream in(quelle, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    DataMemContents contents;
    std::string error;
    if (!in || !BuildCatalogueFromSource(text.str(), contents, error))
        throw std::runtime_error("sample catalogue: " + error);
    DataMemPublish(std::move(contents));
    DataMemAfterLoad();
}

// The sample article's row in the Tesk3 table, the sample wardrobe's unless another is named.
inline std::int32_t SampleZeile(const char* artikel = kSampleSchrank) {
    for (std::int32_t i = 1; i <= Tesk3DataArray.Count(); ++i)
        if (Tesk3DataArray[i].Modellreihe() == kSampleSerie && Tesk3DataArray[i].Artikelnummer() == artikel)
            return i;
    throw std::runtime_error(std::string("no sample row ") + artikel);
}

// Slot 1 with the slope over wall A, taken as Open takes a room, then each chain's wardrobes placed one
// after the other behind the one placed last. Chain 1 stands along wall A under the slope, the others
// further out, each moved to its place once its first wardrobe stands; then the chains beside them. Ends
// with the list's check, which settles what the placing left (the logic picks versions before the fit
// bevels a piece).
inline void SchraenkeAufstellen(const TSchrankPlatz& p, const Meldungen& meldungen) {
    MarkedListClear();
    KojenClearAll();
    KojenInit();
    TRaum raum = Option.ROOM;
    raum.WIDTH = p.breite;
    raum.DEPTH = p.tiefe;
    raum.HEIGHT = kRaumHoehe;
    raum.Dachschraegen[1] = kSchraegeA;
    TKoje& koje = Kojen.Koje[1];
    koje.Raum = raum;
    std::string grund;
    if (RaumPruefen(1, grund) != TRaumBefund::Rechenbar) throw std::runtime_error("room: " + grund);
    Option.INSERTION = 1;
    const KojePlatzierung platz{.reihe = kSampleSerie, .katalogIndex = SampleZeile(), .einfuegen = 1};
    for (std::int32_t c = 1; c <= p.ketten; ++c) {
        MarkedListClear();
        for (std::int32_t i = 1; i <= p.schraenke; ++i) {
            TElement neu;
            // No way back: a placement that fails ends the benchmark.
            KojeNewElement(koje, platz, neu, {});
            if (ElementIsEmpty(neu)) throw std::runtime_error("a wardrobe was not placed");
            if (i == 1) {
                TKette& kette = koje.Ketten[neu.Kette];
                kette.position.Coord.x = 0.0f;
                kette.position.Coord.z = c == 1 ? 0.0f : kFreiAb + static_cast<float>(c - 2) * kReihenAbstand;
                kette.position.gier = 0.0f;
                KetteRecalcPositions(kette);
                KetteRaumAbstandUpdate(kette);
            }
            MarkedListSet(neu);
        }
    }
    for (const TNebenKette& n : kNebenKetten) {
        MarkedListClear();
        const TKette& daneben = koje.Ketten[n.neben];
        const T3DObject ort{.Coord = {static_cast<float>(daneben.RaumAbstand.MaxX) + kNebenAbstand, 0.0f,
                                      daneben.position.Coord.z}};
        TElement neu;
        KojeNewElement(
            koje,
            {.reihe = kSampleSerie, .katalogIndex = SampleZeile(n.artikel), .einfuegen = 1, .zahl = n.zahl},
            neu, {});
        if (ElementIsEmpty(neu)) throw std::runtime_error(std::string(n.artikel) + " was not placed");
        TKette& kette = koje.Ketten[neu.Kette];
        kette.position = ort;
        KetteRecalcPositions(kette);
        KetteRaumAbstandUpdate(kette);
    }
    MarkedListClear();
    if (!PlanOhneKettenFehler()) throw std::runtime_error("the slot has a chain error");
    if (meldungen.anzahl != 0) throw std::runtime_error("building the slot showed a message");
}

// The wardrobes slot 1 holds, and how many of them the slope bevels.
struct TSchrankBestand {
    std::int32_t schraenke = 0;
    std::int32_t geschraegt = 0;
};

inline TSchrankBestand SchraenkeZaehlen() {
    TSchrankBestand b;
    for (const TKette& kette : Kojen.Koje[1].Ketten) {
        if (!kette.used) continue;
        b.schraenke += kette.ElementCount;
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
            if (kette.Elements[i]->HK_SCH_H > 0) ++b.geschraegt;
    }
    return b;
}

// Builds the slot and checks it holds what was planned, some of it bevelled.
inline TSchrankBestand SchraenkeAufgestellt(const TSchrankPlatz& p, const Meldungen& meldungen) {
    SchraenkeAufstellen(p, meldungen);
    const TSchrankBestand b = SchraenkeZaehlen();
    if (b.schraenke != p.ketten * p.schraenke + kNebenStuecke || b.geschraegt == 0)
        throw std::runtime_error("the slot does not hold the wardrobes planned");
    return b;
}

}  // namespace kv::bench
