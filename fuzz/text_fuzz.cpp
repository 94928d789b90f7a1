// Text decoding: plain text as the rich text box shows it, and the program's own text files,
// whose writing and reading must give back every text (a well-formed one: a lone surrogate
// of a damaged UTF-16 file has no form in any file encoding).
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/os/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  const QByteArray bytes = fuzzing::bytesOf(data, size);
  const QString shown = os::decodePlainText(bytes);
  const QString stored = os::decodeFileText(bytes);
  for (const QString& text : {shown, stored}) {
    if (text.isValidUtf16() && os::decodeFileText(os::encodeFileText(text)) != text) std::abort();
  }
  (void)os::encodeCp932Lossy(shown);
  return 0;
}
