#pragma once

#include <cmath>
#include <cstdint>

namespace geoidgrid
{

/**
 * The layout of a geoid grid of whole centimetres with `CellsPerDegree` cells to the degree: rows
 * from the north pole (row 0) to the south pole, each with posts from longitude 0 eastward to
 * longitude 360, whose post repeats the first, so that no cell wraps around.
 */
template <int CellsPerDegree>
struct GridLayout
{
  static constexpr int64_t POSTS_PER_ROW = 360 * CellsPerDegree + 1;
  static constexpr int64_t ROWS = 180 * CellsPerDegree + 1;
  static constexpr int64_t POSTS = ROWS * POSTS_PER_ROW;
  /// The index of the first post of the last row.
  static constexpr int64_t LAST_ROW = (ROWS - 1) * POSTS_PER_ROW;
  /// One cell in whole micro-degrees.
  static constexpr int64_t CELL_MICRODEGREES = 1000000 / CellsPerDegree;
  static_assert(1000000 % CellsPerDegree == 0, "a cell is a whole number of micro-degrees");
};

/**
 * The geoid height in metres at the latitude and longitude (radians), interpolated bilinearly
 * between the four posts of the cell that holds the position. `Degree` is the type in which the
 * position in degrees is kept (float or double); the cell fractions come from whole micro-degrees.
 * Latitudes beyond a pole give that pole's height; a position that is not finite gives NaN.
 */
template <int CellsPerDegree, typename Degree>
double geoidHeight(const int16_t* grid, double lat, double lon)
{
  using Layout = GridLayout<CellsPerDegree>;
  constexpr double PI = 3.14159265358979323846;
  constexpr double TWO_PI = 2.0 * PI;
  constexpr double RAD2DEG = 57.29577951308232;
  if (!std::isfinite(lat) || !std::isfinite(lon))
    return NAN;

  double colatitude = 90.0;
  bool onEquator = false;
  if (std::fabs(lat) > PI)
  {
    if (lat < 0.0 || lat >= TWO_PI)
    {
      lat = std::fmod(lat, TWO_PI);
      onEquator = std::fabs(lat) < 1e-10;
      if (lat < 0.0)
        lat += TWO_PI;
    }
    if (lat > PI)
      lat -= TWO_PI;
  }
  if (!onEquator)
  {
    if (lat > PI / 2.0)
      colatitude = 0.0;
    else if (lat < -PI / 2.0)
      colatitude = 180.0;
    else
      colatitude = 90.0 - lat * RAD2DEG;
  }

  if (lon < 0.0 || lon >= TWO_PI)
  {
    lon = std::fmod(lon, TWO_PI);
    if (std::fabs(lon) < 1e-10)
      lon = 0.0;
    if (lon < 0.0)
      lon += TWO_PI;
  }

  const Degree longitudeDegrees = static_cast<Degree>(lon * RAD2DEG);
  const Degree colatitudeDegrees = static_cast<Degree>(colatitude);
  constexpr double CELLS = CellsPerDegree;
  const int64_t column = static_cast<int64_t>(longitudeDegrees * CELLS) % (360 * CellsPerDegree);
  const int64_t row = static_cast<int64_t>(colatitudeDegrees * CELLS);
  const double t = static_cast<double>(static_cast<int64_t>(longitudeDegrees * 1000000.0) % Layout::CELL_MICRODEGREES) /
    1000000.0 * CELLS;
  const double u = static_cast<double>(static_cast<int64_t>(colatitudeDegrees * 1000000.0) % Layout::CELL_MICRODEGREES) /
    1000000.0 * CELLS;

  const int64_t i = row * Layout::POSTS_PER_ROW + column;
  const double nw = grid[i];
  const double ne = grid[i + 1];
  // The last row has no row south of it: its own posts stand in.
  const double sw = i >= Layout::LAST_ROW ? nw : grid[i + Layout::POSTS_PER_ROW];
  const double se = i + 1 >= Layout::LAST_ROW ? ne : grid[i + Layout::POSTS_PER_ROW + 1];
  const double north = nw - (nw - ne) * t;
  const double south = sw - (sw - se) * t;
  return (north - (north - south) * u) * 0.01;
}

}
