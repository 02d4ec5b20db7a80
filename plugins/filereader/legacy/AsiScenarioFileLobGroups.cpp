// The line-of-bearing pass of the legacy import: groups under their host platforms with their bearings,
// then status, draw styles, colours and category data.

#include <limits>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/LOBMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

/// Unknown and relative groups keep their type; every other type is absolute.
DOVeri::PILobType_t hostTypeOf(int type)
{
  return type == DOVeri::PI_LOB_TYPE_UNKNOWN || type == DOVeri::PI_LOB_TYPE_RELATIVE ? DOVeri::PILobType_t(type)
                                                                                     : DOVeri::PI_LOB_TYPE_ABSOLUTE;
}

}

// Works as create-on-first-use: the host group is made by the first bearing that gets here, so a
// group without bearings in the window never reaches the host.
void AsiScenarioFile::transmitLobGroupDataPoint_(const LOBStateUD& state, const LOBGroupUD& group)
{
  // The host platform must already have an id, so the platform pass has to run before this one.
  const uint64_t hostPlatform = getPluginId_(group.host()->UniqueID());
  if (hostPlatform == 0)
    return;
  const DOVeri::PILobPoint point(state.time, state.azimuth(), state.elevation(), state.range());
  uint64_t hostId = getPluginId_(group.UniqueID());
  if (hostId == 0)
  {
    if (!group.header())
      return;
    const DOVeri::PILobHeader header(
      group.header()->description(), group.GetOriginalID(), hostTypeOf(group.header()->type()));
    hostId = DOVeri::createLob(hostPlatform, &header);
    if (hostId == 0)
      return;
    // From here on getPluginId_ finds the group; without this the next bearing would create a
    // second one.
    rememberHostId_(group, hostId);
  }
  DOVeri::addDataPoint(hostId, &point);
}

void AsiScenarioFile::transmitLobGroupData_(const kelCore::TimeStamp* lowerBound,
  const kelCore::TimeStamp* upperBound)
{
  if (!scenario_)
    return;
  for (const auto& entry : scenario_->lobGroups)
  {
    // A true result ends the whole pass, so the groups after this one are not sent either.
    if (printer_ && printer_->incrementTransmits())
      return;
    const LOBGroupUD* group = entry.second.get();
    // The host test matters later too: transmitLobGroupDataPoint_ uses group.host() without
    // checking it.
    const auto* motion = group && group->host() ? dynamic_cast<const LOBMotionUD*>(group->motion()) : nullptr;
    if (!motion)
      continue;
    // Both bounds make the window; otherwise every bearing up to the scenario's end.
    double endTime = scenario_->endTime;
    double span = scenario_->endTime;
    if (lowerBound && upperBound)
    {
      // For a window from 100 to 160 this gives endTime 160 and span 60. A single bound leaves
      // both at the scenario's end.
      endTime = getSecondsSinceRefYear(scenario_.get(), *upperBound);
      span = endTime - getSecondsSinceRefYear(scenario_.get(), *lowerBound);
    }
    std::vector<LOBStateUD*> states;
    // A window whose bounds are reversed has a negative span, which is raised to 0.
    motion->getState(endTime, std::max(span, 0.0), std::numeric_limits<uint64_t>::max(), states);
    for (const LOBStateUD* state : states)
      transmitLobGroupDataPoint_(*state, *group);

    // Looked up only now because the bearings above may just have created the group; 0 means there
    // is nothing to attach the rest to.
    const uint64_t hostId = getPluginId_(group->UniqueID());
    if (hostId == 0)
      continue;
    // Sent here because transmitActiveMap_ returns without sending anything for a group that has
    // no on/off commands.
    if (lowerBound)
      transmitStatusAtLowerBound_(*group, hostId, *lowerBound);
    for (const auto& style : group->drawStyles())
    {
      const LOBDrawStyleCmd& command = style.second;
      // The swap reverses the four colour bytes, so 0x11223344 goes out as 0x44332211. Styles are
      // sent whatever the time window.
      const DOVeri::PILobDrawStyle hostStyle(normalizeTime1970_(command.time), __builtin_bswap32(command.color1),
        __builtin_bswap32(command.color2), command.stipple1, command.stipple2, command.width);
      DOVeri::addLobDrawStyle(hostId, &hostStyle);
    }
    transmitActiveMap_(group, lowerBound, upperBound);
    transmitColorMap_(group, lowerBound, upperBound);
    transmitCategoryData_(group, &scenario_->categoryManager, lowerBound, upperBound);
  }
}
