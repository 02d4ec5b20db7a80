/*
 * Exercises how a plug-in's calls reach the host: handle() and the override stack functions send
 * their requests through g_FunctionMap, and RecordingHost keeps each request for inspection.
 * Before the real call, handle() asks the host for an overridden context; a non-null answer
 * replaces the bound context for that call. Some tests start with no map bound, others construct a
 * RecordingHost, which binds itself. The last tests call ThisPointerStack directly, with no host
 * between.
 */
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/ThisPointerStack.h"
#include "pluginapi/test/RecordingHost.h"
#include "pluginapi/test/UnboundClientTest.h"

using PITest::NO_FUNCTION_MAP;

namespace
{

// Used only for their distinct addresses, as two contexts that can be told apart; the characters
// are not read.
char g_contextA;
char g_contextB;

class UnboundClientLibrary : public PITest::UnboundClientTest
{
};

// One handle() call sends two requests, first the override query and then the call itself, so the
// missing map is reported twice. The record must come back as it was filled.
TEST_F(UnboundClientLibrary, HandleReturnsNullAndReportsTheMissingMapForTheQueryAndTheCall)
{
  PI_DATA_CATCHALL record;
  record.ints = {0, 1};
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, handle(PI_SERVERFUNC_COMMON_PREFSFILE, &record));
  EXPECT_EQ(NO_FUNCTION_MAP + NO_FUNCTION_MAP, testing::internal::GetCapturedStderr());
  EXPECT_EQ((std::vector<int32_t>{0, 1}), record.ints);
}

// Without a map, push and pop return 1, meaning not processed, while the getter can only return
// null, which is also its answer for an empty stack. Three calls give three messages.
TEST_F(UnboundClientLibrary, OverrideStackCallsReportNotProcessed)
{
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, PIBase::getOverriddenThisPointer());
  EXPECT_EQ(1, PIBase::pushOverrideThisPointer(&g_contextA));
  EXPECT_EQ(1, PIBase::popOverrideThisPointer());
  EXPECT_EQ(NO_FUNCTION_MAP + NO_FUNCTION_MAP + NO_FUNCTION_MAP, testing::internal::GetCapturedStderr());
}

// What exportedFunctionMap() hands out. Being a variable, it lets one getter answer null first and
// a host later.
Functor__* g_exportedFunctionMap = nullptr;
Functor__* exportedFunctionMap()
{
  return g_exportedFunctionMap;
}

TEST_F(UnboundClientLibrary, BindsFromTheHostsExportedMapWithTheOverriddenContext)
{
  PITest::RecordingHost host;
  host.overrideStack().push(&g_contextA);
  // Constructing the host has already bound its map, so it is unbound here; otherwise the failed
  // attempts below could not be told from a binding left in place.
  PIBase::bindFunctionMap(nullptr, nullptr);

  g_exportedFunctionMap = nullptr;
  // A null getter and a getter that answers null both fail and leave g_FunctionMap unset.
  EXPECT_FALSE(PIBase::bindFunctionMapFrom(nullptr));
  EXPECT_FALSE(PIBase::bindFunctionMapFrom(&exportedFunctionMap));
  EXPECT_EQ(nullptr, g_FunctionMap);

  g_exportedFunctionMap = &host;
  EXPECT_TRUE(PIBase::bindFunctionMapFrom(&exportedFunctionMap));
  EXPECT_EQ(&host, g_FunctionMap);
  // With no context bound yet, the new one comes from the top of the host's override stack, pushed
  // above.
  EXPECT_EQ(&g_contextA, g_This);

  // A context that is already bound stays.
  g_This = &g_contextB;
  EXPECT_TRUE(PIBase::bindFunctionMapFrom(&exportedFunctionMap));
  EXPECT_EQ(&g_contextB, g_This);
}

TEST_F(UnboundClientLibrary, FindsNoHostInAProcessThatExportsNoFunctionMap)
{
  EXPECT_FALSE(PIBase::bindToHostProcess());
  EXPECT_EQ(nullptr, g_FunctionMap);
}

TEST(Handle, AsksForTheOverrideWithANullContextBeforeEveryCall)
{
  PITest::RecordingHost host;
  PI_DATA_CATCHALL record;
  handle(PI_SERVERFUNC_COMMON_NOTIFY, &record);

  // One handle() call leaves two records. The query's int 0 selects reading, and its pointer slot
  // goes out as null, so a host that writes nothing leaves "no override". With nothing pushed, the
  // second request carries the host's own context.
  const std::vector<PITest::RecordedRequest> requests = host.requests();
  ASSERT_EQ(2u, requests.size());
  EXPECT_EQ(PI_SERVERFUNC_ENGINE_THISPOINTER, requests[0].code);
  EXPECT_EQ(nullptr, requests[0].context);
  EXPECT_EQ((std::vector<int32_t>{0}), requests[0].ints);
  EXPECT_EQ((std::vector<void*>{nullptr}), requests[0].pointers);
  EXPECT_EQ(PI_SERVERFUNC_COMMON_NOTIFY, requests[1].code);
  EXPECT_EQ(host.context(), requests[1].context);
  EXPECT_EQ(&record, requests[1].record);
}

TEST(Handle, ReturnsTheHostsResultUnchanged)
{
  PITest::RecordingHost host;
  int answer = 0;
  host.answer(PI_SERVERFUNC_CONTAINER_ADDDIALOG, [&answer](void*) { return &answer; });
  PI_DATA_POINTER_AND_STRING record;
  EXPECT_EQ(&answer, handle(PI_SERVERFUNC_CONTAINER_ADDDIALOG, &record));
}

// Code 999 has no answer registered, so handle() returns null and the caller still finds its own
// values in the record. Wrappers can therefore preset a default and read it back.
TEST(Handle, LeavesTheRecordAsFilledWhenTheHostDoesNotKnowTheCode)
{
  PITest::RecordingHost host;
  PI_DATA_CATCHALL record;
  record.ints = {0, 1};
  record.strings = {"preset"};
  EXPECT_EQ(nullptr, handle(PIServerFunctions_t(999), &record));
  EXPECT_EQ((std::vector<int32_t>{0, 1}), record.ints);
  EXPECT_EQ((std::vector<std::string>{"preset"}), record.strings);
}

TEST(Handle, PassesTheOverriddenContextWhileOneIsPushed)
{
  PITest::RecordingHost host;
  PI_DATA_CATCHALL record;
  // Sends one ordinary call and returns the context it arrived with; lastCall() is that call,
  // since the override query goes out before it.
  const auto contextOfNextCall = [&] {
    handle(PI_SERVERFUNC_COMMON_NOTIFY, &record);
    return host.lastCall().context;
  };

  EXPECT_EQ(host.context(), contextOfNextCall());
  EXPECT_EQ(0, PIBase::pushOverrideThisPointer(&g_contextA));
  EXPECT_EQ(&g_contextA, contextOfNextCall());
  EXPECT_EQ(0, PIBase::pushOverrideThisPointer(&g_contextB));
  EXPECT_EQ(&g_contextB, contextOfNextCall());
  EXPECT_EQ(0, PIBase::popOverrideThisPointer());
  EXPECT_EQ(&g_contextA, contextOfNextCall());
  EXPECT_EQ(0, PIBase::popOverrideThisPointer());
  EXPECT_EQ(host.context(), contextOfNextCall());

  // Popping an empty stack reports 1 and leaves the size at 0 rather than wrapping around.
  EXPECT_EQ(1, PIBase::popOverrideThisPointer());
  EXPECT_EQ(0u, host.overrideStack().size());
  EXPECT_EQ(nullptr, PIBase::getOverriddenThisPointer());
}

TEST(OverrideStackRequests, GoStraightToTheHostWithCode16AndANullContext)
{
  PITest::RecordingHost host;
  PIBase::pushOverrideThisPointer(&g_contextA);
  PIBase::getOverriddenThisPointer();
  PIBase::popOverrideThisPointer();

  const std::vector<PITest::RecordedRequest> requests = host.requests();
  ASSERT_EQ(3u, requests.size());
  for (const PITest::RecordedRequest& request : requests)
  {
    EXPECT_EQ(PI_SERVERFUNC_ENGINE_THISPOINTER, request.code);
    EXPECT_EQ(nullptr, request.context);
  }
  // The first int selects the operation: 1 pushes, 0 reads, 2 pops. Push and pop add a second int
  // of 1, the same value they return when nobody answers. The read request shows a null pointer
  // although g_contextA was on top, so requests are recorded as sent, before the host fills them.
  EXPECT_EQ((std::vector<int32_t>{1, 1}), requests[0].ints);
  EXPECT_EQ((std::vector<void*>{&g_contextA}), requests[0].pointers);
  EXPECT_EQ((std::vector<int32_t>{0}), requests[1].ints);
  EXPECT_EQ((std::vector<void*>{nullptr}), requests[1].pointers);
  EXPECT_EQ((std::vector<int32_t>{2, 1}), requests[2].ints);
  EXPECT_TRUE(requests[2].pointers.empty());
}

TEST(OverrideStackRequests, ReportNotProcessedWhenTheHostIgnoresThem)
{
  PITest::RecordingHost host;
  host.setServesOverrideStack(false);
  EXPECT_EQ(1, PIBase::pushOverrideThisPointer(&g_contextA));
  EXPECT_EQ(nullptr, PIBase::getOverriddenThisPointer());
  EXPECT_EQ(1, PIBase::popOverrideThisPointer());

  // An unanswered query leaves no override, so the call falls back to the bound context.
  PI_DATA_CATCHALL record;
  handle(PI_SERVERFUNC_COMMON_NOTIFY, &record);
  EXPECT_EQ(host.context(), host.lastCall().context);
}

TEST(ThisPointerStack, RejectsIncompleteRequestsWithItsConsoleMessagesAndLeavesThemAsSent)
{
  struct Case
  {
    std::vector<int32_t> ints;
    std::vector<void*> pointers;
    const char* message;
  };
  // Each row breaks one requirement: a selector must be present and lie in 0 to 2, reading needs a
  // pointer slot, push needs both a second int and a pointer, and pop needs a second int.
  const Case cases[] = {
    {{}, {nullptr}, "PIBase This-Pointer API: Bad pointer.\n"},
    {{0}, {}, "getOverriddenThisPointer(): Invalid parameters.\n"},
    {{1}, {&g_contextA}, "pushOverrideThisPointer(): Invalid parameters.\n"},
    {{1, 1}, {}, "pushOverrideThisPointer(): Invalid parameters.\n"},
    {{2}, {}, "popOverrideThisPointer(): Invalid parameters.\n"},
    {{3, 1}, {&g_contextA}, "PIBase This-Pointer API: Invalid function selection.\n"},
    {{-1, 1}, {&g_contextA}, "PIBase This-Pointer API: Invalid function selection.\n"},
  };
  // One entry is on the stack beforehand, so a rejected request that still pushed or popped would
  // show in the size or the top.
  PIBase::ThisPointerStack stack;
  stack.push(&g_contextB);
  for (const Case& c : cases)
  {
    PI_DATA_CATCHALL record;
    record.ints = c.ints;
    record.pointers = c.pointers;
    EXPECT_EQ(c.message, stack.serve(&record));
    EXPECT_EQ(c.ints, record.ints);
    EXPECT_EQ(c.pointers, record.pointers);
  }
  EXPECT_EQ("PIBase This-Pointer API: Bad pointer.\n", stack.serve(nullptr));
  EXPECT_EQ(1u, stack.size());
  EXPECT_EQ(&g_contextB, stack.top());
}

TEST(ThisPointerStack, ServesReadersOnOtherThreadsWhileOneThreadPushesAndPops)
{
  PIBase::ThisPointerStack stack;
  std::atomic<bool> done{false};
  std::atomic<int> unexpected{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i)
    readers.emplace_back([&] {
      while (!done)
      {
        PI_DATA_CATCHALL query;
        query.ints = {0};
        // Starts as a non-null address that is neither context, so a query on an empty stack
        // counts as unexpected unless serve() overwrites the slot with null.
        query.pointers = {&query};
        stack.serve(&query);
        void* top = query.pointers[0];
        if (top != nullptr && top != &g_contextA && top != &g_contextB)
          ++unexpected;
      }
    });
  for (int i = 0; i < 20000; ++i)
  {
    // Each round moves the depth through 0, 1, 2, 1, 0, so readers can meet null, g_contextA or
    // g_contextB and nothing else.
    stack.push(&g_contextA);
    stack.push(&g_contextB);
    stack.pop();
    stack.pop();
  }
  // Must come before the joins, because the readers loop until they see it.
  done = true;
  for (std::thread& reader : readers)
    reader.join();
  EXPECT_EQ(0, unexpected);
  EXPECT_EQ(0u, stack.size());
  EXPECT_FALSE(stack.pop());
}

}
