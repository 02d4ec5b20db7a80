/*
 * Turns polarisation text into its enum value by comparing the upper-cased text with a table of
 * names.
 */
#include "core/extras/PolarityType.h"

#include "core/text/StringUtils.h"

namespace kelCore
{

PolarityType polarityType(const std::string& text)
{
  static const char* const NAMES[] = {POLARITY_STRING_HORIZONTAL, POLARITY_STRING_VERTICAL,
    POLARITY_STRING_CIRCULAR, POLARITY_STRING_HORZVERT, POLARITY_STRING_VERTHORZ, POLARITY_STRING_LEFTCIRC,
    POLARITY_STRING_RIGHTCIRC, POLARITY_STRING_LINEAR};
  if (text.empty())
    return POLARITY_UNKNOWN;
  const std::string upper = upperCase(text);
  // NAMES must keep the enum's order: the unknown value 0 has no entry, hence value - 1.
  for (int value = POLARITY_HORIZONTAL; value <= POLARITY_LINEAR; ++value)
    if (upper == NAMES[value - 1])
      return static_cast<PolarityType>(value);
  return POLARITY_UNKNOWN;
}

}
