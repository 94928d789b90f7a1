/*
 * Gives a test its own drive letters by pointing environment variables at folders below one
 * temporary root. Construction saves the old values, creates the folders and publishes them;
 * destruction deletes the folders and puts the values back. One map from lower-case letter to
 * folder feeds both the published drive list and the host paths used by the file helpers.
 */
#include "support/temp_drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/os/drives.h"

namespace testing_support {

TempDrives::TempDrives(const QString& letters) {
  savedDrives_ = qgetenv("QUOR_DRIVES");
  savedHome_ = qgetenv("QUOR_HOME");
  savedConfig_ = qgetenv("XDG_CONFIG_HOME");
  for (const QChar l : letters) {
    const QString folder = root_.path() + QStringLiteral("/drive_") + l;
    QDir().mkpath(folder);
    drives_[l.toLower()] = folder;
  }
  QDir().mkpath(home());
  QDir().mkpath(root_.path() + QStringLiteral("/config"));
  applyEnvironment();
}

TempDrives::~TempDrives() {
  // By the bytes of each name: the toolkit's removal cannot reach a name that is not UTF-8.
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing, which would end the program
  // from a destructor.
  std::filesystem::remove_all(QFile::encodeName(root_.path()).toStdString(), ignored);
  qputenv("QUOR_DRIVES", savedDrives_);
  qputenv("QUOR_HOME", savedHome_);
  qputenv("XDG_CONFIG_HOME", savedConfig_);
  os::DriveTable::reload();
}

void TempDrives::applyEnvironment() {
  QString spec;
  // Letters "dc" give "c=<root>/drive_c;d=<root>/drive_d;", as the map sorts its keys.
  for (const auto& [letter, folder] : drives_) spec += QString(letter) + u'=' + folder + u';';
  qputenv("QUOR_DRIVES", spec.toLocal8Bit());
  qputenv("QUOR_HOME", home().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (root_.path() + QStringLiteral("/config")).toLocal8Bit());
  os::DriveTable::reload();
}

QString TempDrives::host(QChar letter, const QString& relative) const {
  // at() throws std::out_of_range for a letter that was never mapped.
  const QString base = drives_.at(letter.toLower());
  return relative.isEmpty() ? base : base + u'/' + relative;
}

void TempDrives::mkdir(QChar letter, const QString& relative) const {
  QDir().mkpath(host(letter, relative));
}

void TempDrives::write(QChar letter, const QString& relative, const QByteArray& bytes) const {
  const QString path = host(letter, relative);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray TempDrives::read(QChar letter, const QString& relative) const {
  QFile file(host(letter, relative));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TempDrives::addMissingDrive(QChar letter) {
  // Only the mapping is added; a later mkdir() or write() on this letter would create the folder.
  drives_[letter.toLower()] = root_.path() + QStringLiteral("/missing_") + letter;
  applyEnvironment();
}

}  // namespace testing_support
