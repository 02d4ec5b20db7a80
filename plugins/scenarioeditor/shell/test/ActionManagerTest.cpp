// The action manager's host-menu requests over the recording host: when actions are asked, with which
// entities, and the separators that frame their entries.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/scenarioeditor/shell/Action.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/test/RecordingScenario.h"

namespace
{

/// An action that adds one host entry at its weight and remembers the entities it was asked with.
class EntryAction : public QtSep::Action
{
public:
  explicit EntryAction(int weight) : weight_(weight) {}

  int weight() const override { return weight_; }
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<QtSep::EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override
  {
    asked.push_back(clicked);
    entitiesAsked = entities;
    PIORVANE::addContextMenuItem(menu, "entry", nullptr, weight_);
  }
  void menuRequested(const std::vector<QtSep::EntityInfo>&, std::vector<QtSep::MenuInfo*>&) override {}

  std::vector<PIORVANE::WhatWasClicked> asked;
  std::vector<QtSep::EntityInfo> entitiesAsked;

private:
  int weight_;
};

// Runs a real action manager against a recording host. The host is declared first, so it exists
// before the scenario is served over it and is destroyed last; the destructor's clean-up of the
// functors runs while the members still live.
class ActionManagerTest : public ::testing::Test
{
protected:
  ActionManagerTest()
  {
    scenario.types = {{7, DOVeri::PI_OBJECT_PLATFORM}, {9, DOVeri::PI_OBJECT_PLATFORM}};
    scenario.names = {{7, "plane"}, {9, "ship"}};
    scenario.serve(host);
    manager.addDialogAction(dialogAction);
  }

  /// The host-menu entries' functors, which the plug-in's clean-up frees.
  ~ActionManagerTest() override { XPI::cleanUpPlugin(); }

  std::vector<std::string> requests() const { return ShellTest::menuRequests(host, {{menu(), "menu"}}); }
  // The address is a mere token for a menu: requests() pairs it with the name "menu", which is why
  // the expected texts end in "@menu".
  static PIORVANE::ContextMenu* menu() { return reinterpret_cast<PIORVANE::ContextMenu*>(0x5e); }

  PITest::RecordingHost host;
  ShellTest::RecordingScenario scenario;
  QtSep::ActionManager manager{nullptr, nullptr};
  // Weight 245 places the entry between the manager's separators at 205 and 300.
  std::shared_ptr<EntryAction> dialogAction = std::make_shared<EntryAction>(245);
};

TEST_F(ActionManagerTest, EnabledDialogActionsAddTheirEntriesBetweenTheTwoSeparators)
{
  manager.setEnableDialogActions(true);
  // Id 0 is the scenario. It is a third entity besides the two platforms, and with it in the list
  // "Extend Life..." is not requested.
  manager.menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {9, 7, 0}, menu());
  // The texts follow the order of the requests, not the weights: the separators are requested
  // last, yet 205 lies below 220 and 245, and 300 above them.
  EXPECT_EQ((std::vector<std::string>{"item Delete... 220 @menu", "item entry 245 @menu", "separator 205 @menu",
              "separator 300 @menu"}),
            requests())
    << "the scenario among the ids keeps the platform entries away";
  ASSERT_EQ(3u, dialogAction->entitiesAsked.size()) << "in the order of the ids, unsorted";
  const std::vector<std::pair<uint64_t, std::string>> expected{{9, "ship"}, {7, "plane"}, {0, "Scenario"}};
  for (size_t index = 0; index < expected.size(); ++index)
  {
    EXPECT_EQ(expected[index].first, dialogAction->entitiesAsked[index].id);
    EXPECT_EQ(expected[index].second, dialogAction->entitiesAsked[index].name);
  }
  EXPECT_EQ(DOVeri::PI_OBJECT_PLATFORM, dialogAction->entitiesAsked[0].type);
  EXPECT_EQ(DOVeri::PI_OBJECT_NONE, dialogAction->entitiesAsked[2].type);
}

TEST_F(ActionManagerTest, DisabledDialogActionsAreNotAsked)
{
  // Nothing enables the dialog actions here, so this also pins that a new manager starts with them
  // disabled; its owned actions still add their entries.
  manager.menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {7}, menu());
  EXPECT_TRUE(dialogAction->asked.empty());
  EXPECT_EQ((std::vector<std::string>{"item Delete... 220 @menu", "item Extend Life... 222 @menu", "separator 205 @menu",
              "separator 300 @menu"}),
            requests());
}

TEST_F(ActionManagerTest, RequestsOutsideEntityListsScenarioOrSteppingClockAddNothing)
{
  manager.setEnableDialogActions(true);
  // Each row departs from an accepted request in one respect only: the kind of click, the ids, the
  // scenario or the clock mode. A refusal can therefore be put down to that respect.
  const struct
  {
    const char* name;
    PIORVANE::WhatWasClicked clicked;
    std::vector<uint64_t> ids;
    bool initialized;
    DOVeri::PIClockMode_t mode;
  } refused[] = {
    {"entity in the scene", PIORVANE::CLICKED_ENTITY, {7}, true, DOVeri::PI_CLOCKMODE_STEP},
    {"minimap", PIORVANE::CLICKED_MINIMAP, {7}, true, DOVeri::PI_CLOCKMODE_STEP},
    {"empty scene", PIORVANE::CLICKED_SCENE, {7}, true, DOVeri::PI_CLOCKMODE_STEP},
    {"GOG", PIORVANE::CLICKED_GOG, {7}, true, DOVeri::PI_CLOCKMODE_STEP},
    {"no ids", PIORVANE::CLICKED_GUI_ENTITIES, {}, true, DOVeri::PI_CLOCKMODE_STEP},
    {"no scenario", PIORVANE::CLICKED_GUI_ENTITIES, {7}, false, DOVeri::PI_CLOCKMODE_STEP},
    {"free-wheel clock", PIORVANE::CLICKED_GUI_ENTITIES, {7}, true, DOVeri::PI_CLOCKMODE_FREEWHEEL},
    {"simulation clock", PIORVANE::CLICKED_GUI_ENTITIES, {7}, true, DOVeri::PI_CLOCKMODE_SIMULATION},
  };
  for (const auto& request : refused)
  {
    // Requests recorded for an earlier row would otherwise count against this one.
    host.clearRequests();
    scenario.initialized = request.initialized;
    scenario.clockMode = request.mode;
    manager.menuRequested(request.clicked, request.ids, menu());
    EXPECT_TRUE(requests().empty()) << request.name;
    // The list of asks is not cleared between rows, so an ask in one row makes the later rows fail
    // too; the first name reported is the one to look at.
    EXPECT_TRUE(dialogAction->asked.empty()) << request.name;
  }
  host.clearRequests();
  scenario.initialized = true;
  scenario.clockMode = DOVeri::PI_CLOCKMODE_REALTIME;
  manager.menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {7}, menu());
  EXPECT_EQ((std::vector<std::string>{"item Delete... 220 @menu", "item Extend Life... 222 @menu",
              "item entry 245 @menu", "separator 205 @menu", "separator 300 @menu"}),
            requests())
    << "real time is open; the owned actions come before the dialog actions";
}

TEST_F(ActionManagerTest, MenuRecordsAreSortedByWeightAndSubmenusOwnTheirItems)
{
  // The two records of weight 250 test the tie: the separator is given first and must stay before
  // the submenu. The weights 250, 210, 250, 220 thus become 210, 220, 250, 250, which is given[1],
  // given[3], given[0], given[2].
  std::vector<QtSep::MenuInfo*> records{new QtSep::Separator(250), new QtSep::ActionInfo(nullptr, 210),
                                        new QtSep::SubmenuInfo("Tools", 250), new QtSep::ActionInfo(nullptr, 220)};
  // The test does not delete these items itself; they go with their submenu in the loop below,
  // which also has to cope with the null entry.
  static_cast<QtSep::SubmenuInfo*>(records[2])->items = {new QtSep::ActionInfo(nullptr, 300), nullptr};
  const std::vector<QtSep::MenuInfo*> given = records;
  std::stable_sort(records.begin(), records.end(), QtSep::sortByWeight);
  EXPECT_EQ((std::vector<QtSep::MenuInfo*>{given[1], given[3], given[0], given[2]}), records);
  for (QtSep::MenuInfo* record : records)
    delete record;
}

}
