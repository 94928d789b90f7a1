#pragma once
// Size texts of the main window: FSize (bytes), FSize2 (kilobytes) and the size label's rule.
// Counts beyond 32 bits are taken whole, so files over 2 GB get a correct text.
#include <QString>
#include <cstdint>

namespace quor {

// " 1.5KB", " .97KB", " 500byte", "-5byte": cut toward zero to two decimals, sign position.
QString FSize(int64_t bytes);
// The same one unit higher for a kilobyte count: " 1.5MB", " 500KB".
QString FSize2(int64_t kilobytes);
// The size label: "1023ﾊﾞｲﾄ", "1.5KB", "1000KB", "1MB" (halves up, no leading blank).
QString SizeText(int64_t bytes);
// The size label without a file.
QString noFileSizeText();

}  // namespace quor
