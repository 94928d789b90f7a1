#pragma once
// The per-user store of application settings (application, section, key -> text), kept in
// one INI file, $XDG_CONFIG_HOME/Quor/registry.ini (~/.config when the variable is unset).
// Names compare without regard to case, as the system's store does.
#include <QString>

namespace os {

// Host path of the store's file.
QString registryFilePath();

// The stored text, or `defaultValue` when there is none (or the store cannot be read).
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());

// Stores the text; the file is replaced atomically, so a failure leaves it as it was.
// Throws lang::Error: 5 for an empty name, 70/75/76 when the store cannot be written or an
// existing store cannot be read.
void SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);

}  // namespace os
