/*
 * Checks the functions that fill a plain QComboBox with units, coordinate systems and formats.
 * Some lists are fixed, while addUnits builds one from a registry family, with preferred units
 * first and the rest after a separator. The fill functions append to the box, so the tests either
 * use a new box or clear it between groups. Entry texts are compared in order, and the item data
 * is checked for both value and type.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QStringList>
#include "core/geodesy/UnitsRegistry.h"
#include "qttoolkit/helpers/UnitTypes.h"
#include "qttoolkit/helpers/UnitsComboBox.h"
#include "testing/QtTestApplication.h"

namespace
{

using kelQt::UnitsComboBox;

/// The entries' texts, separators as "-".
QStringList comboTexts(const QComboBox& box)
{
  // A separator is an ordinary item with "separator" as its accessible description, so it is
  // counted and takes up an index.
  QStringList result;
  for (int i = 0; i < box.count(); ++i)
    result << (box.itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator" ? "-" : box.itemText(i));
  return result;
}

TEST(UnitsComboBoxTest, FixedUnitListsInOrder)
{
  // Each row pairs a fill function with its expected texts and the unit held by entry 0.
  const struct
  {
    void (*fill)(QComboBox&);
    const char* texts;
    const kelCore::Units* first;
  } lists[] = {
    {UnitsComboBox::addAltitudeUnits, "Feet,Yards,Meters,Kilofeet,-,Millimeters,Centimeters,Inches,Fathoms,Kiloyards,"
      "Kilometers,Miles,Data Miles,Nautical Miles", &kelCore::Units::FEET},
    {UnitsComboBox::addDistanceUnits, "Yards,Meters,Kiloyards,Kilometers,Miles,Nautical Miles,-,Millimeters,"
      "Centimeters,Inches,Feet,Fathoms,Kilofeet,Data Miles", &kelCore::Units::YARDS},
    {UnitsComboBox::addSpeedUnits, "Meters Per Second,Miles Per Hour,Knots,-,Feet Per Second,Yards Per Second,"
      "Kilometers Per Second,Kilometers Per Hour,Data Miles Per Hour", &kelCore::Units::METERS_PER_SECOND},
    {UnitsComboBox::addAngleUnits, "Degrees,Radians,Milliradians,Binary Angle Measurement,Angular Mil",
      &kelCore::Units::DEGREES},
  };
  for (const auto& list : lists)
  {
    QComboBox box;
    list.fill(box);
    EXPECT_EQ(QString(list.texts).split(','), comboTexts(box));
    EXPECT_TRUE(*list.first == box.itemData(0).value<kelCore::Units>());
    // value<T>() gives a default-constructed object when the type does not match, so the type name
    // is checked on its own.
    EXPECT_EQ(QString("kelCore::Units"), box.itemData(0).typeName());
  }
}

TEST(UnitsComboBoxTest, EnumerationListsHoldTypedValues)
{
  QComboBox box;
  UnitsComboBox::addCoordinateSystems(box);
  EXPECT_EQ(QString("LLA,ECEF,X-East,-,ENU,NED,NWU,Generic,ECI").split(','), comboTexts(box));
  // Index 4, not 3, because the separator after X-East takes index 3.
  EXPECT_EQ(kelCore::COORD_SYS_ENU, box.itemData(4).value<kelCore::CoordinateSystem>());
  EXPECT_EQ(QString("kelCore::CoordinateSystem"), box.itemData(4).typeName());

  box.clear();
  UnitsComboBox::addTimeFormats(box);
  UnitsComboBox::addDurationFormats(box);
  // Two calls append to one box: six time formats at 0 to 5, then three duration formats at 6 to
  // 8. Seconds, Minutes and Hours therefore appear twice, and index 5 is the date time group.
  EXPECT_EQ(QString("Seconds,Minutes,Hours,Ordinal,Month Day Year,Date Time Group,Seconds,Minutes,Hours").split(','),
    comboTexts(box));
  EXPECT_EQ(kelCore::TIMEFORMAT_DTG, box.itemData(5).value<kelCore::TimeFormat>());

  box.clear();
  UnitsComboBox::addVerticalData(box);
  UnitsComboBox::addMagneticVariances(box);
  UnitsComboBox::addGeodeticFormats(box);
  // Three lists of three entries each. "User-Defined" stands at 2 for the vertical datum and at 5
  // for the magnetic variance, so the text alone does not tell which enumeration an entry holds.
  EXPECT_EQ(QString("Height Above Ellipsoid,Mean Sea Level,User-Defined,True Angles,Magnetic Angles (WMM),"
    "User-Defined,Degrees,Degrees Minutes,Degrees Minutes Seconds").split(','), comboTexts(box));
  EXPECT_EQ(kelCore::VERTDATUM_USER, box.itemData(2).value<kelCore::VerticalDatum>());
  EXPECT_EQ(kelCore::MAGVAR_WMM, box.itemData(4).value<kelCore::MagneticVariance>());
  EXPECT_EQ(kelCore::FMT_DEGREES_MINUTES_SECONDS, box.itemData(8).value<kelCore::GeodeticFormat>());
}

// Both groups are ordered by growing scale, not by name. In the length family, feet (0.3048 m)
// come before yards (0.9144 m) and meters, and millimeters start again after the separator. The
// elapsed time family has no separator, and an unknown family adds no entries.
TEST(UnitsComboBoxTest, RegistryFamiliesPreferredFirst)
{
  kelCore::UnitsRegistry registry;
  registry.registerDefaultUnits();
  const struct
  {
    const char* family;
    const char* texts;
  } families[] = {
    {"angle", "Degrees,Radians,-,Angular Mil,Milliradians,Binary Angle Measurement"},
    {"length", "Feet,Yards,Meters,Kilofeet,Kiloyards,Kilometers,Nautical Miles,-,Millimeters,Centimeters,Inches,"
      "Fathoms,Miles,Data Miles"},
    {"speed", "Miles Per Hour,Knots,Meters Per Second,-,Kilometers Per Hour,Feet Per Second,Data Miles Per Hour,"
      "Yards Per Second,Kilometers Per Second"},
    {"elapsed time", "Microseconds,Milliseconds,Seconds,Minutes,Hours,Days"},
    {"no such family", ""},
  };
  for (const auto& test : families)
  {
    QComboBox box;
    UnitsComboBox::addUnits(box, test.family, registry);
    // Splitting an empty string normally gives one empty part; skipping empty parts gives the
    // empty list that an unknown family needs.
    EXPECT_EQ(QString(test.texts).split(',', Qt::SkipEmptyParts), comboTexts(box)) << test.family;
  }
}

TEST(UnitsComboBoxTest, PreferredByScaleAndUpperCasedName)
{
  // A unit named as a preferred one in another letter case is preferred; names show word by word.
  kelCore::UnitsRegistry registry;
  // Registered first with scale 7.0, yet expected last, behind the nameless unit of scale 0.5. The
  // extra spaces are dropped and each word is capitalised, giving "Long Reach".
  registry.registerUnits(kelCore::Units("  long  reach ", "lr", 7.0, "length"));
  registry.registerUnits(kelCore::Units("Meters", "M", 1.0, "length"));
  registry.registerUnits(kelCore::Units("", "e", 0.5, "length"));
  QComboBox box;
  UnitsComboBox::addUnits(box, "length", registry);
  // The unit with an empty name still gets an entry, with an empty text.
  EXPECT_EQ(QStringList({"Meters", "-", "", "Long Reach"}), comboTexts(box));
}

}
