#pragma once
// The desktop shell: opening a file or folder with its default action, and starting the
// desktop's file manager.
#include <QString>

namespace os {

enum ShowCommand : int { swHide = 0, swShowNormal = 1 };

// Opens `path` (a drive path, a host path, or an address) with the desktop's default application;
// an Internet shortcut (.url) opens its URL=. Returns a value above 32 on success, as the shell's
// function does, else 2 (file not found) or 31 (no association).
int ShellExecute(const QString& verb, const QString& path, const QString& parameters,
                 const QString& directory, int show);

// The address an Internet shortcut file points to ("" when it has none).
QString internetShortcutUrl(const QByteArray& contents);

}  // namespace os
