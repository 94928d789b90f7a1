#pragma once
// Driving the program's dialogs with real input: finding a window by its caption, clicking
// and typing into it, reading what the program wrote at exit.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>

#include "session.h"

namespace e2e {

// A visible window whose caption is exactly `name`; empty when none shows within `ms`.
inline QString waitForCaption(const QString& name, int ms = kPatience) {
  return waitForWindow("^" + name + "$", ms);
}

// True once no visible window has the caption `name`.
inline bool waitForNoWindow(const QString& name, int ms = kPatience) {
  return waitUntil(
      [&] {
        return xdotool({"search", "--onlyvisible", "--name", "^" + name + "$"}).isEmpty();
      },
      ms);
}

inline void clickIn(const QString& window, int x, int y, int button = 1, int repeat = 1) {
  xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y)});
  syncProgram();
  xdotool({"click", "--repeat", QString::number(repeat), QString::number(button)});
  syncProgram();
}

inline void keysIn(const QString& window, const QStringList& keys) {
  xdotool({"windowfocus", "--sync", window});
  for (const QString& k : keys) {
    xdotool({"key", k});
    syncProgram();
  }
}

inline void typeIn(const QString& window, const QString& text) {
  xdotool({"windowfocus", "--sync", window});
  xdotool({"type", "--delay", "30", text});
  syncProgram();
}

// Answers the message box captioned "Quor" that the program shows now with Return; false
// when none came.
inline bool answerMessage() {
  const QString box = waitForCaption(QStringLiteral("Quor"), kPatience);
  if (box.isEmpty()) return false;
  keysIn(box, {"Return"});
  return waitForNoWindow(QStringLiteral("Quor"));
}

inline QImage grab(const QString& window) {
  return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
}

// The value of a key of the settings file's bytes; "<none>" when it has no such line.
inline QString settingsValue(const QByteArray& file, const QString& key) {
  for (const QByteArray& line : file.split('\n'))
    if (line.startsWith(key.toLatin1() + '='))
      return QString::fromUtf8(line.trimmed()).mid(key.size() + 1);
  return QStringLiteral("<none>");
}

// Starts the program on drive c: of the test's folder and waits for the start-up timer's
// refresh, so that input goes to a settled window.
inline bool startSettled(QuorSession& quor, const QString& root) {
  return quor.start("c=" + root + "/c") && quor.waitForStartup();
}

// Ends the program with a confirmed exit; false when it did not end.
inline bool endConfirmed(QuorSession& quor) {
  quor.key("ctrl+x");
  if (!answerMessage()) return false;
  return quor.waitForExit(15000);
}

}  // namespace e2e
