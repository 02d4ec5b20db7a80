// "Merge" over the host's real scenario data: when it is offered, its confirmation, and that the selected
// platforms end as one holding all their data, the others removed only when their data reached it.

#include <string>
#include <vector>
#include <QAction>
#include <gtest/gtest.h>
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/scenarioeditor/scenariotools/MergeAction.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/test/CountedConfirmation.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using MergeTest::pointTimes;
using MergeTest::track;

// Drives the action as the menu does: entryFor offers it the entities and returns the text of its
// entry, and onCmdMerge then works on the entities offered last. A test therefore calls entryFor
// before each merge that is meant to do something.
class MergeActionTest : public ::testing::Test
{
protected:
  // Runs before the members are destroyed, so the plugin is cleaned up while the host and the
  // action still exist.
  ~MergeActionTest() override { XPI::cleanUpPlugin(); }

  static QtSep::EntityInfo info(uint64_t id)
  {
    return {id, QtSep::getEntityType(id), QtSep::getEntityName(id)};
  }

  /// The entry's text for the entities; empty when it is not offered.
  QString entryFor(const std::vector<uint64_t>& ids)
  {
    std::vector<QtSep::EntityInfo> entities;
    for (const uint64_t id : ids)
      entities.push_back(info(id));
    std::vector<QtSep::MenuInfo*> records;
    // Does more than fill the records: it also tells the action which entities a later onCmdMerge
    // is about, as that call is given none.
    action.menuRequested(entities, records);
    if (records.empty())
      return QString();
    EXPECT_EQ(215, records[0]->weight);
    // The text is copied out before the records, which belong to the caller, are deleted.
    const QString text = static_cast<QtSep::ActionInfo*>(records[0])->action->text();
    for (QtSep::MenuInfo* record : records)
      delete record;
    return text;
  }

  static std::vector<DOVeri::UniqueID_t> platforms()
  {
    std::vector<DOVeri::UniqueID_t> ids;
    DOVeri::getPlatformList(&ids);
    return ids;
  }

  ShellTest::EditorHost editor;
  ShellTest::CountedConfirmation dialogs;
  QtSep::MergeAction action{nullptr, dialogs};
};

TEST_F(MergeActionTest, IsOfferedOnlyForTwoOrMorePlatformsOfOneName)
{
  const uint64_t first = track("plane", {10.0}, 5);
  const uint64_t second = track("plane", {20.0}, 6);
  // Differs from the others only in its capital letter, which is enough to make it another name.
  const uint64_t other = track("Plane", {20.0});
  // Shares the platform's name but is a beam, so the name alone does not earn the entry.
  const uint64_t radar = ShellTest::beam(first, "plane");
  struct Case
  {
    std::vector<uint64_t> ids;
    QString entry;
  };
  // The last pair is offered although its original ids, 5 and 6, differ.
  for (const Case& test : {Case{{first}, ""}, Case{{first, other}, ""}, Case{{first, radar}, ""},
         Case{{first, second}, "Merge..."}})
  {
    EXPECT_EQ(test.entry, entryFor(test.ids)) << test.ids.size();
  }
}

TEST_F(MergeActionTest, MergesEverySelectedPlatformIntoTheFirstOverTheirWholeSpan)
{
  // The first platform's times lie between those of the other two, so the merge has to add points
  // both before and after its own.
  const uint64_t first = track("plane", {50.0, 60.0});
  const uint64_t second = track("plane", {10.0, 20.0});
  const uint64_t third = track("plane", {70.0, 80.0});
  ShellTest::beam(second, "Radar", 15.0);
  const DOVeri::PIGenericDataPoint fuel(12.0, -1.0, "Fuel", "full");
  DOVeri::createGenericData(second, &fuel);

  ASSERT_EQ("Merge...", entryFor({first, second, third}));
  dialogs.yes = false;
  EXPECT_EQ(1, action.onCmdMerge(nullptr, nullptr));
  EXPECT_EQ(3u, platforms().size()) << "declined: nothing merged, nothing removed";
  EXPECT_EQ((std::vector<double>{50.0, 60.0}), pointTimes(first));

  dialogs.yes = true;
  dialogs.tickDoNotAskAgain = true;
  // Asked for again after the refusal, so that the action has its three entities for the second
  // try.
  ASSERT_EQ("Merge...", entryFor({first, second, third}));
  action.onCmdMerge(nullptr, nullptr);
  EXPECT_EQ("Merge", dialogs.lastTitle);
  EXPECT_EQ("Merge selected entities?", dialogs.lastQuestion);
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{first}), platforms());
  EXPECT_EQ((std::vector<double>{10.0, 20.0, 50.0, 60.0, 70.0, 80.0}), pointTimes(first))
    << "data before the first platform's own start is kept";
  std::vector<DOVeri::UniqueID_t> beams;
  DOVeri::getBeamList(first, &beams);
  ASSERT_EQ(1u, beams.size());
  EXPECT_EQ("Radar", QtSep::getEntityName(beams[0])) << "children keep their names";
  EXPECT_EQ((std::vector<std::string>{"12+-1 Fuel=full"}), MergeTest::generics(first));

  const uint64_t fourth = track("plane", {90.0});
  // The dots after "Merge" announce a question, so they go once none will be asked.
  EXPECT_EQ("Merge", entryFor({first, fourth})) << "no question after \"Do not ask again\"";
  action.onCmdMerge(nullptr, nullptr);
  // One question was declined and one accepted; the merge of the fourth platform raised none.
  EXPECT_EQ(2, dialogs.asked);
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{first}), platforms());
  // Called without a new entryFor, when the fourth platform has already gone into the first.
  action.onCmdMerge(nullptr, nullptr);
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{first}), platforms()) << "a late click finds nothing to merge";
}

TEST_F(MergeActionTest, APlatformWhosePointsTheFirstRefusesStaysAndIsNamed)
{
  // A platform whose only point is at time -1 takes no points at 10 s and 20 s, which makes the
  // merge fail on purpose.
  const uint64_t tower = track("site", {-1.0});
  const uint64_t moving = track("site", {10.0, 20.0});
  ASSERT_EQ("Merge...", entryFor({tower, moving}));
  // Set up just before the merge, so that the notice it raises is caught.
  kelTest::NotifyCapture notices;
  action.onCmdMerge(nullptr, nullptr);
  // The moving platform must stay, because its points exist nowhere else once the tower has
  // refused them.
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{tower, moving}), platforms());
  EXPECT_EQ((std::vector<double>{10.0, 20.0}), pointTimes(moving));
  EXPECT_NE(std::string::npos, notices.text().find("The points of platform site (" + std::to_string(moving) +
                                                   ") were refused by platform site"))
    << notices.text();
}

}
