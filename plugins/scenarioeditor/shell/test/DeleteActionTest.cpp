// "Delete" over the recording host: when it is offered, its confirmation and the order in which the
// host is asked to remove the entities.

#include <QAction>
#include <gtest/gtest.h>
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/scenarioeditor/shell/DeleteAction.h"
#include "plugins/scenarioeditor/shell/test/CountedConfirmation.h"
#include "plugins/scenarioeditor/shell/test/RecordingScenario.h"
#include "testing/QtTestApplication.h"

namespace
{

// Runs the real DeleteAction against a recording host and collects in `removed` the ids that the
// host is asked to remove. A test first offers entities through menuRequested, which makes the
// action remember them, and then runs onCmdDeleteEntities, which works on that remembered list.
// Because the ids are kept in order of arrival, comparing the vector checks the order of removal
// as well as its extent.
class DeleteActionTest : public ::testing::Test
{
protected:
  DeleteActionTest()
  {
    host.answer(PI_SERVERFUNC_DATA_REMOVEOBJECT, [this](void* record) -> void* {
      const auto& request = *static_cast<PI_DATA_CATCHALL*>(record);
      removed.push_back(*static_cast<const uint64_t*>(request.pointers.at(0)));
      EXPECT_EQ(0, request.ints.at(0)) << "never forced";
      return nullptr;
    });
  }

  /// The host-menu entries' functors, which the plug-in's clean-up frees.
  ~DeleteActionTest() override { XPI::cleanUpPlugin(); }

  /// The entry's text for the entities; empty when it is not offered.
  QString entryFor(const std::vector<QtSep::EntityInfo>& entities)
  {
    // The action appends to the records and leaves them to the caller, so this helper frees them;
    // the text is copied out before that happens.
    std::vector<QtSep::MenuInfo*> records;
    action.menuRequested(entities, records);
    if (records.empty())
      return QString();
    EXPECT_EQ(220, records[0]->weight);
    const QString text = static_cast<QtSep::ActionInfo*>(records[0])->action->text();
    for (QtSep::MenuInfo* record : records)
      delete record;
    return text;
  }

  PITest::RecordingHost host;
  ShellTest::CountedConfirmation dialogs;
  // Declared after `dialogs` because it is built with it. The tests change `dialogs.yes` later and
  // the action sees the new answer.
  QtSep::DeleteAction action{nullptr, dialogs};
  std::vector<uint64_t> removed;
};

const QtSep::EntityInfo PLATFORM{1, DOVeri::PI_OBJECT_PLATFORM, "plane"};
const QtSep::EntityInfo BEAM{2, DOVeri::PI_OBJECT_BEAM, "radar"};
const QtSep::EntityInfo GATE{3, DOVeri::PI_OBJECT_GATE, "window"};
const QtSep::EntityInfo SHIP{4, DOVeri::PI_OBJECT_PLATFORM, "ship"};
const QtSep::EntityInfo DRAWING{5, DOVeri::PI_OBJECT_CUSTOM_RENDERING, "drawing"};
const QtSep::EntityInfo SCENARIO{0, DOVeri::PI_OBJECT_NONE, "Scenario"};

TEST_F(DeleteActionTest, RemovesHostedEntitiesBeforeTheirHostsWhateverTheSelectionOrder)
{
  ASSERT_EQ("Delete...", entryFor({PLATFORM, GATE, SHIP, DRAWING, BEAM}));
  EXPECT_EQ(1, action.onCmdDeleteEntities(nullptr, nullptr));
  EXPECT_EQ(1, dialogs.asked);
  // The selection was 1, 3, 4, 5, 2. The drawing goes first, then the gate, the beam and the
  // platforms; of the two platforms, 4 was selected after 1 and so goes before it.
  EXPECT_EQ((std::vector<uint64_t>{5, 3, 2, 4, 1}), removed) << "within a type, the last selected goes first";

  removed.clear();
  action.onCmdDeleteEntities(nullptr, nullptr);
  EXPECT_TRUE(removed.empty()) << "the list was emptied by the run";
}

TEST_F(DeleteActionTest, TheScenarioAloneGetsNoEntryAndIsLeftOutOfSelections)
{
  EXPECT_EQ("", entryFor({SCENARIO}));
  // Only a selection of exactly one scenario entry is refused. Two of them still get the entry,
  // but the run then finds nothing to delete and must return before the question.
  ASSERT_EQ("Delete...", entryFor({SCENARIO, SCENARIO}));
  action.onCmdDeleteEntities(nullptr, nullptr);
  EXPECT_EQ(0, dialogs.asked) << "nothing to delete, nothing asked";
  ASSERT_EQ("Delete...", entryFor({SCENARIO, PLATFORM}));
  action.onCmdDeleteEntities(nullptr, nullptr);
  EXPECT_EQ((std::vector<uint64_t>{1}), removed);
}

TEST_F(DeleteActionTest, ADeclinedConfirmationRemovesNothingAndKeepsTheList)
{
  entryFor({PLATFORM});
  dialogs.yes = false;
  action.onCmdDeleteEntities(nullptr, nullptr);
  EXPECT_TRUE(removed.empty());
  // There is no new menuRequested before the second run, so id 1 can only come from the list that
  // the declined run left in place.
  dialogs.yes = true;
  action.onCmdDeleteEntities(nullptr, nullptr);
  EXPECT_EQ((std::vector<uint64_t>{1}), removed);
}

TEST_F(DeleteActionTest, TheHostMenuEntryCallsTheDeletionThroughItsFunctor)
{
  action.menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {BEAM, PLATFORM}, nullptr);
  const std::vector<PITest::RecordedRequest> items = host.callsOf(PI_SERVERFUNC_ORVANE_CONTEXTMENU, ShellTest::ADD_ITEM);
  ASSERT_EQ(1u, items.size());
  EXPECT_EQ("Delete...", items[0].strings.at(0));
  EXPECT_EQ(220, items[0].ints.at(2));
  // The second pointer of the add-item request is the functor that the host calls when the entry
  // is chosen. Calling it here takes the host's path instead of calling the command method
  // directly.
  auto* functor = static_cast<FunctorTwoParams__*>(items[0].pointers.at(1));
  ASSERT_NE(nullptr, functor);
  EXPECT_EQ(1, functor->Call(nullptr, nullptr));
  EXPECT_EQ((std::vector<uint64_t>{2, 1}), removed);
}

}
