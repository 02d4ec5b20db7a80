// The ASI and scenario archive export handlers registered with the host's export-delegate manager: the page
// each builds, the option map it reads from that page and no other, and the file it writes from a map.

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTranslator>
#include <QWidget>
#include "pluginapi/ZADezuriFileHandlers.h"
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/filewriter/exportoptions/ExportDelegates.h"
#include "plugins/filewriter/exportoptions/AsiOptionsWidget.h"
#include "plugins/filewriter/exportoptions/ZipOptionsWidget.h"
#include "plugins/filewriter/exportoptions/test/ExportOptionsTestSupport.h"
#include "qttoolkit/timeentry/SegmentedSpinBox.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "testing/PluginDataHost.h"
#include "testing/ScratchDirectory.h"

namespace
{

/// ASI files: the page, a page of the other kind, and the scenario text of a written file.
struct AsiFiles
{
  using Delegate = FileWriterLib::AsiExportDelegate;
  using Page = FileWriterLib::AsiOptionsWidget;
  using Foreign = FileWriterLib::ZipOptionsWidget;
  static constexpr const char* EXTENSION = "asi";

  static std::string scenario(const std::string& file)
  {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

/// Scenario archives, whose one ASI member holds the scenario.
struct ZipFiles
{
  using Delegate = FileWriterLib::AsiZipExportDelegate;
  using Page = FileWriterLib::ZipOptionsWidget;
  using Foreign = FileWriterLib::AsiOptionsWidget;
  static constexpr const char* EXTENSION = "zip";

  static std::string scenario(const std::string& file)
  {
    std::ostringstream text;
    for (const std::string& member : UTILS::listFilesInZip(file))
    {
      if (member.size() > 4 && member.compare(member.size() - 4, 4, ".asi") == 0)
      {
        EXPECT_EQ(0, UTILS::saveFileFromZip(file, member, text));
      }
    }
    return text.str();
  }
};

template <class Files>
class ExportDelegateTest : public ExportOptionsTest::PageFixture
{
protected:
  ExportDelegateTest()
  {
    EXPECT_EQ(0, ZADezuri::registerFileExportHandler(std::string("*.") + Files::EXTENSION, "Files",
      new typename Files::Delegate, 0));
  }

  /// The delegate the host holds for the extension.
  const ZADezuri::FileImportExportDelegateV2& registered() const
  {
    const auto* delegate =
      dynamic_cast<const ZADezuri::FileImportExportDelegateV2*>(this->host.exportDelegate(Files::EXTENSION));
    EXPECT_NE(nullptr, delegate);
    return *delegate;
  }

  /// Whether the console shows the text.
  bool shown(const std::string& text) const
  {
    for (const auto& line : this->host.host.lines)
      if (line.text.find(text) != std::string::npos)
        return true;
    return false;
  }

  kelTest::ScratchDirectory scratch_;
};

using FileKinds = ::testing::Types<AsiFiles, ZipFiles>;
TYPED_TEST_SUITE(ExportDelegateTest, FileKinds);

TYPED_TEST(ExportDelegateTest, ThePageItBuildsGivesTheOptionMapThatWritesTheFile)
{
  using Page = typename TypeParam::Page;
  const uint64_t id = this->platform("Scout");
  QWidget parent;
  QWidget* editor = this->registered().createEditor(&parent);
  ASSERT_NE(nullptr, dynamic_cast<Page*>(editor));
  EXPECT_EQ(&parent, editor->parentWidget());

  ZADezuri::StringMap options = {{"unrelated", "kept"}};
  ASSERT_EQ(0, this->registered().fillOptions(editor, options));
  std::map<std::string, std::string> expected;
  FileWriterLib::FileWriterPreferences fromPage;
  dynamic_cast<Page&>(*editor).getOptions(fromPage);
  fromPage.fillStringMap(expected);
  expected["unrelated"] = "kept";
  EXPECT_EQ(expected, options);

  const std::string file = this->scratch_.file(std::string("scout.") + TypeParam::EXTENSION);
  ASSERT_EQ(0, this->registered().processFileWithOptions(file, options));
  std::istringstream in(TypeParam::scenario(file));
  int platformLines = 0;
  for (std::string line; std::getline(in, line);)
    if (line == "PlatformID " + std::to_string(id))
      ++platformLines;
  EXPECT_EQ(1, platformLines);
}

TYPED_TEST(ExportDelegateTest, AForeignOrMissingPageIsRefusedAndTheMapLeftAlone)
{
  const auto foreign = std::make_unique<typename TypeParam::Foreign>(nullptr, 2026, 0.0, 10.0);
  const ZADezuri::StringMap before = {{"unrelated", "kept"}};
  for (const QWidget* editor : {static_cast<const QWidget*>(foreign.get()), static_cast<const QWidget*>(nullptr)})
  {
    ZADezuri::StringMap options = before;
    EXPECT_EQ(1, this->registered().fillOptions(editor, options));
    EXPECT_EQ(before, options);
  }
  EXPECT_TRUE(this->shown("Unable to save file, options not readable."));
}

/// Translates the sentences of a refused span, in every context, as "Ü" and the sentence.
class SpanTranslator : public QTranslator
{
public:
  QString translate(const char*, const char* text, const char*, int) const override
  {
    const QString source = QString::fromUtf8(text);
    return source.startsWith("The end time of the export") || source.startsWith("The start time of the export")
      ? QStringLiteral("\u00dc") + source
      : QString();
  }
};

// A span that ends before it starts is refused with the page's own sentence, in the user's language; one that starts
// after the scenario's end (the time of its one platform's point, 10 s), whatever its end, with the sentence that
// names both times.
TYPED_TEST(ExportDelegateTest, ASpanThatEndsBeforeItStartsOrStartsAfterTheScenarioIsRefusedWithTheReason)
{
  this->platform("Scout");
  const std::string reversed = "\u00dcThe end time of the export comes before its start time: choose an end time at or "
                               "after the start time.";
  const std::string afterTheEnd = "The start time of the export, 12 s, lies after the end of the scenario, 10 s: choose "
                                  "a start time at or before the end of the scenario.";
  const int year = DOVeri::getReferenceYear();
  const struct
  {
    double start;
    double end;
    std::string reason;  ///< none where the span is taken
  } cases[] = {{4.0, 4.0, ""}, {4.0, 3.0, reversed}, {10.0, 15.0, ""}, {12.0, 15.0, afterTheEnd}};
  SpanTranslator translator;
  QCoreApplication::installTranslator(&translator);
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
    typename TypeParam::Page page(nullptr, year, 0.0, 10.0);
    page.template findChild<kelQt::TimeWidget*>("startTimeWidget")->setTimeStamp(
      kelCore::TimeStamp(year, kelCore::Seconds(c.start)));
    page.template findChild<kelQt::TimeWidget*>("endTimeWidget")->setTimeStamp(
      kelCore::TimeStamp(year, kelCore::Seconds(c.end)));
    this->host.host.lines.clear();
    ZADezuri::StringMap options = {{"unrelated", "kept"}};
    const bool refused = !c.reason.empty();
    EXPECT_EQ(refused ? 1 : 0, this->registered().fillOptions(&page, options));
    EXPECT_EQ(refused, options.size() == 1u);
    if (refused)
    {
      EXPECT_TRUE(this->shown(c.reason));
    }
  }
  QCoreApplication::removeTranslator(&translator);
}

/// Types the seconds into the time widget's field as a user does, and leaves the field, which applies them.
void typeSeconds(kelQt::TimeWidget& widget, const char* seconds)
{
  widget.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  for (kelQt::SegmentedSpinBox* box : widget.findChildren<kelQt::SegmentedSpinBox*>())
  {
    if (box->isHidden())
      continue;
    box->findChild<QLineEdit*>()->setText(QString::fromLatin1(seconds));
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &leave);
  }
}

// A span typed past the scenario's end (the time of its one platform's point, 10 s) is refused as the fields show it,
// in whichever order they are typed: one wholly after the end, and one whose start is shown above its end; a span
// that only ends after the scenario is taken to the end typed.
TYPED_TEST(ExportDelegateTest, ASpanTypedPastTheScenariosEndIsRefusedAsShownInEitherOrder)
{
  this->platform("Scout");
  const std::string reversed = "The end time of the export comes before its start time: choose an end time at or "
                               "after the start time.";
  const std::string afterTheEnd = "The start time of the export, 12 s, lies after the end of the scenario, 10 s: choose "
                                  "a start time at or before the end of the scenario.";
  const struct
  {
    const char* start;
    const char* end;
    bool endFirst;       ///< the end field is typed before the start field
    std::string reason;  ///< none where the span is taken
  } cases[] = {
    {"12", "15", false, afterTheEnd},
    {"12", "15", true, afterTheEnd},
    {"15", "12", false, reversed},
    {"15", "12", true, reversed},
    {"4", "15", false, ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.start) + " to " + c.end + (c.endFirst ? ", the end typed first" : ""));
    typename TypeParam::Page page(nullptr, DOVeri::getReferenceYear(), 0.0, 10.0);
    auto* start = page.template findChild<kelQt::TimeWidget*>("startTimeWidget");
    auto* end = page.template findChild<kelQt::TimeWidget*>("endTimeWidget");
    if (c.endFirst)
      typeSeconds(*end, c.end);
    typeSeconds(*start, c.start);
    if (!c.endFirst)
      typeSeconds(*end, c.end);
    this->host.host.lines.clear();
    ZADezuri::StringMap options;
    const bool refused = !c.reason.empty();
    EXPECT_EQ(refused ? 1 : 0, this->registered().fillOptions(&page, options));
    if (refused)
    {
      EXPECT_TRUE(this->shown(c.reason));
      EXPECT_TRUE(options.empty());
    }
    else
    {
      FileWriterLib::FileWriterPreferences taken;
      taken.fromStringMap(options);
      EXPECT_DOUBLE_EQ(4.0, taken.startTime());
      EXPECT_DOUBLE_EQ(15.0, taken.endTime());
    }
  }
}

/// The time, latitude and longitude of each platform line of a scenario written with times in seconds, by platform.
std::map<uint64_t, std::vector<std::vector<double>>> platformLines(const std::string& scenario)
{
  std::map<uint64_t, std::vector<std::vector<double>>> lines;
  std::istringstream text(scenario);
  for (std::string line; std::getline(text, line);)
  {
    std::istringstream fields(line);
    std::string keyword;
    uint64_t id = 0;
    std::string time;
    double latitude = 0.0;
    double longitude = 0.0;
    if (fields >> keyword >> id >> time >> latitude >> longitude && keyword == "PlatformData")
      lines[id].push_back({std::stod(time.substr(1, time.size() - 2)), latitude, longitude});
  }
  return lines;
}

// File > Export of a live session: the page is built with the scenario's end as it stands when the dialog opens, and
// the feed of four ships, a fix each 0.1 s, goes on while it is open. With Generate Orientation on, as in a fresh
// home, each ship's lines run strictly forward in time, one a time, and the last is the ship's last fix at or before
// the page's end, where the scene drew it. The page's end passes through its time field, which may put it a hair
// after that fix, while the fixes that came since lie after it: the dialog is opened at several fixes.
TYPED_TEST(ExportDelegateTest, ALiveExportWritesEachShipsLinesStrictlyForwardUpToItsLastFixBeforeTheEnd)
{
  static kelTest::DataSettings freshHome(true);
  this->host.api.setSettings(&freshHome);
  // The program's store draws a platform between its points.
  static kelData::LinearInterpolator interpolator;
  this->host.store.setInterpolator(&interpolator);
  this->host.scenario.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
  constexpr int SHIPS = 4;
  std::vector<uint64_t> ships;
  double time = 270890.0;
  std::map<uint64_t, DOVeri::PIPlatformPoint> lastSent;
  const auto sendFixes = [&](int count) {
    for (int k = 0; k < count; ++k, time += 0.1)
    {
      this->host.scenario.setTime(time);
      for (int s = 0; s < SHIPS; ++s)
      {
        // Each ship turns slowly, at about 10 m/s.
        const double turn = 0.02 * (s + 1) * (time - 270890.0);
        const DOVeri::PIPlatformPoint fix(time,
          DOVeri::PIPoint(0.5 + 1.5e-6 * std::sin(turn) + 1e-5 * s, -1.3 + 1.5e-6 * std::cos(turn), 0.0),
          DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
          DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
        if (ships.size() < SHIPS)
        {
          const DOVeri::PIPlatformHeader header("ship" + std::to_string(s), 0, "ship.ive");
          ships.push_back(DOVeri::createPlatform(&header, &fix));
        }
        else
          EXPECT_EQ(0, DOVeri::addDataPoint(ships[s], &fix));
        lastSent[ships[s]] = fix;
      }
    }
  };
  sendFixes(20);
  const std::string file = this->scratch_.file(std::string("live.") + TypeParam::EXTENSION);
  for (int opened = 0; opened < 6; ++opened)
  {
    sendFixes(1);
    const std::map<uint64_t, DOVeri::PIPlatformPoint> lastBeforeTheEnd = lastSent;
    QWidget parent;
    QWidget* page = this->registered().createEditor(&parent);
    sendFixes(3);
    ZADezuri::StringMap options;
    ASSERT_EQ(0, this->registered().fillOptions(page, options));
    options["TimeFormat"] = "Seconds";
    ASSERT_EQ(0, this->registered().processFileWithOptions(file, options));
    const std::string scenario = TypeParam::scenario(file);
    const auto lines = platformLines(scenario);
    ASSERT_EQ(static_cast<size_t>(SHIPS), lines.size()) << scenario;
    for (const auto& [ship, shipLines] : lines)
    {
      SCOPED_TRACE("opened after fix " + std::to_string(21 + 4 * opened) + ", ship " + std::to_string(ship));
      for (size_t k = 1; k < shipLines.size(); ++k)
        EXPECT_LT(shipLines[k - 1][0], shipLines[k][0]) << scenario;
      const DOVeri::PIPlatformPoint& last = lastBeforeTheEnd.at(ship);
      const double degrees = 180.0 / std::acos(-1.0);
      EXPECT_NEAR(last.time, shipLines.back()[0], 1e-6);
      EXPECT_NEAR(last.position.x * degrees, shipLines.back()[1], 1e-8);
      EXPECT_NEAR(last.position.y * degrees, shipLines.back()[2], 1e-8);
    }
  }
}

}
