#pragma once
// The Windows font names the windows are designed with resolve to installed fonts.
#include <thread>

namespace forms {

// Registers substitutes (IPA fonts and the common Japanese families) for the design fonts
// such as "ＭＳ Ｐゴシック". Call once after the application object exists.
void installFontSubstitutes();

// Makes the forms' design font, "ＭＳ Ｐゴシック" 9 pt through its substitute, the font of every
// window and control. The substitute's one face holds Latin, kana and half-width kana, so a
// text is drawn in one face at one size, and a "\" looks the same wherever it stands (the IPA
// faces draw it as the yen sign, as the design font does). Call after installFontSubstitutes.
void installDesignFont();

// Reads the installed fonts and opens the faces of the design fonts on a helper thread while
// the windows are being built; the first text they measure would otherwise wait for it. Join
// the thread once they are built.
[[nodiscard]] std::thread warmFonts();

}  // namespace forms
