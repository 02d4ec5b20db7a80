/*
 * Tests how call-backs are added to a signal adapter, fired and removed, above all when a
 * call-back changes the adapter in the middle of a fire. Each TestCallback writes to the fixture's
 * shared list and then runs an optional action; the list afterwards shows who was called, and in
 * what order.
 */
#include <gtest/gtest.h>
#include <functional>
#include "pluginserver/server/SignalAdapter.h"

namespace
{

using PluginClient::Interfaces::SignalCallback;
using PluginClient::Interfaces::SignalData;
using Events = std::vector<std::string>;

const std::string SIGNAL = "orvaneid/PluginClient/SignalService/AppendData/1.0";
const std::string OTHER = "orvaneid/Test/Other/1.0";

/// A call-back that writes its name to a shared list and then runs an action.
class TestCallback : public SignalCallback
{
public:
  TestCallback(std::string name, Events& events) : name_(std::move(name)), events_(events) {}
  void callback(const std::string& signalName, SignalData* data) override
  {
    // An entry tells what arrived: "first data" is the signal under test with data, "first other"
    // is a different signal with null data.
    events_.push_back(name_ + (signalName == SIGNAL ? "" : " other") + (data ? " data" : ""));
    // Runs after the entry is written, so the list keeps the order of the calls even when the
    // action alters the adapter.
    if (action)
      action();
  }
  std::function<void()> action;

private:
  std::string name_;
  Events& events_;
};

class SignalAdapterTest : public ::testing::Test
{
protected:
  PIServer::SignalAdapter adapter;
  Events events;
  TestCallback first{"first", events};
  TestCallback second{"second", events};
  TestCallback third{"third", events};
};

TEST_F(SignalAdapterTest, ACallBackAddedTwiceIsRefusedAndCalledOnce)
{
  EXPECT_EQ(adapter.addCallback(SIGNAL, &first), 0);
  EXPECT_EQ(adapter.addCallback(SIGNAL, &first), 1);
  EXPECT_EQ(adapter.addCallback(SIGNAL, nullptr), 1);
  // Duplicates are judged per signal name, so the same call-back is accepted under another one.
  EXPECT_EQ(adapter.addCallback(OTHER, &first), 0);
  SignalData data;
  EXPECT_EQ(adapter.fireCallbacks(SIGNAL, &data), 0);
  EXPECT_EQ(events, Events{"first data"});
  EXPECT_EQ(adapter.removeCallback(SIGNAL, &first), 0);
  EXPECT_EQ(adapter.removeCallback(SIGNAL, &first), 1);
}

TEST_F(SignalAdapterTest, GlobalCallBacksComeFirstAndDoNotCountAsCallBacksOfAName)
{
  adapter.addGlobalCallback(&first);
  EXPECT_EQ(adapter.addGlobalCallback(&first), 1);
  EXPECT_EQ(adapter.addGlobalCallback(nullptr), 1);
  EXPECT_FALSE(adapter.hasCallbacks(SIGNAL));
  adapter.addCallback(SIGNAL, &first);
  EXPECT_TRUE(adapter.hasCallbacks(SIGNAL));
  adapter.fireCallbacks(SIGNAL, nullptr);
  adapter.fireCallbacks(OTHER, nullptr);
  // The first signal calls it twice, once as a global call-back and once by name; the other signal
  // reaches only the global entry.
  EXPECT_EQ(events, (Events{"first", "first", "first other"}));
  EXPECT_EQ(adapter.removeGlobalCallback(&first), 0);
  EXPECT_EQ(adapter.removeGlobalCallback(&first), 1);
}

TEST_F(SignalAdapterTest, ACallBackRemovedByAnEarlierOneIsNotCalled)
{
  adapter.addCallback(SIGNAL, &first);
  adapter.addCallback(SIGNAL, &second);
  adapter.addCallback(SIGNAL, &third);
  // Runs while the adapter is walking its call-backs: the second is still waiting its turn and
  // must be skipped, without losing the third.
  first.action = [&] { adapter.removeCallback(SIGNAL, &second); };
  adapter.fireCallbacks(SIGNAL, nullptr);
  EXPECT_EQ(events, (Events{"first", "third"}));
}

TEST_F(SignalAdapterTest, ACallBackMayRemoveItselfWhileItRuns)
{
  adapter.addCallback(SIGNAL, &first);
  adapter.addCallback(SIGNAL, &second);
  adapter.addGlobalCallback(&third);
  first.action = [&] { adapter.removeCallback(SIGNAL, &first); };
  third.action = [&] { adapter.removeGlobalCallback(&third); };
  adapter.fireCallbacks(SIGNAL, nullptr);
  adapter.fireCallbacks(SIGNAL, nullptr);
  // The first fire calls third, first and second, and the first two of these remove themselves.
  // The second fire finds only second.
  EXPECT_EQ(events, (Events{"third", "first", "second", "second"}));
}

TEST_F(SignalAdapterTest, ACallBackAddedForTheFiredNameIsCalledInTheSameFire)
{
  adapter.addCallback(SIGNAL, &first);
  first.action = [&] { adapter.addCallback(SIGNAL, &second); };
  adapter.fireCallbacks(SIGNAL, nullptr);
  // The new call-back lands behind the running one in the same list, and the fire goes on until it
  // reaches it.
  EXPECT_EQ(events, (Events{"first", "second"}));
}

TEST_F(SignalAdapterTest, ACallBackAddedToANameWithoutCallBacksWaitsForTheNextFire)
{
  adapter.addGlobalCallback(&first);
  first.action = [&] {
    adapter.addCallback(SIGNAL, &second);
    first.action = nullptr;
  };
  adapter.fireCallbacks(SIGNAL, nullptr);
  // When the fire began, the signal had no call-backs of its own, so the one added by the global
  // call-back is not reached this time.
  EXPECT_EQ(events, Events{"first"});
}

}
