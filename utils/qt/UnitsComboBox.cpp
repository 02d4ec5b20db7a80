/*
 * Fills combo boxes with texts paired with integer codes, then reads or selects entries by code.
 * The fillers all append through addItem, which stores the code as the item's user data, and
 * getCurrentValue and setCurrentValue get it back through valueAt. No state is kept here between
 * calls: everything lives in the box passed in, which must not be null.
 */
#include "utils/qt/UnitsComboBox.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>
#include <QComboBox>
#include <QIcon>
#include <QObject>

namespace UTILS
{

namespace
{

void addItem(QComboBox* box, const QString& text, int value)
{
  // insertItem stores its last argument under Qt::UserRole, the role valueAt reads; the two must
  // stay matched.
  box->insertItem(box->count(), QIcon(), text, QVariant(value));
}

/// The units' display names, with a separator after the first `separatorAfter` of them.
void addUnitList(QComboBox* box, std::initializer_list<UnitType_t> units, size_t separatorAfter)
{
  // Counts this call's units only, so entries already in the box don't shift the separator; a
  // separatorAfter of 0 never matches and gives none.
  size_t added = 0;
  for (UnitType_t unit : units)
  {
    addItem(box, QString::fromUtf8(unitsGetTypeString(unit)), unit);
    if (++added == separatorAfter)
      box->insertSeparator(box->count());
  }
}

template <typename T>
void addPairs(QComboBox* box, const std::vector<std::pair<std::string, T>>& pairs)
{
  for (const auto& pair : pairs)
    addItem(box, QString::fromStdString(pair.first), static_cast<int>(pair.second));
}

int valueAt(QComboBox* box, int index)
{
  // An entry without user data, such as a separator, gives an invalid QVariant, which toInt turns
  // into 0.
  return box->itemData(index, Qt::UserRole).toInt();
}

}

void UnitsComboBox::addUnits(QComboBox* box, UnitClass_t unitClass)
{
  std::vector<std::pair<std::string, UnitType_t>> units;
  enumerateUnitsForClass(unitClass, &units);
  addPairs(box, units);
}

void UnitsComboBox::addAltitudeUnits(QComboBox* box)
{
  // In an empty box the first four units take indexes 0 to 3, the separator 4, and CU_MILLIMETERS
  // starts the rest at 5.
  addUnitList(box, {CU_FEET, CU_YARDS, CU_METERS, CU_KILOFEET, CU_MILLIMETERS, CU_CENTIMETERS, CU_INCHES, CU_FATHOMS,
    CU_KILOYARDS, CU_KILOMETERS, CU_MILES, CU_DATAMILES, CU_NAUTICAL_MILES}, 4);
}

void UnitsComboBox::addDistanceUnits(QComboBox* box)
{
  addUnitList(box, {CU_YARDS, CU_METERS, CU_KILOYARDS, CU_KILOMETERS, CU_MILES, CU_NAUTICAL_MILES, CU_MILLIMETERS,
    CU_CENTIMETERS, CU_INCHES, CU_FEET, CU_FATHOMS, CU_KILOFEET, CU_DATAMILES}, 6);
}

void UnitsComboBox::addSpeedUnits(QComboBox* box)
{
  addUnitList(box, {CU_METERS_PER_SECOND, CU_MILES_PER_HOUR, CU_KNOTS, CU_FEET_PER_SECOND, CU_YARDS_PER_SECOND,
    CU_KILOMETERS_PER_SECOND, CU_KILOMETERS_PER_HOUR, CU_DATAMILES_PER_HOUR}, 3);
}

void UnitsComboBox::addTimeFormats(QComboBox* box)
{
  std::vector<std::pair<std::string, kelCore::TimeFormat>> formats;
  enumerateTimeFormats(&formats);
  addPairs(box, formats);
}

void UnitsComboBox::addCoordinateSystems(QComboBox* box)
{
  std::vector<std::pair<std::string, kelCore::CoordinateSystem>> systems;
  enumerateCoordinateSystems(&systems);
  addPairs(box, systems);
  // This index counts from the top of the box, not from the first system added, so the separator's
  // place depends on the box having been empty.
  box->insertSeparator(3);
}

void UnitsComboBox::addVerticalData(QComboBox* box)
{
  addItem(box, QObject::tr("Height Above Ellipsoid"), kelCore::VERTDATUM_WGS84);
  addItem(box, QObject::tr("Mean Sea Level"), kelCore::VERTDATUM_MSL);
  addItem(box, QObject::tr("User-Defined"), kelCore::VERTDATUM_USER);
}

void UnitsComboBox::addMagneticVariances(QComboBox* box)
{
  addItem(box, QObject::tr("True Angles"), kelCore::MAGVAR_TRUE);
  addItem(box, QObject::tr("Magnetic Angles (WMM)"), kelCore::MAGVAR_WMM);
  addItem(box, QObject::tr("User-Defined"), kelCore::MAGVAR_USER);
}

int UnitsComboBox::getCurrentValue(QComboBox* box)
{
  const int index = box->currentIndex();
  // currentIndex is -1 when the box is empty or nothing is selected.
  if (index < 0 || index >= box->count())
    return 0;
  return valueAt(box, index);
}

int UnitsComboBox::setCurrentValue(QComboBox* box, int value)
{
  // If several entries share the value, this keeps the current one instead of jumping to the
  // first.
  if (value == getCurrentValue(box))
    return 0;
  for (int index = 0; index < box->count(); ++index)
    if (valueAt(box, index) == value)
    {
      box->setCurrentIndex(index);
      return 0;
    }
  return 1;
}

}
