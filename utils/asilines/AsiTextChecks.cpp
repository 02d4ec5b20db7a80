#include "utils/asilines/AsiTextChecks.h"

#include <cstdint>
#include <iterator>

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

/// The system of the numbers 1 to 5.
constexpr kelCore::CoordinateSystem NUMBERED_SYSTEMS[] = {kelCore::COORD_SYS_NWU, kelCore::COORD_SYS_ENU,
  kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_ECEF, kelCore::COORD_SYS_XEAST};

/// The value of the entry whose name equals the text in any case, or `otherwise`.
template <size_t N>
int lookUp(const NamedValue (&table)[N], const std::string& text, int otherwise)
{
  for (const NamedValue& entry : table)
    if (kelCore::caseCompare(entry.name, text) == 0)
      return entry.value;
  return otherwise;
}

}

int checkClassification(const std::string& text)
{
  if (text.empty())
    return 1;
  int32_t number = 0;
  if (kelCore::isValidNumber(text, number, true))
    return inputLimitCheck(1, 10, number);
  return lookUp(CLASSIFICATIONS, text, 1);
}

kelCore::CoordinateSystem checkCoordSystem(const std::string& text)
{
  if (text.empty())
    return kelCore::COORD_SYS_LLA;
  int32_t number = 0;
  if (kelCore::isValidNumber(text, number, true))
    return number >= 1 && number <= static_cast<int32_t>(std::size(NUMBERED_SYSTEMS)) ? NUMBERED_SYSTEMS[number - 1]
                                                                                      : kelCore::COORD_SYS_NED;
  return static_cast<kelCore::CoordinateSystem>(lookUp(COORDINATE_SYSTEMS, text, kelCore::COORD_SYS_NED));
}

int inputLimitCheck(int minimum, int maximum, int value)
{
  if (value < minimum)
    return minimum;
  return value > maximum ? maximum : value;
}
