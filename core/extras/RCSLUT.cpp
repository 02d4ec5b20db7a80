/*
 * Answers radar cross-section queries from nested maps of polarisation, frequency and elevation,
 * and keeps the statistics of the loaded values. A query in dBsm goes through the one in square
 * metres, which normalises the angles, folds the azimuth or adds a fluctuation according to the
 * table type, and leaves the choice of cuts to calcTableRCS_. That step remembers the cuts of
 * recent elevations as raw pointers into the maps, so clearing the maps must clear these pointers
 * too.
 */
#include "core/extras/RCSLUT.h"

#include <algorithm>
#include <cmath>
#include "core/extras/RcsUnits.h"
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

namespace
{
/// Elevations into [-pi, pi]; values already there stay (so -pi stays -pi).
double normalisedElevation(double elevation)
{
  return angFix(elevation, EXTENTS_MINUS_PI_TO_PI);
}

/// The entry of `map` nearest to `key`: exact, the edge outside, else the closer neighbour (a tie
/// to the lower).
template <typename Map>
auto nearest(Map& map, float key)
{
  // The map must not be empty, since std::prev needs an entry before the end. With keys 1000 and
  // 2000, a key of 1500 ties and gives 1000, 1501 gives 2000 and 2500 gives the edge 2000.
  const auto upper = map.lower_bound(key);
  if (upper == map.end())
    return std::prev(upper);
  if (upper->first == key || upper == map.begin())
    return upper;
  const auto lower = std::prev(upper);
  return std::fabs(key - lower->first) <= std::fabs(upper->first - key) ? lower : upper;
}
}

RCSLUT::RCSLUT() = default;

RCSLUT::~RCSLUT() = default;

int RCSLUT::type() const
{
  return 1;
}

void RCSLUT::reset_()
{
  polarityMap_.clear();
  tableType_ = 1;
  distributionFunction_ = 0;
  modulation_ = 1.0f;
  mean_ = 0.0f;
  median_ = -300.0f;
  // The extremes start inverted, so that the first counted value replaces both.
  min_ = FLT_MAX;
  max_ = -FLT_MAX;
  lastFreq_ = -FLT_MAX;
  lastElev_ = FLT_MAX;
  prevElev_ = FLT_MAX;
  lastPolarity_ = POLARITY_UNKNOWN;
  // The map owned the tables these pointers refer to; keeping them past the clear would leave them
  // dangling.
  lastLowerTable_ = prevLowerTable_ = lastUpperTable_ = prevUpperTable_ = nullptr;
}

int RCSLUT::checkTokens_(unsigned long detected, unsigned long expected, const std::string& name)
{
  // Surplus tokens pass; only a shortfall fails, and it discards what has been loaded so far.
  if (detected >= expected)
    return 0;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Error loading RCS file:  check " << name << std::endl;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "  Expected " << expected << ", detected " << detected << " tokens"
                                             << std::endl;
  reset_();
  return 1;
}

RCSTable* RCSLUT::getTable_(float frequency, float elevation, PolarityType polarity, bool create)
{
  // operator[] files a null entry for a polarisation not seen before. A pure look-up has to erase
  // it again, or polarityMap_ would no longer be empty when it holds no tables.
  auto& frequencies = polarityMap_[polarity];
  if (!frequencies)
  {
    if (!create)
    {
      polarityMap_.erase(polarity);
      return nullptr;
    }
    frequencies = std::make_unique<FREQMAP>();
  }
  auto frequencyEntry = frequencies->find(frequency);
  if (frequencyEntry == frequencies->end())
  {
    if (!create)
      return nullptr;
    frequencyEntry = frequencies->emplace(frequency, std::make_unique<ELEVMAP>()).first;
  }
  ELEVMAP& elevations = *frequencyEntry->second;
  auto elevationEntry = elevations.find(elevation);
  if (elevationEntry == elevations.end())
  {
    if (!create)
      return nullptr;
    // The table is filed under the frequency as given but records its magnitude.
    elevationEntry =
      elevations.emplace(elevation, std::make_unique<RCSTable>(std::fabs(frequency), elevation, polarity)).first;
  }
  return elevationEntry->second.get();
}

void RCSLUT::countValue_(float value, std::vector<float>& values)
{
  if (!(value > min_))
    min_ = value;
  if (!(max_ > value))
    max_ = value;
  // Holds the plain sum until computeStatistics_ divides it by the number of values.
  mean_ += value;
  values.push_back(value);
}

void RCSLUT::computeStatistics_(std::vector<float>* values)
{
  // Without values the statistics keep what reset_ or the member defaults gave them.
  if (values == nullptr || values->empty())
    return;
  const size_t n = values->size();
  // Converts in place, so this must run once per load, after the last countValue_; a second run
  // would take decibels for square metres.
  min_ = rcsDecibels(min_);
  max_ = rcsDecibels(max_);
  // The average is taken in square metres and only then converted, which differs from averaging
  // decibels.
  mean_ = rcsDecibels(mean_ / static_cast<float>(n));
  // Sorts the caller's list itself, so its loading order is lost.
  std::sort(values->begin(), values->end());
  const std::vector<float>& v = *values;
  // For the sorted values 1, 2, 4, 10 the middle pair is v[1] and v[2], giving 3; for 1, 2, 4 it
  // is v[1], giving 2.
  const float median = n == 1 ? v[0] : (n % 2 == 1 ? v[n / 2] : 0.5f * (v[n / 2 - 1] + v[n / 2]));
  median_ = rcsDecibels(median);
}

float RCSLUT::RCSsm(float frequency, double azimuth, double elevation, PolarityType polarity)
{
  // The fold below and the table look-up rely on an azimuth from 0 to 2 pi.
  azimuth = angFix(azimuth, EXTENTS_ZERO_TO_TWO_PI);
  elevation = normalisedElevation(elevation);
  if (tableType_ == 1)
    return calcTableRCS_(frequency, azimuth, elevation, polarity);
  if (tableType_ == 2)
  {
    // A mirror-symmetric pattern: azimuths a and 2 pi - a look alike.
    const double folded = azimuth <= PI ? azimuth : std::fabs(azimuth - TWO_PI);
    // An azimuth of 1.5 pi folds to 0.5 pi, so the tables need only cover 0 to pi.
    return calcTableRCS_(frequency, folded, elevation, polarity);
  }
  const double value = calcTableRCS_(frequency, azimuth, elevation, polarity);
  const double m = modulation_;
  // The fluctuation is added in square metres and scaled by the modulation. Cases 1 to 3 advance
  // the generator, so repeating a query gives a new value; other functions add the modulation as a
  // constant.
  switch (distributionFunction_)
  {
  case 1:
    return static_cast<float>(value + m * randomVariable_());
  case 2:
  case 3:
  {
    const double a = randomVariable_();
    const double b = randomVariable_();
    // The root of the summed squares of two standard normal draws follows a Rayleigh distribution.
    const double rayleigh = std::sqrt(a * a + b * b);
    return static_cast<float>(value + m * (distributionFunction_ == 2 ? rayleigh : std::log10(rayleigh)));
  }
  default:
    return static_cast<float>(value + m);
  }
}

float RCSLUT::RCSdB(float frequency, double azimuth, double elevation, PolarityType polarity)
{
  return rcsDecibels(RCSsm(frequency, azimuth, elevation, polarity));
}

float RCSLUT::calcTableRCS_(float frequency, double azimuth, double elevation, PolarityType polarity)
{
  if (polarityMap_.empty())
    return NO_RCS_SM;
  // Remembered cuts hold only for the same polarisation and a frequency within 0.1 of the last
  // one. The initial -FLT_MAX matches no ordinary frequency.
  const bool sameQuery = std::fabs(static_cast<double>(lastFreq_) - frequency) < 0.1 && polarity == lastPolarity_;
  RCSTable* lower = nullptr;
  RCSTable* upper = nullptr;
  bool cached = false;
  if (sameQuery)
  {
    // FLT_MAX marks an empty slot, which must not be compared as an angle.
    if (lastElev_ != FLT_MAX && areAnglesEqual(elevation, lastElev_, 1e-11))
    {
      lower = lastLowerTable_;
      upper = lastUpperTable_;
      cached = true;
    }
    else if (prevElev_ != FLT_MAX && areAnglesEqual(elevation, prevElev_, 1e-11))
    {
      lower = prevLowerTable_;
      upper = prevUpperTable_;
      cached = true;
    }
  }
  if (!cached)
  {
    // An unknown polarisation takes the first one in the map, the lowest enum value present.
    const auto polarityEntry = polarity == POLARITY_UNKNOWN ? polarityMap_.begin() : polarityMap_.find(polarity);
    if (polarityEntry == polarityMap_.end() || !polarityEntry->second || polarityEntry->second->empty())
      return NO_RCS_SM;
    ELEVMAP& elevations = *nearest(*polarityEntry->second, frequency)->second;
    if (elevations.empty())
      return NO_RCS_SM;
    // The map keys are floats, so the elevation is narrowed to let an exact match be found.
    const float e = static_cast<float>(elevation);
    const auto above = elevations.lower_bound(e);
    // One table serves as both bounds for a single cut, an exact match or an elevation beyond
    // either end. With cuts at 0.1 and 0.2, an elevation of 0.05 uses 0.1 alone, while 0.15 takes
    // both.
    if (elevations.size() == 1 || (above != elevations.end() && above->first == e) || above == elevations.begin())
      lower = upper = (above == elevations.end() ? elevations.begin() : above)->second.get();
    else if (above == elevations.end())
      lower = upper = elevations.rbegin()->second.get();
    else
    {
      lower = std::prev(above)->second.get();
      upper = above->second.get();
    }
    if (sameQuery)
    {
      // The last pair moves to the older slot only while frequency and polarisation stay the same;
      // otherwise the older slot is emptied, as its tables would belong to another query.
      prevElev_ = lastElev_;
      prevLowerTable_ = lastLowerTable_;
      prevUpperTable_ = lastUpperTable_;
    }
    else
    {
      prevElev_ = FLT_MAX;
      prevLowerTable_ = prevUpperTable_ = nullptr;
    }
    lastElev_ = e;
    lastLowerTable_ = lower;
    lastUpperTable_ = upper;
    lastPolarity_ = polarity;
    lastFreq_ = frequency;
  }
  if (lower == upper)
    return lower == nullptr ? NO_RCS_SM : lower->RCS(azimuth);
  if (lower == nullptr || upper == nullptr)
    return (lower != nullptr ? lower : upper)->RCS(azimuth);
  // Each cut is first evaluated at the azimuth, then the two results are blended by elevation.
  return interpolateRcs(lower->elevation(), lower->RCS(azimuth), upper->elevation(), upper->RCS(azimuth), elevation);
}

}
