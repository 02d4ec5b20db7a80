/*
 * Checks which points the entity string filter lets through, what it remembers and how its queries
 * answer. A derived manager replaces the two write methods, so points that pass the filter end up
 * in a list and the host's answer can be chosen. The tests compare that list, the calls' answers
 * and the ids that the queries return.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "python/pyplugutils/PUEntityStrings.h"

namespace
{

using PUEntityStrings::EntityStringsManager;

/// A manager whose writes are recorded as "<id> <key>=<value>" and answer `result`.
class RecordingManager : public EntityStringsManager
{
public:
  // Holds refused points too, since a write is recorded before result is returned.
  std::vector<std::string> sent;
  int result = 0;

protected:
  int writeCD_(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint* point) override
  {
    sent.push_back(std::to_string(id) + " " + point->category + "=" + point->value);
    return result;
  }
  int writeGD_(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint* point) override
  {
    sent.push_back(std::to_string(id) + " " + point->tag + "=" + point->data);
    return result;
  }
};

// The query appends to its vector, so a new one per call keeps earlier answers out of the
// comparison.
std::vector<DOVeri::UniqueID_t> hasCD(const EntityStringsManager& manager, const std::string& category,
                                      const std::string& value)
{
  std::vector<DOVeri::UniqueID_t> ids;
  manager.hasCD(category, value, ids);
  return ids;
}

std::vector<DOVeri::UniqueID_t> hasGD(const EntityStringsManager& manager, const std::string& tag,
                                      const std::string& data)
{
  std::vector<DOVeri::UniqueID_t> ids;
  manager.hasGD(tag, data, ids);
  return ids;
}

TEST(PUEntityStringsTest, SendsAValueOnlyWhenItDiffersFromTheLastOneWhileFiltering)
{
  struct Case
  {
    bool filter;
    std::vector<std::string> values;
    std::vector<bool> answers;
    size_t sent;
  };
  // With filtering, the second "a" is dropped; without it, both go out. In "a", "b", "a" the last
  // "a" is sent again because the memory holds just the latest value, "b", and not the earlier
  // ones.
  const Case cases[] = {
    {true, {"a", "a"}, {true, false}, 1},
    {false, {"a", "a"}, {true, true}, 2},
    {true, {"a", "b", "a"}, {true, true, true}, 3},
  };
  for (const Case& c : cases)
  {
    // A new manager for each case keeps remembered values from leaking into the next one.
    RecordingManager manager;
    manager.setFilter(c.filter);
    std::vector<bool> answers;
    // The index serves as the time, so repeated values carry different times and are still
    // filtered.
    for (size_t i = 0; i < c.values.size(); ++i)
      answers.push_back(manager.sendCD(7, static_cast<double>(i), "mode", c.values[i]));
    EXPECT_EQ(answers, c.answers) << "filter " << c.filter;
    EXPECT_EQ(manager.sent.size(), c.sent) << "filter " << c.filter;
  }
}

TEST(PUEntityStringsTest, AnEmptyValueIsRememberedButNeverSent)
{
  RecordingManager manager;
  EXPECT_TRUE(manager.sendCD(3, 1.0, "mode", "climb"));
  EXPECT_FALSE(manager.sendCD(3, 2.0, "mode", ""));
  EXPECT_EQ(manager.sent, std::vector<std::string>({"3 mode=climb"}));
  // Entity 3 is listed because it has a record under "mode" whose value is not "cruise"; an entity
  // without a record there would be left out.
  EXPECT_EQ(hasCD(manager, "mode", "cruise"), std::vector<DOVeri::UniqueID_t>({3}));
  EXPECT_FALSE(manager.sendCD(3, 3.0, "", "climb"));
  EXPECT_TRUE(hasCD(manager, "", "cruise").empty());
  EXPECT_TRUE(hasCD(manager, "mode", "").empty());
}

TEST(PUEntityStringsTest, ListsTheEntitiesWhoseRememberedValueDiffersInIdOrder)
{
  RecordingManager manager;
  manager.sendCD(9, 1.0, "mode", "climb");
  manager.sendCD(2, 1.0, "mode", "climb");
  manager.sendCD(5, 1.0, "mode", "cruise");
  manager.sendCD(4, 1.0, "other", "climb");
  // Entities 9 and 2 hold "climb" and differ from the probe, 5 holds "cruise" and matches, and 4
  // has no record under "mode". The answer is 2, 9 although 9 was sent first.
  EXPECT_EQ(hasCD(manager, "mode", "cruise"), std::vector<DOVeri::UniqueID_t>({2, 9}));
  manager.sendGD(6, 1.0, 10.0, "tag", "");
  manager.sendGD(8, 1.0, 10.0, "tag", "data");
  // Each of the two probes equals the data of one entity and so lists the other one.
  EXPECT_EQ(hasGD(manager, "tag", ""), std::vector<DOVeri::UniqueID_t>({8}));
  EXPECT_EQ(hasGD(manager, "tag", "data"), std::vector<DOVeri::UniqueID_t>({6}));
  EXPECT_TRUE(hasGD(manager, "", "data").empty());
}

TEST(PUEntityStringsTest, ARefusedPointIsRememberedAndFilteredWhenSentAgain)
{
  RecordingManager manager;
  manager.result = 3;
  // updateData passes the write's answer 3 through. The value was stored before the write, so the
  // same value at time 2.0 is filtered and the list keeps one entry.
  EXPECT_EQ(manager.updateData(1, DOVeri::PICategoryDataPoint(1.0, "mode", "climb")), 3);
  EXPECT_FALSE(manager.sendCD(1, 2.0, "mode", "climb"));
  EXPECT_EQ(manager.sent.size(), 1u);
}

TEST(PUEntityStringsTest, GenericDataWithANewTimeOnlyIsNotSent)
{
  RecordingManager manager;
  EXPECT_TRUE(manager.sendGD(1, 1.0, 5.0, "tag", "data"));
  // The data equals the remembered data, so the later time 2.0 does not make it a change.
  EXPECT_FALSE(manager.sendGD(1, 2.0, 5.0, "tag", "data"));
  EXPECT_EQ(manager.updateData(1, DOVeri::PIGenericDataPoint(3.0, 5.0, "", "data")), 1);
  EXPECT_EQ(manager.sent, std::vector<std::string>({"1 tag=data"}));
}

TEST(PUEntityStringsTest, FilterRemovalAndClearing)
{
  RecordingManager manager;
  manager.sendCD(1, 1.0, "mode", "climb");
  manager.setFilter(false);
  EXPECT_FALSE(manager.filter());
  EXPECT_TRUE(manager.sendCD(1, 2.0, "mode", "climb"));  // the existing record no longer filters
  EXPECT_TRUE(manager.sendCD(2, 2.0, "mode", "climb"));
  EXPECT_TRUE(manager.sendCD(2, 3.0, "mode", "climb"));  // nor does a record made later
  manager.clearAll();
  // Clearing drops the records but not the flag, which is why filtering is switched on again
  // below.
  EXPECT_FALSE(manager.filter());

  manager.setFilter(true);
  manager.sendCD(4, 1.0, "mode", "climb");
  EXPECT_EQ(manager.removeEntity(4), 1u);
  EXPECT_EQ(manager.removeEntity(4), 0u);
  // The value is the same as before, but the record it would be compared with is gone, so it goes
  // out.
  EXPECT_TRUE(manager.sendCD(4, 2.0, "mode", "climb"));
  // Two sends for entity 1, two for entity 2 and two for entity 4 make six; none was filtered.
  EXPECT_EQ(manager.sent.size(), 6u);
}

}
