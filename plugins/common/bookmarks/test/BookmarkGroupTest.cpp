#include <vector>
#include <gtest/gtest.h>
#include "plugins/common/bookmarks/BookmarkGroup.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

/// Stand-ins for events: the group only keeps their addresses.
BMEvent* event(int n)
{
  static char storage[8];
  return reinterpret_cast<BMEvent*>(&storage[n]);
}

std::vector<BMEvent*> contents(const BookmarkGroup& group)
{
  return std::vector<BMEvent*>(group.begin(), group.end());
}

TEST(BookmarkGroupTest, KeepsTheOrderAddedThroughGrowingAndShrinking)
{
  BookmarkGroup group;
  EXPECT_TRUE(group.empty());
  EXPECT_EQ(group.begin(), group.end());
  group.push_back(event(1));
  EXPECT_EQ(std::vector<BMEvent*>{event(1)}, contents(group));
  EXPECT_EQ(event(1), group.front());
  group.push_back(event(2));
  group.push_back(event(3));
  EXPECT_EQ((std::vector<BMEvent*>{event(1), event(2), event(3)}), contents(group));
  group.erase(group.begin() + 1);
  EXPECT_EQ((std::vector<BMEvent*>{event(1), event(3)}), contents(group));
  group.erase(group.begin());
  EXPECT_EQ(std::vector<BMEvent*>{event(3)}, contents(group));
  EXPECT_EQ(1u, group.size());
  group.push_back(event(4));
  EXPECT_EQ((std::vector<BMEvent*>{event(3), event(4)}), contents(group));
  group.erase(group.end() - 1);
  group.erase(group.begin());
  EXPECT_TRUE(group.empty());
  EXPECT_EQ(0u, group.size());
}

}
}
}
