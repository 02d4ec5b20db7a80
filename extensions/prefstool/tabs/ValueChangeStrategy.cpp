/*
 * Turns an edit in a preferences tab into either a direct write to the selected entities or a new
 * rule. The direct strategy builds a SetPreferenceCommand and hands it to the undo stack. Both
 * rule strategies gather the fields to set through compileEdits_() and pass them to createRules();
 * they differ in where the name expression, entity types and category filter come from.
 * Collaborators arrive through setters, and apply() does nothing while a required one is missing.
 */
#include "extensions/prefstool/tabs/ValueChangeStrategy.h"

#include <cstring>
#include <QLineEdit>
#include <QUndoStack>
#include "core/time/CaughtExceptionReport.h"
#include "kelData/CategoryFilter.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/tabs/PreferencesTabBase.h"
#include "extensions/prefstool/tabs/PrefsForIdProvider.h"
#include "extensions/prefstool/tabs/SetPreferenceCommand.h"
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"
#include "qtpropertybrowser/QtVariantProperty.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/entitytree/RegExpImpl.h"
#include "qttoolkit/categoryfilter/CategoryFilterWidget.h"
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"

namespace Orvane::PrefsTool
{

using Orvane::Dictionary::FieldDictionary;

namespace
{

/// The version of the rule lines that recorded rules are written in.
constexpr int RULE_FORMAT_VERSION = 4;

}

ValueChangeStrategy::~ValueChangeStrategy() = default;

SetPreferenceValueChangeStrategy::SetPreferenceValueChangeStrategy(
  const Orvane::Dictionary::SelectionsProvider* selections)
  : selections_(selections)
{
}

void SetPreferenceValueChangeStrategy::apply(QtProperty*, const QVariant& value,
  std::shared_ptr<PrefsForIdProvider> prefsProvider, const std::deque<int>& tagStack, const FieldDictionary::Field& field)
{
  if (!selections_)
    return;
  // The selection is read once, here. The command keeps its own list of ids, so undo and redo act
  // on the same entities even after the selection has changed.
  auto command = std::make_unique<SetPreferenceCommand>(selections_->dataStore(), prefRules_, field.entityType(),
    std::move(prefsProvider), selections_->selectedItems(), tagStack, value);
  // Keeps steps that change nothing off the undo stack.
  if (!command->hasEffect())
    return;
  try
  {
    // push() takes ownership of the command and calls its redo() at once, so a separate call would
    // write twice. Without a stack the unique_ptr deletes the command after its single run.
    if (undoStack_)
      undoStack_->push(command.release());
    else
      command->redo();
  }
  catch (...)
  {
    kelCore::reportCaughtException("executing Set Preference command");
  }
}

void SetPreferenceValueChangeStrategy::setMultiPrefResources(QMultiMap<std::string, QtProperty*>*,
  QMap<QtProperty*, std::string>*)
{
}

void BaseRuleValueChangeStrategy::setMultiPrefResources(QMultiMap<std::string, QtProperty*>* nameToProperties,
  QMap<QtProperty*, std::string>* propertyToName)
{
  // Both maps stay with the caller and are read at each edit, so they must live as long as this
  // strategy uses them.
  nameToProperties_ = nameToProperties;
  propertyToName_ = propertyToName;
}

BaseRuleValueChangeStrategy::Edits BaseRuleValueChangeStrategy::compileEdits_(const FieldDictionary::Field& field,
  const QVariant& value) const
{
  Edits edits;
  if (nameToProperties_ && propertyToName_)
  {
    // When the keyword has usable properties, the values come from what those properties show and
    // the value argument is not used.
    for (QtProperty* property : nameToProperties_->values(field.dictionaryName()))
    {
      const auto name = propertyToName_->find(property);
      auto* variant = dynamic_cast<QtVariantProperty*>(property);
      // The iterator in name must be checked against end() before name.value() is read below.
      if (!property->hasValue() || name == propertyToName_->end() || !variant)
        continue;
      edits.emplace_back(FieldDictionary::instance()->field(name.value()), variant->value());
    }
  }
  // Reached without the maps, or when no property passed the checks above. The result is therefore
  // never empty.
  if (edits.empty())
    edits.emplace_back(&field, value);
  return edits;
}

void ClassicRuleValueChangeStrategy::apply(QtProperty*, const QVariant& value, std::shared_ptr<PrefsForIdProvider>,
  const std::deque<int>&, const FieldDictionary::Field& field)
{
  if (!rulesManager_ || !categoryFilter_ || !entityTypes_ || !nameFilter_)
    return;
  const kelQt::RegExpImpl expression(nameFilter_->text().toStdString(), kelQt::RegExpImpl::CASE_INSENSITIVE,
    kelQt::RegExpImpl::REGEXP);
  rulesManager_->createRules(rulesManager_->numberOfRules(), compileEdits_(field, value), expression,
    entityTypes_->getSelectionsSet(), categoryFilter_->categoryFilter(), RULE_FORMAT_VERSION, undoStack_);
}

NameRuleValueChangeStrategy::NameRuleValueChangeStrategy()
  : entityTypes_{kelData::PLATFORM, kelData::BEAM, kelData::GATE, kelData::LASER, kelData::LOB_GROUP,
      kelData::PROJECTOR, kelData::CUSTOM_RENDERING}
{
}

// Defined here because destroying the unique_ptr member needs the complete CategoryFilter type,
// which the header only declares.
NameRuleValueChangeStrategy::~NameRuleValueChangeStrategy() = default;

void NameRuleValueChangeStrategy::setPrefRulesManager(std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rulesManager)
{
  rulesManager_ = std::move(rulesManager);
}

void NameRuleValueChangeStrategy::setDataStore(kelData::DataStore* dataStore)
{
  dataStore_ = dataStore;
  // A null store also drops the filter, and apply() then returns early.
  categoryFilter_ = dataStore ? std::make_unique<kelData::CategoryFilter>(dataStore, false) : nullptr;
}

void NameRuleValueChangeStrategy::apply(QtProperty* property, const QVariant& value,
  std::shared_ptr<PrefsForIdProvider> prefsProvider, const std::deque<int>& tagStack, const FieldDictionary::Field& field)
{
  if (!rulesManager_ || !entityTree_ || !dataStore_ || !categoryFilter_)
    return;
  // A name is written directly, since a rule built below would look for the old name that the edit
  // has just replaced.
  if (field.variableName() == "name")
  {
    if (!selections_)
      return;
    // A local strategy is enough: the command it creates holds its own copies and a share of the
    // rules manager.
    SetPreferenceValueChangeStrategy rename(selections_);
    rename.setUndoStack(undoStack_);
    rename.setPrefRules(rulesManager_);
    rename.apply(property, value, std::move(prefsProvider), tagStack, field);
    return;
  }
  std::vector<std::string> names;
  for (const uint64_t id : entityTree_->selectedItems())
    names.push_back(kelData::DataStoreHelpers::nameFromId(id, dataStore_));
  const std::string pattern = nameExpression(names);
  // Nothing is selected, or no selected entity has a name, so there is nothing for a rule to
  // match.
  if (pattern.empty())
    return;
  const kelQt::RegExpImpl expression(pattern, kelQt::RegExpImpl::CASE_INSENSITIVE, kelQt::RegExpImpl::REGEXP);
  rulesManager_->createRules(rulesManager_->numberOfRules(), compileEdits_(field, value), expression, entityTypes_,
    *categoryFilter_, RULE_FORMAT_VERSION, undoStack_);
}

void NameRuleValueChangeStrategy::escapeForRegex(std::string& text)
{
  // The operators of a regular expression, the closing brackets and the asterisk
  // included, so that the expression matches the name itself and nothing else.
  static const char* const OPERATORS = "\\+?|{[()^$.#*]}";
  std::string escaped;
  // Room for the worst case, in which every character gets a backslash.
  escaped.reserve(text.size() * 2);
  for (const char c : text)
  {
    // strchr() also finds the terminating null of OPERATORS, so a null character in the text would
    // be escaped without the first test. "F-16 (A)" becomes "F-16 \(A\)".
    if (c != '\0' && std::strchr(OPERATORS, c))
      escaped += '\\';
    escaped += c;
  }
  text.swap(escaped);
}

std::string NameRuleValueChangeStrategy::nameExpression(const std::vector<std::string>& names)
{
  std::set<std::string> alternatives;
  // Taken by value because escapeForRegex() changes the text in place.
  for (std::string name : names)
  {
    escapeForRegex(name);
    if (!name.empty())
      alternatives.insert("(^" + name + "$)");
  }
  std::string pattern;
  for (const std::string& alternative : alternatives)
  {
    // The names "b", "a.1", "b" and "" give (^a\.1$)|(^b$).
    if (!pattern.empty())
      pattern += '|';
    pattern += alternative;
  }
  return pattern;
}

}
