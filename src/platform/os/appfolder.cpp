/*
 * Finds the two host folders the program works with, one to write to and one holding its shipped
 * files, and gives the first a drive path. Both searches try an environment variable first and
 * then look for pd1/ in the executable's folder; the search for shipped files ends at the program
 * folder. No result is kept, so each call reads the environment and the disk again.
 */
#include "platform/os/appfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/os/drives.h"
#include "platform/os/paths.h"

namespace os {

namespace {

QString executableFolder() {
  // applicationDirPath() needs the application object; until one exists the current folder stands
  // in.
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                      : QDir::currentPath();
}

bool holdsAssets(const QString& folder) {
  return QFileInfo(folder + QStringLiteral("/pd1")).isDir();
}

QString installedShare(const QString& exeDir) {
  // cleanPath resolves the ".." in the text alone: "/opt/quor/bin" gives "/opt/quor/share/quor".
  return QDir::cleanPath(exeDir + QStringLiteral("/../share/quor"));
}

QString userDataProgramFolder() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
  return data + QStringLiteral("/Quor");
}

}  // namespace

QString programFolderHost() {
  const QString env = qEnvironmentVariable("QUOR_HOME");
  if (!env.isEmpty()) {
    QDir().mkpath(env);
    return QDir::cleanPath(QFileInfo(env).absoluteFilePath());
  }
  const QString exeDir = executableFolder();
  if (holdsAssets(exeDir)) return exeDir;
  const QString home = userDataProgramFolder();
  QDir().mkpath(home);
  return home;
}

QString AppPath() {
  const QString host = programFolderHost();
  if (auto drive = toDrivePath(host)) return normalizeDrivePath(*drive);
  // Only a folder that toDrivePath cannot place gets a new drive, whose root is then the program
  // folder itself.
  const QChar letter = DriveTable::addDrive(host);
  return QString(letter) + QStringLiteral(":\\");
}

QString assetFolderFor(const QString& exeDir) {
  const QString env = qEnvironmentVariable("QUOR_ASSETS_DIR");
  if (!env.isEmpty()) return QDir::cleanPath(QFileInfo(env).absoluteFilePath());
  if (holdsAssets(exeDir)) return exeDir;
  if (holdsAssets(installedShare(exeDir))) return installedShare(exeDir);
  // Neither a build nor an installation beside the executable: the program folder may
  // hold them, as a copy made by hand does.
  return programFolderHost();
}

QString assetFolderHost() { return assetFolderFor(executableFolder()); }

QString assetPath(const QString& relative) { return assetFolderHost() + u'/' + relative; }

void provideShippedPlugins() {
  const QString target = programFolderHost() + QStringLiteral("/susie");
  const QString shipped = assetPath(QStringLiteral("susie"));
  if (QFileInfo::exists(target) || QDir(shipped) == QDir(target)) return;
  const QStringList names = QDir(shipped).entryList({QStringLiteral("*.spi")}, QDir::Files);
  // With nothing to copy the target is not created, because an existing susie/ would keep a later
  // call from copying.
  if (names.isEmpty()) return;
  QDir().mkpath(target);
  for (const QString& name : names) QFile::copy(shipped + u'/' + name, target + u'/' + name);
}

}  // namespace os
