/*
 * Keeps preference rules as plain strings, so a test can follow them through the rule and stream
 * calls and compare them by text. Files, streams and ';'-separated texts all append to one owned
 * list, which the serialising and listing calls read back in order. Callers get raw pointers into
 * that list, and such a pointer is good until its rule is removed or the list is cleared. Versions
 * and force flags passed in are recorded for the test to inspect, while the enforcing and enabling
 * calls do nothing or give fixed answers.
 */
#pragma once

// Preference rules that are their own text, for the tests of the rule and stream calls.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "kelData/PrefRule.h"
#include "kelData/PrefRulesManager.h"

namespace AdapterTest {

/// A rule that is its own text.
class TextRule : public kelData::PrefRule
{
public:
  explicit TextRule(std::string text) : text_(std::move(text)) {}
  std::string serialize() const override { return text_; }

private:
  std::string text_;
};

/// A rules manager whose rule texts are rules separated by ';' and whose files and streams hold one rule a
/// line.
class TextRulesManager : public kelData::PrefRulesManager
{
public:
  // Adds nothing and answers 1, the value the other calls use for failure.
  int appendRuleFile(const std::string&) override { return 1; }
  void enforcePrefValue(kelData::ObjectId, const std::deque<int>&, bool) override {}
  bool isPrefValueEnforced(kelData::ObjectId, const std::deque<int>&) const override { return false; }
  int loadRuleFiles(const std::vector<std::string>& files, bool removeExisting) override
  {
    if (removeExisting)
      rules_.clear();
    for (const std::string& file : files)
    {
      // A file that cannot be opened yields no lines and so adds no rules; the result is 0 either
      // way.
      std::ifstream in(file);
      for (std::string line; std::getline(in, line);)
        rules_.push_back(std::make_unique<TextRule>(line));
    }
    return 0;
  }
  int removeAllRules() override
  {
    rules_.clear();
    return 0;
  }
  // A line break follows each rule, the last one included, so deserializeRules() can read the text
  // back as the same rules.
  std::string serializeRules(const std::vector<kelData::PrefRule*>& rules) const override
  {
    std::string text;
    for (const kelData::PrefRule* rule : rules)
      text += rule->serialize() + "\n";
    return text;
  }
  int serializeRules(std::ostream& out) const override
  {
    for (const auto& rule : rules_)
      out << rule->serialize() << "\n";
    return 0;
  }
  // Appends to the rules already held; there is no choice of clearing them first as in
  // loadRuleFiles().
  int deserializeRules(std::istream& in) override
  {
    for (std::string line; std::getline(in, line);)
      rules_.push_back(std::make_unique<TextRule>(line));
    return 0;
  }
  int addSerializedRule(std::vector<kelData::PrefRule*>* rules, const std::string& text, int version) override
  {
    // Recorded before the text is split, so the version is noted even when the text holds no rule.
    versions.push_back(version);
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ';');)
    {
      // The list takes ownership first, then the caller gets the raw pointer. The pointer stays
      // good when the vector grows, since only the owning pointers move. The text "a;b" gives two
      // rules.
      rules_.push_back(std::make_unique<TextRule>(part));
      rules->push_back(rules_.back().get());
    }
    return rules->empty() ? 1 : 0;
  }
  void listRules(std::vector<kelData::PrefRule*>* rules) const override
  {
    rules->clear();
    for (const auto& rule : rules_)
      rules->push_back(rule.get());
  }
  int removeRule(kelData::PrefRule* rule) override
  {
    // Looks for the very object, not for an equal text, so of two rules with the same text the one
    // passed in goes. Erasing destroys the rule and spoils the iterator, hence the return straight
    // after it.
    for (auto it = rules_.begin(); it != rules_.end(); ++it)
      if (it->get() == rule)
      {
        rules_.erase(it);
        return 0;
      }
    return 1;
  }
  int applyRules(bool force) override
  {
    applied.push_back(force);
    return 0;
  }
  int applyRules(kelData::ObjectId) override { return 0; }
  void setRulesEnabled(bool) override {}
  bool rulesEnabled() const override { return true; }
  void setEnforcePrefs(bool) override {}
  bool isEnforcingPrefs() const override { return false; }

  std::vector<std::string> texts() const
  {
    std::vector<std::string> result;
    for (const auto& rule : rules_)
      result.push_back(rule->serialize());
    return result;
  }

  std::vector<int> versions;
  std::vector<bool> applied;

private:
  std::vector<std::unique_ptr<kelData::PrefRule>> rules_;
};

}
