/*
 * Checks number reading, number writing, rounding and 16-bit narrowing against tables of inputs
 * and exact results. The writing and reading tests meet in the round trip: text from CStr,
 * CStrSingle or Str goes through withoutExponent and then Val, which must return the number it
 * started from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/lang/error.h"
#include "platform/lang/numeric.h"

using namespace lang;

// Spaces are skipped even between digits, so "1 2" is 12 and " - 4" is -4. Reading stops at the
// first character that cannot continue the number: "1.2.3" gives 1.2 and "0x1F" gives 0.
TEST(Val, ReadsTheNumberAtTheStart) {
  struct Row {
    const char* text;
    double value;
  } rows[] = {
      {"", 0},      {"abc", 0},  {"  12", 12},   {"1 2", 12},  {"-3.5x", -3.5},
      {"+7", 7},    {".5", 0.5}, {"10.5", 10.5}, {"12=3", 12}, {"1.2.3", 1.2},
      {" - 4", -4}, {"0x1F", 0}, {"9999", 9999},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(r.text)), r.value) << r.text;
  // The nearest double of the decimal text, not a sum of digit steps.
  EXPECT_EQ(Val("0.3125") * 1000, 312.5);
  // Four hundred nines exceed the double range, about 1.8e308, so the result is negative infinity
  // and not an error.
  EXPECT_EQ(Val("-" + QString(400, u'9')), -HUGE_VAL);
  EXPECT_EQ(Val("0." + QString(400, u'0') + "1"), 0.0);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Row {
    double in;
    int64_t out;
  } rows[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},  {-0.5, 0},
              {-1.5, -2}, {2.4999, 2}, {2.51, 3}, {-2.6, -3}};
  for (const Row& r : rows) EXPECT_EQ(roundHalfEven(r.in), r.out) << r.in;
  // In doubles 2.675 * 100 is exactly 267.5, a half that goes to the even 268, while 1.005 * 100
  // falls just below 100.5 and goes to 100.
  EXPECT_DOUBLE_EQ(roundHalfEven(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(roundHalfEven(1.005, 2), 1.0);
  // Values beyond 64 bits stop at the nearer limit; -2^63 itself is in range and must come back
  // unchanged.
  EXPECT_EQ(roundHalfEven(4e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(roundHalfEven(-4e30), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(roundHalfEven(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
}

TEST(NumberText, StrAndCStrForms) {
  EXPECT_EQ(Str(12), " 12");
  EXPECT_EQ(Str(-12), "-12");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(-0.25), "-.25");
  EXPECT_EQ(Str(1.5), " 1.5");
  EXPECT_EQ(CStr(10.5), "10.5");
  EXPECT_EQ(CStr(0), "0");
  EXPECT_EQ(CStr(0.75), "0.75");
  EXPECT_EQ(CStrSingle(3200.0f), "3200");
  // Widened to double, 0.1f is about 0.1000000015, so the text must be made from the digits a
  // float needs.
  EXPECT_EQ(CStrSingle(0.1f), "0.1");
  EXPECT_EQ(CStrSingle(1234.567f), "1234.567");
  EXPECT_EQ(StrConvProper("hello WORLD.jpg"), "Hello World.jpg");
  EXPECT_EQ(StrConvProper("*.MY DOC"), "*.my Doc");
  EXPECT_EQ(StrConvProper(QString::fromUtf8("a\tb\vc\u3000d\u00a0e")),
            QString::fromUtf8("A\tB\vC\u3000D\u00a0e"));  // no break space joins
}

// Val takes no exponent: the runtime's texts of very large or very small numbers are written
// out in digits, which Val reads back as the same number.
TEST(NumberText, WithoutExponentReadsBackAsTheSameNumber) {
  const struct {
    QString text, expected;
  } rows[] = {
      {CStr(1e16), "10000000000000000"},
      {Str(1e16), " 10000000000000000"},
      {CStr(-1.25e17), "-125000000000000000"},
      {Str(1.5e-20), " 0.000000000000000000015"},
      {CStr(-1.5e-20), "-0.000000000000000000015"},
      {CStrSingle(1e9f), "1000000000"},
      {CStr(12.5), "12.5"},
      {Str(-0.25), "-.25"},
  };
  for (const auto& r : rows) EXPECT_EQ(withoutExponent(r.text), r.expected) << r.text.toStdString();
  for (const double v : {1e16, -1.25e17, 1.5e-20, 2.5e300, 9.99e-16, 123456789012345e10}) {
    EXPECT_EQ(Val(withoutExponent(CStr(v))), v) << v;
    EXPECT_EQ(Val(withoutExponent(Str(v))), v) << v;
  }
  EXPECT_EQ(Val(withoutExponent(CStrSingle(1e9f))), 1e9);
  EXPECT_EQ(wholeNumberText(-120), "-120");
  EXPECT_EQ(wholeNumberText(2.5), "2");
  // Both values lie outside int64_t, so a text made by way of a clamped 64-bit integer would fail
  // here.
  for (const double v : {9999999989918099999.0, -4e30}) EXPECT_EQ(Val(wholeNumberText(v)), v) << v;
}

// The range applies to the rounded value: -32768.5 goes to the even -32768 and fits, while
// -32768.6 becomes -32769 and overflows.
TEST(CInt, SixteenBitsWithOverflowAndItsClamp) {
  struct Row {
    double in;
    int out;
  } rows[] = {{0.5, 0},         {1.5, 2},         {-2.5, -2},        {32767, 32767},
              {32767.4, 32767}, {-32768, -32768}, {-32768.5, -32768}};
  for (const Row& r : rows) EXPECT_EQ(CInt(r.in), r.out) << r.in;
  // 32767.5 rounds to 32768, which does not fit; a screen of 2,560 pixels is 38,400 twips.
  for (double bad : {32767.5, 38400.0, -32768.6, 1e300, std::nan("")}) {
    try {
      CInt(bad);
      ADD_FAILURE() << bad;
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), errOverflow) << bad;
    }
  }
  EXPECT_EQ(clampedCInt(38400), 32767);
  EXPECT_EQ(clampedCInt(-1e9), -32768);
  EXPECT_EQ(clampedCInt(std::nan("")), 0);
  EXPECT_EQ(clampedCInt(1.5), 2);
}
