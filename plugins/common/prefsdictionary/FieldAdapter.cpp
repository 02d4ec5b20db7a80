/*
 * Describes single preference fields: their names, rule keyword, converters, editor factory and
 * the entity type they apply to. A FieldAdapter takes its description at construction and
 * afterwards changes only in the prefix map it points to, which qualifiedFriendlyName consults on
 * each call. MultiEntryFieldAdapter adds a dictionary name separate from the variable name.
 * UnknownField answers the same queries from a bare variable name, with null or empty results
 * where it has nothing to offer.
 */
#include "plugins/common/prefsdictionary/FieldAdapter.h"

#include "plugins/common/prefsdictionary/VariableToString.h"

namespace Orvane::Dictionary
{

// The prefix map starts as null, so the qualified name equals the friendly name until
// setQualifiedNameMap is called.
FieldAdapter::FieldAdapter(const std::string& variableName, const std::string& friendlyName,
  const std::string& tooltip, const std::string& ruleString,
  std::shared_ptr<FieldDictionary::RuleStringConverter> ruleStringConverter,
  const FieldDictionary::ProtobufToString& textAdapter, std::shared_ptr<FieldGuiFactory> guiAdapterFactory,
  kelData::ObjectType entityType, FieldDictionary::EditType editType, bool usePersistentEditor)
  : variableName_(variableName),
    friendlyName_(friendlyName),
    tooltip_(tooltip),
    ruleString_(ruleString),
    ruleStringConverter_(std::move(ruleStringConverter)),
    textAdapter_(textAdapter),
    guiAdapterFactory_(std::move(guiAdapterFactory)),
    entityType_(entityType),
    editType_(editType),
    usePersistentEditor_(usePersistentEditor),
    qualifiedNameMap_(nullptr)
{
}

FieldAdapter::~FieldAdapter() = default;

std::string FieldAdapter::dictionaryName() const
{
  return variableName_;
}

kelData::ObjectType FieldAdapter::entityType() const
{
  return entityType_;
}

FieldDictionary::EditType FieldAdapter::editType() const
{
  return editType_;
}

std::string FieldAdapter::friendlyName() const
{
  return friendlyName_;
}

// For "labelPrefs.displayFields.yaw" with the friendly name "Yaw", the full path is not a key, the
// parent "displayFields" maps to "Label ", and the result is "Label Yaw".
std::string FieldAdapter::qualifiedFriendlyName() const
{
  if (!qualifiedNameMap_)
    return friendlyName_;
  // The whole name first, then only the immediate parent component of the path.
  auto prefix = qualifiedNameMap_->find(variableName_);
  if (prefix == qualifiedNameMap_->end())
  {
    const size_t lastDot = variableName_.rfind('.');
    // Without a dot, or with only a leading one, there is no parent component to look up.
    if (lastDot == std::string::npos || lastDot == 0)
      return friendlyName_;
    const std::string parentPath = variableName_.substr(0, lastDot);
    const size_t parentDot = parentPath.rfind('.');
    // A path of two components, such as "scaleXYZ.x", leaves a parent path without a dot, which is
    // used whole.
    const std::string parent = parentDot == std::string::npos ? parentPath : parentPath.substr(parentDot + 1);
    // Components further up are not tried: a field under "labelPrefs.other" gets no prefix,
    // although "labelPrefs" is a key.
    prefix = qualifiedNameMap_->find(parent);
    if (prefix == qualifiedNameMap_->end())
      return friendlyName_;
  }
  return prefix->second + friendlyName_;
}

FieldGuiFactory* FieldAdapter::guiAdapterFactory() const
{
  // The field keeps its share of the ownership; callers must not delete the pointer.
  return guiAdapterFactory_.get();
}

std::string FieldAdapter::ruleString() const
{
  return ruleString_;
}

std::shared_ptr<FieldDictionary::RuleStringConverter> FieldAdapter::ruleStringConverter() const
{
  return ruleStringConverter_;
}

// The map is not owned and has to outlive the field or be replaced first. Later changes to its
// contents show in the next qualified name, and null turns prefixes off.
void FieldAdapter::setQualifiedNameMap(std::map<std::string, std::string>* map)
{
  qualifiedNameMap_ = map;
}

const FieldDictionary::ProtobufToString& FieldAdapter::textAdapter() const
{
  return textAdapter_;
}

std::string FieldAdapter::tooltip() const
{
  return tooltip_;
}

bool FieldAdapter::usePersistentEditor() const
{
  return usePersistentEditor_;
}

std::string FieldAdapter::variableName() const
{
  return variableName_;
}

// The separate dictionary name lets several entries describe one variable. The qualified name is
// still derived from the variable name.
MultiEntryFieldAdapter::MultiEntryFieldAdapter(const std::string& dictionaryName, const std::string& variableName,
  const std::string& friendlyName, const std::string& tooltip, const std::string& ruleString,
  std::shared_ptr<FieldDictionary::RuleStringConverter> ruleStringConverter,
  const FieldDictionary::ProtobufToString& textAdapter, std::shared_ptr<FieldGuiFactory> guiAdapterFactory,
  kelData::ObjectType entityType, FieldDictionary::EditType editType, bool usePersistentEditor)
  : FieldAdapter(variableName, friendlyName, tooltip, ruleString, std::move(ruleStringConverter), textAdapter,
      std::move(guiAdapterFactory), entityType, editType, usePersistentEditor),
    dictionaryName_(dictionaryName)
{
}

std::string MultiEntryFieldAdapter::dictionaryName() const
{
  return dictionaryName_;
}

// The variable name stands in for every name the field is asked for, and a simple text adapter is
// created so that textAdapter has one to return.
UnknownField::UnknownField(const std::string& variableName)
  : variableName_(variableName),
    textAdapter_(std::make_shared<SimpleVariableToString>())
{
}

std::string UnknownField::dictionaryName() const
{
  return variableName_;
}

kelData::ObjectType UnknownField::entityType() const
{
  return kelData::NONE;
}

FieldDictionary::EditType UnknownField::editType() const
{
  return FieldDictionary::SET_VALUE;
}

std::string UnknownField::friendlyName() const
{
  return variableName_;
}

std::string UnknownField::qualifiedFriendlyName() const
{
  return variableName_;
}

FieldGuiFactory* UnknownField::guiAdapterFactory() const
{
  // Callers have to test for null before using the factory; the rule string converter below is
  // null as well.
  return nullptr;
}

std::string UnknownField::ruleString() const
{
  return std::string();
}

std::shared_ptr<FieldDictionary::RuleStringConverter> UnknownField::ruleStringConverter() const
{
  return nullptr;
}

// The map is ignored because the qualified name here is the bare variable name.
void UnknownField::setQualifiedNameMap(std::map<std::string, std::string>*)
{
}

const FieldDictionary::ProtobufToString& UnknownField::textAdapter() const
{
  return textAdapter_;
}

std::string UnknownField::tooltip() const
{
  return std::string();
}

bool UnknownField::usePersistentEditor() const
{
  return false;
}

std::string UnknownField::variableName() const
{
  return variableName_;
}

// Uses a fixed name, so all instances report the same variable.
UnknownRuleField::UnknownRuleField()
  : UnknownField("unknown")
{
}

}
