#pragma once

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include "core/extras/RCSLUT.h"

/// Loads the bytes behind a first line that picks one reader, then looks the pattern up at a few
/// aspects, which walks every table the reader filed.
inline void loadAndLookUp(const char* firstLine, const uint8_t* data, size_t size)
{
  std::istringstream in(firstLine + std::string(reinterpret_cast<const char*>(data), size));
  kelCore::RCSLUT pattern;
  pattern.loadRCSFile(in);
  for (int polarity = 0; polarity <= 8; ++polarity)
    for (double angle : {-1.0, 0.0, 0.7, 3.5})
      pattern.RCSdB(10000.0f, angle, angle / 2.0, static_cast<kelCore::PolarityType>(polarity));
}
