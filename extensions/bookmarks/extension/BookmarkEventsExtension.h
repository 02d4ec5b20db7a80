#pragma once

#include <memory>
#include <utility>
#include <vector>
#include <QAction>
#include <QObject>
#include <QString>
#include <QStringList>
#include <osg/ref_ptr>
#include "pluginapi/Extension.h"

class QMenu;
namespace kelQt { class Action; class BoundBooleanSetting; class StartupLayoutTask; }
namespace kelData { class PrefRulesManager; }
namespace kelUtil { class GogManager; class HudManager; }
namespace Ternelo2 { namespace BookmarkEvents {
class BMEvent;
class BmeStore;
class BookmarkItemModel;
class BookmarkWindow;
class MPBookmarks;
using TNBookmarks = MPBookmarks;
} }

namespace Orvane { namespace BookmarkEvents {

class ConvertToScreenTextImpl;
class InsetRenameMonitor;
class KelEyePositionSignalProvider;
class KelGogSignalProvider;
class KelInsetSignalProvider;
class KelPrefRuleSignalProvider;
class KelSettingSignalProvider;
class LatchingTransitionEpm;
class SettingsRestore;

/// The settings key of the all-bars switch; defined here, since the preference importer writes it
/// without the extension.
inline const QString SHOW_ALLBARS_SETTING = QStringLiteral("Private/BookmarkEvents/Show All Bars");
/// The host action that shows the viewport dialog.
extern const QString SHOW_VIEW_GUI_ACTION_NAME;
/// The host action that shows the eye-position dialog.
extern const QString SHOW_EYE_POSITION_GUI_ACTION_NAME;

/**
 * The bookmark-events extension: keeps the time-ordered bookmark list that the bookmark window
 * edits and that, in execute mode, acts on the scene as the scenario clock passes the bookmarks'
 * times. It installs the host's bookmark index service over that list, keeps the scenario's
 * bookmark file entry current, ties the list to the host clock, latches the eye moves of the
 * bookmarks per view, and restores the settings that bookmarks changed once execution stops.
 * GUI thread only.
 */
class BookmarkEventsExtension : public QObject, public Orvane::Extensions::Extension
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "orvaneid.ORVANE10.Extension.BookmarkEvents")
  Q_INTERFACES(Orvane::Extensions::Extension)

public:
  class BookmarkClockAdapter;
  class BookmarkClockModeObserver;
  class DataListener;
  class TocManager;

  BookmarkEventsExtension();
  ~BookmarkEventsExtension() override;

  void ConfigureCommandLine(UTILS::CommandLineRegistration& registration) override;
  void StartUp(Orvane::Extensions::ServiceProvider* provider) override;
  void Close() override;
  QString Name() const override;
  QStringList RequiredDependencies() const override;

signals:
  /// An eye-position bookmark asks the open window to add an eye-position bookmark now.
  void addEyePositionBookmarkNow();

public slots:
  /// Keeps the window's filters and event type, hides it and deletes it later.
  void closeDialog();
  /// Passes the latched eye transitions on to the host's eye-position manager.
  void commitEyeTransitions();

private slots:
  void createEyePositionWithDefaultName_();
  /// Makes a ".toc" file the scenario's one bookmark file; other files change nothing.
  void replaceDataStoreTocFile_(QString filename);
  void notifyUserAboutSave_(QString filename, bool valid);
  /// Removes every ".toc" entry from the scenario's files.
  void clearDataStoreTocFile_();
  void stopExecute_();
  /// Cancels the running pauses of the time bookmarks.
  void stopPauseTimers_();
  void showViewGui_();
  void showEyePositionGui_();
  /// Collects the stopping times of the time bookmarks while executing.
  void setPauses_(bool executeState);
  void showDialog_();
  void showAndPrepareComment_();
  void enableExecuteMode_();
  /// Starts the execution again over a file loaded while executing, as if it had been switched on
  /// after the load.
  void restartExecuteMode_();
  void toggleAllBars_(bool showBars);
  /// Writes the documentation of every registered event type, as LaTeX for ".tex" names.
  void saveEventDocs_();
  /// Lets the host's popup-menu listeners add their entries for the bookmarks, after a separator.
  void addToBookmarkContextMenu_(std::vector<Ternelo2::BookmarkEvents::BMEvent*> events, QMenu& menu);

private:
  friend class TocManager;
  friend class DataListener;

  /// Creates the bookmark window; false when the host has no media bookmark source.
  bool createDialog_();
  /// Registers one prototype of every host-side event type, and the relays through which the
  /// events reach this extension and the model; only once, while the registry holds its comment alone.
  void initializePrototypeRegistry_();
  /// Executes the host action of that description when it is registered.
  void executeHostAction_(const QString& description) const;
  void showToast_(const QString& text) const;
  /// Registers the action with the host's commands under the description, in the extension's group,
  /// until Close.
  kelQt::Action* registerAction_(const QString& description, QAction* action);

  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
  Ternelo2::BookmarkEvents::BookmarkWindow* window_ = nullptr;
  // Close ends the next parts in its own order; they are declared so that a destruction without
  // Close takes the same one: the model goes before the bookmarks it shows, the prototypes before
  // the signal providers they refer to.
  std::unique_ptr<SettingsRestore> settingsRestore_;
  std::unique_ptr<kelQt::BoundBooleanSetting> showAllBarsSetting_;
  std::unique_ptr<KelPrefRuleSignalProvider> prefRuleSignals_;
  std::unique_ptr<KelSettingSignalProvider> settingSignals_;
  std::unique_ptr<KelGogSignalProvider> gogSignals_;
  std::unique_ptr<KelInsetSignalProvider> insetSignals_;
  std::unique_ptr<KelEyePositionSignalProvider> eyePositionSignals_;
  std::unique_ptr<Ternelo2::BookmarkEvents::BmeStore> prototypes_;
  std::unique_ptr<Ternelo2::BookmarkEvents::TNBookmarks> bookmarks_;
  std::unique_ptr<Ternelo2::BookmarkEvents::BookmarkItemModel> model_;

  osg::ref_ptr<InsetRenameMonitor> renameMonitor_;
  std::shared_ptr<kelQt::StartupLayoutTask> layoutTask_;
  QStringList savedFilters_;
  QString savedEventType_;
  std::shared_ptr<DataListener> dataListener_;
  std::shared_ptr<TocManager> tocManager_;
  std::shared_ptr<BookmarkClockAdapter> clockAdapter_;
  std::shared_ptr<BookmarkClockModeObserver> clockModeObserver_;
  std::shared_ptr<LatchingTransitionEpm> latchingEpm_;
  std::unique_ptr<kelUtil::HudManager> hudManager_;
  std::shared_ptr<kelData::PrefRulesManager> prefRules_;
  std::shared_ptr<kelUtil::GogManager> gogManager_;
  std::unique_ptr<ConvertToScreenTextImpl> screenTextConverter_;
  QAction* executeAction_ = nullptr;
  /// The actions registered with the host's commands, by their descriptions; they go with the extension, whose
  /// library their code is in, although the main window is their parent.
  std::vector<std::pair<QString, std::unique_ptr<QAction>>> registeredActions_;
};

} }
