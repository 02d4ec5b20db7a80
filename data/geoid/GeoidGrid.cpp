// One geoid grid library: its grid array (generated from a grid file by geoidGridConvert) and
// the height lookup that the vertical-datum conversion opens by name and calls. The build names
// the grid's symbol, its cells per degree and the type that holds degrees.
#include "data/geoid/GeoidLookup.h"

extern "C" const int16_t ORVANE_GEOID_GRID[geoidgrid::GridLayout<ORVANE_GEOID_CELLS_PER_DEGREE>::POSTS];

extern "C" __attribute__((visibility("default"))) double getGeoidHeight(double lat, double lon)
{
  return geoidgrid::geoidHeight<ORVANE_GEOID_CELLS_PER_DEGREE, ORVANE_GEOID_DEGREE>(ORVANE_GEOID_GRID, lat, lon);
}
