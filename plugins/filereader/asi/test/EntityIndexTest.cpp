#include <atomic>
#include <memory>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filereader/asi/EntityIndex.h"
#include "plugins/filereader/asi/test/TestScenario.h"

namespace
{

using AsiInterface::EntityIndex;

/// Entities that the index points at; the index owns none.
std::vector<std::unique_ptr<AsiTest::TestLob>> makeEntities(size_t count)
{
  std::vector<std::unique_ptr<AsiTest::TestLob>> entities;
  for (size_t i = 0; i < count; ++i)
    entities.push_back(std::make_unique<AsiTest::TestLob>(i));
  return entities;
}

TEST(EntityIndex, FindsEveryEntityAddedAcrossGrowthAndNothingElse)
{
  // Id 0 (the scenario's), consecutive ids, ids that share low bits, and the largest id.
  std::vector<uint64_t> ids{0, UINT64_MAX};
  for (uint64_t id = 1; id <= 300; ++id)
    ids.push_back(id);
  for (uint64_t k = 1; k <= 100; ++k)
    ids.push_back(k << 32);
  const auto entities = makeEntities(ids.size());
  EntityIndex index;
  EXPECT_EQ(nullptr, index.find(0));
  for (size_t i = 0; i < ids.size(); ++i)
  {
    index.add(ids[i], entities[i].get());
    // What was added before stays found while the table grows.
    for (size_t j = 0; j <= i; ++j)
      ASSERT_EQ(entities[j].get(), index.find(ids[j])) << ids[j];
  }
  EXPECT_EQ(nullptr, index.find(301));
  EXPECT_EQ(nullptr, index.find(101ull << 32));
  index.clear();
  EXPECT_EQ(nullptr, index.find(1));
  index.add(1, entities[5].get());
  EXPECT_EQ(entities[5].get(), index.find(1));
}

TEST(EntityIndex, LookupsOnAnotherThreadWhileEntitiesAreAddedSeeOnlyAddedEntities)
{
  constexpr uint64_t COUNT = 20000;
  const auto entities = makeEntities(COUNT);
  EntityIndex index;
  std::atomic<uint64_t> added{0};
  std::atomic<bool> wrong{false};
  std::thread looker([&] {
    while (added < COUNT)
    {
      const uint64_t known = added;
      // An entity added before is always found, and always the right one.
      if (known > 0 && index.find(known - 1) != entities[known - 1].get())
        wrong = true;
      AsiInterface::Entity* const later = index.find(known + 1);
      if (later != nullptr && later != entities[known + 1].get())
        wrong = true;
    }
  });
  for (uint64_t id = 0; id < COUNT; ++id)
  {
    index.add(id, entities[id].get());
    added = id + 1;
  }
  looker.join();
  EXPECT_FALSE(wrong);
}

}
