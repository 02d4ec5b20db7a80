#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QObject>
#include <QString>
#include <QStringList>
#include "pluginapi/Extension.h"

class QAction;
class QUndoStack;
namespace kelQt { class StartupLayoutTask; class WeightedMenuManager; }
namespace Lintra::Extensions { struct WhatWasClicked; }
namespace ZADezuri { class BasicService; }
namespace Orvane::PrefRules { class PrefRulesManager; }

namespace Orvane::PrefsTool
{

class GuiMemento;
class MainWindow;

/// The command-line option that names extra rule files.
inline const char CMDLINE_PREF_RULE[] = "rule";
/// The data browser's stored entity-state filter, kept there between runs.
inline const QString ACTIVE_FILTER_SETTINGS_KEY = QStringLiteral("Data Browser/Private/Active Filter");
/// The key of the entity-state filter in the shared entity filter settings.
inline const QString ACTIVE_FILTER_MAP_KEY = QStringLiteral("EntityStateFilter");

/// Registers the tool's images once per process.
class ResourceInitializer
{
public:
  static void initialize();
};

/**
 * The preferences tool in the host: the rules engine installed for the host,
 * the user's rule files loaded at start-up, the actions that open the window
 * on its tabs, the named service through which others open it on chosen
 * entities, the window made on demand with its state kept between
 * openings, and in an entity's right-click menu a "Preferences" sub-menu
 * that opens the window on that entity and an undoable "Draw Off". GUI
 * thread only.
 */
class PrefsToolExtension : public QObject, public Orvane::Extensions::Extension
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "orvaneid.ORVANE10.Extension.PrefsTool")
  Q_INTERFACES(Orvane::Extensions::Extension)

public:
  PrefsToolExtension();
  ~PrefsToolExtension() override;

  void ConfigureCommandLine(UTILS::CommandLineRegistration& registration) override;
  void StartUp(Orvane::Extensions::ServiceProvider* services) override;
  void Close() override;
  QString Name() const override;
  QStringList ProvidedDependencies() const override;
  QStringList RequiredDependencies() const override;

private slots:
  void showDialog_();
  void showFilterTab_();
  void showEntityListTab_();
  void showPrefRules_();
  void closeDialog_();
  void clearMemento_();
  void forceAllPrefRules_();
  void showEntityTab_();
  void showViewingTab_();
  void showLabelTab_();
  void showLocalGridTab_();
  void drawOff_();

private:
  class PrefsToolService;
  class MenuListener;

  void initDialog_();
  /// Loads the home rule file and the command line's rule files, replacing the rules.
  void loadRuleFiles_();
  void initializeSharedEntityFilter_();
  void clearSharedEntityFilter_();
  /// Opens the window on the tab with only the clicked entity selected, and forgets the click.
  void showTab_(int tab);
  /// Adds the "Preferences" sub-menu and "Draw Off" to the menu of a clicked entity.
  void addToMenu_(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu);

  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
  MainWindow* dialog_ = nullptr;
  std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rulesManager_;
  std::shared_ptr<kelQt::StartupLayoutTask> startupTask_;
  QUndoStack* undoStack_ = nullptr;
  std::unique_ptr<PrefsToolService> service_;
  std::unique_ptr<ZADezuri::BasicService> serviceRecord_;
  std::unique_ptr<GuiMemento> memento_;
  std::vector<uint64_t> selectedIds_;
  std::shared_ptr<MenuListener> menuListener_;
  /// The entity of the last right-click menu; 0 for none.
  uint64_t clickedEntity_ = 0;
  /// The sub-menu's four entries, made for the first menu.
  std::vector<QAction*> entityActions_;
  QAction* drawOffAction_ = nullptr;
};

}
