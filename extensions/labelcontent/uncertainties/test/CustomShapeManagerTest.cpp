/*
 * Exercises the manager's upkeep of shapes as the store changes: making a shape for a rendering,
 * binding it to a table, finalizing it, and letting it go. Tables are filled first and read by the
 * shapes at finalizeShapes(), so in file mode a row is invisible until that call or an event that
 * leads to it. The tests observe this through the shape's update(), which answers 0 when a row is
 * drawn and 1 when nothing is. A persistence of -1 keeps a row at 10 drawn at the later times
 * asked for, so that expiry does not disturb the results.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/ModifiedEntities.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"
#include "extensions/labelcontent/uncertainties/test/ShapeFixture.h"

namespace {

using CustomShapeManagerTest = ShapeFixture;

// Renderer names are matched exactly: a lower-case name or one with a trailing space gets no
// shape. The table's name need not be the renderer's, as "Custom Line Absolute" binds the table
// "Custom Line".
TEST_F(CustomShapeManagerTest, EachUncertaintyRendererGetsItsShapeBindingItsTable)
{
  struct Case { const char* renderer; const char* table; bool line; };
  const Case cases[] = {
    {"Custom Ellipse", "Custom Ellipse", false},
    {"Custom Ellipse Relative", "Custom Ellipse Relative", false},
    {"Custom Ellipsoid", "Custom Ellipsoid", false},
    {"Custom Rectangle", "Custom Rectangle", false},
    {"Various Shapes", "Various Shapes", false},
    {"Custom Line", "Custom Line", true},
    {"Custom Line Absolute", "Custom Line", true},
    {"Custom Line Target", "Custom Line Target", true},
    {"custom ellipsoid", nullptr, false},
    {"Custom Ellipse ", nullptr, false},
    {"Some Model", nullptr, false},
  };
  for (const Case& c : cases)
  {
    const kelData::ObjectId id = addRendering(c.renderer);
    ASSERT_NE(nullptr, node(id)) << c.renderer;
    // A null table marks a renderer that is not one of the manager's; its node still exists but
    // must be left without a call-back.
    if (c.table == nullptr)
    {
      EXPECT_EQ(nullptr, shape(id)) << c.renderer;
      EXPECT_EQ(nullptr, node(id)->updateCallback()) << c.renderer;
      continue;
    }
    ASSERT_NE(nullptr, shape(id)) << c.renderer;
    EXPECT_EQ(c.table, shape(id)->tableName()) << c.renderer;
    EXPECT_NE(nullptr, node(id)->updateCallback()) << c.renderer;
    EXPECT_EQ(c.line, node(id)->isLine()) << c.renderer;
  }
}

TEST_F(CustomShapeManagerTest, AShapeAnnouncedAgainIsReplacedByOneTheNodeKeepsDrawing)
{
  const kelData::ObjectId id = addRendering("Custom Ellipse");
  setPrefs(id, [](kelData::CustomRenderingPrefs& prefs) { prefs.set_persistence(-1); });
  ASSERT_NE(nullptr, shape(id));

  store_.announceAgain(id);
  ASSERT_NE(nullptr, shape(id));
  ASSERT_NE(nullptr, node(id)->updateCallback()) << "the old shape's going leaves the replacement's call-back";

  addRow(addTable(id, "Custom Ellipse", staticColumns()), 10, staticRow(5, 5));
  manager_->finalizeShapes();
  // Nothing here calls the shape's own update, so the drawing must come from the store's update
  // reaching the replacement.
  store_.update(20);
  EXPECT_NE(nullptr, drawing(id));
  EXPECT_TRUE(node(id)->customActive());
}

TEST_F(CustomShapeManagerTest, BindsTheTableOfTheShapesNameAndBindsAgainAfterItsRemoval)
{
  const kelData::ObjectId id = addRendering("Custom Ellipse");
  setPrefs(id, [](kelData::CustomRenderingPrefs& prefs) { prefs.set_persistence(-1); });
  addRow(addTable(id, "Custom Rectangle", staticColumns()), 10, staticRow(5, 5));
  manager_->finalizeShapes();
  EXPECT_EQ(1, shape(id)->update(20)) << "a table of another name is not bound";

  kelData::DataTable* table = addTable(id, "Custom Ellipse", staticColumns());
  addRow(table, 10, staticRow(5, 5));
  const kelData::TableId tableId = table->tableId();
  // Registering the same table a second time answers 1, which shows that the shape had already
  // claimed it when the table was added.
  EXPECT_EQ(1, manager_->addTable(tableId, nullptr)) << "the shape registered its table";
  manager_->finalizeShapes();
  EXPECT_EQ(0, shape(id)->update(20));
  EXPECT_EQ(10, shape(id)->getEarliestTime());

  ASSERT_TRUE(store_.dataTableManager().deleteTable(tableId).isSuccess());
  EXPECT_EQ(nullptr, drawing(id)) << "the table's removal clears the drawing";
  EXPECT_EQ(1, shape(id)->update(20));
  // An earliest time of -1 means no row times are left, so the removal cleared them along with the
  // drawing.
  EXPECT_EQ(-1, shape(id)->getEarliestTime());

  table = addTable(id, "Custom Ellipse", staticColumns());
  addRow(table, 30, staticRow(5, 5));
  manager_->finalizeShapes();
  EXPECT_EQ(0, shape(id)->update(40));
  // The new table's only row is at 30; an answer of 10 would mean that times of the deleted table
  // had survived.
  EXPECT_EQ(30, shape(id)->getEarliestTime());

  // An id of 0 is refused with 1, while an unknown non-zero id is accepted with 0.
  EXPECT_EQ(1, manager_->eraseTable(0));
  EXPECT_EQ(0, manager_->eraseTable(123456));
}

TEST_F(CustomShapeManagerTest, FinalizesOnLeavingLiveModeAndForTheEntitiesThatPluginsModified)
{
  std::vector<kelData::ObjectId> ids;
  for (int i = 0; i < 3; ++i)
  {
    ids.push_back(addRendering("Custom Ellipse"));
    setPrefs(ids.back(), [](kelData::CustomRenderingPrefs& prefs) { prefs.set_persistence(-1); });
    addRow(addTable(ids.back(), "Custom Ellipse", staticColumns()), 10, staticRow(5, 5));
  }
  // Gives one update() result per shape at time 20, in the order of `ids`, so {0, 1, 0} means that
  // the first and third are drawn.
  auto drawn = [this, &ids]() {
    std::vector<int> results;
    for (kelData::ObjectId id : ids)
      results.push_back(shape(id)->update(20));
    return results;
  };
  EXPECT_EQ((std::vector<int>{1, 1, 1}), drawn()) << "file mode reads the table at finalize";

  // The second shape is left out to show that just the listed entities are finalized, and 999
  // stands for an id that has no shape.
  const PluginClient::Interfaces::ModifiedEntities modified({ids[2], 999, ids[0]});
  // Neither a different signal nor the right signal with a null list may finalize anything.
  manager_->updateEntities("orvaneid/PluginClient/SignalService/AppendData/1.0", &modified);
  manager_->updateEntities(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, nullptr);
  EXPECT_EQ((std::vector<int>{1, 1, 1}), drawn());
  manager_->updateEntities(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, &modified);
  EXPECT_EQ((std::vector<int>{0, 1, 0}), drawn());

  clock_.setMode(kelCore::Clock::MODE_STEP);
  EXPECT_EQ((std::vector<int>{0, 1, 0}), drawn()) << "file to file finalizes nothing";
  clock_.setMode(kelCore::Clock::MODE_FREEWHEEL);
  EXPECT_TRUE(manager_->isLiveMode());
  EXPECT_EQ((std::vector<int>{0, 1, 0}), drawn()) << "file to live finalizes nothing";
  // Leaving live mode finalizes all the shapes, so the second one, skipped until now, is drawn at
  // last.
  clock_.setMode(kelCore::Clock::MODE_STEP);
  EXPECT_FALSE(manager_->isLiveMode());
  EXPECT_EQ((std::vector<int>{0, 0, 0}), drawn());
}

TEST_F(CustomShapeManagerTest, HostLessShapesWidenTheScenariosTimeBounds)
{
  struct Case { const char* name; bool hosted; std::vector<double> rows; double begin; double end; };
  // The bounds start at 100 to 200 and may only widen: rows from 50 to 250 stretch them both ways,
  // while a single row at 150 must not shrink them. A hosted shape leaves them alone even with
  // rows outside.
  const Case cases[] = {
    {"host-less with rows", false, {50, 120, 250}, 50, 250},
    {"host-less inside the bounds", false, {150}, 100, 200},
    {"hosted", true, {50, 250}, 100, 200},
    {"without rows", false, {}, 100, 200},
  };
  const kelData::ObjectId host = addPlatform("Host");
  for (const Case& c : cases)
  {
    const kelData::ObjectId id = addRendering("Custom Ellipse", c.hosted ? host : 0);
    kelData::DataTable* table = addTable(id, "Custom Ellipse", staticColumns());
    for (double time : c.rows)
      addRow(table, time, staticRow(5, 5));
    manager_->finalizeShapes();
    // Asking with id 0 and with the shape's own id must give the same bounds.
    for (uint64_t asked : {uint64_t{0}, uint64_t{id}})
    {
      double begin = 100;
      double end = 200;
      manager_->timeBoundsHelper().adjustBegin(asked, begin);
      manager_->timeBoundsHelper().adjustEnd(asked, end);
      EXPECT_EQ(c.begin, begin) << c.name << " asked for " << asked;
      EXPECT_EQ(c.end, end) << c.name << " asked for " << asked;
    }
    // The shape is removed before the next case, or its rows would still count when that case asks
    // with id 0.
    store_.removeEntity(id);
  }
}

TEST_F(CustomShapeManagerTest, RemovalFlushAndScenarioDeletionReachTheShapes)
{
  const kelData::ObjectId first = addRendering("Custom Ellipse");
  const kelData::ObjectId second = addRendering("Custom Rectangle");
  for (kelData::ObjectId id : {first, second})
  {
    setPrefs(id, [](kelData::CustomRenderingPrefs& prefs) { prefs.set_persistence(-1); });
    addRow(addTable(id, id == first ? "Custom Ellipse" : "Custom Rectangle", staticColumns()), 10, staticRow(5, 5));
  }
  manager_->finalizeShapes();
  // Just the first shape's entity is flushed; the second has the same kind of row and must stay
  // drawn.
  store_.flushEntity(first, kelData::DataStore::FLUSH_NONRECURSIVE);
  EXPECT_EQ(1, shape(first)->update(20)) << "a flush empties the row times";
  EXPECT_EQ(0, shape(second)->update(20));

  // This reference keeps the node alive after its entity is removed, so that its call-back can
  // still be inspected.
  osg::ref_ptr<kelVis::CustomRenderingNode> kept = node(second);
  store_.removeEntity(second);
  EXPECT_EQ(nullptr, shape(second));
  EXPECT_EQ(nullptr, kept->updateCallback()) << "the node never calls a deleted shape";

  store_.clear();
  EXPECT_EQ(nullptr, shape(first));
}

}
