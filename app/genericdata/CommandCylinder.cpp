/*
 * Turns the text of a generic data value into timed cylinder updates for one platform. execute()
 * walks the segments of the value, gathers their tokens in local state shared by three callbacks,
 * and hands the result of a segment to storage_; update() and remove() go straight to that
 * storage. Offset and pointing are stored as (-y, x, z), so the tokens 1, 2, 3 become (-2, 1, 3).
 */
#include "app/genericdata/CommandCylinder.h"
#include <cmath>
#include "pluginapi/GenericDataKeys.h"
#include "app/genericdata/GenericDataValues.h"
#include "app/genericdata/HexColor.h"
#include "app/genericdata/ShapeSegments.h"
#include "app/genericdata/TimedData.h"
#include "core/geodesy/CalculateRelAng.h"
#include "kelNotify/Notify.h"
#include "kelVis/CylinderStorage.h"
#include "core/text/NumberUtils.h"

namespace Orvane::Plugin {

CommandCylinder::CommandCylinder(kelData::DataStore& store, kelVis::ScenarioManager& scenarioManager)
  : storage_(std::make_unique<kelVis::CylinderStorage>(store, scenarioManager))
{
}

// Defaulted here because the header only forward-declares CylinderStorage, and unique_ptr needs
// the complete type to delete it.
CommandCylinder::~CommandCylinder() = default;

double CommandCylinder::parseStateStartTime_(const std::string& value) const
{
  double seconds = 0.0;
  if (kelCore::isValidNumber(value, seconds, true))
    return seconds;
  kelNotify::notify(kelNotify::NOTIFY_WARN) << ORVANE_GD_CYLINDER_TEXT << ": Failed to parse start time '" << value
    << "'.\n";
  return 0.0;
}

double CommandCylinder::parseDouble_(const std::string& value, const std::string& keyword) const
{
  double number = 0.0;
  if (kelCore::isValidNumber(value, number, true))
    return number;
  kelNotify::notify(kelNotify::NOTIFY_WARN) << ORVANE_GD_CYLINDER_TEXT << ": Failed to parse " << keyword << " '"
    << value << "'.\n";
  return 0.0;
}

void CommandCylinder::execute(uint64_t entityId, const kelData::GenericData& data, const std::string&,
  const std::string& arguments)
{
  const uint64_t id = shapeId(arguments);
  const std::string& value = data.entry(0).value();
  if (isGdClear(value))
  {
    // Clearing is itself a timed update: length and duration 0 at the command's own time.
    kelVis::CylinderStorage::Update clear;
    clear.shape.length = 0.0;
    clear.duration = 0.0;
    storage_->addCylinderData(entityId, id, data.time(), clear);
    return;
  }
  // Shape, offset and pointing live outside the callbacks, so a later segment inherits whatever it
  // does not set again; the first callback puts startTime alone back to 0.
  kelVis::CylinderGeode::ShapeData shape;
  kelCore::Vec3 offset;
  kelCore::Vec3 pointing;
  double startTime = 0.0;
  // Reset once per command, not per segment, in step with the shape values they describe: a far
  // radius given in one segment still counts in the next.
  farColorGiven_ = farRadiusGiven_ = lengthGiven_ = false;
  forEachShapeSegment(value, ORVANE_GD_CYLINDER_TEXT,
    [&] { startTime = 0.0; },
    [&](const std::string& name, const std::string& text) {
      if (name == "st")
        startTime = parseStateStartTime_(text);
      else if (name == "x")
        offset[1] = parseDouble_(text, name);
      else if (name == "y")
        offset[0] = -parseDouble_(text, name);
      else if (name == "z")
        offset[2] = parseDouble_(text, name);
      else if (name == "px")
        pointing[1] = parseDouble_(text, name);
      else if (name == "py")
        pointing[0] = -parseDouble_(text, name);
      else if (name == "pz")
        pointing[2] = parseDouble_(text, name);
      else if (name == "l")
      {
        shape.length = parseDouble_(text, name);
        // Set even when the parse failed: a bad number after "l" gives length 0, which the
        // pointing vector then does not replace.
        lengthGiven_ = true;
      }
      else if (name == "radiusNear")
        shape.radiusNear = parseDouble_(text, name);
      else if (name == "radiusFar")
      {
        shape.radiusFar = parseDouble_(text, name);
        farRadiusGiven_ = true;
      }
      else if (name == "colorNear")
        shape.colorNear = hexColor(text);
      else if (name == "colorFar")
      {
        shape.colorFar = hexColor(text);
        farColorGiven_ = true;
      }
      else
        return ShapeToken::UNKNOWN;
      return ShapeToken::KNOWN;
    },
    [&] {
      // Far values that were not given follow the near ones, worked out again for each segment, so
      // a changed near radius carries over to the far end.
      if (!farColorGiven_)
        shape.colorFar = shape.colorNear;
      if (!farRadiusGiven_)
        shape.radiusFar = shape.radiusNear;
      // Without "l" the pointing vector gives the length as well as the direction: px 3, py 0, pz
      // 4 give sqrt(0 + 9 + 16) = 5.
      if (!lengthGiven_)
        shape.length = std::sqrt(pointing[0] * pointing[0] + pointing[1] * pointing[1] + pointing[2] * pointing[2]);
      kelCore::Vec3 angles;
      kelCore::calculateFlightPathAngles(pointing, angles);
      angles[1] += M_PI;
      storage_->addCylinderData(entityId, id, data.time() + startTime,
        kelVis::CylinderStorage::Update(shape, angles, offset, -1.0));
    });
}

void CommandCylinder::remove(uint64_t entityId) { storage_->removeCylindersForPlatform(entityId); }

void CommandCylinder::update(double time) { storage_->update(time); }

}
