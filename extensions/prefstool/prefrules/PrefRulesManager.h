#pragma once

#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <QVariant>
#include "kelData/DataStore.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "kelData/PrefRulesManager.h"

class QUndoCommand;
class QUndoStack;
namespace kelData { class CategoryFilter; }
namespace kelQt
{
class RegExpFilterFactoryImpl;
class RegExpImpl;
}

namespace Orvane::PrefRules
{

class EnforceEntityPrefValues;
class FilteringRule;
class MultiPrefRule;
class PrefRule;
class RuleItemModel;

/**
 * The extension's implementation of the interface kelData::PrefRulesManager.
 * The ordered preference rules over one data store. Rules apply in list
 * order, one transaction per entity, when the store reports a name or
 * category-data change of an entity, when a caller asks, and when rules are
 * added or read; later rules win. Values marked as set by hand stay unless
 * an application is forced. Rules are read from and written to rule-file
 * text of format versions 1 to 4 (written as version 4). Everything runs on
 * the GUI thread.
 */
class PrefRulesManager : public kelData::PrefRulesManager
{
public:
  /// Per-entity state of the show-name-only-in-3D rules.
  enum NameOnlyIn3D
  {
    NAME_ONLY_IN_3D_NONE = 0,  ///< no setting
    NAME_ONLY_IN_3D_OFF = 1,   ///< last applied with false: display fields set to the legend's
    NAME_ONLY_IN_3D_ON = 2     ///< last applied with true: display fields removed
  };

  /**
   * Pauses the rules for its life and then puts the earlier state back: the
   * commits of an application, which the store reports as name changes when
   * a rule sets an alias, start no application of the listed rules over it.
   */
  class RulesPause
  {
  public:
    explicit RulesPause(PrefRulesManager& manager);
    ~RulesPause();
    RulesPause(const RulesPause&) = delete;
    RulesPause& operator=(const RulesPause&) = delete;

  private:
    PrefRulesManager& manager_;
    bool wasEnabled_;
  };

  /// Older keywords are found as the field dictionary finds keywords: without regard to case.
  using KeywordSet = std::set<std::string, Orvane::Dictionary::FieldDictionary::CaseInsensitiveComparator>;
  using KeywordMap = std::map<std::string, std::string, Orvane::Dictionary::FieldDictionary::CaseInsensitiveComparator>;

  explicit PrefRulesManager(kelData::DataStore& dataStore);
  ~PrefRulesManager() override;
  PrefRulesManager(const PrefRulesManager&) = delete;
  PrefRulesManager& operator=(const PrefRulesManager&) = delete;

  int appendRuleFile(const std::string& ruleFile) override;
  void enforcePrefValue(kelData::ObjectId id, const std::deque<int>& tagStack, bool enforce) override;
  bool isPrefValueEnforced(kelData::ObjectId id, const std::deque<int>& tagStack) const override;
  int loadRuleFiles(const std::vector<std::string>& ruleFiles, bool removeExisting) override;
  int removeAllRules() override;
  std::string serializeRules(const std::vector<kelData::PrefRule*>& rules) const override;
  int serializeRules(std::ostream& out) const override;
  int deserializeRules(std::istream& in) override;
  int addSerializedRule(std::vector<kelData::PrefRule*>* rules, const std::string& ruleText, int version) override;
  void listRules(std::vector<kelData::PrefRule*>* rules) const override;
  int removeRule(kelData::PrefRule* rule) override;
  int applyRules(bool force) override;
  int applyRules(kelData::ObjectId id) override;
  void setRulesEnabled(bool enabled) override;
  bool rulesEnabled() const override;
  void setEnforcePrefs(bool enforce) override;
  bool isEnforcingPrefs() const override;

  /// Takes the rule: a valid one is applied to every entity with force, then appended; an invalid one is reported and deleted.
  void addRule(PrefRule* rule);
  /// Applies one rule to every entity, each in a transaction of its own, with the rules paused; `force` suspends
  /// enforcement meanwhile.
  void applyRuleToEntities(PrefRule* rule, bool force);
  /// Removes and deletes the rules, then applies the remaining ones to every entity.
  int removeRules(const std::vector<PrefRule*>& rules);
  /**
   * Records preference edits as new rules inserted at the position, each
   * applied with force and combined with earlier rules; pairs of fields that
   * share a keyword become one rule of several fields. With an undo stack the
   * insertions are undoable (one step for several rules). The number of new rules.
   */
  int createRules(size_t position,
    const std::vector<std::pair<const Orvane::Dictionary::FieldDictionary::Field*, QVariant>>& edits,
    const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
    const kelData::CategoryFilter& categoryFilter, int version, QUndoStack* undoStack);
  /// Inserts a comment "# text", written back, at the position (past the end: at the end); applies nothing.
  void insertComment(const std::string& text, size_t position);
  /// The number of rules, comments included.
  size_t numberOfRules() const;
  /// Whether the list holds the rule.
  bool isValidRule(const PrefRule* rule) const;
  /// The rule at a list position, or null.
  PrefRule* rule(size_t position) const;

  kelData::DataStore& dataStore() const;
  /// The rule list, which owns the rules.
  RuleItemModel& model() const;
  EnforceEntityPrefValues& enforcer() const;
  /// Keywords that are no longer supported.
  const KeywordSet& unsupportedRules() const;
  /// The entity's show-name-only-in-3D state; NAME_ONLY_IN_3D_NONE for the scenario and entities without one.
  NameOnlyIn3D nameOnlyIn3dSetting(kelData::ObjectId id) const;
  /// Records the state; NAME_ONLY_IN_3D_NONE erases it; the scenario is ignored.
  void setNameOnlyIn3dSetting(kelData::ObjectId id, NameOnlyIn3D setting);

  /// A rule file that the last loadRuleFiles or appendRuleFile did not read, and why.
  struct RefusedFile
  {
    std::string name;    ///< the file's display name
    std::string reason;  ///< the system's reason it did not open, or the first errors its reading gave
    bool rulesKept = false;  ///< whether rules read from its other lines are in force
  };
  /// The files that the last loadRuleFiles or appendRuleFile did not read, in order.
  const std::vector<RefusedFile>& refusedFiles() const { return refusedFiles_; }

private:
  class PrefRuleListener;
  class CategoryNameListener;

  /// Applies the rules from `first` on to one entity in one transaction, committed when a rule applied.
  int applyRules_(kelData::ObjectId id, size_t first);
  /// Applies the rules from `first` on to every entity.
  int applyRulesAllEntities_(bool force, size_t first);
  /// Rebuilds the category filters of the rules from their saved texts.
  void resetRuleCategoryFilters_();

  /// Reads a rule file by name; `verb` heads its rules in the list.
  int loadRuleFile_(const std::string& ruleFile, const std::string& verb);
  /// The rules in the list, comments and headings left out.
  size_t ruleCount_() const;
  /// Inserts rules read together by weight, applying them with force.
  void insertReadRules_(std::vector<std::unique_ptr<PrefRule>>& rules);
  /// The rules of one rule line of a format version, appended to `rules`; 1 when the line fails. `place` names where
  /// the line stands in its messages ("<file>, line N", "line N"); empty for a line of no text.
  int deserializeRule_(std::vector<std::unique_ptr<PrefRule>>& rules, const std::string& ruleText, int version,
    const std::string& place);

  /// Whether the keyword is `expected` as the field dictionary finds keywords: without regard to case.
  static bool isKeyword_(const std::string& keyword, const std::string& expected);
  /// Replaces a keyword of the previous release; true when it did.
  bool mapOrvane9To10Keyword_(std::string& keyword) const;
  /// Rewrites an older legend keyword and its value into a display-field pair; true when it did.
  bool mapLegacyLegendRules_(std::string& keyword, std::string& valueText) const;
  /// Rewrites older keywords and value forms; may name a second keyword for the second value token.
  void parseLegacyRules_(int version, std::vector<std::string>& valueTokens, std::string& keyword,
    std::string& valueText, std::string& secondKeyword) const;

  /// A rule of the keyword's class, or null after a report.
  std::unique_ptr<PrefRule> createRule_(const std::string& keyword,
    const Orvane::Dictionary::FieldDictionary::Field* field, const QVariant& value,
    const kelQt::RegExpImpl& nameExpression, std::set<kelData::ObjectType>& entityTypes,
    const kelData::CategoryFilter& categoryFilter, const std::string& comments, int version);
  /// Makes the entity types agree with the field's.
  void validateEntityTypes_(const Orvane::Dictionary::FieldDictionary::Field* field,
    std::set<kelData::ObjectType>& entityTypes) const;
  /// A rule of several fields from one value token per field, or null.
  std::unique_ptr<MultiPrefRule> parseMultiPrefRules_(const std::vector<std::string>& valueTokens,
    const std::string& keyword, const std::vector<const Orvane::Dictionary::FieldDictionary::Field*>& fields,
    const kelQt::RegExpImpl& nameExpression, std::set<kelData::ObjectType>& entityTypes,
    const kelData::CategoryFilter& categoryFilter, const std::string& comments);
  /// 0 for a valid rule, else 1 after reporting it.
  int hardValidateRule_(const PrefRule& rule, const std::string& keyword) const;

  kelData::DataStore& dataStore_;
  std::unique_ptr<EnforceEntityPrefValues> enforcer_;
  std::shared_ptr<kelQt::RegExpFilterFactoryImpl> filterFactory_;
  std::unique_ptr<RuleItemModel> model_;
  std::shared_ptr<PrefRuleListener> listener_;
  std::shared_ptr<CategoryNameListener> categoryListener_;
  KeywordSet unsupportedRules_;
  KeywordMap keywordRenames_;
  KeywordMap legacyLegendRules_;
  std::map<kelData::ObjectId, NameOnlyIn3D> nameOnlyIn3d_;
  std::vector<RefusedFile> refusedFiles_;
  /// The display name of the rule file being read, which the messages of its lines name; empty while none is.
  std::string readingFile_;
  bool rulesEnabled_ = true;
};

}
