/*
 * Checks value conversion with tables of input, target type and expected result. The first test
 * demands success, an equal value and a matching type tag for its rows; the second demands an
 * error and an output left as it was. The third reads one value into plain C++ variables, where
 * the variable's own type picks the conversion instead of a tag. Failure messages are built by
 * describe(), which itself goes through the reading function under test.
 */
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <gtest/gtest.h>
#include "kelData/TableValue.h"

namespace {

using kelData::TableStatus;
using kelData::TableValue;
using kelData::VariableType;

/// Prints a value with its type, for failure messages.
std::string describe(const TableValue& value)
{
  // The status is dropped on purpose of display only: if the read fails, text is still empty and
  // the message shows just the type.
  std::string text;
  kelData::readTableValue(value, text);
  // The index tells apart values that print alike, such as uint8_t 255 and int32_t 255.
  return "type " + std::to_string(value.index()) + " '" + text + "'";
}

// One table row. The explicit type in each initializer, as in uint8_t{200}, decides which type the
// value holds, so a bare 200 would test a different conversion.
struct ConversionCase
{
  TableValue in;
  VariableType type;
  // Left as {} in the refusal table, where it is not read.
  TableValue expected;
};

// Exactly representable as a double, unlike INT64_MAX, which would round up to it. It is therefore
// the smallest double too large for int64_t.
constexpr double TWO_TO_63 = 9223372036854775808.0;
// Likewise the smallest double too large for uint64_t.
constexpr double TWO_TO_64 = 18446744073709551616.0;
constexpr double INF = std::numeric_limits<double>::infinity();

// Out-of-range input counts as success here: the result is the nearest limit, not an error.
TEST(TableValueTest, ConvertsEveryTypeWithSaturation)
{
  // Some rows sit on both sides of an edge: 255.9f loses its fraction and fits as 255, while 256.0
  // is too large and is clamped to 255. A finite 1e300 becomes FLT_MAX as a float, yet infinity
  // stays infinite. The sign of -0.0 is checked through text because -0.0 and 0.0 compare equal.
  // NaN appears only as a source for text, since a NaN result would never equal its expected
  // value.
  const ConversionCase cases[] = {
    // integers into narrower or other-signed integers saturate
    {uint8_t{200}, kelData::VT_INT8, int8_t{127}},
    {int8_t{-5}, kelData::VT_UINT8, uint8_t{0}},
    {uint16_t{65535}, kelData::VT_INT16, int16_t{32767}},
    {int16_t{-300}, kelData::VT_INT8, int8_t{-128}},
    {int16_t{-300}, kelData::VT_UINT8, uint8_t{0}},
    {uint32_t{300}, kelData::VT_UINT8, uint8_t{255}},
    {uint32_t{200}, kelData::VT_UINT8, uint8_t{200}},
    {int32_t{-1}, kelData::VT_UINT32, uint32_t{0}},
    {int32_t{70000}, kelData::VT_UINT16, uint16_t{65535}},
    {uint64_t{UINT64_MAX}, kelData::VT_INT64, int64_t{INT64_MAX}},
    {uint64_t{UINT64_MAX}, kelData::VT_UINT32, uint32_t{UINT32_MAX}},
    {int64_t{INT64_MIN}, kelData::VT_INT32, int32_t{INT32_MIN}},
    {int64_t{-1}, kelData::VT_UINT64, uint64_t{0}},
    {int64_t{INT64_MAX}, kelData::VT_UINT64, uint64_t{INT64_MAX}},
    // reals into integers drop the fraction towards zero, then saturate
    {3.99, kelData::VT_INT32, int32_t{3}},
    {-2.7, kelData::VT_INT16, int16_t{-2}},
    {-0.5, kelData::VT_UINT8, uint8_t{0}},
    {255.9f, kelData::VT_UINT8, uint8_t{255}},
    {256.0, kelData::VT_UINT8, uint8_t{255}},
    {-128.9, kelData::VT_INT8, int8_t{-128}},
    {1e300, kelData::VT_UINT64, uint64_t{UINT64_MAX}},
    {TWO_TO_64, kelData::VT_UINT64, uint64_t{UINT64_MAX}},
    {TWO_TO_63, kelData::VT_INT64, int64_t{INT64_MAX}},
    {-TWO_TO_63, kelData::VT_INT64, int64_t{INT64_MIN}},
    {-1e300, kelData::VT_INT64, int64_t{INT64_MIN}},
    {INF, kelData::VT_INT8, int8_t{127}},
    {-INF, kelData::VT_UINT16, uint16_t{0}},
    // into floating point
    {uint64_t{UINT64_MAX}, kelData::VT_FLOAT, static_cast<float>(TWO_TO_64)},
    {int32_t{7}, kelData::VT_DOUBLE, 7.0},
    {0.1f, kelData::VT_DOUBLE, static_cast<double>(0.1f)},
    {0.1, kelData::VT_FLOAT, 0.1f},
    {1e300, kelData::VT_FLOAT, FLT_MAX},
    {-1e300, kelData::VT_FLOAT, -FLT_MAX},
    {INF, kelData::VT_FLOAT, std::numeric_limits<float>::infinity()},
    // into text
    {uint8_t{255}, kelData::VT_STRING, std::string("255")},
    {int8_t{-128}, kelData::VT_STRING, std::string("-128")},
    {uint64_t{UINT64_MAX}, kelData::VT_STRING, std::string("18446744073709551615")},
    {int64_t{INT64_MIN}, kelData::VT_STRING, std::string("-9223372036854775808")},
    {0.1, kelData::VT_STRING, std::string("0.1")},
    {0.1f, kelData::VT_STRING, std::string("0.1")},
    {1e20, kelData::VT_STRING, std::string("1e+20")},
    {-0.0, kelData::VT_STRING, std::string("-0")},
    {-INF, kelData::VT_STRING, std::string("-inf")},
    {std::numeric_limits<double>::quiet_NaN(), kelData::VT_STRING, std::string("nan")},
    // from text
    {std::string("255"), kelData::VT_UINT8, uint8_t{255}},
    {std::string("300"), kelData::VT_UINT8, uint8_t{255}},
    {std::string("-1"), kelData::VT_UINT8, uint8_t{0}},
    {std::string("+12"), kelData::VT_INT32, int32_t{12}},
    {std::string("-3.5"), kelData::VT_INT16, int16_t{-3}},
    {std::string("2e3"), kelData::VT_UINT16, uint16_t{2000}},
    {std::string("18446744073709551615"), kelData::VT_UINT64, uint64_t{UINT64_MAX}},
    {std::string("-9223372036854775808"), kelData::VT_INT64, int64_t{INT64_MIN}},
    {std::string("99999999999999999999"), kelData::VT_UINT64, uint64_t{UINT64_MAX}},
    {std::string("0.1"), kelData::VT_FLOAT, 0.1f},
    {std::string("1e39"), kelData::VT_FLOAT, FLT_MAX},
    {std::string("-2.5e-3"), kelData::VT_DOUBLE, -2.5e-3},
    {std::string(" text "), kelData::VT_STRING, std::string(" text ")},
  };
  for (const ConversionCase& c : cases)
  {
    // A fresh output for each row, so that no earlier result can pass for this one.
    TableValue out;
    const TableStatus status = kelData::convertTableValue(c.in, c.type, out);
    // EXPECT rather than ASSERT lets the remaining rows run, so one failure does not hide others.
    EXPECT_TRUE(status.isSuccess()) << describe(c.in) << " to " << c.type << ": " << status.what();
    EXPECT_EQ(c.expected, out) << describe(c.in) << " to " << c.type << " gave " << describe(out);
    // Also catches a row whose expected value was written with another type than its target.
    EXPECT_EQ(c.type, kelData::variableTypeOf(out));
  }
}

TEST(TableValueTest, RefusesNaNIntoIntegersAndTextThatIsNoNumber)
{
  // Text must be a number from first to last character: blanks on either side, a decimal comma and
  // a hexadecimal prefix are all refused. The text "inf" is refused too, although a real infinity
  // saturates in the test above.
  const ConversionCase cases[] = {
    {std::numeric_limits<double>::quiet_NaN(), kelData::VT_INT32, {}},
    {std::numeric_limits<float>::quiet_NaN(), kelData::VT_UINT8, {}},
    {std::string("abc"), kelData::VT_DOUBLE, {}},
    {std::string(""), kelData::VT_INT32, {}},
    {std::string(" 5"), kelData::VT_INT32, {}},
    {std::string("5 "), kelData::VT_UINT64, {}},
    {std::string("1,5"), kelData::VT_DOUBLE, {}},
    {std::string("0x10"), kelData::VT_UINT32, {}},
    {std::string("inf"), kelData::VT_DOUBLE, {}},
    {std::string("nan"), kelData::VT_FLOAT, {}},
    {int32_t{1}, static_cast<VariableType>(11), {}},
  };
  for (const ConversionCase& c : cases)
  {
    // No row asks for text, so even a default value written before the failure would differ from
    // this marker.
    TableValue out = std::string("untouched");
    EXPECT_TRUE(kelData::convertTableValue(c.in, c.type, out).isError()) << describe(c.in) << " to " << c.type;
    EXPECT_EQ(TableValue(std::string("untouched")), out);
  }
  TableValue out;
  // The wording of both messages is fixed here, so changing either text in the library means
  // changing it here too.
  EXPECT_EQ("NaN has no integer value",
    kelData::convertTableValue(std::numeric_limits<double>::quiet_NaN(), kelData::VT_INT8, out).what());
  EXPECT_EQ("Text is not a number", kelData::convertTableValue(std::string("x"), kelData::VT_INT8, out).what());
}

TEST(TableValueTest, ReadsIntoEveryTypeAndLeavesOutputOnError)
{
  // The top bit is set, so a detour through a signed 32-bit integer would come out negative in the
  // wider reads below.
  const TableValue value = uint32_t{0xFF0000FFu};
  uint8_t u8 = 0;
  uint64_t u64 = 0;
  double d = 0.0;
  std::string text;
  EXPECT_TRUE(kelData::readTableValue(value, u8).isSuccess());
  EXPECT_EQ(255, u8);
  EXPECT_TRUE(kelData::readTableValue(value, u64).isSuccess());
  EXPECT_EQ(0xFF0000FFu, u64);
  EXPECT_TRUE(kelData::readTableValue(value, d).isSuccess());
  // Exact comparison is fine because a double holds every 32-bit integer without rounding.
  EXPECT_EQ(4278190335.0, d);
  EXPECT_TRUE(kelData::readTableValue(value, text).isSuccess());
  EXPECT_EQ("4278190335", text);

  // Differs from zero, so that a failed read which resets its output is noticed.
  int16_t kept = 42;
  EXPECT_TRUE(kelData::readTableValue(TableValue(std::string("many")), kept).isError());
  EXPECT_EQ(42, kept);
}

}
