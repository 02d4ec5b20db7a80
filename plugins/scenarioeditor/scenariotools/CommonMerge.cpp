/*
 * Supplies the basic steps that merges build on: making an empty platform, swapping a platform's
 * points, reading and writing call signs and track colours, recording data sources and pruning id
 * lists. Each function works straight on the host's data through an entity id and keeps nothing
 * between calls. Failures come back as a code, a zero id or a default value, and some writers
 * simply return when a header cannot be read.
 */
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"

#include <algorithm>
#include <cfloat>
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/GenericDataKeys.h"
#include "utils/color/ColorHelpers.h"

namespace QtSep
{

const std::string CommonMerge::MergeSuffix = "_Merge";
const std::string CommonMerge::SourceCategoryName = "Source";
// Must differ from SourceCategoryName: the source search compares whole names, so records written
// by an earlier merge are not taken for a platform's own sources.
const std::string CommonMerge::MergeSourceCategoryName = "Merge_Source";
const std::string CommonMerge::TrackColorTag = Orvane::Plugin::ORVANE_GD_TRACKCOLOR;

DOVeri::UniqueID_t CommonMerge::CreateEmptyPlatform(DOVeri::UniqueID_t source, const std::string& callSign)
{
  DOVeri::PICoordReferenceFrame frame;
  DOVeri::getScenarioCoordReferenceFrame(&frame);
  frame.coordSystem = DOVeri::PI_COORDSYS_LLA;
  // A placeholder for createPlatform, which is handed an initial point: the scenario's origin at
  // the clock's begin. The flush after creation takes it out again, otherwise it would remain as a
  // false first point of the merged track.
  const DOVeri::PIPlatformPoint initial(DOVeri::clockGetBegin(),
    DOVeri::PIPoint(DOVeri::getLatitudeOrigin(), DOVeri::getLongitudeOrigin(), DOVeri::getAltitudeOrigin()),
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, frame);
  DOVeri::PIPlatformHeader header;
  if (DOVeri::getHeader(source, &header) != 0)
    return 0;
  header.callsign = callSign;
  const DOVeri::UniqueID_t id = DOVeri::createPlatform(&header, &initial);
  if (id != 0)
    DOVeri::flushEntityData(id, DOVeri::FLUSH_RECURSIVE);
  return id;
}

int CommonMerge::ReplaceDataPoints(DOVeri::UniqueID_t platform, const std::vector<DOVeri::PIPlatformPoint>& points,
  bool updateClock)
{
  // The copy has to be taken before the flush, since it is what the refusal branch restores from.
  std::vector<DOVeri::PIPlatformPoint> earlier;
  DOVeri::getDataPoints(platform, -DBL_MAX, DBL_MAX, &earlier);
  if (DOVeri::flushEntityData(platform, DOVeri::FLUSH_TSPI) != 0)
    return 1;
  // An empty list is not an error: the flush stands, and the platform ends without points and with
  // result 0.
  if (!points.empty() && DOVeri::addDataPoints(platform, &points) != 0)
  {
    // A refused list would leave the platform without a track, or with part of the new one: its own
    // points go back in place of what was taken.
    DOVeri::flushEntityData(platform, DOVeri::FLUSH_TSPI);
    if (!earlier.empty())
      DOVeri::addDataPoints(platform, &earlier);
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "The new points of platform " << GetPlatformCallSign(platform)
                                              << " were refused; its earlier points were put back.\n";
    return 2;
  }
  if (updateClock)
  {
    DOVeri::clockAutoConfigureBeginEnd();
    if (!DOVeri::clockIsPlaying())
      DOVeri::clockSetTime(DOVeri::clockGetTime(), 0.0);
  }
  return 0;
}

std::string CommonMerge::GetPlatformCallSign(DOVeri::UniqueID_t platform)
{
  DOVeri::PIPlatformHeader header;
  if (DOVeri::getHeader(platform, &header) != 0)
    return "N/A";
  return header.callsign;
}

// Reads the whole header, changes one field and writes it back, so the other fields keep their
// values. An unchanged name causes no update.
void CommonMerge::SetPlatformCallSign(DOVeri::UniqueID_t platform, const std::string& callSign)
{
  DOVeri::PIPlatformHeader header;
  if (DOVeri::getHeader(platform, &header) != 0 || header.callsign == callSign)
    return;
  header.callsign = callSign;
  DOVeri::updateHeader(platform, &header);
}

void CommonMerge::SetColor(DOVeri::UniqueID_t platform, double time, uint32_t color)
{
  // The colour is stored as decimal text, so DefaultTrackColor, 0x00FF00FF, is written as
  // "16711935".
  const DOVeri::PIGenericDataPoint entry(time, -1.0, TrackColorTag, std::to_string(color));
  DOVeri::createGenericData(platform, &entry);
}

uint32_t CommonMerge::GetColorFromGeneric(DOVeri::UniqueID_t platform, double time)
{
  std::vector<DOVeri::PIGenericDataPoint> entries;
  DOVeri::getDataPoints(platform, time, &entries);
  for (const DOVeri::PIGenericDataPoint& entry : entries)
  {
    if (entry.tag == TrackColorTag)
      return UTILS::colorGetColorInt(entry.data.c_str(), true);
  }
  return DefaultTrackColor;
}

// Builds one text from the call sign, each source value and the original id. Call sign "Alpha"
// with sources "Radar" and "GPS" and original id 7 gives "Alpha_Radar_GPS_7"; without sources it
// gives "Alpha_No_Source_7". Source values are collected whatever their time, and repeated ones
// are repeated in the text.
void CommonMerge::MergePlatformSourceCategoryData(DOVeri::UniqueID_t merged, DOVeri::UniqueID_t source, double time)
{
  DOVeri::PIPlatformHeader header;
  if (DOVeri::getHeader(source, &header) != 0)
    return;
  std::vector<DOVeri::PICategoryDataPoint> categories;
  DOVeri::retrieveAllCategoryData(source, &categories);
  std::string sources;
  for (const DOVeri::PICategoryDataPoint& point : categories)
  {
    if (point.category == SourceCategoryName)
      sources += "_" + point.value;
  }
  if (sources.empty())
    sources = "_No_Source";
  const DOVeri::PICategoryDataPoint entry(time, MergeSourceCategoryName,
    header.callsign + sources + "_" + std::to_string(header.originalID));
  DOVeri::addCategoryData(merged, &entry);
}

// A second copy of the id stays in the list. The list pointer is used unchecked and must not be
// null.
int CommonMerge::DeletePlatform(DOVeri::UniqueID_t id, std::vector<DOVeri::UniqueID_t>* list)
{
  const auto element = std::find(list->begin(), list->end(), id);
  if (element == list->end())
    return 1;
  list->erase(element);
  return 0;
}

// Carries on past ids that are not found. Removing 4 and 9 from a list of 4 and 5 leaves 5 and
// returns 0; an empty ids vector returns 1.
int CommonMerge::DeletePlatforms(const std::vector<DOVeri::UniqueID_t>& ids, std::vector<DOVeri::UniqueID_t>* list)
{
  int result = 1;
  for (const DOVeri::UniqueID_t id : ids)
  {
    if (DeletePlatform(id, list) == 0)
      result = 0;
  }
  return result;
}

}
