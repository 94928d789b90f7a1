#pragma once
// File attributes, existence and listing through drive paths.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFileInfo;

namespace os {

enum Attribute : int {
  attrNormal = 0,
  attrReadOnly = 1,
  attrHidden = 2,
  attrSystem = 4,
  attrVolume = 8,
  attrDirectory = 16,
  attrArchive = 32,
};

// Attributes of a file or folder: from the extended attribute user.DOSATTRIB where present,
// else hidden for a leading "." and archive for a regular file; read-only also whenever the
// owner may not write it. Throws lang::Error 53 (no such file) or 76 (no such folder on the way).
int getAttr(const QString& drivePath);
// Writes user.DOSATTRIB (the folder bit is kept as the file system says). Throws on failure.
void setAttr(const QString& drivePath, int attributes);

// Attributes read from a host path; -1 when it does not exist.
int hostAttributes(const QString& hostPath);
// A host path (its name bytes as hostname.h decodes them) names an existing entry / a folder,
// links followed.
bool hostExists(const QString& hostPath);
bool hostIsFolder(const QString& hostPath);
// The folder holding a host path ("/a/b" -> "/a", "/a" -> "/").
QString hostParent(const QString& hostPath);

bool fileExists(const QString& drivePath);    // a file (not a folder) of that path
bool folderExists(const QString& drivePath);  // a folder of that path (a ready root counts)
bool pathExists(const QString& drivePath);    // either

int64_t fileLength(const QString& drivePath);  // throws 53 when missing
QDateTime fileDateTime(const QString& drivePath);

struct FileTimes {
  // The birth time where the file system keeps it, else the earlier of the change and
  // status-change times (the closest the file system can tell).
  QDateTime created;
  QDateTime modified;
  QDateTime accessed;
  bool birthKnown = false;
};
// Times of a file or folder (links followed). Throws 53/76 when missing.
FileTimes fileTimes(const QString& drivePath);

// The type name of a file or folder from the desktop's MIME database, in Japanese where the
// database has it ("JPEG 画像", "フォルダー"). Throws 53/76 when missing.
QString fileTypeName(const QString& drivePath);
// The same for a host file or folder, as the file dialogs list it.
QString hostFileTypeName(const QFileInfo& info);

// What a listing entry names: a link reports the kind of its target and sets `link`.
enum class EntryKind : unsigned char {
  regular,  // a regular file
  folder,
  special,  // a device, FIFO or socket: never read, copied or walked into
};

struct DirEntry {
  QString name;
  int attributes = 0;
  int64_t size = 0;
  EntryKind kind = EntryKind::regular;
  bool link = false;  // the entry itself is a symbolic link

  bool isFolder() const { return kind == EntryKind::folder; }
  bool isRegular() const { return kind == EntryKind::regular; }
  // Walks go into real folders only: a link to a folder is never followed.
  bool walkable() const { return kind == EntryKind::folder && !link; }
};

// Kind of a host path's target (links followed); nullopt when it does not exist.
std::optional<EntryKind> hostEntryKind(const QString& hostPath);

// Entries of a host folder, sorted without case ("." and ".." left out; names holding "\"
// left out; dangling links left out). Empty when the folder cannot be read. Within a
// ListingScope (listingcache.h) a folder is read once, and a reading kept from an earlier
// scope serves while the folder has not changed on disk (entries added, removed or renamed):
// its sizes and attributes are then those of the reading until it is forgotten.
std::vector<DirEntry> listHostFolder(const QString& hostFolder);
// The same reading, shared rather than copied.
std::shared_ptr<const std::vector<DirEntry>> hostListing(const QString& hostFolder);
// Starts reading a host folder on a helper thread, for the first listing of it in a scope
// (listingcache.h); nothing when it is no folder.
void readFolderAhead(const QString& hostFolder);
// Drops the kept reading of one host folder, or of every folder (a refresh by the user).
void forgetListing(const QString& hostFolder);
void forgetListings();
// How many times a folder has been read from disk so far.
uint64_t folderReadings();

// The runtime's Dir: the entries of a drive folder whose names match the pattern (one
// wildcard, or a folder path ending in "\" for every entry) and whose hidden, system and
// folder attributes are among `attributes`. `spec` is a folder path followed by the pattern,
// as in "c:\dir\*.*". Throws when the folder's drive is missing or not ready.
std::vector<DirEntry> Dir(const QString& spec, int attributes);
// The same entries, handed one by one to `visit` instead of copied into a list.
void forEachDirEntry(const QString& spec, int attributes,
                     const std::function<void(const DirEntry&)>& visit);

}  // namespace os

namespace os {

// True when a drive folder holds at least one folder that a folder listing with these
// attributes finds (system folders never; hidden ones only with attrHidden). False when the
// folder cannot be read. Stops at the first folder found.
bool hasSubfolder(const QString& drivePath, int attributes);
// The same for a host folder.
bool hostHasSubfolder(const QString& hostFolder, int attributes);
// The same for many host folders at once (a few threads share a long list), in their order.
// Within a scope a folder the scope has read, or one probed ahead and unchanged since, is not
// looked at again.
std::vector<bool> hostHaveSubfolders(const QStringList& hostFolders, int attributes);
// Starts probing, on a helper thread, the subfolders of each of these host folders: the tree
// about to open them (at start-up) then finds its answers ready.
void probeSubfoldersAhead(const QStringList& hostParents);

}  // namespace os
