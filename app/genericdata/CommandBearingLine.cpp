/*
 * Turns bearing line generic data into timed entries and shows the one that applies as a line from
 * the host entity along an azimuth and elevation. execute parses a value into a record and adds it
 * to the line kept for that entity and argument string, with a second entry that switches the line
 * off when the data expires. update picks each line's entry for the given time and works out both
 * end points from the host's current position. Angles are read in degrees and kept in radians.
 */
#include "app/genericdata/CommandBearingLine.h"
#include <cmath>
#include "app/genericdata/Angles.h"
#include "core/time/Angle.h"
#include "pluginapi/GenericDataKeys.h"
#include "core/geodesy/Coordinate.h"
#include "kelNotify/Notify.h"
#include "kelVis/ScenarioManager.h"
#include "core/text/StringUtils.h"

namespace Orvane::Plugin {

namespace {
/// Reads degrees into radians; false and 0 otherwise.
bool readAngle(const std::string& text, float& radians)
{
  float degrees = 0.f;
  const bool ok = readLineNumber(text, degrees);
  // Converts only a number that was read: 90 gives about 1.5708, and text that is no number gives
  // 0 rather than leaving the earlier angle.
  radians = ok ? static_cast<float>(degrees * kelCore::DEG2RAD) : 0.f;
  return ok;
}
}

bool BearingLineData::setRange(const std::string& text)
{
  if (readLineNumber(text, range))
    return true;
  // Invalid text leaves a range of 0, not the default of 10000.
  range = 0.f;
  return false;
}

bool BearingLineData::setAzimuth(const std::string& text) { return readAngle(text, azimuth); }

bool BearingLineData::setElevation(const std::string& text) { return readAngle(text, elevation); }

void BearingLineData::printWarning(const std::string& token, const std::string& value) const
{
  kelNotify::notify(kelNotify::NOTIFY_WARN) << ORVANE_GD_BEARINGLINE_TEXT << ": Invalid " << token << " token "
    << value << "\n";
}

CommandBearingLine::CommandBearingLine(kelVis::ScenarioManager& scenarioManager, kelData::DataStore& store)
  : LineCommand(store),
    scenarioManager_(scenarioManager)
{
}

bool CommandBearingLine::parseBearingLine_(const std::string& value, Data& record) const
{
  return forEachLineToken(kelCore::upperCase(value), value, ORVANE_GD_BEARINGLINE_TEXT,
    [&record](const std::string& name, const std::string& text) {
      static const LineToken<Data> tokens[] = {
        {"STIPPLE", &Data::setStipple, "stipple"},
        {"COLOR", &Data::setColor, "color"},
        {"WIDTH", &Data::setLineWidth, "width"},
        {"SHIFTSPERSECOND", &Data::setShifts, "shiftsPerSecond"},
        {"RNG", &Data::setRange, "range"},
        {"AZ", &Data::setAzimuth, "azimuth"},
        {"EL", &Data::setElevation, "elevation"},
      };
      // NUMSEGMENTS is accepted as a known token without being stored.
      return readLineToken(tokens, name, text, record) || name == "NUMSEGMENTS";
    });
}

void CommandBearingLine::execute(uint64_t entityId, const kelData::GenericData& data, const std::string&,
  const std::string& arguments)
{
  Data record;
  const std::string& value = data.entry(0).value();
  if (isGdClear(value))
    record.on = false;
  else if (!parseBearingLine_(value, record))
    return;
  AnimatedLine& line = line_(entityId, arguments);
  line.addDataOn(data.time(), record);
  const double duration = data.expiretime();
  if (duration > 0.0 && record.on)
  {
    // The same record is reused with on set to false, so expiry is an ordinary entry: data at time
    // 10 with an expire time of 5 adds an on entry at 10 and an off entry at 15.
    record.on = false;
    line.addDataOn(data.time() + duration, record);
  }
  line.limitData(store_, entityId);
}

void CommandBearingLine::update(double time)
{
  for (auto& [key, line] : lines_)
    updateLine_(*line, time, key.first);
}

void CommandBearingLine::updateLine_(AnimatedLine& line, double time, uint64_t hostId)
{
  double entryTime = 0.0;
  const Data* entry = line.entryAt(time, &entryTime);
  osg::ref_ptr<kelVis::EntityNode> host = entry ? scenarioManager_.find(hostId) : nullptr;
  // Filled by getPosition in the condition below, which comes last so that a null entry or host is
  // caught first. Only a result of 0 lets the position be used.
  osg::Vec3d position;
  // A host without a position now hides the line rather than drawing it from the earth's centre.
  if (!entry || !host || !entry->on || host->getPosition(&position) != 0)
  {
    line.hide();
    return;
  }
  line.show(*host, *entry, entryTime);
  const double r = entry->range;
  const double a = entry->azimuth;
  const double e = entry->elevation;
  const kelCore::Coordinate first(kelCore::COORD_SYS_ECEF, kelCore::Vec3(position.x(), position.y(), position.z()));
  // The components are east, north and up. A range of 1000 at azimuth 90 and elevation 0 degrees
  // gives about (1000, 0, 0); at elevation 90 degrees it gives about (0, 0, 1000).
  const kelCore::Coordinate second(kelCore::COORD_SYS_XEAST,
    kelCore::Vec3(std::cos(e) * r * std::sin(a), std::cos(a) * r * std::cos(e), std::sin(e) * r));
  // Set on every update, as the first point is a fixed position read just now and would otherwise
  // stay behind when the host moves.
  line.node()->setEndPoints(first, second);
}

}
