// The snapshot engine over a recording host that plays the main program or the Qt plotting
// program, drawing in a context of the test's own on the display (Xvfb in CI): requests become
// pictures at the draw hook, written by saving threads and reported on the console and in toasts;
// the timer's time-outs; the plot tabs taken one after the other.

#include "plugins/snapshot/SnapShot.h"

// Qt's headers come before the X11 headers of the drawing context, whose macros would change them.
#include "testing/BoxTextRunner.h"
#include "testing/QtTestApplication.h"

#include <algorithm>
#include <sys/stat.h>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gdal.h>
#include <gtest/gtest.h>

#include "core/text/FileUtils.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/test/RecordingHost.h"
#include "testing/EnvironmentGuard.h"
#include "testing/FileModes.h"
#include "testing/FullFileSystem.h"
#include "testing/GlContext.h"
#include "testing/ScratchDirectory.h"

namespace {

using SnapShotPlugin::SnapShot;

constexpr int SNAP_WIDTH = 24;
constexpr int SNAP_HEIGHT = 16;

class SnapShotEngineTest : public ::testing::Test
{
protected:
  /// The engines' time-out call-backs are filed for the plug-in's clean-up, as in the plug-in.
  void TearDown() override { XPI::cleanUpPlugin(); }

  void SetUp() override
  {
    ASSERT_TRUE(context_.current()) << context_.problem() << ": the test needs a display";
    // The host registers the raster drivers at its start.
    GDALAllRegister();
    kelTest::drawRows(SNAP_WIDTH, SNAP_HEIGHT, 30);
    playHost(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
    // The time-outs the engine arms, kept so that the test can fire them.
    host_.answer(PI_SERVERFUNC_COMMON_TIMEOUT, 0, [this](PI_DATA_CATCHALL& record) -> void* {
      timeouts_.push_back(static_cast<FunctorTwoParams__*>(record.pointers[0]));
      *static_cast<void**>(record.pointers[1]) = &timeouts_.back();
      return nullptr;
    });
  }

  void playHost(ZADezuri::PIApplicationHost_t host)
  {
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, PITest::writesPlain<int32_t>(host));
  }

  /// Hands the engine the view until every saving thread has been reported.
  void drawAndReport(SnapShot& engine, int draws = 1)
  {
    for (int draw = 0; draw < draws; ++draw)
      engine.updateToTime(0.0, SNAP_WIDTH, SNAP_HEIGHT);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (reported() < pictures_ && std::chrono::steady_clock::now() < deadline)
    {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      engine.idle();
    }
  }

  /// The plotting program's tabs as the host keeps them: the current one and every switch asked for.
  struct PlotTabs
  {
    std::string current;
    std::vector<std::string> switches;
  };

  /// Has the host list the tabs given and switch to any tab asked for but the refused one.
  void answerPlotTabs(std::vector<std::string> listing, PlotTabs& tabs, const std::string& refused = {})
  {
    host_.answer(PI_SERVERFUNC_LINTRA_TABS, 0, [listing](PI_DATA_CATCHALL& record) -> void* {
      *static_cast<std::vector<std::string>*>(record.pointers[0]) = listing;
      record.ints[1] = 1;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_LINTRA_TABS, 1, [&tabs, refused](PI_DATA_CATCHALL& record) -> void* {
      tabs.switches.push_back(record.strings[0]);
      if (record.strings[0] != refused)
        tabs.current = record.strings[0];
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_LINTRA_TABS, 2, [&tabs](PI_DATA_CATCHALL& record) -> void* {
      record.strings[0] = tabs.current;
      return nullptr;
    });
  }

  size_t reported() const
  {
    return host_.notices(ZADezuri::NOTIFY_INFO).size() + host_.notices(ZADezuri::NOTIFY_ERROR).size();
  }

  /// The console lines of the severity in name order: saving threads that run side by side are reported in the
  /// order they finish, which the load of the machine decides.
  std::vector<std::string> sortedNotices(ZADezuri::NotifySeverity severity) const
  {
    std::vector<std::string> lines = host_.notices(severity);
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  std::vector<std::string> toasts() const
  {
    std::vector<std::string> texts;
    for (const auto& call : host_.callsOf(PI_SERVERFUNC_COMMON_TOAST))
      texts.push_back(call.strings.at(0));
    return texts;
  }

  std::vector<int> timeoutLengths() const
  {
    std::vector<int> lengths;
    for (const auto& call : host_.callsOf(PI_SERVERFUNC_COMMON_TIMEOUT, 0))
      lengths.push_back(call.ints.at(1));
    return lengths;
  }

  kelTest::GlContext context_;
  PITest::RecordingHost host_;
  kelTest::ScratchDirectory directory_;
  kelTest::EnvironmentGuard environment_;
  std::deque<FunctorTwoParams__*> timeouts_;
  /// The pictures the test expects to be reported.
  size_t pictures_ = 0;
};

// Two requests before a draw give one picture, named from the second; the saving thread's result
// goes to the console and to a toast; without a type the capture is dropped with the failure line.
TEST_F(SnapShotEngineTest, ARequestIsTakenAtTheNextDrawHook)
{
  SnapShot engine;
  engine.setSaveDir(directory_.path());
  engine.setFilename("first");
  engine.takeSnapShot();
  engine.setFilename("second");
  engine.setFileExtension(".png");
  engine.takeSnapShot();
  pictures_ = 1;
  drawAndReport(engine, 2);
  const std::string second = directory_.path() + "/second.png";
  EXPECT_TRUE(std::filesystem::exists(second));
  EXPECT_FALSE(std::filesystem::exists(directory_.path() + "/first.png"));
  EXPECT_EQ(std::vector<std::string>{"Saved snapshot to: " + second + "\n"}, host_.notices(ZADezuri::NOTIFY_INFO));
  EXPECT_EQ(std::vector<std::string>{"Saved snapshot to: " + second}, toasts());

  engine.setFilename("third");
  engine.setFileExtension("");
  engine.takeSnapShot();
  pictures_ = 2;
  drawAndReport(engine);
  const std::string third = directory_.path() + "/third.";
  EXPECT_EQ(std::vector<std::string>{"Failed to save snapshot to: " + third + "\n"},
    host_.notices(ZADezuri::NOTIFY_ERROR));
  EXPECT_EQ("ERROR: Failed to save snapshot to: " + third, toasts().back());
  EXPECT_EQ(1u, std::distance(std::filesystem::directory_iterator(directory_.path()),
                  std::filesystem::directory_iterator()));
}

// A picture whose name was emptied is refused with that cause, in a box as well, and no file is written.
TEST_F(SnapShotEngineTest, APictureWithoutANameIsRefusedInABox)
{
  SnapShot engine;
  engine.setSaveDir(directory_.path());
  engine.setFilename("");
  engine.setFileExtension(".jpg");
  auto boxes = std::make_shared<kelTest::BoxTextRunner>();
  engine.setDialogRunner(boxes);
  engine.takeSnapShot();
  pictures_ = 1;
  drawAndReport(engine);
  const std::string file = directory_.path() + "/.jpg";
  EXPECT_EQ(std::vector<std::string>{"Failed to save snapshot to: " + file + ": the snapshot has no name\n"},
    host_.notices(ZADezuri::NOTIFY_ERROR));
  EXPECT_EQ(QStringList{"Snapshot Not Saved: " + QString::fromStdString(file) + " was not saved:\n\nthe snapshot has "
                        "no name"}, boxes->texts);
  EXPECT_TRUE(host_.notices(ZADezuri::NOTIFY_INFO).empty());
  EXPECT_TRUE(std::filesystem::is_empty(directory_.path()));
}

// A picture the user asked for that cannot be written into its folder is told with the file and the cause on
// the console and in a critical box.
TEST_F(SnapShotEngineTest, APictureThatCannotBeWrittenIsToldWithItsCauseInABox)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  const std::string closed = directory_.file("closed");
  ASSERT_EQ(0, ::mkdir(closed.c_str(), 0555));
  SnapShot engine;
  engine.setSaveDir(closed);
  engine.setFilename("blocked");
  engine.setFileExtension(".png");
  auto boxes = std::make_shared<kelTest::BoxTextRunner>();
  engine.setDialogRunner(boxes);
  engine.takeSnapShot();
  pictures_ = 1;
  drawAndReport(engine);
  ::chmod(closed.c_str(), 0755);
  const std::string file = closed + "/blocked.png";
  const std::string cause = "Could not write " + file + ": Permission denied";
  EXPECT_EQ(std::vector<std::string>{"Failed to save snapshot to: " + file + ": " + cause + "\n"},
    host_.notices(ZADezuri::NOTIFY_ERROR));
  EXPECT_EQ(QStringList{QString::fromStdString("Snapshot Not Saved: " + file + " was not saved:\n\n" + cause)},
    boxes->texts);
  EXPECT_EQ(std::vector<QMessageBox::Icon>{QMessageBox::Critical}, boxes->icons) << "a failure's box";
}

// Pictures whose names come out the same, as at one scenario time, are all kept: a name that a
// saving thread still writes, or that a file already has, gets the first free counter.
TEST_F(SnapShotEngineTest, PicturesOfOneNameAreAllKept)
{
  SnapShot engine;
  engine.setSaveDir(directory_.path());
  engine.setFilename("same");
  engine.setFileExtension("png");
  engine.takeSnapShot();
  engine.updateToTime(0.0, SNAP_WIDTH, SNAP_HEIGHT);
  engine.takeSnapShot();
  pictures_ = 2;
  drawAndReport(engine);
  engine.takeSnapShot();
  pictures_ = 3;
  drawAndReport(engine);
  const std::string stem = directory_.path() + "/same";
  EXPECT_EQ((std::vector<std::string>{"Saved snapshot to: " + stem + "-1.png\n", "Saved snapshot to: " + stem + "-2.png\n",
              "Saved snapshot to: " + stem + ".png\n"}),
    sortedNotices(ZADezuri::NOTIFY_INFO));
  for (const char* name : {"same.png", "same-1.png", "same-2.png"})
    EXPECT_GT(std::filesystem::file_size(directory_.path() + "/" + name), 0u) << name;
}

// The counter is the first free one, not one past the highest taken: with the plain name and counter 2
// taken by files, the next pictures take counter 1, then counter 3.
TEST_F(SnapShotEngineTest, APictureTakesTheFirstFreeCounterBeforeATakenOne)
{
  for (const char* name : {"same.png", "same-2.png"})
    std::ofstream(directory_.path() + "/" + name) << "taken";
  SnapShot engine;
  engine.setSaveDir(directory_.path());
  engine.setFilename("same");
  engine.setFileExtension("png");
  engine.takeSnapShot();
  pictures_ = 1;
  drawAndReport(engine);
  engine.takeSnapShot();
  pictures_ = 2;
  drawAndReport(engine);
  const std::string stem = directory_.path() + "/same";
  EXPECT_EQ((std::vector<std::string>{"Saved snapshot to: " + stem + "-1.png\n", "Saved snapshot to: " + stem + "-3.png\n"}),
    host_.notices(ZADezuri::NOTIFY_INFO));
  EXPECT_EQ("taken", kelTest::readFile(stem + "-2.png")) << "the taken counter is left alone";
}

// A link takes its name whatever it leads to, so that no picture is written through it: a picture beside a dangling
// link or a loop of links goes to the next free counter, and with every counter but the last taken it goes to the
// last; each link stays as it was and nothing is made where it leads.
TEST_F(SnapShotEngineTest, APictureGoesPastALinkToTheNextFreeCounterUpToTheLast)
{
  const struct
  {
    const char* name;
    void (*make)(const std::string& directory);
    const char* link;   ///< the name of the link, empty for none
    const char* saved;  ///< the name the picture is saved under
  } cases[] = {
    {"a dangling link at the name",
      [](const std::string& directory) { std::filesystem::create_symlink(directory + "/target.png", directory + "/same.png"); },
      "same.png", "same-1.png"},
    {"a loop of links at the name",
      [](const std::string& directory) { std::filesystem::create_symlink("same.png", directory + "/same.png"); },
      "same.png", "same-1.png"},
    {"a dangling link at a counter",
      [](const std::string& directory) {
        std::ofstream(directory + "/same.png") << "taken";
        std::filesystem::create_symlink(directory + "/target.png", directory + "/same-1.png");
      },
      "same-1.png", "same-2.png"},
    {"a loop of links at a counter",
      [](const std::string& directory) {
        std::ofstream(directory + "/same.png") << "taken";
        std::filesystem::create_symlink("same-1.png", directory + "/same-1.png");
      },
      "same-1.png", "same-2.png"},
    {"every counter but the last taken",
      [](const std::string& directory) {
        std::ofstream(directory + "/same.png") << "taken";
        for (int counter = 1; counter < kelCore::LAST_NUMBERED_COPY; ++counter)
          std::ofstream(directory + "/same-" + std::to_string(counter) + ".png") << "taken";
      },
      "", "same-999.png"},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.name);
    kelTest::ScratchDirectory directory;
    row.make(directory.path());
    host_.clearRequests();
    auto boxes = std::make_shared<kelTest::BoxTextRunner>();
    SnapShot engine;
    engine.setDialogRunner(boxes);
    engine.setSaveDir(directory.path());
    engine.setFilename("same");
    engine.setFileExtension("png");
    engine.takeSnapShot();
    pictures_ = 1;
    drawAndReport(engine);
    EXPECT_TRUE(boxes->texts.empty());
    const std::string saved = directory.path() + "/" + row.saved;
    EXPECT_EQ(std::vector<std::string>{"Saved snapshot to: " + saved + "\n"}, host_.notices(ZADezuri::NOTIFY_INFO));
    EXPECT_TRUE(host_.notices(ZADezuri::NOTIFY_ERROR).empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(saved)));
    EXPECT_GT(std::filesystem::file_size(saved), 5u) << "a picture, not a taken name's text";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(directory.path() + "/target.png")));
    if (*row.link)
    {
      EXPECT_TRUE(std::filesystem::is_symlink(directory.path() + "/" + row.link)) << "the link stays";
    }
  }
}

// Only a missing name is free: a name whose look fails otherwise (a name below a file) is not written over, nor is
// any name once every counter is taken. The picture is then not saved, with the cause on
// the console and in the box, and the folder is left as it was.
TEST_F(SnapShotEngineTest, APictureIsNotSavedOverANameItCannotLookAtNorPastTheLastCounter)
{
  const struct
  {
    const char* name;
    const char* folder;  ///< the folder of the pictures, below the scratch directory
    void (*make)(const std::string& directory);
    const char* failedLook;  ///< the name whose look fails, below the scratch directory; empty when all are taken
    const char* reason;
  } cases[] = {
    {"every name taken", "",
      [](const std::string& directory) {
        std::ofstream(directory + "/same.png") << "taken";
        for (int counter = 1; counter <= kelCore::LAST_NUMBERED_COPY; ++counter)
          std::ofstream(directory + "/same-" + std::to_string(counter) + ".png") << "taken";
      },
      "", ""},
    {"a file in the folder's place", "/plain",
      [](const std::string& directory) { std::ofstream(directory + "/plain") << "taken"; }, "/plain/same.png",
      "Not a directory"},
  };
  const auto listing = [](const std::string& directory) {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
      entries.push_back(entry.path().filename().string() + (entry.is_symlink() ? "@" : ""));
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.name);
    kelTest::ScratchDirectory directory;
    row.make(directory.path());
    const std::vector<std::string> before = listing(directory.path());
    host_.clearRequests();
    auto boxes = std::make_shared<kelTest::BoxTextRunner>();
    SnapShot engine;
    engine.setDialogRunner(boxes);
    engine.setSaveDir(directory.path() + row.folder);
    engine.setFilename("same");
    engine.setFileExtension("png");
    engine.takeSnapShot();
    pictures_ = 1;
    drawAndReport(engine);
    const std::string file = directory.path() + row.folder + "/same.png";
    const std::string cause = *row.failedLook
                                ? "Cannot look at " + directory.path() + row.failedLook + ": " + row.reason
                                : "This name and those up to \"-999\" are all taken.";
    EXPECT_EQ(std::vector<std::string>{"Failed to save snapshot to: " + file + ": " + cause + "\n"},
      host_.notices(ZADezuri::NOTIFY_ERROR));
    EXPECT_TRUE(host_.notices(ZADezuri::NOTIFY_INFO).empty());
    EXPECT_EQ(QStringList{QString::fromStdString("Snapshot Not Saved: " + file + " was not saved:\n\n" + cause)},
      boxes->texts);
    EXPECT_EQ(before, listing(directory.path()));
  }
}

// The timer takes a picture at once and one at every time-out; a second start starts again
// instead of arming a second chain; while it runs, results give console lines but no toasts.
TEST_F(SnapShotEngineTest, TheTimerTakesAPictureAtEveryTimeout)
{
  SnapShot engine;
  engine.setSaveDir(directory_.path());
  engine.setFilename("tick-%TIME%");
  engine.setUseScenarioTime(false);
  engine.setInterval(15);
  engine.startTimer();
  engine.startTimer();
  EXPECT_EQ((std::vector<int>{15000, 15000}), timeoutLengths());
  const auto removals = host_.callsOf(PI_SERVERFUNC_COMMON_TIMEOUT, 1);
  ASSERT_EQ(1u, removals.size()) << "the first time-out is removed before the second is armed";
  pictures_ = 1;
  drawAndReport(engine);
  timeouts_.back()->Call(nullptr, nullptr);
  EXPECT_EQ(3u, timeoutLengths().size());
  pictures_ = 2;
  drawAndReport(engine);
  engine.stopTimer();
  EXPECT_EQ(2u, host_.callsOf(PI_SERVERFUNC_COMMON_TIMEOUT, 1).size());
  EXPECT_EQ(2u, host_.notices(ZADezuri::NOTIFY_INFO).size());
  EXPECT_TRUE(toasts().empty());
  EXPECT_FALSE(engine.isTimerStarted());

  // Too long an interval is cut to what a time-out can hold; a negative one takes the first picture only.
  engine.setInterval(SnapShot::MAXIMUM_INTERVAL);
  EXPECT_EQ(SnapShot::MAXIMUM_INTERVAL, engine.getInterval());
  EXPECT_TRUE(host_.notices(ZADezuri::NOTIFY_WARN).empty()) << "the longest interval is kept as it is";
  engine.setInterval(SnapShot::MAXIMUM_INTERVAL + 1);
  EXPECT_EQ(SnapShot::MAXIMUM_INTERVAL, engine.getInterval());
  EXPECT_EQ(1u, host_.notices(ZADezuri::NOTIFY_WARN).size());
  engine.setInterval(3000000);
  EXPECT_EQ(SnapShot::MAXIMUM_INTERVAL, engine.getInterval());
  EXPECT_EQ(2u, host_.notices(ZADezuri::NOTIFY_WARN).size());
  engine.startTimer();
  EXPECT_EQ(2147483000, timeoutLengths().back());
  engine.stopTimer();
  engine.setInterval(-1);
  const size_t armed = timeoutLengths().size();
  engine.startTimer();
  EXPECT_EQ(armed, timeoutLengths().size());
  engine.stopTimer();
}

// In the Qt plotting program a request takes the current tab at the next draw, then each other
// selected tab in name order, skipping the draw after each switch, and ends on the tab it began
// with; a tab that does not become current is given up with the failure line of its own file.
TEST_F(SnapShotEngineTest, ThePlottingProgramTakesEachSelectedTab)
{
  playHost(ZADezuri::PI_APPLICATIONHOST_LINTRA10);
  const struct
  {
    const char* refusedTab;  ///< a tab the host cannot make current; empty for none
    std::vector<std::string> switches;
    std::vector<std::string> files;
    std::vector<std::string> failed;  ///< the files the failure lines name
  } cases[] = {
    {"", {"A", "C", "B"}, {"00-B.png", "01-A.png", "02-C.png"}, {}},
    {"A", {"A", "C", "B"}, {"00-B.png", "02-C.png"}, {"01-A.png"}},
    {"C", {"A", "C", "B"}, {"00-B.png", "01-A.png"}, {"02-C.png"}},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.refusedTab);
    kelTest::ScratchDirectory directory;
    PlotTabs tabs{"B", {}};
    answerPlotTabs({"B", "A", "C"}, tabs, row.refusedTab);
    host_.clearRequests();
    SnapShot engine;
    for (const char* tab : {"A", "B", "C"})
      engine.setPlotTabActive(tab, true);
    engine.setSaveDir(directory.path());
    engine.setFilename("%NUM%-%COMP%");
    engine.setFileExtension("png");
    engine.takeSnapShot();
    pictures_ = 3;
    drawAndReport(engine, 6);
    EXPECT_EQ(row.switches, tabs.switches);
    EXPECT_EQ("B", tabs.current);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path()))
      files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(row.files, files);
    std::vector<std::string> failureLines;
    for (const std::string& file : row.failed)
      failureLines.push_back("Failed to save snapshot to: " + directory.path() + "/" + file + "\n");
    EXPECT_EQ(failureLines, host_.notices(ZADezuri::NOTIFY_ERROR));
    EXPECT_TRUE(toasts().empty());
  }
}

// The older plotting program takes the selected tabs within the request, in its own order, from one listing
// of its tabs, and makes the tab of the start current again.
TEST_F(SnapShotEngineTest, TheOlderPlottingProgramTakesTheSelectedTabsFromOneListing)
{
  playHost(ZADezuri::PI_APPLICATIONHOST_LINTRA);
  PlotTabs tabs{"B", {}};
  answerPlotTabs({"C", "B", "A"}, tabs);
  SnapShot engine;
  for (const char* tab : {"A", "C"})
    engine.setPlotTabActive(tab, true);
  engine.setSaveCurrentPlotTab(false);
  engine.setSaveDir(directory_.path());
  engine.setFilename("%COMP%");
  engine.setFileExtension("png");
  // The draw hook has told the engine the size of the view.
  engine.updateToTime(0.0, SNAP_WIDTH, SNAP_HEIGHT);
  host_.clearRequests();
  engine.takeSnapShot();
  pictures_ = 2;
  drawAndReport(engine, 0);
  EXPECT_EQ(1u, host_.callsOf(PI_SERVERFUNC_LINTRA_TABS, 0).size());
  EXPECT_EQ((std::vector<std::string>{"C", "A", "B"}), tabs.switches);
  EXPECT_EQ((std::vector<std::string>{"Saved snapshot to: " + directory_.path() + "/A.png\n",
              "Saved snapshot to: " + directory_.path() + "/C.png\n"}),
    sortedNotices(ZADezuri::NOTIFY_INFO));
}

}
