#pragma once

#include <string>
#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"
#include "kelData/kelData.pb.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "utils/units/Units.h"

/**
 * Translations between the numberings of the plug-in API, the core library,
 * the utility library and the data store (coordinate systems, vertical
 * datums, magnetic variances, label units, beam and gate types), the plug-in
 * font strings and the clamp of volume angles. Every function is a pure
 * mapping: a value outside its table maps to the stated fallback.
 */
namespace PIServer::PluginUtils
{

/// Store angle unit of a unit type: 11 to 17 as themselves, radians otherwise.
kelData::AngleUnits unitTypeToAngleUnits(UTILS::UnitType_t unit);
/// Store distance unit of a unit type: 21 to 32 as themselves, meters otherwise.
kelData::DistanceUnits unitTypeToDistanceUnits(UTILS::UnitType_t unit);
/// Store speed unit of a unit type: 41 to 44 and 46 to 48 as themselves, meters per second otherwise.
kelData::SpeedUnits unitTypeToSpeedUnits(UTILS::UnitType_t unit);
/// Store geodetic unit of a unit type: degrees-minutes and degrees-minutes-seconds as themselves, degrees otherwise.
kelData::GeodeticUnits unitTypeToGeodeticUnits(UTILS::UnitType_t unit);

/// Store magnetic variance of the plug-in's; true north otherwise.
kelData::MagneticVariance convertToKelData(DOVeri::PIMagneticVariance_t variance);
/// Plug-in magnetic variance of the store's; true north otherwise.
DOVeri::PIMagneticVariance_t convertToPlugin(kelData::MagneticVariance variance);
/// Core magnetic variance of the plug-in's; true north otherwise.
kelCore::MagneticVariance convertToKelCore(DOVeri::PIMagneticVariance_t variance);
/// Store magnetic variance of the core library's; true north otherwise.
kelData::MagneticVariance convertToKelData(kelCore::MagneticVariance variance);
/// Core magnetic variance of the store's; true north otherwise.
kelCore::MagneticVariance convertToKelCore(kelData::MagneticVariance variance);

/// Vertical datum of the utility library (numbered as the core library's) of the store's; WGS-84 otherwise.
kelCore::VerticalDatum convertToUtils(kelData::VerticalDatum datum);
/// Store vertical datum of the core library's; WGS-84 otherwise.
kelData::VerticalDatum convertToKelData(kelCore::VerticalDatum datum);
/// Store vertical datum of the plug-in's; WGS-84 otherwise.
kelData::VerticalDatum convertToKelData(DOVeri::PIVerticalDatum_t datum);
/// Plug-in vertical datum of the store's; WGS-84 otherwise.
DOVeri::PIVerticalDatum_t convertToPlugin(kelData::VerticalDatum datum);

/// Core (and store) coordinate system of the plug-in's; LLA otherwise.
kelCore::CoordinateSystem convert(DOVeri::PICoordSystem_t system);
/// Plug-in coordinate system of the store's; LLA otherwise.
DOVeri::PICoordSystem_t convert(kelData::CoordinateSystem system);
/// Plug-in coordinate system of the core library's; LLA otherwise.
DOVeri::PICoordSystem_t convertKelCore(kelCore::CoordinateSystem system);

/// Store beam type of the plug-in's: target (shared with steady) to target, body axis to body relative, the
/// rest of the known types to absolute; absolute otherwise.
kelData::BeamProperties::BeamType convert(DOVeri::PIBeamType_t type);
/// Plug-in beam type of the store's; absolute otherwise.
DOVeri::PIBeamType_t convert(kelData::BeamProperties::BeamType type);
/// Store gate type of the plug-in's: target and body as themselves, absolute otherwise.
kelData::GateProperties::GateType convertToGateType(DOVeri::PIGateType_t type);
/// Store gate draw mode of the plug-in's gate type: coverage as itself, range otherwise.
kelData::GatePrefs::DrawMode convertToDrawMode(DOVeri::PIGateType_t type);
/// Plug-in gate type of the store's type and draw mode; range otherwise.
DOVeri::PIGateType_t convert(kelData::GateProperties::GateType type, kelData::GatePrefs::DrawMode mode);

/// The plug-in's reference frame of the store's coordinate frame.
DOVeri::PICoordReferenceFrame convert(const kelData::CoordinateFrame& frame);

/// The angle, or the upper limit when the angle is at or below the lower limit or above the upper one; NaN unchanged.
double clampVolumeAngleToMax(double lower, double upper, double angle);

/// Splits a plug-in font string, a name, one blank and a point size, at its first blank; the size is 14 unless
/// a whole decimal integer follows the blank.
void getFontNameAndSize(const std::string& font, std::string& name, int& size);
/// The plug-in font string of the name and size.
std::string getPluginFontString(const std::string& name, int size);

}
