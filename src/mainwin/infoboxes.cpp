// The file, folder and drive information boxes.
#include "core/sizetext.h"
#include "mainwin/failures.h"
#include "mainwin/form1.h"
#include "platform/lang/datetext.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"
#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "platform/os/files.h"

namespace quor {

namespace {

const QString kFileInfoTitle = QStringLiteral("ファイル情報");

QString joinLines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

// Thousands of bytes, to the nearest whole number, halves to the even one.
int64_t thousands(int64_t bytes) {
  // Integer arithmetic keeps large sizes exact. 2500 leaves 2 and a rest of 500, and 2 is even, so
  // it stays 2; 3500 goes up to 4, and 2501 to 3.
  const int64_t whole = bytes / 1000, rest = bytes % 1000;
  if (rest > 500 || (rest == 500 && (whole % 2) != 0)) return whole + 1;
  return whole;
}

// The values are read afresh from the disk, and a failure in one of these reads abandons the whole
// text, so the caller must be ready for it.
QString fileInfoText(const QString& file) {
  const os::FileTimes times = os::fileTimes(file);
  return joinLines({file, QStringLiteral("ファイル"),
                    QStringLiteral("Type:") + os::fileTypeName(file),
                    QStringLiteral("Size:") + FSize(os::fileLength(file)),
                    QStringLiteral("作成日時:\u3000") + lang::dateTimeText(times.created),
                    QStringLiteral("更新日時\u3000:") + lang::dateTimeText(times.modified),
                    QStringLiteral("アクセス日:") + lang::dateTimeText(times.accessed)});
}

}  // namespace

// A type not listed gives an empty text, and the drive box then shows only the file system on that
// line.
QString Form1::StrDrive(int driveType) {
  switch (driveType) {
    case os::objRemovable: return QStringLiteral("3.5インチフロッピードライブ");
    case os::objFixed: return QStringLiteral("ハードディスクドライブ");
    case os::objNetwork: return QStringLiteral("リモートメディアドライブ");
    case os::objCdRom: return QStringLiteral("CD-ROM");
    default: return QString();
  }
}

// The folder test comes before the existence test, so a selected folder gets its own message.
// FoInfo_Click then describes the folder in Dir1, not the path in SelFile.
void Form1::Finfomaintion_Click() {
  // A copy, so the checks and the text all speak of one file even if the selection changes
  // meanwhile.
  const QString file = shared.SelFile;
  if (!file.isEmpty() && os::folderExists(file)) {
    forms::MsgBox(file + QStringLiteral("\r\nフォルダです"), forms::vbOKOnly, kFileInfoTitle);
    FoInfo_Click();
    return;
  }
  if (file.isEmpty() || !os::pathExists(file)) {
    forms::MsgBox(QStringLiteral("no file"), forms::vbOKOnly, kFileInfoTitle);
    return;
  }
  QString text;
  // The file can vanish or be locked after the check above; then no box appears.
  if (!lang::skipOnFailure([&] { text = fileInfoText(file); })) return;
  forms::MsgBox(text, forms::vbOKOnly, kFileInfoTitle);
}

void Form1::FoInfo_Click() {
  const QString folder = Dir1.Path();
  // A path without a folder name of its own is shown as a drive.
  if (DirName(folder).isEmpty()) {
    DriveInfo_Click();
    return;
  }
  showFolderInfo(folder);
}

// DoEvents lets other handlers run during the walk, so Dir1 may move on meanwhile; the caller
// passes its own copy of the path, which keeps the text on the folder asked for.
void Form1::showFolderInfo(const QString& folder) {
  QString text;
  try {
    // The walk yields now and then, so the window keeps repainting over a big tree.
    const os::FolderSize size = os::folderSize(folder, [] { lang::DoEvents(); });
    // The wide spaces line up the colons of the labels. The note on unread entries comes last,
    // since the size may then be incomplete.
    text = QStringLiteral("\u3000\u3000\u3000フォルダ名：") + DirName(folder) +
           QStringLiteral("\r\n") + QStringLiteral("\u3000\u3000\u3000\u3000\u3000\u3000パス：") +
           folder + QStringLiteral("\r\n") +
           QStringLiteral("\u3000\u3000\u3000\u3000\u3000\u3000Size：") + FSize(size.bytes) +
           QStringLiteral("\r\n") + QStringLiteral("\u3000\u3000\u3000\u3000\u3000\u3000Type：") +
           os::fileTypeName(folder) + QStringLiteral("\r\n") +
           os::unreadNote(size.report.unreadable);
  } catch (const lang::Error& e) {
    reportFailure(folder + QStringLiteral("の情報を得られませんでした"), e, shared.AppTitle);
    return;
  }
  forms::MsgBox(text, forms::vbOKOnly, shared.AppTitle);
}

void Form1::DriveInfo_Click() {
  const QString folder = Dir1.Path();
  os::DriveObject drive;
  try {
    // An empty path has no first character to read below; throwing here sends it through the same
    // report as a drive that fails.
    if (folder.isEmpty()) throw lang::Error(lang::errDeviceUnavailable);
    // Only the drive letter counts: "C:\Work" asks for drive C.
    drive = os::driveObject(folder[0]);
  } catch (const lang::Error& e) {
    reportFailure(folder.left(2) + QStringLiteral("の情報を得られませんでした"), e,
                  shared.AppTitle);
    return;
  }
  // FSize2 is given thousands of bytes, not bytes: 1234567890 goes in as 1234568. The capacity
  // entry holds its own line break, so total and free space share one list item.
  const QString text =
      joinLines({drive.volumeName + u'(' + drive.letter.toUpper() + u')',
                 StrDrive(drive.driveType) + QStringLiteral("  ") + drive.fileSystem,
                 QStringLiteral("\u3000\u3000\u3000全容量：") +
                     FSize2(thousands(drive.totalBytes)) + QStringLiteral("\r\n") +
                     QStringLiteral("\u3000\u3000空き容量：") + FSize2(thousands(drive.freeBytes)),
                 QStringLiteral("シリアルＮＯ：") + QString::number(drive.serialNumber),
                 QStringLiteral("\u3000\u3000\u3000共有名：") + drive.shareName});
  forms::MsgBox(text, forms::vbOKOnly, shared.AppTitle);
}

}  // namespace quor
