/*
 * Tests two ways of linking entities in a file to entities the host already holds.
 * MetadataResolver compares the owner and the header contents, while LliResolver goes by the id
 * used in the file; both answer 0 when nothing fits. ScriptedHost plays the host by answering list
 * and header requests from its maps, so a test has to fill these before the resolver asks. Ids
 * recorded through the set calls are also checked against the host, and one whose header is
 * refused is not returned.
 */
#include <map>
#include <set>
#include <gtest/gtest.h>
#include "plugins/filereader/asi/LliResolver.h"
#include "plugins/filereader/asi/MetadataResolver.h"
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/test/RecordingHost.h"

namespace
{

using AsiInterface::LliResolver;
using AsiInterface::MetadataResolver;
using DOVeri::PIBeamHeader;
using DOVeri::PIPlatformHeader;

/**
 * A host holding a few entities for the resolvers: lists of entities under an
 * owner per kind, platform and beam headers, and ids whose header it refuses.
 */
struct ScriptedHost
{
  PITest::RecordingHost host;
  // Keyed by object type and owner id; platforms are listed under owner 0.
  std::map<std::pair<int, uint64_t>, std::vector<DOVeri::UniqueID_t>> lists;
  std::map<uint64_t, PIPlatformHeader> platforms;
  std::map<uint64_t, PIBeamHeader> beams;
  // Applies to an id of whatever kind, and is checked before the header maps.
  std::set<uint64_t> refused;

  ScriptedHost()
  {
    // The handlers capture this and read the maps at the time of each request. Entries added after
    // construction therefore count, but the object must not be copied or moved.
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_GETOBJECTLIST,
                                              [this](DOVeri::PI_DATA_STRUCT& record) -> void*
                                              {
                                                // The caller passes its own vector in pointer1 and
                                                // the answer is written into it.
                                                auto* ids =
                                                  static_cast<std::vector<DOVeri::UniqueID_t>*>(record.pointer1);
                                                const auto found = lists.find({record.objectType, record.id});
                                                // An owner without a scripted list leaves the vector
                                                // as it was and the request still succeeds.
                                                if (found != lists.end())
                                                  *ids = found->second;
                                                return nullptr;
                                              });
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(
      PI_SERVERFUNC_DATA_GETHEADER,
      [this](DOVeri::PI_DATA_STRUCT& record) -> void*
      {
        // The address serves only as a non-null result, which means failure. Returning here keeps
        // the scripted header of a refused id from being handed out.
        if (refused.count(record.id) != 0)
          return &refused;
        // An id with no scripted header still succeeds and leaves the caller's header alone. The
        // tests that record ids such as 40 or 300 need this, since they script no headers for
        // them.
        if (record.objectType == DOVeri::PI_OBJECT_PLATFORM && platforms.count(record.id) != 0)
          *static_cast<PIPlatformHeader*>(record.pointer1) = platforms[record.id];
        if (record.objectType == DOVeri::PI_OBJECT_BEAM && beams.count(record.id) != 0)
          *static_cast<PIBeamHeader*>(record.pointer1) = beams[record.id];
        return nullptr;
      });
  }
};

PIBeamHeader beam(const std::string& name, uint64_t originalId, DOVeri::PIBeamType_t type)
{
  PIBeamHeader header(name, originalId);
  header.beamType = type;
  return header;
}

TEST(MetadataResolver, LearnsTheHostAndMatchesByNameOriginalIdAndKind)
{
  ScriptedHost h;
  // Listed out of order on purpose for the lookup of "Eagle": 10 and 20 have equal headers, and
  // the expected answer is 10, the lower id, not 20, the first in the list.
  h.lists[{DOVeri::PI_OBJECT_PLATFORM, 0}] = {20, 10, 30};
  h.platforms[10] = PIPlatformHeader("Eagle", 5);
  h.platforms[20] = PIPlatformHeader("Eagle", 5);
  h.platforms[30] = PIPlatformHeader("Hawk", 6);
  h.lists[{DOVeri::PI_OBJECT_BEAM, 10}] = {11};
  h.beams[11] = beam("search", 7, DOVeri::PI_BEAMTYPE_ABSOLUTE);
  h.lists[{DOVeri::PI_OBJECT_BEAM, 30}] = {31};
  h.beams[31] = beam("track", 8, DOVeri::PI_BEAMTYPE_ABSOLUTE);
  // Platform 30 and its beam 31 have full headers, so only this refusal can explain why neither is
  // found.
  h.refused.insert(30);
  MetadataResolver resolver;
  // The host's contents must be scripted by now, as this is where the resolver learns them.
  resolver.initialize();
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader("Eagle", 5)), 10u);
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader("eagle", 5)), 0u);
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader("Eagle", 6)), 0u);
  // A platform the host refused hides itself and what it carries.
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader("Hawk", 6)), 0u);
  EXPECT_EQ(resolver.getBeamId(30, 2, beam("track", 8, DOVeri::PI_BEAMTYPE_ABSOLUTE)), 0u);
  // Owner, name, original id and type all agree here. Changing just the type, or just the owner
  // from 10 to 20, gives 0 in the next two checks.
  EXPECT_EQ(resolver.getBeamId(10, 2, beam("search", 7, DOVeri::PI_BEAMTYPE_ABSOLUTE)), 11u);
  EXPECT_EQ(resolver.getBeamId(10, 2, beam("search", 7, DOVeri::PI_BEAMTYPE_BODY_AXIS)), 0u);
  EXPECT_EQ(resolver.getBeamId(20, 2, beam("search", 7, DOVeri::PI_BEAMTYPE_ABSOLUTE)), 0u);
}

TEST(MetadataResolver, RecordsWhatTheReaderCreates)
{
  ScriptedHost h;
  MetadataResolver resolver;
  resolver.initialize();
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader("Eagle", 5)), 0u);
  resolver.setPlatformId(1, PIPlatformHeader("Eagle", 5), 40);
  // Recorded under file id 1 but found under 2, so the file id plays no part in the match.
  EXPECT_EQ(resolver.getPlatformId(2, PIPlatformHeader("Eagle", 5)), 40u);

  DOVeri::PIGateHeader gate("near", 3, DOVeri::PI_GATETYPE_RANGE);
  resolver.setGateId(41, 3, gate, 42);
  EXPECT_EQ(resolver.getGateId(41, 9, gate), 42u);
  EXPECT_EQ(resolver.getGateId(41, 9, DOVeri::PIGateHeader("near", 3, DOVeri::PI_GATETYPE_BODY)), 0u);
  DOVeri::PILobHeader lob("lines", 4, DOVeri::PI_LOB_TYPE_RELATIVE);
  resolver.setLobGroupId(40, 4, lob, 43);
  EXPECT_EQ(resolver.getLobGroupId(40, 4, lob), 43u);
  EXPECT_EQ(resolver.getLobGroupId(40, 4, DOVeri::PILobHeader("lines", 4, DOVeri::PI_LOB_TYPE_ABSOLUTE)), 0u);
  // The original id is not part of this header and travels as a separate argument: 9 matches and 8
  // does not.
  DOVeri::PILaserHeader laser("finder", DOVeri::PICoordReferenceFrame(), true);
  resolver.setLaserId(40, 5, laser, 9, 44);
  EXPECT_EQ(resolver.getLaserId(40, 5, laser, 9), 44u);
  EXPECT_EQ(resolver.getLaserId(40, 5, laser, 8), 0u);
  EXPECT_EQ(resolver.getLaserId(40, 5, DOVeri::PILaserHeader("finder", DOVeri::PICoordReferenceFrame(), false), 9), 0u);
  DOVeri::PIProjectorHeader projector("lamp", 6);
  resolver.setProjectorId(41, 6, projector, 45);
  EXPECT_EQ(resolver.getProjectorId(41, 6, projector), 45u);
  // Same header, but recorded under owner 41, so owner 40 finds nothing.
  EXPECT_EQ(resolver.getProjectorId(40, 6, projector), 0u);
  DOVeri::PICustomRenderingHeader rendering("rings", "ringRenderer", 7);
  resolver.setCustomRenderingId(0, 7, rendering, 46);
  EXPECT_EQ(resolver.getCustomRenderingId(0, 7, rendering), 46u);
  EXPECT_EQ(resolver.getCustomRenderingId(0, 7, DOVeri::PICustomRenderingHeader("rings", "other", 7)), 0u);
}

TEST(MetadataResolver, PassesOverEntitiesTheHostNoLongerHolds)
{
  ScriptedHost h;
  MetadataResolver resolver;
  // No initialize() here: the candidates come from these two calls alone. The second does not
  // replace the first, although the headers are equal.
  resolver.setPlatformId(1, PIPlatformHeader("Eagle", 5), 40);
  resolver.setPlatformId(1, PIPlatformHeader("Eagle", 5), 50);
  h.refused.insert(40);
  // With 40 refused the search goes on to the next equal entry, 50, instead of giving up.
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader("Eagle", 5)), 50u);
  h.refused.insert(50);
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader("Eagle", 5)), 0u);
}

TEST(LliResolver, RemembersFileIdsPerScenario)
{
  ScriptedHost h;
  LliResolver resolver("mission 4");
  EXPECT_EQ(resolver.getScenarioIdentifier(), "mission 4");
  resolver.initialize();
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader()), 0u);
  resolver.setPlatformId(1, PIPlatformHeader(), 100);
  resolver.setProjectorId(0, 1, DOVeri::PIProjectorHeader(), 200);
  // The header differs from the recorded one and is ignored; file id 1 alone leads to 100.
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader("anything", 99)), 100u);
  // Platforms, beams and gates share one table of file ids, so a beam lookup of 1 finds the
  // platform's 100. Projectors have their own table, where 1 leads to 200.
  EXPECT_EQ(resolver.getBeamId(0, 1, PIBeamHeader()), 100u);
  EXPECT_EQ(resolver.getProjectorId(0, 1, DOVeri::PIProjectorHeader()), 200u);
  // Overwrites the shared entry for 1, which is why the platform lookup then gives 101.
  resolver.setGateId(0, 1, DOVeri::PIGateHeader(), 101);
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader()), 101u);
  EXPECT_EQ(resolver.getLaserId(0, 2, DOVeri::PILaserHeader(), 0), 0u);
  // One call removes one entry, the shared one first. Projector 1 survives until the second call.
  resolver.clearId(1);
  EXPECT_EQ(resolver.getPlatformId(1, PIPlatformHeader()), 0u);
  EXPECT_EQ(resolver.getProjectorId(0, 1, DOVeri::PIProjectorHeader()), 200u);
  resolver.clearId(1);
  EXPECT_EQ(resolver.getProjectorId(0, 1, DOVeri::PIProjectorHeader()), 0u);
}

TEST(LliResolver, CreatesAnewWhenTheHostNoLongerHoldsTheEntity)
{
  ScriptedHost h;
  LliResolver resolver("");
  resolver.setCustomRenderingId(0, 3, DOVeri::PICustomRenderingHeader(), 300);
  resolver.setLobGroupId(0, 4, DOVeri::PILobHeader(), 400);
  // The entry for file id 3 is still recorded, but the host check turns the answer into 0; file id
  // 4 is unaffected.
  h.refused.insert(300);
  EXPECT_EQ(resolver.getCustomRenderingId(0, 3, DOVeri::PICustomRenderingHeader()), 0u);
  EXPECT_EQ(resolver.getLobGroupId(0, 4, DOVeri::PILobHeader()), 400u);
}

}
