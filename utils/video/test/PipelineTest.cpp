#include "utils/video/Pipeline.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "testing/HeldPiece.h"
#include "testing/NotifyCapture.h"

namespace {

using UTILS::Pipe;
using UTILS::PipelineData;

/// A numbered item that counts the items alive, so that tests see every item deleted.
class Number : public PipelineData
{
public:
  explicit Number(int value) : value(value) { ++alive; }
  ~Number() override { --alive; }
  const int value;
  static std::atomic<int> alive;
};
std::atomic<int> Number::alive{0};

/// Passes every number on, one larger, and remembers what it saw.
class AddOne : public UTILS::Filter
{
public:
  void execute(const PipelineData* data, Pipe& output) override
  {
    const auto* number = dynamic_cast<const Number*>(data);
    seen.push_back(number->value);
    output.pushData(std::make_unique<Number>(number->value + 1));
  }
  std::vector<int> seen;
};

/// Holds the first item on its stage's thread until the test has passed the call under test.
class HeldFilter : public UTILS::Filter
{
public:
  explicit HeldFilter(kelTest::HeldPiece& held) : held_(held) {}
  void execute(const PipelineData*, Pipe&) override { held_.hold(); }

private:
  kelTest::HeldPiece& held_;
};

class CountingListener : public Pipe::PipeOverflowListener
{
public:
  void notifyOverflow() override { ++overflows; }
  std::atomic<int> overflows{0};
};

std::vector<int> upTo(int count, int first = 0)
{
  std::vector<int> values;
  for (int value = first; value < first + count; ++value)
    values.push_back(value);
  return values;
}

class PipelineTest : public ::testing::Test
{
protected:
  void TearDown() override { EXPECT_EQ(0, Number::alive); }
  std::shared_ptr<CountingListener> listener_ = std::make_shared<CountingListener>();
};

// Without filters the source keeps the oldest items up to the maximum, loses the newest with a word
// to the listener for each, and deletes what it holds with the pipeline.
TEST_F(PipelineTest, FullPipeLosesTheNewestItems)
{
  {
    UTILS::Pipeline pipeline;
    pipeline.setPipeOverflowListener(listener_);
    pipeline.setPerPipeMaximumSize(3);
    pipeline.start();
    for (int value = 0; value < 5; ++value)
      pipeline.source().pushData(std::make_unique<Number>(value));
    EXPECT_EQ(3u, pipeline.totalPipeSize());
    EXPECT_EQ(2, listener_->overflows);
    pipeline.stop(true);
  }
  EXPECT_EQ(2, listener_->overflows);
}

TEST_F(PipelineTest, MaximumOfZeroDropsEveryItem)
{
  UTILS::Pipeline pipeline;
  pipeline.setPerPipeMaximumSize(0);
  pipeline.setPipeOverflowListener(listener_);
  for (int value = 0; value < 4; ++value)
    pipeline.source().pushData(std::make_unique<Number>(value));
  EXPECT_EQ(0u, pipeline.totalPipeSize());
  EXPECT_EQ(4, listener_->overflows);
  EXPECT_EQ(0, Number::alive);
}

// Lowering the maximum keeps the oldest items; reaching exactly the fill tells the listener and
// removes nothing; the same maximum again does nothing.
TEST_F(PipelineTest, LoweringTheMaximumTrimsTheNewest)
{
  AddOne filter;
  {
    UTILS::Pipeline pipeline;
    pipeline.setPipeOverflowListener(listener_);
    pipeline.appendFilter(filter);
    for (int value = 0; value < 5; ++value)
      pipeline.source().pushData(std::make_unique<Number>(value));
    pipeline.setPerPipeMaximumSize(3);
    EXPECT_EQ(3u, pipeline.totalPipeSize());
    // The source pipe and the filter's empty output pipe: only the source held enough to trim.
    EXPECT_EQ(1, listener_->overflows);
    pipeline.setPerPipeMaximumSize(4);
    pipeline.setPerPipeMaximumSize(3);
    EXPECT_EQ(2, listener_->overflows);
    pipeline.setPerPipeMaximumSize(3);
    EXPECT_EQ(2, listener_->overflows);
    EXPECT_EQ(3u, pipeline.totalPipeSize());
    pipeline.start();
    pipeline.stop(true);
  }
  EXPECT_EQ(upTo(3), filter.seen);
}

// A draining stop returns only after the last stage executed every item pushed before it, in order.
TEST_F(PipelineTest, DrainingStopFlushesEveryStage)
{
  AddOne first, second, third;
  UTILS::Pipeline pipeline;
  pipeline.appendFilter(first);
  pipeline.appendFilter(second);
  pipeline.appendFilter(third);
  pipeline.start();
  for (int value = 0; value < 200; ++value)
    pipeline.source().pushData(std::make_unique<Number>(value));
  pipeline.stop(true);
  EXPECT_EQ(upTo(200), first.seen);
  EXPECT_EQ(upTo(200, 2), third.seen);
  // The last stage's output is read by nobody and holds its results until the pipeline goes.
  EXPECT_EQ(200u, pipeline.totalPipeSize());
}

// A draining stop, and the end of a running pipeline, return only once a stage is done with the item in its
// hands: the stage holds it until the call has returned, and finds that it has not.
TEST_F(PipelineTest, ADrainingStopAndTheEndWaitForTheItemInAStagesHands)
{
  const struct
  {
    const char* what;
    std::function<void(std::unique_ptr<UTILS::Pipeline>&)> call;
  } calls[] = {
    {"a draining stop", [](std::unique_ptr<UTILS::Pipeline>& pipeline) { pipeline->stop(true); }},
    {"the end", [](std::unique_ptr<UTILS::Pipeline>& pipeline) { pipeline.reset(); }},
  };
  for (const auto& call : calls)
  {
    SCOPED_TRACE(call.what);
    // Made before the pipeline, so that a stage that a faulty call left running still finds them.
    kelTest::HeldPiece held;
    HeldFilter filter(held);
    auto pipeline = std::make_unique<UTILS::Pipeline>();
    pipeline->appendFilter(filter);
    pipeline->start();
    pipeline->source().pushData(std::make_unique<Number>(1));
    ASSERT_TRUE(held.waitUntilHeld()) << "the stage did not take the item";
    call.call(pipeline);
    held.pass();
    EXPECT_FALSE(held.passedWhileHeld()) << "the call returned while the stage held its item";
  }
}

TEST_F(PipelineTest, DestroyingARunningPipelineFlushesIt)
{
  AddOne filter;
  {
    UTILS::Pipeline pipeline;
    pipeline.appendFilter(filter);
    pipeline.start();
    for (int value = 0; value < 50; ++value)
      pipeline.source().pushData(std::make_unique<Number>(value));
  }
  EXPECT_EQ(upTo(50), filter.seen);
}

// A stop without drain leaves queued items in the pipes, deleted with the pipeline; a pipeline that
// never started deletes its threads without running them.
TEST_F(PipelineTest, UndrainedOrUnstartedPipelinesDeleteWhatTheyHold)
{
  AddOne never;
  {
    UTILS::Pipeline pipeline;
    pipeline.appendFilter(never);
    pipeline.source().pushData(std::make_unique<Number>(1));
  }
  EXPECT_TRUE(never.seen.empty());

  AddOne stopped;
  {
    UTILS::Pipeline pipeline;
    pipeline.appendFilter(stopped);
    pipeline.start();
    pipeline.stop(false);
    for (int value = 0; value < 10; ++value)
      pipeline.source().pushData(std::make_unique<Number>(value));
    pipeline.stop(false);
  }
  EXPECT_LE(stopped.seen.size(), 10u);
}

TEST_F(PipelineTest, MisuseLeavesOnlyItsMessage)
{
  kelTest::NotifyCapture capture;
  AddOne filter, late;
  UTILS::Pipeline pipeline;
  pipeline.stop(true);
  pipeline.appendFilter(filter);
  pipeline.start();
  pipeline.start();
  pipeline.appendFilter(late);
  pipeline.source().pushData(std::make_unique<Number>(7));
  pipeline.stop(true);
  const auto messages = capture.messages();
  ASSERT_EQ(3u, messages.size());
  const char* texts[] = {"Cannot stop a pipeline that has not yet started.", "Cannot start a pipeline more than once.",
    "Unable to add filter after pipeline has started."};
  for (size_t index = 0; index < messages.size(); ++index)
  {
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[index].severity);
    EXPECT_EQ(texts[index], messages[index].text);
  }
  EXPECT_EQ(std::vector<int>{7}, filter.seen);
  EXPECT_TRUE(late.seen.empty());
  EXPECT_EQ(1u, pipeline.totalPipeSize());
}

}
