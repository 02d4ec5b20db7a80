#pragma once

#include <QStringList>
#include "extensions/prefstool/prefrules/RuleToSetPref.h"

namespace kelData { class CommonPrefs; }

namespace Orvane::PrefRules
{

class PrefRulesManager;

/**
 * Shows only the name in 3-D views (true: every label display field removed)
 * or the legend's display fields (false). The state last applied to each
 * entity lives in the manager; the rule changes an entity only when its value
 * differs from that state. Never written to rule files; not enforced.
 */
class ShowNameOnlyIn3dRule : public FilteringRule
{
public:
  ShowNameOnlyIn3dRule(PrefRulesManager& manager, const QVariant& value, const kelQt::RegExpImpl& nameExpression,
    const std::set<kelData::ObjectType>& entityTypes, const kelData::CategoryFilter& categoryFilter);
  ~ShowNameOnlyIn3dRule() override;

  std::string serialize() const override;
  bool isValid() const override;
  std::string dictionaryName() const override;
  std::string ruleName() const override;
  QVariant value() const override;
  std::string valueToString() const override;
  int filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs) override;
  void getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const override;
  int setValueFromString(const QString& text) override;

private:
  void initialize_();
  /// The common preferences inside an entity preference message, or null.
  static kelData::CommonPrefs* commonPrefs_(google::protobuf::Message* prefs);
  /// Clears every display field but the label code text; 1 without common preferences.
  static int removeAllDisplayFields_(kelData::CommonPrefs* common);
  /// Merges the legend display fields into the display fields, keeping the label code text; 1 without common preferences.
  static int setDisplayFieldsToLegendValues_(kelData::CommonPrefs* common);

  PrefRulesManager& manager_;
  bool valid_ = false;
  QVariant value_;
};

/// Switches an entity's local grid between speed rings and a speed line; placed behind the ordinary rules read with it.
class SpeedLinePrefRule : public RuleToSetPref
{
public:
  using RuleToSetPref::RuleToSetPref;
  ~SpeedLinePrefRule() override;

  int weight() const override;
  int filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs) override;
  /// Its own field and the local grid's type, which is what it switches.
  void getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const override;
};

/// Sets one label display flag of older files in the label, legend and (for most names) hover display fields.
class DisplayFieldRule : public RuleToSetPref
{
public:
  DisplayFieldRule(PrefRulesManager& manager, const Field* field, const QVariant& value,
    const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
    const kelData::CategoryFilter& categoryFilter);
  ~DisplayFieldRule() override;

  int filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs) override;
  /// Its own field and the same flag in the legend and, with the extra set, the hover display fields.
  void getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const override;

private:
  /// Writes the value through the qualified stack with the display-field set's tag replaced; 1 for a stack that is no label display field.
  int setPrefWithReplacedTagId_(kelData::ObjectId id, google::protobuf::Message* prefs, int tag) const;
  /// The qualified stack with the display-field set's tag replaced; false for a stack that is no label display field.
  bool replacedTagStack_(int tag, std::deque<int>& stack) const;
  /// The display-field sets besides the label's that the rule writes.
  std::vector<int> otherSets_() const;

  PrefRulesManager& manager_;
  bool extraSet_;
};

/// Adds the path of an overlay file, found as named or in the search directories, to a platform's list.
class FilePrefRule : public RuleToSetPref
{
public:
  FilePrefRule(const QStringList& searchDirectories, const Field* field, const QVariant& value,
    const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
    const kelData::CategoryFilter& categoryFilter);
  ~FilePrefRule() override;

  int filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs) override;

private:
  /// The existing file the name stands for; false when there is none.
  bool getAdjustedFilename_(const std::string& fileName, std::string& adjusted) const;

  QStringList searchDirectories_;
};

/// Removes the entry of a platform's overlay file list with the rule's file name.
class FileBaseNamePrefRule : public RuleToSetPref
{
public:
  using RuleToSetPref::RuleToSetPref;
  ~FileBaseNamePrefRule() override;

  int filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs) override;
};

}
