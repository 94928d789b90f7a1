/*
 * Checks how file drops turn into drive paths and which controls accept them. filesMime builds the
 * dragged data from host paths, dropOn sends the enter and drop events straight to a widget, and a
 * Recorder hooked to each control's OLEDragDrop keeps what arrived. Drops are refused until a
 * control's drop mode is set, so each test of delivery sets the mode first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include "platform/forms/drop.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/simplecontrols.h"
#include "support/error_number.h"
#include "support/temp_drives.h"

using testing_support::errorOf;
using testing_support::TempDrives;

namespace {

std::unique_ptr<QMimeData> filesMime(const QStringList& hostPaths) {
  auto mime = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& p : hostPaths) urls << QUrl::fromLocalFile(p);
  mime->setUrls(urls);
  return mime;
}

// Drags the data onto a widget and drops it there, as the window system delivers a drop;
// true when the widget took it.
bool dropOn(QWidget* target, const QMimeData& mime, QPoint at = {5, 5}) {
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // A refused enter ends the drag, so no drop event may follow it.
  if (!enter.isAccepted()) return false;
  // Shift is held for the drop but not for the enter, so a handler that reports it must have read
  // the drop event.
  QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(target, &drop);
  QCoreApplication::processEvents();
  return drop.isAccepted();
}

struct Recorder {
  int drops = 0;
  forms::DropData last;
  // Starts at -1, a value no key state has, so a handler that never ran can't look like one called
  // without Shift.
  int shift = -1;
  forms::DropHandler handler() {
    // The handler captures this, so the Recorder must stay in place for as long as a control may
    // call it.
    return [this](const forms::DropData& d, int&, int, int s, double, double) {
      ++drops;
      last = d;
      shift = s;
    };
  }
};

}  // namespace

TEST(DropData, FileUrlsBecomeDrivePathsOtherDataHoldsNoFiles) {
  TempDrives drives;
  drives.write(u'c', "pics/a.jpg");
  // One path lies on a mapped drive and the other on none; the second must come through as the
  // host path, unchanged.
  auto mime = filesMime({drives.host(u'c', "pics/a.jpg"), "/elsewhere/b.txt"});
  mime->setText("ignored");
  const forms::DropData data = forms::dropDataFrom(*mime);
  ASSERT_TRUE(data.hasFiles());
  EXPECT_EQ(data.files(), QStringList({"c:\\pics\\a.jpg", "/elsewhere/b.txt"}));
  EXPECT_EQ(data.file(1), "c:\\pics\\a.jpg");
  // file() counts from 1, so with two files 3 is the first index tested past the end and raises
  // error 9. Data without files raises 461 instead, whatever the index.
  EXPECT_EQ(errorOf([&] { data.file(3); }), 9);

  QMimeData text;
  text.setText("a text selection");
  QMimeData web;
  // A URL that isn't a local file doesn't count as a file, even though the data does hold URLs.
  web.setUrls({QUrl("https://example.org/x.jpg")});
  for (const QMimeData* other :
       {static_cast<const QMimeData*>(&text), static_cast<const QMimeData*>(&web)}) {
    const forms::DropData none = forms::dropDataFrom(*other);
    EXPECT_FALSE(none.hasFiles());
    EXPECT_EQ(errorOf([&] { none.file(1); }), 461);
  }
}

TEST(Drops, ReachTheFormSurfacePictureBoxAndStatusBarButNotOtherControls) {
  TempDrives drives;
  drives.write(u'c', "a.jpg");
  forms::Form form;
  form.setDesignClientSize(6000, 4500);
  forms::PictureBox mp;
  mp.create(form, 0, 0, 1500, 1500);
  forms::StatusBar stb;
  stb.create(form, 300);
  forms::RichTextBox rt;
  rt.create(form, 3000, 0, 1500, 1500);
  forms::PictureBox plain;  // a control without a drop mode
  plain.create(form, 0, 3000, 1500, 1000);
  forms::Label label;  // windowless: a drop on it is the form's
  label.create(form, 4500, 3000, 1200, 300, "label");
  form.Show();
  Recorder onForm, onMp, onStb, onRt;
  form.OLEDragDrop = onForm.handler();
  mp.OLEDragDrop = onMp.handler();
  stb.OLEDragDrop = onStb.handler();
  rt.OLEDragDrop = onRt.handler();
  auto mime = filesMime({drives.host(u'c', "a.jpg")});

  // Before a drop mode is set nothing takes drops, the text box included.
  EXPECT_FALSE(dropOn(mp.widget(), *mime));
  EXPECT_FALSE(rt.widget()->acceptDrops());
  // A text edit receives drops on its viewport, so the frame's flag alone wouldn't show that they
  // are off.
  EXPECT_FALSE(static_cast<QTextEdit*>(rt.widget())->viewport()->acceptDrops());

  form.setOLEDropMode(forms::vbOLEDropManual);
  mp.setOLEDropMode(forms::vbOLEDropManual);
  stb.setOLEDropMode(forms::vbOLEDropManual);
  rt.setOLEDropMode(forms::vbOLEDropManual);
  EXPECT_TRUE(dropOn(mp.widget(), *mime));
  EXPECT_TRUE(dropOn(stb.widget(), *mime));
  const QString before = rt.Text();
  EXPECT_TRUE(dropOn(static_cast<QTextEdit*>(rt.widget())->viewport(), *mime));
  EXPECT_EQ(rt.Text(), before);  // the handler decides; the edit field inserts nothing
  QWidget* client = form.containerWidget();
  // At 15 twips per pixel the form is 400 by 300 pixels and the text box ends at x = 300, so this
  // point touches no control.
  EXPECT_TRUE(dropOn(client, *mime, QPoint(350, 150)));  // bare form surface
  // A drop that reaches the form over a control without a drop mode is refused.
  const QPoint overPlain = plain.widget()->geometry().center();
  // The event goes to the client area directly, so the form has to see from the position that
  // another control lies there.
  EXPECT_FALSE(dropOn(client, *mime, overPlain));
  EXPECT_TRUE(dropOn(client, *mime, label.widget()->geometry().center()));

  EXPECT_EQ(onMp.drops, 1);
  EXPECT_EQ(onStb.drops, 1);
  EXPECT_EQ(onRt.drops, 1);
  // The bare surface and the label gave one drop each; the refused drop over the plain box must
  // not add a third.
  EXPECT_EQ(onForm.drops, 2);
  EXPECT_EQ(onMp.last.files(), QStringList({"c:\\a.jpg"}));
  // Shift is bit 1 of the handler's key state, set by the modifier that dropOn sends.
  EXPECT_EQ(onMp.shift, 1);

  mp.setOLEDropMode(forms::vbOLEDropNone);
  EXPECT_FALSE(dropOn(mp.widget(), *mime));
  EXPECT_EQ(onMp.drops, 1);
}
