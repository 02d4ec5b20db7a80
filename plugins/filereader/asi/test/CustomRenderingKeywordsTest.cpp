/*
 * Checks the lines that declare a custom rendering and colour it, run as text against a scenario.
 * The declaration has to come first, since a colour line looks its entity up by id.
 */
#include "plugins/filereader/asi/CustomRendering.h"
#include "plugins/filereader/asi/CustomRenderingColorCmd.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;

TEST(CustomRenderingKeywords, Declaration)
{
  KeywordHarness h;
  h.run<PlatformId>("PlatformID 1");
  h.run<BeamId>("BeamID 1 2");
  // Host 0 means no host, so no platform is needed and the entity reports host id 0.
  CustomRendering& free = h.run<CustomRendering>("CustomRendering 0 5 \"range rings\" rings");
  EXPECT_FALSE(free.canDelayStage1());
  EXPECT_EQ(free.renderer(), "rings");
  EXPECT_EQ(h.scenario->getCustomRenderingEntity(5)->name(), "range rings");
  EXPECT_EQ(h.scenario->getCustomRenderingEntity(5)->hostId(), 0u);
  // Id 2 is the beam declared above: it is refused as a host because it is no platform, and as an
  // id because it is taken.
  h.expectMessages<CustomRendering>(
    {{"CustomRendering 1 6 cone cones", ""},
     {"CustomRendering 2 7 x y",
      "Invalid custom rendering host.  Custom rendering must have a platform host or no host."},
     {"CustomRendering h 7 x y", "Expecting positive number for Host ID"},
     {"CustomRendering 1 c x y", "Expecting positive number for the Custom Rendering ID"},
     {"CustomRendering 1 2 x y", "Custom Rendering ID already used"},
     {"CustomRendering 1 5 x y", "Custom Rendering ID already used"},
     {"CustomRendering 1 8 x", "Expecting 4 arguments"}});
  EXPECT_EQ(h.scenario->getCustomRenderingEntity(6)->hostId(), 1u);
}

TEST(CustomRenderingKeywords, Colours)
{
  KeywordHarness h;
  h.run<CustomRendering>("CustomRendering 0 5 rings rings");
  // A numeric colour is rearranged: 0xFF00FF00 is kept as 0x00FF00FF.
  CustomRenderingColorCmd& green = h.run<CustomRenderingColorCmd>("CustomRenderingColor 5 3 0xFF00FF00");
  EXPECT_EQ(green.color(), 0x00FF00FFu);
  EXPECT_EQ(green.time(), 3.0);
  EXPECT_EQ(h.run<CustomRenderingColorCmd>("CustomRenderingColor 5 3 red").color(), 0xFF000080u);
  // The time is checked before the id, so the first line, with both wrong, reports the time.
  h.expectMessages<CustomRenderingColorCmd>(
    {{"CustomRenderingColor x -3 red", "Invalid time"},
     {"CustomRenderingColor x 3 red", "Expecting positive number for the CustomRenderingID"},
     {"CustomRenderingColor 6 3 red", "Could not find corresponding Custom Rendering entity"}});
}

}
