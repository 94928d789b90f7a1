#pragma once
// Every test runs on drives of its own: a fresh temporary folder holds the drive folders,
// the program folder (QUOR_HOME) and the configuration folder (XDG_CONFIG_HOME).
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>

namespace testing_support {

class TempDrives {
 public:
  // Drive letters to create, each mapped to a folder of its own ("c", "d", ...).
  explicit TempDrives(const QString& letters = QStringLiteral("c"));
  ~TempDrives();

  // Host folder of a drive, and of a path below it ("c", "a/b").
  QString host(QChar letter, const QString& relative = QString()) const;
  QString home() const { return root_.path() + QStringLiteral("/home"); }
  QString root() const { return root_.path(); }

  // Creates folders and files below a drive (relative host path with "/").
  void mkdir(QChar letter, const QString& relative) const;
  void write(QChar letter, const QString& relative, const QByteArray& bytes = {}) const;
  // The bytes of a file below a drive; "<missing>" when it cannot be read.
  QByteArray read(QChar letter, const QString& relative) const;
  // Maps a further drive to a folder that does not exist (a drive without a medium).
  void addMissingDrive(QChar letter);

 private:
  void applyEnvironment();
  QTemporaryDir root_;
  std::map<QChar, QString> drives_;
  QByteArray savedDrives_, savedHome_, savedConfig_;
};

}  // namespace testing_support
