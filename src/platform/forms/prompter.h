#pragma once
// Message boxes, input boxes and the common dialog all go through one Prompter, so the
// program shows real dialogs and the tests answer them from a script.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/commondialog.h"

namespace forms {

// Buttons and icons of a message box, and its answers, in the runtime's numbering.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
};
enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Shows a message box and returns the answer (an MsgBoxResult).
  virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
  // Shows a one-line input box; nullopt when cancelled. `masked` hides what is typed.
  virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                          const QString& defaultText, bool masked) = 0;
  // Shows the common dialog of the kind; false when the user cancelled. On success the
  // dialog's FileName (and FileTitle) hold the choice.
  virtual bool commonDialog(CommonDialog& dialog, DialogKind kind) = 0;
};

// The Prompter in use; the real one until a test installs its own.
Prompter& prompter();
// Installs a Prompter (not owned); nullptr restores the real one.
void setPrompter(Prompter* prompter);

// The application's title, the caption of a box shown without one.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// MsgBox(prompt, buttons, title): an empty title gives the application's title.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// InputBox(prompt, title, default): "" when cancelled, as the runtime gives.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
// The same, with what is typed hidden (passwords).
QString InputBoxMasked(const QString& prompt, const QString& title = QString(),
                       const QString& defaultText = QString());

}  // namespace forms
