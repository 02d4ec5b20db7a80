// Preference rules for plug-ins, filed under the adapter's own rule ids, the scenario's file names,
// and the preference streams of the preference serialization service.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <algorithm>
#include "app/adapter/Support.h"
#include "pluginapi/PrefsSerialization.h"
#include "pluginapi/ServiceProvider.h"
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileSearch.h"
#include "core/text/FileUtils.h"
#include "kelData/DataStore.h"
#include "kelData/NullPrefRulesManager.h"
#include "kelData/kelData.pb.h"

namespace Orvane::Plugin {

namespace {

/// The rule-file versions a rule text may be written in.
constexpr int OLDEST_RULE_VERSION = 2;
// Versions outside the two limits are clamped, not refused: 1 is read as 2, and 7 as 4.
constexpr int NEWEST_RULE_VERSION = 4;

}

// Null support and support without a rules manager give the same message, in the caller's name, so
// callers just return on null.
kelData::PrefRulesManager* PluginAdapter_Orvane::rulesManager_(const char* operation) const
{
  kelData::PrefRulesManager* rules = support_ ? support_->prefRulesManager() : nullptr;
  if (!rules)
    errorMsg_(std::string(operation) + "(): cannot access NULL support or preference rules manager.\n");
  return rules;
}

// Recognises the do-nothing manager by its type. The cast is made on a pointer because a failed
// reference cast would throw.
bool PluginAdapter_Orvane::isNullRules_(const kelData::PrefRulesManager& rules)
{
  return dynamic_cast<const kelData::NullPrefRulesManager*>(&rules) != nullptr;
}

// One rule text can produce several rules, and they all share one id, so that removePrefRule()
// takes them away together. With the next id at 5 and a text that makes three rules, three entries
// are filed under 5, the caller gets 5 and the next id becomes 6.
int PluginAdapter_Orvane::addPrefRule(const std::string& ruleText, unsigned int* ruleId, int fileVersion)
{
  kelData::PrefRulesManager* rules = rulesManager_("addPrefRule");
  if (!rules)
    return 1;
  std::vector<kelData::PrefRule*> created;
  // With the do-nothing manager the list stays empty, and the call ends in the same error as a
  // text that yields no rule.
  if (!isNullRules_(*rules))
    rules->addSerializedRule(&created, ruleText, std::clamp(fileVersion, OLDEST_RULE_VERSION, NEWEST_RULE_VERSION));
  if (created.empty())
  {
    errorMsg_("addPrefRule(): rule could not be created.\n");
    return 1;
  }
  for (kelData::PrefRule* rule : created)
    prefRules_.emplace(nextPrefRuleId_, rule);
  if (ruleId)
    *ruleId = nextPrefRuleId_;
  // Reached only on success, so failed calls use up no id.
  ++nextPrefRuleId_;
  return 0;
}

int PluginAdapter_Orvane::removePrefRule(unsigned int ruleId)
{
  kelData::PrefRulesManager* rules = rulesManager_("removePrefRule");
  if (!rules)
    return 1;
  const auto [first, last] = prefRules_.equal_range(ruleId);
  if (first == last)
    return 1;
  // A filed pointer may belong to a rule that has since left the manager by another way. It is
  // therefore only compared with the rules listed now, and handed to removeRule() only when found
  // among them.
  std::vector<kelData::PrefRule*> listed;
  rules->listRules(&listed);
  for (auto entry = first; entry != last; ++entry)
    if (std::find(listed.begin(), listed.end(), entry->second) != listed.end())
      rules->removeRule(entry->second);
  // The id is given up even when none of its rules was still listed, and the call then succeeds
  // too. A second call with the same id returns 1.
  prefRules_.erase(first, last);
  return 0;
}

int PluginAdapter_Orvane::removeAllPrefRules()
{
  kelData::PrefRulesManager* rules = rulesManager_("removeAllPrefRules");
  if (!rules)
    return 1;
  // Clears the manager's whole rule list, including rules that were not added through this
  // adapter. The id counter is not reset, so old ids are not given out again.
  rules->removeAllRules();
  prefRules_.clear();
  return 0;
}

void PluginAdapter_Orvane::forceApplyAllPrefRules()
{
  if (kelData::PrefRulesManager* rules = rulesManager_("forceApplyAllPrefRules"))
    rules->applyRules(false);
}

// Unlike addPrefRule(), gives each new rule an id of its own. The ids are appended to ruleIds,
// whose earlier content stays, and the list may be null.
int PluginAdapter_Orvane::loadPrefRuleFile(const std::string& file, std::vector<unsigned int>* ruleIds)
{
  kelData::PrefRulesManager* rules = rulesManager_("loadPrefRuleFile");
  if (!rules)
    return 1;
  if (file.empty())
  {
    errorMsg_("loadPrefRuleFile(): Pref rule file is empty.\n");
    return 1;
  }
  // An exception at any step, also after the manager loaded the file, ends the call with 1.
  return guardedLabel_("loading preference rule file", 1, [&] {
    const std::string found = foundOrWarn_(file, kelCore::FileSearch::FILE_PREFERENCE_RULE,
      "loadPrefRuleFile(): cannot find preference rule file: " + kelCore::toNativeSeparators(file));
    if (found.empty())
      return 1;
    // Loading returns only a code, so the new rules are found by comparing the lists from before
    // and after.
    std::vector<kelData::PrefRule*> before;
    rules->listRules(&before);
    const int result = isNullRules_(*rules) ? 1 : rules->loadRuleFiles({found}, false);
    std::vector<kelData::PrefRule*> after;
    rules->listRules(&after);
    // The new rules follow the last rule there was; none are new when that rule went away.
    auto newRules = after.begin();
    if (!before.empty())
    {
      // With A, B before and A, B, C, D after, B is found and C and D get ids. With no rules
      // before, every rule in the new list counts as new.
      const auto last = std::find(after.begin(), after.end(), before.back());
      newRules = last == after.end() ? after.end() : last + 1;
    }
    for (; newRules != after.end(); ++newRules)
    {
      prefRules_.emplace(nextPrefRuleId_, *newRules);
      if (ruleIds)
        ruleIds->push_back(nextPrefRuleId_);
      ++nextPrefRuleId_;
    }
    // The manager's code is returned after the filing, so rules that did get in have ids even when
    // the code is not 0.
    return result;
  });
}

int PluginAdapter_Orvane::savePrefRuleFile(const std::string& file)
{
  kelData::PrefRulesManager* rules = rulesManager_("savePrefRuleFile");
  if (!rules)
    return 1;
  if (file.empty())
  {
    errorMsg_("savePrefRuleFile(): must specify a file.\n");
    return 1;
  }
  std::vector<kelData::PrefRule*> listed;
  rules->listRules(&listed);
  // With no rules to save the answer is -1, without a message, and the file is not touched.
  if (listed.empty())
    return -1;
  std::string error;
  // Environment variables are expanded for the write only; the message shows the name as the
  // caller gave it.
  if (!kelCore::AtomicFileWriter().write(kelCore::expandEnv(file), rules->serializeRules(listed), error))
  {
    errorMsg_("savePrefRuleFile(): could not write to file " + kelCore::toNativeSeparators(file) + "\n");
    return 1;
  }
  return 0;
}

// Takes the getter and its matching presence test as member pointers, so one body serves all three
// file names. A missing store, missing properties and an unset field all give an empty string.
std::string PluginAdapter_Orvane::scenarioFile_(const std::string& (kelData::ScenarioProperties::*field)() const,
  bool (kelData::ScenarioProperties::*has)() const) const
{
  kelData::DataStore* store = dataStore_();
  if (!store)
    return std::string();
  // Has to stay in scope while properties is read. The result is a string by value, copied before
  // the transaction ends.
  kelData::DataStore::Transaction txn;
  const kelData::ScenarioProperties* properties = store->scenarioProperties(&txn);
  return properties && (properties->*has)() ? (properties->*field)() : std::string();
}

std::string PluginAdapter_Orvane::getRuleFile()
{
  return scenarioFile_(&kelData::ScenarioProperties::rulefile, &kelData::ScenarioProperties::has_rulefile);
}

std::string PluginAdapter_Orvane::getITConfigFile()
{
  return scenarioFile_(&kelData::ScenarioProperties::itconfigfile, &kelData::ScenarioProperties::has_itconfigfile);
}

std::string PluginAdapter_Orvane::getViewFile()
{
  return scenarioFile_(&kelData::ScenarioProperties::viewfile, &kelData::ScenarioProperties::has_viewfile);
}

// Gives work a serialization service and a data store that are already checked or fetched. Missing
// extension services are reported, while a missing data store just answers 1.
template <typename Work>
int PluginAdapter_Orvane::prefsStream_(const char* operation, Work&& work)
{
  if (!serviceProvider_)
  {
    errorMsg_(std::string(operation) + "(): No extension services.\n");
    return 1;
  }
  // The do-nothing serialization answers 1: there is no preferences tool to read or write the stream.
  return guarded_(operation, 1, [&] {
    kelData::DataStore* store = dataStore_();
    return store ? work(*serviceProvider_->prefsSerialization(), *store) : 1;
  });
}

int PluginAdapter_Orvane::savePreferencesStream(std::ostream& out)
{
  return prefsStream_("savePreferencesStream", [&](Orvane::Extensions::PrefsSerialization& prefs,
                                                   kelData::DataStore& store) { return prefs.savePrefs(store, out); });
}

int PluginAdapter_Orvane::loadPreferencesStream(std::istream& in)
{
  return prefsStream_("loadPreferencesStream", [&](Orvane::Extensions::PrefsSerialization& prefs,
                                                   kelData::DataStore& store) { return prefs.loadPrefs(store, in); });
}

// The entity id selects the overload that writes one entity's preferences instead of the
// scenario-wide one used by savePreferencesStream().
int PluginAdapter_Orvane::saveEntityPreferencesStream(unsigned long id, std::ostream& out)
{
  return prefsStream_("saveEntityPreferencesStream",
    [&](Orvane::Extensions::PrefsSerialization& prefs, kelData::DataStore& store) {
      return prefs.savePrefs(store, id, out);
    });
}

int PluginAdapter_Orvane::loadEntityPreferencesStream(unsigned long id, std::istream& in)
{
  return prefsStream_("loadEntityPreferencesStream",
    [&](Orvane::Extensions::PrefsSerialization& prefs, kelData::DataStore& store) {
      return prefs.loadPrefs(store, id, in);
    });
}

}
