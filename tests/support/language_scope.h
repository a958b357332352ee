// The current language of the options for one test, and the one before afterwards.
#pragma once

#include "storage/options.h"

namespace kv::test {

class LanguageScope {
public:
    explicit LanguageScope(TLanguage language) : saved_(Option.LANGUAGE) { Option.LANGUAGE = language; }
    ~LanguageScope() { Option.LANGUAGE = saved_; }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    TLanguage saved_;
};

}  // namespace kv::test
