// The plug-ins' category filter and its manager over a real memory store, reached with the client
// library through the plug-in server's dispatcher.

#include <gtest/gtest.h>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/PUCategoryFilter.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/ScratchHome.h"

namespace
{

/// Counts the synchronisations it is told of.
struct CountingListener : PUCategoryFilter::Manager::Listener
{
  void syncedToScenario() override { ++count; }
  int count = 0;
};

class PUCategoryFilterTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  PUCategoryFilterTest()
  {
    // The fixture owns the API object, so the shared pointer gets a deleter that does nothing; the
    // default one would delete an object that was not allocated for it.
    context.setDoVeri(std::shared_ptr<PIServer::DoVeriApi>(&api, [](PIServer::DoVeriApi*) {}));
    dispatcher.serve(context, plugin);
    alpha = platform("alpha");
    beta = platform("beta");
    gamma = platform("gamma");
  }

  // The value is set at time 1.0 through the client library. ASSERT_EQ leaves only this helper
  // when it fails, so the calling test goes on.
  void categoryValue(uint64_t id, const std::string& category, const std::string& value)
  {
    const DOVeri::PICategoryDataPoint point(1.0, category, value);
    ASSERT_EQ(0, DOVeri::addCategoryData(id, &point));
  }

  /// Made before the server, which writes its plug-in registry there.
  kelTest::ScratchHome home;
  PIServerTest::DispatchingPluginServer dispatcher;
  // Members are built in the order they are declared, so the dispatcher must stand before the
  // context that takes its address.
  PIServer::PluginApiContext context{&dispatcher};
  PluginClientData plugin{"filter.so"};
  uint64_t alpha = 0, beta = 0, gamma = 0;
};

TEST_F(PUCategoryFilterTest, TheManagerFillsItsRegistryFromTheScenarioAndTellsItsListeners)
{
  PUCategoryFilter::Manager manager;
  CountingListener once, twice;
  manager.addListener(&once);
  manager.addListener(&twice);
  // A second registration of the same listener is kept, not merged: one synchronisation tells it
  // twice.
  manager.addListener(&twice);

  manager.syncListsToScenario(true);
  EXPECT_EQ(1, once.count);
  EXPECT_EQ(2, twice.count);
  int id = -1;
  // No category data has been added yet, but this name is registered by the first synchronisation.
  EXPECT_TRUE(manager.categoryManager().getCategoryName("Platform Type", &id));

  categoryValue(alpha, "Color", "Red");
  categoryValue(beta, "Color", "Blue");
  categoryValue(gamma, "Size", "Large");
  // One removal takes away both registrations, as the count stays at 2 through the next
  // synchronisation.
  manager.removeListener(&twice);
  // With false, the scenario's names are added to those already held, so "Platform Type" is still
  // there beside "Color".
  manager.syncListsToScenario(false);
  EXPECT_EQ(2, once.count);
  EXPECT_EQ(2, twice.count);
  int value = -1;
  EXPECT_TRUE(manager.categoryManager().getCategoryNameAndValue("Color", "Blue", &id, &value));
  EXPECT_TRUE(manager.categoryManager().getCategoryName("Platform Type", &id));

  // With true, names the scenario does not use are dropped: "Platform Type" goes, while "Size"
  // comes back from gamma's data.
  manager.syncListsToScenario(true);
  EXPECT_FALSE(manager.categoryManager().getCategoryName("Platform Type", &id));
  EXPECT_TRUE(manager.categoryManager().getCategoryNameAndValue("Size", "Large", &id, &value));

  scenario.mode = 0;
  // In this mode the listener is still told, its fourth time, and the names registered before can
  // still be found.
  manager.syncListsToScenario(true);
  EXPECT_EQ(4, once.count);
  EXPECT_TRUE(manager.categoryManager().getCategoryNameAndValue("Size", "Large", &id, &value));
}

TEST_F(PUCategoryFilterTest, PlatformsMatchByTheirCurrentCategoryData)
{
  categoryValue(alpha, "Color", "Red");
  categoryValue(beta, "Color", "Blue");
  categoryValue(beta, "Size", "Large");
  // The values were set at 1.0, so the store is moved past that time to make them current.
  store.update(2.0);
  PUCategoryFilter::Manager manager;
  manager.syncListsToScenario(true);
  PUCategoryFilter::CategoryMatchFilter filter(manager.categoryManager(), false);
  filter.synchronize();
  // A filter that restricts nothing is saved as a single space, not as an empty text, and lets
  // each platform through.
  EXPECT_EQ(" ", filter.saveToString());
  for (uint64_t id : {alpha, beta, gamma})
    EXPECT_TRUE(filter.doesPlatformMatch(id)) << id;

  filter.checkValue("Color", "Blue", false);
  filter.checkValue("Color", "No Value", false);
  // Red shares the mark of "Unlisted Value" and is not written, nor is the unchecked "No Value";
  // Blue differs from "Unlisted Value" and is written with 0.
  EXPECT_EQ("Color(1)~Unlisted Value(1)~Blue(0)", filter.saveToString());
  EXPECT_TRUE(filter.doesPlatformMatch(alpha));
  EXPECT_FALSE(filter.doesPlatformMatch(beta));
  // Gamma has no "Color" at all, so the unchecked "No Value" decides and refuses it.
  EXPECT_FALSE(filter.doesPlatformMatch(gamma));

  // With the category itself off, its value marks no longer count: beta passes again although Blue
  // was unchecked.
  filter.checkCategory("Color", false);
  EXPECT_TRUE(filter.doesPlatformMatch(beta));
  EXPECT_EQ(" ", filter.saveToString());
}

TEST_F(PUCategoryFilterTest, NameMatchPassesUnknownValuesAndMissingNoValueEntries)
{
  CategoryManager registry;
  PUCategoryFilter::CategoryMatchFilter filter(registry, true);
  // The registry starts empty, so loading also registers "Color" and "Red". The text has no entry
  // for "No Value", which is why the last case below, without a colour, is refused.
  EXPECT_EQ(0, filter.loadFromString("Color(1)~Red(1)"));
  const struct
  {
    const char* what;
    std::map<std::string, std::string> values;
    bool match;
  } cases[] = {
    {"red", {{"Color", "Red"}}, true},
    {"empty value", {{"Color", ""}}, true},
    {"unknown value", {{"Color", "Mauve"}}, true},
    {"no value", {}, false},
  };
  for (const auto& test : cases)
    EXPECT_EQ(test.match, filter.doesCategoryMatch(test.values)) << test.what;

  int color = -1, green = -1;
  registry.addAndGetCategoryNameAndValue("Color", "Green", &color, &green);
  // Green is now registered but has no mark in the filter, so it is refused, whereas the
  // unregistered Mauve passed above.
  EXPECT_FALSE(filter.doesCategoryMatch({{"Color", "Green"}}));
  filter.checkValue("Color", "No Value", true);
  EXPECT_TRUE(filter.doesCategoryMatch({}));

  PUCategoryFilter::CategoryMatchFilter copy(filter);
  EXPECT_EQ(filter.saveToString(), copy.saveToString());
  copy.checkValue("Color", "Red", false);
  copy.checkValue("Color", "No Value", false);
  // Once the last checked value goes off, the category's own flag goes off with it; checking a
  // value again below turns it back on. The original filter keeps its flag, so the copy has marks
  // of its own.
  copy.checkValue("Color", "Unlisted Value", false);
  EXPECT_FALSE(copy.checks().at(color).first);
  EXPECT_TRUE(filter.checks().at(color).first);
  copy.checkValue("Color", "Unlisted Value", true);
  EXPECT_TRUE(copy.checks().at(color).first);

  CategoryManager otherRegistry;
  PUCategoryFilter::CategoryMatchFilter assigned(otherRegistry, false);
  // The target works on another registry, so the assignment must register the names there too,
  // Green among them.
  assigned = filter;
  EXPECT_EQ(filter.saveToString(), assigned.saveToString());
  EXPECT_TRUE(otherRegistry.getCategoryNameAndValue("Color", "Green", &color, &green));
}

TEST_F(PUCategoryFilterTest, LoadingTextResetsTheMarksAndRegistersNewNames)
{
  CategoryManager registry;
  PUCategoryFilter::CategoryMatchFilter filter(registry, false);
  EXPECT_EQ(0, filter.loadFromString("Shape(1)~Round(1)"));
  int shape = -1, round = -1;
  EXPECT_TRUE(registry.getCategoryNameAndValue("Shape", "Round", &shape, &round));
  // The text names only Round; the entries for unlisted and missing values are added unchecked.
  EXPECT_EQ((CategoryValueChecks{{CAT_VAL_UNLISTED_VAL, false}, {CAT_VAL_NO_VAL, false}, {round, true}}),
    filter.checks().at(shape).second);
  // A refused load still clears the marks held before.
  EXPECT_EQ(1, filter.loadFromString(""));
  EXPECT_TRUE(filter.checks().empty());
  // The single space that an unrestricted filter saves loads without an error, so such a filter
  // survives saving and loading.
  EXPECT_EQ(0, filter.loadFromString(" "));
  EXPECT_TRUE(filter.checks().empty());
}

}
