// The EGM96 geoid from the 15-minute grid of the PROJ data files (a GTX file: a big-endian header of
// the south-west corner and the steps in degrees and the row and column counts, then the heights as
// big-endian floats, rows from south to north, each from west to east). Heights between grid
// points are interpolated bilinearly; longitudes wrap around the globe. Without a readable grid
// every height is 0, after one warning on the standard error stream.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <algorithm>
#include <vector>

namespace
{

struct Grid
{
  double lat0 = 0.0;
  double lon0 = 0.0;
  double dlat = 1.0;
  double dlon = 1.0;
  int32_t rows = 0;
  int32_t columns = 0;
  std::vector<float> heights;

  double at(int32_t row, int32_t column) const
  {
    column %= columns;
    if (column < 0)
      column += columns;
    return heights[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
  }
};

template <typename T>
T bigEndian(const unsigned char* bytes)
{
  unsigned char swapped[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i)
    swapped[i] = bytes[sizeof(T) - 1 - i];
  T value;
  std::memcpy(&value, swapped, sizeof(T));
  return value;
}

Grid readGrid(const char* path)
{
  Grid grid;
  std::ifstream file(path, std::ios::binary);
  unsigned char header[40];
  if (!file.read(reinterpret_cast<char*>(header), sizeof header))
  {
    std::cerr << "WARNING: geoidgrid96: cannot read the grid " << path << "\n";
    return grid;
  }
  grid.lat0 = bigEndian<double>(header);
  grid.lon0 = bigEndian<double>(header + 8);
  grid.dlat = bigEndian<double>(header + 16);
  grid.dlon = bigEndian<double>(header + 24);
  const int32_t rows = bigEndian<int32_t>(header + 32);
  const int32_t columns = bigEndian<int32_t>(header + 36);
  if (rows < 2 || columns < 2 || !(grid.dlat > 0.0) || !(grid.dlon > 0.0))
  {
    std::cerr << "WARNING: geoidgrid96: the grid " << path << " has no usable header\n";
    return grid;
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(rows) * static_cast<size_t>(columns) * 4);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
  {
    std::cerr << "WARNING: geoidgrid96: the grid " << path << " is short\n";
    return grid;
  }
  grid.heights.resize(bytes.size() / 4);
  for (size_t i = 0; i < grid.heights.size(); ++i)
    grid.heights[i] = bigEndian<float>(bytes.data() + 4 * i);
  grid.rows = rows;
  grid.columns = columns;
  return grid;
}

const Grid& grid()
{
  static const Grid grid = readGrid(ORVANE_EGM96_GRID);
  return grid;
}

}

extern "C" double getGeoidHeight(double lat, double lon)
{
  const Grid& g = grid();
  if (g.heights.empty() || !std::isfinite(lat) || !std::isfinite(lon))
    return 0.0;
  constexpr double RAD2DEG = 57.29577951308232;
  // Latitudes fold into [-90, 90], longitudes wrap by the grid's columns.
  double latitude = std::remainder(lat * RAD2DEG, 360.0);
  if (latitude > 90.0)
    latitude = 180.0 - latitude;
  else if (latitude < -90.0)
    latitude = -180.0 - latitude;
  const double y = std::fmin(std::fmax((latitude - g.lat0) / g.dlat, 0.0), g.rows - 1.0);
  double x = std::fmod((lon * RAD2DEG - g.lon0) / g.dlon, static_cast<double>(g.columns));
  if (x < 0.0)
    x += g.columns;
  const int32_t row = std::min(static_cast<int32_t>(y), g.rows - 2);
  const int32_t column = static_cast<int32_t>(x);
  const double fy = y - row;
  const double fx = x - column;
  return (1.0 - fy) * ((1.0 - fx) * g.at(row, column) + fx * g.at(row, column + 1)) +
    fy * ((1.0 - fx) * g.at(row + 1, column) + fx * g.at(row + 1, column + 1));
}
