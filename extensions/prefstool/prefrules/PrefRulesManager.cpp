/*
 * Keeps an ordered list of preference rules and applies it to the entities of one data store. A
 * name or category-data change reaches PrefRuleListener, which hands the entity to applyRules_
 * from row 0; callers get to the same method through applyRules. applyRules_ runs the list over
 * one entity in one transaction with the rules paused, so that its own commit does not start it
 * again. A forced application suspends the enforcement records for its duration through
 * EnforcementSwitch. The model owns the rules, while the enforcer and nameOnlyIn3d_ hold state per
 * entity id, which the listener drops when the entity is removed.
 */
#include "extensions/prefstool/prefrules/PrefRulesManager.h"

#include <algorithm>
#include <ostream>
#include "plugins/common/prefsdictionary/PrefRuleFile.h"
#include "extensions/prefstool/prefrules/EnforcePrefValues.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/Report.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "kelData/CategoryNameManager.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"

namespace Orvane::PrefRules
{

namespace
{

/// Keywords that rule files may still hold but that set nothing any more.
const char* const UNSUPPORTED_RULES[] = {"LabelUseScaleFont", "LabelDynamicScaleFont", "LabelScaleFont",
  "LabelScaleFontScale", "LabelScaleFontColor", "LabelScaleFontXOffset", "LabelScaleFontYOffset",
  "LabelScaleTextOutlineWidth", "LabelScaleTextOutlineColor", "LobPersistenceUseSeconds", "LobPersistenceUsePoints",
  "PlatformSurfaceClampingSurface", "PlatformAttachGOG", "PlatformDataLimitGenericData",
  "PlatformDataLimitDataTable", "PlatformDataLimitGenericDataUseTSPI", "PlatformDataLimitDataTableUseTSPI",
  "PlatformInterpolateOrientation", "TracksAddHeight", "BeamsDelta", "BeamsRange", "LasersPolyOffsetFactor",
  "LasersPolyOffsetUnits", "LasersStackingOffset", "LocalGridDynamicScaleText", "LocalGridTextSize"};

/// Sets the enforcement records' enabled flag for a forced or unforced application and puts it back afterwards.
class EnforcementSwitch
{
public:
  // With enforcement on, force = true turns it off until the destructor runs, and force = false
  // leaves it on. With enforcement off nothing changes, so an unforced application never switches
  // it on by accident.
  EnforcementSwitch(EnforceEntityPrefValues& enforcer, bool force) : enforcer_(enforcer), wasEnabled_(enforcer.isEnabled())
  {
    if (wasEnabled_)
      enforcer_.setEnabled(!force);
  }
  ~EnforcementSwitch() { enforcer_.setEnabled(wasEnabled_); }
  EnforcementSwitch(const EnforcementSwitch&) = delete;
  EnforcementSwitch& operator=(const EnforcementSwitch&) = delete;

private:
  EnforceEntityPrefValues& enforcer_;
  bool wasEnabled_;
};

}

/// Applies the rules to an entity whose name or category data changed, and forgets what belongs to removed entities.
class PrefRulesManager::PrefRuleListener : public kelData::DataStore::Listener
{
public:
  explicit PrefRuleListener(PrefRulesManager& manager) : manager_(manager) {}

  void onAddEntity(kelData::DataStore*, kelData::ObjectId, kelData::ObjectType) override {}
  // Both stores are keyed by entity id, so the entries have to go with the entity. Erasing an id
  // that has no entry in the map does nothing.
  void onRemoveEntity(kelData::DataStore*, kelData::ObjectId id, kelData::ObjectType) override
  {
    manager_.nameOnlyIn3d_.erase(id);
    manager_.enforcer_->removeId(id);
  }
  void onPostRemoveEntity(kelData::DataStore*, kelData::ObjectId, kelData::ObjectType) override {}
  void onPrefsChange(kelData::DataStore*, kelData::ObjectId) override {}
  void onTimeChange(kelData::DataStore*) override {}
  void onChange(kelData::DataStore*) override {}
  // The flag is tested here and in onNameChange, not in applyRules_: this test is what ends the
  // cycle when a rule's own commit is reported back while a RulesPause is alive.
  void onCategoryDataChange(kelData::DataStore*, kelData::ObjectId id, kelData::ObjectType) override
  {
    if (manager_.rulesEnabled_)
      manager_.applyRules_(id, 0);
  }
  void onNameChange(kelData::DataStore*, kelData::ObjectId id) override
  {
    if (manager_.rulesEnabled_)
      manager_.applyRules_(id, 0);
  }
  void onFlush(kelData::DataStore*, kelData::ObjectId id) override
  {
    // Id 0 stands for the scenario as a whole, so only a flush of everything forgets the
    // name-only-in-3D states; the flush of a single entity keeps them.
    if (id == 0)
      manager_.nameOnlyIn3d_.clear();
  }
  void onScenarioDelete(kelData::DataStore*) override { manager_.enforcer_->clear(); }

private:
  PrefRulesManager& manager_;
};

/// Rebuilds the rules' category filters once the store's category codes were dropped.
class PrefRulesManager::CategoryNameListener : public kelData::CategoryNameManager::Listener
{
public:
  explicit CategoryNameListener(PrefRulesManager& manager) : manager_(manager) {}

  void onAddCategory(int) override {}
  void onAddValue(int, int) override {}
  void onClear() override {}
  // The rebuild waits for the end of the clearing and is not done in onClear, which comes while
  // the codes are still being dropped.
  void doneClearing() override { manager_.resetRuleCategoryFilters_(); }

private:
  PrefRulesManager& manager_;
};

// Pauses may nest: an inner one saves false and puts false back, so the rules resume only when the
// outermost pause ends. The old state has to be saved before the body clears the flag.
PrefRulesManager::RulesPause::RulesPause(PrefRulesManager& manager)
  : manager_(manager), wasEnabled_(manager.rulesEnabled_)
{
  manager_.rulesEnabled_ = false;
}

PrefRulesManager::RulesPause::~RulesPause()
{
  manager_.rulesEnabled_ = wasEnabled_;
}

PrefRulesManager::PrefRulesManager(kelData::DataStore& dataStore)
  : dataStore_(dataStore),
    enforcer_(std::make_unique<EnforceEntityPrefValues>()),
    filterFactory_(std::make_shared<kelQt::RegExpFilterFactoryImpl>()),
    model_(std::make_unique<RuleItemModel>(dataStore, nullptr)),
    listener_(std::make_shared<PrefRuleListener>(*this)),
    categoryListener_(std::make_shared<CategoryNameListener>(*this)),
    unsupportedRules_(std::begin(UNSUPPORTED_RULES), std::end(UNSUPPORTED_RULES)),
    keywordRenames_{{"BeamsBeamDrawMode", "BeamsDrawMode"}},
    legacyLegendRules_{{"LabelShowCoursePref", "VelAzim"}, {"blnLabelShowCoursePref", "blnVelAzim"},
      {"lgdLabelShowCoursePref", "lgdVelAzim"}, {"ShowFPAPref", "VelElev"}, {"blnShowFPAPref", "blnVelElev"},
      {"lgdShowFPAPref", "lgdVelElev"}}
{
  // Registered last, when every member that the callbacks reach through the manager has been
  // built.
  dataStore_.addListener(listener_);
  dataStore_.categoryNameManager().addListener(categoryListener_);
}

PrefRulesManager::~PrefRulesManager()
{
  // Rules are built with a reference to this manager and given a plain pointer to enforcer_, so
  // they are destroyed first, while both still exist. The listeners refer to the manager too and
  // must leave the store before it is gone.
  model_->clearRules();
  model_.reset();
  dataStore_.removeListener(listener_);
  dataStore_.categoryNameManager().removeListener(categoryListener_);
}

void PrefRulesManager::enforcePrefValue(kelData::ObjectId id, const std::deque<int>& tagStack, bool enforce)
{
  if (enforce)
    enforcer_->addEnforcement(id, tagStack);
  else
    enforcer_->removeEnforcement(id, tagStack);
}

bool PrefRulesManager::isPrefValueEnforced(kelData::ObjectId id, const std::deque<int>& tagStack) const
{
  return enforcer_->isEnforced(id, tagStack);
}

int PrefRulesManager::removeAllRules()
{
  model_->clearRules();
  return 0;
}

std::string PrefRulesManager::serializeRules(const std::vector<kelData::PrefRule*>& rules) const
{
  // An empty selection gives an empty string without even the version line, whereas the stream
  // overload below writes the version line for an empty list as well.
  if (rules.empty())
    return std::string();
  std::string text = std::string(PrefRuleFile::RULE_FORMAT_VERSION_KEYWORD) + " " +
                     std::to_string(PrefRuleFile::PR_FILE_VERSION) + "\n";
  for (const kelData::PrefRule* rule : rules)
  {
    // The cast lets through only rules of this subsystem; a null pointer or another implementation
    // of the interface is skipped.
    if (dynamic_cast<const PrefRule*>(rule))
      text += rule->serialize();
  }
  return text;
}

int PrefRulesManager::serializeRules(std::ostream& out) const
{
  out << PrefRuleFile::RULE_FORMAT_VERSION_KEYWORD << ' ' << PrefRuleFile::PR_FILE_VERSION << '\n';
  for (size_t row = 0; row < model_->size(); ++row)
  {
    if (const kelData::PrefRule* held = model_->getRule(row))
      out << held->serialize();
  }
  return 0;
}

void PrefRulesManager::listRules(std::vector<kelData::PrefRule*>* rules) const
{
  rules->clear();
  for (size_t row = 0; row < model_->size(); ++row)
    rules->push_back(model_->getRule(row));
}

int PrefRulesManager::removeRule(kelData::PrefRule* rule)
{
  return model_->removeRule(rule, false);
}

int PrefRulesManager::removeRules(const std::vector<PrefRule*>& rules)
{
  return model_->removeRules(std::vector<kelData::PrefRule*>(rules.begin(), rules.end()));
}

int PrefRulesManager::applyRules(bool force)
{
  return applyRulesAllEntities_(force, 0);
}

int PrefRulesManager::applyRules(kelData::ObjectId id)
{
  return applyRules_(id, 0);
}

void PrefRulesManager::setRulesEnabled(bool enabled)
{
  // Stops only the automatic applications started by the listener. Both applyRules overloads,
  // addRule and the reading of rules do not look at the flag and still apply.
  rulesEnabled_ = enabled;
}

bool PrefRulesManager::rulesEnabled() const
{
  return rulesEnabled_;
}

void PrefRulesManager::setEnforcePrefs(bool enforce)
{
  // Turning enforcement off also forgets the records, so turning it on again does not bring the
  // old ones back. EnforcementSwitch goes through setEnabled alone and does not call clear().
  if (!enforce)
    enforcer_->clear();
  enforcer_->setEnabled(enforce);
}

bool PrefRulesManager::isEnforcingPrefs() const
{
  return enforcer_->isEnabled();
}

void PrefRulesManager::addRule(PrefRule* rule)
{
  // Ownership is taken at once, so an invalid rule is deleted on the early return; a null rule is
  // ignored.
  std::unique_ptr<PrefRule> owned(rule);
  if (!owned)
    return;
  if (!owned->isValid())
  {
    report(kelNotify::NOTIFY_ERROR, "Could not add invalid pref rule \"", owned->ruleName(), "\"");
    return;
  }
  // Applying the new rule alone is enough: it goes to the end of the list, and the last rule wins
  // over those applied before it.
  applyRuleToEntities(owned.get(), true);
  model_->insertRule(model_->size(), owned.release());
}

void PrefRulesManager::applyRuleToEntities(PrefRule* rule, bool force)
{
  // The pause covers the whole loop, since each entity is committed on its own and a commit that
  // changes a name would otherwise run the entire list over that entity.
  const RulesPause paused(*this);
  const EnforcementSwitch enforcement(*enforcer_, force);
  kelData::DataStore::IdList ids;
  dataStore_.idList(&ids, kelData::ALL);
  for (const kelData::ObjectId id : ids)
    rule->apply(id, dataStore_);
}

void PrefRulesManager::insertComment(const std::string& text, size_t position)
{
  model_->insertRule(position, new CommentRule(commentOnOneLine("# " + text), true));
}

size_t PrefRulesManager::numberOfRules() const
{
  return model_->size();
}

bool PrefRulesManager::isValidRule(const PrefRule* rule) const
{
  return model_->isValidRule(rule);
}

PrefRule* PrefRulesManager::rule(size_t position) const
{
  // Gives null for an entry that is not a rule of this subsystem, so callers have to test the
  // result.
  return dynamic_cast<PrefRule*>(model_->getRule(position));
}

kelData::DataStore& PrefRulesManager::dataStore() const
{
  return dataStore_;
}

RuleItemModel& PrefRulesManager::model() const
{
  return *model_;
}

EnforceEntityPrefValues& PrefRulesManager::enforcer() const
{
  return *enforcer_;
}

const PrefRulesManager::KeywordSet& PrefRulesManager::unsupportedRules() const
{
  return unsupportedRules_;
}

PrefRulesManager::NameOnlyIn3D PrefRulesManager::nameOnlyIn3dSetting(kelData::ObjectId id) const
{
  const auto found = nameOnlyIn3d_.find(id);
  return id == 0 || found == nameOnlyIn3d_.end() ? NAME_ONLY_IN_3D_NONE : found->second;
}

void PrefRulesManager::setNameOnlyIn3dSetting(kelData::ObjectId id, NameOnlyIn3D setting)
{
  if (id == 0)
    return;
  // A missing entry is how NONE is stored; the map therefore holds only OFF and ON, and never id
  // 0.
  if (setting == NAME_ONLY_IN_3D_NONE)
    nameOnlyIn3d_.erase(id);
  else
    nameOnlyIn3d_[id] = setting;
}

// Returns 1 for the scenario id or an entity whose preferences cannot be had, and 0 otherwise,
// even when no rule matched. Rules before `first` are passed over, which lets insertReadRules_
// apply just the rows it has added.
int PrefRulesManager::applyRules_(kelData::ObjectId id, size_t first)
{
  if (id == 0)
    return 1;
  if (first >= model_->size())
    return 0;
  // Declared before the transaction, so the pause is still in force when the commit below is
  // reported to the listener.
  const RulesPause paused(*this);
  kelData::DataStore::Transaction txn;
  kelData::ObjectType type = kelData::NONE;
  std::string name;
  CategoryValues values;
  google::protobuf::Message* prefs = FilteringRule::getEntityPrefInfo(id, dataStore_, txn, type, name, values);
  if (!prefs)
    return 1;
  bool applied = false;
  for (size_t position = first; position < model_->size(); ++position)
  {
    // The call stands on the left of || on purpose: with `applied || ...` the first rule that
    // applied would keep all later ones from running. Results 1, 0, 1 leave `applied` true.
    if (PrefRule* rule = this->rule(position))
      applied = rule->applyToEntity(id, type, name, values, prefs) == 0 || applied;
  }
  // When no rule applied, the transaction ends without a commit.
  if (applied)
    txn.commit();
  return 0;
}

int PrefRulesManager::applyRulesAllEntities_(bool force, size_t first)
{
  // Spares the walk over all entities when no row is left from `first` on, as when
  // insertReadRules_ has nothing pending.
  if (first >= model_->size())
    return 0;
  const EnforcementSwitch enforcement(*enforcer_, force);
  kelData::DataStore::IdList ids;
  dataStore_.idList(&ids, kelData::ALL);
  // The result is dropped: an entity that cannot be handled does not keep the others from getting
  // their rules.
  for (const kelData::ObjectId id : ids)
    applyRules_(id, first);
  return 0;
}

void PrefRulesManager::resetRuleCategoryFilters_()
{
  for (size_t position = 0; position < model_->size(); ++position)
  {
    // Comments and other entries without a category filter fail the cast and are passed over, as
    // is the null that rule() may give.
    if (auto* filtering = dynamic_cast<FilteringRule*>(rule(position)))
      filtering->resetCategoryFilter();
  }
}

}
