#include "core/text/NumberUtils.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "core/text/StringUtils.h"

namespace kelCore
{

namespace
{

/// The "C" locale for the conversions, so that the decimal point is '.' whatever the process locale.
locale_t cLocale()
{
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

/// The text up to its first NUL character.
std::string_view cText(std::string_view text)
{
  return text.substr(0, text.find('\0'));
}

/// Reads a text from its start to its end: peek() gives NUL at the end.
class Cursor
{
public:
  explicit Cursor(std::string_view text) : text_(text) {}

  /// The character at the cursor; NUL at the end of the text.
  char peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  /// Moves one character on.
  void advance() { ++position_; }
  /// True when the whole text has been read.
  bool atEnd() const { return position_ >= text_.size(); }

  /// Skips the white space of the "C" locale.
  void skipCSpace()
  {
    while (isCSpace(peek()))
      advance();
  }

  /// Skips decimal digits; `sawDigit` becomes true when there was one.
  void skipDigits(bool& sawDigit)
  {
    while (isDigit(peek()))
    {
      sawDigit = true;
      advance();
    }
  }

private:
  std::string_view text_;
  size_t position_ = 0;
};

/// The sign rule of every decimal conversion: a '+' only when allowed and followed by no second sign. On
/// success `number` is left without that '+'. Leading white space needs no test of its own: neither the exact
/// short path nor the standard conversions take it.
bool acceptPlus(std::string_view& number, bool allowPlus)
{
  if (number.empty() || number[0] != '+')
    return true;
  number.remove_prefix(1);
  return allowPlus && (number.empty() || number[0] != '-');
}

/// True when a conversion of `number` that stopped at `stop` has read the whole text: the text ends at its
/// end or at its first NUL character, and no number takes in a NUL.
bool readWhole(std::string_view number, const char* stop)
{
  return stop == number.data() + number.size() || *stop == '\0';
}

/// Converts the whole text into `value` ('-' only for a signed type); false when a character remains or
/// the value does not fit the type.
template <typename Wide>
bool convertWhole(std::string_view number, int base, Wide& value)
{
  const std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), value, base);
  return result.ec == std::errc() && readWhole(number, result.ptr);
}

/// Narrows a checked conversion into a smaller output type; the output is 0 on failure.
template <typename Out, typename Wide>
bool narrow(bool converted, Wide wide, Out& value)
{
  bool fits = false;
  if constexpr (std::is_signed_v<Wide>)
    fits = wide >= static_cast<Wide>(std::numeric_limits<Out>::min()) &&
      wide <= static_cast<Wide>(std::numeric_limits<Out>::max());
  else
    fits = wide <= static_cast<Wide>(std::numeric_limits<Out>::max());
  if (!converted || !fits)
  {
    value = 0;
    return false;
  }
  value = static_cast<Out>(wide);
  return true;
}

/// The decimal members: 64-bit outputs convert directly, narrower ones through the 32-bit type of their signedness.
template <typename Out>
bool decimal(std::string_view number, Out& value, bool allowPlus)
{
  using Wide = std::conditional_t<(sizeof(Out) == 8), Out,
    std::conditional_t<std::is_signed_v<Out>, int32_t, uint32_t>>;
  Wide wide = 0;
  const bool converted = acceptPlus(number, allowPlus) && convertWhole(number, 10, wide);
  return narrow(converted, wide, value);
}

template <typename Out>
bool hexadecimal(std::string_view text, Out& value, bool requirePrefix)
{
  // Only the full-width unsigned member leaves its output alone when the prefix is missing.
  if constexpr (!std::is_same_v<Out, uint32_t>)
    value = 0;
  std::string_view number = cText(text);
  const bool prefixed = number.size() > 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X');
  if (requirePrefix && !prefixed)
    return false;
  // The prefix is optional, and what follows it must be hexadecimal digits only.
  if (prefixed)
    number.remove_prefix(2);
  uint32_t wide = 0;
  const bool converted = convertWhole(number, 16, wide);
  return narrow(converted, wide, value);
}

/// Reads a run of decimal digits into `mantissa` (which wraps past 64 bits; callers bound the digit count);
/// returns where the run ends.
const char* readDigitRun(const char* c, const char* end, uint64_t& mantissa)
{
  // Counted up from below the end to 0, so that one addition both moves on and tests for the end.
  ptrdiff_t i = c - end;
  for (; i != 0; ++i)
  {
    const unsigned digit = static_cast<unsigned char>(end[i]) - static_cast<unsigned>('0');
    if (digit > 9)
      break;
    mantissa = mantissa * 10 + digit;
  }
  return end + i;
}

/// The digits of a decimal number, "digits[.digits]" read from the start of a text up to the first character
/// that cannot continue them.
struct DecimalDigits
{
  /// The digits as one whole number; it wraps past 64 bits, so it holds only for at most 19 digits.
  uint64_t mantissa = 0;
  ptrdiff_t integerDigits = 0;
  ptrdiff_t fractionDigits = 0;
  bool point = false;
  /// The end of the text or the first character that is not part of the digits.
  const char* stop = nullptr;
};

/// Reads the digits at the start of a text. Inlined into each conversion, so that the digits stay in registers.
[[gnu::always_inline]] inline DecimalDigits readDecimalDigits(const char* c, const char* end)
{
  uint64_t mantissa = 0;
  const char* stop = readDigitRun(c, end, mantissa);
  const ptrdiff_t integerDigits = stop - c;
  const bool point = stop != end && *stop == '.';
  ptrdiff_t fractionDigits = 0;
  if (point)
  {
    const char* const fractionStart = stop + 1;
    stop = readDigitRun(fractionStart, end, mantissa);
    fractionDigits = stop - fractionStart;
  }
  return {mantissa, integerDigits, fractionDigits, point, stop};
}

constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
  1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
/// The largest power of ten that a double holds exactly.
constexpr ptrdiff_t LARGEST_EXACT_POWER = static_cast<ptrdiff_t>(std::size(POWERS_OF_TEN)) - 1;

/// True when the digits are 1 to 19 (below 10^19, below 2^64, so the mantissa has not wrapped) and their
/// mantissa is exact in a double.
bool exactDigits(const DecimalDigits& read)
{
  static constexpr ptrdiff_t MOST_DIGITS = 19;
  static constexpr uint64_t LARGEST_EXACT_MANTISSA = uint64_t(1) << std::numeric_limits<double>::digits;
  const ptrdiff_t digits = read.integerDigits + read.fractionDigits;
  return digits != 0 && digits <= MOST_DIGITS && read.mantissa <= LARGEST_EXACT_MANTISSA;
}

/// An exact mantissa times 10^scale, |scale| at most LARGEST_EXACT_POWER: with both exact in a double, one
/// multiplication or division gives the correctly rounded value, the one the full conversion gives.
double scaleExactly(uint64_t mantissa, ptrdiff_t scale)
{
  // Through the signed type, whose conversion is one instruction: the mantissa is at most 2^53.
  const double whole = static_cast<double>(static_cast<int64_t>(mantissa));
  return scale < 0 ? whole / POWERS_OF_TEN[-scale] : whole * POWERS_OF_TEN[scale];
}

/// Reads the exponent of a number after its 'e': an optional sign and digits that run to the end of the text
/// or to a NUL. False when there is no digit, another character follows, or the exponent leaves every exact
/// power of ten behind, whatever the digits.
bool readExponent(const char* c, const char* end, int& exponent)
{
  static constexpr int LARGEST_EXPONENT = 1000;
  const bool negative = c != end && *c == '-';
  if (c != end && (*c == '-' || *c == '+'))
    ++c;
  const char* const digits = c;
  int magnitude = 0;
  for (; c != end && isDigit(*c); ++c)
  {
    if (magnitude > LARGEST_EXPONENT)
      return false;
    magnitude = magnitude * 10 + (*c - '0');
  }
  if (c == digits || (c != end && *c != '\0'))
    return false;
  exponent = negative ? -magnitude : magnitude;
  return true;
}

/// Converts a whole short decimal ('-' optional, at most 19 digits with an optional point, an optional exponent;
/// the text ends at its first NUL) whose digits and power of ten are both exact in a double, so that one
/// multiplication or division gives the correctly rounded value, the one the full conversion gives. False, with
/// `value` untouched, for every other text, which takes the full conversion.
bool convertExactDecimal(std::string_view number, double& value)
{
  const char* c = number.data();
  const char* const end = c + number.size();
  const bool negative = c != end && *c == '-';
  if (negative)
    ++c;
  const DecimalDigits read = readDecimalDigits(c, end);
  if (!exactDigits(read))
    return false;
  // Without an exponent the scale is the fraction's, of at most 19 digits, always within the exact powers.
  ptrdiff_t scale = -read.fractionDigits;
  c = read.stop;
  if (c != end && *c != '\0')
  {
    int exponent = 0;
    if ((*c != 'e' && *c != 'E') || !readExponent(c + 1, end, exponent))
      return false;
    scale += exponent;
    if (scale < -LARGEST_EXACT_POWER || scale > LARGEST_EXACT_POWER)
      return false;
  }
  const double magnitude = scaleExactly(read.mantissa, scale);
  value = negative ? -magnitude : magnitude;
  return true;
}

/// The full conversion of a text that the exact short path leaves, into `value` when it is a finite number.
/// Out of line, so that the short path, which converts most texts, needs no stack frame of its own.
[[gnu::noinline]] bool convertInFull(std::string_view number, double& value)
{
  // The decimal syntax only: "0x1p3" stops at the 'x'. "inf" and "nan" convert, and are refused as not finite.
  double converted = 0.0;
  const std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), converted);
  if (!readWhole(number, result.ptr) || (result.ec != std::errc() && result.ec != std::errc::result_out_of_range))
    return false;
  // Out of range: the C conversion gives the value of record, infinity for an overflow (refused below)
  // and 0 or a subnormal value for an underflow (accepted as it is).
  if (result.ec == std::errc::result_out_of_range)
    converted = strtod_l(std::string(number.data(), result.ptr).c_str(), nullptr, cLocale());
  if (!std::isfinite(converted))
    return false;
  value = converted;
  return true;
}

}

bool stringIsRealNumber(std::string_view text, bool allowWhiteSpace, bool allowPlus)
{
  Cursor p(cText(text));
  if (p.atEnd())
    return false;
  if (allowWhiteSpace)
    p.skipCSpace();
  if (p.peek() == '-' || (allowPlus && p.peek() == '+'))
    p.advance();
  bool sawDigit = false;
  p.skipDigits(sawDigit);
  if (p.peek() == '.')
  {
    p.advance();
    p.skipDigits(sawDigit);
  }
  if (p.peek() == 'e' || p.peek() == 'E')
  {
    p.advance();
    if (p.peek() == '+' || p.peek() == '-')
      p.advance();
    p.skipDigits(sawDigit);
  }
  if (allowWhiteSpace)
    p.skipCSpace();
  return p.atEnd() && sawDigit;
}

bool stringIsIntegerNumber(std::string_view text, bool unsignedOnly, bool allowWhiteSpace, bool allowPlus)
{
  Cursor p(cText(text));
  if (p.atEnd())
    return false;
  if (allowWhiteSpace)
    p.skipCSpace();
  if ((!unsignedOnly && p.peek() == '-') || (allowPlus && p.peek() == '+'))
    p.advance();
  bool sawDigit = false;
  p.skipDigits(sawDigit);
  if (allowWhiteSpace)
    p.skipCSpace();
  return p.atEnd() && sawDigit;
}

bool stringIsTrueToken(std::string_view text)
{
  return text == "1" || caseCompare(text, "true") == 0 || caseCompare(text, "on") == 0 ||
    caseCompare(text, "yes") == 0;
}

bool isValidNumber(std::string_view text, uint32_t& value, bool allowPlus)
{
  return decimal(text, value, allowPlus);
}

bool isValidNumber(std::string_view text, int32_t& value, bool allowPlus)
{
  return decimal(text, value, allowPlus);
}

bool isValidNumber(std::string_view text, uint16_t& value, bool allowPlus)
{
  return decimal(text, value, allowPlus);
}

bool isValidNumber(std::string_view text, int16_t& value, bool allowPlus)
{
  return decimal(text, value, allowPlus);
}

bool isValidNumber(std::string_view text, uint8_t& value, bool allowPlus)
{
  return decimal(text, value, allowPlus);
}

bool isValidNumber(std::string_view text, int8_t& value, bool allowPlus)
{
  return decimal(text, value, allowPlus);
}

bool isValidNumber(std::string_view text, uint64_t& value, bool allowPlus)
{
  return decimal(text, value, allowPlus);
}

bool isValidNumber(std::string_view text, int64_t& value, bool allowPlus)
{
  return decimal(text, value, allowPlus);
}

bool isValidNumber(std::string_view number, double& value, bool allowPlus)
{
  value = 0.0;
  return acceptPlus(number, allowPlus) && (convertExactDecimal(number, value) || convertInFull(number, value));
}

bool isValidUnsignedDecimal(std::string_view text, double& value)
{
  value = 0.0;
  const char* const end = text.data() + text.size();
  const DecimalDigits read = readDecimalDigits(text.data(), end);
  if (read.stop != end || read.integerDigits == 0 || (read.point && read.fractionDigits == 0))
    return false;
  if (!exactDigits(read))
    return convertInFull(text, value);
  value = scaleExactly(read.mantissa, -read.fractionDigits);
  return true;
}

bool isValidNumber(std::string_view text, float& value, bool allowPlus)
{
  value = 0.0f;
  double wide = 0.0;
  if (!isValidNumber(text, wide, allowPlus) || wide < -FLT_MAX || wide > FLT_MAX)
    return false;
  value = static_cast<float>(wide);
  return true;
}

bool isValidHexNumber(std::string_view text, uint32_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

bool isValidHexNumber(std::string_view text, uint16_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

bool isValidHexNumber(std::string_view text, uint8_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

bool isValidHexNumber(std::string_view text, int32_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

bool isValidHexNumber(std::string_view text, int16_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

bool isValidHexNumber(std::string_view text, int8_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}


std::to_chars_result toFixedChars(char* first, char* last, double value, int precision)
{
  static constexpr double SCALES[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
    1e15};
  static constexpr uint64_t POWERS[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
    100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull};
  // Below 2^52 a double's fraction is exact after taking its floor, and the digits fit 64 bits.
  constexpr double LARGEST_SCALED = 4503599627370496.0;
  if (precision < 0 || precision > 15 || !std::isfinite(value))
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
  const double scaled = std::fabs(value) * SCALES[precision];
  if (!(scaled < LARGEST_SCALED))
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  // The scale is exact, so the product lies within half a unit in its last place of the exact value: the
  // rounding is certain unless the fraction is within a unit of a half (ties included, which round to even). The
  // product times 2^-52 is at least that unit (at most twice it), and one multiplication: a fraction within it of a
  // half goes to the standard library, which gives the same text.
  const double doubt = scaled * 0x1p-52;
  if (!(std::fabs(fraction - 0.5) > doubt))
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
  const uint64_t digits = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1u : 0u);

  // Written in place where the room surely holds it, else into a buffer and copied when it fits.
  char text[40];
  char* const start = last - first >= static_cast<std::ptrdiff_t>(sizeof text) ? first : text;
  char* end = start;
  if (std::signbit(value))
    *end++ = '-';
  end = std::to_chars(end, start + sizeof text, digits / POWERS[precision]).ptr;
  if (precision > 0)
  {
    *end++ = '.';
    // The decimals from the last, two at a time.
    static constexpr char PAIRS[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    uint64_t rest = digits % POWERS[precision];
    char* digit = end + precision;
    for (; digit - end >= 2; rest /= 100)
    {
      digit -= 2;
      std::memcpy(digit, PAIRS + 2 * (rest % 100), 2);
    }
    if (digit != end)
      *--digit = static_cast<char>('0' + rest);
    end += precision;
  }
  if (start == first)
    return {end, std::errc()};
  const size_t length = static_cast<size_t>(end - text);
  if (static_cast<size_t>(last - first) < length)
    return {last, std::errc::value_too_large};
  std::memcpy(first, text, length);
  return {first + length, std::errc()};
}

}
