/*
 * Drives the scenario provider through TestScenario, which has no host, and checks its lookups,
 * command queues, flush and end-of-file reports. Adding, looking up, transmitting and flushing
 * answer true for a failure, while state queries such as doneOnce and hasScenarioFlushed use true
 * in the plain sense. Commands wait in queues by file id until they are transmitted, and a shared
 * TransmitLog records what went out. RecordingMessages keeps what didComplete writes, next to its
 * result of 0, 1 or -1.
 */
#include <limits>
#include <thread>
#include <gtest/gtest.h>
#include "plugins/filereader/asi/test/TestCommands.h"
#include "plugins/filereader/asi/test/TestScenario.h"
#include "plugins/filereader/engine/test/RecordingMessages.h"

namespace
{

using AsiTest::PlainCommand;
using AsiTest::TestScenario;
using AsiTest::TransmitLog;
using AsiTest::Transmitting;
using FileReaderTest::RecordingMessages;

/// A scenario with a coordinate system and reference origin, ready to flush.
void giveReference(TestScenario& scenario)
{
  // A flush needs both the coordinate system and the origin, so a test that leaves out this helper
  // gets an error from flushScenarioCommands or didComplete.
  scenario.setCoordSystem(DOVeri::PI_COORDSYS_LLA);
  DOVeri::PICoordReferenceFrame frame;
  // The current frame is read first so that writing it back changes the origin and keeps the other
  // declarations.
  scenario.referenceFrame(frame);
  frame.originLLA.set(0.5, 0.25, 0.0);
  scenario.setReferenceFrame(frame);
}

/// A held command of that line that logs its transmission.
FileReaderPlugin::CommandParser* held(const std::shared_ptr<TransmitLog>& log, uint64_t line,
                                      const std::string& error = "")
{
  auto* command = new Transmitting<PlainCommand>(log, "Held");
  command->setLineNumber(line);
  if (!error.empty())
    command->executeStage1({"Held", error});
  return command;
}

TEST(ScenarioProvider, StartsWithTheInitialDeclarations)
{
  TestScenario scenario(12);
  EXPECT_EQ(scenario.version(), 12);
  EXPECT_EQ(scenario.referenceYear(), 1970);
  EXPECT_EQ(scenario.scenarioReferenceYear(), 1970);
  EXPECT_FALSE(scenario.isDegrees());
  EXPECT_FALSE(scenario.isAppending());
  EXPECT_TRUE(scenario.runningInORVANE9or10());
  EXPECT_FALSE(scenario.runninginLintra());
  DOVeri::PICoordReferenceFrame frame;
  scenario.referenceFrame(frame);
  EXPECT_EQ(frame.coordSystem, DOVeri::PI_COORDSYS_ECEF);
  // x and y start at a large negative number while z starts at 0. The value is a whole number that
  // a double holds exactly, so comparing with equality works.
  EXPECT_EQ(frame.originLLA.x, -999999999.0);
  EXPECT_EQ(frame.originLLA.y, -999999999.0);
  EXPECT_EQ(frame.originLLA.z, 0.0);
  EXPECT_EQ(frame.verticalDatum, DOVeri::PI_VERTDATA_WGS84);
  EXPECT_EQ(frame.magneticVariance, DOVeri::PI_MAGVAR_TRUE);
  // The default host of TestScenario is ORVANE10, so the opposite answer needs a second scenario
  // built for the other host.
  EXPECT_TRUE(TestScenario(24, ZADezuri::PI_APPLICATIONHOST_LINTRA).runninginLintra());
}

TEST(ScenarioProvider, PlatformTypes)
{
  TestScenario scenario;
  // A type may be given by name, in another letter case, or by number, even with a sign:
  // "LANDSITE" gives "Land Site" and "+0" gives "Unknown".
  const std::pair<const char*, const char*> good[] = {
    {"Ship", "Surface Ship"}, {"13", "Contact"}, {"+0", "Unknown"}, {"LANDSITE", "Land Site"}, {"9", "Reference Site"}};
  for (const auto& c : good)
  {
    DOVeri::PICategoryDataPoint point;
    EXPECT_FALSE(scenario.platformType(c.first, point)) << c.first;
    EXPECT_EQ(point.value, c.second);
  }
  // The numbers lie just outside the accepted ones: 13 and 0 are found above, 14 and -1 are not.
  for (const char* bad : {"14", "boat", "-1"})
  {
    // The point starts with a value of its own, so a failed lookup that still wrote to its output
    // would show.
    DOVeri::PICategoryDataPoint point(-1.0, "", "kept");
    EXPECT_TRUE(scenario.platformType(bad, point)) << bad;
    EXPECT_EQ(point.value, "kept");
  }
}

TEST(ScenarioProvider, EntitiesByFileId)
{
  TestScenario scenario;
  AsiInterface::PlatformEntity* platform = scenario.createPlatformEntity(DOVeri::PICoordReferenceFrame());
  platform->setName("alpha");
  EXPECT_FALSE(scenario.addEntity(7, platform));
  // The platform was created without an id; adding it under 7 sets both the file id and the
  // original id.
  EXPECT_EQ(platform->asiId(), 7u);
  EXPECT_EQ(platform->originalId(), 7u);
  AsiInterface::PlatformEntity* duplicate = scenario.createPlatformEntity(DOVeri::PICoordReferenceFrame());
  // A file id can be taken once. The refused duplicate leaves the first platform in place, as the
  // next lookup shows.
  EXPECT_TRUE(scenario.addEntity(7, duplicate));
  EXPECT_EQ(scenario.getEntity(7), platform);
  EXPECT_EQ(scenario.getPlatformEntity(7), platform);
  // A typed getter answers null both for an unknown id and for an id that belongs to another kind,
  // here a platform asked for as a beam.
  EXPECT_EQ(scenario.getBeamEntity(7), nullptr);
  EXPECT_EQ(scenario.getEntity(8), nullptr);
  EXPECT_FALSE(scenario.addEntity(9, scenario.createBeamEntity(7)));
  EXPECT_NE(scenario.getBeamEntity(9), nullptr);
  EXPECT_EQ(scenario.getPlatformEntity(9), nullptr);
  uint64_t id = 0;
  // Names are compared with their letter case: "alpha" is found and fills in id 7, while "Alpha"
  // below is reported as not found.
  EXPECT_FALSE(scenario.getPlatformAsiId("alpha", id));
  EXPECT_EQ(id, 7u);
  EXPECT_TRUE(scenario.getPlatformAsiId("Alpha", id));

  AsiInterface::CustomRenderingEntity* rendering = scenario.createCustomRenderingEntity(0, "r");
  scenario.addEntity(3, rendering);
  scenario.addEntity(4, scenario.createCustomRenderingEntity(0, "s"));
  // The unique id is set after the entity was added and is still picked up. The rendering under
  // file id 4 gets none and is left out of the result.
  rendering->setUniqueId(55);
  // The list starts with an entry to show that results are appended: {1} becomes {1, 55}.
  std::vector<uint64_t> ids{1};
  scenario.getCustomRenderings(ids);
  EXPECT_EQ(ids, (std::vector<uint64_t>{1, 55}));
}

TEST(ScenarioProvider, NamesAndCustomRenderingsAreFoundInFileIdOrder)
{
  TestScenario scenario;
  // Ids are added out of order, with "twin" under 12 and then 5. The search answers 5, so the
  // lowest file id decides and not the first one added.
  for (uint64_t id : {12u, 5u, 9u})
  {
    AsiInterface::PlatformEntity* platform = scenario.createPlatformEntity(DOVeri::PICoordReferenceFrame());
    platform->setName(id == 9u ? "other" : "twin");
    scenario.addEntity(id, platform);
  }
  uint64_t id = 0;
  EXPECT_FALSE(scenario.getPlatformAsiId("twin", id));
  EXPECT_EQ(id, 5u);

  // The renderings get unique ids 130, 120 and 125 in order of adding, but come back as 120, 125,
  // 130, following file ids 20, 25, 30.
  for (uint64_t fileId : {30u, 20u, 25u})
  {
    AsiInterface::CustomRenderingEntity* rendering = scenario.createCustomRenderingEntity(0, "r");
    scenario.addEntity(fileId, rendering);
    rendering->setUniqueId(100 + fileId);
  }
  std::vector<uint64_t> ids;
  scenario.getCustomRenderings(ids);
  EXPECT_EQ(ids, (std::vector<uint64_t>{120, 125, 130}));
}

TEST(ScenarioProvider, TablesProjectorsEventsAndGenericIds)
{
  TestScenario scenario;
  AsiInterface::Table* table = scenario.createTable("t", nullptr);
  EXPECT_FALSE(scenario.addTable(1, table));
  // A refused table stays with the caller, so the test holds it in a unique_ptr to free it. The
  // accepted one is left to the scenario. The projectors below follow the same rule.
  std::unique_ptr<AsiInterface::Table> second(scenario.createTable("u", nullptr));
  EXPECT_TRUE(scenario.addTable(1, second.get()));
  EXPECT_EQ(scenario.getTable(1), table);
  EXPECT_EQ(scenario.getTable(2), nullptr);

  AsiInterface::Projector* projector = scenario.createProjector("p", 5, 1);
  EXPECT_FALSE(scenario.addProjector(5, projector));
  std::unique_ptr<AsiInterface::Projector> other(scenario.createProjector("q", 5, 1));
  EXPECT_TRUE(scenario.addProjector(5, other.get()));
  EXPECT_EQ(scenario.getProjector(5), projector);
  // Projectors have an id space apart from entities: id 5 is taken by a projector, yet no entity
  // is found under it.
  EXPECT_EQ(scenario.getEntity(5), nullptr);

  uint64_t value = 0;
  EXPECT_TRUE(scenario.getEvent(3, value));
  EXPECT_FALSE(scenario.addEvent(3, 30));
  // A second value for the same event id is refused and the first one, 30, stays.
  EXPECT_TRUE(scenario.addEvent(3, 31));
  EXPECT_FALSE(scenario.getEvent(3, value));
  EXPECT_EQ(value, 30u);
  // Generic ids are kept apart from event ids, so 3 is still free here although an event uses it.
  EXPECT_FALSE(scenario.addGenericDeprecated(3, 40));
  EXPECT_TRUE(scenario.addGenericDeprecated(3, 41));
  EXPECT_FALSE(scenario.getGenericDeprecated(3, value));
  EXPECT_EQ(value, 40u);
}

TEST(ScenarioProvider, OnceOnlyRecords)
{
  TestScenario scenario;
  RecordingMessages messages;
  PlainCommand command("PlatformIcon");
  command.setLineNumber(4);
  command.setMessageManager(&messages);
  // The record is kept per entity id and keyword. False means that this was the first use, and the
  // call also notes it, so no separate setDoneOnce is needed.
  EXPECT_FALSE(scenario.checkAndSetDoneOnce(1, command, ""));
  EXPECT_TRUE(scenario.doneOnce(1, "PlatformIcon"));
  EXPECT_FALSE(scenario.checkAndSetDoneOnce(2, command, ""));
  EXPECT_TRUE(scenario.checkAndSetDoneOnce(1, command, ""));
  // A file type makes a key of its own: "png" and "jpg" are each accepted once, although the plain
  // keyword was already used for entity 1.
  EXPECT_FALSE(scenario.checkAndSetDoneOnce(1, command, "png"));
  EXPECT_FALSE(scenario.checkAndSetDoneOnce(1, command, "jpg"));
  EXPECT_TRUE(scenario.checkAndSetDoneOnce(1, command, "png"));
  // The key is the keyword with the file type joined to it, without a separator.
  EXPECT_TRUE(scenario.doneOnce(1, "PlatformIconpng"));
  // Two of the six checks were repeats, and each repeat wrote one warning. The wording depends on
  // whether a file type was given.
  ASSERT_EQ(messages.written.size(), 2u);
  EXPECT_EQ(messages.written[0],
            (FileReaderTest::WrittenMessage{ZADezuri::NOTIFY_WARN,
                                            "Line 4 PlatformIcon: Can only specified the command once", 4}));
  EXPECT_EQ(messages.written[1].text, "Line 4 PlatformIcon: Can only specified the command once per file type");
  scenario.setDoneOnce(9, "k");
  // Setting a record that already exists is harmless.
  scenario.setDoneOnce(9, "k");
  EXPECT_TRUE(scenario.doneOnce(9, "k"));
}

TEST(ScenarioProvider, HeldCommandsStopAtTheFirstError)
{
  TestScenario scenario;
  auto log = std::make_shared<TransmitLog>();
  scenario.addCommand(4, held(log, 10));
  scenario.addCommand(4, held(log, 11, "bad"));
  scenario.addCommand(4, held(log, 12));
  scenario.addCommand(5, held(log, 13));
  // An id without queued commands counts as success.
  EXPECT_FALSE(scenario.transmitCommands(6));
  EXPECT_TRUE(scenario.transmitCommands(4));
  EXPECT_EQ(log->entries, (std::vector<std::string>{"Held@10", "Held@11!"}));
  EXPECT_FALSE(scenario.transmitCommands(4));
  EXPECT_FALSE(scenario.transmitCommands(5));
  EXPECT_EQ(log->entries.back(), "Held@13");
}

TEST(ScenarioProvider, ProjectorQueuesAreTheirOwn)
{
  TestScenario scenario;
  auto log = std::make_shared<TransmitLog>();
  scenario.addProjectorCommand(4, held(log, 20));
  // Both queues use id 4, so a release that mixed them up would log the wrong line.
  scenario.addCommand(4, held(log, 21));
  EXPECT_FALSE(scenario.transmitCommands(4));
  EXPECT_EQ(log->entries, std::vector<std::string>{"Held@21"});
  EXPECT_FALSE(scenario.transmitProjectorCommands(4));
  EXPECT_EQ(log->entries.back(), "Held@20");
}

TEST(ScenarioProvider, FlushNeedsCoordinateSystemThenOrigin)
{
  // The two versions lie on either side of a change in wording: 14 asks for RefLat and RefLon, 15
  // for RefLLA.
  for (int version : {14, 15})
  {
    TestScenario scenario(version);
    std::string error;
    EXPECT_TRUE(scenario.flushScenarioCommands(error));
    EXPECT_EQ(error, "Must specify coordinate system via CoordSystem command");
    scenario.setCoordSystem(DOVeri::PI_COORDSYS_LLA);
    // The missing origin is reported once the coordinate system is known, and its text replaces
    // the earlier one in the same string.
    EXPECT_TRUE(scenario.flushScenarioCommands(error));
    EXPECT_EQ(error, version == 14 ? "Must specify reference origin via the RefLat and RefLon commands"
                                   : "Must specify reference origin via the RefLLA command");
    EXPECT_EQ(scenario.references, 0);
  }
}

TEST(ScenarioProvider, FlushSendsTheReferenceOnceAndReleasesTheScenarioQueue)
{
  TestScenario scenario;
  auto log = std::make_shared<TransmitLog>();
  // Id 0 stands for the scenario itself, and a successful flush releases the commands queued under
  // it.
  scenario.addCommand(0, held(log, 3));
  giveReference(scenario);
  std::string error;
  EXPECT_FALSE(scenario.flushScenarioCommands(error));
  EXPECT_TRUE(scenario.hasScenarioFlushed());
  EXPECT_EQ(scenario.references, 1);
  EXPECT_EQ(log->entries, std::vector<std::string>{"Held@3"});
  // A repeated flush succeeds without sending the reference again, so the count stays at 1.
  EXPECT_FALSE(scenario.flushScenarioCommands(error));
  EXPECT_EQ(scenario.references, 1);
}

TEST(ScenarioProvider, AppendingKeepsTheReferenceAndLiftsTheIndependentEntity)
{
  // The third argument asks for a non-static independent entity. None is set here, and appending
  // lifts that demand; the next test shows the same setup failing without it.
  TestScenario scenario(24, ZADezuri::PI_APPLICATIONHOST_ORVANE10, true);
  scenario.setAppending(true);
  giveReference(scenario);
  RecordingMessages messages;
  EXPECT_EQ(scenario.didComplete(messages), 0);
  // When appending, the reference is not sent, although one was declared.
  EXPECT_EQ(scenario.references, 0);
  EXPECT_TRUE(scenario.hasLoadedAllEntities());
  EXPECT_TRUE(messages.written.empty());
}

TEST(ScenarioProvider, EndOfFileNeedsAnIndependentEntity)
{
  TestScenario scenario(24, ZADezuri::PI_APPLICATIONHOST_ORVANE10, true);
  giveReference(scenario);
  RecordingMessages messages;
  EXPECT_EQ(scenario.didComplete(messages), -1);
  EXPECT_EQ(messages.written,
            (std::vector<FileReaderTest::WrittenMessage>{
              {ZADezuri::NOTIFY_ERROR, "Must define at least one non-static independent entity", 0}}));
  // The same scenario can be completed again once the demand is met; fresh messages keep the first
  // error out of the second check.
  scenario.setHaveNonStaticIndependent();
  RecordingMessages again;
  EXPECT_EQ(scenario.didComplete(again), 0);
}

TEST(ScenarioProvider, EndOfFileReportsAMissingReference)
{
  TestScenario scenario;
  RecordingMessages messages;
  EXPECT_EQ(scenario.didComplete(messages), -1);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Must specify coordinate system via CoordSystem command"});
}

TEST(ScenarioProvider, EndOfFileReportsIncompleteDefinitions)
{
  TestScenario scenario;
  giveReference(scenario);
  scenario.addEntity(0, new AsiInterface::ScenarioEntity());
  // Entity 0 has a unique id and is not reported. Beam 2 and platform 5 have none and are. Gate 3
  // has none either, but is marked as ignored.
  scenario.getEntity(0)->setUniqueId(0);
  scenario.addEntity(2, scenario.createBeamEntity(1));
  AsiInterface::Entity* ignored = scenario.createGateEntity(2);
  ignored->setIgnore(true);
  scenario.addEntity(3, ignored);
  scenario.addEntity(5, scenario.createPlatformEntity(DOVeri::PICoordReferenceFrame()));
  RecordingMessages messages;
  // Incomplete definitions give 1, unlike the -1 for a missing reference.
  EXPECT_EQ(scenario.didComplete(messages), 1);
  EXPECT_EQ(messages.texts(),
            (std::vector<std::string>{"Incomplete definition for Beam 2", "Incomplete definition for Platform 5"}));
}

TEST(ScenarioProvider, EndOfFileReportsUndefinedReferencesBeforeVersion23)
{
  // Versions 22 and 23 lie on either side of the change: the same scenario is reported in the
  // first and passes silently in the second.
  for (int version : {22, 23})
  {
    TestScenario scenario(version);
    giveReference(scenario);
    auto log = std::make_shared<TransmitLog>();
    scenario.addCommand(8, held(log, 30));
    scenario.addCommand(8, held(log, 31));
    scenario.addProjectorCommand(4, held(log, 32));
    AsiInterface::Projector* projector = scenario.createProjector("p", 6, 0);
    projector->setIgnore(true);
    scenario.addProjector(6, projector);
    scenario.addProjectorCommand(6, held(log, 33));
    RecordingMessages messages;
    if (version == 22)
    {
      EXPECT_EQ(scenario.didComplete(messages), 1);
      // Lines are gathered per id. Entity queues come before projector queues, which is why id 8
      // stands ahead of id 4.
      EXPECT_EQ(messages.texts(),
                (std::vector<std::string>{"Reference(s) to undefined entities were detected : ",
                                          "Unique ID 8 at line(s): 30 31 ", "Unique ID 4 at line(s): 32 "}));
    }
    else
    {
      EXPECT_EQ(scenario.didComplete(messages), 0);
      EXPECT_TRUE(messages.written.empty());
    }
    // Neither version transmits the waiting commands at end of file.
    EXPECT_TRUE(log->entries.empty());
  }
}

TEST(ScenarioProvider, EndOfFileReportsStrandedCommandsOfDefinedEntities)
{
  TestScenario scenario(22);
  giveReference(scenario);
  auto log = std::make_shared<TransmitLog>();
  AsiInterface::PlatformEntity* platform = scenario.createPlatformEntity(DOVeri::PICoordReferenceFrame());
  platform->setName("alpha");
  // With a unique id the platform counts as complete, so its waiting command is the one thing left
  // to report about it.
  platform->setUniqueId(100);
  scenario.addEntity(2, platform);
  scenario.addCommand(2, held(log, 40));
  scenario.addCommand(9, held(log, 41));
  RecordingMessages messages;
  // Undefined references alone give 1, as in the test above; a stranded command of a defined
  // entity turns the result into -1.
  EXPECT_EQ(scenario.didComplete(messages), -1);
  EXPECT_EQ(messages.texts(),
            (std::vector<std::string>{
              "Reference(s) to undefined entities were detected : ", "Unique ID 9 at line(s): 41 ",
              "An internal error prevented all commands to execute for the following entities: ", "alpha 2"}));
}

TEST(ScenarioProvider, EndOfFileReleasesTheScenarioQueueAfterAFlush)
{
  TestScenario scenario;
  giveReference(scenario);
  std::string error;
  scenario.flushScenarioCommands(error);
  auto log = std::make_shared<TransmitLog>();
  // Queued after the flush, so it is up to didComplete to release it.
  scenario.addCommand(0, held(log, 50));
  RecordingMessages messages;
  EXPECT_EQ(scenario.didComplete(messages), 0);
  EXPECT_EQ(log->entries, std::vector<std::string>{"Held@50"});
}

TEST(ScenarioProvider, NormalizesTimesToTheScenarioYear)
{
  TestScenario scenario;
  scenario.setReferenceYear(2001);
  scenario.setScenarioReferenceYear(2000);
  // A negative time is passed through even though the years differ.
  EXPECT_EQ(scenario.normalizeTime(-1.0), -1.0);
  // The file year 2001 is one year after the scenario year 2000, a leap year, so time 0 moves by
  // 366 days of 86400 seconds, or 31622400.
  EXPECT_EQ(scenario.normalizeTime(0.0), 366.0 * 86400.0);
  scenario.setReferenceYear(2000);
  scenario.setScenarioReferenceYear(2001);
  // The file year now lies before the scenario year, and 10 seconds into it is too early for the
  // scenario. The answer is lowest(), the most negative double; min() would be a tiny positive
  // number.
  EXPECT_EQ(scenario.normalizeTime(10.0), std::numeric_limits<double>::lowest());
  scenario.setScenarioReferenceYear(2000);
  EXPECT_EQ(scenario.normalizeTime(-5.0), -5.0);
}

TEST(ScenarioProvider, ClearKeepsDeclarations)
{
  TestScenario scenario;
  scenario.setReferenceYear(2010);
  scenario.addEntity(1, scenario.createLobEntity(0));
  scenario.addTable(1, scenario.createTable("t", nullptr));
  scenario.addEvent(1, 2);
  scenario.clear();
  EXPECT_EQ(scenario.getEntity(1), nullptr);
  EXPECT_EQ(scenario.getTable(1), nullptr);
  uint64_t value = 0;
  // Entities and tables are gone, but the event is still found, since false means success here.
  // The reference year stays too.
  EXPECT_FALSE(scenario.getEvent(1, value));
  EXPECT_EQ(scenario.referenceYear(), 2010);
}


TEST(ScenarioProvider, AnEntityIsFoundInItsOwnScenarioOnlyAndNotAfterAClear)
{
  TestScenario first;
  TestScenario second;
  AsiInterface::Entity* lob = first.createLobEntity(0);
  first.addEntity(7, lob);
  EXPECT_EQ(first.getEntity(7), lob);
  // Asking twice checks that a repeated lookup gives the same answer as the first.
  EXPECT_EQ(first.getEntity(7), lob);
  // The other scenario was just asked for the same id; its answer must not carry over to this one.
  EXPECT_EQ(second.getEntity(7), nullptr);
  AsiInterface::Entity* other = second.createLobEntity(0);
  second.addEntity(7, other);
  EXPECT_EQ(second.getEntity(7), other);
  EXPECT_EQ(first.getEntity(7), lob);
  first.clear();
  EXPECT_EQ(first.getEntity(7), nullptr);
  AsiInterface::Entity* again = first.createLobEntity(0);
  first.addEntity(7, again);
  // Id 7 is free again after the clear, and the lookup must give the new entity and not the one
  // cleared away.
  EXPECT_EQ(first.getEntity(7), again);
  AsiInterface::Entity* seenElsewhere = nullptr;
  // The lookup runs on another thread. Joining at once makes its result visible before the
  // comparison and keeps the captured locals alive while it runs.
  std::thread([&] { seenElsewhere = first.getEntity(7); }).join();
  EXPECT_EQ(seenElsewhere, again);
}

}
