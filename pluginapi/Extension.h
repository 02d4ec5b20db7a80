#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

namespace PIServer { class MinimalPluginServer; }
namespace UTILS { class CommandLineRegistration; }

namespace Orvane { namespace Extensions {

class ServiceProvider;

/**
 * What every extension library's root object implements besides QObject. The host loads the
 * library as a Qt plug-in, lets the extension register its command-line options and configure
 * the plug-in servers, starts it once its required dependencies are supplied and closes it
 * exactly once before deleting it. The object declares this interface to Qt's meta-object
 * system with Q_INTERFACES; an object that does not is no extension.
 */
class Extension
{
public:
  virtual ~Extension() = default;

  /// Registers the extension's options; called once, before the command line is parsed.
  virtual void ConfigureCommandLine(UTILS::CommandLineRegistration&) {}
  /// Starts the extension once every required dependency is supplied.
  virtual void StartUp(ServiceProvider* services) = 0;
  /// Called once at unload, also when StartUp never ran; the host deletes the object right after.
  virtual void Close() = 0;
  /// The name used in messages.
  virtual QString Name() const = 0;
  /// The dependency names the extension supplies once StartUp has returned.
  virtual QStringList ProvidedDependencies() const { return {}; }
  /// The dependency names that must be supplied before StartUp.
  virtual QStringList RequiredDependencies() const { return {}; }
  /// Configures a plug-in server: the temporary one of the option collection, then the real one.
  virtual void ConfigurePluginServer(PIServer::MinimalPluginServer&) {}
};

/// The interface identifier of an extension.
inline constexpr char EXTENSION_IID[] = "orvaneid.Extension/10.0/SR8";
/// The second identifier the host accepts for an object with the same operations.
inline constexpr char RT_EXTENSION_IID[] = "orvaneid.RTExtension/10.0/SR8";

} }

Q_DECLARE_INTERFACE(Orvane::Extensions::Extension, "orvaneid.Extension/10.0/SR8")
