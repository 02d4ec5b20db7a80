#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "plugins/filereader/engine/FileOrderGate.h"
#include "plugins/filereader/engine/PipelineData.h"
#include "plugins/filereader/engine/ProtectedQueue.h"
#include "plugins/filereader/engine/ReadThread.h"
#include "plugins/filereader/engine/ThreadedMessageManager.h"
#include "plugins/filereader/engine/test/RecordingMessages.h"
#include "plugins/filereader/engine/test/TestParser.h"
#include "testing/Eventually.h"

using FileReaderPlugin::PipelineData;
using FileReaderPlugin::ProtectedQueue;
using FileReaderPlugin::ReadThread;
using kelTest::HUNG;
using kelTest::eventually;

namespace
{

/// How often the waiters of a test's queue that only a push may wake look at it by themselves: seldom enough that
/// a missing wake-up leaves the waiter asleep past the bound at which the test takes it as hung (kelTest::HUNG).
constexpr unsigned int ONLY_A_PUSH_WAKES = 60000000;

/// Sets a queue's stop flag and pushes an entry as it goes out of scope, so that a thread that still waits in the
/// queue, which only a push may wake, ends with the test.
class EndsTheWait
{
public:
  EndsTheWait(ProtectedQueue& queue, std::atomic<bool>& stop) : queue_(queue), stop_(stop) {}
  ~EndsTheWait()
  {
    stop_ = true;
    queue_.push_back(new PipelineData);
  }
  EndsTheWait(const EndsTheWait&) = delete;
  EndsTheWait& operator=(const EndsTheWait&) = delete;

private:
  ProtectedQueue& queue_;
  std::atomic<bool>& stop_;
};

/// The tokens an entry keeps for a first stage on the consumer, asked for into a vector that holds two earlier ones.
std::vector<std::string_view> keptTokens(const PipelineData& entry)
{
  std::vector<std::string_view> tokens{"left", "over"};
  entry.keptTokens(tokens);
  return tokens;
}

/// A text whose reading stops after its first bytes until release() is called, as a slow file or pipe does.
class PausingBuffer : public std::stringbuf
{
public:
  PausingBuffer(const std::string& text, size_t pauseAt) : std::stringbuf(text, std::ios::in)
  {
    end_ = egptr();
    setg(eback(), gptr(), eback() + pauseAt);
  }
  void release() { released_ = true; }
  /// Whether a read has come to the pause and waits for release().
  bool waiting() const { return waiting_; }

protected:
  int_type underflow() override
  {
    if (gptr() == egptr() && egptr() < end_)
    {
      waiting_ = true;
      while (!released_)
        OpenThreads::Thread::microSleep(1000);
      setg(eback(), gptr(), end_);
    }
    return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
  }

private:
  char* end_ = nullptr;
  std::atomic<bool> released_{false};
  std::atomic<bool> waiting_{false};
};

/**
 * A reader thread over a text, with its own queues and messages, and a
 * stand-in consumer that counts every queued entry as finished (the entries
 * stay in the filled queue for the test to look at). Reading may pause after
 * the first bytes of the text until the buffer is released.
 */
struct Pipeline
{
  Pipeline(const std::string& text, uint64_t freeEntries, size_t pauseAt = std::string::npos)
    : buffer(text, std::min(pauseAt, text.size())),
      stream(&buffer),
      thread(parser, stream, 1, messages, freeQueue, filledQueue, order)
  {
    parser.populateCommands(24);
    freeQueue.initialize(freeEntries);
    consumer = std::thread([this] {
      for (uint64_t seen = 0; !done; OpenThreads::Thread::microSleep(1000))
      {
        for (const uint64_t filled = filledQueue.size(); seen < filled; ++seen)
          order.entryFinished();
        order.consumerPauses();
      }
    });
  }
  ~Pipeline()
  {
    thread.abort();
    thread.join();
    done = true;
    consumer.join();
  }
  FileReaderTest::TestParser parser;
  PausingBuffer buffer;
  std::istream stream;
  FileReaderPlugin::ThreadedMessageManager messages;
  ProtectedQueue freeQueue;
  ProtectedQueue filledQueue;
  FileReaderPlugin::FileOrderGate order;
  ReadThread thread;
  std::atomic<bool> done{false};
  std::thread consumer;
};

/// Runs the pipeline's reader thread to its end and tells, for each entry it filled, in order, whether the entry's
/// first stage ran on the reader thread.
std::vector<bool> firstStagesRunOnTheReaderThread(Pipeline& pipeline)
{
  pipeline.thread.start();
  pipeline.thread.join();
  std::vector<bool> done;
  while (PipelineData* entry = pipeline.filledQueue.pop_front())
  {
    done.push_back(entry->stage1Done());
    delete entry;
  }
  return done;
}

TEST(ReadThreadTest, QueuesCommandLinesThenTheEndOfFileEntryLast)
{
  Pipeline pipeline("PlatformID 1\n\n# c\nWarn \"a b\" // c\nUnknown 3\nPlatformData 4\r\n", 10000);
  pipeline.thread.start();
  pipeline.thread.join();
  ASSERT_EQ(4u, pipeline.filledQueue.size());
  std::unique_ptr<PipelineData> first(pipeline.filledQueue.pop_front());
  // Plenty of free entries: a first stage that may wait is left to the consumer, which copies the prototype.
  EXPECT_FALSE(first->stage1Done());
  EXPECT_EQ(pipeline.parser.entry("platformid"), first->prototype);
  EXPECT_EQ(2u, first->lineNumber);
  std::unique_ptr<PipelineData> second(pipeline.filledQueue.pop_front());
  EXPECT_EQ((std::vector<std::string_view>{"Warn", "a b"}), keptTokens(*second));
  EXPECT_EQ(5u, second->lineNumber);
  std::unique_ptr<PipelineData> third(pipeline.filledQueue.pop_front());
  EXPECT_TRUE(third->stage1Done()); // a null command's first stage never waits
  EXPECT_EQ("PlatformData", third->command->name());
  EXPECT_EQ(7u, third->lineNumber);
  std::unique_ptr<PipelineData> last(pipeline.filledQueue.pop_front());
  EXPECT_TRUE(last->endOfFile);
  EXPECT_EQ("Null", last->command->name());
  EXPECT_FALSE(first->endOfFile || second->endOfFile || third->endOfFile);

  FileReaderTest::RecordingMessages report;
  pipeline.thread.getUnsupportedCommands(report);
  EXPECT_EQ((std::vector<std::string>{"The following 1 commands are unsupported:", "Command \"Unknown\" appeared 1 times"}),
            report.texts());
}

TEST(ReadThreadTest, HandsOverLinesOfSeveralBunchesInFileOrder)
{
  std::string text;
  for (int i = 1; i <= 150; ++i)
    text += "PlatformID " + std::to_string(i) + "\n";
  Pipeline pipeline(text, 10000);
  pipeline.thread.start();
  pipeline.thread.join();
  std::vector<uint64_t> lines;
  std::vector<std::string> ids;
  bool endLast = false;
  while (PipelineData* entry = pipeline.filledQueue.pop_front())
  {
    endLast = entry->endOfFile;
    if (!entry->endOfFile)
    {
      lines.push_back(entry->lineNumber);
      ids.emplace_back(keptTokens(*entry).at(1));
    }
    delete entry;
  }
  ASSERT_EQ(150u, lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
  {
    EXPECT_EQ(i + 2, lines[i]);
    EXPECT_EQ(std::to_string(i + 1), ids[i]);
  }
  EXPECT_TRUE(endLast);
}

TEST(ReadThreadTest, AConsumerThatWaitsGetsALineAtOnceWhenTheNextMustWaitForTheFile)
{
  const std::string first = "PlatformID 1\n";
  PausingBuffer buffer(first + "PlatformID 2\n", first.size());
  std::istream stream(&buffer);
  FileReaderTest::TestParser parser;
  parser.populateCommands(24);
  FileReaderPlugin::ThreadedMessageManager messages;
  ProtectedQueue freeQueue;
  freeQueue.initialize(10000);
  ProtectedQueue filledQueue(ONLY_A_PUSH_WAKES);
  FileReaderPlugin::FileOrderGate order;
  ReadThread thread(parser, stream, 1, messages, freeQueue, filledQueue, order);

  std::atomic<bool> stop{false};
  std::atomic<PipelineData*> received{nullptr};
  std::atomic<bool> consumed{false};
  std::thread consumer([&] {
    received = filledQueue.next(stop);
    consumed = true;
  });
  EXPECT_TRUE(eventually([&] { return filledQueue.hasWaiter(); })) << "the consumer did not wait for an entry";
  thread.start();
  // The second line cannot be read yet: the first comes alone, not in a bunch and not with the end of the file, and
  // only its push wakes the consumer.
  EXPECT_TRUE(eventually([&] { return received != nullptr; })) << "the consumer did not get the first line";
  std::unique_ptr<PipelineData> entry(received.load());
  stop = true;
  buffer.release();
  // The lines read after the release are pushed, and a push wakes the consumer where the first did not.
  kelTest::endIfHung(eventually([&] { return consumed.load(); }), "the consumer waits on for the lines after the first");
  consumer.join();
  thread.join();
  ASSERT_NE(nullptr, entry);
  EXPECT_EQ(2u, entry->lineNumber);
  EXPECT_FALSE(entry->endOfFile);
}

TEST(ReadThreadTest, AConsumerThatWaitsGetsTheLinesAtHandInBunches)
{
  std::string text;
  for (int id = 1; id <= 100; ++id)
    text += "PlatformID " + std::to_string(id) + "\n";
  Pipeline pipeline(text, 10000);
  std::atomic<bool> stop{false};
  std::vector<PipelineData*> taken;
  std::thread consumer([&] { pipeline.filledQueue.takeUpTo(taken, 256, stop); });
  const bool waited = eventually([&] { return pipeline.filledQueue.hasWaiter(); });
  EXPECT_TRUE(waited) << "the consumer did not wait for entries";
  if (!waited)
    stop = true;
  pipeline.thread.start();
  consumer.join();
  pipeline.thread.join();
  const size_t count = taken.size();
  for (PipelineData* entry : taken)
    delete entry;
  // Waking the consumer for every line would cost more than the line.
  EXPECT_GE(count, ReadThread::WAITER_BUNCH);
}

TEST(ProtectedQueueTest, AThreadWaitingForAnEntryIsAWaiterUntilItGetsOne)
{
  // Only the push wakes the waiter.
  ProtectedQueue queue(ONLY_A_PUSH_WAKES);
  EXPECT_FALSE(queue.hasWaiter());
  std::atomic<bool> stop{false};
  std::unique_ptr<PipelineData> taken;
  std::future<void> waiter = std::async(std::launch::async, [&] { taken.reset(queue.next(stop)); });
  const EndsTheWait endsTheWait(queue, stop);
  ASSERT_TRUE(eventually([&] { return queue.hasWaiter(); })) << "the thread did not wait for an entry";
  queue.push_back(new PipelineData);
  if (waiter.wait_for(HUNG) != std::future_status::ready)
  {
    ADD_FAILURE() << "the push did not wake the waiting thread";
    // The stop and another push end the wait, as when the reader ends.
    stop = true;
    queue.push_back(new PipelineData);
    kelTest::endIfHung(waiter.wait_for(HUNG) == std::future_status::ready, "the thread waits on for an entry after a "
      "stop and a second push");
  }
  waiter.get();
  EXPECT_NE(nullptr, taken);
  EXPECT_FALSE(queue.hasWaiter());
}

TEST(ReadThreadTest, RunsFirstStagesItselfOnceFewerThanFiveThousandEntriesAreFree)
{
  std::string text;
  for (int i = 0; i < 3; ++i)
    text += "Warn w\n";
  Pipeline pipeline(text, 5001);
  const std::vector<bool> done = firstStagesRunOnTheReaderThread(pipeline);
  // The first line leaves 5000 entries free and waits; the second leaves 4999 and runs here, and so on.
  EXPECT_EQ((std::vector<bool>{false, true, true, true}), done);
  EXPECT_EQ(2u, pipeline.messages.numberOfWarnings());
}

TEST(ReadThreadTest, ALineThatMayRunAheadWaitsOnlyForTheEarlierLinesOfOtherKinds)
{
  // No consumer finishes anything until the test says so; with few free
  // entries the thread runs every first stage itself.
  FileReaderTest::TestParser parser;
  parser.populateCommands(24);
  std::istringstream stream("Point a\nPoint b\nSet 5\nPoint c\n");
  FileReaderPlugin::ThreadedMessageManager messages;
  ProtectedQueue freeQueue;
  freeQueue.initialize(10);
  ProtectedQueue filledQueue;
  FileReaderPlugin::FileOrderGate order;
  ReadThread thread(parser, stream, 1, messages, freeQueue, filledQueue, order);
  const auto waitForFilled = [&filledQueue](uint64_t count) {
    for (int i = 0; i < 10000 && filledQueue.size() < count; ++i)
      OpenThreads::Thread::microSleep(1000);
    return filledQueue.size();
  };
  thread.start();

  // The points go on although none before them is finished; Set waits for both.
  EXPECT_EQ(2u, waitForFilled(2));
  EXPECT_TRUE(eventually([&order] { return order.readerWaits(); })) << "Set did not wait for the points";
  EXPECT_EQ(2u, filledQueue.size());
  order.entryFinished();
  order.entryFinished();
  order.consumerPauses();
  // The last point waits for Set, an earlier line of another kind.
  EXPECT_EQ(3u, waitForFilled(3));
  EXPECT_TRUE(eventually([&order] { return order.readerWaits(); })) << "the last point did not wait for Set";
  EXPECT_EQ(3u, filledQueue.size());
  EXPECT_EQ(5, parser.log.shared);
  order.entryFinished();
  order.consumerPauses();
  thread.join();

  std::vector<std::string> lines;
  while (PipelineData* entry = filledQueue.pop_front())
  {
    std::unique_ptr<PipelineData> owned(entry);
    if (entry->endOfFile)
      continue;
    EXPECT_TRUE(entry->stage1Done());
    // A point's warning waits in its entry; the thread's own manager has none.
    std::string line = entry->command->name() + "@" + std::to_string(entry->command->lineNumber());
    FileReaderTest::RecordingMessages handed;
    entry->transferMessages(handed);
    for (const std::string& text : handed.texts())
      line += " " + text;
    lines.push_back(line);
  }
  EXPECT_EQ((std::vector<std::string>{"Point@2 a", "Point@3 b", "Set@4", "Point@5 c"}), lines);
  EXPECT_EQ(0u, messages.numberOfMessages());
}

TEST(ReadThreadTest, AnAbortWhileWaitingForAFreeEntryEndsTheThreadWithoutAnEndOfFileEntry)
{
  Pipeline pipeline("PlatformID 1\nPlatformID 2\nPlatformID 3\n", 1);
  pipeline.thread.start();
  // The one free entry holds the first line, handed over before the thread waits for another; the consumer gives
  // none back.
  ASSERT_TRUE(eventually([&] { return pipeline.filledQueue.size() == 1 && pipeline.freeQueue.hasWaiter(); }))
    << "the thread did not wait for a free entry after the first line";
  pipeline.thread.abort();
  std::future<void> joined = std::async(std::launch::async, [&pipeline] { pipeline.thread.join(); });
  if (joined.wait_for(HUNG) != std::future_status::ready)
  {
    ADD_FAILURE() << "the abort did not end the thread waiting for a free entry";
    // A free entry lets the thread read on to the abort.
    pipeline.freeQueue.push_back(new PipelineData);
    kelTest::endIfHung(joined.wait_for(HUNG) == std::future_status::ready, "the thread waits on after an abort and a "
      "free entry");
  }
  joined.get();
  EXPECT_TRUE(pipeline.thread.finished());
  std::unique_ptr<PipelineData> only(pipeline.filledQueue.pop_front());
  EXPECT_FALSE(only->endOfFile);
  EXPECT_EQ(nullptr, pipeline.filledQueue.pop_front());
}

TEST(ReadThreadTest, AnAbortWhileTheFileKeepsTheThreadWaitingHandsOnTheLinesReadBefore)
{
  // The lines read before the pause are gathered for the consumer, not handed over yet: an abort hands them on,
  // and every other entry goes back to the free queue.
  std::string text;
  for (int id = 1; id <= 5; ++id)
    text += "PlatformID " + std::to_string(id) + "\n";
  const size_t pauseAt = text.size();
  text += "PlatformID 6\n";
  Pipeline pipeline(text, 10000, pauseAt);
  pipeline.thread.start();
  EXPECT_TRUE(eventually([&] { return pipeline.buffer.waiting(); })) << "the thread did not come to the pause";
  pipeline.thread.abort();
  pipeline.buffer.release();
  pipeline.thread.join();
  std::vector<uint64_t> lines;
  while (PipelineData* entry = pipeline.filledQueue.pop_front())
  {
    EXPECT_FALSE(entry->endOfFile);
    lines.push_back(entry->lineNumber);
    delete entry;
  }
  EXPECT_EQ((std::vector<uint64_t>{2, 3, 4, 5, 6}), lines);
  EXPECT_EQ(10000u - lines.size(), pipeline.freeQueue.size());
}

TEST(ProtectedQueueTest, NextWithTheStopFlagSetLeavesTheQueueAlone)
{
  ProtectedQueue queue;
  queue.initialize(2);
  std::atomic<bool> stop{true};
  EXPECT_EQ(nullptr, queue.next(stop));
  EXPECT_EQ(2u, queue.size());
  stop = false;
  std::unique_ptr<PipelineData> entry(queue.next(stop));
  EXPECT_NE(nullptr, entry);
  EXPECT_EQ(1u, queue.size());
}

TEST(ProtectedQueueTest, DestroyingAQueueDeletesItsEntriesAndTheirCommands)
{
  int deleted = 0;
  struct Counted : FileReaderPlugin::NullParser
  {
    explicit Counted(int& count) : NullParser("Counted"), count_(count) {}
    ~Counted() override { ++count_; }
    int& count_;
  };
  {
    ProtectedQueue queue;
    auto* entry = new PipelineData;
    entry->command = std::make_unique<Counted>(deleted);
    queue.push_back(entry);
  }
  EXPECT_EQ(1, deleted);
}

TEST(PipelineDataTest, ClearKeepsProgressAndTheEndOfFileFlag)
{
  PipelineData entry;
  auto owned = std::make_unique<FileReaderPlugin::NullParser>("Null");
  FileReaderPlugin::CommandParser* const command = owned.get();
  FileReaderPlugin::NullParser prototype("Null");
  entry.command = std::move(owned);
  entry.prototype = &prototype;
  entry.keepTokens({"a"});
  entry.progress = 12.5;
  entry.endOfFile = true;
  entry.clear();
  // The finished command stays for the next line's to be written over.
  EXPECT_EQ(command, entry.command.get());
  EXPECT_EQ(nullptr, entry.prototype);
  EXPECT_TRUE(keptTokens(entry).empty());
  EXPECT_EQ(12.5, entry.progress);
  EXPECT_TRUE(entry.endOfFile);
}

struct KeptLineCase
{
  std::string line;
  std::vector<std::pair<size_t, size_t>> tokens; ///< offset and size of each token in the line
};

class KeptLineTest : public ::testing::TestWithParam<KeptLineCase>
{
};

TEST_P(KeptLineTest, AKeptLineOutlivesTheTextItWasReadFrom)
{
  std::string read = GetParam().line;
  std::vector<std::string_view> split;
  std::vector<std::string> expected;
  for (const auto& [offset, size] : GetParam().tokens)
  {
    split.push_back(std::string_view(read).substr(offset, size));
    expected.push_back(read.substr(offset, size));
  }
  PipelineData entry;
  // A long line first, so that a short one after it shows that the entry's own bytes serve again.
  entry.keepTokens({std::string(300, 'y')});
  ASSERT_TRUE(entry.keepTokens(split));
  read.assign(read.size(), 'x');
  const std::vector<std::string_view> kept = keptTokens(entry);
  EXPECT_EQ(expected, std::vector<std::string>(kept.begin(), kept.end()));
}

INSTANTIATE_TEST_SUITE_P(
  Lines, KeptLineTest,
  ::testing::Values(KeptLineCase{"PlatformData  7 \"a b\"", {{0, 12}, {14, 1}, {17, 3}}},
                    // Empty quoted tokens, and text before the first token that is not kept.
                    KeptLineCase{"  E \"\" \"\"", {{2, 1}, {5, 0}, {8, 0}}},
                    // Longer than the entry's own bytes.
                    KeptLineCase{"Row " + std::string(500, 'v') + " end", {{0, 3}, {4, 500}, {505, 3}}},
                    // The longest tokens an entry keeps.
                    KeptLineCase{std::string(PipelineData::MAX_KEPT_TEXT, 'w'), {{0, PipelineData::MAX_KEPT_TEXT}}}));

TEST(PipelineDataTest, TokensSpanningMoreThanAnEntryKeepsAreNotKept)
{
  const std::string line = "Row " + std::string(PipelineData::MAX_KEPT_TEXT, 'v');
  PipelineData entry;
  entry.keepTokens({"a"});
  EXPECT_FALSE(entry.keepTokens({std::string_view(line).substr(0, 3), std::string_view(line).substr(4)}));
  EXPECT_TRUE(keptTokens(entry).empty());
}

TEST(ReadThreadTest, ALineTooLongToKeepHasItsFirstStageRunOnTheReaderThread)
{
  Pipeline pipeline("Warn " + std::string(PipelineData::MAX_KEPT_TEXT, 'w') + "\nWarn short\n", 10000);
  const std::vector<bool> done = firstStagesRunOnTheReaderThread(pipeline);
  EXPECT_EQ((std::vector<bool>{true, false, true}), done);
  EXPECT_EQ(1u, pipeline.messages.numberOfWarnings());
}

}
