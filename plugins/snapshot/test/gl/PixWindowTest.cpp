// The snapshot tool's FOX window on the display (Xvfb in CI) over a recording host that plays the
// FOX plotting program or the main program: its placement and settings in the registry, the rows of
// the plot tabs, the output path, and what reaches the snapshot engine when.

#include "plugins/snapshot/PixWindow.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pluginapi/FUDialogRegistry.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/snapshot/FUCheckIconList.h"
#include "plugins/snapshot/SnapShot.h"
#include "testing/EnvironmentGuard.h"
#include "testing/FoxTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace {

using SnapShotPlugin::SnapShot;

class PixWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    environment_.set("HOME", home_.path());
    environment_.set("ORVANE_HOME", "");
    registry().deleteSection(PixWindow::SECTION);
    registry().deleteSection(FUDialogBox::GEOMETRY_GROUP);
    playHost(ZADezuri::PI_APPLICATIONHOST_LINTRA);
  }
  void TearDown() override
  {
    window_.reset();
    registry().deleteSection(PixWindow::SECTION);
    registry().deleteSection(FUDialogBox::GEOMETRY_GROUP);
    XPI::cleanUpPlugin();
  }

  /// A host of that kind whose plotting program has the tabs.
  void playHost(ZADezuri::PIApplicationHost_t host)
  {
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, PITest::writesPlain<int32_t>(host));
    host_.answer(PI_SERVERFUNC_LINTRA_TABS, 0, [this](PI_DATA_CATCHALL& record) -> void* {
      *static_cast<std::vector<std::string>*>(record.pointers[0]) = tabs_;
      record.ints[1] = tabs_.empty() ? 0 : 1;
      return nullptr;
    });
  }

  static FX::FXRegistry& registry() { return kelTest::foxApplication().reg(); }

  PixWindow& window()
  {
    if (!window_)
    {
      window_ = std::make_unique<PixWindow>(&kelTest::foxApplication());
      window_->create();
    }
    return *window_;
  }

  /// The rows' names and check marks.
  std::vector<std::pair<std::string, bool>> rows()
  {
    std::vector<std::pair<std::string, bool>> found;
    FUCheckIconList* list = window().componentList();
    for (int row = 0; row < list->getNumItems(); ++row)
      found.emplace_back(list->getItemText(row).after('\t').text(), list->isItemChecked(row) != 0);
    return found;
  }

  void send(FX::FXSelector id, void* data = nullptr) { window().handle(nullptr, FXSEL(FX::SEL_COMMAND, id), data); }

  kelTest::ScratchDirectory home_;
  kelTest::EnvironmentGuard environment_;
  PITest::RecordingHost host_;
  std::vector<std::string> tabs_{"A", "B"};
  std::unique_ptr<PixWindow> window_;
};

// A stored position left of the screen opens at 50; a size larger than the screen falls back. The
// window takes its own placement when it is built; the dialog base's comes when it is created.
TEST_F(PixWindowTest, TheStoredPlacementStaysOnTheScreen)
{
  const struct
  {
    int x, y, width, height;
    int shownX, shownY, shownWidth, shownHeight;
  } cases[] = {
    {-10, 20, 400, 300, 50, 20, 400, 300},
    {30, -1, 5000, 4000, 30, 50, 750, 550},
  };
  for (const auto& row : cases)
  {
    window_.reset();
    registry().deleteSection(PixWindow::SECTION);
    registry().writeIntEntry(PixWindow::SECTION, "window_x", row.x);
    registry().writeIntEntry(PixWindow::SECTION, "window_y", row.y);
    registry().writeIntEntry(PixWindow::SECTION, "window_width", row.width);
    registry().writeIntEntry(PixWindow::SECTION, "window_height", row.height);
    window_ = std::make_unique<PixWindow>(&kelTest::foxApplication());
    EXPECT_EQ(row.shownX, window_->getX()) << row.x;
    EXPECT_EQ(row.shownY, window_->getY());
    EXPECT_EQ(row.shownWidth, window_->getWidth());
    EXPECT_EQ(row.shownHeight, window_->getHeight());
  }
}

// As every dialog of the plug-in layer, the window is first placed on the screen while nothing stored
// its geometry, keeps its geometry under the dialog base's key when it goes, and takes that geometry,
// over its own, when it is created again.
TEST_F(PixWindowTest, TheDialogBaseKeepsTheGeometryAndMakesTheFirstPlacement)
{
  const UTILS::ScreenArea first =
    UTILS::firstPlacement(UTILS::availableScreenArea(&kelTest::foxApplication()), 350, 250);
  EXPECT_EQ((std::vector<int>{first.x, first.y, 350, 250}),
    (std::vector<int>{window().getX(), window().getY(), window().getWidth(), window().getHeight()}));

  window().position(120, 130, 400, 300);
  window_.reset();
  std::vector<int> kept;
  for (const char* entry : {"App__Snapshot_Tool_x", "App__Snapshot_Tool_y", "App__Snapshot_Tool_w",
         "App__Snapshot_Tool_h"})
    kept.push_back(registry().readIntEntry(FUDialogBox::GEOMETRY_GROUP, entry, -1));
  EXPECT_EQ((std::vector<int>{120, 130, 400, 300}), kept);

  registry().writeIntEntry(PixWindow::SECTION, "window_x", 10);
  registry().writeIntEntry(PixWindow::SECTION, "window_y", 20);
  EXPECT_EQ((std::vector<int>{120, 130, 400, 300}),
    (std::vector<int>{window().getX(), window().getY(), window().getWidth(), window().getHeight()}));
}

// The first showing keeps, for each current tab, the row and check read from the registry, adds
// the tabs it did not know, checked, and drops the rows of tabs that are gone; the window writes
// the rows left when it goes.
TEST_F(PixWindowTest, TheRowsFollowThePlotTabs)
{
  registry().writeIntEntry(PixWindow::SECTION, "comp_num", 3);
  registry().writeStringEntry(PixWindow::SECTION, "comp_name#0", "A");
  registry().writeIntEntry(PixWindow::SECTION, "comp_save#0", 0);
  registry().writeStringEntry(PixWindow::SECTION, "comp_name#2", "C");
  registry().writeIntEntry(PixWindow::SECTION, "comp_save#2", 1);
  window().show();
  EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"B", true}, {"A", false}}), rows());
  EXPECT_TRUE(window().componentGroup()->shown());

  tabs_ = {"A", "D"};
  send(PixWindow::ID_REFRESH);
  EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"A", false}, {"D", true}}), rows());
  window_.reset();
  EXPECT_EQ(2, registry().readIntEntry(PixWindow::SECTION, "comp_num", 0));
  EXPECT_STREQ("A", registry().readStringEntry(PixWindow::SECTION, "comp_name#0", ""));
  EXPECT_EQ(0, registry().readIntEntry(PixWindow::SECTION, "comp_save#0", -1));
  EXPECT_STREQ("D", registry().readStringEntry(PixWindow::SECTION, "comp_name#1", ""));
  EXPECT_EQ(1, registry().readIntEntry(PixWindow::SECTION, "comp_save#1", -1));
}

// A full output path gives the directory with its final slash, the pattern and a known type.
TEST_F(PixWindowTest, AnOutputPathGivesDirectoryPatternAndType)
{
  window().setOutputDirFileType("/data/shots/run-%NUM%.PNG");
  EXPECT_STREQ("/data/shots/", window().directory().text());
  EXPECT_STREQ("run-%NUM%", window().filename().text());
  EXPECT_STREQ("png", window().extension().text());
  EXPECT_EQ(1, window().formatList()->getCurrentItem());
  window().setOutputDirFileType("C:\\pictures\\view.bmp");
  EXPECT_STREQ("C:/pictures/", window().directory().text());
  EXPECT_STREQ("view", window().filename().text());
  EXPECT_STREQ("png", window().extension().text()) << "another type keeps the current one";

  window_.reset();
  EXPECT_STREQ("C:/pictures/view.png", registry().readStringEntry(PixWindow::SECTION, "fileDirType", ""));
  EXPECT_STREQ("C:/pictures/", window().directory().text()) << "read back from the registry";
}

// The engine's settings come into the window; a variable, a format and a row check reach the engine
// at once, the rest at the next picture, start or destruction.
TEST_F(PixWindowTest, TheEngineGetsTheSettings)
{
  SnapShot engine;
  engine.setSaveDir("/shots/");
  engine.setInterval(30);
  engine.setPlotTabActive("A", true);
  window().setSnapShot(&engine);
  window().show();
  EXPECT_STREQ("/shots/", window().directory().text());
  EXPECT_EQ(30, window().interval());
  EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"A", true}, {"B", false}}), rows()) << "the engine's marks";
  tabs_.push_back("C");
  send(PixWindow::ID_REFRESH);
  EXPECT_TRUE(engine.getPlotTabActive("C")) << "a new tab starts active";

  send(PixWindow::ID_VARIABLE_FIRST + 9);
  EXPECT_STREQ("%COMP%-%TIME%%NUM%", window().filename().text());
  EXPECT_EQ("%COMP%-%TIME%%NUM%", engine.getFilename());
  window().formatList()->setCurrentItem(1);
  send(PixWindow::ID_IMAGE_FORMAT);
  EXPECT_EQ("png", engine.getFileExtension());
  window().componentList()->setItemCheck(0, 0);
  send(PixWindow::ID_CHECK_LIST, reinterpret_cast<void*>(FX::FXival(0)));
  EXPECT_FALSE(engine.getPlotTabActive("A"));

  window().setInterval(45);
  window().setUseScenarioTime(true);
  EXPECT_EQ(30, engine.getInterval()) << "not before the next hand-over";
  window_.reset();
  EXPECT_EQ(45, engine.getInterval());
  EXPECT_TRUE(engine.getUseScenarioTime());
}

// Start runs the engine's timer, with interval 0 too, and locks the interval until Stop; "Check
// All" ticks every row and the current tab.
TEST_F(PixWindowTest, TheTimerButtonsAndCheckAll)
{
  SnapShot engine;
  window().setSnapShot(&engine);
  window().show();
  window().setInterval(0);
  send(PixWindow::ID_START);
  EXPECT_TRUE(engine.isTimerStarted());
  EXPECT_EQ(0, engine.getInterval());
  EXPECT_FALSE(window().startButton()->isEnabled());
  EXPECT_TRUE(window().stopButton()->isEnabled());
  EXPECT_FALSE(window().intervalSpinner()->isEnabled());
  send(PixWindow::ID_STOP);
  EXPECT_FALSE(engine.isTimerStarted());
  EXPECT_TRUE(window().startButton()->isEnabled());
  EXPECT_TRUE(window().intervalSpinner()->isEnabled());

  window().setSaveCurrentPlotTab(false);
  window().componentList()->setItemCheck(1, 0);
  engine.setPlotTabActive("B", false);
  send(PixWindow::ID_CHECK_ALL);
  EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"A", true}, {"B", true}}), rows());
  EXPECT_TRUE(window().saveCurrentPlotTab());
  EXPECT_TRUE(engine.getSaveCurrentPlotTab());
  EXPECT_TRUE(engine.getPlotTabActive("B"));
  // The window hands its settings to the engine when it goes, so it goes first.
  window_.reset();
}

// Without an engine the commands do nothing, and Stop still sets the buttons.
TEST_F(PixWindowTest, WithoutAnEngineTheCommandsDoNothing)
{
  for (FX::FXSelector id : {PixWindow::ID_SNAP, PixWindow::ID_START})
    send(id);
  EXPECT_TRUE(window().startButton()->isEnabled());
  send(PixWindow::ID_STOP);
  EXPECT_FALSE(window().stopButton()->isEnabled());
}

// Outside the plotting program the components are hidden and the pattern names the main program.
TEST_F(PixWindowTest, TheMainProgramHasNoComponents)
{
  playHost(ZADezuri::PI_APPLICATIONHOST_ORVANE);
  tabs_.clear();
  window().show();
  EXPECT_FALSE(window().componentGroup()->shown());
  EXPECT_STREQ("orvane10-%TIME%", window().filename().text());
  EXPECT_EQ(0, window().componentList()->getNumItems());
  EXPECT_EQ(nullptr, window().toolbarButton());
}

}
