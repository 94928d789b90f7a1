/*
 * Converts a SettingsRecord to the bytes of the settings file and back. The table in
 * settingsKeys() ties each key to a spelling and a record member, and both directions loop over
 * it, letting std::visit choose the conversion by the member's type. Reading runs from bytes to
 * lines to parseSettings, while favourites take a separate path through readFavouriteLines into
 * the caller's slots. Nothing here writes to disk.
 */
#include "mainwin/settingsfile.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/lang/numeric.h"
#include "platform/os/codec.h"
#include "platform/os/fileinfo.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace quor {

namespace {

using R = SettingsRecord;
using F = ValueForm;

const QString kCrLf = QStringLiteral("\r\n");
// No settings key may begin with this text, since readFavouriteLines counts every line starting
// with it as a favourite.
const QString kDirPath = QStringLiteral("DirPath");

// Joins one lambda per member type into a single visitor; a SettingsField alternative without a
// matching lambda fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A text holding a line break would split into lines of its own, which the reader would
// take for further keys.
bool fitsOnOneLine(const QString& text) { return !text.contains(u'\r') && !text.contains(u'\n'); }

// Str puts a blank before a number that is not negative, so a colour of 255 is spelled " 255 " and
// a whole number just "255".
QString formatInt(ValueForm form, int value) {
  if (form == F::Colour) return lang::Str(value) + u' ';
  return QString::number(value);
}

// The member's type picks the branch; the form only separates the two spellings of int and of
// double. An unset field, or a text with a line break, becomes an empty value, which parseSettings
// skips on the next read.
QString formatValue(const SettingsKey& key, const R& record) {
  return std::visit(Overloaded{
                        [&](std::optional<QString> R::*m) {
                          const auto& v = record.*m;
                          return v && fitsOnOneLine(*v) ? *v : QString();
                        },
                        [&](std::optional<int> R::*m) {
                          const auto& v = record.*m;
                          return v ? formatInt(key.form, *v) : QString();
                        },
                        [&](std::optional<bool> R::*m) {
                          const auto& v = record.*m;
                          return v ? QString(*v ? u'1' : u'0') : QString();
                        },
                        [&](std::optional<float> R::*m) {
                          const auto& v = record.*m;
                          return v ? lang::withoutExponent(lang::CStrSingle(*v)) : QString();
                        },
                        [&](std::optional<double> R::*m) {
                          const auto& v = record.*m;
                          if (!v) return QString();
                          // LastFileList takes the whole form, 3 giving "3"; StrSize takes the
                          // other, 10.5 giving " 10.5".
                          return key.form == F::Whole ? lang::wholeNumberText(*v)
                                                      : lang::withoutExponent(lang::Str(*v));
                        },
                    },
                    key.field);
}

// Favourites up to the first empty slot, never the last slot. A folder that cannot stand on
// one line is left out and the later ones move up, so the slots read back without a gap.
void appendFavouriteLines(QString& out, const R& record) {
  // FavCount only switches the writing on or off; how many lines follow depends on the first empty
  // slot.
  if (record.FavCount == 0) return;
  const int end = std::min<int>(static_cast<int>(record.FavPath.size()), kFavPathSlots - 1);
  int number = 0;
  for (int slot = 0; slot < end && !record.FavPath[slot].isEmpty(); ++slot) {
    const QString& folder = record.FavPath[slot];
    if (!fitsOnOneLine(folder)) continue;
    // The number advances only for a written line: with slots 0 to 2 filled and slot 1 unfit, slot
    // 2 is written as "DirPath 1=".
    out += kDirPath + u' ' + QString::number(number++) + u'=' + folder + kCrLf;
  }
}

// Whole numbers beyond the runtime's long range overflow there and so change nothing.
std::optional<int> wholeValue(const QString& text) {
  const double v = lang::Val(text);
  // The limits allow for half-to-even rounding: -2147483648.5 rounds to -2147483648 and fits,
  // while 2147483647.5 would round to 2147483648 and does not. The negated test also turns away
  // NaN.
  if (!(v >= -2147483648.5 && v < 2147483647.5)) return std::nullopt;
  return static_cast<int>(lang::roundHalfEven(v));
}

std::optional<double> numberValue(const QString& text) {
  const double v = lang::Val(text);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<float> singleValue(const QString& text) {
  const auto v = numberValue(text);
  // Checked before the cast, because converting a double outside the float range is undefined.
  if (!v || std::fabs(*v) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*v);
}

// Only the member's type matters here, not the form. A number that is refused leaves nullopt, the
// same as a missing key.
void parseValue(const SettingsKey& key, const QString& text, R& record) {
  std::visit(Overloaded{
                 [&](std::optional<QString> R::*m) { record.*m = text; },
                 [&](std::optional<int> R::*m) { record.*m = wholeValue(text); },
                 [&](std::optional<bool> R::*m) { record.*m = lang::Val(text) != 0; },
                 [&](std::optional<float> R::*m) { record.*m = singleValue(text); },
                 [&](std::optional<double> R::*m) { record.*m = numberValue(text); },
             },
             key.field);
}

}  // namespace

// A new setting needs a member in SettingsRecord, a row here and a higher kSettingsKeyCount. Too
// many rows fail to compile, but too few leave trailing entries with a null key. The spellings,
// "WisndowStatas" included, are what existing files contain; changing one makes its saved value
// unreadable.
const std::array<SettingsKey, kSettingsKeyCount>& settingsKeys() {
  static const std::array<SettingsKey, kSettingsKeyCount> keys{{
      {"LastPath", F::Text, &R::LastPath},
      {"WisndowStatas", F::Whole, &R::WisndowStatas},
      {"Left", F::Whole, &R::Left},
      {"Top", F::Whole, &R::Top},
      {"Width", F::Whole, &R::Width},
      {"Height", F::Whole, &R::Height},
      {"LastFileList", F::Whole, &R::LastFileList},
      {"LastFilter", F::Whole, &R::LastFilter},
      {"Bar", F::Single, &R::Bar},
      {"AutoMode", F::Check, &R::AutoMode},
      {"SetAutoH", F::Check, &R::SetAutoH},
      {"NotIniBat", F::Check, &R::NotIniBat},
      {"TxtEdi", F::Check, &R::TxtEdi},
      {"AutoPlay", F::Check, &R::AutoPlay},
      {"AutoRep", F::Check, &R::AutoRep},
      {"AutoRepv2", F::Check, &R::AutoRepv2},
      {"StrSize", F::Points, &R::StrSize},
      {"Archive", F::Check, &R::Archive},
      {"Hide", F::Check, &R::Hide},
      {"System", F::Check, &R::System},
      {"SlideShowTimer", F::Whole, &R::SlideShowTimer},
      {"BackcolorR", F::Colour, &R::BackcolorR},
      {"BackcolorG", F::Colour, &R::BackcolorG},
      {"BackcolorB", F::Colour, &R::BackcolorB},
      {"Rnd", F::Check, &R::Rnd},
      {"NodeExpand", F::Check, &R::NodeExpand},
      {"NodeClose", F::Check, &R::NodeClose},
      {"MinWindow_on_MainWindow", F::Check, &R::MinWindow_on_MainWindow},
      {"MinWindowSize", F::Check, &R::MinWindowSize},
      {"MinWindowSizeType", F::Whole, &R::MinWindowSizeType},
      {"HideDirectory", F::Whole, &R::HideDirectory},
  }};
  return keys;
}

QString settingsFilePath(const QString& programFolder) {
  return os::joinPath(programFolder, QStringLiteral("imvsys.ini"));
}

QByteArray writeSettingsFile(const SettingsRecord& record) {
  QString text;
  for (const SettingsKey& key : settingsKeys())
    text += QLatin1String(key.key) + u'=' + formatValue(key, record) + kCrLf;
  appendFavouriteLines(text, record);
  return os::encodeFileText(text);
}

// For example "a", CR LF, CR LF, "b" gives three lines: "a", an empty one and "b".
QStringList splitSettingsLines(const QByteArray& bytes) {
  const QString text = os::decodeFileText(bytes);
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines << text.mid(start, i - start);
    // Takes CR LF as one line end; otherwise the LF would add an empty line after each.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // Keeps a last line that has no line end; text that finishes with one adds no empty line.
  if (start < text.size()) lines << text.mid(start);
  return lines;
}

// An empty file gives an empty list, not nullopt, so OpenF goes on with the restore instead of
// returning early.
std::optional<QStringList> readSettingsLines(const QString& drivePath) {
  if (!os::fileExists(drivePath)) return std::nullopt;
  return splitSettingsLines(os::readWholeFile(drivePath));
}

std::optional<QString> lookUpKey(const QStringList& lines, const QString& key) {
  const QString prefix = key + u'=';
  for (const QString& line : lines)
    if (line.startsWith(prefix)) return line.mid(prefix.size());
  return std::nullopt;
}

SettingsRecord parseSettings(const QStringList& lines) {
  SettingsRecord record;
  for (const SettingsKey& key : settingsKeys()) {
    const auto value = lookUpKey(lines, QLatin1String(key.key));
    // An empty value must not reach parseValue: Val would read it as 0 and turn a check off
    // instead of leaving it unset.
    if (value && !value->isEmpty()) parseValue(key, *value, record);
  }
  return record;
}

// Adds to the count and slots passed in without clearing them first. When two lines carry the same
// number, the later folder replaces the earlier one, yet both are counted.
void readFavouriteLines(const QStringList& lines, FavPathSlots& favPath, int& favCount) {
  const int slotCount = static_cast<int>(favPath.size());
  for (const QString& line : lines) {
    if (!line.startsWith(kDirPath)) continue;
    // Slots 0 to FavCount - 1 are what the favourites commands reach.
    favCount = std::min(favCount + 1, slotCount);
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) continue;
    // For "DirPath 3=C:\a" this reads " 3", and Val skips the blank.
    const double number = lang::Val(line.mid(kDirPath.size(), eq - kDirPath.size()));
    // Bounds the number before it is rounded to an integer. Rounding can still leave the range, as
    // -0.7 becomes -1, so the slot is tested again below; 2.5 goes to slot 2.
    if (!(number > -1 && number < slotCount)) continue;
    const int64_t slot = lang::roundHalfEven(number);
    if (slot >= 0 && slot < slotCount) favPath[static_cast<size_t>(slot)] = line.mid(eq + 1);
  }
}

}  // namespace quor
