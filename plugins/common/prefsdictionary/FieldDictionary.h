#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <QVariant>
#include "kelData/GenericIterator.h"
#include "kelData/ObjectType.h"

namespace google::protobuf
{
class EnumValueDescriptor;
class FieldDescriptor;
class Message;
}
namespace kelCore { class TextFormatter; }
namespace kelData { class DataStore; }

namespace Orvane::Dictionary
{

class FieldEditors;
class FieldGuiFactory;

/**
 * The process-wide catalogue of the entity preference fields: every field by
 * its variable name (the dotted path in the entity's preference message) and
 * by the keyword under which preference-rule files name it, with its
 * converters to and from rule text, its display text and its editor factory.
 * Lookups never fail: unknown names give unknown fields, created once per
 * name. Used from one thread only.
 */
class FieldDictionary
{
public:
  /// How a value is applied to a message field.
  enum EditType : int
  {
    SET_VALUE = 0,          ///< sets the field's value
    ADD_ENTRY = 1,          ///< adds one text entry to a repeated text field
    REMOVE_ENTRY = 2,       ///< removes one equal entry from a repeated text field
    REMOVE_ALL_ENTRIES = 3  ///< empties a repeated text field
  };

  /**
   * Turns rule text into field values and back. The base class is the plain
   * converter: any text that is not empty up to its first NUL, passed through
   * as a text value up to that NUL. Only the
   * enumeration converters use the message and tag stack, which locate the
   * field's enumeration.
   */
  class RuleStringConverter
  {
  public:
    virtual ~RuleStringConverter();
    /// Whether the text is an acceptable rule value of a field of this kind.
    virtual bool isValidValueString(const std::string& text);
    /// The rule text of a field value.
    virtual std::string toString(const QVariant& value, const google::protobuf::Message* message,
      const std::deque<int>& tagStack);
    /// The field value that a rule text stands for.
    virtual QVariant fromString(const std::string& text, const google::protobuf::Message* message,
      const std::deque<int>& tagStack);
  };

  /// Turns a field value into display text through a text formatter that carries the user's units.
  class VariableToString
  {
  public:
    virtual ~VariableToString();
    virtual std::string text(int value, const kelCore::TextFormatter& formatter) const = 0;
    virtual std::string text(int64_t value, const kelCore::TextFormatter& formatter) const = 0;
    virtual std::string text(unsigned int value, const kelCore::TextFormatter& formatter) const = 0;
    virtual std::string text(uint64_t value, const kelCore::TextFormatter& formatter) const = 0;
    virtual std::string text(double value, const kelCore::TextFormatter& formatter) const = 0;
    virtual std::string text(float value, const kelCore::TextFormatter& formatter) const = 0;
    virtual std::string text(bool value, const kelCore::TextFormatter& formatter) const = 0;
    virtual std::string text(const google::protobuf::EnumValueDescriptor& value,
      const kelCore::TextFormatter& formatter) const = 0;
    virtual std::string text(const std::string& value, const kelCore::TextFormatter& formatter) const = 0;
  };

  /// A field's text adapter: reads the field from a message and hands its value to a shared converter.
  class ProtobufToString
  {
  public:
    explicit ProtobufToString(std::shared_ptr<VariableToString> converter);
    virtual ~ProtobufToString();
    /// The display text of the field of the message; empty for an unset singular field and for message fields.
    std::string toString(const google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field,
      const kelCore::TextFormatter& formatter) const;
    /// The shared converter.
    const VariableToString& converter() const { return *converter_; }

  private:
    std::shared_ptr<VariableToString> converter_;
  };

  /// The description of one editable preference field.
  class Field
  {
  public:
    virtual ~Field();
    /// The key under which the dictionary files the field.
    virtual std::string dictionaryName() const = 0;
    /// The entity type that carries the field, or all types (127).
    virtual kelData::ObjectType entityType() const = 0;
    /// How a value is written into the message.
    virtual EditType editType() const = 0;
    /// The label of the field in editors.
    virtual std::string friendlyName() const = 0;
    /// The label prefixed with the name of the field's group.
    virtual std::string qualifiedFriendlyName() const = 0;
    /// The factory of the field's editor, not owned by the caller; may be null.
    virtual FieldGuiFactory* guiAdapterFactory() const = 0;
    /// The rule-file keyword; empty when no rule can name the field.
    virtual std::string ruleString() const = 0;
    /// The converter between rule text and values; may be empty.
    virtual std::shared_ptr<RuleStringConverter> ruleStringConverter() const = 0;
    /// Gives the field the dictionary's qualified-name map.
    virtual void setQualifiedNameMap(std::map<std::string, std::string>* map) = 0;
    /// Turns the field's value in a message into display text.
    virtual const ProtobufToString& textAdapter() const = 0;
    /// The tooltip of the field in editors; may be empty.
    virtual std::string tooltip() const = 0;
    /// Whether the property tree keeps the field's editor shown.
    virtual bool usePersistentEditor() const = 0;
    /// The dotted path of the field in the entity's message.
    virtual std::string variableName() const = 0;
  };

  /// Orders texts as kelCore::caseCompare does: ASCII letters without regard to case.
  struct CaseInsensitiveComparator
  {
    bool operator()(const std::string& first, const std::string& second) const;
  };

  using FieldMap = std::map<std::string, std::unique_ptr<Field>>;
  using Iterator = kelData::GenericIterator<const Field*>;

  /// Builds the dictionary on the data store unless one exists, with the property-browser editors
  /// (PropertyBrowserEditors.cpp, library prefsDictionary).
  static void create(kelData::DataStore* dataStore);
  /// Builds the dictionary on the data store unless one exists, taking the fields' editors from `editors`.
  static void create(kelData::DataStore* dataStore, const FieldEditors& editors);
  /// The dictionary, or null before create and after destroy.
  static FieldDictionary* instance();
  /// Deletes the dictionary, if any.
  static void destroy();
  /// The friendly name of the field of the variable name on the current instance, which must exist.
  static std::string friendlyName(const std::string& variableName);

  virtual ~FieldDictionary();
  FieldDictionary(const FieldDictionary&) = delete;
  FieldDictionary& operator=(const FieldDictionary&) = delete;

  /// The field of a variable name; never null, valid until the dictionary goes.
  const Field* field(const std::string& variableName) const;
  /// Appends the fields of a rule keyword (any letter case) to `fields`.
  void fieldsForRule(const std::string& ruleString, std::vector<const Field*>& fields) const;
  /// Replaces the contents of `names` with the variable names of the label settings that only platforms show.
  void platformOnlyLabelPrefs(std::set<std::string>& names) const;
  /// Iteration in the byte order of the dictionary names, from before the first field.
  Iterator begin() const;
  /// Iteration from after the last field.
  Iterator end() const;

private:
  class IteratorImpl;

  FieldDictionary(kelData::DataStore* dataStore, const FieldEditors& editors);

  /// Registers a field; a duplicate dictionary name is refused and the field deleted.
  void addField_(std::unique_ptr<Field> field);
  /// Registers the 27 display settings of one label field group.
  void addDisplaySettingsFields_(const std::string& group, const std::string& keywordPrefix,
    const ProtobufToString& textAdapter, std::shared_ptr<RuleStringConverter> codeConverter,
    std::shared_ptr<RuleStringConverter> toggleConverter, std::shared_ptr<FieldGuiFactory> toggleFactory,
    std::shared_ptr<FieldGuiFactory> codeFactory);
  /// Inserts the platform-only display settings of one group into `names`.
  void initializePlatformOnlyLabelPrefs_(const std::string& group, std::set<std::string>& names) const;
  /// Fills the qualified-name map.
  void initializeQualifiedNameMap_();
  /// Registers the catalogue's fields (FieldCatalogue.cpp).
  void registerCatalogue_(kelData::DataStore* dataStore, const FieldEditors& editors);

  mutable FieldMap fields_;
  std::set<std::string> silentUnknownNames_;
  std::multimap<std::string, Field*, CaseInsensitiveComparator> keywordIndex_;
  std::unique_ptr<Field> unknownRuleField_;
  std::set<std::string> platformOnlyLabelPrefs_;
  std::map<std::string, std::string> qualifiedNameMap_;

  static FieldDictionary* instance_;
};

}
