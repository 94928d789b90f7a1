#pragma once
// The program folder (App.Path): QUOR_HOME when set; else the executable's folder when it is
// a program folder (it holds pd1/); else, for an installed program, the user's data folder,
// filled on first start from share/quor beside the executable's bin/.
#include <QString>

namespace os {

// Host path of the program folder (created when needed).
QString programFolderHost();
// The program folder as a drive path, without a trailing "\" except at a drive root. A
// folder that no drive holds gets a drive of its own.
QString AppPath();

}  // namespace os
