// The client library's scene options and compass calls through the dispatcher into the adapter: the
// settings keys they write, the range tools of the scene, the fixed and unimplemented options.

#include <cmath>
#include <QSettings>
#include "app/adapter/test/AdapterTestSupport.h"
#include "core/time/ClockImpl.h"
#include "kelVis/RangeTool.h"
#include "pluginapi/PIORVANESceneOptions.h"
#include "pluginserver/qthost/test/FakeScenario.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/ScratchDirectory.h"

using AdapterTest::ConsoleEntry;
using AdapterTest::error;
using PIORVANE::SimOptionName_t;

namespace {

// Runs the adapter over a real settings model backed by an INI file in a scratch directory, so
// tests can compare what a client call wrote under a key with what the matching getter makes of
// it.
class SceneOptionsTest : public AdapterTest::AdapterFixture
{
protected:
  // The constructor body runs after the members are built, so the adapter's support gets the
  // address of a finished model.
  SceneOptionsTest() { support.settingsModel = &model; }

  // Reads the model directly, past the adapter. A key that was never written gives an invalid
  // QVariant.
  QVariant setting(const char* key) const { return model.value(key); }

  // Declaration order matters: the file's path comes from the scratch directory and the model
  // works on the file. Destruction runs the other way, so the directory goes last.
  kelTest::ScratchDirectory scratch;
  QSettings file{QString::fromStdString(scratch.file("settings.ini")), QSettings::IniFormat};
  kelQt::SettingsModel model{nullptr, file};
};

}

TEST_F(SceneOptionsTest, FlagOptionsLiveInTheSettings)
{
  struct Case
  {
    SimOptionName_t option;
    const char* key;
  };
  for (const Case& c : {Case{PIORVANE::SIMOPT_WINDCOMPASS, "HUD/Show Wind Vane"},
         Case{PIORVANE::SIMOPT_HEADINGCOMPASS, "HUD/Show Compass"}, Case{PIORVANE::SIMOPT_CORNERLOGO, "HUD/Show Logos"},
         Case{PIORVANE::SIMOPT_GENDATAOVERLAY, "HUD/Show Scenario Generic Data"},
         Case{PIORVANE::SIMOPT_SHOWCLASSIFICATION, "HUD/Show Classification"}})
  {
    EXPECT_EQ(PIORVANE::getSimOption(c.option), 0.0) << c.key << " never written";
    // A value other than zero is stored as the boolean true, so 0.5 reads back as 1.0 and not as
    // 0.5.
    PIORVANE::setSimOption(c.option, 0.5);
    EXPECT_EQ(setting(c.key), QVariant(true)) << c.key;
    EXPECT_EQ(PIORVANE::getSimOption(c.option), 1.0) << c.key;
    // NaN compares unequal to 0, so it counts as on. The key is already true here, and a
    // conversion that took NaN for off would turn it false.
    PIORVANE::setSimOption(c.option, std::nan(""));
    EXPECT_EQ(PIORVANE::getSimOption(c.option), 1.0) << c.key << ": a NaN is not 0";
    PIORVANE::setSimOption(c.option, 0.0);
    EXPECT_EQ(setting(c.key), QVariant(false)) << c.key;
    EXPECT_EQ(PIORVANE::getSimOption(c.option), 0.0) << c.key;
  }
  // The loop left this key false, so the true found next comes from this call, which shares the
  // key with SIMOPT_WINDCOMPASS.
  PIORVANE::showWindCompass(true);
  EXPECT_EQ(setting("HUD/Show Wind Vane"), QVariant(true));
  PIORVANE::showHeadingCompass(false);
  EXPECT_EQ(setting("HUD/Show Compass"), QVariant(false));
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(SceneOptionsTest, MagneticVarianceIsTheWorldModelOrTrueNorth)
{
  // The option is a flag but the setting is a number: nonzero, here -1.0, stores 2, and 0.0 stores
  // 1.
  PIORVANE::setSimOption(PIORVANE::SIMOPT_USEMAGVAR, -1.0);
  EXPECT_EQ(setting("Units/Global/Magnetic Variance"), QVariant(2));
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_USEMAGVAR), 1.0);
  PIORVANE::setSimOption(PIORVANE::SIMOPT_USEMAGVAR, 0.0);
  EXPECT_EQ(setting("Units/Global/Magnetic Variance"), QVariant(1));
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_USEMAGVAR), 0.0);
  // Only a stored 2 reads as on. These values are put straight into the model because the option
  // calls above store just 1 or 2.
  for (int stored : {0, 3})
  {
    model.setValue("Units/Global/Magnetic Variance", stored);
    EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_USEMAGVAR), 0.0) << stored;
  }
}

TEST_F(SceneOptionsTest, TheRangeOverlayIsEveryRangeToolsDrawing)
{
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_RANGEOVERLAY), 0.0) << "no range tool";
  // With no range tool in the scene there is nothing to switch, and the call must simply return.
  PIORVANE::setSimOption(PIORVANE::SIMOPT_RANGEOVERLAY, 1.0);

  osg::ref_ptr<kelVis::RangeTool> first = new kelVis::RangeTool, second = new kelVis::RangeTool;
  kelVis::ScenarioManager* scenario = viewer->getSceneManager()->getScenarioManager();
  scenario->addTool(first);
  // A tool of another kind stands between the two range tools, so the search has to pass over it
  // and still reach the second one.
  scenario->addTool(new kelVis::ScenarioTool);
  scenario->addTool(second);
  PIORVANE::setSimOption(PIORVANE::SIMOPT_RANGEOVERLAY, 0.0);
  EXPECT_EQ(first->getNode()->getNodeMask(), 0u);
  EXPECT_EQ(second->getNode()->getNodeMask(), 0u);
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_RANGEOVERLAY), 0.0);
  // Only one tool is shown, and with a single mask bit: a nonzero mask on one range tool is enough
  // to read as 1.0.
  second->getNode()->setNodeMask(0x4);
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_RANGEOVERLAY), 1.0) << "any tool shown";
  // Switching on sets every mask bit and does not keep the earlier 0x4, so a custom mask is lost.
  PIORVANE::setSimOption(PIORVANE::SIMOPT_RANGEOVERLAY, 2.0);
  EXPECT_EQ(first->getNode()->getNodeMask(), 0xFFFFFFFFu);
  EXPECT_EQ(second->getNode()->getNodeMask(), 0xFFFFFFFFu);
}

TEST_F(SceneOptionsTest, FixedUnimplementedAndUnknownOptions)
{
  // These two accept a write without a report and ignore it: after 9.0 they still read 3.0 and
  // 0.0.
  PIORVANE::setSimOption(PIORVANE::SIMOPT_DATALIMITTYPE, 9.0);
  PIORVANE::setSimOption(PIORVANE::SIMOPT_DATALIMITVALUE, 9.0);
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_DATALIMITTYPE), 3.0);
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_DATALIMITVALUE), 0.0);
  // Numbers just outside the 0 to 25 span used below. They are ignored silently and read 0.0,
  // unlike the unimplemented options, which report themselves.
  for (int unknown : {26, -1})
  {
    PIORVANE::setSimOption(static_cast<SimOptionName_t>(unknown), 1.0);
    EXPECT_EQ(PIORVANE::getSimOption(static_cast<SimOptionName_t>(unknown)), 0.0) << unknown;
  }
  EXPECT_TRUE(takeConsole().empty());

  // Getter and setter each report under their own name, so the console is taken after each call to
  // keep the two apart.
  for (int option : {0, 1, 8, 10, 12, 13, 14, 19, 20, 21, 22, 23, 24, 25})
  {
    EXPECT_EQ(PIORVANE::getSimOption(static_cast<SimOptionName_t>(option)), 0.0) << option;
    EXPECT_EQ(takeConsole(), error("getSimOption(): not implemented.\n")) << option;
    PIORVANE::setSimOption(static_cast<SimOptionName_t>(option), 1.0);
    EXPECT_EQ(takeConsole(), error("setSimOption(): not implemented.\n")) << option;
  }
}

TEST_F(SceneOptionsTest, WithoutSettingsNothingIsWritten)
{
  // Only the adapter loses the model. The fixture keeps its own, which lets the last check look
  // for a stray write.
  support.settingsModel = nullptr;
  PIORVANE::setSimOption(PIORVANE::SIMOPT_CORNERLOGO, 1.0);
  PIORVANE::showWindCompass(true);
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_CORNERLOGO), 0.0);
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_USEMAGVAR), 0.0);
  // Invalid means that the key is absent, which is stricter than finding a stored false.
  EXPECT_FALSE(setting("HUD/Show Logos").isValid());
}

TEST_F(SceneOptionsTest, TheStatusModeOfTheScreenOverlay)
{
  EXPECT_EQ(PIORVANE::getSimOverlayFormat(), PIORVANE::PI_OVERLAY_NONE) << "never written";
  PIORVANE::setSimOverlayFormat(PIORVANE::PI_OVERLAY_TIMELLA);
  // The mode is stored as its number, so a change to that number would alter the meaning of
  // settings already saved.
  EXPECT_EQ(setting("HUD/Status Mode"), QVariant(4));
  EXPECT_EQ(PIORVANE::getSimOverlayFormat(), PIORVANE::PI_OVERLAY_TIMELLA);
  // Stored numbers that match no mode, one on each side of the range, read as no overlay instead
  // of being cast to the enumeration.
  for (int stored : {5, -1})
  {
    model.setValue("HUD/Status Mode", stored);
    EXPECT_EQ(PIORVANE::getSimOverlayFormat(), PIORVANE::PI_OVERLAY_NONE) << stored;
  }
}

namespace {

/// A scenario that keeps its data limits, over a clock.
class LimitedScenario : public PIServerTest::FakeScenario
{
public:
  // The overrides keep their values in public fields, so a test can see what the adapter passed on
  // and can change a value without going through the adapter.
  void setDeleteExpiredPlatformsFlag(bool flag) override { deleteExpired = flag; }
  bool deleteExpiredPlatformsFlag() const override { return deleteExpired; }
  void setDataTimeWindow(double seconds) override { window = seconds; }
  double dataTimeWindow() const override { return window; }
  kelCore::Clock* clock() const override { return &theClock; }

  bool deleteExpired = false;
  double window = 120.0;
  // Mutable because the const clock() hands out a pointer through which the clock can be changed.
  mutable kelCore::ClockImpl theClock;
};

}

TEST_F(SceneOptionsTest, ScenarioOptionsAreTheScenariosAndItsClocks)
{
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_DATATIMEWINDOW), 0.0) << "no scenario";
  // Without a scenario there is no clock to set, so the call has to do nothing.
  PIORVANE::setSimOption(PIORVANE::SIMOPT_TIMELOOP, 1.0);
  LimitedScenario scenario;
  adapter->setScenario(&scenario);

  // A number and not a flag: 12.5 must arrive as it is, where an on/off option would reduce it to
  // true.
  PIORVANE::setSimOption(PIORVANE::SIMOPT_DATATIMEWINDOW, 12.5);
  EXPECT_EQ(scenario.window, 12.5) << "unchanged";
  // Changed in the scenario itself, so reading 30.0 shows that the adapter asks the scenario each
  // time and keeps no copy of the 12.5 it passed on.
  scenario.window = 30.0;
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_DATATIMEWINDOW), 30.0) << "the scenario's current window";

  PIORVANE::setSimOption(PIORVANE::SIMOPT_DELETEEXPIRED, -2.0);
  EXPECT_TRUE(scenario.deleteExpired);
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_DELETEEXPIRED), 1.0);

  // The test turns over whatever the clock starts with. If it loops, 0.0 is set and canLoop() must
  // become false; if not, 1.0 is set and it must become true.
  const bool looped = scenario.theClock.canLoop();
  PIORVANE::setSimOption(PIORVANE::SIMOPT_TIMELOOP, looped ? 0.0 : 1.0);
  EXPECT_EQ(scenario.theClock.canLoop(), !looped);
  EXPECT_EQ(PIORVANE::getSimOption(PIORVANE::SIMOPT_TIMELOOP), looped ? 0.0 : 1.0);
  EXPECT_TRUE(takeConsole().empty());
  // The scenario is local to this test while the adapter belongs to the fixture, so it is detached
  // before it is destroyed. Failed EXPECT checks do not leave the function, so this line is still
  // reached.
  adapter->setScenario(nullptr);
}
