/*
 * Keeps check marks per category and value, decides by them whether an entity's values pass, and
 * shows them in a tree. Manager fills a registry of names and ids from the scenario and then tells
 * its listeners; CategoryMatchFilter holds marks keyed by those ids and a plain pointer to the
 * registry, which must outlive it. Marks do not follow registry changes by themselves, so
 * synchronize() has to run after them. The tree is only a view: marks are written to it and not
 * read back.
 */
#include "pluginapi/PUCategoryFilter.h"

#include <algorithm>
#include <set>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriScenario.h"
#include "utils/checktree/FXCheckTreeList.h"

namespace PUCategoryFilter
{

namespace
{
// Saving and loading share these two separators; a change to either makes check texts that were
// stored earlier split differently.
constexpr char CATEGORY_SEPARATOR[] = "`";
constexpr char VALUE_SEPARATOR[] = "~";
}

CategoryMatchFilter::CategoryMatchFilter(CategoryManager& manager, bool dataClock)
  : manager_(&manager), dataClock_(dataClock)
{
}

CategoryMatchFilter::CategoryMatchFilter(const CategoryMatchFilter& other)
  : manager_(other.manager_), dataClock_(other.dataClock_)
{
  // The value marks hang off pointers that each filter deletes in its destructor, so the copy
  // needs value maps of its own.
  CopyCategoryChecks(&other.checks_, &checks_, true);
}

CategoryMatchFilter& CategoryMatchFilter::operator=(const CategoryMatchFilter& other)
{
  // Without this test, assigning a filter to itself would delete the marks before they are copied.
  if (this == &other)
    return *this;
  *manager_ = *other.manager_;
  // The old marks go only after the registry has taken the other's contents, and the new ones
  // carry the other's ids, which this registry now knows. Other filters that share this registry
  // see its new contents too.
  DeleteCategoryChecks(&checks_);
  CopyCategoryChecks(&other.checks_, &checks_, true);
  dataClock_ = other.dataClock_;
  return *this;
}

CategoryMatchFilter::~CategoryMatchFilter()
{
  DeleteCategoryChecks(&checks_);
}

void CategoryMatchFilter::synchronize()
{
  SynchronizeCategoryLists(&manager_->getCategoryLists(), &checks_, true, true);
}

void CategoryMatchFilter::checkAll(bool mark)
{
  SetCheckAll(&checks_, mark);
}

void CategoryMatchFilter::checkCategory(const std::string& category, bool mark)
{
  SetCheckAllCategorysValues(&checks_, category, manager_, mark);
}

void CategoryMatchFilter::checkValue(const std::string& category, const std::string& value, bool mark)
{
  SetCheckCategoryValue(&checks_, category, value, manager_, mark);
  // The category's own mark has to be worked out again from its values, because doesCategoryMatch
  // skips a category that is unmarked.
  SetCategoryCheckBasedOnValueChecks(&checks_, category, manager_);
}

// All filtering categories must pass, so the first failure decides, and a filter without marks
// passes everything. Example: a marked category holds value 1 checked and value 2 unchecked. An
// entity with value 2 fails; one with a registered value 3 that has no mark here passes only if
// the unlisted entry is there and checked.
bool CategoryMatchFilter::doesCategoryMatch(const std::map<std::string, std::string>& values) const
{
  for (const auto& entry : checks_)
  {
    // An unmarked category, or one without value marks, does not filter at all.
    if (!entry.second.first || !entry.second.second)
      continue;
    const CategoryValueChecks& marks = *entry.second.second;
    const auto value = values.find(manager_->getCategoryNameString(entry.first));
    if (value == values.end())
    {
      const auto noValue = marks.find(CAT_VAL_NO_VAL);
      if (noValue != marks.end() && !noValue->second)
        return false;
      continue;
    }
    int categoryId = -1;
    int valueId = -1;
    if (!manager_->getCategoryNameAndValue(value->first, value->second, &categoryId, &valueId))
      continue;
    const auto own = marks.find(valueId);
    const auto unlisted = marks.find(CAT_VAL_UNLISTED_VAL);
    // The value's own mark wins, even when it is unset; the unlisted entry counts only for a value
    // without one.
    const bool passes = own != marks.end() ? own->second : unlisted != marks.end() && unlisted->second;
    if (!passes)
      return false;
  }
  return true;
}

bool CategoryMatchFilter::doesPlatformMatch(uint64_t entityId) const
{
  std::map<std::string, std::string> values;
  DOVeri::retrieveCurrentCategoryData(entityId, &values, dataClock_);
  return doesCategoryMatch(values);
}

std::string CategoryMatchFilter::saveToString() const
{
  return GetCategoryChecksString(&checks_, manager_, CATEGORY_SEPARATOR, VALUE_SEPARATOR);
}

int CategoryMatchFilter::loadFromString(const std::string& text)
{
  DeleteCategoryChecks(&checks_);
  const bool read = AddCategoryChecksFromString(text, &checks_, manager_, CATEGORY_SEPARATOR, VALUE_SEPARATOR);
  // This runs after a failed read too, so that the marks read up to then also get their special
  // entries.
  InsertUnlistedAndNoValueItems(&checks_, true, true, true, true);
  return read ? 0 : 1;
}

void CategoryMatchFilter::updateTree(FXEX::FXCheckTreeList* list) const
{
  UpdateCategoryTreeList(&checks_, manager_, list);
}

Manager::Manager()
  : categoryManager_(std::make_unique<CategoryManager>())
{
}

Manager::~Manager() = default;

void Manager::addListener(Listener* listener)
{
  listeners_.push_back(listener);
}

void Manager::removeListener(Listener* listener)
{
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void Manager::syncListsToScenario(bool clearFirst)
{
  std::map<std::string, std::set<std::string>*> categories;
  // The order matters: the host is asked for categories only once a scenario is known to be open.
  if (DOVeri::isScenarioInitialized() && DOVeri::retrieveScenarioCategories(&categories) != 0)
  {
    if (clearFirst)
      categoryManager_->clear();
    for (const auto& category : categories)
      if (category.second)
        for (const std::string& value : *category.second)
          categoryManager_->addAndGetCategoryNameAndValue(category.first, value, nullptr, nullptr);
  }
  // The sets belong to this method once the host has filled the map. The loop stands outside the
  // condition, so they are freed whatever the call returned.
  for (const auto& category : categories)
    delete category.second;
  fireSyncedToScenario_();
}

void Manager::fireSyncedToScenario_()
{
  // Runs over a copy, so that a listener may add or remove listeners from its call-back without
  // breaking the loop. Such changes count from the next round.
  for (Listener* listener : std::vector<Listener*>(listeners_))
    listener->syncedToScenario();
}

namespace
{

/// Checks or unchecks the item by the mark, unless it has the keyboard focus.
void showMark(FXEX::FXCheckTreeList& list, FXEX::FXCheckTreeItem* item, bool mark)
{
  // The user may be working on this item, so a refresh leaves its mark alone.
  if (item->hasFocus())
    return;
  if (mark)
    list.checkItem(item, false);
  else
    list.uncheckItem(item, false);
}

/// A new item with the label, appended to the parent's children.
FXEX::FXCheckTreeItem* appendNew(FXEX::FXCheckTreeList& list, FXEX::FXCheckTreeItem* parent, const std::string& label)
{
  return list.appendItem(parent, new FXEX::FXCheckTreeItem(label.c_str()), false);
}

/// Removes the item and its later siblings.
void removeFrom(FXEX::FXCheckTreeList& list, FXEX::FXCheckTreeItem* first)
{
  // Null means that the items ran out before the marks did, so nothing is surplus.
  if (first)
    list.removeItems(first, first->getParent()->getLast(), false);
}

/// The value items of one category, reused in place and completed.
void showValues(FXEX::FXCheckTreeList& list, FXEX::FXCheckTreeItem* category, int categoryId,
  const CategoryValueChecks& values, const CategoryManager& manager)
{
  FXEX::FXCheckTreeItem* cursor = category->getFirst();
  for (const auto& [valueId, mark] : values)
  {
    const std::string name = valueId == -1 ? std::string() : manager.getCategoryValueString(categoryId, valueId);
    // A nameless value is skipped before the cursor moves, so it leaves no gap and the next value
    // takes this item.
    if (name.empty())
      continue;
    FXEX::FXCheckTreeItem* value = cursor;
    if (value)
    {
      list.setItemText(value, name.c_str());
      cursor = cursor->getNext();
    }
    else
      value = appendNew(list, category, name);
    showMark(list, value, mark);
  }
  // The cursor now stands on the first item that was not reused. With five old items and three
  // named values, the last two are removed.
  removeFrom(list, cursor);
}

}

void UpdateCategoryTreeList(const mCategoryValuesCheck* checks, const CategoryManager* manager,
  FXEX::FXCheckTreeList* list)
{
  if (!list || !list->getFirstItem())
    return;
  FXEX::FXCheckTreeItem* root = list->getFirstItem();
  if (!checks || !manager || checks->empty())
  {
    removeFrom(*list, root->getFirst());
    return;
  }
  FXEX::FXCheckTreeItem* cursor = root->getFirst();
  for (const auto& [categoryId, entry] : *checks)
  {
    const std::string name = categoryId == -1 ? std::string() : manager->getCategoryNameString(categoryId);
    // As with the values, a skipped category uses up no item.
    if (!entry.second || name.empty())
      continue;
    FXEX::FXCheckTreeItem* category = cursor;
    if (category)
    {
      showMark(*list, category, entry.first);
      list->setItemText(category, name.c_str());
      cursor = cursor->getNext();
    }
    else
    {
      category = appendNew(*list, root, name);
      list->checkItem(category, false);
      list->expandTree(category, false);
    }
    showValues(*list, category, categoryId, *entry.second, *manager);
  }
  removeFrom(*list, cursor);
}

}
