#pragma once

#include <memory>
#include <string>
#include "pluginserver/dispatch/DoVeriApi.h"
#include "pluginserver/dispatch/PiGuiApi.h"
#include "pluginserver/dispatch/PiLintraApi.h"
#include "pluginserver/dispatch/PiOrvaneApi.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ZaDezuriApi.h"

namespace PIServer
{

class PluginServerLink;

/**
 * The plug-in API over five replaceable sub-APIs. Every operation goes
 * unchanged to the sub-API installed for its group, whose result comes back
 * unchanged. A slot is never empty: until something is installed, and after
 * an empty pointer is installed, it holds a fresh Null object of its own.
 * A plug-in stop goes to the widgets, common services, scenario data and the
 * application's calls, in that order; the plotting program is not told.
 * The override plug-in name lives in the plug-in server; a context without
 * a server has none. All calls come on the GUI thread.
 */
class PluginApiContext : public PluginApi
{
public:
  /// A context with the five Null objects; the server (may be null) keeps the override name.
  explicit PluginApiContext(PluginServerLink* server);
  ~PluginApiContext() override;
  PluginApiContext(const PluginApiContext&) = delete;
  PluginApiContext& operator=(const PluginApiContext&) = delete;

  /// Installs the common services; an empty pointer installs a new Null object.
  void setZaDezuri(std::shared_ptr<ZaDezuriApi> api);
  /// Installs the scenario data; an empty pointer installs a new Null object.
  void setDoVeri(std::shared_ptr<DoVeriApi> api);
  /// Installs the widgets; an empty pointer installs a new Null object.
  void setPiGui(std::shared_ptr<PiGuiApi> api);
  /// Installs the plotting program's calls; an empty pointer installs a new Null object.
  void setPiLintra(std::shared_ptr<PiLintraApi> api);
  /// Installs the application's calls; an empty pointer installs a new Null object.
  void setPiOrvane(std::shared_ptr<PiOrvaneApi> api);

  /// The installed common services; never null.
  ZaDezuriApi* zaDezuri() const { return zaDezuri_.get(); }
  /// The installed scenario data; never null.
  DoVeriApi* doVeri() const { return doVeri_.get(); }
  /// The installed widgets; never null.
  PiGuiApi* piGui() const { return piGui_.get(); }
  /// The installed plotting program's calls; never null.
  PiLintraApi* piLintra() const { return piLintra_.get(); }
  /// The installed application's calls; never null.
  PiOrvaneApi* piOrvane() const { return piOrvane_.get(); }

  void notifyPluginStop(const PluginClientData* plugin) override;
  const std::string& overridePluginName() const override;
  void setOverridePluginName(const std::string& name) override;
  /// Hands the helper to the scenario data when it takes one; otherwise does nothing.
  void installTimeBoundsHelper(TimeBoundsHelper* helper) override;

#include "pluginserver/dispatch/operations/PiGuiApi.contextDeclarations.inc"

#include "pluginserver/dispatch/operations/ZaDezuriApi.contextDeclarations.inc"

#include "pluginserver/dispatch/operations/DoVeriApi.contextDeclarations.inc"

#include "pluginserver/dispatch/operations/PiOrvaneApi.contextDeclarations.inc"

#include "pluginserver/dispatch/operations/PiLintraApi.contextDeclarations.inc"

private:
  PluginServerLink* server_;
  std::shared_ptr<ZaDezuriApi> zaDezuri_;
  std::shared_ptr<DoVeriApi> doVeri_;
  std::shared_ptr<PiGuiApi> piGui_;
  std::shared_ptr<PiLintraApi> piLintra_;
  std::shared_ptr<PiOrvaneApi> piOrvane_;
};

}
