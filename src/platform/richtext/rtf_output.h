#pragma once
// Writes what the RTF reader finds into a document: text in runs of one format (one
// insertion per run, as insertion per character is slow), paragraphs with their format,
// pictures; as much as the text budget holds.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/richtext/richtext.h"
#include "platform/richtext/rtf_state.h"
#include "platform/richtext/textbudget.h"

class QTextDocument;

namespace richtext {

class RtfOutput {
 public:
  RtfOutput(QTextDocument& doc, const BaseFormat& base, const CharState& initial,
            const RtfTables& tables);

  // Bytes in the code page of the state's font.
  void addBytes(std::string_view bytes, const CharState& chr);
  // One UTF-16 unit; surrogate halves are paired, a lone half becomes U+FFFD.
  void addUnit(char16_t unit, const CharState& chr);
  // Ends the paragraph, which takes the given format.
  void endParagraph(const ParaState& para, const CharState& chr);
  void addImage(const QImage& image, const QSizeF& size);
  // Writes what is pending; the last paragraph takes `para` unless a paragraph mark ended
  // the document.
  void finish(const ParaState& para);
  // The font or colour table changed: formats made so far may no longer hold.
  void tablesChanged() { formats_.clear(); }

 private:
  void switchRun(const CharState& chr);
  void settleSurrogate();
  void placePendingParagraph();
  void applyBlockFormat(const ParaState& para);
  void decodeBytes();
  void flush();
  void flushWhenLong();
  const QTextCharFormat& format(const CharState& chr);
  QTextCharFormat makeFormat(const CharState& chr);
  bool drawnInItsOwnFamily(const QString& name);

  QTextDocument& doc_;
  QTextCursor cursor_;
  BaseFormat base_;
  QTextCharFormat baseFormat_;
  const RtfTables& tables_;
  CodePageDecoder decoder_;

  CharState run_;     // format of the pending text
  QByteArray bytes_;  // pending bytes, not yet decoded, after text_
  QString text_;
  char16_t highSurrogate_ = 0;

  // The document's last paragraph mark is the box's own final paragraph: it is written only
  // when something follows it.
  bool parPending_ = false;
  ParaState pendingPara_;
  CharState pendingChr_;

  ParaState applied_;  // format of the cursor's block
  bool blockFormatSet_ = false;
  int images_ = 0;
  TextBudget budget_;

  // Formats of recent runs: a document switches between few of them, and handing the
  // document the same format object again spares it hashing the format anew.
  std::vector<std::pair<CharState, QTextCharFormat>> formats_;
  size_t nextFormat_ = 0;
  QHash<QString, bool> families_;  // whether a font name is drawn in its own family
};

}  // namespace richtext
