#pragma once
// The RTF control words the reader acts on.
#include <cstdint>
#include <string_view>

namespace richtext {

enum class Kw : uint8_t {
  Unknown,
  // Destinations.
  FontTable,
  ColorTable,
  SkipDest,
  Pict,
  Object,
  Result,
  Upr,
  Ud,
  ShpPict,
  NonShpPict,
  // Document.
  Ansi,
  Mac,
  Pc,
  Pca,
  AnsiCpg,
  Deff,
  Uc,
  U,
  // Font table entries and colour table entries.
  F,
  FCharset,
  Cpg,
  Red,
  Green,
  Blue,
  // Character format.
  Plain,
  B,
  I,
  Ul,
  UlNone,
  Strike,
  Fs,
  Cf,
  Cb,
  V,
  Super,
  Sub,
  NoSuperSub,
  // Paragraphs.
  Pard,
  Par,
  Ql,
  Qr,
  Qc,
  Qj,
  Li,
  Ri,
  Fi,
  // A character of its own (line break, tab, dashes, quotes, ...).
  Char,
  // Pictures.
  PngBlip,
  JpegBlip,
  DiBitmap,
  WBitmap,
  WMetafile,
  EmfBlip,
  MacPict,
  PicWGoal,
  PicHGoal,
  PicScaleX,
  PicScaleY,
};

struct Keyword {
  Kw kw = Kw::Unknown;
  char16_t ch = 0;  // for Kw::Char
};

Keyword lookupKeyword(std::string_view name);

}  // namespace richtext
