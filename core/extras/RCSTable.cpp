/*
 * Looks up one cut's value by azimuth, interpolating between the neighbouring samples and holding
 * the edge values outside them.
 */
#include "core/extras/RCSTable.h"

#include "core/extras/RcsUnits.h"

namespace kelCore
{

RCSTable::RCSTable(float frequency, float elevation, PolarityType polarity)
  : freq_(frequency),
    elev_(elevation),
    polarity_(polarity)
{
}

RCSTable::~RCSTable() = default;

float RCSTable::RCS(double azimuth) const
{
  if (azimMap_.empty())
    return NO_RCS_SM;
  if (azimMap_.size() == 1)
    return azimMap_.begin()->second;
  const float a = static_cast<float>(azimuth);
  const auto upper = azimMap_.lower_bound(a);
  if (upper != azimMap_.end() && upper->first == a)
    return upper->second;
  // With samples at 1 and 2, an azimuth of 0.5 takes the first value, 3 the last, and 1.5 blends
  // both.
  if (upper == azimMap_.begin())
    return upper->second;
  if (upper == azimMap_.end())
    return azimMap_.rbegin()->second;
  const auto lower = std::prev(upper);
  return interpolateRcs(lower->first, lower->second, upper->first, upper->second, azimuth);
}

}
