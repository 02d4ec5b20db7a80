/*
 * Checks a combo box that holds a current unit and lists the units of its family. Setting a unit
 * fills the box when the family changes and selects the matching entry; choosing an entry makes
 * its unit current. Both ways are observed through unitsChanged. The tests run on the default
 * registry as well as on one supplied from outside, which the selector does not own.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "core/geodesy/UnitsRegistry.h"
#include "qttoolkit/helpers/UnitsSelectorComboBox.h"
#include "testing/QtTestApplication.h"

namespace
{

using kelCore::Units;

TEST(UnitsSelectorComboBoxTest, SettingUnitsFillsTheFamilyAndSelects)
{
  kelQt::UnitsSelectorComboBox selector;
  QSignalSpy changed(&selector, &kelQt::UnitsSelectorComboBox::unitsChanged);
  QSignalSpy index(&selector, qOverload<int>(&QComboBox::currentIndexChanged));
  EXPECT_EQ(0, selector.count());
  selector.setUnits(Units());
  EXPECT_EQ(0, changed.count());

  selector.setUnits(Units::METERS);
  // Thirteen length units plus the separator.
  EXPECT_EQ(14, selector.count());
  EXPECT_EQ("Meters", selector.currentText());
  ASSERT_EQ(1, changed.count());
  EXPECT_TRUE(Units::METERS == changed.takeFirst().at(0).value<Units>());
  selector.setUnits(Units::FEET);
  EXPECT_EQ(14, selector.count());
  EXPECT_EQ("Feet", selector.currentText());
  EXPECT_EQ(1, changed.count());
  // Selecting through setUnits is reported by unitsChanged alone; currentIndexChanged stays silent
  // even though the shown entry moves.
  EXPECT_EQ(0, index.count());

  // The same scale, offset and family under another name changes nothing.
  changed.clear();
  selector.setUnits(Units("foot", "ft", Units::FEET.toBaseScalar(), Units::LENGTH_FAMILY));
  EXPECT_EQ(0, changed.count());
  // The unit set earlier is kept, so its name is still "feet" and not "foot".
  EXPECT_EQ("feet", selector.units().name());

  selector.setUnits(Units::KNOTS);
  // Another family replaces the entries: eight speed units plus the separator.
  EXPECT_EQ(9, selector.count());
  EXPECT_EQ("Knots", selector.currentText());
  EXPECT_TRUE(Units::KNOTS == selector.units());
}

TEST(UnitsSelectorComboBoxTest, ChoosingAnEntryMakesItsUnitCurrent)
{
  kelQt::UnitsSelectorComboBox selector;
  selector.setUnits(Units::METERS);
  QSignalSpy changed(&selector, &kelQt::UnitsSelectorComboBox::unitsChanged);
  selector.setCurrentIndex(selector.findText("Kilometers"));
  ASSERT_EQ(1, changed.count());
  EXPECT_TRUE(Units::KILOMETERS == changed.takeFirst().at(0).value<Units>());
  EXPECT_TRUE(Units::KILOMETERS == selector.units());
  // Choosing the entry that is already current is not a change, so no signal follows.
  selector.setCurrentIndex(selector.currentIndex());
  EXPECT_EQ(0, changed.count());
  EXPECT_TRUE(Units::KILOMETERS == selector.property("units").value<Units>());
}

TEST(UnitsSelectorComboBoxTest, UnknownUnitsAndOutsideRegistries)
{
  // Holds two length units only, so miles are an unknown unit and knots an unknown family.
  // Declared outside the inner block, it is still alive when the selector is destroyed.
  kelCore::UnitsRegistry registry;
  registry.registerUnits(Units::METERS);
  registry.registerUnits(Units::FEET);
  {
    kelQt::UnitsSelectorComboBox selector;
    selector.setUnitsRegistry(&registry);
    selector.setUnitsRegistry(&registry);
    selector.setUnits(Units::FEET);
    // Two units give three entries, as the separator counts too.
    EXPECT_EQ(3, selector.count());
    EXPECT_EQ("Feet", selector.currentText());
    // A unit the registry lacks keeps the selection but becomes current.
    QSignalSpy changed(&selector, &kelQt::UnitsSelectorComboBox::unitsChanged);
    selector.setUnits(Units::MILES);
    EXPECT_EQ("Feet", selector.currentText());
    EXPECT_TRUE(Units::MILES == selector.units());
    // The signal follows the current unit, not the shown entry, which is still "Feet".
    EXPECT_EQ(1, changed.count());
    // A family the registry does not know empties the box.
    selector.setUnits(Units::KNOTS);
    EXPECT_EQ(0, selector.count());
    EXPECT_TRUE(Units::KNOTS == selector.units());
    // Back to the default registry: the entries stay until another family is set.
    selector.setUnitsRegistry(nullptr);
    EXPECT_EQ(0, selector.count());
    selector.setUnits(Units::DEGREES);
    // Five angle units plus the separator, now from the default registry.
    EXPECT_EQ(6, selector.count());
  }
  // The outside registry outlives the selector.
  EXPECT_EQ(2u, registry.units(Units::LENGTH_FAMILY).size());
}

}
