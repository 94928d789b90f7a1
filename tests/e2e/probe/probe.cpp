// Loaded into the program under test (LD_PRELOAD) by the end-to-end harness: writes what its
// shown windows say (captions, labels, boxes, open popups, the focus) to the file named by
// QUOR_PROBE_FILE, with a count that rises each time the program's event loop gets to it, so
// that a test can read texts no picture shows reliably and tell when input has been handled.
#include <stdlib.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <functional>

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

// A text as drawn with its access key: "&&" is "&", a lone "&" is not drawn.
QString withoutAccessKey(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : QString(text).remove(u'\r').split(u'\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Height of a wrapped text in lines of `width`, broken between words or after the ";" of a
// list and, in a word longer than a line, where the line is full.
int wrappedHeight(const QFont& font, const QString& text, int width) {
  QString lines = QString(text).remove(u'\r').replace(u'\n', QChar::LineSeparator);
  lines.replace(u';', QStringLiteral(";\u200B"));
  QTextLayout layout(lines, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    y += line.height();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(y));
}

// Whether a caption shows whole in its widget, measured in the widget's own font.
bool fitsWhole(const QWidget* w) {
  const QFontMetrics metrics = w->fontMetrics();
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->textFormat() == Qt::RichText || label->text().isEmpty()) return true;
    const int m = label->margin();
    const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    const QString shown = label->buddy() ? withoutAccessKey(label->text()) : label->text();
    if (label->wordWrap())
      return wrappedHeight(label->font(), shown, room.width()) <= room.height();
    return widestLine(metrics, shown) <= room.width();
  }
  if (auto* box = qobject_cast<const QGroupBox*>(w))
    return box->title().isEmpty() ||
           metrics.horizontalAdvance(withoutAccessKey(box->title())) <= box->width();
  auto* button = qobject_cast<const QAbstractButton*>(w);
  if (!button || button->text().isEmpty()) return true;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
  if (contents == QStyle::SE_PushButtonContents && !qobject_cast<const QPushButton*>(button))
    return true;
  const QRect room = button->style()->subElementRect(contents, &option, button);
  return widestLine(metrics, withoutAccessKey(button->text())) <= room.width();
}

// Whether the widget's font has its own glyph for every character of `text`, so that none is
// drawn from another face.
bool inOneFace(const QWidget* w, const QString& text) {
  const QRawFont face = QRawFont::fromFont(w->font());
  for (const QChar c : text)
    if (c.isPrint() && !c.isSpace() && !c.isSurrogate() && !face.supportsCharacter(c)) return false;
  return true;
}

QString captionOf(const QWidget* w) {
  if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
  return textOf(w).section(u'\t', 1);
}

// The texts of a list or tree (its first column), as far down as rows are shown.
QStringList itemTexts(const QAbstractItemView* view) {
  QStringList out;
  const QAbstractItemModel* model = view->model();
  if (!model) return out;
  std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
    for (int row = 0; row < model->rowCount(parent) && out.size() < 200; ++row) {
      const QModelIndex index = model->index(row, 0, parent);
      out += index.data().toString();
      walk(index);
    }
  };
  walk(QModelIndex());
  return out;
}

// "clipped<TAB>class<TAB>text" for a caption its widget cuts off, "faces<TAB>class<TAB>text"
// for a text drawn partly from a face other than its widget's font.
QString lookOf(const QWidget* w) {
  QString out;
  const QString kind = QString::fromLatin1(w->metaObject()->className());
  const QString caption = captionOf(w);
  if (!fitsWhole(w)) out += QStringLiteral("clipped\t") + kind + u'\t' + oneLine(caption) + u'\n';
  QStringList texts = {caption};
  if (auto* view = qobject_cast<const QAbstractItemView*>(w)) texts += itemTexts(view);
  for (const QString& text : texts)
    if (!inOneFace(w, text))
      out += QStringLiteral("faces\t") + kind + u'\t' + oneLine(text) + u'\n';
  return out;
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
      out += lookOf(w);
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
