// The main window's display commands over the scenario: the display toggles, whose check marks show
// the scenario's state, the track modes kept in their setting, platform scaling, dynamic scaling at
// start-up and the flush of live data with its confirmation.

#include <gtest/gtest.h>
#include <QAction>

#include <memory>

#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/mainwindow/test/gl/AnsweringDialogRunner.h"
#include "app/scenario/Scenario.h"
#include "core/time/Angle.h"
#include "kelData/DataStore.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

using Orvane::Gui::kelMainWindow;
using Orvane::Scenario::Scenario;

namespace {

/// Counts the flushes of the whole scenario.
class FlushCounter : public kelData::DataStore::DefaultListener
{
public:
  // Only a flush reported with id 0 adds to the count; one reported for a single object, under its
  // own id, leaves it unchanged.
  void onFlush(kelData::DataStore*, kelData::ObjectId id) override { flushes += id == 0 ? 1 : 0; }
  int flushes = 0;
};

// Each test gets its own window, holding a scenario in file mode, and a dialog runner that answers
// at once, so a confirmation cannot hold up the run.
class DisplayCommandsTest : public kelTest::WindowTestFixture
{
protected:
  void SetUp() override
  {
    // The base set-up comes first, so that what it prepares is in place when the window is built
    // with the fixture's console.
    WindowTestFixture::SetUp();
    window = std::make_unique<kelMainWindow>(nullptr, console);
    // The runner is shared with the window: a test changes its answers and reads what was asked
    // through the same object.
    window->setDialogRunner(dialogs);
    // The false here means file mode rather than live data. The flush test relies on this and
    // later starts a second scenario with true.
    window->scenario()->initScenario("coast.asi", false, 0, DOVeri::PINetworkProtocol_t(0), "");
  }

  // Finds a command by its registry name and gives the QAction it wraps, or null when no such
  // command is registered. The scaling test uses the null to show that a command is not there yet.
  QAction* command(const QString& name) const
  {
    const kelQt::Action* action = window->actionRegistry()->findAction(name);
    return action ? action->action() : nullptr;
  }

  // QVariant::toInt gives 0 for a value it cannot convert, so a 0 from here means either the off
  // mode or a setting without a usable number.
  int trackModeSetting() const { return window->settings()->value("Main Window/Track History Mode").toInt(); }

  // Declared before the window, so it is destroyed after it.
  std::shared_ptr<AnsweringDialogRunner> dialogs = std::make_shared<AnsweringDialogRunner>();
  std::unique_ptr<kelMainWindow> window;
};

}

TEST_F(DisplayCommandsTest, EachToggleSwitchesTheScenarioAndShowsItsState)
{
  // Each row pairs a command name with the scenario getter that proves its effect, so another
  // toggle is covered by adding a row.
  const struct { const char* name; bool (Scenario::*isOn)() const; } toggles[] = {
    {"Toggle Dynamic Scale", &Scenario::isDynamicScaleOn},
    {"Platform Labels", &Scenario::isShowLabelsOn},
    {"Toggle Platforms", &Scenario::isShowPlatformsOn},
    {"Toggle Beams", &Scenario::isShowBeamsOn},
    {"Toggle Gates", &Scenario::isShowGatesOn},
    {"Toggle Lasers", &Scenario::isShowLasersOn},
    {"Toggle LOBs", &Scenario::isShowLobsOn},
    {"Toggle Projectors", &Scenario::isShowProjectorsOn},
    {"Toggle Custom Renderings", &Scenario::isShowCustomRenderingsOn},
  };
  Scenario& scenario = *window->scenario();
  for (const auto& toggle : toggles)
  {
    QAction* action = command(toggle.name);
    // Stops the test on an unknown name, because the pointer is used right below.
    ASSERT_NE(nullptr, action) << toggle.name;
    // The starting state is read rather than assumed, so a row works whether its display begins on
    // or off.
    const bool before = (scenario.*toggle.isOn)();
    action->trigger();
    EXPECT_NE(before, (scenario.*toggle.isOn)()) << toggle.name;
    EXPECT_EQ((scenario.*toggle.isOn)(), action->isChecked()) << toggle.name;
    // The second trigger must undo the first. It also leaves the display as it was found, which
    // the beam check after the loop depends on.
    action->trigger();
    EXPECT_EQ(before, (scenario.*toggle.isOn)()) << toggle.name;
    EXPECT_EQ(before, action->isChecked()) << toggle.name;
  }
  // Called as a plug-in does, not through the action: the check mark still follows the scenario.
  window->toggleBeams();
  // The loop left the beams in their starting state, which is on, so this one extra call has to
  // end with them off.
  EXPECT_FALSE(command("Toggle Beams")->isChecked());
  EXPECT_FALSE(scenario.isShowBeamsOn());
}

TEST_F(DisplayCommandsTest, EachToggleSlotCalledByNameSwitchesTheScenarioAsItsCommandDoes)
{
  // The slots are looked up by their text at run time. A renamed slot would still compile, but
  // invokeMethod would then return false and the assertion on it would fail.
  const struct { const char* slot; const char* name; bool (Scenario::*isOn)() const; } toggles[] = {
    {"dynamicScale", "Toggle Dynamic Scale", &Scenario::isDynamicScaleOn},
    {"toggleLabels", "Platform Labels", &Scenario::isShowLabelsOn},
    {"togglePlatforms", "Toggle Platforms", &Scenario::isShowPlatformsOn},
    {"toggleBeams", "Toggle Beams", &Scenario::isShowBeamsOn},
    {"toggleGates", "Toggle Gates", &Scenario::isShowGatesOn},
    {"toggleLasers", "Toggle Lasers", &Scenario::isShowLasersOn},
    {"toggleLobs", "Toggle LOBs", &Scenario::isShowLobsOn},
    {"toggleProjectors", "Toggle Projectors", &Scenario::isShowProjectorsOn},
    {"toggleCustomRenderings", "Toggle Custom Renderings", &Scenario::isShowCustomRenderingsOn},
  };
  Scenario& scenario = *window->scenario();
  for (const auto& toggle : toggles)
  {
    const bool before = (scenario.*toggle.isOn)();
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), toggle.slot)) << toggle.slot;
    EXPECT_NE(before, (scenario.*toggle.isOn)()) << toggle.slot;
    EXPECT_EQ((scenario.*toggle.isOn)(), command(toggle.name)->isChecked()) << toggle.slot;
    // Only its own display changed.
    for (const auto& other : toggles)
    {
      // The names are compared as addresses, which is enough because both come from the same table
      // and each row has its own literal.
      if (other.slot != toggle.slot)
      {
        EXPECT_EQ((scenario.*other.isOn)(), command(other.name)->isChecked()) << toggle.slot << " " << other.slot;
      }
    }
    // Calling the slot again restores the display before the next row is tried.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), toggle.slot)) << toggle.slot;
    EXPECT_EQ(before, (scenario.*toggle.isOn)()) << toggle.slot;
  }
}

TEST_F(DisplayCommandsTest, EachTrackModeSlotCalledByNameStoresItsMode)
{
  // The order is deliberately not numeric: starting from mode 0, the rows go 4, 1, 3, 2, 0, so
  // each differs from the one before and a slot that did nothing would be noticed.
  const struct { const char* slot; int mode; } modes[] = {{"setTrackModeBridge_", 4}, {"setTrackModePoint_", 1},
    {"setTrackModeRibbon_", 3}, {"setTrackModeLine_", 2}, {"setTrackModeOff_", 0}};
  for (const auto& row : modes)
  {
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), row.slot)) << row.slot;
    EXPECT_EQ(row.mode, trackModeSetting()) << row.slot;
    EXPECT_EQ(row.mode, window->scenario()->trackMode()) << row.slot;
  }
  // Q_ARG passes the type by name, so it has to match the slot's parameter. The loop ended on mode
  // 0, so 3 is a real change.
  ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setTrackMode_", Q_ARG(int, 3)));
  EXPECT_EQ(3, trackModeSetting());
  EXPECT_EQ(kelData::TrackPrefs_Mode_RIBBON, window->scenario()->trackMode());
}

TEST_F(DisplayCommandsTest, TheOffsetSlotsCalledByNameWriteIntoTheScenario)
{
  ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setScenarioMagValue_", Q_ARG(double, 12.5)));
  ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setScenarioVdValue_", Q_ARG(double, -31.0)));
  // The transaction is declared before the reference into the properties, so it is still open
  // while the two values are read.
  kelData::DataStore::Transaction txn;
  const auto& frame = window->scenario()->dataStore()->scenarioProperties(&txn)->coordinateframe();
  // The magnetic value goes in as degrees and is stored in radians, so 12.5 becomes about 0.218.
  // The vertical datum value is stored as given.
  EXPECT_DOUBLE_EQ(12.5 * kelCore::DEG2RAD, frame.magneticvarianceuservalue());
  EXPECT_DOUBLE_EQ(-31.0, frame.verticaldatumuservalue());
}

TEST_F(DisplayCommandsTest, CyclingTracksFiveTimesComesBackAndTheSettingFollows)
{
  // The expected sequence below holds only when the cycle starts from mode 0.
  EXPECT_EQ(0, trackModeSetting());
  std::vector<int> modes;
  for (int i = 0; i < 5; ++i)
  {
    command("Track Cycle")->trigger();
    modes.push_back(trackModeSetting());
    // Checked after every step, so the setting and the scenario may not drift apart even for one
    // mode.
    EXPECT_EQ(trackModeSetting(), window->scenario()->trackMode());
  }
  // Five steps from 0 visit 1, 2, 3 and 4 and then wrap round to 0.
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 0}), modes);
}

TEST_F(DisplayCommandsTest, TrackModeCommandsStoreTheModeAndTheSettingSetsIt)
{
  QString error;
  ASSERT_EQ(0, window->startSdk("0", &error));
  const struct { const char* name; int mode; } commands[] = {
    {"Track Bridge", 4}, {"Track Point", 1}, {"Track Ribbon", 3}, {"Track Line", 2}, {"Track None", 0}};
  for (const auto& row : commands)
  {
    ASSERT_NE(nullptr, command(row.name)) << row.name;
    command(row.name)->trigger();
    EXPECT_EQ(row.mode, trackModeSetting()) << row.name;
    EXPECT_EQ(row.mode, window->scenario()->trackMode()) << row.name;
  }
  // This is the opposite direction: only the setting is written, and the scenario has to follow.
  // The last command left mode 0, so reaching 2 cannot be a leftover.
  window->settings()->setValue("Main Window/Track History Mode", 2);
  EXPECT_EQ(kelData::TrackPrefs_Mode_LINE, window->scenario()->trackMode());
}

TEST_F(DisplayCommandsTest, ScalingCommandsComeWithTheViewer)
{
  // Before startSdk the command is not registered at all, rather than present but disabled.
  EXPECT_EQ(nullptr, command("Scale All Up"));
  QString error;
  ASSERT_EQ(0, window->startSdk("0", &error));
  const struct { const char* name; const char* key; } scales[] = {{"Scale All Up", "*"}, {"Scale All Down", "/"}};
  for (const auto& scale : scales)
  {
    // The registry's own action is used here instead of command(), because the group is asked of
    // it and not of the QAction.
    const kelQt::Action* action = window->actionRegistry()->findAction(scale.name);
    ASSERT_NE(nullptr, action) << scale.name;
    EXPECT_EQ("Display Scaling", action->group()) << scale.name;
    EXPECT_EQ(QKeySequence(scale.key), action->action()->shortcut()) << scale.name;
    // With this context the key works only while the focus is in the action's parent widget or one
    // of its children, so typing * or / in another window does not scale the platforms.
    EXPECT_EQ(Qt::WidgetWithChildrenShortcut, action->action()->shortcutContext()) << scale.name;
  }
}

TEST_F(DisplayCommandsTest, DynamicScalingSettingSwitchesItOnAtTheNextStart)
{
  window->settings()->setValue("Main Window/Platform Dynamic Scaling", true);
  // Saved before the first window goes away, so that the next one can read the value as it starts.
  window->settings()->save();
  window.reset();
  kelMainWindow next(nullptr, console);
  EXPECT_TRUE(next.scenario()->isDynamicScaleOn());
  // Found by object name, because command() goes through the fixture's window, which has just been
  // reset to null.
  EXPECT_TRUE(next.findChild<QAction*>("actionToggle_Dynamic_Scale")->isChecked());
}

TEST_F(DisplayCommandsTest, FlushingAsksFirstUnlessToldNotToAndOnlyFlushesLiveData)
{
  auto counter = std::make_shared<FlushCounter>();
  window->scenario()->dataStore()->addListener(counter);
  // Called directly, without the confirmation, to show that the scenario's mode alone prevents the
  // flush.
  window->flushScenario();
  EXPECT_EQ(0, counter->flushes) << "file mode";
  window->scenario()->deleteScenario();
  window->scenario()->initScenario("feed", true, 0, DOVeri::PINetworkProtocol_t(0), "");
  // The counts below rise by one for each flush, so the counter has to be registered once with the
  // store that is now in use.
  window->scenario()->dataStore()->addListener(counter);

  dialogs->accept = false;
  window->confirmFlush();
  // The runner joins title, label, check box and default button with bars. The default is No, so
  // pressing Enter without reading keeps the data.
  EXPECT_EQ(QStringList{"Flush Scenario | Flushing scenario data will remove all entities and data points. Continue? | "
                        "Do not ask again | default &No"}, dialogs->asked);
  EXPECT_EQ(0, counter->flushes) << "refused";

  dialogs->accept = true;
  // The box is ticked together with accepting, which flushes and also switches the confirmation
  // setting off.
  dialogs->tickDoNotAskAgain = true;
  window->confirmFlush();
  EXPECT_EQ(1, counter->flushes);
  EXPECT_FALSE(window->settings()->value("Main Window/Flush Confirmation").toBool());

  window->confirmFlush();
  // Two questions in total: the refused one and the accepted one. This third call flushed without
  // opening a dialog.
  EXPECT_EQ(2, dialogs->asked.size()) << "not asked again";
  EXPECT_EQ(2, counter->flushes);
  // The menu action and the registry command below must each reach the same flush once, and
  // without a question now that the setting is off.
  window->findChild<QAction*>("actionFlush")->trigger();
  EXPECT_EQ(3, counter->flushes);
  command("Live Data Flush")->trigger();
  EXPECT_EQ(4, counter->flushes);
}
