/*
 * Loads Qt's own Japanese texts and installs them in the application, at most once.
 */
#include "platform/forms/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace forms {

bool installJapaneseTranslations() {
  static QTranslator* translator = nullptr;
  if (translator) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  // qtbase holds the file, print and standard dialogs.
  if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  // Remembered only after a successful load, so a failed call can be tried again.
  translator = t;
  return true;
}

}  // namespace forms
