#pragma once
// Modules the program loads on demand: each is the only code that links a large library, so a
// start that does not use it neither maps nor relocates that library.
#include <QString>

namespace forms {

// The address of `symbol` in the module `fileName` beside the program, else in the build's
// copy at `buildPath`. Null, with a warning, when neither loads or has the symbol.
void* resolveModuleSymbol(const QString& fileName, const char* buildPath, const char* symbol);

}  // namespace forms
