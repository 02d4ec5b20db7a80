/*
 * Builds a platform's track from text lines or numeric states, answers queries about it at a time,
 * and writes it back with its attached entities. Load passes a data line to the token form of
 * AddState, which converts it to latitude, longitude and altitude; the numeric form checks it, and
 * _AddState applies the datums and stores it in the motion container. Lines are converted with the
 * header's frame as it is at that moment, so frame, datum and quaternion lines must precede the
 * data they govern. MakeRefLinks supplies missing on/off commands, without which GetState finds
 * nothing.
 */
#include "plugins/filereader/scenario/PlatformUD.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/VectorMath.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/CategoryDataUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/RadarCrossSectionUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/support/SdkAdapter.h"
#include "utils/asilines/AsiPlatformLines.h"
#include "core/text/FileUtils.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "utils/text/StringConversion.h"

namespace
{

/// The entity of the platform's list with the unique id, or null.
template <typename Entity>
Entity* findAttached(const std::vector<Entity*>& entities, uint64_t id)
{
  auto found = std::find_if(
    entities.begin(), entities.end(), [id](const Entity* entity) { return entity->UniqueID() == id; });
  return found == entities.end() ? nullptr : *found;
}

/// Lists the entity unless one with its unique id is listed already (then 11).
template <typename Entity>
ErrorCodesUD addAttached(std::vector<Entity*>& entities, Entity* entity)
{
  // The entity must not be null. The same code is returned for each kind of entity, so a repeated
  // laser or line-of-bearing group is also reported as an existing beam.
  if (findAttached(entities, entity->UniqueID()))
    return UD_BEAM_ALREADY_EXISTS;
  entities.push_back(entity);
  return UD_NO_ERROR;
}

/// Takes the entity out of the list without destroying it.
template <typename Entity>
void removeAttached(std::vector<Entity*>& entities, Entity* entity)
{
  // The match is by address, not by id, so another object with the same id stays listed. A null or
  // unlisted entity changes nothing.
  auto found = std::find(entities.begin(), entities.end(), entity);
  if (entity && found != entities.end())
    entities.erase(found);
}

bool readDouble(const std::string& token, double& value)
{
  return kelCore::isValidNumber(token, value, true);
}

bool readAngle(const std::string& token, double& radians)
{
  // The text is in degrees and the result in radians, so "180" is read as about 3.14159.
  return kelCore::getAngleFromDegreeString(token, true, radians) == 0;
}

}

PlatformUD::PlatformUD(ScenarioUD* scenario, std::unique_ptr<PlatformHeaderUD> header)
  : ObjectLAUD(scenario, OT_PLATFORM), header_(std::move(header))
{
  // The container exists from the start, so states can be added at once. A header id of 0 counts
  // as unset and is not adopted; Valid refuses a platform whose id is still 0.
  SetMotion(std::make_unique<LinearPlatMotionUD>());
  if (header_ && header_->UniqueID() != 0)
    SetUniqueID(header_->UniqueID());
}

PlatformUD::PlatformUD(const PlatformUD& other)
  : ObjectLAUD(other), header_(HeldRecordUD<PlatformHeaderUD>::copyOf(other.header()))
{
  // Beams and groups are duplicated rather than shared, so each copy can point to this platform as
  // its host. The copy holds them until takeBeams and takeLOBGroups hand them over.
  copyBeams_(other);
  currentState_ = other.currentState_;
  static_ = other.static_;
  orientationGiven_ = other.orientationGiven_;
  velocityGiven_ = other.velocityGiven_;
  quaternionOrder_ = other.quaternionOrder_;
  // The link to a cross-section table is made by the scenario, from the file name, for this
  // platform; without a scenario the copy gets none.
  if (other.rcs_ && scenario())
    scenario()->setRadarCrossSection(other.rcsFileName_, this, false);
}

PlatformUD& PlatformUD::operator=(const PlatformUD& other)
{
  // Needed for more than speed: copyBeams_ clears this platform's lists before reading those of
  // the other, so a self-assignment would lose the beams and groups.
  if (this == &other)
    return *this;
  ObjectLAUD::operator=(other);
  header_ = HeldRecordUD<PlatformHeaderUD>::copyOf(other.header());
  copyBeams_(other);
  currentState_ = other.currentState_;
  static_ = other.static_;
  orientationGiven_ = other.orientationGiven_;
  velocityGiven_ = other.velocityGiven_;
  quaternionOrder_ = other.quaternionOrder_;
  rcsFileName_.clear();
  if (other.rcs_ && scenario())
  {
    scenario()->setRadarCrossSection(other.rcsFileName_, this, false);
    rcsFileName_ = other.rcsFileName_;
  }
  return *this;
}

PlatformUD::~PlatformUD() = default;

std::unique_ptr<PlatformHeaderUD> PlatformUD::takeHeader()
{
  return header_.take();
}

void PlatformUD::SetHeader(PlatformHeaderUD* header)
{
  header_.refer(header);
}

std::vector<std::unique_ptr<BeamUD>> PlatformUD::takeBeams()
{
  // Only ownership moves. beams_ keeps its plain pointers, which stay valid because the objects
  // themselves do not move, so the receiver must keep them alive as long as they are listed here.
  return std::move(heldBeams_);
}

std::vector<std::unique_ptr<LOBGroupUD>> PlatformUD::takeLOBGroups()
{
  return std::move(heldLobGroups_);
}

void PlatformUD::copyBeams_(const PlatformUD& other)
{
  // The plain pointers go before the owners are destroyed, so the list never points at freed
  // beams.
  beams_.clear();
  heldBeams_.clear();
  for (const BeamUD* beam : other.beams_)
  {
    auto copy = std::make_unique<BeamUD>(*beam);
    copy->setHostPlatform(this);
    // The address is taken before the owner is moved away in the next statement; afterwards copy
    // is null.
    beams_.push_back(copy.get());
    heldBeams_.push_back(std::move(copy));
  }
  lobGroups_.clear();
  heldLobGroups_.clear();
  for (const LOBGroupUD* group : other.lobGroups_)
  {
    auto copy = std::make_unique<LOBGroupUD>(*group);
    copy->setHost(this);
    lobGroups_.push_back(copy.get());
    heldLobGroups_.push_back(std::move(copy));
  }
}

ErrorCodesUD PlatformUD::AddBeam(BeamUD* beam)
{
  return addAttached(beams_, beam);
}

BeamUD* PlatformUD::FindBeam(uint64_t id) const
{
  return findAttached(beams_, id);
}

void PlatformUD::RemoveBeam(BeamUD* beam)
{
  removeAttached(beams_, beam);
}

ErrorCodesUD PlatformUD::AddLOBGroup(LOBGroupUD* group)
{
  return addAttached(lobGroups_, group);
}

LOBGroupUD* PlatformUD::FindLOBGroup(uint64_t id) const
{
  return findAttached(lobGroups_, id);
}

void PlatformUD::RemoveLOBGroup(LOBGroupUD* group)
{
  removeAttached(lobGroups_, group);
}

ErrorCodesUD PlatformUD::AddLaser(LaserUD* laser)
{
  return addAttached(lasers_, laser);
}

LaserUD* PlatformUD::FindLaser(uint64_t id) const
{
  return findAttached(lasers_, id);
}

void PlatformUD::RemoveLaser(LaserUD* laser)
{
  removeAttached(lasers_, laser);
}

ErrorCodesUD PlatformUD::AddCustomRendering(CustomRenderingUD* rendering)
{
  return addAttached(customRenderings_, rendering);
}

CustomRenderingUD* PlatformUD::FindCustomRendering(uint64_t id) const
{
  return findAttached(customRenderings_, id);
}

void PlatformUD::RemoveCustomRendering(CustomRenderingUD* rendering)
{
  removeAttached(customRenderings_, rendering);
}

double PlatformUD::BeamStartTime() const
{
  // Infinity is the neutral start for a minimum: with no beams, or only beams without a start
  // time, it is returned unchanged. BeamEndTime mirrors this with minus infinity. With starts 5,
  // unset and 3 the result is 3.
  double start = std::numeric_limits<double>::infinity();
  for (const BeamUD* beam : beams_)
    if (beam->StartTime() != UD_BOGUS_TIME)
      start = std::min(start, beam->StartTime());
  return start;
}

double PlatformUD::BeamEndTime() const
{
  double end = -std::numeric_limits<double>::infinity();
  for (const BeamUD* beam : beams_)
    if (beam->EndTime() != UD_BOGUS_TIME)
      end = std::max(end, beam->EndTime());
  return end;
}

std::string PlatformUD::Desc() const
{
  return header_ ? header_->callSign() : "";
}

ErrorCodesUD PlatformUD::SetDesc(const std::string& callSign)
{
  return header_ ? header_->SetCallSign(callSign) : UD_NO_PLATFORM_HEADER;
}

ErrorCodesUD PlatformUD::SetIconName(const std::string& name, const ScenarioUD* scenario)
{
  // The platform type comes from the category data at time -1 and matters when the name is "0".
  // The type must therefore be known before such an icon line is read; without a scenario, type 0
  // is used.
  const int type = scenario ? GetPlatTypeUD(categoryData(), -1.0, &scenario->categoryManager) : 0;
  return header_ ? header_->SetIconName(name, type) : UD_NO_PLATFORM_HEADER;
}

void PlatformUD::setRadarCrossSection(RadarCrossSectionUD* table)
{
  rcs_ = table;
  // The file name follows the table, so unlinking with null also clears the name that Save writes.
  rcsFileName_ = table && table->table() ? table->table()->fileName() : "";
}

float PlatformUD::getRCSsm(float frequency, float azimuth, float elevation, kelCore::PolarityType polarity) const
{
  // The value without a table matches that of getRCSdB: 10 * log10(1e-30) is -300.
  return rcs_ ? rcs_->getRCSsm(frequency, azimuth, elevation, polarity) : 1e-30f;
}

float PlatformUD::getRCSdB(float frequency, float azimuth, float elevation, kelCore::PolarityType polarity) const
{
  return rcs_ ? rcs_->getRCSdB(frequency, azimuth, elevation, polarity) : -300.0f;
}

void PlatformUD::UpdateHeaderIDs()
{
  if (header_)
    header_->SetUniqueID(UniqueID());
}

void PlatformUD::modifyFileNames(UTILS::FileNamePathType pathType, const std::string& base)
{
  if (header_)
    header_->modifyFileNames(pathType, base);
  rcsFileName_ = UTILS::convertFileName(rcsFileName_, pathType, base);
  for (BeamUD* beam : beams_)
    beam->modifyFileNames(pathType, base);
}

bool PlatformUD::Valid(const DataFormatUD* format) const
{
  if (!format)
    return false;
  // The checks form one chain, so only the first failing one is reported. Later branches rely on
  // earlier ones: the icon and track messages print the call sign, which needs the header. Save in
  // turn relies on this method to guarantee a header.
  std::ostringstream text = udMessageStream();
  if (UniqueID() == 0)
    text << "\n\nERROR  Unique ID has not been set for Platform.\n";
  else if (!header_ || header_->callSign().empty())
    text << "\n\nERROR  Platform callsign has not been set for Platform with ID: " << UniqueID() << "\n";
  else if (header_->iconName().empty())
    text << "\n\nERROR  Platform 3D icon has not been set for Platform: " << header_->callSign() << "\n";
  else if (!motion() || motion()->Size() == 0)
    text << "\n\nERROR  No data points were found for Platform: " << header_->callSign() << "\n";
  else
    return motion()->Valid(format);
  writeErrorStreamUD(text.str());
  return false;
}

ErrorCodesUD PlatformUD::Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario,
  uint64_t lineNumber)
{
  if (!scenario)
    return UD_UNFORESEEN_ERROR;
  // An empty token list gives an empty keyword, which matches no row and ends in the
  // unknown-keyword message.
  const std::string& keyword = tokens.empty() ? std::string() : tokens[0];
  // The keyword is compared first, so the token count is checked only for the row that applies. A
  // matching keyword with a wrong count falls through the remaining rows and returns
  // UD_UNKNOWN_KEYWORD. The counts include the keyword itself.
  const auto takes = [&](const char* name, uint64_t minimum, uint64_t maximum) {
    return kelCore::caseCompare(keyword, name) == 0 &&
      !udCheckNumTokens(scenario->filename, tokens.size(), minimum, maximum, lineNumber);
  };
  const auto readInterpolate = [&]() {
    // Without a third token the keyword alone turns interpolation on. Both interpolation keywords
    // come here and set the same flag.
    int32_t value = 1;
    if (tokens.size() == 3 && !kelCore::isValidNumber(tokens[2], value, true))
      return UD_BAD_NUMBER;
    setInterpolate(value != 0);
    return UD_NO_ERROR;
  };

  if (takes("PlatformData", 6, 13))
  {
    // A platform whose motion was taken away gets a new container. The minimum of six tokens is
    // what lets AddState read the time and position columns without a check of its own.
    if (!motion())
      SetMotion(std::make_unique<LinearPlatMotionUD>());
    return AddState(tokens, scenario->version);
  }
  if (takes("PlatformName", 3, 3))
    return SetDesc(tokens[2]);
  if (takes("PlatformIcon", 3, 3))
    return SetIconName(tokens[2], scenario) == UD_NO_ERROR ? UD_NO_ERROR : UD_UNFORESEEN_ERROR;
  // The rows below change the header, which the "PlatformID" handler always creates.
  const bool headerRow = header() != nullptr;
  if (headerRow && takes("PlatformOffset", 5, 5))
  {
    // All three numbers are read before any is stored, so a bad line leaves the old offset whole.
    double offset[3];
    for (int i = 0; i < 3; ++i)
      if (!readDouble(tokens[2 + i], offset[i]))
        return UD_PLAT_BAD_OFFSET;
    header_->setPositionOffset(offset[0], offset[1], offset[2]);
    return UD_NO_ERROR;
  }
  if (headerRow && takes("PlatformOriOffset", 5, 5))
  {
    float offset[3];
    for (int i = 0; i < 3; ++i)
      if (!kelCore::isValidNumber(tokens[2 + i], offset[i], true))
        return UD_PLAT_BAD_OFFSET;
    header_->SetCourseOffset(offset[0]);
    header_->SetPitchOffset(offset[1]);
    header_->SetRollOffset(offset[2]);
    return UD_NO_ERROR;
  }
  if (takes("PlatformInterpolateOri", 2, 3))
    return readInterpolate();
  if (takes("PlatformInterpolate", 2, 3))
    return readInterpolate();
  if (takes("PlatformUsesQuaternion", 2, 3))
  {
    // The keyword alone means order 0. A negative order makes AddState read Euler angles again,
    // since it tests for 0 or more.
    quaternionOrder_ = 0;
    if (tokens.size() == 3 && !kelCore::isValidNumber(tokens[2], quaternionOrder_, true))
      return UD_BAD_NUMBER;
    return UD_NO_ERROR;
  }
  if (headerRow && takes("PlatformAttachedGOG", 3, 3))
  {
    std::string name = tokens[2];
    // Separators are unified first, then environment variables are expanded, and only then is the
    // path made absolute: a variable may itself hold an absolute path, which must not be joined to
    // the scenario's directory.
    std::replace(name.begin(), name.end(), '\\', '/');
    header_->SetAttachedGOGFile(UTILS::getAbsoluteFilename(scenario->filePath, kelCore::expandEnv(name)));
    return UD_NO_ERROR;
  }
  if (headerRow && takes("PlatformVerticalDatum", 3, 3))
  {
    // A refused text does not fail the line: the header keeps the datum it had and reading goes
    // on.
    header_->SetVerticalDatum(tokens[2]);
    return UD_NO_ERROR;
  }
  if (headerRow && takes("PlatformMagneticVariance", 3, 3))
  {
    header_->SetMagneticVariance(tokens[2]);
    return UD_NO_ERROR;
  }
  if (headerRow && takes("PlatformCoordSystem", 3, 3))
  {
    header_->SetCoordSystem(tokens[2]);
    return UD_NO_ERROR;
  }
  if (headerRow && takes("PlatformRefLLA", 4, 5))
  {
    // A line of four tokens has no altitude and uses 0. The origin is passed on with force, so it
    // is set even if it equals the present one.
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    if (!readAngle(tokens[2], latitude) || !readAngle(tokens[3], longitude) ||
      (tokens.size() == 5 && !readDouble(tokens[4], altitude)))
      return UD_PLAT_BAD_REF_ORIGIN;
    header_->LatLonAlt(latitude, longitude, altitude, true);
    return UD_NO_ERROR;
  }
  if (headerRow && takes("PlatformTangentPlaneOffset", 5, 5))
  {
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    if (!readDouble(tokens[2], x) || !readDouble(tokens[3], y) || !readAngle(tokens[4], angle))
      return UD_PLAT_BAD_TANGENT_PLANE;
    header_->SetTangentPlaneOffsets(x, y, angle);
    return UD_NO_ERROR;
  }
  if (headerRow && takes("PlatformReferenceTimeECI", 3, 3))
  {
    double time = 0.0;
    if (udParseTimeString(tokens[2], scenario->dataFormat.referenceYear, lineNumber, false, time) != UD_NO_ERROR)
      return UD_BAD_ECI_REF_TIME;
    header_->SetReferenceTimeECI(time);
    return UD_NO_ERROR;
  }
  std::ostringstream text = udMessageStream();
  text << "Unknown Platform Keyword: " << keyword << " Line#: " << lineNumber << "\n";
  writeErrorStreamUD(text.str());
  return UD_UNKNOWN_KEYWORD;
}

ErrorCodesUD PlatformUD::AddState(std::vector<std::string> tokens, double version)
{
  if (!motion())
    return UD_NO_MOTION;
  if (!header_)
    return UD_NO_PLATFORM_HEADER;
  // This is a reference into the header, so each line is converted with the settings in force when
  // it arrives; changing them later does not convert stored states again.
  const DataFormatUD& format = header_->dataFormat();
  const size_t n = tokens.size();
  double time = 0.0;
  const ErrorCodesUD timeCode = udParseTimeString(tokens[2], format.referenceYear, 0, true, time);
  if (timeCode != UD_NO_ERROR)
    return timeCode;

  kelCore::Vec3 position;
  kelCore::Vec3 orientation;
  kelCore::Vec3 velocity;
  const bool lla = format.coordSystem == UTILS::CS_LLA;
  bool positionRead = true;
  // Latitude and longitude are read as degree text when the format says so, and otherwise as plain
  // numbers, apart from the version 2.0 case below.
  if (lla && format.degreeAngles)
    positionRead = readAngle(tokens[3], position[0]) && readAngle(tokens[4], position[1]);
  else if (lla && version == 2.0)
  {
    // Version 2.0 data is tried as radians first; if either value is too large for that, both
    // columns are read again as degree text, so the pair never ends up in mixed units.
    position[0] = UTILS::stringConvertToDouble(tokens[3]);
    position[1] = UTILS::stringConvertToDouble(tokens[4]);
    if (std::fabs(position[0]) > 6.283185307179586 || std::fabs(position[1]) > 3.141592653589793)
      positionRead = readAngle(tokens[3], position[0]) && readAngle(tokens[4], position[1]);
  }
  else
    positionRead = readDouble(tokens[3], position[0]) && readDouble(tokens[4], position[1]);
  if (!positionRead || !readDouble(tokens[5], position[2]))
    return UD_PLAT_BAD_POSITION;

  // Four quaternion columns fill tokens 6 to 9, so at least ten tokens are needed; a shorter line
  // is read as Euler angles. The extra column shifts what follows: speed makes 11 tokens instead
  // of 10, and a velocity triple 13 instead of 12.
  const bool quaternion = quaternionOrder_ >= 0 && n > 9;
  const size_t speedCount = quaternion ? 11 : 10;
  const size_t velocityCount = speedCount + 2;
  if (quaternion)
  {
    double columns[4];
    for (int i = 0; i < 4; ++i)
      if (!readDouble(tokens[6 + i], columns[i]))
        return UD_PLAT_BAD_ANGLE;
    // The order says which column holds the first component, the rest following cyclically. With
    // order 1, columns a b c d become b c d a; an order above 3 is treated as 0.
    const int order = quaternionOrder_ > 3 ? 0 : quaternionOrder_;
    double q[4];
    for (int i = 0; i < 4; ++i)
      q[i] = columns[(i + order) % 4];
    // The quaternion is normalised before the conversion to Euler angles, so the input need not
    // have unit length.
    double normalised[4];
    kelCore::dQNorm(q, normalised, 1e-9);
    kelCore::d3QtoEuler(normalised, orientation);
  }
  else if (n > 6)
  {
    // Yaw has a mode of its own, while pitch and roll share one; missing pitch or roll columns are
    // allowed.
    const int yawMode = format.wrapAngles ? 1 : 0;
    const int signedMode = format.wrapAngles ? 2 : 0;
    if (!udRadianConvert(format.degreeAngles, yawMode, tokens[6], orientation[0]) ||
      (n > 7 && !udRadianConvert(format.degreeAngles, signedMode, tokens[7], orientation[1])) ||
      (n > 8 && !udRadianConvert(format.degreeAngles, signedMode, tokens[8], orientation[2])))
      return UD_PLAT_BAD_ANGLE;
  }

  const auto columnsMessage = [n]() {
    std::ostringstream text = udMessageStream();
    text << "\nPlatform velocity not set, verify # of columns match input: " << n << "\n"
         << "  Orientation with speed: 10 columns, with velocity: 12 columns\n"
         << "  Quaternions with speed: 11 columns, with velocity: 13 columns\n";
    writeErrorStreamUD(text.str());
  };
  if (n == speedCount)
  {
    double speed = 0.0;
    if (!readDouble(tokens[speedCount - 1], speed))
      return UD_PLAT_BAD_VELOCITY;
    // The speed is spread along yaw and pitch in the axes of the input system. With speed 10, yaw
    // 90 degrees and pitch 0, the result is (0, 10, 0) in NED, (0, -10, 0) in NWU and (10, 0, 0)
    // in ENU. In NED the third axis points down, so a climb gets a negative value.
    const double yaw = orientation[0];
    const double pitch = orientation[1];
    const double horizontal = speed * std::cos(pitch);
    switch (format.coordSystem)
    {
    case UTILS::CS_NED:
      velocity = kelCore::Vec3(horizontal * std::cos(yaw), horizontal * std::sin(yaw), -speed * std::sin(pitch));
      break;
    case UTILS::CS_NWU:
      velocity = kelCore::Vec3(horizontal * std::cos(yaw), -horizontal * std::sin(yaw), speed * std::sin(pitch));
      break;
    case UTILS::CS_ENU:
    case UTILS::CS_LLA:
    case UTILS::CS_XEAST:
    case UTILS::CS_GTP:
      velocity = kelCore::Vec3(horizontal * std::sin(yaw), horizontal * std::cos(yaw), speed * std::sin(pitch));
      break;
    case UTILS::CS_ECEF:
    case UTILS::CS_ECI:
      velocity = kelCore::Vec3(horizontal * std::cos(yaw), horizontal * std::sin(yaw), speed * std::sin(pitch));
      break;
    default:
    {
      std::ostringstream text = udMessageStream();
      text << "\nPlatform velocity generation, unsupported coordinate system: " << format.coordSystem << "\n";
      writeErrorStreamUD(text.str());
      columnsMessage();
    }
    }
  }
  else if (n == velocityCount)
  {
    for (int i = 0; i < 3; ++i)
      if (!readDouble(tokens[speedCount - 1 + i], velocity[i]))
        return UD_PLAT_BAD_VELOCITY;
  }
  else if (n > speedCount)
    columnsMessage();

  // Negative times, such as the -1 of a static platform, have no ECI time and use 0. Otherwise a
  // state at 4000 with a reference time of 3600 is converted for 400.
  const double eciTime = time < 0.0 ? 0.0 : time - GetReferenceTimeECI();
  const kelCore::Coordinate input(sdkAdapter::toCoordinateSystem(format.coordSystem), position, orientation, velocity,
    eciTime);
  kelCore::Coordinate converted;
  if (format.refOrigin.convert(input, converted, kelCore::COORD_SYS_LLA) != 0)
    return UD_PLAT_BAD_POSITION;
  const double lla3[] = {converted.position()[0], converted.position()[1], converted.position()[2]};
  const double ori3[] = {converted.orientation()[0], converted.orientation()[1], converted.orientation()[2]};
  const double vel3[] = {converted.velocity()[0], converted.velocity()[1], converted.velocity()[2]};
  // Six tokens carry a position only, so orientation and velocity are passed as null rather than
  // as zeros; the numeric form then leaves the flags for them unset. Lines with orientation but no
  // speed pass a null velocity.
  if (n == 6)
    return AddState(time, lla3, nullptr, nullptr, nullptr);
  if (n < speedCount)
    return AddState(time, lla3, ori3, nullptr, nullptr);
  return AddState(time, lla3, ori3, vel3, nullptr);
}

void PlatformUD::Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const
{
  if (!format || !Valid(format))
    return;
  // The header's format is swapped for a merged one while writing. By default the platform keeps
  // its frame and datums and takes the time format, reference year, save window, angle settings
  // and separator from the format passed in; with useScenarioFrame that whole format is used.
  const DataFormatUD kept = header_->dataFormat();
  DataFormatUD merged = format->useScenarioFrame ? *format : kept;
  if (!format->useScenarioFrame)
  {
    merged.timeFormat = format->timeFormat;
    merged.referenceYear = format->referenceYear;
    merged.saveBgn = format->saveBgn;
    merged.saveEnd = format->saveEnd;
    merged.degreeAngles = format->degreeAngles;
    merged.wrapAngles = format->wrapAngles;
    merged.separator = format->separator;
  }
  // From here to the end the header carries the merged format, so a return added in between must
  // first put the kept one back.
  header_->setDataFormat(merged);
  const uint64_t id = UniqueID();
  const std::string& sep = merged.separator;
  saveASIPlatformRequired(stream, id, header_->callSign(), header_->iconName(), sep);
  // The frame line names the origin the states below are written against: the platform's own, or
  // the scenario's when the platform takes the scenario's frame; the reader converts them back with it.
  const kelCore::CoordinateConverter& frame = merged.refOrigin;
  if (frame.hasReferenceOrigin())
    saveASIPlatformCoordFrame(stream, id, frame.referenceLat(), frame.referenceLon(), frame.referenceAlt(),
      sdkAdapter::toCoordinateSystem(merged.coordSystem), GetReferenceTimeECI(), frame.tangentPlaneXOffset(),
      frame.tangentPlaneYOffset(), frame.tangentPlaneRotation(), sep);
  saveASIPlatformOriginalID(stream, id, GetOriginalID(), sep);
  const double* offset = header_->positionOffset();
  saveASIPlatformOffset(stream, id, offset[0], offset[1], offset[2], sep);
  const float* oriOffset = header_->orientationOffset();
  saveASIPlatformOriOffset(stream, id, oriOffset[0], oriOffset[1], oriOffset[2], sep);
  saveASIPlatformMagneticVariance(stream, id, merged.magneticVariance, merged.magneticVarianceValue, sep);
  saveASIPlatformVerticalDatum(stream, id, merged.verticalDatum, merged.verticalDatumValue, sep);
  saveASIPlatformInterpolatePos(stream, id, getInterpolate(), sep);
  saveASIPlatformAttachedGOG(stream, id, &header_->attachedGOGFiles(), sep);
  saveASIPlatformRCS(stream, id, rcsFileName_, sep);
  stream << "\n";
  // Only a linear container writes its states here; for another kind of motion the remaining lines
  // still appear.
  if (const auto* container = dynamic_cast<const LinearPlatMotionUD*>(motion()))
    container->Save(stream, &merged, orientationGiven_ ? 0 : 1, static_);
  for (const BeamUD* beam : beams_)
    beam->Save(stream, &merged, isStatic);
  for (const LOBGroupUD* group : lobGroups_)
    group->Save(stream, &merged, isStatic);
  for (const LaserUD* laser : lasers_)
    laser->Save(stream, &merged, isStatic);
  for (const CustomRenderingUD* rendering : customRenderings_)
    rendering->Save(stream, &merged, isStatic);
  // Called directly on the base class, so this writes only the shared records after the platform's
  // own lines.
  ObjectUD::Save(stream, &merged, isStatic);
  stream << "\n";
  // Restores the platform's own format, which later AddState calls depend on to convert their
  // input.
  header_->setDataFormat(kept);
}

std::unique_ptr<MotionStateUD> PlatformUD::newState_(double time, const double* lla, const double* orientation,
  ErrorCodesUD& code)
{
  // The time check: -1 makes the first state static; a negative time is refused otherwise.
  code = UD_NO_ERROR;
  // Only a state added to an empty container can make the platform static. If 5.0 comes first, a
  // later -1 is refused; if -1 comes first, later negative times are accepted. Both callers have
  // already checked that motion exists.
  if (time == -1.0)
  {
    if (motion()->Size() == 0)
    {
      static_ = true;
      setActive(true);
    }
    if (!static_)
      code = UD_BAD_TIME_VALUE;
  }
  else if (!std::isfinite(time) || (time < 0.0 && !static_))
    code = UD_BAD_TIME_VALUE;
  if (code != UD_NO_ERROR)
    return nullptr;
  auto state = std::make_unique<MotionStateUD>(time, lla, orientation);
  if (orientation)
    orientationGiven_ = true;
  return state;
}

namespace
{

/// True when a value of the triple is not finite or beyond the largest float.
bool badTriple(const double* triple)
{
  return !udIsFinite(triple) || udIsFltMax(triple);
}

}

ErrorCodesUD PlatformUD::AddState(double time, const double* lla, const double* orientation, const double* velocity,
  const double* acceleration)
{
  if (!motion())
    return UD_NO_MOTION;
  if (badTriple(lla))
    return UD_PLAT_BAD_POSITION;
  // Angles are corrected in a local copy, so the caller's array is not changed. The checks come
  // before newState_, because that call can already mark the platform static or oriented; a
  // refused value must not leave such a mark.
  double fixed[3];
  if (orientation)
  {
    if (badTriple(orientation))
      return UD_PLAT_BAD_ANGLE;
    std::copy(orientation, orientation + 3, fixed);
    if (udIsBadAngle(fixed))
      udFixOrientationAngles(fixed);
  }
  if (velocity && badTriple(velocity))
    return UD_PLAT_BAD_VELOCITY;
  if (acceleration && badTriple(acceleration))
    return UD_PLAT_BAD_ACCELERATION;
  ErrorCodesUD code;
  std::unique_ptr<MotionStateUD> state = newState_(time, lla, orientation ? fixed : nullptr, code);
  if (!state)
    return code;
  if (velocity)
  {
    state->setVelocity(velocity[0], velocity[1], velocity[2]);
    velocityGiven_ = true;
  }
  state->setAcceleration(acceleration);
  _AddState(std::move(state));
  return UD_NO_ERROR;
}

ErrorCodesUD PlatformUD::AddState(double time, const double* lla, const double* orientation, double speed)
{
  if (!motion())
    return UD_NO_MOTION;
  if (badTriple(lla))
    return UD_PLAT_BAD_POSITION;
  // Follows the same order as the overload with a velocity triple: position and angles are checked
  // before newState_ can change any flags.
  double fixed[3];
  if (orientation)
  {
    if (badTriple(orientation))
      return UD_PLAT_BAD_ANGLE;
    std::copy(orientation, orientation + 3, fixed);
    if (udIsBadAngle(fixed))
      udFixOrientationAngles(fixed);
  }
  ErrorCodesUD code;
  std::unique_ptr<MotionStateUD> state = newState_(time, lla, orientation ? fixed : nullptr, code);
  if (!state)
    return code;
  state->SetSpeed(speed);
  velocityGiven_ = true;
  _AddState(std::move(state));
  return UD_NO_ERROR;
}

ErrorCodesUD PlatformUD::_AddState(std::unique_ptr<MotionStateUD> state)
{
  auto* container = dynamic_cast<LinearPlatMotionUD*>(motion());
  if (!state || !container)
    return UD_NO_MOTION;
  currentState_ = *state;
  ScenarioUD* owner = scenario();
  // Datum conversion needs a scenario to perform it and does not apply to the earth-centred
  // systems, whose states are stored as converted.
  if (header_ && owner && header_->coordSystem() != UTILS::CS_ECEF && header_->coordSystem() != UTILS::CS_ECI)
  {
    // A static platform's time may be -1, so the conversions are given 0 instead.
    const double time = static_ ? 0.0 : state->time;
    const int year = header_->dataFormat().referenceYear;
    const double* lla = state->lla();
    const double altitude = owner->convertVerticalDatum(lla[0], lla[1], lla[2], time, year, header_->coordSystem(),
      header_->verticalDatum(), kelCore::VERTDATUM_WGS84, header_->verticalDatumValue());
    // The altitude is converted first because the magnetic conversion below takes the new one.
    // Stored states thus refer to WGS84 and true north, whatever datums the header names.
    state->SetLLA(lla[0], lla[1], altitude);
    state->SetYaw(owner->convertMagneticDatum(lla[0], lla[1], altitude, time, year, state->orientation()[0],
      header_->coordSystem(), header_->magneticVariance(), kelCore::MAGVAR_TRUE, header_->magneticVarianceValue()));
  }
  container->AddState(std::move(state));
  return UD_NO_ERROR;
}

bool PlatformUD::GetState(double time, MotionStateUD* state, bool bogus, bool* active) const
{
  bool on = false;
  const auto* container = dynamic_cast<const LinearPlatMotionUD*>(motion());
  // A state exists only where an on/off command is in force, so a platform with a track but no
  // commands yields nothing until MakeRefLinks or AddOnOffCmd has supplied them.
  if (!state || onOffCmds().empty() || !container || !ActiveAtTime(time, on))
  {
    udSetBogusTimeAndActiveFalse(bogus, state, active);
    return false;
  }
  if (active)
    *active = on;
  if (!container->GetState(time, state))
  {
    udSetBogusTimeAndActiveFalse(bogus, state, active);
    return false;
  }
  // While the platform is switched off the state is still filled in, but the result is false.
  return on;
}

void PlatformUD::Update(double time, bool skipChildren)
{
  // A static platform keeps its one state, and only the time moves on. Otherwise the state is
  // looked up and the active flag set along with it.
  if (static_)
    currentState_.time = time;
  else
    GetState(time, &currentState_, false, activeFlag());
  // Skipping the children also skips the platform's own generic, table and category data, which
  // ObjectLAUD::Update handles below.
  if (skipChildren)
    return;
  for (BeamUD* beam : beams_)
    beam->Update(time);
  ObjectLAUD::Update(time);
  for (LOBGroupUD* group : lobGroups_)
    group->Update(time);
}

int PlatformUD::State(UTILS::ECoordSystemType system, kelCore::Coordinate* coordinate) const
{
  if (!header_ || !coordinate)
    return 1;
  // The negative-time rule is the same as in AddState, so a state is converted back with the ECI
  // time used when it was read.
  const double eciTime = currentState_.time < 0.0 ? 0.0 : currentState_.time - GetReferenceTimeECI();
  const double* p = currentState_.lla();
  const double* o = currentState_.orientation();
  const double* v = currentState_.velocity();
  const double* a = currentState_.acceleration();
  const kelCore::Coordinate input(kelCore::COORD_SYS_LLA, kelCore::Vec3(p[0], p[1], p[2]),
    kelCore::Vec3(o[0], o[1], o[2]), kelCore::Vec3(v[0], v[1], v[2]),
    a ? kelCore::Vec3(a[0], a[1], a[2]) : kelCore::Vec3(), eciTime);
  return header_->converter().convert(input, *coordinate, sdkAdapter::toCoordinateSystem(system));
}

double PlatformUD::GetReferenceTimeECI() const
{
  if (!header_)
    return 0.0;
  const ScenarioUD* owner = scenario();
  // The first call without a platform time copies the scenario's into the header, which the const
  // method can do because it changes only the object pointed to. The header then counts as set, so
  // a later change in the scenario has no effect. A scenario time above 86400 is refused by the
  // setter and the header's value is returned.
  if (!header_->referenceTimeECISet() && owner && owner->dataFormat.eciRefTime >= 0.0)
    header_->SetReferenceTimeECI(owner->dataFormat.eciRefTime);
  return header_->referenceTimeECI() >= 0.0 ? header_->referenceTimeECI() : 0.0;
}

double PlatformUD::StartTime() const
{
  return motion() ? motion()->StartTime() : UD_BOGUS_TIME;
}

double PlatformUD::EndTime() const
{
  return motion() ? motion()->EndTime() : UD_BOGUS_TIME;
}

bool PlatformUD::cull(float toleranceDegrees)
{
  // The single position of a static platform is never thinned out.
  if (static_)
    return false;
  auto* container = dynamic_cast<LinearPlatMotionUD*>(motion());
  return container && container->cull(toleranceDegrees);
}

void PlatformUD::MakeRefLinks(ScenarioUD* scenario)
{
  // Commands from the data take precedence; defaults are made only when there are none. States at
  // 10, 20 and 30 give on at 10 and off at 30. A single state is on from 0 without end, since its
  // start and end would coincide.
  if (onOffCmds().empty() && motion())
  {
    if (motion()->Size() >= 2)
    {
      AddOnOffCmd(motion()->StartTime(), true);
      AddOnOffCmd(motion()->EndTime(), false);
    }
    else if (motion()->Size() == 1)
    {
      AddOnOffCmd(0.0, true);
      AddOnOffCmd(std::numeric_limits<double>::infinity(), false);
    }
  }
  // A null scenario leaves the present link alone, while a scenario that has no table for this id
  // clears it and the file name.
  if (scenario)
    setRadarCrossSection(scenario->findRadarCrossSection(UniqueID()));
  for (BeamUD* beam : beams_)
    beam->MakeRefLinks(scenario);
  // Valid refuses an empty call sign or icon, and Save writes nothing for an invalid platform, so
  // placeholders keep an incomplete one writable. The name "x" is not "0", so it is stored as
  // given, whatever the platform type.
  if (header_ && header_->callSign().empty())
    header_->SetCallSign("CallSign Error");
  if (header_ && header_->iconName().empty())
    SetIconName("x", scenario);
}
