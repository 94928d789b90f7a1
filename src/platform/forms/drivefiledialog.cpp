#include "platform/forms/drivefiledialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "platform/lang/error.h"
#include "platform/os/curdir.h"
#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "platform/os/paths.h"

namespace forms {

namespace {

// The address of a row of the look-in list or the side bar.
QUrl rowAddress(const QModelIndex& row) { return row.data(Qt::UserRole + 1).toUrl(); }

// The size, type and date columns in Japanese: the toolkit writes them in the process's
// locale, and its file icon provider names folders in English.
class JapaneseColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    switch (index.column()) {
      // Sizes in the units the desktop's own file windows use: "KB", "MB".
      case 1:
        return info.isDir()
                   ? QString()
                   : japanese.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
      case 2: return typeName(info);
      default: return japanese.toString(info.lastModified(), QLocale::ShortFormat);
    }
  }

 private:
  // Looked up once per file: a row is painted often.
  QString typeName(const QFileInfo& info) const {
    const QString key = info.absoluteFilePath();
    auto it = types_.constFind(key);
    if (it == types_.constEnd()) it = types_.insert(key, os::hostFileTypeName(info));
    return *it;
  }
  mutable QHash<QString, QString> types_;
};

// The look-in list's rows hold host paths: each shows as its drive path.
class DrivePathRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    return shownPath(QStyledItemDelegate::displayText(value, locale));
  }
};

// The side bar lists the drives: each row shows its drive root ("c:\") instead of the name of
// the host folder it stands for.
class DriveRootRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QUrl url = rowAddress(index);
    if (url.isLocalFile() && !url.toLocalFile().isEmpty())
      option->text = shownPath(url.toLocalFile());
  }
};

// The look-in list offers the folders the drives hold: the host folders above a drive's root
// and the host's own root ("computer") are left out, and so is a heading with nothing under it.
void hideHostRows(QComboBox* lookIn) {
  auto* rows = qobject_cast<QListView*>(lookIn->view());
  if (!rows) return;
  const QAbstractItemModel* model = lookIn->model();
  bool shownBelow = false;
  for (int row = model->rowCount() - 1; row >= 0; --row) {
    const QUrl url = rowAddress(model->index(row, 0));
    const bool hidden =
        url.isEmpty() ? !shownBelow : url.isLocalFile() && !os::toDrivePath(url.toLocalFile());
    rows->setRowHidden(row, hidden);
    if (url.isEmpty())
      shownBelow = false;  // a heading ends the rows it heads
    else
      shownBelow = shownBelow || !hidden;
  }
}

// A typed path in the program's own form: a drive path, a path from the current drive's root
// ("\a\b.txt") or one below the dialog's folder ("a\b.txt"); empty for any other text.
QString typedDrivePath(const QString& typed, const QString& hostFolder) {
  if (os::parseDrivePath(typed)) return typed;
  if (!typed.contains(u'\\')) return QString();
  const auto here = os::toDrivePath(hostFolder);
  if (!here) return QString();
  if (typed.startsWith(u'\\')) return here->left(2) + typed;
  return os::joinPath(*here, typed);
}

}  // namespace

QString shownPath(const QString& hostPath) {
  if (!hostPath.startsWith(u'/')) return hostPath;
  return os::toDrivePath(hostPath).value_or(hostPath);
}

DriveFileDialog::DriveFileDialog(QWidget* parent, const QString& title, bool save)
    : QFileDialog(parent, title), save_(save) {
  // The toolkit's own dialog: a desktop's dialog would neither take nor show drive paths.
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  setProxyModel(new JapaneseColumns(this));
  QList<QUrl> roots;
  for (const os::Drive& d : os::DriveTable::drives()) roots << QUrl::fromLocalFile(d.hostRoot);
  setSidebarUrls(roots);
  showDrivePaths();
  if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { updateAcceptButton(text.trimmed()); });
}

void DriveFileDialog::showDrivePaths() {
  if (auto* lookIn = findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
    lookIn->setItemDelegate(new DrivePathRows(lookIn));
    lookIn->installEventFilter(this);
    // The list is filled anew each time it opens.
    connect(lookIn->model(), &QAbstractItemModel::rowsInserted, lookIn,
            [lookIn] { hideHostRows(lookIn); });
  }
  if (auto* sidebar = findChild<QAbstractItemView*>(QStringLiteral("sidebar")))
    sidebar->setItemDelegate(new DriveRootRows(sidebar));
  // The details columns are as wide as their Japanese texts.
  if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
    const QFontMetrics metrics(details->font());
    details->header()->resizeSection(1, metrics.horizontalAdvance(QStringLiteral("1,023.9 KB")));
    details->header()->resizeSection(
        2, metrics.horizontalAdvance(QStringLiteral("平文テキストドキュメント")));
    details->header()->resizeSection(
        3, metrics.horizontalAdvance(QStringLiteral("2026/12/31 23:59 ")));
  }
}

bool DriveFileDialog::eventFilter(QObject* watched, QEvent* event) {
  // The look-in box draws the folder it is in by its drive path.
  auto* lookIn = qobject_cast<QComboBox*>(watched);
  if (!lookIn || event->type() != QEvent::Paint) return QFileDialog::eventFilter(watched, event);
  QStylePainter painter(lookIn);
  QStyleOptionComboBox option;
  option.initFrom(lookIn);
  option.frame = true;
  option.subControls = QStyle::SC_All;
  option.currentIcon = lookIn->itemIcon(lookIn->currentIndex());
  option.iconSize = lookIn->iconSize();
  const QRect field = lookIn->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, lookIn);
  option.currentText =
      option.fontMetrics.elidedText(shownPath(directory().absolutePath()), Qt::ElideMiddle,
                                    field.width() - option.iconSize.width() - 4);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  return true;
}

void DriveFileDialog::startIn(const QString& drivePath) {
  for (const QString& folder : {drivePath, os::currentFolder()}) {
    try {
      const QString host = os::toHostPath(folder);
      if (QFileInfo(host).isDir()) {
        setDirectory(host);
        return;
      }
    } catch (const lang::Error&) {
      // a folder the drives cannot reach: the next one
    }
  }
}

QString DriveFileDialog::refusalOf(const QString& typed) const {
  const QString asDrivePath = typedDrivePath(typed, directory().absolutePath());
  if (!asDrivePath.isEmpty()) {
    try {
      os::toHostPath(asDrivePath);
      return QString();
    } catch (const lang::Error& e) {
      return asDrivePath + u'\n' + e.description();
    }
  }
  const QString chosen = selectedFiles().value(0);
  if (chosen.isEmpty() || QFileInfo(chosen).isDir() || os::toDrivePath(chosen)) return QString();
  return save_ ? QStringLiteral("このフォルダはドライブの外にあるため保存できません。")
               : QStringLiteral("このファイルはドライブの外にあるため開けません。");
}

void DriveFileDialog::updateAcceptButton(const QString& typed) {
  auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  QPushButton* button =
      buttons ? buttons->button(save_ ? QDialogButtonBox::Save : QDialogButtonBox::Open) : nullptr;
  // The toolkit judged the text as a host name; a drive path is the program's to judge.
  if (button && !typedDrivePath(typed, directory().absolutePath()).isEmpty())
    button->setEnabled(refusalOf(typed).isEmpty());
}

void DriveFileDialog::accept() {
  auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QString typed = edit ? edit->text().trimmed() : QString();
  const QString refusal = refusalOf(typed);
  if (!refusal.isEmpty()) {
    // The dialog stays open: the user corrects the path or cancels.
    QMessageBox::warning(this, windowTitle(), refusal);
    return;
  }
  const QString asDrivePath = typedDrivePath(typed, directory().absolutePath());
  if (asDrivePath.isEmpty()) {
    QFileDialog::accept();
    return;
  }
  // The toolkit resolves the host path: a folder is entered, a file chosen.
  const QString host = os::toHostPath(asDrivePath);
  edit->setText(host);
  QFileDialog::accept();
  if (result() == QDialog::Accepted) return;
  if (QFileInfo(host).isDir())
    edit->clear();
  else
    edit->setText(typed);
}

QString DriveFileDialog::chosenDrivePath() const {
  return os::toDrivePath(selectedFiles().value(0)).value_or(QString());
}

}  // namespace forms
