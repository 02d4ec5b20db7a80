// The ASI export options page in the running test host: its combos and their option values, the tool
// tips, the counting labels, the platform and geo-filter dialogs, the cull angle and the time span, and
// the option map that the page's record gives. The page is kept as <build>/test-artifacts/asi-options.png.

#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPixmap>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include "plugins/common/pluginutils/qt/GeoFilterSelectionDialog.h"
#include "plugins/common/pluginutils/qt/QtPlatformSelectionDialog.h"
#include "plugins/filewriter/exportoptions/AsiOptionsWidget.h"
#include "plugins/filewriter/exportoptions/test/ExportOptionsTestSupport.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "qttoolkit/timeentry/TimeWidget.h"

using FileWriterLib::AsiOptionsWidget;
using FileWriterLib::FileWriterPreferences;

namespace
{

using AsiOptionsWidgetTest = ExportOptionsTest::PageFixture;

// Pins what the user gets without touching a control, on the page, in the record and in the option
// map.
TEST_F(AsiOptionsWidgetTest, AFreshPageCountsThePlatformsAndFiltersAndGivesTheDefaultOptions)
{
  platform("alpha");
  platform("bravo");
  platform("charlie");
  // Built after the platforms, because the selection takes its list and total in the constructor.
  const AsiOptionsWidget page(nullptr, 2026, 10.0, 70.0);

  EXPECT_EQ("Platforms (3/3):", text(page, "platformLabel"));
  EXPECT_EQ("Geo-Filters (0/0):", text(page, "geoFilterLabel"));
  // The host offers no geo-filter here, so there would be nothing to choose from.
  EXPECT_FALSE(child<QPushButton>(page, "geoFilterPushButton")->isEnabled());
  EXPECT_EQ("LLA", child<QComboBox>(page, "coordSysCombo")->currentText());
  EXPECT_EQ("Ordinal", child<QComboBox>(page, "timeFormatCombo")->currentText());
  EXPECT_EQ("Absolute Path", child<QComboBox>(page, "pathCombo")->currentText());

  const FileWriterPreferences options = optionsOf(page);
  // Exact comparison: 10 and 70 seconds must survive the way into the time widgets and back
  // without rounding.
  EXPECT_EQ(10.0, options.startTime());
  EXPECT_EQ(70.0, options.endTime());
  std::vector<uint64_t> platforms;
  options.selectedPlatforms(platforms);
  EXPECT_EQ(3u, platforms.size());
  std::map<std::string, std::string> map;
  options.fillStringMap(map);
  EXPECT_EQ("LLA", map["CoordinateSystem"]);
  EXPECT_EQ("Ordinal", map["TimeFormat"]);
  EXPECT_EQ("Absolute", map["FilePathType"]);
  EXPECT_EQ("False", map["CullEnabled"]);
  // The angle is in the map although culling is off, since the page copies it regardless of the
  // check.
  EXPECT_EQ("0.100000", map["CullAngle"]);

  const auto* start = child<kelQt::TimeWidget>(page, "startTimeWidget");
  const auto* end = child<kelQt::TimeWidget>(page, "endTimeWidget");
  EXPECT_EQ("Start Time:", start->label());
  EXPECT_EQ("End Time:  ", end->label());
  EXPECT_EQ(kelCore::TimeStamp(2026, kelCore::Seconds(10.0)), start->timeRangeStart());
  EXPECT_EQ(kelCore::TimeStamp(2026, kelCore::Seconds(70.0)), end->timeRangeEnd());
  // Ordinal format and three decimals are the fallbacks that ExportSelection passes when it asks
  // for the host's settings.
  EXPECT_EQ(kelCore::TIMEFORMAT_ORDINAL, start->timeFormat());
  EXPECT_EQ(3u, end->precision());
}

// Walks through each combo entry and reads the record back, which catches a value table that no
// longer matches the form's order.
TEST_F(AsiOptionsWidgetTest, ComboEntriesStandForTheirOptionValues)
{
  AsiOptionsWidget page(nullptr, 2026, 0.0, 60.0);
  auto* systems = child<QComboBox>(page, "coordSysCombo");
  // Written as numbers, not enum names, so that a changed enum value shows up too. After 5 the
  // list goes on with 8 and 9, so the combo's index would be wrong for the last two entries.
  const int expectedSystems[] = {0, 1, 2, 3, 4, 5, 8, 9};
  ASSERT_EQ(8, systems->count());
  for (int i = 0; i < systems->count(); ++i)
  {
    systems->setCurrentIndex(i);
    EXPECT_EQ(expectedSystems[i], optionsOf(page).coordinateSystem()) << systems->currentText().toStdString();
  }
  auto* formats = child<QComboBox>(page, "timeFormatCombo");
  ASSERT_EQ(6, formats->count());
  for (int i = 0; i < formats->count(); ++i)
  {
    formats->setCurrentIndex(i);
    // Time formats count from 1 while the combo counts from 0: the fourth entry, index 3, gives 4.
    EXPECT_EQ(i + 1, optionsOf(page).timeFormat()) << formats->currentText().toStdString();
  }
  auto* paths = child<QComboBox>(page, "pathCombo");
  ASSERT_EQ(4, paths->count());
  // The path combo has no value table, so its third entry gives the enum value 2 straight from the
  // index.
  paths->setCurrentIndex(2);
  EXPECT_EQ(PIORVANE::PI_FILENAME_STRIPPED, optionsOf(page).filePath());
}

// The angle keeps its own value while culling is off, so turning the check on brings back what was
// typed.
TEST_F(AsiOptionsWidgetTest, TheCullAngleIsEnabledByItsCheckAndKeptEvenWhenOff)
{
  AsiOptionsWidget page(nullptr, 2026, 0.0, 60.0);
  auto* cull = child<QCheckBox>(page, "cullCheck");
  auto* angle = child<QDoubleSpinBox>(page, "cullAngleSpinBox");
  EXPECT_FALSE(angle->isEnabled());
  EXPECT_EQ(4, angle->decimals());
  EXPECT_EQ(0.0001, angle->minimum());
  EXPECT_EQ(180.0, angle->maximum());
  angle->setValue(2.5);
  // The record carries the check and the angle separately: off and 2.5 at the same time.
  EXPECT_FALSE(optionsOf(page).isCullEnabled());
  EXPECT_EQ(2.5, optionsOf(page).cullAngle());
  cull->setChecked(true);
  EXPECT_TRUE(angle->isEnabled());
  EXPECT_TRUE(optionsOf(page).isCullEnabled());
  child<QCheckBox>(page, "saveExternalsCheck")->setChecked(true);
  EXPECT_TRUE(optionsOf(page).getSaveExternalFiles());
}

// The tips come from three places: the page's constructor, the shared ExportSelection and the form
// itself.
TEST_F(AsiOptionsWidgetTest, ControlsCarryTheirTitledToolTips)
{
  const AsiOptionsWidget page(nullptr, 2026, 0.0, 60.0);
  const struct
  {
    const char* control;
    const char* title;
    const char* description;
  } tips[] = {
    {"coordSysCombo", "Coordinate System", "Coordinate system for saved data."},
    {"pathCombo", "Paths For Files", "Specifies the path, if any, for files referenced in the ASI file."},
    {"selectionPushButton", "Select Platforms", "Display dialog to allow for platform selection."},
    {"saveExternalsCheck", "Save External Files", "Save modified external files like View file, Rule File, etc."},
  };
  for (const auto& tip : tips)
  {
    // Title and description go into one arg() call, which replaces both markers in a single pass;
    // a percent sign in a title could not be taken for the second marker.
    const QString expected = QString("<strong>%1<hotkey /></strong><div style=\"margin-left: 1em; margin-right: "
                                     "1em;\"><p>%2</p></div>").arg(tip.title, tip.description);
    EXPECT_EQ(expected, child<QWidget>(page, tip.control)->toolTip()) << tip.control;
  }
  // Only a fragment is compared here, chosen to include the quotes and the double space that an
  // edit of the text could lose.
  EXPECT_TRUE(child<QWidget>(page, "timeFormatCombo")->toolTip().contains("The \"Second\" format exports"));
  EXPECT_TRUE(child<QWidget>(page, "cullCheck")->toolTip().contains("180.  Two composite angles"));
  // Neither constructor sets a tip on this label, so this one has to come from the form.
  EXPECT_EQ("Platforms to export.  # Selected / # Platforms", child<QLabel>(page, "platformLabel")->toolTip());
}

// Runs the dialog three times on one page: cancelled, accepted with two platforms, and accepted
// with none.
TEST_F(AsiOptionsWidgetTest, ThePlatformDialogReplacesTheSelectionOnlyWhenAccepted)
{
  const uint64_t first = platform("alpha");
  const uint64_t second = platform("bravo");
  platform("charlie");
  AsiOptionsWidget page(nullptr, 2026, 0.0, 60.0);
  auto* button = child<QPushButton>(page, "selectionPushButton");

  // The answer is arranged before the click, because the click runs the dialog's exec and returns
  // only once the dialog is closed. The check inside sees the dialog after its help button has
  // been removed.
  answerNextDialog([](QDialog& dialog) { EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint); },
    QDialog::Rejected);
  button->click();
  EXPECT_EQ("Platforms (3/3):", text(page, "platformLabel"));

  answerNextDialog([&](QDialog& dialog) {
    // Chosen in reverse order on purpose: the record below gives them in the order of creation.
    static_cast<PluginUtils::QtPlatformSelectionDialog&>(dialog).setSelectedPlatforms({second, first});
  }, QDialog::Accepted);
  button->click();
  EXPECT_EQ("Platforms (2/3):", text(page, "platformLabel"));
  std::vector<uint64_t> platforms;
  optionsOf(page).selectedPlatforms(platforms);
  EXPECT_EQ((std::vector<uint64_t>{first, second}), platforms);

  answerNextDialog([](QDialog& dialog) {
    // An accepted empty choice counts as a choice: the label drops to 0 and does not fall back to
    // all three platforms.
    static_cast<PluginUtils::QtPlatformSelectionDialog&>(dialog).setSelectedPlatforms({});
  }, QDialog::Accepted);
  button->click();
  EXPECT_EQ("Platforms (0/3):", text(page, "platformLabel"));
  std::map<std::string, std::string> map;
  optionsOf(page).fillStringMap(map);
  // With no platform selected the map has no entry for the ids at all, not one with an empty
  // value.
  EXPECT_EQ(0u, map.count("PlatformsIds"));
}

// The filters are added before the page is built, since their total is taken in the constructor
// and decides whether the button is enabled.
TEST_F(AsiOptionsWidgetTest, TheGeoFilterDialogChoosesAmongTheHostsFilters)
{
  addGeoFilter("bay");
  addGeoFilter("coast");
  AsiOptionsWidget page(nullptr, 2026, 0.0, 60.0);
  // Unlike the platforms, geo-filters start with none selected.
  EXPECT_EQ("Geo-Filters (0/2):", text(page, "geoFilterLabel"));
  auto* button = child<QPushButton>(page, "geoFilterPushButton");
  ASSERT_TRUE(button->isEnabled());

  answerNextDialog([](QDialog& dialog) {
    static_cast<PluginUtils::GeoFilterSelectionDialog&>(dialog).setSelectedGeoFilters({"coast"});
  }, QDialog::Accepted);
  button->click();
  EXPECT_EQ("Geo-Filters (1/2):", text(page, "geoFilterLabel"));
  std::vector<std::string> filters;
  optionsOf(page).getSelectedGeoFilters(filters);
  EXPECT_EQ(std::vector<std::string>{"coast"}, filters);

  // Cancelling after an accepted choice keeps that choice, so the count stays at 1 and does not
  // return to 0.
  answerNextDialog([](QDialog&) {}, QDialog::Rejected);
  button->click();
  EXPECT_EQ("Geo-Filters (1/2):", text(page, "geoFilterLabel"));
}

TEST_F(AsiOptionsWidgetTest, ThePageIsKeptAsAPicture)
{
  platform("alpha");
  AsiOptionsWidget page(nullptr, 2026, 0.0, 3600.0);
  // At least 592 by 174, and larger where the layout asks for more, so that no control is squeezed
  // in the picture.
  page.resize(page.sizeHint().expandedTo(QSize(592, 174)));
  // grab() renders the page without showing it on a screen.
  const QPixmap picture = page.grab();
  ASSERT_TRUE(QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts"));
  EXPECT_TRUE(picture.save(QDir(ORVANE_BUILD_DIR "/test-artifacts").filePath("asi-options.png")));

  // The picture holds the whole page, and each of its labels with text is drawn in it: the label's
  // area holds more than its background's colour.
  const QImage image = picture.toImage();
  // The image is measured in device pixels: at a ratio of 2, a page 592 wide gives an image 1184
  // wide.
  ASSERT_EQ(page.size(), image.size() / picture.devicePixelRatio());
  int drawnLabels = 0;
  for (const QLabel* label : page.findChildren<QLabel*>())
  {
    // The page is never shown, so isVisible() would be false for each label; isVisibleTo() asks
    // whether the label would appear along with the page.
    if (!label->isVisibleTo(&page) || label->text().isEmpty())
      continue;
    // A label may sit inside a nested container, so its corner is mapped to the page and not taken
    // from its own position.
    const QRect area(label->mapTo(&page, QPoint(0, 0)), label->size());
    std::set<QRgb> colours;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds:
    // top 10 and height 20 give bottom 29.
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        colours.insert(image.pixel(x, y));
    // A single colour would mean that only the background was painted and the text is missing.
    EXPECT_LT(1u, colours.size()) << label->text().toStdString();
    ++drawnLabels;
  }
  // Keeps the loop from passing without having looked at anything: at least three labels must have
  // been examined.
  EXPECT_LE(3, drawnLabels);
}

}
