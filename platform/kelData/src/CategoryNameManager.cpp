/*
 * Hands out integer codes for category names and values and turns them back into text. Names and
 * values are numbered separately from 1; a value text has one code for all categories, and
 * valuesByName_ records which codes were added under each name. Two reserved value texts have
 * fixed codes outside these tables. Listeners hear of an addition after it is made, and of
 * clearing both before and after.
 */
#include "kelData/CategoryNameManager.h"

#include <algorithm>
#include <unordered_map>
#include "core/text/StringUtils.h"

namespace kelData {

/// Texts with codes from 1 on, found by text under the manager's case rule.
class CategoryNameManager::Codes
{
public:
  /// The code of `text`, or 0.
  int find(const std::string& text, bool caseSensitive) const
  {
    const auto found = index_.find(key_(text, caseSensitive));
    return found == index_.end() ? 0 : found->second;
  }

  /// The code of `text`, adding it when new; `added` tells which.
  int add(const std::string& text, bool caseSensitive, bool* added)
  {
    // An existing key is left alone and yields its old code. With two texts stored, a new one gets
    // code 3 and goes to texts_[2].
    const auto inserted = index_.emplace(key_(text, caseSensitive), static_cast<int>(texts_.size()) + 1);
    *added = inserted.second;
    // The first spelling is the one kept: when case is ignored, "red" added after "Red" gets the
    // same code, and text() still gives "Red".
    if (inserted.second)
      texts_.push_back(text);
    return inserted.first->second;
  }

  /// The text of a code, or null.
  const std::string* text(int code) const
  {
    // The pointer leads into texts_, so it must not be kept across add() or clear().
    return (code >= 1 && code <= static_cast<int>(texts_.size())) ? &texts_[code - 1] : nullptr;
  }

  /// The number of codes.
  int size() const { return static_cast<int>(texts_.size()); }

  /// Rebuilds the lookup for another case rule; the first spelling of texts that now coincide keeps the lookup.
  void reindex(bool caseSensitive)
  {
    // Codes and texts stay as they are. If "Red" is 1 and "RED" is 2, both find 1 once case is
    // ignored, while code 2 still reads "RED".
    index_.clear();
    for (size_t i = 0; i < texts_.size(); ++i)
      index_.emplace(key_(texts_[i], caseSensitive), static_cast<int>(i) + 1);
  }

  void clear()
  {
    index_.clear();
    texts_.clear();
  }

private:
  static std::string key_(const std::string& text, bool caseSensitive)
  {
    return caseSensitive ? text : kelCore::lowerCase(text);
  }

  // The keys follow one case rule, so find() and add() must be given the rule of the last
  // reindex().
  std::unordered_map<std::string, int> index_;
  std::vector<std::string> texts_;
};

namespace {

/// The reserved value codes with their texts.
struct ReservedValue
{
  int code;
  const char* text;
};

constexpr ReservedValue RESERVED_VALUES[] = {
  { CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME, CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME_STR },
  { CategoryNameManager::UNLISTED_CATEGORY_VALUE, CategoryNameManager::UNLISTED_CATEGORY_VALUE_STR },
};

}

CategoryNameManager::CategoryNameManager()
  : names_(std::make_unique<Codes>()),
    values_(std::make_unique<Codes>())
{
}

CategoryNameManager::~CategoryNameManager() = default;

int CategoryNameManager::nameToInt(const std::string& name) const
{
  const int code = names_->find(name, caseSensitive_);
  return code == 0 ? NO_CATEGORY_NAME : code;
}

int CategoryNameManager::valueToInt(const std::string& value) const
{
  // Reserved texts are checked first and compared exactly, even when the manager ignores case.
  for (const ReservedValue& reserved : RESERVED_VALUES)
  {
    if (value == reserved.text)
      return reserved.code;
  }
  const int code = values_->find(value, caseSensitive_);
  return code == 0 ? NO_CATEGORY_VALUE : code;
}

std::string CategoryNameManager::nameIntToString(int nameInt) const
{
  const std::string* text = names_->text(nameInt);
  return text ? *text : NO_CATEGORY_NAME_STR;
}

std::string CategoryNameManager::valueIntToString(int valueInt) const
{
  for (const ReservedValue& reserved : RESERVED_VALUES)
  {
    if (valueInt == reserved.code)
      return reserved.text;
  }
  const std::string* text = values_->text(valueInt);
  return text ? *text : NO_CATEGORY_VALUE_STR;
}

void CategoryNameManager::allCategoryNameInts(std::vector<int>& nameInts) const
{
  nameInts.clear();
  // Codes have no gaps, so counting up to the size reaches each of them.
  for (int code = 1; code <= names_->size(); ++code)
    nameInts.push_back(code);
}

void CategoryNameManager::allValueIntsInCategory(int nameInt, std::vector<int>& valueInts) const
{
  const auto found = valuesByName_.find(nameInt);
  if (found == valuesByName_.end())
    valueInts.clear();
  else
    valueInts = found->second;
}

int CategoryNameManager::addCategoryName(const std::string& name)
{
  if (name.empty())
    return NO_CATEGORY_NAME;
  bool added = false;
  const int code = names_->add(name, caseSensitive_, &added);
  if (added)
  {
    // Creates the empty list that addCategoryValue() takes as proof that the name exists. It is in
    // place before the listeners run, so they can already query the new name.
    valuesByName_[code];
    listeners_.forEach([code](Listener& l) { l.onAddCategory(code); });
  }
  return code;
}

int CategoryNameManager::addCategoryValue(int nameInt, const std::string& value)
{
  const auto category = valuesByName_.find(nameInt);
  if (category == valuesByName_.end())
    return NO_CATEGORY_VALUE;
  const int reserved = valueToInt(value);
  // A reserved text returns its fixed code and is not listed under the name. An unknown text also
  // comes through valueToInt(), so this works only while NO_CATEGORY_VALUE is not negative and the
  // reserved codes are.
  if (reserved < 0)
    return reserved;
  bool added = false;
  const int code = values_->add(value, caseSensitive_, &added);
  std::vector<int>& listed = category->second;
  // Looks at this category's list because `added` covers all categories: "Red" known from one name
  // keeps its code under a second, but is new there and is announced again.
  if (std::find(listed.begin(), listed.end(), code) != listed.end())
    return code;
  listed.push_back(code);
  listeners_.forEach([nameInt, code](Listener& l) { l.onAddValue(nameInt, code); });
  return code;
}

bool CategoryNameManager::isCaseSensitive() const
{
  return caseSensitive_;
}

void CategoryNameManager::setCaseSensitive(bool caseSensitive)
{
  if (caseSensitive == caseSensitive_)
    return;
  caseSensitive_ = caseSensitive;
  // The keys must be rebuilt together with the flag; otherwise lookups would use keys of one rule
  // on an index of the other.
  names_->reindex(caseSensitive_);
  values_->reindex(caseSensitive_);
}

void CategoryNameManager::clear()
{
  // Listeners are told while the old codes can still be turned into text. Numbering restarts at 1
  // afterwards, so a code kept from before could come to mean another text.
  listeners_.forEach([](Listener& l) { l.onClear(); });
  names_->clear();
  values_->clear();
  valuesByName_.clear();
  listeners_.forEach([](Listener& l) { l.doneClearing(); });
}

void CategoryNameManager::addListener(ListenerPtr listener)
{
  listeners_.add(listener);
}

void CategoryNameManager::removeListener(ListenerPtr listener)
{
  listeners_.remove(listener);
}

void CategoryNameManager::moveListenersTo(CategoryNameManager& successor, const std::function<void()>& putInPlace)
{
  // The order matters: listeners let go of the old codes, the caller puts the successor in place,
  // and only then does doneClearing() run.
  listeners_.forEach([](Listener& l) { l.onClear(); });
  putInPlace();
  // Copied before the hand-over, so that doneClearing() reaches the listeners of this manager and
  // not those the successor already had.
  const kelCore::ObserverList<Listener> handed = listeners_;
  // With itself as successor the manager keeps its listeners, and both notifications still go out.
  if (&successor != this)
    listeners_.moveTo(successor.listeners_);
  handed.forEach([](Listener& l) { l.doneClearing(); });
}

}
