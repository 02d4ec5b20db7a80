/*
 * Applies preference rule files to the host's rules manager and remembers how that went. The file
 * is looked for whenever its name may have changed, from text, XML or the editor, but it is opened
 * and parsed only in appendPrefRule. Both paths write loadStatus_, which feeds the list text and
 * the validity, and they signal the provider so that the change is seen.
 */
#include "extensions/bookmarks/events/KelPrefRuleChange.h"

#include <QFileInfo>
#include "core/text/RegularFile.h"
#include "extensions/bookmarks/events/DataFiles.h"
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "extensions/bookmarks/events/RuleChangeFrame.h"
#include "kelData/PrefRulesManager.h"
#include "kelNotify/Notify.h"

namespace Orvane { namespace BookmarkEvents {

KelPrefRuleChange::KelPrefRuleChange(KelPrefRuleSignalProvider& provider, kelData::PrefRulesManager& rules)
  : signals_(provider),
    rules_(rules)
{
}

Ternelo2::BookmarkEvents::BMEvent* KelPrefRuleChange::clone() const
{
  // The implicit copy constructor is enough: the copy takes over the load status and uses the same
  // provider and manager, and there is no registration to repeat.
  return new KelPrefRuleChange(*this);
}

bool KelPrefRuleChange::isEventValid() const
{
  // The status starts as LOADED, so an event counts as valid before its file has been tried. A
  // Clear event needs no file, and its status is ignored.
  return loadStatus_ == LOADED || type_ == Ternelo2::BookmarkEvents::PREF_RULE_CLEAR;
}

std::string KelPrefRuleChange::userTextString() const
{
  if (type_ == Ternelo2::BookmarkEvents::PREF_RULE_CLEAR)
    return "Clear Rules";
  std::string text = type_ == Ternelo2::BookmarkEvents::PREF_RULE_LOAD ? "Load Rules: " : "Append Rules: ";
  // Directories are dropped: a Load event for "/data/rules/air.txt" reads "Load Rules: air.txt",
  // followed by the reason if the last attempt failed.
  text += QFileInfo(QString::fromStdString(fileName_)).fileName().toStdString();
  if (loadStatus_ == FILE_NOT_FOUND)
    text += " (N/A: File not found)";
  else if (loadStatus_ == NOT_ALL_RULES)
    text += " (Not all rules executed)";
  return text;
}

void KelPrefRuleChange::setText(const std::string& text, const UTILS::FilenameFormatter* formatter)
{
  // The base class has to parse first, because checkFile_ looks at the fileName_ that it sets.
  PrefRuleChange::setText(text, formatter);
  checkFile_();
}

void KelPrefRuleChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter)
{
  PrefRuleChange::fromXml(element, formatter);
  checkFile_();
}

void KelPrefRuleChange::constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  new RuleChangeFrame(parent, provider);
}

void KelPrefRuleChange::populateFrame(QWidget* parent) const
{
  RuleChangeFrame* frame = frameOf<RuleChangeFrame>(parent);
  if (!frame)
    return;
  frame->setChangeType(type_);
  frame->setFilename(QString::fromStdString(fileName_));
}

void KelPrefRuleChange::updateFromFrame(QWidget* parent)
{
  const RuleChangeFrame* frame = frameOf<RuleChangeFrame>(parent);
  if (!frame)
    return;
  type_ = frame->changeType();
  fileName_ = frame->filename().toStdString();
  checkFile_();
}

bool KelPrefRuleChange::isGuiValid(QWidget* parent) const
{
  const RuleChangeFrame* frame = frameOf<RuleChangeFrame>(parent);
  return frame && frame->isValid();
}

void KelPrefRuleChange::clearPrefRule()
{
  rules_.removeAllRules();
}

void KelPrefRuleChange::appendPrefRule(const std::string& fileName)
{
  LoadStatus status = LOADED;
  kelCore::RegularFileStream in(foundDataFile(fileName));
  if (!in.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "[PrefRule Bookmarks] Unable to find or load preference rule file: "
                                               << fileName << ": " << in.error() << "\n";
    // This status also stands for a file that was found but could not be opened; the notification
    // carries the stream's own error text.
    status = FILE_NOT_FOUND;
  }
  else if (rules_.deserializeRules(in) != 0)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "[PrefRule Bookmarks] Problem encountered loading preference rule "
                                                 "file: " << fileName << "\n";
    status = NOT_ALL_RULES;
  }
  // Repeated runs with the same outcome stay quiet. A run that goes from NOT_ALL_RULES to LOADED
  // does signal, and so makes the event valid again in the list.
  if (status == loadStatus_)
    return;
  loadStatus_ = status;
  signals_.emitDataExternallyChanged(this);
}

void KelPrefRuleChange::checkFile_()
{
  // Only the presence of the file is tested here; errors in its rules come to light when it is
  // applied.
  if (!foundDataFile(fileName_).empty())
    return;
  loadStatus_ = FILE_NOT_FOUND;
  signals_.emitDataExternallyChanged(this);
}

} }
