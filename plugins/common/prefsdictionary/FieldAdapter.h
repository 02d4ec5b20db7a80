#pragma once

#include <map>
#include <memory>
#include <string>
#include "plugins/common/prefsdictionary/FieldDictionary.h"

namespace Orvane::Dictionary
{

/// A field of the catalogue, holding every value it was built with.
class FieldAdapter : public FieldDictionary::Field
{
public:
  FieldAdapter(const std::string& variableName, const std::string& friendlyName, const std::string& tooltip,
    const std::string& ruleString, std::shared_ptr<FieldDictionary::RuleStringConverter> ruleStringConverter,
    const FieldDictionary::ProtobufToString& textAdapter, std::shared_ptr<FieldGuiFactory> guiAdapterFactory,
    kelData::ObjectType entityType, FieldDictionary::EditType editType, bool usePersistentEditor);
  ~FieldAdapter() override;

  std::string dictionaryName() const override;
  kelData::ObjectType entityType() const override;
  FieldDictionary::EditType editType() const override;
  std::string friendlyName() const override;
  std::string qualifiedFriendlyName() const override;
  FieldGuiFactory* guiAdapterFactory() const override;
  std::string ruleString() const override;
  std::shared_ptr<FieldDictionary::RuleStringConverter> ruleStringConverter() const override;
  void setQualifiedNameMap(std::map<std::string, std::string>* map) override;
  const FieldDictionary::ProtobufToString& textAdapter() const override;
  std::string tooltip() const override;
  bool usePersistentEditor() const override;
  std::string variableName() const override;

private:
  std::string variableName_;
  std::string friendlyName_;
  std::string tooltip_;
  std::string ruleString_;
  std::shared_ptr<FieldDictionary::RuleStringConverter> ruleStringConverter_;
  FieldDictionary::ProtobufToString textAdapter_;
  std::shared_ptr<FieldGuiFactory> guiAdapterFactory_;
  kelData::ObjectType entityType_;
  FieldDictionary::EditType editType_;
  bool usePersistentEditor_;
  std::map<std::string, std::string>* qualifiedNameMap_;
};

/// A field filed under a name of its own, so that several fields can edit one repeated variable in different ways.
class MultiEntryFieldAdapter : public FieldAdapter
{
public:
  MultiEntryFieldAdapter(const std::string& dictionaryName, const std::string& variableName,
    const std::string& friendlyName, const std::string& tooltip, const std::string& ruleString,
    std::shared_ptr<FieldDictionary::RuleStringConverter> ruleStringConverter,
    const FieldDictionary::ProtobufToString& textAdapter, std::shared_ptr<FieldGuiFactory> guiAdapterFactory,
    kelData::ObjectType entityType, FieldDictionary::EditType editType, bool usePersistentEditor);

  std::string dictionaryName() const override;

private:
  std::string dictionaryName_;
};

/// The field created on demand for a variable name that the dictionary does not know.
class UnknownField : public FieldDictionary::Field
{
public:
  explicit UnknownField(const std::string& variableName);

  std::string dictionaryName() const override;
  kelData::ObjectType entityType() const override;
  FieldDictionary::EditType editType() const override;
  std::string friendlyName() const override;
  std::string qualifiedFriendlyName() const override;
  FieldGuiFactory* guiAdapterFactory() const override;
  std::string ruleString() const override;
  std::shared_ptr<FieldDictionary::RuleStringConverter> ruleStringConverter() const override;
  void setQualifiedNameMap(std::map<std::string, std::string>* map) override;
  const FieldDictionary::ProtobufToString& textAdapter() const override;
  std::string tooltip() const override;
  bool usePersistentEditor() const override;
  std::string variableName() const override;

private:
  std::string variableName_;
  FieldDictionary::ProtobufToString textAdapter_;
};

/// The one field that the dictionary hands out for a rule keyword it does not know: an unknown field named "unknown".
class UnknownRuleField : public UnknownField
{
public:
  UnknownRuleField();
};

}
