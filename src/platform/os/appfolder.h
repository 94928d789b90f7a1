#pragma once
// The program folder (App.Path) holds what the program writes: settings, filters and the
// user's plug-ins. It is QUOR_HOME when set; else the executable's folder when it is a
// program folder (it holds pd1/: the build tree, a portable copy); else, for an installed
// program, the user's data folder.
// The program's own read-only files (tree images, splash picture, help) come from the build
// or the installation whatever the program folder is.
#include <QString>

namespace os {

// Host path of the program folder (created when needed).
QString programFolderHost();
// The program folder as a drive path, without a trailing "\" except at a drive root. A
// folder that no drive holds gets a drive of its own.
QString AppPath();

// Host folder of the program's read-only files: QUOR_ASSETS_DIR when set; else the
// executable's folder when it holds pd1/; else share/quor beside the executable's bin/;
// else the program folder.
QString assetFolderHost();
QString assetFolderFor(const QString& exeDir);
// Host path of one of those files, `relative` with "/" ("pd1/ti.tex").
QString assetPath(const QString& relative);

// A program folder without a susie/ folder gets one holding the shipped plug-ins (those in
// the asset folder's susie/), once: what the user removes from it later stays removed.
void provideShippedPlugins();

}  // namespace os
