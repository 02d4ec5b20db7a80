// The transform dialog's rows, labels and OK rule, and the point rules of the transform.

#include <cmath>
#include <iterator>
#include <string>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "plugins/scenarioeditor/trackops/PlatformTransform.h"
#include "plugins/scenarioeditor/trackops/TransformPlatformDialog.h"
#include "testing/QtTestApplication.h"

namespace
{

using Coefficients = QtSep::TransformPlatformDialog::Coefficients;

// Each test gets a freshly built dialog, so ticks and values set in one test cannot reach another.
// Widgets are looked up by object name, which makes those names part of what the tests hold the
// dialog to.
class TransformPlatformDialogTest : public ::testing::Test
{
protected:
  // Takes the row's short name and adds the ending itself, so "yaw" finds "yawCheckBox"; box()
  // wants the full object name, such as "yawAddition".
  QCheckBox* check(const char* name) const { return dialog.findChild<QCheckBox*>(QString(name) + "CheckBox"); }
  QDoubleSpinBox* box(const QString& name) const { return dialog.findChild<QDoubleSpinBox*>(name); }
  bool okEnabled() const
  {
    return dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->isEnabled();
  }
  // Reads the labels in a fixed order, time, position, orientation, velocity, which the expected
  // lists below must follow.
  QStringList rowTexts() const
  {
    QStringList texts;
    for (const char* name : {"time", "lat", "lon", "alt", "yaw", "pitch", "roll", "xVel", "yVel", "zVel"})
      texts << check(name)->text();
    return texts;
  }

  QtSep::TransformPlatformDialog dialog{nullptr};
};

TEST_F(TransformPlatformDialogTest, OkNeedsATickedRowThatChangesSomething)
{
  EXPECT_EQ("Transform Platform", dialog.windowTitle());
  EXPECT_FALSE(okEnabled());
  // A row's addition cannot be edited until the row is ticked.
  EXPECT_FALSE(box("yawAddition")->isEnabled());
  check("yaw")->setChecked(true);
  EXPECT_TRUE(box("yawAddition")->isEnabled());
  EXPECT_FALSE(okEnabled()) << "multiplication 1 and addition 0 change nothing";
  box("yawAddition")->setValue(90.0);
  EXPECT_TRUE(okEnabled());
  // The addition of 90 is still in its box, yet OK goes off again: values in an unticked row do
  // not count as a change.
  check("yaw")->setChecked(false);
  EXPECT_FALSE(okEnabled());

  // The list starts with one entry, so the ten rows land at 1 to 10. Yaw, row 4 counted from 0, is
  // therefore read at index 5.
  std::vector<Coefficients> coefficients{{true, 7.0, 7.0}};
  dialog.getCoefficients(coefficients);
  ASSERT_EQ(11u, coefficients.size()) << "appended to what the list held";
  EXPECT_FALSE(coefficients[5].ticked);
  EXPECT_EQ(90.0, coefficients[5].addition) << "an unticked row keeps its values";
  EXPECT_EQ(1.0, coefficients[5].multiplication);
  // An angle is limited to one turn, while the latitude row has a far wider range; under ENU that
  // same row is labelled East.
  EXPECT_EQ(360.0, box("yawAddition")->maximum());
  EXPECT_EQ(1000000.0, box("latAddition")->maximum());
}

TEST_F(TransformPlatformDialogTest, RowsAreLabelledInTheTermsOfTheSystem)
{
  EXPECT_EQ(kelCore::COORD_SYS_LLA, dialog.coordinateSystem());
  // The extra parentheses keep the preprocessor from splitting the braced list at its commas into
  // several macro arguments.
  EXPECT_EQ((QStringList{"Time", "Lat", "Lon", "Alt", "Yaw", "Pitch", "Roll", "V(E)", "V(N)", "V(U)"}), rowTexts());
  EXPECT_EQ(" deg", box("latAddition")->suffix());
  QComboBox* systems = dialog.findChild<QComboBox*>("coordinateSystemComboBox");
  systems->setCurrentIndex(systems->findText("ENU"));
  EXPECT_EQ(kelCore::COORD_SYS_ENU, dialog.coordinateSystem());
  EXPECT_EQ((QStringList{"Time", "East", "North", "Up", "Yaw", "Pitch", "Roll", "V(E)", "V(N)", "V(U)"}), rowTexts());
  EXPECT_EQ(" m", box("lonAddition")->suffix());
  systems->setCurrentIndex(systems->findText("ECEF"));
  EXPECT_EQ("Psi", check("yaw")->text());
  // Going back to LLA must restore the first labels and suffixes, which shows that they follow the
  // current system and are not only changed once.
  systems->setCurrentIndex(systems->findText("LLA"));
  EXPECT_EQ("Lat", check("lat")->text());
  EXPECT_EQ(" deg", box("lonAddition")->suffix());
  EXPECT_EQ(" sec", box("timeAddition")->suffix());
}

// Ten entries that change nothing: 0 is time, 1 to 3 position, 4 to 6 orientation, 7 to 9
// velocity. Tests overwrite single entries by these indices.
std::vector<Coefficients> untouched()
{
  return std::vector<Coefficients>(10, Coefficients(false, 1.0, 0.0));
}

// All components differ, so a mix-up of two of them shows. The frame is LLA whatever system a test
// passes to transformPoint, so the units of an addition follow from that argument.
DOVeri::PIPlatformPoint point(double time)
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PIPoint(0.1, 0.2, 0.3),
    DOVeri::PIPoint(10.0, 20.0, 30.0), DOVeri::PIPoint(1.0, 2.0, 3.0),
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

TEST(PlatformTransformTest, EachTickedComponentIsMultipliedAndAddedTo)
{
  struct Case
  {
    const char* what;
    size_t entry;
    Coefficients coefficients;
    kelCore::CoordinateSystem system;
    // Together with the next field this picks the number to check: the vector within the point,
    // then the component within the vector.
    double DOVeri::PIPoint::*component;
    DOVeri::PIPoint DOVeri::PIPlatformPoint::*vector;
    double expected;
  };
  // Angles are held in radians but added in degrees. Yaw 0.1 with multiplication 0 and addition 90
  // gives 0.1 * 0 + 90 degrees, or pi/2. The same addition of 1 to 0.5 gives 0.5 plus one degree
  // under LLA, but 1.5 under ENU.
  const Case cases[] = {
    {"latitude plus a degree in LLA", 1, {true, 1, 1}, kelCore::COORD_SYS_LLA, &DOVeri::PIPoint::x,
      &DOVeri::PIPlatformPoint::position, 0.5 + kelCore::DEG2RAD},
    {"east plus a metre in ENU", 1, {true, 1, 1}, kelCore::COORD_SYS_ENU, &DOVeri::PIPoint::x,
      &DOVeri::PIPlatformPoint::position, 1.5},
    {"longitude scaled in LLA", 2, {true, 2, 0}, kelCore::COORD_SYS_LLA, &DOVeri::PIPoint::y,
      &DOVeri::PIPlatformPoint::position, 0.5},
    {"altitude in metres in LLA", 3, {true, 1, 10}, kelCore::COORD_SYS_LLA, &DOVeri::PIPoint::z,
      &DOVeri::PIPlatformPoint::position, 1010.0},
    {"yaw set to 90 degrees", 4, {true, 0, 90}, kelCore::COORD_SYS_ECEF, &DOVeri::PIPoint::x,
      &DOVeri::PIPlatformPoint::orientation, 1.5707963267948966},
    {"roll in degrees in every system", 6, {true, 1, 180}, kelCore::COORD_SYS_ENU, &DOVeri::PIPoint::z,
      &DOVeri::PIPlatformPoint::orientation, 0.3 + M_PI},
    {"velocity cleared", 8, {true, 0, 0}, kelCore::COORD_SYS_LLA, &DOVeri::PIPoint::y,
      &DOVeri::PIPlatformPoint::velocity, 0.0},
    {"an unticked entry", 9, {false, 0, 5}, kelCore::COORD_SYS_LLA, &DOVeri::PIPoint::z,
      &DOVeri::PIPlatformPoint::velocity, 30.0},
  };
  for (const Case& c : cases)
  {
    std::vector<Coefficients> coefficients = untouched();
    coefficients[c.entry] = c.coefficients;
    DOVeri::PIPlatformPoint p = point(10.0);
    QtSep::transformPoint(p, coefficients, c.system, 0.0);
    // Near 1010 neighbouring doubles lie about 1e-13 apart, so this tolerance asks for the exact
    // altitude.
    EXPECT_NEAR(c.expected, (p.*c.vector).*c.component, 1e-15) << c.what;
    EXPECT_EQ(1.0, p.acceleration.x) << c.what << ": the acceleration is never transformed";
  }
}

TEST(PlatformTransformTest, EveryComponentTakesItsOwnMultiplicationAndAdditionAndNoOther)
{
  // Each entry of the list alone, with a multiplication and an addition that no other entry holds, in a
  // geodetic and a local system; every other component keeps its value.
  using Component = std::pair<DOVeri::PIPoint DOVeri::PIPlatformPoint::*, double DOVeri::PIPoint::*>;
  // Item i belongs to entry i + 1, because entry 0 is the time and has no component here.
  const Component components[] = {
    {&DOVeri::PIPlatformPoint::position, &DOVeri::PIPoint::x},
    {&DOVeri::PIPlatformPoint::position, &DOVeri::PIPoint::y},
    {&DOVeri::PIPlatformPoint::position, &DOVeri::PIPoint::z},
    {&DOVeri::PIPlatformPoint::orientation, &DOVeri::PIPoint::x},
    {&DOVeri::PIPlatformPoint::orientation, &DOVeri::PIPoint::y},
    {&DOVeri::PIPlatformPoint::orientation, &DOVeri::PIPoint::z},
    {&DOVeri::PIPlatformPoint::velocity, &DOVeri::PIPoint::x},
    {&DOVeri::PIPlatformPoint::velocity, &DOVeri::PIPoint::y},
    {&DOVeri::PIPlatformPoint::velocity, &DOVeri::PIPoint::z},
  };
  const DOVeri::PIPlatformPoint original = point(10.0);
  for (const kelCore::CoordinateSystem system : {kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_ENU})
    for (size_t entry = 1; entry <= std::size(components); ++entry)
    {
      SCOPED_TRACE("entry " + std::to_string(entry) + " in system " + std::to_string(system));
      std::vector<Coefficients> coefficients = untouched();
      coefficients[entry] = {true, 3.0, 2.0};
      DOVeri::PIPlatformPoint p = original;
      QtSep::transformPoint(p, coefficients, system, 0.0);
      // Angles are added in degrees in every system, latitude and longitude in the geodetic one.
      const bool degrees = (entry >= 4 && entry <= 6) || (system == kelCore::COORD_SYS_LLA && entry <= 2);
      // Checks all nine components after each single change, so an entry that also touched a
      // neighbour's value would fail.
      for (size_t other = 1; other <= std::size(components); ++other)
      {
        const auto [vector, component] = components[other - 1];
        const double before = (original.*vector).*component;
        // Multiplication comes before addition: 0.5 becomes 0.5 * 3 + 2 = 3.5 in ENU, where adding
        // first would give 7.5.
        const double expected = other == entry ? before * 3.0 + 2.0 * (degrees ? kelCore::DEG2RAD : 1.0) : before;
        // The scaled altitude, 3002, has a spacing between doubles of about 4.5e-13, hence a wider
        // tolerance than in the test above.
        EXPECT_NEAR(expected, (p.*vector).*component, 1e-12) << "component " << other;
      }
      EXPECT_EQ(10.0, p.time);
    }
}

TEST(PlatformTransformTest, TimesStaticPointsAndUnsetComponents)
{
  std::vector<Coefficients> coefficients = untouched();
  coefficients[0] = {true, 2.0, -5.0};
  coefficients[1] = {true, 1.0, 1.0};
  // Multiplication 0 would turn any number into 45 degrees, so a marker for an unset yaw treated
  // as a number would come out as a believable angle.
  coefficients[4] = {true, 0.0, 45.0};
  DOVeri::PIPlatformPoint timed = point(10.0);
  QtSep::transformPoint(timed, coefficients, kelCore::COORD_SYS_LLA, 600.0);
  // 10 * 2 - 5 = 15; the reference time passed in goes to the point's frame.
  EXPECT_EQ(15.0, timed.time);
  EXPECT_EQ(600.0, timed.referenceFrame.referenceTimeECI);

  // Time -1 marks a static point. Run through the time entry it would become -7.
  DOVeri::PIPlatformPoint still = point(-1.0);
  still.orientation = DOVeri::PI_INVALID_POINT;
  QtSep::transformPoint(still, coefficients, kelCore::COORD_SYS_LLA, 600.0);
  EXPECT_EQ(-1.0, still.time) << "a static point keeps its time";
  EXPECT_EQ(0.0, still.referenceFrame.referenceTimeECI) << "and its frame";
  EXPECT_NEAR(0.5 + kelCore::DEG2RAD, still.position.x, 1e-15) << "its position is still transformed";
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, still.orientation.x) << "an unset yaw never becomes a number";

  // Reference times wrap into one day of 86400 seconds: 87000 gives 600, -1 gives 86399, and a
  // full day gives 0, so the upper end is excluded.
  EXPECT_EQ(600.0, QtSep::fixReferenceTimeEci(86000.0 + 1000.0));
  EXPECT_EQ(86399.0, QtSep::fixReferenceTimeEci(-1.0));
  EXPECT_EQ(0.0, QtSep::fixReferenceTimeEci(86400.0));
  EXPECT_TRUE(QtSep::isBadTime(-50.0));
  EXPECT_FALSE(QtSep::isBadTime(0.0));
  // NaN is not reported as bad, so isBadTime cannot serve as a test for it.
  EXPECT_FALSE(QtSep::isBadTime(NAN));
}

}
