/*
 * Converts to local time first, so the midnight test that drops the time goes by the local clock.
 */
#include "platform/lang/datetext.h"

namespace lang {

QString dateTimeText(const QDateTime& when) {
  const QDateTime local = when.toLocalTime();
  const QString date = local.date().toString(QStringLiteral("yyyy/MM/dd"));
  if (local.time() == QTime(0, 0)) return date;
  return date + u' ' + local.time().toString(QStringLiteral("H:mm:ss"));
}

}  // namespace lang
