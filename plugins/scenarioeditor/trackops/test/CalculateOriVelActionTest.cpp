// "Calculate Ori / Vel..." with its dialog over the host's real scenario data, registry and signal service.

#include <functional>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/trackops/CalculateOriVelAction.h"
#include "plugins/scenarioeditor/trackops/CalculateOriVelDialog.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using Ids = std::vector<uint64_t>;
using Texts = std::vector<std::string>;
using QtSep::CalculateOriVelDialog;

/// A platform flying north at 100 m/s with a point each second.
uint64_t flying(const std::string& name, int points)
{
  std::vector<DOVeri::PIPlatformPoint> track;
  // Latitudes are in radians, so 100 m of northward travel is 100 / 6.36e6, about 1.57e-5 a step,
  // with 6.36e6 m taken as the earth's radius. The time of a point is its index, which makes the
  // step one second long.
  for (int i = 0; i < points; ++i)
    track.push_back(TrackOpsTest::llaPoint(i, 0.5 + i * 100.0 / 6.36e6, 0.25, 1000.0));
  return TrackOpsTest::platform(name, track);
}

class CalculateOriVelActionTest : public ::testing::Test
{
protected:
  // The scenario clock spans 0 to 100 s, which covers the tracks used here: at most 12 points from
  // 0 s on.
  CalculateOriVelActionTest()
  {
    DOVeri::clockSetBegin(0.0);
    DOVeri::clockSetEnd(100.0);
  }

  /// Runs the command on the entities; the next dialog is shown to check, then accepted or rejected.
  void run(const Ids& ids, bool accept,
    const std::function<void(CalculateOriVelDialog&)>& check = [](CalculateOriVelDialog&) {})
  {
    // The selection has to reach the action first, as onCommand works on what the last menu
    // request left there and takes no ids itself.
    TrackOpsTest::entryFor(action, ids);
    // The answer is queued before the command because the modal dialog blocks inside onCommand;
    // its event loop is what fires the timer.
    answerNextDialog(accept, check);
    EXPECT_EQ(1, action.onCommand(nullptr, nullptr));
  }

  void answerNextDialog(bool accept, const std::function<void(CalculateOriVelDialog&)>& check)
  {
    // The check is captured by value: the timer fires after this function has returned, when a
    // temporary passed as the argument is gone.
    QTimer::singleShot(0, [this, accept, check] {
      auto* dialog = dynamic_cast<CalculateOriVelDialog*>(QApplication::activeModalWidget());
      // A failed ASSERT leaves only the lambda, before shown is counted; the test itself goes on.
      ASSERT_TRUE(dialog) << "no calculation dialog";
      ++shown;
      check(*dialog);
      accept ? dialog->accept() : dialog->reject();
    });
  }

  // Hands out the id lists of the signals received so far and empties the store, so a second call
  // reports only what came in between.
  std::vector<Ids> announced()
  {
    std::vector<Ids> result;
    for (const auto& signal : editor.modifications.received)
      result.push_back(signal.second);
    editor.modifications.received.clear();
    return result;
  }

  ShellTest::EditorHost editor;
  QtSep::CalculateOriVelAction action{nullptr};
  int shown = 0;
};

TEST_F(CalculateOriVelActionTest, IsOfferedForPlatformsOnlyAndRunsOncePerRequest)
{
  const uint64_t plane = flying("plane", 12);
  const uint64_t radar = ShellTest::beam(plane, "radar");
  EXPECT_EQ("", TrackOpsTest::entryFor(action, {plane, radar}));
  EXPECT_EQ(1, action.onCommand(nullptr, nullptr));
  EXPECT_EQ(0, shown) << "no dialog without platforms";
  EXPECT_EQ("Calculate Ori / Vel...", TrackOpsTest::entryFor(action, {plane}));
  EXPECT_EQ(235, action.weight());

  // One answer is queued for two commands. The first uses up the selection and the second must
  // open nothing, as a dialog there would have nobody to close it.
  answerNextDialog(true, [](CalculateOriVelDialog&) {});
  action.onCommand(nullptr, nullptr);
  action.onCommand(nullptr, nullptr);
  EXPECT_EQ(1, shown);
}

TEST_F(CalculateOriVelActionTest, CancellingWritesNothing)
{
  const uint64_t plane = flying("plane", 12);
  // Drops the signals that setting up the platform caused, so that announced() speaks for the
  // command alone.
  editor.modifications.received.clear();
  run({plane}, false, [](CalculateOriVelDialog& dialog) {
    EXPECT_EQ(CalculateOriVelDialog::LAGRANGIAN, dialog.type());
    EXPECT_EQ(10, dialog.lagrangianPoints());
    EXPECT_TRUE(dialog.lagrangianOrientation());
    EXPECT_FALSE(dialog.lagrangianVelocity());
    EXPECT_FALSE(dialog.deltaOrientation());
    // A type other than the one shown is set before the rejection, so that a write despite the
    // cancel would show in the registry.
    dialog.setType(CalculateOriVelDialog::DELTA);
  });
  EXPECT_EQ("", PURegistry::loadReg("", "OriVel Calculate Type"));
  EXPECT_TRUE(TrackOpsTest::audits(plane).empty());
  EXPECT_TRUE(announced().empty());
}

TEST_F(CalculateOriVelActionTest, RecordsEachCalculatedPlatformAndWarnsOfTheOthers)
{
  const uint64_t plane = flying("plane", 12);
  const uint64_t ten = flying("ten", 10);
  editor.modifications.received.clear();
  kelTest::NotifyCapture notices;
  run({plane, ten}, true, [](CalculateOriVelDialog& dialog) {
    dialog.setLagrangianVelocity(true);
    dialog.setLagrangianPoints(10);
  });
  // The text names orientation too because its box is ticked by default and the check added only
  // velocity.
  EXPECT_EQ(Texts{"Lagrangian calculation for orientation and velocity with 10 points"},
    TrackOpsTest::audits(plane));
  // Exactly 10 points are too few for a calculation over 10, while the 12 of the other platform
  // are enough.
  EXPECT_TRUE(TrackOpsTest::audits(ten).empty()) << "its points were not changed";
  EXPECT_NE(std::string::npos,
    notices.text().find("Calculation for platform ten failed due to: Not enough data points to perform calculation"))
    << notices.text();
  // One signal with one id: the platform that failed is left out of the announcement.
  EXPECT_EQ((std::vector<Ids>{{plane}}), announced());
  EXPECT_NEAR(100.0, std::abs(TrackOpsTest::track(plane)[4].velocity.y), 0.5) << "north at about 100 m/s";

  run({ten}, true, [](CalculateOriVelDialog& dialog) {
    dialog.setType(CalculateOriVelDialog::DELTA);
    dialog.setDeltaVelocity(true);
    // Set although the delta method is chosen, to show below that the 10 saved by the first run is
    // not overwritten.
    dialog.setLagrangianPoints(30);
  });
  // The action's text ends with a blank, which the host trims off generic data.
  EXPECT_EQ(Texts{"Delta position calculation for velocity"}, TrackOpsTest::audits(ten));
  EXPECT_EQ(1, PURegistry::loadReg(0, "OriVel Calculate Type"));
  EXPECT_EQ(10, PURegistry::loadReg(0, "Lagrangian Points")) << "the method not chosen keeps its settings";
  EXPECT_TRUE(PURegistry::loadReg(false, "Delta Velocity"));

  // A third dialog, cancelled, shows that the settings saved by the run before are what it starts
  // from.
  run({ten}, false, [](CalculateOriVelDialog& dialog) {
    EXPECT_EQ(CalculateOriVelDialog::DELTA, dialog.type());
    EXPECT_TRUE(dialog.deltaVelocity());
    EXPECT_FALSE(dialog.deltaOrientation());
  });
}

}
