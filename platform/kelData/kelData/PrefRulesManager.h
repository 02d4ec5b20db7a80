#pragma once

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>
#include "kelData/ObjectType.h"

namespace kelData {

class PrefRule;

/// The preference rules applied to the entities of a store: rules read from
/// rule files or rule text set entities' preferences by name, kind and
/// category; preference values a user set by hand can be enforced against
/// them. Implemented by the preference-rules extension; NullPrefRulesManager
/// stands in while none is installed. Results of type int are 0 for done,
/// anything else for not done. The manager owns its rules.
class PrefRulesManager
{
public:
  virtual ~PrefRulesManager();

  /// Reads a rule file and adds its rules after the present ones.
  virtual int appendRuleFile(const std::string& ruleFile) = 0;
  /// Marks (true) or unmarks (false) a preference field of an entity, given by
  /// its tag stack in the entity's preference message, as set by hand.
  virtual void enforcePrefValue(ObjectId id, const std::deque<int>& tagStack, bool enforce) = 0;
  /// Whether that preference field of the entity is marked as set by hand.
  virtual bool isPrefValueEnforced(ObjectId id, const std::deque<int>& tagStack) const = 0;
  /// Reads the rule files in order (removing every rule first with
  /// `removeExisting`); the number of files that failed.
  virtual int loadRuleFiles(const std::vector<std::string>& ruleFiles, bool removeExisting) = 0;
  /// Deletes every rule.
  virtual int removeAllRules() = 0;
  /// The rule-file text of those rules; empty for an empty list.
  virtual std::string serializeRules(const std::vector<PrefRule*>& rules) const = 0;
  /// Writes every rule as rule-file text.
  virtual int serializeRules(std::ostream& out) const = 0;
  /// Reads rule-file text and adds its rules after the present ones.
  virtual int deserializeRules(std::istream& in) = 0;
  /// Adds the rules of one rule line of format `version` and appends them to `rules`.
  virtual int addSerializedRule(std::vector<PrefRule*>* rules, const std::string& ruleText, int version) = 0;
  /// Replaces the content of `rules` with every rule, in the manager's order.
  virtual void listRules(std::vector<PrefRule*>* rules) const = 0;
  /// Removes and deletes one rule.
  virtual int removeRule(PrefRule* rule) = 0;
  /// Applies every rule to every entity; `force` suspends enforcement meanwhile.
  virtual int applyRules(bool force) = 0;
  /// Applies every rule to one entity.
  virtual int applyRules(ObjectId id) = 0;
  /// Switches the rules on or off.
  virtual void setRulesEnabled(bool enabled) = 0;
  /// Whether the rules are on.
  virtual bool rulesEnabled() const = 0;
  /// Switches enforcement of values set by hand on, or off (forgetting the marks).
  virtual void setEnforcePrefs(bool enforce) = 0;
  /// Whether values set by hand are enforced.
  virtual bool isEnforcingPrefs() const = 0;
};

}
