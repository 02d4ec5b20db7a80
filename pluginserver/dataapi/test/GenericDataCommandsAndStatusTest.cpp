// The data calls hand new and deleted generic data to the generic-data commands, and tell the shared
// entity-status manager of plug-in stops and of a file scenario's time span.

#include <gtest/gtest.h>
#include <stdexcept>
#include "kelData/GenericDataSlice.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginserver/dataapi/EntityStatusManager.h"
#include "pluginserver/dataapi/GenericDataCommandExecution.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dataapi/test/RecordingStatusCallback.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/NotifyCapture.h"

namespace
{

/// Commands that keep what they were given, and what the store held of the entity at that moment.
class RecordingCommands : public PIServer::GenericDataCommandExecution
{
public:
  // Keeps the store so that each call can look at what it holds at that very moment.
  explicit RecordingCommands(kelData::DataStore& store) : store_(store) {}

  // The call is noted before the exception is thrown, so a failing command still leaves a trace.
  int execute(uint64_t entityId, const kelData::GenericData& data) override
  {
    executed.emplace_back(entityId, data);
    storedBefore.push_back(hasRecords_(entityId));
    if (throws)
      throw std::runtime_error("bad command");
    return result;
  }
  int remove(uint64_t entityId, const std::string& key) override
  {
    removed.emplace_back(entityId, key);
    storedBefore.push_back(hasRecords_(entityId));
    return 0;
  }

  std::vector<std::pair<uint64_t, kelData::GenericData>> executed;
  std::vector<std::pair<uint64_t, std::string>> removed;
  // One entry for each call, whether it executes or removes, in the order of the calls. It shows
  // if the commands were told before or after the store changed.
  std::vector<bool> storedBefore;
  // With 0 the record counts as taken by a command; a test sets 2 to play a record that no command
  // takes.
  int result = 0;
  bool throws = false;

private:
  // Starts at -1.0, so records at time zero and later count. An entity without a slice counts as
  // having none.
  bool hasRecords_(uint64_t entityId) const
  {
    const kelData::GenericDataSlice* slice = store_.genericDataSlice(entityId);
    return slice && slice->lower_bound(-1.0).next();
  }

  kelData::DataStore& store_;
};

using PIServerTest::RecordingStatusCallback;

class GenericDataCommandsTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  // The platform is made and the server cleared before the commands are connected, so both
  // recorders start out empty.
  GenericDataCommandsTest()
  {
    id = platform("alpha");
    server.clear();
    api.setGenericDataCommands(&commands);
  }

  /// The records the store holds for the entity.
  size_t storedRecords(uint64_t entity) const
  {
    const kelData::GenericDataSlice* slice = store.genericDataSlice(entity);
    size_t count = 0;
    if (slice)
      for (auto it = slice->lower_bound(-1.0); it.next();)
        ++count;
    return count;
  }

  // Built from the fixture's store, which belongs to a base class and therefore exists before this
  // member.
  RecordingCommands commands{store};
  uint64_t id = 0;
};

TEST_F(GenericDataCommandsTest, TheCommandsHearTheOneEntryRecordBeforeItIsStored)
{
  scenario.setTime(12.0);
  const DOVeri::PIGenericDataPoint point(-1.0, 4.0, " ORVANE_InfoText ", " hello ");
  EXPECT_EQ(0, api.createGenericData(id, &point));
  ASSERT_EQ(1u, commands.executed.size());
  EXPECT_EQ(id, commands.executed[0].first);
  const kelData::GenericData& record = commands.executed[0].second;
  // The time is already replaced by the clock's and the blanks are already gone, so a command sees
  // exactly what the store will hold.
  EXPECT_EQ(12.0, record.time());
  EXPECT_EQ(4.0, record.expiretime());
  ASSERT_EQ(1, record.entry_size());
  EXPECT_EQ("ORVANE_InfoText", record.entry(0).key());
  EXPECT_EQ("hello", record.entry(0).value());
  // False means that the store had nothing for the entity yet when the command ran.
  EXPECT_EQ(std::vector<bool>{false}, commands.storedBefore);
  EXPECT_EQ(1u, storedRecords(id));
  // An expiry of 4.0 draws no note here, because a command took the record; the note is only for
  // records that none takes.
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(GenericDataCommandsTest, ARecordNoCommandTakesIsStoredAndAnExpiryTimeIsNoted)
{
  // An expiry of 0.0 is a real expiry and is noted like 5.0; only -1.0 stands for none.
  struct Case
  {
    double expireTime;
    std::vector<std::string> notes;
  };
  const std::vector<Case> cases{
    {5.0, {"createGenericData(): Unsupported expire time detected. Generic Data will not expire. Tag: [ Note ]\n"}},
    {0.0, {"createGenericData(): Unsupported expire time detected. Generic Data will not expire. Tag: [ Note ]\n"}},
    {-1.0, {}},
  };
  commands.result = 2;
  size_t stored = 0;
  for (const Case& c : cases)
  {
    server.clear();
    // The count moves the time to 1.0, 2.0 and 3.0, so each round adds a record of its own instead
    // of meeting the previous one.
    const DOVeri::PIGenericDataPoint point(1.0 + static_cast<double>(stored), c.expireTime, " Note ", "value");
    EXPECT_EQ(0, api.createGenericData(id, &point));
    EXPECT_EQ(c.notes, server.texts("text")) << c.expireTime;
    EXPECT_EQ(++stored, storedRecords(id));
  }
}

TEST_F(GenericDataCommandsTest, ACommandThatThrowsIsReportedAndTheRecordStillStored)
{
  // The exception is caught and written to the notifications. The call still answers 0 and stores
  // the record, so one bad command cannot lose data.
  commands.throws = true;
  kelTest::NotifyCapture capture;
  const DOVeri::PIGenericDataPoint point(1.0, -1.0, "ORVANE_Broken", "value");
  EXPECT_EQ(0, api.createGenericData(id, &point));
  EXPECT_NE(std::string::npos,
            capture.text().find("The following std exception was raised during generic data command handler "
                                "execution:"));
  EXPECT_NE(std::string::npos, capture.text().find("\t bad command"));
  EXPECT_EQ(1u, storedRecords(id));
}

TEST_F(GenericDataCommandsTest, DeletingTellsTheCommandsFirstWithTheTagAsPassed)
{
  const DOVeri::PIGenericDataPoint point(1.0, -1.0, "ORVANE_InfoText", "hello");
  api.createGenericData(id, &point);
  // Drops the entry left by the creation, so that only the deletion's entry is compared below.
  commands.storedBefore.clear();
  EXPECT_EQ(0, api.deleteGenericData(id, "ORVANE_InfoText"));
  EXPECT_EQ((std::vector<std::pair<uint64_t, std::string>>{{id, "ORVANE_InfoText"}}), commands.removed);
  // True means that the record was still in the store when the command was told, so a command can
  // still look at it.
  EXPECT_EQ(std::vector<bool>{true}, commands.storedBefore);
  EXPECT_EQ(0u, storedRecords(id));
}

TEST_F(GenericDataCommandsTest, WithoutCommandsNothingIsNoted)
{
  api.setGenericDataCommands(nullptr);
  // The same kind of expiry that is noted when commands are connected passes silently without
  // them.
  const DOVeri::PIGenericDataPoint point(1.0, 5.0, "Note", "value");
  EXPECT_EQ(0, api.createGenericData(id, &point));
  EXPECT_TRUE(server.messages().empty());
  EXPECT_TRUE(commands.executed.empty());
  EXPECT_EQ(0, api.deleteGenericData(id, "Note"));
  EXPECT_TRUE(commands.removed.empty());
}

class EntityStatusTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  // Hands over the address of the shared pointer, not a manager. The pointer is still empty here,
  // and what is put into it later is found through that address.
  EntityStatusTest() { api.setEntityStatusManager(&statuses); }

  std::shared_ptr<PIServer::EntityStatusManager> statuses;
  PluginClientData plugin{"status.so"};
  PluginClientData other{"other.so"};
  RecordingStatusCallback first;
  RecordingStatusCallback second;
};

TEST_F(EntityStatusTest, APluginStopReachesAManagerMadeAfterTheWiring)
{
  // No manager exists yet, so this stop has nobody to reach and must simply do nothing.
  api.notifyPluginStop(&plugin);
  statuses = std::make_shared<PIServer::EntityStatusManager>(store, *scenario.clock());
  void* stopped = statuses->regCBEntityStatus(&plugin, &first);
  void* kept = statuses->regCBEntityStatus(&other, &second);
  api.notifyPluginStop(&plugin);
  // The stop has already removed this registration, so its handle answers 1. The other plug-in's
  // handle still works and answers 0.
  EXPECT_EQ(1, statuses->removeCBEntityStatus(stopped));
  EXPECT_EQ(0, statuses->removeCBEntityStatus(kept));
}

TEST_F(EntityStatusTest, AFileScenarioGettingItsTimeSpanReevaluatesTheStatuses)
{
  // Takes the scenario back to its uninitialised state, so that it can be set up anew from a file
  // name.
  scenario.mode = 0;
  api.initializeScenario("flight.asi", 0, DOVeri::PINetworkProtocol_t(0), false, nullptr);
  scenario.setTime(0.0);
  statuses = std::make_shared<PIServer::EntityStatusManager>(store, *scenario.clock());
  // Registered while the store is empty, so no first report is made and the list stays clean for
  // the check below.
  statuses->regCBEntityStatus(&plugin, &first);
  const uint64_t id = platform("alpha", 0.0);
  // Adding the entity alone does not trigger a report; the manager waits for a time change or a
  // request to evaluate again.
  EXPECT_TRUE(first.heard.empty());
  // The test does not move the clock itself after this point. Setting the begin and the end must
  // cause one single report, with the entity active because its first point lies at 0.0.
  api.clockSetBegin(0.0);
  api.clockSetEnd(30.0);
  EXPECT_EQ((std::vector<std::map<DOVeri::UniqueID_t, bool>>{{{id, true}}}), first.heard);
}

}
