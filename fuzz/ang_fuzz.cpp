// Decrypting an .ang file's bytes with the password "pw" into the output folder c:\out.
// Boxes are answered at once (overwrites confirmed), so every path of the reader is taken.
#include "core/binangsdl.h"
#include "fuzz_support.h"
#include "platform/forms/prompter.h"

namespace {

class Answering : public forms::Prompter {
 public:
  int msgBox(const QString&, int, const QString&) override { return forms::vbYes; }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&, bool) override {
    return std::nullopt;
  }
  bool commonDialog(forms::CommonDialog&, forms::DialogKind) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  static Answering answering;
  forms::setPrompter(&answering);
  quor::BinAngsDL cipher;
  cipher.setDirectry(QStringLiteral("c:\\out"));
  cipher.setPass(QStringLiteral("pw"));
  cipher.PassHukgs(fuzzing::bytesOf(data, size).toHex().toUpper());
  return 0;
}
