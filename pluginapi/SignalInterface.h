#pragma once

#include <string>
#include "pluginapi/ZADezuriServices.h"

/**
 * The host's signal service (SIGNAL_SERVICE_NAME): named signals that a
 * publisher fires with a data object and that every call-back added for the
 * name, and every global call-back, receives at once on the publisher's
 * thread. Call-back objects stay their owners'. Results are 0 for success
 * and 1 for failure.
 */
namespace PluginClient::Interfaces
{

/// The base of the data objects that travel with a signal; the service passes them through untouched.
class SignalData
{
public:
  virtual ~SignalData() = default;
};

/// A receiver of signals.
class SignalCallback
{
public:
  virtual ~SignalCallback() = default;
  /// The signal of the name was fired with the data.
  virtual void callback(const std::string& signalName, SignalData* data) = 0;
};

/// The interface of the signal service.
class SignalInterface : public ZADezuri::BindableInterface
{
public:
  /// Adds the call-back for the signal; 1 for a null call-back or one added for the name already.
  virtual int addCallback(const std::string& signalName, SignalCallback* callback) = 0;
  /// Removes the call-back of the signal; 1 when it was not added.
  virtual int removeCallback(const std::string& signalName, SignalCallback* callback) = 0;
  /// Adds a call-back that receives every signal; 1 for a null call-back or one added already.
  virtual int addGlobalCallback(SignalCallback* callback) = 0;
  /// Removes a global call-back; 1 when it was not added.
  virtual int removeGlobalCallback(SignalCallback* callback) = 0;
  /// Whether a call-back is added for the signal (global call-backs do not count).
  virtual bool hasCallbacks(const std::string& signalName) const = 0;
  /// Calls the global call-backs, then those of the signal, with the data; 0.
  virtual int fireCallbacks(const std::string& signalName, SignalData* data) = 0;
};

}
