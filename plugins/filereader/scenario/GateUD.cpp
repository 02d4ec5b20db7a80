/*
 * Reads, checks, evaluates and writes the gates that hang off a beam. Load hands each text line to
 * the switch commands, the header or the motion container; data lines reach the container through
 * the AddState overload that checks plain numbers. GetState goes the other way: it combines the
 * container's state at a time with the beam's origin and target and the gate's on/off commands,
 * and Update keeps the result in the members. AddState refuses to work without a motion container,
 * so the data branches of Load create one first. Save writes only a gate that Valid accepts.
 */
#include "plugins/filereader/scenario/GateUD.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iostream>
#include <locale>
#include <sstream>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/Geodesy.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/LinearGateMotionUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/support/GeocentricConversion.h"
#include "core/time/Angle.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "utils/asilines/AsiGateLines.h"
#include "utils/color/ColorHelpers.h"

namespace
{

bool readNumber(const std::string& token, double& value)
{
  return kelCore::isValidNumber(token, value, true);
}

/// A gate width or height token: not a number or not an angle gives false; 0 or less means none (-1).
bool readExtent(const std::string& token, const DataFormatUD& format, double& extent)
{
  if (!readNumber(token, extent))
    return false;
  // Tested on the raw number before any conversion, so the marker is exactly -1 and not -1 degree
  // in radians. The tokens "0" and "-5" both give -1 with success; "10" goes on to the conversion.
  if (extent <= 0.0)
  {
    extent = -1.0;
    return true;
  }
  return udRadianConvert(format.degreeAngles, format.wrapAngles ? 1 : 0, token, extent);
}

// Adds half the span to the minimum: 100 and 300 give 200.
double midRange(double minimum, double maximum)
{
  return minimum + 0.5 * (maximum - minimum);
}

/// Writes a bad value of a state on standard output.
void reportValue(const char* start, double value)
{
  std::cout << start << value << "\n";
}

}

// Without a beam the gate has no scenario and joins no list. The beam is given a plain pointer to
// this gate, after the header's id has been taken over.
GateUD::GateUD(BeamUD* beam, std::unique_ptr<GateHeaderUD> header)
  : ObjectLAUD(beam ? beam->scenario() : nullptr, OT_GATE), header_(std::move(header)), beam_(beam)
{
  if (header_ && header_->UniqueID() != 0)
    SetUniqueID(header_->UniqueID());
  if (beam_)
    beam_->AddGate(this);
}

// Leaves the copying to operator=, so both ways of copying carry the same members. The copy ends
// up naming the same host beam as the source, but AddGate is not called for it here.
GateUD::GateUD(const GateUD& other) : ObjectLAUD(other), beam_(nullptr)
{
  *this = other;
}

GateUD::~GateUD() = default;

std::unique_ptr<GateHeaderUD> GateUD::takeHeader()
{
  return header_.take();
}

void GateUD::SetHeader(GateHeaderUD* header)
{
  header_.refer(header);
}

GateUD& GateUD::operator=(const GateUD& other)
{
  if (this == &other)
    return *this;
  ObjectLAUD::operator=(other);
  // The header is duplicated, so a later change of description or type in one gate does not reach
  // the other. The beam pointer below is shared.
  header_ = HeldRecordUD<GateHeaderUD>::copyOf(other.header());
  beam_ = other.beam_;
  currentState_ = other.currentState_;
  std::copy(other.beamOrigin_, other.beamOrigin_ + 3, beamOrigin_);
  std::copy(other.minPoint_, other.minPoint_ + 3, minPoint_);
  std::copy(other.centroidPoint_, other.centroidPoint_ + 3, centroidPoint_);
  std::copy(other.centroidEc_, other.centroidEc_ + 3, centroidEc_);
  std::copy(other.maxPoint_, other.maxPoint_ + 3, maxPoint_);
  return *this;
}

std::string GateUD::Desc() const
{
  return header_ ? header_->Desc() : "";
}

ErrorCodesUD GateUD::SetDesc(const std::string& description)
{
  return header_ ? header_->SetDesc(description) : UD_NO_GATE_HEADER;
}

void GateUD::UpdateHeaderIDs()
{
  if (header_)
    header_->SetUniqueID(UniqueID());
}

PlatformUD* GateUD::Target() const
{
  return beam_ ? beam_->currentTarget() : nullptr;
}

// The cast fails for a missing motion and also for one of another type, which SetMotion then
// replaces. The plain pointer is taken before the move, because the unique pointer is null
// afterwards.
LinearGateMotionUD& GateUD::gateMotion_()
{
  auto* container = dynamic_cast<LinearGateMotionUD*>(motion());
  if (!container)
  {
    auto created = std::make_unique<LinearGateMotionUD>();
    container = created.get();
    SetMotion(std::move(created));
  }
  return *container;
}

ErrorCodesUD GateUD::AddState(std::unique_ptr<GateStateUD> state)
{
  auto* container = dynamic_cast<LinearGateMotionUD*>(motion());
  if (!state || !container)
    return UD_NO_MOTION;
  // Copied before the move below, which leaves the pointer null. The state added last is therefore
  // the current one until the next Update.
  currentState_ = *state;
  container->AddState(std::move(state));
  return UD_NO_ERROR;
}

ErrorCodesUD GateUD::AddState(double time, double minRange, double maxRange, double centroid, double width,
  double height, double azimuth, double elevation)
{
  // Comes before the value checks, so a gate without a container reports 51 even when the values
  // are bad too.
  if (!motion())
    return UD_NO_MOTION;
  if (!std::isfinite(time) || time < 0.0)
    return UD_BAD_TIME_VALUE;
  if (!std::isfinite(azimuth))
  {
    reportValue("Bad gate az: ", azimuth);
    return UD_GATE_BAD_AZIMUTH;
  }
  if (!std::isfinite(elevation))
  {
    reportValue("Bad gate el: ", elevation);
    return UD_GATE_BAD_ELEVATION;
  }
  // Runs after the finite checks, so a refused angle is reported as it was given. An azimuth of
  // -π/2 becomes 3π/2, and an elevation of 3π/2 becomes -π/2.
  azimuth = kelCore::angFix(azimuth, kelCore::EXTENTS_ZERO_TO_TWO_PI);
  elevation = kelCore::angFix(elevation, kelCore::EXTENTS_MINUS_PI_TO_PI);
  // Replaces a centroid below the minimum, such as the 0 passed for a target line that has none:
  // limits 100 and 300 give 200. A centroid above the maximum is left as it is.
  if (minRange > centroid)
    centroid = midRange(minRange, maxRange);
  // The rows are tested in order and the first bad one decides message and code: a bad width
  // together with a bad maximum reports only 32.
  const struct
  {
    bool bad;
    const char* text;
    double value;
    ErrorCodesUD code;
  } checks[] = {
    {!std::isfinite(width) || udIsBadAngle(width), "Bad gate width: ", width, UD_GATE_BAD_WIDTH},
    {!std::isfinite(height) || udIsBadElevAngle(height), "Bad gate height: ", height, UD_GATE_BAD_HEIGHT},
    {!std::isfinite(centroid) || udIsFltMax(centroid), "Bad gate centroid: ", centroid, UD_GATE_BAD_CENTROID},
    {!std::isfinite(minRange) || udIsFltMax(minRange), "Bad gate min: ", minRange, UD_GATE_BAD_MIN_RANGE},
    {!std::isfinite(maxRange) || udIsFltMax(maxRange), "Bad gate max: ", maxRange, UD_GATE_BAD_MAX_RANGE},
  };
  for (const auto& check : checks)
    if (check.bad)
    {
      reportValue(check.text, check.value);
      return check.code;
    }
  return AddState(std::make_unique<GateStateUD>(time, minRange, maxRange, centroid, width, height, azimuth, elevation));
}

// Tokens 2 and 3 are time and colour. A line of 10 or 11 tokens goes on with azimuth, elevation,
// width, height, minimum, maximum and an optional centroid; one of 8 or 9 has no angles and starts
// with the width at token 4. The tokens are indexed without a count check and the format is used
// without a null check, so the caller must have ensured both, as Load does.
ErrorCodesUD GateUD::AddState(std::vector<std::string> tokens, const DataFormatUD* format, const BeamHeaderUD*)
{
  if (!motion())
    return UD_NO_MOTION;
  double time = 0.0;
  const ErrorCodesUD timeCode = udParseTimeString(tokens[2], format->referenceYear, 0, false, time);
  if (timeCode != UD_NO_ERROR)
    return timeCode;
  const uint32_t color = UTILS::colorGetColorInt(tokens[3].c_str(), true);
  const size_t n = tokens.size();
  double azimuth = 0.0;
  double elevation = 0.0;
  double width = 0.0;
  double height = 0.0;
  double minimum = 0.0;
  double maximum = 0.0;
  double centroid = 0.0;
  // Target lines have no angles: their columns start two earlier.
  const size_t first = n <= 9 ? 4 : 6;
  if (n > 9)
  {
    if (!udRadianConvert(format->degreeAngles, format->wrapAngles ? 1 : 0, tokens[4], azimuth))
      return UD_GATE_BAD_AZIMUTH;
    if (!udRadianConvert(format->degreeAngles, format->wrapAngles ? 2 : 0, tokens[5], elevation))
      return UD_GATE_BAD_ELEVATION;
  }
  if (!readExtent(tokens[first], *format, width))
    return UD_GATE_BAD_WIDTH;
  if (!readExtent(tokens[first + 1], *format, height))
    return UD_GATE_BAD_HEIGHT;
  if (!readNumber(tokens[first + 2], minimum))
    return UD_GATE_BAD_MIN_RANGE;
  if (!readNumber(tokens[first + 3], maximum))
    return UD_GATE_BAD_MAX_RANGE;
  if (n > first + 4)
  {
    if (!readNumber(tokens[first + 4], centroid))
      return UD_GATE_BAD_CENTROID;
  }
  else
    centroid = n <= 9 ? 0.0 : -1.0;
  // On a full line a centroid outside the limits becomes their middle. The -1 set for a missing
  // one is caught this way when the minimum lies above it: 100 and 300 give 200. Target lines skip
  // this and rely on the numeric AddState, which corrects only a centroid below the minimum.
  if (n > 9 && (centroid < minimum || centroid > maximum))
    centroid = midRange(minimum, maximum);

  const ErrorCodesUD code = AddState(time, minimum, maximum, centroid, width, height, azimuth, elevation);
  if (code != UD_NO_ERROR)
  {
    std::ostringstream text = udMessageStream();
    text << "ERROR:  Invalid Input Gate Data! (ranges not finite or\n        ranges > " << FLT_MAX
         << " or angles not finite or\n        azimuth > 360. or elevation > 90. or \n"
            "        width > 360. or height > 90.)\n";
    writeErrorStreamUD(text.str());
    return code;
  }
  // Added only once the state is accepted, so a refused line leaves no colour change behind.
  AddColorCmd(time, color, true);
  return UD_NO_ERROR;
}

double GateUD::StartTime() const
{
  return switchedStartTime();
}

double GateUD::EndTime() const
{
  return switchedEndTime();
}

bool GateUD::GetState(double time, GateStateUD* state, bool bogus, bool* active, double* minPoint,
  double* centroidPoint, double* centroidEc, double* maxPoint, double* beamOrigin) const
{
  // Shared exit for every failure in this method, so the caller's outputs are reset alike. A gate
  // that is merely switched off does not pass through here: it also returns false, but with its
  // state and points filled in.
  const auto unavailable = [&]() {
    udSetBogusTimeAndActiveFalse(bogus, state, active);
    return false;
  };
  if (!state)
    return unavailable();
  const TargetCmdUD* command = beam_ ? beam_->TargetAtTime(time) : nullptr;
  const PlatformUD* target = command ? command->target() : nullptr;
  const auto* container = dynamic_cast<const LinearGateMotionUD*>(motion());
  // Something must be able to switch the gate on: a target of the beam at this time, or at least
  // one on/off command.
  if ((!target && onOffCmds().empty()) || !container)
    return unavailable();
  const bool targetGate = container->targetGate();
  const bool wantsPoints = minPoint || centroidPoint || centroidEc || maxPoint;
  double origin[3] = {0.0, 0.0, 0.0};
  if (targetGate && !beam_)
    return unavailable();
  // Range points start at the beam's origin, so the beam is evaluated at the same time, and only
  // when an output needs it. If the beam returns false, the gate is unavailable too. A target gate
  // skips this and leaves the caller's origin and points untouched.
  if (!targetGate && (wantsPoints || beamOrigin))
  {
    BeamStateUD beamState(0.0, 0.0, 0.0, 0.0);
    if (!beam_ || !beam_->GetState(time, &beamState, bogus, nullptr, origin, nullptr, nullptr, nullptr))
      return unavailable();
    if (beamOrigin)
      std::copy(origin, origin + 3, beamOrigin);
  }
  // A target at this time turns the gate on even where the commands say off. When ActiveAtTime
  // returns false, a target alone gives on, and no target makes the gate unavailable.
  bool on = false;
  if (ActiveAtTime(time, on))
    on = on || target;
  else if (!target)
    return unavailable();
  else
    on = true;
  if (active)
    *active = on;
  if (!container->GetState(time, state))
    return unavailable();
  if (targetGate)
  {
    // A target gate follows its beam's target: no angles of its own, and no points.
    state->SetAzimuth(0.0);
    state->SetElevation(0.0);
    return on;
  }
  if (wantsPoints)
  {
    // The beam itself needs no null test: when points are wanted, the block above has already
    // returned for a missing one.
    if (!beam_->hostPlatform())
      return unavailable();
    const kelCore::Vec3 start(origin[0], origin[1], origin[2]);
    // Goes from the beam's origin along the gate's azimuth and elevation for the given range, so
    // the points differ only in distance.
    const auto pointAt = [&](double range, double* out) {
      kelCore::Vec3 end;
      kelCore::calculateGeodeticEndPoint(start, state->azimuth(), state->elevation(), range, end);
      std::copy(&end[0], &end[0] + 3, out);
    };
    if (minPoint)
      pointAt(state->minRange, minPoint);
    if (maxPoint)
      pointAt(state->maxRange, maxPoint);
    // The centroid is computed once into a local array, so a caller can ask for the earth-centred
    // form without the geodetic one.
    if (centroidPoint || centroidEc)
    {
      double centroid[3];
      pointAt(state->centroid, centroid);
      if (centroidPoint)
        std::copy(centroid, centroid + 3, centroidPoint);
      if (centroidEc)
        UTILS::ConvertGeocentricLLAToEcXYZ(centroid[0], centroid[1], centroid[2], centroidEc);
    }
  }
  return on;
}

void GateUD::Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const
{
  // Static is tested before Valid, so a static pass writes no error message. Valid ensures the
  // host beam and the motion container that are used below without a test; it does not look at the
  // header, which is why that is tested again.
  if (!format || isStatic || !Valid(format))
    return;
  const uint64_t id = UniqueID();
  const std::string& sep = format->separator;
  saveASIGateRequired(stream, beam_->UniqueID(), id, header_ ? header_->gateType : UTILS::GT_UNKNOWN, sep);
  saveASIGateDesc(stream, id, Desc(), sep);
  saveASIGateOriginalID(stream, id, GetOriginalID(), sep);
  saveASIGateInterpolatePosition(stream, id, getInterpolate(), sep);
  if (header_)
    saveASIGateOffsets(stream, id, header_->azimuthOffset, header_->elevationOffset, header_->rollOffset, sep);
  saveSwitchCommands(stream, *format, "GateID", saveASIGateOnOffCmd, saveASIGateColorCmd);
  motion()->Save(stream, format);
  ObjectUD::Save(stream, format, false);
  stream << "\n";
}

void GateUD::Update(const double& time)
{
  // False means unavailable or switched off. For an unavailable gate, and for a target gate, the
  // range points keep the values of an earlier update.
  if (!GetState(time, &currentState_, false, activeFlag(), minPoint_, centroidPoint_, centroidEc_, maxPoint_,
        beamOrigin_))
    setActive(false);
  ObjectLAUD::Update(time);
}

bool GateUD::Valid(const DataFormatUD* format) const
{
  if (!format)
    return false;
  std::ostringstream text = udMessageStream();
  const uint64_t id = UniqueID();
  const auto* container = dynamic_cast<const LinearGateMotionUD*>(motion());
  // Only the first thing missing is reported. A target gate needs no on/off command, because
  // GetState switches it on by the beam's target.
  if (id == 0)
    text << "\n\nERROR  Unique ID has not been set for Gate.\n";
  else if (!beam_ || beam_->UniqueID() == 0)
    text << "\n\nERROR  Unique ID for host beam has not been set for Gate with ID: " << id << "\n";
  else if (!(container && container->targetGate()) && onOffCmds().empty())
    text << "\n\nERROR  No on/off commands were found for Gate with ID: " << id << "\n";
  else if (!container || container->Size() == 0)
    text << "\n\nERROR  No data points were found for Gate with ID: " << id << "\n";
  else
    return container->Valid(format);
  writeErrorStreamUD(text.str());
  return false;
}

ErrorCodesUD GateUD::Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario, uint64_t lineNumber)
{
  if (!scenario)
    return UD_UNFORESEEN_ERROR;
  // The conditional yields a temporary string, a copy of the first token or an empty one, and
  // binding it to the reference keeps it alive to the end of the method.
  const std::string& keyword = tokens.empty() ? std::string() : tokens[0];
  const size_t n = tokens.size();
  // The keyword is compared first, so the token count is checked only for the row that matches.
  const auto takes = [&](const char* name, uint64_t minimum, uint64_t maximum) {
    return kelCore::caseCompare(keyword, name) == 0 &&
      !udCheckNumTokens(scenario->filename, n, minimum, maximum, lineNumber);
  };
  // The rows that change the header take a line only when the "GateID" handler gave the gate one.
  const auto takesHeader = [&](const char* name, uint64_t minimum, uint64_t maximum) {
    return header_ && takes(name, minimum, maximum);
  };
  const DataFormatUD& format = scenario->dataFormat;
  double time = 0.0;
  const auto readTime = [&]() { return udParseTimeString(tokens[2], format.referenceYear, lineNumber, false, time); };
  // Read as degrees whatever angle format the scenario uses, then wrapped: "270" becomes -π/2.
  const auto readOffset = [&](double& radians) {
    if (kelCore::getAngleFromDegreeString(tokens[2], true, radians) != 0)
      return false;
    radians = kelCore::angFix(radians, kelCore::EXTENTS_MINUS_PI_TO_PI);
    return true;
  };
  // Creates the container when missing, which the AddState call after it needs, and keeps its
  // flags in step with the header's type. It uses the header without a test, so call it only
  // behind takesHeader.
  const auto markGate = [&](bool target, bool body, UTILS::GateType_t type) {
    LinearGateMotionUD& container = gateMotion_();
    container.setTargetGate(target);
    container.setBodyGate(body);
    header_->gateType = type;
  };

  ErrorCodesUD code = UD_NO_ERROR;
  if (loadSwitchLine(tokens, "Gate", *scenario, lineNumber, code))
    return code;
  double value = 0.0;
  // Uses takes and not takesHeader: without a header SetDesc answers with its own code, 86, and
  // the line is not reported as an unknown keyword.
  if (takes("GateDesc", 3, 3))
    return SetDesc(tokens[2]);
  if (takesHeader("GateType", 3, 3))
    return header_->SetGateType(tokens[2]);
  if (takesHeader("GateAzimOffset", 3, 3) || takesHeader("GateElevOffset", 3, 3) ||
    takesHeader("GateRollOffset", 3, 3))
  {
    if (!readOffset(value))
      return UD_BAD_GATE_OFFSET;
    // Only the elevation is clamped, after the wrap: 100 degrees becomes 90, while 270 has already
    // become -90. The other two keep the full range from -π to π.
    if (kelCore::caseCompare(keyword, "GateAzimOffset") == 0)
      header_->azimuthOffset = value;
    else if (kelCore::caseCompare(keyword, "GateElevOffset") == 0)
      header_->elevationOffset = std::clamp(value, -kelCore::HALF_PI, kelCore::HALF_PI);
    else
      header_->rollOffset = value;
    return UD_NO_ERROR;
  }
  if (takesHeader("GateData", 10, 11))
  {
    gateMotion_();
    // This keyword describes a plain gate, so a target, body or unknown type turns into a range
    // gate; another type set earlier by "GateType" stays.
    if (header_->gateType == UTILS::GT_TARGET || header_->gateType == UTILS::GT_BODY ||
      header_->gateType == UTILS::GT_UNKNOWN)
      header_->gateType = UTILS::GT_RANGE;
    return AddState(tokens, &format, nullptr);
  }
  if (scenario->version >= 18 && takesHeader("GateDataRAE", 9, 10))
  {
    // Here the type already in the header decides the flags and is kept, even when unknown. These
    // lines have no colour, so the angles start at token 3.
    markGate(header_->gateType == UTILS::GT_TARGET, header_->gateType == UTILS::GT_BODY, header_->gateType);
    const ErrorCodesUD timeCode = readTime();
    if (timeCode != UD_NO_ERROR)
      return timeCode;
    double azimuth = 0.0;
    double elevation = 0.0;
    double width = 0.0;
    double height = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    if (!udRadianConvert(format.degreeAngles, format.wrapAngles ? 1 : 0, tokens[3], azimuth))
      return UD_GATE_BAD_AZIMUTH;
    if (!udRadianConvert(format.degreeAngles, format.wrapAngles ? 2 : 0, tokens[4], elevation))
      return UD_GATE_BAD_ELEVATION;
    if (!readExtent(tokens[5], format, width))
      return UD_GATE_BAD_WIDTH;
    if (!readExtent(tokens[6], format, height))
      return UD_GATE_BAD_HEIGHT;
    if (!readNumber(tokens[7], minimum))
      return UD_GATE_BAD_MIN_RANGE;
    if (!readNumber(tokens[8], maximum))
      return UD_GATE_BAD_MAX_RANGE;
    // One below the minimum, so that a missing centroid fails the range test further down: limits
    // 100 and 300 start from 99 and end at 200.
    double centroid = minimum - 1.0;
    if (n == 10 && !readNumber(tokens[9], centroid))
      return UD_GATE_BAD_CENTROID;
    if (centroid < minimum || centroid > maximum)
      centroid = midRange(minimum, maximum);
    return AddState(time, minimum, maximum, centroid, width, height, azimuth, elevation);
  }
  if (takesHeader("TargetGateData", 8, 9))
  {
    // Must come before AddState, which returns 51 without a container. The 8 or 9 tokens make it
    // choose the layout without angles, so azimuth and elevation stay 0.
    markGate(true, false, UTILS::GT_TARGET);
    return AddState(tokens, &format, nullptr);
  }
  if (takesHeader("BodyGateData", 10, 11))
  {
    markGate(false, true, UTILS::GT_BODY);
    return AddState(tokens, &format, nullptr);
  }
  // Also reached by a known keyword with a wrong token count, by a header or data row when the
  // gate has no header, and by "GateDataRAE" below version 18.
  std::ostringstream text = udMessageStream();
  text << "Unknown Gate Keyword: " << keyword << " Line#: " << lineNumber << "\n";
  writeErrorStreamUD(text.str());
  return UD_UNKNOWN_KEYWORD;
}
