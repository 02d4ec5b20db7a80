#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/HeldRecordUD.h"
#include "utils/category/CategoryData.h"

class CategoryManager;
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
 * the data-table list that the scenario keeps for it. The scenario owns the generic data and the
 * data-table manager the list; only the generic data of an entity no scenario has registered yet
 * (a copy's) is held by the entity, until a scenario registers it.
 */
class ObjectUD
{
public:
  ObjectUD(ScenarioUD* scenario, ObjectTypeUD type);
  /// A copy with its own copy of the generic data (to be taken over by a scenario) and no
  /// data-table list.
  ObjectUD(const ObjectUD& other);
  ObjectUD& operator=(const ObjectUD& other);
  virtual ~ObjectUD();

  /// Turns interpolation between states on or off; the base has none.
  virtual void setInterpolate(bool) {}
  /// Whether states are interpolated; the base has none.
  virtual bool getInterpolate() const { return false; }
  /// Brings the entity's time-dependent data to the time.
  virtual void Update(const double& time);
  /// Writes what every entity carries besides its own lines: its generic data and data tables
  /// (unless static) and its category data (at time -1 when static).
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
  GenericDataUD* genericData() const { return genericData_.get(); }
  /// Refers to generic data the scenario keeps (or to none); data the entity held is freed.
  void setGenericData(GenericDataUD* data);
  /// The generic data the entity holds, for the scenario that registers it; null when it holds none.
  std::unique_ptr<GenericDataUD> takeGenericData();
  /// The entity's data tables, kept by the data-table manager; null when it has none.
  DataTableList* dataTableList() const { return dataTableList_; }
  void setDataTableList(DataTableList* list) { dataTableList_ = list; }
  /// Adds a generic-data state (tag, value, time, duration); false without generic data or when
  /// the store refuses it.
  bool EnterGenericData(const std::string& key, const std::string& value, double time, double duration);

  // Category data: the entity's category values over time, as ids of its scenario's registry.

  /// Stores a sample; false for a name or value id of -1. At an existing time the old value stays
  /// unless `replace`.
  bool _AddCategoryData(const double& time, const int& nameId, const int& valueId, const bool& replace);
  /// Adds the samples of another registry's category data, registering names and values in `targetManager`.
  void _CopyCategoryData(const CategoryDataMap* source, const CategoryManager* sourceManager,
    CategoryManager* targetManager);
  /// Removes the sample at exactly the time when it holds the value: 0, or 1 when there is none.
  int RemoveCategoryData(double time, const int& nameId, const int& valueId);
  /// Removes the category from the data and the current values.
  void RemoveCategoryFromData(const int& nameId);
  /// Removes every sample holding the value, and the current value when it is that value.
  void RemoveCategoryValueFromData(const int& nameId, const int& valueId);
  /// Moves the data of the categories above a category the registry removed down one id.
  void _RenumberCategoriesAbove(const int& nameId);
  /// Moves the category's values above a value the registry removed down one id.
  void _RenumberCategoryValuesAbove(const int& nameId, const int& valueId);
  /// The category data, or null before the first sample.
  const CategoryDataMap* categoryData() const { return categoryData_.get(); }
  /// The category values in force at the last update.
  const CategoryCurrentMap& currentCategoryValues() const { return currentCategoryValues_; }

private:
  ObjectTypeUD objectType_;
  HeldRecordUD<GenericDataUD> genericData_;
  DataTableList* dataTableList_ = nullptr;
  std::unique_ptr<CategoryDataMap> categoryData_;
  CategoryCurrentMap currentCategoryValues_;
  ScenarioUD* scenario_;
};
