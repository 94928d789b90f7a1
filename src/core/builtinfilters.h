#pragma once
// The 15 built-in filters of the filter box, index for index: caption, pattern list and how
// their files are shown. The filter box, the file list's patterns, the preview panes and the
// preview all read them here.
#include <QString>
#include <array>

namespace quor {

enum class PreviewKind {
  AllPictures,  // the platform loader, or the plug-ins for the types it does not read
  Picture,      // the platform loader
  Text,
  Browser,
  Media,
  Program,   // started after a question; no pane of its own
  AllFiles,  // any file as text, after a question for large ones
};

struct BuiltInFilter {
  const char* caption;   // UTF-8
  const char* patterns;  // ";"-separated
  PreviewKind kind;
};

inline constexpr int kBuiltInFilterCount = 15;
const std::array<BuiltInFilter, kBuiltInFilterCount>& builtInFilters();
// The filter of a filter box index, nullptr for no selection and for the user filters.
const BuiltInFilter* builtInFilter(int index);

QString builtInCaption(int index);
QString builtInPatterns(int index);

// The built-in picture types the platform loader reads, as the all-pictures filter lists them.
QString loaderPatterns();
// The all-files filter's caption, trailing blank included.
QString allFilesCaption();

}  // namespace quor
