/*
 * Serves a height and range table of shorts, scaled to real values on reading. Entries at or below
 * MARKER_LIMIT are markers, which are handed out unscaled.
 */
#include "kelRF/TableProfileDataProvider.h"

namespace kelRF
{

TableProfileDataProvider::TableProfileDataProvider(ThresholdType type, double scale,
  const kelCore::LUT::LUTAxis& heights, const kelCore::LUT::LUTAxis& ranges)
  : ProfileDataProvider(type, heights, ranges), scale_(scale)
{
}

double TableProfileDataProvider::value(unsigned int heightIndex, unsigned int rangeIndex) const
{
  const short stored = stored_(heightIndex, rangeIndex);
  return stored <= MARKER_LIMIT ? stored : stored * scale_;
}

double TableProfileDataProvider::interpolateValue(double height, double range) const
{
  unsigned int h = 0, r = 0;
  double fh = 0.0, fr = 0.0;
  if (!heights().locate(height, h, fh) || !ranges().locate(range, r, fr))
    return noDataValue();
  double sum = 0.0;
  for (unsigned int dh = 0; dh < 2; ++dh)
  {
    const double wh = dh ? fh : 1.0 - fh;
    for (unsigned int dr = 0; dr < 2; ++dr)
    {
      const double weight = wh * (dr ? fr : 1.0 - fr);
      // With fh = 0 the row h + 1 has no weight and is not read, so a marker there cannot spoil an
      // exact hit.
      if (weight == 0.0)
        continue;
      const short stored = stored_(h + dh, r + dr);
      // A marker cannot be averaged, so the first one met among the weighted corners is the whole
      // result.
      if (stored <= MARKER_LIMIT)
        return stored;
      sum += weight * stored;
    }
  }
  return sum * scale_;
}

}
