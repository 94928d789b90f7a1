#pragma once
// imvsys.ini, the settings file: one "key=value" line per setting in a fixed order, then one
// "DirPath n=folder" line per favourite folder; CR LF line ends, code page 932.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <variant>

#include "core/favpath.h"

namespace quor {

// The values the settings file holds, one field per key, named as the keys. A field without a
// value is written as the key and "=" alone; reading gives nullopt for a key that the file
// lacks, whose value is empty or that does not fit its type, so the restore leaves that
// setting as it is.
struct SettingsRecord {
  std::optional<QString> LastPath;              // the folder list's current folder
  std::optional<int> WisndowStatas;             // 0 normal, 1 minimised, 2 maximised
  std::optional<int> Left, Top, Width, Height;  // last normal window rectangle (twips)
  // The file list's selected index, -1 none; read as its number, since the restore checks
  // the range before it takes the nearest whole number.
  std::optional<double> LastFileList;
  std::optional<int> LastFilter;      // filter box's selected index, -1 none
  std::optional<float> Bar;           // the splitter's top (twips)
  std::optional<bool> AutoMode;       // SetAutoPD
  std::optional<bool> SetAutoH;       // ZenHi
  std::optional<bool> NotIniBat;      // InBaNotD
  std::optional<bool> TxtEdi;         // EdiOK
  std::optional<bool> AutoPlay;       // SetAuD
  std::optional<bool> AutoRep;        // SetRepD
  std::optional<bool> AutoRepv2;      // SetAuRepD
  std::optional<double> StrSize;      // full-screen text size (points)
  std::optional<bool> Archive;        // MunuASet
  std::optional<bool> Hide;           // Hiddemset
  std::optional<bool> System;         // SYSSet
  std::optional<int> SlideShowTimer;  // ms
  std::optional<int> BackcolorR, BackcolorG, BackcolorB;
  std::optional<bool> Rnd, NodeExpand, NodeClose, MinWindow_on_MainWindow, MinWindowSize;
  std::optional<int> MinWindowSizeType;  // 0 width follows height, 1 height follows width
  std::optional<int> HideDirectory;      // 0 or 1

  // The favourites to write: the leading non-empty slots, when FavCount is not 0. Reading
  // leaves these alone; readFavouriteLines fills the shared slots instead.
  FavPathSlots FavPath;
  int FavCount = 0;

  bool operator==(const SettingsRecord&) const = default;
};

// How a value is spelled after "=".
enum class ValueForm {
  Text,    // unchanged, up to the line end
  Whole,   // digits, "-" directly before a negative number
  Check,   // "1" on, "0" off
  Single,  // single precision, up to 7 significant digits
  Points,  // a blank (or "-"), then up to 15 significant digits
  Colour,  // a blank (or "-"), the digits and a trailing blank
};

using SettingsField =
    std::variant<std::optional<QString> SettingsRecord::*, std::optional<int> SettingsRecord::*,
                 std::optional<bool> SettingsRecord::*, std::optional<float> SettingsRecord::*,
                 std::optional<double> SettingsRecord::*>;

struct SettingsKey {
  const char* key;
  ValueForm form;
  SettingsField field;
};

inline constexpr int kSettingsKeyCount = 31;
// Every key in the order the file holds them; the writer and the reader both go by it.
const std::array<SettingsKey, kSettingsKeyCount>& settingsKeys();

// "<program folder>\imvsys.ini".
QString settingsFilePath(const QString& programFolder);

// The whole file: the 31 key lines, then the favourite lines; code page 932, or UTF-8 with
// a byte-order mark when a folder name needs it.
QByteArray writeSettingsFile(const SettingsRecord& record);

// The lines of a file's bytes in file order, empty lines included (CR LF, CR or LF ends one).
QStringList splitSettingsLines(const QByteArray& bytes);
// nullopt when there is no settings file. A file that exists but cannot be read throws its
// lang::Error, so the caller can keep it from being written over.
std::optional<QStringList> readSettingsLines(const QString& drivePath);

// The value of the first line that begins with the key immediately followed by "=";
// keys compare exactly, so "Hide" never finds "HideDirectory=".
std::optional<QString> lookUpKey(const QStringList& lines, const QString& key);

// Every key of the table looked up and read by its form (numbers by their numeric value,
// whole numbers rounded half to even, checks on when not 0). Favourites stay empty.
SettingsRecord parseSettings(const QStringList& lines);

// Each line beginning with "DirPath" is one favourite: FavCount grows by one for it, and its
// folder (the text after the first "=") goes into the slot numbered by the text between
// "DirPath" and that "=". A slot number outside the slots stores nothing.
void readFavouriteLines(const QStringList& lines, FavPathSlots& favPath, int& favCount);

}  // namespace quor
