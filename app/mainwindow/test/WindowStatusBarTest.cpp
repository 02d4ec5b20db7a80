// The window's status bar in a tool bar of its own: at the bottom only, under the name the saved
// window layouts know it by, with the host's name, the build number and the UTC time of day.

#include <gtest/gtest.h>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStatusBar>
#include <QSysInfo>
#include <QToolBar>

#include "app/mainwindow/WindowStatusBar.h"
#include "core/time/Calendar.h"
#include "testing/QtTestApplication.h"
#include "utils/time/TimeString.h"

using Orvane::Gui::WindowStatusBar;

namespace {

/// The time of day the clock shows for the seconds since 1970.
QString timeOfDay(double seconds)
{
  return QString::fromStdString(UTILS::printTimeString(seconds, 1970, kelCore::TIMEFORMAT_HOURS, 0, true, true,
    UTILS::NUMERIC_BASE_DECIMAL)) + " UTC";
}

TEST(WindowStatusBarTest, TheStatusBarSitsInABottomToolBarOfItsOwn)
{
  QMainWindow window;
  QStatusBar* statusBar = window.statusBar();
  WindowStatusBar bar(window);
  QToolBar* toolBar = bar.toolBar();
  EXPECT_EQ(toolBar->objectName(), "OrvaneStatusBar");
  EXPECT_EQ(toolBar->parentWidget(), &window);
  EXPECT_EQ(window.toolBarArea(toolBar), Qt::BottomToolBarArea);
  EXPECT_EQ(toolBar->allowedAreas(), Qt::BottomToolBarArea);
  EXPECT_EQ(statusBar->parentWidget(), toolBar);
  EXPECT_EQ(statusBar, bar.statusBar());
  EXPECT_TRUE(statusBar->isAncestorOf(window.findChild<QFrame*>("buttonFrame")));
}

TEST(WindowStatusBarTest, TheFormShowsTheHostTheBuildAndTheUtcTimeOfDay)
{
  QMainWindow window;
  const double before = kelCore::getSystemTime();
  WindowStatusBar bar(window);
  const double after = kelCore::getSystemTime();
  const auto label = [&window](const char* name) { return window.findChild<QLabel*>(name); };
  EXPECT_EQ(label("computerNameLabel")->text(), QSysInfo::machineHostName());
  EXPECT_EQ(label("versionLabel")->text(), "#21755");
  const QString clock = label("timeLabel")->text();
  EXPECT_TRUE(clock == timeOfDay(before) || clock == timeOfDay(after)) << clock.toStdString();
  EXPECT_TRUE(QRegularExpression("^\\d?\\d:\\d\\d:\\d\\d UTC$").match(clock).hasMatch()) << clock.toStdString();
  EXPECT_FALSE(label("timeLabel")->isHidden());
}

}
