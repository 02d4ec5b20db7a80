/*
 * Keeps scale factors per platform and time, and writes the one due now into the platform's
 * preferences. execute() stores either a scale or a marker that means "no scale from here on";
 * update() then holds, interpolates or clears for each stored platform. The marker must never be
 * interpolated, since it is recognised by exact comparison.
 */
#include "app/genericdata/CommandScaleXYZ.h"
#include <cmath>
#include <limits>
#include "app/genericdata/GenericDataValues.h"
#include "app/genericdata/RemovePlatformPrefsFields.h"
#include "app/genericdata/TimedData.h"
#include "core/geodesy/Interpolation.h"
#include "core/text/NumberUtils.h"

namespace Orvane::Plugin {

namespace {
const double BIG = std::numeric_limits<double>::max();

bool isClearMarker(const kelCore::Vec3& v)
{
  return v[0] == BIG && v[1] == BIG && v[2] == BIG;
}
}

const kelCore::Vec3 CommandScaleXYZ::clearGenData_(BIG, BIG, BIG);

CommandScaleXYZ::CommandScaleXYZ(kelData::DataStore& store) : store_(store) {}

void CommandScaleXYZ::execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
  const std::string&)
{
  const std::string& value = data.entry(0).value();
  if (isGdClear(value))
  {
    scales_[entityId][data.time()] = clearGenData_;
    return;
  }
  const auto fail = [&](const char* suffix) { warnOfValue(name, value, suffix); };
  const std::vector<std::string> fields = splitFields(value, "`", true);
  if (fields.size() != 3)
    return fail(" : invalid number of arguments.");
  // Filled in full before anything is stored, so a bad third number leaves scales_ unchanged.
  kelCore::Vec3 scale;
  for (int i = 0; i < 3; ++i)
  {
    if (!kelCore::isValidNumber(fields[i], scale[i], true))
      return fail(" : invalid arguments.");
  }
  scales_[entityId][data.time()] = scale;
}

void CommandScaleXYZ::remove(uint64_t entityId)
{
  // Erased first, so that the next update() does not write the scale again. A platform without
  // stored scales leaves the data store untouched.
  if (scales_.erase(entityId) == 0)
    return;
  RemovePlatformPrefsFields modifier({"scaleXYZ"});
  store_.modifyPlatformCommandSlice(entityId, &modifier);
}

void CommandScaleXYZ::update(double time)
{
  for (const auto& [id, scales] : scales_)
    updateEntity_(id, scales, time);
}

void CommandScaleXYZ::updateEntity_(uint64_t entityId, const Scales& scales, double time)
{
  kelData::DataStore::Transaction txn;
  kelData::PlatformPrefs* prefs = store_.mutable_platformPrefs(entityId, &txn);
  if (!prefs)
    return;
  const auto inForce = entryInForce(scales, time);
  if (inForce == scales.end() || isClearMarker(inForce->second))
  {
    // Commits only when there is a scale to clear, so repeated updates do not write the same
    // absence again.
    if (prefs->has_scalexyz())
    {
      prefs->clear_scalexyz();
      txn.commit();
    }
    return;
  }
  kelCore::Vec3 scale = inForce->second;
  const auto next = std::next(inForce);
  // Before a marker the scale in force is simply held; otherwise it moves towards the next entry.
  if (next == scales.end() || !isClearMarker(next->second))
  {
    const auto later = scales.lower_bound(time);
    // A time that hits a stored entry takes its value directly. lower_bound may then find the
    // entry in force itself, and the division below would be by zero.
    if (later != scales.end() && std::fabs(later->first - time) < 1e-6)
      scale = later->second;
    else if (later != scales.end())
      scale = kelCore::linearInterpolate(inForce->second, later->second,
        (time - inForce->first) / (later->first - inForce->first));
    else
      scale = scales.rbegin()->second;
  }
  kelData::Scale* xyz = prefs->mutable_scalexyz();
  xyz->set_x(scale[0]);
  xyz->set_y(scale[1]);
  xyz->set_z(scale[2]);
  txn.commit();
}

}
