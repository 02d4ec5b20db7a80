#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include "pluginapi/SignalInterface.h"

namespace PIServer
{

/**
 * The signal service's interface. A fire walks the live registrations, so
 * that what a call-back changes takes effect in the same fire: a call-back
 * removed before its turn is not called, one added for the fired name is
 * called after the others (when the name had call-backs as the fire began),
 * and a global one added behind the running one is called. A call-back may
 * remove itself or any other while it runs.
 */
class SignalAdapter : public PluginClient::Interfaces::SignalInterface
{
public:
  int addCallback(const std::string& signalName, PluginClient::Interfaces::SignalCallback* callback) override;
  int removeCallback(const std::string& signalName, PluginClient::Interfaces::SignalCallback* callback) override;
  int addGlobalCallback(PluginClient::Interfaces::SignalCallback* callback) override;
  int removeGlobalCallback(PluginClient::Interfaces::SignalCallback* callback) override;
  bool hasCallbacks(const std::string& signalName) const override;
  int fireCallbacks(const std::string& signalName, PluginClient::Interfaces::SignalData* data) override;

private:
  /// A call-back of a name, numbered in the order of addition.
  struct Registration
  {
    uint64_t order;
    PluginClient::Interfaces::SignalCallback* callback;
  };
  using Callbacks = std::multimap<std::string, Registration>;

  /// The registration of the call-back under the name; end when absent.
  Callbacks::iterator find_(const std::string& signalName, const PluginClient::Interfaces::SignalCallback* callback);
  /// The first registration of the name added after the order; null when none.
  PluginClient::Interfaces::SignalCallback* nextAfter_(const std::string& signalName, uint64_t& order) const;

  Callbacks callbacks_;
  std::set<PluginClient::Interfaces::SignalCallback*> globalCallbacks_;
  uint64_t nextOrder_ = 0;
};

}
