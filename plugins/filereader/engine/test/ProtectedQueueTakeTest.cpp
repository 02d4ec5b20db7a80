#include <gtest/gtest.h>
#include <atomic>
#include <vector>
#include "plugins/filereader/engine/PipelineData.h"
#include "plugins/filereader/engine/ProtectedQueue.h"

// Which entries the bunch takes move out of the queue: the oldest or the newest, as many as asked for and no more
// than the queue holds.

using FileReaderPlugin::PipelineData;
using FileReaderPlugin::ProtectedQueue;

namespace
{

using Lines = std::vector<uint64_t>;

/// A queue of five entries numbered 1 to 5, oldest first.
void fill(ProtectedQueue& queue)
{
  for (uint64_t line = 1; line <= 5; ++line)
  {
    auto* entry = new PipelineData;
    entry->lineNumber = line;
    queue.push_back(entry);
  }
}

/// The line numbers of the entries, which are deleted.
Lines linesOf(std::vector<PipelineData*>& entries)
{
  Lines lines;
  for (PipelineData* entry : entries)
  {
    lines.push_back(entry->lineNumber);
    delete entry;
  }
  entries.clear();
  return lines;
}

/// The line numbers left in the queue, oldest first; the queue is emptied.
Lines leftIn(ProtectedQueue& queue)
{
  std::vector<PipelineData*> left;
  while (PipelineData* entry = queue.pop_front())
    left.push_back(entry);
  return linesOf(left);
}

}

TEST(ProtectedQueueTakeTest, ABunchTakesTheOldestOrTheNewestEntriesUpToTheCountAskedFor)
{
  const std::atomic<bool> running{false};
  const struct
  {
    bool newest;
    size_t most;
    Lines taken;
    Lines left;
  } cases[] = {
    {false, 3, {1, 2, 3}, {4, 5}}, {false, 5, {1, 2, 3, 4, 5}, {}}, {false, 6, {1, 2, 3, 4, 5}, {}},
    {true, 3, {3, 4, 5}, {1, 2}},  {true, 5, {1, 2, 3, 4, 5}, {}},  {true, 6, {1, 2, 3, 4, 5}, {}},
  };
  for (const auto& c : cases)
  {
    ProtectedQueue queue;
    fill(queue);
    std::vector<PipelineData*> out;
    if (c.newest)
      queue.takeNewestUpTo(out, c.most, running);
    else
      queue.takeUpTo(out, c.most, running);
    EXPECT_EQ(c.left.size(), queue.size()) << c.newest << " " << c.most;
    EXPECT_EQ(c.taken, linesOf(out)) << c.newest << " " << c.most;
    EXPECT_EQ(c.left, leftIn(queue)) << c.newest << " " << c.most;
  }
}
