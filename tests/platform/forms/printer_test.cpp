#include <gtest/gtest.h>

#include "platform/forms/modules.h"
#include "platform/forms/printengine.h"

// The print module is not beside the test program: the build's copy answers, and a module
// that is missing or lacks the entry gives none.
TEST(PrintModule, ResolvesFromTheBuildPathOnlyWithItsEntry) {
  const QString file = QStringLiteral("libquor_print.so");
  EXPECT_NE(forms::resolveModuleSymbol(file, QUOR_PRINT_MODULE, forms::kPrintEngineSymbol),
            nullptr);
  EXPECT_EQ(forms::resolveModuleSymbol(file, QUOR_PRINT_MODULE, "quorNoSuchEntry"), nullptr);
  EXPECT_EQ(forms::resolveModuleSymbol(QStringLiteral("libquor_none.so"),
                                       "/no/such/libquor_none.so", forms::kPrintEngineSymbol),
            nullptr);
}
