#pragma once
// Numbers and texts as the program's runtime converts them.
#include <QString>
#include <cstdint>

namespace lang {

// Numeric value of a text: blanks skipped, optional sign, digits, optional "." and fraction;
// reading stops at the first other character; 0 without digits.
double Val(const QString& text);

// Nearest whole number, an exact half to the even neighbour; beyond the 64-bit range it
// saturates.
int64_t roundHalfEven(double value);
// CInt: the nearest signed 16-bit whole number (halves to the even neighbour); error 6
// (overflow) outside -32768 to 32767, and for values that are no number.
int16_t CInt(double value);
// CInt without the error: values outside the 16-bit range become its nearest end.
int16_t clampedCInt(double value);

// The nearest whole number of the platform's int range (halves to the even neighbour); values
// beyond it become its nearest end.
int clampedInt(double value);

// Rounds to a number of decimals, halves to the even neighbour (the runtime's Round).
double roundHalfEven(double value, int decimals);

// Str: decimal text with a leading blank for non-negative numbers, "-" otherwise;
// no zero before the point ("0.5" is " .5"), no trailing zeros.
QString Str(double value);
// CStr: no leading blank, and a zero before the point ("0.5").
QString CStr(double value);
// CStr of a single-precision value: at most 7 significant digits, as the runtime prints it.
QString CStrSingle(float value);

// A number text of the forms above with its exponent written out in digits ("1E+16" is
// "10000000000000000", " 1.5E-20" " 0.000000000000000000015", a zero before the point): the form
// Val reads back as the same value, since Val takes no exponent. Other texts are returned as they
// are.
QString withoutExponent(const QString& numberText);
// The digits of a whole number, also beyond the 64-bit range (as many as the double holds),
// so that Val reads back the same value.
QString wholeNumberText(double value);

// Format(value, "0.00")-like: fixed decimals with a leading zero.
QString formatFixed(double value, int decimals);

// Proper case: the first letter of every word upper case, the rest lower case.
QString StrConvProper(const QString& text);

}  // namespace lang
