#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctype.h>
#include <locale.h>
#include <string>

#include "core/text/NumberUtils.h"

namespace
{

/// Stops the run when a parser breaks one of its promises.
void check(bool promise)
{
  if (!promise)
    __builtin_trap();
}

/// A refused conversion leaves 0 in its output.
template <typename T>
void decimal(const std::string& text, bool allowPlus)
{
  T value = static_cast<T>(1);
  if (!kelCore::isValidNumber(text, value, allowPlus))
    check(value == static_cast<T>(0));
}

template <typename T>
void hexadecimal(const std::string& text, bool requirePrefix)
{
  T value = static_cast<T>(1);
  const bool prefixed = std::strlen(text.c_str()) > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (!kelCore::isValidHexNumber(text, value, requirePrefix))
    check(value == static_cast<T>(0) || (requirePrefix && !prefixed));
  else
    check(value >= static_cast<T>(0));
}

/// The floating-point conversion against the C library's strtod in the "C" locale: the same texts accepted
/// (the number's text ends at its first NUL; no leading white space, hexadecimal form or non-finite value;
/// '+' only when allowed) and the same bits for each.
void sameAsStrtod(const std::string& text, bool allowPlus)
{
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const char* c = text.c_str();
  char* end = nullptr;
  const double theirs = strtod_l(c, &end, cLocale);
  const bool theirsValid = end != c && *end == '\0' && !isspace_l(static_cast<unsigned char>(c[0]), cLocale) &&
    std::isfinite(theirs) && !std::strpbrk(c, "xX") && (allowPlus || c[0] != '+');
  double ours = 1.0;
  const bool oursValid = kelCore::isValidNumber(text, ours, allowPlus);
  check(oursValid == theirsValid);
  if (oursValid)
    check(std::memcmp(&ours, &theirs, sizeof(double)) == 0);
}


/// The unsigned decimal conversion against the double form: the same bits wherever its syntax holds (digits
/// with at most one point between two of them, nothing else), a refusal with 0 everywhere else.
void unsignedDecimalAsDouble(const std::string& text)
{
  const size_t point = text.find('.');
  const bool syntax = !text.empty() && isdigit(static_cast<unsigned char>(text.front())) &&
    isdigit(static_cast<unsigned char>(text.back())) && text.find_first_not_of("0123456789.") == std::string::npos &&
    text.find('.', point + 1) == std::string::npos;
  double general = 0.0;
  const bool generalValid = syntax && kelCore::isValidNumber(text, general, false);
  double ours = 1.0;
  check(kelCore::isValidUnsignedDecimal(text, ours) == generalValid);
  check(std::memcmp(&ours, &general, sizeof(double)) == 0);
}

}

// Feeds arbitrary bytes to every number test and conversion, with every flag combination; the
// floating-point conversion must also agree with the C library bit for bit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const bool flag : {false, true})
  {
    for (const bool other : {false, true})
    {
      kelCore::stringIsRealNumber(text, flag, other);
      for (const bool third : {false, true})
        kelCore::stringIsIntegerNumber(text, flag, other, third);
    }
    decimal<uint32_t>(text, flag);
    decimal<int32_t>(text, flag);
    decimal<uint16_t>(text, flag);
    decimal<int16_t>(text, flag);
    decimal<uint8_t>(text, flag);
    decimal<int8_t>(text, flag);
    decimal<uint64_t>(text, flag);
    decimal<int64_t>(text, flag);
    decimal<double>(text, flag);
    sameAsStrtod(text, flag);
    decimal<float>(text, flag);
    hexadecimal<uint32_t>(text, flag);
    hexadecimal<uint16_t>(text, flag);
    hexadecimal<uint8_t>(text, flag);
    hexadecimal<int32_t>(text, flag);
    hexadecimal<int16_t>(text, flag);
    hexadecimal<int8_t>(text, flag);

    // Every accepted integer also has the integer syntax.
    int64_t wide = 0;
    if (kelCore::isValidNumber(text, wide, flag))
      check(kelCore::stringIsIntegerNumber(text, false, false, flag));
  }
  unsignedDecimalAsDouble(text);
  kelCore::stringIsTrueToken(text);
  return 0;
}
