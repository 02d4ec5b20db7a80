// The dialog actions' host-menu entries over the recording host: which entities are offered "Manual Merge..."
// and "Edit Points...", and that choosing an entry asks the factory for the editor window.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/scenarioeditor/shell/DialogActions.h"
#include "plugins/scenarioeditor/shell/MainDialogFactory.h"
#include "plugins/scenarioeditor/shell/test/RecordingScenario.h"

namespace
{

/// A factory without a window that counts how often it was asked.
class CountingFactory : public QtSep::MainDialogFactory
{
public:
  QtSep::MainDialog* getMainDialog() override
  {
    ++asked;
    return nullptr;
  }

  int asked = 0;
};

class DialogActionsTest : public ::testing::Test
{
protected:
  /// The host-menu entries' functors, which the plug-in's clean-up frees.
  ~DialogActionsTest() override { XPI::cleanUpPlugin(); }

  std::vector<std::string> offersFor(QtSep::DialogActions& action, const std::vector<QtSep::EntityInfo>& entities)
  {
    host.clearRequests();
    action.menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, entities, menu());
    return ShellTest::menuRequests(host, {{menu(), "menu"}});
  }

  /// Chooses the entry of the last request, as the host does.
  void choose(size_t entry = 0) const
  {
    const std::vector<PITest::RecordedRequest> items = host.callsOf(PI_SERVERFUNC_ORVANE_CONTEXTMENU, ShellTest::ADD_ITEM);
    ASSERT_LT(entry, items.size());
    auto* functor = static_cast<FunctorTwoParams__*>(items[entry].pointers.at(1));
    ASSERT_NE(nullptr, functor);
    EXPECT_EQ(1, (*functor)(nullptr, nullptr));
  }

  static PIORVANE::ContextMenu* menu() { return reinterpret_cast<PIORVANE::ContextMenu*>(0x5e); }
  static QtSep::EntityInfo platform(uint64_t id) { return {id, DOVeri::PI_OBJECT_PLATFORM, "plane"}; }
  static QtSep::EntityInfo beam(uint64_t id) { return {id, DOVeri::PI_OBJECT_BEAM, "radar"}; }

  PITest::RecordingHost host;
  CountingFactory factory;
  QtSep::DialogActions action{&factory};
};

TEST_F(DialogActionsTest, OffersTheManualMergeForPlatformsAndThePointEditorForOneEntity)
{
  EXPECT_EQ(245, action.weight());
  const struct
  {
    const char* name;
    std::vector<QtSep::EntityInfo> entities;
    std::vector<std::string> offers;
  } cases[] = {
    {"two platforms", {platform(7), platform(9)}, {"item Manual Merge... 245 @menu"}},
    {"three platforms", {platform(7), platform(9), platform(11)}, {"item Manual Merge... 245 @menu"}},
    {"a platform and a beam", {platform(7), beam(8)}, {}},
    {"one platform", {platform(7)}, {"item Edit Points... 246 @menu"}},
    {"one beam", {beam(8)}, {"item Edit Points... 246 @menu"}},
    {"the scenario", {{0, DOVeri::PI_OBJECT_NONE, "Scenario"}}, {"item Edit Points... 246 @menu"}},
    {"nothing", {}, {}},
  };
  for (const auto& test : cases)
    EXPECT_EQ(test.offers, offersFor(action, test.entities)) << test.name;

  // The editor's own menu gets nothing, and without a factory the host's menus get nothing either.
  std::vector<QtSep::MenuInfo*> records;
  action.menuRequested({platform(7)}, records);
  EXPECT_TRUE(records.empty());
  QtSep::DialogActions withoutFactory(nullptr);
  EXPECT_TRUE(offersFor(withoutFactory, {platform(7)}).empty());
  EXPECT_TRUE(offersFor(withoutFactory, {platform(7), platform(9)}).empty());
}

TEST_F(DialogActionsTest, AChosenEntryAsksTheFactoryForTheWindowOncePerRequest)
{
  EXPECT_EQ((std::vector<std::string>{"item Manual Merge... 245 @menu"}), offersFor(action, {platform(7), platform(9)}));
  choose();
  EXPECT_EQ(1, factory.asked);
  offersFor(action, {beam(8)});
  choose();
  EXPECT_EQ(2, factory.asked);

  // Without entities, as after a request of nothing, the window is not asked for.
  offersFor(action, {});
  EXPECT_EQ(1, action.onCmdPointEdit(nullptr, nullptr));
  EXPECT_EQ(1, action.onCmdManualMerge(nullptr, nullptr));
  EXPECT_EQ(2, factory.asked);
}

}
