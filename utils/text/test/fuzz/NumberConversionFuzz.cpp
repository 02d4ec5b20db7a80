// Feeds arbitrary bytes to the lenient text-to-number conversions and prints what they read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "utils/text/StringConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // The size is passed explicitly, so zero bytes inside the input become part of the text instead
  // of ending it.
  const std::string text(reinterpret_cast<const char*>(data), size);

  // One test is the exact negation of the other, so equal answers for any text are an error.
  if (UTILS::stringIsTrueToken(text) == UTILS::stringIsFalseToken(text))
    std::abort();
  const double number = UTILS::stringConvertToDouble(text);
  const float narrow = UTILS::stringConvertToFloat(text);
  UTILS::stringConvertToShort(text);
  UTILS::stringConvertToUShort(text);
  const int32_t integer = UTILS::stringConvertToInt(text);
  UTILS::stringConvertToUInt(text);
  const int64_t wide = UTILS::stringConvertToLongLong(text);
  UTILS::stringConvertToULongLong(text);
  const uint32_t hex = UTILS::stringConvertHexToUInt(text);

  // The narrower readers clamp the same leading number the 64-bit reader sees.
  if (wide >= INT32_MIN && wide <= INT32_MAX && integer != wide)
    std::abort();

  // The range 0 to 19 goes past the 15 decimals that stringConvertToString accepts, so its
  // fallback to 6 runs too: a first byte of 37 gives 17.
  const unsigned int precision = size > 0 ? data[0] % 20 : 0;
  UTILS::stringConvertToString(number, precision, true);
  UTILS::stringConvertToString(narrow);
  // The number comes straight from the input, so the formatters also meet infinities, NaN and very
  // large values.
  UTILS::formatDouble(number, true);
  UTILS::formatDouble(true, number, false);
  UTILS::stringConvertHexToString(hex, precision);
  UTILS::removeTrailingZeros(text, precision % 2 == 0);
  UTILS::buildFormatStr("", number, precision, precision, "", true, 1e10, 1e-10);
  return 0;
}
