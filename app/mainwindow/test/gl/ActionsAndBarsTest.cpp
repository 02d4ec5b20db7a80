// The main window's commands: the registry with its groups, default hot keys and tool tips, the
// hot-key file, the enabled states before a scenario is loaded, the menus of the form and the
// bars that the user shows and hides alone or together.

#include <gtest/gtest.h>
#include <QSlider>
#include <QTabWidget>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSysInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/scenario/Scenario.h"
#include "core/time/Calendar.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/MruList.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "utils/time/TimeString.h"

using Orvane::Gui::kelMainWindow;

namespace {

// These tests build a whole main window in a scratch home and reach its commands by name through
// the action registry, where they read hot keys, tool tips and the enabled and checked states. The
// bars are driven by the window's methods, by its settings and by slots invoked by name, and each
// way must leave widgets, settings and switches in agreement. Hot-key files and settings belong to
// the scratch home, so whatever a window should read at its start must be written before
// makeWindow() is called.
class ActionsAndBarsTest : public kelTest::WindowTestFixture
{
protected:

  // Each test keeps the window in a local variable, so it is destroyed before the fixture's
  // console, which it is given here.
  std::unique_ptr<kelMainWindow> makeWindow() { return std::make_unique<kelMainWindow>(nullptr, console); }

  /// The hot keys of the registered command as text; "unregistered" when there is none.
  static QString hotKeys(const kelMainWindow& window, const QString& name)
  {
    const kelQt::Action* action = window.actionRegistry()->findAction(name);
    // A command without hot keys gives an empty text, so a missing one needs a text of its own.
    // Otherwise the row for "User Manual", which expects no keys, would pass even if the command
    // did not exist.
    if (!action)
      return "unregistered";
    QStringList keys;
    for (const QKeySequence& key : action->hotkeys())
      keys.append(key.toString());
    return keys.join(", ");
  }

  /// Writes a hot-key file of the home data binding each command to its key.
  void writeHotKeys(const QString& file, const std::vector<std::pair<QString, QString>>& bindings) const
  {
    // This widget owns the actions and the registry's parent role for the length of the call; only
    // the file remains.
    QWidget widget;
    kelQt::ActionRegistry registry(&widget);
    for (const auto& [name, key] : bindings)
      registry.setHotKey(registry.registerAction("Test", name, new QAction(&widget)), QKeySequence(key));
    // The file name is appended without a separator, so it must begin with a slash. Writing
    // through a registry's own serialize() gives the file the form that a registry writes.
    registry.serialize(QString::fromStdString(scratch.path()) + file, "KeyBindings");
  }
};

}

TEST_F(ActionsAndBarsTest, CommandsHaveTheirGroupsAndDefaultHotKeys)
{
  auto window = makeWindow();
  // An empty key text means that the command is registered but has no default hot key. For the
  // recent files, the first and the tenth stand for the row of numbered commands.
  const struct { const char* name; const char* group; const char* keys; } table[] = {
    {"Quit", "File", "Alt+Q"},
    {"User Manual", "Help", ""},
    {"Quick Start", "Help", ""},
    {"Web Site", "Help", ""},
    {"Issue Tracker", "Help", ""},
    {"Command Line Options", "Help", ""},
    {"Center Origin", "Eye", "Alt+O"},
    {"Live Data Flush", "Data Manager", "Ctrl+Shift+F"},
    {"Confirm Live Data Flush", "Data Manager", ""},
    {"Platform Labels", "Display", "N"},
    {"Track Cycle", "Display", "H"},
    {"Toggle Dynamic Scale", "Display", "D"},
    {"Toggle Platforms", "Display", ""},
    {"Toggle Lasers", "Display", ""},
    {"Toggle LOBs", "Display", ""},
    {"Toggle Projectors", "Display", ""},
    {"Toggle Custom Renderings", "Display", ""},
    {"Toggle Beams", "Display", "B"},
    {"Toggle Gates", "Display", "G"},
    {"Center Next", "Eye", "C"},
    {"Center Previous", "Eye", "Ctrl+C"},
    {"Top Down North", "Eye", "Ctrl+T"},
    {"Full Screen", "View", "Shift+F"},
    {"Toggle All Bars", "View", "Ctrl+B"},
    {"Toggle Menu Bar", "View", ""},
    {"Toggle Tool Bar", "View", ""},
    {"Toggle Status Bar", "View", ""},
    {"Toggle Standard Bars", "View", ""},
    {"Toggle Time Slider", "View", ""},
    {"Clear Recent Files", "File", ""},
    {"Open Recent File 1", "File", ""},
    {"Open Recent File 10", "File", ""},
  };
  for (const auto& row : table)
  {
    EXPECT_EQ(hotKeys(*window, row.name), row.keys) << row.name;
    // A missing command has already failed the check above as "unregistered"; skipping it here
    // lets the loop report the remaining rows instead of using a null pointer.
    if (const kelQt::Action* action = window->actionRegistry()->findAction(row.name))
    {
      EXPECT_EQ(action->group(), row.group) << row.name;
    }
  }
  // An application shortcut works in whichever window of the application is active. The plain
  // letter N of "Platform Labels" works only while the focus is in the action's widget or one of
  // its children.
  EXPECT_EQ(window->actionRegistry()->findAction("Toggle All Bars")->action()->shortcutContext(), Qt::ApplicationShortcut);
  EXPECT_EQ(window->actionRegistry()->findAction("Platform Labels")->action()->shortcutContext(),
    Qt::WidgetWithChildrenShortcut);
}

TEST_F(ActionsAndBarsTest, ToolTipsShowTheTitleAndTheDescription)
{
  auto window = makeWindow();
  // The title can differ from the registered name: "Track Cycle" is shown as "Cycle Tracks".
  // "Toggle LOBs" has its title as its description too.
  const struct { const char* name; const char* title; const char* description; } table[] = {
    {"Quit", "Quit", "Close the application."},
    {"Issue Tracker", "Issue Tracker", "Open the ORVANE help desk web page in a web browser."},
    {"Track Cycle", "Cycle Tracks", "Cycle through all track history draw modes (Off, Point, Line, Ribbon, and Bridge)."},
    {"Toggle LOBs", "Toggle LOBs", "Toggle LOBs"},
    {"Full Screen", "Full Screen", "Set the ORVANE display to fullscreen."},
  };
  for (const auto& row : table)
    EXPECT_EQ(window->actionRegistry()->findAction(row.name)->action()->toolTip(),
      kelQt::formatTooltip(row.title, row.description)) << row.name;
}

TEST_F(ActionsAndBarsTest, ScenarioCommandsWaitForAScenario)
{
  auto window = makeWindow();
  for (const char* name : {"Platform Labels", "Track Cycle", "Toggle Dynamic Scale", "Toggle Beams", "Toggle Gates",
         "Toggle Platforms", "Toggle Lasers", "Toggle LOBs", "Toggle Projectors", "Toggle Custom Renderings",
         "Live Data Flush", "Confirm Live Data Flush"})
    EXPECT_FALSE(window->actionRegistry()->findAction(name)->action()->isEnabled()) << name;
  // These commands work without a scenario, which shows that the ones above are disabled for want
  // of one and not because the whole window is.
  for (const char* name : {"Quit", "Full Screen", "Toggle All Bars", "Center Next"})
    EXPECT_TRUE(window->actionRegistry()->findAction(name)->action()->isEnabled()) << name;
}

TEST_F(ActionsAndBarsTest, TheScenarioModeEnablesTheScenarioAndLiveCommands)
{
  auto window = makeWindow();
  const auto enabled = [&window](const char* name) {
    return window->actionRegistry()->findAction(name)->action()->isEnabled();
  };
  PIServer::BaseScenario& scenario = *window->scenario();
  // The second argument chooses live mode. With false the display commands are enabled but the
  // live flush is not; with true, further down, the flush is enabled as well.
  scenario.initScenario("a.asi", false, 3001, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
  EXPECT_TRUE(enabled("Toggle Beams"));
  EXPECT_TRUE(enabled("Toggle Platforms"));
  EXPECT_FALSE(enabled("Live Data Flush"));

  // The file scenario is deleted before the live one begins, so the enabled flush below belongs to
  // the new mode.
  scenario.deleteScenario();
  scenario.initScenario("localhost", true, 3001, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
  EXPECT_TRUE(enabled("Live Data Flush"));
  // A file an export of the live scenario adds to the recent files is disabled with the others.
  window->mru()->addFile("/data/export.asi");
  for (QAction* recent : window->mru()->actions())
    EXPECT_FALSE(recent->isEnabled()) << recent->text().toStdString();

  scenario.deleteScenario();
  EXPECT_FALSE(enabled("Toggle Beams"));
  EXPECT_FALSE(enabled("Live Data Flush"));
  EXPECT_TRUE(window->mru()->actions()[0]->isEnabled()) << "the recent files open again outside live mode";
}

TEST_F(ActionsAndBarsTest, TheNewHotKeyFileWinsAndRetiredNamesAreDropped)
{
  // "Ctrl+Q" differs from the default "Alt+Q", so the key of "Quit" tells which source was used:
  // the default when the newer file is read, which does not mention "Quit", and "Ctrl+Q" when this
  // older one is.
  writeHotKeys("/orvane10.hotKey.ini", {{"Quit", "Ctrl+Q"}});
  const char* const retired[] = {"Bookmark Events", "Next View Port", "Previous View Port", "View Ports Dialog",
    "Show TCS"};
  // This name belongs to no command of the window, as with a plug-in that has not been loaded yet,
  // and its binding must survive the saving.
  std::vector<std::pair<QString, QString>> bindings{{"Plug-in Command", "Ctrl+U"}};
  // The number is the size of the list before the entry is added, so the five retired names get
  // Ctrl+1 to Ctrl+5 and no two bindings share a key.
  for (const char* name : retired)
    bindings.emplace_back(name, QString("Ctrl+%1").arg(bindings.size()));
  writeHotKeys("/orvane10.qhotkey", bindings);
  {
    // The window lives in a block of its own so that it has been shut down and destroyed before
    // the file is read again.
    auto window = makeWindow();
    EXPECT_EQ(hotKeys(*window, "Quit"), "Alt+Q") << "the older file is not read beside the new one";
    window->startShutdown();
  }
  const QString saved = QString::fromStdString(scratch.path()) + "/orvane10.qhotkey";
  // The keys are listed with their group in front, so the checks look for the name inside the
  // joined text and not for an exact key.
  const QString savedKeys = QSettings(saved, QSettings::IniFormat).allKeys().join(",");
  EXPECT_TRUE(savedKeys.contains("Plug-in Command")) << "a command not known yet keeps its binding";
  for (const char* name : retired)
    EXPECT_FALSE(savedKeys.contains(name)) << name;

  // With the newer file gone only the older one is left for the second window. The order matters,
  // as the first window was to find both.
  QFile::remove(saved);
  auto window = makeWindow();
  EXPECT_EQ(hotKeys(*window, "Quit"), "Ctrl+Q") << "the older file is read when the new one is missing";
}

TEST_F(ActionsAndBarsTest, TheMenusOfTheForm)
{
  auto window = makeWindow();
  // The cast gives null if the window's menu bar is of another type, which the assertion below
  // turns into a clear failure.
  auto* menuBar = qobject_cast<QMenuBar*>(window->menubar());
  ASSERT_NE(menuBar, nullptr);
  QStringList titles;
  for (QAction* menu : menuBar->actions())
    titles.append(menu->text());
  EXPECT_EQ(titles, (QStringList{"File", "View", "Eye", "Data Manager", "Display", "Plug-ins", "Help"}));
  EXPECT_EQ(menuBar->parentWidget()->objectName(), "OrvaneMenuBar") << "the menu bar sits in a tool bar";

  QMenu* file = menuBar->actions().first()->menu();
  QStringList entries;
  for (QAction* entry : file->actions())
    entries.append(entry->isSeparator() ? "-" : entry->text());
  EXPECT_EQ(entries.first(), "-");
  // Only the last three entries are fixed. What lies between them and the leading separator is
  // left open, so that part of the menu may vary in length.
  EXPECT_EQ(entries.mid(entries.size() - 3), (QStringList{"Clear Recent Files", "-", "Quit"}));
  EXPECT_EQ(window->fullscreenAction()->text(), "Full Screen");
  EXPECT_EQ(window->toolbar()->objectName(), "toolBar");
  EXPECT_NE(window->statusBarButtons(), nullptr);
}

TEST_F(ActionsAndBarsTest, AllBarsHideAndShowTogether)
{
  auto window = makeWindow();
  // isVisible() is true only if the parents are shown as well, so without this line the checks for
  // visible bars could not pass.
  window->show();
  QAction* allBars = window->actionRegistry()->findAction("Toggle All Bars")->action();
  QAction* standardBars = window->actionRegistry()->findAction("Toggle Standard Bars")->action();
  EXPECT_TRUE(allBars->isChecked());
  EXPECT_TRUE(standardBars->isChecked());

  window->setAllBarsShown(false);
  // The menu bar sits in a tool bar, and that parent is what is hidden and shown.
  EXPECT_FALSE(window->menubar()->parentWidget()->isVisible());
  EXPECT_FALSE(window->toolbar()->isVisible());
  // The common switch also writes the setting of each standard bar, so the settings do not
  // contradict what is on screen.
  for (const char* key : {"Show Menu Bar", "Show Tool Bar", "Show Status Bar"})
    EXPECT_FALSE(window->settings()->value(QString("Main Window/Display/") + key).toBool()) << key;
  EXPECT_FALSE(allBars->isChecked());

  window->setAllBarsShown(true);
  EXPECT_TRUE(window->menubar()->parentWidget()->isVisible());
  EXPECT_TRUE(window->toolbar()->isVisible());
  EXPECT_TRUE(allBars->isChecked());
}

TEST_F(ActionsAndBarsTest, EachBarSlotCalledByNameShowsAndHidesAsItsSwitchDoes)
{
  auto window = makeWindow();
  window->show();
  const struct
  {
    const char* slot;
    const char* key;  ///< the bar's setting; none for the time slider
    const char* command;
  } bars[] = {
    {"showMenuBar_", "Show Menu Bar", "Toggle Menu Bar"},
    {"showToolBar_", "Show Tool Bar", "Toggle Tool Bar"},
    {"showStatusBar_", "Show Status Bar", "Toggle Status Bar"},
    {"showTimeSlider_", nullptr, "Toggle Time Slider"},
  };
  // Each bar is hidden and then shown, so the next one starts with all bars visible. That is why
  // "Toggle All Bars" must equal the state of the single bar in each round.
  for (const auto& bar : bars)
  {
    QAction* command = window->actionRegistry()->findAction(bar.command)->action();
    for (const bool show : {false, true})
    {
      // The slot is looked up by its name at run time. The compiler does not notice a renamed slot
      // or a changed parameter; the call then returns false and the assertion stops the test.
      ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), bar.slot, Q_ARG(bool, show))) << bar.slot;
      // The time slider's row has no key, so only its switch and the common one are compared.
      if (bar.key)
      {
        EXPECT_EQ(show, window->settings()->value(QString("Main Window/Display/") + bar.key).toBool()) << bar.slot;
      }
      EXPECT_EQ(show, command->isChecked()) << bar.slot;
      EXPECT_EQ(show, window->actionRegistry()->findAction("Toggle All Bars")->action()->isChecked()) << bar.slot;
    }
  }
  // This slot covers the standard bars as a group, so the menu bar and the tool bar must change
  // together with the group's switch.
  ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setStandardBarsShown_", Q_ARG(bool, false)));
  EXPECT_FALSE(window->menubar()->parentWidget()->isVisible());
  EXPECT_FALSE(window->toolbar()->isVisible());
  EXPECT_FALSE(window->actionRegistry()->findAction("Toggle Standard Bars")->action()->isChecked());
  ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setStandardBarsShown_", Q_ARG(bool, true)));
  EXPECT_TRUE(window->menubar()->parentWidget()->isVisible());
  EXPECT_TRUE(window->toolbar()->isVisible());
  EXPECT_TRUE(window->actionRegistry()->findAction("Toggle Standard Bars")->action()->isChecked());
}

TEST_F(ActionsAndBarsTest, TheDockTabAndTimeSliderSlotsCalledByNamePlaceAsTheirSettingsDo)
{
  auto window = makeWindow();
  window->show();
  // Both values are tried in turn, so at least one of the calls has to change the position,
  // whatever it was at the start.
  for (const bool top : {false, true})
  {
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setDockWidgetsUseTopTabs_", Q_ARG(bool, top)));
    EXPECT_EQ(top ? QTabWidget::North : QTabWidget::South, window->tabPosition(Qt::LeftDockWidgetArea));
  }
  // The search by type takes the first slider among the window's children, so the test relies on
  // that being the time slider.
  QSlider* slider = window->findChild<QSlider*>();
  ASSERT_NE(nullptr, slider);
  // The inverted state comes first and the normal one last, which shows that the slot can also
  // take the inversion back.
  for (const bool inverted : {true, false})
  {
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setTimeSliderInverted_", Q_ARG(bool, inverted)));
    EXPECT_EQ(inverted, slider->invertedAppearance());
  }
}

TEST_F(ActionsAndBarsTest, HidingTheStatusBarUnchecksBothBarToggles)
{
  auto window = makeWindow();
  window->show();
  // Only the setting is written, with no command triggered, so the switches must follow the
  // settings. One hidden bar unchecks its own switch and both group switches, while the menu bar
  // stays visible.
  window->settings()->setValue("Main Window/Display/Show Status Bar", false);
  EXPECT_FALSE(window->actionRegistry()->findAction("Toggle All Bars")->action()->isChecked());
  EXPECT_FALSE(window->actionRegistry()->findAction("Toggle Standard Bars")->action()->isChecked());
  EXPECT_FALSE(window->actionRegistry()->findAction("Toggle Status Bar")->action()->isChecked());
  EXPECT_TRUE(window->menubar()->parentWidget()->isVisible());
}

TEST_F(ActionsAndBarsTest, TheStatusBarShowsTheHostAndTheUtcTimeOfDay)
{
  // The clock text is made somewhere between the two readings, and the second may change
  // meanwhile. If the readings give 9:59:59 and 10:00:00, either text is accepted.
  const double before = kelCore::getSystemTime();
  auto window = makeWindow();
  const double after = kelCore::getSystemTime();
  const auto* clock = window->findChild<QLabel*>("timeLabel");
  ASSERT_NE(clock, nullptr);
  const auto timeOfDay = [](double seconds) {
    return QString::fromStdString(UTILS::printTimeString(seconds, 1970, kelCore::TIMEFORMAT_HOURS, 0, true, true,
      UTILS::NUMERIC_BASE_DECIMAL)) + " UTC";
  };
  EXPECT_TRUE(clock->text() == timeOfDay(before) || clock->text() == timeOfDay(after)) << clock->text().toStdString();
  // This checks the form apart from the value: the hour may have one digit, as in "7:05:09 UTC",
  // but minutes and seconds need two.
  EXPECT_TRUE(QRegularExpression("^\\d?\\d:\\d\\d:\\d\\d UTC$").match(clock->text()).hasMatch()) << clock->text().toStdString();
  EXPECT_EQ(window->findChild<QLabel*>("computerNameLabel")->text(), QSysInfo::machineHostName());
  EXPECT_EQ(window->findChild<QLabel*>("versionLabel")->text(), "#21755");
}
