// The dispatch of reserved generic-data keys: case-blind names, argument texts, the commandless
// receiver of scenario data, the results and the debug message for unknown commands.

#include "app/genericdata/test/GenericDataFixture.h"

using genericDataTest::GenericDataFixture;
using Orvane::Plugin::GenericDataCommand;

namespace {

/// Records what reaches it.
class Recorder : public GenericDataCommand
{
public:
  struct Call { uint64_t id; std::string name; std::string arguments; };
  // The vectors belong to the caller and must outlive the recorder; without a list for removals
  // they go unrecorded.
  explicit Recorder(std::vector<Call>& calls, std::vector<uint64_t>* removed = nullptr) : calls_(calls), removed_(removed) {}
  void execute(uint64_t id, const kelData::GenericData&, const std::string& name, const std::string& arguments) override
  {
    calls_.push_back({id, name, arguments});
  }
  void remove(uint64_t id) override
  {
    if (removed_)
      removed_->push_back(id);
  }

private:
  std::vector<Call>& calls_;
  std::vector<uint64_t>* removed_;
};

}

// Puts one recorder behind the name Probe and another in the commandless slot, so that a test can
// tell from the lists which way a key went.
class DispatchTest : public GenericDataFixture
{
protected:
  void SetUp() override
  {
    GenericDataFixture::SetUp();
    make(false);
    handler->addCommand("Probe", new Recorder(calls, &removed));
    handler->setCommandless(new Recorder(commandless, &removedCommandless));
  }
  // The recorders write into these by reference; the base TearDown resets the handler before they
  // are destroyed.
  std::vector<Recorder::Call> calls, commandless;
  std::vector<uint64_t> removed, removedCommandless;
};

TEST_F(DispatchTest, KeysReachTheirCommandWhateverTheirCase)
{
  EXPECT_EQ(send(5, "ORVANE_Probe", "v", 1.0), 0);
  // Only the first blank splits the name from its arguments, so the two blanks between the words
  // must survive.
  EXPECT_EQ(send(5, "orvane_PROBE two  words", "v", 1.0), 0);
  EXPECT_EQ(send(5, "Orvane_probe", "v", 1.0), 0);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].name, "PROBE");
  EXPECT_EQ(calls[0].arguments, "");
  EXPECT_EQ(calls[1].arguments, "TWO  WORDS");
  EXPECT_EQ(calls[2].id, 5u);
  EXPECT_TRUE(commandless.empty());
}

TEST_F(DispatchTest, ResultsForEachKindOfKey)
{
  struct Case { uint64_t id; const char* key; int result; size_t commandless; };
  // The rows run in order against one handler, so the last column is a running total: three of the
  // rows with id 0 raise it from 0 to 3, while the last row leaves it at 3 although its id is 0
  // too.
  const Case cases[] = {
    {7, "ORVANE_Plume", -1, 0},
    {7, "ORVANE_", -1, 0},
    {0, "ORVANE_", 0, 1},
    {0, "ORVANE_Unknown", 0, 2},
    {7, "Fuel", 2, 2},
    {0, "Fuel", 0, 3},
    {0, "my PluginData_x", 2, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(send(c.id, c.key, "v", 0.0), c.result);
    EXPECT_EQ(commandless.size(), c.commandless);
  }
  EXPECT_EQ(commandless[2].name, "Fuel");
  // A reserved key without a command arrives here as it was sent, prefix included, whereas a
  // matched command gets its name in upper case without the prefix.
  EXPECT_EQ(commandless[1].name, "ORVANE_Unknown");
  EXPECT_NE(notes.text().find("No command handler for Generic Data command: ORVANE_Plume"), std::string::npos);
  EXPECT_EQ(notes.messages()[0].severity, kelNotify::NOTIFY_DEBUG_INFO);
}

TEST_F(DispatchTest, RecordsWithOtherThanOneEntryAreNotDispatched)
{
  kelData::GenericData two;
  two.add_entry()->set_key("ORVANE_Probe");
  two.add_entry()->set_key("ORVANE_Probe");
  // Two entries and none both give 1, although the keys name a registered command.
  EXPECT_EQ(handler->execute(1, two), 1);
  EXPECT_EQ(handler->execute(1, kelData::GenericData()), 1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(DispatchTest, RemovalFollowsTheSameRoad)
{
  EXPECT_EQ(handler->remove(3, "orvane_probe x"), 0);
  // Id 0 sends the plain key to the commandless receiver; with id 3 the same key reaches neither
  // recorder and gives 2.
  EXPECT_EQ(handler->remove(0, "Fuel"), 0);
  EXPECT_EQ(handler->remove(3, "Fuel"), 2);
  EXPECT_EQ(handler->remove(3, "ORVANE_Plume"), -1);
  EXPECT_EQ(removed, std::vector<uint64_t>{3});
  EXPECT_EQ(removedCommandless, std::vector<uint64_t>{0});
}

TEST_F(DispatchTest, ATakenNameKeepsTheFirstCommand)
{
  std::vector<Recorder::Call> second;
  // The name differs from the taken one in letter case alone, so registration has to compare names
  // without regard to case.
  handler->addCommand("PROBE", new Recorder(second));
  send(1, "ORVANE_Probe", "v", 0.0);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(second.empty());
}

TEST_F(GenericDataFixture, WithoutViewTheTextCommandsAreUnknownAndWithoutStoreOnlyTheServerState)
{
  make(false);
  // With a commandless receiver an unknown key under id 0 would give 0; the -1 shows that none is
  // installed without a view.
  EXPECT_EQ(send(0, "ORVANE_InfoText", "Hello", 0.0), -1);
  EXPECT_EQ(send(0, "ORVANE_AnimatedLine", "entityId=1", 0.0), 0);
  handler.reset();
  genericDataTest::FakeScenario noStore(nullptr);
  handler = std::make_unique<Orvane::Plugin::GenericDataCommandHandler>(*scenario, noStore, view.get(), nullptr,
    nullptr, hudEditor);
  EXPECT_EQ(send(0, "ORVANE_ServerState", "1", 0.0), 0);
  EXPECT_EQ(send(1, "ORVANE_ChangeIcon", "x", 0.0), -1);
  EXPECT_EQ(send(1, "ORVANE_WindSpeed", "3", 0.0), -1);
  // The handler was built over the local noStore, so it must go before the test body ends;
  // TearDown would come too late.
  handler.reset();
}
