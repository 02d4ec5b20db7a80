/*
 * Fills the data tabs through one class template that leaves what differs between entity types to
 * small structs of static functions. On a refresh, records go from the data store or a scene node
 * through such a struct into Rows, and updateTo() passes these to the model behind a table.
 * Columns are made once, from empty messages, but the name and lateness columns receive their
 * store only in refreshProperties_(). The template finds the struct members by name at compile
 * time, so a new entity type needs the same aliases, HAS_LATE flag and functions.
 */
#pragma once

#include <limits>
#include <vector>
#include <QTreeView>
#include "extensions/databrowser/ColumnDefinitions.h"
#include "extensions/databrowser/DataTab.h"
#include "extensions/databrowser/EntityDataGui.h"
#include "extensions/databrowser/ProtobufItemModel.h"
#include "kelData/DataStore.h"
#include "kelData/kelData.pb.h"
#include "kelVis/BeamNode.h"
#include "kelVis/GateNode.h"
#include "kelVis/LaserNode.h"
#include "kelVis/LobGroupNode.h"
#include "kelVis/ProjectorNode.h"
#include "kelVis/ScenarioManager.h"

namespace Orvane::DataBrowser
{

/// One column of type ColumnT per leaf field of the message type, in declaration order.
template <class ColumnT>
ColumnList fieldColumns(const google::protobuf::Message& prototype, const kelCore::TextFormatter& formatter)
{
  // The visitor appends to this list while it walks the message, so the list has to exist first
  // and is complete once visit() returns. Callers pass a default-constructed message, as the
  // columns depend on its type and not on its values.
  ColumnList columns;
  ColumnCreateVisitor<ColumnT> visitor(formatter, columns);
  UTILS::protobuf::MessageVisitor::visit(prototype, visitor, "");
  return columns;
}

/// Every record of the slice, newest first, as rows of the entity; none without a slice.
template <class SliceT>
ProtobufItemModel::Rows newestFirst(uint64_t id, const SliceT* slice)
{
  ProtobufItemModel::Rows rows;
  if (slice == nullptr)
    return rows;
  std::vector<const google::protobuf::Message*> records;
  // The slice knows its size, so the vector need not grow while the pointers are collected.
  records.reserve(slice->numItems());
  // Starts behind the last record and steps back until previous() gives null: records at times 1,
  // 2 and 3 come out as 3, 2, 1.
  auto iterator = slice->upper_bound(std::numeric_limits<double>::max());
  while (const auto* record = iterator.previous())
    records.push_back(record);
  // The pointers are gathered first so that all rows are added in one call, under the one entity
  // id.
  rows.addRows(id, records);
  return rows;
}

/// The rows of the entities that have the record, in list order, read under one transaction.
template <class ReadT>
ProtobufItemModel::Rows recordRows(const QList<uint64_t>& ids, ReadT read)
{
  ProtobufItemModel::Rows rows;
  // Declared outside the loop, so all reads share it and it lasts until the last row has been
  // added.
  kelData::DataStore::Transaction txn;
  for (uint64_t id : ids)
  {
    // An entity without the record is skipped, not shown as an empty row: for ids 5, 6 and 7,
    // where 6 has none, the result has two rows. A row number is therefore no index into the id
    // list.
    if (const google::protobuf::Message* record = read(id, &txn))
      rows.addRow(id, *record);
  }
  return rows;
}

/// The row of a scene node that shows the update it applies now; none while it applies none.
template <class NodeT>
void addAppliedUpdate(const NodeT& node, uint64_t id, ProtobufItemModel::Rows& rows)
{
  // The node's last update counts only while the node is active; an inactive one contributes no
  // row.
  if (node.isActive())
    rows.addRow(id, node.getLastUpdate());
}

/// The records of beams, for BeamDataTab.
struct BeamRecords
{
  using Row = kelData::BeamUpdate;
  using Command = kelData::BeamCommand;
  using Prefs = kelData::BeamPrefs;
  using Properties = kelData::BeamProperties;
  using Node = kelVis::BeamNode;
  // Makes UpdatingDataTab add a lateness column to the properties of this type.
  static constexpr bool HAS_LATE = true;
  static const Properties* properties(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    // The transaction comes from recordRows(), which passes the same one for each entity of a
    // refresh.
    return s.beamProperties(id, t);
  }
  static const Prefs* prefs(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    return s.beamPrefs(id, t);
  }
  static void addCurrentRows(const Node& node, uint64_t id, ProtobufItemModel::Rows& rows)
  {
    addAppliedUpdate(node, id, rows);
  }
  static ProtobufItemModel::Rows storedRows(const kelData::DataStore& s, uint64_t id)
  {
    return newestFirst(id, s.beamUpdateSlice(id));
  }
  // The return type is left to the compiler because each entity type has its own slice class,
  // which newestFirst() then deduces. The pointer may be null.
  static auto commands(const kelData::DataStore& s, uint64_t id) { return s.beamCommandSlice(id); }
};

/// The records of gates, for GateDataTab.
struct GateRecords
{
  using Row = kelData::GateUpdate;
  using Command = kelData::GateCommand;
  using Prefs = kelData::GatePrefs;
  using Properties = kelData::GateProperties;
  using Node = kelVis::GateNode;
  static constexpr bool HAS_LATE = true;
  static const Properties* properties(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    return s.gateProperties(id, t);
  }
  static const Prefs* prefs(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    return s.gatePrefs(id, t);
  }
  static void addCurrentRows(const Node& node, uint64_t id, ProtobufItemModel::Rows& rows)
  {
    // A table of several gates can have fewer rows than there are gates, as those applying no
    // update are left out.
    addAppliedUpdate(node, id, rows);
  }
  static ProtobufItemModel::Rows storedRows(const kelData::DataStore& s, uint64_t id)
  {
    return newestFirst(id, s.gateUpdateSlice(id));
  }
  static auto commands(const kelData::DataStore& s, uint64_t id) { return s.gateCommandSlice(id); }
};

/// The records of lasers, for LaserDataTab.
struct LaserRecords
{
  using Row = kelData::LaserUpdate;
  using Command = kelData::LaserCommand;
  using Prefs = kelData::LaserPrefs;
  using Properties = kelData::LaserProperties;
  using Node = kelVis::LaserNode;
  static constexpr bool HAS_LATE = true;
  static const Properties* properties(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    return s.laserProperties(id, t);
  }
  static const Prefs* prefs(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    return s.laserPrefs(id, t);
  }
  static void addCurrentRows(const Node& node, uint64_t id, ProtobufItemModel::Rows& rows)
  {
    addAppliedUpdate(node, id, rows);
  }
  static ProtobufItemModel::Rows storedRows(const kelData::DataStore& s, uint64_t id)
  {
    // The whole history of the laser is read at each call, so the cost grows with the number of
    // stored updates.
    return newestFirst(id, s.laserUpdateSlice(id));
  }
  static auto commands(const kelData::DataStore& s, uint64_t id) { return s.laserCommandSlice(id); }
};

/// The records of projectors, for ProjectorDataTab.
struct ProjectorRecords
{
  using Row = kelData::ProjectorUpdate;
  using Command = kelData::ProjectorCommand;
  using Prefs = kelData::ProjectorPrefs;
  using Properties = kelData::ProjectorProperties;
  using Node = kelVis::ProjectorNode;
  // Projectors get no lateness column, so lateColumn_ stays null in their tab.
  static constexpr bool HAS_LATE = false;
  static const Properties* properties(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    return s.projectorProperties(id, t);
  }
  static const Prefs* prefs(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    return s.projectorPrefs(id, t);
  }
  static void addCurrentRows(const Node& node, uint64_t id, ProtobufItemModel::Rows& rows)
  {
    // Here the node itself tells by a null pointer that it has no update, so addAppliedUpdate()
    // and its activity test are not used.
    if (const kelData::ProjectorUpdate* update = node.getLastUpdateFromDS())
      rows.addRow(id, *update);
  }
  static ProtobufItemModel::Rows storedRows(const kelData::DataStore& s, uint64_t id)
  {
    return newestFirst(id, s.projectorUpdateSlice(id));
  }
  static auto commands(const kelData::DataStore& s, uint64_t id) { return s.projectorCommandSlice(id); }
};

/// The records of line-of-bearing groups, for LobGroupDataTab: their rows are the bearing points.
struct LobGroupRecords
{
  using Row = kelData::LobGroupUpdatePoint;
  using Command = kelData::LobGroupCommand;
  using Prefs = kelData::LobGroupPrefs;
  using Properties = kelData::LobGroupProperties;
  using Node = kelVis::LobGroupNode;
  static constexpr bool HAS_LATE = true;
  static const Properties* properties(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    return s.lobGroupProperties(id, t);
  }
  static const Prefs* prefs(const kelData::DataStore& s, uint64_t id, kelData::DataStore::Transaction* t)
  {
    return s.lobGroupPrefs(id, t);
  }
  /// The points the node draws now, in its order.
  static void addCurrentRows(const Node& node, uint64_t id, ProtobufItemModel::Rows& rows)
  {
    // A node drawing three points gives three rows, all with the id of the group.
    for (const kelData::LobGroupUpdatePoint& point : node.getCurrentPoints())
      rows.addRow(id, point);
  }
  /// Every point of every stored update: the oldest update first, its points in stored order.
  static ProtobufItemModel::Rows storedRows(const kelData::DataStore& s, uint64_t id);
  // Commands are listed newest first by newestFirst(), unlike the points of storedRows(), which
  // start with the oldest.
  static auto commands(const kelData::DataStore& s, uint64_t id) { return s.lobGroupCommandSlice(id); }
};

/**
 * The data tab of an entity type with time-tagged updates: its properties with name and lateness,
 * its preferences, what its scene node applies now, its stored updates and its commands. RecordsT
 * names the type's messages, its store reads, its scene node and how their rows are made.
 */
template <class RecordsT>
class UpdatingDataTab : public ProtobufDataTab
{
public:
  // Builds five column lists, moves them into five models and attaches the models to the panel's
  // trees. The tables stay empty until the first refresh. The formatter and the unit context are
  // handed to the columns, so they should live as long as the tab.
  UpdatingDataTab(EntityDataGui* panel, const kelCore::TextFormatter& formatter, const UTILS::UnitContext& unitContext,
    kelVis::ScenarioManager* scenarioManager)
    : ProtobufDataTab(panel, formatter, unitContext, scenarioManager)
  {
    using Row = typename RecordsT::Row;
    using Command = typename RecordsT::Command;
    // The columns follow the preferences type, whose fields a command carries. The time is
    // inserted in front of them, so no preference column is lost.
    ColumnList commands = fieldColumns<CommandFieldColumnDefinition<Command>>(typename RecordsT::Prefs(), formatter);
    insertColumn(commands, 0, std::make_unique<TimeColumnDefinition<Command>>(formatter, unitContext));
    ColumnList current = fieldColumns<PassThroughFieldColumnDefinition>(Row(), formatter);
    // The first field of a row is its time, shown by the time column instead.
    ColumnList data = fieldColumns<PassThroughFieldColumnDefinition>(Row(), formatter);
    // Replaces the first column where the command list inserts one, so the column count stays the
    // same. This relies on the time being the first field of the row message; with another field
    // in front, that field would vanish from the table.
    data.front() = std::make_unique<TimeColumnDefinition<Row>>(formatter, unitContext);
    ColumnList properties = fieldColumns<PassThroughFieldColumnDefinition>(typename RecordsT::Properties(), formatter);
    // The lateness column goes to the end and the name column then to the front: four property
    // fields give six columns, with the name at 0, the fields at 1 to 4 and the lateness at 5.
    if (RecordsT::HAS_LATE)
      lateColumn_ = insertColumn(properties, properties.size(), std::make_unique<TimeLateColumnDefinition>(nullptr));
    // The name columns start with a null store. Their pointers are kept because the lists are
    // moved away below and refreshProperties_() still has to reach them.
    propertiesNameColumn_ = insertColumn(properties, 0, std::make_unique<EntityNameColumnDefinition>(nullptr));
    currentStateNameColumn_ = insertColumn(current, 0, std::make_unique<EntityNameColumnDefinition>(nullptr));

    commandsModel_ = new ProtobufItemModel(panel->commandsTree(), std::move(commands));
    currentStateModel_ = new ProtobufItemModel(panel->dataTree(), std::move(current));
    dataModel_ = new ProtobufItemModel(panel->dataTree(), std::move(data));
    preferencesModel_ = new ProtobufItemModel(panel->preferencesTree(),
      fieldColumns<PassThroughFieldColumnDefinition>(typename RecordsT::Prefs(), formatter));
    propertiesModel_ = new ProtobufItemModel(panel->propertiesTree(), std::move(properties));
    // Stored data and commands go through the base's sort setup, while preferences and properties
    // are set on their trees directly and keep the order of the entity list.
    setSortModels_(dataModel_, commandsModel_);
    setCurrentStateModel_(currentStateModel_);
    panel->preferencesTree()->setModel(preferencesModel_);
    panel->propertiesTree()->setModel(propertiesModel_);
  }

protected:
  void refreshProperties_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const override
  {
    // The rows are read completely, and their transaction has ended, before the columns and the
    // model are touched.
    const ProtobufItemModel::Rows rows =
      recordRows(ids, [dataStore](uint64_t id, kelData::DataStore::Transaction* txn) {
        return RecordsT::properties(*dataStore, id, txn);
      });
    // Null for types whose HAS_LATE is false.
    if (lateColumn_ != nullptr)
      lateColumn_->setDataStore(dataStore);
    propertiesNameColumn_->setDataStore(dataStore);
    // The name column of the current state table gets its store here and not in
    // refreshCurrentState_(), which ignores its store argument. A properties refresh must
    // therefore come first for that table to look up names.
    currentStateNameColumn_->setDataStore(dataStore);
    propertiesModel_->updateTo(rows);
  }

  void refreshPreferences_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const override
  {
    // Works through pointers to the models, which is why a const method can change what a table
    // shows.
    preferencesModel_->updateTo(recordRows(ids,
      [dataStore](uint64_t id, kelData::DataStore::Transaction* txn) { return RecordsT::prefs(*dataStore, id, txn); }));
  }

  // Reads the scene nodes instead of the store, so the table shows what is applied now, not the
  // latest stored update.
  void refreshCurrentState_(kelData::DataStore*, const QList<uint64_t>& ids) const override
  {
    ProtobufItemModel::Rows rows;
    for (uint64_t id : ids)
    {
      // Without a scenario manager, or for an entity without a node of this type, no row is added.
      const auto* node = scenarioManager_ ? scenarioManager_->find<typename RecordsT::Node>(id) : nullptr;
      if (node != nullptr)
        RecordsT::addCurrentRows(*node, id, rows);
    }
    // Runs even when no rows were found, so that rows of an earlier refresh do not linger.
    currentStateModel_->updateTo(rows);
  }

  void refreshData_(kelData::DataStore* dataStore, uint64_t id) const override
  {
    dataModel_->updateTo(RecordsT::storedRows(*dataStore, id));
  }

  void refreshCommands_(kelData::DataStore* dataStore, uint64_t id) const override
  {
    // An entity without a command slice yields no rows, which empties the table.
    commandsModel_->updateTo(newestFirst(id, RecordsT::commands(*dataStore, id)));
  }

private:
  // Not owned: it points to a column inside the list that was moved into propertiesModel_. Null
  // when the type has no lateness column.
  TimeLateColumnDefinition* lateColumn_ = nullptr;
  EntityNameColumnDefinition* propertiesNameColumn_;
  // Belongs to the columns of currentStateModel_, though it is given its store together with the
  // properties columns.
  EntityNameColumnDefinition* currentStateNameColumn_;
};

using BeamDataTab = UpdatingDataTab<BeamRecords>;
using GateDataTab = UpdatingDataTab<GateRecords>;
using LaserDataTab = UpdatingDataTab<LaserRecords>;
using ProjectorDataTab = UpdatingDataTab<ProjectorRecords>;
using LobGroupDataTab = UpdatingDataTab<LobGroupRecords>;

/// The data tab of custom renderings, which have commands but no time-tagged updates: its
/// current state and stored data sections stay hidden.
class CustomRenderingDataTab : public ProtobufDataTab
{
public:
  CustomRenderingDataTab(EntityDataGui* panel, const kelCore::TextFormatter& formatter,
    const UTILS::UnitContext& unitContext, kelVis::ScenarioManager* scenarioManager);

  bool hasCurrentState() const override;
  // Calls the base with false whatever the argument, so a general request to show all sections
  // does not bring up an empty one.
  void showCurrentState(bool show) override;
  bool hasData() const override;
  void showData(bool show) override;

protected:
  void refreshProperties_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const override;
  void refreshPreferences_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const override;
  void refreshCurrentState_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const override;
  // Does nothing, as there are no stored updates to list.
  void refreshData_(kelData::DataStore* dataStore, uint64_t id) const override;
  void refreshCommands_(kelData::DataStore* dataStore, uint64_t id) const override;

private:
  // Points to a column owned by the list in propertiesModel_; set in the constructor, given its
  // store at each properties refresh.
  EntityNameColumnDefinition* propertiesNameColumn_;
};

}
