// In the host a user has (Generate Orientation on, as in a fresh home), tracks drawn at random from what devices and
// feeds write (see testing/ReadBackProperty.h), copied with Copy Entity and pasted with Paste Entity, which hands
// every point to the Point Editor's source of a new platform: the pasted platform draws at every half second the
// heading, pitch, position and velocity the track drew.

#include <cstdint>
#include <memory>
#include <vector>
#include <QMimeData>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/DrawnHeadings.h"
#include "testing/QtTestApplication.h"
#include "testing/ReadBackProperty.h"

namespace
{

/// The platform that a copy of the platform pasted with it selected makes; 0 where the paste makes none.
uint64_t pastedCopyOf(uint64_t platform)
{
  const std::vector<QtSep::EntityInfo> selected{
    {platform, QtSep::getEntityType(platform), QtSep::getEntityName(platform)}};
  const std::unique_ptr<QMimeData> copied(QtSep::EntityMimeData().copy(selected));
  if (!copied || QtSep::EntityMimeData().paste(selected, copied.get()) != 0)
    return 0;
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const uint64_t pasted : platforms)
    if (pasted != platform)
      return pasted;
  return 0;
}

TEST(PasteReadBackPropertyTest, TracksDrawnAtRandomAreDrawnInThePastedPlatformAsTheSceneDrewThem)
{
  ShellTest::EditorHost editor;
  const ShellTest::FreshHome home(editor);
  const kelTest::Road road = kelTest::Road::PASTED_POINTS;
  const auto pasted = [](const kelTest::Track& track, const kelTest::RoadRun& run) {
    return kelTest::copiedDifferences(track,
      kelTest::timesEvery(0.5, track.points.front().time, track.points.back().time), run.told(), pastedCopyOf);
  };
  // The seeds 1 to 40: their draws hold every kind of track that the road is held to today, some of each.
  constexpr uint32_t SEEDS = 40;
  for (uint32_t seed = 1; seed <= SEEDS; ++seed)
    kelTest::expectNoDifference(kelTest::propertyFailures(seed, road, kelTest::kindsCopiedToday(road), pasted), "");
}

}
