#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iostream>
#include <string>

#include "core/text/StringUtils.h"
#include "utils/units/AngleStrings.h"
#include "utils/units/DatumKeywords.h"

// Reads arbitrary angle-unit, vertical-datum and magnetic-variance keywords, as rule files and
// preferences give them. A keyword gives its code and is one of the known words in some letter
// case; any other text gives the fallback code.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  // Unknown keywords are reported on std::cerr; libFuzzer reports through stdio, not through it.
  std::cerr.setstate(std::ios::badbit);
  return 0;
}

namespace
{

bool isOneOf(const std::string& text, std::initializer_list<const char*> words)
{
  for (const char* word : words)
    if (kelCore::caseCompare(text, word) == 0)
      return true;
  return false;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);

  const UTILS::UnitType_t units = UTILS::str2AngleUnitsValue(text);
  const bool angleWord = isOneOf(text, {"radians", "degrees", "bam", "mils", "milliradians"});
  if (angleWord != (units != UTILS::CU_UNKNOWN))
    __builtin_trap();
  if (angleWord && kelCore::caseCompare(UTILS::angleUnitsValue2Str(units), text) != 0)
    __builtin_trap();

  kelCore::VerticalDatum datum = kelCore::VERTDATUM_USER;
  const bool datumWord = UTILS::getVerticalDatum(&datum, text);
  if (datumWord != isOneOf(text, {"WGS84", "EGM", "EGM96", "MSL", "USER"}) ||
      (!datumWord && datum != kelCore::VERTDATUM_WGS84))
    __builtin_trap();

  kelCore::MagneticVariance variance = kelCore::MAGVAR_USER;
  const bool varianceWord = UTILS::getMagVar(&variance, text);
  if (varianceWord != isOneOf(text, {"TRUE", "WMM", "USER"}) || (!varianceWord && variance != kelCore::MAGVAR_TRUE))
    __builtin_trap();
  return 0;
}
