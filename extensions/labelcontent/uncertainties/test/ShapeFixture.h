#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <osg/MatrixTransform>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/ClockImpl.h"
#include "kelData/DataTableManager.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/CustomRenderingNode.h"
#include "kelVis/ScenarioManager.h"
#include "extensions/labelcontent/uncertainties/CustomShape.h"
#include "extensions/labelcontent/uncertainties/CustomShapeManager.h"
#include "extensions/labelcontent/uncertainties/test/TableFixture.h"
#include "utils/units/Units.h"

/// A memory data store that can announce one of its entities again to its
/// listeners, as a store does that hears of an entity twice.
class ReannouncingDataStore : public kelData::MemoryDataStore
{
public:
  void addListener(ListenerPtr listener) override
  {
    listeners_.push_back(listener);
    MemoryDataStore::addListener(std::move(listener));
  }
  void removeListener(ListenerPtr listener) override
  {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
    MemoryDataStore::removeListener(std::move(listener));
  }

  /// Tells every listener again that entity `id` was added.
  void announceAgain(kelData::ObjectId id)
  {
    const kelData::ObjectType type = objectType(id);
    for (const ListenerPtr& listener : std::vector<ListenerPtr>(listeners_))
      listener->onAddEntity(this, id, type);
  }

private:
  std::vector<ListenerPtr> listeners_;
};

/// A data store drawn by a scenario, with the shape manager on both, and
/// helpers that add platforms, custom renderings and their tables.
class ShapeFixture : public ::testing::Test
{
public:
  /// A table column: its name, its unit and its type.
  struct Column
  {
    std::string name;
    int unit;
    kelData::VariableType type = kelData::VT_DOUBLE;
  };

protected:
  typedef Orvane::CustomUncertainties::CustomShapeManager Manager;

  ShapeFixture()
    : scenario_(new kelVis::ScenarioManager)
  {
    scenario_->bind(&store_);
    manager_ = std::make_unique<Manager>(store_, *scenario_, clock_,
      [this](uint64_t id, double time) { return colors_.count({id, time}) ? colors_.at({id, time}) : 0u; });
  }

  ~ShapeFixture() override
  {
    manager_.reset();
    scenario_->unbind(&store_);
  }

  /// Adds a platform named `name` with an original id.
  kelData::ObjectId addPlatform(const std::string& name, uint64_t originalId = 0)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformProperties* properties = store_.addPlatform(&txn);
    properties->set_originalid(originalId);
    const kelData::ObjectId id = properties->id();
    store_.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  /// Adds an update of a platform at a geodetic position (radians, metres).
  void addPlatformUpdate(kelData::ObjectId id, double time, const kelCore::Vec3& lla)
  {
    kelCore::Vec3 ecef;
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
    kelData::DataStore::Transaction txn;
    kelData::PlatformUpdate* update = store_.addPlatformUpdate(id, &txn);
    update->set_time(time);
    update->set_x(ecef.x());
    update->set_y(ecef.y());
    update->set_z(ecef.z());
    txn.commit();
  }

  /// Adds a custom rendering of `renderer` on `host` (0: none).
  kelData::ObjectId addRendering(const std::string& renderer, kelData::ObjectId host = 0)
  {
    kelData::DataStore::Transaction txn;
    kelData::CustomRenderingProperties* properties = store_.addCustomRendering(&txn);
    properties->set_renderer(renderer);
    properties->set_hostid(host);
    const kelData::ObjectId id = properties->id();
    txn.commit();
    return id;
  }

  /// Changes the custom-rendering preferences of `id`.
  void setPrefs(kelData::ObjectId id, const std::function<void(kelData::CustomRenderingPrefs&)>& change)
  {
    kelData::DataStore::Transaction txn;
    change(*store_.mutable_customRenderingPrefs(id, &txn));
    txn.commit();
  }

  /// Adds a table of `owner` with the columns given.
  kelData::DataTable* addTable(kelData::ObjectId owner, const std::string& name, const std::vector<Column>& columns)
  {
    kelData::DataTable* table = nullptr;
    EXPECT_TRUE(store_.dataTableManager().addTable(owner, name, &table).isSuccess());
    for (const Column& column : columns)
    {
      kelData::TableColumn* added = nullptr;
      EXPECT_TRUE(table->addColumn(column.name, column.type, column.unit, &added).isSuccess());
    }
    return table;
  }

  /// Adds a row of values by column name.
  void addRow(kelData::DataTable* table, double time, const std::map<std::string, kelData::TableValue>& values)
  {
    kelData::TableRow row(time);
    for (const auto& value : values)
      row.setValue(table->findColumn(value.first)->columnId(), value.second);
    ASSERT_TRUE(table->addRow(row).isSuccess());
  }

  /// A custom rendering of `renderer` whose table holds `rows`, finalized, with its preferences changed.
  kelData::ObjectId addShape(const std::string& renderer, const std::vector<Column>& columns,
    const std::map<double, std::map<std::string, kelData::TableValue>>& rows,
    const std::function<void(kelData::CustomRenderingPrefs&)>& prefs, kelData::ObjectId host = 0)
  {
    const kelData::ObjectId id = addRendering(renderer, host);
    setPrefs(id, prefs);
    kelData::DataTable* table = addTable(id, renderer, columns);
    for (const auto& row : rows)
      addRow(table, row.first, row.second);
    manager_->finalizeShapes();
    return id;
  }

  Orvane::CustomUncertainties::CustomShape* shape(kelData::ObjectId id) const { return manager_->shape(id); }
  kelVis::CustomRenderingNode* node(kelData::ObjectId id) const
  {
    return scenario_->find<kelVis::CustomRenderingNode>(id);
  }
  /// The transform that holds the drawn prototypes of `id`, or null while nothing is drawn.
  osg::MatrixTransform* drawing(kelData::ObjectId id) const
  {
    kelVis::LocatorNode* locatorNode = node(id)->locatorNode();
    return locatorNode->getNumChildren() == 0 ? nullptr : dynamic_cast<osg::MatrixTransform*>(locatorNode->getChild(0));
  }

  ErrorCapture errors_;
  ReannouncingDataStore store_;
  kelCore::ClockImpl clock_;
  osg::ref_ptr<kelVis::ScenarioManager> scenario_;
  /// The data colours that the plug-in side gives, by entity and time.
  std::map<std::pair<uint64_t, double>, uint32_t> colors_;
  std::unique_ptr<Manager> manager_;
};

/// The columns of a static shape's table, all in metres and radians.
inline std::vector<ShapeFixture::Column> staticColumns()
{
  std::vector<ShapeFixture::Column> columns;
  for (const char* angle : {"Latitude", "Longitude", "Heading"})
    columns.push_back({angle, UTILS::CU_RADIANS});
  for (const char* length : {"X Size", "Y Size"})
    columns.push_back({length, UTILS::CU_METERS});
  return columns;
}

/// A static shape's row at 0.5 rad latitude, 0.2 rad longitude.
inline std::map<std::string, kelData::TableValue> staticRow(double xSize, double ySize, double heading = 0.0)
{
  return {{"Latitude", 0.5}, {"Longitude", 0.2}, {"Heading", heading}, {"X Size", xSize}, {"Y Size", ySize}};
}
