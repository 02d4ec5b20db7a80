/*
 * Decides whether the category values of an object pass a filter, and converts the filter to and
 * from text. Each category code maps to an entry with pass or reject checks per value code and an
 * optional expression, which decides alone when present; data passes when no entry rejects it. The
 * codes belong to the store's CategoryNameManager and lose their meaning when it is cleared, so an
 * auto-updating filter registers a listener that empties it then. The text form spells names and
 * values out and therefore does not depend on codes.
 */
#include "kelData/CategoryFilter.h"

#include <algorithm>
#include <vector>
#include "kelData/CategoryDataSlice.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/DataStore.h"
#include "kelData/RegExpFilterFactory.h"

namespace kelData {

namespace {

// Stands for a category in which the examined data holds no value.
constexpr int NO_VALUE = CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME;
// Key of the check that applies to values the entry does not list.
constexpr int UNLISTED = CategoryNameManager::UNLISTED_CATEGORY_VALUE;

// Words and separators of the text form.
constexpr char CATEGORY_SEPARATOR = ';';
// For example, "Color:+Red,-Blue;Shape:~sq" holds two categories: the first with two value checks,
// the second with an expression.
constexpr char NAME_END = ':';
constexpr char ITEM_SEPARATOR = ',';
constexpr char REGEXP_MARK = '~';
constexpr char PASS_MARK = '+';
constexpr char REJECT_MARK = '-';
constexpr char ESCAPE_MARK = '%';
constexpr const char* UNLISTED_WORD = "{unlisted}";
constexpr const char* NO_VALUE_WORD = "{novalue}";
constexpr const char* HEX_DIGITS = "0123456789ABCDEF";

/// Whether a byte of a text is written as an escape.
bool isEscaped(unsigned char c)
{
  // The item marks '+', '-' and '~' are not in this set because they count only as the first byte
  // of an item. Braces are, so a value spelled {novalue} is written %7Bnovalue%7D and cannot be
  // taken for the reserved word. Bytes from 0x80 on, as in UTF-8 text, are written as they are.
  return c < 0x20 || c == 0x7F || c == '%' || c == ';' || c == ':' || c == ',' || c == '{' || c == '}' || c == '"' || c == '\\';
}

/// Appends a name, value or expression text in its written form.
void appendText(std::string& out, const std::string& text)
{
  for (const char ch : text)
  {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (isEscaped(c))
    {
      out += ESCAPE_MARK;
      // High digit first: ';' is 0x3B and becomes %3B.
      out += HEX_DIGITS[c >> 4];
      out += HEX_DIGITS[c & 0x0F];
    }
    else
      out += ch;
  }
}

/// The value of a hexadecimal digit, or -1.
int hexValue(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

/// Reads a written text; false when it is empty or holds a broken escape or a byte that must be escaped.
bool readText(const std::string& written, std::string& text)
{
  text.clear();
  for (size_t i = 0; i < written.size(); ++i)
  {
    const char c = written[i];
    if (c != ESCAPE_MARK)
    {
      if (isEscaped(static_cast<unsigned char>(c)))
        return false;
      text += c;
      continue;
    }
    // Both digits must be there: for "%3", i + 2 is 2, which equals the size, and the text is
    // refused.
    if (i + 2 >= written.size())
      return false;
    const int high = hexValue(written[i + 1]);
    const int low = hexValue(written[i + 2]);
    if (high < 0 || low < 0)
      return false;
    // "%3B" gives 3 * 16 + 11 = 59, which is ';' again.
    text += static_cast<char>(high * 16 + low);
    // Skips the two digits; the loop's own step then passes the mark.
    i += 2;
  }
  return !text.empty();
}

/// Splits at a separator byte (escapes never contain one).
std::vector<std::string> split(const std::string& text, char separator)
{
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;)
  {
    const size_t end = text.find(separator, start);
    // For the last part `end` is npos, and substr() cuts the oversized length at the end of the
    // text. A trailing separator yields an empty last part: "a;" gives "a" and "".
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos)
      return parts;
    start = end + 1;
  }
}

/// One category as read from the text form, with texts not yet turned into codes.
struct ReadCategory
{
  std::string name;
  // Empty means that the category has no expression; readText() refuses an empty one, so the two
  // cases cannot be confused.
  std::string pattern;
  // Kept in written order, so that for a repeated value the last check wins.
  std::vector<std::pair<std::string, bool>> values;
  // Checks for UNLISTED and NO_VALUE, kept apart because their codes are fixed and need no lookup
  // by text.
  std::vector<std::pair<int, bool>> reserved;
};

/// Reads one category; false when it is not well formed.
bool readCategory(const std::string& written, ReadCategory& category)
{
  // The first raw ':' must end the name, because one inside a name is written %3A.
  const size_t nameEnd = written.find(NAME_END);
  if (nameEnd == std::string::npos || !readText(written.substr(0, nameEnd), category.name))
    return false;
  const std::string items = written.substr(nameEnd + 1);
  // "Color:" is well formed: it yields an entry without checks, which passes everything.
  if (items.empty())
    return true;
  for (const std::string& item : split(items, ITEM_SEPARATOR))
  {
    // Has to come before substr(1), which throws on an empty string; "+Red,,-Blue" ends here.
    if (item.empty())
      return false;
    const std::string rest = item.substr(1);
    if (item[0] == REGEXP_MARK)
    {
      // A category takes one expression at most; a pattern that is already filled marks a second
      // one.
      if (!category.pattern.empty() || !readText(rest, category.pattern))
        return false;
      continue;
    }
    if (item[0] != PASS_MARK && item[0] != REJECT_MARK)
      return false;
    const bool pass = item[0] == PASS_MARK;
    // The reserved words are compared in written form, since readText() would refuse their raw
    // braces.
    if (rest == UNLISTED_WORD)
      category.reserved.emplace_back(UNLISTED, pass);
    else if (rest == NO_VALUE_WORD)
      category.reserved.emplace_back(NO_VALUE, pass);
    else
    {
      std::string value;
      if (!readText(rest, value))
        return false;
      category.values.emplace_back(value, pass);
    }
  }
  return true;
}

/// Appends one "+" or "-" item.
void appendChoice(std::string& out, bool& first, bool pass, const std::string& written)
{
  if (!first)
    out += ITEM_SEPARATOR;
  first = false;
  out += pass ? PASS_MARK : REJECT_MARK;
  out += written;
}

}

/// Empties an auto-updating filter when the store's codes are cleared.
class CategoryFilter::ClearListener : public CategoryNameManager::Listener
{
public:
  explicit ClearListener(CategoryFilter& filter) : filter_(filter) {}

  // New codes leave those already handed out unchanged, so the entries stay valid.
  void onAddCategory(int) override {}
  void onAddValue(int, int) override {}
  void onClear() override { filter_.clear(); }
  void doneClearing() override {}

private:
  // The filter owns the listener and takes it off the manager in its destructor, before this
  // reference would dangle.
  CategoryFilter& filter_;
};

CategoryFilter::CategoryFilter(DataStore* store, bool autoUpdate)
  : store_(store)
{
  setAutoUpdate_(autoUpdate);
}

// The copy starts without auto-update, even when the other filter has it.
CategoryFilter::CategoryFilter(const CategoryFilter& other)
  : store_(other.store_),
    entries_(other.entries_)
{
}

CategoryFilter::~CategoryFilter()
{
  // An auto-updating filter reaches its manager through the store here, so the store must still be
  // alive.
  setAutoUpdate_(false);
}

CategoryFilter& CategoryFilter::operator=(const CategoryFilter& other)
{
  // Keeps this filter's own auto-update setting instead of taking the other's; with a null store
  // it ends up off.
  assign(other, false);
  return *this;
}

void CategoryFilter::assign(const CategoryFilter& other, bool copyAutoUpdate)
{
  if (this == &other)
    return;
  // Worked out before the listener goes, because listener_ itself is the record of the setting.
  const bool autoUpdate = copyAutoUpdate ? other.listener_ != nullptr : listener_ != nullptr;
  // The listener sits with the old store's manager, so it has to leave before store_ changes and
  // can join the new manager only afterwards.
  setAutoUpdate_(false);
  store_ = other.store_;
  entries_ = other.entries_;
  setAutoUpdate_(autoUpdate);
}

void CategoryFilter::setAutoUpdate_(bool autoUpdate)
{
  // Calling again with the same setting does nothing, so a filter has one listener at most.
  // Without a store there is no manager to register with.
  if (autoUpdate == (listener_ != nullptr) || store_ == nullptr)
    return;
  CategoryNameManager& names = store_->categoryNameManager();
  if (autoUpdate)
  {
    listener_ = std::make_shared<ClearListener>(*this);
    names.addListener(listener_);
  }
  else
  {
    names.removeListener(listener_);
    listener_.reset();
  }
}

bool CategoryFilter::operator==(const CategoryFilter& other) const
{
  // Entries are compared as stored, not by effect: an entry without checks passes everything but
  // still makes two filters differ.
  if (store_ != other.store_ || entries_.size() != other.entries_.size())
    return false;
  // Walking both in step relies on the maps yielding their entries in key order.
  for (auto a = entries_.begin(), b = other.entries_.begin(); a != entries_.end(); ++a, ++b)
  {
    if (a->first != b->first || a->second.values != b->second.values)
      return false;
    const RegExpFilter* ra = a->second.regExp.get();
    const RegExpFilter* rb = b->second.regExp.get();
    // Expressions are equal when their patterns are, even if they are separate objects.
    if ((ra == nullptr) != (rb == nullptr) || (ra && ra->pattern() != rb->pattern()))
      return false;
  }
  return true;
}

void CategoryFilter::simplify()
{
  // The codes are collected first because simplify(int) may erase the entry that an iterator over
  // entries_ stands on.
  std::vector<int> names;
  for (const auto& entry : entries_)
    names.push_back(entry.first);
  for (int name : names)
    simplify(name);
}

void CategoryFilter::simplify(int nameInt)
{
  const auto found = entries_.find(nameInt);
  if (found == entries_.end())
    return;
  ValuesCheck& values = found->second.values;
  const auto unlisted = values.find(UNLISTED);
  // Copied out before the loop, which may erase the UNLISTED check itself. A missing check counts
  // as a rejection.
  const bool unlistedPass = unlisted != values.end() && unlisted->second;
  for (auto it = values.begin(); it != values.end();)
  {
    // With unlisted values passing, a passing Red repeats the general verdict and is dropped,
    // while a rejected Blue stays. A reserved code is dropped when it rejects.
    const bool redundant = it->first == UNLISTED || it->first == NO_VALUE ? !it->second : it->second == unlistedPass;
    it = redundant ? values.erase(it) : std::next(it);
  }
  if (!nameContributesToFilter(nameInt))
    entries_.erase(found);
}

void CategoryFilter::clear()
{
  entries_.clear();
}

bool CategoryFilter::isEmpty() const
{
  return entries_.empty();
}

void CategoryFilter::setValue(int nameInt, int valueInt, bool pass)
{
  entries_[nameInt].values[valueInt] = pass;
}

void CategoryFilter::removeValue(int nameInt, int valueInt)
{
  const auto found = entries_.find(nameInt);
  // The entry stays even when its last check goes. Without an expression it then passes
  // everything, yet isEmpty() remains false.
  if (found != entries_.end())
    found->second.values.erase(valueInt);
}

void CategoryFilter::removeName(int nameInt)
{
  entries_.erase(nameInt);
}

void CategoryFilter::getValues(int nameInt, ValuesCheck& values) const
{
  const auto found = entries_.find(nameInt);
  if (found == entries_.end())
    values.clear();
  else
    values = found->second.values;
}

// The filter keeps its hold on the expression; do not use the pointer after the expression is
// replaced or the entry erased.
const RegExpFilter* CategoryFilter::getRegExp(int nameInt) const
{
  const auto found = entries_.find(nameInt);
  return found == entries_.end() ? nullptr : found->second.regExp.get();
}

std::string CategoryFilter::getRegExpPattern(int nameInt) const
{
  const RegExpFilter* regExp = getRegExp(nameInt);
  return regExp ? regExp->pattern() : std::string();
}

void CategoryFilter::setCategoryRegExp(int nameInt, RegExpFilterPtr regExp)
{
  if (regExp)
  {
    // Value checks of the category are kept, but passes_() ignores them as long as the expression
    // is set.
    entries_[nameInt].regExp = std::move(regExp);
    return;
  }
  // A null pointer only takes the expression away: the value checks count again, and no entry is
  // created.
  const auto found = entries_.find(nameInt);
  if (found != entries_.end())
    found->second.regExp.reset();
}

bool CategoryFilter::nameContributesToFilter(int nameInt) const
{
  const auto found = entries_.find(nameInt);
  if (found == entries_.end())
    return false;
  const CategoryEntry& entry = found->second;
  if (entry.regExp)
    return true;
  if (entry.values.empty())
    return false;
  // It passes everything only when no value, unlisted values and every listed value pass.
  const auto passes = [&entry](int valueInt) {
    const auto it = entry.values.find(valueInt);
    return it != entry.values.end() && it->second;
  };
  // A missing check for either reserved code counts as a rejection, so an entry that lists just a
  // passing Red does contribute.
  if (!passes(UNLISTED) || !passes(NO_VALUE))
    return true;
  // Both reserved codes pass at this point, so a single rejected value is what can still make the
  // entry matter.
  return std::any_of(entry.values.begin(), entry.values.end(), [](const auto& value) { return !value.second; });
}

bool CategoryFilter::passes_(const CategoryEntry& entry, int valueInt) const
{
  if (entry.regExp)
  {
    // No value is matched as an empty text, so the pattern itself decides whether that is
    // acceptable. Without a store no code can be turned into text, and the same empty text is
    // used.
    if (valueInt == NO_VALUE || store_ == nullptr)
      return entry.regExp->match(std::string());
    return entry.regExp->match(store_->categoryNameManager().valueIntToString(valueInt));
  }
  if (entry.values.empty())
    return true;
  const auto listed = entry.values.find(valueInt);
  if (listed != entry.values.end())
    return listed->second;
  // No value does not fall back to the check for unlisted values: with passing checks for Red and
  // UNLISTED, Blue passes but a category without a value is rejected.
  if (valueInt == NO_VALUE)
    return false;
  const auto unlisted = entry.values.find(UNLISTED);
  return unlisted != entry.values.end() && unlisted->second;
}

bool CategoryFilter::matchData(const CurrentCategoryValues& values) const
{
  for (const auto& entry : entries_)
  {
    const auto value = values.find(entry.first);
    // A category that the data lacks is judged as NO_VALUE rather than skipped. Categories without
    // an entry play no part.
    if (!passes_(entry.second, value == values.end() ? NO_VALUE : value->second))
      return false;
  }
  return true;
}

bool CategoryFilter::match(ObjectId id) const
{
  if (entries_.empty())
    return true;
  // Stays empty without a store or when the object has no category slice; the entries then judge
  // NO_VALUE.
  CurrentCategoryValues values;
  if (store_)
    getCurrentCategoryValues(*store_, id, values);
  return matchData(values);
}

void CategoryFilter::getCurrentCategoryValues(const DataStore& store, ObjectId id, CurrentCategoryValues& values)
{
  values.clear();
  const CategoryDataSlice* slice = store.categoryDataSlice(id);
  if (slice == nullptr)
    return;
  const CategoryNameManager& names = store.categoryNameManager();
  CategoryDataSlice::Iterator it = slice->current();
  while (it.hasNext())
  {
    const CategoryDataSlice::NameValuePtr pair = it.next();
    const int nameInt = names.nameToInt(pair->name());
    // An unknown name has no code that could be looked up and is left out; an unknown value is
    // kept as NO_CATEGORY_VALUE.
    if (nameInt != CategoryNameManager::NO_CATEGORY_NAME)
      values[nameInt] = names.valueToInt(pair->value());
  }
}

std::string CategoryFilter::serialize(bool simplify) const
{
  if (store_ == nullptr)
    return std::string();
  if (simplify)
  {
    // Simplifying a copy leaves this filter untouched, and the copy registers no listener.
    CategoryFilter simplified(*this);
    simplified.simplify();
    return simplified.serialize(false);
  }
  const CategoryNameManager& names = store_->categoryNameManager();
  // Categories and values go in the byte order of their texts, so that the text
  // does not depend on the order in which the codes were handed out.
  std::map<std::string, const CategoryEntry*> byName;
  for (const auto& entry : entries_)
  {
    const std::string name = names.nameIntToString(entry.first);
    // An empty name is left out because readText() would refuse it, and with it the whole text.
    if (!name.empty())
      byName.emplace(name, &entry.second);
  }
  std::string out;
  for (const auto& category : byName)
  {
    if (!out.empty())
      out += CATEGORY_SEPARATOR;
    appendText(out, category.first);
    out += NAME_END;
    bool first = true;
    const CategoryEntry& entry = *category.second;
    if (entry.regExp)
    {
      out += REGEXP_MARK;
      appendText(out, entry.regExp->pattern());
      first = false;
    }
    // Collects the ordinary values so that they follow the reserved words: {unlisted} is written
    // within the loop, {novalue} after it, then the values, as in
    // "Color:+{unlisted},-{novalue},-Blue".
    std::map<std::string, bool> byValue;
    for (const auto& value : entry.values)
    {
      if (value.first == UNLISTED)
        appendChoice(out, first, value.second, UNLISTED_WORD);
      else if (value.first != NO_VALUE)
      {
        const std::string text = names.valueIntToString(value.first);
        if (!text.empty())
          byValue.emplace(text, value.second);
      }
    }
    const auto noValue = entry.values.find(NO_VALUE);
    if (noValue != entry.values.end())
      appendChoice(out, first, noValue->second, NO_VALUE_WORD);
    for (const auto& value : byValue)
    {
      // Escaped here because appendChoice() writes its text as given, which the braces of the
      // reserved words need.
      std::string written;
      appendText(written, value.first);
      appendChoice(out, first, value.second, written);
    }
  }
  return out;
}

bool CategoryFilter::deserialize(const std::string& text, RegExpFilterFactory* factory)
{
  // An empty filter serializes to an empty text, so reading one clears the filter, even without a
  // store.
  if (text.empty())
  {
    clear();
    return true;
  }
  if (store_ == nullptr)
    return false;
  // The whole text is parsed first, so a malformed category leaves both the filter and the
  // manager's codes as they were.
  std::vector<ReadCategory> categories;
  for (const std::string& written : split(text, CATEGORY_SEPARATOR))
  {
    categories.emplace_back();
    if (!readCategory(written, categories.back()))
      return false;
  }
  // Build every expression before anything is interned or changed.
  std::vector<RegExpFilterPtr> regExps;
  for (const ReadCategory& category : categories)
  {
    RegExpFilterPtr regExp;
    if (!category.pattern.empty())
    {
      // Without a factory, a text that holds an expression is refused; one with value checks alone
      // can still be read.
      regExp = factory ? factory->createRegExpFilter(category.pattern) : nullptr;
      if (!regExp)
        return false;
    }
    // Null is added too, which keeps regExps[i] in step with categories[i].
    regExps.push_back(regExp);
  }
  CategoryNameManager& names = store_->categoryNameManager();
  CategoryCheck entries;
  for (size_t i = 0; i < categories.size(); ++i)
  {
    const ReadCategory& category = categories[i];
    // Names and values new to the store get their codes here, so reading a filter can notify the
    // manager's listeners.
    const int nameInt = names.addCategoryName(category.name);
    // Names that share a code, such as "Color" and "COLOR" when case is ignored, end up in one
    // entry, where the later checks and expression win.
    CategoryEntry& entry = entries[nameInt];
    if (regExps[i])
      entry.regExp = regExps[i];
    for (const auto& reserved : category.reserved)
      entry.values[reserved.first] = reserved.second;
    for (const auto& value : category.values)
      entry.values[names.addCategoryValue(nameInt, value.first)] = value.second;
  }
  // The entries read replace the old ones as a whole; nothing is merged.
  entries_.swap(entries);
  return true;
}

}
