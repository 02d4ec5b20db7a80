#pragma once

#include <cstdint>
#include "plugins/common/bookmarks/PrefRuleChange.h"

namespace kelData { class PrefRulesManager; }

namespace Orvane { namespace BookmarkEvents {

class KelPrefRuleSignalProvider;

/**
 * The preference-rule bookmark in the program: clears the host's preference rules, appends a
 * rule file's rules or replaces the rules by them, through the host's rules manager. Its load
 * status (0 fine, 1 file not found, 2 not all rules taken) shows in the list and makes an Append
 * or Load event invalid. Its editor is a RuleChangeFrame.
 */
class KelPrefRuleChange : public Ternelo2::BookmarkEvents::PrefRuleChange
{
public:
  enum LoadStatus : int32_t
  {
    LOADED = 0,
    FILE_NOT_FOUND = 1,
    NOT_ALL_RULES = 2
  };

  /// The provider and the manager are not owned; they outlive every event.
  KelPrefRuleChange(KelPrefRuleSignalProvider& provider, kelData::PrefRulesManager& rules);

  BMEvent* clone() const override;
  /// A Clear event always; the others while their file loads cleanly.
  bool isEventValid() const override;
  std::string userTextString() const override;
  void setText(const std::string& text, const UTILS::FilenameFormatter* formatter) override;
  void fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter) override;
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  bool isGuiValid(QWidget* parent) const override;
  void clearPrefRule() override;
  void appendPrefRule(const std::string& fileName) override;

private:
  /// A file that is not found marks the event, and has its row redrawn each time.
  void checkFile_();

  KelPrefRuleSignalProvider& signals_;
  kelData::PrefRulesManager& rules_;
  LoadStatus loadStatus_ = LOADED;
};

} }
