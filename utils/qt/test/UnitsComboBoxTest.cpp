/*
 * Checks the entries that UnitsComboBox puts into combo boxes and how it reads and selects them by
 * value. Two helpers flatten a box into its labels and its codes, which are compared with expected
 * lists, so order, wording, codes and separators are covered together. The expected codes are
 * plain numbers, so renumbering an enum shows up here as a failure.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QSignalSpy>
#include <QStringList>
#include "testing/QtTestApplication.h"
#include "utils/qt/UnitsComboBox.h"

namespace
{

using UTILS::UnitsComboBox;

// Qt marks a separator through its accessible description and counts it as an item, so it is
// written as "-" to keep positions aligned with values().
QStringList texts(const QComboBox& box)
{
  QStringList result;
  for (int i = 0; i < box.count(); ++i)
    result << (box.itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator" ? "-" : box.itemText(i));
  return result;
}

// A separator carries no data and reads as 0. That is also a real code, Height Above Ellipsoid, so
// only texts() tells the two apart.
QList<int> values(const QComboBox& box)
{
  QList<int> result;
  for (int i = 0; i < box.count(); ++i)
    result << box.itemData(i).toInt();
  return result;
}

TEST(UtilsUnitsComboBoxTest, ListsInOrderWithTheirCodes)
{
  const struct
  {
    void (*fill)(QComboBox*);
    // Joined by commas and split again below, so no label may contain one. Positions match those
    // in values: the fifth altitude entry is "-" and its code is 0.
    const char* texts;
    QList<int> values;
  } lists[] = {
    {UnitsComboBox::addAltitudeUnits, "Feet,Yards,Meters,Kilofeet,-,Millimeters,Centimeters,Inches,Fathoms,Kiloyards,"
      "Kilometers,Miles,Data Miles,Nautical Miles", {24, 22, 20, 32, 0, 28, 27, 25, 31, 29, 21, 23, 30, 26}},
    {UnitsComboBox::addDistanceUnits, "Yards,Meters,Kiloyards,Kilometers,Miles,Nautical Miles,-,Millimeters,"
      "Centimeters,Inches,Feet,Fathoms,Kilofeet,Data Miles", {22, 20, 29, 21, 23, 26, 0, 28, 27, 25, 24, 31, 32, 30}},
    {UnitsComboBox::addSpeedUnits, "Meters per Second,Miles per Hour,Knots,-,Feet per Second,Yards per Second,"
      "Kilometers per Second,Kilometers per Hour,Data Miles per Hour", {40, 43, 42, 0, 44, 48, 46, 41, 47}},
    {UnitsComboBox::addTimeFormats, "Seconds,Minutes,Hours,Ordinal,Month Day Year,Date Time Group",
      {1, 2, 3, 4, 5, 6}},
    {UnitsComboBox::addCoordinateSystems, "LLA,ECEF,X-East,-,ENU,NED,NWU,Generic,ECI", {4, 5, 7, 0, 3, 1, 2, 8, 6}},
    {UnitsComboBox::addVerticalData, "Height Above Ellipsoid,Mean Sea Level,User-Defined", {0, 1, 2}},
    {UnitsComboBox::addMagneticVariances, "True Angles,Magnetic Angles (WMM),User-Defined", {1, 2, 3}},
  };
  for (const auto& list : lists)
  {
    // A new box for each row, since the fill functions append to what is there.
    QComboBox box;
    list.fill(&box);
    EXPECT_EQ(QString(list.texts).split(','), texts(box));
    EXPECT_EQ(list.values, values(box));
  }
}

TEST(UtilsUnitsComboBoxTest, ClassListsAndTheCoordinateSeparator)
{
  QComboBox box;
  UnitsComboBox::addUnits(&box, UTILS::CU_CLASS_ANGLE);
  EXPECT_EQ(QList<int>({17, 16, 15, 10, 11, 12, 13}), values(box));
  box.clear();
  UnitsComboBox::addUnits(&box, UTILS::CU_CLASS_UNKNOWN);
  EXPECT_EQ(QStringList({"Unknown"}), texts(box));
  box.clear();
  // A number with no list behind it adds nothing, whereas the unknown class adds one entry.
  UnitsComboBox::addUnits(&box, static_cast<UTILS::UnitClass_t>(11));
  EXPECT_EQ(0, box.count());

  // Filling twice appends twice; the separator goes to index 3 whatever the box held.
  UnitsComboBox::addVerticalData(&box);
  UnitsComboBox::addVerticalData(&box);
  EXPECT_EQ(6, box.count());
  box.clear();
  box.addItem("a", 100);
  box.addItem("b", 101);
  // With a and b at 0 and 1, LLA lands at 2 and the separator at 3, ahead of ECEF. In an empty box
  // index 3 falls after X-East instead.
  UnitsComboBox::addCoordinateSystems(&box);
  EXPECT_EQ(QString("a,b,LLA,-,ECEF,X-East,ENU,NED,NWU,Generic,ECI").split(','), texts(box));
}

TEST(UtilsUnitsComboBoxTest, ReadAndSelectByValue)
{
  QComboBox box;
  EXPECT_EQ(0, UnitsComboBox::getCurrentValue(&box));
  // An empty box already reads as 0, so asking for 0 succeeds (returns 0), while 4 has no entry
  // and returns 1.
  EXPECT_EQ(0, UnitsComboBox::setCurrentValue(&box, 0));
  EXPECT_EQ(1, UnitsComboBox::setCurrentValue(&box, 4));
  UnitsComboBox::addCoordinateSystems(&box);
  // A second entry with ECEF's code, placed last; selecting 5 below must stop at the first one,
  // index 1.
  box.addItem("again", 5);
  QSignalSpy changed(&box, qOverload<int>(&QComboBox::currentIndexChanged));
  // Qt selects the first item added to an empty box, so LLA is current without any call to select
  // it.
  EXPECT_EQ(4, UnitsComboBox::getCurrentValue(&box));
  EXPECT_EQ(0, UnitsComboBox::setCurrentValue(&box, 4));
  // Selecting the value that is already current emits no index change.
  EXPECT_EQ(0, changed.count());
  EXPECT_EQ(0, UnitsComboBox::setCurrentValue(&box, 5));
  EXPECT_EQ(1, box.currentIndex());
  EXPECT_EQ(1, UnitsComboBox::setCurrentValue(&box, 99));
  EXPECT_EQ(1, box.currentIndex());
  // Code can select the separator even though a user cannot, and it then reads as 0, just like an
  // empty box.
  box.setCurrentIndex(3);
  EXPECT_EQ(0, UnitsComboBox::getCurrentValue(&box));
}

}
