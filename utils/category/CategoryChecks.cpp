/*
 * Edits, compares, matches and saves the marks of a category filter, held in a map that the caller
 * passes in. Calls that take names first turn them into ids through the registry and then hand
 * over to the id versions. SynchronizeCategoryLists fits the marks to the registry's ids,
 * CategoryDataMatch tests an entity's current values against them, and GetCategoryChecksString and
 * AddCategoryChecksFromString turn them into text and back. The marks hold ids alone, so they have
 * a meaning only together with the registry that gave out those ids.
 */
#include "utils/category/CategoryChecks.h"

#include <vector>
#include "core/text/StringUtils.h"

namespace
{

/// The value marks of a category entry that has them, or null.
CategoryValueChecks* valueChecksOf(mCategoryValuesCheck* checks, int categoryId)
{
  // The pointer leads into the map itself, so it holds until the entry is erased or its value
  // marks are replaced. A non-null result also proves that the category exists, which lets callers
  // use operator[] afterwards without creating an entry.
  if (!checks)
    return nullptr;
  const auto entry = checks->find(categoryId);
  if (entry == checks->end() || !entry->second.second)
    return nullptr;
  return &*entry->second.second;
}

/// The pieces of the text between runs of separator characters; no piece is empty.
std::vector<std::string> splitAtAny(const std::string& text, const char* separators)
{
  // Each character of separators splits on its own, and find_first_not_of skips leading and
  // repeated ones: "~A~~B" split at "~" gives "A" and "B".
  std::vector<std::string> pieces;
  size_t begin = text.find_first_not_of(separators);
  while (begin != std::string::npos)
  {
    const size_t end = text.find_first_of(separators, begin);
    pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    begin = end == std::string::npos ? end : text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string trimmed(const std::string& text)
{
  const size_t begin = text.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS);
  if (begin == std::string::npos)
    return std::string();
  const size_t end = text.find_last_not_of(kelCore::STR_WHITE_SPACE_CHARS);
  return text.substr(begin, end - begin + 1);
}

/// The name of an item "name(m)": the item without its last three characters.
std::string itemName(const std::string& item)
{
  // The item must have at least three characters, or the unsigned length wraps; the reader passes
  // longer ones only. "Red(1)" has six, so the first three, "Red", remain.
  return item.substr(0, item.size() - 3);
}

/// The mark of an item "name(m)": whether the next-to-last character is the digit 1.
bool itemMark(const std::string& item)
{
  return item[item.size() - 2] == '1';
}

bool markOf(const CategoryValueChecks& values, int valueId, bool absent)
{
  const auto entry = values.find(valueId);
  return entry == values.end() ? absent : entry->second;
}

}

void SetCheckAll(mCategoryValuesCheck* checks, const bool& mark)
{
  if (!checks)
    return;
  for (auto& entry : *checks)
  {
    entry.second.first = mark;
    if (entry.second.second)
      for (auto& value : *entry.second.second)
        value.second = mark;
  }
}

void SetCheckAllCategorysValues(mCategoryValuesCheck* checks, const int& categoryId, const bool& mark)
{
  CategoryValueChecks* values = valueChecksOf(checks, categoryId);
  if (!values)
    return;
  (*checks)[categoryId].first = mark;
  for (auto& value : *values)
    value.second = mark;
}

void SetCheckAllCategorysValues(mCategoryValuesCheck* checks, const std::string& categoryName,
  const CategoryManager* manager, const bool& mark)
{
  int categoryId = -1;
  if (manager && manager->getCategoryName(categoryName, &categoryId))
    SetCheckAllCategorysValues(checks, categoryId, mark);
}

void SetCheckCategoryValue(mCategoryValuesCheck* checks, const int& categoryId, const int& valueId, const bool& mark)
{
  CategoryValueChecks* values = valueChecksOf(checks, categoryId);
  if (!values)
    return;
  // The category mark stays as it was, so a caller that wants it to follow must call
  // SetCategoryCheckBasedOnValueChecks afterwards.
  const auto value = values->find(valueId);
  if (value != values->end())
    value->second = mark;
}

void SetCheckCategoryValue(mCategoryValuesCheck* checks, const std::string& categoryName, const std::string& value,
  const CategoryManager* manager, const bool& mark)
{
  int categoryId = -1;
  int valueId = -1;
  if (manager && !categoryName.empty() && !value.empty() &&
      manager->getCategoryNameAndValue(categoryName, value, &categoryId, &valueId))
    SetCheckCategoryValue(checks, categoryId, valueId, mark);
}

void SetCategoryCheckBasedOnValueChecks(mCategoryValuesCheck* checks, const int& categoryId)
{
  const CategoryValueChecks* values = valueChecksOf(checks, categoryId);
  if (!values)
    return;
  bool anyMarked = false;
  // The two special entries count as well, so a marked "No Value" alone keeps the category marked;
  // an empty set of value marks clears it.
  for (const auto& value : *values)
    anyMarked = anyMarked || value.second;
  (*checks)[categoryId].first = anyMarked;
}

void SetCategoryCheckBasedOnValueChecks(mCategoryValuesCheck* checks, const std::string& categoryName,
  const CategoryManager* manager)
{
  int categoryId = -1;
  if (manager && manager->getCategoryName(categoryName, &categoryId))
    SetCategoryCheckBasedOnValueChecks(checks, categoryId);
}

bool ValuesChecksEqual(const CategoryValueChecks* first, const CategoryValueChecks* second)
{
  if (!first || !second)
    return first == second;
  return *first == *second;
}

bool CategoryChecksEqual(const mCategoryValuesCheck* first, const mCategoryValuesCheck* second)
{
  if (!first || !second)
    return first == second;
  // This compares structure as well as marks: a missing value entry differs from an unmarked one,
  // and a category without value marks differs from one with an empty set.
  return *first == *second;
}

void CopyCategoryChecks(const mCategoryValuesCheck* from, mCategoryValuesCheck* to, const bool& copyUnmarked)
{
  if (!from || !to)
    return;
  for (const auto& entry : *from)
  {
    if (entry.first == -1 || !entry.second.second || (!entry.second.first && !copyUnmarked))
      continue;
    auto& target = (*to)[entry.first];
    target.first = entry.second.first;
    if (!target.second)
      target.second.emplace();
    for (const auto& value : *entry.second.second)
      if (value.first != -1)
        (*target.second)[value.first] = value.second;
  }
}

void DeleteCategoryChecks(mCategoryValuesCheck* checks)
{
  if (checks)
    checks->clear();
}

void InsertUnlistedAndNoValueItems(mCategoryValuesCheck* checks, const bool& addNoValue, const bool& noValueMark,
  const bool& addUnlisted, const bool& unlistedMark)
{
  if (!checks)
    return;
  for (auto& entry : *checks)
  {
    if (!entry.second.second)
      continue;
    // emplace leaves an existing entry alone, so the given marks reach only categories that lacked
    // the entry.
    if (addUnlisted)
      entry.second.second->emplace(CAT_VAL_UNLISTED_VAL, unlistedMark);
    if (addNoValue)
      entry.second.second->emplace(CAT_VAL_NO_VAL, noValueMark);
  }
}

void AddCategoriesAndValuesToManager(const mCategoryValuesCheck* checks, const CategoryManager* source,
  CategoryManager* destination)
{
  if (!checks || !source || !destination)
    return;
  for (const auto& entry : *checks)
  {
    const std::string name = source->getCategoryNameString(entry.first);
    int categoryId = -1;
    // The order of these tests matters: the category is registered before the test for value
    // marks, so a category without them still reaches the destination.
    if (name.empty() || !destination->addAndGetCategoryName(name, &categoryId) || !entry.second.second)
      continue;
    for (const auto& value : *entry.second.second)
    {
      const std::string valueName = source->getCategoryValueString(entry.first, value.first);
      if (!valueName.empty())
        destination->addAndGetCategoryValue(categoryId, valueName, nullptr);
    }
  }
}

bool CategoryDataMatch(const mCategoryValuesCheck* checks, const CategoryCurrentMap* current)
{
  if (!checks || !current)
    return false;
  // Every category that takes part must agree, and the first that fails decides. With marks -3
  // true and 5 false, value 5 fails by its own mark, value 7 passes through the unlisted mark, and
  // an entity without the category fails because there is no -2 entry.
  for (const auto& entry : *checks)
  {
    if (entry.first == -1 || !entry.second.second || !entry.second.first)
      continue;
    const CategoryValueChecks& values = *entry.second.second;
    const auto data = current->find(entry.first);
    const int valueId = data == current->end() ? CAT_VAL_NO_VAL : data->second.first;
    const auto own = values.find(valueId);
    if (data == current->end())
    {
      if (own == values.end() || !own->second)
        return false;
    }
    else if (own != values.end() ? !own->second : !markOf(values, CAT_VAL_UNLISTED_VAL, false))
      return false;
  }
  return true;
}

std::string GetCategoryChecksString(const mCategoryValuesCheck* checks, const CategoryManager* manager,
  const char* categorySeparators, const char* valueSeparators)
{
  if (!checks || !manager || !categorySeparators || !valueSeparators)
    return " ";
  std::string text;
  for (const auto& entry : *checks)
  {
    if (!entry.second.first || entry.first == -1)
      continue;
    const CategoryValueChecks values = entry.second.second.value_or(CategoryValueChecks());
    const bool hasSpecials = values.count(CAT_VAL_UNLISTED_VAL) && values.count(CAT_VAL_NO_VAL);
    const bool unlisted = markOf(values, CAT_VAL_UNLISTED_VAL, false);
    // allMarked starts true only when both special entries exist and are marked, since a missing
    // one would still reject some entities. The values in the loop can then only lower it.
    bool allMarked = hasSpecials && unlisted && markOf(values, CAT_VAL_NO_VAL, false);
    const std::string name = manager->getCategoryNameString(entry.first);
    if (name.empty() || values.empty())
      continue;
    std::string part = name + "(1)";
    bool said = false;
    for (const auto& value : values)
    {
      allMarked = allMarked && value.second;
      if (value.first == -1 || (value.first == CAT_VAL_NO_VAL && !value.second))
        continue;
      const std::string valueName = manager->getCategoryValueString(entry.first, value.first);
      if (valueName.empty())
        continue;
      const bool special = value.first == CAT_VAL_UNLISTED_VAL || value.first == CAT_VAL_NO_VAL;
      // A value whose mark equals the unlisted one needs no text, since matching falls back to
      // that mark for a value that is not listed. With unlisted false, Red true and Blue false,
      // only "Red(1)" is added.
      if (special || value.second != unlisted)
        said = true;
      if ((special && value.second) || (!special && value.second != unlisted))
        part += valueSeparators + valueName + (value.second ? "(1)" : "(0)");
    }
    // A fully marked category lets everything pass and is left out. A named unlisted entry sets
    // said even when unmarked, so a marked category that rejects every value is still written, as
    // "Color(1)".
    if (allMarked || !said)
      continue;
    if (!text.empty())
      text += categorySeparators;
    text += part;
  }
  return text.empty() ? " " : text;
}

bool AddCategoryChecksFromString(const std::string& text, mCategoryValuesCheck* checks, CategoryManager* manager,
  const char* categorySeparators, const char* valueSeparators)
{
  if (text.empty() || !checks || !manager || !categorySeparators || !valueSeparators)
    return false;
  // A text of one space, as the writer returns when nothing filters, gives one piece too short to
  // name a category (unless a space is a separator), so the call succeeds and changes nothing.
  const std::vector<std::string> pieces = splitAtAny(text, categorySeparators);
  if (pieces.empty())
    return false;
  for (const std::string& piece : pieces)
  {
    const std::vector<std::string> items = splitAtAny(piece, valueSeparators);
    if (items.empty() || items.front().size() <= 3)
      continue;
    const std::string name = itemName(items.front());
    int categoryId = -1;
    if (!manager->addAndGetCategoryName(name, &categoryId))
      return false;
    auto& entry = (*checks)[categoryId];
    entry.first = itemMark(items.front());
    if (!entry.second)
      entry.second.emplace();
    CategoryValueChecks& values = *entry.second;
    // The writer leaves out unmarked special entries, so both start as false before the items are
    // read. "Color(1)~Red(1)~Blue(0)", with "~" between values, gives the category true, both
    // specials false, Red true and Blue false.
    values[CAT_VAL_UNLISTED_VAL] = false;
    values[CAT_VAL_NO_VAL] = false;
    for (size_t index = 1; index < items.size(); ++index)
    {
      const std::string item = trimmed(items[index]);
      if (item.size() <= 3)
        continue;
      int valueId = -1;
      if (!manager->addAndGetCategoryNameAndValue(name, itemName(item), &categoryId, &valueId))
        return false;
      values[valueId] = itemMark(item);
    }
  }
  return true;
}

void SynchronizeCategoryLists(const CategoryValueIdMap* valueIds, mCategoryValuesCheck* checks,
  const bool& addNoValue, const bool& addUnlisted)
{
  if (!valueIds || !checks)
    return;
  // erase returns the entry after the removed one, so the loop header does not advance by itself.
  for (auto entry = checks->begin(); entry != checks->end();)
    entry = valueIds->count(entry->first) ? std::next(entry) : checks->erase(entry);
  for (const auto& category : *valueIds)
  {
    const auto existing = checks->find(category.first);
    if (existing == checks->end())
    {
      CategoryValueChecks values;
      if (addNoValue)
        values[CAT_VAL_NO_VAL] = true;
      if (addUnlisted)
        values[CAT_VAL_UNLISTED_VAL] = true;
      for (const int valueId : category.second)
        values[valueId] = true;
      (*checks)[category.first] = {true, values};
      continue;
    }
    if (!existing->second.second)
      existing->second.second.emplace();
    CategoryValueChecks& values = *existing->second.second;
    // The unlisted mark decides for values not yet listed: with it false and Red marked, a
    // registry holding Red and Blue brings Blue in unmarked. Without an unlisted entry, new values
    // come in marked.
    const bool unlisted = markOf(values, CAT_VAL_UNLISTED_VAL, true);
    if (addUnlisted)
      values.emplace(CAT_VAL_UNLISTED_VAL, true);
    // A "No Value" entry added here is unmarked, unlike in a new category, where it is marked.
    if (addNoValue)
      values.emplace(CAT_VAL_NO_VAL, false);
    for (auto value = values.begin(); value != values.end();)
    {
      const bool special = value->first == CAT_VAL_UNLISTED_VAL || value->first == CAT_VAL_NO_VAL;
      value = special || category.second.count(value->first) ? std::next(value) : values.erase(value);
    }
    // emplace adds the missing values only, so the marks of values already listed survive.
    for (const int valueId : category.second)
      values.emplace(valueId, unlisted);
  }
}
