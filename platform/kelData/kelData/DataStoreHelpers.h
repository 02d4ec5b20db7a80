#pragma once

#include <memory>
#include <string>
#include "kelData/ObjectType.h"
#include "kelData/TableRow.h"
#include "kelData/VariableType.h"

namespace google { namespace protobuf { class Message; } }

namespace kelData {

class DataStore;
class DataTable;
class PlatformUpdate;

/// Small read-outs and conversions over a data store that many callers share.
///
/// The one-letter type codes are written into users' rule files, so they are
/// fixed for good:
///   platform "P", beam "B", gate "G", laser "L", projector "J",
///   line-of-bearing group "O", custom rendering "C".
class DataStoreHelpers
{
public:
  /// The entity's name, or "" for an unknown id.
  static std::string nameFromId(ObjectId id, const DataStore* store);
  /// The alias when the entity's preferences say to use it, else the name. An
  /// alias in use but empty gives "" when `allowBlankAlias`, else the name.
  static std::string nameOrAliasFromId(ObjectId id, const DataStore* store, bool allowBlankAlias);
  /// The entity's alias, or "".
  static std::string aliasFromId(ObjectId id, const DataStore* store);
  /// The entity's original id, or 0.
  static uint64_t originalIdFromId(ObjectId id, const DataStore* store);
  /// The one-letter code of the entity's kind ("" when unknown or the scenario).
  static std::string typeFromId(ObjectId id, const DataStore* store);
  /// The full name of the entity's kind; "Scenario" for id 0, "Unknown" for an unknown id.
  static std::string fullTypeFromId(ObjectId id, const DataStore* store);
  /// The full name of one kind ("Platform", "Beam", "Gate", "Laser", "Projector",
  /// "LOB Group", "Custom Rendering"); "Unknown" for anything else.
  static std::string fullTypeToString(ObjectType type);
  /// The one-letter codes of every kind in the mask, in ascending order of kind.
  static std::string typeToString(ObjectType type);
  /// The kind of a one-letter code; NONE for any other character.
  static ObjectType typeFromChar(char code);
  /// The lowest id of an entity of that name, or 0.
  static ObjectId idByName(const std::string& name, const DataStore* store);
  /// Whether the entity has data in force at `time` (seconds since the reference
  /// year): an update at or before it, or a static update (time -1); a hosted
  /// entity also needs an active host. A custom rendering is active while its
  /// host is.
  static bool isEntityActive(const DataStore& store, ObjectId id, double time);
  /// The platform that hosts the entity, following hosts up; the platform itself
  /// for a platform; 0 when there is none.
  static ObjectId getPlatformHostId(ObjectId id, const DataStore* store);
  /// The user vertical-datum offset that applies to the entity: that of its
  /// platform's coordinate frame when it has one, else the scenario's.
  static double getUserVerticalDatum(const DataStore* store, ObjectId id);
  /// A new empty preference message of one kind; null for anything else.
  static std::unique_ptr<google::protobuf::Message> makeMessage(ObjectType type);
  /// The table of that name of an entity (or of the scenario, owner 0), created
  /// when missing; null for an unknown owner or when it cannot be added.
  static DataTable* getOrCreateDataTable(ObjectId ownerId, const std::string& tableName, DataStore* store);
  /// Finds the column of that name in `table`, or adds it with that type and unit;
  /// 0 on success, with its id in `columnId` (may be null); 1 when there is no
  /// table or the column cannot be added. A column found keeps its own type.
  static int getOrCreateColumn(DataTable* table, const std::string& columnName, VariableType variableType,
    int unitType, DataStore* store, ColumnId* columnId);
  /// Whether the platform update came with a velocity of zero, not one worked out from the positions: the platform
  /// says that it stands there, wherever its position lies.
  static bool restsByItsVelocity(const PlatformUpdate& update);
};

}
