// "Export to GOG..." over the host's real scenario data and registry: the text it writes, read back by the
// program's GOG reader, and the toasts.

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>
#include "kelUtil/GogReader.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/GenericDataKeys.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/trackops/GogExportAction.h"
#include "plugins/scenarioeditor/trackops/GogExportDialog.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "testing/FileModes.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/FailedSaves.h"
#include "testing/ScopedLocale.h"
#include "testing/ScratchDirectory.h"

namespace
{

using QtSep::GogExportDialog;
using Lines = std::vector<std::string>;
using TrackOpsTest::DEG;

/// A platform with points at the times, at latitude 38, longitude -77 degrees and the altitudes.
uint64_t platform(const std::string& name, const std::vector<double>& times, const std::vector<double>& altitudes)
{
  // The altitudes are read by the index of the times, so the two lists must be equally long.
  std::vector<DOVeri::PIPlatformPoint> points;
  for (size_t i = 0; i < times.size(); ++i)
  {
    points.push_back(TrackOpsTest::llaPoint(times[i], 38.0 * DEG, -77.0 * DEG, altitudes[i]));
    // The components 3, 4 and 12 have the length 13, a whole number that the velocity charts can
    // be checked against.
    points.back().velocity = DOVeri::PIPoint(3.0, 4.0, 12.0);
  }
  return TrackOpsTest::platform(name, points);
}

// Stores a colour in the platform's generic data under the track colour key. Several calls for one
// platform build up its colour history, which the exporter consults when the track colour is asked
// for.
void addTrackColor(uint64_t id, double time, const std::string& color)
{
  const DOVeri::PIGenericDataPoint entry(time, -1.0, Orvane::Plugin::ORVANE_GD_TRACKCOLOR, color);
  DOVeri::createGenericData(id, &entry);
}

// Drives the export action against an editor host: run works the dialog, exported and shapes read
// the scratch file as text and as parsed shapes, and the toast records what the user would see.
class GogExportTest : public ::testing::Test
{
protected:
  // The host keeps a bare pointer to the toast. The toast member is destroyed before the editor,
  // so the destructor body takes the pointer back while both still exist.
  GogExportTest() { editor.host.host.common->setToast(&toast); }
  ~GogExportTest() override { editor.host.host.common->setToast(nullptr); }

  /// Exports the platforms; the next dialog is set, checked, and accepted or rejected.
  void run(const std::vector<uint64_t>& ids, bool accept, const std::function<void(GogExportDialog&)>& set)
  {
    // The command is later called with null arguments, so the platforms have to reach the action
    // here, when it is asked for its menu entry.
    TrackOpsTest::entryFor(action, ids);
    // The timer has to be queued before the command, because the modal dialog blocks until it is
    // closed. It fires inside the dialog's own event loop, sets the fields and closes the dialog,
    // which lets onCommand return.
    QTimer::singleShot(0, [accept, set] {
      auto* dialog = dynamic_cast<GogExportDialog*>(QApplication::activeModalWidget());
      // The assertion leaves just this lambda, not the test, so the check of onCommand's result
      // below still runs.
      ASSERT_TRUE(dialog) << "no export dialog";
      set(*dialog);
      accept ? dialog->accept() : dialog->reject();
    });
    // The result is 1 for a cancelled dialog and for a failed save too, so it tells nothing about
    // the file. The tests look at the toasts for that.
    EXPECT_EQ(1, action.onCommand(nullptr, nullptr));
  }

  /// Exports the platforms to the scratch file with the settings.
  Lines exported(const std::vector<uint64_t>& ids, const std::function<void(GogExportDialog&)>& set)
  {
    // The scratch file is entered before the caller's settings, so a setting can still override
    // it.
    run(ids, true, [this, set](GogExportDialog& dialog) {
      dialog.setFilename(QString::fromStdString(file));
      set(dialog);
    });
    // The file is read raw, so the blank line after each block shows up as an empty string in the
    // expected lists.
    std::ifstream in(file);
    Lines lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  // Parses the scratch file as it stands, so it has to follow a call to exported.
  std::vector<kelUtil::GogShape> shapes() const
  {
    std::ifstream in(file);
    return kelUtil::GogReader().read(in, file);
  }

  /// Exports a platform to the file at the path; whether the export reported the file saved.
  bool save(const std::string& path)
  {
    // A new platform is made on each call, so the shared file checks can save several times in one
    // test. The toasts are cleared first, so that the count below belongs to this save.
    const uint64_t plane = platform("plane", {1, 2}, {0, 10});
    toast.shown.clear();
    run({plane}, true, [&path](GogExportDialog& dialog) { dialog.setFilename(QString::fromStdString(path)); });
    EXPECT_EQ(1u, toast.shown.size());
    return toast.shown == std::vector<std::string>{"Saved to file: " + path};
  }

  ShellTest::EditorHost editor;
  TrackOpsTest::RecordingToast toast;
  QtSep::GogExportAction action{nullptr};
  kelTest::ScratchDirectory scratch;
  // Initialised from the scratch directory, so it has to be declared after it.
  const std::string file = scratch.file("tracks.gog");
};

/// Translates the entry of the GOG export in the action's context alone.
class EntryTranslator : public QTranslator
{
public:
  QString translate(const char* context, const char* text, const char*, int) const override
  {
    // A null string tells Qt that there is no translation and the source text stands. An entry
    // looked up in another context would therefore stay English and fail the test.
    return QLatin1String(context) == "QtSep::GogExportAction" && QLatin1String(text) == "Export to GOG..."
      ? QStringLiteral("Nach GOG exportieren...")
      : QString();
  }
};

TEST_F(GogExportTest, TheEditorMenusEntryIsTranslatedInTheActionsContext)
{
  const uint64_t plane = platform("plane", {1, 2}, {1000, 1000});
  EntryTranslator translator;
  // Installed around the one lookup and removed before the check, so that no other test sees the
  // German text.
  QCoreApplication::installTranslator(&translator);
  const QString entry = TrackOpsTest::entryFor(action, {plane});
  QCoreApplication::removeTranslator(&translator);
  EXPECT_EQ("Nach GOG exportieren...", entry);
}

TEST_F(GogExportTest, IsOfferedForPlatformsAndOpensWithTheStoredSettings)
{
  const uint64_t plane = platform("plane", {1, 2}, {1000, 1000});
  // One beam among the selected entities is enough to withdraw the entry.
  EXPECT_EQ("", TrackOpsTest::entryFor(action, {plane, ShellTest::beam(plane, "radar")}));
  EXPECT_EQ("Export to GOG...", TrackOpsTest::entryFor(action, {plane}));
  EXPECT_EQ(235, action.weight());
  run({plane}, false, [](GogExportDialog& dialog) {
    EXPECT_TRUE(dialog.filename().isEmpty());
    // Without a file name there is nowhere to save to, so OK stays disabled.
    EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_EQ(GogExportDialog::LL_GROUND_RANGE, dialog.exportType());
    EXPECT_EQ(GogExportDialog::SOLID, dialog.lineStyle());
    EXPECT_EQ(1, dialog.lineWidth());
    EXPECT_EQ(QColor(255, 255, 255, 255), dialog.defaultColor());
    auto* offset = dialog.findChild<QDoubleSpinBox*>("xOffsetDoubleSpinBox");
    EXPECT_EQ(" deg", offset->suffix());
    // The type change swaps the unit behind the offset but leaves the number alone: 2.5 degrees
    // turn into 2.5 m without conversion.
    dialog.setXOffset(2.5);
    dialog.setExportType(GogExportDialog::ALTITUDE_VS_RANGE);
    EXPECT_EQ(" m", offset->suffix());
    EXPECT_EQ(2.5, dialog.xOffset());
    EXPECT_FALSE(dialog.useTrackColor());
    EXPECT_TRUE(dialog.useDepthBuffer());
  });
  // The dialog was switched to another export type before the cancel, so a stored value would show
  // here instead of the empty default.
  EXPECT_EQ("", PURegistry::loadReg("", "GOG Export Type")) << "cancel stores nothing";
  EXPECT_TRUE(toast.shown.empty());
}

TEST_F(GogExportTest, WritesOneBlockPerPlatformInTheStyleAsked)
{
  const uint64_t plane = platform("plane", {5.5, 8}, {1000, 100});
  // Three points at one position, to be written as a single point and not as a line without
  // length.
  const uint64_t still = platform("still", {1, 2, 3}, {50, 50, 50});
  const uint64_t empty = TrackOpsTest::emptyPlatform("empty");
  const uint64_t ship = platform("ship", {1, 2}, {0, 10});
  const Lines lines = exported({plane, still, empty, ship}, [](GogExportDialog& dialog) {
    dialog.setExportType(GogExportDialog::LLA_TRAJECTORY);
    dialog.setLineWidth(2);
    // Orange reads differently in either byte order: the file holds alpha, blue, green, red.
    dialog.setDefaultColor(QColor(255, 128, 0));
  });
  // Altitudes are in feet: 1000 m x 3.28084 = 3280.84. QColor(255, 128, 0) gives ff for alpha, 00
  // for blue, 80 for green and ff for red. The colour number follows the platform's place in the
  // selection, so the empty platform uses up color3 and the ship gets color4.
  const Lines expected{"start", "depthbuffer true", "linecolor color1 0xff0080ff", "linewidth 2", "linestyle solid",
    "line", "lla 38.000000 -77.000000 3280.840000", "lla 38.000000 -77.000000 328.084000", "end", "",
    // One position throughout: one point.
    "start", "depthbuffer true", "linecolor color2 0xff0080ff", "linewidth 2", "points",
    "lla 38.000000 -77.000000 164.042000", "end", "",
    // The platform without points writes nothing but counts.
    "start", "depthbuffer true", "linecolor color4 0xff0080ff", "linewidth 2", "linestyle solid", "line",
    "lla 38.000000 -77.000000 0.000000", "lla 38.000000 -77.000000 32.808400", "end", ""};
  EXPECT_EQ(expected, lines);
  const std::vector<kelUtil::GogShape> read = shapes();
  // Three shapes for four platforms, as the empty one leaves no block behind.
  ASSERT_EQ(3u, read.size());
  EXPECT_EQ(kelUtil::GogShape::LINE, read[0].type);
  EXPECT_EQ(kelUtil::GogShape::POINTS, read[1].type);
  EXPECT_NEAR(100.0, read[0].points[1].z, 1e-3) << "feet read back as metres";
  EXPECT_EQ(0xff0080ffu, read[0].lineColor);
  EXPECT_EQ((std::vector<std::string>{"Saved to file: " + file}), toast.shown);
}

TEST_F(GogExportTest, ChartsAndOffsets)
{
  const uint64_t plane = platform("plane", {5.5, 6.5}, {100, 200});
  struct Case
  {
    GogExportDialog::ExportType type;
    double offset;
    std::string firstPoint;
  };
  // The offset goes onto both coordinates of a position: 38 + 1 and -77 + 1 degrees. On a time
  // chart it goes onto the time, 5.5 + 10, and the altitude is in yards: 100 / 0.9144 =
  // 109.361333.
  const Case cases[] = {
    {GogExportDialog::LL_GROUND_RANGE, 1.0, "ll 39.000000 -76.000000"},
    {GogExportDialog::ALTITUDE_VS_TIME, 10.0, "xy 15.500000 109.361333"},
    {GogExportDialog::VELOCITY_VS_TIME, 0.0, "xy 5.500000 13.000000"},
  };
  for (const Case& c : cases)
  {
    const Lines lines = exported({plane}, [&c](GogExportDialog& dialog) {
      dialog.setExportType(c.type);
      dialog.setXOffset(c.offset);
      dialog.setUseDepthBuffer(false);
      dialog.setDefaultColor(QColor(0, 0, 0, 255));
      dialog.setLineStyle(GogExportDialog::DOTTED);
    });
    // A block of two points has ten lines: start, four settings with their keywords, the line
    // keyword, two points, end and a blank. The first point is therefore at index 6. Each case
    // replaces the file of the one before.
    ASSERT_EQ(10u, lines.size()) << c.firstPoint;
    EXPECT_EQ("depthbuffer false", lines[1]);
    EXPECT_EQ("linecolor color1", lines[2]) << "a black default writes no colour";
    EXPECT_EQ("linestyle dot", lines[4]);
    EXPECT_EQ(c.firstPoint, lines[6]);
  }
}

TEST_F(GogExportTest, PointsCarryADecimalPointUnderACommaLocale)
{
  const uint64_t plane = platform("plane", {5.5, 8}, {1000, 100});
  // Has to be in force while the file is written. A number formatted by the locale would read
  // 38,500000, which the GOG reader's format does not use.
  const kelTest::ScopedLocale german("de_DE.UTF-8");
  if (!german.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  const Lines lines = exported({plane}, [](GogExportDialog& dialog) {
    dialog.setExportType(GogExportDialog::LLA_TRAJECTORY);
    dialog.setXOffset(0.5);
  });
  ASSERT_EQ(10u, lines.size());
  // The offset of 0.5 degrees moves both coordinates, so added numbers are covered as well as
  // stored ones, and the altitude in feet stays as it was.
  EXPECT_EQ("lla 38.500000 -76.500000 3280.840000", lines[6]);
  EXPECT_EQ("lla 38.500000 -76.500000 328.084000", lines[7]);
}

TEST_F(GogExportTest, ATrackColourChangeStartsABlockThatRepeatsThePreviousPoint)
{
  // The colour changes at 15, between two points, so the point at 20 is the first in green. Its
  // block opens with the point at 10 again, as the drawn track would otherwise have a gap from 10
  // to 20.
  const uint64_t plane = platform("plane", {0, 10, 20, 30}, {0, 1, 2, 3});
  addTrackColor(plane, 0, "0xff0000ff");
  addTrackColor(plane, 15, "0xff00ff00");
  const Lines lines = exported({plane}, [](GogExportDialog& dialog) {
    dialog.setUseTrackColor(true);
    dialog.setExportType(GogExportDialog::VELOCITY_VS_TIME);
  });
  const Lines expected{"start", "depthbuffer true", "linecolor color1 0xff0000ff", "linewidth 1", "linestyle solid",
    "line", "xy 0.000000 13.000000", "xy 10.000000 13.000000", "end", "", "start", "depthbuffer true",
    "linecolor color1 0xff00ff00", "linewidth 1", "linestyle solid", "line", "xy 10.000000 13.000000",
    "xy 20.000000 13.000000", "xy 30.000000 13.000000", "end", ""};
  EXPECT_EQ(expected, lines);
  const std::vector<kelUtil::GogShape> read = shapes();
  ASSERT_EQ(2u, read.size());
  // The repeated point at 10 and the two at 20 and 30. Both blocks keep color1, since they belong
  // to one platform.
  EXPECT_EQ(3u, read[1].points.size());
  EXPECT_EQ(0xff00ff00u, read[1].lineColor);
}

TEST_F(GogExportTest, TheRangeChartAddsTheOffsetToTheGroundRangeBeforeTheYards)
{
  // The range is measured from this origin. Both points lie one degree east of it and differ in
  // altitude alone, so they share one range.
  DOVeri::setOriginLLA(0.0, 0.0, 0.0);
  // One degree east along the equator from the origin: the equatorial radius times one degree in radians.
  const uint64_t plane = TrackOpsTest::platform("plane",
    {TrackOpsTest::llaPoint(1.0, 0.0, 1.0 * DEG, 100.0), TrackOpsTest::llaPoint(2.0, 0.0, 1.0 * DEG, 200.0)});
  const Lines lines = exported({plane}, [](GogExportDialog& dialog) {
    dialog.setExportType(GogExportDialog::ALTITUDE_VS_RANGE);
    dialog.setXOffset(10.0);
  });
  ASSERT_EQ(10u, lines.size());
  // The range is parsed as a number because it needs a tolerance, while the altitude can be
  // compared as text. (111319.49 + 10) m x 1.0936133 is about 121751.4 yards.
  std::istringstream point(lines[6]);
  std::string keyword;
  double range = 0.0;
  std::string altitude;
  point >> keyword >> range >> altitude;
  EXPECT_EQ("xy", keyword);
  // The ground range's series method is good to millimetres here; adding the offset after the yards
  // would be almost one yard off.
  EXPECT_NEAR((111319.49079327357 + 10.0) * 1.0936133342174104, range, 0.01);
  EXPECT_EQ("109.361333", altitude);
}

TEST_F(GogExportTest, TheTrackColourInForceNamesEachBlock)
{
  struct Case
  {
    std::vector<std::pair<double, std::string>> history;
    std::vector<double> times;
    Lines colorLines;  // the colour line of each block, in order
  };
  // In the second case no point falls between 10 and 20, so red never appears: the track goes from
  // white at 5 straight to green at 30.
  const std::vector<Case> cases{
    // The only entry holds for every point, those before it too.
    {{{50.0, "0xff0000ff"}}, {0.0, 10.0}, {"linecolor color1 0xff0000ff"}},
    // Before the first of several entries the track is white.
    {{{10.0, "0xff0000ff"}, {20.0, "0xff00ff00"}}, {5.0, 30.0},
      {"linecolor color1 0xffffffff", "linecolor color1 0xff00ff00"}},
    // A track colour is written without leading zeros.
    {{{0.0, "0x0000ff00"}}, {0.0, 10.0}, {"linecolor color1 0xff00"}},
    // A track colour of 0 falls back to the default colour, as alpha, blue, green, red.
    {{{0.0, "0"}}, {0.0, 10.0}, {"linecolor color1 0xff0080ff"}},
  };
  // Numbers the platform names so that they stay distinct. Each export takes one platform, so the
  // colour stays color1 although earlier ones still exist.
  int made = 0;
  for (const Case& c : cases)
  {
    std::vector<double> altitudes;
    // The altitudes 0 and 100 m keep the platform from being one that holds a single position
    // throughout.
    for (size_t i = 0; i < c.times.size(); ++i)
      altitudes.push_back(100.0 * static_cast<double>(i));
    const uint64_t plane = platform("plane" + std::to_string(++made), c.times, altitudes);
    for (const auto& [time, color] : c.history)
      addTrackColor(plane, time, color);
    const Lines lines = exported({plane}, [](GogExportDialog& dialog) {
      dialog.setUseTrackColor(true);
      dialog.setDefaultColor(QColor(255, 128, 0));
    });
    Lines colorLines;
    // A search from the end limited to position 0 matches just lines that begin with the keyword.
    for (const std::string& line : lines)
      if (line.rfind("linecolor", 0) == 0)
        colorLines.push_back(line);
    EXPECT_EQ(c.colorLines, colorLines) << c.history.front().second;
  }
}

TEST_F(GogExportTest, AFileThatCannotBeWrittenIsReportedWithItsReasonAndTheSettingsStay)
{
  const uint64_t plane = platform("plane", {1, 2}, {0, 0});
  const std::string missing = scratch.path() + "/missing/tracks.gog";
  kelTest::NotifyCapture console;
  run({plane}, true, [&](GogExportDialog& dialog) {
    dialog.setFilename(QString::fromStdString(missing));
    dialog.setLineWidth(4);
  });
  EXPECT_EQ((std::vector<std::string>{"Failed to save to file: " + missing + ": the folder " + scratch.path() +
              "/missing does not exist"}), toast.shown);
  ASSERT_EQ(1u, console.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, console.messages()[0].severity);
  EXPECT_EQ(toast.shown[0], console.messages()[0].text);
  // Unlike a cancel, a failed save does store the settings, so the user can correct the path
  // without entering the rest again.
  EXPECT_EQ(4, PURegistry::loadReg(0, "GOG Export Line Width"));
  EXPECT_EQ(missing, PURegistry::loadReg("", "GOG Export Filename"));

  // A device that takes no byte, as a full disk: the writes fail and the save is not reported as done.
  toast.shown.clear();
  run({plane}, true, [](GogExportDialog& dialog) { dialog.setFilename("/dev/full"); });
  // The reason is the system's own text for a full device, so the expectation is built with
  // strerror and does not depend on its wording.
  EXPECT_EQ((std::vector<std::string>{"Failed to save to file: /dev/full: " + std::string(std::strerror(ENOSPC))}),
    toast.shown);

  std::vector<uint64_t> eight;
  for (int i = 0; i < 8; ++i)
    eight.push_back(platform("p" + std::to_string(i), {1, 2}, {0, 10}));
  // Eight platforms are one more than the seven colour names, so the eighth starts again at
  // color1. The scratch file is set anew here, after the run that went to the device.
  const Lines lines = exported(eight, [](GogExportDialog&) {});
  std::vector<std::string> numbers;
  for (const std::string& line : lines)
    if (line.rfind("linecolor", 0) == 0)
      numbers.push_back(line.substr(0, 16));
  EXPECT_EQ((std::vector<std::string>{"linecolor color1", "linecolor color2", "linecolor color3", "linecolor color4",
              "linecolor color5", "linecolor color6", "linecolor color7", "linecolor color1"}),
    numbers);
}

TEST_F(GogExportTest, ANewFileTakesTheCreationMaskAndAReplacedOneKeepsItsPermissions)
{
  // The shared check supplies the path and learns from save whether the export reported success;
  // the checks on the file itself are its own.
  kelTest::expectSavedFilePermissions("tracks.gog", [this](const std::string& path) { return save(path); });
}

TEST_F(GogExportTest, AWriteFailingPartWayLeavesTheOldFile)
{
  // The export has to report the failure through its toast, since save compares the whole list of
  // toasts with the one success message.
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("tracks.gog",
    [this](const std::string& path) { return save(path); });
}

TEST_F(GogExportTest, AFolderThatTakesNoNewFileLeavesTheOldFile)
{
  // File permissions do not bind such a user, so the folder could not be closed and the check
  // would prove nothing.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile("tracks.gog",
    [this](const std::string& path) { return save(path); });
}

}
