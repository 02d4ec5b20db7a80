/*
 * Checks which bearings, status changes and draw styles of a group reach the host under different
 * time bounds. Each test hangs a group off the fixture's platform through addGroup, moves the
 * model into transmit and compares the log from the first createLob call on. The three kinds of
 * data follow different rules for the window, which is why a single group carries all of them. The
 * group takes host id 102, after the platform's 101.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "plugins/filereader/legacy/test/ImportFixture.h"
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/LOBMotionUD.h"

namespace
{

using namespace LegacyImportTest;

/// The host platform 1 "HOST" (states at 0 to 20 s, host id 101) and the groups the test hangs off it.
class AsiScenarioFileLobGroupsTest : public ImportTest
{
protected:
  AsiScenarioFileLobGroupsTest() : model_(newModel()), platform_(addPlatform(*model_, 1, "HOST", 11, {0, 10, 20}))
  {
    // The model's span ends here with the last bearing the tests add, although the platform's
    // states run to 20 s.
    model_->endTime = 15.0;
  }

  /// A group of the type with bearings (range 500, azimuth 0.5, elevation 0.25) at the times, on from 0.
  LOBGroupUD* addGroup(uint64_t id, UTILS::LOBGroupType_t type, const std::vector<double>& times)
  {
    auto header = std::make_unique<LOBGroupHeaderUD>(id);
    header->setType(type);
    auto created = std::make_unique<LOBGroupUD>(platform_, std::move(header));
    // The model takes ownership of the group on the next line, so the plain pointer is kept for
    // filling it afterwards.
    LOBGroupUD* group = created.get();
    model_->addLOBGroup(std::move(created));
    group->SetOriginalID(id + 60);
    // States are added to the group's motion, so one is supplied where the group has none yet.
    if (!group->motion())
      group->SetMotion(std::make_unique<LOBMotionUD>());
    for (double time : times)
      group->addState(std::make_unique<LOBStateUD>(time, 500.0, 0.5, 0.25));
    group->AddOnOffCmd(0.0, true);
    return group;
  }

  /// The calls from the first group call on.
  std::vector<std::string> groupCalls()
  {
    std::vector<std::string> calls = host_.take();
    const auto first = std::find_if(
      calls.begin(), calls.end(), [](const std::string& call) { return call.rfind("createLob", 0) == 0; });
    return std::vector<std::string>(first, calls.end());
  }

  std::unique_ptr<ScenarioUD> model_;
  PlatformUD* platform_;
};

std::string bearingAt(double time)
{
  return "addDataPoint 102 t=" + num(time) + " az 0.5 el 0.25 range 500";
}

TEST_F(AsiScenarioFileLobGroupsTest, BothBoundsLimitTheBearingsAndDrawStylesAreAllSent)
{
  LOBGroupUD* group = addGroup(2, UTILS::LOBGroupType_t(7), {5, 10, 15});
  // Neither draw style lies in the window from 8 to 12 s, and both are sent with their own times.
  // The colours arrive with their bytes reversed, and the two patterns are logged in decimal:
  // 0xF0F0 is 61680 and 0x0F0F is 3855.
  group->addDrawStyle(LOBDrawStyleCmd{1.0, 0x11223344, 0x55667788, 0xF0F0, 0x0F0F, 3});
  group->addDrawStyle(LOBDrawStyleCmd{30.0, 0x11223344, 0x55667788, 0xF0F0, 0x0F0F, 3});
  const kelCore::TimeStamp lower = at(8.0);
  const kelCore::TimeStamp upper = at(12.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower, &upper));
  // The model's type 7 is sent as type 2. The group was switched on at 0 s, before the window, so
  // that status is sent at the lower bound of 8 s.
  EXPECT_EQ((std::vector<std::string>{
              "createLob 101 LOB 2/62 type 2",
              bearingAt(10),
              "setStatus 102 1 t=8",
              "addLobDrawStyle 102 t=1 0x44332211 0x88776655 61680 3855 3",
              "addLobDrawStyle 102 t=30 0x44332211 0x88776655 61680 3855 3",
            }),
            groupCalls());
}

TEST_F(AsiScenarioFileLobGroupsTest, ALowerBoundAloneDoesNotLimitTheBearings)
{
  // The bearing at 5 s is sent although it lies before the bound of 8 s, as bearings are cut only
  // when both bounds are given. The status still moves from 0 to 8 s.
  addGroup(2, UTILS::LOBGroupType_t(1), {5, 10, 15});
  const kelCore::TimeStamp lower = at(8.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower));
  EXPECT_EQ((std::vector<std::string>{"createLob 101 LOB 2/62 type 1", bearingAt(5), bearingAt(10), bearingAt(15),
              "setStatus 102 1 t=8"}),
            groupCalls());
}

}
