#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include "pluginapi/PIDataRecords.h"
#include "pluginserver/server/PluginThreadCommandQueue.h"
#include "pluginserver/server/test/RuntimeTestSupport.h"
#include "testing/Eventually.h"

namespace
{

using PIServerTest::ConsoleEntry;
using PIServerTest::ScratchHome;
using PIServerTest::TestPluginServer;
using PIServerTest::attachConsole;
using kelTest::HUNG;
using kelTest::eventually;

const PIServerFunctions_t ECHO = PIServerFunctions_t(900);
const PIServerFunctions_t BLOCK = PIServerFunctions_t(901);

/// A server whose older handler map answers the test's codes: ECHO answers the request's address, and records the handling thread.
class QueueServer : public TestPluginServer
{
public:
  QueueServer() { mapEcho(ECHO); }

  /// Lets ECHO's handler answer the code.
  void mapEcho(PIServerFunctions_t code) { mapFunctionHandler_(code, static_cast<FunctionHandler>(&QueueServer::echo)); }

  void* echo(PluginClientData*, PIServerFunctions_t, void* record)
  {
    handledOn.push_back(std::this_thread::get_id());
    handledRecords.push_back(record);
    return record;
  }

  std::vector<std::thread::id> handledOn;
  std::vector<void*> handledRecords;
};

/// Handles queued calls on this (the GUI) thread until the condition holds or two seconds have passed.
template <typename Condition>
bool processUntil(QueueServer& server, Condition condition)
{
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!condition())
  {
    if (std::chrono::steady_clock::now() > end)
      return false;
    server.processQueuedFunctions();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// A caller's time limit, in seconds, past the bound of a test in which only a plug-in's mark may end the wait.
constexpr int ONLY_THE_MARK_ENDS_THE_WAIT = 3600;

/// Waits for a caller that must give up by itself; one still waiting when the test is taken as hung fails the test
/// and has its call answered, so that it ends; one that waits on after that ends the test program.
void endsOrIsAnswered(QueueServer& server, std::future<void>& caller)
{
  const auto ended = [&caller] { return caller.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
  if (!eventually(ended))
  {
    ADD_FAILURE() << "the caller did not give up";
    kelTest::endIfHung(processUntil(server, ended), "the caller did not give up, and its answered call did not end it");
  }
  caller.get();
}

/// Answers the calls queued until the callers are done, and joins them: a caller whose call was not answered gives up
/// at its time limit, and one that waits on past the bound of a hung thread ends the test program.
template <typename Done>
void answerAndJoin(QueueServer& server, Done done, std::initializer_list<std::thread*> callers)
{
  EXPECT_TRUE(processUntil(server, done)) << "the callers' calls were not answered";
  kelTest::endIfHung(eventually(done), "a caller waits on past its time limit");
  for (std::thread* caller : callers)
    caller->join();
}

class PluginThreadQueueTest : public ::testing::Test
{
protected:
  void SetUp() override { console = attachConsole(server); }

  ScratchHome home;
  QueueServer server;
  std::shared_ptr<std::vector<ConsoleEntry>> console;
};

TEST_F(PluginThreadQueueTest, ACallOnTheGuiThreadIsHandledAtOnceAndNotReported)
{
  int request = 0;
  EXPECT_EQ(server.respondToPlugin(nullptr, ECHO, &request), &request);
  EXPECT_EQ(server.handledOn, std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_TRUE(server.getBadThreadPlugins_().empty());
  EXPECT_EQ(server.respondToPlugin(nullptr, PIServerFunctions_t(999), nullptr), nullptr);
}

TEST_F(PluginThreadQueueTest, ACallFromAnotherThreadIsHandledOnTheGuiThreadAndAnswered)
{
  int request = 0;
  std::atomic<void*> answer{nullptr};
  std::atomic<bool> done{false};
  std::thread caller([&] {
    answer = server.respondToPlugin(nullptr, ECHO, &request);
    done = true;
  });
  answerAndJoin(server, [&] { return done.load(); }, {&caller});
  EXPECT_EQ(answer.load(), &request);
  EXPECT_EQ(server.handledOn, std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_EQ(server.getBadThreadPlugins_(), std::set<PluginClientData*>{nullptr});
  EXPECT_TRUE(server.getBadThreadPlugins_().empty());
}

TEST_F(PluginThreadQueueTest, CallsOfTwoThreadsAreBothAnsweredWithTheirOwnResults)
{
  int first = 1;
  int second = 2;
  std::atomic<void*> firstAnswer{nullptr};
  std::atomic<void*> secondAnswer{nullptr};
  std::thread a([&] { firstAnswer = server.respondToPlugin(nullptr, ECHO, &first); });
  std::thread b([&] { secondAnswer = server.respondToPlugin(nullptr, ECHO, &second); });
  answerAndJoin(server, [&] { return firstAnswer.load() && secondAnswer.load(); }, {&a, &b});
  EXPECT_EQ(firstAnswer.load(), &first);
  EXPECT_EQ(secondAnswer.load(), &second);
  EXPECT_EQ(server.handledRecords.size(), 2u);
}

TEST_F(PluginThreadQueueTest, TheQueueHandsOutCommandsInQueueingOrderAndSkipsWithdrawnOnes)
{
  PIServer::PluginThreadCommandQueue queue;
  auto first = std::make_shared<PIServer::PluginThreadCommand>(nullptr, ECHO, nullptr);
  auto withdrawn = std::make_shared<PIServer::PluginThreadCommand>(nullptr, ECHO, nullptr);
  auto last = std::make_shared<PIServer::PluginThreadCommand>(nullptr, ECHO, nullptr);
  queue.push(first);
  queue.push(withdrawn);
  queue.push(last);
  EXPECT_TRUE(queue.withdraw(withdrawn.get()));
  EXPECT_EQ(queue.pop(), first);
  EXPECT_EQ(queue.pop(), last);
  EXPECT_EQ(queue.pop(), nullptr);
  EXPECT_FALSE(withdrawn->isDone());
}

TEST_F(PluginThreadQueueTest, TheThisPointerGetRunsOnTheCallingThread)
{
  PI_DATA_CATCHALL get;
  get.ints = {0};
  std::thread([&] {
    void* result = &get;
    EXPECT_EQ(server.threadQueuePluginFunction_(nullptr, PI_SERVERFUNC_ENGINE_THISPOINTER, &get, &result), 0);
  }).join();
  EXPECT_TRUE(server.getBadThreadPlugins_().empty());
  // Pushes and pops are queued.
  PI_DATA_CATCHALL push;
  push.ints = {1};
  std::atomic<bool> done{false};
  std::thread caller([&] {
    server.respondToPlugin(nullptr, PI_SERVERFUNC_ENGINE_THISPOINTER, &push);
    done = true;
  });
  answerAndJoin(server, [&] { return done.load(); }, {&caller});
  EXPECT_EQ(server.getBadThreadPlugins_(), std::set<PluginClientData*>{nullptr});
}

TEST_F(PluginThreadQueueTest, ACallerThatWaitsTooLongGivesUpAndTheGuiThreadSkipsItsCall)
{
  server.setThreadCallTimeLimit_(0);
  auto* plugin = new PluginClientData("blocked.so");
  plugin->metaData().name = "Blocked";
  server.addPlugin(plugin);
  int request = 0;
  void* answer = &request;
  testing::internal::CaptureStderr();
  std::thread([&] { answer = server.respondToPlugin(plugin, ECHO, &request); }).join();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Deadlock detected in plug-in: Blocked\n   Attempting to abort call.\n   Call aborted.\n");
  EXPECT_EQ(answer, nullptr);
  server.processQueuedFunctions();
  EXPECT_TRUE(server.handledRecords.empty());
}

TEST_F(PluginThreadQueueTest, ACallerWhosePluginIsMarkedForUnloadGivesUpAtOnce)
{
  // Nothing handles the queue and the time limit lies past the test's bound: only the mark ends the wait.
  server.setThreadCallTimeLimit_(ONLY_THE_MARK_ENDS_THE_WAIT);
  auto* plugin = new PluginClientData("closing.so");
  server.addPlugin(plugin);
  plugin->markForUnload();
  int request = 0;
  void* answer = &request;
  testing::internal::CaptureStderr();
  std::future<void> caller = std::async(std::launch::async, [&] { answer = server.respondToPlugin(plugin, ECHO, &request); });
  endsOrIsAnswered(server, caller);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Deadlock detected in plug-in: Unknown\n   Attempting to abort call.\n   Call aborted.\n");
  EXPECT_EQ(answer, nullptr);
}

TEST_F(PluginThreadQueueTest, ACallerWhosePluginIsMarkedForUnloadWhileItWaitsGivesUp)
{
  // Nothing handles the queue and the time limit lies past the test's bound: only the mark, which the GUI thread
  // sets once the caller has queued its call, ends the wait.
  server.setThreadCallTimeLimit_(ONLY_THE_MARK_ENDS_THE_WAIT);
  auto* plugin = new PluginClientData("closing.so");
  server.addPlugin(plugin);
  int request = 0;
  void* answer = &request;
  testing::internal::CaptureStderr();
  std::future<void> caller = std::async(std::launch::async, [&] { answer = server.respondToPlugin(plugin, ECHO, &request); });
  EXPECT_TRUE(eventually([&] { return !server.getBadThreadPlugins_().empty(); })) << "the caller queued no call";
  plugin->markForUnload();
  endsOrIsAnswered(server, caller);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Deadlock detected in plug-in: Unknown\n   Attempting to abort call.\n   Call aborted.\n");
  EXPECT_EQ(answer, nullptr);
  EXPECT_TRUE(server.handledRecords.empty());
}

TEST_F(PluginThreadQueueTest, ACommandTakenByTheGuiThreadOutlivesItsCaller)
{
  auto command = std::make_shared<PIServer::PluginThreadCommand>(nullptr, ECHO, nullptr);
  PIServer::PluginThreadCommandQueue queue;
  queue.push(command);
  std::shared_ptr<PIServer::PluginThreadCommand> taken = queue.pop();
  // The caller gives up: the command is no longer queued, and it stays alive for the GUI thread.
  EXPECT_FALSE(queue.withdraw(command.get()));
  command.reset();
  taken->finish(&queue);
  EXPECT_TRUE(taken->isDone());
  EXPECT_EQ(queue.pop(), nullptr);
}

TEST_F(PluginThreadQueueTest, DestroyingTheServerWakesWaitingCallersWithANullResult)
{
  int request = 0;
  std::atomic<void*> answer{&request};
  std::atomic<bool> done{false};
  std::thread caller;
  {
    QueueServer doomed;
    caller = std::thread([&] {
      answer = doomed.respondToPlugin(nullptr, ECHO, &request);
      done = true;
    });
    // A caller counted among those that called from other threads has queued its call, and no longer touches the
    // server.
    EXPECT_TRUE(eventually([&] { return !doomed.getBadThreadPlugins_().empty(); })) << "the caller queued no call";
  }
  kelTest::endIfHung(eventually([&] { return done.load(); }), "destroying the server did not end the caller's wait");
  caller.join();
  EXPECT_TRUE(done.load());
  EXPECT_EQ(answer.load(), nullptr);
}

TEST_F(PluginThreadQueueTest, AnUnloadedPluginsQueuedCallsEndAndItLeavesTheReport)
{
  auto* plugin = new PluginClientData("gone.so");
  server.addPlugin(plugin);
  int request = 0;
  std::atomic<void*> answer{&request};
  std::future<void> caller =
    std::async(std::launch::async, [&] { answer = server.respondToPlugin(plugin, ECHO, &request); });
  // The plug-in goes while its call is queued, not before the call is made.
  ASSERT_TRUE(eventually([&] { return server.queuedCallCount_() == 1; })) << "the caller queued no call";
  server.unloadPlugin(plugin, false);
  endsOrIsAnswered(server, caller);
  EXPECT_EQ(answer.load(), nullptr);
  EXPECT_TRUE(server.getBadThreadPlugins_().empty());
  EXPECT_TRUE(server.handledRecords.empty());
}

/// A server on which every plug-in's start fails after a thread of the plug-in has queued a call on its record.
class FailingStartServer : public QueueServer
{
public:
  ~FailingStartServer() override
  {
    if (caller.joinable())
      caller.join();
  }

  int startPlugin(PluginClientData* plugin, bool) override
  {
    caller = std::thread([this, plugin] {
      answer = respondToPlugin(plugin, ECHO, &request);
      done = true;
    });
    EXPECT_TRUE(eventually([this] { return !getBadThreadPlugins_().empty(); })) << "the caller queued no call";
    return -1;
  }

  std::thread caller;
  int request = 0;
  std::atomic<void*> answer{&request};
  std::atomic<bool> done{false};
};

TEST(PluginThreadQueueFailedStartTest, AFailedStartEndsTheCallsItsThreadsQueuedBeforeTheRecordGoes)
{
  ScratchHome home;
  FailingStartServer server;
  EXPECT_EQ(server.loadPlugin("failing.so", false), nullptr);
  // The call ended with the record: the GUI thread finds nothing of the record left to handle, and the caller,
  // which would otherwise read the deleted record while it waits, wakes with a null result.
  server.processQueuedFunctions();
  kelTest::endIfHung(eventually([&] { return server.done.load(); }), "the failed start did not end the caller's call");
  server.caller.join();
  EXPECT_TRUE(server.handledRecords.empty());
  EXPECT_EQ(server.answer.load(), nullptr);
}

/// A server on which every plug-in's start fails; it keeps the address of the record it was given.
class FailingSilentlyServer : public QueueServer
{
public:
  int startPlugin(PluginClientData* plugin, bool) override
  {
    started = plugin;
    return -1;
  }

  PluginClientData* started = nullptr;
};

TEST(PluginThreadQueueFailedStartTest, AThreadThatCallsAfterAFailedStartGetsANullResultAndReachesNothing)
{
  ScratchHome home;
  FailingSilentlyServer server;
  EXPECT_EQ(server.loadPlugin("failing.so", false), nullptr);
  ASSERT_NE(server.started, nullptr);
  // A thread the plug-in left running calls on with the address of its record, which is gone.
  PluginClientData* const gone = server.started;
  int request = 0;
  std::atomic<void*> answer{&request};
  std::atomic<bool> done{false};
  std::thread caller([&] {
    answer = server.respondToPlugin(gone, ECHO, &request);
    done = true;
  });
  answerAndJoin(server, [&] { return done.load(); }, {&caller});
  EXPECT_EQ(answer.load(), nullptr);
  EXPECT_TRUE(server.handledRecords.empty());
  EXPECT_TRUE(server.getBadThreadPlugins_().empty());
}

TEST(PluginThreadQueueLetGoRecordTest, AThreadOfALetGoRecordReachesNoRecordMadeAfterIt)
{
  ScratchHome home;
  FailingSilentlyServer server;
  // The two ways a record goes: its plug-in is unloaded, or its start fails.
  const std::vector<std::pair<std::string, std::function<PluginClientData*()>>> ways{
    {"unloaded",
     [&] {
       auto* plugin = new PluginClientData("unloaded.so");
       server.addPlugin(plugin);
       server.unloadPlugin(plugin, false);
       return plugin;
     }},
    {"failed start",
     [&] {
       server.loadPlugin("failing.so", false);
       return server.started;
     }}};
  for (const auto& [way, letGo] : ways)
  {
    SCOPED_TRACE(way);
    PluginClientData* const gone = letGo();
    // The next record is made at once, where an allocator hands out again the memory just freed.
    auto* next = new PluginClientData("next.so");
    server.addPlugin(next);
    EXPECT_NE(next, gone);
    // A thread the plug-in left running calls with the address of its record.
    int request = 0;
    std::atomic<void*> answer{&request};
    std::atomic<bool> done{false};
    std::thread caller([&] {
      answer = server.respondToPlugin(gone, ECHO, &request);
      done = true;
    });
    answerAndJoin(server, [&] { return done.load(); }, {&caller});
    EXPECT_EQ(answer.load(), nullptr);
    EXPECT_TRUE(server.handledRecords.empty());
    EXPECT_TRUE(server.getBadThreadPlugins_().empty());
  }
}

TEST_F(PluginThreadQueueTest, MappingAHandlerAgainReplacesItAndDisabledPluginsMapNothing)
{
  server.mapEcho(ECHO);
  int request = 0;
  EXPECT_EQ(server.respondToPlugin(nullptr, ECHO, &request), &request);
  server.disable_();
  server.mapEcho(BLOCK);
  EXPECT_EQ(server.respondToPlugin(nullptr, BLOCK, &request), nullptr);
}

}

namespace
{

TEST_F(PluginThreadQueueTest, CallsFromOtherThreadsAreReportedOnceAtTheNextCallBack)
{
  auto* plugin = new PluginClientData("threaded.so");
  plugin->metaData().name = "Threaded";
  server.addPlugin(plugin);
  std::atomic<int> done{0};
  int request = 0;
  std::thread withRecord([&] {
    server.respondToPlugin(plugin, ECHO, &request);
    ++done;
  });
  std::thread withoutRecord([&] {
    server.respondToPlugin(nullptr, ECHO, &request);
    ++done;
  });
  answerAndJoin(server, [&] { return done.load() == 2; }, {&withRecord, &withoutRecord});
  server.doCallbacks();
  EXPECT_EQ(*console, (std::vector<ConsoleEntry>{
                        {"error", "Improper access of Plug-in API functions detected.\n\nThis can occur when a plug-in "
                                  "makes an API call from\nany thread that is not the main thread.\n\nProper threading "
                                  "of the application to make API calls\nonly from the main thread can greatly improve "
                                  "performance.\n\nThe following plug-ins are affected:\n  [Unknown], Threaded\n"}}));
  console->clear();
  server.doCallbacks();
  EXPECT_TRUE(console->empty());

  // A later call from another thread is reported again, at the call-back after it.
  std::thread again([&] { server.respondToPlugin(plugin, ECHO, &request); ++done; });
  answerAndJoin(server, [&] { return done.load() == 3; }, {&again});
  server.doCallbacks();
  ASSERT_EQ(console->size(), 1u);
  EXPECT_EQ(console->front().text.substr(console->front().text.rfind("\n  ")), "\n  Threaded\n");
}

}

namespace
{

TEST_F(PluginThreadQueueTest, APluginThreadsCallIsQueuedToTheGuiThreadAndAnswered)
{
  PluginClientData* plugin = server.loadPlugin(RECORDING_PLUGIN_A, false);
  ASSERT_NE(plugin, nullptr);
  RecordingFixtureState& state = PIServerTest::fixtureState(RECORDING_PLUGIN_A);
  state.threadCallCode = ECHO;
  console->clear();
  server.doCallbacks();
  EXPECT_TRUE(processUntil(server, [&] { return state.threadCallDone.load(); }));
  EXPECT_EQ(state.threadCallAnswer, &state);
  EXPECT_EQ(server.handledOn, std::vector<std::thread::id>{std::this_thread::get_id()});
  // The plug-in's override query ran on its own thread; only the call itself counts as improper. The call is
  // reported by the call-back pass that started its thread when it came in time, otherwise by the next.
  server.doCallbacks();
  ASSERT_EQ(console->size(), 1u);
  EXPECT_NE((*console)[0].text.find("The following plug-ins are affected:\n  RecordingA\n"), std::string::npos);
}

}
