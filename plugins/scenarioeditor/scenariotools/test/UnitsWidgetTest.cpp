// The editor's unit settings over the host's plug-in registry: the defaults shown, only changed values
// written, and stored values that the controls cannot show replaced on the next save.

#include <string>
#include <vector>
#include <QComboBox>
#include <QSpinBox>
#include <gtest/gtest.h>
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/scenariotools/UnitsWidget.h"
#include "plugins/scenarioeditor/shell/UnitSettings.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

// The host member is declared before the widget, so the registry is there when the widget is built
// and is destroyed after it.
class UnitsWidgetTest : public ::testing::Test
{
protected:
  // Collects the settings in one fixed order, each unit followed by its precision, then the
  // generic precision and the coordinate system. Expected lists must keep that order.
  std::vector<std::string> shown()
  {
    std::vector<std::string> out;
    for (const char* name : {"timeCombo", "timePrecision", "durationCombo", "durationPrecision", "geodeticCombo",
           "geodeticPrecision", "distanceCombo", "distancePrecision", "altitudeCombo", "altitudePrecision", "angleCombo",
           "anglePrecision", "speedCombo", "speedPrecision", "genericPrecision", "coordCombo"})
    {
      // A name that belongs to a spin box yields null here, which is how the two kinds of control
      // are told apart.
      if (auto* list = widget.findChild<QComboBox*>(name))
        out.push_back(list->currentText().toStdString());
      else
        out.push_back(std::to_string(widget.findChild<QSpinBox*>(name)->value()));
    }
    return out;
  }

  ShellTest::EditorHost editor;
  QtSep::UnitsWidget widget{nullptr};
};

TEST_F(UnitsWidgetTest, TheDefaultsAreShownAndNothingIsWrittenUntilAValueChanges)
{
  widget.loadSettings();
  EXPECT_EQ((std::vector<std::string>{"Ordinal", "3", "Seconds", "3", "Degrees", "7", "Meters", "3", "Meters", "3",
              "Degrees", "3", "Meters Per Second", "3", "3", "LLA"}),
    shown());
  // The return value tells whether anything was written, so it is false directly after a load.
  EXPECT_FALSE(widget.saveSettings());
  EXPECT_EQ("", PURegistry::loadReg(std::string(), QtSep::DISTANCE_UNITS_KEY)) << "a default is not stored";

  auto* distance = widget.findChild<QComboBox*>("distanceCombo");
  distance->setCurrentIndex(distance->findText("Kilometers"));
  EXPECT_TRUE(widget.saveSettings());
  EXPECT_EQ("kilometers", PURegistry::loadReg(std::string(), QtSep::DISTANCE_UNITS_KEY));
  // The first save becomes the new baseline, so a second one without an edit finds nothing to
  // write.
  EXPECT_FALSE(widget.saveSettings());
}

TEST_F(UnitsWidgetTest, StoredValuesTheControlsCannotShowAreReplacedOnTheNextSave)
{
  struct Case
  {
    const char* key;
    std::string stored;
    const char* control;
    std::string shownValue;
    std::string written;
  };
  // An unknown unit falls back to Yards, and a unit in other letter case is recognised but
  // rewritten in lower case. Time precision stops at 15 while duration precision takes 20, so that
  // row alone is left as stored. An unknown time format becomes Seconds, stored as 1.
  const std::vector<Case> cases{
    {QtSep::DISTANCE_UNITS_KEY, "furlongs", "distanceCombo", "Yards", "yards"},
    {QtSep::DISTANCE_UNITS_KEY, "Meters", "distanceCombo", "Meters", "meters"},
    {QtSep::TIME_PRECISION_KEY, "20", "timePrecision", "15", "15"},
    {QtSep::DURATION_PRECISION_KEY, "20", "durationPrecision", "20", "20"},
    {QtSep::TIME_FORMAT_KEY, "9", "timeCombo", "Seconds", "1"},
  };
  for (const Case& test : cases)
  {
    // The inner parentheses matter: they build a std::string first, since two C strings cannot be
    // added.
    SCOPED_TRACE(test.key + (" = " + test.stored));
    // Each case gets its own widget, so no value loaded for an earlier key can count as a change
    // here.
    QtSep::UnitsWidget fresh(nullptr);
    PURegistry::saveReg(test.key, test.stored);
    fresh.loadSettings();
    if (auto* list = fresh.findChild<QComboBox*>(test.control))
      EXPECT_EQ(test.shownValue, list->currentText().toStdString());
    else
      EXPECT_EQ(test.shownValue, std::to_string(fresh.findChild<QSpinBox*>(test.control)->value()));
    // A save is expected to report a write just where the stored text differs from the text the
    // controls would write.
    EXPECT_EQ(test.stored != test.written, fresh.saveSettings());
    EXPECT_EQ(test.written, PURegistry::loadReg(std::string(), test.key));
    PURegistry::saveReg(test.key, std::string());
  }
}

}
