/*
 * Finds a symbol in a module loaded on demand, trying the program's folder before the build path.
 */
#include "platform/forms/modules.h"

#include <QCoreApplication>
#include <QLibrary>

namespace forms {

void* resolveModuleSymbol(const QString& fileName, const char* buildPath, const char* symbol) {
  const QStringList candidates{QCoreApplication::applicationDirPath() + u'/' + fileName,
                               QString::fromUtf8(buildPath)};
  for (const QString& path : candidates) {
    QLibrary module(path);
    if (!module.load()) continue;
    // A module without the symbol passes the search on. QLibrary's destructor does not unload, so
    // the address stays valid.
    if (QFunctionPointer f = module.resolve(symbol)) return reinterpret_cast<void*>(f);
  }
  qWarning("The module %s could not be loaded or has no %s.", qPrintable(fileName), symbol);
  return nullptr;
}

}  // namespace forms
