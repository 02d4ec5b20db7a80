// The window's bars and their switches over three tool bars and a time slider without the window:
// each setting shows its own bar, the standard switch leaves the slider, the slider's switch leaves
// the standard bars, and "Show All Bars" stays checked as all four are shown.

#include <gtest/gtest.h>
#include <QAction>
#include <QMainWindow>
#include <QSettings>
#include <QSlider>
#include <QToolBar>

#include "app/mainwindow/TimeSlider.h"
#include "app/mainwindow/WindowBars.h"
#include "core/time/ClockImpl.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

using Orvane::Gui::TimeSlider;
using Orvane::Gui::WindowBars;

namespace {

// The fixture gives WindowBars three plain tool bars, a time slider and a "Show All Bars" action,
// with settings kept in a scratch file. Tests write a bar's setting or trigger a switch, then
// check that the bars, the settings and the other switches agree. A group switch is checked only
// while all the bars it covers are shown, so hiding one is enough to uncheck it. The last test
// moves bars past the settings and has them brought back in line.
class WindowBarsTest : public ::testing::Test
{
protected:
  // The members are complete before this body runs, so WindowBars receives the bars before they
  // are added to the window and the "Show All Bars" action before it is checkable and checked.
  WindowBarsTest()
  {
    clock.setStartTime(kelCore::TimeStamp(1970, kelCore::Seconds(0.0)));
    clock.setEndTime(kelCore::TimeStamp(1970, kelCore::Seconds(100.0)));
    showAllBars->setCheckable(true);
    showAllBars->setChecked(true);
    for (QToolBar* bar : {menuBar, toolBar, statusBar})
      window.addToolBar(bar);
  }

  // The name must be registered, as the result of the lookup is used unchecked.
  QAction* registered(const QString& name) const { return registry.findAction(name)->action(); }

  /// The hidden bars among the menu, tool and status bars, as "menu", "tool" and "status".
  QStringList hiddenBars() const
  {
    QStringList hidden;
    const struct { QToolBar* bar; const char* name; } bars[] = {{menuBar, "menu"}, {toolBar, "tool"}, {statusBar, "status"}};
    for (const auto& bar : bars)
    {
      // The window is never shown, so isVisible() would be false for all the bars. isHidden()
      // tells whether the bar itself was hidden.
      if (bar.bar->isHidden())
        hidden.append(bar.name);
    }
    return hidden;
  }

  // The order of the members is needed: the settings file lies in the scratch folder, the settings
  // model uses the file, and WindowBars comes last because it takes the others. Destruction runs
  // the other way round.
  kelTest::ScratchDirectory scratch;
  QSettings file{QString::fromStdString(scratch.path() + "/settings.ini"), QSettings::IniFormat};
  kelQt::SettingsModel settings{nullptr, file};
  kelCore::ClockImpl clock;
  QMainWindow window;
  QToolBar* menuBar = new QToolBar("Menu", &window);
  QToolBar* toolBar = new QToolBar("Tools", &window);
  QToolBar* statusBar = new QToolBar("Status", &window);
  QAction* showAllBars = new QAction("Show All Bars", &window);
  kelQt::ActionRegistry registry{&window};
  TimeSlider timeSlider{&window, &clock};
  WindowBars bars{window, {menuBar, toolBar, statusBar}, timeSlider, *showAllBars, settings, registry};
};

}

TEST_F(WindowBarsTest, EachSettingHidesItsOwnBarAndUnchecksItsSwitch)
{
  const struct { const char* key; const char* bar; const char* name; } rows[] = {
    {"Main Window/Display/Show Menu Bar", "menu", "Toggle Menu Bar"},
    {"Main Window/Display/Show Tool Bar", "tool", "Toggle Tool Bar"},
    {"Main Window/Display/Show Status Bar", "status", "Toggle Status Bar"},
  };
  for (const auto& row : rows)
  {
    settings.setValue(row.key, false);
    // Comparing the whole list also proves that the other two bars stay shown.
    EXPECT_EQ(QStringList(row.bar), hiddenBars()) << row.key;
    EXPECT_FALSE(registered(row.name)->isChecked()) << row.key;
    EXPECT_FALSE(registered("Toggle Standard Bars")->isChecked()) << row.key;
    EXPECT_FALSE(showAllBars->isChecked()) << row.key;
    // Showing the bar again gives the next row the same start, with nothing hidden.
    settings.setValue(row.key, true);
    EXPECT_TRUE(hiddenBars().isEmpty()) << row.key;
    EXPECT_TRUE(registered(row.name)->isChecked()) << row.key;
    EXPECT_TRUE(registered("Toggle Standard Bars")->isChecked()) << row.key;
    EXPECT_TRUE(showAllBars->isChecked()) << row.key;
  }
}

TEST_F(WindowBarsTest, TheStandardSwitchLeavesTheTimeSlider)
{
  registered("Toggle Standard Bars")->trigger();
  EXPECT_EQ(QStringList({"menu", "tool", "status"}), hiddenBars());
  // The switch writes the setting of a bar too, and does not just hide the widget.
  EXPECT_FALSE(settings.value("Main Window/Display/Show Tool Bar").toBool());
  EXPECT_TRUE(timeSlider.allowVisible());
  // The slider is still allowed, but three hidden bars are enough to uncheck the switch for all
  // four.
  EXPECT_FALSE(showAllBars->isChecked());
}

TEST_F(WindowBarsTest, TheTimeSliderSwitchLeavesTheStandardBars)
{
  registered("Toggle Time Slider")->trigger();
  EXPECT_FALSE(timeSlider.allowVisible());
  // The slider widget itself is hidden as well, not merely barred from being shown later.
  EXPECT_TRUE(timeSlider.slider()->isHidden());
  EXPECT_TRUE(hiddenBars().isEmpty());
  EXPECT_TRUE(registered("Toggle Standard Bars")->isChecked());
  EXPECT_FALSE(showAllBars->isChecked());
}

TEST_F(WindowBarsTest, ShowAllBarsSwitchesAllFourAndTheirSwitches)
{
  // The action starts checked, so the first trigger unchecks it and hides the bars, and the second
  // brings them back.
  showAllBars->trigger();
  EXPECT_EQ(QStringList({"menu", "tool", "status"}), hiddenBars());
  EXPECT_FALSE(timeSlider.allowVisible());
  EXPECT_FALSE(registered("Toggle Time Slider")->isChecked());
  EXPECT_FALSE(registered("Toggle Standard Bars")->isChecked());

  showAllBars->trigger();
  EXPECT_TRUE(hiddenBars().isEmpty());
  EXPECT_TRUE(timeSlider.allowVisible());
  EXPECT_TRUE(registered("Toggle Time Slider")->isChecked());
  EXPECT_TRUE(registered("Toggle Standard Bars")->isChecked());
  EXPECT_TRUE(showAllBars->isChecked());
}

TEST_F(WindowBarsTest, ShowingAsTheSettingsSayLeavesTheSwitches)
{
  settings.setValue("Main Window/Display/Show Status Bar", false);
  // Both widgets are now set against their settings: the menu bar is hidden though its setting
  // shows it, and the status bar is shown though its setting hides it. Afterwards only the status
  // bar may be hidden.
  menuBar->hide();
  statusBar->show();
  bars.showAsSettingsSay();
  EXPECT_EQ(QStringList("status"), hiddenBars());
  EXPECT_TRUE(registered("Toggle Menu Bar")->isChecked()) << "the switches are left as they are";
}
