#pragma once

// A radar cross-section pattern file whose values differ by every argument of a look-up.

#include <fstream>
#include <string>

namespace kelVisTest {

/**
 * Writes a table file of eight cuts: 1 and 3 GHz, horizontal and vertical polarity, at the two
 * elevations (degrees). Each cut holds its own base value (dBsm) and rises unevenly from -180 to 90
 * degrees of azimuth, back to its -180 value at 180: a wrong frequency, polarity, elevation or azimuth
 * (of the other entity, or mirrored) gives another value.
 */
inline void writeRcsPatternFile(const std::string& path, int lowElevation, int highElevation)
{
  std::ofstream file(path);
  file << "0\npattern\n1\n0\n1.0\n8\n";
  for (const int frequency : {1000, 3000})
    for (const int polarity : {1, 2})
      for (const int elevation : {lowElevation, highElevation})
      {
        const int base = (frequency == 1000 ? 0 : 20) + (polarity == 1 ? 0 : 10) + (elevation == lowElevation ? 0 : 5);
        file << frequency << "\n" << elevation << "\n" << polarity << "\n5\n0 1\n-180 " << base + 1 << "\n-90 "
             << base + 4 << "\n0 " << base + 7 << "\n90 " << base + 13 << "\n180 " << base + 1 << "\n";
      }
}

}
