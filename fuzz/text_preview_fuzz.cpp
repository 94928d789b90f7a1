// Plain text as the rich text box shows it: decoded (whole, or as the beginning of a longer
// file), fitted to the text budget and laid out. No line may exceed the budget's line length.
#include <QTextBlock>
#include <QTextDocument>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/textbudget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  const QByteArray bytes = fuzzing::bytesOf(data, size);
  for (const bool head : {false, true}) {
    QTextDocument doc;
    richtext::loadPlainText(doc, bytes, richtext::BaseFormat{}, head);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      if (b.length() - 1 > richtext::kMaxLineChars) std::abort();
    fuzzing::layOut(doc);
  }
  return 0;
}
