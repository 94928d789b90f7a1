// Decrypting an .ang file's bytes with the password "pw" into the output folder c:\out.
// Boxes are answered at once (overwrites confirmed), so every path of the reader is taken.
// Each input starts from an empty folder and is decrypted twice: the second time its file
// exists, and the overwrite question is asked.
#include "answering.h"
#include "core/binangsdl.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  static fuzzing::Answering answering;
  forms::setPrompter(&answering);
  fuzzing::resetFolder(QStringLiteral("c:\\out"));
  const quor::HexText hex = fuzzing::bytesOf(data, size).toHex().toUpper();
  for (int pass = 0; pass < 2; ++pass) {
    quor::BinAngsDL cipher;
    cipher.setDirectry(QStringLiteral("c:\\out"));
    cipher.setPass(QStringLiteral("pw"));
    if (cipher.PassHukgs(hex).isEmpty()) break;
  }
  return 0;
}
