// Module initialisations run once in their registered order; finalisations in the reverse order.
#include <gtest/gtest.h>

#include <string>

#include "base/module_registry.h"

namespace kv {
namespace {

std::string trace;

TEST(ModuleRegistry, InitialisesInOrderAndFinalisesInReverse) {
    trace.clear();
    ModuleRegistry registry;
    registry.Add({22, "USys", [] { trace += "i22 "; }, [] { trace += "f22 "; }});
    registry.Add({1, "Database", [] { trace += "i1 "; }, [] { trace += "f1 "; }});
    registry.Add({23, "URamdrive", [] { trace += "i23 "; }, nullptr});
    registry.Add({1, "Second", [] { trace += "i1b "; }, [] { trace += "f1b "; }});
    registry.InitializeAll();
    registry.InitializeAll();  // each body runs only on its first call
    EXPECT_TRUE(registry.IsInitialized("USys"));
    registry.FinalizeAll();
    registry.FinalizeAll();
    EXPECT_EQ(trace, "i1 i1b i22 i23 f22 f1b f1 ");
    EXPECT_FALSE(registry.IsInitialized("USys"));
}

TEST(ModuleRegistry, FinalisesOnlyWhatWasInitialised) {
    trace.clear();
    ModuleRegistry registry;
    registry.Add({5, "Early", [] { trace += "i5 "; }, [] { trace += "f5 "; }});
    registry.InitializeAll();
    registry.Add({9, "Late", [] { trace += "i9 "; }, [] { trace += "f9 "; }});
    registry.FinalizeAll();
    EXPECT_EQ(trace, "i5 f5 ");
}

}  // namespace
}  // namespace kv
