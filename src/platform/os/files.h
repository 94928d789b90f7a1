#pragma once
// Whole-file reading and writing through drive paths.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>

namespace os {

// The capacity a caller wants for the bytes of a file of the given size.
using RoomFor = std::function<qsizetype(qsizetype size)>;

constexpr qsizetype kNoLimit = std::numeric_limits<qsizetype>::max() - 1;

// Reads a whole regular file. Throws lang::Error (53, 76, 70, 75); anything that is not a
// regular file (a device, a FIFO, a socket) is 75, without waiting on it. With `roomFor` the
// bytes come in a buffer of that capacity, so a caller that grows them in place never moves
// them to a new buffer. A file of more than `maxBytes` bytes, and memory that cannot be had,
// throw 7 (out of memory), also for a file that holds more than its size says.
QByteArray readWholeFile(const QString& drivePath, const RoomFor& roomFor = {},
                         qsizetype maxBytes = kNoLimit);

// The first bytes of a regular file, at most `limit` of them; `cut` tells that it holds more.
// Throws as readWholeFile does.
struct FileHead {
  QByteArray bytes;
  bool cut = false;
};
FileHead readFileHead(const QString& drivePath, qsizetype limit);

// Replaces a file by the given bytes: written to a temporary file in the same folder and
// renamed over the old one, so a failed write leaves the old file as it was. Throws
// lang::Error (70 permission denied, 61 disk full, 75 access error, 76 path not found) on
// failure.
void writeFileAtomic(const QString& drivePath, const QByteArray& bytes);

// The next piece of a file being written; an empty piece ends the file.
using NextPiece = std::function<QByteArrayView()>;

// The same with the bytes handed over piece by piece: each piece is written, and on its way
// to the disk, while the caller makes the next one.
void writeFileAtomic(const QString& drivePath, const NextPiece& next);

// The same for a host path.
void writeHostFileAtomic(const QString& hostPath, const QByteArray& bytes);
void writeHostFileAtomic(const QString& hostPath, const NextPiece& next);

}  // namespace os

#include <functional>

#include "platform/lang/error.h"

namespace os {

// A failure of a file operation, naming the entry it failed on (as a drive path where a drive
// holds it, else the host path).
class FileError : public lang::Error {
 public:
  FileError(int number, const QString& path);
  const QString& path() const { return path_; }

 private:
  QString path_;
};

// Called now and then by the long walks below, so the caller can let the window repaint.
using Yield = std::function<void()>;

// True when both paths name the same file or folder on disk (links followed, names resolved
// as drive paths resolve them), whatever their spelling. False when either is missing.
bool sameFile(const QString& drivePathA, const QString& drivePathB);

// Copies a regular file (a link to one copies the file it names), replacing `to`: a new file
// appears only complete, an existing one is replaced by a temporary file renamed over it, so
// a failed copy leaves `to` as it was. Mode, times and stored attributes go along.
// Throws lang::Error: 53/76 missing source, 75 a source that is not a regular file, the same
// file as `to`, or `to` a folder; 70 permission denied or `to` read-only (its attributes say
// so, or the user may not write it); 76 missing destination folder.
void copyFile(const QString& from, const QString& to);

// Deletes a file (a link itself, never its target). Throws 53/76 missing, 75 a folder,
// 70 permission denied or a read-only file (which stays).
void deleteFile(const QString& drivePath);

// Creates one folder. Throws 75 when the path exists, 76 when its parent is missing,
// 70 permission denied.
void makeFolder(const QString& drivePath);

// True when `inner` is `outer` or lies beneath it on disk (links and spellings resolved;
// `inner` need not exist yet).
bool isInsideFolder(const QString& inner, const QString& outer);

// A folder delete refused before anything was deleted: the tree holds another file system
// or another drive's root, at path().
class FolderBoundError : public FileError {
 public:
  using FileError::FileError;
};

// What a walk passed over.
struct WalkReport {
  QStringList notEntered;  // folders of another file system or drive, as drive paths
  int unreadable = 0;      // folders whose contents could not be read
};

// The note a result of a walk carries when it leaves out folders it could not read; empty
// when it left out none.
QString unreadNote(int unreadableFolders);

// Copies every file and subfolder of `from` into the folder `to` (created when missing;
// folders already there are merged). With `overwrite` off the copy stops with 58 at the first
// file that exists already; with it on existing files are replaced, read-only ones refused
// with 70. Links are copied as links, special files (devices, FIFOs, sockets) are skipped,
// and folders of another file system or drive are not entered (the report names them).
// Throws 76 a missing source, 75 a destination inside the source, and the file errors above.
WalkReport copyFolder(const QString& from, const QString& to, bool overwrite,
                      const Yield& yield = {});

// True when the path names a link (to a folder or anything else) rather than a folder.
bool isLink(const QString& drivePath);

// Deletes a folder with everything beneath it, read-only entries included; a link inside is
// deleted as a link, and a folder reached through a link loses the link only. Refused before
// anything is deleted: a drive's root or a virtual file system (75), a tree that holds
// another file system or drive (FolderBoundError), a folder inside that cannot be read.
// Throws 76 when missing and the first failure met (the entries deleted before it stay
// deleted).
void deleteFolderForced(const QString& drivePath, const Yield& yield = {});

struct FolderSize {
  int64_t bytes = 0;
  WalkReport report;
};
// Total size in bytes of the regular files beneath a folder; links, special files, other file
// systems and drives are not counted, nor unreadable folders (the report counts those).
// Throws 76 when missing.
FolderSize folderSize(const QString& drivePath, const Yield& yield = {});

}  // namespace os
