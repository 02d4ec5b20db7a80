#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QObject>
#include <QString>
#include <QStringList>
#include "pluginapi/Extension.h"

class QUndoStack;
namespace kelQt { class StartupLayoutTask; }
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
 * entities, and the window made on demand with its state kept between
 * openings. GUI thread only.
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

private:
  class PrefsToolService;

  void initDialog_();
  /// Loads the home rule file and the command line's rule files, replacing the rules.
  void loadRuleFiles_();
  void initializeSharedEntityFilter_();
  void clearSharedEntityFilter_();

  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
  MainWindow* dialog_ = nullptr;
  std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rulesManager_;
  std::shared_ptr<kelQt::StartupLayoutTask> startupTask_;
  QUndoStack* undoStack_ = nullptr;
  std::unique_ptr<PrefsToolService> service_;
  std::unique_ptr<ZADezuri::BasicService> serviceRecord_;
  std::unique_ptr<GuiMemento> memento_;
  std::vector<uint64_t> selectedIds_;
};

}
