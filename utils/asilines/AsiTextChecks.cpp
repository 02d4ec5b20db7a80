#include "utils/asilines/AsiTextChecks.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"

namespace
{

struct NamedValue
{
  const char* name;
  int value;
};

constexpr NamedValue CLASSIFICATIONS[] = {
  {"FOR OFFICIAL USE ONLY", 2}, {"CONFIDENTIAL", 3}, {"SECRET", 4},
  {"SECRET - WN", 5}, {"SECRET-WN", 5}, {"SECRET WN", 5},
  {"SECRET - NF", 6}, {"SECRET-NF", 6}, {"SECRET NF", 6},
  {"SECRET - NC", 7}, {"SECRET-NC", 7}, {"SECRET NC", 7},
  {"SECRET - OC", 8}, {"SECRET-OC", 8}, {"SECRET OC", 8},
  {"SECRET - PR", 9}, {"SECRET-PR", 9}, {"SECRET PR", 9},
  {"TOP SECRET", 10}};

constexpr NamedValue COORDINATE_SYSTEMS[] = {
  {"NWU", kelCore::COORD_SYS_NWU}, {"ENU", kelCore::COORD_SYS_ENU}, {"LLA", kelCore::COORD_SYS_LLA},
  {"ECEF", kelCore::COORD_SYS_ECEF}, {"XEAST", kelCore::COORD_SYS_XEAST}, {"GTP", kelCore::COORD_SYS_GTP},
  {"ECI", kelCore::COORD_SYS_ECI}};

/// The system of the numbers 0 to 5.
constexpr kelCore::CoordinateSystem NUMBERED_SYSTEMS[] = {kelCore::COORD_SYS_NED, kelCore::COORD_SYS_NWU,
  kelCore::COORD_SYS_ENU, kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_ECEF, kelCore::COORD_SYS_XEAST};

/// The value of the entry whose name equals the text in any case, or `otherwise`.
template <size_t N>
int lookUp(const NamedValue (&table)[N], const std::string& text, int otherwise)
{
  for (const NamedValue& entry : table)
    if (kelCore::caseCompare(entry.name, text) == 0)
      return entry.value;
  return otherwise;
}

/// Whether the text is a number (blanks around it and a plus sign allowed); if so, `value` is its whole part
/// clamped to [minimum, maximum].
bool clampedWholePart(const std::string& text, int minimum, int maximum, int& value)
{
  if (!kelCore::stringIsRealNumber(text, true, true))
    return false;
  // Narrowed to int without wrapping, so that a number beyond the int range clamps like any other.
  const long number = std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX);
  value = inputLimitCheck(minimum, maximum, static_cast<int>(number));
  return true;
}

}

int checkClassification(const std::string& text)
{
  if (text.empty())
    return 1;
  int level = 0;
  if (clampedWholePart(text, 1, 10, level))
    return level;
  return lookUp(CLASSIFICATIONS, text, 1);
}

kelCore::CoordinateSystem checkCoordSystem(const std::string& text)
{
  if (text.empty())
    return kelCore::COORD_SYS_LLA;
  int number = 0;
  if (clampedWholePart(text, 0, 5, number))
    return NUMBERED_SYSTEMS[number];
  return static_cast<kelCore::CoordinateSystem>(lookUp(COORDINATE_SYSTEMS, text, kelCore::COORD_SYS_NED));
}

int inputLimitCheck(int minimum, int maximum, int value)
{
  if (value < minimum)
    return minimum;
  return value > maximum ? maximum : value;
}
