/*
 * Turns the name of an RTF control word into the Keyword the reader acts on. lookupKeyword
 * searches two sorted tables: first the words with an action or a character of their own, then the
 * names of destinations to skip, which share one result. The order of both is checked at compile
 * time, so a misplaced word breaks the build and not the search.
 */
#include "platform/richtext/rtf_keywords.h"

#include <algorithm>
#include <array>

namespace richtext {

namespace {

// One word and what it yields; ch stays 0 unless the word stands for a character, as "tab" does.
struct Entry {
  std::string_view name;
  Keyword keyword;
};

// Destinations whose text is not part of the document.
constexpr std::string_view kSkipped[] = {
    "annotation",
    "atnauthor",
    "atnid",
    "author",
    "bkmkend",
    "bkmkstart",
    "buptim",
    "colorschememapping",
    "comment",
    "creatim",
    "datafield",
    "datastore",
    "doccomm",
    "docvar",
    "falt",
    "fchars",
    "filetbl",
    "fldinst",
    "footer",
    "footerf",
    "footerl",
    "footerr",
    "footnote",
    "generator",
    "header",
    "headerf",
    "headerl",
    "headerr",
    "info",
    "keywords",
    "latentstyles",
    "lchars",
    "listoverridetable",
    "listtable",
    "listtext",
    "nonesttables",
    "objdata",
    "operator",
    "panose",
    "pgdsctbl",
    "pn",
    "pntext",
    "pntxta",
    "pntxtb",
    "printim",
    "private",
    "revtbl",
    "revtim",
    "rsidtbl",
    "rxe",
    "stylesheet",
    "subject",
    "tc",
    "template",
    "themedata",
    "title",
    "txe",
    "userprops",
    "xe",
    "xmlnstbl",
};

// Words share an action where the reader makes no difference between them: "page", "sect" and
// "row" end a paragraph like "par", "highlight" acts as "cb", and "cell" becomes a tab. The order
// is by character code, with a prefix before the longer words: "ul", "uld", "uldash". A new word
// must go in at its place.
constexpr Entry kEntries[] = {
    {"ansi", {Kw::Ansi}},
    {"ansicpg", {Kw::AnsiCpg}},
    {"b", {Kw::B}},
    {"blue", {Kw::Blue}},
    {"bullet", {Kw::Char, u'\u2022'}},
    {"cb", {Kw::Cb}},
    {"cell", {Kw::Char, u'\t'}},
    {"cf", {Kw::Cf}},
    {"colortbl", {Kw::ColorTable}},
    {"cpg", {Kw::Cpg}},
    {"deff", {Kw::Deff}},
    {"dibitmap", {Kw::DiBitmap}},
    {"emdash", {Kw::Char, u'\u2014'}},
    {"emfblip", {Kw::EmfBlip}},
    {"emspace", {Kw::Char, u'\u2003'}},
    {"endash", {Kw::Char, u'\u2013'}},
    {"enspace", {Kw::Char, u'\u2002'}},
    {"f", {Kw::F}},
    {"fcharset", {Kw::FCharset}},
    {"fi", {Kw::Fi}},
    {"fonttbl", {Kw::FontTable}},
    {"fs", {Kw::Fs}},
    {"green", {Kw::Green}},
    {"highlight", {Kw::Cb}},
    {"i", {Kw::I}},
    {"jpegblip", {Kw::JpegBlip}},
    {"ldblquote", {Kw::Char, u'\u201C'}},
    {"li", {Kw::Li}},
    {"line", {Kw::Char, u'\u2028'}},
    {"lquote", {Kw::Char, u'\u2018'}},
    {"mac", {Kw::Mac}},
    {"macpict", {Kw::MacPict}},
    {"nonshppict", {Kw::NonShpPict}},
    {"nosupersub", {Kw::NoSuperSub}},
    {"object", {Kw::Object}},
    {"page", {Kw::Par}},
    {"par", {Kw::Par}},
    {"pard", {Kw::Pard}},
    {"pc", {Kw::Pc}},
    {"pca", {Kw::Pca}},
    {"pichgoal", {Kw::PicHGoal}},
    {"picscalex", {Kw::PicScaleX}},
    {"picscaley", {Kw::PicScaleY}},
    {"pict", {Kw::Pict}},
    {"picwgoal", {Kw::PicWGoal}},
    {"plain", {Kw::Plain}},
    {"pngblip", {Kw::PngBlip}},
    {"qc", {Kw::Qc}},
    {"qj", {Kw::Qj}},
    {"ql", {Kw::Ql}},
    {"qmspace", {Kw::Char, u'\u2005'}},
    {"qr", {Kw::Qr}},
    {"rdblquote", {Kw::Char, u'\u201D'}},
    {"red", {Kw::Red}},
    {"result", {Kw::Result}},
    {"ri", {Kw::Ri}},
    {"row", {Kw::Par}},
    {"rquote", {Kw::Char, u'\u2019'}},
    {"sect", {Kw::Par}},
    {"shppict", {Kw::ShpPict}},
    {"strike", {Kw::Strike}},
    {"striked", {Kw::Strike}},
    {"sub", {Kw::Sub}},
    {"super", {Kw::Super}},
    {"tab", {Kw::Char, u'\t'}},
    {"u", {Kw::U}},
    {"uc", {Kw::Uc}},
    {"ud", {Kw::Ud}},
    {"ul", {Kw::Ul}},
    {"uld", {Kw::Ul}},
    {"uldash", {Kw::Ul}},
    {"uldashd", {Kw::Ul}},
    {"uldashdd", {Kw::Ul}},
    {"uldb", {Kw::Ul}},
    {"ulhwave", {Kw::Ul}},
    {"ulldash", {Kw::Ul}},
    {"ulnone", {Kw::UlNone}},
    {"ulth", {Kw::Ul}},
    {"ulthd", {Kw::Ul}},
    {"ulthdash", {Kw::Ul}},
    {"ulthdashd", {Kw::Ul}},
    {"ulthdashdd", {Kw::Ul}},
    {"ulthldash", {Kw::Ul}},
    {"ululdbwave", {Kw::Ul}},
    {"ulw", {Kw::Ul}},
    {"ulwave", {Kw::Ul}},
    {"upr", {Kw::Upr}},
    {"v", {Kw::V}},
    {"wbitmap", {Kw::WBitmap}},
    {"wmetafile", {Kw::WMetafile}},
    {"zwj", {Kw::Char, u'\u200D'}},
    {"zwnj", {Kw::Char, u'\u200C'}},
};

// The order must be strictly ascending, so a duplicate within a table fails too. The tables are
// checked separately: a name in both would pass, and lookupKeyword would take the one from
// kEntries.
constexpr bool sortedByName() {
  for (size_t i = 1; i < std::size(kEntries); ++i)
    if (!(kEntries[i - 1].name < kEntries[i].name)) return false;
  for (size_t i = 1; i < std::size(kSkipped); ++i)
    if (!(kSkipped[i - 1] < kSkipped[i])) return false;
  return true;
}
static_assert(sortedByName(), "keyword tables must stay sorted for the binary search");

}  // namespace

// Names match exactly and with case: "Par" does not find "par".
Keyword lookupKeyword(std::string_view name) {
  const auto* entry =
      std::lower_bound(std::begin(kEntries), std::end(kEntries), name,
                       [](const Entry& e, std::string_view n) { return e.name < n; });
  // lower_bound gives the first entry not less than the name, which may be another word: "bold"
  // lands on "bullet". A name behind the last entry gives the end, which must be ruled out before
  // the entry is read.
  if (entry != std::end(kEntries) && entry->name == name) return entry->keyword;
  if (std::binary_search(std::begin(kSkipped), std::end(kSkipped), name)) return {Kw::SkipDest};
  // The defaults give Kw::Unknown; after "\*" the reader skips the group of such a word.
  return {};
}

}  // namespace richtext
