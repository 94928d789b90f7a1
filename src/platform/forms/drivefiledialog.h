#pragma once
// The open and save dialogs over drive paths: they open in a drive folder, take a typed drive
// path, show where they are as a drive path, and hand back only what a drive holds.
#include <QFileDialog>

namespace forms {

class DriveFileDialog : public QFileDialog {
 public:
  DriveFileDialog(QWidget* parent, const QString& title, bool save);
  // Opens in the folder of a drive path; the program's current folder when it names none.
  void startIn(const QString& drivePath);
  // The chosen file as a drive path (after an accepted exec).
  QString chosenDrivePath() const;
  // The message that refuses a path the dialog cannot take; empty when it takes it.
  QString refusalOf(const QString& typed) const;

 protected:
  void accept() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showDrivePaths();
  void updateAcceptButton(const QString& typed);
  bool save_;
};

// The text a host folder is shown by in the dialog: its drive path, or the host path when no
// drive holds it.
QString shownPath(const QString& hostPath);

}  // namespace forms
