// The time-tagged changes of an entity that the passes of the legacy import share: on/off status
// (of a beam with its targets), colour and category data, each led by the value in force at the lower bound of the time window.

#include <iterator>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/legacy/TimeWindowSelection.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"
#include "utils/category/CategoryManager.h"

namespace
{

DOVeri::PIVisibilityStatus_t statusOf(bool on)
{
  return on ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN;
}

}

// Uses scenario_ unchecked, so it must be called only while a scenario is loaded.
void AsiScenarioFile::transmitStatusAtLowerBound_(const ObjectLAUD& entity, uint64_t hostId,
  const kelCore::TimeStamp& lowerBound) const
{
  const double lower = getSecondsSinceRefYear(scenario_.get(), lowerBound);
  // Starts as off, so hidden is sent if ActiveAtTime leaves the variable alone.
  bool on = false;
  entity.ActiveAtTime(lower, on);
  DOVeri::setStatus(hostId, statusOf(on), normalizeTime1970_(lower));
}

void AsiScenarioFile::transmitActiveMap_(const ObjectUD* record, const kelCore::TimeStamp* lowerBound,
  const kelCore::TimeStamp* upperBound) const
{
  // Even when the record is a beam, its targets are not sent through this entry.
  transmitStatusWindow_(record, lowerBound, upperBound, false);
}

void AsiScenarioFile::transmitActiveMapAndTargets_(const ObjectUD* record, const kelCore::TimeStamp* lowerBound,
  const kelCore::TimeStamp* upperBound) const
{
  transmitStatusWindow_(record, lowerBound, upperBound, true);
}

// Sends the on/off commands selected by the window, led by the status at the lower bound where the
// first command comes later. With withTargets, a beam's target goes along with each command that
// switches it on.
void AsiScenarioFile::transmitStatusWindow_(const ObjectUD* record, const kelCore::TimeStamp* lowerBound,
  const kelCore::TimeStamp* upperBound, bool withTargets) const
{
  // The cast also covers a null record, which gives null and ends here.
  const auto* entity = dynamic_cast<const ObjectLAUD*>(record);
  if (!entity || entity->onOffCmds().empty())
    return;
  const uint64_t hostId = getPluginId_(entity->UniqueID());
  if (hostId == 0)
    return;
  const auto& commands = entity->onOffCmds();
  auto begin = commands.end();
  auto end = begin;
  getAtOrInBetweenBeginAndEndIterators(scenario_.get(), &commands, lowerBound, upperBound, begin, end);
  if (lowerBound)
  {
    // With a lower bound and no selected command nothing is sent, not even the status at the
    // bound; transmitLobGroupData_ sends that one itself.
    if (begin == end)
      return;
    // With a bound of 100 and a first command at 120, the status at 100 leads. With a first
    // command at 100 the loop below already covers the bound.
    if (getSecondsSinceRefYear(scenario_.get(), *lowerBound) < begin->first)
      transmitStatusAtLowerBound_(*entity, hostId, *lowerBound);
  }
  const auto* beam = withTargets ? dynamic_cast<const BeamUD*>(entity) : nullptr;
  for (auto it = begin; it != end; ++it)
  {
    const double time = normalizeTime1970_(it->first);
    // An off command sends no target. For an on command the target goes before the status of the
    // same time.
    if (beam && it->second.on)
    {
      const TargetCmdUD* target = beam->TargetAtTime(it->first);
      if (target && target->getId() != 0)
        DOVeri::setTarget(hostId, getPluginId_(target->getId()), time);
    }
    DOVeri::setStatus(hostId, statusOf(it->second.on), time);
  }
}

void AsiScenarioFile::transmitColorMap_(const ObjectUD* record, const kelCore::TimeStamp* lowerBound,
  const kelCore::TimeStamp* upperBound) const
{
  const auto* entity = dynamic_cast<const ObjectLAUD*>(record);
  if (!entity || entity->colorCmds().empty())
    return;
  const uint64_t hostId = getPluginId_(entity->UniqueID());
  if (hostId == 0)
    return;
  const auto& commands = entity->colorCmds();
  auto begin = commands.end();
  auto end = begin;
  getAtOrInBetweenBeginAndEndIterators(scenario_.get(), &commands, lowerBound, upperBound, begin, end);
  // Unlike the status, the colour at the lower bound is sent even when no command was selected.
  if (lowerBound)
  {
    const double lower = getSecondsSinceRefYear(scenario_.get(), *lowerBound);
    uint32_t color = 0;
    entity->ColorAtTime(lower, &color);
    // Both colour sends reverse the byte order: 0x11223344 becomes 0x44332211.
    DOVeri::setColor(hostId, __builtin_bswap32(color), normalizeTime1970_(lower));
  }
  for (auto it = begin; it != end; ++it)
    DOVeri::setColor(hostId, __builtin_bswap32(it->second.color), normalizeTime1970_(it->first));
}

void AsiScenarioFile::transmitCategoryData_(const ObjectUD* record, const CategoryManager* manager,
  const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound) const
{
  // The manager is needed because the records hold only numeric ids, while the host is given
  // names.
  if (!record || !record->categoryData() || !manager)
    return;
  const uint64_t hostId = getPluginId_(record->UniqueID());
  if (hostId == 0)
    return;
  // Each category has its own time map and so gets its own selection.
  for (const auto& category : *record->categoryData())
  {
    const CategoryTimeMap& values = category.second;
    auto begin = values.end();
    auto end = begin;
    getAtOrInBetweenBeginAndEndIterators(scenario_.get(), &values, lowerBound, upperBound, begin, end);
    // Captures by reference, which holds because the lambda is used only within this turn of the
    // loop.
    const auto send = [&](double time, int valueId) {
      const DOVeri::PICategoryDataPoint point(normalizeTime1970_(time),
        manager->getCategoryNameString(category.first), manager->getCategoryValueString(category.first, valueId));
      DOVeri::addCategoryData(hostId, &point);
    };
    if (lowerBound)
    {
      // Goes on to the next category, since others may still have values in the window.
      if (begin == end)
        continue;
      // The value in force at the lower bound, when it was set before the window.
      const double lower = getSecondsSinceRefYear(scenario_.get(), *lowerBound);
      // With values at 10 and 50 and a bound of 30, the range begins at 50 and the value of 10 is
      // sent at time 30. The test against values.begin() keeps std::prev from stepping before the
      // first entry.
      if (lower < begin->first && begin != values.begin())
        send(lower, std::prev(begin)->second);
    }
    for (auto it = begin; it != end; ++it)
      send(it->first, it->second);
  }
}
