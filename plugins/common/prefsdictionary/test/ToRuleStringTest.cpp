// The rule-string converters: which texts each accepts, the values they give
// and the texts they write back. The C library's own readers give the
// independent answers for the number forms.

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "plugins/common/prefsdictionary/EnumDictionary.h"
#include "plugins/common/prefsdictionary/ToRuleString.h"
#include "kelData/kelData.pb.h"

namespace
{

namespace D = Orvane::Dictionary;
using Converter = D::FieldDictionary::RuleStringConverter;

// For converters that look at neither a message nor a field; it is passed along with a null
// message.
const std::deque<int> NO_STACK;

/// The texts every number converter is tried on, boundaries first.
const char* const NUMBER_TEXTS[] = {"0", "+7", "-1", "-0", " 7", "7 ", "\t7", "", "+", "-", "+-1", "++1", "0x10",
  "1e3", "4294967295", "4294967296", "18446744073709551615", "18446744073709551616", "2147483647", "2147483648",
  "-2147483648", "-2147483649", "007", "1.5", "+2", "-3e2", ".5", "5.", "0x1p3", "1.5x", "inf", "-inf", "nan",
  "INFINITY", "1e308", "1e309", "-1e309", "1e-320", " 1", "1X", "12abc", "1,5", "\xff", "1e", "e5", "+.5e-3", "16",
  "17", "99999999999999999999"};

/// Whether the C library reads the whole text as an unsigned 32-bit number the way a rule accepts it.
bool strtoulAccepts(const std::string& text)
{
  // strtoul skips leading white space and takes a minus sign, turning "-1" into its largest value,
  // so both are refused first. Empty text would leave end on the closing NUL and look fully read.
  // The cast is needed because isspace is undefined for negative characters such as "\xff".
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '-')
    return false;
  // strtoul sets errno on overflow but does not clear it on success, so an old error would
  // otherwise be taken for a new one.
  errno = 0;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 10);
  // The end check refuses "12abc" and "7 ". The limit matters where unsigned long has 64 bits,
  // since 4294967296 is then read without an error; where it has 32, errno reports it.
  return errno == 0 && *end == '\0' && value <= 4294967295ul;
}

/// Whether the C library reads the whole text as a signed 32-bit number, and then the value.
bool strtolAccepts(const std::string& text, long& value)
{
  // A minus sign is allowed here, so "-0" passes as 0 although the unsigned reader refuses it.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
    return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  // Both limits are included: -2147483648 passes and 2147483648 does not, whatever the width of
  // long.
  return errno == 0 && *end == '\0' && value >= INT_MIN && value <= INT_MAX;
}

/// Whether the C library reads the whole text as a finite decimal double, and then the value.
bool strtodAccepts(const std::string& text, double& value)
{
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
    return false;
  // strtod also reads hexadecimal, so "0x1p3" would pass as 8.
  if (text.find_first_of("xX") != std::string::npos)
    return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // isfinite refuses "inf" and "nan" as well as "1e309", which overflows to infinity. errno is
  // left out on purpose of the result: strtod may set it for the tiny but usable 1e-320, which is
  // accepted.
  return *end == '\0' && std::isfinite(value);
}

TEST(ToRuleStringTest, NumberConvertersAcceptWhatTheCLibraryReadsWhole)
{
  D::UintToRuleString uintRule;
  D::IntToRuleString intRule;
  // Both bounds are included, so "16" is accepted and "17" refused.
  D::LimitedIntToRuleString precision(0, 16);
  D::DoubleToRuleString doubleRule;
  for (const char* text : NUMBER_TEXTS)
  {
    EXPECT_EQ(strtoulAccepts(text), uintRule.isValidValueString(text)) << '"' << text << '"';
    // The reader returns before it sets the value when the text is empty or starts with white
    // space, so the number needs a value of its own here.
    long integer = 0;
    const bool isInt = strtolAccepts(text, integer);
    EXPECT_EQ(isInt, intRule.isValidValueString(text)) << '"' << text << '"';
    EXPECT_EQ(isInt && integer >= 0 && integer <= 16, precision.isValidValueString(text)) << '"' << text << '"';
    double real = 0;
    EXPECT_EQ(strtodAccepts(text, real), doubleRule.isValidValueString(text)) << '"' << text << '"';
  }
}

TEST(ToRuleStringTest, NumberConvertersPassTextThroughBothWays)
{
  D::UintToRuleString uintRule;
  D::DoubleToRuleString doubleRule;
  // The value stays text and is not turned into a number, so the plus sign survives, and "-3e2" is
  // not rewritten as -300.
  const QVariant value = uintRule.fromString("+7", nullptr, NO_STACK);
  EXPECT_EQ(QVariant::String, value.type());
  EXPECT_EQ("+7", value.toString().toStdString());
  EXPECT_EQ("-3e2", doubleRule.toString(QVariant(QString("-3e2")), nullptr, NO_STACK));
  // A value that is not text is written in its usual text form.
  EXPECT_EQ("12", doubleRule.toString(QVariant(12), nullptr, NO_STACK));
}

TEST(ToRuleStringTest, PlainAndStringConvertersDifferOnlyOnTheEmptyText)
{
  Converter plain;
  D::StringToRuleString string;
  EXPECT_FALSE(plain.isValidValueString(""));
  EXPECT_TRUE(string.isValidValueString(""));
  // A single space counts as a value: the text is not trimmed before the check.
  EXPECT_TRUE(plain.isValidValueString(" "));
  EXPECT_EQ("true", plain.toString(QVariant(true), nullptr, NO_STACK));
  EXPECT_EQ("caf\xc3\xa9", plain.toString(plain.fromString("caf\xc3\xa9", nullptr, NO_STACK), nullptr, NO_STACK));
  // The plain converter reads up to a NUL; the string converter keeps the whole text.
  const std::string withNul("a\0b", 3);
  // The length is given because a string built from the literal alone would stop at the first NUL
  // and be empty.
  EXPECT_FALSE(plain.isValidValueString(std::string("\0b", 2))) << "no value before the NUL";
  EXPECT_TRUE(plain.isValidValueString(withNul));
  EXPECT_EQ(1, plain.fromString(withNul, nullptr, NO_STACK).toString().size());
  EXPECT_EQ(3, string.fromString(withNul, nullptr, NO_STACK).toString().size());
}

TEST(ToRuleStringTest, EmptyConverterAcceptsAnythingAndCarriesNothing)
{
  D::EmptyToRuleString empty;
  for (const char* text : {"", "x", " "})
  {
    EXPECT_TRUE(empty.isValidValueString(text));
    // The value is an invalid QVariant, which differs from empty text: no value is carried at all.
    EXPECT_FALSE(empty.fromString(text, nullptr, NO_STACK).isValid());
  }
  // One space is written whatever the value is; the 42 is ignored.
  EXPECT_EQ(" ", empty.toString(QVariant(42), nullptr, NO_STACK));
}

TEST(ToRuleStringTest, BoolAndLobClampConvertersReadTheirTwoWords)
{
  struct Row
  {
    const char* text;
    bool boolValid;
    // Refused text converts to false, just as "no" does, so fromString alone cannot tell the two
    // apart and isValidValueString has to be asked.
    bool boolValue;
    bool clampValid;
    // The text is matched as a word and not read as a number, so "01" is refused although it
    // equals 1.
    bool clampValue;
  };
  const Row table[] = {{"yes", true, true, false, false}, {"YES", true, true, false, false},
    {"Yes", true, true, false, false}, {"no", true, false, false, false}, {"NO", true, false, false, false},
    {"true", false, false, false, false}, {"1", false, false, true, true}, {"0", false, false, true, false},
    {" yes", false, false, false, false}, {"", false, false, false, false}, {"01", false, false, false, false}};
  D::BoolToRuleString boolRule;
  D::LobClampToRuleString clampRule;
  for (const Row& row : table)
  {
    EXPECT_EQ(row.boolValid, boolRule.isValidValueString(row.text)) << row.text;
    EXPECT_EQ(QVariant(row.boolValue), boolRule.fromString(row.text, nullptr, NO_STACK)) << row.text;
    EXPECT_EQ(row.clampValid, clampRule.isValidValueString(row.text)) << row.text;
    EXPECT_EQ(QVariant(row.clampValue), clampRule.fromString(row.text, nullptr, NO_STACK)) << row.text;
  }
  EXPECT_EQ("yes", boolRule.toString(QVariant(true), nullptr, NO_STACK));
  // The value is converted to a bool first, so the integer 0 is written as "no".
  EXPECT_EQ("no", boolRule.toString(QVariant(0), nullptr, NO_STACK));
  EXPECT_EQ("1", clampRule.toString(QVariant(true), nullptr, NO_STACK));
  EXPECT_EQ("0", clampRule.toString(QVariant(false), nullptr, NO_STACK));
}

TEST(ToRuleStringTest, HexConverterKeepsToItsBoundsAndPadsItsDigits)
{
  struct Row
  {
    const char* text;
    bool valid;
    // A refused text gives a signed 0 and a parsed "0" an unsigned one. QVariant's == treats them
    // as equal, which is why the loop compares the types too.
    QVariant value;
  };
  const Row table[] = {{"ff", true, QVariant(255u)}, {"0xFF", true, QVariant(255u)}, {"0Xff", true, QVariant(255u)},
    {"ffff", true, QVariant(65535u)}, {"0", true, QVariant(0u)}, {"10000", false, QVariant(0)},
    {"-1", false, QVariant(0)}, {"+1", false, QVariant(0)}, {" 1", false, QVariant(0)}, {"", false, QVariant(0)},
    {"0x", false, QVariant(0)}, {"g", false, QVariant(0)}, {"100000000", false, QVariant(0)}};
  // Takes the lowest and highest value and then the number of digits to write. "ffff" is 65535 and
  // passes, while "10000" is 65536, one too many. With four digits, 255 is written as 0x00ff.
  D::HexToRuleString hex(0, 65535, 4);
  for (const Row& row : table)
  {
    EXPECT_EQ(row.valid, hex.isValidValueString(row.text)) << row.text;
    const QVariant value = hex.fromString(row.text, nullptr, NO_STACK);
    EXPECT_EQ(row.value, value) << row.text;
    EXPECT_EQ(row.value.type(), value.type()) << row.text;
  }
  EXPECT_EQ("0x00ff", hex.toString(QVariant(255u), nullptr, NO_STACK));
  EXPECT_EQ("0x1234", hex.toString(QVariant(4660), nullptr, NO_STACK));
  EXPECT_EQ("0x0000", hex.toString(QVariant(0), nullptr, NO_STACK));
  // The bounds are decimal here but the texts are hexadecimal: "f" is 15, "10" is 16, "20" is 32
  // and "21" is 33, so both ends are included.
  D::HexToRuleString narrow(16, 32, 2);
  EXPECT_FALSE(narrow.isValidValueString("f"));
  EXPECT_TRUE(narrow.isValidValueString("10"));
  EXPECT_TRUE(narrow.isValidValueString("20"));
  EXPECT_FALSE(narrow.isValidValueString("21"));
}

TEST(ToRuleStringTest, DegreesConverterWritesDegreesOfRadians)
{
  D::DegreesToRuleString degrees;
  // The range runs from -360 to 360 with both ends included.
  for (const char* text : {"360", "-360", "0", "+45", "1e2"})
    EXPECT_TRUE(degrees.isValidValueString(text)) << text;
  for (const char* text : {"360.0001", "-360.5", "", "inf", "0x10", " 5", "abc"})
    EXPECT_FALSE(degrees.isValidValueString(text)) << text;
  EXPECT_EQ(3.141592653589793, degrees.fromString("180", nullptr, NO_STACK).toDouble());
  EXPECT_EQ(QVariant::Double, degrees.fromString("180", nullptr, NO_STACK).type());
  // The conversion does not apply the range: 720 is not a valid value, yet fromString still gives
  // its radians. The tolerance allows for rounding in the last digits.
  EXPECT_NEAR(720 * kelCore::DEG2RAD, degrees.fromString("720", nullptr, NO_STACK).toDouble(), 1e-12);
  // Text that is no number gives 0.0, the same result as "0".
  EXPECT_EQ(0.0, degrees.fromString("abc", nullptr, NO_STACK).toDouble());
  EXPECT_EQ("180", degrees.toString(QVariant(3.141592653589793), nullptr, NO_STACK));
  EXPECT_EQ("45", degrees.toString(QVariant(0.7853981633974483), nullptr, NO_STACK));
  // Six significant digits are written, so 57.29577951 becomes 57.2958. Reading that text back
  // gives a value close to 1.0 but not equal to it.
  EXPECT_EQ("57.2958", degrees.toString(QVariant(1.0), nullptr, NO_STACK));
  EXPECT_EQ("28.6479", degrees.toString(QVariant(0.5), nullptr, NO_STACK));
  EXPECT_EQ("1e+10", degrees.toString(QVariant(1e10 * kelCore::DEG2RAD), nullptr, NO_STACK));
}

TEST(ToRuleStringTest, ColorConverterWritesTheBytesReversed)
{
  D::ColorToRuleString color;
  // The four bytes 11 22 33 44 are written as 44 33 22 11, with eight digits each time, zeros
  // included.
  EXPECT_EQ("0x44332211", color.toString(QVariant(0x11223344u), nullptr, NO_STACK));
  EXPECT_EQ("0xff0080ff", color.toString(QVariant(0xff8000ffu), nullptr, NO_STACK));
  EXPECT_EQ("0x00000000", color.toString(QVariant(0u), nullptr, NO_STACK));
  EXPECT_EQ(QVariant(0x11223344u), color.fromString("0x44332211", nullptr, NO_STACK));
  EXPECT_EQ(QVariant(0x11223344u), color.fromString("44332211", nullptr, NO_STACK));
  // Short text is filled with zeros on the left before the reversal: 0x1 is 00 00 00 01, which
  // becomes 01 00 00 00.
  EXPECT_EQ(QVariant(0x01000000u), color.fromString("0x1", nullptr, NO_STACK));
  // Unreadable text gives 0, the value that "0" gives too.
  EXPECT_EQ(QVariant(0u), color.fromString("zz", nullptr, NO_STACK));
  // Reversing twice restores the order, so each value must come back. 1 and 0x80000000 have a
  // single bit at either end, where a lost byte or a signed step would show.
  for (unsigned int value : {0u, 1u, 0xffffffffu, 0x80000000u, 0x12345678u})
    EXPECT_EQ(QVariant(value), color.fromString(color.toString(QVariant(value), nullptr, NO_STACK), nullptr, NO_STACK));
  for (const char* text : {"0", "ffffffff", "0xFFFFFFFF"})
    EXPECT_TRUE(color.isValidValueString(text)) << text;
  for (const char* text : {"", "100000000", "-1", "+1", " 1", "0x", "red"})
    EXPECT_FALSE(color.isValidValueString(text)) << text;
}

TEST(ToRuleStringTest, CoordinateSystemConverterUsesTheFieldsEnumeration)
{
  // The label preferences' coordinate system: labelPrefs (6), coordinateSystem (18) of the common preferences.
  const kelData::CommonPrefs prefs;
  const std::deque<int> stack = {6, 18};
  D::CoordinateSystemToRuleString systems;
  const struct
  {
    const char* text;
    int position;
    // The spelling written is fixed, whatever case was read. The texts LLA_DMS and lla_dmd share
    // position 3 and come back as LLA_DD, so the choice of degree notation is lost in a round
    // trip.
    const char* written;
  } table[] = {{"Topo_NED", 0, "Topo_NED"}, {"topo_nwu", 1, "Topo_NWU"}, {"TOPO_ENU", 2, "Topo_ENU"},
    {"LLA_DMS", 3, "LLA_DD"}, {"lla_dmd", 3, "LLA_DD"}, {"ECEF_WGS84", 4, "ECEF_WGS84"}, {"ECI_WGS84", 5, "ECI_WGS84"},
    {"TangentPlane_XEast", 6, "TangentPlane_XEast"}, {"TangentPlane_Generic", 7, "TangentPlane_Generic"}};
  for (const auto& row : table)
  {
    EXPECT_TRUE(systems.isValidValueString(row.text)) << row.text;
    const QVariant position = systems.fromString(row.text, &prefs, stack);
    EXPECT_EQ(QVariant(row.position), position) << row.text;
    EXPECT_EQ(row.written, systems.toString(position, &prefs, stack)) << row.text;
  }
  EXPECT_FALSE(systems.isValidValueString("ENU"));
  EXPECT_FALSE(systems.isValidValueString(""));
  EXPECT_EQ(QVariant(3), systems.fromString("ENU", &prefs, stack)) << "unknown text gives LLA";
  // The last system stands at position 7, so 8 is the first one past the end.
  EXPECT_EQ("", systems.toString(QVariant(8), &prefs, stack)) << "a position outside the enumeration";
  EXPECT_EQ("", systems.toString(QVariant(-1), &prefs, stack));
  // With a stack that resolves, the same text gives 2. The 0 matches what getEnumIndex returns for
  // an unknown stack, and it reads like Topo_NED.
  EXPECT_EQ(QVariant(0), systems.fromString("Topo_ENU", &prefs, {99})) << "a stack that does not resolve";
}

TEST(ToRuleStringTest, EnumConverterUsesItsDictionaryAndTheFieldsEnumeration)
{
  // The beam's draw mode: beamDrawMode (4) of the beam preferences.
  const kelData::BeamPrefs prefs;
  const std::deque<int> stack = {4};
  D::EnumToRuleString modes(std::make_shared<D::BeamDrawModeEnumDictionary>());
  EXPECT_TRUE(modes.isValidValueString("WireOnSolid"));
  // Case is ignored but spaces are not: the name has to be written as one word.
  EXPECT_FALSE(modes.isValidValueString("Wire On Solid"));
  EXPECT_EQ(QVariant(2), modes.fromString("wireonsolid", &prefs, stack));
  // An unknown name gives 0, which is a valid position too, so the text has to be checked first.
  EXPECT_EQ(QVariant(0), modes.fromString("nothing", &prefs, stack));
  EXPECT_EQ("solid", modes.toString(QVariant(1), &prefs, stack));
  EXPECT_EQ("", modes.toString(QVariant(3), &prefs, stack));

  // Positions and numbers differ where the enumeration does not count from 0.
  const kelData::CommonPrefs common;
  D::EnumToRuleString units(std::make_shared<D::DistanceUnitEnumDictionary>());
  const std::deque<int> distanceUnits = {6, 21};
  // Labels are field 6 of the common preferences, and 21 is the unit field within them. The result
  // is the unit's position in the declaration and not its number.
  EXPECT_EQ(QVariant(1), units.fromString("Kilometers", &common, distanceUnits));
  EXPECT_EQ("nm", units.toString(QVariant(6), &common, distanceUnits));

  // Without a dictionary there are no names to match: no text is valid, positions are written as
  // empty text, and fromString hands back the text itself instead of a position.
  D::EnumToRuleString none(nullptr);
  EXPECT_FALSE(none.isValidValueString("wire"));
  EXPECT_EQ("", none.toString(QVariant(0), &prefs, stack));
  EXPECT_EQ(QVariant(QString("wire")), none.fromString("wire", &prefs, stack));
}

}
