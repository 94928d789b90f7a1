/*
 * Turns error numbers into texts and builds exceptions that carry both. An Error made from a
 * number alone takes its text from errorText, while one made with a description keeps that
 * description as given.
 */
#include "platform/lang/error.h"

namespace lang {

QString errorText(int number) {
  switch (number) {
    case errInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case errOverflow: return QStringLiteral("Overflow");
    case errOutOfMemory: return QStringLiteral("Out of memory");
    case errInternal: return QStringLiteral("Internal error");
    case errSubscript: return QStringLiteral("Subscript out of range");
    case errFileNotFound: return QStringLiteral("File not found");
    case errFileExists: return QStringLiteral("File already exists");
    case errDeviceUnavailable: return QStringLiteral("Device unavailable");
    case errPermissionDenied: return QStringLiteral("Permission denied");
    case errDiskNotReady: return QStringLiteral("Disk not ready");
    case errPathFileAccess: return QStringLiteral("Path/File access error");
    case errPathNotFound: return QStringLiteral("Path not found");
    case errInvalidProperty: return QStringLiteral("Invalid property value");
    case errInvalidPicture: return QStringLiteral("Invalid picture");
    case errPrinter: return QStringLiteral("Printer error");
    case errDialogCancelled: return QStringLiteral("Cancel was selected.");
    // A number without a case, 5000 for instance, still gets a text, so callers need not check for
    // an empty result.
    default: return QStringLiteral("Application-defined or object-defined error");
  }
}

// The text is held twice: as a standard string for what(), and as the QString that description()
// returns.
Error::Error(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

Error::Error(int number) : Error(number, errorText(number)) {}

}  // namespace lang
