#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "extensions/labelcontent/uncertainties/LifeSpan.h"
#include "kelData/MemoryDataStore.h"

namespace {

namespace cu = Orvane::CustomUncertainties;

/// A command as text: its time, then "on"/"off" for a data-draw setting and "outline" for an outline setting.
std::string describe(const kelData::CustomRenderingCommand& command)
{
  std::string text = std::to_string(static_cast<int>(command.time()));
  const kelData::CustomRenderingPrefs& prefs = command.updateprefs();
  if (prefs.commonprefs().has_datadraw())
    text += prefs.commonprefs().datadraw() ? " on" : " off";
  if (prefs.has_outline())
    text += " outline";
  return text;
}

class CommandCollector : public kelData::DataStore::CustomRenderingCommandSlice::Visitor
{
public:
  void operator()(const kelData::CustomRenderingCommand* command) override { commands.push_back(describe(*command)); }
  std::vector<std::string> commands;
};

class LifeSpanTest : public ::testing::Test
{
protected:
  LifeSpanTest()
  {
    kelData::DataStore::Transaction txn;
    id_ = store_.addCustomRendering(&txn)->id();
    txn.commit();
  }

  std::vector<std::string> commands() const
  {
    CommandCollector collector;
    store_.customRenderingCommandSlice(id_)->visit(&collector);
    return collector.commands;
  }

  kelData::MemoryDataStore store_;
  kelData::ObjectId id_ = 0;
};

TEST_F(LifeSpanTest, WritesOneSwitchPerWindowEdge)
{
  struct Case { std::vector<double> rows; double persistence; std::vector<std::string> commands; };
  const std::vector<Case> cases = {
    {{0, 3, 20}, 5, {"0 on", "8 off", "20 on", "25 off"}},
    {{0, 3}, 0, {"0 on", "0 off", "3 on", "3 off"}},
    {{0, 3, 20}, -1, {"0 on"}},
    {{}, 5, {}},
  };
  for (const Case& c : cases)
  {
    cu::writeLifeSpan(store_, id_, c.rows, c.persistence);
    EXPECT_EQ(c.commands, commands()) << c.persistence;
  }
}

TEST_F(LifeSpanTest, RewritingKeepsOtherPreferenceChanges)
{
  {
    kelData::DataStore::Transaction txn;
    kelData::CustomRenderingCommand* command = store_.addCustomRenderingCommand(id_, &txn);
    command->set_time(2);
    command->mutable_updateprefs()->set_outline(true);
    command->mutable_updateprefs()->mutable_commonprefs()->set_datadraw(false);
    txn.commit();
  }
  cu::addDataDraw(store_, id_, 4, true);
  cu::writeLifeSpan(store_, id_, {10}, 1);
  EXPECT_EQ((std::vector<std::string>{"2 outline", "10 on", "11 off"}), commands());
  cu::writeLifeSpan(store_, id_, {}, 1);
  EXPECT_EQ((std::vector<std::string>{"2 outline"}), commands());
}

TEST(RemoveDataDrawCommandTest, LeavesOtherMessagesAlone)
{
  cu::RemoveDataDrawCommand remove;
  kelData::PlatformCommand other;
  other.set_time(1);
  EXPECT_EQ(1, remove.modify(other));
  kelData::CustomRenderingCommand plain;
  plain.set_time(1);
  EXPECT_EQ(0, remove.modify(plain));
  kelData::CustomRenderingCommand named;
  named.mutable_updateprefs()->mutable_commonprefs()->set_datadraw(true);
  named.mutable_updateprefs()->mutable_commonprefs()->set_name("kept");
  EXPECT_EQ(0, remove.modify(named));
  EXPECT_FALSE(named.updateprefs().commonprefs().has_datadraw());
  EXPECT_EQ("kept", named.updateprefs().commonprefs().name());
}

TEST_F(LifeSpanTest, WritesNothingForAnUnknownEntity)
{
  cu::writeLifeSpan(store_, id_ + 100, {0, 3}, 5);
  EXPECT_TRUE(commands().empty());
}

}
