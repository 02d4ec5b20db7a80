// The ASI format's entity headers: the block of lines that introduces each entity before its data.

#include "plugins/filewriter/asiwriter/AsiFormat.h"

#include "core/time/Angle.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIORVANERFProp.h"
#include "plugins/filewriter/asiwriter/AsiValueMaps.h"
#include "utils/asilines/AsiBeamLines.h"
#include "utils/asilines/AsiEntityLines.h"
#include "utils/asilines/AsiGateLines.h"
#include "utils/asilines/AsiPlatformLines.h"

namespace FileWriterLib
{

namespace
{

/// An orientation offset with its unset components as 0.
DOVeri::PIPoint orientationOffset(uint64_t id)
{
  // The id may be a beam's or a gate's; both headers read their orientation through here, while
  // the platform header asks the host directly.
  DOVeri::PIPoint offset = DOVeri::getObjectOrientationOffset(id);
  // The loop walks pointers into the local copy, so a replaced component changes what is returned.
  // For example, x = 0.1 with y and z unset comes back as (0.1, 0, 0), and the unset marker never
  // reaches an offsets line as if it were an angle.
  for (double* component : {&offset.x, &offset.y, &offset.z})
    if (*component == DOVeri::PI_INVALID_DOUBLE)
      *component = 0.0;
  return offset;
}

/// The line library's name of an antenna algorithm; "" for none or an unknown one.
std::string algorithmName(PIORVANE::PIAntennaAlgorithm_t algorithm)
{
  switch (algorithm)
  {
  case PIORVANE::PI_ANTALGO_PEDESTAL:
    return "PEDESTAL";
  case PIORVANE::PI_ANTALGO_GAUSS:
    return "GAUSS";
  case PIORVANE::PI_ANTALGO_CSC_SQUARED:
    return "CSCSQ";
  case PIORVANE::PI_ANTALGO_SINXX:
    return "SINXX";
  case PIORVANE::PI_ANTALGO_OMNI:
    return "OMNI";
  // The empty name does not stop the antenna line: writeAntenna_ still passes it on as the
  // pattern.
  default:
    return "";
  }
}

/// The pattern type of an antenna kind that is described by a pattern file; "" for an unknown kind.
std::string patternType(PIORVANE::PIAntennaName_t kind)
{
  switch (kind)
  {
  case PIORVANE::PI_ANTNAME_MONOPULSE:
    return "MONOPULSE";
  case PIORVANE::PI_ANTNAME_CRUISE:
    return "CRUISE";
  case PIORVANE::PI_ANTNAME_RELATIVE:
    return "RELATIVE";
  case PIORVANE::PI_ANTNAME_TABLE:
    return "TABLE";
  case PIORVANE::PI_ANTNAME_BILINEAR:
    return "BILINEAR";
  case PIORVANE::PI_ANTNAME_NSMA:
    return "NSMA";
  case PIORVANE::PI_ANTNAME_EZNEC:
    return "EZNEC";
  case PIORVANE::PI_ANTNAME_XFDTD:
    return "XFDTD";
  // PI_ANTNAME_NONE and PI_ANTNAME_ALGORITHM do not get here, since writeAntenna_ deals with both
  // before it asks for a pattern type.
  default:
    return "";
  }
}

}

void AsiFormat::writePlatformHeader(uint64_t platformId, const DOVeri::PICoordReferenceFrame& frame)
{
  std::ostream& out = out_();
  DOVeri::PIPlatformHeader header;
  DOVeri::getHeader(platformId, &header);
  // Either kind of slash marks the icon as a path, which goes through formatFilename_ like the
  // other file names. A bare name such as "f18" has no directory to adapt and is written as it
  // stands.
  const bool iconHasPath = header.iconName.find_first_of("/\\") != std::string::npos;
  saveASIPlatformRequired(out, platformId, header.callsign,
    iconHasPath ? formatFilename_(header.iconName) : header.iconName, SEP);
  saveASIPlatformOriginalID(out, platformId, header.originalID, SEP);
  const DOVeri::PIPoint offset = DOVeri::getObjectOffset(platformId);
  saveASIPlatformOffset(out, platformId, offset.x, offset.y, offset.z, SEP);
  // The host holds the orientation offset in radians; the line carries degrees, which the reader converts back.
  const DOVeri::PIPoint orientation = DOVeri::getPlatformOrientationOffset(platformId);
  saveASIPlatformOriOffset(out, platformId, static_cast<float>(orientation.x * kelCore::RAD2DEG),
    static_cast<float>(orientation.y * kelCore::RAD2DEG), static_cast<float>(orientation.z * kelCore::RAD2DEG), SEP);
  // The origin, reference time and tangent plane values come from the caller's frame, but the
  // coordinate system comes from the writer's options. A change to one source must keep the two in
  // agreement.
  saveASIPlatformCoordFrame(out, platformId, frame.originLLA.x, frame.originLLA.y, frame.originLLA.z,
    coreCoordinateSystem(options_.coordinateSystem()), frame.referenceTimeECI, frame.tpXOffset, frame.tpYOffset,
    frame.tpAngle, SEP);
  // The user offset is passed along whatever the datum is, and so is the user variance on the next
  // line.
  saveASIPlatformVerticalDatum(out, platformId, coreVerticalDatum(frame.verticalDatum), frame.userVertOffsetValue,
    SEP);
  // The variance is converted by number, not through a mapping function as the datum is, so the
  // host's and the core's enumerations must keep equal values.
  saveASIPlatformMagneticVariance(out, platformId, static_cast<kelCore::MagneticVariance>(frame.magneticVariance),
    frame.userMagVarValue, SEP);
  saveASIPlatformRCS(out, platformId, formatFilename_(DOVeri::getPlatformRCSPatternFileName(platformId)), SEP);
  saveASIPlatformInterpolatePos(out, platformId, DOVeri::getPlatformInterpolate(platformId), SEP);
}

// The host id goes only into the required line; the lines after it identify the beam by its own id
// alone.
void AsiFormat::writeBeamHeader(uint64_t hostId, uint64_t beamId)
{
  std::ostream& out = out_();
  DOVeri::PIBeamHeader header;
  DOVeri::getHeader(beamId, &header);
  saveASIBeamRequired(out, hostId, beamId, header.verticalBeamWidth, header.horizontalBeamWidth, header.beamType,
    SEP);
  saveASIBeamOriginalID(out, beamId, header.originalID, SEP);
  saveASIBeamDesc(out, beamId, header.description, SEP);
  const DOVeri::PIPoint position = DOVeri::getObjectOffset(beamId);
  // The line function takes the position as an array in x, y, z order, and the missile offset as a
  // separate argument.
  const double bodyOffset[3] = {position.x, position.y, position.z};
  const DOVeri::PIPoint orientation = orientationOffset(beamId);
  // The angles are handed over as the host gives them, without the RAD2DEG factor that the
  // platform's orientation gets.
  saveASIBeamOffsets(out, beamId, orientation.x, orientation.y, orientation.z, bodyOffset, header.missileOffset, SEP);
  saveASIBeamInterpolatePosition(out, beamId, DOVeri::getBeamInterpolatePosition(beamId), SEP);
  // Inside the plotter the header ends here, so neither the antenna line nor the propagation
  // pattern files are written.
  if (insidePlotter_)
    return;
  writeAntenna_(beamId);
  std::vector<std::string> patterns;
  PIORVANE::rfpropGetInputFiles(beamId, &patterns);
  const std::vector<std::string> formatted = formatFilenames_(patterns);
  saveASIAREPSPatterns(out, beamId, &formatted, SEP);
}

// Reduces the antenna to a type and a pattern, whose meaning depends on the kind: the pattern is
// an algorithm's name or a file. With the Gauss algorithm the pair is "algorithm" and "GAUSS";
// with a table antenna it is "TABLE" and the formatted file name.
void AsiFormat::writeAntenna_(uint64_t beamId)
{
  const double gain = PIORVANE::getAntennaGain(beamId);
  const double power = PIORVANE::getAntennaPower(beamId);
  const double frequency = PIORVANE::getAntennaFrequency(beamId);
  const PIORVANE::PIAntennaPolarity_t polarity = PIORVANE::getAntennaPolarity(beamId);
  const PIORVANE::PIAntennaName_t kind = PIORVANE::getAntennaName(beamId);
  // A beam without an antenna gets no antenna line at all, whatever gain, power or frequency was
  // read above.
  if (kind == PIORVANE::PI_ANTNAME_NONE)
    return;
  std::string type = "algorithm";
  std::string pattern;
  if (kind == PIORVANE::PI_ANTNAME_ALGORITHM)
    pattern = algorithmName(PIORVANE::getAntennaAlgorithm(beamId));
  else
  {
    type = patternType(kind);
    pattern = PIORVANE::getAntennaFilename(beamId);
    // "None" is a word in place of a file name, so it must not be formatted as a path. The
    // comparison is exact, and any other spelling is treated as a file.
    if (pattern != "None")
      pattern = formatFilename_(pattern);
  }
  saveASIAntennaBeamInfo(out_(), beamId, type, pattern, gain, power, frequency, polarity, SEP);
}

void AsiFormat::writeGateHeader(uint64_t beamId, uint64_t gateId)
{
  std::ostream& out = out_();
  DOVeri::PIGateHeader header;
  DOVeri::getHeader(gateId, &header);
  saveASIGateRequired(out, beamId, gateId, header.gateType, SEP);
  saveASIGateOriginalID(out, gateId, header.originalID, SEP);
  saveASIGateDesc(out, gateId, header.description, SEP);
  // A gate has an orientation but no position here, so its offsets line carries three values,
  // again with unset ones as 0.
  const DOVeri::PIPoint orientation = orientationOffset(gateId);
  saveASIGateOffsets(out, gateId, orientation.x, orientation.y, orientation.z, SEP);
  saveASIGateInterpolatePosition(out, gateId, DOVeri::getGateInterpolatePosition(gateId), SEP);
}

void AsiFormat::writeLaserHeader(uint64_t hostId, uint64_t laserId)
{
  std::ostream& out = out_();
  DOVeri::PILaserHeader header;
  DOVeri::getHeader(laserId, &header);
  // A laser without a name gets one made from its id, so laser 7 is written as "Laser 7".
  const std::string name = header.name.empty() ? "Laser " + std::to_string(laserId) : header.name;
  // Unlike the platform's, this coordinate system comes from the laser's own header and not from
  // the writer's options.
  saveASILaser(out, laserId, hostId, name, coreCoordinateSystem(header.coordFrame.coordSystem), header.azElBodyFlag,
    SEP);
  saveASILaserOriginalID(out, laserId, DOVeri::getOriginalId(laserId), SEP);
}

void AsiFormat::writeLobHeader(uint64_t hostId, uint64_t lobId)
{
  std::ostream& out = out_();
  DOVeri::PILobHeader header;
  DOVeri::getHeader(lobId, &header);
  saveASILOBRequired(out, hostId, lobId, header.type, header.description, SEP);
  saveASILOBOriginalID(out, lobId, header.originalID, SEP);
}

// The name, raster file and interpolation flag are the caller's and are written as passed, so the
// raster name must already be in its final form. The host's header supplies only the original id.
void AsiFormat::writeProjectorInitialization(uint64_t hostId, uint64_t projectorId, const std::string& name,
  const std::string& rasterFile, bool interpolateFov)
{
  std::ostream& out = out_();
  DOVeri::PIProjectorHeader header;
  DOVeri::getHeader(projectorId, &header);
  saveASIProjector(out, projectorId, hostId, name, rasterFile, interpolateFov, SEP);
  saveASIProjectorOriginalID(out, projectorId, header.originalId, SEP);
}

void AsiFormat::writeCustomRenderingHeader(uint64_t hostId, uint64_t customRenderingId)
{
  std::ostream& out = out_();
  DOVeri::PICustomRenderingHeader header;
  DOVeri::getHeader(customRenderingId, &header);
  saveASICustomRenderingRequired(out, hostId, customRenderingId, header.description, header.renderer, SEP);
  saveASICustomRenderingOriginalID(out, customRenderingId, header.originalId, SEP);
}

}
