// "Extend Life" over the host's real scenario data, clock, registry and signal service.

#include <QAction>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/ExtendLifeAction.h"
#include "plugins/scenarioeditor/shell/test/CountedConfirmation.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

// Runs "Extend Life" on real platforms, with the clock's end at 120 as the time to extend to. A
// test has the action remember platforms through entryFor, runs onCmdExtendEntities, and then
// reads the platforms' point times and the recorded announcements. The action keeps its list
// between the two calls, so the order matters: without entryFor the command has nothing to work
// on.
class ExtendLifeActionTest : public ::testing::Test
{
protected:
  // The constructor's body runs after the members are built, so the host behind the clock calls is
  // already in place.
  ExtendLifeActionTest() { DOVeri::clockSetEnd(120.0); }

  // Reads type and name back from the host, so the action is given what the host really holds for
  // the id.
  QtSep::EntityInfo info(uint64_t id) const { return {id, QtSep::getEntityType(id), QtSep::getEntityName(id)}; }

  /// The entry's text for the entities; empty when it is not offered.
  QString entryFor(const std::vector<uint64_t>& ids)
  {
    std::vector<QtSep::EntityInfo> entities;
    for (uint64_t id : ids)
      entities.push_back(info(id));
    std::vector<QtSep::MenuInfo*> records;
    action.menuRequested(entities, records);
    if (records.empty())
      return QString();
    const QString text = static_cast<QtSep::ActionInfo*>(records[0])->action->text();
    EXPECT_EQ(222, records[0]->weight);
    // The records belong to the caller once menuRequested returns; text and weight are read before
    // they are freed.
    for (QtSep::MenuInfo* record : records)
      delete record;
    return text;
  }

  std::vector<double> times(uint64_t platform) const
  {
    std::vector<DOVeri::PIPlatformPoint> points;
    // The range is only wide enough to take in every point these tests create, which lie between
    // 10 and 120.
    DOVeri::getDataPoints(platform, -1e9, 1e9, &points);
    std::vector<double> result;
    for (const DOVeri::PIPlatformPoint& point : points)
      result.push_back(point.time);
    return result;
  }

  ShellTest::EditorHost editor;
  ShellTest::CountedConfirmation dialogs;
  QtSep::ExtendLifeAction action{nullptr, dialogs};
};

TEST_F(ExtendLifeActionTest, IsOfferedOnlyWhenEveryEntityIsAPlatform)
{
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t ship = ShellTest::platform("ship");
  const uint64_t radar = ShellTest::beam(plane, "radar");
  EXPECT_EQ("Extend Life...", entryFor({plane, ship}));
  EXPECT_EQ("", entryFor({plane, radar}));
  // Id 0 is the scenario, which is no platform, so it gets no entry even when it stands alone.
  EXPECT_EQ("", entryFor({0}));
  // The next entry loses its dots, which shows that the setting is read each time the menu is
  // requested and not once when the action is built.
  PURegistry::saveReg(QtSep::CONFIRM_EXTEND_LIFE_KEY, false);
  EXPECT_EQ("Extend Life", entryFor({plane}));
}

TEST_F(ExtendLifeActionTest, CopiesTheLastPointToTheClocksEndAndAnnouncesTheExtendedPlatforms)
{
  const uint64_t plane = ShellTest::platform("plane", 10.0);
  ShellTest::addPlatformPoint(plane, 50.0);
  // This platform's only point lies exactly at the clock's end, the boundary case in which no copy
  // may be added.
  const uint64_t ship = ShellTest::platform("ship", 120.0);
  ASSERT_EQ("Extend Life...", entryFor({plane, ship}));
  // Drops what the set-up may have announced, so that the counts below cover the run alone.
  editor.modifications.received.clear();
  EXPECT_EQ(1, action.onCmdExtendEntities(nullptr, nullptr));

  EXPECT_EQ(1, dialogs.asked);
  EXPECT_EQ((std::vector<double>{10.0, 50.0, 120.0}), times(plane));
  EXPECT_EQ((std::vector<double>{120.0}), times(ship)) << "its data reach the end already";
  DOVeri::PIPlatformPoint last;
  DOVeri::PIPlatformPoint copied;
  // The inclusive lookup returns a point lying exactly at the given time, so 50 yields the
  // original and 120 the copy.
  ASSERT_EQ(0, DOVeri::getDataPoint(plane, 50.0, &last, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE));
  ASSERT_EQ(0, DOVeri::getDataPoint(plane, 120.0, &copied, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE));
  // The point travels through the host's frame conversion once more.
  EXPECT_NEAR(last.position.x, copied.position.x, 1e-9);
  EXPECT_NEAR(last.position.y, copied.position.y, 1e-9);
  EXPECT_NEAR(last.position.z, copied.position.z, 1e-6);
  ASSERT_EQ(1u, editor.modifications.received.size());
  // Only the plane is named, although the ship was in the list too: a platform that needed no new
  // point is not reported as changed.
  EXPECT_EQ((std::vector<uint64_t>{plane}), editor.modifications.received[0].second);

  editor.modifications.received.clear();
  EXPECT_EQ(1, action.onCmdExtendEntities(nullptr, nullptr));
  EXPECT_TRUE(editor.modifications.received.empty()) << "the list was emptied by the run";
  entryFor({ship});
  action.onCmdExtendEntities(nullptr, nullptr);
  ASSERT_EQ(1u, editor.modifications.received.size());
  EXPECT_TRUE(editor.modifications.received[0].second.empty()) << "announced even when nothing was extended";
}

TEST_F(ExtendLifeActionTest, ADeclinedConfirmationSendsNothing)
{
  const uint64_t plane = ShellTest::platform("plane", 10.0);
  dialogs.yes = false;
  entryFor({plane});
  editor.modifications.received.clear();
  action.onCmdExtendEntities(nullptr, nullptr);
  EXPECT_EQ((std::vector<double>{10.0}), times(plane));
  EXPECT_TRUE(editor.modifications.received.empty());

  // Turning the setting off lets the second run go ahead without a question. It gets no new menu
  // request, so the point at 120 also shows that the No left the list alone.
  PURegistry::saveReg(QtSep::CONFIRM_EXTEND_LIFE_KEY, false);
  action.onCmdExtendEntities(nullptr, nullptr);
  EXPECT_EQ(1, dialogs.asked) << "not asked while the setting is off; the list was kept";
  EXPECT_EQ((std::vector<double>{10.0, 120.0}), times(plane));
}

}
