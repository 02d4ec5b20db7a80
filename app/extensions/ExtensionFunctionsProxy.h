#pragma once

#include <QString>
#include <QStringList>

class QObject;
namespace PIServer { class MinimalPluginServer; }

namespace UTILS {

class CommandLineRegistration;

/**
 * The extension loader's only way into an extension object: every call takes the object as a
 * plain QObject and the table decides whether it is an extension and what to call on it.
 */
class ExtensionFunctionsProxy
{
public:
  virtual ~ExtensionFunctionsProxy() = default;

  /// Whether the object implements the extension interface.
  virtual bool isValidExtension(QObject* object) const = 0;
  /// The extension's name for messages.
  virtual QString name(QObject* object) const = 0;
  /// Starts the extension.
  virtual void start(QObject* object) const = 0;
  /// Closes the extension before it is deleted.
  virtual void close(QObject* object) const = 0;
  /// Lets the extension register its command-line options.
  virtual void configureCommandLine(QObject* object, CommandLineRegistration& registration) const = 0;
  /// Lets the extension configure a plug-in server.
  virtual void configurePluginServer(QObject* object, PIServer::MinimalPluginServer& server) const = 0;
  /// The dependency names the extension needs before it starts.
  virtual QStringList requiredDependencies(QObject* object) const = 0;
  /// The dependency names the extension supplies once started.
  virtual QStringList providedDependencies(QObject* object) const = 0;
};

}
