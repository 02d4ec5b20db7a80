#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "utils/category/CategoryStrings.h"

/// Category id to the ordered set of that category's value ids.
typedef std::map<int, std::set<int>> CategoryValueIdMap;

/**
 * The registry that turns category names and their value strings into small dense ids and back:
 * categories are numbered 0 to n-1, the values of each category 0 to m-1; -2 ("No Value") and -3
 * ("Unlisted Value") are fixed value ids of every category and never entered. Names and values
 * compare exactly. Removing a category or a value renumbers the ids above it. A new registry
 * holds "Platform Type" (id 0) with its fourteen values. Id to text is a position look-up, text
 * to id an ordered search. Not thread-safe.
 */
class CategoryManager
{
public:
  CategoryManager();
  /// A deep copy; the two share nothing.
  CategoryManager(const CategoryManager& other);
  CategoryManager& operator=(const CategoryManager& other);
  virtual ~CategoryManager();

  /// The category's text, or null for an id outside the registry.
  const CategoryStrings* getCategoryStrings(int categoryId) const;
  /// The name, or "" for an id outside the registry.
  std::string getCategoryNameString(int categoryId) const;
  /// The text of a value id of the category ("No Value" and "Unlisted Value" for -2, -3); "" when unknown.
  std::string getCategoryValueString(int categoryId, int valueId) const;
  std::string getCategoryValueString(const std::string& name, int valueId) const;
  /// True with the id of a registered name; false for a null output or an empty or unknown name.
  bool getCategoryName(const std::string& name, int* categoryId) const;
  /// True with both ids of a registered name and value (the special texts give -2 and -3); the
  /// category id is written once the name is found, even when the value is not.
  bool getCategoryNameAndValue(const std::string& name, const std::string& value, int* categoryId,
    int* valueId) const;
  /// The value ids of every category, by category id.
  const CategoryValueIdMap& getCategoryLists() const { return valueIds_; }

  /// Registers the name when new; the id goes to the output when given. False for an empty name.
  bool addAndGetCategoryName(const std::string& name, int* categoryId);
  /// Registers the value in the category when new; the id goes to the output when given. False
  /// for an empty value or an unknown category.
  bool addAndGetCategoryValue(int categoryId, const std::string& value, int* valueId);
  /// Both of the above in turn.
  bool addAndGetCategoryNameAndValue(const std::string& name, const std::string& value, int* categoryId,
    int* valueId);
  /// Gives the category a new name that is not registered yet; the ids stay.
  bool renameCategory(int categoryId, const std::string& name);
  /// Gives a value a new text the category does not hold yet; the ids stay.
  bool renameCategoryValue(int categoryId, int valueId, const std::string& value);
  /// Removes the category; the categories above it move down one id.
  void removeCategory(int categoryId);
  /// Removes the value; the values above it move down one id.
  void removeCategoryValue(int categoryId, int valueId);
  /// Removes everything, the predefined category included.
  void clear();

private:
  /// A name's category id and its value index (value text to value id).
  typedef std::pair<int, std::map<std::string, int>> NameEntry;

  CategoryStrings* _getNonConstCategoryStrings(int categoryId);
  /// The value index of a registered name (its id to the output when given), or null.
  const std::map<std::string, int>* _getCategoryValueInts(const std::string& name, int* categoryId) const;

  std::vector<std::unique_ptr<CategoryStrings>> categories_;
  CategoryValueIdMap valueIds_;
  std::map<std::string, NameEntry> names_;
};
