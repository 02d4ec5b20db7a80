#include "kelData/NullPrefRulesManager.h"

namespace kelData {

int NullPrefRulesManager::appendRuleFile(const std::string&) { return 1; }
void NullPrefRulesManager::enforcePrefValue(ObjectId, const std::deque<int>&, bool) {}
bool NullPrefRulesManager::isPrefValueEnforced(ObjectId, const std::deque<int>&) const { return false; }
int NullPrefRulesManager::loadRuleFiles(const std::vector<std::string>&, bool) { return 1; }
int NullPrefRulesManager::removeAllRules() { return 1; }
std::string NullPrefRulesManager::serializeRules(const std::vector<PrefRule*>&) const { return std::string(); }
int NullPrefRulesManager::serializeRules(std::ostream&) const { return 1; }
int NullPrefRulesManager::deserializeRules(std::istream&) { return 1; }
int NullPrefRulesManager::addSerializedRule(std::vector<PrefRule*>*, const std::string&, int) { return 1; }
void NullPrefRulesManager::listRules(std::vector<PrefRule*>*) const {}
int NullPrefRulesManager::removeRule(PrefRule*) { return 1; }
int NullPrefRulesManager::applyRules(bool) { return 1; }
int NullPrefRulesManager::applyRules(ObjectId) { return 1; }
void NullPrefRulesManager::setRulesEnabled(bool) {}
bool NullPrefRulesManager::rulesEnabled() const { return true; }
void NullPrefRulesManager::setEnforcePrefs(bool) {}
bool NullPrefRulesManager::isEnforcingPrefs() const { return false; }

}
