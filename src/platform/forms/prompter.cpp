/*
 * Sends message and input boxes to the current prompter, with the application's title where the
 * caller gives none.
 */
#include "platform/forms/prompter.h"

#include "platform/forms/qtprompter.h"

namespace forms {

namespace {
// Not owned: reset it with setPrompter(nullptr) before the installed object is destroyed.
Prompter* installed = nullptr;
QString& appTitle() {
  static QString title = QStringLiteral("Quor");
  return title;
}
}  // namespace

Prompter& prompter() {
  if (installed) return *installed;
  // Built on first need, so it is never constructed while another prompter stays installed.
  static QtPrompter real;
  return real;
}

void setPrompter(Prompter* p) { installed = p; }

void setApplicationTitle(const QString& title) { appTitle() = title; }
QString applicationTitle() { return appTitle(); }

int MsgBox(const QString& prompt, int style, const QString& title) {
  return prompter().msgBox(prompt, style, title.isEmpty() ? applicationTitle() : title);
}

// Cancelling and confirming an empty box both give an empty string, so callers cannot tell them
// apart.
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  return prompter()
      .inputBox(prompt, title.isEmpty() ? applicationTitle() : title, defaultText, false)
      .value_or(QString());
}

QString InputBoxMasked(const QString& prompt, const QString& title, const QString& defaultText) {
  return prompter()
      .inputBox(prompt, title.isEmpty() ? applicationTitle() : title, defaultText, true)
      .value_or(QString());
}

}  // namespace forms
