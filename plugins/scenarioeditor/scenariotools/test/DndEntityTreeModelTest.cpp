// Drag and drop in the editor's entity list over the host's real scenario data: what may be dragged, where
// it may be dropped, and that a copy pastes through the clipboard data and a move then removes the original.

#include <memory>
#include <vector>
#include <QMimeData>
#include <gtest/gtest.h>
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/scenarioeditor/scenariotools/DndEntityTreeModel.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "testing/QtTestApplication.h"

namespace
{

using MergeTest::track;

// Drives the model through the calls a Qt view makes during a drag: flags, mimeData,
// canDropMimeData, dropMimeData and, for a move, removeRows. The scene is a plane carrying one
// beam and a ship carrying none, so the beam names of the two platforms show whether a drop copied
// or moved. The model comes from the dialog and must be refreshed once the entities exist, before
// a row is looked up.
class DndEntityTreeModelTest : public ::testing::Test
{
protected:
  DndEntityTreeModelTest()
  {
    plane = track("plane", {10.0, 20.0});
    ship = track("ship", {10.0, 20.0});
    radar = ShellTest::beam(plane, "radar", 10.0);
    model().forceRefresh();
  }

  // The unchecked cast relies on the factory passed to the dialog below, which creates this model
  // type.
  QtSep::DndEntityTreeModel& model() { return *static_cast<QtSep::DndEntityTreeModel*>(dialog->entityModel()); }
  // Looks the index up anew on each call, because a drop or removal changes the rows and could
  // leave a stored index stale.
  QModelIndex at(uint64_t id) { return model().index(id); }
  // The scenario row is recognised by its unique id 0; without one the index is invalid, which the
  // first test asserts against.
  QModelIndex scenarioRow()
  {
    for (int row = 0; row < model().rowCount(); ++row)
      if (model().uniqueId(model().index(row, 0)) == 0)
        return model().index(row, 0);
    return {};
  }

  // Asks the host, not the model, so the checks cover the scenario data itself.
  static std::vector<std::string> beamNames(uint64_t platform)
  {
    std::vector<DOVeri::UniqueID_t> beams;
    DOVeri::getBeamList(platform, &beams);
    std::vector<std::string> names;
    for (const DOVeri::UniqueID_t beam : beams)
      names.push_back(QtSep::getEntityName(beam));
    return names;
  }

  // Declaration order matters: the dialog takes the manager by reference, so it is built after the
  // host and manager and destroyed before them.
  ShellTest::EditorHost editor;
  QtSep::ActionManager manager{nullptr, nullptr};
  std::unique_ptr<QtSep::MainDialog> dialog = std::make_unique<QtSep::MainDialog>(
    manager, nullptr, [](QObject* parent) { return new QtSep::DndEntityTreeModel(parent); });
  uint64_t plane = 0;
  uint64_t ship = 0;
  uint64_t radar = 0;
};

TEST_F(DndEntityTreeModelTest, EntitiesAreDraggableAndTheScenarioRowTakesDropsOnly)
{
  ASSERT_TRUE(scenarioRow().isValid());
  EXPECT_FALSE(model().flags(scenarioRow()).testFlag(Qt::ItemIsDragEnabled));
  EXPECT_TRUE(model().flags(scenarioRow()).testFlag(Qt::ItemIsDropEnabled));
  EXPECT_TRUE(model().flags(at(plane)).testFlag(Qt::ItemIsDragEnabled));
  EXPECT_EQ(Qt::NoItemFlags, model().flags(QModelIndex()));
  EXPECT_EQ(nullptr, model().mimeData({scenarioRow()}));
  EXPECT_EQ(Qt::CopyAction | Qt::MoveAction, model().supportedDropActions());

  // A fully selected row yields one index per column, yet the paste must create a single beam.
  QModelIndexList everyColumn;
  for (int column = 0; column < model().columnCount(at(radar).parent()); ++column)
    everyColumn << at(radar).sibling(at(radar).row(), column);
  // The caller owns the data that mimeData returns, hence the unique_ptr.
  const std::unique_ptr<QMimeData> data(model().mimeData(everyColumn));
  ASSERT_NE(nullptr, data);
  EXPECT_FALSE(model().canDropMimeData(data.get(), Qt::LinkAction, -1, 0, at(ship)));
  EXPECT_FALSE(model().canDropMimeData(data.get(), Qt::MoveAction, -1, 0, scenarioRow()))
    << "a move of local data onto the scenario";
  // Row -1 names no place among the children, so the drop lands on the ship itself.
  EXPECT_TRUE(model().canDropMimeData(data.get(), Qt::CopyAction, -1, 0, at(ship)));
  ASSERT_TRUE(model().dropMimeData(data.get(), Qt::CopyAction, -1, 0, at(ship)));
  EXPECT_EQ((std::vector<std::string>{"radar"}), beamNames(ship)) << "one entity for every column of its row";
  EXPECT_EQ((std::vector<std::string>{"radar"}), beamNames(plane));
}

TEST_F(DndEntityTreeModelTest, AMovePastesAndThenRemovesTheDraggedEntity)
{
  const std::unique_ptr<QMimeData> data(model().mimeData({at(radar)}));
  ASSERT_NE(nullptr, data);
  ASSERT_TRUE(model().dropMimeData(data.get(), Qt::MoveAction, -1, 0, at(ship)));
  // The drop only pastes; removing the original is a separate call that follows it. Both beams are
  // then named radar, so the original is found by its id.
  EXPECT_TRUE(model().removeRows(at(radar).row(), 1, at(radar).parent()));
  EXPECT_EQ((std::vector<std::string>{"radar"}), beamNames(ship));
  EXPECT_TRUE(beamNames(plane).empty());
  EXPECT_FALSE(model().removeRows(scenarioRow().row(), 1, scenarioRow().parent())) << "the scenario row is no entity";
}

}
