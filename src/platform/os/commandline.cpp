/*
 * Holds one process-wide argument list, which setCommandArguments replaces as a whole and
 * Command() turns into a single line anew on each call. Until the list is set, Command() gives an
 * empty text.
 */
#include "platform/os/commandline.h"

#include <QDir>

#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace os {

namespace {

QStringList& storedArguments() {
  static QStringList arguments;
  return arguments;
}

QString translated(const QString& argument) {
  // "/T" reads as a host path too, but it is the program's switch.
  if (argument == u"/T" || !QDir::isAbsolutePath(argument)) return argument;
  // An absolute path that toDrivePath cannot place is passed on unchanged.
  return toDrivePath(argument).value_or(argument);
}

}  // namespace

void setCommandArguments(const QStringList& arguments) { storedArguments() = arguments; }

QStringList argumentsOf(int argc, char** argv) {
  QStringList out;
  for (int i = 1; i < argc; ++i) out << decodeHostName(argv[i]);
  return out;
}

QString Command() {
  QStringList parts;
  for (const QString& argument : storedArguments()) parts << translated(argument);
  return parts.join(u' ');
}

}  // namespace os
