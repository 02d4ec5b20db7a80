#pragma once

#include "kelData/PrefRulesManager.h"

namespace kelData {

/// The rules manager in force while no preference-rules extension has
/// installed one: it holds no rules and changes nothing. Operations that would
/// do work answer 1 (not done); rulesEnabled answers true, so that callers
/// that apply rules when they are enabled reach applyRules, which does nothing.
class NullPrefRulesManager : public PrefRulesManager
{
public:
  int appendRuleFile(const std::string& ruleFile) override;
  void enforcePrefValue(ObjectId id, const std::deque<int>& tagStack, bool enforce) override;
  /// Always false.
  bool isPrefValueEnforced(ObjectId id, const std::deque<int>& tagStack) const override;
  int loadRuleFiles(const std::vector<std::string>& ruleFiles, bool removeExisting) override;
  int removeAllRules() override;
  /// Always empty.
  std::string serializeRules(const std::vector<PrefRule*>& rules) const override;
  /// Writes nothing.
  int serializeRules(std::ostream& out) const override;
  /// Reads nothing.
  int deserializeRules(std::istream& in) override;
  /// Adds nothing to `rules`.
  int addSerializedRule(std::vector<PrefRule*>* rules, const std::string& ruleText, int version) override;
  /// Leaves `rules` as it is.
  void listRules(std::vector<PrefRule*>* rules) const override;
  int removeRule(PrefRule* rule) override;
  int applyRules(bool force) override;
  int applyRules(ObjectId id) override;
  void setRulesEnabled(bool enabled) override;
  /// Always true.
  bool rulesEnabled() const override;
  void setEnforcePrefs(bool enforce) override;
  /// Always false.
  bool isEnforcingPrefs() const override;
};

}
