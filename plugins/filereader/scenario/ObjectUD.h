#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/ErrorCodesUD.h"

class DataFormatUD;
class DataTableList;
class GenericDataUD;
class ScenarioUD;

/// The kind of an entity of the scenario model, fixed at construction.
enum ObjectTypeUD : int32_t
{
  OT_PLATFORM = 0,
  OT_BEAM = 1,
  OT_GATE = 2,
  OT_LASER = 3,
  OT_LOB_GROUP = 4,
  OT_CUSTOM_RENDERING = 5
};

/**
 * The base of every entity of the scenario model (platform, beam, gate, laser, line-of-bearing
 * group, custom rendering): its kind, its owning scenario and its links to the generic data and
 * the data-table list that the scenario keeps for it. The links are not owned: the scenario
 * frees the generic data and the data-table manager the list.
 */
class ObjectUD
{
public:
  ObjectUD(ScenarioUD* scenario, ObjectTypeUD type);
  /// A copy with its own copy of the generic data (to be taken over by a scenario) and no
  /// data-table list.
  ObjectUD(const ObjectUD& other);
  ObjectUD& operator=(const ObjectUD& other);
  virtual ~ObjectUD() = default;

  /// Turns interpolation between states on or off; the base has none.
  virtual void setInterpolate(bool) {}
  /// Whether states are interpolated; the base has none.
  virtual bool getInterpolate() const { return false; }
  /// Brings the entity's time-dependent data to the time.
  virtual void Update(const double& time);
  /// Writes what every entity carries besides its own lines: its generic data (unless static).
  /// The records write their own keywords first and then call this.
  virtual void Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const;

  virtual uint64_t UniqueID() const = 0;
  virtual void SetUniqueID(uint64_t id) = 0;
  /// The id the entity had in the data it came from.
  virtual uint64_t GetOriginalID() const = 0;
  virtual void SetOriginalID(uint64_t id) = 0;
  /// The entity's description (for a platform its call sign).
  virtual std::string Desc() const = 0;
  virtual ErrorCodesUD SetDesc(const std::string& description) = 0;
  /// True when the entity is worth writing in the format's save window.
  virtual bool Valid(const DataFormatUD* format) const = 0;
  /// The active flag of the last update.
  virtual bool Active() const = 0;
  /// Whether an on/off command is in force at the time; its value goes into `active`.
  virtual bool ActiveAtTime(const double& time, bool& active) const = 0;
  virtual void AddOnOffCmd(double time, bool on) = 0;
  /// Reads one ASI line of the entity (keyword first, quotes removed).
  virtual ErrorCodesUD Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario,
    uint64_t lineNumber) = 0;

  ObjectTypeUD objectType() const { return objectType_; }
  /// The scenario that holds the entity (not owned).
  ScenarioUD* scenario() const { return scenario_; }
  void setScenario(ScenarioUD* scenario) { scenario_ = scenario; }
  /// The entity's generic data, kept by the scenario; null when it has none.
  GenericDataUD* genericData() const { return genericData_; }
  void setGenericData(GenericDataUD* data) { genericData_ = data; }
  /// The entity's data tables, kept by the data-table manager; null when it has none.
  DataTableList* dataTableList() const { return dataTableList_; }
  void setDataTableList(DataTableList* list) { dataTableList_ = list; }
  /// Adds a generic-data state (tag, value, time, duration); false without generic data or when
  /// the store refuses it.
  bool EnterGenericData(const std::string& key, const std::string& value, double time, double duration);

private:
  ObjectTypeUD objectType_;
  GenericDataUD* genericData_ = nullptr;
  DataTableList* dataTableList_ = nullptr;
  ScenarioUD* scenario_;
};
