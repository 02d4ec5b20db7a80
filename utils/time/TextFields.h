#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace UTILS
{

// Fields of time texts, cut and read without copies: views into the text,
// read as numbers exactly as the lenient text conversions read them. Plain
// decimal numbers, the common case of both, are read here, for the field
// readers and for the conversions alike. The common cases are inline, since
// every time text is cut and read several times.

/// A set of separator characters, looked up in one step.
class CharacterSet
{
public:
  /// The characters of the text.
  constexpr explicit CharacterSet(std::string_view characters)
  {
    for (const char c : characters)
      members_[static_cast<unsigned char>(c)] = true;
  }

  constexpr bool contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

private:
  bool members_[256] = {};
};

/// Calls `visit(field, begin)` for every run of characters outside `separators`, left to right, so that no
/// field is empty; `begin` is the field's offset in the text. Stops early when `visit` returns false.
template <typename Visit>
void forEachField(std::string_view text, const CharacterSet& separators, Visit visit)
{
  size_t position = 0;
  const size_t size = text.size();
  while (true)
  {
    while (position < size && separators.contains(text[position]))
      ++position;
    if (position == size)
      return;
    const size_t begin = position;
    while (position < size && !separators.contains(text[position]))
      ++position;
    if (!visit(text.substr(begin, position - begin), begin))
      return;
  }
}

/// A plain decimal number: the digits as a whole number, how many there are, how many of them follow the
/// point, and the sign.
struct PlainNumber
{
  int64_t mantissa = 0;
  int digits = 0;
  int decimals = -1;  ///< -1 without a point
  bool negative = false;
};

/// Most digits a plain number may have: its mantissa and power of ten are then exact in a double.
inline constexpr int MAX_PLAIN_DIGITS = 15;
/// Largest magnitude of a plain number read as an integer: nine digits always fit 32 bits.
inline constexpr int64_t MAX_PLAIN_INTEGER = 999999999;

/// Whether the character is one of '0' to '9'.
inline bool isDecimalDigit(char c)
{
  return c >= '0' && c <= '9';
}

/// Reads "[-]digits[.digits]" from the front of the text, stopping before the first character that cannot
/// continue it or that would be digit number MAX_PLAIN_DIGITS + 1; returns how many characters it took.
inline size_t readLeadingPlainNumber(std::string_view text, PlainNumber& number)
{
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* c = begin;
  const bool negative = c != end && *c == '-';
  if (negative)
    ++c;
  int64_t mantissa = 0;
  int decimals = -1;
  int digits = 0;
  for (; c != end; ++c)
  {
    if (*c == '.' && decimals < 0)
    {
      decimals = 0;
      continue;
    }
    const unsigned digit = static_cast<unsigned char>(*c) - static_cast<unsigned>('0');
    if (digit > 9 || digits == MAX_PLAIN_DIGITS)
      break;
    ++digits;
    mantissa = mantissa * 10 + digit;
    if (decimals >= 0)
      ++decimals;
  }
  number.mantissa = mantissa;
  number.digits = digits;
  number.decimals = decimals;
  number.negative = negative;
  return static_cast<size_t>(c - begin);
}

// A text that is wholly a short plain decimal number is read at once; the lenient conversions and the field
// readers below both start here and pass every other text to the general readers. The result is the same:
// the digits of a plain number give a whole mantissa below 10^15 and a power of ten below 10^16, both exact
// in a double, so their one quotient is the correctly rounded value that the C library's reader gives for
// the text, whatever the locale.

/// The plain number as a 32-bit integer; false when it has a point or more than MAX_PLAIN_INTEGER in magnitude.
inline bool plainInteger(const PlainNumber& number, int32_t& value)
{
  if (number.decimals >= 0 || number.mantissa > MAX_PLAIN_INTEGER)
    return false;
  value = static_cast<int32_t>(number.negative ? -number.mantissa : number.mantissa);
  return true;
}

/// The value of the plain number, correctly rounded.
inline double plainReal(const PlainNumber& number)
{
  static constexpr double POWERS_OF_TEN[MAX_PLAIN_DIGITS + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
    1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double whole = static_cast<double>(number.mantissa);
  const double magnitude = number.decimals > 0 ? whole / POWERS_OF_TEN[number.decimals] : whole;
  return number.negative ? -magnitude : magnitude;
}

/// Reads a text that is wholly "[-]digits[.digits]" with one to MAX_PLAIN_DIGITS digits; false for any other.
inline bool readPlainNumber(std::string_view text, PlainNumber& number)
{
  return readLeadingPlainNumber(text, number) == text.size() && number.digits > 0;
}

/// A text that is wholly a plain integer of at most MAX_PLAIN_INTEGER in magnitude, as stringConvertToInt reads
/// it; false for any other.
inline bool readPlainInteger(std::string_view text, int32_t& value)
{
  PlainNumber number;
  return readPlainNumber(text, number) && plainInteger(number, value);
}

/// A text that is wholly a plain number, as stringConvertToDouble reads it; false for any other.
inline bool readPlainReal(std::string_view text, double& value)
{
  PlainNumber number;
  if (!readPlainNumber(text, number))
    return false;
  value = plainReal(number);
  return true;
}

/// The text without its outer quotes (remove_quotes), for a text that opens with a quote.
std::string_view withoutOpeningQuotes(std::string_view text);
/// stringConvertToInt of the field.
int32_t convertFieldToInt(std::string_view field);
/// stringConvertToDouble of the field.
double convertFieldToDouble(std::string_view field);

/// The text without its outer quotes (remove_quotes), as a view into it: quote removal only takes
/// characters off both ends, so a copy is made only to learn how many, and only when the text opens with a quote.
inline std::string_view withoutQuotes(std::string_view text)
{
  if (text.empty() || (text[0] != '"' && text[0] != '\''))
    return text;
  return withoutOpeningQuotes(text);
}

/// The field as stringConvertToInt reads it; only a field that is no plain integer is copied.
inline int32_t fieldToInt(std::string_view field)
{
  int32_t value = 0;
  return readPlainInteger(field, value) ? value : convertFieldToInt(field);
}

/// The field as stringConvertToDouble reads it; only a field that is no plain number is copied.
inline double fieldToDouble(std::string_view field)
{
  double value = 0.0;
  return readPlainReal(field, value) ? value : convertFieldToDouble(field);
}

}
