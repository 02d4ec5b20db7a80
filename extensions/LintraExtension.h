#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>
#include "pluginapi/BaseProvider.h"

class QObject;
namespace PIServer { class MinimalPluginServer; }
namespace UTILS { class CommandLineRegistration; }

namespace Lintra { namespace Extensions {

/**
 * What the plotting program hands its extensions: the services every host shares, and the
 * plotting host's own broadcasts. The program lives outside this project; this is the part of
 * its interface that extensions built here use.
 */
class LintraServiceProvider : public BaseProvider
{
public:
  /// The host's broadcasts, a QObject with the signals scenarioFilenameChanged(QString),
  /// scenarioCreated() and mainWindowClosing(), all emitted on the GUI thread.
  virtual QObject* lintraSignals() const = 0;
};

/**
 * What the plotting program's extension objects implement besides QObject, in the same calling
 * order as the 3-D host's extensions: command line, start, close, then deletion.
 */
class LintraExtension
{
public:
  virtual ~LintraExtension() = default;

  /// Registers the extension's options; called once, before the command line is parsed.
  virtual void lintraConfigureCommandLine(UTILS::CommandLineRegistration&) {}
  /// Starts the extension once every required dependency is supplied.
  virtual void lintraStartUp(LintraServiceProvider* services) = 0;
  /// Called once at unload; the host deletes the object right after.
  virtual void lintraClose() = 0;
  /// The name used in messages.
  virtual QString lintraName() const = 0;
  /// The dependency names the extension supplies once started.
  virtual QStringList lintraProvidedDependencies() const { return {}; }
  /// The dependency names that must be supplied before the start.
  virtual QStringList lintraRequiredDependencies() const { return {}; }
  /// Configures the plotting host's plug-in server.
  virtual void lintraConfigurePluginServer(PIServer::MinimalPluginServer&) {}
};

/// The interface identifier the plotting host casts its extension objects with.
inline constexpr char LINTRA_EXTENSION_IID[] = "orvaneid.LintraExtension/10.0/SR8";

} }

Q_DECLARE_INTERFACE(Lintra::Extensions::LintraExtension, "orvaneid.LintraExtension/10.0/SR8")
