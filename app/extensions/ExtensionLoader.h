#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include "kelNotify/NotifySeverity.h"

class QDir;
class QPluginLoader;
namespace PIServer { class MinimalPluginServer; }

namespace UTILS {

class CommandLineRegistration;
class ExtensionFunctionsProxy;

/// The loader's own dependency name, satisfied for every extension.
inline constexpr char EXTENSIONS_DEPENDENCY[] = "orvaneid.ORVANE10.ExtensionLoader";
/// Supplied once every loaded extension has been registered.
inline constexpr char LOADING_COMPLETE_DEPENDENCY[] = "orvaneid.ORVANE10.ExtensionLoader.LoadingComplete";
/// Supplied by the host once the plug-in server is attached to the main window.
inline constexpr char PLUGINADAPTER_DEPENDENCY[] = "orvaneid.ORVANE10.PluginAdapter";
/// Supplied by the host once it has installed its eye-position manager over the main view.
inline constexpr char EYEPOSITIONMANAGER_DEPENDENCY[] = "orvaneid.ORVANE10.EyePositionManager";
/// Supplied by the host once it has installed its GOG manager over the scene.
inline constexpr char GOGMANAGER_DEPENDENCY[] = "orvaneid.ORVANE10.GogManager";
/// Supplied by the host just before the main window is first shown.
inline constexpr char MAINWINDOW_RESTORED_DEPENDENCY[] = "orvaneid.ORVANE10.MainWindow.Restored";

/**
 * Finds the extension libraries of the installation, test-loads each one in a throw-away child
 * process (so that a library that crashes or hangs in its initialisers cannot take the program
 * down), loads the survivors with Qt's plug-in loader and keeps the objects that are extensions.
 * It then lets them register options and configure plug-in servers, starts each one as soon as
 * its required dependencies are supplied, and closes and deletes them in the reverse of their
 * start order. An extension whose option registration, server configuration or start-up throws
 * is reported by name and unloaded; the others go on. GUI thread only.
 */
class ExtensionLoader : public QObject
{
  Q_OBJECT

public:
  /// The loader calls every extension through the table, which must outlive it.
  explicit ExtensionLoader(ExtensionFunctionsProxy& functions);
  /// Unloads the extensions still held.
  ~ExtensionLoader() override;

  /// The directory searched for libraries; "$(NAME)" is replaced by the environment variable.
  void setSearchPath(const QString& path);
  /// The wildcard patterns of library file names.
  void setFilenamePatterns(const QStringList& patterns);
  /// How long a library's test load may take before it is reported and skipped (20 s by default).
  void setTestLoadTimeout(std::chrono::milliseconds timeout);

  /// Loads the statically linked extensions, then the libraries of the search path by file name.
  void loadExtensions();
  /// Lets every extension, in load order, register its command-line options.
  void configureCommandLine(CommandLineRegistration& registration);
  /// Lets every extension, in load order, configure the plug-in server.
  void configurePluginServer(PIServer::MinimalPluginServer& server);
  /// Replaces the list with the loaded extensions in load order.
  void extensions(QList<QObject*>& extensions) const;

  /// Registers every loaded extension in load order, starting those whose requirements are met,
  /// then supplies LOADING_COMPLETE_DEPENDENCY.
  void startAllExtensions();
  /// Supplies a dependency name, starting the extensions that waited only for it.
  void supplyDependency(const QString& name);
  /// Reports, at the severity, each extension that never started with its missing names.
  void printUnsatisfiedDependencies(kelNotify::NotifySeverity severity) const;
  /// Closes and deletes every extension: those never started first, last registered first, then
  /// the started ones, last started first.
  void unloadExtensions();

signals:
  /// Emitted just before an extension starts, with "Starting Extension: <name>".
  void startingExtension(const QString& startingText);

private:
  class DependencyResolver;
  friend class ExtensionData;

  /// Keeps the object when it is an extension (0); otherwise it is deleted (1).
  int loadExtension_(std::unique_ptr<QObject> object);
  bool testPluginLoader_(QPluginLoader& loader) const;
  bool waitForTestLoad_(int child, const QString& fileName) const;
  void loadDynamicExtensions_(const QDir& directory);
  /// The loaded extensions in load order.
  QList<QObject*> loaded_() const;
  /// The extension, no longer held by the loader.
  std::unique_ptr<QObject> take_(QObject* extension);
  QList<QObject*> unloadList_() const;
  void unloadExtensions_(const QList<QObject*>& objects);
  bool guarded_(const QString& context, const std::function<void()>& action) const;
  void unloadFailed_(QObject* extension);

  std::vector<std::unique_ptr<QObject>> extensions_;
  std::unique_ptr<DependencyResolver> resolver_;
  QString searchPath_ = QStringLiteral("$(ORVANE_DIR)/lib/amd64-linux/extensions");
  QStringList filenamePatterns_ = {QStringLiteral("*.so")};
  ExtensionFunctionsProxy& functions_;
  std::chrono::milliseconds testLoadTimeout_ = std::chrono::seconds(20);
};

}
