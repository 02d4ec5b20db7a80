#pragma once

#include <cstdint>
#include <string>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PIDataRecords.h"
#include "utils/units/Units.h"

/**
 * The value types that the main program's calls fill or read: entries of an
 * entity type's preference list, and the text appearance and content of
 * entity labels. The caller owns every instance; the host reads or fills one
 * through its address during a call.
 */
namespace PIORVANE
{

/// One entry of the preference list of an entity type.
struct PISetPreferenceEntry
{
  std::string fieldPath;   ///< path of the preference field
  std::string dataType;    ///< name of the field's data type
  std::string sampleValue; ///< an example value in text form
};

/// Text appearance of an entity label or a landmark label.
class PISimTextSettings : public PI_DATA_BASE_CLASS
{
public:
  PISimTextSettings();
  ~PISimTextSettings() override;

  bool use3DFont = false;
  std::string fontName = "times.ttf 15";
  PIColor_t color = 0xFFFFFFFF;
  double xOffset = 0.0;
  double yOffset = 0.0;
  double scale = 1.0;
};

/// The bits of PISimLabelSettings::valuesToDisplay; azimuth and elevation share the bits of yaw and pitch.
enum PILabelSettingsFlags_t : int64_t
{
  PI_LABELSETTINGS_NONE = 0,
  PI_LABELSETTINGS_X = 1,
  PI_LABELSETTINGS_Y = 2,
  PI_LABELSETTINGS_Z = 4,
  PI_LABELSETTINGS_GENERICDATA = 8,
  PI_LABELSETTINGS_YAW = 16,
  PI_LABELSETTINGS_PITCH = 32,
  PI_LABELSETTINGS_ROLL = 64,
  PI_LABELSETTINGS_SPEED = 128,
  PI_LABELSETTINGS_AZIMUTH = 16,
  PI_LABELSETTINGS_ELEVATION = 32,
  PI_LABELSETTINGS_VELOCITY_VX = 256,
  PI_LABELSETTINGS_VELOCITY_VY = 512,
  PI_LABELSETTINGS_VELOCITY_VZ = 1024,
  PI_LABELSETTINGS_VELVECAZIM = 2048,
  PI_LABELSETTINGS_VELVECELEV = 4096,
  PI_LABELSETTINGS_ANGLEOFATTACK = 8192,
  PI_LABELSETTINGS_SIDESLIP_ANGLE = 16384,
  PI_LABELSETTINGS_TIME_LATE = 32768,
  PI_LABELSETTINGS_TOTAL_AOA = 65536,
  PI_LABELSETTINGS_SOLAR_AZ = 131072,
  PI_LABELSETTINGS_SOLAR_EL = 262144,
  PI_LABELSETTINGS_SOLAR_ILL = 524288,
  PI_LABELSETTINGS_LUNAR_AZ = 1048576,
  PI_LABELSETTINGS_LUNAR_EL = 2097152,
  PI_LABELSETTINGS_LUNAR_ILL = 4194304,
  PI_LABELSETTINGS_CATEGORY_DATA = 8388608,
  PI_LABELSETTINGS_MACH = 16777216,
  PI_LABELSETTINGS_ALL = -1 ///< every bit
};

/// Content of an entity label: which values it shows and in which units.
class PISimLabelSettings : public PI_DATA_BASE_CLASS
{
public:
  PISimLabelSettings();
  ~PISimLabelSettings() override;

  uint64_t valuesToDisplay = PI_LABELSETTINGS_X | PI_LABELSETTINGS_Y | PI_LABELSETTINGS_Z; ///< PI_LABELSETTINGS_* bits
  DOVeri::PICoordSystem_t coordSystem = DOVeri::PI_COORDSYS_LLA;
  UTILS::UnitType_t distanceUnits = UTILS::CU_METERS;
  UTILS::UnitType_t angleUnits = UTILS::CU_DEGREES;
  UTILS::UnitType_t speedUnits = UTILS::CU_METERS_PER_SECOND;
  uint32_t precision = 2;
  int32_t characterLimit = -1;
};

}
