#pragma once
// The code pages of RTF text: from the document (\ansicpg) and from each font's character
// set (\fcharset), decoded through the platform's converters.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <map>

#include "platform/richtext/rtf_tokenizer.h"

namespace richtext {

constexpr int kDefaultCodePage = 1252;

// The Windows code page of a font character set; `documentCodePage` for the default
// character set and for sets without a code page of their own.
int codePageForCharset(int charset, int documentCodePage);

// Lead bytes of a double-byte code page; nullptr for single-byte code pages.
const LeadByteTable* leadBytes(int codePage);

// Decodes bytes of any code page; an unknown code page decodes as 1252. Keeps one
// converter per code page, as a document switches between few of them very often.
class CodePageDecoder {
 public:
  QString decode(int codePage, const QByteArray& bytes);

 private:
  QStringDecoder* decoderFor(int codePage);
  std::map<int, QStringDecoder> decoders_;
};

}  // namespace richtext
