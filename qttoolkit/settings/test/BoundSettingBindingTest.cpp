/*
 * Checks how bound settings connect to Qt widgets: bindTo() takes tool tip, limits or items from
 * the key's metadata, shows the current value, and then keeps widget and model in step in both
 * directions. Tests construct a setting on a key of a SettingsModel, bind one or more widgets,
 * change one side and read the other. The fixture supplies a model and an observer that records
 * nothing until observeKey() is called, so writes made during setup stay out of the counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundColorSetting.h"
#include "qttoolkit/settings/BoundDoubleSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/settings/BoundStringSetting.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/settings/test/SettingsTestSupport.h"
#include "testing/NotifyCapture.h"

using kelQt::BoundBooleanSetting;
using kelQt::BoundColorSetting;
using kelQt::BoundDoubleSetting;
using kelQt::BoundIntegerSetting;
using kelQt::BoundStringSetting;
using kelQt::Settings;
using kelQt::SettingsModel;
using kelQtTest::RecordingObserver;
typedef Settings::MetaData MetaData;

namespace {

// The expected combo box error below spells this key out as literal text, so the two have to
// change together.
const QString OPTIONS_KEY = "Options/Key";

class BoundSettingBindingTest : public ::testing::Test
{
protected:
  BoundSettingBindingTest()
    : observer(RecordingObserver::create())
  {
  }

  /// Starts recording the key's changes.
  void observeKey()
  {
    model.addObserver(OPTIONS_KEY, observer);
  }

  SettingsModel model;
  std::shared_ptr<RecordingObserver> observer;
};

// An invalid QVariant as a limit means that side has no limit.
MetaData integerMetaData(const QVariant& defaultValue, const QVariant& minValue, const QVariant& maxValue)
{
  return MetaData::makeInteger(defaultValue, "Count tip", Settings::STANDARD, minValue, maxValue);
}

}

TEST_F(BoundSettingBindingTest, CheckableActionFollowsTheSettingAndTriggersOnEveryChange)
{
  BoundBooleanSetting setting(nullptr, model, OPTIONS_KEY, MetaData::makeBoolean(true, "Show the grid", Settings::STANDARD));
  QAction action("Grid", nullptr);
  setting.bindTo(&action);
  EXPECT_TRUE(action.isCheckable());
  EXPECT_TRUE(action.isChecked());
  EXPECT_EQ("Show the grid", action.toolTip());
  // Created after bindTo(), so signals from the initial synchronisation do not enter the counts
  // below.
  QSignalSpy triggered(&action, &QAction::triggered);

  // A click toggles the action, writes the setting, and triggers once through the binding and once by Qt.
  action.trigger();
  EXPECT_EQ(QVariant(false), model.value(OPTIONS_KEY));
  EXPECT_EQ(2, triggered.count());

  // A change from elsewhere checks the action and triggers once.
  model.setValue(OPTIONS_KEY, true);
  EXPECT_TRUE(action.isChecked());
  ASSERT_EQ(3, triggered.count());
  // The third emission is the one caused by the model; its first argument is the new checked
  // state.
  EXPECT_TRUE(triggered[2][0].toBool());
}

TEST_F(BoundSettingBindingTest, ButtonIsNotMadeCheckable)
{
  BoundBooleanSetting setting(nullptr, model, OPTIONS_KEY, MetaData::makeBoolean(true, "Tip", Settings::STANDARD));
  QPushButton plain;
  QCheckBox box;
  setting.bindTo(&plain);
  // The second argument turns the tool tip off; plain keeps the default and receives it.
  setting.bindTo(&box, false);

  // QAbstractButton ignores setChecked() while a button is not checkable, so the true setting
  // leaves plain unchecked. A QCheckBox is checkable from the start and follows the value.
  EXPECT_FALSE(plain.isCheckable());
  EXPECT_FALSE(plain.isChecked());
  EXPECT_EQ("Tip", plain.toolTip());
  EXPECT_TRUE(box.isChecked());
  EXPECT_TRUE(box.toolTip().isEmpty());

  box.click();
  EXPECT_EQ(QVariant(false), model.value(OPTIONS_KEY));
  model.setValue(OPTIONS_KEY, true);
  EXPECT_TRUE(box.isChecked());
  EXPECT_FALSE(plain.isChecked());
}

TEST_F(BoundSettingBindingTest, LineEditAndFileSelectorFollowTheSetting)
{
  BoundStringSetting setting(nullptr, model, OPTIONS_KEY, MetaData::makeString("/data/a.asi", "File tip", Settings::STANDARD));
  QLineEdit lineEdit;
  kelQt::FileSelectorWidget selector;
  setting.bindTo(&lineEdit);
  setting.bindTo(&selector);
  EXPECT_EQ("/data/a.asi", lineEdit.text());
  EXPECT_EQ("/data/a.asi", selector.filename());
  EXPECT_EQ("File tip", selector.toolTip());
  EXPECT_EQ("File tip", lineEdit.toolTip());
  observeKey();

  lineEdit.setText("/data/b.asi");
  EXPECT_EQ(QVariant("/data/b.asi"), model.value(OPTIONS_KEY));
  EXPECT_EQ("/data/b.asi", selector.filename());
  selector.setFilename("/data/c.asi");
  EXPECT_EQ("/data/c.asi", lineEdit.text());
  // Two edits give exactly two model changes: the update passed on to the other widget must not
  // come back as a further write.
  EXPECT_EQ(2u, observer->changes.size());
}

TEST_F(BoundSettingBindingTest, ColorWidgetFollowsTheSetting)
{
  BoundColorSetting setting(nullptr, model, OPTIONS_KEY, MetaData::makeColor(QColor(Qt::red), "Colour tip", Settings::STANDARD));
  kelQt::ColorWidget widget;
  setting.bindTo(&widget);
  EXPECT_EQ(QColor(Qt::red), widget.color());
  EXPECT_EQ("Colour tip", widget.toolTip());

  // Emitting the signal directly stands in for a user's choice. Alpha has to survive the trip: the
  // model holds rgba(), here 0x0A00FF00, with alpha 10 in the top byte.
  emit widget.colorChanged(QColor(0, 255, 0, 10));
  EXPECT_EQ(QColor(0, 255, 0, 10).rgba(), model.value(OPTIONS_KEY).toUInt());
  model.setValue(OPTIONS_KEY, QColor(Qt::blue).rgba());
  EXPECT_EQ(QColor(Qt::blue), widget.color());
}

TEST_F(BoundSettingBindingTest, SpinBoxTakesLimitsAndDoesNotWriteAClampedValueBack)
{
  // Stored before the key is declared, and outside the limits 1 to 10 that the metadata brings.
  model.setValue(OPTIONS_KEY, 50);
  BoundIntegerSetting setting(nullptr, model, OPTIONS_KEY, integerMetaData(5, 1, 10));
  QSpinBox spinBox;
  observeKey();

  // The spin box can only show 10 for the stored 50. Binding must not pass that 10 on to the
  // model, or merely showing a setting would change it.
  setting.bindTo(&spinBox);

  EXPECT_EQ(1, spinBox.minimum());
  EXPECT_EQ(10, spinBox.maximum());
  EXPECT_EQ(10, spinBox.value());
  EXPECT_EQ("Count tip", spinBox.toolTip());
  EXPECT_EQ(QVariant(50), model.value(OPTIONS_KEY));
  EXPECT_TRUE(observer->changes.empty());

  spinBox.setValue(4);
  EXPECT_EQ(QVariant(4), model.value(OPTIONS_KEY));
  model.setValue(OPTIONS_KEY, 7);
  EXPECT_EQ(7, spinBox.value());
}

TEST_F(BoundSettingBindingTest, SliderKeepsItsOwnLimitWhereTheMetadataHasNone)
{
  // Only the maximum is given, so 30 replaces the slider's 99 while its own minimum of -5 stays.
  BoundIntegerSetting setting(nullptr, model, OPTIONS_KEY, integerMetaData(20, QVariant(), 30));
  QSlider slider;
  slider.setRange(-5, 99);
  setting.bindTo(&slider);
  EXPECT_EQ(-5, slider.minimum());
  EXPECT_EQ(30, slider.maximum());
  EXPECT_EQ(20, slider.value());

  QSlider tipOnly;
  tipOnly.setRange(0, 99);
  // The third argument turns the limits off on its own; the tool tip is still taken.
  setting.bindTo(&tipOnly, true, false);
  EXPECT_EQ(99, tipOnly.maximum());
  EXPECT_EQ("Count tip", tipOnly.toolTip());

  // The value travels from tipOnly through the model to the other slider, where 25 fits below the
  // maximum of 30.
  tipOnly.setValue(25);
  EXPECT_EQ(25, slider.value());
}

TEST_F(BoundSettingBindingTest, KeyWithoutMetadataLeavesTheWidgetButStillBinds)
{
  kelQt::SettingsModel empty;
  BoundIntegerSetting setting(nullptr, empty, OPTIONS_KEY);
  // The read creates the key; without a declaration it has no metadata to offer.
  empty.clear();
  QSpinBox spinBox;
  spinBox.setToolTip("Own tip");
  spinBox.setRange(3, 8);
  setting.bindTo(&spinBox);
  EXPECT_EQ("Own tip", spinBox.toolTip());
  EXPECT_EQ(3, spinBox.minimum());
  EXPECT_EQ(8, spinBox.maximum());

  // 6 lies inside the box's own range and differs from the 3 it is clamped to at the start, so
  // valueChanged fires and the binding writes the key.
  spinBox.setValue(6);
  EXPECT_EQ(QVariant(6), empty.value(OPTIONS_KEY));
}

TEST_F(BoundSettingBindingTest, DoubleSpinBoxTakesLimitsDecimalsAndAStepThatSuitsTheRange)
{
  // The expected step grows with the width of the range: 0.01 for 0 to 1, 1.0 for 0 to 360, 100
  // for 0 to 100000. A range of zero width gives step 0, and so does the row with -1 decimals,
  // which is shown with 0 decimals. Without a maximum there is no width to work from, so the last
  // row keeps the box's own step.
  const struct
  {
    QVariant minValue;
    QVariant maxValue;
    int decimals;
    double step;
    int shownDecimals;
  } cases[] = {
    {0.0, 360.0, 2, 1.0, 2},
    {0.0, 1.0, 2, 0.01, 2},
    {0.0, 100000.0, 1, 100.0, 1},
    {5.0, 5.0, 2, 0.0, 2},
    {0.0, 10.0, -1, 0.0, 0},
    {0.0, QVariant(), 3, 0.25, 3},
  };
  for (const auto& testCase : cases)
  {
    SettingsModel local;
    BoundDoubleSetting setting(nullptr, local, OPTIONS_KEY,
      MetaData::makeDouble(0.5, "Angle tip", Settings::STANDARD, testCase.minValue, testCase.maxValue, testCase.decimals));
    QDoubleSpinBox box;
    // No row with both limits expects 0.25, so finding it afterwards means the step was left
    // alone.
    box.setSingleStep(0.25);
    setting.bindTo(&box);
    EXPECT_DOUBLE_EQ(testCase.step, box.singleStep()) << testCase.maxValue.toDouble() << " " << testCase.decimals;
    EXPECT_EQ(testCase.shownDecimals, box.decimals());
    EXPECT_EQ("Angle tip", box.toolTip());
  }
}

TEST_F(BoundSettingBindingTest, DoubleSpinBoxWithoutLimitsFlagKeepsItsDecimals)
{
  BoundDoubleSetting setting(nullptr, model, OPTIONS_KEY,
    MetaData::makeDouble(2.5, "Tip", Settings::STANDARD, 0.0, 10.0, 4));
  QDoubleSpinBox box;
  // QDoubleSpinBox rounds values to its decimals. The values used here need just one, so they
  // compare exactly although the metadata asks for four.
  box.setDecimals(1);
  setting.bindTo(&box, true, false);
  EXPECT_EQ(1, box.decimals());
  EXPECT_EQ(2.5, box.value());

  box.setValue(3.5);
  EXPECT_EQ(QVariant(3.5), model.value(OPTIONS_KEY));
  model.setValue(OPTIONS_KEY, 1.5);
  EXPECT_EQ(1.5, box.value());
}

TEST_F(BoundSettingBindingTest, ComboBoxIsFilledFromEnumerationTextsNumberedFromZero)
{
  // QMap iterates by ascending key, so the rows come out as Zero, One, Two whatever the order
  // written here. Row number and enumeration value are then equal, which lets the current index
  // serve as the stored value.
  const QMap<int, QString> texts{{2, "Two"}, {0, "Zero"}, {1, "One"}};
  BoundIntegerSetting setting(nullptr, model, OPTIONS_KEY, MetaData::makeEnumeration(1, texts, "Mode tip", Settings::STANDARD));
  QComboBox combo;
  // This item has to disappear: the count below is 3, not 4.
  combo.addItem("old");
  setting.bindTo(&combo);

  ASSERT_EQ(3, combo.count());
  EXPECT_EQ("Zero", combo.itemText(0));
  EXPECT_EQ("One", combo.itemText(1));
  EXPECT_EQ("Two", combo.itemText(2));
  EXPECT_EQ(1, combo.currentIndex());
  EXPECT_EQ("Mode tip", combo.toolTip());

  combo.setCurrentIndex(2);
  EXPECT_EQ(QVariant(2), model.value(OPTIONS_KEY));
  model.setValue(OPTIONS_KEY, 0);
  EXPECT_EQ(0, combo.currentIndex());
}

TEST_F(BoundSettingBindingTest, ComboBoxThatCannotBeFilledKeepsItsItemsAndSaysWhy)
{
  // The three ways filling can fail: values 1, 2, 4 neither start at 0 nor run without a gap, an
  // enumeration has no texts at all, or the metadata is of another type.
  const struct
  {
    MetaData metaData;
    const char* reason;
  } cases[] = {
    {MetaData::makeEnumeration(0, QMap<int, QString>{{1, "a"}, {2, "b"}, {4, "c"}}, QString(), Settings::STANDARD),
      ", enumeration values not strictly increasing from 0."},
    {MetaData::makeEnumeration(0, QString(), Settings::STANDARD), ", no valid enumeration values."},
    {MetaData::makeInteger(0, QString(), Settings::STANDARD, QVariant(), QVariant()), ", not an enumeration setting."},
  };
  for (const auto& testCase : cases)
  {
    SettingsModel local;
    BoundIntegerSetting setting(nullptr, local, OPTIONS_KEY, testCase.metaData);
    QComboBox combo;
    combo.addItems(QStringList() << "kept" << "items");
    // Has to exist before bindTo(), which is where the error is reported.
    kelTest::NotifyCapture capture;

    setting.bindTo(&combo);

    EXPECT_EQ(2, combo.count());
    EXPECT_EQ("kept", combo.itemText(0));
    const auto messages = capture.messages();
    ASSERT_EQ(1u, messages.size()) << testCase.reason;
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[0].severity);
    EXPECT_EQ(std::string("Unable to populate combo box for Options/Key") + testCase.reason, messages[0].text);
  }
}

TEST_F(BoundSettingBindingTest, ComboBoxItemsFlagOffLeavesItemsAndSelectsNothingBeyondThem)
{
  // The default 5 is not a row of the two-item combo box, nor a value named in the texts.
  BoundIntegerSetting setting(nullptr, model, OPTIONS_KEY,
    MetaData::makeEnumeration(5, QMap<int, QString>{{0, "a"}}, QString(), Settings::STANDARD));
  QComboBox combo;
  combo.addItems(QStringList() << "x" << "y");
  kelTest::NotifyCapture capture;
  // With the items flag off no filling is attempted, so metadata that could not fill the box
  // raises no error either.
  setting.bindTo(&combo, false, false);
  EXPECT_EQ(2, combo.count());
  // QComboBox answers an index beyond its items by selecting nothing, so 5 replaces the initial
  // row 0 with -1.
  EXPECT_EQ(-1, combo.currentIndex());
  EXPECT_TRUE(capture.messages().empty());
}
