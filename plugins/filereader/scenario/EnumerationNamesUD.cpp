/*
 * Turns enumeration numbers into their ASI words by looking them up in tables indexed by the
 * number. Each table must follow the order of its enumeration and begin with the unknown text,
 * which is given for numbers outside the table.
 */
#include "plugins/filereader/scenario/EnumerationNamesUD.h"

namespace
{

// N comes from the array itself, so the range check follows the table's length: with the 12 gate
// texts, 11 gives "BODY", while 12 and -1 give "UNKNOWN".
template <size_t N>
std::string nameOf(const char* const (&names)[N], int value)
{
  return value >= 0 && static_cast<size_t>(value) < N ? names[value] : names[0];
}

}

namespace UTILS
{

std::string scanPatternString(int type)
{
  // Some words differ from the constant names: 1 is written "TARGET" and 9 "ABSOLUTE".
  static const char* const NAMES[] = {SP_STRING_UNKNOWN, SP_STRING_STEADY, SP_STRING_CONICAL_SPIRAL,
    SP_STRING_HORZ_BIDIR, SP_STRING_VERT_BIDIR, SP_STRING_HORZ_UNIDIR, SP_STRING_VERT_UNIDIR, SP_STRING_HORZ_RASTER,
    SP_STRING_VERT_RASTER, SP_STRING_LINEAR, SP_STRING_BODY_AXIS};
  return nameOf(NAMES, type);
}

std::string gateTypeString(int type)
{
  static const char* const NAMES[] = {GT_STRING_UNKNOWN, GT_STRING_RANGE, GT_STRING_GUARD, GT_STRING_TARGET,
    GT_STRING_ANGLE, GT_STRING_RAIN, GT_STRING_CLUTTER, GT_STRING_FOOTPRINT, GT_STRING_SECTOR, GT_STRING_PUSH,
    GT_STRING_COVERAGE, GT_STRING_BODY};
  return nameOf(NAMES, type);
}

std::string lobGroupTypeString(int type)
{
  static const char* const NAMES[] = {LGT_STRING_UNKNOWN, LGT_STRING_RELATIVE, LGT_STRING_ABSOLUTE};
  return nameOf(NAMES, type);
}

}

namespace kelCore
{

std::string polarityString(int polarity)
{
  static const char* const NAMES[] = {POLARITY_STRING_UNKNOWN, POLARITY_STRING_HORIZONTAL, POLARITY_STRING_VERTICAL,
    POLARITY_STRING_CIRCULAR, POLARITY_STRING_HORZVERT, POLARITY_STRING_VERTHORZ, POLARITY_STRING_LEFTCIRC,
    POLARITY_STRING_RIGHTCIRC, POLARITY_STRING_LINEAR};
  return nameOf(NAMES, polarity);
}

}
