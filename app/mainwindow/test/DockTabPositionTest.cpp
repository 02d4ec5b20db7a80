// Where the tabs of tabbed dock widgets sit: at the bottom by default, at the top when the stored
// setting says so, and moved each time the setting changes.

#include <gtest/gtest.h>
#include <QMainWindow>
#include <QSettings>

#include "app/mainwindow/DockTabPosition.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

using Orvane::Gui::DockTabPosition;

namespace {

const QString TOP_TABS = "Main Window/Docks Widgets Use Top Tabs";

class DockTabPositionTest : public ::testing::Test
{
protected:
  /// The tab positions of the left, right, top and bottom dock areas.
  std::vector<QTabWidget::TabPosition> positions() const
  {
    std::vector<QTabWidget::TabPosition> result;
    for (Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea, Qt::TopDockWidgetArea,
      Qt::BottomDockWidgetArea})
      result.push_back(window.tabPosition(area));
    return result;
  }

  kelTest::ScratchDirectory scratch;
  QSettings file{QString::fromStdString(scratch.path() + "/settings.ini"), QSettings::IniFormat};
  kelQt::SettingsModel settings{nullptr, file};
  QMainWindow window;
};

const std::vector<QTabWidget::TabPosition> ALL_TOP(4, QTabWidget::North);
const std::vector<QTabWidget::TabPosition> ALL_BOTTOM(4, QTabWidget::South);

}

TEST_F(DockTabPositionTest, TabsSitAtTheBottomUnlessTheSettingSaysTop)
{
  // Every area starts with its tabs at the top, so the bottom is the setting's doing.
  window.setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::North);
  DockTabPosition tabs(window, settings);
  EXPECT_EQ(ALL_BOTTOM, positions());
  EXPECT_EQ(QVariant(false), settings.value(TOP_TABS));
}

TEST_F(DockTabPositionTest, AStoredTopSettingPutsTheTabsAtTheTop)
{
  settings.setValue(TOP_TABS, true);
  DockTabPosition tabs(window, settings);
  EXPECT_EQ(ALL_TOP, positions());
}

TEST_F(DockTabPositionTest, EachChangeOfTheSettingMovesTheTabs)
{
  DockTabPosition tabs(window, settings);
  settings.setValue(TOP_TABS, true);
  EXPECT_EQ(ALL_TOP, positions());
  settings.setValue(TOP_TABS, false);
  EXPECT_EQ(ALL_BOTTOM, positions());
}
