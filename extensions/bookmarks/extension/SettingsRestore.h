#pragma once

#include <memory>
#include <QObject>
#include "qttoolkit/settings/Settings.h"

namespace Orvane { namespace BookmarkEvents {

/**
 * Keeps a snapshot of the user's normal settings while bookmarks may change them: taken before
 * the first settings file of a bookmark loads and afresh when execution starts, put back when
 * execution stops, when the scenario is deleted and when the object is destroyed, whichever comes
 * first. A snapshot put back is dropped, so that the user's edits after it are never undone by a
 * later restore. Execution that loads no settings file never touches the settings. Failures are
 * reported at error severity and leave the snapshot as it was. GUI thread only.
 */
class SettingsRestore : public QObject
{
  Q_OBJECT

public:
  /// The settings outlive the object.
  explicit SettingsRestore(kelQt::Settings& settings);
  /// Restores the normal settings, as reset() does.
  ~SettingsRestore() override;

  /// Whether a snapshot of the normal settings is held.
  bool hasSnapshot() const { return snapshot_ != nullptr; }

public slots:
  /// Starting execution takes a fresh snapshot; stopping restores it and drops it, as reset() does.
  void changeExecuteMode(bool isExecuting);
  /// Takes the first snapshot; a held one is never replaced by a later settings file.
  void createFirstNormalSettings();
  /// Restores the snapshot and drops it.
  void reset();

private:
  /// Takes a snapshot; null when taking it failed (reported).
  std::unique_ptr<kelQt::Settings::Memento> takeSnapshot_() const;
  /// Restores the snapshot; false when restoring failed (reported).
  bool restoreSnapshot_() const;

  kelQt::Settings& settings_;
  std::unique_ptr<kelQt::Settings::Memento> snapshot_;
};

} }
