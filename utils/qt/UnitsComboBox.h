#pragma once

#include "utils/units/Units.h"

class QComboBox;

namespace UTILS
{

/**
 * The utility library's combo box filler, with plain integer codes (kelQt::UnitsComboBox fills with
 * typed values instead). Fills combo boxes with the utility library's unit codes and the core's enumeration values as
 * plain integers under Qt::UserRole, and reads and selects entries by that value. Every filler
 * appends to the box; none clears it. GUI thread only.
 */
class UnitsComboBox
{
public:
  /// Every unit of the class, in the catalogue's picker order.
  static void addUnits(QComboBox* box, UnitClass_t unitClass);
  static void addAltitudeUnits(QComboBox* box);
  static void addDistanceUnits(QComboBox* box);
  static void addSpeedUnits(QComboBox* box);
  static void addTimeFormats(QComboBox* box);
  /// The coordinate systems, then a separator at index 3 of the box.
  static void addCoordinateSystems(QComboBox* box);
  static void addVerticalData(QComboBox* box);
  static void addMagneticVariances(QComboBox* box);

  /// The current entry's value; 0 without a current entry or for an entry without a value.
  static int getCurrentValue(QComboBox* box);
  /// Makes the first entry of the value current (nothing when it already is); 0, or 1 when no entry has it.
  static int setCurrentValue(QComboBox* box, int value);
};

}
