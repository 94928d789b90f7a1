#pragma once
// The main window started as the program starts it, on the files the target wrote into the
// program folder: the restore applies them (the list fill, the geometry, the filter box).
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <functional>
#include <memory>

#include "answering.h"
#include "core/shared.h"
#include "fuzz_support.h"
#include "mainwin/form1.h"
#include "platform/os/appfolder.h"
#include "platform/os/paths.h"

namespace fuzzing {

// Writes a file of the program folder, by its name there.
inline void writeProgramFile(const QString& name, const QByteArray& bytes) {
  QFile file(os::toHostPath(os::joinPath(os::AppPath(), name)));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    fail("a file of the program folder cannot be written");
}

// Starts a window, hands it to `look`, and closes it again.
inline void startWindow(const std::function<void(quor::Form1&)>& look) {
  static Answering answering;
  forms::setPrompter(&answering);
  quor::Shared shared;
  auto form = std::make_unique<quor::Form1>(shared);
  form->Load();
  form->Timer1.setEnabled(false);
  look(*form);
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace fuzzing
