/*
 * Asks for a speed window, builds the matching filter and runs it over each selected platform. The
 * dialog is loaded from the registry before it is shown and saved back only when accepted, so
 * cancelling changes neither settings nor tracks. Every speed that passes between registry, dialog
 * and filter is in metres per second. filterPlatform_ reads, filters and rewrites one track, and
 * its result decides whether run_ adds an audit entry.
 */
#include "plugins/scenarioeditor/trackops/VelocityAction.h"

#include <cmath>
#include <limits>
#include <string>
#include "core/geodesy/Units.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/trackops/TrackRewrite.h"
#include "plugins/scenarioeditor/trackops/VelocityDialog.h"
#include "plugins/scenarioeditor/trackops/VelocityFilter.h"

namespace QtSep
{

namespace
{

const char VELOCITY_ENTRY_TEXT[] = "Velocity Filtering...";
const char MIN_UNITS_KEY[] = "UnitsMin";
const char MAX_UNITS_KEY[] = "Units";
const char MIN_VELOCITY_KEY[] = "VelocityMin";
const char MAX_VELOCITY_KEY[] = "Velocity";
const char PLATFORM_POSITION_KEY[] = "Use Platform Position";

const DOVeri::PICoordReferenceFrame LLA_FRAME(DOVeri::PI_COORDSYS_LLA);

// The limits are cut to whole numbers for the text only: a window of 5.14 to 500 m/s reads
// [5,500], while the filter itself works with 5.14.
std::string auditText(const Filter& filter)
{
  return "Filtered by " + filter.description() + " with limit of [" +
         std::to_string(static_cast<long long>(std::trunc(filter.minimum()))) + "," +
         std::to_string(static_cast<long long>(std::trunc(filter.maximum()))) + "] m/s";
}

}

VelocityAction::VelocityAction(QWidget* parentWidget) : PlatformAction(parentWidget, VELOCITY_ENTRY_TEXT)
{
}

int VelocityAction::weight() const
{
  return 230;
}

void VelocityAction::run_(const std::vector<EntityInfo>& platforms)
{
  VelocityDialog dialog(parentWidget());
  loadFromRegistry_(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return;
  saveToRegistry_(dialog);

  const std::unique_ptr<Filter> filter = getFilter_(dialog);
  std::vector<uint64_t> announced;
  for (const EntityInfo& entity : platforms)
  {
    // Announced whatever the filter does, so a platform left unchanged is in the callback too.
    announced.push_back(entity.id);
    // Only a platform whose points were rewritten records the filter.
    if (filterPlatform_(entity, *filter))
      addAudit(entity.id, auditText(*filter));
  }
  fireChangeCallback(announced);
}

bool VelocityAction::filterPlatform_(const EntityInfo& platform, const Filter& filter) const
{
  std::vector<DOVeri::PIPlatformPoint> points;
  if (DOVeri::getDataPoints(platform.id, 0.0, std::numeric_limits<double>::max(), &points, LLA_FRAME) != 0)
    return false;
  std::vector<DOVeri::PIPlatformPoint> kept;
  filter.filterPlatform_(points, kept);
  // Equal counts mean that no point was dropped, so the track is not rewritten and no audit entry
  // follows.
  if (kept.size() == points.size())
    return false;
  // Checked before the earlier points are added back, so points before 0 do not save a platform
  // from this warning.
  if (kept.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Velocity filtering kept no point of platform " << platform.name
                                            << "; its points are unchanged.\n";
    return false;
  }
  // The points before time 0 are not filtered, and stay.
  std::vector<DOVeri::PIPlatformPoint> track;
  // The replacement takes the place of the whole track, so the points before 0 must be in the new
  // list or they would be lost. They go in ahead of the kept ones: with points at -5, 0 and 10 s,
  // and the last one too fast, the list holds -5 and 0.
  for (const DOVeri::PIPlatformPoint& point : wholeTrack(platform.id, LLA_FRAME))
    if (point.time < 0.0)
      track.push_back(point);
  track.insert(track.end(), kept.begin(), kept.end());
  // A refused list is put back and named by the replacement itself.
  const int written = CommonMerge::ReplaceDataPoints(platform.id, track, true);
  if (written == 1)
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Velocity filtering of platform " << platform.name
                                            << " was refused by the host; its points are unchanged.\n";
  // Only 0 counts as rewritten; any other code keeps the audit entry from being added.
  return written == 0;
}

// The units are set before the speeds, because the speed setters convert into the units chosen at
// that moment. In the other order a 500 placed as metres per second would later be read as 500
// knots, about 257 m/s.
void VelocityAction::loadFromRegistry_(VelocityDialog& dialog) const
{
  const std::string metresPerSecond = kelCore::Units::METERS_PER_SECOND.abbreviation();
  dialog.setMinUnits(PURegistry::loadReg(metresPerSecond, MIN_UNITS_KEY));
  dialog.setMaxUnits(PURegistry::loadReg(metresPerSecond, MAX_UNITS_KEY));
  dialog.setMinVelocityMs(PURegistry::loadReg(0.0, MIN_VELOCITY_KEY));
  dialog.setMaxVelocityMs(PURegistry::loadReg(500.0, MAX_VELOCITY_KEY));
  dialog.setUsePlatformPosition(PURegistry::loadReg(false, PLATFORM_POSITION_KEY));
}

void VelocityAction::saveToRegistry_(const VelocityDialog& dialog) const
{
  PURegistry::saveReg(MIN_UNITS_KEY, dialog.minUnits());
  PURegistry::saveReg(MAX_UNITS_KEY, dialog.maxUnits());
  PURegistry::saveReg(MIN_VELOCITY_KEY, dialog.minVelocityMs());
  PURegistry::saveReg(MAX_VELOCITY_KEY, dialog.maxVelocityMs());
  PURegistry::saveReg(PLATFORM_POSITION_KEY, dialog.usePlatformPosition());
}

// The caller owns the filter and uses it through the base class, so run_ does not depend on which
// way of finding the speed was chosen.
std::unique_ptr<Filter> VelocityAction::getFilter_(const VelocityDialog& dialog) const
{
  std::unique_ptr<Filter> filter;
  if (dialog.usePlatformPosition())
    filter = std::make_unique<ByCalculatedSpeed>();
  else
    filter = std::make_unique<ByGivenSpeed>();
  filter->setMinimum(dialog.minVelocityMs());
  filter->setMaximum(dialog.maxVelocityMs());
  return filter;
}

}
