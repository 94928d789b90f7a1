/*
 * Holds the fixed filter table in one function-local static array and answers lookups by filter
 * box index. The caption and pattern getters go through builtInFilter, which does the range check,
 * and turn a miss into an empty string. The two getters without a parameter read fixed rows
 * through them.
 */
#include "core/builtinfilters.h"

namespace quor {

namespace {
using K = PreviewKind;
// Rows of the table below: 0 is its first entry and 14, kBuiltInFilterCount - 1, its last.
// Reordering the table means changing these with it.
constexpr int kAllPictures = 0, kAllFiles = 14;
}  // namespace

const std::array<BuiltInFilter, kBuiltInFilterCount>& builtInFilters() {
  static const std::array<BuiltInFilter, kBuiltInFilterCount> filters{{
      {"すべてのピクチャファイル", "*.bmp;*.gif;*.jpg;*.jpeg;*.ico;*.wmf", K::AllPictures},
      {"BMPファイル", "*.bmp", K::Picture},
      {"GIFファイル", "*.gif", K::Picture},
      {"JPG,JPEGファイル", "*.jpg;*.jpeg", K::Picture},
      {"ICOファイル", "*.ico", K::Picture},
      {"WMFファイル", "*.wmf", K::Picture},
      {"テキストファイル", "*.txt", K::Text},
      {"リッチテキストファイル", "*.rtf", K::Text},
      {"TXT,RTF,INI,BATファイル", "*.rtf;*.txt;*.ini;*.bat", K::Text},
      {"HTML文書", "*.html;*.htm;*.hta", K::Browser},
      {"オーディオファイル",
       "*.mpa;*.avi;*.mpg;*.wav;*.mid;*.mp3;*.wma;*.wax;*.wmv;*.wmx;*.mpeg;*.mpe;*.m1v;*.mp2;"
       "*.mpv2;*.mp2v;*.rim;*.aif;*.aiff",
       K::Media},
      {"MPEG-Layer-3 ファイル", "*.mpa;*.mpg;*.mpe;*.mp3;*.mp2v;*.mpv2;*.mpeg;*.m1v", K::Media},
      {"WAV,MIDファイル", "*.wav;*.mid;*.midi;*.rim", K::Media},
      {"プログラム,ヘルプ(EXE,COM,SCR,HLP)", "*.exe;*.com;*.bat;*.hlp;*.scr", K::Program},
      {"すべてのファイル ", "*.*", K::AllFiles},
  }};
  return filters;
}

const BuiltInFilter* builtInFilter(int index) {
  // -1 and 15 both give nullptr; 14 is the last index that gets a row.
  if (index < 0 || index >= kBuiltInFilterCount) return nullptr;
  return &builtInFilters()[static_cast<size_t>(index)];
}

QString builtInCaption(int index) {
  const BuiltInFilter* f = builtInFilter(index);
  return f ? QString::fromUtf8(f->caption) : QString();
}

QString builtInPatterns(int index) {
  const BuiltInFilter* f = builtInFilter(index);
  return f ? QString::fromLatin1(f->patterns) : QString();
}

QString loaderPatterns() { return builtInPatterns(kAllPictures); }

QString allFilesCaption() { return builtInCaption(kAllFiles); }

}  // namespace quor
