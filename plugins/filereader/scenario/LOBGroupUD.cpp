/*
 * Reads a line-of-bearing group from keyword lines, gives access to its header and bearings, and
 * writes it back. Load picks a branch by keyword; a "LOBData" line creates the motion container if
 * needed and then passes through the three addState overloads in turn: tokens become numbers, the
 * numbers are checked, the bearing is handed over. Header, host and container may each be null, so
 * methods that need one fall back to a default or an error code. Save depends on Valid to
 * establish that all three are there.
 */
#include "plugins/filereader/scenario/LOBGroupUD.h"

#include <cfloat>
#include <cmath>
#include <locale>
#include <sstream>
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"
#include "plugins/filereader/scenario/LOBMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "utils/asilines/AsiEntityLines.h"
#include "core/time/Angle.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "utils/color/ColorHelpers.h"
#include "utils/text/StringConversion.h"

namespace
{

constexpr int NO_HEADER = 94;

template <typename Value>
void writeValue(const char* start, const Value& value)
{
  std::ostringstream text = udMessageStream();
  text << start << value << "\n";
  writeErrorStreamUD(text.str());
}

}

LOBGroupUD::LOBGroupUD(PlatformUD* host, std::unique_ptr<LOBGroupHeaderUD> header)
  : ObjectLAUD(host ? host->scenario() : nullptr, OT_LOB_GROUP), header_(std::move(header)), host_(host)
{
  // An id of 0 counts as not set, so the group then keeps the id it already has. The test uses the
  // member because the parameter has been moved from.
  if (header_ && header_->UniqueID() != 0)
    SetUniqueID(header_->UniqueID());
  if (host_)
    host_->AddLOBGroup(this);
}

// The copy refers to the same host but, unlike the other constructor, does not call AddLOBGroup.
LOBGroupUD::LOBGroupUD(const LOBGroupUD& other) : ObjectLAUD(other), host_(other.host_)
{
  *this = other;
}

LOBGroupUD::~LOBGroupUD() = default;

std::unique_ptr<LOBGroupHeaderUD> LOBGroupUD::takeHeader()
{
  return header_.take();
}

LOBGroupUD& LOBGroupUD::operator=(const LOBGroupUD& other)
{
  if (this == &other)
    return *this;
  ObjectLAUD::operator=(other);
  // A deep copy, so changing one group's header does not affect the other. Replacing the holder
  // frees a header this group still held; one that a scenario has taken stays with the scenario.
  header_ = HeldRecordUD<LOBGroupHeaderUD>::copyOf(other.header());
  drawStyles_ = other.drawStyles_;
  // Entity copies leave the bearings out: the group copies its own container.
  if (const LOBMotionUD* bearings = other.bearings_())
  {
    // The container copies its bearings in its assignment operator, since the unique pointers
    // holding them cannot be copied; hence an empty container first. That assignment leaves the
    // container's owner untouched.
    auto copy = std::make_unique<LOBMotionUD>();
    *copy = *bearings;
    SetMotion(std::move(copy));
  }
  host_ = other.host_;
  return *this;
}

LOBMotionUD* LOBGroupUD::bearings_() const
{
  // Null both without a motion and for a motion of another type, so callers test the result before
  // using it.
  return dynamic_cast<LOBMotionUD*>(motion());
}

std::string LOBGroupUD::Desc() const
{
  return header_ ? header_->description() : "";
}

ErrorCodesUD LOBGroupUD::SetDesc(const std::string& description)
{
  return static_cast<ErrorCodesUD>(header_ ? header_->setDescription(description) : NO_HEADER);
}

UTILS::LOBGroupType_t LOBGroupUD::type() const
{
  return header_ ? header_->type() : UTILS::LGT_RELATIVE;
}

int LOBGroupUD::setType(UTILS::LOBGroupType_t type)
{
  return header_ ? header_->setType(type) : NO_HEADER;
}

void LOBGroupUD::UpdateHeaderIDs()
{
  // Group and header store the id separately, so this has to run after the group's id changes or
  // the header keeps the old one.
  if (header_)
    header_->SetUniqueID(UniqueID());
}

double LOBGroupUD::startTime() const
{
  return motion() ? motion()->StartTime() : UD_BOGUS_TIME;
}

double LOBGroupUD::endTime() const
{
  return motion() ? motion()->EndTime() : UD_BOGUS_TIME;
}

ErrorCodesUD LOBGroupUD::addState(std::unique_ptr<LOBStateUD> state)
{
  LOBMotionUD* bearings = bearings_();
  if (!bearings || !state)
    return UD_NO_MOTION;
  bearings->addState(std::move(state));
  return UD_NO_ERROR;
}

ErrorCodesUD LOBGroupUD::addState(double time, double range, double azimuth, double elevation)
{
  if (!bearings_())
    return UD_NO_MOTION;
  // The first failing check decides the code. The finiteness test rejects NaN as well as infinity,
  // and NaN would otherwise pass the comparison with 0.
  if (!std::isfinite(time) || time < 0.0)
  {
    writeValue("Bad LOB data time: ", time);
    return UD_BAD_TIME_VALUE;
  }
  if (!std::isfinite(azimuth))
  {
    writeValue("Bad LOB az: ", azimuth);
    return UD_LOB_BAD_AZIMUTH;
  }
  if (!std::isfinite(elevation))
  {
    writeValue("Bad LOB el: ", elevation);
    return UD_LOB_BAD_ELEVATION;
  }
  // FLT_MAX is a finite number, so it needs its own test.
  if (!std::isfinite(range) || udIsFltMax(range))
  {
    writeValue("Bad LOB rng: ", range);
    return UD_LOB_BAD_RANGE;
  }
  return addState(std::make_unique<LOBStateUD>(time, range, azimuth, elevation));
}

ErrorCodesUD LOBGroupUD::addState(const std::vector<std::string>& tokens, const DataFormatUD* format)
{
  if (!bearings_())
    return UD_NO_MOTION;
  double time = 0.0;
  // The caller must pass a format and at least six tokens; Load checks the count first. The line
  // holds azimuth, elevation, range, while the numeric overload takes range first; all are
  // doubles, so a swap would compile unnoticed.
  const ErrorCodesUD timeCode = udParseTimeString(tokens[2], format->referenceYear, 0, false, time);
  if (timeCode != UD_NO_ERROR)
    return timeCode;
  double azimuth = 0.0;
  double elevation = 0.0;
  double range = 0.0;
  if (!udRadianConvert(format->degreeAngles, format->wrapAngles ? 1 : 0, tokens[3], azimuth))
    return UD_LOB_BAD_AZIMUTH;
  if (!udRadianConvert(format->degreeAngles, format->wrapAngles ? 2 : 0, tokens[4], elevation))
    return UD_LOB_BAD_ELEVATION;
  if (!kelCore::isValidNumber(tokens[5], range, true))
    return UD_LOB_BAD_RANGE;
  return addState(time, range, azimuth, elevation);
}

void LOBGroupUD::deleteState(double time, double range, double azimuth, double elevation)
{
  if (LOBMotionUD* bearings = bearings_())
    bearings->deleteState(time, range, azimuth, elevation);
}

void LOBGroupUD::addDrawStyle(const LOBDrawStyleCmd& command)
{
  drawStyles_[command.time] = command;
}

void LOBGroupUD::deleteDrawStyle(double time)
{
  drawStyles_.erase(time);
}

void LOBGroupUD::flushDrawStyles()
{
  drawStyles_.clear();
}

bool LOBGroupUD::Valid(const DataFormatUD* format) const
{
  if (!format)
    return false;
  std::ostringstream text = udMessageStream();
  // The chain stops at the first thing missing, so one message is written. With nothing missing
  // the container decides, and a group whose first bearing lies after the save end gives false
  // without a message from here.
  if (UniqueID() == 0 || !header_)
    text << "\n\nERROR  Unique ID has not been set for LOB.\n";
  else if (!host_ || host_->UniqueID() == 0)
    text << "\n\nERROR  Unique ID for host platform has not been set for LOB with ID: " << UniqueID() << "\n";
  else if (!motion() || motion()->Size() == 0)
    text << "\n\nERROR  No data points were found for LOB with ID: " << UniqueID() << "\n";
  else
    return motion()->Valid(format);
  writeErrorStreamUD(text.str());
  return false;
}

ErrorCodesUD LOBGroupUD::Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario, uint64_t lineNumber)
{
  if (!scenario)
    return UD_UNFORESEEN_ERROR;
  const std::string& keyword = tokens.empty() ? std::string() : tokens[0];
  // Requires the exact count, and has to run before a branch indexes its tokens.
  const auto counted = [&](uint64_t count) {
    return !udCheckNumTokens(scenario->filename, tokens.size(), count, count, lineNumber);
  };
  if (kelCore::caseCompare(keyword, "LOBType") == 0)
  {
    if (!counted(3))
      return UD_BAD_TOKEN_COUNT;
    setType(kelCore::caseCompare(tokens[2], UTILS::LGT_STRING_RELATIVE) == 0 ? UTILS::LGT_RELATIVE
                                                                             : UTILS::LGT_ABSOLUTE);
    return UD_NO_ERROR;
  }
  if (kelCore::caseCompare(keyword, "LOBDesc") == 0)
  {
    if (!counted(3))
      return UD_BAD_TOKEN_COUNT;
    SetDesc(tokens[2]);
    return UD_NO_ERROR;
  }
  if (kelCore::caseCompare(keyword, "LOBData") == 0)
  {
    if (!counted(6))
      return UD_BAD_TOKEN_COUNT;
    // Adding a bearing fails with UD_NO_MOTION without a container, so it is made first. If the
    // line is then refused, the container stays behind empty, a case Valid catches by testing the
    // size.
    if (!motion())
      SetMotion(std::make_unique<LOBMotionUD>());
    return addState(tokens, &scenario->dataFormat);
  }
  if (kelCore::caseCompare(keyword, "LOBDrawStyle") == 0)
  {
    if (!counted(8))
      return UD_BAD_TOKEN_COUNT;
    LOBDrawStyleCmd command{};
    const ErrorCodesUD timeCode =
      udParseTimeString(tokens[2], scenario->dataFormat.referenceYear, lineNumber, false, command.time);
    if (timeCode != UD_NO_ERROR)
      return timeCode;
    command.color1 = UTILS::colorGetColorInt(tokens[3].c_str(), true);
    command.color2 = UTILS::colorGetColorInt(tokens[4].c_str(), true);
    // Only the low 16 bits of a stipple pattern are kept, so 1F0F0 becomes F0F0.
    command.stipple1 = static_cast<uint16_t>(UTILS::stringConvertHexToUInt(tokens[5]) & 0xffff);
    command.stipple2 = static_cast<uint16_t>(UTILS::stringConvertHexToUInt(tokens[6]) & 0xffff);
    if (!kelCore::isValidNumber(tokens[7], command.width, true))
      return UD_LOB_BAD_PIXEL_WIDTH;
    addDrawStyle(command);
    return UD_NO_ERROR;
  }
  return UD_NO_ERROR;
}

void LOBGroupUD::Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const
{
  // Valid has to pass first, because the lines below dereference the host and the motion without
  // checking them.
  if (!format || isStatic || !Valid(format))
    return;
  const uint64_t id = UniqueID();
  const std::string& sep = format->separator;
  saveASILOBRequired(stream, host_->UniqueID(), id, type(), Desc(), sep);
  saveASILOBOriginalID(stream, id, GetOriginalID(), sep);
  if (!drawStyles_.empty())
  {
    stream << "\n#Keyword, LOB ID, Time(sec), Color1(AABBGGRR), Color2(AABBGGRR), Stipple1, Stipple2, Width\n";
    // Styles are written whatever the save window, in ascending time, which is the map's order.
    for (const auto& [time, style] : drawStyles_)
      saveASILOBDrawStyle(stream, id, time, style.color1, style.color2, style.stipple1, style.stipple2, style.width,
        format->timeFormat, format->referenceYear, sep);
  }
  stream << "\n";
  motion()->Save(stream, format);
  stream << "\n";
  ObjectUD::Save(stream, format, false);
}
