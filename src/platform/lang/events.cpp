#include "platform/lang/events.h"

#include <QCoreApplication>

namespace lang {

void DoEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace lang
