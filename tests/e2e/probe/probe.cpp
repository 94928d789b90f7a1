// Loaded into the program under test (LD_PRELOAD) by the end-to-end harness: writes what its
// shown windows say (captions, labels, boxes, open popups, the focus) to the file named by
// QUOR_PROBE_FILE, with a count that rises each time the program's event loop gets to it, so
// that a test can read texts no picture shows reliably and tell when input has been handled.
#include <stdlib.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace {

QString oneLine(QString text) {
  return text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

QString textOf(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w))
    return QStringLiteral("label\t") + label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(w))
    return QStringLiteral("edit\t") + edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(w))
    return QStringLiteral("combo\t") + combo->currentText();
  if (auto* button = qobject_cast<const QAbstractButton*>(w))
    return QStringLiteral("button\t") + button->text();
  return QString();
}

// The rows of a shown list or table, each cell's text after a tab ("cells\tname\tsize").
QString cellsOf(const QAbstractItemView* view) {
  const QAbstractItemModel* model = view->model();
  if (!model) return QString();
  QString out;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < std::min(model->rowCount(root), 50); ++row) {
    out += QStringLiteral("cells");
    for (int column = 0; column < model->columnCount(root); ++column)
      out += u'\t' + oneLine(model->index(row, column, root).data().toString());
    out += u'\n';
  }
  return out;
}

// The entries of an open menu, one "menu\ttext" line each.
QString entriesOf(const QMenu* menu) {
  QString out;
  for (const QAction* action : menu->actions())
    if (action->isVisible() && !action->isSeparator())
      out += QStringLiteral("menu\t") + oneLine(action->text()) + u'\n';
  return out;
}

QByteArray describe(quint64 tick) {
  QString out = QStringLiteral("tick\t") + QString::number(tick) + u'\n';
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (top->windowType() == Qt::Popup) {
      out +=
          QStringLiteral("popup\t") + QString::fromLatin1(top->metaObject()->className()) + u'\n';
      if (auto* menu = qobject_cast<const QMenu*>(top)) out += entriesOf(menu);
      continue;
    }
    out += QStringLiteral("window\t") + oneLine(top->windowTitle()) + u'\n';
    for (const char* name : top->dynamicPropertyNames())
      out += QStringLiteral("property\t") + QString::fromLatin1(name) + u'=' +
             top->property(name).toString() + u'\n';
    for (QWidget* w : top->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      const QString text = textOf(w);
      if (!text.isEmpty()) out += oneLine(text) + u'\n';
      if (auto* view = qobject_cast<const QAbstractItemView*>(w)) out += cellsOf(view);
    }
  }
  if (QWidget* focus = QApplication::focusWidget())
    out += QStringLiteral("focus\t") + QString::fromLatin1(focus->metaObject()->className()) +
           u'\t' + oneLine(textOf(focus).section(u'\t', 1)) + u'\n';
  return out.toUtf8();
}

void startProbe() {
  const QString file = qEnvironmentVariable("QUOR_PROBE_FILE");
  if (file.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  auto* timer = new QTimer(QCoreApplication::instance());
  auto tick = std::make_shared<quint64>(0);
  QObject::connect(timer, &QTimer::timeout, [file, tick] {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(describe(++*tick));
    out.commit();
  });
  timer->start(50);
}

// Programs the one under test starts get neither the probe nor its file.
struct Unload {
  Unload() { unsetenv("LD_PRELOAD"); }
} unload;

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
