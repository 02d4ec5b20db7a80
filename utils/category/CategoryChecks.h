#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include "utils/category/CategoryData.h"
#include "utils/category/CategoryManager.h"

// Check marks of a category filter: per category, whether it takes part in matching, and per value
// id whether an entity with that value passes. Two special entries per category carry the marks
// of "Unlisted Value" (-3: every value that is not listed) and "No Value" (-2: an entity without a
// value). An entry may hold no value marks at all; such an entry is ignored by matching, writing,
// copying and completion. The check text is the one-line form the marks are saved in.

/// Value id to its mark, ascending by id: "Unlisted Value" first, then "No Value", then the values.
typedef std::map<int, bool> CategoryValueChecks;
/// Category id to (category mark, its value marks when it has any).
typedef std::map<int, std::pair<bool, std::optional<CategoryValueChecks>>> mCategoryValuesCheck;

/// Every category and value mark becomes the mark.
void SetCheckAll(mCategoryValuesCheck* checks, const bool& mark);
/// The category mark and all value marks of a category that has value marks become the mark.
void SetCheckAllCategorysValues(mCategoryValuesCheck* checks, const int& categoryId, const bool& mark);
void SetCheckAllCategorysValues(mCategoryValuesCheck* checks, const std::string& categoryName,
  const CategoryManager* manager, const bool& mark);
/// Sets an existing value mark; nothing is created.
void SetCheckCategoryValue(mCategoryValuesCheck* checks, const int& categoryId, const int& valueId, const bool& mark);
void SetCheckCategoryValue(mCategoryValuesCheck* checks, const std::string& categoryName, const std::string& value,
  const CategoryManager* manager, const bool& mark);
/// The category mark becomes whether at least one of its value marks is set.
void SetCategoryCheckBasedOnValueChecks(mCategoryValuesCheck* checks, const int& categoryId);
void SetCategoryCheckBasedOnValueChecks(mCategoryValuesCheck* checks, const std::string& categoryName,
  const CategoryManager* manager);
/// True for two nulls or equal marks; false when only one is null.
bool ValuesChecksEqual(const CategoryValueChecks* first, const CategoryValueChecks* second);
bool CategoryChecksEqual(const mCategoryValuesCheck* first, const mCategoryValuesCheck* second);
/// Merges the marks of `from` into `to`; unmarked categories only with `copyUnmarked`. Marks that
/// `from` does not have stay in `to`.
void CopyCategoryChecks(const mCategoryValuesCheck* from, mCategoryValuesCheck* to, const bool& copyUnmarked);
/// Empties the marks; the structure stays usable.
void DeleteCategoryChecks(mCategoryValuesCheck* checks);
/// Adds the special entries that are missing to every category with value marks.
void InsertUnlistedAndNoValueItems(mCategoryValuesCheck* checks, const bool& addNoValue, const bool& noValueMark,
  const bool& addUnlisted, const bool& unlistedMark);
/// Registers in `destination` every category and value that the marks name in `source`.
void AddCategoriesAndValuesToManager(const mCategoryValuesCheck* checks, const CategoryManager* source,
  CategoryManager* destination);
/// Whether an entity's current category data passes the marks; an empty structure passes all.
bool CategoryDataMatch(const mCategoryValuesCheck* checks, const CategoryCurrentMap* current);
/// The check text of the marks, e.g. "Color(1)~Red(1)"; a single space when nothing filters.
std::string GetCategoryChecksString(const mCategoryValuesCheck* checks, const CategoryManager* manager,
  const char* categorySeparators, const char* valueSeparators);
/// Reads check text into the marks, registering unknown categories and values; false for an empty
/// text, null arguments, a text of separators only, or when the registry refuses a name (the
/// entries read before stay).
bool AddCategoryChecksFromString(const std::string& text, mCategoryValuesCheck* checks, CategoryManager* manager,
  const char* categorySeparators, const char* valueSeparators);

/// Brings the marks in line with the registry's value ids: categories it no longer holds are
/// dropped, values it no longer holds lose their marks, new values inherit the "Unlisted Value"
/// mark, and new categories come in fully marked. The flags add the missing special entries.
void SynchronizeCategoryLists(const CategoryValueIdMap* valueIds, mCategoryValuesCheck* checks,
  const bool& addNoValue, const bool& addUnlisted);
