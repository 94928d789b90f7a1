/*
 * Finds the host folder that holds the program and turns it into a drive path. The candidates are
 * tried in a fixed order and the first that fits wins, so a set QUOR_HOME hides the others. The
 * per-user folder is the last resort, and the copy that fills it leaves existing files alone.
 * AppPath may add a drive to the shared drive table.
 */
#include "platform/os/appfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/os/drives.h"
#include "platform/os/paths.h"

namespace os {

namespace {

void copyTree(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    // The rest of the path keeps its leading slash: from "/usr/share/quor", the file
    // "/usr/share/quor/pd1/a" lands at to + "/pd1/a".
    const QString target = to + source.mid(from.size());
    QDir().mkpath(QFileInfo(target).path());
    if (!QFileInfo::exists(target)) QFile::copy(source, target);
  }
}

QString installedProgramFolder(const QString& exeDir) {
  const QString shared = QDir::cleanPath(exeDir + QStringLiteral("/../share/quor"));
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
  const QString home = data + QStringLiteral("/Quor");
  // A pd1 folder already in the user's folder stops the copy on later starts.
  if (!QFileInfo(home + QStringLiteral("/pd1")).isDir() && QFileInfo(shared).isDir())
    copyTree(shared, home);
  QDir().mkpath(home);
  return home;
}

}  // namespace

QString programFolderHost() {
  const QString env = qEnvironmentVariable("QUOR_HOME");
  if (!env.isEmpty()) {
    QDir().mkpath(env);
    return QDir::cleanPath(QFileInfo(env).absoluteFilePath());
  }
  const QString exeDir =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  if (QFileInfo(exeDir + QStringLiteral("/pd1")).isDir()) return exeDir;
  return installedProgramFolder(exeDir);
}

QString AppPath() {
  const QString host = programFolderHost();
  if (auto drive = toDrivePath(host)) return normalizeDrivePath(*drive);
  const QChar letter = DriveTable::addDrive(host);
  return QString(letter) + QStringLiteral(":\\");
}

}  // namespace os
