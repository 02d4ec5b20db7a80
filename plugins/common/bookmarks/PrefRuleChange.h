#pragma once

#include <cstdint>
#include <string>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/// What a preference rule bookmark does with the active rules.
enum PrefRuleBookmarkType : int32_t
{
  /// Removes all active rules.
  PREF_RULE_CLEAR = 0,
  /// Adds the rules of the file to the active ones.
  PREF_RULE_APPEND = 1,
  /// Replaces the active rules by those of the file.
  PREF_RULE_LOAD = 2
};

/**
 * Clears the active preference rules, appends the rules of a rule file to
 * them or replaces them by those of a rule file when the scenario clock
 * reaches its time. The host subclass implements the hooks that change the
 * rules, `clone` and `isEventValid`.
 */
class PrefRuleChange : public BMEvent
{
public:
  PrefRuleChange() = default;

  bool operator==(const BMEvent& other) const override;
  /// Runs the rule action once as the clock plays across the time; a jump to
  /// the time runs it again, a jump past it runs it when it has not run, and
  /// a jump before it re-arms the event. Never ends the list's pass.
  bool execute(const kelCore::TimeStamp& now, bool isJump) override;
  bool canPreview() const override;
  void preview(bool show) override;
  bool cancel() override;
  std::string userCategoryString() const override;
  std::string userTextString() const override;
  bool isMutuallyExclusiveTo(const BMEvent* other) const override;
  kelCore::TimeStamp timeStamp() const override;
  void setTimeStamp(const kelCore::TimeStamp& time) override;
  std::string serializeCategory() const override;
  std::string serializeText(const UTILS::FilenameFormatter* formatter) const override;
  void setText(const std::string& text, const UTILS::FilenameFormatter* formatter) override;
  std::string xmlEventType() const override;
  void toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter* formatter) const override;
  void fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter) override;
  void constructFrame(QWidget* parent, FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  bool isGuiValid(QWidget* parent) const override;
  int priorityOrder() const override;
  void document(DocumentationFormatter& formatter) override;

  /// Removes every active preference rule.
  virtual void clearPrefRule() = 0;
  /// Reads the rule file and adds its rules to the active ones.
  virtual void appendPrefRule(const std::string& fileName) = 0;

protected:
  /// The word of a type: "Clear", "Append", "Load" or "Unknown".
  std::string prefRuleTypeToString_(PrefRuleBookmarkType type) const;
  /// The type a text names, found by substring in the order Clear, Append,
  /// Load; Clear for anything else.
  PrefRuleBookmarkType stringToPreRuleType_(const std::string& text) const;
  /// Runs the rule action unless it has run and `force` is false; an
  /// exception of a hook is reported, and the event counts as executed.
  void executePrefRule_(bool force);

  kelCore::TimeStamp time_;
  PrefRuleBookmarkType type_ = PREF_RULE_CLEAR;
  /// The rule file, expanded.
  std::string fileName_;

private:
  bool executed_ = false;
  kelCore::TimeStamp lastSeen_;
};

}
}
