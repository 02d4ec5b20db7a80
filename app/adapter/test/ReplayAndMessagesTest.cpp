// Replay bookkeeping from the client library's calls, and the adapter's console lines.

#include "app/adapter/ReplayCallback.h"
#include "app/adapter/test/AdapterTestSupport.h"
#include "pluginapi/PIORVANEReplay.h"
#include "pluginapi/PIORVANEView.h"

using AdapterTest::ConsoleEntry;

namespace {

// One notification as the callback received it. The comparison covers all three fields, so a
// vector of these checks the order, number and content of the notifications at once.
struct StateChange
{
  bool enabled;
  std::string who;
  std::string why;
  bool operator==(const StateChange& other) const
  {
    return enabled == other.enabled && who == other.who && why == other.why;
  }
};

// Appends to a vector owned by the test, because the callback itself is handed over to the
// adapter. The vector must outlive any later stateChange() call.
class RecordingReplayCallback : public Orvane::Plugin::ReplayCallback
{
public:
  explicit RecordingReplayCallback(std::vector<StateChange>& changes) : changes_(changes) {}
  void stateChange(bool enabled, const std::string& who, const std::string& why) override
  {
    changes_.push_back({enabled, who, why});
  }

private:
  std::vector<StateChange>& changes_;
};

class ReplayAndMessagesTest : public AdapterTest::AdapterFixture
{
protected:
  std::map<std::string, std::string> disablers() const
  {
    // The map goes in with an entry in it, so the result shows whether whoDisabledReplay()
    // replaces the content or only adds to it.
    std::map<std::string, std::string> who{{"stale", "left over"}};
    adapter->whoDisabledReplay(who);
    return who;
  }
  std::vector<StateChange> changes;
};

}

TEST_F(ReplayAndMessagesTest, ReplayIsOffWhileAnyPluginKeepsItOff)
{
  adapter->setReplayCallback(std::make_unique<RecordingReplayCallback>(changes));
  EXPECT_TRUE(adapter->isReplayEnabled());
  EXPECT_EQ(PIORVANE::enableReplay(false, "Recorder", "recording"), 0);
  // The same name again: this replaces the reason and adds no second entry.
  EXPECT_EQ(PIORVANE::enableReplay(false, "Recorder", "still recording"), 0);
  EXPECT_EQ(PIORVANE::enableReplay(false, "Feed", "live feed"), 0);
  EXPECT_FALSE(adapter->isReplayEnabled());
  EXPECT_EQ(disablers(), (std::map<std::string, std::string>{{"Feed", "live feed"}, {"Recorder", "still recording"}}))
    << "one entry per name with the later reason; the former content is gone";
  EXPECT_EQ(changes, (std::vector<StateChange>{{false, "Recorder", "recording"}})) << "told once, at the first";

  // One enable releases Recorder although it disabled twice, since the bookkeeping goes by name
  // and not by count. Feed still holds replay off, so the observer hears nothing.
  EXPECT_EQ(PIORVANE::enableReplay(true, "Recorder", "done"), 0);
  EXPECT_FALSE(adapter->isReplayEnabled());
  EXPECT_EQ(changes.size(), 1u) << "another disabler remains";
  // A name that holds no entry gets 1 and leaves the state alone, even while replay is off for
  // another reason.
  EXPECT_EQ(PIORVANE::enableReplay(true, "Stranger", "never disabled"), 1);
  EXPECT_EQ(changes.size(), 1u);
  // With the last entry gone the state really changes, and the notification carries the name and
  // reason of this call.
  EXPECT_EQ(PIORVANE::enableReplay(true, "Feed", "feed ended"), 0);
  EXPECT_TRUE(adapter->isReplayEnabled());
  EXPECT_EQ(changes.back(), (StateChange{true, "Feed", "feed ended"}));
  EXPECT_TRUE(disablers().empty());
}

TEST_F(ReplayAndMessagesTest, WithoutAnObserverTheBookkeepingIsTheSame)
{
  EXPECT_EQ(PIORVANE::enableReplay(false, "Recorder", "recording"), 0);
  EXPECT_FALSE(adapter->isReplayEnabled());
  // The answer of 1 for an unknown name does not depend on an observer being set.
  EXPECT_EQ(PIORVANE::enableReplay(true, "Stranger", ""), 1);
  EXPECT_EQ(PIORVANE::enableReplay(true, "Recorder", ""), 0);
  EXPECT_TRUE(adapter->isReplayEnabled());
}

TEST_F(ReplayAndMessagesTest, MessagesReachTheConsoleVerbatimAsWholeLines)
{
  // A viewport name with conversions in it is text, not a format.
  PIORVANE::setViewportFov("%s%n%d", 10.0);
  PIORVANE::loadViewFile("%s.txt");
  // Used as a format, %s and %n would read or write through arguments that do not exist. The view
  // file warning arrives as two entries, text first and then the line end, so both are expected.
  EXPECT_EQ(takeConsole(), (std::vector<ConsoleEntry>{
    {"error", "setViewportFov(): cannot find viewport '%s%n%d'.\n"},
    {"warning", "loadViewFile(): cannot find view file: %s.txt"}, {"warning", "\n"}}));
}

TEST_F(ReplayAndMessagesTest, WithoutAConsoleNothingIsWritten)
{
  // The failing call still answers 1: its result does not depend on there being a console to
  // report to.
  dispatcher.setConsole(nullptr);
  EXPECT_EQ(PIORVANE::setViewportFov("Nowhere", 10.0), 1);
}
