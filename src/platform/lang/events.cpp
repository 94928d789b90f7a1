#include "platform/lang/events.h"

#include <QCoreApplication>

namespace lang {

namespace {
int depth = 0;
}

void DoEvents() {
  if (!QCoreApplication::instance()) return;
  ++depth;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --depth;
}

bool insideDoEvents() { return depth > 0; }

}  // namespace lang
