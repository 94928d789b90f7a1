#pragma once
// The Windows font names the windows are designed with resolve to installed fonts.

namespace forms {

// Registers substitutes (IPA fonts and the common Japanese families) for the design fonts
// such as "ＭＳ Ｐゴシック". Call once after the application object exists.
void installFontSubstitutes();

}  // namespace forms
