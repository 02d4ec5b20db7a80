/*
 * Checks the LOB commands line by line: first the declaration, description and type, which are
 * read back from the entity, then the data and draw style lines, which are read back from the
 * command. Each test starts from a new Lobs with platform 1 and LOB 4, and its lines build on one
 * another in the same scenario.
 */
#include "plugins/filereader/asi/DegreeAngles.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/LOBDrawStyle.h"
#include "plugins/filereader/asi/LobData.h"
#include "plugins/filereader/asi/LobDesc.h"
#include "plugins/filereader/asi/LobType.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;

const char* const NO_LOB = "Could not find corresponding LOB ID command";

/// A harness with platform 1 and its group 4.
struct Lobs : KeywordHarness
{
  Lobs()
  {
    run<PlatformId>("PlatformID 1");
    run<LobId>("LOBID 1 4");
  }
  LobEntity& lob() { return *scenario->getLobEntity(4); }
};

TEST(LobKeywords, DeclarationDescriptionAndType)
{
  Lobs h;
  EXPECT_FALSE(h.last->canDelayStage1());
  EXPECT_EQ(h.lob().hostId(), 1u);
  h.run<BeamId>("BeamID 1 2");
  // Ids are shared by all kinds of entity, so LOB 1 collides with platform 1. Host 2 exists but is
  // a beam, and host 9 does not exist; both give the same message.
  h.expectMessages<LobId>({{"LOBID 1 4", "LOB ID already used"},
                           {"LOBID 1 1", "LOB ID already used"},
                           {"LOBID 2 5", "Missing host platform"},
                           {"LOBID 9 5", "Missing host platform"},
                           {"LOBID x 5", "Expecting positive number for Host ID"},
                           {"LOBID 1 y", "Expecting positive number for the LOB ID"}});
  h.run<LobDesc>("LobDesc 4 \"bearing group\"");
  EXPECT_EQ(h.lob().name(), "bearing group");
  // The template argument picks the command, not the first word of the line, so LobDesc and
  // LOBDesc both reach it here.
  h.expectMessages<LobDesc>({{"LOBDesc 5 x", NO_LOB}, {"LOBDesc z x", "Expecting positive number for the LOB ID"}});
  h.expectMessages<LobType>(
    {{"LOBType 4 Relative", ""}, {"LOBType 4 Relative", "Can only specified the command once"}});
  EXPECT_EQ(h.lob().type(), DOVeri::PI_LOB_TYPE_RELATIVE);
  h.run<LobId>("LOBID 1 5");
  // A refused type uses up the one allowed line too: after BEARING fails, a valid absolute is
  // turned away and the type stays unknown.
  h.expectMessages<LobType>(
    {{"LOBType 5 BEARING", "Invalid LOB type"}, {"LOBType 5 absolute", "Can only specified the command once"}});
  EXPECT_EQ(h.scenario->getLobEntity(5)->type(), DOVeri::PI_LOB_TYPE_UNKNOWN);
  h.run<LobId>("LOBID 1 6");
  h.run<LobType>("LOBType 6 absolute");
  EXPECT_EQ(h.scenario->getLobEntity(6)->type(), DOVeri::PI_LOB_TYPE_ABSOLUTE);
}

TEST(LobKeywords, DataAndDrawStyles)
{
  Lobs h;
  h.run<DegreeAngles>("DegreeAngles 1");
  // Azimuth -90 wraps to 270 degrees, 4.712 radians; elevation 200 wraps to -160 degrees, -2.793
  // radians.
  DOVeri::PILobPoint point = h.run<LobData>("LOBData 4 6 -90 200 1500").point();
  EXPECT_EQ(point.time, 6.0);
  EXPECT_DOUBLE_EQ(point.azimuth, 4.71238898038469);
  EXPECT_DOUBLE_EQ(point.elevation, -2.792526803190927);
  EXPECT_EQ(point.range, 1500.0);
  // LOB 9 does not exist, yet time -6 is what gets reported, so the time is checked before the
  // lookup.
  h.expectMessages<LobData>({{"LOBData 4 6 0 0", "Expecting 5 arguments"},
                             {"LOBData 9 -6 0 0 1", "Invalid time"},
                             {"LOBData 9 6 0 0 1", NO_LOB},
                             {"LOBData 4 6 0 0 far", "Invalid coordinates"}});
  // Stipples are read as hexadecimal with or without 0x: ff00 gives 0xFF00.
  DOVeri::PILobDrawStyle style = h.run<LOBDrawStyle>("LOBDrawStyle 4 8 red green ff00 0x00ff 3").style();
  EXPECT_EQ(style.time, 8.0);
  EXPECT_EQ(style.color1, 0xFF000080u);
  EXPECT_EQ(style.stipple1, 0xFF00);
  EXPECT_EQ(style.stipple2, 0x00FF);
  EXPECT_EQ(style.pixelWidth, 3u);
  EXPECT_EQ(h.run<LOBDrawStyle>("LOBDrawStyle 4 8 nosuch red 1 2 3").style().color1, 0xFF800080u);
  h.expectMessages<LOBDrawStyle>({{"LOBDrawStyle 4 8 red red 1 2 -1", "Invalid pixel width"},
                                  {"LOBDrawStyle 4 8 red red 1 2", "Expecting 7 arguments"}});
}

}
