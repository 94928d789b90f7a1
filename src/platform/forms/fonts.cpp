/*
 * Makes the design font names usable through Qt's substitution table, sets the application font by
 * one of those names, and loads the faces early by measuring a sample on a helper thread.
 */
#include "platform/forms/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace forms {

void installFontSubstitutes() {
  // The order in each list is the order of preference: Qt takes a later family when the earlier
  // ones are not installed.
  const QStringList proportional = {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                    QStringLiteral("Noto Sans CJK JP"),
                                    QStringLiteral("VL PGothic")};
  const QStringList fixed = {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                             QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic")};
  const QStringList serif = {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho"),
                             QStringLiteral("Noto Serif CJK JP")};
  // The full-width and the ASCII spelling are different names to Qt, so each gets its own entry.
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), proportional);
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), proportional);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), fixed);
  QFont::insertSubstitutions(QStringLiteral("MS Gothic"), fixed);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"), serif);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), serif);
  QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"), proportional);
}

void installDesignFont() {
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setPointSizeF(9);
  QApplication::setFont(font);
}

std::thread warmFonts() {
  // Faces are shared between threads; the font list is one for the process.
  const QList<QFont> fonts = {QApplication::font(), QFont(QStringLiteral("MS UI Gothic"), 9),
                              QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9)};
  return std::thread([fonts] {
    QFontDatabase::families();
    // The sample mixes a Latin letter and a kana so that both scripts are looked up; the width
    // itself is not used.
    for (const QFont& font : fonts) QFontMetrics(font).horizontalAdvance(QStringLiteral("Aあ"));
  });
}

}  // namespace forms
