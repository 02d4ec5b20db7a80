#pragma once

#include "app/extensions/ExtensionFunctionsProxy.h"

namespace Orvane { namespace Extensions { class Extension; class ServiceProvider; } }

namespace Orvane { namespace Utils {

/**
 * The host's call table over the extension interface. An object is an extension when its Qt
 * meta-cast answers one of the two extension identifiers; calls on anything else do nothing and
 * answer empty (the name "Invalid_Name"). StartUp receives the service provider set last.
 */
class OrvaneExtensionFunctions : public UTILS::ExtensionFunctionsProxy
{
public:
  OrvaneExtensionFunctions() = default;

  /// The provider handed to every later StartUp; not owned.
  void setServiceProvider(Extensions::ServiceProvider* services);

  bool isValidExtension(QObject* object) const override;
  QString name(QObject* object) const override;
  void start(QObject* object) const override;
  void close(QObject* object) const override;
  void configureCommandLine(QObject* object, UTILS::CommandLineRegistration& registration) const override;
  void configurePluginServer(QObject* object, PIServer::MinimalPluginServer& server) const override;
  QStringList requiredDependencies(QObject* object) const override;
  QStringList providedDependencies(QObject* object) const override;

private:
  static Extensions::Extension* cast_(QObject* object);

  Extensions::ServiceProvider* services_ = nullptr;
};

} }
