/*
 * Holds the display settings, radar parameters, input files and propagation profiles of one beam,
 * and answers queries by azimuth. The profiles stay sorted by bearing; setSlotData and clearCache
 * change them and then call indexProfiles_, whose keys the lookups depend on. Queries such as
 * getLoss and getSNR hand a function to query_, which blends the values of two neighbouring
 * profiles or falls back on the one getSlotData finds. Setters return 0 when they take a value and
 * 1 when they refuse it.
 */
#include <algorithm>
#include <cmath>
#include "core/time/Angle.h"
#include "kelRF/OneWayPowerDataProvider.h"
#include "kelRF/SNRDataProvider.h"
#include "kelRF/TwoWayPowerDataProvider.h"
#include "kelRF/RFPropagationFacade.h"

namespace kelRF
{

namespace
{
/// Bearings closer than this (radians) name the same slot.
constexpr double SAME_BEARING = 1e-9;

bool isThresholdType(int type)
{
  return type >= THRESHOLD_POD && type <= THRESHOLD_OSPL;
}

/// Whether profile `index` at `distance` is nearer than the best so far (none when null); of equal
/// distances the first profile is.
bool nearer(const Profile* best, double bestDistance, size_t bestIndex, double distance, size_t index)
{
  return !best || distance < bestDistance || (distance == bestDistance && index < bestIndex);
}

// Folds the bearing into one turn, so that -90 degrees sorts as 270.
double sortKey(const Profile& profile)
{
  return kelCore::angFix(profile.bearing(), kelCore::EXTENTS_ZERO_TO_TWO_PI);
}
}

RFPropagationFacade::RFPropagationFacade(kelData::ObjectId beamId)
  : beamId_(beamId)
{
}

int RFPropagationFacade::setRadarParams(const kelCore::RadarParameters& radarParams)
{
  radarParams_ = radarParams;
  valid_ = true;
  return 0;
}

int RFPropagationFacade::setPODLossThreshold(const std::vector<float>& podLoss)
{
  // A list of any other length is refused, and the thresholds set before stay in force.
  if (podLoss.size() != POD_THRESHOLD_COUNT)
    return 1;
  podLossThreshold_ = podLoss;
  return 0;
}

int RFPropagationFacade::setDisplay(bool display)
{
  display_ = display;
  return 0;
}

int RFPropagationFacade::setAglActive(bool active)
{
  aglActive_ = active;
  return 0;
}

int RFPropagationFacade::setHeight(double height)
{
  height_ = height;
  return 0;
}

int RFPropagationFacade::setDrawMode(int mode)
{
  drawMode_ = mode;
  return 0;
}

int RFPropagationFacade::setThickness(unsigned int thickness)
{
  thickness_ = thickness;
  return 0;
}

int RFPropagationFacade::setHistory(int length)
{
  history_ = length;
  return 0;
}

int RFPropagationFacade::setTransparency(int transparency)
{
  transparency_ = transparency;
  return 0;
}

int RFPropagationFacade::setThresholdMode(int mode)
{
  thresholdMode_ = mode;
  return 0;
}

int RFPropagationFacade::setThresholdType(int type)
{
  if (!isThresholdType(type))
    return 1;
  thresholdType_ = type;
  return 0;
}

int RFPropagationFacade::setThresholdValue(int value)
{
  thresholdValue_ = value;
  return 0;
}

int RFPropagationFacade::setAboveColor(const osg::Vec4f& color)
{
  aboveColor_ = color;
  return 0;
}

int RFPropagationFacade::setBelowColor(const osg::Vec4f& color)
{
  belowColor_ = color;
  return 0;
}

int RFPropagationFacade::setColorMap(int type, const ColorMap& colors)
{
  if (!isThresholdType(type))
    return 1;
  colorMaps_[type] = colors;
  return 0;
}

// Null when no colours were set for the type. The map stays owned by the facade, and a later
// setColorMap for the type changes what the pointer shows.
const RFPropagationFacade::ColorMap* RFPropagationFacade::colorMap(int type) const
{
  const auto it = colorMaps_.find(type);
  return it == colorMaps_.end() ? nullptr : &it->second;
}

int RFPropagationFacade::getInputFiles(std::vector<std::string>& files, const kelCore::TimeStamp&) const
{
  // Appends to what the caller already has. The result tells whether this facade has files, not
  // whether the vector is empty.
  files.insert(files.end(), inputFiles_.begin(), inputFiles_.end());
  return inputFiles_.empty() ? 1 : 0;
}

int RFPropagationFacade::setSlotData(std::shared_ptr<Profile> profile)
{
  if (!profile)
    return 1;
  // A profile at a bearing already present replaces the old one in its place, so a slot never
  // holds two.
  const auto same = std::find_if(profiles_.begin(), profiles_.end(), [&profile](const std::shared_ptr<Profile>& p) {
    return kelCore::areAnglesEqual(p->bearing(), profile->bearing(), SAME_BEARING);
  });
  if (same != profiles_.end())
    *same = std::move(profile);
  else
  {
    const double key = sortKey(*profile);
    // Inserting before the first larger key keeps the order: with 10, 90 and 200 degrees, 120 goes
    // in before 200. If no key is larger it goes to the end.
    const auto after = std::find_if(profiles_.begin(), profiles_.end(),
      [key](const std::shared_ptr<Profile>& p) { return sortKey(*p) > key; });
    profiles_.insert(after, std::move(profile));
  }
  indexProfiles_();
  return 0;
}

// Has to run after every change of profiles_: keys_[i] belongs to profiles_[i], and
// widestHalfWidth_ limits how far getSlotData searches.
void RFPropagationFacade::indexProfiles_()
{
  keys_.clear();
  widestHalfWidth_ = 0.0;
  for (const auto& profile : profiles_)
  {
    keys_.push_back(sortKey(*profile));
    widestHalfWidth_ = std::max(widestHalfWidth_, profile->halfBeamWidth());
  }
}

size_t RFPropagationFacade::firstBeyond_(double key) const
{
  // Gives the first profile whose key is larger, going round to 0 after the last. With keys 10, 90
  // and 200 degrees, 100 gives 2 and 250 gives 3 % 3 = 0. Callers must rule out an empty list
  // first, since the remainder by zero is undefined.
  return static_cast<size_t>(std::upper_bound(keys_.begin(), keys_.end(), key) - keys_.begin()) % keys_.size();
}

const Profile* RFPropagationFacade::getSlotData(double azimuth) const
{
  if (profiles_.empty())
    return nullptr;
  // Only bearings within the widest half width can hold the azimuth: look at them outwards from it
  // on both sides; of equal distances the first profile wins.
  const double key = kelCore::angFix(azimuth, kelCore::EXTENTS_ZERO_TO_TWO_PI);
  const size_t count = profiles_.size(), beyond = firstBeyond_(key);
  // One SAME_BEARING wider than the test in consider, so that rounding cannot end a walk just
  // before a profile that would have been accepted.
  const double reach = widestHalfWidth_ + 2.0 * SAME_BEARING;
  const Profile* best = nullptr;
  size_t bestIndex = 0;
  double bestDistance = 0.0;
  auto consider = [&](size_t index) {
    const Profile& profile = *profiles_[index];
    const double distance = std::fabs(kelCore::angleDifference(profile.bearing(), azimuth));
    // Being within reach of the widest beam is not enough: each profile is accepted by its own
    // half width.
    if (distance <= profile.halfBeamWidth() + SAME_BEARING && nearer(best, bestDistance, bestIndex, distance, index))
    {
      best = &profile;
      bestIndex = index;
      bestDistance = distance;
    }
  };
  // Distances grow with each step, so the first key out of reach ends the walk. With keys 10 and
  // 350 degrees and an azimuth of 355, this walk starts at 10, which is 15 ahead across north, and
  // the one below starts at 350, which is 5 behind.
  for (size_t step = 0; step < count; ++step)
  {
    const size_t index = (beyond + step) % count;
    if (kelCore::angFix(keys_[index] - key, kelCore::EXTENTS_ZERO_TO_TWO_PI) > reach)
      break;
    consider(index);
  }
  // Starts at step 1 because the walk ahead began at beyond itself. Adding count keeps the
  // unsigned index from dropping below zero. A profile met in both walks does no harm, since
  // nearer does not let it replace itself.
  for (size_t step = 1; step <= count; ++step)
  {
    const size_t index = (beyond + count - step) % count;
    if (kelCore::angFix(key - keys_[index], kelCore::EXTENTS_ZERO_TO_TWO_PI) > reach)
      break;
    consider(index);
  }
  return best;
}

const Profile* RFPropagationFacade::getProfile(size_t index) const
{
  return index < profiles_.size() ? profiles_[index].get() : nullptr;
}

// Always drops the profiles, but the names of the input files only on reset; the display settings
// and radar parameters stay.
int RFPropagationFacade::clearCache(bool reset)
{
  profiles_.clear();
  indexProfiles_();
  if (reset)
    inputFiles_.clear();
  return 0;
}

// Evaluates valueOf on whole profiles and blends the results, so the same code serves every kind
// of value. noData is returned where no profile covers the azimuth.
double RFPropagationFacade::query_(double azimuth, const std::function<double(const Profile&)>& valueOf,
  double noData) const
{
  if (profiles_.empty())
    return noData;
  // The nearest bearings at or behind the azimuth and ahead of it, among the two on either side of
  // it (two, so that rounding at a bearing cannot hide the nearest); of equal distances the first
  // profile wins.
  const size_t count = profiles_.size(),
               beyond = firstBeyond_(kelCore::angFix(azimuth, kelCore::EXTENTS_ZERO_TO_TWO_PI));
  const Profile* behind = nullptr;
  const Profile* ahead = nullptr;
  size_t behindIndex = 0, aheadIndex = 0;
  double behindDistance = 0.0;
  double aheadDistance = 0.0;
  for (size_t step = 0; step < 4; ++step)
  {
    // Visits beyond - 2 up to beyond + 1, going round the ends: with 5 profiles and beyond 1 that
    // is 4, 0, 1, 2. Adding 2 * count keeps the unsigned sum from dropping below zero even with a
    // single profile. With fewer than four, some are visited twice, which changes nothing.
    const size_t index = (beyond + 2 * count + step - 2) % count;
    const Profile* profile = profiles_[index].get();
    const double difference = kelCore::angleDifference(profile->bearing(), azimuth);
    // A profile exactly at the azimuth has difference 0 and counts as behind.
    if (difference >= 0.0 && nearer(behind, behindDistance, behindIndex, difference, index))
    {
      behind = profile;
      behindIndex = index;
      behindDistance = difference;
    }
    if (difference < 0.0 && nearer(ahead, aheadDistance, aheadIndex, -difference, index))
    {
      ahead = profile;
      aheadIndex = index;
      aheadDistance = -difference;
    }
  }
  // Blends only where the two beams touch or overlap. Bearings of 10 and 14 degrees with half
  // widths of 2 are blended; with half widths of 1, azimuth 12 lies in the gap and gets noData. An
  // azimuth right on a bearing takes that profile's value unblended.
  const bool between = behind && ahead && behind != ahead && behindDistance > 0.0 &&
    behindDistance + aheadDistance <= behind->halfBeamWidth() + ahead->halfBeamWidth() + SAME_BEARING;
  if (!between)
  {
    const Profile* profile = getSlotData(azimuth);
    return profile ? valueOf(*profile) : noData;
  }
  // Runs from 0 at the profile behind to 1 at the one ahead. For bearings 10 and 14 and azimuth 11
  // it is 0.25, so values 100 and 120 give 105.
  const double fraction = behindDistance / (behindDistance + aheadDistance);
  const double behindValue = valueOf(*behind);
  const double aheadValue = valueOf(*ahead);
  // The no-data mark is itself a number, and blending it would give a false value in between. The
  // nearer profile's value is returned instead, data or not; halfway, the one behind counts.
  if (behindValue <= NO_DATA_DB || aheadValue <= NO_DATA_DB)
    return fraction <= 0.5 ? behindValue : aheadValue;
  return behindValue + fraction * (aheadValue - behindValue);
}

double RFPropagationFacade::interpolate_(double azimuth, int type, double height, double range, double noData) const
{
  // noData serves twice: for a profile without a provider of this type, and for an azimuth no
  // profile covers.
  return query_(azimuth, [=](const Profile& profile) {
    const ProfileDataProvider* provider = profile.dataProvider().getProvider(type);
    return provider ? provider->interpolateValue(height, range) : noData;
  }, noData);
}

double RFPropagationFacade::getPOD(double azimuth, double groundRange, double height) const
{
  // Here a missing value is 0.0, while the other queries return NO_DATA_DB.
  return interpolate_(azimuth, THRESHOLD_POD, height, groundRange, 0.0);
}

double RFPropagationFacade::getLoss(double azimuth, double groundRange, double height) const
{
  return interpolate_(azimuth, THRESHOLD_LOSS, height, groundRange, NO_DATA_DB);
}

double RFPropagationFacade::getPPF(double azimuth, double groundRange, double height) const
{
  return interpolate_(azimuth, THRESHOLD_PPF, height, groundRange, NO_DATA_DB);
}

double RFPropagationFacade::getCNR(double azimuth, double groundRange) const
{
  // The query has no height, so 0.0 is passed on; a provider over range alone, such as
  // LUT1ProfileDataProvider, ignores it.
  return interpolate_(azimuth, THRESHOLD_CNR, 0.0, groundRange, NO_DATA_DB);
}

double RFPropagationFacade::getSNR(double azimuth, double slantRange, double height, double xmtGain, double rcvGain,
  double rcs, double groundRange) const
{
  return query_(azimuth, [=](const Profile& profile) {
    // The gains and rcs come with each call, which the general provider interface cannot take, so
    // the concrete class is needed. It expects the ground range before the slant range; as all are
    // doubles, a swap would compile unnoticed.
    const auto* provider = profile.dataProvider().getProviderAs<SNRDataProvider>(THRESHOLD_SNR);
    return provider ? provider->snr(height, groundRange, slantRange, xmtGain, rcvGain, rcs) : NO_DATA_DB;
  }, NO_DATA_DB);
}

// Here groundRange stands before rcvGain, while getSNR and getReceivedPower take it last.
double RFPropagationFacade::getOneWayPower(double azimuth, double slantRange, double height, double xmtGain,
  double groundRange, double rcvGain) const
{
  return query_(azimuth, [=](const Profile& profile) {
    const auto* provider = profile.dataProvider().getProviderAs<OneWayPowerDataProvider>(THRESHOLD_OSPL);
    return provider ? provider->oneWayPower(height, groundRange, slantRange, xmtGain, rcvGain) : NO_DATA_DB;
  }, NO_DATA_DB);
}

double RFPropagationFacade::getReceivedPower(double azimuth, double slantRange, double height, double xmtGain,
  double rcvGain, double rcs, double groundRange) const
{
  return query_(azimuth, [=](const Profile& profile) {
    // Looked up under TWO_WAY_POWER; a profile without that provider gives NO_DATA_DB, which
    // query_ then keeps out of the blend.
    const auto* provider = profile.dataProvider().getProviderAs<TwoWayPowerDataProvider>(TWO_WAY_POWER);
    return provider ? provider->receivedPower(height, groundRange, slantRange, xmtGain, rcvGain, rcs) : NO_DATA_DB;
  }, NO_DATA_DB);
}

}
