/*
 * Turns the text of a generic data value into timed rocket burn updates for one platform. The
 * helpers at the top read single values and fall back to zero or false after a warning, so a bad
 * token does not stop the rest of the command. execute() collects tokens into state shared by its
 * callbacks and stores an update per segment, at a time that depends on the special case flag.
 * update() and remove() pass straight on to storage_.
 */
#include "app/genericdata/CommandRocketBurn.h"
#include <cmath>
#include "pluginapi/GenericDataKeys.h"
#include "app/genericdata/GenericDataValues.h"
#include "app/genericdata/HexColor.h"
#include "app/genericdata/ShapeSegments.h"
#include "app/genericdata/TimedData.h"
#include "core/geodesy/CalculateRelAng.h"
#include "kelNotify/Notify.h"
#include "kelVis/RocketBurnStorage.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"

namespace Orvane::Plugin {

namespace {

/// Reads a double; writes "ORVANE_RocketBurn: Failed to parse <what> '<value>'." and gives 0 otherwise.
double readDouble(const std::string& value, const char* what)
{
  double number = 0.0;
  if (kelCore::isValidNumber(value, number, true))
    return number;
  kelNotify::notify(kelNotify::NOTIFY_WARN) << ORVANE_GD_ROCKETBURN_TEXT << ": Failed to parse " << what << " '"
    << value << "'.\n";
  return 0.0;
}

/// Reads an integer 0 to 255 as a flag; as readDouble otherwise.
bool readFlag(const std::string& value, const char* what)
{
  uint8_t number = 0;
  // Any nonzero number counts as true, so 2 reads the same as 1.
  if (kelCore::isValidNumber(value, number, true))
    return number != 0;
  kelNotify::notify(kelNotify::NOTIFY_WARN) << ORVANE_GD_ROCKETBURN_TEXT << ": Failed to parse " << what << " '"
    << value << "'.\n";
  return false;
}

/// Three numbers separated by back quotes as (-y, x, z); (0, 0, 0) after a warning otherwise.
kelCore::Vec3 readVector(const std::string& value, const char* tokenKind, const char* what)
{
  const std::vector<std::string> parts = splitFields(value, "`", true);
  if (parts.size() != 3)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << ORVANE_GD_ROCKETBURN_TEXT << ":  a " << tokenKind
      << " token does not have 3 values.\n          tokenValue = " << value << "\n          number of tokens = "
      << parts.size() << "\n";
    return kelCore::Vec3();
  }
  double xyz[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < 3; ++i)
  {
    // Each part is trimmed first, so blanks around the back quotes do no harm. One bad part makes
    // the whole vector zero, not just its own component.
    if (!kelCore::isValidNumber(kelCore::StringUtils::trim(parts[i], kelCore::STR_WHITE_SPACE_CHARS), xyz[i], true))
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << ORVANE_GD_ROCKETBURN_TEXT << ": Failed to parse " << what << " '"
        << value << "'.\n";
      return kelCore::Vec3();
    }
  }
  // The parts come as x, y, z: 1`2`3 becomes (-2, 1, 3).
  return kelCore::Vec3(-xyz[1], xyz[0], xyz[2]);
}

}

CommandRocketBurn::CommandRocketBurn(kelData::DataStore& store, kelVis::ScenarioManager& scenarioManager)
  : storage_(std::make_unique<kelVis::RocketBurnStorage>(store, scenarioManager))
{
}

// Defaulted here, where RocketBurnStorage is complete; the header only forward-declares it, and
// unique_ptr could not delete it there.
CommandRocketBurn::~CommandRocketBurn() = default;

double CommandRocketBurn::parseStateStartTime_(const std::string& value) const { return readDouble(value, "start time"); }
double CommandRocketBurn::parseRadiusNear_(const std::string& value) const { return readDouble(value, "near radius"); }
double CommandRocketBurn::parseRadiusFar_(const std::string& value) const { return readDouble(value, "far radius"); }
bool CommandRocketBurn::parseScaleAlpha_(const std::string& value) const { return readFlag(value, "scale alpha"); }
bool CommandRocketBurn::parseSpecialCase_(const std::string& value) const { return readFlag(value, "special case"); }

kelCore::Vec3 CommandRocketBurn::parsePosition_(const std::string& value) const
{
  return readVector(value, "position", "position");
}

// The two words passed on go into different warnings: the first is used for a wrong count of
// parts, the second for a part that is no number.
kelCore::Vec3 CommandRocketBurn::parseDirection_(const std::string& value) const
{
  return readVector(value, "pointing vector", "direction");
}

void CommandRocketBurn::execute(uint64_t entityId, const kelData::GenericData& data, const std::string&,
  const std::string& arguments)
{
  const uint64_t id = shapeId(arguments);
  const std::string& value = data.entry(0).value();
  if (isGdClear(value))
  {
    // Clearing is stored as an update of length and duration 0 at the command's own time, without
    // a look at any segment.
    kelVis::RocketBurnStorage::Update clear;
    clear.shape.length = 0.f;
    clear.duration = 0.0;
    storage_->addBurnData(entityId, id, data.time(), clear);
    return;
  }
  kelVis::RocketBurn::ShapeData shape;
  // Holds when no "s" token is given. An "s" that fails to parse gives false instead.
  shape.scaleAlpha = true;
  kelCore::Vec3 angles;
  kelCore::Vec3 offset;
  // Like shape, angles and offset, this flag is not reset between segments: once "sc" has set it,
  // later segments keep it until another "sc" token. Only startTime starts again from 0.
  bool specialCase = false;
  double startTime = 0.0;
  forEachShapeSegment(value, ORVANE_GD_ROCKETBURN_TEXT,
    [&] { startTime = 0.0; },
    [&](const std::string& name, const std::string& text) {
      if (name == "st")
        startTime = parseStateStartTime_(text);
      else if (name == "p")
        offset = parsePosition_(text);
      else if (name == "d")
      {
        const kelCore::Vec3 pointing = parseDirection_(text);
        // The pointing vector carries the length too: 3`0`4 gives sqrt(0 + 9 + 16) = 5, and a
        // vector that fails to parse gives 0. Length and angles are set here, not at the end of
        // the segment, so a segment without "d" keeps those of the one before.
        shape.length = static_cast<float>(
          std::sqrt(pointing[0] * pointing[0] + pointing[1] * pointing[1] + pointing[2] * pointing[2]));
        kelCore::calculateFlightPathAngles(pointing, angles);
        angles[1] += M_PI;
      }
      else if (name == "rn")
        shape.radiusNear = static_cast<float>(parseRadiusNear_(text));
      else if (name == "rf")
        shape.radiusFar = static_cast<float>(parseRadiusFar_(text));
      else if (name == "s")
        shape.scaleAlpha = parseScaleAlpha_(text);
      else if (name == "c")
        shape.color = hexColor(text);
      else if (name == "sc")
      {
        specialCase = parseSpecialCase_(text);
        // The one token that answers END_OF_SEGMENT; the other known names answer KNOWN.
        return ShapeToken::END_OF_SEGMENT;
      }
      else
        return ShapeToken::UNKNOWN;
      return ShapeToken::KNOWN;
    },
    [&] {
      // The start time goes to one of two places. With command time 100 and "st" 5, a normal burn
      // is stored at 105 with -1.0 as the last argument; a special case is stored at 100 with 5 as
      // that argument.
      if (specialCase)
        storage_->addBurnData(entityId, id, data.time(),
          kelVis::RocketBurnStorage::Update(shape, angles, offset, startTime));
      else
        storage_->addBurnData(entityId, id, data.time() + startTime,
          kelVis::RocketBurnStorage::Update(shape, angles, offset, -1.0));
    });
}

void CommandRocketBurn::remove(uint64_t entityId) { storage_->removeBurnsForPlatform(entityId); }

void CommandRocketBurn::update(double time) { storage_->update(time); }

}
