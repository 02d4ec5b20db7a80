/*
 * Checks number texts and converts them to integers, floating-point values and hexadecimal,
 * accepting a text only if all of it, up to its first null character, fits the syntax. Integers of
 * up to 32 bits and hexadecimal texts convert through a long type and are then narrowed with a
 * range check. The 64-bit integers have their syntax checked first, and float goes through the
 * double overload. A failed conversion sets the output to 0, with one exception in the hexadecimal
 * template.
 */
#include "time/NumberUtils.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <type_traits>

#include "time/StringUtils.h"

namespace kelCore
{

namespace
{

/// The "C" locale for the conversions, so that the decimal point is '.' whatever the process locale.
locale_t cLocale()
{
  // Created once and shared by all the conversions, so it must not be freed.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

const char* skipCSpace(const char* p)
{
  while (isCSpace(*p))
    ++p;
  return p;
}

// The flag is set but not cleared, so a caller can carry it over several runs of digits.
const char* skipDigits(const char* p, bool& sawDigit)
{
  while (isDigit(*p))
  {
    sawDigit = true;
    ++p;
  }
  return p;
}

/// Checks shared by the C-library integer conversions: no leading white space, '+' only when allowed, '-' only when signed.
bool integerStartAccepted(const char* text, bool allowPlus, bool allowMinus)
{
  // The C functions would skip white space and take either sign themselves; strtoul even accepts
  // "-1" and wraps it to a huge value.
  return !isCSpace(text[0]) && (allowPlus || text[0] != '+') && (allowMinus || text[0] != '-');
}

/// Converts a whole unsigned decimal or hexadecimal text into `value` (within `limit`); false on any rejection.
bool convertUnsigned(const char* text, int base, bool allowPlus, unsigned long limit, unsigned long& value)
{
  value = 0;
  if (!integerStartAccepted(text, allowPlus, false))
    return false;
  char* end = nullptr;
  // The C library sets errno on overflow but does not reset it on success, so an old error would
  // reject a good number.
  errno = 0;
  const unsigned long converted = strtoul_l(text, &end, base, cLocale());
  // An unmoved end means no digits, and a character left at end means trailing text, as in "12a".
  // The limit matters where unsigned long has 64 bits and would hold more than the 32 allowed.
  if (errno != 0 || end == text || *end != '\0' || converted > limit)
    return false;
  value = converted;
  return true;
}

/// Narrows a checked conversion into a smaller output type; the output is 0 on failure.
template <typename Out, typename Wide>
bool narrow(bool converted, Wide wide, Out& value)
{
  // The range is tested in the wide type, before the cast could cut off bits: 300 for a uint8_t is
  // above 255 and fails instead of becoming 44.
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

template <typename Out>
bool unsignedDecimal(const std::string& text, Out& value, bool allowPlus)
{
  unsigned long wide = 0;
  const bool converted = convertUnsigned(text.c_str(), 10, allowPlus, std::numeric_limits<uint32_t>::max(), wide);
  return narrow(converted, wide, value);
}

template <typename Out>
bool signedDecimal(const std::string& text, Out& value, bool allowPlus)
{
  const char* c = text.c_str();
  long wide = 0;
  bool converted = false;
  // If the start is refused, converted stays false and narrow sets the output to 0.
  if (integerStartAccepted(c, allowPlus, true))
  {
    char* end = nullptr;
    errno = 0;
    wide = strtol_l(c, &end, 10, cLocale());
    converted = errno == 0 && end != c && *end == '\0';
  }
  return narrow(converted, wide, value);
}

/// The 64-bit members: the integer syntax is checked first, so the conversion only has to detect overflow.
template <typename Out>
bool sixtyFourBit(const std::string& text, Out& value, bool allowPlus)
{
  constexpr bool isUnsigned = std::is_unsigned_v<Out>;
  value = 0;
  // This check also makes an end pointer unnecessary below, and it refuses '-' for unsigned types,
  // which strtoull would wrap. What remains is overflow: "18446744073709551616" is one too large
  // for uint64_t.
  if (!stringIsIntegerNumber(text, isUnsigned, false, allowPlus))
    return false;
  errno = 0;
  Out converted = 0;
  if constexpr (isUnsigned)
    converted = strtoull_l(text.c_str(), nullptr, 10, cLocale());
  else
    converted = strtoll_l(text.c_str(), nullptr, 10, cLocale());
  if (errno != 0)
    return false;
  value = converted;
  return true;
}

template <typename Out>
bool hexadecimal(const std::string& text, Out& value, bool requirePrefix)
{
  // Only the full-width unsigned member leaves its output alone when the prefix is missing.
  if constexpr (!std::is_same_v<Out, uint32_t>)
    value = 0;
  const char* c = text.c_str();
  // The length test asks for at least one character after the prefix. Without requirePrefix the
  // prefix is still accepted, since strtoul skips it in base 16: "FF" and "0xFF" both give 255.
  if (requirePrefix && !(std::strlen(c) > 2 && c[0] == '0' && (c[1] == 'x' || c[1] == 'X')))
    return false;
  unsigned long wide = 0;
  const bool converted = convertUnsigned(c, 16, false, std::numeric_limits<uint32_t>::max(), wide);
  return narrow(converted, wide, value);
}

}

bool stringIsRealNumber(const std::string& text, bool allowWhiteSpace, bool allowPlus)
{
  const char* p = text.c_str();
  if (*p == '\0')
    return false;
  if (allowWhiteSpace)
    p = skipCSpace(p);
  if (*p == '-' || (allowPlus && *p == '+'))
    ++p;
  // One flag covers the digits on both sides of the point, so "5." and ".5" pass while "." fails.
  bool sawDigit = false;
  p = skipDigits(p, sawDigit);
  if (*p == '.')
    p = skipDigits(p + 1, sawDigit);
  if (*p == 'e' || *p == 'E')
  {
    ++p;
    if (*p == '+' || *p == '-')
      ++p;
    p = skipDigits(p, sawDigit);
  }
  if (allowWhiteSpace)
    p = skipCSpace(p);
  return *p == '\0' && sawDigit;
}

bool stringIsIntegerNumber(const std::string& text, bool unsignedOnly, bool allowWhiteSpace, bool allowPlus)
{
  const char* p = text.c_str();
  if (*p == '\0')
    return false;
  if (allowWhiteSpace)
    p = skipCSpace(p);
  // At most one sign is skipped. A second or forbidden one stays in place and fails the final
  // test, as in "+-5".
  if ((!unsignedOnly && *p == '-') || (allowPlus && *p == '+'))
    ++p;
  bool sawDigit = false;
  p = skipDigits(p, sawDigit);
  if (allowWhiteSpace)
    p = skipCSpace(p);
  return *p == '\0' && sawDigit;
}

bool stringIsTrueToken(const std::string& text)
{
  // False means only that the text is none of these words, not that it spells a false value.
  return text == "1" || caseCompare(text, "true") == 0 || caseCompare(text, "on") == 0 ||
    caseCompare(text, "yes") == 0;
}

bool isValidNumber(const std::string& text, uint32_t& value, bool allowPlus)
{
  return unsignedDecimal(text, value, allowPlus);
}

bool isValidNumber(const std::string& text, int32_t& value, bool allowPlus)
{
  return signedDecimal(text, value, allowPlus);
}

bool isValidNumber(const std::string& text, uint16_t& value, bool allowPlus)
{
  return unsignedDecimal(text, value, allowPlus);
}

bool isValidNumber(const std::string& text, int16_t& value, bool allowPlus)
{
  return signedDecimal(text, value, allowPlus);
}

bool isValidNumber(const std::string& text, uint8_t& value, bool allowPlus)
{
  return unsignedDecimal(text, value, allowPlus);
}

bool isValidNumber(const std::string& text, int8_t& value, bool allowPlus)
{
  return signedDecimal(text, value, allowPlus);
}

bool isValidNumber(const std::string& text, uint64_t& value, bool allowPlus)
{
  return sixtyFourBit(text, value, allowPlus);
}

bool isValidNumber(const std::string& text, int64_t& value, bool allowPlus)
{
  return sixtyFourBit(text, value, allowPlus);
}

bool isValidNumber(const std::string& text, double& value, bool allowPlus)
{
  value = 0.0;
  const char* c = text.c_str();
  char* end = nullptr;
  // errno is not consulted: an underflowing value is accepted as the conversion gives it.
  const double converted = strtod_l(c, &end, cLocale());
  // strtod accepts more than is wanted here: leading white space, "inf", "nan" and hexadecimal
  // forms such as "0x1p3". The finite test also catches overflow, as in "1e999".
  if (end == c || *end != '\0' || isCSpace(c[0]) || !std::isfinite(converted) || std::strpbrk(c, "xX"))
    return false;
  if (!allowPlus && c[0] == '+')
    return false;
  value = converted;
  return true;
}

bool isValidNumber(const std::string& text, float& value, bool allowPlus)
{
  value = 0.0f;
  double wide = 0.0;
  // The range is checked before the cast, which is undefined for a double beyond the float range:
  // "1e39" is a valid double but fails here.
  if (!isValidNumber(text, wide, allowPlus) || wide < -FLT_MAX || wide > FLT_MAX)
    return false;
  value = static_cast<float>(wide);
  return true;
}

bool isValidHexNumber(const std::string& text, uint32_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

bool isValidHexNumber(const std::string& text, uint16_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

bool isValidHexNumber(const std::string& text, uint8_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

// For signed outputs the digits are a magnitude, not a bit pattern: "7FFFFFFF" is the largest
// accepted, and "FFFFFFFF" fails instead of giving -1.
bool isValidHexNumber(const std::string& text, int32_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

bool isValidHexNumber(const std::string& text, int16_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

bool isValidHexNumber(const std::string& text, int8_t& value, bool requirePrefix)
{
  return hexadecimal(text, value, requirePrefix);
}

}
