#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <QMap>
#include <QVariant>
#include "kelData/ObjectType.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"

class QLineEdit;
class QtProperty;
class QUndoStack;
namespace kelData { class CategoryFilter; class DataStore; class PrefRulesManager; }
namespace kelQt { class CategoryFilterWidget; class EntityTreeComposite; class EntityTypeFilterWidget; }
namespace Orvane::Dictionary { class SelectionsProvider; }
namespace Orvane::PrefRules { class PrefRulesManager; }

namespace Orvane::PrefsTool
{

class PrefsForIdProvider;

/// What an edit in a preferences tab means: a value set at once, or a recorded rule.
class ValueChangeStrategy
{
public:
  virtual ~ValueChangeStrategy();
  /// Acts on the new value of the property's field, addressed by the tag stack in the provider's message.
  virtual void apply(QtProperty* property, const QVariant& value, std::shared_ptr<PrefsForIdProvider> prefsProvider,
    const std::deque<int>& tagStack, const Orvane::Dictionary::FieldDictionary::Field& field) = 0;
  /// The tab's properties of fields that share a rule keyword, and the field of each property.
  virtual void setMultiPrefResources(QMultiMap<std::string, QtProperty*>* nameToProperties,
    QMap<QtProperty*, std::string>* propertyToName) = 0;
};

/// Sets the value in the selected entities as one undoable "Set Preference" command.
class SetPreferenceValueChangeStrategy : public ValueChangeStrategy
{
public:
  explicit SetPreferenceValueChangeStrategy(const Orvane::Dictionary::SelectionsProvider* selections);
  void setSelectionsProvider(const Orvane::Dictionary::SelectionsProvider* selections) { selections_ = selections; }
  void setPrefRules(std::shared_ptr<kelData::PrefRulesManager> prefRules) { prefRules_ = std::move(prefRules); }
  /// Without an undo stack edits are executed once and cannot be undone.
  void setUndoStack(QUndoStack* undoStack) { undoStack_ = undoStack; }
  void apply(QtProperty* property, const QVariant& value, std::shared_ptr<PrefsForIdProvider> prefsProvider,
    const std::deque<int>& tagStack, const Orvane::Dictionary::FieldDictionary::Field& field) override;
  void setMultiPrefResources(QMultiMap<std::string, QtProperty*>* nameToProperties,
    QMap<QtProperty*, std::string>* propertyToName) override;

private:
  const Orvane::Dictionary::SelectionsProvider* selections_;
  std::shared_ptr<kelData::PrefRulesManager> prefRules_;
  QUndoStack* undoStack_ = nullptr;
};

/// The rule strategies' gathering of the fields that one rule keyword sets together.
class BaseRuleValueChangeStrategy : public ValueChangeStrategy
{
public:
  using Edits = std::vector<std::pair<const Orvane::Dictionary::FieldDictionary::Field*, QVariant>>;

  void setMultiPrefResources(QMultiMap<std::string, QtProperty*>* nameToProperties,
    QMap<QtProperty*, std::string>* propertyToName) override;

protected:
  /// The fields sharing the edited field's rule keyword with their shown values; the edited field alone when it shares none.
  Edits compileEdits_(const Orvane::Dictionary::FieldDictionary::Field& field, const QVariant& value) const;

private:
  QMultiMap<std::string, QtProperty*>* nameToProperties_ = nullptr;
  QMap<QtProperty*, std::string>* propertyToName_ = nullptr;
};

/// Records a rule from the filter pane: its name expression, entity types and category filter.
class ClassicRuleValueChangeStrategy : public BaseRuleValueChangeStrategy
{
public:
  void setPrefRulesManager(Orvane::PrefRules::PrefRulesManager* rulesManager) { rulesManager_ = rulesManager; }
  void setEntityTypes(const kelQt::EntityTypeFilterWidget* entityTypes) { entityTypes_ = entityTypes; }
  void setCategoryFilter(const kelQt::CategoryFilterWidget* categoryFilter) { categoryFilter_ = categoryFilter; }
  void setNameFilter(const QLineEdit* nameFilter) { nameFilter_ = nameFilter; }
  void setUndoStack(QUndoStack* undoStack) { undoStack_ = undoStack; }
  void apply(QtProperty* property, const QVariant& value, std::shared_ptr<PrefsForIdProvider> prefsProvider,
    const std::deque<int>& tagStack, const Orvane::Dictionary::FieldDictionary::Field& field) override;

private:
  Orvane::PrefRules::PrefRulesManager* rulesManager_ = nullptr;
  const kelQt::EntityTypeFilterWidget* entityTypes_ = nullptr;
  const kelQt::CategoryFilterWidget* categoryFilter_ = nullptr;
  const QLineEdit* nameFilter_ = nullptr;
  QUndoStack* undoStack_ = nullptr;
};

/// Records a rule matching exactly the names of the entities selected in the entity list; a new name is set directly.
class NameRuleValueChangeStrategy : public BaseRuleValueChangeStrategy
{
public:
  NameRuleValueChangeStrategy();
  ~NameRuleValueChangeStrategy() override;

  void setPrefRulesManager(std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rulesManager);
  void setEntityTree(const kelQt::EntityTreeComposite* entityTree) { entityTree_ = entityTree; }
  /// Also makes the category filter without conditions of the store.
  void setDataStore(kelData::DataStore* dataStore);
  void setUndoStack(QUndoStack* undoStack) { undoStack_ = undoStack; }
  void setSelectionsProvider(const Orvane::Dictionary::SelectionsProvider* selections) { selections_ = selections; }
  void apply(QtProperty* property, const QVariant& value, std::shared_ptr<PrefsForIdProvider> prefsProvider,
    const std::deque<int>& tagStack, const Orvane::Dictionary::FieldDictionary::Field& field) override;

  /// Puts a backslash before every character that a regular expression reads as an operator.
  static void escapeForRegex(std::string& text);
  /// The alternatives "(^name$)" of the escaped names, sorted, duplicates collapsed, joined by "|"; unnamed entities are left out.
  static std::string nameExpression(const std::vector<std::string>& names);

private:
  std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rulesManager_;
  const kelQt::EntityTreeComposite* entityTree_ = nullptr;
  kelData::DataStore* dataStore_ = nullptr;
  QUndoStack* undoStack_ = nullptr;
  const std::set<kelData::ObjectType> entityTypes_;
  std::unique_ptr<kelData::CategoryFilter> categoryFilter_;
  const Orvane::Dictionary::SelectionsProvider* selections_ = nullptr;
};

}
