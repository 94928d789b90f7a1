#pragma once
// A date and time as the runtime writes it in text: the system's short date and long time
// (Japanese: "2024/01/05 9:03:07"), the time left out at midnight.
#include <QDateTime>
#include <QString>

namespace lang {

QString dateTimeText(const QDateTime& when);

}  // namespace lang
