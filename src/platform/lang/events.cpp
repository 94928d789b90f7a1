/*
 * Runs pending Qt events and keeps a nesting count, which a scope object lowers even when an
 * exception passes through.
 */
#include "platform/lang/events.h"

#include <QCoreApplication>

namespace lang {

namespace {
int depth = 0;
}  // namespace

void DoEvents() {
  if (!QCoreApplication::instance()) return;
  struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
  } counted;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int yieldDepth() { return depth; }

}  // namespace lang
