/*
 * Translates enumeration values, reference frames and font strings between the plug-in API, the
 * core library and the data store, without any state. Most enumerations go through small pair
 * tables searched by lookUp, while units go through a range check and a plain cast. Both ways end
 * in a fallback instead of an error, so a caller cannot tell an unknown value from a real one with
 * the same result. The frame conversion builds on the smaller ones for its system, datum and
 * variance.
 */
#include "pluginserver/dataapi/PluginUtils.h"

#include <cmath>
#include <utility>
#include "core/text/NumberUtils.h"

namespace PIServer::PluginUtils
{

namespace
{

/// The value that the table maps the key to, or the fallback.
template <typename From, typename To, size_t N>
To lookUp(const std::pair<From, To> (&table)[N], From key, To fallback)
{
  // The scan is linear and the first match wins, so a key listed twice would use its earlier
  // value.
  for (const auto& entry : table)
    if (entry.first == key)
      return entry.second;
  return fallback;
}

/// The unit as the store's unit when it lies in [first, last] and is not the excluded value, else the fallback.
template <typename Units>
Units unitInRange(UTILS::UnitType_t unit, int first, int last, Units fallback, int excluded = -1)
{
  // The number is kept and only its type changes, which is right only while both enumerations
  // number the units in the range alike. With the range 21 to 32, unit 30 stays 30 and unit 11
  // gives the fallback. The default exclusion of -1 lies outside the ranges used here and excludes
  // nothing.
  const int value = static_cast<int>(unit);
  return value >= first && value <= last && value != excluded ? static_cast<Units>(value) : fallback;
}

// This table and the next are mirror images. A system added to only one of them would convert in
// one direction and turn into LLA in the other.
const std::pair<DOVeri::PICoordSystem_t, kelCore::CoordinateSystem> pluginToCoreSystems[] = {
  {DOVeri::PI_COORDSYS_NED, kelCore::COORD_SYS_NED},     {DOVeri::PI_COORDSYS_NWU, kelCore::COORD_SYS_NWU},
  {DOVeri::PI_COORDSYS_ENU, kelCore::COORD_SYS_ENU},     {DOVeri::PI_COORDSYS_LLA, kelCore::COORD_SYS_LLA},
  {DOVeri::PI_COORDSYS_ECEF, kelCore::COORD_SYS_ECEF},   {DOVeri::PI_COORDSYS_XEAST, kelCore::COORD_SYS_XEAST},
  {DOVeri::PI_COORDSYS_GTP, kelCore::COORD_SYS_GTP},     {DOVeri::PI_COORDSYS_ECI, kelCore::COORD_SYS_ECI},
};

const std::pair<kelCore::CoordinateSystem, DOVeri::PICoordSystem_t> coreToPluginSystems[] = {
  {kelCore::COORD_SYS_NED, DOVeri::PI_COORDSYS_NED},     {kelCore::COORD_SYS_NWU, DOVeri::PI_COORDSYS_NWU},
  {kelCore::COORD_SYS_ENU, DOVeri::PI_COORDSYS_ENU},     {kelCore::COORD_SYS_LLA, DOVeri::PI_COORDSYS_LLA},
  {kelCore::COORD_SYS_ECEF, DOVeri::PI_COORDSYS_ECEF},   {kelCore::COORD_SYS_ECI, DOVeri::PI_COORDSYS_ECI},
  {kelCore::COORD_SYS_XEAST, DOVeri::PI_COORDSYS_XEAST}, {kelCore::COORD_SYS_GTP, DOVeri::PI_COORDSYS_GTP},
};

}

kelData::AngleUnits unitTypeToAngleUnits(UTILS::UnitType_t unit)
{
  return unitInRange(unit, 11, 17, kelData::UNITS_RADIANS);
}

kelData::DistanceUnits unitTypeToDistanceUnits(UTILS::UnitType_t unit)
{
  return unitInRange(unit, 21, 32, kelData::UNITS_METERS);
}

kelData::SpeedUnits unitTypeToSpeedUnits(UTILS::UnitType_t unit)
{
  // 45 lies inside the range but is left out, so it gives meters per second like a value outside
  // 41 to 48.
  return unitInRange(unit, 41, 48, kelData::UNITS_METERS_PER_SECOND, 45);
}

kelData::GeodeticUnits unitTypeToGeodeticUnits(UTILS::UnitType_t unit)
{
  // 12 and 13 also lie in the angle range and pass both conversions unchanged, while 11 passes as
  // an angle unit but becomes plain degrees here.
  return unitInRange(unit, 12, 13, kelData::GEODETIC_DEGREES);
}

kelData::MagneticVariance convertToKelData(DOVeri::PIMagneticVariance_t variance)
{
  static const std::pair<DOVeri::PIMagneticVariance_t, kelData::MagneticVariance> table[] = {
    {DOVeri::PI_MAGVAR_WMM, kelData::MV_WMM}, {DOVeri::PI_MAGVAR_USER, kelData::MV_USER}};
  return lookUp(table, variance, kelData::MV_TRUE);
}

DOVeri::PIMagneticVariance_t convertToPlugin(kelData::MagneticVariance variance)
{
  static const std::pair<kelData::MagneticVariance, DOVeri::PIMagneticVariance_t> table[] = {
    {kelData::MV_WMM, DOVeri::PI_MAGVAR_WMM}, {kelData::MV_USER, DOVeri::PI_MAGVAR_USER}};
  return lookUp(table, variance, DOVeri::PI_MAGVAR_TRUE);
}

kelCore::MagneticVariance convertToKelCore(DOVeri::PIMagneticVariance_t variance)
{
  static const std::pair<DOVeri::PIMagneticVariance_t, kelCore::MagneticVariance> table[] = {
    {DOVeri::PI_MAGVAR_WMM, kelCore::MAGVAR_WMM}, {DOVeri::PI_MAGVAR_USER, kelCore::MAGVAR_USER}};
  return lookUp(table, variance, kelCore::MAGVAR_TRUE);
}

kelData::MagneticVariance convertToKelData(kelCore::MagneticVariance variance)
{
  static const std::pair<kelCore::MagneticVariance, kelData::MagneticVariance> table[] = {
    {kelCore::MAGVAR_WMM, kelData::MV_WMM}, {kelCore::MAGVAR_USER, kelData::MV_USER}};
  return lookUp(table, variance, kelData::MV_TRUE);
}

kelCore::MagneticVariance convertToKelCore(kelData::MagneticVariance variance)
{
  static const std::pair<kelData::MagneticVariance, kelCore::MagneticVariance> table[] = {
    {kelData::MV_WMM, kelCore::MAGVAR_WMM}, {kelData::MV_TRUE, kelCore::MAGVAR_TRUE},
    {kelData::MV_USER, kelCore::MAGVAR_USER}};
  return lookUp(table, variance, kelCore::MAGVAR_TRUE);
}

kelCore::VerticalDatum convertToUtils(kelData::VerticalDatum datum)
{
  static const std::pair<kelData::VerticalDatum, kelCore::VerticalDatum> table[] = {
    {kelData::VD_MSL, kelCore::VERTDATUM_MSL}, {kelData::VD_USER, kelCore::VERTDATUM_USER}};
  // WGS-84 has no entry and is reached through the fallback, as in the other datum conversions
  // below, so a datum missing from a table silently becomes WGS-84.
  return lookUp(table, datum, kelCore::VERTDATUM_WGS84);
}

kelData::VerticalDatum convertToKelData(kelCore::VerticalDatum datum)
{
  static const std::pair<kelCore::VerticalDatum, kelData::VerticalDatum> table[] = {
    {kelCore::VERTDATUM_MSL, kelData::VD_MSL}, {kelCore::VERTDATUM_USER, kelData::VD_USER}};
  return lookUp(table, datum, kelData::VD_WGS84);
}

kelData::VerticalDatum convertToKelData(DOVeri::PIVerticalDatum_t datum)
{
  static const std::pair<DOVeri::PIVerticalDatum_t, kelData::VerticalDatum> table[] = {
    {DOVeri::PI_VERTDATA_MSL, kelData::VD_MSL}, {DOVeri::PI_VERTDATA_USER, kelData::VD_USER}};
  return lookUp(table, datum, kelData::VD_WGS84);
}

DOVeri::PIVerticalDatum_t convertToPlugin(kelData::VerticalDatum datum)
{
  static const std::pair<kelData::VerticalDatum, DOVeri::PIVerticalDatum_t> table[] = {
    {kelData::VD_MSL, DOVeri::PI_VERTDATA_MSL}, {kelData::VD_USER, DOVeri::PI_VERTDATA_USER}};
  return lookUp(table, datum, DOVeri::PI_VERTDATA_WGS84);
}

kelCore::CoordinateSystem convert(DOVeri::PICoordSystem_t system)
{
  return lookUp(pluginToCoreSystems, system, kelCore::COORD_SYS_LLA);
}

DOVeri::PICoordSystem_t convert(kelData::CoordinateSystem system)
{
  // The store numbers its systems as the core library does.
  return convertKelCore(static_cast<kelCore::CoordinateSystem>(system));
}

DOVeri::PICoordSystem_t convertKelCore(kelCore::CoordinateSystem system)
{
  return lookUp(coreToPluginSystems, system, DOVeri::PI_COORDSYS_LLA);
}

kelData::BeamProperties::BeamType convert(DOVeri::PIBeamType_t type)
{
  // The comparison is made on plain numbers, so a plug-in name that shares the target's number
  // also takes the first branch.
  const int value = static_cast<int>(type);
  if (value == DOVeri::PI_BEAMTYPE_TARGET)
    return kelData::BeamProperties::TARGET;
  if (value == DOVeri::PI_BEAMTYPE_BODY_AXIS)
    return kelData::BeamProperties::BODY_RELATIVE;
  return kelData::BeamProperties::ABSOLUTE_POSITION;
}

DOVeri::PIBeamType_t convert(kelData::BeamProperties::BeamType type)
{
  static const std::pair<kelData::BeamProperties::BeamType, DOVeri::PIBeamType_t> table[] = {
    {kelData::BeamProperties::BODY_RELATIVE, DOVeri::PI_BEAMTYPE_BODY_AXIS},
    {kelData::BeamProperties::TARGET, DOVeri::PI_BEAMTYPE_TARGET}};
  return lookUp(table, type, DOVeri::PI_BEAMTYPE_ABSOLUTE);
}

kelData::GateProperties::GateType convertToGateType(DOVeri::PIGateType_t type)
{
  static const std::pair<DOVeri::PIGateType_t, kelData::GateProperties::GateType> table[] = {
    {DOVeri::PI_GATETYPE_TARGET, kelData::GateProperties::TARGET},
    {DOVeri::PI_GATETYPE_BODY, kelData::GateProperties::BODY_RELATIVE}};
  // A coverage gate gets the absolute type here. That it is a coverage gate survives only in the
  // result of convertToDrawMode, so the two belong together.
  return lookUp(table, type, kelData::GateProperties::ABSOLUTE_POSITION);
}

kelData::GatePrefs::DrawMode convertToDrawMode(DOVeri::PIGateType_t type)
{
  return type == DOVeri::PI_GATETYPE_COVERAGE ? kelData::GatePrefs::COVERAGE : kelData::GatePrefs::RANGE;
}

DOVeri::PIGateType_t convert(kelData::GateProperties::GateType type, kelData::GatePrefs::DrawMode mode)
{
  // Body and target are tested before the draw mode, so a body gate drawn as coverage comes back
  // as body and its draw mode is not reported.
  if (type == kelData::GateProperties::BODY_RELATIVE)
    return DOVeri::PI_GATETYPE_BODY;
  if (type == kelData::GateProperties::TARGET)
    return DOVeri::PI_GATETYPE_TARGET;
  if (type == kelData::GateProperties::ABSOLUTE_POSITION && mode == kelData::GatePrefs::COVERAGE)
    return DOVeri::PI_GATETYPE_COVERAGE;
  return DOVeri::PI_GATETYPE_RANGE;
}

DOVeri::PICoordReferenceFrame convert(const kelData::CoordinateFrame& frame)
{
  DOVeri::PICoordReferenceFrame result;
  // The origin stays this invalid point when the store's frame has no reference point, so a
  // missing origin is not mistaken for latitude and longitude 0.
  result.originLLA = DOVeri::PI_INVALID_POINT;
  result.verticalDatum = DOVeri::PI_VERTDATA_WGS84;
  result.userVertOffsetValue = 0.0;
  result.magneticVariance = DOVeri::PI_MAGVAR_TRUE;
  result.userMagVarValue = 0.0;
  result.tpXOffset = 0.0;
  result.tpYOffset = 0.0;
  result.tpAngle = 0.0;
  result.coordSystem = convert(frame.coordinatesystem());
  if (frame.has_referencella())
    result.setOriginLLA(frame.referencella().lat(), frame.referencella().lon(), frame.referencella().alt());
  result.referenceTimeECI = frame.ecireferencetime();
  if (frame.has_tangentplaneoffset())
  {
    result.tpXOffset = frame.tangentplaneoffset().tx();
    result.tpYOffset = frame.tangentplaneoffset().ty();
    result.tpAngle = frame.tangentplaneoffset().angle();
  }
  result.magneticVariance = convertToPlugin(frame.magneticvariance());
  result.userMagVarValue = frame.magneticvarianceuservalue();
  result.verticalDatum = convertToPlugin(frame.verticaldatum());
  result.userVertOffsetValue = frame.verticaldatumuservalue();
  return result;
}

double clampVolumeAngleToMax(double lower, double upper, double angle)
{
  if (std::isnan(angle))
    return angle;
  // An angle equal to the lower limit also becomes the upper one. With limits 0 and 360, 0 gives
  // 360, 90 stays 90 and 400 gives 360; -10 gives 360 too, as nothing is wrapped.
  return angle <= lower || angle > upper ? upper : angle;
}

void getFontNameAndSize(const std::string& font, std::string& name, int& size)
{
  // Set first, so that it stands both when there is no blank and when the rest is not a number.
  size = 14;
  const size_t blank = font.find(' ');
  // Without a blank, find returns npos and substr takes the whole string. The name must be a
  // different string object from the font, which is read again below.
  name = font.substr(0, blank);
  if (blank == std::string::npos)
    return;
  int32_t value = 0;
  // A name must not hold a blank itself: "arial.ttf 12" gives "arial.ttf" and 12, but "Times Roman
  // 12" gives "Times" and 14, because "Roman 12" is not a number. The same limit applies to names
  // given to getPluginFontString.
  if (kelCore::isValidNumber(std::string_view(font).substr(blank + 1), value, true))
    size = value;
}

std::string getPluginFontString(const std::string& name, int size)
{
  return name + " " + std::to_string(size);
}

}
