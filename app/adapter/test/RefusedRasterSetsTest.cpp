// The client library's raster set and layer calls that this program refuses, through the dispatcher
// into the adapter: each reports itself and answers 1, leaving its outputs as they were.

#include <functional>
#include "app/adapter/test/AdapterTestSupport.h"
#include "pluginapi/PIORVANETerrain.h"

namespace {

using AdapterTest::ConsoleEntry;

// Adds no members of its own: the class gives these tests their own suite name and takes the
// adapter and takeConsole() from the shared fixture.
class RefusedRasterSetsTest : public AdapterTest::AdapterFixture
{
};

}

TEST_F(RefusedRasterSetsTest, EachRefusalReportsItselfAndLeavesItsOutput)
{
  // Both outputs start at values that are neither 0 nor the refusal's answer of 1, so a call that
  // cleared its output or wrote its result there would show in the last two checks.
  int id = 42;
  long texture = 7;
  double bounds[4] = {0, 0, 0, 0};
  struct Case
  {
    std::function<int()> call;
    std::vector<ConsoleEntry> report;
  };
  // The lambdas that pass an output capture it by reference, so the cases share one id. The last
  // case calls the adapter directly instead of going through a PIORVANE function.
  const std::vector<Case> cases{
    {[] { return PIORVANE::setTextureLayerWaterMask(0, 1, true); },
      AdapterTest::error("setTextureLayerWaterMask(): not implemented.\n")},
    {[&] { return PIORVANE::addSqliteDbFileRasterSetCache("a.db", &id, 1); },
      AdapterTest::error("addSqliteDbFileRasterSetCache(): not supported.\n")},
    {[&] { return PIORVANE::addOgcWmsRasterSet("http://x", 0, 0, 0, 0, &id); },
      AdapterTest::error("addOgcWmsRasterSet(): not implemented.\n")},
    {[&] { return PIORVANE::addProjectedTextureRasterSet("a", &id); },
      AdapterTest::warning("addProjectedTextureRasterSet(): not required in ORVANE 10.\n")},
    {[&] { return PIORVANE::addTimedGroupRasterSet("a", &id); },
      AdapterTest::error("addTimedGroupRasterSet(): not supported.\n")},
    {[&] { return PIORVANE::addSimpleWaveRasterSet(0, 0, 0, 0, &id); },
      AdapterTest::error("addSimpleWaveRasterSet(): not supported.\n")},
    {[&] { return PIORVANE::addPluginRasterSet("a", "b", &id); },
      AdapterTest::error("addPluginRasterSet(): not supported.\n")},
    {[&] { return adapter->addOrUpdateGeographicRaster(&texture, "a", bounds, false, nullptr, 1, 1, 0, 0, 0); },
      AdapterTest::error("addOrUpdateGeographicRaster(): not supported.\n")}};
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.call(), 1);
    // Taken after each call, so that a report is compared with its own case and not mixed with the
    // next one's.
    EXPECT_EQ(takeConsole(), c.report);
  }
  EXPECT_EQ(id, 42);
  EXPECT_EQ(texture, 7);
}
