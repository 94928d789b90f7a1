// RTF documents into the rich text box's document, laid out as the box lays it out when it
// shows it (wrapped to a width, and unwrapped), where a document too long for the layout
// would fail.
#include <QTextDocument>

#include "fuzz_support.h"
#include "platform/richtext/richtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  QTextDocument doc;
  if (!richtext::loadRtf(doc, fuzzing::bytesOf(data, size), richtext::BaseFormat{})) return 0;
  fuzzing::layOut(doc);
  return 0;
}
