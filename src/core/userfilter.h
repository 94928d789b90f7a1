#pragma once
// The user file filters: 1000 rows of registration name, pattern list and reading mode.
#include <QString>
#include <array>
#include <cmath>

#include "platform/lang/numeric.h"

namespace quor {

// One cell of a filter row as the filter file holds it: no value, a text or a number. The
// form matters: the registration dialog stores the reading mode as a number, the organiser
// as its decimal text, and the filter file writes each back in the form it has.
struct FilterCell {
  enum class Form { Empty, Text, Number };

  Form form = Form::Empty;
  QString textValue;       // Form::Text
  double numberValue = 0;  // Form::Number

  static FilterCell text(const QString& value) { return {Form::Text, value, 0}; }
  static FilterCell number(double value) { return {Form::Number, {}, value}; }

  // The cell read as text: a number in its decimal form, no value as "".
  QString asText() const {
    if (form == Form::Number) return lang::CStr(numberValue);
    return textValue;
  }
  // The cell read as a number: a text by its numeric value, no value as 0.
  double asNumber() const {
    if (form == Form::Number) return numberValue;
    if (form == Form::Text) return lang::Val(textValue);
    return 0;
  }
  // No value, or the empty text: both mark a free row when they stand in the name.
  bool isBlank() const { return asText().isEmpty(); }

  bool operator==(const FilterCell&) const = default;
};

// How a user filter's files are shown.
enum ReadModeNumber : int { readPicture = 0, readText = 1, readBrowser = 2, readMedia = 3 };

struct UserFilter {
  FilterCell name;      // registration name, shown in the filter box at 15 + row
  FilterCell patterns;  // patterns joined by ";"
  FilterCell ReadMode;  // 0 picture, 1 text, 2 browser, 3 media; a number or its text

  // The reading mode compared as a number: "2" and 2 are the same mode, no value is 0.
  // A value that is not a whole number gives -1, which matches no mode.
  int readModeNumber() const {
    const double value = ReadMode.asNumber();
    if (!(value >= -1e9 && value <= 1e9) || value != std::trunc(value)) return -1;
    return static_cast<int>(value);
  }
  bool isFree() const { return name.isBlank(); }

  bool operator==(const UserFilter&) const = default;
};

inline constexpr int kFilterRows = 1000;
inline constexpr int kFilterCellsPerRow = 3;
using FilterTable = std::array<UserFilter, kFilterRows>;

}  // namespace quor
