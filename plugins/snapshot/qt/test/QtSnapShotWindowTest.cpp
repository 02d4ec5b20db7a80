// The snapshot dock window on the offscreen platform over a recording host that plays the Qt main
// program or the Qt plotting program with its tabs: the engine's settings shown and edited, the
// variables menu, the timer buttons and the tab list with its check marks.

#include "plugins/snapshot/qt/QtSnapShotWindow.h"

#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

#include "pluginapi/PIDataRecords.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/snapshot/SnapShot.h"
#include "testing/QtTestApplication.h"

namespace {

using SnapShotPlugin::QtSnapShotWindow;
using SnapShotPlugin::SnapShot;

class QtSnapShotWindowTest : public ::testing::Test
{
protected:
  /// The engines' time-out call-backs are filed for the plug-in's clean-up, as in the plug-in.
  void TearDown() override { XPI::cleanUpPlugin(); }

  /// A host of that kind whose plotting program has the tabs.
  void playHost(ZADezuri::PIApplicationHost_t host)
  {
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, PITest::writesPlain<int32_t>(host));
    host_.answer(PI_SERVERFUNC_LINTRA_TABS, 0, [this](PI_DATA_CATCHALL& record) -> void* {
      *static_cast<std::vector<std::string>*>(record.pointers[0]) = tabs_;
      record.ints[1] = 1;
      return nullptr;
    });
  }

  template <typename Widget>
  Widget* child(const QtSnapShotWindow& window, const char* name) const
  {
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_NE(nullptr, widget) << name;
    return widget;
  }

  /// The tab list's rows and check marks.
  std::vector<std::pair<std::string, bool>> rows(const QtSnapShotWindow& window) const
  {
    std::vector<std::pair<std::string, bool>> found;
    const auto* model = static_cast<const QStandardItemModel*>(child<QTableView>(window, "tabsTableView")->model());
    for (int row = 0; row < model->rowCount(); ++row)
      found.emplace_back(model->item(row)->text().toStdString(), model->item(row)->checkState() == Qt::Checked);
    return found;
  }

  PITest::RecordingHost host_;
  std::vector<std::string> tabs_{"Plot A", "Plot B"};
  QMainWindow mainWindow_;
};

// The window shows the engine's settings, and what the user edits reaches the engine: the file name
// at every keystroke, the variables appended once, the type, the clock and the interval.
TEST_F(QtSnapShotWindowTest, EditsReachTheEngine)
{
  playHost(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  SnapShot engine;
  engine.setSaveDir("/shots");
  engine.setFilename("shot-");
  engine.setFileExtension("png");
  engine.setInterval(30);
  QtSnapShotWindow window(&mainWindow_);
  window.setSnapShot(&engine);
  auto* name = child<QLineEdit>(window, "filenameEdit");
  EXPECT_EQ("shot-", name->text().toStdString());
  EXPECT_EQ("png", child<QComboBox>(window, "extensionCombo")->currentText().toStdString());
  EXPECT_EQ(30, child<QSpinBox>(window, "intervalSpinBox")->value());
  EXPECT_FALSE(child<QGroupBox>(window, "tabsGroupBox")->isVisibleTo(&window)) << "no tabs in the main program";

  auto* variables = child<QComboBox>(window, "variableCombo");
  variables->setCurrentIndex(1);
  variables->setCurrentIndex(1);
  EXPECT_EQ("shot-%TIME%", engine.getFilename());
  name->insert("x");
  EXPECT_EQ("shot-%TIME%x", engine.getFilename());
  child<QComboBox>(window, "extensionCombo")->setCurrentIndex(0);
  EXPECT_EQ("jpg", engine.getFileExtension());
  child<QCheckBox>(window, "useScenarioTimeCheck")->setChecked(false);
  EXPECT_FALSE(engine.getUseScenarioTime());
  child<QSpinBox>(window, "intervalSpinBox")->setValue(5);
  EXPECT_EQ(5, engine.getInterval());

  // Values from outside are shown without being sent back; an extension of another case is not one of the list.
  window.setFilename("other");
  window.setFileExtension("JPG");
  window.setFileExtension("png");
  EXPECT_EQ("other", name->text().toStdString());
  EXPECT_EQ("shot-%TIME%x", engine.getFilename());
  EXPECT_EQ("png", child<QComboBox>(window, "extensionCombo")->currentText().toStdString());
  EXPECT_EQ("jpg", engine.getFileExtension());
}

// Start disables the clock, the interval and itself; Stop reverses it; a window made while the
// engine's timer runs comes up with Stop enabled.
TEST_F(QtSnapShotWindowTest, TheTimerButtonsFollowTheTimer)
{
  playHost(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  SnapShot engine;
  QtSnapShotWindow window(&mainWindow_);
  window.setSnapShot(&engine);
  auto enabled = [&](const QtSnapShotWindow& shown) {
    return std::vector<bool>{child<QWidget>(shown, "useScenarioTimeCheck")->isEnabled(),
      child<QWidget>(shown, "intervalSpinBox")->isEnabled(), child<QWidget>(shown, "startButton")->isEnabled(),
      child<QWidget>(shown, "stopButton")->isEnabled()};
  };
  EXPECT_EQ((std::vector<bool>{true, true, true, false}), enabled(window));
  child<QPushButton>(window, "startButton")->click();
  EXPECT_TRUE(engine.isTimerStarted());
  EXPECT_EQ((std::vector<bool>{false, false, false, true}), enabled(window));
  QtSnapShotWindow later(&mainWindow_);
  later.setSnapShot(&engine);
  EXPECT_EQ((std::vector<bool>{false, false, false, true}), enabled(later));
  child<QPushButton>(window, "stopButton")->click();
  EXPECT_FALSE(engine.isTimerStarted());
  EXPECT_EQ((std::vector<bool>{true, true, true, false}), enabled(window));
}

// In the Qt plotting program the tabs are listed checked and written into the engine when it is
// bound; a refresh keeps the marks of the tabs still there, drops closed ones and adds new ones.
TEST_F(QtSnapShotWindowTest, TheTabListSelectsTheTabsToSave)
{
  playHost(ZADezuri::PI_APPLICATIONHOST_LINTRA10);
  SnapShot engine;
  engine.setPlotTabActive("Plot A", false);
  QtSnapShotWindow window(&mainWindow_);
  EXPECT_TRUE(child<QGroupBox>(window, "tabsGroupBox")->isVisibleTo(&window));
  window.setSnapShot(&engine);
  EXPECT_TRUE(engine.getPlotTabActive("Plot A")) << "listed checked, so active again";
  EXPECT_TRUE(engine.getPlotTabActive("Plot B"));

  window.setPlotTabActive("Plot B", false);
  window.setPlotTabActive("plot a", false);
  EXPECT_FALSE(engine.getPlotTabActive("Plot B"));
  EXPECT_TRUE(engine.getPlotTabActive("Plot A"));
  tabs_ = {"Plot B", "Plot C"};
  child<QPushButton>(window, "refreshButton")->click();
  EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"Plot B", false}, {"Plot C", true}}), rows(window));
  child<QPushButton>(window, "checkAllButton")->click();
  EXPECT_TRUE(engine.getPlotTabActive("Plot B"));
  EXPECT_TRUE(engine.getPlotTabActive("Plot C"));
  child<QCheckBox>(window, "saveActiveCheckBox")->setChecked(false);
  EXPECT_FALSE(engine.getSaveCurrentPlotTab());
}

}
