#pragma once
// What an RTF group carries: character and paragraph format, destination, skip count; and
// the document's font and colour tables.
#include <QColor>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/richtext/rtf_codepage.h"

namespace richtext {

struct CharState {
  int font = -1;        // font table number; -1: the document's default font
  int halfPoints = 0;   // 0: the base size
  int color = -1;       // colour table index; -1: the base colour
  int background = -1;  // colour table index; -1: none
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int8_t vertical = 0;  // -1 subscript, 1 superscript
  bool hidden = false;
  bool operator==(const CharState&) const = default;
};

enum class Align : uint8_t { Left, Center, Right, Justify };

struct ParaState {
  Align align = Align::Left;
  int leftTwips = 0;
  int rightTwips = 0;
  int firstTwips = 0;
  bool operator==(const ParaState&) const = default;
};

// Where the text of a group goes.
enum class Dest : uint8_t {
  Text,
  Skip,
  FontTable,
  ColorTable,
  Picture,
  ObjectSkip,  // an embedded object: only its \result shows
  UprSkip,     // the ANSI form of \upr: only its \ud shows
};

struct GroupState {
  CharState chr;
  ParaState para;
  Dest dest = Dest::Text;
  int uc = 1;
  bool starPending = false;  // after "\*": an unknown destination word skips the group
  bool ownsPicture = false;
};

struct RtfFont {
  QString name;
  int charset = 1;
  int codePage = 0;  // from \cpg; 0: from the character set
};

struct RtfTables {
  QHash<int, RtfFont> fonts;
  std::vector<std::optional<QColor>> colors;  // nullopt: the automatic colour
  int defaultFont = -1;
  int codePage = kDefaultCodePage;

  const RtfFont* font(int number) const {
    auto it = fonts.constFind(number < 0 ? defaultFont : number);
    return it == fonts.constEnd() ? nullptr : &*it;
  }
  int codePageOf(const RtfFont* f) const {
    if (!f) return codePage;
    return f->codePage > 0 ? f->codePage : codePageForCharset(f->charset, codePage);
  }
  std::optional<QColor> color(int index) const {
    if (index < 0 || size_t(index) >= colors.size()) return std::nullopt;
    return colors[index];
  }
};

}  // namespace richtext
