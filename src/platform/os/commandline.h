#pragma once
// The command line (Command): the arguments after the program's name joined by one blank.
#include <QString>
#include <QStringList>

namespace os {

// Keeps the process's arguments (without the program's name); main sets them once the
// application object has taken its own options out.
void setCommandArguments(const QStringList& arguments);
// The arguments after the program's name as the process received them (a host path's bytes
// kept, as hostname.h decodes them).
QStringList argumentsOf(int argc, char** argv);

// The arguments joined by one blank. An argument that is an absolute host path becomes its
// drive path first; the tray switch "/T" stays as it is.
QString Command();

}  // namespace os
