#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include "utils/datatables/DataLimitType.h"

class CategoryManager;

// An entity's category data: for each category, the value it has from a given time on. Only the
// ids of a category registry are stored. A sample at time -1 is the static one, holding before
// every timed sample. Value id -1 means no value; -2 and -3 are stored like any other value.

/// One category's samples on one entity: time to value id, at most one sample per exact time.
typedef std::map<double, int> CategoryTimeMap;
/// An entity's category data over time: category id to its samples.
typedef std::map<int, CategoryTimeMap> CategoryDataMap;
/// An entity's category values at one time: category id to (value id, time of its sample).
typedef std::map<int, std::pair<int, double>> CategoryCurrentMap;

/// The value of the category at the time: the latest sample at or before it (the last one for
/// every later time). False, with -1 in the output, before the first sample or without data;
/// false and nothing written without a value output.
bool GetCategoryValueAtGivenTime(const double& time, const CategoryDataMap* data, const int& categoryId, int* valueId,
  double* sampleTime);
/// The category's current value; false, with -1 in the output, when it has none or the category
/// is -1; false and nothing written without a value output.
bool GetCategoryValueAtGivenTime(const CategoryCurrentMap* current, const int& categoryId, int* valueId,
  double* sampleTime);
/// Refills the current values with every category's value at the time (categories whose first
/// sample is later are left out); false, touching nothing, for a null map.
bool GetCategoryDataAtGivenTime(const double& time, const CategoryDataMap* data, CategoryCurrentMap* current);
/// Stores a sample; at an existing time the old value stays unless `replace`. False for a category
/// or value id of -1 or a null map.
bool AddCategoryDataToGiven(const int& categoryId, const int& valueId, const double& time, CategoryDataMap* data,
  const bool& replace);
/// Adds the value id to the category's set of value ids, entering the category when new; nothing
/// for a null map or category -1.
void AddCategoryValuePair(std::map<int, std::set<int>>* valueIds, const int& categoryId, const int& valueId);
/// Removes the category's samples, or its current value.
void RemoveCategory(CategoryDataMap* data, const int& categoryId);
void RemoveCategory(CategoryCurrentMap* current, const int& categoryId);
/// Removes every sample of the category holding the value, the static one included.
void RemoveCategoryValue(CategoryDataMap* data, const int& categoryId, const int& valueId);
/// The same by name and value text, looked up in the registry ("No Value" and "Unlisted Value"
/// resolve to -2 and -3); nothing for empty texts or a failed look-up.
void RemoveCategoryValue(CategoryDataMap* data, const std::string& categoryName, const std::string& value,
  const CategoryManager* manager);
/// Removes the category's current value when it is the value.
void RemoveCategoryValue(CategoryCurrentMap* current, const int& categoryId, const int& valueId);
/// Removes the sample at exactly the time when it holds the value: 0, or 1 when there is none.
int RemoveCategoryDataItem(const int& categoryId, const int& valueId, const double& time, CategoryDataMap* data);
/// Keeps at most `maxPoints` samples, removing the oldest. A static sample stays and counts; with
/// one sample too many beside a static sample nothing is removed, so such a map may hold one sample
/// above the limit until the next one arrives.
void LimitCategoryDataByPoints(CategoryTimeMap* samples, const uint64_t& maxPoints);
/// Removes the samples older than `seconds` before `currentTime` (older than `currentTime` itself
/// for 0 seconds); a sample exactly at the cut-off and the static sample stay.
void LimitCategoryDataByTime(CategoryTimeMap* samples, const uint64_t& seconds, const double& currentTime);
/// Limits every category's samples when `limiting` is set: by points or by seconds; the kinds
/// "None" and "PointsOrSeconds" change nothing.
void LimitCategoryData(CategoryDataMap* data, const bool& limiting, const UTILS::EDataLimitType& type,
  const uint64_t& limit, const double& currentTime);
/// The same for one category only.
void LimitCategoryData(CategoryDataMap* data, const int& categoryId, const bool& limiting,
  const UTILS::EDataLimitType& type, const uint64_t& limit, const double& currentTime);
/// Copies every sample (value -1 skipped) into the target, replacing samples at equal times.
void CopyCategoryDataFromToSameCategoryManager(const CategoryDataMap* source, CategoryDataMap* target);
/// Copies the samples between registries that number categories differently: names and values
/// are registered in the target registry as needed. Within one registry (or without a target
/// registry) the ids are copied as they are; without a source registry nothing is copied.
void CopyCategoryDataFromTo(const CategoryDataMap* source, const CategoryManager* sourceManager,
  CategoryDataMap* target, CategoryManager* targetManager);
/// Writes every current value of the source into the target, emptied first when `clear` is set.
void CopyCategoryDataFromToSameCategoryManager(const CategoryCurrentMap& source, CategoryCurrentMap* target,
  const bool& clear);

/// Whether the category's value at the time is the value.
bool CategoryDataEqualTo(const CategoryDataMap* data, const double& time, const int& categoryId, const int& valueId);
/// The same by name and value text, looked up in the registry; false when the look-up fails.
bool CategoryDataEqualTo(const CategoryDataMap* data, const double& time, const std::string& categoryName,
  const std::string& value, const CategoryManager* manager);
/// Whether the category's current value is the value.
bool CategoryDataEqualTo(const CategoryCurrentMap* current, const int& categoryId, const int& valueId);
bool CategoryDataEqualTo(const CategoryCurrentMap* current, const std::string& categoryName,
  const std::string& value, const CategoryManager* manager);
/// Whether both hold the same categories with the same value ids; sample times are not compared.
bool CategoryDataEqual(const CategoryCurrentMap& first, const CategoryCurrentMap& second);
