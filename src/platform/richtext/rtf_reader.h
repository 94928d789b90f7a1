#pragma once
// The RTF group-state machine: reads tokens, keeps one state per open group (to a bounded
// depth, without recursion) and hands text, paragraphs and pictures to the output.
#include <QByteArray>
#include <QDeadlineTimer>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/richtext/richtext.h"
#include "platform/richtext/rtf_keywords.h"
#include "platform/richtext/rtf_output.h"
#include "platform/richtext/rtf_picture.h"
#include "platform/richtext/rtf_state.h"
#include "platform/richtext/rtf_tokenizer.h"

class QTextDocument;

namespace richtext {

class RtfReader {
 public:
  // Groups nested deeper than this are read without their text.
  static constexpr size_t kMaxDepth = 512;
  // Pixels of all pictures of a document together (a quarter gigabyte of 32-bit pixels),
  // so that a document of many huge pictures neither exhausts memory nor takes ages.
  static constexpr qint64 kPixelBudget = 64 * 1024 * 1024;

  RtfReader(std::string_view rtf, QTextDocument& doc, const BaseFormat& base);
  // Reads what fits into `maxMilliseconds`; the document shows what was read by then.
  void read(int maxMilliseconds);

 private:
  GroupState& top() { return stack_.back(); }
  bool emitting() { return top().dest == Dest::Text && !top().chr.hidden; }
  bool skipFallback();

  void openGroup();
  void closeGroup();
  void onToken(const RtfToken& token);
  void onWord(const RtfToken& token);
  void onSymbol(unsigned char symbol);
  void onBytes(std::string_view bytes);

  bool destinationWord(Kw kw);
  bool documentWord(Kw kw, const RtfToken& token);
  bool charWord(Kw kw, const RtfToken& token);
  bool paraWord(Kw kw, const RtfToken& token);
  void fontTableWord(Kw kw, const RtfToken& token);
  void colorTableWord(Kw kw, const RtfToken& token);
  void pictureWord(Kw kw, const RtfToken& token);

  void emitUnit(char16_t unit);
  void emitUnicode(int32_t value);
  void emitParagraph();
  void fontTableText(std::string_view bytes);
  void colorTableText(std::string_view bytes);
  void finishFontEntry();
  void startPicture();
  void finishPicture(const GroupState& closing);
  void updateLeadBytes();

  RtfTokenizer tokens_;
  RtfTables tables_;
  CharState defaultChar_;
  RtfOutput out_;
  std::vector<GroupState> stack_;
  size_t overflow_ = 0;  // open groups beyond kMaxDepth
  int skip_ = 0;         // characters of a \u fallback still to skip
  bool done_ = false;
  ParaState lastPara_;

  // The font table entry being read.
  int fontNumber_ = -1;
  RtfFont fontEntry_;
  QByteArray fontName_;
  // The colour table entry being read.
  int rgb_[3] = {0, 0, 0};
  bool colorSet_ = false;

  std::optional<PictureData> picture_;
  qint64 pixelsLeft_ = kPixelBudget;
  QDeadlineTimer deadline_;
};

}  // namespace richtext
