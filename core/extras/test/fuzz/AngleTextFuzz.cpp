#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/extras/AngleStrings.h"
#include "core/extras/Tokenizer.h"

// Angle texts come from scenario files: the parser must hold its promises on any bytes, and every
// value it returns must format in every format.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  double angle = 1.0;
  if (kelCore::getAngleFromDegreeString(text, true, angle) != 0 && angle != 0.0)
    __builtin_trap();
  for (int format = 0; format <= 7; ++format)
  {
    kelCore::printLatitude(angle, static_cast<kelCore::GeodeticFormat>(format), false, 2, kelCore::DEG_SYM_UTF8);
    kelCore::printLongitude(angle, static_cast<kelCore::GeodeticFormat>(format), true, 20, kelCore::DEG_SYM_ASCII);
  }
  std::istringstream in(text);
  std::vector<std::string> tokens;
  while (kelCore::getTokens(in, tokens, 0, kelCore::STR_WHITE_SPACE_CHARS, true))
  {
  }
  return 0;
}
