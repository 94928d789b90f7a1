#pragma once
// Runtime errors carrying the language runtime's error numbers, so handlers can tell
// "file not found" from "disk not ready" exactly as the program's handlers expect.
#include <QString>
#include <stdexcept>

namespace lang {

enum ErrNumber : int {
  errInvalidCall = 5,
  errOverflow = 6,
  errOutOfMemory = 7,
  errSubscript = 9,
  errInternal = 51,
  errFileNotFound = 53,
  errFileExists = 58,
  errDiskFull = 61,
  errDeviceUnavailable = 68,
  errPermissionDenied = 70,
  errDiskNotReady = 71,
  errPathFileAccess = 75,
  errPathNotFound = 76,
  errInvalidProperty = 380,
  errInvalidPicture = 481,
  errPrinter = 482,
  errDialogCancelled = 32755,
};

class Error : public std::runtime_error {
 public:
  Error(int number, const QString& description);
  explicit Error(int number);
  int number() const { return number_; }
  QString description() const { return description_; }

 private:
  int number_;
  QString description_;
};

// The runtime's description text of an error number.
QString errorText(int number);

// Runs one step of a procedure whose failing steps are skipped; returns false when it failed.
template <typename F>
bool skipOnFailure(F&& step) {
  try {
    step();
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace lang
