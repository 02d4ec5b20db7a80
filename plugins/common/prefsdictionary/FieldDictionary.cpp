/*
 * Keeps one shared dictionary and answers lookups by variable name, by rule keyword and by
 * iteration. addField_ files a field in fields_, which owns it, and in keywordIndex_, which holds
 * a bare pointer to the same object. Lookups read those two containers, and field() also grows
 * fields_ when a name is missing, although it is const. create() has to run before friendlyName(),
 * and the pointers and iterators handed out must not be used after destroy().
 */
#include "plugins/common/prefsdictionary/FieldDictionary.h"

#include "core/text/StringUtils.h"
#include "plugins/common/prefsdictionary/FieldAdapter.h"
#include "kelNotify/Notify.h"

namespace Orvane::Dictionary
{

FieldDictionary* FieldDictionary::instance_ = nullptr;

/// A cursor between two entries of the field map.
class FieldDictionary::IteratorImpl : public kelData::GenericIteratorImpl<const Field*>
{
public:
  IteratorImpl(const FieldMap* fields, FieldMap::const_iterator cursor) : fields_(fields), cursor_(cursor) {}

  const Field* next() override
  {
    if (cursor_ == fields_->end())
      return nullptr;
    // The post-increment moves the cursor past the entry and still yields that entry, so a
    // following previous() returns the same field again.
    return (cursor_++)->second.get();
  }

  const Field* peekNext() const override
  {
    return cursor_ == fields_->end() ? nullptr : cursor_->second.get();
  }

  const Field* previous() override
  {
    if (cursor_ == fields_->begin())
      return nullptr;
    return (--cursor_)->second.get();
  }

  const Field* peekPrevious() const override
  {
    return cursor_ == fields_->begin() ? nullptr : std::prev(cursor_)->second.get();
  }

  void toFront() override { cursor_ = fields_->begin(); }
  void toBack() override { cursor_ = fields_->end(); }
  bool hasNext() const override { return cursor_ != fields_->end(); }
  bool hasPrevious() const override { return cursor_ != fields_->begin(); }
  IteratorImpl* clone() const override { return new IteratorImpl(fields_, cursor_); }

private:
  const FieldMap* fields_;
  // Inserting into a std::map leaves its iterators valid, so field() may add an unknown field
  // during a traversal; the new entry shows up if its name sorts ahead of the cursor.
  FieldMap::const_iterator cursor_;
};

FieldDictionary::Field::~Field() = default;

bool FieldDictionary::CaseInsensitiveComparator::operator()(const std::string& first, const std::string& second) const
{
  return kelCore::caseCompare(first, second) < 0;
}

void FieldDictionary::create(kelData::DataStore* dataStore, const FieldEditors& editors)
{
  // While an instance exists, a further call does nothing and its arguments are ignored.
  if (!instance_)
    instance_ = new FieldDictionary(dataStore, editors);
}

FieldDictionary* FieldDictionary::instance()
{
  return instance_;
}

void FieldDictionary::destroy()
{
  delete instance_;
  instance_ = nullptr;
}

std::string FieldDictionary::friendlyName(const std::string& variableName)
{
  return instance_->field(variableName)->friendlyName();
}

FieldDictionary::FieldDictionary(kelData::DataStore* dataStore, const FieldEditors& editors)
  : unknownRuleField_(std::make_unique<UnknownRuleField>())
{
  registerCatalogue_(dataStore, editors);
}

FieldDictionary::~FieldDictionary() = default;

const FieldDictionary::Field* FieldDictionary::field(const std::string& variableName) const
{
  static const std::string COMMON_PREFS_PREFIX = "commonPrefs.";
  // The match is exact, including letter case. For "commonPrefs.x" the whole name is tried first,
  // then "x" without the 12-character prefix.
  auto found = fields_.find(variableName);
  if (found != fields_.end())
    return found->second.get();
  // Fields of the common preferences are filed without the prefix.
  if (variableName.compare(0, COMMON_PREFS_PREFIX.size(), COMMON_PREFS_PREFIX) == 0)
  {
    found = fields_.find(variableName.substr(COMMON_PREFS_PREFIX.size()));
    if (found != fields_.end())
      return found->second.get();
  }
  // A name in silentUnknownNames_ only skips the message; its unknown field is created all the
  // same.
  if (silentUnknownNames_.count(variableName) == 0 && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_DEBUG_INFO))
    kelNotify::notify(kelNotify::NOTIFY_DEBUG_INFO) << "FieldDictionary: Creating unknown field for variable "
                                                    << variableName << std::endl;
  // Filed under the name as asked for, prefix included, so the next call finds it at the first
  // lookup and logs nothing. From then on iteration returns it too.
  return fields_.emplace(variableName, std::make_unique<UnknownField>(variableName)).first->second.get();
}

void FieldDictionary::fieldsForRule(const std::string& ruleString, std::vector<const Field*>& fields) const
{
  if (ruleString.empty())
    return;
  // Several fields may share a keyword; they come out in the order in which they were registered.
  const auto range = keywordIndex_.equal_range(ruleString);
  if (range.first == range.second)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_DEBUG_INFO))
      kelNotify::notify(kelNotify::NOTIFY_DEBUG_INFO) << "FieldDictionary: Creating unknown field for rule string "
                                                      << ruleString << std::endl;
    // One shared object stands for every unknown keyword. Nothing is added to the index, so a
    // repeated lookup logs again.
    fields.push_back(unknownRuleField_.get());
    return;
  }
  for (auto entry = range.first; entry != range.second; ++entry)
    fields.push_back(entry->second);
}

void FieldDictionary::platformOnlyLabelPrefs(std::set<std::string>& names) const
{
  names = platformOnlyLabelPrefs_;
}

FieldDictionary::Iterator FieldDictionary::begin() const
{
  return Iterator(std::make_shared<IteratorImpl>(&fields_, fields_.begin()));
}

FieldDictionary::Iterator FieldDictionary::end() const
{
  return Iterator(std::make_shared<IteratorImpl>(&fields_, fields_.end()));
}

void FieldDictionary::addField_(std::unique_ptr<Field> field)
{
  // Copied out first because the field is moved into the map below.
  const std::string name = field->dictionaryName();
  if (fields_.count(name) != 0)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "FieldDictionary: trying to add a duplicate field : " << name
                                                 << "\n";
    return;
  }
  // The map holds the field by unique_ptr, so this address stays good for the index however much
  // the map grows.
  Field* added = fields_.emplace(name, std::move(field)).first->second.get();
  const std::string keyword = added->ruleString();
  if (!keyword.empty())
    keywordIndex_.emplace(keyword, added);
  added->setQualifiedNameMap(&qualifiedNameMap_);
}

}
