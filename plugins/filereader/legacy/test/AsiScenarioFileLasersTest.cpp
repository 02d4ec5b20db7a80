/*
 * Sends models with lasers through the legacy import and checks the calls the host receives for
 * them. A laser names its carrier by text, so the import first looks that name up in the host,
 * then creates the laser under the id found and sends its points. The platform takes host id 101
 * and the first laser created takes 102, which the expected calls rely on. Reading the log empties
 * it, so a test that transmits twice discards the first log before the second run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "plugins/filereader/legacy/test/ImportFixture.h"
#include "plugins/filereader/scenario/LaserUD.h"

namespace
{

using namespace LegacyImportTest;

/// The host platform 1 "HOST" (host id 101) and the lasers the test adds.
class AsiScenarioFileLasersTest : public ImportTest
{
protected:
  AsiScenarioFileLasersTest() : model_(newModel()) { addPlatform(*model_, 1, "HOST", 11, {0, 10, 20}); }

  /// A laser of the id carried by the named platform.
  Laser* addLaser(uint64_t id, const std::string& hostName)
  {
    Laser* laser = nullptr;
    EXPECT_TRUE(model_->AddLaser("Laser" + std::to_string(id), id, &laser));
    laser->setHostName(hostName);
    // The original id differs from the model's id, so the expected text tells them apart: laser 5
    // arrives as Laser5/85.
    laser->setOriginalID(id + 80);
    return laser;
  }

  /// The calls from the first laser call on.
  std::vector<std::string> laserCalls()
  {
    std::vector<std::string> calls = host_.take();
    // The search for the carrier comes before the laser's creation, so it marks where the laser
    // calls begin. Without such a call the result is empty.
    const auto first = std::find_if(
      calls.begin(), calls.end(), [](const std::string& call) { return call.rfind("find 1 ", 0) == 0; });
    return std::vector<std::string>(first, calls.end());
  }

  std::unique_ptr<ScenarioUD> model_;
};

TEST_F(AsiScenarioFileLasersTest, RowsInTheWindowBecomeStatusColourWidthOrientationAndOffsetPoints)
{
  Laser* laser = addLaser(5, "HOST");
  // A negative time marks a value without a time, so this row is sent although the window starts
  // at 10 s. The orientations at 5 and 25 s fall outside and are left out, while the rows at
  // exactly 10 and 20 s are sent.
  laser->addOnOffDataPoint(-1.0, true);
  laser->addOriDataPoint(5.0, 0.1, 0.2, 0.3);
  laser->addOnOffDataPoint(10.0, true);
  // The colour reaches the host with its bytes reversed: 0x11223344 becomes 0x44332211.
  laser->addColorDataPoint(10.0, OpenGLColor{0x11223344});
  laser->addPositionOffsetDataPoint(10.0, 0.0, 0.0, 3.0);
  laser->addWidthDataPoint(15.0, 4);
  laser->addMaxRangeDataPoint(20.0, 900.0);
  laser->addOriDataPoint(25.0, 0.1, 0.2, 0.3);
  const kelCore::TimeStamp lower = at(10.0);
  const kelCore::TimeStamp upper = at(20.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower, &upper));
  EXPECT_EQ((std::vector<std::string>{
              "find 1 HOST", "createLaser 101 Laser5/85 frame 3(0,0,0) body 0",
              "setStatus 102 1 t=-1",
              "setStatus 102 1 t=10", "setColor 102 0x44332211 t=10", "addLaserOffsetDataPoint 102 t=10 (0,0,3)",
              "addLaserWidthDataPoint 102 t=15 4",
              "addLaserMaxRangeDataPoint 102 t=20 900",
            }),
            laserCalls());
}

TEST_F(AsiScenarioFileLasersTest, ALaserOfAnUnknownHostIsReportedAndSkipped)
{
  // The unknown carrier ends this laser after its search, before any creation. The next laser is
  // still sent and gets host id 102, as nothing was created for the first.
  addLaser(5, "NOBODY")->addOriDataPoint(7.0, 0.0, 0.5, 0.0);
  addLaser(6, "HOST")->addOriDataPoint(7.0, 0.0, 0.5, 0.0);
  EXPECT_EQ(0, transmit(std::move(model_)));
  EXPECT_EQ((std::vector<std::string>{"find 1 NOBODY", "find 1 HOST", "createLaser 101 Laser6/86 frame 3(0,0,0) body 0",
              "addLaserOriDataPoint 102 t=7 (0,0.5,0)"}),
            laserCalls());
  EXPECT_EQ(std::vector<std::string>{"Unable to find laser host.\n"}, host_.host.notices(ZADezuri::NOTIFY_ERROR));
}

TEST_F(AsiScenarioFileLasersTest, ALaserTheHostRefusesIsReportedAndSendsNothing)
{
  addLaser(5, "HOST")->addOriDataPoint(7.0, 0.0, 0.5, 0.0);
  addLaser(6, "HOST")->addOriDataPoint(7.0, 0.0, 0.5, 0.0);
  // The host turns down the first creation only. The points of laser 5 are then not sent, as there
  // is no host id to send them to, and laser 6 becomes 102.
  host_.laserRefusals = 1;
  EXPECT_EQ(0, transmit(std::move(model_)));
  EXPECT_EQ((std::vector<std::string>{"find 1 HOST", "createLaser 101 Laser5/85 frame 3(0,0,0) body 0", "find 1 HOST",
              "createLaser 101 Laser6/86 frame 3(0,0,0) body 0", "addLaserOriDataPoint 102 t=7 (0,0.5,0)"}),
            laserCalls());
  EXPECT_EQ(std::vector<std::string>{"Unable to create laser.\n"}, host_.host.notices(ZADezuri::NOTIFY_ERROR));
}

TEST_F(AsiScenarioFileLasersTest, AnAppendedLaserJoinsTheHostLaserSentBefore)
{
  addLaser(5, "HOST")->addOriDataPoint(7.0, 0.0, 0.5, 0.0);
  EXPECT_EQ(0, transmit(std::move(model_)));
  host_.take();
  // Marks the host as holding a scenario, so that the second transmit is an append to it.
  host_.initialized = true;
  // The first model was moved into the importer, so the append needs a new one. Its laser has the
  // same id and carrier, and the importer, which is the same object, sends the point at 9 s to
  // host laser 102 without creating another.
  model_ = newModel();
  addPlatform(*model_, 1, "HOST", 11, {30});
  addLaser(5, "HOST")->addOriDataPoint(9.0, 0.0, 0.25, 0.0);
  EXPECT_EQ(0, transmit(std::move(model_), nullptr, nullptr, true));
  EXPECT_EQ((std::vector<std::string>{"find 1 HOST", "addLaserOriDataPoint 102 t=9 (0,0.25,0)"}), laserCalls());
}

}
