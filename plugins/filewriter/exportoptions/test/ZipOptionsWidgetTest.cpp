// The scenario archive options page in the running test host: the models check, the shared platform and
// geo-filter selections, the cull angle and the time span, and the option map that a default record
// filled from the page gives.

#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include "plugins/common/pluginutils/qt/QtPlatformSelectionDialog.h"
#include "plugins/filewriter/exportoptions/ZipOptionsWidget.h"
#include "plugins/filewriter/exportoptions/test/ExportOptionsTestSupport.h"
#include "qttoolkit/timeentry/TimeWidget.h"

using FileWriterLib::FileWriterPreferences;
using FileWriterLib::ZipOptionsWidget;
using Options = std::map<std::string, std::string>;

namespace
{

using ZipOptionsWidgetTest = ExportOptionsTest::PageFixture;

// The platforms and the geo-filter exist before the page is built, so the page opens on a scenario
// that already holds them; both platforms start out selected and the filter does not.
TEST_F(ZipOptionsWidgetTest, AFreshPageGivesTheDefaultsOfARecordAndTheWholeSpan)
{
  platform("alpha");
  platform("bravo");
  addGeoFilter("bay");
  const ZipOptionsWidget page(nullptr, 2026, 5.0, 50.0);
  EXPECT_EQ("Platforms (2/2):", text(page, "platformLabel"));
  EXPECT_EQ("Geo-Filters (0/1):", text(page, "geoFilterLabel"));
  EXPECT_TRUE(child<QPushButton>(page, "geoFilterPushButton")->isEnabled());
  EXPECT_FALSE(child<QDoubleSpinBox>(page, "cullAngleSpinBox")->isEnabled());
  EXPECT_EQ("Start Time:", child<kelQt::TimeWidget>(page, "startTimeWidget")->label());

  // Looking up a missing key with operator[] gives an empty text, so an option that was not
  // written fails its comparison instead of throwing.
  Options map = mapOf(page);
  // These are the values of the record's constructor; the fallbacks of `fromStringMap` differ,
  // with relative paths and a time format of seconds.
  EXPECT_EQ("Ordinal", map["TimeFormat"]);
  EXPECT_EQ("Absolute", map["FilePathType"]);
  EXPECT_EQ("LLA", map["CoordinateSystem"]);
  EXPECT_EQ("False", map["IncludeModels"]);
  EXPECT_EQ("False", map["SaveExternalFiles"]);
  EXPECT_EQ("5.000000", map["StartTime"]);
  EXPECT_EQ("50.000000", map["EndTime"]);
  // Ids are joined by line feeds with none after the last, so two ids hold exactly one.
  EXPECT_EQ(1, std::count(map["PlatformsIds"].begin(), map["PlatformsIds"].end(), '\n'));
}

TEST_F(ZipOptionsWidgetTest, ModelsAndCullingComeFromTheirControls)
{
  ZipOptionsWidget page(nullptr, 2026, 0.0, 60.0);
  child<QCheckBox>(page, "includeModelsCheck")->setChecked(true);
  child<QCheckBox>(page, "cullCheck")->setChecked(true);
  child<QDoubleSpinBox>(page, "cullAngleSpinBox")->setValue(1.25);
  Options map = mapOf(page);
  EXPECT_EQ("True", map["IncludeModels"]);
  EXPECT_EQ("True", map["CullEnabled"]);
  EXPECT_EQ("1.250000", map["CullAngle"]);
  EXPECT_TRUE(child<QDoubleSpinBox>(page, "cullAngleSpinBox")->isEnabled());

  const QString tip = child<QWidget>(page, "includeModelsCheck")->toolTip();
  EXPECT_EQ("<strong>Include Models<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\"><p>Save "
            "model files to the ZIP file.</p></div>",
    tip);
  EXPECT_TRUE(child<QWidget>(page, "cullCheck")->toolTip().contains("Cull By Angle"));
}

TEST_F(ZipOptionsWidgetTest, ThePlatformDialogChoosesThePlatformsToExport)
{
  const uint64_t first = platform("alpha");
  platform("bravo");
  ZipOptionsWidget page(nullptr, 2026, 0.0, 60.0);
  // Set up before the click, because the modal dialog keeps `click` from returning until it is
  // closed; the zero timer fires inside the dialog's event loop. `first` is captured by reference
  // and is still alive then.
  answerNextDialog([&](QDialog& dialog) {
    // The cast is unchecked: `answerNextDialog` only makes sure that a QDialog is active, so this
    // must be the platform dialog.
    static_cast<PluginUtils::QtPlatformSelectionDialog&>(dialog).setSelectedPlatforms({first});
  }, QDialog::Accepted);
  child<QPushButton>(page, "selectionPushButton")->click();
  EXPECT_EQ("Platforms (1/2):", text(page, "platformLabel"));
  // A single id stands without any line feed.
  EXPECT_EQ(std::to_string(first), mapOf(page)["PlatformsIds"]);
}

}
