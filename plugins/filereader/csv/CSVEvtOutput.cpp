/*
 * Turns the collected event records into scenario data in one pass that CreateEvents drives. Fixed
 * points already reported by NTDS are dropped first, then the counts are printed, and then each
 * published list goes through a small template that pairs a record's text with its time.
 * Deployments from the source "SON" also build buoy platforms, which wait in the collector's map
 * until the last step hands them to the scenario. That step must stay last, because it empties the
 * map and reads the scenario's end time.
 */
#include <cmath>
#include <iostream>
#include "core/text/StringUtils.h"
#include "plugins/filereader/csv/CSVEvt.h"
#include "plugins/filereader/csv/CSVUnits.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

// The publishing of the collected events: counts, generic data of the scenario and buoy platforms.

namespace
{

/// Publishes one entry; an entry the generic data refuse (a negative time) is skipped.
void publish(GenericDataUD* data, const char* prefix, const std::string& value, double time)
{
  // The numbered key keeps entries with the same prefix apart: a text entry may get
  // "PluginData_SCOREEvent_1" and the next raw one "PluginData_SCOREEventRawXML_2". The -1.0 marks
  // an entry that never expires.
  data->addState(formUniqueTag(prefix), value, time, -1.0);
}

template <typename List>
void publishTexts(GenericDataUD* data, const List& list)
{
  for (const auto& record : list)
    publish(data, SCOREPLUGIN_GENERICDATA_TAG, CSVEvt::eventText(*record), record->common.time);
}

template <typename List>
void publishXml(GenericDataUD* data, const List& list)
{
  for (const auto& record : list)
    publish(data, SCOREPLUGIN_RAW_GENERICDATA_TAG, CSVEvt::rawXmlText(record->xmlText), record->common.time);
}

/// The buoy icon of a call sign: "an-ssq-62" for DC, "an-ssq-77" for VL (whole, any case), else "an-ssq-53".
const char* buoyIcon(const std::string& callsign)
{
  // The whole call sign has to match, so "dc" gives "an-ssq-62" while "DC12" falls through to the
  // default icon.
  if (callsign.size() >= 2)
  {
    if (kelCore::caseCompare(callsign, "DC") == 0)
      return "an-ssq-62";
    if (kelCore::caseCompare(callsign, "VL") == 0)
      return "an-ssq-77";
  }
  return "an-ssq-53";
}

}

// Survivors move to a new list in their old order; the duplicates stay behind and are destroyed
// when that list replaces the old one.
void CSVEvt::removeDuplicateFPEvents_()
{
  std::vector<std::unique_ptr<FixedPointEvent>> kept;
  for (auto& record : fixedPointEvents)
  {
    if (!doesEventExist_(record->common.serialNum))
      kept.push_back(std::move(record));
  }
  fixedPointEvents = std::move(kept);
}

void CSVEvt::createSonobuoyPlatform_(ScenarioUD* scenario, const DeploymentEvent& deployment)
{
  const PlatData& buoy = deployment.common.platform;
  const uint32_t key = static_cast<uint32_t>(buoy.id.tid);
  // The sign of the depth does not matter, as the result is never above zero: 90 feet gives about
  // -27.4 metres. An absent depth is -1 and so puts the buoy about 0.3 metres down.
  const double altitude = -std::fabs(deployment.depth * CSVUnits::FEET_TO_METRES);

  // Each call takes a fresh id, even when the platform replaces an earlier one for the same TID.
  auto header = std::make_unique<PlatformHeaderUD>(++scenario->highestId, nullptr);
  header->SetIconName(buoyIcon(buoy.callsign), 0);
  header->SetCallSign(buoy.callsign);
  header->SetCoordSystem(UTILS::CS_LLA);
  const kelCore::CoordinateConverter& origin = scenario->refOrigin;
  header->LatLonAlt(origin.referenceLat(), origin.referenceLon(), origin.referenceAlt(), false);
  // Only the last deployment of a buoy keeps a platform.
  std::unique_ptr<PlatformUD>& entry = sonobuoyPlatforms[key];
  // Assigning here destroys the platform of an earlier deployment, so the raw pointer is fetched
  // only afterwards.
  entry = std::make_unique<PlatformUD>(scenario, std::move(header));
  PlatformUD* platform = entry.get();
  platform->SetMotion(std::make_unique<LinearPlatMotionUD>());

  const double lla[3] = {buoy.lat, buoy.lon, altitude};
  const double orientation[3] = {buoy.course, 0.0, 0.0};
  platform->AddState(deployment.common.time, lla, orientation, buoy.speed);
}

void CSVEvt::extendSonobuoyDataToEnd_(ScenarioUD* scenario)
{
  // Without buoys the scenario's start and end times are not recomputed here either.
  if (sonobuoyPlatforms.empty())
    return;
  // The scenario takes the buoys over; the collector keeps only the buoys it registered, to extend them.
  std::map<uint32_t, PlatformUD*> registered;
  for (auto& [key, buoy] : sonobuoyPlatforms)
  {
    // The raw pointer has to be taken before the move empties the map entry. It is used again only
    // if the scenario accepted the buoy.
    PlatformUD* platform = buoy.get();
    if (scenario->addPlatform(std::move(buoy)) == UD_NO_ERROR)
      registered[key] = platform;
  }
  sonobuoyPlatforms.clear();
  // Has to run after the buoys are added and before endTime is read below.
  scenario->setStartEndTimes();
  for (const auto& [key, platform] : registered)
  {
    // Moves the buoy to its own last time, so that the state repeated at the scenario's end is its
    // final one.
    platform->Update(platform->EndTime(), false);
    const MotionStateUD& state = platform->currentState();
    platform->AddState(scenario->endTime, state.lla(), state.orientation(), state.Speed());
  }
}

void CSVEvt::CreateEvents(ScenarioUD* scenario, CSVFile*, CSVPos*, GenericDataUD* scenarioData)
{
  // Comes before the counts, so with five fixed points of which two share a serial number with
  // NTDS records, the printed size is 3.
  removeDuplicateFPEvents_();
  const std::pair<const char*, size_t> counts[] = {
    {"DeploymentEvent size = ", deploymentEvents.size()}, {"NoteEvent size =       ", noteEvents.size()},
    {"DopplerEvent size =    ", dopplerEvents.size()}, {"ContactEvent size =    ", contactEvents.size()},
    {"CPAEvent size =        ", cpaEvents.size()}, {"MINEvent size =        ", minexEvents.size()},
    {"NTDSEvent size =       ", ntdsEvents.size()}, {"GEOEvent size =        ", geometryEvents.size()},
    {"FPEvent size =         ", fixedPointEvents.size()}, {"ATKEvent size =        ", attackEvents.size()}};
  for (const auto& [label, count] : counts)
    std::cout << label << count << std::endl;

  for (const auto& record : deploymentEvents)
  {
    if (record->common.platform.id.source == "SON")
      createSonobuoyPlatform_(scenario, *record);
    publish(scenarioData, SCOREPLUGIN_GENERICDATA_TAG, eventText(*record), record->common.time);
  }
  // The order of these calls decides which numbers the keys get, since all of them draw on one
  // counter.
  publishTexts(scenarioData, noteEvents);
  publishTexts(scenarioData, contactEvents);
  publishTexts(scenarioData, dopplerEvents);
  publishTexts(scenarioData, cpaEvents);
  publishTexts(scenarioData, fixedPointEvents);
  publishTexts(scenarioData, minexEvents);
  publishXml(scenarioData, ntdsEvents);
  publishXml(scenarioData, attackEvents);
  extendSonobuoyDataToEnd_(scenario);
}
