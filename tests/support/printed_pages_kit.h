// What the printed pages and the article list read, for one test: the platform fakes with a per-user
// folder in a fresh folder (options.ini lands there) and the fixed date 03.08.2022, the options with
// every factor at 100 %, the hooks, and a plan whose commission, discount and memo are put back after.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "support/hooks_scope.h"
#include "support/listing_element.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv::test {

class PrintedPagesScope {
public:
    PrintedPagesScope()
        : savedKomission_(Komission), savedDiscount_(SpecialDiscount), savedMemo_(MemoArtikelliste) {
        fakes.folders.appData = dir.Path().string() + "/data/";
        fakes.folders.documents = dir.Path().string() + "/docs/";
        std::filesystem::create_directories(fakes.folders.appData + "Kavento-22022");
        for (int i = 0; i < kCalcFactorCount; ++i) Option.CF[i] = 100.0f;
        Option.DOROUND = Option.ENDSUM = Option.PWPICS = false;
        Option.EXPORTPATH = dir.Path().string() + "/docs/Kavento/Export";
        Komission = {};
        SpecialDiscount = 0;
        MemoArtikelliste.clear();
    }
    ~PrintedPagesScope() {
        Komission = savedKomission_;
        SpecialDiscount = savedDiscount_;
        MemoArtikelliste = savedMemo_;
    }
    PrintedPagesScope(const PrintedPagesScope&) = delete;
    PrintedPagesScope& operator=(const PrintedPagesScope&) = delete;

    // Chain `kette` of slot 1 in use, of the series, with one element listing the lines.
    TKette& Lines(std::vector<TArticleListItem> lines, std::uint8_t kette = 1,
                  TModellReihe series = TMRTesk3Classic) {
        auto element = std::make_unique<ListingElement>();
        element->lines = std::move(lines);
        std::vector<std::unique_ptr<TMorvelElement>> made;
        made.push_back(std::move(element));
        return plan.Chain(1, kette, series, std::move(made));
    }
    // `count` lines of one piece at the price, article numbers "A1", "A2" ...
    TKette& ManyLines(int count, std::int32_t unitPrice = 1000) {
        std::vector<TArticleListItem> lines;
        for (int i = 1; i <= count; ++i)
            lines.push_back(ArticleLine("M", "A" + std::to_string(i), 1, unitPrice));
        return Lines(std::move(lines));
    }
    // The element that lists the lines of chain `kette`.
    ListingElement& Lister(std::uint8_t kette = 1) {
        return static_cast<ListingElement&>(*Kojen.Koje[1].Ketten[kette].Elements[1]);
    }
    std::string Ini() const { return fakes.folders.appData + "Kavento-22022/options.ini"; }

    TempDir dir;
    PlatformFakes fakes;
    HooksScope hooks;
    OptionsScope options;
    PlanScope plan;

private:
    TKomission savedKomission_;
    std::int32_t savedDiscount_;
    std::string savedMemo_;
};

}  // namespace kv::test
