#pragma once

#include <string>
#include <QString>

class QComboBox;

namespace kelCore
{
class Units;
class UnitsRegistry;
}

namespace kelQt
{

/**
 * The Qt toolkit's combo box filler, with typed values (UTILS::UnitsComboBox fills with plain integer
 * codes instead). Fills combo boxes with typed values: the core's time formats, coordinate systems, vertical
 * datums, magnetic variances, geodetic formats and units, each entry's value held as a Qt meta
 * type under Qt::UserRole. Every operation appends to the box; none clears it. Unit entries show
 * the unit's name with each word capitalised. GUI thread only.
 */
class UnitsComboBox
{
public:
  static void addTimeFormats(QComboBox& box);
  /// Seconds, minutes and hours.
  static void addDurationFormats(QComboBox& box);
  static void addCoordinateSystems(QComboBox& box);
  static void addVerticalData(QComboBox& box);
  static void addMagneticVariances(QComboBox& box);
  static void addGeodeticFormats(QComboBox& box);
  static void addAltitudeUnits(QComboBox& box);
  static void addDistanceUnits(QComboBox& box);
  static void addSpeedUnits(QComboBox& box);
  static void addAngleUnits(QComboBox& box);
  /// The registry's units of the family: the preferred units of angles, lengths and speeds first and
  /// a separator, then the others, each part by scale (ties by upper-cased name); a unit of the same
  /// scale and upper-cased name as one before it is left out.
  static void addUnits(QComboBox& box, const std::string& family, const kelCore::UnitsRegistry& registry);

private:
  static void addUnitsItem_(QComboBox& box, const kelCore::Units& units);
};

}
