/*
 * Tests a spin box that shows fewer digits than it holds, a widget that joins a slider to a spin
 * box, and the binder that ties this widget to an integer or double setting. In the joined widget
 * the slider counts steps from the minimum while the spin box holds the value, and valueChanged
 * announces changes from either. The binder first copies limits, decimals and tool tip from the
 * setting's metadata, then carries values both ways. Helpers reach the children, so a test can
 * change one end and look at the other.
 */
#include <gtest/gtest.h>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QSignalSpy>
#include <QSlider>
#include "qttoolkit/settings/BoundDoubleSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/DoubleSpinBox.h"
#include "utils/qt/SliderSpinBinder.h"
#include "utils/qt/SliderSpinBox.h"

namespace
{

using kelQt::Settings;
using UTILS::SliderSpinBox;

QSlider* sliderOf(const SliderSpinBox& box)
{
  return box.findChild<QSlider*>();
}

QDoubleSpinBox* spinBoxOf(const SliderSpinBox& box)
{
  return box.findChild<QDoubleSpinBox*>();
}

/// The values announced by valueChanged, in order.
QList<double> announced(const QSignalSpy& spy)
{
  QList<double> values;
  for (const auto& arguments : spy)
    values << arguments.at(0).toDouble();
  return values;
}

TEST(DoubleSpinBoxTest, ShowsDisplayPrecisionButKeepsFullValue)
{
  UTILS::DoubleSpinBox box(nullptr);
  // A fixed locale keeps the decimal point independent of the machine's settings.
  box.setLocale(QLocale::c());
  box.setGroupSeparatorShown(false);
  box.setRange(-1e6, 1e6);
  EXPECT_EQ(2, box.displayPrecision());
  box.setValue(1234.5678);
  // Only the text is rounded. The value keeps all its digits, so raising the display precision to
  // 4 brings them back without setting it again.
  EXPECT_EQ("1234.57", box.text());
  EXPECT_DOUBLE_EQ(1234.5678, box.value());
  box.setDisplayPrecision(4);
  EXPECT_EQ(4, box.property("displayPrecision").toInt());
  EXPECT_EQ("1234.5678", box.text());

  // Group separators are stripped from large values only when the box does not show them.
  box.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ("-1234.5678", box.textFromValue(-1234.5678));
  box.setGroupSeparatorShown(true);
  EXPECT_EQ("1,234.5678", box.textFromValue(1234.5678));
}

TEST(SliderSpinBoxTest, Defaults)
{
  SliderSpinBox box;
  EXPECT_EQ(0, box.minimum());
  EXPECT_EQ(100, box.maximum());
  EXPECT_EQ(0, box.value());
  EXPECT_EQ(1, box.singleStep());
  EXPECT_EQ(0, box.decimals());
  ASSERT_TRUE(sliderOf(box) && spinBoxOf(box));
  EXPECT_EQ(Qt::Horizontal, sliderOf(box)->orientation());
  EXPECT_EQ(0, sliderOf(box)->minimum());
  EXPECT_EQ(100, sliderOf(box)->maximum());
  EXPECT_EQ(0, sliderOf(box)->value());
  EXPECT_EQ(QSizePolicy::Fixed, spinBoxOf(box)->sizePolicy().horizontalPolicy());
  EXPECT_TRUE(spinBoxOf(box)->alignment() & Qt::AlignRight);
  auto* layout = qobject_cast<QHBoxLayout*>(box.layout());
  ASSERT_TRUE(layout);
  EXPECT_EQ(sliderOf(box), layout->itemAt(0)->widget());
  EXPECT_EQ(QMargins(), layout->contentsMargins());
}

TEST(SliderSpinBoxTest, SetValueClampsAndAnnouncesTwice)
{
  const struct
  {
    double value;
    double shown;
    QList<double> announced;
  } cases[] = {
    {5.6, 5, {}},            // less than one unit of the last decimal from 5
    {6.4, 6, {6, 6.4}},      // the spin box's rounded value, then the clamped value
    {150, 100, {100, 100}},
    {-3, 0, {0, 0}},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.value);
    SliderSpinBox box;
    // Set before the spy exists, so that the step to 5 is not among the announcements.
    box.setValue(5);
    QSignalSpy spy(&box, &SliderSpinBox::valueChanged);
    box.setValue(test.value);
    // The getter gives the spin box's rounded value: after 6.4 it returns 6, although the second
    // announcement carried 6.4.
    EXPECT_EQ(test.shown, box.value());
    EXPECT_EQ(test.announced, announced(spy));
    EXPECT_EQ(static_cast<int>(test.shown), sliderOf(box)->value());
  }
}

TEST(SliderSpinBoxTest, SliderRangeFollowsRangeAndDecimals)
{
  const struct
  {
    double minimum;
    double maximum;
    int decimals;
    // The range times ten to the power of the decimals, up to 10000. From -1 to 1 with 3 decimals
    // gives 2 * 1000 = 2000; from 0 to 1000 with 2 decimals would give 100000 and is cut to 10000.
    int sliderMaximum;
  } cases[] = {
    {0, 1000, 2, 10000},  // capped
    {0, 5, 0, 5},
    {-1, 1, 3, 2000},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.sliderMaximum);
    SliderSpinBox box;
    box.setDecimals(test.decimals);
    box.setRange(test.minimum, test.maximum);
    EXPECT_EQ(test.sliderMaximum, sliderOf(box)->maximum());
  }

  // Each slider step of the capped range is a tenth.
  SliderSpinBox box;
  box.setDecimals(2);
  box.setRange(0, 1000);
  QSignalSpy spy(&box, &SliderSpinBox::valueChanged);
  sliderOf(box)->setValue(1);
  EXPECT_DOUBLE_EQ(0.1, box.value());
  ASSERT_EQ(1, spy.count());
  EXPECT_DOUBLE_EQ(0.1, spy.at(0).at(0).toDouble());
}

TEST(SliderSpinBoxTest, DecimalsAreLimitedAndSmallChangesIgnored)
{
  SliderSpinBox box;
  // Decimals are held between 0 and 6.
  box.setDecimals(9);
  EXPECT_EQ(6, box.decimals());
  box.setDecimals(-2);
  EXPECT_EQ(0, box.decimals());
  // With 0 decimals one unit is 1. The change from 0 to 0.4 is smaller than that and is dropped,
  // as is the step's change from 1 to 1.5 below.
  box.setMinimum(0.4);
  EXPECT_EQ(0, box.minimum());
  box.setSingleStep(1.5);
  EXPECT_EQ(1, box.singleStep());
}

TEST(SliderSpinBoxTest, SliderAndSpinBoxFollowEachOther)
{
  SliderSpinBox box;
  box.setRange(-50, 50);
  spinBoxOf(box)->setValue(25);
  // The position is the value minus the minimum: 25 - (-50) = 75. Backwards, position 10 gives -50
  // + 10 = -40.
  EXPECT_EQ(75, sliderOf(box)->value());
  QSignalSpy spy(&box, &SliderSpinBox::valueChanged);
  sliderOf(box)->setValue(10);
  EXPECT_EQ(-40, box.value());
  // A move of the slider is announced once, unlike a call of setValue.
  EXPECT_EQ(QList<double>{-40}, announced(spy));
}

TEST(SliderSpinBoxTest, NarrowerRangeKeepsValue)
{
  // The slider's old position lies beyond the new slider range; clamping it must not move the value.
  SliderSpinBox box;
  box.setMaximum(1000);
  box.setValue(900);
  // The slider now has 1000 - 800 = 200 steps, so its old position 900 is clamped to 200. Read
  // back as a value that would be 1000; the position that belongs to 900 is 900 - 800 = 100.
  box.setMinimum(800);
  EXPECT_EQ(900, box.value());
  EXPECT_EQ(100, sliderOf(box)->value());
  EXPECT_EQ(200, sliderOf(box)->maximum());
}

TEST(SliderSpinBoxTest, PropertiesReachTheirChild)
{
  SliderSpinBox box;
  box.setPrefix("~");
  box.setSuffix(" m");
  box.setTracking(false);
  box.setKeyboardTracking(false);
  EXPECT_EQ("~", spinBoxOf(box)->prefix());
  EXPECT_EQ(" m", box.property("suffix").toString());
  EXPECT_FALSE(sliderOf(box)->hasTracking());
  EXPECT_FALSE(spinBoxOf(box)->keyboardTracking());
  // setProperty returns true only for a property declared with Q_PROPERTY, so this also checks the
  // declaration.
  EXPECT_TRUE(box.setProperty("value", 42.0));
  EXPECT_EQ(42, box.value());
}

// GoogleTest builds a new fixture for each test, so each test works on its own settings object.
class SliderSpinBinderTest : public ::testing::Test
{
protected:
  kelQt::SettingsModel settings;
};

TEST_F(SliderSpinBinderTest, IntegerFormCopiesLimitsAndRoundsHalvesAway)
{
  kelQt::BoundIntegerSetting setting(nullptr, settings, "Panel/Count",
    Settings::MetaData::makeInteger(3, "Count tip", Settings::STANDARD, -20, 20));
  SliderSpinBox box;
  UTILS::SliderSpinBinder binder(&box, &setting, nullptr);
  EXPECT_EQ("Count tip", box.toolTip());
  EXPECT_EQ(-20, box.minimum());
  EXPECT_EQ(20, box.maximum());
  EXPECT_EQ(3, box.value());

  setting.setValue(9);
  EXPECT_EQ(9, box.value());
  const struct
  {
    double widget;
    int setting;
  } cases[] = {{6.5, 7}, {-6.5, -7}, {2.4, 2}};
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.widget);
    // Emitting the signal by name hands the binder a fraction without changing the box, which has
    // 0 decimals. Halves go away from zero, so -6.5 becomes -7, while 2.4 becomes 2.
    QMetaObject::invokeMethod(&box, "valueChanged", Q_ARG(double, test.widget));
    EXPECT_EQ(test.setting, setting.value());
  }
}

TEST_F(SliderSpinBinderTest, IntegerFormOutlivesItsWidget)
{
  kelQt::BoundIntegerSetting setting(nullptr, settings, "Panel/Count",
    Settings::MetaData::makeInteger(3, "Count tip", Settings::STANDARD, QVariant(), QVariant()));
  // Allocated on the heap so that it can be deleted while the binder and the setting still exist.
  auto* box = new SliderSpinBox;
  UTILS::SliderSpinBinder binder(box, &setting, nullptr, false, true);
  EXPECT_TRUE(box->toolTip().isEmpty());
  // The metadata has no limits, so the widget keeps its default maximum.
  EXPECT_EQ(100, box->maximum());
  delete box;
  // The change must not reach the deleted widget, and the setting itself must still take it.
  setting.setValue(4);
  EXPECT_EQ(4, setting.value());
}

TEST_F(SliderSpinBinderTest, DoubleFormComputesStep)
{
  const struct
  {
    QVariant minimum;
    QVariant maximum;
    int decimals;
    // For proper limits in these rows the step is one unit of the last decimal, such as 0.01 for 2
    // decimals. Reversed limits give 0, and a missing limit leaves the default of 1.
    double step;
  } cases[] = {
    {0, 360, 0, 1},
    {0, 100, 1, 0.1},
    {0, 1, 2, 0.01},
    {5, 5, 0, 1},      // equal limits leave the step alone
    {10, 5, 0, 0},     // a minimum above the maximum
    {0, QVariant(), 0, 1},
  };
  // Numbers the keys, so that each case registers its own metadata.
  int row = 0;
  for (const auto& test : cases)
  {
    SCOPED_TRACE(row);
    kelQt::BoundDoubleSetting setting(nullptr, settings, QString("Panel/Value%1").arg(row++),
      Settings::MetaData::makeDouble(0.0, "Value tip", Settings::STANDARD, test.minimum, test.maximum, test.decimals));
    SliderSpinBox box;
    UTILS::SliderSpinBinder binder(&box, &setting, nullptr);
    EXPECT_DOUBLE_EQ(test.step, box.singleStep());
    EXPECT_EQ(test.decimals, box.decimals());
    EXPECT_EQ("Value tip", box.toolTip());
  }
}

TEST_F(SliderSpinBinderTest, DoubleFormTakesLimitsFinerThanTheWidgetsFormerDecimals)
{
  const struct
  {
    double minimum;
    double maximum;
    int decimals;
  } cases[] = {{0.25, 0.75, 2}, {0.5, 2.5, 1}, {-0.125, 99.875, 3}};
  int row = 0;
  for (const auto& test : cases)
  {
    SCOPED_TRACE(row);
    kelQt::BoundDoubleSetting setting(nullptr, settings, QString("Panel/Fine%1").arg(row++),
      Settings::MetaData::makeDouble(test.minimum, "Fine", Settings::STANDARD, test.minimum, test.maximum, test.decimals));
    SliderSpinBox box;
    // The binder has to set the decimals before the limits. At the widget's default of 0 decimals,
    // a minimum of 0.25 differs from 0 by less than one unit and would be ignored.
    UTILS::SliderSpinBinder binder(&box, &setting, nullptr);
    EXPECT_DOUBLE_EQ(test.minimum, box.minimum());
    EXPECT_DOUBLE_EQ(test.maximum, box.maximum());
    EXPECT_DOUBLE_EQ(test.minimum, box.value());
  }
}

TEST_F(SliderSpinBinderTest, DoubleFormFollowsBothWays)
{
  kelQt::BoundDoubleSetting setting(nullptr, settings, "Panel/Opacity",
    Settings::MetaData::makeDouble(0.25, "Opacity", Settings::STANDARD, 0.0, 1.0, 2));
  SliderSpinBox box;
  UTILS::SliderSpinBinder binder(&box, &setting, nullptr);
  EXPECT_DOUBLE_EQ(0.25, box.value());
  EXPECT_EQ(100, sliderOf(box)->maximum());
  setting.setValue(0.5);
  EXPECT_DOUBLE_EQ(0.5, box.value());
  // From 0 to 1 with 2 decimals the slider has 100 steps, so position 75 is 0.75.
  sliderOf(box)->setValue(75);
  EXPECT_DOUBLE_EQ(0.75, setting.value());
}

TEST_F(SliderSpinBinderTest, MissingMetaDataLeavesWidgetAlone)
{
  kelQt::BoundDoubleSetting setting(nullptr, settings, "Panel/Plain",
    Settings::MetaData::makeDouble(0.0, "Value tip", Settings::STANDARD, 0.0, 5.0, 3));
  // The key and its metadata are gone; the setting keeps its cached value.
  settings.clear();
  kelQt::Settings::MetaData metaData;
  // A result other than 0 means that no metadata was found, which is the state the binder must
  // cope with.
  ASSERT_NE(0, settings.metaData("Panel/Plain", metaData));
  SliderSpinBox box;
  box.setToolTip("own");
  UTILS::SliderSpinBinder binder(&box, &setting, nullptr);
  // Nothing is copied: the tool tip stays, and the maximum is the default 100 rather than the 5 of
  // the lost metadata.
  EXPECT_EQ("own", box.toolTip());
  EXPECT_EQ(100, box.maximum());
  EXPECT_EQ(1, box.singleStep());
}

}
