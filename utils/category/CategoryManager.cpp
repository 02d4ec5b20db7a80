/*
 * Keeps three containers in step: categories_, where a category's position is its id; names_, from
 * a name to that id and the category's value index; and valueIds_, the value ids by category.
 * Look-ups by id go through the vector, look-ups by text through names_. Additions, renames and
 * removals change each container that holds the affected item, because nothing is recomputed
 * later. The special ids -2 and -3 are answered on the way without being entered in valueIds_.
 */
#include "utils/category/CategoryManager.h"

#include <iostream>

namespace
{

constexpr char UNEXPECTED_VALUE[] = "ERROR:  Unexpected value.\n";

}

CategoryManager::CategoryManager()
{
  // The order fixes the ids: "Unknown" gets 0, "Surface Ship" 1 and "Contact" 13. Moving or
  // inserting an entry changes the ids after it.
  static const char* const PLATFORM_TYPES[] = {"Unknown", "Surface Ship", "Submarine", "Aircraft", "Satellite",
    "Helicopter", "Missile", "Decoy", "Buoy", "Reference Site", "Land Vehicle", "Land Site", "Torpedo", "Contact"};
  int typeId = 0;
  addAndGetCategoryName("Platform Type", &typeId);
  for (const char* value : PLATFORM_TYPES)
    addAndGetCategoryValue(typeId, value, nullptr);
}

// The platform types are not registered here; the assignment brings in whatever the other registry
// holds.
CategoryManager::CategoryManager(const CategoryManager& other)
{
  *this = other;
}

CategoryManager& CategoryManager::operator=(const CategoryManager& other)
{
  // Without this test, clear() would empty the source before it is copied.
  if (this == &other)
    return *this;
  clear();
  // The vector owns its elements through unique_ptr, so each one is cloned. Keeping the order
  // keeps the ids.
  for (const auto& strings : other.categories_)
    categories_.push_back(std::make_unique<CategoryStrings>(*strings));
  valueIds_ = other.valueIds_;
  names_ = other.names_;
  return *this;
}

CategoryManager::~CategoryManager()
{
  clear();
}

const CategoryStrings* CategoryManager::getCategoryStrings(int categoryId) const
{
  if (categoryId < 0 || static_cast<size_t>(categoryId) >= categories_.size())
    return nullptr;
  // The vector holds pointers, so its growth does not move the strings themselves: the result
  // stays valid until this category is removed or the registry is cleared or assigned.
  return categories_[categoryId].get();
}

CategoryStrings* CategoryManager::_getNonConstCategoryStrings(int categoryId)
{
  return const_cast<CategoryStrings*>(getCategoryStrings(categoryId));
}

// The result points into names_ and lives until that entry is erased. When null is returned,
// categoryId is left untouched.
const std::map<std::string, int>* CategoryManager::_getCategoryValueInts(const std::string& name,
  int* categoryId) const
{
  if (name.empty())
    return nullptr;
  const auto entry = names_.find(name);
  if (entry == names_.end())
    return nullptr;
  if (categoryId)
    *categoryId = entry->second.first;
  return &entry->second.second;
}

std::string CategoryManager::getCategoryNameString(int categoryId) const
{
  const CategoryStrings* strings = getCategoryStrings(categoryId);
  return strings ? strings->name() : std::string();
}

std::string CategoryManager::getCategoryValueString(int categoryId, int valueId) const
{
  const CategoryStrings* strings = getCategoryStrings(categoryId);
  return strings ? strings->getCategoryValueString(valueId) : std::string();
}

std::string CategoryManager::getCategoryValueString(const std::string& name, int valueId) const
{
  int categoryId = -1;
  if (!_getCategoryValueInts(name, &categoryId))
    return std::string();
  return getCategoryValueString(categoryId, valueId);
}

bool CategoryManager::getCategoryName(const std::string& name, int* categoryId) const
{
  return categoryId && _getCategoryValueInts(name, categoryId);
}

bool CategoryManager::getCategoryNameAndValue(const std::string& name, const std::string& value, int* categoryId,
  int* valueId) const
{
  if (value.empty() || !categoryId || !valueId)
    return false;
  const std::map<std::string, int>* values = _getCategoryValueInts(name, categoryId);
  if (!values)
    return false;
  // addAndGetCategoryValue does not enter the special texts, so they are resolved by comparison
  // once the index has no match.
  const auto found = values->find(value);
  if (found != values->end())
    *valueId = found->second;
  else if (value == CAT_VAL_NO_VAL_TEXT)
    *valueId = CAT_VAL_NO_VAL;
  else if (value == CAT_VAL_UNLISTED_VAL_TEXT)
    *valueId = CAT_VAL_UNLISTED_VAL;
  else
    return false;
  return true;
}

bool CategoryManager::addAndGetCategoryName(const std::string& name, int* categoryId)
{
  if (name.empty())
    return false;
  const auto entry = names_.find(name);
  // Registering a known name again succeeds and reports the existing id, so callers need no
  // look-up first.
  if (entry != names_.end())
  {
    if (categoryId)
      *categoryId = entry->second.first;
    return true;
  }
  // Ids are dense, so the count is the next free one: with categories 0 and 1 the new id is 2, the
  // position push_back fills below.
  const int newId = static_cast<int>(categories_.size());
  if (categoryId)
    *categoryId = newId;
  names_[name] = NameEntry(newId, {});
  categories_.push_back(std::make_unique<CategoryStrings>(name));
  // The empty set is entered right away because addAndGetCategoryValue and removeCategory give up
  // on a category without an entry here.
  valueIds_[newId] = {};
  return true;
}

bool CategoryManager::addAndGetCategoryValue(int categoryId, const std::string& value, int* valueId)
{
  if (value.empty())
    return false;
  // An unknown id yields an empty name, so the next test rejects it as well.
  const std::string name = getCategoryNameString(categoryId);
  if (name.empty())
    return false;
  // The special texts succeed with their fixed ids and return before the code that would give them
  // a dense one.
  if (value == CAT_VAL_NO_VAL_TEXT || value == CAT_VAL_UNLISTED_VAL_TEXT)
  {
    if (valueId)
      *valueId = value == CAT_VAL_NO_VAL_TEXT ? CAT_VAL_NO_VAL : CAT_VAL_UNLISTED_VAL;
    return true;
  }
  const auto entry = names_.find(name);
  if (entry == names_.end())
    return false;
  std::map<std::string, int>& values = entry->second.second;
  const auto found = values.find(value);
  if (found != values.end())
  {
    if (valueId)
      *valueId = found->second;
    return true;
  }
  // The size is read before the insertion and equals the position appendValueString will fill:
  // after Red (0) and Green (1), Blue gets 2.
  const int newId = static_cast<int>(values.size());
  if (valueId)
    *valueId = newId;
  values[value] = newId;
  CategoryStrings* strings = _getNonConstCategoryStrings(categoryId);
  if (!strings)
  {
    std::cerr << "ERROR:  Unexpected NULL\n";
    return false;
  }
  strings->appendValueString(value);
  const auto idSet = valueIds_.find(categoryId);
  if (idSet == valueIds_.end())
  {
    std::cerr << "ERROR:  Unexpected failure to find item\n";
    return false;
  }
  idSet->second.insert(newId);
  return true;
}

bool CategoryManager::addAndGetCategoryNameAndValue(const std::string& name, const std::string& value,
  int* categoryId, int* valueId)
{
  // A local id is needed for the second step even when the caller passes null. A refused value,
  // such as an empty one, leaves the category registered.
  int id = -1;
  if (!addAndGetCategoryName(name, &id))
    return false;
  if (categoryId)
    *categoryId = id;
  return addAndGetCategoryValue(id, value, valueId);
}

bool CategoryManager::renameCategory(int categoryId, const std::string& name)
{
  if (name.empty())
    return false;
  CategoryStrings* strings = _getNonConstCategoryStrings(categoryId);
  if (!strings || strings->name().empty())
  {
    std::cerr << UNEXPECTED_VALUE;
    return false;
  }
  // This also refuses the category's own current name.
  if (names_.count(name))
    return false;
  const auto current = names_.find(strings->name());
  if (current == names_.end() || current->second.first != categoryId)
  {
    std::cerr << UNEXPECTED_VALUE;
    return false;
  }
  // Inserting into a std::map leaves iterators valid, so current can still be moved from and then
  // erased. The id and the value index travel together.
  names_[name] = std::move(current->second);
  names_.erase(current);
  // The stored name is the key the value methods use to find the names_ entry, so it must change
  // with it.
  strings->setCategoryNameString(name);
  return true;
}

bool CategoryManager::renameCategoryValue(int categoryId, int valueId, const std::string& value)
{
  if (value.empty())
    return false;
  CategoryStrings* strings = _getNonConstCategoryStrings(categoryId);
  const std::string oldText = strings ? strings->getCategoryValueString(valueId) : std::string();
  const auto entry = strings ? names_.find(strings->name()) : names_.end();
  if (!strings || strings->name().empty() || oldText.empty() || entry == names_.end())
  {
    std::cerr << UNEXPECTED_VALUE;
    return false;
  }
  std::map<std::string, int>& values = entry->second.second;
  if (values.count(value))
    return false;
  // A special id gets past the checks above, since its text is not empty, but fails here because
  // the index holds no such id.
  const auto old = values.find(oldText);
  if (old == values.end() || old->second != valueId)
  {
    std::cerr << UNEXPECTED_VALUE;
    return false;
  }
  // A map key cannot be changed in place, so the entry is replaced under the same id. valueIds_
  // needs no change.
  values.erase(old);
  values[value] = valueId;
  strings->renameCategoryValue(valueId, value);
  return true;
}

void CategoryManager::removeCategory(int categoryId)
{
  const auto idSet = valueIds_.find(categoryId);
  if (idSet == valueIds_.end())
    return;
  // Map keys are fixed, so the map is rebuilt: removing 1 from 0, 1, 2, 3 leaves 0, 1, 2, with the
  // old 2 and 3 moved down. The value ids inside the sets stay.
  CategoryValueIdMap renumbered;
  for (auto& entry : valueIds_)
    if (entry.first != categoryId)
      renumbered[entry.first > categoryId ? entry.first - 1 : entry.first] = std::move(entry.second);
  valueIds_ = std::move(renumbered);
  const CategoryStrings* strings = getCategoryStrings(categoryId);
  if (!strings)
  {
    std::cerr << "ERROR:  Unexpected NULL\n";
    return;
  }
  // A copy, because the erase destroys the strings that own the name.
  const std::string name = strings->name();
  categories_.erase(categories_.begin() + categoryId);
  const auto entry = names_.find(name);
  if (entry == names_.end())
  {
    std::cerr << "ERROR:  Unexpected value\n";
    return;
  }
  names_.erase(entry);
  // Brings the ids in the name index in line with the shifted vector positions. Ids above the
  // removed one that a caller still holds now mean another category.
  for (auto& other : names_)
    if (other.second.first > categoryId)
      --other.second.first;
}

void CategoryManager::removeCategoryValue(int categoryId, int valueId)
{
  const auto idSet = valueIds_.find(categoryId);
  if (valueId < 0 || idSet == valueIds_.end())
    return;
  // Set elements cannot be modified, so a new set is built: removing 1 from 0, 1, 2 leaves 0, 1.
  std::set<int> renumbered;
  for (int id : idSet->second)
    if (id != valueId)
      renumbered.insert(id > valueId ? id - 1 : id);
  idSet->second = std::move(renumbered);
  CategoryStrings* strings = _getNonConstCategoryStrings(categoryId);
  if (!strings || strings->name().empty())
  {
    std::cerr << UNEXPECTED_VALUE;
    return;
  }
  // The text is fetched before the removal, after which the same id would give the next value. It
  // is also the key to erase from the index.
  const std::string text = strings->getCategoryValueString(valueId);
  strings->removeCategoryValue(text);
  const auto entry = names_.find(strings->name());
  if (entry == names_.end() || entry->second.first != categoryId || text.empty())
  {
    std::cerr << UNEXPECTED_VALUE;
    return;
  }
  std::map<std::string, int>& values = entry->second.second;
  values.erase(text);
  // Follows the shift in the strings, where the value at position valueId + 1 has moved down to
  // valueId.
  for (auto& other : values)
    if (other.second > valueId)
      --other.second;
}

void CategoryManager::clear()
{
  // The constructor's category is not registered again, so the next new category gets id 0.
  categories_.clear();
  valueIds_.clear();
  names_.clear();
}
