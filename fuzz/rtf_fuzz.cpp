// RTF documents into the rich text box's document.
#include <QTextDocument>

#include "fuzz_support.h"
#include "platform/richtext/richtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  QTextDocument doc;
  richtext::loadRtf(doc, fuzzing::bytesOf(data, size), richtext::BaseFormat{});
  return 0;
}
