#pragma once

// The editor's sixteen unit settings in the host's plug-in registry: the units page writes them and every
// tab reads them where it applies them, each with its key and default here. Integers are stored as decimal
// text, units by their names.

namespace QtSep
{

inline constexpr char TIME_FORMAT_KEY[] = "Time Format";
inline constexpr int TIME_FORMAT_DEFAULT = 4;
inline constexpr char TIME_PRECISION_KEY[] = "Time Precision";
inline constexpr int TIME_PRECISION_DEFAULT = 3;
inline constexpr char DURATION_FORMAT_KEY[] = "Duration Format";
inline constexpr int DURATION_FORMAT_DEFAULT = 1;
inline constexpr char DURATION_PRECISION_KEY[] = "Duration Precision";
inline constexpr int DURATION_PRECISION_DEFAULT = 3;
inline constexpr char GEODETIC_FORMAT_KEY[] = "Geodetic Format";
inline constexpr int GEODETIC_FORMAT_DEFAULT = 0;
inline constexpr char GEODETIC_PRECISION_KEY[] = "Geodetic Precision";
inline constexpr int GEODETIC_PRECISION_DEFAULT = 7;
inline constexpr char DISTANCE_UNITS_KEY[] = "Distance Units";
inline constexpr char DISTANCE_UNITS_DEFAULT[] = "meters";
inline constexpr char DISTANCE_PRECISION_KEY[] = "Distance Precision";
inline constexpr int DISTANCE_PRECISION_DEFAULT = 3;
inline constexpr char ALTITUDE_UNITS_KEY[] = "Altitude Units";
inline constexpr char ALTITUDE_UNITS_DEFAULT[] = "meters";
inline constexpr char ALTITUDE_PRECISION_KEY[] = "Altitude Precision";
inline constexpr int ALTITUDE_PRECISION_DEFAULT = 3;
inline constexpr char ANGLE_UNITS_KEY[] = "Angle Units";
inline constexpr char ANGLE_UNITS_DEFAULT[] = "degrees";
inline constexpr char ANGLE_PRECISION_KEY[] = "Angle Precision";
inline constexpr int ANGLE_PRECISION_DEFAULT = 3;
inline constexpr char SPEED_UNITS_KEY[] = "Speed Units";
inline constexpr char SPEED_UNITS_DEFAULT[] = "meters per second";
inline constexpr char SPEED_PRECISION_KEY[] = "Speed Precision";
inline constexpr int SPEED_PRECISION_DEFAULT = 3;
inline constexpr char GENERIC_PRECISION_KEY[] = "Generic Precision";
inline constexpr int GENERIC_PRECISION_DEFAULT = 3;
inline constexpr char COORDINATE_SYSTEM_KEY[] = "Coordinate System";
inline constexpr int COORDINATE_SYSTEM_DEFAULT = 4;

/// Precisions beyond this many digits are read as this many.
inline constexpr int MAX_PRECISION = 16;

}
