#pragma once
// Viv011.vaf, the user filter file: the 3000 cells of the filter table in row order, each
// followed by ",", all on one line; a text in double quotes, a number bare, no value as
// nothing. Code page 932, or UTF-8 with a byte-order mark when a text needs it.
#include <QByteArray>
#include <QString>

#include "core/userfilter.h"

namespace quor {

// "<program folder>\Viv011.vaf".
QString filterFilePath(const QString& programFolder);

// All 3000 cells. A double quote inside a text is doubled, so the text reads back whole;
// files without one are the plain format.
QByteArray writeFilterFile(const FilterTable& table);

// Reads the cells in file order into the table, with the runtime's rules for reading
// comma-separated fields: blanks before a field skipped; a field opening with a double quote
// is the text up to the closing quote, the rest up to the next comma skipped; any other
// field runs to the next comma or line end and is no value when empty, a number when it is
// one, else its text. The reading stops at the end of the bytes; the cells not reached keep
// what they hold. Returns the number of cells read.
int readFilterCells(const QByteArray& bytes, FilterTable& table);

// The same from a file; a missing file reads nothing. A file that exists but cannot be read
// throws its lang::Error, so the caller can keep it from being written over.
int readFilterFile(const QString& drivePath, FilterTable& table);

}  // namespace quor
