/*
 * Guards one nullable memento: the public calls decide when to take or restore it, and the two
 * private helpers turn an exception into a report and a null or false result.
 */
#include "extensions/bookmarks/extension/SettingsRestore.h"

#include "core/time/CaughtExceptionReport.h"

namespace Orvane { namespace BookmarkEvents {

SettingsRestore::SettingsRestore(kelQt::Settings& settings)
  : settings_(settings)
{
}

SettingsRestore::~SettingsRestore()
{
  reset();
}

void SettingsRestore::changeExecuteMode(bool isExecuting)
{
  if (!snapshot_)
    return;
  if (isExecuting)
  {
    // The old snapshot is gone even when the new one fails: it no longer holds the normal settings.
    snapshot_.reset();
    snapshot_ = takeSnapshot_();
  }
  else
    reset();
}

void SettingsRestore::createFirstNormalSettings()
{
  if (!snapshot_)
    snapshot_ = takeSnapshot_();
}

void SettingsRestore::reset()
{
  // The snapshot is dropped only after a successful restore; when restoring fails it stays held,
  // so a later call, the destructor's included, tries again.
  if (snapshot_ && restoreSnapshot_())
    snapshot_.reset();
}

std::unique_ptr<kelQt::Settings::Memento> SettingsRestore::takeSnapshot_() const
{
  try
  {
    return std::unique_ptr<kelQt::Settings::Memento>(settings_.createMemento());
  }
  catch (...)
  {
    kelCore::reportCaughtException("saving normal settings");
  }
  return nullptr;
}

bool SettingsRestore::restoreSnapshot_() const
{
  try
  {
    snapshot_->restore(settings_);
    return true;
  }
  catch (...)
  {
    kelCore::reportCaughtException("restoring normal settings");
  }
  return false;
}

} }
