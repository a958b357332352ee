// The options for one test: the record as it was before the scope, put back when it ends, with the
// language and the display unit the test asks for.
#pragma once

#include <cstdint>

#include "base/text/six_language.h"
#include "storage/options.h"

namespace kv::test {

class OptionsScope {
public:
    // The display unit 2 (millimetres) writes lengths as whole numbers, so texts are easy to state.
    explicit OptionsScope(TLanguage language = TLanguage::Deutsch, std::uint8_t metrics = 2)
        : saved_(Option) {
        Option.LANGUAGE = language;
        Option.METRICS = metrics;
    }
    ~OptionsScope() { Option = saved_; }
    OptionsScope(const OptionsScope&) = delete;
    OptionsScope& operator=(const OptionsScope&) = delete;

private:
    TOption saved_;
};

}  // namespace kv::test
