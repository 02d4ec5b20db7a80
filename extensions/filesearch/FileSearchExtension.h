#pragma once

#include <memory>
#include <string>
#include <QObject>
#include "pluginapi/Extension.h"
#include "extensions/LintraExtension.h"

namespace Lintra { namespace Extensions { class BaseProvider; } }
namespace Orvane { namespace Extensions { class ExtensionSignals; } }

namespace Orvane { namespace FileSearch {

class Orvane9Search;

/// The name of the user's cache file of found files, appended to ORVANE_HOME.
inline const QString SYSTEM_CACHE = QStringLiteral("/ORVANE10FileCache.csv");
/// The command-line flag that starts with an empty cache.
inline const QString COMMAND_LINE_ARG = QStringLiteral("clearFileCache");

/**
 * The file search extension, in the 3-D host and in the plotting host alike: declares the
 * "File Search" settings, installs a file search service over them with the cache file of
 * ORVANE_HOME (read at the start, written at the close, each under the file's lock), keeps the
 * service's scenario directory on the loaded scenario file and empties the scene library's
 * model cache when a scenario is created.
 */
class FileSearchExtension : public QObject, public Orvane::Extensions::Extension, public Lintra::Extensions::LintraExtension
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "orvaneid.ORVANE10.Extension.FileSearch")
  Q_INTERFACES(Orvane::Extensions::Extension Lintra::Extensions::LintraExtension)

public:
  FileSearchExtension();
  ~FileSearchExtension() override;

  void ConfigureCommandLine(UTILS::CommandLineRegistration& registration) override;
  void StartUp(Orvane::Extensions::ServiceProvider* services) override;
  void Close() override;
  QString Name() const override;
  QStringList ProvidedDependencies() const override;

  void lintraConfigureCommandLine(UTILS::CommandLineRegistration& registration) override;
  void lintraStartUp(Lintra::Extensions::LintraServiceProvider* services) override;
  void lintraClose() override;
  QString lintraName() const override;
  QStringList lintraProvidedDependencies() const override;

private slots:
  /// Makes the scenario file's directory the service's scenario directory; archives leave it.
  void updateSearchDirectories_(const QString& scenarioFile);
  /// Empties the scene library's model cache.
  void clearModels_();

private:
  /// The start common to both hosts; the host's broadcasts are connected by the caller.
  void start_(Lintra::Extensions::BaseProvider* provider);
  /// Connects the host's broadcasts of the scenario file, scenario creation and main-window close.
  void connectHostSignals_(Orvane::Extensions::ExtensionSignals* hostSignals);
  /// Connects the plotting host's broadcasts of the scenario file, scenario creation and main-window close,
  /// by name: they are an object of a class of its own program.
  void connectHostSignals_(QObject* hostSignals);
  /// The environment variable's value followed by the suffix in native separators; "" without the variable.
  QString envPath_(const QString& variable, const QString& suffix) const;
  /// Loads (true) or saves (false) the cache file under its lock; skipped when the lock cannot be had.
  void lockedLoadOrSave_(bool load);

  Lintra::Extensions::BaseProvider* provider_ = nullptr;
  std::shared_ptr<Orvane9Search> fileSearch_;
  QString lastScenarioFile_;
};

} }
