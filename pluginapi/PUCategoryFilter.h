#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "utils/category/CategoryChecks.h"
#include "utils/category/CategoryManager.h"

namespace FXEX
{
class FXCheckTreeList;
}

namespace PUCategoryFilter
{

/**
 * A category filter of a plug-in: check marks over a category registry that the filter shares and
 * does not own. It tells whether an entity passes, by the host's current category data, and keeps
 * its marks as check text ("Color(1)~Red(1)", categories joined by the grave accent).
 */
class CategoryMatchFilter
{
public:
  /// A filter without marks over the registry; `dataClock` goes with every request of an entity's
  /// current category data to the host.
  CategoryMatchFilter(CategoryManager& manager, bool dataClock);
  /// Shares the registry and copies the marks.
  CategoryMatchFilter(const CategoryMatchFilter& other);
  /// Copies the other filter's registry contents into this filter's registry, and its marks.
  CategoryMatchFilter& operator=(const CategoryMatchFilter& other);
  virtual ~CategoryMatchFilter();

  /// Brings the marks in line with the registry: new categories and values get marks, those the
  /// registry no longer has lose theirs.
  void synchronize();
  void checkAll(bool mark);
  /// Marks or unmarks a category and all its values.
  void checkCategory(const std::string& category, bool mark);
  /// Marks or unmarks one value; the category is then marked exactly when one of its values is.
  void checkValue(const std::string& category, const std::string& value, bool mark);

  /// Whether an entity with these current values (category name to value) passes. A value that the
  /// registry does not know passes its category; a category without a value passes unless its
  /// "No Value" mark is there and unset.
  bool doesCategoryMatch(const std::map<std::string, std::string>& values) const;
  /// The same with the entity's current category data asked of the host.
  bool doesPlatformMatch(uint64_t entityId) const;

  /// The check text of the marks; a single space when nothing filters.
  std::string saveToString() const;
  /// Replaces the marks with those of the check text, registering names the registry does not know,
  /// and completes them with marked special entries: 0 when the text was read, 1 when not (the marks
  /// then stay as far as they were read).
  int loadFromString(const std::string& text);

  /// Shows the marks in the check tree list, below its first root item (UpdateCategoryTreeList).
  void updateTree(FXEX::FXCheckTreeList* list) const;

  const CategoryManager& manager() const { return *manager_; }
  const mCategoryValuesCheck& checks() const { return checks_; }

private:
  CategoryManager* manager_;
  mCategoryValuesCheck checks_;
  bool dataClock_;
};

/// Owns the category registry of a plug-in's filters and fills it from the host's scenario.
class Manager
{
public:
  /// Told after every synchronisation with the scenario.
  class Listener
  {
  public:
    virtual ~Listener() = default;
    virtual void syncedToScenario() = 0;
  };

  Manager();
  virtual ~Manager();
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  CategoryManager& categoryManager() const { return *categoryManager_; }
  /// Adds a listener, also once more when it is there already; the listener is not owned.
  void addListener(Listener* listener);
  /// Removes every occurrence of the listener.
  void removeListener(Listener* listener);
  /// Registers the scenario's categories and values (after emptying the registry with `clearFirst`)
  /// when the scenario is open and has categories; the registry stays as it was otherwise. The
  /// listeners are told in every case.
  void syncListsToScenario(bool clearFirst);

private:
  void fireSyncedToScenario_();

  std::unique_ptr<CategoryManager> categoryManager_;
  std::vector<Listener*> listeners_;
};

/**
 * Shows the marks in the list: the categories as children of its first root item (which the list's
 * owner makes), each with its values as children, in ascending id order and with notification off.
 * Items are reused in place, surplus ones removed and missing ones appended (a new category item
 * checked and expanded). An item that has the keyboard focus keeps its check mark; its label is
 * still refreshed. Without marks or registry the root's children are removed; without a list or
 * root item nothing is done.
 */
void UpdateCategoryTreeList(const mCategoryValuesCheck* checks, const CategoryManager* manager,
  FXEX::FXCheckTreeList* list);

}
