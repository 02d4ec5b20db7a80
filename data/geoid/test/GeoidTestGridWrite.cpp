// geoidTestGridWrite <grid.pgm>: writes the tests' made-up geoid at one-degree posts as a 16-bit
// PGM grid file, the form that geoidGridConvert reads.
#include "data/geoid/test/SyntheticGrid.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: geoidTestGridWrite <grid.pgm>\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "P5\n# Description made-up geoid of the geoid grid tests\n# Offset " << geoidgrid::SYNTHETIC_OFFSET
      << "\n# Scale " << geoidgrid::SYNTHETIC_SCALE << "\n360 181\n65535\n";
  for (int latitude = 90; latitude >= -90; --latitude)
    for (int longitude = 0; longitude < 360; ++longitude)
    {
      const int32_t value = geoidgrid::syntheticHeight(latitude, longitude) -
        static_cast<int32_t>(geoidgrid::SYNTHETIC_OFFSET / geoidgrid::SYNTHETIC_SCALE);
      out.put(static_cast<char>(value >> 8)).put(static_cast<char>(value & 0xff));
    }
  if (!out.flush())
  {
    std::cerr << "geoidTestGridWrite: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
