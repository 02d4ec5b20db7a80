/*
 * Checks the container that holds bookmarks in the order added and owns them until they are taken
 * out. Each member event writes to a journal when it is deleted, which makes both the moment and
 * the order of deletion visible.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/common/bookmarks/BookmarkGroup.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using GroupMember = test::DeletionRecordingEvent;

std::vector<BMEvent*> groupContents(const BookmarkGroup& group)
{
  return std::vector<BMEvent*>(group.begin(), group.end());
}

TEST(BookmarkGroupTest, KeepsTheOrderAddedThroughGrowingAndShrinking)
{
  std::vector<std::string> journal;
  auto first = std::make_unique<GroupMember>(journal, "1");
  auto second = std::make_unique<GroupMember>(journal, "2");
  auto third = std::make_unique<GroupMember>(journal, "3");
  auto fourth = std::make_unique<GroupMember>(journal, "4");
  // The plain pointers are read before the moves below, which leave the unique_ptrs null.
  BMEvent* const one = first.get();
  BMEvent* const two = second.get();
  BMEvent* const three = third.get();
  BMEvent* const four = fourth.get();

  BookmarkGroup group;
  EXPECT_TRUE(group.empty());
  EXPECT_EQ(group.begin(), group.end());
  group.push_back(std::move(first));
  EXPECT_EQ(std::vector<BMEvent*>{one}, groupContents(group));
  EXPECT_EQ(one, group.front());
  group.push_back(std::move(second));
  group.push_back(std::move(third));
  EXPECT_EQ((std::vector<BMEvent*>{one, two, three}), groupContents(group));

  auto at = group.begin();
  ++at;
  // take hands over ownership in a temporary unique_ptr. The event is still alive while the
  // pointers are compared and is deleted at the end of the statement, which is why the journal
  // later starts with "2 deleted".
  EXPECT_EQ(two, group.take(at).get());
  EXPECT_EQ((std::vector<BMEvent*>{one, three}), groupContents(group));
  EXPECT_EQ(one, group.take(group.begin()).get());
  EXPECT_EQ(std::vector<BMEvent*>{three}, groupContents(group));
  EXPECT_EQ(1u, group.size());
  EXPECT_EQ((std::vector<std::string>{"2 deleted", "1 deleted"}), journal) << "a taken event is the taker's";

  // Grows again from a single member, after shrinking from three.
  group.push_back(std::move(fourth));
  EXPECT_EQ((std::vector<BMEvent*>{three, four}), groupContents(group));
  // The iterator is fetched anew because the group has changed since it was last used.
  at = group.begin();
  ++at;
  EXPECT_EQ(four, group.take(at).get());
  EXPECT_EQ(three, group.take(group.begin()).get());
  EXPECT_TRUE(group.empty());
  EXPECT_EQ(0u, group.size());
}

TEST(BookmarkGroupTest, DeletesTheEventsItHoldsInTheOrderAdded)
{
  std::vector<std::string> journal;
  {
    BookmarkGroup single;
    single.push_back(std::make_unique<GroupMember>(journal, "alone"));
  }
  EXPECT_EQ(std::vector<std::string>{"alone deleted"}, journal);
  journal.clear();
  {
    BookmarkGroup several;
    several.push_back(std::make_unique<GroupMember>(journal, "a"));
    several.push_back(std::make_unique<GroupMember>(journal, "b"));
    several.push_back(std::make_unique<GroupMember>(journal, "c"));
    // Growing from one to three members must move ownership without deleting an event.
    EXPECT_TRUE(journal.empty());
  }
  EXPECT_EQ((std::vector<std::string>{"a deleted", "b deleted", "c deleted"}), journal);
}

}
}
}
